"""The stone steps up through the cedars, lined with lanterns given by the town, to the second gate."""

import numpy as np

from art.description import COOP, HARD, Ambience, Anomaly, Coop, Display, Film, Grade, Insert, Kind, Moment, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, devotional, figures, household, lights, nature, park, pictures, precinct
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import box, tube

RISE, RUN = 0.19, 0.42
NOTICE = "参拝の皆様へ\n夜間は石段が\n滑りやすいので\nご注意ください"
LANTERN = (-1.9, 5.0)


def on_step(y):
    """The height of the tread at y."""
    return RISE * np.clip(np.floor(y / RUN) + 1, 0, None)


def on_slope(y):
    """The height of the ground beside the steps at y."""
    return y * RISE / RUN - 0.1


def slope():
    ground = a.ground((-12, -3), (12, 26), m.EARTH.but(colour="#3d3a2e", bump=12), 0, 0.15, 2.5).warped(
        lambda p: p + np.outer(np.clip(p[:, 1], 0, None) * RISE / RUN - 0.15, (0, 0, 1))
    )
    cedars = [
        (-4.2, 3, 0),
        (3.9, 1.5, 1),
        (-3.5, 9, 2),
        (4.4, 8, 3),
        (-6, 14, 4),
        (5.5, 13, 5),
        (-2.8, 17, 6),
        (3.2, 19, 7),
        (-8, 5, 8),
        (8, 6, 9),
        (-7, 20, 10),
        (7, 21, 11),
    ]
    return group(
        ground,
        (nature.cedar(20, 0.45 + 0.05 * (i % 3), seed=20 + i).at(x, y, y * RISE / RUN - 0.2) for x, y, i in cedars),
        (
            nature.rock((0.7, 0.6, 0.5), m.LICHEN_STONE, i).at(x, y, y * RISE / RUN - 0.1)
            for i, (x, y) in enumerate(((-2.4, 1.0), (2.6, 4.5), (-2.9, 11.0), (2.2, 14.5)))
        ),
        nature.moss(3, 18, 500)
        .at(-2.2, 9, 0)
        .warped(lambda p: p + np.outer(np.clip(p[:, 1], 0, None) * RISE / RUN - 0.1, (0, 0, 1))),
        nature.moss(3, 18, 500, 1)
        .at(2.3, 9, 0)
        .warped(lambda p: p + np.outer(np.clip(p[:, 1], 0, None) * RISE / RUN - 0.1, (0, 0, 1))),
        nature.fallen_leaves(2.4, 24, 1500, "#4f3e25")
        .at(0, 11, 0)
        .warped(lambda p: p + np.outer(on_step(p[:, 1]), (0, 0, 1))),
        (
            nature.bush(0.8, 2500, seed=30 + i).at(x, y, y * RISE / RUN - 0.1)
            for i, (x, y) in enumerate(((-3, 6), (3.2, 11), (-2.6, 15), (3.4, 2.8)))
        ),
    )


def flight():
    lanterns = ((-1.7, 2.0), (1.7, 2.0), (-1.7, 8.5), (1.7, 8.5), (-1.7, 13.5), (1.7, 13.5))
    return group(
        precinct.steps(2.6, 45, RISE, RUN, seed=3),
        (precinct.stone_lantern(1.5, seed=i).at(x, y, on_step(y) + 0.05) for i, (x, y) in enumerate(lanterns)),
        (tube([(0, 0, 0.85), (0, 16, 16 * RISE / RUN + 0.85)], 0.03, m.IRON) for _ in [0]),
        (box((0.06, 0.06, 0.85), m.IRON, (0, y, on_step(y))) for y in np.arange(0.5, 16, 2.2)),
        precinct.gate(2.6, 3.0).at(0, 17.3, on_step(17.3)),
        (
            precinct.donor_posts(5.5, i)
            .along((s * 2.4, y), (s * 2.4, y + 5.5))
            .warped(lambda p: p + np.outer(on_slope(p[:, 1]), (0, 0, 1)))
            for i, (s, y) in enumerate(((-1, 0.3), (1, 0.3), (-1, 9.0), (1, 9.0)))
        ),
        nature.tree(3, 0.05, 0, seed=5).tilted(y=84).at(-2.4, 12.3, on_step(12.3) - 0.1, 80),
        devotional.talisman("奉納", 0.28).at(1.7, 13.5 - 0.18, on_step(13.5) + 0.7),
    )


def left_behind():
    return group(
        household.floor_mark(pictures.stain("#0b0907", 3, 0.55), 0.8, 0.6, wet=True).at(0.4, 3.1, on_step(3.1) + 0.002),
        devotional.flowers("#c8c0a0", 5, 0.3, wilted=True).tilted(x=80).at(-1.0, 6.45, on_step(6.45) + 0.03, 40),
        (household.cup(m.PORCELAIN).at(-1.45, 5.4, on_step(5.4)),),
        (devotional.candle(0.08, lit=False, stand=0.0).at(-1.3, 5.6, on_step(5.6)),),
        household.bottle(0.26, m.BOTTLE_GLASS).tilted(x=90).at(0.9, 1.55, on_step(1.55) + 0.04, 60),
        cloth.heap(0.35, 0.3, m.printed("#c04a6a", "flowers", 0.3)).at(1.2, 10.6, on_step(10.6)),
    )


def flame(strength=1.0):
    """The lit lantern and its light, which flickers in the film."""
    lantern = precinct.stone_lantern(1.7, lit=max(strength, 0.05), seed=9).at(*LANTERN, on_step(LANTERN[1]) + 0.05)
    return lantern + lights.point(
        (LANTERN[0], LANTERN[1], on_step(LANTERN[1]) + 1.4), 45 * strength, lights.FLAME, 0.08
    )


