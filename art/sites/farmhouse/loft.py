"""The silkworm loft under the thatch, with a barred corner where someone was kept."""

import numpy as np

from art.description import COOP, HARD, Ambience, Anomaly, Coop, Fault, Grade, Kind, Malfunction, Motion, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, devotional, figures, furniture, household, lights, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import ball, box, ring, scatter, tube

WIDTH, LENGTH, EAVE, RIDGE = 6.0, 7.0, 0.9, 4.0
LAMP = (3.65, 3.6, 2.15)
SILK = m.COTTON.but(colour="#dcd9cc", gloss=0.4, grime=0.2)


def shell():
    slope = a.roof_slope(LENGTH + 0.4, WIDTH / 2, RIDGE - EAVE)
    return group(
        a.boards((-0.3, 0), (WIDTH + 0.3, LENGTH + 0.1), m.GREY_WOOD.coloured("#655441"), width=0.28),
        slope.at(WIDTH, -0.2, EAVE, 90),
        slope.at(0, LENGTH + 0.2, EAVE, -90),
        a.plank_wall(LENGTH, EAVE, m.DARK_WOOD, gap=0).along((0, 0), (0, LENGTH)),
        a.plank_wall(LENGTH, EAVE, m.DARK_WOOD, gap=0).along((WIDTH, LENGTH), (WIDTH, 0)),
        a.timber_wall(WIDTH, RIDGE, m.CLAY_WALL, [(2.3, 3.5, 1.0, 2.1)], m.SOOTED_WOOD, (2.3,), 1.2).at(0, LENGTH),
        a.lattice(1.2, 1.1, 7, 2, m.SOOTED_WOOD, 0.03, 0.03).at(2.3, LENGTH + 0.04, 1.0),
        a.wall(8, 6, m.glowing("#6f88ad", 0.55)).at(-1, LENGTH + 0.8, -1),
        a.wall(WIDTH, RIDGE, m.CLAY_WALL).along((WIDTH, 0), (0, 0)),
        (a.log_beam((1.4, y, 2.55), (WIDTH - 1.4, y, 2.55), 0.11, seed=y) for y in (3.6, 5.4)),
    )


def cocoons(count, width, depth, seed=0):
    return scatter(lambda _: ball((0.024, 0.015, 0.015), SILK, (0, 0, 0.015), 4), count, width, depth, seed)


def rearing_rack():
    posts = (tube([(x, y, 0), (x, y, 1.55)], 0.022, m.BAMBOO) for x in (-0.85, 0, 0.85) for y in (-0.3, 0.3))
    trays = (
        (household.tray(0.78, 0.7, m.WICKER) + cocoons(45, 0.75, 0.65, (x, z)).at(z=0.008)).at(
            x, 0.04 * np.sin(z * 9), z
        )
        for x in (-0.43, 0.43)
        for z in (0.25, 0.6, 0.95, 1.3)
    )
    return group(posts, trays)


def cell():
    """Bars across the north-east corner, and what was left inside."""
    front = a.frame(1.7, 1.75, m.GREY_WOOD, 0.08, 0.08) + a.lattice(1.7, 1.75, 8, 3, m.GREY_WOOD, 0.04, 0.04)
    return group(
        front.at(3.75, 5.4),
        front.along((3.75, LENGTH + 0.1), (3.75, 5.4)),
        a.tatami_mat(1.6, 0.9).at(4.65, 6.1, 0.05),
        household.bowl(0.07, m.RED_LACQUER).at(4.1, 5.2),
        box((0.1, 0.04, 0.12), m.BRASS, (4.38, 5.35, 0.82)),
        (devotional.talisman("封").at(x, 5.35, z) for x, z in ((3.78, 1.3), (3.97, 1.05), (4.6, 1.1))),
    )


def silk_reel():
    spokes = (
        tube([(0, y, 0), (0.3, y, 0)], 0.008, m.WOOD).tilted(y=turn)
        for turn in range(0, 360, 45)
        for y in (-0.05, 0.05)
    )
    wheel = group(spokes, ring(0.3, 0.022, SILK).scaled(1, 1, 2.5).tilted(x=90)).at(z=0.42)
    return group(
        wheel,
        (box((0.04, 0.03, 0.44), m.WOOD, (0, y, 0)) for y in (-0.1, 0.1)),
        box((0.8, 0.26, 0.04), m.WOOD, (0.15, 0, 0)),
    )


def clutter():
    return group(
        rearing_rack().at(1.3, 4.6, 0, 90),
        cell(),
        cloth.dust_sheet(0.8, 0.5, 0.9).at(1.7, 6.5),
        (
            household.crate(0.6, 0.42, 0.36, label="蚕種").at(x, y, z, turn)
            for x, y, z, turn in ((5.2, 2.25, 0, -86), (5.2, 2.95, 0, -95), (5.2, 2.6, 0.365, -70))
        ),
        household.basket(0.32, 0.2).at(2.0, 2.9),
        cocoons(110, 0.5, 0.5).at(2.0, 2.9, 0.13),
        cocoons(60, 1.6, 1.4, 3).at(2.3, 3.1),
        household.litter(4.5, 5, 500).at(3, 3.8),
        household.sack().at(0.8, 3.1),
        household.jar(0.5).at(0.9, 2.5),
        household.folded([m.printed("#5a3038", "checks"), m.COTTON, m.INDIGO]).at(2.9, 6.5),
        household.books(6, 3).at(4.55, 2.15),
        household.newspaper(4).at(3.95, 2.2, 0, -25),
        household.mark(pictures.cobweb(1), 0.7, 0.7).at(1.6, LENGTH - 0.06, 1.6),
        household.floor_mark(pictures.scratches(), 0.8, 0.7).at(4.3, 4.95),
        furniture.pendant_lamp(0.4).at(*LAMP),
    )


