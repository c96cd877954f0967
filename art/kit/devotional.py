"""Altars, offerings, charms, masks and dolls."""

import numpy as np

from . import figures, household, pictures
from . import materials as m
from .architecture import frame, lattice
from .furniture import chest, shelves
from .geometry import group
from .noise import chance, step
from .shapes import ball, box, cylinder, lathe, panel, prism, ring, strands, tube

GILT = m.BRASS.but(colour="#c9a04a", roughness=0.45)


def flame(height=0.04, colour="#ffb45e", glow=25.0):
    return lathe(np.array([(0, 0), (0.22, 0.25), (0.1, 0.65), (0, 1)]) * height, m.glowing(colour, glow), 2, 10)


def candle(height=0.12, lit=True, stand=0.14):
    holder = lathe(
        [(0.04, 0), (0.008, 0.02), (0.014, stand / 2), (0.006, stand - 0.01), (0.03, stand), (0, stand)], m.BRASS
    )
    wax = cylinder(0.011, height, m.PORCELAIN.but(glow=0.25 * lit), (0, 0, stand))
    return group(holder, wax, [flame().at(z=stand + height)] if lit else [])


def memorial_tablet(text="釈尼妙静", height=0.24):
    name = panel(height * 0.2, height * 0.7, m.picture(pictures.writing(text, 0.28, "#d8b45a", "#100d0b"))).at(
        0, -0.008, height * 0.25
    )
    return group(
        box((height * 0.42, 0.05, height * 0.16), GILT), box((height * 0.26, 0.016, height), m.BLACK_LACQUER), name
    )


def seated_buddha(height=0.3, material=GILT):
    body = lathe(
        [(0.3, 0), (0.2, 0.08), (0.36, 0.2), (0.34, 0.3), (0.17, 0.38), (0.22, 0.62), (0.05, 0.7)], material, 1
    ).scaled(1, 0.7, 1)
    halo = ring(0.22, 0.018, material).tilted(x=90).at(0, 0.1, 0.8)
    return group(
        body, ball((0.1, 0.1, 0.125), material, (0, 0, 0.8)), ball(0.045, material, (0, 0, 0.94)), halo
    ).scaled(height)


def family_altar(doors=125.0):
    """A gilded cabinet, 0.9 wide, whose doors stand open by `doors` degrees. Its steps are at 0.61, 0.74 and 0.87."""
    lining = group(
        panel(0.85, 1.05, GILT).at(0, 0.24, 0.6),
        (panel(0.5, 1.05, GILT).at(x * 0.434, 0, 0.6, -90 * x) for x in (-1, 1)),
    )
    steps = (
        box((0.85, depth, 0.13), m.BLACK_LACQUER, (0, 0.24 - depth / 2, z))
        + box((0.85, 0.004, 0.05), GILT, (0, 0.238 - depth, z + 0.06))
        for depth, z in ((0.34, 0.61), (0.2, 0.74))
    )
    leaf = group(
        box((0.45, 0.02, 1.08), m.BLACK_LACQUER, (0.225, 0, 0)),
        frame(0.39, 1.0, GILT, 0.03, 0.008).at(0.03, 0.012, 0.04),
        lattice(0.39, 1.0, 6, 12, GILT, 0.008, 0.006).at(0.03, 0.012, 0.04),
    )
    left = leaf.at(-0.455, -0.27, 0.58, -doors)
    fretwork = (frame(0.86, 0.16, GILT, 0.02, 0.02) + lattice(0.86, 0.16, 22, 3, GILT)).at(-0.43, -0.22, 1.48)
    return group(
        chest(0.92, 0.55, 0.54, (2, 3), m.BLACK_LACQUER),
        shelves(0.9, 1.12, 0.5, 1, m.BLACK_LACQUER).at(z=0.55),
        box((1.0, 0.6, 0.06), m.BLACK_LACQUER, (0, 0, 1.67), 0.02),
        (cylinder(0.016, 0.65, GILT, (x, 0.05, 0.87)) for x in (-0.17, 0.17)),
        seated_buddha(0.42).at(0, 0.14, 0.87),
        (memorial_tablet().at(x, 0.12, 0.87) for x in (-0.3, 0.3)),
        (household.bowl(0.04, m.BRASS, m.COTTON).at(x, -0.03, 0.74) for x in (-0.12, 0.12)),
        lining,
        steps,
        fretwork,
        left,
        left.scaled(-1, 1, 1),
    )


