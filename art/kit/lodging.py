"""What a guest house holds: its counter and key board, its bath, its garden lantern and the things guests leave."""

import numpy as np

from . import furniture, household, pictures
from . import materials as m
from .architecture import frame, lattice
from .geometry import group
from .noise import chance
from .shapes import ball, box, cylinder, lathe, panel, pillow, prism, ring, sheet, span, tube

BATH_TILE = m.TILE.but(colour="#7f9a94", texture=m.textures.tiles(10, 10), scale=1.0)
SMALL_TILE = m.TILE.but(colour="#b8b6a6", texture=m.textures.tiles(16, 16), scale=0.8)
FLOOR_TILE = m.TILE.but(colour="#5f6a66", texture=m.textures.tiles(8, 8, 0.5), scale=0.9, gloss=0.6)
CYPRESS = m.WOOD.but(colour="#b39a70", gloss=0.5, roughness=0.35, scale=1.4)
BATH_WATER = m.WATER.but(colour="#17231f", bump=3, roughness=0.03)
ENAMEL = m.PAINT.but(colour="#d9d3c0", gloss=1.0, roughness=0.2)


def number_tag(text, material=m.PALE_WOOD):
    """A key's wooden tag, lettered, hanging from the origin on its ring."""
    face = panel(0.055, 0.13, m.picture(pictures.writing(text, 0.4, ground="#c2aa7e"), grime=0.6)).at(0, -0.008, -0.15)
    key = tube([(0, -0.004, -0.02), (0.004, -0.004, -0.075)], 0.003, m.BRASS)
    return group(
        ring(0.012, 0.002, m.BRASS).tilted(x=90).at(z=-0.012),
        box((0.062, 0.014, 0.14), material, (0, 0, -0.155)),
        face,
        key,
    )


