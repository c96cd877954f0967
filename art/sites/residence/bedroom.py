"""The daughter's room: the night light, the bed made up over a shape, the wardrobe that will not stay shut."""

import numpy as np

from art.description import (
    COOP,
    EXTRA,
    HARD,
    Ambience,
    Anomaly,
    Display,
    Fault,
    Grade,
    Insert,
    Kind,
    Malfunction,
    Moment,
    Room,
    Sound,
)
from art.kit import architecture as a
from art.kit import cloth, dwelling as d, figures, household, lights, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import ball, span, tube


WIDTH, DEPTH, HEIGHT = 3.8, 3.6, 2.45
BED = (0.85, 2.6)
LIGHT = (0.04, 1.35, 0.35)
DUVET = m.printed("#c87a9a", "flowers", 0.45)


def shell():
    """The window over the bed on the west, the wardrobe on the north, and the door to the landing ajar on the east."""
    return group(
        a.boards((0, 0), (WIDTH + 2, DEPTH), d.LAMINATE.coloured("#9a7e5e"), width=0.19, along="x"),
        a.wall(DEPTH, HEIGHT, d.NURSERY_WALL, [(1.0, 2.2, 1.0, 2.1)]).along((0, 0), (0, DEPTH)),
        d.window(1.2, 1.1, 0.35).at(0.6).along((0.02, 1.0), (0.02, 2.2), 1.0),
        a.wall(WIDTH, HEIGHT, d.NURSERY_WALL).at(0, DEPTH),
        a.wall(DEPTH, HEIGHT, d.NURSERY_WALL, [(1.1, 1.95, 0, 2.04)]).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.wall(WIDTH, HEIGHT, d.NURSERY_WALL).along((WIDTH, 0), (0, 0)),
        a.slab((-0.1, -0.1), (WIDTH + 2, DEPTH + 0.1), d.EMULSION.but(grime=0.2), HEIGHT),
        household.mark(pictures.stain("#3a3020", 6, 0.35), 0.8, 0.5).at(0.5, DEPTH - 0.01, 2.0),
        a.wall(9, 5, m.glowing("#e8b070", 0.1)).along((-6, -3), (-6, 7)),
        # The landing, dark but for the glass of the bathroom door.
        a.wall(3, HEIGHT, d.EMULSION).along((WIDTH + 1.4, 0), (WIDTH + 1.4, 3)),
        d.door(0.8, 2.0, d.GLOSS_WHITE, 0, d.FROSTED).at(WIDTH + 1.38, 1.0, 0, 90),
    )


def toys():
    return group(
        d.blocks(9, 4, 0.5, tower=3).at(2.6, 1.6),
        d.teddy(m.COTTON.coloured("#d8c0a0"), seed=2).at(3.4, 2.9, 0, 190),
        d.crayons(8, 2).at(2.3, 2.2),
        d.paper_sheet(d.drawing(2)).at(2.2, 2.1, 0.003, 20),
        d.toy_car("#3f9a4a", 1.4).at(3.0, 1.1, 0, 70),
        cloth.heap(0.5, 0.4, m.printed("#e2b429", "crosses", 0.3), seed=4).at(3.6, 1.6),
        household.books(4, 6).at(3.05, DEPTH - 0.2, 0.71),
        d.bunting(1.6, 9, 0.12).at(0.04, 2.6, 2.25, 90),
        d.rug(1.6, 1.1, m.printed("#6a9ac8", "flowers", 0.6)).at(2.6, 1.8),
        d.desk(0.9).at(3.3, DEPTH - 0.28),
        d.dining_chair(seat=m.COTTON.coloured("#e2b429")).scaled(0.8).at(3.2, DEPTH - 0.75, 0, 190),
        household.basket(0.2, 0.22, m.WICKER).at(1.9, 0.6),
        d.ceiling_light().at(2.1, 1.9, HEIGHT),
        d.smoke_alarm().at(1.4, 1.2, HEIGHT),
        d.socket().at(1.7, DEPTH - 0.04, 0.3),
        # Her timetable and a photograph over the bed; her school bag, packed, on the desk; books by the bed.
        household.poster(pictures.calendar("じかんわり"), 0.36, 0.46).at(0.95, DEPTH - 0.02, 1.22),
        d.picture_frame(d.photo(6), 0.24, 0.18).at(0.45, DEPTH - 0.02, 1.45),
        school_bag().at(3.55, DEPTH - 0.28, 0.71, 170),
        household.books(3, 11).at(0.7, 1.35, 0, 25),
        d.paper_sheet(d.drawing(9), 0.3, 0.21).at(0.95, 1.25, 0.003, -40),
        cloth.heap(0.4, 0.3, m.COTTON.coloured("#d8c8e0"), 0.08, seed=7).at(1.55, 0.75),
    )


