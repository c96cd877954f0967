"""The front desk: a stone entry where shoes are left, the step up into the house, and the board of room keys."""

from art.description import COOP, HARD, Ambience, Anomaly, Coop, Fault, Grade, Kind, Malfunction, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, devotional, figures, furniture, household, lights, lodging, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import span


WIDTH, DEPTH, HEIGHT = 6.0, 5.2, 2.9
STEP = 1.7  # Where the stone entry ends and the raised floor begins.
FLOOR = 0.32
LAMP = (4.3, 3.3, 2.35)
KEYS = ["一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"]
NOREN = (0.9, 2.1)  # The opening to the guest wing, along the back wall.


def shell():
    return group(
        a.ground((-0.2, -0.4), (WIDTH + 0.2, STEP), lodging.FLOOR_TILE.but(colour="#4b4d48", grime=1.0), 0, 0.004),
        a.boards((0, STEP), (WIDTH, DEPTH + 2.5), z=FLOOR, width=0.2, along="x"),
        span((-0.1, STEP - 0.1, 0), (WIDTH, STEP + 0.02, FLOOR), m.DARK_WOOD.but(gloss=1.0, roughness=0.2)),
        a.timber_wall(WIDTH, HEIGHT, m.CLAY_WALL, [(*NOREN, FLOOR, 2.1)]).at(0, DEPTH),
        a.timber_wall(DEPTH + 0.4, HEIGHT, m.PLASTER, [(0.2, 1.5, 0, 2.0)]).along((0, -0.4), (0, DEPTH)),
        a.glazed(1.3, 2.0, 2, 4).at(0.0, 0.2, 0, 90),
        a.wall(DEPTH + 0.4, HEIGHT, m.CLAY_WALL).along((WIDTH, DEPTH), (WIDTH, -0.4)),
        a.ceiling((-0.1, -0.4), (WIDTH + 0.1, DEPTH + 2.5), HEIGHT),
        a.log_beam((-0.1, 2.6, HEIGHT - 0.25), (WIDTH + 0.1, 2.6, HEIGHT - 0.25), 0.13),
    )


def guest_wing():
    """The dark corridor beyond the curtain, where one lantern burns far down."""
    length = 6.0
    return group(
        a.wall(length, HEIGHT, m.PLASTER).along((NOREN[0] - 0.05, DEPTH), (NOREN[0] - 0.05, DEPTH + length)),
        a.row_of(a.shoji() for _ in range(5)).along((NOREN[1] + 0.1, DEPTH + 0.6), (NOREN[1] + 0.1, DEPTH + 5.1)),
        a.wall(1.5, HEIGHT, m.PLASTER).at(NOREN[0], DEPTH + length),
        furniture.paper_lantern("#e8c890", 1.0, 0.12, 0.3).at(1.5, DEPTH + 4.4, 2.25),
        lights.point((1.5, DEPTH + 3.6, 2.1), 14, lights.FLAME, 0.06),
        lodging.room_plate("一").at(NOREN[1] + 0.08, DEPTH + 1.0, 2.0, 90),
    )


def desk():
    """The counter, what lies on it, and the wall behind it."""
    back = DEPTH - 0.03
    numbers = ["一", "二", "三", "四", "五", "六", "七", "八"]
    return group(
        lodging.counter(2.3, 0.6, 0.95).at(4.55, 3.25, FLOOR),
        lodging.bell().at(3.7, 3.08, FLOOR + 0.95),
        furniture.telephone().at(5.5, 3.2, FLOOR + 0.95, -20),
        household.tray(0.3, 0.22, m.BLACK_LACQUER).at(4.95, 3.3, FLOOR + 0.95, 8),
        household.cup().at(4.92, 3.32, FLOOR + 0.96),
        household.books(3, seed=2).at(5.7, 3.35, FLOOR + 0.95, 80),
        lodging.pigeonholes().at(5.35, back - 0.14, FLOOR + 0.9),
        furniture.shelves(1.1, 0.85, 0.32, 2).at(5.35, back - 0.17, FLOOR),
        (
            household.crate(0.3, 0.22, 0.2, label=label).at(5.1 + 0.35 * i, back - 0.2, FLOOR + 0.43)
            for i, label in enumerate(("帳", "札"))
        ),
        furniture.wall_clock(1, 50).at(3.05, back, 2.45),
        household.poster(pictures.calendar("二月"), 0.32, 0.46).at(2.55, back - 0.005, 1.5),
        household.framed(pictures.portrait(5), 0.3, 0.38).tilted(x=8).at(3.45, back - 0.02, 2.1),
        household.poster(pictures.writing("御一泊\n二食付\n八千円", 0.6), 0.36, 0.6).at(1.75 - 0.9, back - 0.005, 1.25),
        devotional.flowers("#c8b05a", 5, 0.3, wilted=True).at(3.85, 3.4, FLOOR + 0.95),
        household.vase(0.22).at(3.85, 3.4, FLOOR + 0.95),
        lodging.hanging_sign("朧屋", 0.26, 0.9).at(2.35, back - 0.04, 2.6),
    )


