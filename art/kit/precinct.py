"""A hill shrine's grounds: gates, stone lanterns, steps, the water basin, the hall front and its guardians.

Everything stands on its origin and faces -y, as the other props do.
"""

import numpy as np

from . import devotional, household, nature, pictures
from . import materials as m
from .architecture import lattice
from .geometry import group
from .noise import chance
from .shapes import ball, beam, box, cylinder, lathe, lump, panel, prism, span, tube


def gate(width=3.2, height=3.6, material=m.WEATHERED_VERMILION, plaque=None):
    """Two leaning pillars, a tie beam and an upswept top beam; the way in to the precinct."""
    lean = 0.04
    pillars = (
        tube([(s * width / 2, 0, 0), (s * (width / 2 - lean * height), 0, height)], (0.17, 0.15), material, 0, 18)
        for s in (-1, 1)
    )
    feet = (cylinder(0.22, 0.35, m.BLACK_LACQUER, (s * width / 2, 0, 0)) for s in (-1, 1))
    tie = beam((-width / 2 - 0.35, 0, height * 0.8), (width / 2 + 0.35, 0, height * 0.8), 0.16, 0.2, material)
    t = np.linspace(-1, 1, 13)
    span_ = width / 2 + 0.75
    top = np.stack([t * span_, 0 * t, height + 0.16 + 0.16 * t**4], 1)
    lintel = tube(top, 0.13, material, 1, 8, flatten=(1, 0.75, 1)[1])
    cap = tube(top + (0, 0, 0.15), 0.12, m.BLACK_LACQUER, 1, 8, flatten=0.6)
    board = plaque or pictures.writing("稲荷", 0.45, "#d8b45a", "#1c1614")
    name = group(
        box((0.34, 0.05, height * 0.2 - 0.04), m.BLACK_LACQUER, (0, 0, height * 0.8)),
        panel(0.28, 0.5, m.picture(board)).at(0, -0.03, height * 0.8 + 0.05),
    )
    return group(pillars, feet, tie, lintel, cap, name)


def small_gate(width=0.9, height=1.6, material=m.WEATHERED_VERMILION):
    """One of the little gates given by the faithful, set close in rows to make a tunnel."""
    return group(
        (cylinder(0.045, height, material, (s * width / 2, 0, 0), 10) for s in (-1, 1)),
        (cylinder(0.06, 0.12, m.BLACK_LACQUER, (s * width / 2, 0, 0), 10) for s in (-1, 1)),
        box((width + 0.2, 0.07, 0.07), material, (0, 0, height * 0.82)),
        box((width + 0.38, 0.09, 0.09), m.BLACK_LACQUER, (0, 0, height)),
    )


def stone_lantern(height=1.9, lit=False, material=m.LICHEN_STONE, seed=0):
    """Base, shaft, fire box, hat and finial. A lit one glows from its window, `lit` times as bright as usual: put a
    light inside."""
    h = height / 1.9
    light = m.glowing("#ffb870", 3.0 * lit) if lit else m.VOID
    box_z = 0.95 * h
    fire_box = group(
        (
            box((0.07 * h, 0.07 * h, 0.32 * h), material, (x * 0.16 * h, y * 0.16 * h, box_z))
            for x in (-1, 1)
            for y in (-1, 1)
        ),
        box((0.28 * h, 0.28 * h, 0.3 * h), light, (0, 0, box_z + 0.01 * h)),
        span((-0.16 * h, -0.16 * h, box_z + 0.3 * h), (0.16 * h, 0.16 * h, box_z + 0.34 * h), material),
    )
    hat = lathe([(0, 0), (0.42 * h, 0), (0.42 * h, 0.05 * h), (0.1 * h, 0.2 * h), (0, 0.22 * h)], material, sides=6)
    return group(
        lathe([(0, 0), (0.3 * h, 0), (0.3 * h, 0.12 * h), (0.2 * h, 0.2 * h), (0, 0.2 * h)], material, sides=6),
        cylinder(0.1 * h, 0.55 * h, material, (0, 0, 0.2 * h), 14),
        lathe([(0, 0), (0.22 * h, 0), (0.27 * h, 0.2 * h), (0, 0.2 * h)], material, sides=6).at(z=0.75 * h),
        fire_box,
        hat.at(z=box_z + 0.34 * h),
        ball((0.07 * h, 0.07 * h, 0.1 * h), material, (0, 0, box_z + 0.62 * h)),
        nature.moss(0.5 * h, 0.5 * h, 18, seed).at(z=0.12 * h),
    )


