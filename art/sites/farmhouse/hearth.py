"""The living room: a sunken hearth under sooted beams, and a supper that nobody cleared away."""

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
from art.kit import cloth, devotional, figures, furniture, household, lights, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import ball, lump, prism, scatter, tube

WIDTH, DEPTH, HEIGHT = 5.4, 4.5, 3.2
FIRE = (2.6, 2.3)
LAMP = (3.2, 2.75, 2.2)
STRAW_MAT = m.TATAMI.but(colour="#8c7a52", scale=1.6)


def shell():
    """Paper screens on the west, the way to the back room on the north, beams overhead."""
    screens = [a.shoji(torn=torn) for torn in ([(0, 1)], [(2, 0)], [], [(1, 5), (2, 1)])]
    return group(
        a.boards((0, 0), (WIDTH, DEPTH), along="x"),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, [(0.5, 4.1, 0, 1.8)], m.SOOTED_WOOD).along((0, 0), (0, DEPTH)),
        a.row_of(screens).along((-0.02, 0.5), (-0.02, 4.1)),
        a.timber_wall(WIDTH, HEIGHT, m.PLASTER, [(2.0, 3.8, 0, 1.8)], m.SOOTED_WOOD).at(0, DEPTH),
        a.timber_wall(DEPTH, HEIGHT, m.CLAY_WALL, timber=m.SOOTED_WOOD).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.wall(WIDTH, HEIGHT, m.CLAY_WALL).along((WIDTH, 0), (0, 0)),
        a.slab((-0.1, -0.1), (WIDTH, DEPTH + 3), m.SOOTED_WOOD, HEIGHT + 0.1),
        a.log_beam((-0.2, FIRE[1], 2.85), (WIDTH + 0.2, FIRE[1], 2.85), 0.14),
        a.plank_door().at(2.92, DEPTH + 0.03),
        nature.tree(3.4, 0.07, 5, seed=4).at(-1.3, 0.9, -0.9),
    )


def back_room():
    return group(
        a.tatami((0, DEPTH + 0.1), (WIDTH, DEPTH + 2.8)),
        a.row_of(a.fusuma() for _ in range(6)).at(0, DEPTH + 2.8),
        a.wall(2.8, HEIGHT).along((0, DEPTH), (0, DEPTH + 2.8)),
        furniture.floor_lantern(0.5).at(1.0, DEPTH + 2.3),
        lights.point((1.0, DEPTH + 2.3, 0.5), 9, lights.FLAME, 0.08),
    )


def fireplace():
    kerb = a.frame(1.15, 1.15, m.DARK_WOOD, 0.12, 0.1).at(-0.575, 0, -0.575).tilted(x=90).at(z=0.02)
    embers = scatter(lambda i: lump((0.05, 0.035, 0.03), m.glowing("#ff4a12", 0.5 + i % 4), i), 16, 0.3, 0.3)
    logs = (
        tube([(0.07, 0, 0.05), (0.4, 0.02, 0.03)], 0.028, m.BARK.coloured("#1e1a17")).at(turn=t)
        for t in (20, 95, 170, 250, 310)
    )
    pole = tube([(0, 0, 1.12), (0, 0, 2.85)], 0.022, m.BAMBOO.coloured("#3f2f19"))
    tongs = (tube([(0.33, y, 0), (0.4, y * 1.2, 0.32)], 0.005, m.IRON) for y in (-0.3, -0.33))
    return group(
        kerb,
        a.ground((-0.46, -0.46), (0.46, 0.46), m.ASH, 0.025, 0.012, 0.3),
        group(embers, logs).at(z=0.03),
        tongs,
        pole,
    )


