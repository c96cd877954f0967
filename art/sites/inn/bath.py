"""The great bath: a tiled tub still kept full and steaming, the washing places, and the changing room's glass door."""

import numpy as np

from art.description import (
    COOP,
    HARD,
    Ambience,
    Anomaly,
    Coop,
    Display,
    Fault,
    Film,
    Grade,
    Kind,
    Malfunction,
    Orbs,
    Room,
    Sound,
)
from art.kit import architecture as a
from art.kit import cloth, figures, furniture, household, lights, lodging, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import cylinder, span, tube


WIDTH, DEPTH, HEIGHT = 5.6, 5.0, 3.0
TUB = (2.4, 2.2)  # The tub's near left corner.
TUB_SIZE = (2.8, 2.3, 0.55)
BULB = (2.6, 1.2, 2.7)
WASH_Y = (0.8, 1.6, 2.4, 3.2, 4.0)  # The washing places along the west wall.


def shell():
    tiled = lodging.BATH_TILE
    return group(
        a.ground((-0.2, -0.4), (WIDTH + 0.2, DEPTH + 0.2), lodging.FLOOR_TILE, 0, 0.003, 1.0),
        a.wall(DEPTH + 0.4, HEIGHT, tiled, bottom=0).along((0, -0.4), (0, DEPTH)),
        a.wall(WIDTH, HEIGHT, tiled, [(0.9, 3.9, 1.6, 2.5), (4.2, 5.4, 0, 2.0)]).at(0, DEPTH),
        a.glazed(1.2, 2.0, 2, 4, m.DARK_WOOD, m.SHOJI_PAPER.but(colour="#a9b4ae", translucency=0.7, grime=0.4)).at(
            4.2, DEPTH - 0.02
        ),
        a.lattice(3.0, 0.9, 10, 1, m.GREY_WOOD, 0.04, 0.05).at(0.9, DEPTH - 0.03, 1.6),
        a.wall(DEPTH + 0.4, HEIGHT, tiled).along((WIDTH, DEPTH), (WIDTH, -0.4)),
        a.wall(WIDTH, HEIGHT, tiled).along((WIDTH, -0.4), (0, -0.4)),
        a.ceiling((-0.1, -0.4), (WIDTH + 0.1, DEPTH + 0.1), HEIGHT, lodging.CYPRESS),
        span((-0.05, -0.4, 1.0), (0.06, DEPTH, 1.06), lodging.SMALL_TILE),
        lodging.hot_water_pipe(WIDTH - 0.4).at(0.2, DEPTH - 0.15, 2.75),
    )


def beyond():
    """The changing room, seen dim through the frosted door, and the night through the high lattice."""
    return group(
        a.boards((3.9, DEPTH), (WIDTH + 0.2, DEPTH + 2.5), width=0.2),
        furniture.shelves(1.4, 1.2, 0.4, 3).at(4.8, DEPTH + 2.3),
        household.basket(0.2, 0.2).at(4.5, DEPTH + 2.3, 0.4),
        lights.point((4.8, DEPTH + 1.4, 2.3), 18, lights.TUNGSTEN, 0.1),
        a.wall(1.8, HEIGHT, m.PLASTER).at(3.9, DEPTH + 2.5),
        a.wall(2.5, HEIGHT, m.PLASTER).along((3.95, DEPTH), (3.95, DEPTH + 2.5)),
        nature.bamboo(5.0, seed=4).at(2.2, DEPTH + 1.5),
        nature.bamboo(5.0, seed=5).at(3.3, DEPTH + 1.8),
        lights.spot((2.4, DEPTH + 4, 4.0), (2.4, DEPTH - 1.5, 0.5), 220, lights.MOON, 35, 0.1),
    )


