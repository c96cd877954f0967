"""The back yard: the covered well, the little statues set up beside it, and washing that was never taken in."""

import numpy as np

from art.description import COOP, Ambience, Anomaly, Coop, Display, Grade, Insert, Kind, Orbs, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, devotional, figures, furniture, household, lights, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import beam, box, cylinder, grid, lathe, lump, surface, tube

WELL = (3.3, 4.6)
LAMP = (0.85, 4.3, 2.15)


def house():
    """The back of the house, along the west."""
    eave = group(
        household.sheaf(0.55, 0.2, 0.28, m.STRAW.coloured("#5f523a"), 120, i).tilted(y=-50).at(0.45, 2.4 + 0.3 * i, 3.0)
        for i in range(24)
    )
    return group(
        a.timber_wall(
            9.5, 2.9, m.PLASTER, [(3.6, 4.8, 0, 1.9), (6.0, 7.8, 0.9, 1.8)], m.GREY_WOOD.coloured("#463c31")
        ).along((0, 0), (0, 9.5)),
        a.plank_wall(9.5, 0.9, m.GREY_WOOD, [(3.55, 4.85, 0, 1)]).along((0.03, 0), (0.03, 9.5)),
        a.plank_door(1.2, 1.9, m.GREY_WOOD).along((-0.02, 3.6), (-0.02, 5)),
        a.row_of(
            a.shoji(0.9, 0.9, paper=m.PAPER.but(colour="#d9a868", glow=0.35), skirt=0, rows=4) for _ in range(2)
        ).along((0, 6.0), (0, 8), 0.9),
        a.slab((-4, -0.5), (0.5, 9.8), m.STRAW.coloured("#4d422f"), 3.3, 0.42),
        eave,
        household.firewood(1.5, 8).at(0.32, 6.6, 0, 90),
        furniture.pendant_lamp(0.25).at(*LAMP),
        tube([(0, LAMP[1], 2.2), (0.4, LAMP[1], 2.5), (*LAMP[:2], 2.4)], 0.012, m.IRON),
        household.broom().tilted(y=-10).at(0.3, 5.2),
        household.tub(0.32, 0.65, filling=m.WATER).at(0.45, 3.05),
        furniture.ladder(2.6).tilted(x=-14).at(0.7, 8.5, 0, 90),
    )


def grounds():
    trees = ((9.5, -1.8, 6.5), (7.5, 13, 7), (2, 14.5, 8), (11.5, 11, 7), (13, 6.5, 6))
    return group(
        a.ground((-1, -2), (26, 26), m.EARTH.but(colour="#4f4839", grime=0.25, bump=16), 0, 0.025),
        (nature.rock((0.55, 0.45, 0.12), m.STONE, i).at(0.7 + 0.55 * i, 4.2 + 0.1 * np.sin(i * 2)) for i in range(4)),
        nature.grass(9, 3.2, 7000, 0.5).at(5.5, 9.3),
        nature.grass(3, 8, 5000, 0.45, seed=1).at(8.3, 5),
        nature.grass(7, 6, 5000, 0.2, seed=2).at(4, 4.5),
        nature.fallen_leaves(8, 8, 1300).at(4.5, 5, 0.02),
        nature.tree(5.2, 0.17, 4, seed=7).at(8.3, 7.0),
        (nature.tree(height, 0.22, 110, seed=i).at(x, y) for i, (x, y, height) in enumerate(trees)),
        (nature.bamboo(7, i).at(-0.5 + 0.16 * i, 12.2 + 1.7 * np.sin(i * 2.4)) for i in range(80)),
        (nature.bush(0.8, 2000, seed=i).at(9.8 + 0.3 * np.sin(i), 3 + 1.3 * i) for i in range(6)),
        (
            nature.bush(1.0, 9000, seed=i).scaled(2.4, 2.4, 3.2).at(15.5 * np.sin(i * 0.15), 15.5 * np.cos(i * 0.15))
            for i in range(10)
        ),
        (household.sheaf(1.1, 0.05, 0.42, seed=i).at(7.4 + 0.6 * i, 4.6 - 0.7 * i, 1.05) for i in range(2)),
        household.hoe().tilted(x=-20).at(0.55, 5.55, 0, 90),
        household.sandals(size=0.75).at(3.15, 3.3, 0.02, 170),
        a.lattice(9.4, 1.2, 26, 3, m.BAMBOO.coloured("#6d6448"), 0.03, 0.03).at(0, 10.2),
        household.floor_mark(pictures.stain("#0d0c0a", 4, 0.8), 2.2, 1.7).at(3.2, 3.5, 0.03),
        household.tub(0.16, 0.26, handle=True).at(2.5, 3.85, 0.02, 40),
        household.basket(0.3, 0.25).at(1.6, 6.6),
    )


