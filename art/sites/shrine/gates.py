"""Behind the hall a path of little gates climbs to the inner shrine, past the old cedar where curses are nailed."""

import numpy as np

from art.description import COOP, HARD, Ambience, Anomaly, Coop, Display, Fault, Grade, Kind, Malfunction, Room, Sound
from art.kit import architecture as a
from art.kit import devotional, figures, household, lights, nature, pictures, precinct
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import box, cylinder, tube

TREE = (-2.6, 3.4)
CANDLE = (1.75, 2.95, 0.95)


def path_height(y):
    return 0.09 * np.clip(y - 1.5, 0, None)


def path_y(t):
    """The path bends to the right as it climbs."""
    return 1.5 + t * 14


def path_x(y):
    return 0.6 * np.sin((y - 1.5) * 0.18)


def grounds():
    rise = lambda p: p + np.outer(path_height(p[:, 1]), (0, 0, 1))
    return group(
        a.ground((-10, -3), (10, 22), m.EARTH.but(colour="#38362b", bump=12), 0, 0.12, 2).warped(rise),
        nature.fallen_leaves(3, 18, 1800, "#4a3a22").at(0.3, 9, 0.02).warped(rise),
        nature.moss(6, 16, 700, 11).at(0, 9).warped(rise),
        (
            nature.cedar(20, 0.45, seed=130 + i).at(x, y, path_height(y) - 0.2)
            for i, (x, y) in enumerate(
                ((3.9, 1.0), (-3.2, 9), (3.5, 10), (-2.0, 15), (2.5, 16), (-6, 6), (6, 5), (0.5, 20))
            )
        ),
        (
            nature.bamboo(7, 140 + i).at(x, y, path_height(y))
            for i, (x, y) in enumerate(zip(np.linspace(3.5, 6, 30) + np.sin(np.arange(30)), np.linspace(0, 14, 30)))
        ),
        (
            nature.bush(0.8, 2500, seed=150 + i).at(x, y, path_height(y))
            for i, (x, y) in enumerate(((2.0, 0.5), (-1.6, 6.5), (2.2, 7.5)))
        ),
        nature.cedar(22, 1.0, seed=160).at(*TREE, -0.1),
    )


def tunnel():
    gates = []
    for i, y in enumerate(np.arange(3.2, 16, 0.5)):
        gates.append(
            precinct.small_gate(1.5, 2.5).at(
                path_x(y), y, path_height(y), np.degrees(0.18 * 0.6 * np.cos((y - 1.5) * 0.18))
            )
        )
    return group(gates)


def by_the_tree():
    nails = (
        (TREE[0] + 0.6, TREE[1] - 1.0, 1.3, 5),
        (TREE[0] + 1.0, TREE[1] - 0.6, 1.05, 6),
        (TREE[0] - 0.2, TREE[1] - 1.2, 1.45, 7),
    )
    return group(
        (devotional.straw_effigy(0.32).tilted(x=3).at(x, y, z, 20 + 15 * s) for x, y, z, s in nails),
        (
            devotional.talisman(text, 0.22).at(TREE[0] + dx, TREE[1] - 1.22, z, 10)
            for dx, z, text in ((-0.5, 1.1, "呪"), (0.3, 1.65, "怨敵退散"))
        ),
        precinct.little_shrine(0.7).at(2.1, 3.3, 0, -35),
        precinct.offerings().at(2.0, 3.0, 0.95, -35),
        precinct.fox(0.45).at(-0.75, 2.5, path_height(2.5), 15),
        (
            precinct.stone_lantern(1.1, seed=170 + i).at(x, y, path_height(y))
            for i, (x, y) in enumerate(((-1.2, 1.5), (1.5, 1.0)))
        ),
        devotional.candle(0.1, True, 0.12).at(*CANDLE),
        household.sandals(m.WOOD, m.CRIMSON, 0.9).at(-0.7, 1.1, 0.01, 200),
        household.rope(
            [
                (TREE[0] - 0.5, TREE[1] - 0.95, 0.2),
                (TREE[0] - 0.1, TREE[1] - 1.4, 0.02),
                (TREE[0] + 0.5, TREE[1] - 1.5, 0.02),
            ],
            0.012,
        ),
        box((0.9, 0.5, 0.03), m.GREY_WOOD, (-0.4, 0.4, 0)).tilted(z=25),
    )