def steps(width=2.4, count=12, rise=0.18, run=0.36, material=m.GRANITE, seed=0):
    """A flight of uneven stone steps climbing towards +y, with moss in the joints."""
    random = chance("steps", seed)
    blocks = []
    for i in range(count):
        cuts = np.sort(np.concatenate([[-width / 2, width / 2], random.uniform(-width / 2, width / 2, 2)]))
        for left, right in zip(cuts, cuts[1:]):
            sink = random.uniform(0, 0.025)
            blocks.append(
                span((left + 0.006, i * run, 0), (right - 0.006, (i + 1) * run + 0.04, (i + 1) * rise - sink), material)
            )
        blocks.append(nature.moss(width * 0.9, 0.05, 10, (seed, i)).at(0, (i + 1) * run, (i + 1) * rise - 0.02))
    return group(blocks)


def stone_wall(length, height=0.8, material=m.LICHEN_STONE, seed=0):
    """A dry wall of rounded stones along x from the origin."""
    random, stones = chance("wall", seed), []
    for row, z in enumerate(np.arange(0, height, 0.22)):
        x = -random.uniform(0, 0.3)
        while x < length:
            size = random.uniform(0.3, 0.5)
            stones.append(lump((size, 0.3, 0.24), material, (seed, row, len(stones)), 0.12, 0.5).at(x + size / 2, 0, z))
            x += size * 0.92
    return group(stones)


def fence_posts(length, height=0.7, pitch=1.2, material=m.GRANITE):
    """Squared stone posts joined by a rail, along x from the origin."""
    xs = np.arange(0, length + 0.01, pitch)
    return group(
        (box((0.14, 0.14, height), material, (x, 0, 0), 0.01) for x in xs),
        box((length, 0.07, 0.07), material, (length / 2, 0, height - 0.16)),
    )


def water_basin(length=1.1):
    """A hollowed stone trough brimming with water, a bamboo spout and ladles laid across it."""
    hollow = group(
        span((-length / 2, -0.3, 0), (length / 2, 0.3, 0.12), m.GRANITE),
        *(
            span(corner, opposite, m.GRANITE)
            for corner, opposite in (
                ((-length / 2, -0.3, 0.12), (length / 2, -0.22, 0.62)),
                ((-length / 2, 0.22, 0.12), (length / 2, 0.3, 0.62)),
                ((-length / 2, -0.3, 0.12), (-length / 2 + 0.08, 0.3, 0.62)),
                ((length / 2 - 0.08, -0.3, 0.12), (length / 2, 0.3, 0.62)),
            )
        ),
        span((-length / 2 + 0.08, -0.22, 0.55), (length / 2 - 0.08, 0.22, 0.56), m.WATER),
    )
    ladle = group(
        tube([(0, 0, 0), (0.55, 0, 0)], 0.008, m.BAMBOO),
        cylinder(0.04, 0.07, m.BAMBOO, (0.6, 0, -0.03)),
    )
    spout = tube([(0.2, 0.5, 1.0), (0.2, 0.1, 0.95), (0.15, -0.02, 0.85)], 0.035, m.BAMBOO)
    return group(
        hollow,
        spout,
        tube([(0.2, 0.5, 0), (0.2, 0.5, 1.0)], 0.04, m.BAMBOO),
        (ladle.tilted(y=-8).at(-0.35, y, 0.64, 4) for y in (-0.18, -0.05, 0.08)),
    )


