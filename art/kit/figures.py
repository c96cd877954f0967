"""People who should not be there. They frighten most when half seen: backlit, behind paper, at the light's edge."""

from dataclasses import dataclass, replace
from functools import cache

import numpy as np

from . import materials as m
from .geometry import group, rotation, unit
from .noise import chance, step, waves
from .shapes import ball, grid, strands, surface, tube

SKULL = np.array([0.073, 0.09, 0.112])


@dataclass(frozen=True)
class Pose:
    """Joint positions of an adult facing -y. Each limb is (elbow, wrist) or (knee, ankle); the first is on the -x side.

    `nod` is the head's turn about x (forwards), y (towards +x) and z. Derive poses with `but` and `blend`.
    """

    pelvis: tuple
    collar: tuple
    head: tuple
    arms: tuple
    legs: tuple
    nod: tuple = (0, 0, 0)

    def but(self, **changes):
        return replace(self, **changes)

    def blend(self, other, t):
        def mix(a, b):
            return tuple(map(mix, a, b)) if isinstance(a, tuple) else a + (b - a) * t

        return Pose(*map(mix, vars(self).values(), vars(other).values()))


def mirrored(*limb):
    """A pair of limbs from the one on the +x side."""
    return tuple((-x, y, z) for x, y, z in limb), limb


STANDING = Pose(
    (0, 0, 0.9),
    (0, -0.03, 1.38),
    (0.015, -0.09, 1.52),
    mirrored((0.21, 0, 1.05), (0.2, -0.07, 0.78)),
    mirrored((0.08, -0.02, 0.48), (0.08, 0.02, 0.06)),
    (14, 12, 0),
)
BROKEN_NECK = STANDING.but(head=(0.11, -0.06, 1.47), nod=(5, 62, 0))
REACHING = STANDING.but(arms=(((-0.2, -0.28, 1.2), (-0.16, -0.56, 1.25)), ((0.22, -0.2, 1.1), (0.18, -0.48, 1.08))))
PRESSING = STANDING.but(arms=(((-0.33, -0.1, 1.17), (-0.36, -0.2, 1.45)), ((0.32, -0.1, 1.1), (0.31, -0.2, 1.36))))
PEERING = STANDING.but(
    collar=(0.2, -0.03, 1.32),
    head=(0.35, -0.06, 1.4),
    nod=(0, 48, 0),
    arms=(((-0.05, 0, 1.1), (-0.1, -0.05, 0.82)), ((0.3, 0, 0.95), (0.3, -0.17, 1.1))),
)
HANGED = STANDING.but(collar=(0, 0, 1.38), head=(0.05, -0.1, 1.48), nod=(42, 28, 0))
KNEELING = Pose(
    (0, 0.08, 0.22),
    (0, -0.02, 0.7),
    (0, -0.1, 0.83),
    mirrored((0.21, 0, 0.4), (0.12, -0.2, 0.24)),
    mirrored((0.1, -0.32, 0.09), (0.07, 0.14, 0.05)),
    (24, 0, 0),
)
HUDDLED = Pose(
    (0, 0.12, 0.13),
    (0, -0.04, 0.58),
    (0, -0.16, 0.67),
    mirrored((0.23, -0.2, 0.42), (0.03, -0.38, 0.36)),
    mirrored((0.09, -0.26, 0.46), (0.08, -0.33, 0.06)),
    (18, 14, 0),
)
SITTING = Pose(
    (0, 0.05, 0.5),
    (0, 0.01, 0.98),
    (0.01, -0.06, 1.12),
    mirrored((0.2, -0.06, 0.72), (0.14, -0.28, 0.56)),
    mirrored((0.1, -0.42, 0.5), (0.1, -0.46, 0.06)),
    (34, 6, 0),
)
CRAWLING = Pose(
    (0.05, 0.5, 0.3),
    (0, 0.02, 0.36),
    (0, -0.14, 0.41),
    (((-0.42, 0, 0.46), (-0.4, -0.25, 0.04)), ((0.33, -0.25, 0.33), (0.24, -0.58, 0.04))),
    (((-0.33, 0.42, 0.08), (-0.25, 0.86, 0.07)), ((0.17, 0.88, 0.07), (0.2, 1.3, 0.08))),
    (-8, 24, 0),
)