def build():
    scene = Scene(
        Camera((0.5, -0.4, 2.3), (0.3, 12.0, 0.3), 17),
        Look(exposure=0.8, fill=0.025, mist=0.05, mist_colour="#1a2026"),
        "#0b1015",
    )
    scene.add(grounds(), tunnel(), by_the_tree())
    scene.add(
        lights.point((CANDLE[0], CANDLE[1], CANDLE[2] + 0.2), 12, lights.FLAME, 0.02),
        lights.point((path_x(15.5), 15.5, path_height(15.5) + 1.8), 18, lights.FLAME, 0.1),
        lights.moon((0.3, 0.6, -0.75), 0.45),
    )
    scene.add(
        group(
            tube([(0, 0, 0), (0, 0.3, 0)], 0.012, m.PALE_WOOD),
            box((0.05, 0.05, 0.1), m.IRON, (0, 0.3, -0.05)).tilted(x=90),
        ).at(-0.8, 3.6, 0.02, 40),
        precinct.tree_rope(1.2, 1.9).at(*TREE),
    )
    return scene.add(
        fox=precinct.fox(0.45).scaled(-1, 1, 1).at(1.25, 2.6, path_height(2.6), -15),
        mirror=cylinder(0.15, 0.012, m.MIRROR).tilted(x=90).at(2.02, 2.96, 1.05),
    )


DOLL = (TREE[0] + 0.95, TREE[1] - 0.8, 1.55)


def fresh_doll(scene):
    photo = household.framed(pictures.portrait(4), 0.08, 0.1, m.PAPER).tilted(x=4)
    scene.add(devotional.straw_effigy(0.36).at(*DOLL, 35), photo.at(DOLL[0] - 0.03, DOLL[1] - 0.1, DOLL[2] + 0.02, 35))


def woman_at_the_tree(scene):
    pose = figures.PRESSING.but(
        nod=(-10, 8, 0), arms=(((-0.3, -0.15, 1.25), (-0.26, -0.3, 1.55)), ((0.25, -0.2, 1.1), (0.12, -0.38, 1.2)))
    )
    woman = figures.figure(pose, m.SHROUD, hair_length=1.1, veil=0.7)
    candles = (devotional.candle(0.1, True, 0.0).tilted(y=s * 12).at(s * 0.09, -0.04, 1.68) for s in (-1, 0, 1))
    scene.add(group(woman, candles).at(TREE[0] + 1.3, TREE[1] - 0.4, 0, 130))


def crawler(scene):
    y = 4.2
    pose = figures.CRAWLING.but(nod=(-35, 0, 0))
    scene.add(
        figures.figure(pose, None, m.DROWNED_SKIN, hair_length=0.9, veil=0.95)
        .tilted(x=5)
        .at(path_x(y), y, path_height(y) + 0.05)
    )


def masked_child(scene):
    y = 5.8
    child = figures.child(
        figures.STANDING.but(nod=(4, 0, 0)), m.printed("#c8b8c0", "flowers", 0.5), hair_length=0.18, veil=0.0
    )
    mask = precinct.fox_mask(0.24).scaled(1.3 * 0.66).at(0, -0.16 * 0.66 - 0.05, 1.52 * 0.66 * 1.0 + 0.04)
    scene.add(group(child, mask).at(path_x(y) - 0.35, y, path_height(y), 10))


ROOM = Room(
    "gates",
    build,
    level=HARD,
    outdoor=True,
    tone_volume=0.6,
    loop=Sound("LocationDraught", volume=0.4),
    ambience=(Ambience("AmbLeaves", 10, outdoor=True), Ambience("AmbBambooKnock", 6, outdoor=True)),
    anomalies=[
        Anomaly(601, Kind.EXTRA_OBJECT, "fresh_curse_doll", fresh_doll, level=HARD, grade=Grade.SUBTLE, reach=0.01),
        Anomaly(
            602, Kind.DISAPPEARANCE, "fox_gone", lambda s: s.remove("fox"), level=HARD, grade=Grade.SUBTLE, reach=0.02
        ),
        Anomaly(
            603,
            Kind.INTRUDER,
            "woman_at_tree",
            woman_at_the_tree,
            level=HARD,
            reach=0.02,
            sounds=(Sound("AnomalyKnock"),),
        ),
        Anomaly(
            604,
            Kind.REPLACEMENT,
            "mirror_eye",
            lambda s: s.swap("mirror", household.mark(pictures.eye(3), 0.3, 0.15).at(0, -0.02, -0.075)),
            level=HARD,
            reach=0.01,
        ),
        Anomaly(
            605,
            Kind.INTRUDER,
            "crawler_in_tunnel",
            crawler,
            level=HARD,
            display=Display.INFRARED,
            reach=0.02,
            sounds=(Sound("AnomalyDrag"),),
        ),
        Anomaly(606, Kind.CAMERA, "doubled_and_dark", Malfunction(Fault.DOUBLE_VISION | Fault.SHADOWS), level=HARD),
        Anomaly(
            607,
            Kind.INTRUDER,
            "masked_child",
            masked_child,
            level=COOP,
            coop=Coop.ROLE,
            reach=0.02,
            sounds=(Sound("AnomalyGiggle", volume=0.7),),
        ),
    ],
)