def pavilion(width=2.2, depth=1.6, height=2.3, material=m.GREY_WOOD):
    """Four posts under a gabled roof, over the water basin."""
    posts = (box((0.14, 0.14, height), material, (x * width / 2, y * depth / 2, 0)) for x in (-1, 1) for y in (-1, 1))
    eave = (
        beam((-width / 2 - 0.2, y * depth / 2, height), (width / 2 + 0.2, y * depth / 2, height), 0.14, 0.2, material)
        for y in (-1, 1)
    )
    slope = np.hypot(depth / 2 + 0.55, 0.75)
    roofs = (
        box((width + 0.8, slope, 0.08), m.DARK_WOOD.coloured("#2d2520"), (0, -slope / 2, 0))
        .tilted(x=np.degrees(np.arctan2(0.75, depth / 2 + 0.55)))
        .at(0, 0, height + 0.75)
        .at(turn=turn)
        for turn in (0, 180)
    )
    return group(
        posts,
        eave,
        roofs,
        beam((-width / 2 - 0.4, 0, height + 0.78), (width / 2 + 0.4, 0, height + 0.78), 0.12, 0.12, material),
    )


def offering_box(width=1.1):
    """A slatted chest for coins before the hall, its lid of bars."""
    bars = (
        box((0.05, 0.5, 0.05), m.DARK_WOOD, (x, 0, 0.58)).tilted(x=0)
        for x in np.linspace(-width / 2 + 0.07, width / 2 - 0.07, 9)
    )
    return group(
        box((width, 0.55, 0.6), m.DARK_WOOD.coloured("#3a2a1f"), bevel=0.01),
        bars,
        panel(0.5, 0.16, m.picture(pictures.writing("奉納", 0.5, "#d8c28a", "#2a1d15", vertical=False))).at(
            0, -0.28, 0.3
        ),
        (box((width + 0.04, 0.57, 0.04), m.IRON, (0, 0, z)) for z in (0.02, 0.5)),
    )


def bell_rope(length=2.2):
    """The braided rope of red and white, and the round bell it rings, hanging from the origin."""
    t = np.linspace(0, 1, 30)
    plies = (
        tube(
            np.stack([0.025 * np.cos(t * 40 + a), 0.025 * np.sin(t * 40 + a), -t * length + 0.3], 1),
            0.022,
            material,
            0,
            6,
        )
        for a, material in ((0, m.CRIMSON), (2.1, m.COTTON), (4.2, m.CRIMSON.coloured("#6e2a6a")))
    )
    bell = group(
        ball(0.14, devotional.GILT.but(colour="#8a7240", roughness=0.6), (0, 0, 0.1)),
        box((0.2, 0.02, 0.01), m.VOID, (0, -0.13, 0.06)),
    )
    return group(bell, plies)


def hall(width=6.0, depth=4.0, floor=0.9, height=3.4, doors=m.SHOJI_PAPER, opened=()):
    """The front of a worship hall on a raised floor: posts, lattice doors, a deep curved eave and steps up.

    The bays in `opened`, counted from the -x end, have their doors slid away into the dark.
    """
    posts = (
        cylinder(0.12, height, m.DARK_WOOD.coloured("#3b2b20"), (x, 0.2, 0), 12)
        for x in np.linspace(-width / 2, width / 2, 5)
    )
    deck = group(
        span((-width / 2 - 0.4, -0.4, floor - 0.08), (width / 2 + 0.4, depth, floor), m.GREY_WOOD),
        (box((0.12, 0.12, floor - 0.08), m.GREY_WOOD, (x, -0.3, 0)) for x in np.linspace(-width / 2, width / 2, 7)),
    )
    bay = width / 4
    fronts = (
        group(
            lattice(bay - 0.1, height - floor - 0.6, 14, 20, m.DARK_WOOD, 0.014, 0.02),
            panel(bay - 0.1, height - floor - 0.6, doors).at((bay - 0.1) / 2, 0.02),
        ).at(-width / 2 + i * bay + 0.05, 0.2, floor)
        for i in range(4)
        if i not in opened
    )
    inside = span((-width / 2, 0.3, floor), (width / 2, depth, height), m.VOID)
    u = np.linspace(-1, 1, 17)
    curve_ = np.stack([u * (width / 2 + 1.4), 0 * u, height + 0.35 + 0.25 * u**6], 1)
    eave = group(
        tube(curve_, 0.12, m.DARK_WOOD.coloured("#2a211b"), 1, 8, flatten=0.5).at(y=-1.3),
        box((width + 2.6, 2.6, 0.14), m.DARK_WOOD.coloured("#262019"), (0, 0, 0)).tilted(x=-16).at(0, 0, height + 0.6),
        box((width + 2.8, 2.0, 0.2), m.STONE.coloured("#3a3d3f"), (0, 0, 0)).tilted(x=-24).at(0, 1.6, height + 1.25),
        (
            beam((x, -1.2, height + 0.4), (x, 0.4, height + 0.1), 0.08, 0.1, m.DARK_WOOD)
            for x in np.linspace(-width / 2, width / 2, 13)
        ),
    )
    stair = group(
        (
            span((-1.0, -0.4 - (i + 1) * 0.28, 0), (1.0, -0.4 - i * 0.28, floor - (i + 1) * floor / 4), m.GREY_WOOD)
            for i in range(3)
        ),
        (
            tube([(s * 1.05, -1.3, 0), (s * 1.05, -1.3, 0.75), (s * 1.05, -0.4, floor + 0.7)], 0.035, m.VERMILION, 0)
            for s in (-1, 1)
        ),
    )
    rope = devotional.sacred_rope(width * 0.7, 0.09, 0.25, 5).at(0, -0.3, height - 0.05)
    return group(posts, deck, fronts, inside, eave, stair, rope)


