"""The open kitchen: the fridge left ajar, supper still on the table, and the child's chair pushed back."""

from art.description import (
    COOP,
    EXTRA,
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
    Room,
    Sound,
)
import numpy as np

from art.kit import architecture as a
from art.kit import cloth, dwelling as d, figures, furniture, household, lights, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import ball, lump, ring, span, tube

WIDTH, DEPTH, HEIGHT = 5.4, 4.4, 2.5
FRIDGE = (0.55, DEPTH - 0.36)
TABLE = (2.4, 2.0)
OPENING = (0.9, 3.2)
CHILD_CHAIR = (TABLE[0] - 0.45, TABLE[1] - 0.65)


def shell():
    """The worktops on the north, the window over the sink, and the wide way into the living room on the west."""
    return group(
        a.slab((-3, -0.1), (WIDTH + 0.1, DEPTH + 0.1), d.FLOOR_TILE.but(colour="#8a8780"), 0, 0.02),
        a.wall(WIDTH, HEIGHT, d.EMULSION, [(2.6, 3.8, 1.15, 2.05)]).at(0, DEPTH),
        a.wall(WIDTH, 0.6, d.WALL_TILE, [(2.6, 3.8, 0.0, 0.6)]).at(0, DEPTH - 0.005, 0.92),
        d.window(1.2, 0.9, 0.7).at(3.2, DEPTH + 0.02, 1.15),
        a.wall(DEPTH, HEIGHT, d.EMULSION, [OPENING + (0, 2.2)]).along((0, 0), (0, DEPTH)),
        a.wall(DEPTH, HEIGHT, d.EMULSION).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.wall(WIDTH, HEIGHT, d.EMULSION).along((WIDTH, 0), (0, 0)),
        a.slab((-3, -0.1), (WIDTH + 0.1, DEPTH + 0.1), d.EMULSION.but(grime=0.2), HEIGHT),
        # The living room beyond, lit only by its set.
        a.wall(DEPTH, HEIGHT, d.FEATURE_WALL).along((-3, 0), (-3, DEPTH)),
        d.sofa(2.0, d.FABRIC, 2).at(-1.6, 2.2, 0, 90),
        d.flat_screen(1.1, m.picture(d.glow_screen(2), glow=1.2, grime=0)).at(-2.9, 2.2, 0.45, 90),
        a.wall(8, 4, m.glowing("#2a3038", 0.25)).at(-2, DEPTH + 3),
    )


def worktop():
    return group(
        d.wall_units(1.5).at(1.05, DEPTH - 0.17, 1.5),
        d.wall_units(0.9, open_door=None).at(3.9, DEPTH - 0.17, 1.5),
        d.microwave().at(4.35, DEPTH - 0.3, 0.92),
        d.kettle().at(1.45, DEPTH - 0.3, 0.92),
        d.toaster().at(1.85, DEPTH - 0.32, 0.92),
        household.bottle(0.3, m.PLASTIC.coloured("#d8c86a"), "洗剤").at(3.7, DEPTH - 0.12, 0.92),
        household.plates(4).at(3.65, DEPTH - 0.45, 0.92),
        household.bowl(0.08).at(2.95, DEPTH - 0.5, 0.92),
        d.mug("#c8382a").at(2.05, DEPTH - 0.55, 0.92, 80),
        household.fruit(4, "#d8a020", 0.04).at(4.0, DEPTH - 0.55, 0.92),
        span((4.85, DEPTH - 0.6, 0), (WIDTH, DEPTH, 2.1), d.GLOSS_WHITE),
        household.vessel([(0, 0), (0.16, 0), (0.18, 0.62)], d.STAINLESS).at(5.05, 2.9),
        furniture.wall_clock(2, 13).at(4.1, DEPTH - 0.04, 2.25),
        # The washing-up of days, left in the sink and beside it.
        household.plates(3, 0.11).tilted(x=8).at(4.15, DEPTH - 0.38, 0.83),
        d.mug("#2a4a8a").at(4.4, DEPTH - 0.3, 0.87, 40),
        household.bowl(0.07, m.PORCELAIN.coloured("#e8d8b0")).at(4.05, DEPTH - 0.22, 0.88),
        # Her cereal, the bread and the board it was cut on.
        d.cereal_box().at(1.22, DEPTH - 0.22, 0.92, -12),
        span((-0.2, -0.13, 0), (0.2, 0.13, 0.02), m.PALE_WOOD).at(3.3, DEPTH - 0.45, 0.92, -6),
        lump((0.24, 0.12, 0.1), m.COTTON.coloured("#b8864a"), 3, 0.06).at(3.38, DEPTH - 0.45, 0.94, -6),
        # What the doctor gave her mother.
        household.bottle(0.09, m.PLASTIC.coloured("#e8e4dc"), "薬").at(2.12, DEPTH - 0.16, 0.92),
        household.bottle(0.07, m.PLASTIC.coloured("#d87a3a"), "薬").at(2.2, DEPTH - 0.09, 0.92),
        cloth.hanging(0.26, 0.42, m.printed("#8a9aa8", "crosses", 0.2), 0.01, 3).at(1.35, DEPTH - 0.66, 0.82),
    )