def incense_burner():
    sticks = (
        tube([(x, 0, 0.05), (x * 2, 0, 0.19)], 0.002, m.LEAF)
        + ball(0.003, m.glowing("#ff5a1e", 12), (x * 2, 0, 0.19), 3)
        for x in (-0.012, 0.01)
    )
    return group(household.bowl(0.06, m.BRASS, m.ASH), sticks)


def flowers(colour="#d9d4bd", count=7, height=0.4, wilted=False, seed=0):
    """Chrysanthemums whose stems meet at the origin."""
    random, parts = chance("flowers", seed), []
    for x, y, rise in random.uniform((-0.3, -0.3, 0.7), (0.3, 0.3, 1), (count, 3)) * height:
        bloom = np.array([x * 1.9, y * 1.9, rise * 0.5] if wilted else [x, y, rise])
        petals = bloom + random.normal(size=(70, 1, 3)) * np.linspace(0, 0.022, 3)[:, None]
        parts += [
            tube([(0, 0, 0), (x * 0.6, y * 0.6, rise * 0.9), bloom], 0.003, m.LEAF),
            strands(petals, 0.007, m.COTTON.coloured(colour)),
        ]
        parts.append(
            ball((0.04, 0.018, 0.003), m.LEAF, detail=4).tilted(y=-30).at(x * 0.6, y * 0.6, rise * 0.68, rise * 5000)
        )
    return group(parts)


def scroll(image, width=0.45, height=1.4):
    """A hanging scroll whose top is at the origin."""
    mount = panel(width, height, m.printed("#55503c", "waves", 0.25)).at(0, -0.006, -height)
    rods = (
        tube([(-width / 2 - 0.025, -0.016, z), (width / 2 + 0.025, -0.016, z)], 0.012, m.BLACK_LACQUER)
        for z in (0, -height)
    )
    return group(mount, panel(width * 0.8, height * 0.7, m.picture(image)).at(0, -0.009, -height * 0.88), rods)


def talisman(text="悪霊退散", height=0.24):
    return household.poster(pictures.writing(text, 0.3, "#7d1712", "#d2c8aa"), height * 0.3, height)


def streamer(length=0.3):
    """A zigzag of white paper that hangs from the origin."""
    piece = length / 4
    return group(
        panel(piece * 0.7, piece * 1.2, m.COTTON)
        .tilted(y=-12)
        .at(piece * (0.35 * i - 0.3), -0.002 * i, -piece * (i + 1.1))
        for i in range(4)
    )


def sacred_rope(length=1.6, radius=0.03, sag=0.12, streamers=4):
    """A twisted rope with paper streamers, slung along x and centred on the origin."""
    t = np.linspace(-1, 1, 90)
    axis, girth = np.stack([t * length / 2, 0 * t, sag * (t**2 - 1)], 1), radius * (1 - 0.55 * t**2)
    twist = t * length / radius * 0.3
    plies = (
        tube(
            axis + np.stack([0 * t, np.cos(twist + a), np.sin(twist + a)], 1) * girth[:, None] * 0.55,
            girth * 0.7,
            m.STRAW,
            0,
        )
        for a in (0, np.pi)
    )
    places = axis[np.linspace(0, 89, streamers + 2).astype(int)[1:-1]]
    return group(plies, (streamer(0.16 + radius * 3).at(x, -radius, z) for x, _, z in places))


