"""Furniture, lamps and machines."""

import numpy as np

from . import cloth, pictures
from . import materials as m
from .architecture import frame, glazed, lattice
from .geometry import group
from .shapes import ball, beam, box, cylinder, lathe, panel, pillow, prism, ring, tube


def _corners(width, depth):
    return [(x * width / 2, y * depth / 2) for x in (-1, 1) for y in (-1, 1)]


def table(width=1.2, depth=0.75, height=0.33, material=m.RED_WOOD, leg=0.055):
    legs = (box((leg, leg, height - 0.03), material, (x, y, 0)) for x, y in _corners(width - 0.14, depth - 0.14))
    apron = box((width - 0.16, depth - 0.16, 0.05), material, (0, 0, height - 0.08))
    return group(box((width, depth, 0.03), material, (0, 0, height - 0.03), 0.008), apron, legs)


def round_table(radius=0.45, height=0.3, material=m.RED_WOOD):
    legs = (box((0.045, 0.045, height - 0.03), material, (x, y, 0)) for x, y in _corners(radius * 1.1, radius * 1.1))
    top = cylinder(radius, 0.028, material, (0, 0, height - 0.028), 48)
    return group(top, legs)


def chair(material=m.WOOD, seat=0.43):
    back = frame(0.4, 0.45, material) + lattice(0.4, 0.45, 4, 1, material, 0.025)
    return table(0.46, 0.46, seat, material, 0.035) + back.tilted(x=-7).at(-0.2, 0.19, seat)


def cushion(material=m.CRIMSON, seed=0):
    return pillow((0.55, 0.58, 0.075), material, seed) + ball((0.012, 0.012, 0.006), m.BLACK_CLOTH, (0, 0, 0.078), 4)


def drawer(width, height, depth, material):
    """A drawer with iron fittings, its front at y = 0."""
    parts = [
        box((width, 0.02, height), material, (0, 0, 0), vary=0.2),
        box((width - 0.02, depth, 0.01), m.PALE_WOOD, (0, depth / 2, 0)),
    ]
    parts += [
        box((0.01, depth, height - 0.02), m.PALE_WOOD, (x * (width / 2 - 0.01), depth / 2 + 0.01, 0)) for x in (-1, 1)
    ]
    for x in (-width * 0.28, width * 0.28) if width > 0.55 else (0,):
        z = height * 0.6
        parts.append(
            tube(
                [
                    (x - 0.05, -0.012, z),
                    (x - 0.055, -0.026, z - 0.045),
                    (x + 0.055, -0.026, z - 0.045),
                    (x + 0.05, -0.012, z),
                ],
                0.006,
                m.IRON,
            )
        )
        parts += [ball((0.017, 0.006, 0.017), m.IRON, (x + dx, -0.011, z), 5) for dx in (-0.05, 0.05)]
    if width > 0.55:
        parts.append(cylinder(min(0.05, height * 0.3), 0.004, m.IRON).tilted(x=90).at(0, -0.01, height * 0.55))
    return group(parts)


def chest(width=1.0, height=1.05, depth=0.44, rows=(1, 1, 1, 2), material=m.RED_WOOD, pulled=()):
    """A chest with `rows[i]` drawers in row i from the bottom; `pulled` gives how far each row stands open."""
    pitch, parts = (height - 0.08) / len(rows), [box((width, depth, height), material, bevel=0.008)]
    for row, count in enumerate(rows):
        out, each, z = (pulled[row] if row < len(pulled) else 0), (width - 0.05) / count, 0.055 + row * pitch
        parts.append(panel(width - 0.045, pitch - 0.008, m.VOID).at(0, -depth / 2, z - 0.003))
        for i in range(count):
            front = drawer(each - 0.012, pitch - 0.018, depth - 0.04, material)
            parts.append(front.at((i - (count - 1) / 2) * each, -depth / 2 - out, z))
    irons = (
        box((0.06, 0.06, 0.06), m.IRON, (x, y, z))
        for x, y in _corners(width - 0.054, depth - 0.054)
        for z in (0, height - 0.057)
    )
    return group(parts, irons)