def entry():
    """Shoes, umbrellas and the lockers on the stone floor."""
    return group(
        lodging.shoe_shelf(1.3, 1.15).at(0.25, 0.95, 0, -90),
        household.umbrella(m.PAPER.coloured("#2f3a4a")).tilted(y=8).at(0.38, 1.5, 0),
        household.tub(0.13, 0.45, m.DARK_WOOD).at(0.34, 1.56),
        lodging.geta(15).at(1.6, 0.9),
        household.boots().at(2.7, 1.05, 0, 10),
        household.floor_mark(pictures.stain(seed=7, strength=0.4), 1.2, 0.8).at(2.2, 0.8, 0.004),
        household.broom().tilted(y=-12).at(WIDTH - 0.15, 0.2),
        household.pot(0.17).at(4.3, 0.7),
        household.basket(0.2, 0.22).at(4.75, 0.55),
        household.sack(seed=2).at(5.2, 0.9),
    )


def house():
    """The raised floor: the waiting bench, the lamp that is no longer lit, boxes left by the stairs."""
    return group(
        furniture.table(1.3, 0.38, 0.42, m.DARK_WOOD, 0.05).at(0.35, 3.2, FLOOR, 90),
        cloth.heap(0.5, 0.35, m.INDIGO).at(0.35, 2.9, FLOOR + 0.43),
        household.newspaper(3).at(0.38, 3.25, FLOOR + 0.425, 80),
        household.jar(0.55, m.BLUE_CHINA).at(0.35, 4.6, FLOOR),
        nature.bush(0.3, 900, seed=3).at(0.35, 4.6, FLOOR + 0.6),
        household.crate(0.5, 0.36, 0.32).at(3.0, 4.75, FLOOR, 4),
        household.kettle(0.1).at(0.35, 2.6, FLOOR + 0.43),
        household.cup().at(0.4, 2.8, FLOOR + 0.43),
        household.crate(0.42, 0.32, 0.28, label="布団").at(3.02, 4.74, FLOOR + 0.32, -8),
        household.floor_mark(pictures.stain(seed=2, strength=0.35), 1.4, 1.0).at(1.6, 3.8, FLOOR + 0.002),
        household.mark(pictures.cobweb(2), 0.8, 0.8).at(0.3, DEPTH - 0.05, 2.1, 30),
    )


def build():
    scene = Scene(Camera((5.7, 0.15, 2.6), (2.3, 4.2, 0.7), 17), Look(exposure=0.25, mist=0.01))
    scene.add(shell(), guest_wing(), desk(), entry(), house())
    scene.add(furniture.pendant_lamp(0.5, 14).at(*LAMP), lights.point(LAMP, 85))
    scene.add(lights.spot((-3.5, 0.8, 2.2), (1.5, 1.0, 0.0), 600, lights.MOON, 45, 0.06))
    slippers = (lodging.slippers().at(1.2 + 0.42 * i, STEP + 0.22, FLOOR + 0.002, 180 + 4 * (i % 2)) for i in range(4))
    return scene.add(
        keys=lodging.key_board(KEYS, 4, missing=("七",)).scaled(1.45).at(4.25, DEPTH - 0.04, 1.3),
        ledger=lodging.ledger().at(4.35, 3.15, FLOOR + 0.95, 180),
        slippers=group(slippers),
        suitcase=lodging.suitcase().at(3.45, 1.2, 0, 14),
        noren=cloth.noren(NOREN[1] - NOREN[0] + 0.1, 0.85, m.INDIGO, 2).at(sum(NOREN) / 2, DEPTH - 0.06, FLOOR + 1.78),
        umbrella=household.umbrella().at(0.3, 1.62, 0.0),
        lantern=furniture.floor_lantern(0).at(2.55, DEPTH - 0.3, FLOOR),
    )