def units(doors=(), swing=70):
    """The run of cupboards under the worktop, with the sink under the window and the hob."""
    return d.base_units(3.6, doors=doors, sink=3.2, hob=1.55, swing=swing).at(1.05, DEPTH - 0.3)


def supper():
    """Three places laid: hers at the near end with its beaker tipped over, one plate untouched, and her notices."""
    child = (TABLE[0] - 0.45, TABLE[1] - 0.2)
    beaker = household.vessel([(0, 0), (0.03, 0), (0.034, 0.1)], m.PLASTIC.coloured("#6ab0d8"))
    return group(
        household.plates(1, 0.085, m.PLASTIC.coloured("#e2b429")).at(*child, 0.76),
        beaker.tilted(y=90).at(child[0] + 0.2, child[1] + 0.04, 0.794, 35),
        household.floor_mark(pictures.stain("#d8d2c0", 2, 0.6), 0.3, 0.22).at(child[0] + 0.32, child[1] + 0.02, 0.762),
        household.plates(1).at(TABLE[0] + 0.45, TABLE[1] - 0.2, 0.76),
        household.plates(1).at(TABLE[0] + 0.05, TABLE[1] + 0.22, 0.76),
        household.bowl(0.075, m.PORCELAIN, m.WATER.coloured("#6a3a1a")).at(TABLE[0] + 0.05, TABLE[1] + 0.22, 0.775),
        d.glass_tumbler(0.6).at(TABLE[0] + 0.6, TABLE[1] + 0.05, 0.76),
        household.newspaper(5).at(TABLE[0] + 0.4, TABLE[1] + 0.25, 0.762, 20),
        d.phone().at(TABLE[0] + 0.62, TABLE[1] + 0.3, 0.762, -30),
        # The notices they have been putting up, a pile of them and the tape.
        group(d.paper_sheet(d.flyer(), 0.21, 0.3).at(0, 0, 0.003 * i, 4 * i - 6) for i in range(6)).at(
            TABLE[0] - 0.55, TABLE[1] + 0.2, 0.762, 80
        ),
        d.paper_sheet(d.flyer(), 0.21, 0.3).at(TABLE[0] - 0.2, TABLE[1] + 0.0, 0.764, 100),
        ring(0.025, 0.011, m.PLASTIC.coloured("#c8c0a0")).at(TABLE[0] - 0.22, TABLE[1] + 0.3, 0.772),
    )