def key_board(numbers, columns=4, missing=(), pitch=(0.14, 0.24)):
    """Hooks in rows on a lacquered board whose lower centre is the origin, with a tagged key on each hook."""
    rows = -(-len(numbers) // columns)
    width, height = columns * pitch[0] + 0.1, rows * pitch[1] + 0.12
    parts = [
        box((width, 0.025, height), m.RED_WOOD),
        frame(width, height, m.BLACK_LACQUER, 0.025, 0.035).at(-width / 2, -0.015),
    ]
    for i, number in enumerate(numbers):
        column, row = i % columns, i // columns
        x, z = (column - (columns - 1) / 2) * pitch[0], height - 0.07 - row * pitch[1]
        parts.append(tube([(x, -0.01, z), (x, -0.03, z + 0.005), (x, -0.03, z + 0.02)], 0.003, m.BRASS))
        if number not in missing:
            swing = chance("key", number).normal(0, 4)
            parts.append(number_tag(number).tilted(y=swing).at(x, -0.03, z))
    return group(parts)


def counter(width=2.2, depth=0.6, height=1.0):
    """A reception counter, its long side along x facing -y, with a lattice front and a worn top."""
    top = box((width + 0.06, depth + 0.06, 0.05), m.RED_WOOD.but(gloss=0.9), (0, 0, height - 0.05), 0.01)
    front = box((width, 0.03, height - 0.05), m.DARK_WOOD, (0, -depth / 2, 0))
    grille = lattice(width - 0.1, height - 0.3, int(width / 0.09), 1, m.BLACK_LACQUER, 0.014, 0.02)
    sides = (box((0.03, depth, height - 0.05), m.DARK_WOOD, (x * width / 2, 0, 0)) for x in (-1, 1))
    kick = box((width, 0.05, 0.1), m.BLACK_LACQUER, (0, -depth / 2 - 0.02, 0))
    return group(top, front, grille.at(-width / 2 + 0.05, -depth / 2 - 0.02, 0.15), sides, kick)


def ledger(open_at=0, seed=0):
    """A guest book lying open, its spine along y."""
    left, right = ("御宿泊\n山田\n佐藤\n鈴木\n高橋", "") if seed == 0 else ("山田\n山田\n山田\n山田\n山田",) * 2

    def page(text):
        return m.picture(pictures.writing(text, 0.7), grime=0.4) if text else m.PAPER.but(colour="#d6cba8")

    return group(
        box((0.46, 0.32, 0.012), m.printed("#3a2a22", "waves", 0.1)),
        sheet(0.21, 0.3, page(left), curl=0.004).at(-0.11, 0, 0.016),
        sheet(0.21, 0.3, page(right)).at(0.11, 0, 0.016),
        box((0.012, 0.3, 0.008), m.PAPER, (0, 0, 0.012)),
    )


def bell():
    """A brass bell for calling the desk."""
    dome = lathe([(0, 0.012), (0.04, 0.015), (0.042, 0.03), (0.03, 0.055), (0.01, 0.065), (0, 0.066)], m.BRASS)
    return group(cylinder(0.05, 0.012, m.BLACK_LACQUER), dome, cylinder(0.005, 0.018, m.STEEL, (0, 0, 0.065)))


def pigeonholes(columns=5, rows=4, width=1.0, height=0.8, depth=0.26, letters=(1, 4, 7, 12, 13, 18)):
    """A rack of cubbyholes, some holding a folded letter, standing on the origin."""
    parts = [box((width, depth, 0.02), m.DARK_WOOD, (0, 0, z)) for z in np.linspace(0, height, rows + 1)]
    parts += [
        box((0.02, depth, height), m.DARK_WOOD, (x, 0, 0)) for x in np.linspace(-width / 2, width / 2, columns + 1)
    ]
    parts.append(box((width, 0.01, height), m.VOID, (0, depth / 2, 0)))
    cell = width / columns, height / rows
    for i in letters:
        x, z = (i % columns + 0.5) * cell[0] - width / 2, (i // columns) * cell[1] + 0.02
        parts.append(
            box((cell[0] * 0.7, 0.12, 0.008), m.PAPER, (x, 0.02, z)).tilted(z=chance("letter", i).normal(0, 8))
        )
    return group(parts)


def shoe_shelf(width=1.4, height=1.2, columns=4, rows=4, shut=True):
    """Lockers for outdoor shoes, with wooden tags on their little doors."""
    depth = 0.38
    parts = [box((width, depth, height), m.DARK_WOOD.but(colour="#3d2b1e"))]
    across, up = width / columns, (height - 0.12) / rows
    for column in range(columns):
        for row in range(rows):
            x, z = -width / 2 + (column + 0.5) * across, 0.1 + row * up
            parts.append(box((across - 0.02, 0.012, up - 0.02), m.DARK_WOOD, (x, -depth / 2 - 0.006, z), 0.003, 0.2))
            parts.append(box((0.04, 0.006, 0.07), m.PALE_WOOD, (x, -depth / 2 - 0.014, z + up * 0.55)))
    return group(parts)


def slippers(material=m.COTTON.coloured("#5b2e2a"), turn=0.0, spread=0.14):
    """A pair of guest slippers, toes towards -y."""
    sole = lathe([(0, 0), (0.045, 0.0), (0.05, 0.012), (0.0, 0.014)], m.BLACK_LACQUER, sides=14).scaled(1, 2.5, 1)
    toe = ball((0.05, 0.06, 0.03), material, (0, -0.06, 0.012), 8)
    one = group(sole, toe)
    return group(one.at(-spread / 2, 0, 0, 4), one.at(spread / 2, 0.02, 0, -6)).at(turn=turn)


def geta(turn=0.0):
    """Wooden clogs with two teeth and a red thong."""
    block = group(
        box((0.09, 0.22, 0.02), m.PALE_WOOD, (0, 0, 0.045)),
        (box((0.09, 0.02, 0.045), m.PALE_WOOD, (0, y, 0)) for y in (-0.06, 0.06)),
    )
    thong = tube([(-0.04, 0.02, 0.066), (0, -0.07, 0.09), (0.04, 0.02, 0.066)], 0.006, m.CRIMSON)
    one = block + thong
    return group(one.at(-0.07, 0, 0, 3), one.at(0.07, 0.03, 0, -5)).at(turn=turn)


def suitcase(width=0.6, height=0.42, depth=0.2, material=m.Material("#4b3b2b", m.textures.weave(), 0.3, gloss=0.3)):
    """An old travelling case standing on its edge, its handle on top."""
    straps = (
        box((0.03, depth + 0.01, height + 0.01), m.Material("#2b2018", roughness=0.5), (x, 0, 0)) for x in (-0.17, 0.17)
    )
    handle = tube(
        [(-0.06, 0, height), (-0.05, 0, height + 0.05), (0.05, 0, height + 0.05), (0.06, 0, height)],
        0.01,
        m.BLACK_CLOTH,
    )
    catches = (box((0.03, 0.01, 0.03), m.BRASS, (x, -depth / 2, height - 0.05)) for x in (-0.12, 0.12))
    return group(box((width, depth, height), material, bevel=0.02), straps, handle, catches)


def room_plate(text):
    """A wooden name plate for a guest room's door, its lower edge centred on the origin."""
    return group(
        box((0.1, 0.02, 0.26), m.PALE_WOOD),
        panel(0.08, 0.23, m.picture(pictures.writing(text, 0.35, ground="#c9b58c"))).at(0, -0.011, 0.015),
    )


def hanging_sign(text, width=0.3, height=1.0, material=m.DARK_WOOD.but(colour="#3a2a1c")):
    """A vertical board cut with the house's name, hung with its top at the origin."""
    lettering = m.picture(pictures.writing(text, width / height, ink="#d9c9a0", ground="#2c2118"), grime=0.7)
    return group(
        box((width + 0.03, 0.04, height + 0.03), material, (0, 0, -height - 0.015)),
        panel(width, height, lettering).at(0, -0.021, -height),
    )


def tap(material=m.BRASS):
    """A wall tap at the origin, its spout towards -y."""
    return group(
        cylinder(0.03, 0.02, material).tilted(x=90).at(0, 0, 0),
        tube([(0, 0, 0), (0, -0.1, 0), (0, -0.12, -0.04)], 0.013, material),
        cylinder(0.022, 0.008, m.PORCELAIN, (0, -0.05, 0.025)),
    )


def stool(height=0.22, material=CYPRESS):
    """A low wash stool."""
    legs = (box((0.3, 0.025, height - 0.03), material, (0, y, 0)) for y in (-0.1, 0.1))
    return group(box((0.32, 0.24, 0.03), material, (0, 0, height - 0.03), 0.008), legs)


def washbowl(material=m.Material("#d9d4c4", gloss=0.7, roughness=0.3), filling=None):
    """A round plastic basin for rinsing."""
    body = lathe([(0.0, 0), (0.1, 0), (0.13, 0.08), (0.135, 0.09), (0.125, 0.09), (0.09, 0.012), (0, 0.012)], material)
    return body + cylinder(0.12, 0.004, filling, (0, 0, 0.06)) if filling else body


def tiled_tub(width=2.4, depth=1.4, height=0.6, water=0.5, tile=BATH_TILE, rim=CYPRESS):
    """A sunken bath: tiled sides, a wooden rim and the still water, from its near left corner at the origin."""
    walls = (
        span((0, 0, 0), (width, 0.12, height), tile),
        span((0, depth - 0.12, 0), (width, depth, height), tile),
        span((0, 0, 0), (0.12, depth, height), tile),
        span((width - 0.12, 0, 0), (width, depth, height), tile),
    )
    rims = (
        span((-0.03, -0.03, height), (width + 0.03, 0.14, height + 0.06), rim),
        span((-0.03, depth - 0.14, height), (width + 0.03, depth + 0.03, height + 0.06), rim),
        span((-0.03, 0.14, height), (0.14, depth - 0.14, height + 0.06), rim),
        span((width - 0.14, 0.14, height), (width + 0.03, depth - 0.14, height + 0.06), rim),
    )
    surface_ = span((0.12, 0.12, water - 0.02), (width - 0.12, depth - 0.12, water), BATH_WATER, bevel=0, vary=0)
    return group(walls, rims, surface_, span((0.12, 0.12, 0), (width - 0.12, depth - 0.12, 0.02), tile))


def stone_lantern(lit=True, height=1.3, material=m.MOSSY_STONE.but(scale=0.5)):
    """A garden lantern: foot, post, fire box, roof and jewel. Put a point light 0.7 of its height up."""
    box_z = height * 0.58
    parts = [
        lathe([(0, 0), (0.3, 0), (0.3, 0.08), (0.22, 0.14), (0, 0.14)], material, sides=6),
        cylinder(0.1, box_z - 0.24, material, (0, 0, 0.14), sides=8),
        lathe([(0, 0), (0.22, 0), (0.24, 0.1), (0, 0.1)], material, sides=6).at(z=box_z - 0.1),
        lathe([(0, 0), (0.36, 0.0), (0.32, 0.08), (0.1, 0.2), (0.04, 0.24), (0, 0.24)], material, sides=6).at(
            z=box_z + 0.28
        ),
        ball((0.07, 0.07, 0.09), material, (0, 0, box_z + 0.55), 6),
    ]
    light = m.PAPER.but(colour="#ffcf8a", glow=4.0) if lit else m.VOID
    for turn in (0, 90, 180, 270):
        parts.append(frame(0.26, 0.28, material, 0.05, 0.16).at(-0.13, -0.12, box_z).at(turn=turn))
        parts.append(panel(0.16, 0.18, light).at(0, -0.1, box_z + 0.05).at(turn=turn))
    parts.append(box((0.24, 0.24, 0.28), m.VOID, (0, 0, box_z)))
    return group(parts)


def towel(width=0.3, length=0.75, material=m.COTTON.coloured("#d8d2c2")):
    """A thin towel hung over a bar at the origin, along x."""
    halves = (
        panel(width, length / 2, material, curl=0.01).at(0, y, -length / 2 + lift)
        for y, lift in ((-0.012, 0), (0.012, 0.06))
    )
    bar = tube([(-width / 2 - 0.05, 0, 0), (width / 2 + 0.05, 0, 0)], 0.01, m.BAMBOO)
    return group(halves, bar)


def low_table(width=1.2, depth=0.75, material=m.RED_WOOD.but(colour="#3c1f14", gloss=1.0)):
    return furniture.table(width, depth, 0.33, material, 0.06)


def zaisu(material=m.COTTON.coloured("#5a2b25")):
    """A legless chair: a cushioned seat with a lacquered back, facing -y."""
    back = (
        prism([(-0.2, 0), (0.2, 0), (0.19, 0.42), (-0.19, 0.42)], 0.03, m.BLACK_LACQUER).tilted(x=-18).at(0, 0.2, 0.03)
    )
    return group(pillow((0.42, 0.44, 0.06), material), back)


def folded_yukata(material=m.printed("#2f3c58", "waves", 0.25), count=2):
    """Guests' cotton robes folded on a lacquered tray, with their sashes."""
    return group(
        household.tray(0.42, 0.34, m.BLACK_LACQUER), household.folded([material] * count, 0.36, 0.28, 0.04).at(z=0.01)
    )


def hot_water_pipe(length, material=m.IRON):
    """A lagged pipe along x at the origin."""
    return group(
        tube([(0, 0, 0), (length, 0, 0)], 0.04, m.COTTON.coloured("#8a8470")),
        (ring(0.042, 0.008, material).tilted(y=90).at(x) for x in np.arange(0.2, length, 0.6)),
    )
