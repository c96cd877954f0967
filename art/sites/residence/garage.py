"""The garage: the car pulled in crooked, the door left a hand's breadth open to the street, and the child's bike."""

from art.description import COOP, EXTRA, HARD, Ambience, Anomaly, Coop, Event, Kind, Room, Sound
from art.kit import architecture as a
from art.kit import dwelling as d, figures, furniture, household, lights, park, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import span, tube

WIDTH, DEPTH, HEIGHT = 5.6, 6.4, 2.6
CAR = (2.5, 3.3)
DOOR = (2.6, DEPTH)
GAP = 0.35


def shell():
    return group(
        a.slab((-0.1, -0.1), (WIDTH + 0.1, DEPTH + 0.1), m.CONCRETE, 0, 0.02),
        a.wall(WIDTH, HEIGHT, m.CONCRETE.but(colour="#8c8a84"), [(DOOR[0] - 1.4, DOOR[0] + 1.4, 0, 2.25)]).at(0, DEPTH),
        a.wall(DEPTH, HEIGHT, d.EMULSION.but(grime=0.9)).along((0, 0), (0, DEPTH)),
        a.wall(DEPTH, HEIGHT, d.EMULSION.but(grime=0.9), [(0.95, 1.8, 0.15, 2.15)]).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.wall(WIDTH, HEIGHT, d.EMULSION.but(grime=0.9)).along((WIDTH, 0), (0, 0)),
        a.slab((-0.1, -0.1), (WIDTH + 0.1, DEPTH + 0.1), m.CONCRETE.but(colour="#6a6a66"), HEIGHT),
        # The drive and the street under its lamp.
        a.slab((-3, DEPTH + 0.05), (WIDTH + 3, DEPTH + 9), m.TARMAC, -0.02),
        d.street_lamp().at(4.8, DEPTH + 5.5),
        a.wall(14, 5, m.glowing("#1a1e26", 0.4)).at(-4, DEPTH + 9),
        household.floor_mark(pictures.stain("#0e0c0a", 9, 0.7), 1.0, 0.9).at(CAR[0] + 0.2, CAR[1] - 0.4, 0.022),
        household.floor_mark(pictures.stain("#0e0c0a", 10, 0.5), 0.6, 0.5).at(CAR[0] - 0.4, CAR[1] + 1.4, 0.022),
        span((WIDTH - 0.9, 4.4, 0), (WIDTH, 5.7, 0.15), m.CONCRETE),
    )


def storage():
    return group(
        furniture.shelves(1.6, 1.9, 0.45, 4, m.PAINTED_STEEL.coloured("#5a5e60"), back=False).at(0.3, 1.6, 0, 90),
        d.paint_tins(4, 1).at(0.3, 1.6, 0.02, 90),
        household.crate(0.5, 0.36, 0.3, m.PLASTIC.coloured("#3a6a9a"), "冬服").at(0.3, 1.3, 0.5, 90),
        household.crate(0.5, 0.36, 0.3, m.PLASTIC.coloured("#3a6a9a"), "おもちゃ").at(0.3, 1.9, 0.97, 90),
        d.paint_tins(3, 2).at(0.3, 1.7, 1.45, 90),
        d.pegboard().at(0.04, 3.6, 1.0, 90),
        span((0.05, 3.0, 0.85), (0.7, 4.3, 0.9), m.PALE_WOOD),
        (span((0.1, y, 0), (0.15, y + 0.05, 0.85), m.PALE_WOOD) for y in (3.05, 4.2)),
        household.crate(0.45, 0.3, 0.2, m.PAINT.coloured("#c8382a"), "工具").at(0.35, 3.3, 0.9, 80),
        d.wheelie_bin("#2f4a3a").at(0.4, 4.9, 0, 90),
        d.wheelie_bin("#3a4a7a").at(0.4, 5.65, 0, 80),
        d.bicycle("#2a2a2e").at(5.05, 2.2),
        park.ball_toy("#e2b429", 0.11).at(1.6, 5.6),
        household.sack(m.COTTON.coloured("#7a6a4a"), 3).at(4.8, 1.4),
        household.boots().at(5.0, 4.8, 0.15, 180),
        d.socket(True).at(WIDTH - 0.04, 3.8, 1.0, -90),
        tube([(1.0, 2.4, HEIGHT - 0.02), (3.6, 2.4, HEIGHT - 0.02)], 0.02, m.glowing("#dfe8e0", 0.0)),
    )