def school_bag():
    """The stiff red satchel of a primary schoolgirl, its flap shut, a charm on the strap."""
    leather = m.RED_LACQUER.but(colour="#9a2a22", gloss=0.6, roughness=0.35)
    return group(
        span((-0.12, -0.1, 0), (0.12, 0.08, 0.3), leather, bevel=0.03),
        span((-0.125, -0.112, 0.08), (0.125, -0.095, 0.31), leather, bevel=0.02),
        span((-0.02, -0.118, 0.12), (0.02, -0.11, 0.16), d.STAINLESS),
        tube([(-0.08, 0.08, 0.28), (-0.08, 0.14, 0.2), (-0.08, 0.09, 0.02)], 0.012, leather),
        ball(0.02, m.PLASTIC.coloured("#e2b429"), (0.09, -0.12, 0.22)),
    )


def night_light():
    return group(
        d.night_light().at(*LIGHT, 90), lights.point((LIGHT[0] + 0.12, LIGHT[1], LIGHT[2] + 0.05), 9, "#ffb860")
    )


def drawings():
    return group(
        household.poster(d.drawing(5), 0.3, 0.22).at(3.0, DEPTH - 0.02, 1.45),
        household.poster(d.drawing(6), 0.3, 0.22).at(3.35, DEPTH - 0.02, 1.25),
        household.poster(d.drawing(7), 0.3, 0.22).at(3.55, DEPTH - 0.02, 1.6),
    )


def door(ajar):
    return d.door(0.82, 2.04, d.GLOSS_WHITE, ajar).at(WIDTH, DEPTH - 1.95, 0, 90)


def build():
    scene = Scene(Camera((WIDTH - 0.22, 0.22, 2.25), (1.4, 2.6, 0.3), 17), Look(exposure=0.45, fill=0.02))
    scene.add(shell(), toys())
    scene.add(
        lights.spot((-4.0, 1.6, 3.0), (1.2, 2.0, 0.4), 1500, "#ffc27a", 22, 0.02),
        lights.point((WIDTH + 1.0, 1.5, 2.2), 3, "#c8d8ff"),
    )
    return scene.add(
        night_light=night_light(),
        drawings=drawings(),
        bed=d.bed(0.95, 2.0, DUVET).at(*BED),
        wardrobe=d.wardrobe(1.1, 2.0, ajar=12).at(2.1, DEPTH - 0.3),
        white_bear=d.teddy(m.COTTON.coloured("#e6e0d6"), seed=5).scaled(0.8).at(3.45, 2.7, 0, 210),
        door=door(75),
        slippers=d.shoes("#e88aa0", 0.5).at(1.5, 1.2, 0, 160),
    )


def asleep_under_the_duvet(scene):
    """The bed is made up over someone lying face down in it, quite still. Black hair spreads over the pillow, and a
    grey arm hangs out over the edge of the bed."""
    body = (
        (0.03, 0.4, 0.24, 0.12),
        (0.03, 0.16, 0.22, 0.1),
        (0.02, -0.1, 0.22, 0.12),
        (0.03, -0.36, 0.19, 0.09),
        (0.03, -0.6, 0.16, 0.065),
        (0.03, -0.8, 0.12, 0.05),
    )
    scene.remove("bed").add(bed=d.bed(0.95, 2.0, DUVET, body).at(*BED))
    x, y = BED
    scene.add(figures.hair((x + 0.02, y + 0.7, 0.66), (-35, 180, 20), 1.0, 1.0, floor=-0.055, seed=6))
    skin = m.DROWNED_SKIN.coloured("#a0a8a4")
    wrist = (x + 0.56, y + 0.0, 0.4)
    scene.add(figures.limb((x + 0.24, y + 0.36, 0.62), (x + 0.44, y + 0.14, 0.6), wrist, skin, 0.8))
    scene.add(figures.hand(wrist, (0.06, -0.08, -1), skin, curl=0.3, spread=0.25, back=(1, 0, 0.1), size=0.9))