def washing_places():
    parts = []
    for i, y in enumerate(WASH_Y):
        parts.append(lodging.tap().at(0.08, y - 0.15, 0.75, -90))
        parts.append(lodging.tap(m.STEEL).at(0.08, y + 0.15, 0.75, -90))
        if i in (0, 2, 4):
            parts.append(
                household.framed(pictures.stain("#2a3030", seed=i, strength=0.2), 0.42, 0.55, m.STEEL).at(
                    0.06, y, 1.2, -90
                )
            )
    parts.append(lodging.stool().at(0.45, WASH_Y[0], 0, 80))
    parts.append(lodging.washbowl().at(0.35, WASH_Y[0] + 0.35))
    parts.append(lodging.stool().at(0.5, WASH_Y[3], 0, 100).tilted(y=0))
    parts.append(lodging.washbowl(filling=m.WATER).at(0.4, WASH_Y[3] - 0.35))
    parts.append(group(lodging.washbowl().at(0.35, 4.55, 0.05 * k) for k in range(4)))
    return group(parts)


def tub():
    x, y = TUB
    w, d, h = TUB_SIZE
    spout = group(
        tube([(0, 0, 0), (0, -0.25, 0.05)], 0.05, m.BAMBOO.coloured("#5a5030")),
        cylinder(0.09, 0.9, m.MOSSY_STONE, (0, 0.2, -0.9)),
    )
    return group(
        lodging.tiled_tub(w, d, h, h - 0.07).at(x, y),
        spout.at(x + w - 0.5, y + d + 0.05, h + 0.35),
        household.tub(0.14, 0.2, lodging.CYPRESS, handle=True).at(x + 0.4, y - 0.05, h + 0.06),
        lodging.towel(0.35, 0.7).at(x + w + 0.25, y - 0.3, 1.5),
    )


def clutter():
    return group(
        household.tub(0.2, 0.22, lodging.CYPRESS).at(4.6, 0.6),
        household.tub(0.2, 0.22, lodging.CYPRESS).at(4.9, 1.0, 0, 30),
        household.floor_mark(pictures.stain("#1e2420", seed=5, strength=0.4), 1.5, 1.0).at(1.4, 2.0, 0.004),
        household.mark(pictures.stain("#24302a", seed=8, strength=0.6, drips=True), 1.4, 1.4).at(
            4.6, DEPTH - 0.01, 0.8
        ),
        cylinder(0.06, 0.01, m.STEEL, (1.5, 3.3, 0.002)),
        household.mark(pictures.cobweb(3), 0.7, 0.7).at(WIDTH - 0.05, 0.2, 2.2, 90),
        household.bottle(0.22, m.Material("#b8b2a0", gloss=0.5)).at(0.2, WASH_Y[1], 0.9),
        household.bottle(0.2, m.Material("#5a7a8a", gloss=0.5)).at(0.2, WASH_Y[2] + 0.1, 0.9),
        span((0.02, 0.4, 0.86), (0.25, 4.4, 0.9), lodging.SMALL_TILE),
        furniture.pendant_lamp(0.3, 10, m.GLASS.but(opacity=0.6)).at(*BULB),
        lights.point(BULB, 60, lights.TUNGSTEN, 0.08),
    )


def build():
    look = Look(exposure=0.5, mist=0.035, mist_colour="#5a6262", fill=0.035, bloom=0.12)
    scene = Scene(Camera((5.3, 0.0, 2.6), (2.2, 3.4, 0.5), 17), look)
    scene.add(shell(), beyond(), washing_places(), tub(), clutter())
    return scene.add(
        hair=household.litter(0.3, 0.25, 260, m.HAIR, 0.45, 0.002, seed=2).at(1.5, 3.3, 0.004),
        stool=lodging.stool().at(0.5, WASH_Y[2], 0, 90),
        bucket=household.tub(0.14, 0.2, lodging.CYPRESS, handle=True).at(3.5, 1.4, 0, 20),
    )


def head_in_the_water(scene):
    """Her face breaks the water, looking up at the lens."""
    x, y = TUB[0] + 1.1, TUB[1] + 0.9
    water = TUB_SIZE[2] - 0.07
    scene.add(figures.severed_head((-35, 0, 30), 0.45, 0.3, 0.5).scaled(1.2).at(x, y, water + 0.04))
    scene.add(household.litter(0.7, 0.6, 200, m.HAIR, 0.5, 0.0018, seed=9).at(x, y + 0.05, water + 0.004))