def shelves(width, height, depth=0.32, levels=4, material=m.DARK_WOOD, back=True):
    """An open case. Board i, from 0, has its top at 0.06 + i * (height - 0.06) / levels."""
    sides = (box((0.025, depth, height), material, (x * width / 2, 0, 0)) for x in (-1, 1))
    planks = (
        box((width, depth - 0.004, 0.025), material, (0, 0, z - 0.025)) for z in np.linspace(0.06, height, levels + 1)
    )
    return group(sides, planks, [box((width, 0.01, height), material, (0, depth / 2, 0))] if back else [])


def wall_shelf(width, depth=0.25, material=m.DARK_WOOD):
    """A board on brackets, its top at the origin."""
    brackets = (
        beam((x, 0, -0.22), (x, -depth * 0.8, -0.03), 0.025, 0.025, material) for x in (-width * 0.38, width * 0.38)
    )
    return group(box((width, depth, 0.025), material, (0, -depth / 2, -0.025)), brackets)


def cupboard(width=1.2, height=1.65, depth=0.42, material=m.RED_WOOD):
    """Drawers below and glazed shelves above, whose boards are at heights 0.76 and `height` / 2 + 0.38."""
    doors = (
        glazed(width / 2, height - 0.76, 2, 3, material).at(x, -depth / 2 + dy, 0.74)
        for x, dy in ((-width / 2, 0), (0, 0.02))
    )
    return group(
        chest(width, 0.7, depth, (2, 2, 3), material), shelves(width, height - 0.7, depth, 2, material).at(z=0.7), doors
    )


def trunk(width=1.3, depth=0.6, height=0.6, material=m.DARK_WOOD, lid=0.0):
    """A hollow, iron-bound chest whose lid stands open by `lid` degrees."""
    walls = [box((width, 0.025, height), material, (0, y * (depth - 0.025) / 2, 0)) for y in (-1, 1)]
    walls += [box((0.025, depth - 0.05, height), material, (x * (width - 0.025) / 2, 0, 0)) for x in (-1, 1)]
    bands = [box((0.05, 0.004, height), m.IRON, (x * width * 0.38, -depth / 2 - 0.002, 0)) for x in (-1, 1)]
    top = group(
        box((width + 0.02, depth + 0.02, 0.06), material, (0, -depth / 2, 0), 0.01),
        (box((0.05, depth + 0.03, 0.064), m.IRON, (x * width * 0.38, -depth / 2, 0)) for x in (-1, 1)),
    )
    hasp = box((0.12, 0.012, 0.14), m.BRASS, (0, -depth / 2 - 0.004, height - 0.15))
    return group(
        walls, bands, hasp, box((width - 0.04, depth - 0.04, 0.05), m.VOID), top.tilted(x=-lid).at(0, depth / 2, height)
    )


def futon(cover=m.printed("#5a3038", "flowers", 0.8), sleeper=False, seed=0):
    """Bedding laid along y with its pillow at +y; a `sleeper` lies under the quilt."""
    body = [
        (0, 0.5, 0.3, 0.2),
        (0, 0.15, 0.27, 0.17),
        (0.03, -0.15, 0.25, 0.16),
        (0.02, -0.45, 0.2, 0.11),
        (0, -0.66, 0.16, 0.2),
    ]
    quilt = cloth.quilt(1.15, 1.6, cover, body if sleeper else (), seed).at(0, -0.2, 0.07)
    turned_back = pillow((1.12, 0.26, 0.07), m.COTTON, seed, 0.01).at(0, 0.5, 0.29 if sleeper else 0.135)
    if sleeper:
        turned_back = turned_back.warped(
            lambda p: p - np.outer(0.17 * (1 - np.exp(-((p[:, 0] / 0.33) ** 2))), (0, 0, 1))
        )
    return group(
        pillow((1.0, 2.0, 0.11), m.COTTON, seed),
        quilt,
        turned_back,
        pillow((0.42, 0.24, 0.11), m.COTTON, 3).at(0, 0.8, 0.09),
    )


