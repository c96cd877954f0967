"""The pond below the hall, a red bridge to the goddess of the island, and the pines that lean over the water."""

import numpy as np

from art.description import COOP, HARD, Ambience, Anomaly, Coop, Display, Fault, Grade, Kind, Malfunction, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, figures, furniture, household, lights, nature, park, pictures, precinct
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import box, lump, panel, span, tube

POND = (1.0, 6.0)
ISLAND = (2.2, 10.2)
LANTERN = (-3.9, 3.0)


def grounds():
    return group(
        a.ground((-12, -4), (14, 22), m.EARTH.but(colour="#40402f", bump=10), -0.02, 0.01, 2),
        nature.pond((5.0, 3.6), 2).at(*POND),
        nature.grass(8, 3, 4000, 0.3, seed=5).at(-2, 1.2),
        nature.reeds(1.5, 1.2, 500, 1.1, 6).at(-2.8, 6.8),
        nature.reeds(1.2, 1.0, 400, 1.0, 7).at(4.6, 3.3),
        nature.reeds(1.8, 1.0, 500, 1.2, 8).at(5.4, 8.0),
        nature.pine(6.5, 0.22, 1).at(-4.2, 4.5),
        nature.pine(5.5, 0.2, 2).at(5.6, 2.0),
        (
            nature.cedar(20, 0.5, seed=110 + i).at(x, y)
            for i, (x, y) in enumerate(((-7, 11), (7, 12), (0, 16), (-3, 14), (9, 6), (4, 17)))
        ),
        (
            nature.bush(1.0, 3000, seed=120 + i).scaled(1.6, 1.6, 1.2).at(x, y)
            for i, (x, y) in enumerate(((-5.5, 8), (7.3, 8.5), (-5, 1.2)))
        ),
        nature.fallen_leaves(6, 3, 400, "#5a4628").at(-1.5, 1.5, 0.02),
    )


def island():
    return group(
        lump((2.6, 2.2, 0.6), m.EARTH.but(colour="#3a3a2c"), 4, 0.15).at(*ISLAND, -0.3),
        nature.moss(2.2, 1.8, 150, 9).at(*ISLAND, 0.2),
        precinct.little_shrine(0.6, m.VERMILION).at(ISLAND[0], ISLAND[1] + 0.3, 0.2, 10),
        furniture.paper_lantern("#e8c890", 1.6, 0.09, 0.22).at(ISLAND[0] - 0.45, ISLAND[1] - 0.1, 1.1),
        box((0.04, 0.04, 1.0), m.GREY_WOOD, (ISLAND[0] - 0.45, ISLAND[1] - 0.1, 0.2)),
        nature.pine(4.0, 0.15, 3).at(ISLAND[0] + 0.8, ISLAND[1] + 0.5, 0.1),
    )


def banks():
    return group(
        precinct.arched_bridge(4.2, 1.2, 0.7).at(ISLAND[0] - 0.4, 7.2, 0.05, 8),
        precinct.stone_lantern(1.4, lit=True, seed=20).at(*LANTERN, 0),
        (precinct.stone_lantern(1.2, seed=21).tilted(y=6).at(5.8, 5.5, -0.05)),
        (
            nature.rock((0.5, 0.4, 0.3), m.LICHEN_STONE, 30 + i).at(x, y, -0.13)
            for i, (x, y) in enumerate(((0.2, 5.0), (3.6, 6.1), (-1.2, 7.2)))
        ),
        (
            span((x - 0.25, y - 0.2, -0.1), (x + 0.25, y + 0.2, 0.02), m.GRANITE)
            for x, y in ((-1.0, 2.0), (-0.4, 2.6), (0.3, 3.1))
        ),
        park_bench_old(),
        precinct.signpost("弁財天", 1.4).at(-2.2, 1.2, 0, 20),
        precinct.signpost("池に近づかないこと", 1.2).at(4.8, 1.6, 0, -25),
        precinct.fence_posts(4.8, 0.5, 1.2).along((-5.4, -0.2), (-0.8, 0.6)),
        precinct.stone_lantern(1.9, seed=24).at(-5.6, 6.2, 0),
        household.basket(0.18, 0.2).at(-1.2, 1.0),
        feed_box().at(-0.3, 0.9, 0, 15),
        monument().at(-4.9, 1.6, 0, 35),
        household.straw_hat(0.22).tilted(x=8).at(1.4, 1.9, 0.02),
        household.umbrella(m.PAPER.coloured("#8a2a22")).tilted(y=80).at(3.6, 2.3, 0.06, 30),
        nature.grass(3, 1.5, 1500, 0.35, seed=12).at(2.8, 1.2),
        nature.fallen_leaves(4, 2, 300, "#5a4628").at(2.0, 1.4, 0.02),
    )


