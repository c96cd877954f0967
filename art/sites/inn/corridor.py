"""The guest wing: a long corridor of paper doors, one room still lit, and a supper tray left outside number seven."""

import numpy as np

from art.description import (
    COOP,
    HARD,
    Ambience,
    Anomaly,
    Coop,
    Display,
    Fault,
    Film,
    Grade,
    Insert,
    Kind,
    Malfunction,
    Moment,
    Room,
    Sound,
)
from art.kit import architecture as a
from art.kit import devotional, figures, furniture, household, lights, lodging, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import span, tube


WIDTH, LENGTH, HEIGHT = 2.0, 11.0, 2.5
DOORS = (1.6, 4.0, 6.4, 8.8)  # Where each guest room's pair of screens begins along the corridor.
NAMES = ("七", "六", "五", "四")
SEVEN = DOORS[0]
LIT = DOORS[1]  # The room whose lamp still burns.
LAMP = (1.0, 4.6, 2.3)
LANTERN = (-1.1, LIT + 1.35, 1.25)  # The lamp in six, hung low near the paper, so that what stands by it is outlined.


def doors():
    """Each room's two screens, its name plate and, between them, the plaster."""
    parts = []
    for start, name in zip(DOORS, NAMES):
        torn = [(1, 4)] if name == "五" else [(0, 1), (2, 5)] if name == "七" else []
        first = [] if name == "五" else [a.shoji(torn=torn)]
        parts.append(
            a.row_of([*first, a.shoji()] if first else [a.shoji()]).along(
                (-0.02, start + 0.9 * (not first)), (-0.02, start + 1.8)
            )
        )
        parts.append(lodging.room_plate(name).at(0.06, start - 0.12, 1.65, -90))
    openings = [(start, start + 1.8, 0, 1.8) for start in DOORS]
    parts.append(a.timber_wall(LENGTH, HEIGHT, m.PLASTER, openings).along((0, 0), (0, LENGTH)))
    return group(parts)


def rooms_behind():
    """The dark rooms behind the paper, and one whose lamp shows through."""
    glow = m.glowing("#c58a4a", 0.3)
    return group(
        a.tatami((-3.6, 0), (-0.1, LENGTH)),
        a.wall(LENGTH, HEIGHT, m.PLASTER).along((-3.6, 0), (-3.6, LENGTH)),
        (
            a.wall(3.5, HEIGHT, m.PLASTER).along((-0.05, y), (-3.55, y))
            for y in (DOORS[1] - 0.3, DOORS[2] - 0.3, DOORS[3] - 0.3)
        ),
        furniture.paper_lantern("#e8d2a4", 1.2, 0.14, 0.36).at(*LANTERN),
        tube([np.add(LANTERN, (0, 0, 0.2)), (LANTERN[0], LANTERN[1], HEIGHT)], 0.005, m.BLACK_CLOTH),
        lights.point(LANTERN, 60, lights.FLAME, 0.05),
        a.ceiling((-3.6, 0), (-0.05, LENGTH), HEIGHT),
    )


def shell():
    windows = [a.glazed(0.9, 1.1, 2, 2) for _ in range(8)]
    return group(
        a.boards((0, -0.5), (WIDTH, LENGTH + 3), width=0.15, along="y"),
        doors(),
        a.timber_wall(LENGTH, HEIGHT, m.PLASTER, [(1.2, 8.4, 0.9, 2.0)]).along((WIDTH, LENGTH), (WIDTH, 0)),
        a.row_of(windows).along((WIDTH + 0.02, 8.4), (WIDTH + 0.02, 1.2), 0.9),
        a.wall(WIDTH + 1, HEIGHT, m.VOID).at(-0.5, LENGTH + 3),
        a.wall(LENGTH, HEIGHT, m.PLASTER).along((0, LENGTH), (0, LENGTH + 3)),
        a.timber_wall(WIDTH, HEIGHT, m.PLASTER, [(0.3, 1.5, 0, 1.9)]).at(0, LENGTH + 3),
        a.wall(WIDTH, HEIGHT).along((WIDTH, -0.5), (0, -0.5)),
        a.ceiling((-0.1, -0.5), (WIDTH + 0.1, LENGTH + 3), HEIGHT),
        (span((-0.05, y, HEIGHT - 0.3), (WIDTH + 0.05, y + 0.12, HEIGHT), m.DARK_WOOD) for y in (2.9, 5.3, 7.7, 10.1)),
    )


