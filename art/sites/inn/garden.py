"""The back garden under snow: the stone lantern, the frozen pond, the laundry line and the bath house's chimney."""

import numpy as np

from art.description import COOP, HARD, Ambience, Anomaly, Coop, Display, Fault, Grade, Kind, Malfunction, Room, Sound
from art.kit import architecture as a
from art.kit import cloth, figures, household, lights, lodging, nature, pictures
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene
from art.kit.shapes import box, lump, span, tube


SNOW = m.PLASTER.but(colour="#a9b2bb", grime=0.25, bump=3, scale=3.0)
ICE = m.WATER.but(colour="#1a2226", roughness=0.12, bump=1)
LANTERN = (3.3, 4.5)
POND = (4.6, 3.6)
WIDTH, DEPTH = 8.0, 7.0


def house_side():
    """The guest wing's veranda on the west, its paper screens lit from within."""
    screens = [a.shoji(torn=t) for t in ([], [(1, 3)], [], [])]
    return group(
        span((-0.4, -1, 0), (0.6, DEPTH + 2, 0.45), m.GREY_WOOD),
        a.boards((-0.4, -1), (0.6, DEPTH + 2), z=0.45, width=0.16),
        a.timber_wall(DEPTH + 3, 3.2, m.PLASTER, [(1.0, 4.6, 0.45, 2.25)]).along((-0.5, -1), (-0.5, DEPTH + 2)).at(z=0),
        a.row_of(screens).along((-0.47, 0.0), (-0.47, 3.6), 0.45),
        a.wall(DEPTH + 3, 3.2, m.glowing("#b07a42", 0.5)).along((-1.2, -1), (-1.2, DEPTH + 2)),
        (box((0.1, 0.1, 2.8), m.GREY_WOOD, (0.55, y, 0)) for y in (-0.8, 1.8, 4.4, 7.0)),
        span((-0.6, -1, 2.8), (1.1, DEPTH + 2, 2.9), m.GREY_WOOD),
        lights.area((0.0, 1.8, 1.3), (2.0, 1.8, 1.0), 60, lights.FLAME, 2.5),
    )


def bath_house():
    """The plank bath house at the back, its chimney and a window of steam."""
    return group(
        a.plank_wall(4.5, 3.0, m.GREY_WOOD, [(1.0, 2.2, 1.4, 2.1)]).at(3.2, DEPTH + 0.5),
        a.lattice(1.2, 0.7, 6, 1, m.GREY_WOOD, 0.03, 0.04).at(4.2, DEPTH + 0.47, 1.4),
        a.wall(1.2, 0.7, m.glowing("#7d6a52", 0.35)).at(4.2, DEPTH + 0.7, 1.4),
        span((3.0, DEPTH + 0.3, 3.0), (7.9, DEPTH + 3, 3.1), SNOW),
        tube([(6.8, DEPTH + 1.0, 2.9), (6.8, DEPTH + 1.0, 4.4)], 0.12, m.IRON),
        household.firewood(1.4, 5, 0.45, seed=3).at(6.2, DEPTH + 0.25),
    )


def grounds():
    stones = ((1.3, 2.2), (1.9, 2.9), (2.2, 3.7), (3.2, 3.9), (3.9, 5.0), (4.3, 6.0))
    return group(
        a.ground((0.6, -2), (WIDTH + 4, DEPTH + 4), SNOW, 0.0, 0.06, 2.0),
        (lump((0.45, 0.38, 0.1), m.STONE, i, square=0.4).at(x, y, 0.02, 30 * i) for i, (x, y) in enumerate(stones)),
        lump((1.9, 1.3, 0.05), ICE, 3, 0.3).at(*POND, 0.02),
        (
            lump((0.5, 0.4, 0.35), m.MOSSY_STONE, 10 + i).at(POND[0] + 0.95 * np.cos(t), POND[1] + 0.7 * np.sin(t), 0)
            for i, t in enumerate((0.3, 1.4, 2.6, 3.6, 4.8))
        ),
        nature.tree(4.2, 0.15, 24, seed=12).at(5.8, 5.2),
        nature.bush(0.7, 1800, seed=5).at(2.0, 6.2),
        nature.bush(0.55, 1400, seed=6).at(6.8, 2.6),
        nature.bamboo(6.0, seed=7).at(7.5, 6.2),
        nature.bamboo(6.0, seed=8).at(8.2, 5.2),
        a.lattice(5.5, 1.8, 40, 3, m.BAMBOO, 0.03, 0.04).along((WIDTH, -1.0), (WIDTH, DEPTH)),
        nature.fallen_leaves(3.0, 2.0, 160, "#4a3a26", seed=4).at(3.5, 1.2, 0.03),
        lights.moon((-0.5, -0.7, -0.5), 0.55),
    )


