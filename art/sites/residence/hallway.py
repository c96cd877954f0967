"""The hall and stairs: the front door's frosted glass, the alarm's keypad, coats and shoes, and the dark landing."""

from art.description import (
    COOP,
    EXTRA,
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
from art.kit import dwelling as d, figures, household, lights, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import box, cylinder, panel, span, tube

WIDTH, DEPTH, HEIGHT = 3.0, 5.6, 2.5
DOOR = (1.15, DEPTH)
STAIRS = (0.5, 1.6)
STEPS, RISE, RUN = 13, 0.19, 0.25


def shell():
    top = STAIRS[1] + STEPS * RUN
    return group(
        a.boards((0, 0), (WIDTH, DEPTH + 0.5), d.LAMINATE, width=0.19, along="y"),
        a.wall(DEPTH, HEIGHT * 2, d.EMULSION).along((0, 0), (0, DEPTH)),
        a.wall(WIDTH, HEIGHT, d.EMULSION, [(DOOR[0], DOOR[0] + 0.95, 0, 2.1)]).at(0, DEPTH),
        a.wall(WIDTH, HEIGHT, d.EMULSION).at(0, DEPTH, HEIGHT),
        a.wall(DEPTH, HEIGHT * 2, d.EMULSION, [(3.2, 4.1, 0, 2.1)]).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.wall(WIDTH, HEIGHT * 2, d.EMULSION).along((WIDTH, 0), (0, 0)),
        # The upper floor: the landing over the far half of the hall, and the ceiling over the near half.
        a.slab((1.05, top - 0.1), (WIDTH, DEPTH), d.EMULSION.but(grime=0.2), HEIGHT, 0.22),
        a.slab((-0.1, -0.1), (WIDTH + 0.1, top - 0.1), d.EMULSION.but(grime=0.2), HEIGHT * 2 - 0.1),
        a.stairs(1.0, STEPS, d.LAMINATE, RISE, RUN, solid=True).at(*STAIRS),
        span((1.0, STAIRS[1], 0), (1.04, STAIRS[1] + STEPS * RUN, 0.2), d.GLOSS_WHITE),
        a.railing(1.9, 0.9, d.GLOSS_WHITE, 0.12).along((1.08, top), (WIDTH, top), HEIGHT + 0.22),
        # Outside the door: the step, and the street lamp across the road.
        a.slab((0, DEPTH + 0.1), (WIDTH + 2, DEPTH + 2), m.CONCRETE, -0.05),
        a.wall(8, 5, m.glowing("#e8b070", 0.15)).at(-2, DEPTH + 6),
        # Through the side door, the living room and its set.
        a.wall(3, HEIGHT, d.FEATURE_WALL).along((WIDTH + 2.5, DEPTH), (WIDTH + 2.5, 2.5)),
    )


def banister():
    posts = [(1.08, STAIRS[1] + i * RUN + 0.12, (i + 1) * RISE) for i in range(0, STEPS, 2)]
    rail = tube([(x, y, z + 0.9) for x, y, z in posts], 0.025, d.GLOSS_WHITE.coloured("#e6e2d8"), 1)
    return group(rail, (tube([(x, y, z), (x, y, z + 0.9)], 0.014, d.GLOSS_WHITE) for x, y, z in posts))


def belongings():
    return group(
        span((WIDTH - 0.35, 1.2, 0.8), (WIDTH, 2.3, 0.84), m.PALE_WOOD),
        (span((WIDTH - 0.33, y, 0), (WIDTH - 0.3, y + 0.03, 0.8), m.PALE_WOOD) for y in (1.22, 2.25)),
        household.bowl(0.09, m.STONEWARE.coloured("#3a5a6a")).at(WIDTH - 0.18, 1.5, 0.84),
        household.books(2, 9).at(WIDTH - 0.2, 2.0, 0.84, 90),
        d.picture_frame(d.photo(3), 0.36, 0.26).at(WIDTH - 0.04, 1.55, 1.4, -90),
        d.picture_frame(d.photo(4), 0.26, 0.34).at(WIDTH - 0.04, 2.05, 1.45, -90),
        d.picture_frame(pictures.landscape(2), 0.4, 0.3).at(0.04, 1.0, 1.5, 90),
        d.hooks_with_coats(3, 2).at(WIDTH - 0.04, 4.3, 1.75, -90),
        d.shoes().at(2.3, 5.15, 0, 170),
        d.shoes("#5a3a2a").at(1.9, 5.25, 0, 190),
        d.shoes("#e2b429", 0.55).at(2.5, 4.7, 0, 120),
        d.rug(0.9, 0.6, m.COTTON.coloured("#4a4038")).at(1.6, 5.2),
        household.umbrella().tilted(y=-8).at(2.8, 5.35),
        household.crate(0.4, 0.3, 0.3, m.PLASTIC.coloured("#c8382a")).at(2.6, 3.0),
        d.house_plant(0.8, 4).at(0.25, 0.6),
        d.smoke_alarm().at(1.8, 1.0, HEIGHT * 2 - 0.1),
        d.ceiling_light().at(2.0, 4.4, HEIGHT),
        d.socket(True).at(WIDTH - 0.04, 0.8, 0.3, -90),
        d.night_light(8).at(WIDTH - 0.04, 4.8, HEIGHT + 0.4, -90),
    )


def keypad(armed=True):
    glow = m.glowing("#6af08a" if armed else "#ff3a2a", 3)
    return group(
        span((-0.08, -0.02, 0), (0.08, 0, 0.12), m.PLASTIC.coloured("#e0ddd4")),
        panel(0.1, 0.035, glow).at(0, -0.021, 0.075),
        (
            box((0.02, 0.004, 0.012), m.PLASTIC.coloured("#b8b4aa"), (x, -0.022, z))
            for x in (-0.03, 0, 0.03)
            for z in (0.015, 0.035, 0.055)
        ),
    )


def build():
    scene = Scene(Camera((2.3, 0.2, 2.35), (1.2, 4.6, 0.7), 15.5), Look(exposure=-0.5, fill=0.02))
    scene.add(shell(), banister(), belongings())
    scene.add(
        lights.area((DOOR[0] + 0.47, DEPTH + 0.35, 1.6), (DOOR[0] + 0.47, 3.0, 0.6), 260, "#ffc68a", 0.7),
        lights.point((WIDTH + 1.8, 3.6, 1.0), 4, "#8aa8f0"),
        lights.point((WIDTH - 0.2, 4.8, HEIGHT + 0.45), 2, "#ffb860"),
    )
    return scene.add(
        front_door=d.door(0.95, 2.04, m.PAINT.coloured("#2f3a44"), 0, d.FROSTED).at(*DOOR),
        keypad=keypad().scaled(1.8).at(WIDTH - 0.04, 2.75, 1.35, -90),
        bag=household.sack(m.COTTON.coloured("#c8382a"), 2).scaled(0.6).at(0.45, STAIRS[1] + 0.62, 3 * RISE, 60),
        scooter=group(
            tube([(0, -0.3, 0.06), (0, 0.3, 0.06)], 0.03, d.RUBBER),
            tube([(0, -0.3, 0.06), (0, -0.32, 0.7), (-0.15, -0.32, 0.72), (0.15, -0.32, 0.72)], 0.012, d.STAINLESS),
            (cylinder(0.05, 0.03, d.RUBBER).tilted(y=90).at(0, y, 0.05) for y in (-0.3, 0.3)),
        ).at(1.5, 2.3, 0, 20),
        cupboard=d.door(0.7, 0.85, d.GLOSS_WHITE, 0).at(1.06, STAIRS[1] + 1.5, 0, 90),
    )


def behind_the_front_door(scene):
    """Someone stands close against the frosted glass, and does not ring."""
    caller = figures.figure(figures.STANDING, m.BLACK_CLOTH, hair_length=0.7, veil=0.9, seed=2)
    scene.add(caller.at(DOOR[0] + 0.47, DEPTH + 0.14, 0, 180))


def cupboard_open(scene):
    scene.remove("cupboard").add(cupboard=d.door(0.7, 0.85, d.GLOSS_WHITE, -75).at(1.06, STAIRS[1] + 1.5, 0, 90))
    scene.add(span((0.3, STAIRS[1] + 1.52, 0.01), (1.0, STAIRS[1] + 2.18, 0.84), m.VOID))


def on_the_landing(scene):
    top = STAIRS[1] + STEPS * RUN
    crouched = figures.figure(figures.HUDDLED, m.COTTON.coloured("#c8c0b8"), hair_length=0.75, veil=1.0, seed=4)
    scene.add(crouched.at(1.5, top + 0.35, HEIGHT + 0.22, 185))


def wet_footprints_to_the_stairs(scene):
    """From the mat towards the foot of the stairs; they stop short of where the scooter falls, so both can show."""
    path = [(1.72, 4.35), (1.66, 4.02), (1.6, 3.7), (1.54, 3.38)]
    scene.add(household.footprints(path, "#1a2024", 0.8, 0.002))


def among_the_coats(scene):
    hanged = figures.figure(figures.HANGED, m.COTTON.coloured("#2a2e3a"), hair_length=0.6, veil=0.9, seed=6)
    scene.add(hanged.at(WIDTH - 0.3, 4.05, 0.05, -90))


ROOM = Room(
    "hallway",
    build,
    loop=Sound("LocationClock", volume=0.45),
    ambience=(Ambience("AmbCarPass", 6), Ambience("AmbSirenFar", 2, rest=180)),
    anomalies=[
        Anomaly(
            401,
            Kind.INTRUDER,
            "caller_at_the_door",
            behind_the_front_door,
            reach=0.005,
            on_monitor=True,
            sounds=(Sound("AnomalyKnock", 3),),
        ),
        Anomaly(
            402,
            Kind.OPEN_CLOSE,
            "cupboard_open",
            cupboard_open,
            reach=0.02,
            sounds=(Sound("AnomalyDoorCreak", volume=0.6),),
        ),
        Anomaly(403, Kind.DISAPPEARANCE, "school_bag_gone", lambda s: s.remove("bag"), reach=0.02),
        Anomaly(
            404,
            Kind.MOVEMENT,
            "scooter_fallen",
            lambda s: s.move("scooter", 0, 0, turn=30, tilt=(0, 80)),
            reach=0.03,
            sounds=(Sound("AnomalyThud", volume=0.6),),
        ),
        Anomaly(
            405,
            Kind.REPLACEMENT,
            "alarm_red",
            lambda s: s.remove("keypad").add(keypad=keypad(False).scaled(1.8).at(WIDTH - 0.04, 2.75, 1.35, -90)),
            grade=Grade.SUBTLE,
            reach=0.01,
        ),
        Anomaly(406, Kind.INTRUDER, "on_the_landing", on_the_landing, level=HARD, display=Display.INFRARED, reach=0.02),
        Anomaly(
            407,
            Kind.ORB,
            "lights_on_the_stairs",
            Orbs("#d8ecff", 12),
            level=HARD,
            sounds=(Sound("AnomalyOrb", volume=0.5),),
        ),
        Anomaly(
            408,
            Kind.CAMERA,
            "picture_slips",
            Malfunction(Fault.MOVE | Fault.DOUBLE_VISION, roll=-6),
            level=EXTRA,
            sounds=(Sound("AnomalyCameraGlitch"),),
        ),
        Anomaly(
            409,
            Kind.EXTRA_OBJECT,
            "wet_footprints",
            wet_footprints_to_the_stairs,
            level=COOP,
            coop=Coop.JOINT,
            reach=0.01,
            sounds=(Sound("AnomalyStepsWet"),),
        ),
        Anomaly(
            410,
            Kind.INTRUDER,
            "among_the_coats",
            among_the_coats,
            level=COOP,
            coop=Coop.ROLE,
            reach=0.005,
            sounds=(Sound("AnomalyRopeCreak"),),
        ),
    ],
)