def outside():
    """Snow on the roof of the bath house and the dark hillside, through the windows."""
    return group(
        a.ground((WIDTH + 0.2, -2), (9, LENGTH + 4), m.PLASTER.but(colour="#8e9aa6", grime=0.2), 0.3, 0.2, 2.5),
        nature.tree(5.0, 0.12, 20, seed=5).at(5.2, 6.5, 0.3),
        nature.tree(4.0, 0.1, 14, seed=6).at(4.2, 2.5, 0.3),
        nature.bamboo(5.0, seed=1).at(6.5, 9.0, 0.3),
        lights.moon((-0.6, 0.2, -0.4), 0.25),
    )


def clutter():
    return group(
        furniture.paper_lantern("#e8d2a4", 1.4, 0.17, 0.4).at(*LAMP),
        lights.point(LAMP, 30, lights.TUNGSTEN, 0.12),
        furniture.paper_lantern("#d8c8a4", 0, 0.17, 0.4).at(1.0, 9.2, 2.3),
        (lodging.slippers().at(0.35, start + 0.5, 0, 90 + 7 * i) for i, start in enumerate(DOORS) if i in (1, 3)),
        household.tub(0.16, 0.22, m.RED_LACQUER, filling=m.WATER).at(WIDTH - 0.22, 2.2),
        household.tub(0.16, 0.22, m.RED_LACQUER).at(WIDTH - 0.22, 2.2, 0.22),
        household.poster(pictures.writing("防火", 0.4, ink="#f0e8d0", ground="#8c2a22"), 0.14, 0.34).at(
            WIDTH - 0.03, 2.2, 1.0, 90
        ),
        household.folded([m.COTTON, m.COTTON, m.printed("#4b5a72", "waves", 0.3)], 0.6, 0.45, 0.12).at(
            WIDTH - 0.35, 6.4
        ),
        household.basket(0.2, 0.25).at(WIDTH - 0.3, 5.8),
        furniture.cushion(m.CRIMSON, 3).at(WIDTH - 0.35, 7.1, 0, 20),
        household.floor_mark(pictures.stain(seed=4, strength=0.5), 0.8, 2.0).at(0.9, 6.3, 0.002),
        household.mark(pictures.cobweb(5), 0.7, 0.7).at(WIDTH - 0.1, LENGTH - 1, 2.0, 100),
        furniture.electric_fan().at(WIDTH - 0.3, 9.6, 0, 140),
        furniture.wall_shelf(0.36, 0.22).at(WIDTH, 1.75, 0.95, 90),
        furniture.telephone(material=m.PAINT.coloured("#c4707a")).at(WIDTH - 0.12, 1.75, 0.95, -90),
        household.poster(pictures.writing("消灯十時\n廊下は\nお静かに", 0.5), 0.28, 0.4).at(
            WIDTH - 0.005, 1.75, 1.3, 90
        ),
        (
            furniture.cushion(m.CRIMSON.coloured("#6e2f2a"), 10 + i).at(WIDTH - 0.35, 4.8, 0.1 * i, 8 * i)
            for i in range(3)
        ),
        household.broom().tilted(y=10).at(WIDTH - 0.12, 10.5),
    )


def build():
    scene = Scene(Camera((1.7, 0.0, 2.3), (0.45, 6.5, 0.9), 18), Look(exposure=0.35, mist=0.02))
    scene.add(shell(), rooms_behind(), outside(), clutter())
    return scene.add(
        tray=household.meal().at(0.45, SEVEN + 1.2, 0, 90) + household.bottle(0.26).at(0.4, SEVEN + 1.55),
        seven_slippers=lodging.slippers(m.COTTON.coloured("#6a2a2a")).at(0.35, SEVEN + 0.6, 0, 95),
        five_door=a.shoji(torn=[(1, 4)]).along((-0.02, DOORS[2]), (-0.02, DOORS[2] + 0.9)),
        stain=household.mark(pictures.stain("#2a2016", seed=9, strength=0.7, drips=True), 0.55, 1.3).at(
            0.045, DOORS[1] - 0.3, 0.5, -90
        ),
        vase=group(household.vase(0.3), devotional.flowers("#d8c8c0", 5, 0.32, seed=2).at(z=0.28)).at(
            WIDTH - 0.25, 3.8
        ),
    )