def pot_hook():
    """Hangs from the origin, with its carved fish and the kettle."""
    fish = prism(
        [
            (-0.2, 0),
            (-0.1, 0.06),
            (0.05, 0.05),
            (0.15, 0.015),
            (0.22, 0.06),
            (0.2, -0.06),
            (0.14, -0.02),
            (-0.08, -0.06),
        ],
        0.035,
        m.DARK_WOOD,
    )
    return group(
        tube([(0, 0, 0), (0, 0, -0.5)], 0.008, m.IRON),
        (fish + ball(0.012, m.VOID, (-0.14, -0.016, 0.012))).tilted(y=14).at(0.05, 0, -0.15, 50),
        household.kettle(0.15).at(0, 0, -0.86, 200),
    )


def clutter():
    crockery = (
        household.plates(5),
        household.bowl(),
        household.cup(),
        household.bowl(0.07, m.RED_LACQUER),
        household.plates(3),
    )
    return group(
        (
            a.tatami_mat(1.5, 0.8, STRAW_MAT, STRAW_MAT).at(x, y, 0.012, turn)
            for x, y, turn in ((1.55, 2.3, 92), (2.65, 1.25, -3))
        ),
        furniture.cupboard().at(4.6, DEPTH - 0.28),
        (each.at(4.2 + 0.2 * i, DEPTH - 0.3, z) for z in (0.76, 1.205) for i, each in enumerate(crockery)),
        furniture.radio().at(4.3, DEPTH - 0.28, 1.65),
        household.crate(0.4, 0.3, 0.22, label="薬").at(4.9, DEPTH - 0.28, 1.65, 6),
        furniture.chest(0.95, 1.0).at(1.35, DEPTH - 0.3),
        (devotional.peg_doll(height).at(x, DEPTH - 0.25, 1.0) for x, height in ((1.0, 0.26), (1.11, 0.19))),
        furniture.wall_shelf(1.1).at(1.2, DEPTH - 0.04, 2.05),
        devotional.house_shrine().at(1.2, DEPTH - 0.18, 2.05),
        (household.hanging_string(0.55 + 0.1 * (i % 3)).at(0.14, 2.9 + 0.17 * i, 2.55) for i in range(6)),
        household.basket(0.24, 0.16).at(3.55, 3.3),
        household.firewood(0.35, 3, 0.5).at(3.55, 3.3, 0.03, 40),
        household.bottle().at(1.85, 1.45, 0.012),
        household.bottle().tilted(y=90).at(1.5, 1.2, 0.06, 160),
        household.cup().at(2.0, 1.6, 0.012),
        household.newspaper().at(3.75, 1.55, 0, 25),
        household.books(4).at(0.45, 0.95),
        household.tea_set().at(3.45, 2.55, 0, 80),
        cloth.heap(0.7, 0.55, m.printed("#2c3752", "crosses")).at(0.75, 1.75),
        household.shards(16, 0.35, m.PLASTER).at(3.9, DEPTH - 0.5),
        household.floor_mark(pictures.stain(seed=3, strength=0.55), 0.8, 0.7).at(1.6, 1.3, 0.012),
        household.mark(pictures.cobweb(), 0.7, 0.7).at(0.4, DEPTH - 0.3, 2.4, 40),
        devotional.talisman("火之用心").at(1.95, DEPTH - 0.04, 1.25),
        furniture.cushion(m.INDIGO, 1).at(1.55, 2.35, 0.012, 5),
        furniture.cushion(m.INDIGO, 2).at(2.6, 1.15, 0.012, -8),
    )


def build():
    scene = Scene(Camera((4.45, 0.25, 2.3), (2.0, 3.2, 0.72), 19), Look(exposure=0.2))
    scene.add(shell(), back_room(), fireplace().at(*FIRE), clutter(), furniture.pendant_lamp(1.2).at(*LAMP))
    scene.add(lights.point(LAMP, 95), lights.spot((-5.5, 1.0, 2.6), (0, 2.3, 1.0), 1150, lights.MOON, 55, 0.06))
    return scene.add(
        hook=pot_hook().at(*FIRE, 1.15),
        television=furniture.television().at(0.45, 3.95, 0, 50),
        clock=furniture.wall_clock().at(3.65, DEPTH - 0.05, 2.36),
        doll=devotional.doll(0.5).at(1.52, DEPTH - 0.3, 1.0, 20),
        small_cushion=furniture.cushion().scaled(0.8).at(2.65, 3.6, 0, 4),
        small_meal=household.meal().at(2.65, 3.12, 0, 180),
        ball=household.thread_ball(0.085).at(4.15, 2.95),
    )