@cache
def head(skin=m.SKIN, gape=0.4, stare=True):
    """A gaunt head centred on the origin. `gape` opens the mouth; `stare` sets eyes in the sunken sockets."""
    u, v = grid(72, 97)
    polar, around = v[:, :-1] * np.pi, (u[:, :-1] - 0.5) * 2 * np.pi
    sphere = np.stack([np.sin(polar) * np.sin(around), -np.sin(polar) * np.cos(around), -np.cos(polar)], -1)

    def feature(points, x, z, width, height, edge=1.0):
        distance = ((np.abs(points[..., 0]) - x) / width) ** 2 + ((points[..., 2] - z) / height) ** 2
        return np.exp(-(distance**edge)) * step(0, -0.03, points[..., 1])

    def mouth(points):
        return feature(points, 0, -0.064 - 0.012 * gape, 0.021 - 0.004 * gape, 0.003 + 0.024 * gape, 2.5)

    points = sphere * SKULL
    jaw = step(0, -0.11, points[..., 2])
    points[..., 0] *= 1 - 0.14 * jaw
    points[..., 1] -= 0.034 * jaw
    points[..., 2] -= 0.022 * gape * jaw
    relief = (
        (0.03, 0.004, 0.02, 0.015, 0.017),
        (0.028, 0.028, 0.03, 0.009, -0.005),
        (0, -0.008, 0.007, 0.024, -0.01),
        (0, -0.029, 0.012, 0.01, -0.016),
        (0.047, -0.022, 0.018, 0.012, -0.007),
        (0.042, -0.055, 0.016, 0.02, 0.01),
    )
    points[..., 1] += sum(depth * feature(points, *place) for *place, depth in relief) + 0.025 * mouth(points)

    def pallor(p):
        sockets = (1 - feature(p, 0.03, 0.003, 0.021, 0.017, 2.5)) * (1 - 0.75 * feature(p, 0.031, -0.006, 0.027, 0.03))
        hollows = (1 - 0.45 * feature(p, 0.042, -0.055, 0.018, 0.025)) * (
            1 - 0.8 * feature(p, 0.007, -0.039, 0.006, 0.004)
        )
        return sockets * hollows * (1 - mouth(p)) ** 2 * (1 - 0.5 * feature(p, 0, -0.068, 0.03, 0.012 + 0.03 * gape))

    face = surface(points, skin.but(gloss=skin.gloss * 0.3), closed=True).shaded(pallor)
    glints = (ball(0.0042, m.glowing("#d8dcd0", 0.5), (x, -0.07, 0.004), 4) for x in (-0.03, 0.03) if stare)
    return group(face, glints)


@cache
def painted_head(paint):
    """The smooth face of a doll or a mask: slit eyes and small red lips."""
    eyes = (ball((0.014, 0.006, 0.0055), m.BLACK_LACQUER, (x, -0.08, 0.0), 5) for x in (-0.028, 0.028))
    lips = ball((0.011, 0.006, 0.005), m.RED_LACQUER, (0, -0.078, -0.056), 5)
    return group(ball(SKULL, paint, detail=20), ball((0.008, 0.012, 0.018), paint, (0, -0.084, -0.02)), eyes, lips)