def build():
    scene = Scene(Camera((3.35, 0.3, 2.3), (3.05, 4.6, 0.72), 20), Look(exposure=0.3, mist=0.015))
    scene.add(
        shell(),
        clutter(),
        lights.point(LAMP, 62),
        lights.spot((2.7, LENGTH + 0.7, 2.3), (3.1, 4.6, 0), 520, lights.MOON, 85, 0.02),
    )
    return scene.add(
        trunk=furniture.trunk().at(4.75, 3.95, 0, -65),
        reel=silk_reel().at(3.3, 3.3, 0, 20),
        kimono=cloth.hung_kimono(m.printed("#9a9484", "waves", 0.6), 1.3, 1.15).at(2.75, 5.4, 1.7),
        strings=group(household.rope([(x, 0, 0), (x, 0, 0.8)], 0.005) for x in (-0.55, 0.55)).at(2.75, 5.4, 1.7),
    )


def trunk_opened(scene):
    scene.swap("trunk", furniture.trunk(lid=24))
    arms = (figures.arm((x, 0.1, 0.4), (x, -0.28, 0.66), (x * 1.3, -0.38, 0.4), back=(0, -1, 0)) for x in (-0.25, 0.2))
    scene.attach("trunk", group(arms))


def kimono_worn(scene):
    hands = (
        figures.hand((side * 0.56, -0.04, -0.12), (side * 0.3, 0, -1), back=(0, -1, 0), size=1.2) for side in (-1, 1)
    )
    feet = (figures.limb((x, 0.08, -1.0), (x, 0.08, -1.3), (x, 0.03, -1.58), girth=1.3) for x in (-0.07, 0.08))
    scene.attach("kimono", group(hands, feet, figures.severed_head((25, 20, 0), 0.6, 0.7).at(0.02, -0.12, 0.1)))


def great_cocoon(scene):
    """It hangs head down, and her hair has grown out through its end."""
    girths = (
        (0, 0.02),
        (0.04, 0.1),
        (0.16, 0.12),
        (0.26, 0.085),
        (0.36, 0.22),
        (0.6, 0.17),
        (0.85, 0.19),
        (1.2, 0.1),
        (1.5, 0.05),
    )
    height, radius = np.array(girths).T
    z = np.linspace(0, 1, 260) * 1.5
    turns = z * 95 + 3 * np.sin(z * 31)
    winding = np.stack([np.cos(turns), 0.8 * np.sin(turns), 0 * z], 1) * (np.interp(z, height, radius)[:, None] + 0.004)
    winding[:, 2] = z + 0.05 * np.sin(turns * 0.93)
    body = tube([(0, 0, each) for each in height], radius, SILK, sides=40, flatten=0.8, folds=0.06) + tube(
        winding, 0.006, SILK, 1
    )
    hair = household.sheaf(0.42, 0.05, 0.08, m.HAIR, 420).at(z=0.05)
    scene.add(group(body, hair, tube([(0, 0, 1.45), (0, 0, 1.7)], 0.02, SILK)).at(2.0, 3.6, 0.88))


def prisoner(scene):
    scene.add(figures.child(figures.PRESSING, hair_length=0.7, veil=0.5, gape=0.8).scaled(1.2).at(4.28, 5.58, 0.05, -8))


ROOM = Room(
    "loft",
    build,
    level=HARD,
    tone_volume=1.0,
    loop=Sound("LocationDraught"),
    ambience=(Ambience("AmbMice", 14),),
    anomalies=[
        Anomaly(
            601,
            Kind.OPEN_CLOSE,
            "trunk_opened",
            trunk_opened,
            level=HARD,
            grade=Grade.FRIGHT,
            reach=0.02,
            sounds=(Sound("AnomalyDoorCreak", afar=True),),
        ),
        Anomaly(602, Kind.GROWTH, "great_cocoon", great_cocoon, level=HARD, reach=0.01),
        Anomaly(
            603,
            Kind.INTRUDER,
            "kimono_worn",
            kimono_worn,
            level=HARD,
            reach=0.01,
            motion=Motion.FADE_IN,
            sounds=(Sound("AnomalyCloth"),),
        ),
        Anomaly(604, Kind.DISAPPEARANCE, "reel_gone", lambda s: s.remove("reel"), level=HARD, reach=0.03),
        Anomaly(
            605,
            Kind.INTRUDER,
            "prisoner",
            prisoner,
            level=COOP,
            coop=Coop.LOCK,
            reach=0.01,
            sounds=(Sound("AnomalyRattle"),),
        ),
        Anomaly(
            606,
            Kind.CAMERA,
            "hand_on_lens",
            Malfunction(Fault.OVERLAY, overlay=pictures.handprint(seed=4)),
            level=COOP,
            coop=Coop.JOINT,
        ),
    ],
)