def fox(height=0.7, material=m.LICHEN_STONE, bib=m.CRIMSON, jewel=False, bib_size=1.0):
    """A seated stone fox, a guardian of the hall, in a red bib that `bib_size` enlarges; it holds a jewel or a key."""
    h = height / 0.7
    body = lump((0.26, 0.3, 0.42), material, 11, 0.08).at(0, 0.03, 0)
    chest = lump((0.2, 0.16, 0.3), material, 12, 0.06).at(0, -0.08, 0.12)
    head = lump((0.16, 0.22, 0.15), material, 13, 0.05).tilted(x=-10).at(0, -0.1, 0.44)
    snout = lump((0.08, 0.14, 0.07), material, 14, 0.05).at(0, -0.24, 0.48)
    ears = (
        prism([(-0.035, 0), (0.035, 0), (0, 0.12)], 0.03, material).tilted(y=s * 12).at(s * 0.055, -0.06, 0.55)
        for s in (-1, 1)
    )
    tail = tube(
        [(0.1, 0.15, 0.05), (0.18, 0.2, 0.3), (0.1, 0.15, 0.55), (0.02, 0.12, 0.62)],
        (0.05, 0.07, 0.06, 0.02),
        material,
        2,
    )
    grown, bib_shape = bib_size - 1, tuple(size * bib_size for size in (0.22, 0.14, 0.16))
    cloth = lump(bib_shape, bib, 15, 0.1).at(0, -0.12 - 0.05 * grown, 0.26 - 0.1 * grown)
    held = (
        ball(0.04, m.GRANITE, (0, -0.31, 0.46))
        if jewel
        else tube([(-0.06, -0.3, 0.47), (0.08, -0.3, 0.46)], 0.012, m.GRANITE)
    )
    eyes = (ball(0.012, m.VOID, (s * 0.05, -0.2, 0.52)) for s in (-1, 1))
    figure = group(body, chest, head, snout, ears, tail, cloth, held, eyes).scaled(h)
    plinth = group(
        box((0.5 * h, 0.55 * h, 0.5 * h), m.GRANITE, bevel=0.02), box((0.6 * h, 0.65 * h, 0.12 * h), m.GRANITE)
    )
    return group(plinth, figure.at(z=0.5 * h))


