"""Room seven: two futons laid for the night, tea gone cold, and the window seat looking out on the snow."""

from art.description import COOP, HARD, Anomaly, Coop, Fault, Grade, Kind, Malfunction, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, devotional, figures, furniture, household, lights, lodging, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import span


WIDTH, DEPTH, HEIGHT = 4.5, 4.6, 2.6
ALCOVE = (0.0, 1.6)  # The recess along the back wall, from the west.
SEAT = 1.1  # Depth of the window seat beyond the screens on the east.
LANTERN = (0.7, 0.9)
KIMONO = m.printed("#5a4a6a", "flowers", 0.7)
QUILT = m.printed("#6b2f35", "flowers", 0.6)
SECOND_QUILT = m.printed("#2f3c58", "waves", 0.5)


def shell():
    closet = [
        a.fusuma(face=m.picture(pictures.landscape(i + 3), grime=0.9), pull=("right", "left")[i % 2]) for i in range(2)
    ]
    return group(
        a.tatami((0, 0), (WIDTH, DEPTH)),
        a.timber_wall(WIDTH, HEIGHT, m.CLAY_WALL, [(0.05, 1.55, 0.12, 2.0), (1.75, 3.55, 0, 1.8)], rails=()).at(
            0, DEPTH
        ),
        span((0.05, DEPTH, 0), (1.55, DEPTH + 0.7, 0.12), m.RED_WOOD.but(gloss=1.0)),
        a.wall(1.6, HEIGHT, m.CLAY_WALL.coloured("#8c7c5e")).at(0, DEPTH + 0.7),
        (span((x, DEPTH, 0), (x + 0.08, DEPTH + 0.72, HEIGHT), m.CLAY_WALL.coloured("#8c7c5e")) for x in (-0.05, 1.57)),
        a.row_of(closet).at(1.75, DEPTH - 0.01),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, rails=(1.9,)).along((0, 0), (0, DEPTH)),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, [(0.2, 4.4, 0, 1.8)]).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.wall(WIDTH, HEIGHT, m.CLAY_WALL).along((WIDTH, 0), (0, 0)),
        a.ceiling((-0.1, -0.1), (WIDTH + SEAT + 0.1, DEPTH + 0.8), HEIGHT),
        a.row_of([a.shoji(), a.shoji(torn=[(1, 2)])]).along((WIDTH + 0.02, 2.0), (WIDTH + 0.02, 0.2)),
    )


def window_seat():
    """The boarded strip beyond the screens, with its two chairs and the night outside the glass."""
    sashes = [a.glazed(0.9, 1.7, 2, 3) for _ in range(5)]
    return group(
        a.boards((WIDTH, 0), (WIDTH + SEAT, DEPTH), width=0.14, along="y"),
        a.row_of(sashes).along((WIDTH + SEAT + 0.02, DEPTH - 0.1), (WIDTH + SEAT + 0.02, 0)),
        span((WIDTH + SEAT, -0.1, 1.7), (WIDTH + SEAT + 0.1, DEPTH, HEIGHT), m.CLAY_WALL),
        span((WIDTH, DEPTH, 0), (WIDTH + SEAT + 0.1, DEPTH + 0.1, HEIGHT), m.CLAY_WALL),
        furniture.chair(m.WOOD).at(WIDTH + 0.5, 3.5, 0, 160),
        furniture.round_table(0.25, 0.5, m.DARK_WOOD).at(WIDTH + 0.55, 2.75),
        household.bottle(0.3).at(WIDTH + 0.5, 2.7, 0.5),
        household.cup(m.BOTTLE_GLASS).at(WIDTH + 0.62, 2.85, 0.5),
        a.ground((WIDTH + SEAT + 0.3, -3), (14, DEPTH + 5), m.PLASTER.but(colour="#9aa6b2", grime=0.2), -0.6, 0.2, 2.5),
        nature.tree(4.5, 0.12, 16, seed=8).at(WIDTH + 3.8, 2.0, -0.6),
        nature.bamboo(5.5, seed=3).at(WIDTH + 4.6, 4.2, -0.6),
        lights.moon((-0.7, 0.3, -0.45), 0.45),
    )


def alcove():
    return group(
        household.vase(0.3, m.STONEWARE).at(1.15, DEPTH + 0.35, 0.12),
        devotional.flowers("#b23a2f", 3, 0.35, wilted=True, seed=4).at(1.15, DEPTH + 0.35, 0.4),
        household.jar(0.2, m.BLUE_CHINA).at(0.45, DEPTH + 0.3, 0.12),
    )


