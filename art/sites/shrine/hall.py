"""Before the hall: the offering box and the bell, the two stone foxes, and the old cedar bound with rope."""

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
    Orbs,
    Room,
    Sound,
)
from art.kit import architecture as a
from art.kit import devotional, figures, furniture, household, lights, nature, pictures, precinct
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import cylinder, span, tube

HALL = (0.0, 6.0)
FLOOR, HEIGHT = 0.9, 3.4
LANTERNS = ((-1.9, 4.9, 3.0), (1.9, 4.9, 3.0))
TREE = (-5.2, 3.8)


def grounds():
    return group(
        a.ground((-12, -4), (12, 18), m.GRAVEL, 0, 0.01, 3),
        a.ground((-0.9, -4), (0.9, 4.6), m.GRANITE.but(scale=1.8, bump=3), 0.02, 0.004),
        (span((-0.9, y, 0), (0.9, y + 0.78, 0.035), m.GRANITE, bevel=0.01, vary=0.2) for y in np.arange(-4, 4.0, 0.8)),
        (
            nature.cedar(21, 0.5, seed=80 + i).at(x, y)
            for i, (x, y) in enumerate(((7.5, 2), (-8, 9), (8, 11), (4, 14), (-4, 15)))
        ),
        nature.cedar(24, 1.1, seed=99).at(*TREE),
        precinct.tree_rope(1.32, 1.9).at(*TREE),
        cylinder(1.25, 0.02, m.VOID).at(*TREE, -10),
        precinct.fence_posts(3.2, 0.5, 0.8).along((TREE[0] - 1.6, TREE[1] - 1.7), (TREE[0] + 1.6, TREE[1] - 1.7)),
        nature.moss(3.5, 3.5, 200, 5).at(*TREE),
        (
            nature.bush(0.9, 3000, seed=90 + i).scaled(1.5, 1.5, 1.2).at(x, y)
            for i, (x, y) in enumerate(((4.8, 6.5), (-4.5, 7.5), (5.8, 3.5)))
        ),
        nature.fallen_leaves(10, 8, 900, "#5a4628").at(0, 2, 0.01),
    )


def front():
    return group(
        precinct.offering_box(1.3).at(0, HALL[1] - 1.95),
        precinct.offerings().at(-0.3, HALL[1] - 1.95, 0.62),
        precinct.fox(0.85, jewel=True, bib_size=1.5).at(-2.9, 2.2, 0, 20),
        precinct.stone_lantern(1.9, seed=11).at(-2.3, 0.4),
        precinct.stone_lantern(1.9, seed=12).at(2.3, 0.4),
        (furniture.paper_lantern("#e8d2a4", 2.4, 0.2, 0.55).at(*place) for place in LANTERNS),
        (tube([(x, y, z + 0.3), (x, y, HEIGHT + 0.3)], 0.006, m.BLACK_CLOTH) for x, y, z in LANTERNS),
        precinct.little_shrine(0.9).at(4.6, 8.5, 0, -20),
        (
            precinct.plaque(i).tilted(x=-85).at(x, y, 0.02, t)
            for i, (x, y, t) in enumerate(((1.5, 3.1, 10), (-1.2, 2.0, 60)))
        ),
        household.broom().tilted(x=-15).at(3.6, HALL[1] - 0.5, 0, 180),
        devotional.talisman("奉納", 0.5).at(-3.2, HALL[1] - 0.45, FLOOR + 0.3),
        household.tub(0.22, 0.3).at(-3.0, HALL[1] - 0.9),
        precinct.sake_casks().at(-5.6, 7.3, 0, 25),
        precinct.signpost("奥宮").at(4.2, 5.0, 0, -10),
        precinct.donor_posts(6, 3).along((-7.5, 1.0), (-7.5, 7.0)),
        precinct.plaque_rack(1.5, 3, seed=4).at(4.3, 3.2, 0, -70),
    )