def plaque(seed=0, width=0.15):
    """A small wooden wish plaque with a peaked top, written on and hung by a red cord."""
    random = chance("plaque", seed)
    face = pictures.writing(["家内安全", "合格祈願", "病気平癒", "良縁", "帰ってきて"][seed % 5], 0.4, "#1a1512", "#b99f74")
    return group(
        prism(
            [(-width / 2, 0), (width / 2, 0), (width / 2, width * 0.6), (0, width * 0.8), (-width / 2, width * 0.6)],
            0.008,
            m.PALE_WOOD,
        ),
        panel(width * 0.7, width * 0.55, m.picture(face)).at(0, -0.005, width * 0.05),
    ).tilted(y=random.normal(0, 6))


def plaque_rack(width=1.8, rows=3, seed=0):
    """A roofed rack hung thick with wish plaques."""
    random = chance("rack", seed)
    plaques = (
        plaque(i, 0.14).at(x + random.normal(0, 0.01), -0.03 - 0.012 * (i % 3), z - 0.14 + random.normal(0, 0.01))
        for i, (x, z) in enumerate(
            (x, z)
            for z in np.linspace(0.9, 0.9 + 0.32 * (rows - 1), rows)
            for x in np.arange(-width / 2 + 0.1, width / 2 - 0.05, 0.13)
        )
    )
    return group(
        (box((0.08, 0.08, 1.9), m.GREY_WOOD, (s * width / 2, 0, 0)) for s in (-1, 1)),
        (box((width, 0.04, 0.04), m.GREY_WOOD, (0, 0, z)) for z in np.linspace(0.9, 0.9 + 0.32 * (rows - 1), rows)),
        box((width + 0.4, 0.45, 0.05), m.GREY_WOOD.coloured("#4a443c"), (0, 0, 1.9)).tilted(x=-8),
        plaques,
    )


def offerings():
    """What is left on a ledge: a sake bottle, a cup, rice cakes, a pair of fried tofu, coins."""
    return group(
        household.bottle(0.3, m.PORCELAIN, "御神酒").at(-0.2),
        household.cup(m.PORCELAIN).at(-0.05, -0.05),
        (ball((0.04, 0.04, 0.025), m.PORCELAIN, (0.08 + 0.03 * i, 0, 0.025 + 0.04 * (i == 2))) for i in range(3)),
        (lump((0.1, 0.06, 0.03), m.PALE_WOOD.coloured("#b07a3a"), i).at(0.22, 0.07 * i - 0.03) for i in range(2)),
    )


def little_shrine(height=0.9, material=m.PALE_WOOD.coloured("#6d5a44")):
    """A roofed box shrine on a stone post, for a lesser god at the back of the precinct."""
    roof = prism([(-0.3, 0), (0.3, 0), (0, 0.2)], 0.55, m.DARK_WOOD.coloured("#2c241e")).at(0, 0, height + 0.42, 90)
    return group(
        box((0.3, 0.3, height), m.GRANITE),
        box((0.46, 0.4, 0.42), material, (0, 0, height)),
        panel(0.3, 0.3, m.VOID).at(0, -0.205, height + 0.05),
        lattice(0.3, 0.3, 4, 4, m.DARK_WOOD, 0.012).at(-0.15, -0.21, height + 0.05),
        roof,
    )


def arched_bridge(length=4.0, width=1.3, rise=0.7, material=m.WEATHERED_VERMILION):
    """A lacquered footbridge that humps over water along y, its deck of grey boards."""
    t = np.linspace(-1, 1, 17)
    ys, zs = t * length / 2, rise * (1 - t**2)
    deck = group(
        span((-width / 2, y0, z0 - 0.06), (width / 2, y1, max(z0, z1)), m.GREY_WOOD, vary=0.2)
        for y0, y1, z0, z1 in zip(ys, ys[1:], zs, zs[1:])
    )
    rails = (
        group(
            tube(np.stack([0 * t + s * width / 2, ys, zs + 0.8], 1), 0.04, material, 1),
            tube(np.stack([0 * t + s * width / 2, ys, zs + 0.4], 1), 0.025, material, 1),
            (cylinder(0.05, 0.9, material, (s * width / 2, y, z - 0.05), 10) for y, z in zip(ys[::4], zs[::4])),
        )
        for s in (-1, 1)
    )
    piers = (
        cylinder(0.08, rise + 0.5, m.DARK_WOOD, (s * width * 0.4, y, -0.5), 10)
        for s in (-1, 1)
        for y in (-length / 4, length / 4)
    )
    return group(deck, rails, piers)