def behind_the_lit_screen(pose, distance, y, gape=0.4):
    """Between the lamp and the paper of room six, so that her shadow falls on it, sharp and whole."""
    return lambda scene: scene.add(
        figures.shadow_of(figures.figure(pose, m.SHROUD, hair_length=1.0, veil=0.9, gape=gape)).at(-distance, y, 0, 90)
    )


def through_the_screen(scene):
    """Her head bursts through the paper of room six."""
    scene.add(figures.severed_head((10, 0, 100), 0.7, 0.55, 1.0).scaled(1.1).at(0.03, LIT + 0.93, 1.38))
    scene.add(household.shards(12, 0.4, m.SHOJI_PAPER, 0.06, seed=3).at(0.3, LIT + 0.9))


def sliding_door(scene, t):
    scene.move("five_door", y=0.86 * np.sin(np.pi * t) ** 2)


def hair_through_the_ceiling(scene):
    scene.add(figures.hair((0, 0, 0), (180, 0, 0), 1.1, 1.0, seed=4).at(0.4, 2.2, HEIGHT + 0.1))
    scene.add(span((0.15, 1.95, HEIGHT - 0.005), (0.65, 2.45, HEIGHT + 0.02), m.VOID))


ROOM = Room(
    "corridor",
    build,
    loop=Sound("LocationDraught", volume=0.6),
    ambience=(Ambience("AmbFloorboard", 12),),
    anomalies=[
        Anomaly(
            201,
            Kind.INTRUDER,
            "shadow_in_room_six",
            behind_the_lit_screen(figures.BROKEN_NECK, 0.27, LIT + 1.3),
            inserts=(Insert(202, after=6),),
            on_monitor=True,
            reach=0.03,
        ),
        Anomaly(
            202,
            Kind.INTRUDER,
            "shadow_in_room_six",
            behind_the_lit_screen(figures.PRESSING, 0.34, LIT + 1.3),
            inserts=(Insert(203, Moment.REPORTING, 0.6),),
            reach=0.03,
            sounds=(Sound("AnomalyWindowTap"),),
        ),
        Anomaly(
            203,
            Kind.INTRUDER,
            "shadow_in_room_six",
            through_the_screen,
            shake=True,
            reach=0.03,
            sounds=(
                Sound("AnomalyPaperTear"),
                Sound("AnomalyStingerHit", 0.2),
            ),
        ),
        Anomaly(
            204,
            Kind.FILM,
            "door_of_five_slides",
            Film(sliding_door, 10, 3.2),
            grade=Grade.SUBTLE,
            reach=0.03,
            sounds=(Sound("AnomalySlidingDoor"),),
        ),
        Anomaly(205, Kind.DISAPPEARANCE, "tray_taken_in", lambda s: s.remove("tray"), reach=0.02),
        Anomaly(206, Kind.GROWTH, "stain_spread", lambda s: s.grow("stain", 1.7), grade=Grade.SUBTLE, reach=0.01),
        Anomaly(207, Kind.MOVEMENT, "vase_moved", lambda s: s.move("vase", -0.8, -1.0), reach=0.03),
        Anomaly(208, Kind.CAMERA, "shadows_crawl", Malfunction(Fault.SHADOWS)),
        Anomaly(
            209,
            Kind.INTRUDER,
            "child_at_the_end",
            lambda s: s.add(figures.child(figures.STANDING.but(nod=(25, 0, 0))).scaled(1.35).at(0.8, 9.0, 0, 10)),
            display=Display.INFRARED,
            reach=0.02,
            sounds=(Sound("AnomalyGiggle", afar=True),),
        ),
        Anomaly(210, Kind.EXTRA_OBJECT, "hair_from_ceiling", hair_through_the_ceiling, level=HARD, reach=0.02),
        Anomaly(
            211,
            Kind.INTRUDER,
            "crawling_woman",
            lambda s: s.add(figures.figure(figures.CRAWLING, m.SHROUD, hair_length=0.9, veil=1.0).at(1.3, 7.0, 0, 180)),
            level=COOP,
            coop=Coop.ROLE,
            reach=0.02,
            sounds=(Sound("AnomalyDrag"),),
        ),
    ],
)