def build():
    scene = Scene(
        Camera((3.9, -2.6, 3.8), (-0.6, 5.3, 1.4), 17),
        Look(exposure=0.55, fill=0.03, mist=0.03, mist_colour="#1b2129"),
        "#0d1218",
    )
    scene.add(grounds(), front())
    scene.add(
        (lights.point((x, y, z), 40, lights.FLAME, 0.12) for x, y, z in LANTERNS),
        lights.moon((0.45, 0.55, -0.7), 0.4),
    )
    return scene.add(
        hall=precinct.hall(7.0, 5.0, FLOOR, HEIGHT).at(*HALL),
        bell=precinct.bell_rope(2.3).at(0, HALL[1] - 1.25, HEIGHT + 0.05),
        fox=precinct.fox(0.85, bib_size=1.5).scaled(-1, 1, 1).at(2.9, 2.2, 0, -20),
    )


def shoes_lined_up(scene):
    colours = ("#f07a9a", "#5a8ae0", "#f0d050", "#f0f0e8", "#e85a4a", "#f0f0e8")
    scene.add(
        household.sandals(m.PLASTIC.coloured(colour), m.PLASTIC.coloured(colour), 1.0).at(
            -2.7 + 0.34 * i, HALL[1] - 1.25, 0.01, 180
        )
        for i, colour in enumerate(colours)
    )


def priest(scene):
    robe = m.SHROUD.but(colour="#d8d8d0")
    pose = figures.STANDING.but(nod=(10, 0, 0))
    scene.add(figures.figure(pose, robe, hair_length=0.7, veil=0.95).scaled(1.3).at(-4.3, 4.9, 0, 40))


def worshipper(scene):
    pose = figures.KNEELING.but(nod=(40, 0, 0), arms=figures.mirrored((0.12, -0.22, 0.5), (0.02, -0.3, 0.62)))
    scene.add(figures.figure(pose, m.SHROUD, hair_length=1.0, veil=0.6).at(0.1, HALL[1] - 2.8, 0, 180))


def crouched_by_the_tree(scene):
    scene.add(
        figures.figure(figures.HUDDLED, m.SHROUD.but(glow=0.12), skin=m.SKIN.but(glow=0.7), veil=0.2).at(
            TREE[0] + 1.3, TREE[1] - 0.9, 0.02, -40
        )
    )


ROOM = Room(
    "hall",
    build,
    outdoor=True,
    tone_volume=0.5,
    loop=Sound("LocationInsects", volume=0.5),
    ambience=(Ambience("AmbCrow", 4, rest=120, outdoor=True), Ambience("AmbTempleBell", 3, rest=200, outdoor=True)),
    anomalies=[
        Anomaly(
            401,
            Kind.OPEN_CLOSE,
            "hall_doors_open",
            lambda s: s.swap("hall", precinct.hall(7.0, 5.0, FLOOR, HEIGHT, opened=(0,))),
            reach=0.02,
            sounds=(Sound("AnomalySlidingDoor", afar=True),),
        ),
        Anomaly(402, Kind.MOVEMENT, "fox_turned", lambda s: s.move("fox", turn=-150), grade=Grade.SUBTLE, reach=0.02),
        Anomaly(
            403,
            Kind.GROWTH,
            "bell_grown",
            lambda s: s.grow("bell", 1.6),
            reach=0.02,
            sounds=(Sound("AnomalyShrineBells"),),
        ),
        Anomaly(404, Kind.EXTRA_OBJECT, "shoes_lined_up", shoes_lined_up, grade=Grade.SUBTLE, reach=0.02),
        Anomaly(405, Kind.ORB, "wisps", Orbs("#bfe0ff", 8), sounds=(Sound("AnomalyOrb", volume=0.5),)),
        Anomaly(
            406,
            Kind.INTRUDER,
            "tall_priest",
            priest,
            display=Display.INFRARED,
            reach=0.02,
            sounds=(Sound("AnomalyChant", volume=0.6),),
        ),
        Anomaly(
            407,
            Kind.CAMERA,
            "writing_on_lens",
            Malfunction(Fault.OVERLAY, overlay=pictures.scrawl("かえして", 1.0, "#3a0a08", vertical=False)),
            level=HARD,
        ),
        Anomaly(
            408,
            Kind.INTRUDER,
            "kneeling_worshipper",
            worshipper,
            level=COOP,
            coop=Coop.LOCK,
            reach=0.02,
            sounds=(Sound("AnomalyChant"),),
        ),
        Anomaly(
            409,
            Kind.INTRUDER,
            "warm_by_tree",
            crouched_by_the_tree,
            level=COOP,
            display=Display.THERMOGRAPHY,
            reach=0.01,
            sounds=(Sound("AnomalyBreath"),),
        ),
    ],
)
