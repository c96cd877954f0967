"""The water basin under its little roof, where visitors rinse their hands, with the wish plaques and the way on."""

import numpy as np

from art.description import COOP, HARD, Ambience, Anomaly, Coop, Film, Grade, Insert, Kind, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, devotional, figures, furniture, household, lights, nature, pictures, precinct
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import span, tube

BASIN = (2.6, 3.6)
LANTERN = (2.6, 3.6, 2.05)
PAIL = (3.9, 4.2)


def grounds():
    return group(
        a.ground((-6, -3), (14, 22), m.GRAVEL, 0, 0.015, 3),
        a.ground((-1.2, -3), (0.6, 22), m.GRANITE.but(scale=1.8, bump=3), 0.02, 0.005),
        (span((-1.2, y, 0), (0.6, y + 0.78, 0.035), m.GRANITE, bevel=0.01, vary=0.2) for y in np.arange(-3, 22, 0.8)),
        nature.moss(1.6, 20, 400).at(-1.35, 9),
        nature.moss(3, 3, 120, 2).at(BASIN[0], BASIN[1] + 0.3),
        (
            nature.cedar(19, 0.5, seed=40 + i).at(x, y)
            for i, (x, y) in enumerate(((6.5, 1), (-5, 6), (7.5, 9), (-4, 15), (5, 17), (9, 4)))
        ),
        (nature.tree(6, 0.2, 100, seed=60 + i).at(x, y) for i, (x, y) in enumerate(((5.2, 6.5), (-3.3, 1.5)))),
        (
            nature.bush(0.9, 3000, seed=70 + i).scaled(1.4, 1.4, 1.1).at(x, y)
            for i, (x, y) in enumerate(((5.3, 3.0), (4.8, 9.5), (-3.2, 10.5), (-2.8, 4.2)))
        ),
        precinct.stone_wall(8, 0.7, seed=4).along((5.5, -1), (5.5, 7)),
        nature.fallen_leaves(8, 10, 700, "#5a4628").at(2, 6, 0.01),
    )


def furnishings():
    return group(
        precinct.pavilion(2.4, 1.8, 2.25).at(*BASIN),
        precinct.water_basin(1.2).at(*BASIN, 0, 0),
        precinct.plaque_rack(2.0, 3).at(-2.6, 6.5, 0, 20),
        precinct.stone_lantern(1.8, seed=5).at(-1.8, 2.2),
        precinct.stone_lantern(1.8, seed=6).at(1.4, 9.6),
        precinct.stone_lantern(1.8, seed=7).at(-1.9, 12.5),
        precinct.hall(5.0, 3.5, 0.8, 3.0).at(-0.3, 17.5, 0, 0),
        precinct.little_shrine(0.8).at(4.0, 11.5, 0, -30),
        household.broom().tilted(y=-12).at(4.0, 2.6, 0, 200),
        devotional.talisman("手水", 0.35).at(BASIN[0], BASIN[1] + 0.85, 1.6),
        tube([(BASIN[0], BASIN[1], 2.25), (*LANTERN[:2], LANTERN[2] + 0.17)], 0.005, m.BLACK_CLOTH),
        precinct.plaque(3).tilted(x=-88).at(-1.9, 5.4, 0.01, 30),
        nature.rock((0.9, 0.7, 0.4), m.LICHEN_STONE, 7).at(1.2, 2.2),
        precinct.signpost("手水の作法").at(4.2, 2.0, 0, -30),
        precinct.donor_posts(4.5, 5).along((-1.6, -1.0), (-1.6, 3.5)),
        precinct.sake_casks((3, 2)).at(-3.8, 9.0, 0, 35),
    )


def build():
    scene = Scene(
        Camera((5.0, -1.9, 2.7), (0.8, 8.0, 1.0), 17),
        Look(exposure=0.6, fill=0.03, mist=0.035, mist_colour="#1a2129"),
        "#0d1218",
    )
    scene.add(grounds(), furnishings())
    scene.add(
        lights.point((LANTERN[0], LANTERN[1], LANTERN[2] - 0.05), 70, lights.FLAME, 0.1),
        lights.point((-0.3, 15.6, 2.6), 40, lights.FLAME, 0.15),
        lights.moon((-0.4, 0.6, -0.7), 0.45),
    )
    return scene.add(
        pail=household.tub(0.18, 0.28, handle=True, filling=m.WATER).at(*PAIL),
        lantern=furniture.paper_lantern("#e8d8b0", 2.2, 0.14, 0.34).at(*LANTERN),
        ladle=group(tube([(0, 0, 0), (0.55, 0, 0)], 0.008, m.BAMBOO), household.cup(m.PALE_WOOD).at(0.6, 0, -0.03))
        .tilted(y=-8)
        .at(BASIN[0] - 0.35, BASIN[1] + 0.21, 0.64, 4),
        towel=cloth.hanging(0.3, 0.5, m.COTTON.coloured("#d8d4c8"), 0.02).at(BASIN[0] + 1.2, BASIN[1] - 0.9, 1.8),
    )


