"""Vessels, food, tools and the small things that people leave lying about."""

import numpy as np

from . import materials as m
from . import pictures
from .architecture import frame
from .geometry import group
from .noise import chance, waves
from .shapes import ball, box, cylinder, lathe, lump, panel, pillow, ring, sheet, strands, tube


def vessel(outline, material, wall=0.006, rounds=2):
    """A hollow pot from its outer (radius, height) points, listed from the foot to the lip."""
    inner = [(max(radius - wall, 0), max(height, wall)) for radius, height in reversed(outline)]
    return lathe([(0, 0), outline[0], *outline, outline[-1], *inner, (0, wall)], material, rounds)


def jar(height=0.6, material=m.STONEWARE):
    return vessel(
        [(0.24, 0), (0.42, 0.35), (0.48, 0.75), (0.28, 0.92), (0.33, 1)],
        material.but(scale=material.scale / height),
        0.03,
    ).scaled(height)


def vase(height=0.32, material=m.BLUE_CHINA):
    return vessel(np.array([(0.16, 0), (0.3, 0.35), (0.3, 0.6), (0.08, 0.78), (0.15, 1)]) * height, material)


def bottle(height=0.38, material=m.BOTTLE_GLASS, label="酒"):
    glass = lathe(
        np.array([(0, 0), (0.135, 0), (0.135, 0.05), (0.135, 0.58), (0.045, 0.75), (0.038, 1), (0, 1)]) * height,
        material,
        1,
    )
    tag = panel(height * 0.2, height * 0.3, m.picture(pictures.writing(label, 0.66))).at(
        0, -height * 0.135, height * 0.14
    )
    return glass + tag


def bowl(radius=0.06, material=m.PORCELAIN, filling=None):
    dish = vessel(np.array([(0.4, 0), (0.45, 0.15), (0.9, 0.45), (1, 0.95)]) * radius, material, 0.004)
    return (
        dish + ball((radius * 0.88, radius * 0.88, radius * 0.45), filling, (0, 0, radius * 0.8)) if filling else dish
    )


def cup(material=m.BLUE_CHINA):
    return vessel([(0.024, 0), (0.032, 0.02), (0.033, 0.075)], material, 0.003)


def plates(count=1, radius=0.1, material=m.PORCELAIN):
    plate = vessel([(radius * 0.5, 0), (radius * 0.8, 0.008), (radius, 0.024)], material, 0.004, 1)
    return group(plate.at(0.002 * (i % 3), 0, 0.013 * i) for i in range(count))


def _bail(radius, z, height, material=m.IRON, thickness=0.005):
    return tube(
        [(-radius, 0, z), (-radius, 0, z + height), (radius, 0, z + height), (radius, 0, z)], thickness, material, 3
    )


def kettle(radius=0.13, material=m.IRON):
    """Its handle's top is at 2.5 radii."""
    body = lathe(
        [(0, 0), (0.7, 0), (1.1, 0.5), (0.9, 1.15), (0.45, 1.25), (0.45, 1.32), (0.08, 1.36), (0.14, 1.55), (0, 1.58)],
        material.but(scale=4),
        1,
    )
    spout = tube([(0.85, 0, 0.55), (1.3, 0, 0.7), (1.35, 0, 1.1), (1.55, 0, 1.2)], (0.22, 0.15, 0.11, 0.08), material)
    return group(body, spout, _bail(0.75, 1.1, 1.4, material, 0.05)).scaled(radius)


def pot(radius=0.2, lid=True):
    """An iron cooking pot with a wooden lid."""
    body = vessel(np.array([(0.4, 0), (0.95, 0.3), (1, 0.95)]) * radius, m.IRON) + ring(
        radius * 1.04, 0.012, m.IRON, radius * 0.6
    )
    cover = group(
        cylinder(radius, 0.03, m.WOOD),
        (box((radius * 1.9, 0.03, 0.05), m.WOOD, (0, y * radius, 0.03)) for y in (-0.3, 0.3)),
    )
    return body + cover.at(z=radius * 0.95) if lid else body


def tub(radius=0.16, height=0.26, material=m.WOOD, handle=False, filling=None):
    """A staved bucket, tub or barrel, filled nearly to the brim if `filling` is a material."""
    count = max(14, int(radius * 70))
    width = 2 * np.pi * radius / count
    staves = (
        box((width, 0.016, height), material, (0, i * 1e-3, 0), 0.002, 0.22)
        .at(y=-i * 1e-3)
        .tilted(x=4)
        .at(y=0.07 * height - radius)
        .at(turn=i * 360 / count)
        for i in range(count)
    )
    hoops = (
        ring(radius + 0.01 - 0.07 * height * (1 - t), 0.006 + radius * 0.015, m.BAMBOO, t * height)
        for t in (0.15, 0.22, 0.75)
    )
    bottom = cylinder(radius - 0.07 * height, 0.02, material)
    if filling:
        bottom += cylinder(radius - 0.015, 0.01, filling, (0, 0, height * 0.84))
    grip = frame(2 * radius, height * 1.7, material, 0.028, 0.04).at(-radius)
    return group(staves, hoops, bottom, [grip] if handle else [])


