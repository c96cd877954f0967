"""The living room: the set left on, the sofa turned to it, toys on the rug, and street light through the blinds."""

from art.description import (
    COOP,
    EXTRA,
    HARD,
    Ambience,
    Anomaly,
    Coop,
    Fault,
    Film,
    Grade,
    Kind,
    Malfunction,
    Orbs,
    Room,
    Sound,
)
from art.kit import architecture as a
from art.kit import cloth, dwelling as d, figures, furniture, household, lights, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import span

WIDTH, DEPTH, HEIGHT = 5.6, 4.6, 2.5
ARCH = (3.7, 4.7)
SCREEN = (1.9, DEPTH - 0.25)
SOFA = (2.0, 2.2)
STREET = m.glowing("#e8b070", 0.6)


def shell():
    """The window on the west, the feature wall with the set on the north, and the arch into the hall."""
    return group(
        a.boards((0, 0), (WIDTH, DEPTH + 2.5), d.LAMINATE, width=0.19, along="x"),
        a.wall(DEPTH, HEIGHT, d.EMULSION, [(1.2, 3.0, 0.85, 2.2)]).along((0, 0), (0, DEPTH)),
        d.window(1.8, 1.35, None).at(0.9).along((0.02, 1.2), (0.02, 3.0), 0.85),
        span((0.02, 1.15, 0.8), (0.22, 3.05, 0.85), d.GLOSS_WHITE),
        a.wall(WIDTH, HEIGHT, d.FEATURE_WALL, [(ARCH[0], ARCH[1], 0, 2.1)]).at(0, DEPTH),
        a.wall(DEPTH, HEIGHT, d.EMULSION).along((WIDTH, DEPTH), (WIDTH, 0)),
        a.wall(WIDTH, HEIGHT, d.EMULSION).along((WIDTH, 0), (0, 0)),
        a.slab((-0.1, -0.1), (WIDTH + 0.1, DEPTH + 2.6), d.EMULSION.but(grime=0.3), HEIGHT),
        (span((0, y - 0.01, 0), (WIDTH, y + 0.01, 0.08), d.GLOSS_WHITE) for y in (DEPTH - 0.02,)),
        span((0.0, 0, 0), (0.02, DEPTH, 0.08), d.GLOSS_WHITE),
        # Outside the window: the fence and the house across the road under the street lamp.
        a.wall(9, 5, STREET.but(glow=0.12)).along((-7, -3), (-7, 7)),
        span((-2.5, -2, 0), (-2.45, 7, 1.2), m.WOOD.coloured("#3a3028")),
    )


def hall_beyond():
    """The foot of the stairs and the front door, barely lit from the landing."""
    return group(
        a.wall(2.5, HEIGHT, d.EMULSION).along((ARCH[0] - 0.1, DEPTH), (ARCH[0] - 0.1, DEPTH + 2.5)),
        a.wall(2.5, HEIGHT, d.EMULSION).along((ARCH[1] + 1.2, DEPTH + 2.5), (ARCH[1] + 1.2, DEPTH)),
        a.wall(3.0, HEIGHT, d.EMULSION).at(ARCH[0] - 0.3, DEPTH + 2.5),
        a.stairs(0.95, 6, d.LAMINATE, 0.19, 0.25, solid=True).tilted().at(ARCH[0] + 0.55, DEPTH + 0.9),
        d.hooks_with_coats(3).at(ARCH[1] + 1.15, DEPTH + 1.6, 1.75, 90),
        d.shoes().at(ARCH[1] + 0.8, DEPTH + 0.8, 0, 80),
        d.shoes("#c8382a", 0.6).at(ARCH[1] + 0.75, DEPTH + 1.2, 0, 100),
    )


def screen(figure=False):
    return m.picture(d.glow_screen(2, figure), glow=1.5, grime=0)


