"""The long, glazed veranda: moonlight on one side, paper on the other, and stairs at its far end."""

from art.description import (
    COOP,
    HARD,
    Ambience,
    Anomaly,
    Display,
    Fault,
    Film,
    Grade,
    Kind,
    Malfunction,
    Motion,
    Room,
    Sound,
)
from art.kit import architecture as a
from art.kit import devotional, figures, furniture, household, lights, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import ball, cylinder, panel, sheet, span, tube

WIDTH, LENGTH, HEIGHT = 1.9, 8.1, 2.6
LAMP = (0.9, 7.3, 2.1)


def shell():
    screens = [a.shoji(torn=torn) for torn in ([], [(1, 2)], [(0, 5), (2, 0)], [], [(1, 4)], [])]
    sashes = [
        a.frame(0.9, 1.9, bar=0.05) + a.lattice(0.9, 1.9, 2, 4, bar=0.022) + a.plank_wall(0.9, 0.45, m.DARK_WOOD)
        for _ in range(8)
    ]
    return group(
        a.boards((0, 0), (WIDTH, LENGTH + 2), width=0.16),
        a.timber_wall(LENGTH, HEIGHT, m.PLASTER, [(0.3, 2.1, 0, 1.8), (3.3, 6.9, 0, 1.8)]).along((0, 0), (0, LENGTH)),
        a.row_of(screens[:2]).along((-0.02, 0.3), (-0.02, 2)),
        a.row_of(screens[2:]).along((-0.02, 3.3), (-0.02, 7)),
        a.wall(LENGTH, HEIGHT, m.glowing("#b98a52", 0.42)).along((-0.5, 0), (-0.5, LENGTH)),
        a.timber_wall(LENGTH, HEIGHT, m.PLASTER, [(0.45, 7.65, 0, 1.9)], rails=(1.9,)).along(
            (WIDTH, LENGTH), (WIDTH, 0)
        ),
        a.row_of(sashes).along((WIDTH + 0.02, 7.65), (WIDTH + 0.02, 0)),
        a.timber_wall(WIDTH, HEIGHT, m.PLASTER, [(0.15, 1.1, 0, 1.85)]).at(0, LENGTH),
        a.stairs(0.85, 9).at(0.62, LENGTH + 0.05),
        (span((x, LENGTH + 0.1, 0), (x + 0.05, LENGTH + 2.4, HEIGHT), m.CLAY_WALL) for x in (0.05, 1.12)),
        span((0, LENGTH + 2.3, 0), (1.2, LENGTH + 2.4, HEIGHT), m.VOID),
        a.wall(WIDTH, HEIGHT).along((WIDTH, 0), (0, 0)),
        a.ceiling((-0.6, -0.1), (WIDTH + 0.15, LENGTH + 2.4), HEIGHT),
    )


def garden():
    return group(
        a.ground((WIDTH, -3), (12, 18), m.EARTH.but(colour="#3c4033", grime=0.3), -0.45, 0.05),
        nature.tree(4.2, 0.1, 10, seed=2).at(4.6, 6.8, -0.5),
        (
            nature.bush(radius, seed=i).at(x, y, -0.45)
            for i, (x, y, radius) in enumerate(((3.6, 4.2, 0.55), (5.2, 5.0, 0.8), (3.8, 9.0, 0.8), (6, 9, 1.1)))
        ),
        (nature.rock((0.6, 0.5, 0.2), m.STONE, i).at(2.7 + 0.45 * i, 2.9 + 0.1 * i * i, -0.42) for i in range(4)),
        nature.grass(4, 9, 9000, 0.4).at(4.4, 6, -0.45),
        (nature.bush(1.0, seed=i).scaled(2).at(4.2 + 1.2 * i, 13.5 - 0.5 * i, -0.45) for i in range(4)),
        a.plank_wall(16, 1.7).along((7.5, 16), (7.5, 0), -0.45),
    )


def wind_chime():
    bell = ball((0.04, 0.04, 0.035), m.BLUE_CHINA, (0, 0, -0.5))
    return group(tube([(0, 0, 0), (0, 0, -0.62)], 0.002, m.COTTON), bell, devotional.talisman("涼", 0.16).at(z=-0.78))


def telephone(off_hook=False):
    return furniture.telephone(off_hook, m.RED_LACQUER).scaled(1.15, 1.15, 0.95)


def clutter():
    return group(
        furniture.table(0.5, 0.4, 0.72, m.DARK_WOOD, 0.035).at(0.26, 2.7, 0, 90),
        sheet(0.4, 0.5, m.COTTON).at(0.26, 2.7, 0.72),
        household.books(4, 5).at(0.25, 2.7),
        household.poster(pictures.calendar(), 0.28, 0.4).at(0.01, 2.42, 1.05, 90),
        furniture.electric_fan().at(1.62, 5.6, 0, -40),
        (household.crate(label="繭").at(1.55, 7.75, 0.32 * i, 6 * i) for i in range(3)),
        household.umbrella().tilted(y=8).at(1.7, 7.2),
        household.sandals(m.COTTON.coloured("#6b5540"), m.INDIGO).at(0.3, 4.0, -0.03, 80),
        household.newspaper(2).at(1.5, 2.35, 0, 70),
        (household.plates(1, 0.09, m.TIN) + cylinder(0.055, 0.02, m.LEAF)).at(1.2, 2.75),
        household.tub(0.15, 0.22, m.TIN.but(has_grain=True), filling=m.WATER).at(0.25, 5.3),
        household.floor_mark(pictures.stain("#17110c", 2, 0.6), 0.9, 0.9).at(0.5, 5.3),
        nature.fallen_leaves(1.0, 4.5, 60).at(1.45, 4.6),
        wind_chime().at(1.65, 2.7, HEIGHT, -30),
        (household.hanging_string(0.7).at(1.75, 4.3 + 0.2 * i, HEIGHT) for i in range(5)),
        household.mark(pictures.cobweb(2), 0.6, 0.6).at(0.3, 3.2, 1.98),
        devotional.talisman("上ルベカラズ", 0.4).at(1.35, LENGTH - 0.01, 1.3),
        furniture.pendant_lamp(0.5, 8).at(*LAMP),
    )


