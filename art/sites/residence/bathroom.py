"""The bathroom and laundry: rain on the skylight over the bath, a wash left running, and the frosted shower screen."""

import numpy as np

from art.description import (
    Film,
    COOP,
    EXTRA,
    HARD,
    Ambience,
    Anomaly,
    Coop,
    Display,
    Fault,
    Grade,
    Kind,
    Malfunction,
    Room,
    Sound,
)
from art.kit import architecture as a
from art.kit import cloth, dwelling as d, figures, household, lights, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import lump, span, tube

WIDTH, DEPTH, HEIGHT = 3.8, 3.4, 2.4
TUB = (1.25, DEPTH - 0.42)
WASHER = (0.35, 1.3)
SKY = (1.25, DEPTH - 0.6)
WASHING = (2.0, 1.1)


def shell():
    return group(
        a.slab((-0.1, -0.1), (WIDTH + 0.1, DEPTH + 0.1), d.FLOOR_TILE, 0, 0.02),
        a.wall(WIDTH, HEIGHT, d.WALL_TILE).at(0, DEPTH),
        a.wall(DEPTH, HEIGHT, d.WALL_TILE).along((0, 0), (0, DEPTH)),
        a.wall(DEPTH, HEIGHT, d.WALL_TILE, [(0.5, 1.3, 0, 2.05)]).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.wall(WIDTH, HEIGHT, d.WALL_TILE).along((WIDTH, 0), (0, 0)),
        a.slab((-0.1, -0.1), (WIDTH + 0.1, SKY[1] - 0.5), d.EMULSION.but(grime=0.5), HEIGHT),
        a.slab((-0.1, SKY[1] - 0.5), (SKY[0] - 0.4, DEPTH + 0.1), d.EMULSION.but(grime=0.5), HEIGHT),
        a.slab((SKY[0] + 0.4, SKY[1] - 0.5), (WIDTH + 0.1, DEPTH + 0.1), d.EMULSION.but(grime=0.5), HEIGHT),
        a.slab((SKY[0] - 0.4, SKY[1] + 0.5), (SKY[0] + 0.4, DEPTH + 0.1), d.EMULSION.but(grime=0.5), HEIGHT),
        d.skylight(0.8, 1.0).at(*SKY, HEIGHT),
        a.slab((-3, -3), (7, 7), m.glowing("#1a2230", 0.3), HEIGHT + 3),
        household.mark(pictures.stain("#2a3a30", 3, 0.5, drips=True), 0.7, 0.7).at(0.4, DEPTH - 0.01, 1.6),
        household.mark(pictures.stain("#2a3a30", 8, 0.4), 0.6, 0.5).at(SKY[0], DEPTH - 0.011, 2.0),
        # The landing through the door, with the night light of the room across it.
        a.wall(3, HEIGHT, d.EMULSION).along((WIDTH + 1.3, DEPTH), (WIDTH + 1.3, 0)),
        a.boards((WIDTH, 0), (WIDTH + 1.3, DEPTH), d.LAMINATE),
    )


def fittings():
    return group(
        d.bathtub().at(*TUB),
        d.basin_unit().at(WIDTH - 0.3, 2.3, 0, -90),
        d.toothbrushes().at(WIDTH - 0.22, 2.62, 0.88),
        household.bottle(0.22, m.PLASTIC.coloured("#e8a0b0"), "あわ").at(WIDTH - 0.2, 2.0, 0.88),
        d.toilet().at(2.9, DEPTH - 0.25, 0, 0),
        span((2.55, DEPTH - 0.1, 0.9), (3.25, DEPTH, 1.02), d.GLOSS_WHITE),
        d.towel(0.5, 0.7, seed=1).at(WIDTH - 0.04, 1.45, 1.4, -90),
        d.towel(0.4, 0.55, m.COTTON.coloured("#e8a0b0"), 2).at(WIDTH - 0.04, 0.9, 1.3, -90),
        span((0.05, 0.3, 0.85), (0.65, 2.0, 0.9), d.WORKTOP),
        household.bottle(0.3, m.PLASTIC.coloured("#5a8ac8"), "洗剤").at(0.3, 1.9, 0.9),
        d.rug(0.75, 0.5, m.COTTON.coloured("#9ab8b0")).at(1.35, DEPTH - 1.1),
        d.bath_toy().at(TUB[0] + 0.7, TUB[1] - 0.32, 0.55, 30),
        d.bath_toy("#c8382a").at(TUB[0] + 0.6, TUB[1] - 0.34, 0.55, -20),
        household.bottle(0.2, m.PLASTIC.coloured("#e6e2d6"), "シャンプー").at(TUB[0] - 0.75, TUB[1] + 0.3, 0.55),
        d.ceiling_light().at(2.6, 1.2, HEIGHT),
        d.socket().at(0.04, 0.75, 1.1, 90),
        # The mop in its bucket, put away in the corner after the floor was last done.
        household.vessel([(0, 0), (0.12, 0), (0.145, 0.26)], m.PLASTIC.coloured("#3a7ab8")).at(0.22, 2.32),
        tube([(0.22, 2.32, 0.1), (0.05, 2.45, 1.35)], 0.012, d.STAINLESS),
        lump((0.2, 0.16, 0.14), m.COTTON.coloured("#c8c4b4"), 2, 0.3).at(0.22, 2.32, 0.1),
    )