def well():
    """The kerb and its roof, without the cover."""
    stones = (
        lump((0.32, 0.2, 0.2), m.STONE.coloured("#62665a"), (row, i), 0.08, 0.7)
        .at(0, -0.52, 0.17 * row)
        .at(turn=i * 32.7 + row * 16)
        for row in range(4)
        for i in range(11)
    )
    slope = a.boards((-0.95, 0), (0.95, 0.6), m.GREY_WOOD, width=0.16).tilted(x=-28).at(z=2.45)
    return group(
        stones,
        cylinder(0.48, 0.45, m.VOID),
        (box((0.1, 0.1, 2.35), m.GREY_WOOD, (x, 0, 0)) for x in (-0.72, 0.72)),
        beam((-0.85, 0, 2.05), (0.85, 0, 2.05), 0.09, 0.09, m.GREY_WOOD),
        slope,
        slope.at(turn=180),
        cylinder(0.12, 0.04, m.IRON).tilted(x=90).at(0.3, 0.02, 1.87),
        household.rope([(0.42, 0, 1.87), (0.5, 0, 1.2), (0.68, -0.06, 0.95)]),
        devotional.sacred_rope(1.45, 0.025).at(0, -0.07, 1.85),
    )


def well_cover():
    return a.boards((-0.56, -0.5), (0.56, 0.5), m.GREY_WOOD, 0.04, 0.17)


def statue(headless=False):
    """A guardian of dead children, in a red bib."""
    body = lathe([(0, 0), (0.16, 0), (0.15, 0.3), (0.14, 0.48), (0.05, 0.54), (0, 0.54)], m.STONE, 1).scaled(1, 0.8, 1)
    u, v = grid(12, 24)
    around, drop = (u - 0.5) * 2.6, v * (0.07 + 0.17 * np.cos((u - 0.5) * 2.8))
    reach = np.interp(drop, (0, 0.07, 0.25), (0.08, 0.148, 0.162)) + 0.004 * np.sin(u * 25)
    bib = surface(np.stack([reach * np.sin(around), -0.82 * reach * np.cos(around), 0.55 - drop], -1), m.CRIMSON)
    head = figures.painted_head(m.STONE).scaled(1.35, 1.15, 0.95)
    return group(
        box((0.4, 0.36, 0.14), m.MOSSY_STONE, bevel=0.02), (body + bib).at(z=0.14), [] if headless else head.at(z=0.76)
    )


def washing(garments):
    """What hangs on the pole, centred on the origin."""
    return group(
        cloth.hanging(0.62, drop, material, 0.04, i).at(0.72 * (i - 1)) for i, (material, drop) in enumerate(garments)
    )


def scarecrow():
    return group(
        tube([(0, 0, 0), (0, 0, 1.6)], 0.022, m.BAMBOO),
        cloth.hung_kimono(m.printed("#9a957f", "stripes"), 0.85, 1.15).at(z=1.42),
        lump((0.22, 0.22, 0.27), m.SHROUD, 1).at(0, -0.03, 1.45),
        household.straw_hat(0.28).tilted(x=12, y=10).at(0, -0.03, 1.68),
        (household.sheaf(0.2, 0.02, 0.07, count=50).tilted(y=-side * 80).at(side * 0.6, 0, 1.42) for side in (-1, 1)),
    )