def clutter():
    books = group(household.books(7, seed).at(0, 0, z) for seed, z in ((1, 0.02), (2, 0.42), (3, 0.82)))
    return group(
        d.media_unit().at(SCREEN[0], DEPTH - 0.22),
        d.socket(True).at(0.55, DEPTH - 0.04, 0.3),
        d.rug(2.6, 1.9).at(SOFA[0], 3.1),
        d.coffee_table().at(SOFA[0] + 0.05, 3.1),
        d.mug().at(SOFA[0] - 0.3, 3.0, 0.42),
        d.mug("#2a4a8a").at(SOFA[0] + 0.25, 3.25, 0.42, 60),
        d.remote().at(SOFA[0] + 0.05, 2.95, 0.42, 20),
        d.paper_sheet(pictures.newsprint(4), 0.36, 0.26).at(SOFA[0] + 0.4, 3.0, 0.422, 12),
        furniture.shelves(0.9, 1.2, 0.3, 3, m.PALE_WOOD).at(0.2, 3.65, 0, 90),
        books.at(0.2, 3.65, 0.0, 90),
        d.picture_frame(d.photo(1), 0.3, 0.22).at(0.06, 0.6, 1.5, 90),
        d.floor_lamp().at(0.35, 0.5),
        d.throw().tilted(x=-70).at(SOFA[0] + 0.6, SOFA[1] + 0.28, 0.6),
        d.blocks(12, 1, 0.6, tower=4).at(3.1, 1.7),
        d.toy_car("#c8382a").at(3.7, 2.1, 0, 30),
        d.crayons(7).at(2.55, 1.35),
        household.basket(0.22, 0.25, m.WICKER.coloured("#a08a60")).at(3.3, 3.9),
        d.bunting(1.4, 8).at(*((ARCH[0] + ARCH[1]) / 2, DEPTH - 0.06, 2.22)),
        household.floor_mark(pictures.stain("#2a1a10", 5, 0.35), 0.4, 0.3).at(SOFA[0] + 0.7, 3.5, 0.014),
        d.glass_tumbler(0.3).at(SOFA[0] + 0.45, 3.3, 0.42),
        furniture.cushion(m.CRIMSON, 2).scaled(0.8).at(3.4, 2.9, 0, 30),
        cloth.heap(0.5, 0.4, m.printed("#8a5a7a", "flowers", 0.4), seed=3).at(5.0, 2.9, 0.42),
        d.toy_box(2).at(4.2, 3.95, 0, 180),
        d.house_plant(1.2, 2).at(5.25, 4.25),
        d.ceiling_light().at(2.4, 2.6, HEIGHT),
        d.smoke_alarm().at(3.6, 1.4, HEIGHT),
        d.phone(True).at(4.9, 2.7, 0.43, 30),
        d.shoes("#d8d0c0", 0.55).at(4.2, 1.6, 0, 140),
        household.newspaper(2).at(4.0, 3.3, 0.002, 40),
    )


def blinds(opening):
    return d.venetian_blind(1.74, 1.29, opening).at(0, -0.09, 0.03).at(0.9).along((0.02, 1.2), (0.02, 3.0), 0.85)


def drawing(stranger=False):
    return d.paper_sheet(d.drawing(0, stranger), 0.46, 0.33).at(2.75, 1.45, 0.003, -25)


def photo(grown=1.0):
    return d.picture_frame(d.photo(2), 0.5, 0.36).scaled(grown).at(0.9, DEPTH - 0.04, 1.45 - 0.1 * (grown - 1))