def basket(radius=0.22, height=0.25, material=m.WICKER):
    body = vessel([(radius * 0.65, 0), (radius * 0.95, height * 0.35), (radius, height)], material)
    return body + ring(radius, 0.012, m.BAMBOO, height)


def tray(width=0.36, depth=0.36, material=m.RED_LACQUER, legs=0.0):
    rim = frame(width, depth, material, 0.008, 0.03).at(-width / 2, 0, -depth / 2).tilted(x=90).at(z=legs + 0.015)
    feet = (box((0.012, depth * 0.85, legs), m.BLACK_LACQUER, (x * width * 0.4, 0, 0)) for x in (-1, 1) if legs)
    return group(box((width, depth, 0.008), material, (0, 0, legs)), rim, feet)


def meal(upright_chopsticks=False):
    """A legged tray set for one. Chopsticks stood in the rice are an offering to the dead."""
    ends = (
        ((-0.08, -0.05, 0.2), (-0.08, -0.05, 0.42))
        if upright_chopsticks
        else ((-0.1, -0.14, 0.15), (0.12, -0.14, 0.15))
    )
    sticks = (tube(np.add(ends, offset), 0.004, m.PALE_WOOD) for offset in (0, (0.013, 0.012, 0)))
    dishes = group(
        bowl(0.06, filling=m.COTTON).at(-0.08, -0.05),
        bowl(0.055, m.BLACK_LACQUER).at(0.08, -0.05),
        plates(1, 0.07).at(0.03, 0.09),
        cup().at(-0.11, 0.1),
    )
    return group(tray(legs=0.13), dishes.at(z=0.138), sticks)


def tea_set():
    return group(
        tray(0.38, 0.26, m.BLACK_LACQUER),
        kettle(0.06, m.STONEWARE).at(-0.09, 0, 0.008),
        cup().at(0.07, 0.04, 0.008),
        cup().at(0.12, -0.05, 0.008),
    )


def fruit(count=5, colour="#c4601c", radius=0.036):
    """A small pile."""
    places = [(np.cos(i * 1.57) * 1.4, np.sin(i * 1.57) * 1.4, 0.85) if i < 4 else (0, 0, 2.1) for i in range(count)]
    return group(
        ball((radius, radius, radius * 0.85), m.PAINT.coloured(colour), np.multiply(p, radius), 7) for p in places
    )


def hanging_string(length=0.9, colour="#9a4a1a", size=(0.028, 0.028, 0.04)):
    """Persimmons, onions or radishes drying on a cord that hangs from the origin."""
    heights = np.arange(0.15, length, max(size[2] * 2.3, 0.08))
    things = (
        lump(np.multiply(size, 2), m.LEAF.coloured(colour), i).at(0.012 * (-1) ** i, 0, -z - size[2])
        for i, z in enumerate(heights)
    )
    return group(rope([(0, 0, 0), (0, 0, -length)], 0.004), things)


def rope(path, radius=0.012, material=m.STRAW):
    return tube(path, radius, material, 3)


def noose(drop=1.0):
    """Hangs from the origin."""
    loop = [(0, 0, 0.1), (-0.12, 0, -0.12), (-0.08, 0, -0.3), (0.08, 0, -0.3), (0.12, 0, -0.12), (0, 0, 0.1)]
    knot = group(ring(0.02, 0.012, m.STRAW, z) for z in np.arange(0, 0.14, 0.022))
    return rope([(0, 0, 0), (0, 0, -drop)], 0.014) + (rope(loop, 0.014) + knot).at(z=-drop)


def firewood(width=0.9, rows=4, length=0.45, seed=0):
    random, logs = chance("firewood", seed), []
    for row in range(rows):
        for x in np.arange(-width / 2 + 0.05 * row, width / 2 - 0.05 * row, 0.1):
            radius = random.uniform(0.036, 0.055)
            log = cylinder(radius, length, m.BARK, sides=9) + cylinder(
                radius * 0.85, length + 0.004, m.PALE_WOOD, (0, 0, -0.002), 9
            )
            logs.append(
                log.tilted(x=90, z=random.normal(0, 3)).at(x, length / 2 + random.normal(0, 0.025), 0.05 + row * 0.085)
            )
    return group(logs)


