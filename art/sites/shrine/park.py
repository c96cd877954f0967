"""The park at the foot of the hill: swings, a sandpit and a drinks machine under the one lamp, and the steps beyond."""

import numpy as np

from art.description import (
    COOP,
    HARD,
    Ambience,
    Anomaly,
    Coop,
    Display,
    Fault,
    Grade,
    Kind,
    Malfunction,
    Room,
    Sound,
)
from art.kit import architecture as a
from art.kit import figures, furniture, household, lights, nature, park, pictures, precinct
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import tube

LAMP = (3.6, 4.2, 4.0)
MACHINE = (7.9, 1.6)
SWING = (5.3, 6.9)


def grounds():
    trees = ((-1.5, 7, 7, 0), (13.5, 4, 8, 1), (12.5, 11, 9, 2), (0.5, 13.5, 7.5, 3), (6.5, 15.5, 8, 4))
    return group(
        a.ground((-4, -3), (18, 13), m.EARTH.but(colour="#5a5142", grime=0.3, bump=10), 0, 0.02),
        a.ground((1.5, -3), (5.2, 13), m.TARMAC, 0.012, 0.005).at(z=0.0),
        park.kerb(16).along((1.45, -3), (1.45, 13)),
        park.kerb(16).along((5.25, -3), (5.25, 13)),
        nature.grass(6, 9, 5000, 0.18).at(9, 5),
        nature.grass(3, 12, 3000, 0.25, seed=1).at(-0.5, 5),
        nature.fallen_leaves(10, 12, 900, "#5e4a2c").at(7, 6, 0.01),
        (nature.tree(h, 0.22, 110, seed=s).at(x, y) for x, y, h, s in trees),
        (
            nature.bush(0.9, 3000, seed=i).scaled(1.6, 1.6, 1.2).at(x, 12.2)
            for i, x in enumerate((-1, 1.5, 8.5, 10.5, 12.5))
        ),
        park.railing(12).along((-0.5, 12), (11.5, 12)),
    )


def hill():
    """Beyond the railing the ground rises under cedars, and the shrine's steps begin at a red gate."""
    slope = a.ground((-6, 12.5), (20, 30), m.EARTH.but(colour="#3e3a30"), 0, 0.2, 3).warped(
        lambda p: p + np.outer(np.clip(p[:, 1] - 13, 0, None) * 0.55, (0, 0, 1))
    )
    cedars = (
        (-3, 16, 18),
        (1, 18, 20),
        (9, 17, 19),
        (12, 15.5, 17),
        (15, 19, 21),
        (-5, 21, 20),
        (4, 22, 22),
        (10, 23, 20),
    )
    return group(
        slope,
        precinct.steps(2.2, 16, 0.2, 0.4).at(5.5, 13.6),
        precinct.gate(2.9, 3.1).at(5.5, 13.3),
        precinct.stone_lantern(1.6, lit=True, seed=1).at(4.0, 13.0),
        precinct.stone_lantern(1.6, seed=2).at(7.0, 13.0),
        (nature.cedar(h, 0.4, seed=i).at(x, y, (y - 13) * 0.55) for i, (x, y, h) in enumerate(cedars)),
        precinct.stone_wall(4, 0.6).along((0.5, 13.2), (4.3, 13.2)),
        precinct.stone_wall(4, 0.6, seed=1).along((6.8, 13.2), (10.5, 13.2)),
    )


def playthings():
    return group(
        park.slide(1.5).at(9.6, 8.4, 0, -20),
        park.sandpit(2.6, 1.9).at(2.9, 8.7),
        park.spade().at(3.4, 8.5, 0.12, 30),
        park.drinking_fountain().at(6.3, 4.2),
        park.notice_board().at(0.6, 10.2, 0, 15),
        park.litter_bin().at(2.4, 3.9),
        park.can("#2a5aa8", fallen=True).at(5.9, 2.6, 0.0, 60),
        park.can(fallen=True).at(4.4, 6.3, 0.01, 10),
        household.newspaper(2).at(8.2, 5.8, 0.01, 35),
        household.floor_mark(pictures.stain("#15120e", 5, 0.6), 1.4, 1.0).at(4.0, 2.6, 0.015),
        park.bench().at(LAMP[0] - 0.5, LAMP[1] + 0.35, 0, 180),
        park.bench().at(9.9, 2.4, 0, 95),
        park.lamp_post(4.1).at(LAMP[0], LAMP[1] + 0.45),
        (
            nature.bush(0.7, 2500, seed=10 + i).scaled(1.3, 1.3, 1.0).at(x, y)
            for i, (x, y) in enumerate(((0.3, 2.5), (-0.2, 4.5), (11.0, 6.5), (11.5, 9.0)))
        ),
        household.sandals(m.PLASTIC.coloured("#d85a7a"), m.PLASTIC.coloured("#d85a7a"), 0.55).at(5.0, 8.2, 0.01, 70),
        household.umbrella(m.PLASTIC.coloured("#d9dde0").but(translucency=0.4, opacity=0.7), spread=True)
        .tilted(x=70)
        .at(10.5, 4.8, 0.25, 20),
        household.floor_mark(pictures.scrawl("けんけんぱ", 3.0, "#c8c8c0", vertical=False), 1.8, 0.6).at(
            3.4, 6.6, 0.014, 90
        ),
        (
            household.floor_mark(pictures.stain("#0a0a0a", 9 + i, 0.7), 0.9, 0.7, wet=True).at(x, y, 0.013)
            for i, (x, y) in enumerate(((2.4, 5.2), (4.7, 9.8)))
        ),
        nature.rock((0.6, 0.5, 0.4), m.LICHEN_STONE, 4).at(0.8, 8.0),
        (
            household.bottle(0.22, m.BOTTLE_GLASS.coloured("#2a3a2a")).tilted(x=90).at(x, y, 0.03, t)
            for x, y, t in ((9.2, 3.2, 30), (1.0, 6.0, 100))
        ),
    )