def laundry():
    poles = (tube([(x, 1.0, 0), (x, 1.0, 2.0)], 0.03, m.BAMBOO) for x in (2.6, 5.4))
    line = tube([(2.6, 1.0, 1.95), (5.4, 1.0, 1.95)], 0.01, m.BAMBOO)
    towels = (lodging.towel(0.32, 0.7).at(x, 1.0, 1.95) for x in (3.4, 3.8, 4.9))
    return group(poles, line, towels)


def build():
    scene = Scene(Camera((6.6, -0.9, 2.9), (2.6, 4.0, 0.5), 17), Look(exposure=0.2, mist=0.011, mist_colour="#1f242b"))
    scene.add(house_side(), bath_house(), grounds(), laundry())
    scene.add(lights.point((*LANTERN, 1.05), 14, lights.FLAME, 0.05))
    return scene.add(
        lantern=lodging.stone_lantern(height=1.6).at(*LANTERN),
        yukata=cloth.hung_kimono(m.printed("#2f3c58", "waves", 0.25), 1.2, 1.1).at(4.4, 1.0, 1.95),
        geta=lodging.geta(200).at(0.95, 1.6, 0.09),
        shovel=group(tube([(0, 0, 0.1), (0, 0, 1.3)], 0.02, m.PALE_WOOD), box((0.3, 0.02, 0.36), m.TIN, (0, 0, 0)))
        .tilted(y=-14)
        .at(0.8, 5.6),
    )


def by_the_lantern(scene):
    pose = figures.STANDING.but(head=(0.02, -0.12, 1.46), nod=(40, 8, 0))
    scene.add(
        figures.figure(pose, m.SHROUD, hair_length=0.95, veil=1.0, gape=0.0).at(
            LANTERN[0] + 0.55, LANTERN[1] + 0.35, 0, 200
        )
    )


def footprints_in_the_snow(scene):
    """Bare feet down from the veranda and away across the snow, each print a blue hollow."""
    steps = np.linspace(0, 1, 10)[:, None]
    path = (1 - steps) * (0.9, 1.25) + steps * (4.1, -0.3) + np.sin(steps * 5) * (0.05, 0.1)
    scene.add(household.footprints(path, "#1f2631", 1.2, z=0.1))


def at_the_bath_window(scene):
    scene.add(figures.severed_head((0, 0, 0), 0.6, 0.85, 0.6).at(4.75, DEPTH + 0.75, 1.72))


def under_the_ice(scene):
    body = figures.figure(figures.STANDING, m.SHROUD, hair_length=0.8, veil=0.3).tilted(x=-90)
    scene.add(body.at(POND[0] - 0.7, POND[1] - 0.1, -0.05, -80))


ROOM = Room(
    "garden",
    build,
    level=HARD,
    outdoor=True,
    tone_volume=0.5,
    loop=Sound("LocationDraught", volume=0.8),
    ambience=(Ambience("AmbOwl", 6, outdoor=True), Ambience("AmbTwig", 8, outdoor=True)),
    anomalies=[
        Anomaly(
            601,
            Kind.INTRUDER,
            "woman_by_lantern",
            by_the_lantern,
            level=HARD,
            reach=0.02,
            sounds=(Sound("AnomalyStepsGravel", afar=True),),
        ),
        Anomaly(
            602, Kind.MOVEMENT, "shovel_moved", lambda s: s.move("shovel", 1.1, -3.7, turn=50), level=HARD, reach=0.02
        ),
        Anomaly(603, Kind.DISAPPEARANCE, "robe_gone_from_line", lambda s: s.remove("yukata"), level=HARD, reach=0.02),
        Anomaly(
            604,
            Kind.EXTRA_OBJECT,
            "footprints_in_snow",
            footprints_in_the_snow,
            level=HARD,
            grade=Grade.SUBTLE,
            reach=0.01,
        ),
        Anomaly(
            605,
            Kind.INTRUDER,
            "face_at_bath_window",
            at_the_bath_window,
            level=COOP,
            coop=Coop.LOCK,
            reach=0.02,
            sounds=(Sound("AnomalyWindowTap"),),
        ),
        Anomaly(
            606,
            Kind.INTRUDER,
            "under_the_ice",
            under_the_ice,
            level=COOP,
            display=Display.THERMOGRAPHY,
            reach=0.02,
        ),
        Anomaly(
            607,
            Kind.CAMERA,
            "frost_on_lens",
            Malfunction(Fault.OVERLAY, overlay=pictures.scratches("#d8e0e8", seed=3)),
            level=COOP,
            coop=Coop.JOINT,
        ),
    ],
)