def furnishings():
    return group(
        d.dining_table(1.6, 0.9).at(*TABLE),
        d.dining_chair().at(TABLE[0] + 0.45, TABLE[1] - 0.6, 0, 170),
        d.dining_chair().at(TABLE[0] + 0.05, TABLE[1] + 0.64, 0, 6),
        d.dining_chair().at(TABLE[0] - 0.5, TABLE[1] + 0.7, 0, -12),
        household.poster(pictures.calendar("十月"), 0.34, 0.48).at(WIDTH - 0.04, 2.4, 1.2, -90),
        household.poster(d.drawing(8), 0.26, 0.2).at(WIDTH - 0.04, 1.85, 1.5, -88),
        d.socket(True).at(WIDTH - 0.04, 1.3, 0.3, -90),
        d.ceiling_light().at(*TABLE, HEIGHT),
        d.smoke_alarm().at(3.5, 1.5, HEIGHT),
        cloth.heap(0.5, 0.35, m.COTTON.coloured("#b8c4c8"), seed=2).at(4.5, 1.3),
        household.basket(0.2, 0.2, m.PLASTIC.coloured("#3a6a9a")).at(4.5, 1.3),
        d.shoes("#2f6fc0", 0.55).at(3.8, 0.9, 0, 200),
        household.floor_mark(pictures.stain("#1a1410", 4, 0.5), 0.5, 0.4).at(1.2, DEPTH - 0.9, 0.025),
        # Bottles for the recycling, put out of the way and not taken out.
        household.crate(0.42, 0.3, 0.26, m.PLASTIC.coloured("#2f6a4a")).at(WIDTH - 0.3, 1.9, 0, 90),
        household.bottle(0.3, m.BOTTLE_GLASS, "酒").at(WIDTH - 0.36, 1.82, 0.2),
        household.bottle(0.3, m.BOTTLE_GLASS.but(colour="#3a5a2a"), "酒").at(WIDTH - 0.26, 1.98, 0.2),
        household.bottle(0.26, m.PLASTIC.coloured("#d8dce0"), "水").at(WIDTH - 0.22, 1.78, 0.22),
        household.sack(m.PLASTIC.coloured("#e8e6e0"), 6).scaled(0.55).at(3.7, DEPTH - 0.85),
    )


def build():
    scene = Scene(Camera((WIDTH - 0.25, 0.25, 2.3), (1.9, 3.3, 0.3), 17.5), Look(exposure=0.1, fill=0.02))
    scene.add(shell(), worktop(), supper(), furnishings())
    scene.add(
        lights.area((FRIDGE[0], FRIDGE[1] - 0.45, 1.3), (2.6, 1.5, 0.3), 45, "#e6eeff", 0.5),
        lights.spot((3.2, DEPTH + 3, 4.0), (3.0, 2.0, 0.6), 900, "#ffc27a", 25, 0.02),
        lights.point((4.35, DEPTH - 0.55, 1.1), 1.5, "#7af0a0"),
    )
    return scene.add(
        units=units(),
        fridge=d.fridge(door=75).at(*FRIDGE),
        high_chair=d.high_chair().at(4.5, 2.3, 0, 70),
        knives=d.knife_block().scaled(1.6).at(3.85, DEPTH - 0.24, 0.92),
        child_chair=d.dining_chair(seat=m.COTTON.coloured("#c8382a")).at(*CHILD_CHAIR, 0, 188),
        lunchbox=span((-0.1, -0.07, 0), (0.1, 0.07, 0.07), m.PLASTIC.coloured("#d86aa0"), bevel=0.01).at(
            TABLE[0] - 0.7, TABLE[1] - 0.12, 0.76, 15
        ),
    )


def birthday_cake(scene):
    """A slice of birthday cake on a plate, its candle lit, as if someone were expected."""
    x, y = TABLE[0] + 0.45, TABLE[1] - 0.2
    cake = group(
        span((-0.05, -0.04, 0), (0.05, 0.04, 0.07), m.PAINT.coloured("#e8d8c0"), bevel=0.01),
        tube([(0, 0, 0.07), (0, 0, 0.13)], 0.004, m.PAINT.coloured("#d86aa0")),
        ball(0.006, m.glowing("#ffb050", 40), (0, 0, 0.14)),
    )
    scene.add(cake.at(x, y, 0.772, 20))


def pulled_out(scene):
    """Her chair is drawn back from the table and turned round to face the camera, as if someone sat in it to watch."""
    scene.move("child_chair", -0.3, -0.45, turn=-110)


def hiding_under_the_table(scene):
    """At the end of the table, between its legs, a girl sits hugging her knees and looks out through her hair."""
    pose = figures.HUDDLED.but(head=(0, -0.14, 0.7), nod=(-6, 10, 0))
    child = figures.child(pose, m.COTTON.coloured("#d8c8d0"), hair_length=0.45, veil=0.85, seed=3)
    scene.add(child.at(TABLE[0] + 0.56, TABLE[1] + 0.04, 0.02, 52))