def tree_rope(radius, z=1.8, streamers=5):
    """A sacred rope tied round a trunk of that radius, its streamers hanging on the side towards -y."""
    angles = np.linspace(-0.9, 0.9, streamers) * np.pi / 2
    return group(
        tube([(np.cos(a) * radius, np.sin(a) * radius, z) for a in np.linspace(0, 2 * np.pi, 33)], 0.06, m.STRAW, 0, 8),
        (
            devotional.streamer(0.3).at(
                np.sin(a) * (radius + 0.05), -np.cos(a) * (radius + 0.05), z - 0.03, np.degrees(a)
            )
            for a in angles
        ),
    )


def donor_posts(length, seed=0, height=0.75):
    """A kerb of squared stone posts along x from the origin, each cut with the name of the one who gave it."""
    names = ("山田太郎", "佐藤商店", "鈴木家", "田中酒造", "高橋", "伊藤工務店", "渡辺", "中村家", "小林", "加藤")
    posts = []
    for i, x in enumerate(np.arange(0.15, length, 0.45)):
        name = pictures.writing(names[(i + seed) % len(names)], 0.3, "#2a2a26", "#8f8c82")
        posts.append(
            group(
                box((0.16, 0.16, height), m.GRANITE, (x, 0, 0), 0.01),
                panel(0.1, height * 0.7, m.picture(name)).at(x, -0.082, 0.08),
            )
        )
    return group(posts, box((length, 0.14, 0.1), m.GRANITE, (length / 2, 0, 0)))


def sake_casks(rows=(4, 3, 2), radius=0.26):
    """Straw-wrapped casks of sake given to the god, stacked on a stand and facing -y."""
    labels = ("奉納", "御神酒", "寿", "奉献")
    casks = []
    for row, count in enumerate(rows):
        for i in range(count):
            x = (i - (count - 1) / 2) * radius * 2.05
            label = panel(
                radius * 1.2,
                radius * 1.2,
                m.picture(pictures.writing(labels[(row + i) % 4], 1.0, "#8a1e16", "#c9b88a")),
            )
            cask = group(
                household.tub(radius, radius * 1.8, m.STRAW.coloured("#a08a5c"))
                .tilted(x=90)
                .at(0, radius * 0.9, radius),
                label.at(0, -0.01, radius * 0.4),
            )
            casks.append(cask.at(x, 0, 0.3 + row * radius * 1.95))
    width = rows[0] * radius * 2.1
    return group(casks, box((width + 0.1, radius * 2, 0.3), m.GREY_WOOD))


def signpost(text="本殿", height=1.3):
    board = panel(0.12, 0.5, m.picture(pictures.writing(text, 0.25, "#1a1714", "#a89a78")))
    return group(box((0.13, 0.06, height), m.GREY_WOOD), board.at(0, -0.032, height - 0.6))


def fox_mask(height=0.24):
    """A white festival mask of a fox, centred on the origin and facing -y, with red about the eyes and ears."""
    h = height / 0.24
    face = lump((0.17, 0.12, 0.2), m.PORCELAIN.but(grime=0.7), 21, 0.04).at(0, 0, -0.1)
    snout = lump((0.07, 0.12, 0.07), m.PORCELAIN.but(grime=0.7), 22, 0.04).at(0, -0.08, -0.08)
    ears = (
        prism([(-0.03, 0), (0.03, 0), (0, 0.09)], 0.02, m.PORCELAIN).tilted(y=s * 15).at(s * 0.05, -0.01, 0.07)
        for s in (-1, 1)
    )
    marks = (box((0.035, 0.01, 0.012), m.RED_LACQUER, (s * 0.038, -0.062, 0.02)).tilted(y=s * 25) for s in (-1, 1))
    slits = (box((0.028, 0.01, 0.006), m.VOID, (s * 0.036, -0.064, 0.005)).tilted(y=s * 20) for s in (-1, 1))
    return group(face, snout, ears, marks, slits).scaled(h)