def build():
    scene = Scene(
        Camera((2.0, -0.3, 2.75), (3.9, 5.4, 0.8), 20),
        Look(exposure=0.6, fill=0.035, mist=0.02, mist_colour="#1b222b"),
        "#141b26",
    )
    poles = (tube([(x, 0, 0), (x, 0, 1.95)], 0.03, m.GREY_WOOD) for x in (-1.25, 1.25))
    scene.add(
        house(),
        grounds(),
        well().at(*WELL, 0, -12),
        group(poles, tube([(-1.5, 0, 1.85), (1.5, 0, 1.85)], 0.018, m.BAMBOO)).at(1.9, 7.6, 0, 5),
    )
    scene.add(statue().at(5.2, 3.75, 0, -45), statue().scaled(0.8).at(6.0, 2.95, 0, -55))
    scene.add(
        (household.vase(0.16, m.BAMBOO) + devotional.flowers("#b8322a", 5, 0.3)).at(5.15, 3.2),
        household.bowl().at(5.4, 2.95, 0.02),
    )
    scene.add(lights.point(LAMP, 80), lights.moon((-0.62, 0.32, -0.62), 2.6))
    return scene.add(
        cover=well_cover().at(*WELL, 0.7, 10),
        weight=lump((0.4, 0.32, 0.24), m.STONE, 3).at(*WELL, 0.73),
        statue=statue().scaled(1.1).at(5.6, 3.35, 0, -50),
        washing=washing([(m.COTTON, 1.1), (m.printed("#39476a", "crosses"), 0.8), (m.COTTON, 0.95)]).at(
            1.9, 7.6, 1.85, 5
        ),
        scarecrow=scarecrow().at(6.7, 8.3, 0, -25),
    )


def well_uncovered(scene):
    return scene.move("cover", 0.75, -0.55, -0.32, 45, (52, 0)).move("weight", 0.1, -0.95, -0.74)


def out_of_the_well(scene):
    pose = figures.REACHING.but(arms=figures.mirrored((0.36, -0.15, 1.1), (0.32, -0.4, 0.93)), nod=(16, -25, 0))
    well_uncovered(scene).add(
        figures.figure(pose, veil=0.75, gape=1.0, hair_length=0.75).at(WELL[0], WELL[1] - 0.1, -0.17, -15)
    )


def hanged_in_the_tree(scene):
    scene.add(
        figures.figure(figures.HANGED, m.SHROUD.but(glow=0.03)).at(7.9, 5.9, 1.0, -40),
        household.rope([(7.9, 5.9, 2.4), (7.9, 5.95, 5)], 0.016),
    )


def childs_kimono(scene):
    scene.swap(
        "washing",
        group(cloth.hung_kimono(m.printed("#a52a24", "flowers", 0.7), 0.9, 0.95).at(x) for x in (-0.55, 0.55)),
    )


def crouched_by_the_door(scene):
    scene.add(
        figures.child(figures.HUDDLED, m.SHROUD.but(glow=0.12), skin=m.SKIN.but(glow=0.7), veil=0.1)
        .scaled(1.25)
        .at(1.45, 3.45, 0.02, 40)
    )


ROOM = Room(
    "yard",
    build,
    outdoor=True,
    tone_volume=0.45,
    loop=Sound("LocationInsects"),
    ambience=(Ambience("AmbFrogs", 14, outdoor=True), Ambience("AmbOwl", 6, outdoor=True)),
    anomalies=[
        Anomaly(
            501,
            Kind.OPEN_CLOSE,
            "well_uncovered",
            well_uncovered,
            reach=0.02,
            inserts=(Insert(502, after=9),),
            sounds=(Sound("AnomalySplash", afar=True),),
        ),
        Anomaly(
            502,
            Kind.INTRUDER,
            "well_uncovered",
            out_of_the_well,
            reach=0.02,
            shake=True,
            sounds=(Sound("AnomalyMoan"),),
        ),
        Anomaly(
            503, Kind.MOVEMENT, "scarecrow_nearer", lambda s: s.move("scarecrow", -0.95, -2.6, turn=-8), reach=0.02
        ),
        Anomaly(
            504,
            Kind.DISAPPEARANCE,
            "statue_headless",
            lambda s: s.swap("statue", statue(headless=True).scaled(1.1)),
            grade=Grade.SUBTLE,
            sounds=(Sound("AnomalyThud", afar=True),),
        ),
        Anomaly(505, Kind.REPLACEMENT, "childs_kimono", childs_kimono, reach=0.01),
        Anomaly(
            506,
            Kind.INTRUDER,
            "hanged_woman",
            hanged_in_the_tree,
            display=Display.INFRARED,
            reach=0.01,
            on_monitor=True,
            sounds=(Sound("AnomalyRopeCreak"),),
        ),
        Anomaly(
            507,
            Kind.INTRUDER,
            "warm_child",
            crouched_by_the_door,
            level=COOP,
            display=Display.THERMOGRAPHY,
            reach=0.01,
            sounds=(Sound("AnomalySob"),),
        ),
        Anomaly(508, Kind.ORB, "fox_fires", Orbs("#ffb070", 12, darting=True), level=COOP, coop=Coop.ROLE),
    ],
)
