"""The banquet hall: rows of supper trays laid for a party that never sat down, and the kitchen hatch behind."""

import numpy as np

from art.description import COOP, HARD, Anomaly, Coop, Fault, Grade, Kind, Malfunction, Room, Sound
from art.kit import architecture as a
from art.kit import devotional, figures, furniture, household, lights, lodging, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import span, tube


WIDTH, DEPTH, HEIGHT = 6.4, 5.6, 2.8
HATCH = (3.6, 5.4)  # The kitchen's serving hatch in the back wall, from the west.
STAGE = 0.9  # Depth of the low platform along the west wall.
PLACES = [(x, y) for x in (2.0, 4.6) for y in (1.3, 2.1, 2.9, 3.7)]  # The trays, two rows facing each other.
QUILTS = m.printed("#6b2f35", "flowers", 0.6)
LAMPS = ((2.0, 2.5, 2.3), (4.6, 2.5, 2.3))


def shell():
    doors = [
        a.fusuma(face=m.picture(pictures.landscape(20 + i), grime=0.9), pull=("right", "left")[i % 2]) for i in range(4)
    ]
    return group(
        a.tatami((0, 0), (WIDTH, DEPTH)),
        a.timber_wall(WIDTH, HEIGHT, m.CLAY_WALL, [(*HATCH, 0.9, 1.7), (0.5, 2.3, 0, 1.8)]).at(0, DEPTH),
        doors[0].at(0.5, DEPTH - 0.01),
        a.tatami((0, DEPTH + 0.05), (2.55, DEPTH + 2.4)),
        a.wall(2.6, HEIGHT, m.CLAY_WALL).at(0, DEPTH + 2.4),
        household.folded([m.COTTON, m.INDIGO, m.COTTON, QUILTS], 0.9, 0.6, 0.14).at(1.2, DEPTH + 1.9),
        span((HATCH[0], DEPTH - 0.05, 0.86), (HATCH[1], DEPTH + 0.35, 0.9), m.GREY_WOOD),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, [(0.6, 2.4, 0.4, 2.2)]).along((0, 0), (0, DEPTH)),
        span((-0.02, 0, 0), (STAGE, DEPTH, 0.25), m.RED_WOOD.but(gloss=0.8)),
        a.row_of(a.shoji(torn=t, skirt=0) for t in ([], [(1, 3)])).along((-0.02, 0.6), (-0.02, 2.4), 0.4),
        a.wall(1.8, 1.8, m.glowing("#3a4656", 0.25)).along((-0.6, 0.6), (-0.6, 2.4), 0.4),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, [(0.4, 4.0, 0, 1.8)]).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.row_of(doors[2:] + [a.fusuma(face=m.picture(pictures.landscape(24), grime=0.9))] * 2).along(
            (WIDTH + 0.02, 4.0), (WIDTH + 0.02, 0.4)
        ),
        a.wall(WIDTH, HEIGHT, m.CLAY_WALL).along((WIDTH, 0), (0, 0)),
        a.ceiling((-0.1, -0.1), (WIDTH + 0.1, DEPTH + 2.5), HEIGHT),
        a.log_beam((-0.1, 2.5, HEIGHT - 0.2), (WIDTH + 0.1, 2.5, HEIGHT - 0.2), 0.12),
    )


def kitchen():
    """Through the hatch: the range, the pots and a bare bulb left burning."""
    back = DEPTH + 2.4
    return group(
        a.ground((HATCH[0] - 1.5, DEPTH + 0.05), (HATCH[1] + 1.5, back), m.CONCRETE, 0.0, 0.005),
        a.wall(4.0, HEIGHT, lodging.SMALL_TILE).at(HATCH[0] - 1.0, back),
        span((HATCH[0] - 0.8, back - 0.7, 0), (HATCH[1] + 0.6, back, 0.85), m.STEEL.but(roughness=0.5)),
        household.pot(0.22).at(HATCH[0] + 0.3, back - 0.35, 0.85),
        household.kettle(0.14).at(HATCH[0] + 1.0, back - 0.35, 0.85),
        household.pot(0.16, lid=False).at(HATCH[1] - 0.1, back - 0.35, 0.85),
        furniture.wall_shelf(2.0).at(HATCH[0] + 0.9, back - 0.02, 1.6),
        (household.bowl(0.07).at(HATCH[0] + 0.2 + 0.18 * i, back - 0.12, 1.63) for i in range(8)),
        (
            tube([(x, back - 0.05, 1.45), (x, back - 0.05, 1.05)], 0.008, m.STEEL)
            for x in np.linspace(HATCH[0] - 0.4, HATCH[0] + 0.1, 4)
        ),
        furniture.pendant_lamp(0.4, 10).at(HATCH[0] + 0.9, DEPTH + 1.2, 2.3),
        lights.point((HATCH[0] + 0.9, DEPTH + 1.2, 2.3), 30, lights.FLUORESCENT, 0.06),
        a.wall(2.5, HEIGHT, m.PLASTER).along((HATCH[0] - 1.0, DEPTH), (HATCH[0] - 1.0, back)),
        a.wall(2.5, HEIGHT, m.PLASTER).along((HATCH[1] + 1.0, back), (HATCH[1] + 1.0, DEPTH)),
        household.tub(0.2, 0.3, m.DARK_WOOD).at(HATCH[1] + 0.4, DEPTH + 0.5),
    )


def place_setting(i, offering=False):
    x, y = PLACES[i]
    facing = -90 if x < 3 else 90
    return group(
        household.meal(offering).at(x + (0.35 if x < 3 else -0.35), y, 0, facing),
        furniture.cushion(m.CRIMSON, i).at(x - (0.15 if x < 3 else -0.15), y, 0, facing),
    )