def feed_box():
    """An honesty box of fish food for the carp, on a post."""
    label = m.picture(pictures.writing("鯉のえさ\n一袋百円", 1.0, "#1a1612", "#b8a884", vertical=False))
    return group(
        box((0.08, 0.08, 0.9), m.GREY_WOOD),
        box((0.32, 0.22, 0.26), m.GREY_WOOD.coloured("#5a5044"), (0, 0, 0.9)),
        panel(0.24, 0.16, label).at(0, -0.112, 0.95),
        box((0.4, 0.3, 0.03), m.TIN, (0, 0, 1.16)),
    )


def monument():
    """A rough stone that records the goddess's founding, leaning a little."""
    words = m.picture(pictures.writing("弁財天\n由来", 0.5, "#1c1c18", "#6a6a60"))
    return group(
        lump((0.7, 0.3, 1.3), m.LICHEN_STONE, 77, 0.08, 0.6),
        panel(0.3, 0.6, words).at(0, -0.16, 0.45),
        box((0.9, 0.5, 0.12), m.GRANITE),
    ).tilted(y=4)


def park_bench_old():
    return park.bench(1.4, m.GREY_WOOD).at(-3.6, 1.3, 0, 20)


def boat():
    """A flat punt tied up at the bank, half full of rain."""
    hull = group(
        span((-0.55, -1.4, 0), (0.55, 1.4, 0.06), m.GREY_WOOD),
        (span((s * 0.55 - 0.03, -1.4, 0), (s * 0.55 + 0.03, 1.4, 0.3), m.GREY_WOOD) for s in (-1, 1)),
        (span((-0.55, y - 0.03, 0), (0.55, y + 0.03, 0.28), m.GREY_WOOD) for y in (-1.4, 1.4)),
        span((-0.5, -1.35, 0.06), (0.5, 1.35, 0.1), m.POND_WATER),
        tube([(0.1, -0.6, 0.1), (0.35, 0.9, 0.3)], 0.02, m.GREY_WOOD),
    )
    return hull


def build():
    scene = Scene(
        Camera((-3.4, -2.8, 3.7), (1.6, 6.8, 0.2), 17),
        Look(exposure=0.75, fill=0.03, mist=0.04, mist_colour="#1e262d"),
        "#0e141a",
    )
    scene.add(grounds(), island(), banks())
    scene.add(
        lights.point((LANTERN[0], LANTERN[1], 1.0), 60, lights.FLAME, 0.06),
        lights.point((ISLAND[0] - 0.45, ISLAND[1] - 0.1, 1.1), 12, lights.FLAME, 0.05),
        lights.moon((0.2, 0.8, -0.55), 1.0),
    )
    return scene.add(
        island_gate=precinct.small_gate(1.3, 2.1, m.VERMILION).at(ISLAND[0] - 0.1, ISLAND[1] - 0.8, 0.2, 10),
        boat=boat().at(4.4, 4.2, 0.0, 70),
    )


def bucket_afloat(scene):
    scene.add(park.toy_bucket().scaled(1.8).tilted(x=25, y=10).at(0.4, 3.3, -0.02))