def build():
    scene = Scene(Camera((WIDTH - 0.25, 0.25, 2.3), (2.0, 3.3, 0.2), 17.5), Look(exposure=0.3, fill=0.02))
    scene.add(shell(), hall_beyond(), clutter())
    scene.add(
        lights.area((SCREEN[0], DEPTH - 0.7, 1.0), (SCREEN[0], 0, 0.6), 60, "#9ab8f0", 1.0),
        lights.spot((-3.5, 2.2, 3.6), (2.2, 2.0, 0.0), 2200, "#ffc27a", 30, 0.02),
        lights.point((ARCH[0] + 0.6, DEPTH + 2.0, 2.3), 6, lights.TUNGSTEN),
    )
    return scene.add(
        television=d.flat_screen(1.3, screen()).at(SCREEN[0], DEPTH - 0.25, 0.45),
        sofa=d.sofa(2.2, d.FABRIC, 2).at(*SOFA, 0, 180),
        teddy=d.teddy().at(2.35, 3.75, 0.012, 200),
        lamp=d.floor_lamp().at(3.3, 4.2),
        blinds=blinds(0.55),
        drawing=drawing(),
        photo=photo(),
        armchair=d.armchair().at(5.05, 2.9, 0, 250),
        cushion=furniture.cushion(m.COTTON.coloured("#c8a040"), 1)
        .scaled(0.7)
        .tilted(x=-70)
        .at(SOFA[0] - 0.6, SOFA[1] + 0.1, 0.62),
    )


def watcher_on_the_sofa(scene):
    """Someone sits where the family sat, facing the set, hair hanging down the back of the cushions."""
    sitter = figures.figure(figures.SITTING, m.COTTON.coloured("#9a968c"), hair_length=0.85, veil=0.95, seed=3)
    scene.add(sitter.at(SOFA[0] - 0.45, SOFA[1] - 0.05, 0.07, 180))


def lamp_leaning(scene):
    """The standard lamp by the arch leans over the room, as if someone had brushed past it."""
    scene.move("lamp", tilt=(0, -14))


def scrawl_on_the_wall(scene):
    """Low on the wall under the window, at a child's height, in red crayon that has run."""
    words = household.mark(pictures.scrawl("ママ\nどこ", 1.35, "#9a2a1a"), 0.95, 0.7)
    scene.add(words.at(0.012, 1.45, 0.1, 90))


ROOM = Room(
    "living",
    build,
    loop=Sound("LocationTelevision"),
    ambience=(Ambience("AmbCarPass", 6),),
    anomalies=[
        Anomaly(
            101,
            Kind.REPLACEMENT,
            "television_face",
            lambda s: s.remove("television").add(
                television=d.flat_screen(1.3, screen(True)).at(SCREEN[0], DEPTH - 0.25, 0.45)
            ),
            sounds=(Sound("AnomalyTvVoice", volume=0.7),),
        ),
        Anomaly(102, Kind.DISAPPEARANCE, "teddy_gone", lambda s: s.remove("teddy"), pair=302, reach=0.02),
        Anomaly(
            103,
            Kind.INTRUDER,
            "sofa_watcher",
            watcher_on_the_sofa,
            reach=0.03,
            on_monitor=True,
            sounds=(Sound("AnomalyBreath"),),
        ),
        Anomaly(104, Kind.MOVEMENT, "lamp_leans", lamp_leaning, grade=Grade.SUBTLE, reach=0.01),
        Anomaly(
            105,
            Kind.MOVEMENT,
            "armchair_turned",
            lambda s: s.move("armchair", turn=-95),
            grade=Grade.SUBTLE,
            reach=0.03,
        ),
        Anomaly(109, Kind.ORB, "orbs_by_the_set", Orbs("#bcd4ff", 7), sounds=(Sound("AnomalyOrb", volume=0.5),)),
        Anomaly(
            106,
            Kind.REPLACEMENT,
            "drawing_stranger",
            lambda s: s.remove("drawing").add(drawing=drawing(True)),
            level=HARD,
            grade=Grade.SUBTLE,
            reach=0.01,
        ),
        Anomaly(
            107,
            Kind.CAMERA,
            "picture_rolls",
            Malfunction(Fault.MOVE, roll=14),
            level=HARD,
            sounds=(Sound("AnomalyCameraGlitch"),),
        ),
        Anomaly(
            108,
            Kind.GROWTH,
            "photo_grown",
            lambda s: s.remove("photo").add(photo=photo(1.45)),
            level=EXTRA,
            grade=Grade.SUBTLE,
            reach=0.02,
        ),
        Anomaly(110, Kind.EXTRA_OBJECT, "scrawl_mama", scrawl_on_the_wall, level=COOP, coop=Coop.JOINT, reach=0.01),
    ],
)