def clutter():
    return group(
        lodging.low_table(1.1, 0.8).at(2.6, 1.0, 0, 0),
        household.tea_set().at(2.45, 1.05, 0.33, 20),
        household.bowl(0.07, m.BLACK_LACQUER).at(2.95, 0.85, 0.33),
        lodging.zaisu().at(2.6, 0.35, 0, 180),
        furniture.floor_lantern(1.5).at(*LANTERN),
        lights.point((*LANTERN, 0.5), 26, lights.FLAME, 0.09),
        lodging.suitcase().at(3.7, DEPTH - 0.55, 0, 180),
        furniture.television().at(0.45, 3.9, 0, -95),
        furniture.mirror_stand(m.printed("#7a2f30", "flowers", 0.4)).at(0.28, 2.45, 0, -90),
        household.floor_mark(pictures.stain(seed=11, strength=0.55), 1.0, 0.9).at(2.1, 3.3, 0.003),
        household.mark(pictures.cobweb(7), 0.6, 0.6).at(WIDTH - 0.1, DEPTH - 0.35, 2.0, 180),
        household.newspaper(5).at(3.2, 2.8, 0.003, 70),
        household.litter(0.6, 0.5, 60, m.HAIR, 0.35, 0.0015, seed=3).at(1.6, 3.4, 0.003),
    )


def build():
    scene = Scene(Camera((4.3, 0.2, 2.35), (1.6, 3.4, 0.5), 17), Look(exposure=0.45, mist=0.006))
    scene.add(shell(), window_seat(), alcove(), clutter())
    return scene.add(
        futon=furniture.futon(QUILT).at(1.65, 2.75, 0.0, -2),
        second_futon=furniture.futon(SECOND_QUILT, seed=2).at(2.95, 2.75, 0.0, 3),
        screen=a.shoji(torn=[(2, 5)]).along((WIDTH + 0.02, DEPTH - 0.2), (WIDTH + 0.02, DEPTH - 1.1)),
        scroll=devotional.scroll(pictures.landscape(11), 0.42, 1.3).at(0.8, DEPTH + 0.68, 2.1),
        yukata=lodging.folded_yukata().at(3.8, 2.1, 0, 85),
        chair=lodging.zaisu(m.COTTON.coloured("#2f3344")).at(3.35, 1.05, 0, 95),
        kimono=cloth.hung_kimono(KIMONO).at(2.65, DEPTH - 0.15, 2.0),
    )


def someone_in_bed(scene):
    scene.swap("second_futon", furniture.futon(SECOND_QUILT, sleeper=True, seed=2))
    scene.add(figures.severed_head((-75, 0, 0), 0.55, 0.3, 0.5).at(2.95, 3.4, 0.3))
    scene.add(household.litter(0.8, 0.4, 220, m.HAIR, 0.55, 0.0016, seed=6).at(2.95, 3.62, 0.27))


def hair_on_the_pillow(scene):
    scene.add(household.litter(0.55, 0.45, 140, m.HAIR, 0.5, 0.0015, seed=8).at(1.62, 3.5, 0.2))


def at_the_mirror(scene):
    pose = figures.KNEELING.but(head=(0, -0.12, 0.82), nod=(30, 0, 0))
    scene.add(figures.figure(pose, KIMONO, hair_length=0.85, veil=0.6).at(0.85, 2.45, 0, -90))


ROOM = Room(
    "guest_room",
    build,
    tone_volume=0.6,
    loop=Sound("LocationRain", volume=0.3),
    anomalies=[
        Anomaly(
            301,
            Kind.INTRUDER,
            "someone_in_bed",
            someone_in_bed,
            time_limit=30,
            hold=2,
            reach=0.02,
            sounds=(Sound("AnomalyBreath"),),
        ),
        Anomaly(
            302,
            Kind.OPEN_CLOSE,
            "screen_drawn",
            lambda s: s.move("screen", y=-0.9),
            reach=0.03,
            sounds=(Sound("AnomalySlidingDoor", volume=0.7),),
        ),
        Anomaly(
            303,
            Kind.REPLACEMENT,
            "scroll_figure",
            lambda s: s.swap("scroll", devotional.scroll(pictures.damp_figure(seed=2), 0.42, 1.3)),
            grade=Grade.SUBTLE,
            reach=0.01,
        ),
        Anomaly(304, Kind.DISAPPEARANCE, "kimono_gone", lambda s: s.remove("kimono"), pair=405, reach=0.02),
        Anomaly(305, Kind.EXTRA_OBJECT, "hair_on_pillow", hair_on_the_pillow, grade=Grade.SUBTLE, reach=0.01),
        Anomaly(
            306,
            Kind.MOVEMENT,
            "yukata_on_bed",
            lambda s: s.move("yukata", -2.15, -0.4, 0.2, turn=-80),
            level=HARD,
            reach=0.02,
        ),
        Anomaly(307, Kind.CAMERA, "double_vision", Malfunction(Fault.DOUBLE_VISION), level=HARD),
        Anomaly(
            308,
            Kind.INTRUDER,
            "woman_at_mirror",
            at_the_mirror,
            level=COOP,
            coop=Coop.LOCK,
            reach=0.02,
            sounds=(Sound("AnomalySob"),),
        ),
    ],
)
