"""The altar room, still set for a wake under the photographs of the family's dead."""

from art.description import COOP, HARD, Anomaly, Coop, Display, Grade, Kind, Orbs, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, devotional, figures, furniture, household, lights, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import ball, span, tube

WIDTH, DEPTH, HEIGHT = 4.5, 4.5, 2.75
ALTAR = (1.35, DEPTH + 0.2)
BED = (2.95, 3.4)
PURPLE = m.COTTON.coloured("#4a3c52")
WHITE_QUILT = m.COTTON.but(colour="#bdbab0", grime=0.8)


def shell():
    """Two recesses on the north, painted doors on the west, paper screens on the east."""
    doors = [
        a.fusuma(face=m.picture(pictures.landscape(i), grime=0.8), pull=("right", "left")[i % 2]) for i in range(4)
    ]
    recesses = [(0.7, 2.0, 0, 1.85), (2.3, 4.3, 0, 2.05)]
    return group(
        a.tatami((0, 0), (WIDTH, DEPTH)),
        a.timber_wall(WIDTH, HEIGHT, m.CLAY_WALL, recesses, rails=()).at(0, DEPTH),
        a.wall(WIDTH, HEIGHT, m.CLAY_WALL.coloured("#8a8468")).at(0, DEPTH + 0.6),
        (span((x, DEPTH + 0.08, 0), (x + 0.08, DEPTH + 0.6, HEIGHT), m.CLAY_WALL) for x in (0.6, 2.1, 4.35)),
        span((0.6, DEPTH - 0.03, 0), (4.4, DEPTH + 0.6, 0.1), m.RED_WOOD),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, [(0.75, 4.35, 0, 1.8)]).along((0, 0), (0, DEPTH)),
        (door.at(-0.03 * (i % 2), y, 0, 90) for i, (door, y) in enumerate(zip(doors, (0.75, 1.32, 2.55, 3.45)))),
        a.tatami((-2.7, 0), (-0.05, DEPTH)),
        span((-2.8, 0, 0), (-2.7, DEPTH + 0.1, HEIGHT), m.CLAY_WALL),
        span((-2.8, DEPTH, 0), (0, DEPTH + 0.1, HEIGHT), m.CLAY_WALL),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, [(0.45, 4.05, 0, 1.8)]).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.row_of(a.shoji(torn=[(i % 3, 2 + i)]) for i in range(4)).along((WIDTH + 0.02, 4.05), (WIDTH + 0.02, 0)),
        a.wall(WIDTH, HEIGHT, m.CLAY_WALL).along((WIDTH, 0), (0, 0)),
        a.ceiling((-2.8, -0.1), (WIDTH + 0.1, DEPTH + 0.7), HEIGHT),
    )


def portraits(state="calm"):
    """Four photographs that lean out from above the lintel."""
    return group(
        household.framed(pictures.portrait(i, state), 0.36, 0.45).tilted(x=16).at(0.48 * i, -0.06) for i in range(4)
    )


def offerings():
    return group(
        furniture.table(0.75, 0.34, 0.3, m.BLACK_LACQUER, 0.035),
        devotional.incense_burner().at(0, -0.03, 0.3),
        (devotional.candle().at(x, 0.04, 0.3) for x in (-0.3, 0.3)),
        household.bowl(0.065, m.BRASS).at(0.16, -0.07, 0.3),
        (household.plates(1, 0.08) + household.fruit(radius=0.028).at(z=0.01)).at(-0.17, -0.05, 0.3),
    )


def standing_lantern():
    legs = (
        tube([(0.2, 0, 0), (0.08, 0, 0.25), (0.07, 0, 0.55)], 0.011, m.BLACK_LACQUER).at(turn=turn)
        for turn in (30, 150, 270)
    )
    return group(legs, furniture.paper_lantern("#b9d2e6", 0.75, 0.19, 0.4).at(z=0.78))


def laid_out():
    """The dead, with a cloth over the face."""
    head = ball((0.08, 0.1, 0.08), m.HAIR, (0, 0.8, 0.25)) + cloth.quilt(
        0.3, 0.3, m.COTTON, [(0, 0, 0.13, 0.1)], thickness=0.01
    ).at(0, 0.76, 0.235)
    return furniture.futon(WHITE_QUILT, sleeper=True) + head


def risen():
    pose = figures.KNEELING.but(collar=(0, 0, 0.72), head=(0.03, -0.04, 0.87), nod=(8, 22, 55))
    return furniture.futon(WHITE_QUILT) + figures.figure(pose, veil=0.55, gape=1.0).at(0, 0.42, 0.06)


def cushions(stacked=False):
    places = (
        [(0, 0, 0.068 * i, 9 * i) for i in range(3)] if stacked else [(0.66 * (i - 1), 0, 0, 4 * i) for i in range(3)]
    )
    return group(furniture.cushion(PURPLE, i).at(*place) for i, place in enumerate(places))