def rocking(scene, t):
    scene.move("high_chair", tilt=(7 * np.sin(2 * np.pi * t), 0))


def gas_lit(scene):
    flames = group(
        ring(0.05 + 0.015 * i, 0.005, m.glowing("#4a7aff", 6 - 1.5 * i)).at(0, 0, 0.015 * i) for i in range(3)
    )
    scene.add(flames.at(1.05 + 1.55 + 0.17, DEPTH - 0.3 - 0.1, 0.93))
    scene.add(lights.point((1.05 + 1.55 + 0.17, DEPTH - 0.45, 1.02), 2, "#6a8aff"))


def arm_from_the_cupboard(scene):
    """The cupboard beside the hob stands open onto black, and a long grey arm reaches out of it across the floor."""
    left, right, front = 1.65, 2.25, DEPTH - 0.6
    scene.remove("units").add(units=units(doors=(1,), swing=45))
    scene.add(span((left + 0.02, front - 0.004, 0.13), (right - 0.02, front + 0.3, 0.85), m.VOID))
    skin = m.DROWNED_SKIN.coloured("#a4aca8")
    shoulder, elbow, wrist = (2.0, front + 0.1, 0.3), (2.2, front - 0.24, 0.1), (2.5, front - 0.5, 0.035)
    scene.add(figures.limb(shoulder, elbow, wrist, skin, 1.35))
    scene.add(figures.hand(wrist, (0.6, -0.5, -0.05), skin, curl=0.25, spread=0.6, back=(0, 0, 1), size=1.5))


def in_the_doorway(scene):
    tall = figures.figure(figures.BROKEN_NECK, m.BLACK_CLOTH, hair_length=0.8, veil=0.9, seed=5).scaled(1.12)
    scene.add(tall.at(-0.55, 2.3, 0, -70))


ROOM = Room(
    "kitchen",
    build,
    loop=Sound("LocationFridge", volume=0.9),
    ambience=(Ambience("AmbIceMaker", 8), Ambience("AmbPipes", 6)),
    anomalies=[
        Anomaly(
            201,
            Kind.OPEN_CLOSE,
            "fridge_shut",
            lambda s: s.remove("fridge").add(fridge=d.fridge(door=0).at(*FRIDGE)),
            sounds=(Sound("AnomalyDoorSlam", volume=0.6),),
            reach=0.01,
        ),
        Anomaly(202, Kind.DISAPPEARANCE, "knives_gone", lambda s: s.remove("knives"), grade=Grade.SUBTLE, reach=0.015),
        Anomaly(
            203, Kind.MOVEMENT, "chair_pulled_out", pulled_out, reach=0.03
        ),
        Anomaly(
            204,
            Kind.INTRUDER,
            "under_the_table",
            hiding_under_the_table,
            display=Display.INFRARED,
            reach=0.02,
            sounds=(Sound("AnomalyGiggle", afar=True),),
        ),
        Anomaly(206, Kind.EXTRA_OBJECT, "birthday_cake", birthday_cake, reach=0.01),
        Anomaly(205, Kind.FILM, "high_chair_rocks", Film(rocking, 10, 2.4), level=HARD, grade=Grade.SUBTLE, reach=0.02),
        Anomaly(
            208,
            Kind.EXTRA_OBJECT,
            "gas_left_on",
            gas_lit,
            level=HARD,
            grade=Grade.FRIGHT,
            time_limit=45,
            reach=0.012,
            sounds=(Sound("AnomalyFlame"),),
        ),
        Anomaly(207, Kind.CAMERA, "double_vision", Malfunction(Fault.DOUBLE_VISION), level=EXTRA),
        Anomaly(
            209, Kind.INTRUDER, "arm_from_the_cupboard", arm_from_the_cupboard, level=COOP, coop=Coop.ROLE, reach=0.015
        ),
        Anomaly(
            210,
            Kind.INTRUDER,
            "figure_in_the_opening",
            in_the_doorway,
            level=COOP,
            coop=Coop.LOCK,
            reach=0.02,
            sounds=(Sound("AnomalyStingerSwell"),),
        ),
    ],
)