def sheaf(length=0.9, top=0.04, bottom=0.2, material=m.STRAW, count=260, seed=0):
    """Straw that spreads downwards from a tie at the origin: a sheaf, a broom's head, a tier of a rain cape."""
    random = chance("sheaf", seed)
    angle, reach = random.uniform(0, 2 * np.pi, count), np.sqrt(random.uniform(0.2, 1, count))
    t = np.linspace(0, 1, 5) * random.uniform(0.8, 1, (count, 1))
    radius = reach[:, None] * (top + (bottom - top) * t**0.7)
    paths = np.stack([radius * np.cos(angle)[:, None], radius * np.sin(angle)[:, None], -t * length], -1)
    return strands(paths + random.normal(0, 0.005, paths.shape), 0.004, material)


def broom():
    return sheaf(0.42, 0.02, 0.17).scaled(1, 0.3, 1).at(z=0.42) + tube([(0, 0, 0.35), (0, 0, 1.4)], 0.013, m.BAMBOO)


def straw_hat(radius=0.25):
    return lathe([(radius, 0), (radius * 0.5, 0.075), (0, 0.13)], m.STRAW) + ring(radius, 0.006, m.BAMBOO)


def straw_cape():
    """Hangs from a peg at the origin."""
    tiers = (sheaf(0.55, 0.06 + 0.09 * i, 0.3 + 0.02 * i, count=380, seed=i).at(z=-0.25 * i) for i in range(3))
    return group(tiers).scaled(1, 0.4, 1).at(y=-0.1)


def rice_bale():
    """Lies along x; 0.42 high."""
    body = lathe(
        [(0, -0.36), (0.17, -0.37), (0.21, -0.25), (0.215, 0), (0.21, 0.25), (0.17, 0.37), (0, 0.36)], m.STRAW, 1
    )
    ties = (ring(0.21, 0.011, m.STRAW.coloured("#66522f"), z) for z in (-0.24, 0, 0.24))
    return group(body, ties).tilted(y=90).at(z=0.21)


def sack(material=m.COTTON.coloured("#8a7858"), seed=0):
    outline = (0.15, 0.23, 0.22, 0.17, 0.03, 0.08)
    return tube(
        [(0, 0, z) for z in (0, 0.08, 0.3, 0.48, 0.55, 0.64)],
        outline,
        material,
        2,
        40,
        0.8,
        (0.05, 0.08, 0.1, 0.25, 0.3, 0.5),
        seed,
    )


def crate(width=0.5, depth=0.36, height=0.32, material=m.PALE_WOOD, label=None):
    parts = [
        box((width, depth, height - 0.04), material),
        box((width + 0.02, depth + 0.02, 0.045), material, (0, 0, height - 0.045)),
    ]
    if label:
        parts.append(
            panel(height * 0.3, height * 0.7, m.picture(pictures.writing(label, 0.43))).at(0, -depth / 2, height * 0.08)
        )
    return group(parts)


def hoe():
    """Stands on its blade."""
    return tube([(0, 0, 0.02), (0, 0, 1.3)], 0.016, m.WOOD) + box((0.13, 0.28, 0.008), m.IRON, (0, -0.12, 0)).tilted(
        x=-22
    ).at(z=0.02)


def sickle():
    """Hangs by its handle from the origin."""
    blade = tube(
        [(0, 0, -0.36), (0.1, 0, -0.39), (0.2, 0, -0.35), (0.26, 0, -0.28)], (0.022, 0.025, 0.016, 0.002), m.TIN
    ).scaled(1, 0.15, 1)
    return (tube([(0, 0, 0), (0, 0, -0.38)], 0.014, m.PALE_WOOD) + blade).at(y=-0.02)


def sandals(material=m.WOOD, strap=m.CRIMSON, size=1.0):
    """A pair of wooden clogs, toes to the front."""
    thong = tube(
        [(-0.04, 0.04, 0.05), (-0.03, 0, 0.09), (0, -0.075, 0.055), (0.03, 0, 0.09), (0.04, 0.04, 0.05)], 0.008, strap
    )
    clog = group(
        box((0.095, 0.22, 0.016), material, (0, 0, 0.035), 0.006),
        (box((0.09, 0.02, 0.035), material, (0, y, 0)) for y in (-0.05, 0.06)),
        thong,
    )
    return (clog.at(-0.06, 0, 0, 4) + clog.at(0.06, 0.015, 0, -6)).scaled(size)


def boots(material=m.BLACK_LACQUER.but(roughness=0.4)):
    boot = tube(
        [(0, -0.18, 0.03), (0, -0.1, 0.04), (0, 0.03, 0.04), (0, 0.02, 0.15), (0, 0.02, 0.36)],
        (0.03, 0.05, 0.052, 0.048, 0.062),
        material,
        sides=14,
    )
    return boot.at(-0.07, 0, 0, -8) + boot.at(0.07, 0.02, 0, 10)