def swinging_kettle(scene, t):
    scene.move("hook", tilt=np.array([-11, 14]) * np.cos(np.pi * t))


def figure_on_television(scene):
    scene.swap("television", furniture.television(m.picture(pictures.static(figure=True), glow=1.6, grime=0)))


def behind_the_screens(pose, distance, y):
    return lambda scene: scene.add(figures.figure(pose, None, hair_length=0.4).at(-distance, y, 0.12, 90))


def through_the_screens(scene):
    scene.add(figures.figure(figures.REACHING, veil=0.7, gape=1.0).at(0.55, 1.95, 0, 68))


def handprints(scene):
    places = ((3.1, 0.35, 12), (3.45, 0.55, -20), (3.2, 0.8, 5), (3.58, 0.88, -8), (3.15, 1.15, 25), (3.5, 1.22, 0))
    marks = (
        household.mark(pictures.handprint("#b9b4a6", i), 0.26, 0.26).tilted(y=lean)
        for i, (*_, lean) in enumerate(places)
    )
    scene.add(mark.at(x, DEPTH - 0.001 * i, z) for i, (mark, (x, z, _)) in enumerate(zip(marks, places)))


ROOM = Room(
    "hearth",
    build,
    loop=Sound("LocationEmbers"),
    ambience=(Ambience("AmbMice", 6),),
    anomalies=[
        Anomaly(101, Kind.DISAPPEARANCE, "doll_gone", lambda s: s.remove("doll"), pair=306),
        Anomaly(
            102,
            Kind.REPLACEMENT,
            "television_figure",
            figure_on_television,
            sounds=(Sound("AnomalyTvStatic", volume=0.6),),
        ),
        Anomaly(
            103,
            Kind.FILM,
            "kettle_swings",
            Film(swinging_kettle, 9, 2.8, bounce=True),
            grade=Grade.PLAIN,
            reach=0.02,
            sounds=(Sound("AnomalyRopeCreak"),),
        ),
        Anomaly(
            104,
            Kind.INTRUDER,
            "shadow_outside",
            behind_the_screens(figures.BROKEN_NECK, 0.45, 1.78),
            inserts=(Insert(105, after=5),),
            on_monitor=True,
        ),
        Anomaly(
            105,
            Kind.INTRUDER,
            "shadow_outside",
            behind_the_screens(figures.PRESSING, 0.31, 1.8),
            inserts=(Insert(106, Moment.REPORTING, 0.6),),
            sounds=(Sound("AnomalyWindowTap"),),
        ),
        Anomaly(
            106,
            Kind.INTRUDER,
            "shadow_outside",
            through_the_screens,
            shake=True,
            reach=0.03,
            sounds=(Sound("AnomalyStingerHit"),),
        ),
        Anomaly(107, Kind.GROWTH, "clock_grown", lambda s: s.grow("clock", 1.4), level=HARD, grade=Grade.SUBTLE),
        Anomaly(
            108,
            Kind.INTRUDER,
            "child_at_supper",
            lambda s: s.add(figures.child(figures.KNEELING).at(2.65, 3.6, 0.05, 15)),
            display=Display.INFRARED,
            sounds=(Sound("AnomalyChildHum", afar=True),),
        ),
        Anomaly(109, Kind.MOVEMENT, "ball_rolled", lambda s: s.move("ball", -0.3, 0.95, turn=70)),
        Anomaly(110, Kind.EXTRA_OBJECT, "ashen_handprints", handprints, level=COOP, coop=Coop.JOINT),
        Anomaly(111, Kind.CAMERA, "double_vision", Malfunction(Fault.DOUBLE_VISION), level=HARD),
    ],
)