def mirror_stand(cover=None):
    """A low dressing table with a tall mirror, under a cloth if `cover` is a material."""
    glass = group(
        frame(0.36, 0.85, m.RED_WOOD, 0.025).at(-0.18),
        panel(0.33, 0.82, m.MIRROR).at(0, -0.004, 0.015),
        box((0.34, 0.01, 0.83), m.RED_WOOD, (0, 0.008, 0.01)),
    )
    if cover:
        glass += cloth.hanging(0.42, 0.8, cover, 0.012).at(0, -0.025, 0.86)
    return chest(0.62, 0.32, 0.3, (2, 2)) + glass.at(0, 0.08, 0.32)


def folding_screen(faces, width=0.55, height=1.45):
    """A zigzag of one leaf for each material in `faces`, starting at the origin."""
    leaves = (frame(width, height, m.BLACK_LACQUER, 0.025) + panel(width, height, face).at(width / 2) for face in faces)
    return group(
        leaf.at(i * width * 0.906, 0.423 * width * (i % 2), 0, -25 if i % 2 else 25) for i, leaf in enumerate(leaves)
    )


def ladder(length=2.6, width=0.42, material=m.GREY_WOOD):
    rails = (box((0.045, 0.06, length), material, (x * width / 2, 0, 0)) for x in (-1, 1))
    return group(rails, (box((width + 0.1, 0.03, 0.04), material, (0, 0, z)) for z in np.arange(0.25, length, 0.31)))


def pendant_lamp(drop=0.7, glow=12.0, shade=m.PORCELAIN):
    """A bulb at the origin under an enamel shade, on a cord. Put a point light at the origin."""
    bulb = ball((0.03, 0.03, 0.04), m.glowing("#ffdcae", glow) if glow else m.PORCELAIN, (0, 0, -0.025))
    hood = lathe([(0.17, 0.0), (0.1, 0.065), (0.03, 0.1), (0.022, 0.16), (0, 0.16)], shade)
    return group(bulb, hood, tube([(0, 0, 0.15), (0, 0, drop)], 0.005, m.BLACK_CLOTH))


def floor_lantern(glow=1.6):
    """A paper lamp on legs. Put a point light 0.5 above its origin."""
    paper = m.PAPER.but(colour="#f0c890", glow=glow) if glow else m.SHOJI_PAPER
    side = group(
        frame(0.28, 0.42, m.BLACK_LACQUER, 0.016, 0.016),
        lattice(0.28, 0.42, 2, 3, bar=0.005, depth=0.005),
        panel(0.27, 0.41, paper).at(0.14, 0.008),
    ).at(-0.14, -0.14, 0.3)
    legs = (box((0.018, 0.018, 0.3), m.BLACK_LACQUER, (x, y, 0)) for x, y in _corners(0.27, 0.27))
    return group((side.at(turn=turn) for turn in (0, 90, 180, 270)), legs, box((0.3, 0.3, 0.06), m.BLACK_LACQUER))


def paper_lantern(colour="#e8d2a4", glow=1.2, radius=0.16, height=0.42):
    """A ribbed lantern centred on the origin."""
    t = np.linspace(-1, 1, 61)
    profile = np.stack([radius * (1 - 0.55 * np.abs(t) ** 3), t * height / 2], 1)
    paper = lathe(profile, m.PAPER.but(colour=colour, glow=glow))
    paper = paper.shaded(
        lambda p: (1 - 2.6 * (p[:, 2] / height) ** 2) * (0.8 + 0.2 * np.cos(p[:, 2] / height * np.pi * 30))
    )
    return group(
        paper, (cylinder(radius * 0.48, 0.035, m.BLACK_LACQUER, (0, 0, z)) for z in (-height / 2 - 0.03, height / 2))
    )


def wall_clock(hour=2, minute=10):
    """A pendulum clock, its dial centred on the origin."""
    angle = np.arange(8) * np.pi / 4 + np.pi / 8
    face = panel(0.28, 0.28, m.picture(pictures.dial(hour, minute))).at(0, -0.102, -0.14)
    return group(
        prism(0.2 * np.stack([np.cos(angle), np.sin(angle)], 1), 0.1, m.RED_WOOD).at(y=-0.05),
        prism([(-0.11, -0.1), (-0.11, -0.43), (0, -0.52), (0.11, -0.43), (0.11, -0.1)], 0.08, m.RED_WOOD).at(y=-0.04),
        panel(0.14, 0.2, m.BLACK_LACQUER).at(0, -0.08, -0.41),
        ball((0.035, 0.005, 0.035), m.BRASS, (0, -0.086, -0.35)),
        ring(0.143, 0.008, m.BRASS).tilted(x=90).at(y=-0.102),
        face,
    )


