"""The earthen-floored kitchen and entrance: the stove, the water jar, the tools, and the door to the yard."""

from art.description import COOP, HARD, Ambience, Anomaly, Coop, Grade, Kind, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, devotional, figures, furniture, household, lights, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import box, cylinder, lathe, lump, prism, scatter, span, tube

WIDTH, DEPTH, HEIGHT = 5.4, 5.2, 3.4
LAMP = (2.5, 3.1, 2.35)
JAR = (3.05, 4.55)
CLAY = m.PLASTER.but(colour="#8a7862", bump=4)


def shell():
    """A barred window on the north, the great door on the east, and the edge of the raised floor on the west."""
    return group(
        a.ground((-0.2, -0.2), (WIDTH + 4, DEPTH + 4), unevenness=0.008, wavelength=1.1),
        a.timber_wall(WIDTH, HEIGHT, m.CLAY_WALL, [(3.3, 4.8, 1.1, 1.95)], m.SOOTED_WOOD, (2.2,)).at(0, DEPTH),
        a.lattice(1.5, 0.85, 10, 1, m.SOOTED_WOOD, 0.03, 0.03).at(3.3, DEPTH + 0.04, 1.1),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, [(1.75, 3.0, 0, 2.0)], m.SOOTED_WOOD, (2.2,)).along(
            (WIDTH, DEPTH), (WIDTH, 0)
        ),
        a.plank_wall(1.65, 1.0, m.DARK_WOOD).along((WIDTH - 0.03, DEPTH), (WIDTH - 0.03, 0)),
        a.timber_wall(DEPTH, HEIGHT, m.PLASTER, timber=m.SOOTED_WOOD).along((0, 0), (0, DEPTH)),
        a.wall(WIDTH, HEIGHT, m.CLAY_WALL).along((WIDTH, 0), (0, 0)),
        a.slab((-0.1, -0.1), (WIDTH + 0.1, DEPTH + 0.1), m.SOOTED_WOOD, HEIGHT + 0.1),
        (a.log_beam((-0.2, y, 2.95), (WIDTH + 0.2, y, 2.95), seed=y) for y in (3.1, 4.6)),
        a.boards((0, 0), (1.15, 3.3), z=0.42),
        span((1.1, 0, 0.28), (1.22, 3.36, 0.425), m.DARK_WOOD, bevel=0.012),
        span((0, 0, 0), (1.1, 3.3, 0.38), m.SOOTED_WOOD),
        nature.rock((0.5, 0.9, 0.24), m.STONE, 2).at(1.55, 2.5),
        (nature.bamboo(4, i).at(3.4 + 0.55 * i, DEPTH + 2 + 0.5 * (i % 3)) for i in range(8)),
        a.wall(12, 5, m.glowing("#35465e", 0.5)).at(1, DEPTH + 4),
        a.wall(12, 5, m.glowing("#35465e", 0.35)).along((WIDTH + 4, DEPTH + 4), (WIDTH + 4, 0)),
        nature.grass(2.5, 4, 1500, 0.5).at(WIDTH + 2.2, 4.5),
    )


def stove(lit=False):
    mouth = [(-0.15, 0), (0.15, 0), (0.15, 0.2), (0.08, 0.29), (-0.08, 0.29), (-0.15, 0.2)]
    parts = [box((1.6, 0.75, 0.68), CLAY, bevel=0.07), box((1.7, 0.95, 0.09), m.STONE, (0, -0.06, 0), 0.02)]
    for x, radius in ((-0.4, 0.26), (0.4, 0.21)):
        parts.append(prism(mouth, 0.02, m.VOID).at(x, -0.375, 0.1))
        parts.append(household.mark(pictures.smudge(seed=x), 0.7, 0.62).at(x, -0.376, 0.1))
        parts.append(household.pot(radius).at(x, 0, 0.68 - radius * 0.45, 30))
        if lit:
            embers = scatter(
                lambda i: lump((0.05, 0.04, 0.05), m.glowing("#ff5a1a", 0.2 + i % 5 * 0.6), i), 26, 0.3, 0.1, x
            )
            flames = scatter(
                lambda i: devotional.flame(0.06 + 0.03 * (i % 5), "#ff7a26", 1 + i % 3).scaled(0.4, 0.4, 1),
                12,
                0.24,
                0.03,
            )
            parts.append((embers + flames).at(x, -0.43, 0.1))
    if lit:
        parts.append(lights.point((0, -0.62, 0.22), 1.8, "#ff7a30", 0.08))
    return group(parts)