def hand(wrist, direction, skin=m.SKIN, curl=0.35, spread=0.2, back=(0, 0.3, 1), size=1.0):
    """A long-fingered hand that points along `direction`, the back of it towards `back`."""
    ahead = unit(direction)
    side = unit(np.cross(ahead, np.add(back, 1e-3)))
    axes = np.array([side, ahead, np.cross(side, ahead)]) * size
    parts = [tube([(0, -0.02, 0), (0, 0.03, 0), (0, 0.085, 0)], (0.02, 0.033, 0.037), skin, flatten=(0.8, 0.4, 0.3))]
    for place, base, length in (
        (-2.6, 0.025, 0.03),
        (-1.5, 0.08, 0.036),
        (-0.5, 0.085, 0.041),
        (0.5, 0.085, 0.038),
        (1.5, 0.078, 0.031),
    ):
        joints = [np.array([np.clip(place, -1.5, 1.5) * 0.018, base, 0])]
        for bend in np.arange(3) * curl * 1.5 - 0.15:
            joints.append(joints[-1] + length * unit((place * spread, np.cos(bend), -np.sin(bend))))
        parts.append(tube(joints, (0.0095, 0.009, 0.0075, 0.0045), skin, rounds=1, sides=9))
    grimy = group(parts).shaded(lambda points: 1 - 0.7 * step(0.12, 0.2, np.linalg.norm(points, axis=1)))
    return grimy.warped(lambda points: points @ axes + wrist)


def limb(root, joint, end, skin=m.SKIN, girth=1.0):
    """A wasted arm or, with a `girth` near 1.5, leg."""
    root, joint, end = np.array([root, joint, end], float)
    path = [
        root,
        (root + joint) / 2,
        0.1 * root + 0.9 * joint,
        joint,
        0.8 * joint + 0.2 * end,
        0.15 * joint + 0.85 * end,
        end,
    ]
    return tube(path, np.array([0.042, 0.035, 0.026, 0.034, 0.031, 0.018, 0.02]) * girth, skin)


def arm(shoulder, elbow, wrist, skin=m.SKIN, **hand_options):
    """An arm and its hand: enough, coming from a gap, to be an intruder."""
    hand_options.setdefault("direction", np.subtract(wrist, elbow))
    return limb(shoulder, elbow, wrist, skin) + hand(wrist, skin=skin, **hand_options)


def hair(centre=(0, 0, 0), nod=(0, 0, 0), length=0.65, veil=0.8, obstacles=(), floor=None, material=m.HAIR, seed=0):
    """Lank hair that falls over `obstacles`, spheres of (x, y, z, radius). `veil` is how far it hides the face."""
    random, turn = chance("hair", seed), rotation(*nod)[:3, :3]
    locks, each, steps = 130, 9, 26
    around, down = random.uniform(-np.pi, np.pi, locks), random.uniform(0.1, 1.2, locks)
    gap = np.interp(veil, (0, 0.5, 0.9, 1), (1.25, 0.8, 0.3, 0))
    parting = 0.4 * veil
    around = np.where(
        np.abs(around - parting) < gap,
        parting + np.sign(around - parting) * gap * random.uniform(1, 1.4, locks),
        around,
    )
    roots = np.stack([np.sin(down) * np.sin(around), -np.sin(down) * np.cos(around), np.cos(down)], 1)
    heading = np.stack([np.sin(around), -np.cos(around), np.zeros(locks)], 1) @ turn.T
    stride = length * random.uniform(0.7, 1.1, (locks, 1)) / steps
    shell = SKULL + random.uniform(0.004, 0.016, (locks, 1))
    path = [(roots * shell) @ turn.T + centre]
    for i in range(steps):
        sway = np.stack([waves(path[-1], 0.3, (seed, axis)) for axis in range(3)], 1)
        point = path[-1] + stride * unit(heading * 0.5 ** (i * length * 2) + (0, 0, -0.8) + 0.12 * sway)
        local = (point - centre) @ turn / shell
        point = np.where(
            np.linalg.norm(local, axis=1, keepdims=True) < 1, (unit(local) * shell) @ turn.T + centre, point
        )
        for *middle, radius in obstacles:
            inside = np.linalg.norm(point - middle, axis=1) < radius
            point[inside] = middle + unit(point[inside] - middle) * radius
        if floor is not None:
            low = point[:, 2] < floor + 0.008
            point[low] = (path[-1] + stride * unit((heading + sway) * (1, 1, 0)))[low]
        path.append(point)
    fan = np.interp(np.linspace(0, 1, steps + 1), (0, 0.5, 1), (0.004, 0.007, 0.004))[:, None]
    threads = np.repeat(np.stack(path, 1), each, axis=0) + random.normal(size=(locks * each, 1, 3)) * fan
    scalp = ball(SKULL * (1.06, 1.0, 0.86), material.but(gloss=0), (0, 0.012, 0.026)).tilted(*nod).at(*centre)
    return strands(threads, 0.0017, material) + scalp