def television(screen=None):
    """A wooden set on legs. `screen` is a glowing picture material, or nothing when it is off."""
    glass = panel(0.4, 0.31, screen or m.BOTTLE_GLASS.coloured("#2a302e")).at(-0.06, -0.216, 0.39)
    knobs = (cylinder(0.025, 0.02, m.STEEL).tilted(x=90).at(0.225, -0.21, z) for z in (0.66, 0.58))
    legs = (tube([(x * 1.15, y * 1.15, 0), (x, y, 0.33)], (0.01, 0.02), m.DARK_WOOD) for x, y in _corners(0.48, 0.3))
    aerial = (tube([(0, 0.05, 0.77), (x, 0.08, 1.12)], 0.003, m.STEEL) for x in (-0.2, 0.14))
    bezel = box((0.56, 0.012, 0.38), m.PAINT.coloured("#77715f"), (0, -0.208, 0.355))
    return group(box((0.62, 0.42, 0.45), m.RED_WOOD, (0, 0, 0.32), 0.015), bezel, glass, knobs, legs, aerial)


def radio():
    knobs = (cylinder(0.016, 0.015, m.PORCELAIN).tilted(x=90).at(x, -0.09, 0.04) for x in (-0.12, 0.12))
    grille = panel(0.32, 0.11, m.WICKER.but(scale=0.1)).at(0, -0.09, 0.085)
    return group(
        box((0.38, 0.18, 0.22), m.RED_WOOD, bevel=0.02), grille, panel(0.16, 0.03, m.PAPER).at(0, -0.09, 0.028), knobs
    )


def telephone(off_hook=False, material=m.BLACK_LACQUER):
    """A dial telephone; off the hook, its receiver dangles over the front of whatever it stands on."""
    body = prism([(-0.11, 0), (0.1, 0), (0.09, 0.11), (0.02, 0.12), (-0.11, 0.035)], 0.15, material).at(turn=90)
    dial = (cylinder(0.045, 0.006, m.PORCELAIN) + cylinder(0.02, 0.008, material)).tilted(x=33).at(0, -0.045, 0.078)
    receiver = group(
        tube([(-0.09, 0, 0), (-0.06, 0, 0.03), (0.06, 0, 0.03), (0.09, 0, 0)], 0.016, material),
        (ball((0.034, 0.034, 0.024), material, (x, 0, -0.01)) for x in (-0.09, 0.09)),
    )
    if not off_hook:
        return group(body, dial, receiver.at(0, 0.05, 0.135))
    cord = tube([(-0.07, 0, 0.02), (-0.1, -0.2, 0.03), (-0.08, -0.27, -0.05), (-0.08, -0.27, -0.36)], 0.007, material)
    return group(body, dial, cord, receiver.tilted(y=90).at(-0.08, -0.27, -0.45))


def electric_fan(material=m.PAINT.coloured("#6f9088")):
    blades = (ball((0.075, 0.045, 0.004), material, (0.08, 0, 0), 6).tilted(x=20, z=turn) for turn in (0, 90, 180, 270))
    wires = (
        tube([(0, 0, 0.06), (0.15, 0, 0.055), (0.17, 0, 0), (0.05, 0, -0.05)], 0.002, m.STEEL, sides=4).at(turn=t)
        for t in range(0, 360, 20)
    )
    cage = group(blades, wires, ring(0.165, 0.004, m.STEEL), ball((0.055, 0.055, 0.08), material, (0, 0, -0.06)))
    return lathe([(0.12, 0), (0.11, 0.04), (0.025, 0.06), (0.02, 0.45)], material, 1) + cage.tilted(x=85).at(
        0, -0.06, 0.48
    )