def water_jar(uncovered=False):
    lid = cylinder(0.3, 0.025, m.WOOD) + box((0.5, 0.035, 0.04), m.WOOD, (0, 0, 0.025))
    if not uncovered:
        return household.jar(0.8) + lid.at(0, 0, 0.8, 20)
    hands = (figures.hand((x, -0.17, 0.82), (x, -0.4, 0.02), curl=0.55, back=(0, 0, 1)) for x in (-0.15, 0.16))
    head = figures.head().tilted(x=-10) + figures.hair(length=0.7, veil=0.45, obstacles=[(0, 0.03, -0.36, 0.37)])
    return group(household.jar(0.8), head.at(0, -0.02, 0.88), hands, lid.tilted(x=-65).at(0, 0.3, 1.03))


def sink():
    trough = a.frame(1.4, 0.55, m.STONE, 0.06, 0.16).at(-0.7, 0, -0.275).tilted(x=90).at(z=0.72)
    return group(
        furniture.table(1.4, 0.55, 0.66, m.GREY_WOOD, 0.07),
        trough,
        household.plates(4).at(-0.35, 0, 0.66),
        household.tub(0.15, 0.18).at(0.3, 0, 0.66),
        household.basket().at(-0.3),
        household.jar(0.35).at(0.3),
    )


def radishes():
    root = tube([(0, 0, 0), (0.15, 0, 0.005), (0.36, 0.02, 0.02)], (0.03, 0.036, 0.004), m.PORCELAIN.but(gloss=0.2))
    return group(root.at(-0.17, 0.08 * (i - 1), 0.07, 8 * i) for i in range(3))


def clutter():
    crocks = (
        household.jar(0.24),
        household.bottle(0.3),
        household.jar(0.18, m.PORCELAIN),
        household.bowl(0.1, m.WOOD),
        household.kettle(0.09),
    )
    return group(
        sink().at(4.3, DEPTH - 0.38),
        furniture.wall_shelf(1.7).at(1.9, DEPTH - 0.04, 1.6),
        (each.at(1.25 + 0.32 * i, DEPTH - 0.17, 1.6) for i, each in enumerate(crocks)),
        household.mark(pictures.smudge(), 2.6, 2.6).at(1.7, DEPTH - 0.001, 0.1),
        devotional.talisman("火廼要慎", 0.3).at(1.85, DEPTH - 0.05, 1.05),
        household.firewood(0.8, 6).at(0.45, DEPTH - 0.4),
        (household.hanging_string(0.6, "#b39a66", (0.04, 0.04, 0.04)).at(x, 4.55, 2.9) for x in (2.75, 2.9, 3.05)),
        household.tub(0.17, 0.26, handle=True).at(3.65, 4.1, 0, 30),
        household.floor_mark(pictures.stain("#15110d", 5, 0.7), 1.5, 1.1).at(3.7, 4.3, 0.016),
        (household.rice_bale().at(x, y, z, 4) for x, y, z in ((4.9, 1.25, 0), (4.88, 1.68, 0), (4.9, 1.46, 0.36))),
        household.sack().at(4.2, 1.45),
        household.litter(2.2, 2.0, 420).at(4.0, 1.9, 0.01),
        household.litter(2.5, 1.2, 120, seed=2).at(1.4, 4.0, 0.01),
        household.tub(0.3, 0.55).at(4.95, 4.05),
        lump((0.34, 0.3, 0.2), m.STONE, 4).at(4.95, 4.05, 0.56),
        cylinder(0.28, 0.02, m.WOOD, (4.95, 4.05, 0.54)),
        household.hoe().tilted(x=-12).at(WIDTH - 0.35, 2.0, 0, -90),
        household.broom().tilted(x=-10).at(2.62, DEPTH - 0.3),
        household.basket(0.3, 0.1).at(2.05, 3.25, 0.01),
        (household.sickle().at(0.3 + 0.3 * i, DEPTH - 0.02, 1.75 + 0.04 * (i % 2)) for i in range(3)),
        household.boots().at(1.4, 3.2, 0, 100),
        household.sandals(strap=m.INDIGO).at(1.55, 2.65, 0.15, 95),
        cloth.heap(0.5, 0.4).at(0.7, 2.9, 0.42),
        lathe(
            [(0, 0), (0.24, 0), (0.24, 0.12), (0.2, 0.125), (0.24, 0.13), (0.24, 0.26), (0.06, 0.26), (0, 0.2)], m.STONE
        ).at(3.35, 1.9),
        tube([(3.53, 1.9, 0.2), (3.55, 1.9, 0.45)], 0.016, m.WOOD),
        household.poster(pictures.calendar(), 0.32, 0.45).at(WIDTH - 0.01, 1.45, 1.35, -90),
        furniture.pendant_lamp(0.6).at(*LAMP),
    )