def umbrella(material=m.PAPER.coloured("#8a2a22"), spread=False):
    """An oiled-paper umbrella standing on its handle."""
    radius, rim = (0.52, 0.62) if spread else (0.055, 0.22)
    ribs = strands(
        [[(0, 0, 0.83), (radius * np.cos(a), radius * np.sin(a), rim + 0.004)] for a in np.arange(28) * np.pi / 14],
        0.004,
        m.DARK_WOOD,
    )
    return group(
        lathe([(radius, rim), (0.015, 0.82)], material), ribs, tube([(0, 0, 0), (0, 0, 0.86)], 0.011, m.BAMBOO)
    )


def books(count=5, seed=0):
    """An untidy pile."""
    random, colours = chance("books", seed), ("#39435a", "#5a3029", "#6f6648", "#33402f")

    def book(i):
        cover = m.COTTON.coloured(random.choice(colours))
        boards = (box((0.16, 0.23, 0.003), cover, (0, 0, z)) for z in (0, 0.022))
        return group(box((0.155, 0.222, 0.02), m.PAPER, (0, 0, 0.002)), boards).at(
            *random.normal(0, 0.01, 2), i * 0.025, random.normal(0, 10)
        )

    return group(map(book, range(count)))


def newspaper(seed=0):
    return sheet(0.4, 0.5, m.picture(pictures.newsprint(seed)), curl=0.02)


def framed(image, width=0.32, height=0.4, material=m.BLACK_LACQUER):
    """A picture to hang, its lower edge centred on the origin."""
    return frame(width, height, material, 0.028).at(-width / 2, -0.015) + panel(
        width - 0.04, height - 0.04, m.picture(image, grime=0.3)
    ).at(0, -0.012, 0.02)


def poster(image, width, height):
    return panel(width, height, m.picture(image), curl=0.018)


def mark(image, width, height):
    """A stain or other mark on a wall, its lower edge centred on the origin."""
    return panel(width, height, m.picture(image, grime=0))


def floor_mark(image, width, depth, wet=False):
    """A stain on a floor. If `wet` it shines, even where the picture is black."""
    return sheet(width, depth, m.picture(image, grime=0, gloss=float(wet), roughness=0.12))


def footprints(path, colour="#120e0a", size=1.0, z=0.0):
    """Bare footprints along a list of (x, y) points, one at each."""
    path, foot = np.array(path, float), floor_mark(pictures.footprint(colour), 0.12 * size, 0.26 * size, wet=True)
    feet = (foot.scaled(-1, 1, 1).at(-0.08 * size).at(turn=-90), foot.at(0.08 * size).at(turn=-90))
    return group(
        feet[i % 2].along(point, point + ahead, z)
        for i, (point, ahead) in enumerate(zip(path, np.gradient(path, axis=0)))
    )


def shards(count=14, spread=0.3, material=m.PORCELAIN, size=0.05, seed=0):
    """Broken pottery, fallen plaster or pebbles."""
    random = chance("shards", seed)
    return group(
        lathe(
            [(0, 0), (size * random.uniform(0.3, 1), 0.002), (0, size * 0.25)],
            material,
            sides=int(random.integers(3, 6)),
        )
        .tilted(x=random.normal(0, 12))
        .at(*random.normal(0, spread / 2, 2), 0.003, random.uniform(0, 360))
        for _ in range(count)
    )


def litter(width, depth, count=200, material=m.STRAW, length=0.16, radius=0.002, seed=0):
    """Loose straws, or with `materials.HAIR` and a greater length fallen hair, over an area centred on the origin."""
    random = chance("litter", seed)
    paths = [random.triangular(-0.5, 0, 0.5, (count, 2)) * (width, depth)]
    heading = random.uniform(0, 2 * np.pi, count)
    for _ in range(7):
        heading = heading + length * waves(paths[-1], 0.3, seed)
        paths.append(paths[-1] + np.stack([np.cos(heading), np.sin(heading)], 1) * length / 7)
    return strands(np.insert(np.stack(paths, 1), 2, 0.004, axis=2), radius, material)


def thread_ball(radius=0.07):
    """A child's ball wound with coloured thread."""
    bands = (
        ring(radius * 0.97, radius * 0.07, m.COTTON.coloured(colour)).tilted(x=90, z=turn)
        for turn, colour in ((0, "#d8cfb0"), (60, "#c9a23c"), (120, "#d8cfb0"))
    )
    return group(ball(radius, m.CRIMSON.coloured("#a8261f")), bands).tilted(x=35, y=20).at(z=radius)


def folded(materials, width=0.95, depth=0.65, thickness=0.11):
    """A stack of folded bedding or towels, one for each material."""
    return group(
        pillow((width, depth, thickness * 1.2), each, i).at(0, 0, i * thickness, 3 * (-1) ** i)
        for i, each in enumerate(materials)
    )