def clutter():
    return group(
        (place_setting(i) for i in range(len(PLACES)) if i not in (2, 5)),
        furniture.folding_screen([m.picture(pictures.landscape(30 + i), grime=0.6) for i in range(4)], 0.5, 1.3).at(
            0.15, 3.4, 0.25, -90
        ),
        devotional.scroll(pictures.writing("歓迎\n御一行様", 0.5), 0.5, 1.1).at(0.05, 4.3, 2.35, -90),
        household.bottle().at(2.45, 2.55, 0),
        household.bottle().tilted(y=90).at(3.2, 3.35, 0.06, 40),
        household.bottle().at(4.1, 1.75, 0),
        household.tray(0.4, 0.3, m.BLACK_LACQUER).at(3.3, 4.7, 0, 10),
        (household.plates(4).at(3.3, 4.7, 0.01 + 0.0 * k) for k in range(1)),
        furniture.cushion(m.INDIGO, 7).at(5.7, 4.9, 0, 10),
        furniture.cushion(m.INDIGO, 8).at(5.72, 4.9, 0.1, -5),
        furniture.cushion(m.INDIGO, 9).at(5.7, 4.88, 0.2, 12),
        household.floor_mark(pictures.stain(seed=13, strength=0.55), 1.3, 1.0).at(3.3, 2.3, 0.003),
        household.mark(pictures.cobweb(9), 0.7, 0.7).at(0.2, DEPTH - 0.05, 2.3, 0),
        (furniture.pendant_lamp(0.5, 12).at(*lamp) for lamp in LAMPS),
        lights.point(LAMPS[0], 55),
        lights.point(LAMPS[1], 35),
        household.crate(0.45, 0.32, 0.3, label="酒").at(5.8, 0.5, 0, -10),
        household.crate(0.45, 0.32, 0.3, label="酒").at(5.8, 0.52, 0.3, 5),
        furniture.radio().at(0.5, 4.9, 0.25, -70),
    )


def build():
    scene = Scene(Camera((6.1, 0.15, 2.5), (2.6, 3.4, 0.3), 17), Look(exposure=0.35, mist=0.01))
    scene.add(shell(), kitchen(), clutter())
    return scene.add(
        empty_place=place_setting(2).unlit(),
        host_place=place_setting(5),
        sake=household.bottle(0.34).at(3.3, 1.1, 0),
        screen=a.fusuma(face=m.picture(pictures.landscape(25), grime=0.9)).at(1.4, DEPTH + 0.024),
    )


def spilt_sake(scene):
    scene.swap("sake", household.bottle(0.34).tilted(y=90).at(0.06, 0.05, 0.055, 35))
    scene.add(
        household.floor_mark(pictures.stain("#1a120a", seed=17, strength=0.6), 0.6, 0.45, wet=True).at(
            3.62, 1.25, 0.003
        )
    )


def in_the_kitchen(scene):
    pose = figures.STANDING.but(head=(0, -0.1, 1.45), nod=(45, 0, 0))
    scene.add(
        figures.figure(pose, m.COTTON.coloured("#d0cbbd"), hair_length=0.8, veil=1.0).at(
            HATCH[0] + 0.8, DEPTH + 1.0, 0, 180
        )
    )


def over_the_screen(scene):
    """Someone crouched behind the folding screen rises until her eyes clear it, her fingers hooked over the top."""
    top = 0.25 + 1.3
    hands = (
        figures.hand((0.17, y, top + 0.02), (1, 0, 0.25), m.SKIN, 0.7, back=(0, 0, 1), size=1.1)
        for y in (3.17, 2.74)
    )
    scene.add(hands, figures.severed_head((-4, 0, 60), 0.6, 0.3, 0.5).at(0.19, 2.95, top + 0.075))


ROOM = Room(
    "hall",
    build,
    loop=Sound("LocationFluorescent", volume=0.5),
    anomalies=[
        Anomaly(501, Kind.DISAPPEARANCE, "place_cleared", lambda s: s.remove("empty_place"), reach=0.02),
        Anomaly(
            502,
            Kind.REPLACEMENT,
            "chopsticks_upright",
            lambda s: s.swap("host_place", place_setting(5, offering=True)),
            grade=Grade.SUBTLE,
            reach=0.01,
        ),
        Anomaly(
            503,
            Kind.INTRUDER,
            "guest_under_sheet",
            lambda s: s.add(
                figures.shrouded(0.9, m.SHROUD.but(colour="#a29d90", grime=1.0), seed=4).at(
                    PLACES[7][0] + 0.15, PLACES[7][1], 0.05, 90
                )
            ),
            reach=0.02,
            sounds=(Sound("AnomalyCloth"), Sound("AnomalyWhisper", 1.2)),
        ),
        Anomaly(
            504,
            Kind.OPEN_CLOSE,
            "door_slid_open",
            lambda s: s.move("screen", x=-0.85),
            reach=0.02,
            sounds=(Sound("AnomalySlidingDoor"),),
        ),
        Anomaly(505, Kind.MOVEMENT, "sake_spilt", spilt_sake, reach=0.02, sounds=(Sound("AnomalyThud", volume=0.6),)),
        Anomaly(506, Kind.CAMERA, "picture_tilts", Malfunction(Fault.MOVE, roll=9)),
        Anomaly(
            507,
            Kind.INTRUDER,
            "cook_in_kitchen",
            in_the_kitchen,
            level=HARD,
            reach=0.02,
            sounds=(Sound("AnomalyKnock", volume=0.5),),
        ),
        Anomaly(
            508,
            Kind.INTRUDER,
            "face_over_screen",
            over_the_screen,
            level=COOP,
            coop=Coop.ROLE,
            reach=0.02,
            sounds=(Sound("AnomalyGiggle"),),
        ),
    ],
)