def towel_stirs(scene, t):
    """As if a wet hand had just brushed past it."""
    scene.move("towel", tilt=(-28 * np.sin(np.pi * t) ** 2, 6 * np.sin(2 * np.pi * t)))


def red_water(scene):
    x, y = BASIN
    scene.add(
        span(
            (x - 0.52, y - 0.22, 0.561), (x + 0.52, y + 0.22, 0.563), m.BLOOD.but(colour="#4a0606", opacity=0.9), vary=0
        )
    )


def out_of_the_basin(scene):
    """Someone rises from the red water: pale hands over the near rim, then the crown of a head, hair over its face."""
    x, y = BASIN
    hands = (
        figures.hand((x + side * 0.28, y - 0.2, 0.63), (side * 0.15, -1, -0.9), m.SKIN, 0.8, back=(0, 0.3, 1), size=1.2)
        for side in (-1, 1)
    )
    head = figures.severed_head((20, 0, 0), 0.7, 0.55, 0.9, floor=-0.2)
    red_water(scene)
    scene.add(hands, head.at(x, y - 0.05, 0.72))


def woman_at_the_plaques(scene):
    pose = figures.PRESSING.but(nod=(26, -6, 0))
    scene.add(figures.figure(pose, m.SHROUD, hair_length=1.0, veil=0.95).at(-2.35, 6.0, 0, 200))


def pail_overturned(scene):
    scene.move("pail", tilt=(0, 95), z=0.19).add(
        household.floor_mark(pictures.stain("#0a0a0a", 12, 0.8), 1.1, 0.8, wet=True).at(
            PAIL[0] + 0.55, PAIL[1] - 0.1, 0.012
        )
    )


def sweeper(scene):
    pose = figures.STANDING.but(nod=(45, 0, 0), arms=figures.mirrored((0.16, -0.2, 1.0), (0.04, -0.35, 0.95)))
    broom = household.broom().tilted(x=-35).at(0, -0.45, 0)
    scene.add(
        group(figures.figure(pose, m.COTTON.coloured("#3a3a40"), hair_length=0.9, veil=0.95), broom).at(
            -0.7, 6.4, 0.03, -30
        )
    )


ROOM = Room(
    "basin",
    build,
    outdoor=True,
    tone_volume=0.5,
    loop=Sound("LocationStream", volume=0.7),
    ambience=(Ambience("AmbWindChime", 6, outdoor=True), Ambience("AmbPlaques", 10, outdoor=True)),
    anomalies=[
        Anomaly(
            301,
            Kind.MOVEMENT,
            "pail_overturned",
            pail_overturned,
            reach=0.02,
            sounds=(Sound("AnomalySplash", afar=True),),
        ),
        Anomaly(302, Kind.EXTRA_OBJECT, "basin_red", red_water, reach=0.01, inserts=(Insert(304, after=8),)),
        Anomaly(
            303,
            Kind.FILM,
            "towel_stirs",
            Film(towel_stirs, 9, 2.4, bounce=True),
            grade=Grade.SUBTLE,
            reach=0.02,
            sounds=(Sound("AnomalyCloth", volume=0.6),),
        ),
        Anomaly(
            304,
            Kind.INTRUDER,
            "hands_on_basin",
            out_of_the_basin,
            shake=True,
            reach=0.02,
            on_monitor=True,
            sounds=(Sound("AnomalyGurgle"), Sound("AnomalySplash", 1.5)),
        ),
        Anomaly(
            305,
            Kind.INTRUDER,
            "woman_at_plaques",
            woman_at_the_plaques,
            time_limit=25,
            hold=2,
            reach=0.02,
            sounds=(Sound("AnomalyWhisper"), Sound("AnomalyHeartbeat", 3)),
        ),
        Anomaly(306, Kind.GROWTH, "lantern_swollen", lambda s: s.grow("lantern", 2.0), level=HARD, reach=0.03),
        Anomaly(
            307,
            Kind.INTRUDER,
            "sweeper_on_path",
            sweeper,
            level=COOP,
            coop=Coop.LOCK,
            reach=0.02,
            sounds=(Sound("AnomalyDrag", volume=0.6),),
        ),
    ],
)