def _robe(pose, shoulders, material, sash, seed):
    pelvis, collar = np.array(pose.pelvis), np.array(pose.collar)
    knees, ankles = np.mean(pose.legs, axis=0)
    spine = [collar + (collar - pelvis) * 0.08, *(collar + (pelvis - collar) * t for t in (0.02, 0.14, 0.4, 0.7, 1.05))]
    hem = ankles + unit(ankles - knees) * 0.03
    parts = [
        tube(
            [*spine, knees, hem],
            (0.045, 0.14, 0.2, 0.16, 0.135, 0.18, 0.165, 0.2),
            material,
            3,
            72,
            (1, 0.55, 0.5, 0.68, 0.75, 0.7, 0.72, 0.8),
            (0, 0.03, 0.06, 0.1, 0.06, 0.1, 0.17, 0.28),
            seed,
        ),
        tube([spine[3] * 0.4 + spine[4] * 0.6, spine[4] * 0.6 + spine[5] * 0.4], 0.158, sash, sides=24, flatten=0.76),
    ]
    for shoulder, (elbow, wrist) in zip(shoulders, np.array(pose.arms)):
        cuff = wrist + (elbow - wrist) * 0.3
        parts.append(
            tube(
                [collar - (0, 0, 0.04), shoulder, elbow, cuff], (0.04, 0.058, 0.062, 0.06), material, 3, 28, folds=0.25
            )
        )
        u, v = grid(12, 16)
        top = (shoulder + elbow) / 2 * (1 - u[..., None]) + cuff * u[..., None]
        sleeve = top - (v * (0.12 + 0.2 * np.sin(u * 2)))[..., None] * (0, 0, 1)
        sleeve[..., 0] += 0.018 * v * waves(np.stack([u, v * 0.2], -1), 0.4, seed)
        sleeve[..., 2] = np.maximum(sleeve[..., 2], 0.01)
        parts.append(surface(sleeve, material))
    return group(parts).shaded(
        lambda p: 1 - 0.65 * step(0.6, 0, np.linalg.norm(p - hem, axis=1) + 0.2 * waves(p, 0.25, seed))
    )


def _torso(pose, shoulders, skin):
    t = np.linspace(-0.03, 1.15, 40)
    spine = np.array(pose.collar) + np.outer(t, np.subtract(pose.pelvis, pose.collar))
    ribs = 1 + 0.04 * np.sin(t * 70) * step(0.62, 0.5, t)
    width = np.interp(t, (-0.03, 0.1, 0.5, 0.72, 0.98, 1.15), (0.05, 0.145, 0.13, 0.09, 0.14, 0.07)) * ribs
    return tube(spine, width, skin, 0, 20, 0.68) + tube([shoulders[0], pose.collar, shoulders[1]], 0.04, skin)