def running_tap(scene, t):
    wobble = 0.008 * np.sin(2 * np.pi * (t * 3 + np.arange(6) / 6))
    stream = [(0.2 + w, WASH_Y[1] - 0.15, 0.7 - 0.12 * i) for i, w in enumerate(wobble)]
    scene.add(tube(stream, 0.012, m.PORCELAIN.but(colour="#c8d2d0", opacity=0.7)))
    spread = 0.3 + 1.1 * t
    puddle = household.floor_mark(pictures.stain("#050606", seed=5, strength=0.8), spread, spread * 0.8, wet=True)
    scene.add(puddle.at(0.3 + spread * 0.35, WASH_Y[1] - 0.15, 0.004))


def robe_in_the_water(scene):
    x, y = TUB[0] + 2.0, TUB[1] + 0.45
    scene.add(
        cloth.heap(1.1, 0.7, m.printed("#5a4a6a", "flowers", 0.7), 0.04, seed=3).at(x, y, TUB_SIZE[2] - 0.085, 25)
    )


def behind_the_glass(scene):
    pose = figures.STANDING.but(head=(0, -0.08, 1.5), nod=(20, 0, 0))
    scene.add(figures.figure(pose, None, hair_length=0.9, veil=1.0).at(4.85, DEPTH + 0.3, 0, 0))


def under_the_water(scene):
    body = figures.figure(figures.STANDING, m.SHROUD, hair_length=0.8, veil=0.4).tilted(x=90)
    scene.add(body.at(TUB[0] + 0.6, TUB[1] + 1.8, TUB_SIZE[2] - 0.2, 90))


ROOM = Room(
    "bath",
    build,
    tone_volume=0.7,
    loop=Sound("LocationBath", volume=0.7),
    ambience=(Ambience("AmbDrip", 12),),
    anomalies=[
        Anomaly(
            401,
            Kind.INTRUDER,
            "head_in_bath",
            head_in_the_water,
            reach=0.02,
            sounds=(Sound("AnomalyGurgle"),),
        ),
        Anomaly(402, Kind.ORB, "lights_in_steam", Orbs("#dfeee8", 7), sounds=(Sound("AnomalyOrb", volume=0.5),)),
        Anomaly(
            403,
            Kind.FILM,
            "tap_running",
            Film(running_tap, 8, 2.4, loop=False),
            grade=Grade.PLAIN,
            reach=0.02,
            sounds=(Sound("AnomalyTapRunning"),),
        ),
        Anomaly(404, Kind.MOVEMENT, "stool_moved", lambda s: s.move("stool", 2.1, -1.2, turn=40), reach=0.02),
        Anomaly(
            405, Kind.EXTRA_OBJECT, "robe_in_bath", robe_in_the_water, reach=0.02, sounds=(Sound("AnomalySplash"),)
        ),
        Anomaly(406, Kind.DISAPPEARANCE, "bucket_gone", lambda s: s.remove("bucket"), reach=0.02),
        Anomaly(
            407,
            Kind.EXTRA_OBJECT,
            "mirror_writing",
            lambda s: s.add(
                household.mark(pictures.scrawl("ここにいる", 0.3, "#c8d0cc"), 0.18, 0.5).at(0.05, WASH_Y[0], 1.22, -90)
            ),
            level=HARD,
            grade=Grade.SUBTLE,
            reach=0.01,
        ),
        Anomaly(
            408, Kind.CAMERA, "lens_fogged", Malfunction(Fault.OVERLAY, overlay=pictures.smudge("#b8c4c0", seed=2))
        ),
        Anomaly(
            409,
            Kind.INTRUDER,
            "behind_the_glass",
            behind_the_glass,
            level=HARD,
            display=Display.INFRARED,
            reach=0.02,
            sounds=(Sound("AnomalyKnock", volume=0.6),),
        ),
        Anomaly(
            410,
            Kind.INTRUDER,
            "under_the_water",
            under_the_water,
            level=COOP,
            display=Display.THERMOGRAPHY,
            reach=0.02,
        ),
        Anomaly(
            411,
            Kind.GROWTH,
            "hair_from_drain",
            lambda s: s.grow("hair", 3.2, 3.2, 1.5),
            level=COOP,
            coop=Coop.JOINT,
            reach=0.01,
        ),
    ],
)