def build():
    scene = Scene(Camera((WIDTH - 0.25, 0.3, 2.4), (2.2, 4.2, 0.3), 16), Look(exposure=0.9, fill=0.02))
    scene.add(shell(), storage())
    scene.add(
        lights.spot((4.8, DEPTH + 4.9, 4.9), (DOOR[0], DEPTH, 0.0), 4000, "#ffcf8a", 40, 0.04),
        lights.point((WIDTH - 0.5, 5.0, 2.2), 2.5, lights.TUNGSTEN),
        lights.point((0.6, 3.6, 1.6), 0.6, "#ff3a2a"),
    )
    return scene.add(
        garage_door=d.garage_door(2.8, 2.25, GAP).at(DOOR[0], DEPTH - 0.06),
        car=d.car().at(*CAR, 0, 184),
        kid_bike=d.bicycle("#d86aa0", 0.65).at(4.7, 3.1, 0, 15),
        house_door=d.door(0.82, 2.0, d.GLOSS_WHITE, 0).at(WIDTH - 0.02, 4.6, 0.15, 90),
        freezer=span((-0.4, -0.3, 0), (0.4, 0.3, 0.85), d.GLOSS_WHITE, bevel=0.02).at(1.6, 0.7),
    )


def in_the_house_door(scene):
    """The door to the house stands open, and someone waits in it, lit from the hall behind."""
    scene.remove("house_door").add(house_door=d.door(0.82, 2.0, d.GLOSS_WHITE, -95).at(WIDTH - 0.02, 4.6, 0.15, 90))
    waiting = figures.figure(figures.BROKEN_NECK, m.COTTON.coloured("#d8d0c8"), hair_length=0.8, veil=0.95, seed=9)
    scene.add(waiting.at(WIDTH + 0.25, 5.0, 0.15, 95), lights.point((WIDTH + 1.2, 5.0, 1.9), 6, lights.TUNGSTEN))


def door_raised(scene):
    scene.remove("garage_door").add(garage_door=d.garage_door(2.8, 2.25, 0.95).at(DOOR[0], DEPTH - 0.06))


def lights_on(scene):
    scene.remove("car").add(car=d.car(lights_on=True).at(*CAR, 0, 184))
    scene.add(lights.point((CAR[0] + 0.15, CAR[1] - 2.3, 0.8), 12, "#ff2a1a"))


def under_the_car(scene):
    lying = figures.figure(figures.CRAWLING, m.COTTON.coloured("#c8c0d0"), hair_length=0.6, veil=0.9, seed=10).scaled(
        0.7
    )
    scene.add(lying.at(CAR[0] + 1.25, CAR[1] - 0.3, 0.0, 90))


ROOM = Room(
    "garage",
    build,
    level=HARD,
    dormant=False,
    loop=Sound("LocationFluorescent", volume=0.4),
    ambience=(Ambience("AmbCarPass", 8, outdoor=True), Ambience("AmbDogFar", 3, rest=120, outdoor=True)),
    anomalies=[
        Anomaly(10001, Kind.EVENT, "the_call", Event(first_time=150, window=(120, 260)), level=HARD),
        Anomaly(
            601,
            Kind.INTRUDER,
            "in_the_house_door",
            in_the_house_door,
            level=HARD,
            reach=0.02,
            sounds=(Sound("AnomalyBreath"),),
        ),
        Anomaly(
            602, Kind.OPEN_CLOSE, "door_raised", door_raised, level=HARD, reach=0.05, sounds=(Sound("AnomalyRattle"),)
        ),
        Anomaly(603, Kind.DISAPPEARANCE, "bike_gone", lambda s: s.remove("kid_bike"), level=HARD, reach=0.02),
        Anomaly(
            604,
            Kind.REPLACEMENT,
            "brake_lights_on",
            lights_on,
            level=EXTRA,
            reach=0.04,
            sounds=(Sound("AnomalyCameraGlitch", volume=0.3),),
        ),
        Anomaly(
            605,
            Kind.INTRUDER,
            "under_the_car",
            under_the_car,
            level=COOP,
            coop=Coop.ROLE,
            reach=0.02,
            sounds=(Sound("AnomalyScratch"),),
        ),
    ],
)