@cache
def figure(
    pose=STANDING,
    robe=m.SHROUD,
    sash=None,
    skin=m.SKIN,
    hair_length=0.65,
    veil=0.8,
    gape=0.4,
    hair_material=m.HAIR,
    head_size=1.0,
    face=None,
    seed=0,
):
    """A whole person, in a `robe` or, without one, gaunt and bare. With `hair_length` 0 the head is bald.

    A bare figure looks like a puppet in good light: give it `materials.DROWNED_SKIN` and keep it in the dark.
    """
    pelvis, collar, centre = np.array([pose.pelvis, pose.collar, pose.head])
    up = unit(collar - pelvis)
    side = unit(np.array([1.0, 0, 0]) - up * up[0])
    shoulders = [collar + s * 0.165 * side - 0.06 * up for s in (-1, 1)]
    parts = [tube([collar - 0.05 * up, collar + 0.04 * up, centre], (0.05, 0.034, 0.04), skin)]
    for s, shoulder, (elbow, wrist), (knee, ankle) in zip((-1, 1), shoulders, np.array(pose.arms), np.array(pose.legs)):
        direction = (wrist - elbow) * (1, 1, 0.1 if wrist[2] < 0.1 else 1)
        root = (shoulder + 3 * elbow) / 4 if robe else shoulder
        parts.append(arm(root, elbow, wrist, skin, direction=direction, back=(0.2 * s, 3 * direction[2], 0.5)))
        toes = ankle + ((0, -0.17, -0.045) if knee[2] - ankle[2] > 0.2 else unit(ankle - knee) * 0.17)
        parts.append(
            tube([ankle, (ankle + toes) / 2 - (0, 0, 0.01), toes], (0.03, 0.038, 0.036), skin, flatten=(1, 0.7, 0.3))
        )
        parts.append(limb(pelvis + s * 0.07 * side, knee, ankle, robe or skin, 1.4))
    parts.append(_robe(pose, shoulders, robe, sash or robe, seed) if robe else _torso(pose, shoulders, skin))
    parts.append((face or head(skin, gape)).scaled(head_size).tilted(*pose.nod).at(*centre))
    if hair_length:
        body = [(*(collar - up * d + side * x), 0.125) for d in (0.13, 0.25, 0.38) for x in (-0.07, 0.07)]
        body = [(*((np.array(b[:3]) - centre) / head_size), b[3] / head_size) for b in body]
        locks = hair((0, 0, 0), pose.nod, hair_length, veil, body, -centre[2] / head_size, hair_material, seed)
        parts.append(locks.scaled(head_size).at(*centre))
    return group(parts)


def child(pose=STANDING, robe=m.printed("#8c2a26", "flowers", 0.7), **options):
    """A child of about six, with bobbed hair."""
    options = {"hair_length": 0.21, "veil": 0.3, "gape": 0.0, "sash": m.COTTON.coloured("#9a8a55")} | options
    return figure(pose, robe, head_size=1.3, **options).scaled(0.66)


def severed_head(nod=(0, 0, 0), length=0.5, veil=0.5, gape=0.6, floor=None):
    """A head and its hair alone, centred on the origin, to look out of gaps and hang from ceilings."""
    return head(gape=gape).tilted(*nod) + hair(nod=nod, length=length, veil=veil, floor=floor)


def shrouded(height=1.6, material=m.SHROUD, seed=0):
    """Someone standing or, when `height` is about 0.9, sitting under a sheet."""
    hem = 0.3 if height > 1.2 else 0.42
    drop, lean, width, depth, folds = np.array(
        [
            (0.0, -0.11, 0.03, 1.1, 0),
            (0.012, -0.11, 0.08, 1.1, 0),
            (0.09, -0.1, 0.108, 1.15, 0.02),
            (0.21, -0.07, 0.1, 1.3, 0.14),
            (0.27, -0.04, 0.2, 0.7, 0.08),
            (0.36, -0.03, 0.235, 0.65, 0.12),
            (0.62, -0.03, 0.235, 0.75, 0.26),
            (height - 0.06, -0.06, hem - 0.04, 0.95, 0.36),
            (height - 0.01, -0.06, hem + 0.05, 1, 0.4),
        ]
    ).T
    sheet = tube(np.stack([0 * drop, 0 * drop, height - drop], 1), width, material, 2, 110, depth, folds, seed)
    return sheet.warped(lambda p: p + np.outer(np.interp(height - p[:, 2], drop, lean), (0, 1, 0)))


def shadow_of(shape):
    """The shape in dead black, to be seen only as an outline."""
    return shape.made_of(m.VOID)