def clutter():
    return group(
        offerings().at(ALTAR[0], DEPTH - 0.45),
        furniture.cushion(m.printed("#7a2a22", "waves", 0.3)).at(1.2, 3.45),
        standing_lantern().at(0.42, DEPTH - 0.4),
        standing_lantern().at(2.2, DEPTH - 0.25),
        (household.vase(0.42) + devotional.flowers(height=0.5, count=9).at(z=0.35)).at(3.95, DEPTH + 0.25, 0.1),
        household.crate(0.24, 0.24, 0.28, m.COTTON, "遺骨").at(2.65, DEPTH + 0.25, 0.1),
        household.meal(upright_chopsticks=True).at(4.15, 4.15, 0, -20),
        household.tea_set().at(1.2, 1.75, 0, 20),
        household.books(3, 2).at(0.4, 3.3),
        household.floor_mark(pictures.stain("#3a2c16", 7, 0.5), 1.3, 1.1).at(0.6, 2.6),
        (devotional.talisman(text).at(2.15, DEPTH - 0.04, z) for text, z in (("南無阿弥陀仏", 1.5), ("忌中", 1.2))),
        household.mark(pictures.cobweb(1), 0.6, 0.6).at(0.25, DEPTH - 0.22, 2.12, 45),
        furniture.pendant_lamp(0.5, 0).at(2.25, 2.6, 2.28),
    )


def build():
    scene = Scene(Camera((3.85, 0.3, 2.2), (1.75, 3.6, 0.72), 19), Look(exposure=0.45, fill=0.035))
    scene.add(shell(), clutter())
    scene.add(lights.point((ALTAR[0], DEPTH - 0.5, 0.85), 26, lights.FLAME, 0.12))
    scene.add(lights.area((WIDTH - 0.1, 2.4, 1.15), (0, 2.6, 0.8), 36, lights.MOON, 1.4))
    return scene.add(
        altar=devotional.family_altar().at(*ALTAR, 0.1),
        portraits=portraits().at(0.02, 2.5, 1.92, 90),
        scroll=devotional.scroll(pictures.writing("南無阿弥陀仏", 0.36), 0.5, 1.45).at(3.25, DEPTH + 0.6, 1.95),
        bed=laid_out().at(*BED, 0, -80),
        cushions=cushions().at(2.3, 2.35, 0, 10),
    )


def hands_in_the_gap(scene):
    arms = (
        ((-0.3, 2.38, z), (0.02, 2.38, z + dz), (0.1, 2.38 + reach, z + 2 * dz))
        for z, dz, reach in (
            (0.35, -0.06, -0.3),
            (0.7, 0.04, 0.3),
            (1.0, -0.03, -0.28),
            (1.3, 0.08, 0.3),
            (1.55, 0.02, -0.25),
        )
    )
    scene.add(figures.arm(*joints, back=(1, 0, 0.2), spread=0.3, size=1.15) for joints in arms)


def scroll_rewritten(scene):
    scene.swap("scroll", devotional.scroll(pictures.writing(" ", 0.36), 0.5, 1.45))
    scene.attach("scroll", household.mark(pictures.scrawl("かえして", 0.36, "#7a0f0a"), 0.46, 1.3).at(0, -0.02, -1.38))


def mourner(scene):
    """She kneels towards the altar, and her head is turned all the way round."""
    pose = figures.KNEELING.but(head=(0, -0.02, 0.85), nod=(-8, 14, 215))
    scene.add(
        figures.figure(
            pose, m.BLACK_CLOTH, hair_length=0.45, veil=0.15, gape=0.9, hair_material=m.HAIR.coloured("#8f8c85")
        ).at(1.2, 3.45, 0.05, 185)
    )


ROOM = Room(
    "altar_room",
    build,
    tone_volume=0.55,
    loop=Sound("LocationClock", volume=0.4),
    anomalies=[
        Anomaly(
            301,
            Kind.REPLACEMENT,
            "portraits_hollow",
            lambda s: s.swap("portraits", portraits("hollow")),
            grade=Grade.SUBTLE,
            sounds=(Sound("AnomalyWhisper", 1.5),),
        ),
        Anomaly(
            302,
            Kind.OPEN_CLOSE,
            "altar_shut",
            lambda s: s.swap("altar", devotional.family_altar(doors=3)),
            reach=0.015,
            sounds=(Sound("AnomalyAltarBell", afar=True),),
        ),
        Anomaly(
            303,
            Kind.INTRUDER,
            "dead_sits_up",
            lambda s: s.swap("bed", risen()),
            time_limit=25,
            hold=2,
            shake=True,
            reach=0.02,
            sounds=(Sound("AnomalyStingerStrings"), Sound("AnomalyHeartbeat", 2)),
        ),
        Anomaly(
            304, Kind.MOVEMENT, "cushions_stacked", lambda s: s.swap("cushions", cushions(stacked=True)), reach=0.02
        ),
        Anomaly(305, Kind.ORB, "souls", Orbs(), sounds=(Sound("AnomalyOrb", volume=0.5),)),
        Anomaly(
            306,
            Kind.EXTRA_OBJECT,
            "doll_at_wake",
            lambda s: s.add(devotional.doll(0.5).at(0.45, 2.85, 0, 55)),
            reach=0.02,
        ),
        Anomaly(307, Kind.REPLACEMENT, "scroll_rewritten", scroll_rewritten, level=HARD),
        Anomaly(
            308,
            Kind.INTRUDER,
            "hands_in_gap",
            hands_in_the_gap,
            level=HARD,
            display=Display.INFRARED,
            reach=0.015,
            sounds=(Sound("AnomalyScratch", volume=0.6),),
        ),
        Anomaly(
            309,
            Kind.INTRUDER,
            "mourner",
            mourner,
            level=COOP,
            coop=Coop.LOCK,
            reach=0.015,
            sounds=(Sound("AnomalyChant"),),
        ),
    ],
)
