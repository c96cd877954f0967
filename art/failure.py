"""What shows on the dead monitor when a shift is lost. Assets/Mould/InGame/FailureEffect.mould sets it in motion."""

from functools import partial

from art.kit import architecture as a
from art.kit import figures, lights
from art.kit import materials as m
from art.kit.geometry import group
from art.kit.scene import Camera, Look, Scene

DARK = Look(fill=0.002, mist=0, saturation=0.45, bloom=0.1)
TUBE = "#c4e6d4"
WIDTH, LENGTH, HEIGHT = 1.5, 9.0, 2.3


def face():
    """As near as one's own reflection, and lit like it: by the tube, from below."""
    scene = Scene(Camera((0.0, -0.46, -0.05), (0, 0, -0.025), 30), DARK, "#000000")
    head = figures.severed_head(nod=(-6, 12, 0), veil=0.3, gape=1.0)
    return scene.add(head, lights.spot((0.14, -0.36, -0.38), (0, -0.05, 0), 4.5, TUBE, 50, 0.02))


def glass():
    """Behind the screen, with both hands on it."""
    scene = Scene(Camera((0, -1.0, 1.42), (0, 0, 1.42), 28), DARK, "#000000")
    pose = figures.PRESSING.but(head=(0.04, -0.14, 1.5), nod=(2, 26, 0))
    woman = figures.figure(pose, veil=0.45, gape=0.8)
    return scene.add(woman, lights.spot((-0.25, -0.95, 0.85), (0, -0.1, 1.5), 11, TUBE, 75, 0.04))


def corridor(pose, distance):
    """The passage outside the watchman's own door, and someone `distance` metres along it."""
    side = a.timber_wall(LENGTH, HEIGHT, m.PLASTER, bay=1.2)
    walls = group(
        a.boards((0, 0), (WIDTH, LENGTH)),
        side.along((0, 0), (0, LENGTH)),
        side.along((WIDTH, LENGTH), (WIDTH, 0)),
        a.ceiling((0, 0), (WIDTH, LENGTH), HEIGHT),
        a.row_of([a.shoji(torn=[(1, 2)]), a.shoji()]).at(-0.1, LENGTH),
    )
    scene = Scene(Camera((0.68, 0.2, 1.3), (0.75, LENGTH, 1.1), 24, roll=-3), DARK, "#000000")
    scene.add(walls, lights.point((0.75, LENGTH + 0.8, 1.3), 60, lights.MOON), lights.point((0.75, 4.4, 2.1), 9, TUBE))
    scene.add(lights.point((0.5, 0.2, 0.7), 2.2, TUBE))
    return scene.add(figures.figure(pose, veil=0.8, gape=1.0).at(0.72, distance))


SCENES = {
    "face": face,
    "glass": glass,
    "corridor_far": partial(corridor, figures.BROKEN_NECK, 7.5),
    "corridor_middle": partial(corridor, figures.BROKEN_NECK, 4.0),
    "corridor_near": partial(corridor, figures.REACHING, 1.55),
}