def build():
    scene = Scene(Camera((WIDTH - 0.22, 0.22, 2.2), (1.3, 2.6, 0.3), 15.5), Look(exposure=0.3, fill=0.02))
    scene.add(shell(), fittings())
    scene.add(
        lights.area((SKY[0], SKY[1], HEIGHT + 0.4), (SKY[0] + 0.3, SKY[1] - 0.8, 0), 300, "#a9c4f0", 0.8),
        lights.point((WASHER[0] + 0.4, WASHER[1] + 0.12, 0.74), 0.6, "#7af0a0"),
        lights.point((WIDTH + 0.9, 1.0, 0.4), 8, "#ffb860"),
    )
    return scene.add(
        screen=d.shower_screen(0.8, 1.5).at(TUB[0] + 0.05, TUB[1] - 0.39, 0.55),
        washer=d.washing_machine().at(*WASHER, 0, 90),
        basket=d.laundry_basket(seed=2).at(0.45, 0.45),
        duck=d.bath_toy("#3f9a4a").at(TUB[0] + 0.5, TUB[1] - 0.33, 0.55, 10),
        washing=cloth.heap(0.7, 0.5, m.printed("#6a7a9a", "crosses", 0.4), 0.12, seed=5).at(*WASHING, 0, 20),
        cabinet=span((0, 0, 0), (0.5, 0.15, 0.6), d.GLOSS_WHITE).at(WIDTH - 0.2, 1.3, 1.6, 90),
    )


def behind_the_screen(scene):
    """A woman stands in the empty bath behind the frosted screen, her head bowed."""
    bather = figures.figure(figures.BROKEN_NECK, None, skin=m.DROWNED_SKIN, hair_length=0.8, veil=0.95, seed=8)
    scene.add(bather.at(TUB[0] + 0.35, TUB[1] + 0.02, 0.2, 0))


def breathing(scene, t):
    """The pile of washing on the floor rises and falls, slowly, as if someone lay breathing under it."""
    breath = 0.5 - 0.5 * np.cos(2 * np.pi * t)
    scene.grow("washing", 1 + 0.06 * breath, 1 + 0.06 * breath, 1 + 0.9 * breath)


def washer_open(scene):
    scene.remove("washer").add(washer=d.washing_machine("End", door_open=True).at(*WASHER, 0, 90))
    scene.add(d.cloth_trail(4).at(WASHER[0] + 0.3, WASHER[1] - 0.1, 0, 90))


def toys_in_a_row(scene):
    """Her bath toys stand in a line on the floor, all facing the bath."""
    colours = ("#e2b429", "#c8382a", "#3f9a4a", "#2f6fc0", "#e2b429")
    scene.add(
        d.bath_toy(colour).scaled(1.4).at(1.55 + 0.16 * i, 1.75 + 0.05 * i, 0.02, 180)
        for i, colour in enumerate(colours)
    )


def help_on_the_mirror(scene):
    words = household.mark(pictures.scrawl("たすけて", 0.5, "#3e4846"), 0.42, 0.85)
    scene.add(words.at(2.9, DEPTH - 0.012, 1.15))


def hair_from_the_basin(scene):
    """Long black hair wells up out of the basin and hangs down its front."""
    scene.add(figures.hair(length=1.1, veil=1.0, seed=4).at(WIDTH - 0.52, 2.3, 0.95))
    scene.add(figures.hair(length=0.6, veil=1.0, seed=5).scaled(1.2, 1.2, 0.3).at(WIDTH - 0.35, 2.3, 0.86))


def warm_handprints(scene):
    places = ((0.45, 1.15), (0.7, 1.4), (0.95, 1.18), (1.2, 1.45))
    prints = (household.mark(pictures.handprint("#f0f0f0", i), 0.2, 0.2) for i in range(len(places)))
    scene.add(mark.at(0.012 + 0.001 * i, y, z, 90) for i, (mark, (y, z)) in enumerate(zip(prints, places)))


ROOM = Room(
    "bathroom",
    build,
    loop=Sound("LocationWasher", volume=0.7),
    ambience=(Ambience("AmbDrip", 10), Ambience("AmbPipes", 6)),
    anomalies=[
        Anomaly(
            501, Kind.INTRUDER, "behind_the_screen", behind_the_screen, reach=0.02, sounds=(Sound("AnomalyTapRunning"),)
        ),
        Anomaly(502, Kind.OPEN_CLOSE, "washer_open", washer_open, reach=0.01),
        Anomaly(
            503,
            Kind.EXTRA_OBJECT,
            "toys_in_a_row",
            toys_in_a_row,
            grade=Grade.SUBTLE,
            reach=0.015,
            sounds=(Sound("AnomalySplash", volume=0.5),),
        ),
        Anomaly(504, Kind.EXTRA_OBJECT, "help_on_the_mirror", help_on_the_mirror, reach=0.01),
        Anomaly(
            509,
            Kind.FILM,
            "washing_breathes",
            Film(breathing, 12, 3.2),
            level=HARD,
            grade=Grade.SUBTLE,
            reach=0.01,
            sounds=(Sound("AnomalyBreath", volume=0.5),),
        ),
        Anomaly(
            505,
            Kind.CAMERA,
            "lens_warps",
            Malfunction(Fault.DISTORTION),
            level=HARD,
            sounds=(Sound("AnomalyCameraGlitch"),),
        ),
        Anomaly(
            506,
            Kind.MOVEMENT,
            "basket_tipped",
            lambda s: s.move("basket", 0.6, -0.2, turn=30, tilt=(0, 85)),
            level=EXTRA,
            reach=0.008,
        ),
        Anomaly(
            507,
            Kind.INTRUDER,
            "hair_from_the_basin",
            hair_from_the_basin,
            level=COOP,
            coop=Coop.LOCK,
            reach=0.02,
            sounds=(Sound("AnomalyGurgle"),),
        ),
        Anomaly(
            508,
            Kind.EXTRA_OBJECT,
            "warm_handprints",
            warm_handprints,
            level=COOP,
            display=Display.THERMOGRAPHY,
            reach=0.01,
        ),
    ],
)