def build():
    scene = Scene(Camera((1.45, 0.6, 2.1), (0.7, 5.2, 0.65), 21), Look(exposure=0.35, mist=0.02), "#1b2534")
    scene.add(shell(), garden(), clutter(), lights.point(LAMP, 26), lights.moon((-0.7, -0.3, -0.62), 4.5, softness=0.8))
    scene.add(lights.point((0.95, 1.7, 1.55), 11, "#ffd09a", 0.25))
    return scene.add(
        telephone=telephone().at(0.28, 2.7, 0.73, 40),
        chair=(furniture.chair(m.BAMBOO) + furniture.cushion().scaled(0.75).at(z=0.43)).at(1.62, 3.0, 0, 95),
        mask=devotional.mask().at(0.04, 2.92, 1.45, 60),
    )


def crawling_closer(scene, t):
    """She comes in jerks, a hand at a time."""
    lurch = round(t * 9)
    pose = figures.CRAWLING.but(nod=(-12, 34 - 22 * (lurch % 3), 0))
    scene.add(figures.figure(pose, veil=0.4, gape=1.0).scaled((-1) ** lurch, 1, 1).at(0.85, 7.2 - 3.0 * t))


def eyes_in_the_paper(scene):
    """Panes have been poked through, and something looks out of each."""
    panes = [(column, row) for column in range(8) for row in range(1, 7) if (column * 5 + row * 3) % 4 == 0]
    for i, (column, row) in enumerate(panes):
        y, z = 3.45 + 0.3 * column, 0.3 + 0.214 * row
        hole = panel(0.46, 0.33, m.picture(pictures.stain("#050303", i % 4, 1.0, drips=True), grime=0, gloss=0.01))
        eye = panel(0.1, 0.058, m.picture(pictures.eye(i % 3), glow=0.12, grime=0)).tilted(y=9 * (i % 3 - 1))
        scene.add(hole.at(0.0002 * i, y, z - 0.09, 90), eye.at(0.035, y - 0.06, z + 0.1, 50))


def head_from_the_ceiling(scene):
    scene.add(figures.severed_head((0, 180, 0), 0.55, 0.0, 0.9).scaled(1.15).at(0.95, 3.3, HEIGHT - 0.5))
    scene.add(tube([(0.9, 3.4, HEIGHT), (0.99, 3.35, HEIGHT - 0.2), (0.95, 3.32, HEIGHT - 0.44)], 0.042, m.SKIN))


def warm_handprints(scene):
    hand = panel(0.24, 0.24, m.picture(pictures.handprint("#ffffff"), glow=1.2, grime=0))
    scene.add(
        hand.tilted(y=17 * (-1) ** i).at(0.002 + 0.001 * i, 2.3 + 0.26 * i, 1.94 + 0.12 * (i % 2), 90) for i in range(5)
    )


ROOM = Room(
    "veranda",
    build,
    loop=Sound("LocationInsects", volume=0.5),
    ambience=(Ambience("AmbFloorboard", 10), Ambience("AmbWindChime", 8, outdoor=True)),
    anomalies=[
        Anomaly(
            401,
            Kind.FILM,
            "crawling_woman",
            Film(crawling_closer, 10, 3.6, loop=False, silences_room=True),
            reach=0.012,
            report_lock=1.5,
            traps=True,
            sounds=(Sound("AnomalyDrag"), Sound("AnomalyBones", 1.8)),
        ),
        Anomaly(
            402,
            Kind.MOVEMENT,
            "receiver_off",
            lambda s: s.swap("telephone", telephone(off_hook=True)),
            grade=Grade.SUBTLE,
            sounds=(Sound("AnomalyWhisper"),),
        ),
        Anomaly(
            403,
            Kind.EXTRA_OBJECT,
            "eyes_in_paper",
            eyes_in_the_paper,
            grade=Grade.FRIGHT,
            reach=0.01,
            sounds=(Sound("AnomalyPaperTear", afar=True),),
        ),
        Anomaly(
            404,
            Kind.CAMERA,
            "camera_upside_down",
            Malfunction(Fault.MOVE, roll=180),
            sounds=(Sound("AnomalyCameraGlitch"),),
        ),
        Anomaly(
            405, Kind.MOVEMENT, "chair_turned", lambda s: s.move("chair", turn=-100), grade=Grade.SUBTLE, reach=0.012
        ),
        Anomaly(406, Kind.REPLACEMENT, "mask_demon", lambda s: s.swap("mask", devotional.mask(demon=True)), level=HARD),
        Anomaly(
            407,
            Kind.INTRUDER,
            "head_from_ceiling",
            head_from_the_ceiling,
            level=HARD,
            reach=0.01,
            motion=Motion.FLICKER,
            sounds=(Sound("AnomalyStingerSwell"),),
        ),
        Anomaly(
            408,
            Kind.EXTRA_OBJECT,
            "warm_handprints",
            warm_handprints,
            level=COOP,
            display=Display.THERMOGRAPHY,
            reach=0.01,
        ),
    ],
)