def teddy_back(scene):
    """The bear that went missing downstairs sits on her rug, facing the camera."""
    scene.add(d.teddy().at(2.0, 1.5, 0.012, 51))


def wardrobe_watcher(pose, y, veil, x):
    def change(scene):
        scene.remove("wardrobe").add(wardrobe=d.wardrobe(1.1, 2.0, ajar=60).at(2.1, DEPTH - 0.3))
        watcher = figures.figure(pose, m.COTTON.coloured("#d8d0c8"), hair_length=0.9, veil=veil, seed=7).scaled(0.9)
        scene.add(watcher.at(x, y, 0, 0))

    return change


def wardrobe_open(scene):
    scene.remove("wardrobe").add(wardrobe=d.wardrobe(1.1, 2.0, ajar=60).at(2.1, DEPTH - 0.3))


def muddy_handprints(scene):
    places = ((1.25, 0.25), (1.42, 0.42), (1.3, 0.58), (1.5, 0.74), (1.36, 0.9), (1.55, 1.02))
    prints = (household.mark(pictures.handprint("#22160c", i), 0.17, 0.17) for i in range(len(places)))
    scene.add(mark.at(0.012 + 0.001 * i, y, z, 90) for i, (mark, (y, z)) in enumerate(zip(prints, places)))


def standing_by_the_wardrobe(scene):
    scene.add(figures.child(figures.STANDING, m.COTTON.coloured("#c8c0d0"), veil=0.8).at(3.2, 1.45, 0, 20))


ROOM = Room(
    "bedroom",
    build,
    loop=Sound("LocationRain", volume=0.35),
    ambience=(Ambience("AmbHouseSettle", 8),),
    anomalies=[
        Anomaly(
            301,
            Kind.INTRUDER,
            "someone_in_her_bed",
            asleep_under_the_duvet,
            reach=0.01,
            sounds=(Sound("AnomalyBreath", volume=0.6),),
        ),
        Anomaly(
            302, Kind.EXTRA_OBJECT, "teddy_in_her_room", teddy_back, reach=0.02
        ),
        Anomaly(
            303,
            Kind.OPEN_CLOSE,
            "wardrobe_open",
            wardrobe_open,
            inserts=(Insert(304, after=6),),
            reach=0.03,
            sounds=(Sound("AnomalyDoorCreak"),),
        ),
        Anomaly(
            304,
            Kind.INTRUDER,
            "wardrobe_open",
            wardrobe_watcher(figures.PEERING, DEPTH - 0.35, 0.9, 1.85),
            inserts=(Insert(305, Moment.REPORTING, 0.6),),
            reach=0.03,
            sounds=(Sound("AnomalyWhisper"),),
        ),
        Anomaly(
            305,
            Kind.INTRUDER,
            "wardrobe_open",
            wardrobe_watcher(figures.REACHING, DEPTH - 0.8, 0.7, 2.2),
            shake=True,
            reach=0.03,
            sounds=(Sound("AnomalyStingerHit"),),
        ),
        Anomaly(306, Kind.DISAPPEARANCE, "drawings_gone", lambda s: s.remove("drawings"), reach=0.01),
        Anomaly(308, Kind.EXTRA_OBJECT, "small_handprints", muddy_handprints, grade=Grade.SUBTLE, reach=0.015),
        Anomaly(
            307,
            Kind.MOVEMENT,
            "slippers_moved",
            lambda s: s.move("slippers", -0.3, 1.45, turn=-70),
            level=HARD,
            grade=Grade.SUBTLE,
            reach=0.015,
        ),
        Anomaly(309, Kind.GROWTH, "white_bear_grown", lambda s: s.grow("white_bear", 2.1), level=EXTRA, reach=0.03),
        Anomaly(
            310,
            Kind.CAMERA,
            "interference",
            Malfunction(Fault.OVERLAY, overlay=pictures.static(5)),
            level=EXTRA,
            sounds=(Sound("AnomalyTvStatic", volume=0.5),),
        ),
        Anomaly(
            311,
            Kind.INTRUDER,
            "warm_child",
            standing_by_the_wardrobe,
            level=COOP,
            display=Display.THERMOGRAPHY,
            reach=0.01,
            sounds=(Sound("AnomalyChildHum"),),
        ),
    ],
)