def behind_the_counter(scene):
    pose = figures.STANDING.but(head=(0.0, -0.12, 1.47), nod=(38, 0, 0))
    clerk = figures.figure(pose, m.BLACK_CLOTH, hair_length=0.8, veil=1.0, gape=0.0)
    scene.add(clerk.at(5.2, 3.8, FLOOR, 185))


def one_name(scene):
    scene.swap("ledger", lodging.ledger(seed=1))


def footprints_to_the_wing(scene):
    """In from the door, up the step to the desk, where she stood and dripped, then on to the curtain."""
    stones = [(0.45, 0.8), (0.95, 1.0), (1.5, 1.2), (1.95, 1.45)]
    boards = [(2.25, 2.15), (2.7, 2.35), (3.05, 2.6), (2.95, 3.05), (2.7, 3.5), (2.4, 3.95), (2.05, 4.4), (1.7, 4.85)]
    wet = "#030404"
    scene.add(
        household.footprints(stones, wet, 1.1, 0.004),
        household.footprints(boards, wet, 1.1, FLOOR + 0.003),
        household.floor_mark(pictures.stain(wet, seed=21, strength=0.85), 0.7, 0.5, wet=True).at(
            3.2, 2.55, FLOOR + 0.004
        ),
    )


ROOM = Room(
    "lobby",
    build,
    loop=Sound("LocationClock", volume=0.35),
    ambience=(Ambience("AmbShutterRattle", 6),),
    anomalies=[
        Anomaly(
            101,
            Kind.EXTRA_OBJECT,
            "key_returned",
            lambda s: s.swap("keys", lodging.key_board(KEYS, 4).scaled(1.45)),
            grade=Grade.SUBTLE,
            reach=0.02,
            sounds=(Sound("AnomalyKeys"),),
        ),
        Anomaly(102, Kind.MOVEMENT, "lantern_moved", lambda s: s.move("lantern", -0.65, -2.3, turn=30), reach=0.03),
        Anomaly(
            103,
            Kind.INTRUDER,
            "clerk_behind_counter",
            behind_the_counter,
            reach=0.04,
            on_monitor=True,
            sounds=(Sound("AnomalyDeskBell"), Sound("AnomalyBreath", 1.5, 0.6)),
        ),
        Anomaly(
            104,
            Kind.GROWTH,
            "curtain_lengthened",
            lambda s: s.grow("noren", 1, 1, 1.9),
            grade=Grade.SUBTLE,
            reach=0.03,
        ),
        Anomaly(105, Kind.CAMERA, "picture_warped", Malfunction(Fault.DISTORTION)),
        Anomaly(106, Kind.DISAPPEARANCE, "suitcase_gone", lambda s: s.remove("suitcase"), reach=0.03),
        Anomaly(107, Kind.REPLACEMENT, "ledger_one_name", one_name, level=HARD, grade=Grade.SUBTLE, reach=0.01),
        Anomaly(
            108,
            Kind.REPLACEMENT,
            "umbrella_open",
            lambda s: s.swap("umbrella", household.umbrella(spread=True)),
            level=HARD,
            reach=0.02,
            sounds=(Sound("AnomalyCloth"),),
        ),
        Anomaly(
            109,
            Kind.EXTRA_OBJECT,
            "wet_footprints",
            footprints_to_the_wing,
            level=COOP,
            coop=Coop.JOINT,
            reach=0.01,
            sounds=(Sound("AnomalyStepsWet"),),
        ),
    ],
)