def hair_on_the_water(scene):
    """She floats face up with her eyes open: her robe spread on the water below her, her hands palm up at her sides."""
    face = figures.head(m.SKIN, 0.7).tilted(-80, -30).at(z=0.04)
    hair = figures.hair(nod=(-80, -30, 0), length=1.0, veil=0.0, floor=-0.035).at(z=0.04)
    robe = cloth.heap(0.8, 1.45, m.SHROUD.but(colour="#b4b8b4"), 0.09, seed=3).at(0, -0.68, -0.03)
    hands = (
        figures.hand((side * 0.38, -0.45, 0.035), (side * 0.3, -1, 0.1), m.SKIN, 0.6, back=(0, 0, -1), size=1.1)
        for side in (-1, 1)
    )
    scene.add(group(face, hair, robe, hands).scaled(1.1).at(-2.6, 4.4, 0, 63))


def standing_in_the_pond(scene):
    pose = figures.STANDING.but(nod=(18, -6, 0), arms=figures.mirrored((0.22, 0.02, 1.05), (0.21, -0.02, 0.8)))
    scene.add(figures.figure(pose, m.SHROUD.but(colour="#9a9c98"), hair_length=1.1, veil=0.95).at(3.2, 6.6, -0.6, -20))


def floating_lanterns(scene):
    random = np.random.default_rng(5)
    places = np.stack([random.uniform(-3.0, 0.6, 24), random.uniform(6.6, 9.0, 24)], 1)
    scene.add(
        group(
            box((0.2, 0.2, 0.04), m.GREY_WOOD),
            box((0.16, 0.16, 0.2), m.PAPER.but(colour="#f0c890", glow=1.4), (0, 0, 0.04)),
        ).at(x, y, 0.03, random.uniform(0, 90))
        for x, y in places
        if ((x - POND[0]) / 4.4) ** 2 + ((y - POND[1]) / 3.0) ** 2 < 1
    )


def under_the_bridge(scene):
    scene.add(
        figures.figure(figures.HUDDLED, m.SHROUD.but(glow=0.12), skin=m.SKIN.but(glow=0.7), veil=0.6).at(
            ISLAND[0] - 1.4, 5.1, 0.02, 150
        )
    )


ROOM = Room(
    "pond",
    build,
    outdoor=True,
    tone_volume=0.45,
    loop=Sound("LocationStream", volume=0.5),
    ambience=(Ambience("AmbFrogs", 14, outdoor=True), Ambience("AmbBambooKnock", 5, outdoor=True)),
    anomalies=[
        Anomaly(
            501,
            Kind.EXTRA_OBJECT,
            "bucket_afloat",
            bucket_afloat,
            reach=0.02,
            sounds=(Sound("AnomalySplash", volume=0.5),),
        ),
        Anomaly(502, Kind.MOVEMENT, "boat_adrift", lambda s: s.move("boat", -1.7, -0.9, turn=40), reach=0.03),
        Anomaly(
            503,
            Kind.INTRUDER,
            "hair_on_water",
            hair_on_the_water,
            reach=0.02,
            on_monitor=True,
            sounds=(Sound("AnomalyGurgle", volume=0.7),),
        ),
        Anomaly(
            504,
            Kind.DISAPPEARANCE,
            "island_gate_gone",
            lambda s: s.remove("island_gate"),
            grade=Grade.SUBTLE,
            reach=0.02,
        ),
        Anomaly(505, Kind.CAMERA, "picture_tilts", Malfunction(Fault.MOVE, roll=14)),
        Anomaly(
            506,
            Kind.INTRUDER,
            "standing_in_pond",
            standing_in_the_pond,
            level=HARD,
            reach=0.02,
            sounds=(Sound("AnomalyStingerSwell"),),
        ),
        Anomaly(
            507, Kind.EXTRA_OBJECT, "floating_lanterns", floating_lanterns, level=COOP, coop=Coop.JOINT, reach=0.01
        ),
        Anomaly(
            508,
            Kind.INTRUDER,
            "warm_under_bridge",
            under_the_bridge,
            level=COOP,
            display=Display.THERMOGRAPHY,
            reach=0.01,
            sounds=(Sound("AnomalySob"),),
        ),
    ],
)