def build():
    scene = Scene(
        Camera((1.3, -2.4, 3.3), (-0.3, 8.5, 2.4), 17),
        Look(exposure=0.7, fill=0.03, mist=0.05, mist_colour="#1c232b"),
        "#0e131a",
    )
    scene.add(slope(), flight(), left_behind())
    top = on_step(LANTERN[1]) + 0.05 + 1.35
    scene.add(
        lights.point((0, 17.6, on_step(17.6) + 2.4), 30, lights.FLAME, 0.1),
        lights.moon((0.3, 0.7, -0.65), 0.7),
    )
    return scene.add(
        flame=flame(),
        notice=park.notice_board(NOTICE, 0.8, 0.6).at(-2.3, 1.4, on_slope(1.4), 25),
        shoe=household.sandals(m.PLASTIC.coloured("#e06a8a"), m.PLASTIC.coloured("#e06a8a"), 0.8).at(
            0.95, 2.5, on_step(2.5), 160
        ),
        lantern_cap=precinct.stone_lantern(1.5, seed=50).at(1.7, 5.6, on_step(5.6) + 0.05),
        fox=precinct.fox(0.55).at(1.6, 12.2, on_step(12.2) + 0.05, -30),
    )


WOMAN = figures.STANDING.but(nod=(30, 10, 0))


def woman(y, pose=WOMAN, x=0.35, **options):
    """The woman in white who comes down the steps, her hair over her face."""
    body = figures.figure(pose, m.SHROUD, hair_length=1.0, veil=0.95, **options)
    return lambda scene: scene.add(body.at(x, y, on_step(y), 8))


def gutters(scene, t):
    flicker = (1.0, 0.7, 0.9, 0.55, 0.4, 0.75, 0.5, 0.9)
    scene.swap("flame", flame(flicker[min(int(t * len(flicker)), len(flicker) - 1)]))


def crawling_down(scene):
    pose = figures.CRAWLING.but(nod=(-30, 10, 0))
    scene.add(
        figures.figure(pose, None, m.DROWNED_SKIN, hair_length=0.8, veil=0.9)
        .tilted(x=24)
        .at(0.75, 6.6, on_step(6.6) + 0.15)
    )


def child_by_the_lantern(scene):
    pose = figures.STANDING.but(nod=(20, 0, 0), arms=figures.mirrored((0.18, -0.06, 1.0), (0.08, -0.2, 0.9)))
    scene.add(figures.child(pose, veil=0.5).at(2.25, 2.4, on_slope(2.4), -40))


ROOM = Room(
    "steps",
    build,
    outdoor=True,
    tone_volume=0.55,
    loop=Sound("LocationInsects", volume=0.6),
    ambience=(Ambience("AmbOwl", 6, outdoor=True), Ambience("AmbTwig", 8, outdoor=True)),
    anomalies=[
        Anomaly(201, Kind.DISAPPEARANCE, "lantern_gone", lambda s: s.remove("lantern_cap"), reach=0.02),
        Anomaly(
            202,
            Kind.MOVEMENT,
            "fox_came_down",
            lambda s: s.move("fox", -0.6, -1.9, on_step(10.3) - on_step(12.2), 20),
            grade=Grade.SUBTLE,
            reach=0.02,
        ),
        Anomaly(
            203,
            Kind.INTRUDER,
            "woman_on_steps",
            woman(16.2),
            reach=0.02,
            inserts=(Insert(204, after=7),),
            sounds=(Sound("AnomalySteps", volume=0.5),),
        ),
        Anomaly(
            204,
            Kind.INTRUDER,
            "woman_on_steps",
            woman(9.0, x=-0.45),
            reach=0.02,
            inserts=(Insert(205, Moment.REPORTING, 0.6),),
            sounds=(Sound("AnomalySteps"),),
        ),
        Anomaly(
            205,
            Kind.INTRUDER,
            "woman_on_steps",
            woman(0.9, figures.REACHING.but(nod=(20, 0, 0)), gape=1.0),
            shake=True,
            reach=0.03,
            sounds=(Sound("AnomalyStingerHit"),),
        ),
        Anomaly(
            206,
            Kind.MOVEMENT,
            "sandals_climbed",
            lambda s: s.move("shoe", 0.0, 1.8, on_step(4.3) - on_step(2.5)),
            reach=0.02,
        ),
        Anomaly(
            207,
            Kind.FILM,
            "lantern_gutters",
            Film(gutters, 8, 2.4),
            grade=Grade.PLAIN,
            sounds=(Sound("AnomalyFlame", volume=0.7),),
        ),
        Anomaly(
            208,
            Kind.REPLACEMENT,
            "notice_rewritten",
            lambda s: s.swap("notice", park.notice_board("かえれ\nかえれ\nかえれ\nかえれ", 0.8, 0.6)),
            level=HARD,
            grade=Grade.SUBTLE,
            reach=0.01,
        ),
        Anomaly(
            209,
            Kind.INTRUDER,
            "crawling_down",
            crawling_down,
            level=HARD,
            display=Display.INFRARED,
            reach=0.02,
            sounds=(Sound("AnomalyDrag"),),
        ),
        Anomaly(
            210,
            Kind.INTRUDER,
            "child_by_lantern",
            child_by_the_lantern,
            level=COOP,
            coop=Coop.ROLE,
            reach=0.02,
            sounds=(Sound("AnomalyChildHum"),),
        ),
    ],
)