def build():
    scene = Scene(Camera((1.15, 0.45, 2.5), (3.3, 3.75, 0.72), 19), Look(exposure=0.25))
    scene.add(shell(), clutter(), lights.point(LAMP, 72, "#f2ecd2"))
    scene.add(lights.spot((4.9, DEPTH + 1.7, 3.0), (3.7, 4.0, 0.4), 900, lights.MOON, 60, 0.03))
    scene.add(lights.spot((WIDTH + 3, 3.3, 2.2), (4, 2.4, 0.3), 1300, lights.MOON, 50, 0.1))
    return scene.add(
        stove=stove().at(1.7, DEPTH - 0.5),
        jar=water_jar().at(*JAR, 0, -20),
        cape=(household.straw_cape() + household.straw_hat().tilted(x=80).at(0, -0.12, 0.1)).at(
            WIDTH - 0.05, 3.95, 1.9, -90
        ),
        door=a.plank_door(1.25, 2.0).at(WIDTH + 0.05, 3.13, 0, -90),
        radishes=radishes().at(2.05, 3.25, 0, -20),
        stool=furniture.table(0.42, 0.3, 0.32, m.GREY_WOOD, 0.04).at(2.85, 3.45, 0, 15),
    )


def wet_footprints(scene):
    path = [(3.85, 2.8), (3.55, 2.68), (3.25, 2.58), (2.95, 2.5), (2.65, 2.45), (2.35, 2.42)]
    scene.add(household.footprints(path, "#0b0908", 1.05, 0.026))


def face_at_the_window(scene):
    pose = figures.PRESSING.but(nod=(0, 28, 0))
    scene.add(figures.figure(pose, veil=0.45, gape=0.9).scaled(1.12).at(4.3, DEPTH + 0.3, -0.08, -14))


def forearms(scene):
    arms = (
        figures.arm((-0.26, y, 0.06), (-0.2, y, 0.06), (0.08, y * 1.4, 0.13), curl=0.5) for y in (-0.09, 0.02, 0.11)
    )
    scene.swap("radishes", group(arms))


def bleeding_bales(scene):
    scene.add(household.floor_mark(pictures.stain("#3c0504", 11, 1.0), 1.3, 1.2, wet=True).at(4.3, 2.15, 0.025))


ROOM = Room(
    "kitchen",
    build,
    loop=Sound("LocationDraught", volume=0.7),
    ambience=(Ambience("AmbDrip", 10, 20), Ambience("AmbMice", 8)),
    anomalies=[
        Anomaly(
            201,
            Kind.OPEN_CLOSE,
            "jar_uncovered",
            lambda s: s.swap("jar", water_jar(uncovered=True)),
            grade=Grade.FRIGHT,
            reach=0.02,
            sounds=(Sound("AnomalyGurgle"),),
        ),
        Anomaly(202, Kind.DISAPPEARANCE, "cape_gone", lambda s: s.remove("cape"), grade=Grade.SUBTLE, reach=0.03),
        Anomaly(
            203,
            Kind.EXTRA_OBJECT,
            "wet_footprints",
            wet_footprints,
            reach=0.01,
            sounds=(Sound("AnomalyStepsWet", afar=True),),
        ),
        Anomaly(
            204,
            Kind.REPLACEMENT,
            "stove_lit",
            lambda s: s.swap("stove", stove(lit=True)),
            reach=0.03,
            sounds=(Sound("AnomalyFlame"),),
        ),
        Anomaly(
            205, Kind.INTRUDER, "face_at_window", face_at_the_window, reach=0.015, sounds=(Sound("AnomalyBreath"),)
        ),
        Anomaly(
            206,
            Kind.MOVEMENT,
            "stool_overturned",
            lambda s: s.move("stool", 0.05, 0, 0.15, 30, (90, 0)),
            grade=Grade.SUBTLE,
            reach=0.015,
        ),
        Anomaly(
            207,
            Kind.OPEN_CLOSE,
            "door_shut",
            lambda s: s.move("door", y=0.33),
            level=HARD,
            grade=Grade.SUBTLE,
            reach=0.02,
            sounds=(Sound("AnomalyDoorSlam", afar=True),),
        ),
        Anomaly(208, Kind.REPLACEMENT, "forearms", forearms, level=HARD, grade=Grade.SUBTLE),
        Anomaly(
            209,
            Kind.EXTRA_OBJECT,
            "bales_bleed",
            bleeding_bales,
            level=COOP,
            coop=Coop.ROLE,
            reach=0.01,
            sounds=(Sound("AnomalyFlies"),),
        ),
    ],
)