def house_shrine():
    """The little wooden shrine kept on a high shelf."""
    roof = prism([(-0.14, 0), (0.14, 0), (0, 0.1)], 0.5, m.PALE_WOOD).at(0, 0, 0.26, 90)
    posts = (box((0.015, 0.015, 0.22), m.PALE_WOOD, (x, -0.085, 0.04)) for x in (-0.18, -0.07, 0.07, 0.18))
    mirror = cylinder(0.04, 0.005, m.STEEL).tilted(x=90).at(0, -0.095, 0.11)
    sprigs = ((household.vase(0.12, m.PORCELAIN) + flowers("#31482a", 5, 0.3)).at(x) for x in (-0.33, 0.33))
    return group(
        box((0.46, 0.22, 0.04), m.PALE_WOOD), box((0.36, 0.12, 0.26), m.PALE_WOOD), roof, posts, mirror, sprigs
    )


def mask(demon=False):
    """A theatre mask centred on the origin, to hang on a wall: a pale woman's, or a horned red one."""
    paint = m.RED_LACQUER if demon else m.PORCELAIN.but(colour="#d6cdb4", roughness=0.35)
    face = figures.head(paint, 0.8 if demon else 0.08, demon).shaded(
        lambda p: 1 - 0.97 * step(0.062, 0.07, p[:, 2] + 0.5 * np.abs(p[:, 0]))
    )
    horns = (
        tube([(x, -0.04, 0.07), (x * 1.9, -0.05, 0.12), (x * 1.6, -0.06, 0.2)], (0.017, 0.012, 0.001), GILT)
        for x in (-0.04, 0.04)
        if demon
    )
    return group(face, horns).scaled(1.1, 0.8, 1.05)


def doll(height=0.45, robe=m.printed("#9a241f", "flowers", 1.3), hair_length=0.22, nod=(0, 0, 0), headless=False):
    """A standing doll of a girl in a kimono."""
    pose = figures.STANDING.but(head=(0, -0.03, 1.58), nod=nod, collar=(0, 0, 1.38))
    porcelain = m.PORCELAIN.coloured("#ded6c4")
    size = 0.01 if headless else 2.0
    body = figures.figure(
        pose,
        robe,
        GILT,
        porcelain,
        0 if headless else hair_length,
        0.15,
        head_size=size,
        face=figures.painted_head(porcelain),
    )
    squat = body.warped(lambda p: p * (1.25, 1.25, 1) - np.outer(0.35 * np.clip(p[:, 2], 0, 1), (0, 0, 1)))
    return squat.scaled(height / 1.47)


def peg_doll(height=0.25, colour="#9c3324"):
    """A limbless doll of turned wood."""
    body = cylinder(0.13, 0.68, m.PALE_WOOD) + group(
        ring(0.125, 0.018, m.PAINT.coloured(colour), z) for z in (0.08, 0.16, 0.4, 0.55)
    )
    eyes = (ball((0.03, 0.01, 0.01), m.VOID, (x, -0.168, 0.82), 4) for x in (-0.065, 0.065))
    return group(
        body,
        ball(0.18, m.PALE_WOOD.coloured("#cdb88f"), (0, 0, 0.83)),
        ball((0.188, 0.18, 0.15), m.BLACK_LACQUER, (0, 0.02, 0.88)),
        eyes,
    ).scaled(height)


def straw_effigy(height=0.35):
    """A curse doll nailed to a wall, centred on the origin."""
    limbs = (
        household.sheaf(length, 0.05, 0.07, count=50, seed=turn).tilted(y=turn).at(0, -0.06, 0.15)
        for turn, length in ((14, 0.7), (-14, 0.7), (90, 0.38), (-90, 0.38), (180, 0.32))
    )
    nail = tube([(0, 0, 0.1), (0, -0.35, 0.16)], 0.018, m.TIN)
    return group(limbs, nail, (ring(0.07, 0.018, m.CRIMSON, z).at(y=-0.06) for z in (0.0, 0.28))).scaled(height)