def festival_lanterns(lit=False):
    """A string of paper lanterns left up since the summer festival, from the lamp to the trees."""
    ends = np.array([(LAMP[0], LAMP[1] + 0.45, 3.5), (12.5, 10.6, 3.8)])
    t = np.linspace(0, 1, 40)
    wire = ends[0] + np.outer(t, ends[1] - ends[0]) - np.outer(0.9 * np.sin(np.pi * t), (0, 0, 1))
    colours = ("#d8c8a0", "#c0402c")
    hung = (
        furniture.paper_lantern(colours[i % 2], 1.6 * lit, 0.13, 0.3).at(x, y, z - 0.22)
        for i, (x, y, z) in enumerate(wire[4:-2:4])
    )
    return group(tube(wire, 0.006, m.BLACK_CLOTH), hung)


def build():
    scene = Scene(
        Camera((0.2, -1.8, 3.6), (5.6, 7.0, 0.6), 18),
        Look(exposure=0.5, fill=0.03, mist=0.022, mist_colour="#1a2028"),
        "#0f141c",
    )
    scene.add(grounds(), hill(), playthings())
    scene.add(
        lights.spot(
            (LAMP[0], LAMP[1] - 0.05, LAMP[2] - 0.12), (LAMP[0], LAMP[1] - 0.4, 0), 900, lights.FLUORESCENT, 95, 0.06
        ),
        lights.area((7.0, 1.1, 1.1), (5.5, 0.4, 0.2), 45, "#dfeff0", 0.8),
        lights.point((4.0, 12.8, 1.45), 6, lights.FLAME, 0.05),
        lights.moon((0.4, 0.5, -0.75), 0.5),
    )
    return scene.add(
        swing=park.swing(2.6, 2.3).at(*SWING, 0, 5),
        ball=park.ball_toy().at(7.7, 4.4),
        bucket=park.toy_bucket().scaled(1.6).at(3.7, 7.85, 0.18, 20),
        machine=park.vending_machine().at(*MACHINE, 0, -62),
        lanterns=festival_lanterns(),
    )


def swing_held(scene):
    scene.swap("swing", park.swing(2.6, 2.3, swung=(0, 75)))


def child_by_the_swings(scene):
    pose = figures.STANDING.but(nod=(38, -8, 0), arms=figures.mirrored((0.19, -0.02, 1.02), (0.17, -0.05, 0.75)))
    scene.add(
        figures.child(pose, m.printed("#c8c0b0", "stripes", 0.4), hair_length=0.45, veil=0.9).at(1.7, 7.3, 0, -20)
    )


def sitter_on_the_bench(scene):
    pose = figures.SITTING.but(nod=(48, 0, 0))
    scene.add(
        figures.figure(pose, m.SHROUD.but(colour="#8c8f8c"), hair_length=0.9, veil=0.9).at(
            LAMP[0] - 0.65, LAMP[1] + 0.42, 0, 180
        )
    )


def school_bag(scene):
    scene.add(park.satchel().at(5.9, 3.6, 0, 150))


ROOM = Room(
    "park",
    build,
    outdoor=True,
    tone_volume=0.5,
    loop=Sound("LocationInsects"),
    ambience=(Ambience("AmbCarPass", 5, rest=90, outdoor=True), Ambience("AmbCrossing", 3, rest=150, outdoor=True)),
    anomalies=[
        Anomaly(
            101,
            Kind.MOVEMENT,
            "swing_held",
            swing_held,
            grade=Grade.SUBTLE,
            reach=0.02,
            sounds=(Sound("AnomalySwing", volume=0.6),),
        ),
        Anomaly(102, Kind.DISAPPEARANCE, "bucket_gone", lambda s: s.remove("bucket"), pair=501, reach=0.02),
        Anomaly(
            103,
            Kind.REPLACEMENT,
            "machine_asks",
            lambda s: s.swap("machine", park.vending_machine(haunted=True)),
            grade=Grade.SUBTLE,
            reach=0.01,
            sounds=(Sound("AnomalyWhisper", 1.0, 0.6),),
        ),
        Anomaly(
            104,
            Kind.INTRUDER,
            "child_by_swings",
            child_by_the_swings,
            reach=0.02,
            on_monitor=True,
            sounds=(Sound("AnomalyGiggle"),),
        ),
        Anomaly(105, Kind.EXTRA_OBJECT, "school_bag", school_bag, reach=0.02),
        Anomaly(106, Kind.GROWTH, "ball_grown", lambda s: s.grow("ball", 3.2), reach=0.03),
        Anomaly(107, Kind.CAMERA, "picture_warps", Malfunction(Fault.DISTORTION)),
        Anomaly(
            108,
            Kind.INTRUDER,
            "sitter_on_bench",
            sitter_on_the_bench,
            level=HARD,
            display=Display.INFRARED,
            reach=0.02,
            sounds=(Sound("AnomalyBreath"),),
        ),
        Anomaly(
            109,
            Kind.EXTRA_OBJECT,
            "lanterns_lit",
            lambda s: s.swap("lanterns", festival_lanterns(lit=True)),
            level=COOP,
            coop=Coop.JOINT,
            reach=0.01,
        ),
    ],
)
