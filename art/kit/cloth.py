"""Cloth that hangs, lies in heaps or is thrown over things."""

import numpy as np

from . import materials as m
from .geometry import group
from .noise import step, waves
from .shapes import grid, pillow, surface, tube


def hanging(width, height, material=m.COTTON, folds=0.03, seed=0, wavelength=0.22):
    """A curtain or a towel that hangs from a level line centred on the origin."""
    u, v = grid(24, max(20, int(width * 70)))
    x, z = (u - 0.5) * width, -v * height
    y = folds * (0.35 + v) * waves(np.stack([x, z * 0.1], -1), wavelength, seed)
    x = x * (1 - 0.07 * v)
    uv = np.stack([u, 1 - v], -1) * material.scale if material.is_picture else None
    return surface(np.stack([x, y - folds, z + 0.012 * v * waves(x[..., None], 0.4, seed)], -1), material, uv=uv)


def noren(width, height, material=m.INDIGO, strips=3):
    """A split curtain on a pole centred on the origin."""
    pitch = width / strips
    flaps = (hanging(pitch * 0.98, height, material, 0.014, i).at((i + 0.5) * pitch - width / 2) for i in range(strips))
    return group(flaps, tube([(-width / 2 - 0.06, 0, 0), (width / 2 + 0.06, 0, 0)], 0.012, m.BAMBOO))


def hung_kimono(material, length=1.35, width=1.25):
    """A kimono spread on a pole centred on the origin."""
    sleeves = (hanging(width * 0.27, 0.55, material, 0.012, side).at(side * width * 0.36) for side in (-1, 1))
    collar = tube(
        [(-0.1, -0.06, -0.75), (0.07, -0.05, -0.1), (0, -0.04, 0.03), (-0.07, -0.05, -0.1), (0, -0.06, -0.4)],
        0.022,
        m.COTTON,
        flatten=0.3,
    )
    pole = tube([(-width / 2 - 0.08, 0, 0), (width / 2 + 0.08, 0, 0)], 0.012, m.BLACK_LACQUER)
    return group(hanging(width * 0.48, length, material, 0.024), sleeves, collar, pole)


def heap(width, depth, material=m.COTTON, height=0.1, seed=0):
    """A garment dropped on the floor."""
    u, v = grid(50, 50)
    xy = np.stack([(u - 0.5) * width, (v - 0.5) * depth], -1)
    ridges = (1 - np.minimum(np.abs(waves(xy * (1, 0.5), 0.25, seed)), 1)) ** 2
    z = 0.004 + height * (0.3 + 0.7 * ridges) * step(0.62, 0.1, np.hypot(u - 0.5, v - 0.5))
    wander = np.stack([waves(xy, width * 0.9, (seed, axis)) for axis in range(2)], -1) * 0.09 * width
    return surface(np.dstack([xy + wander, z]), material, uv=xy)


def quilt(width, length, material, bulges=(), seed=0, thickness=0.09):
    """A padded cover lying on the origin, over `bulges` of (x, y, radius, height)."""

    def swell(points):
        lift = [
            height * np.exp(-((np.hypot(*(points[:, :2] - (x, y)).T) / radius) ** 2.4))
            for x, y, radius, height in bulges
        ]
        rumple = 0.018 * np.abs(waves(points[:, :2], 0.7, seed))
        return points + np.outer(np.linalg.norm([*lift, rumple], 4, axis=0), (0, 0, 1))

    return pillow((width, length, thickness), material, seed, wrinkle=0.014).warped(swell)


def dust_sheet(width, depth, height, material=m.SHROUD, seed=0):
    """A sheet thrown over a box of that size."""
    u, v = grid(30, 160)
    around = np.stack([np.cos(u * 2 * np.pi), np.sin(u * 2 * np.pi)], -1)
    outline = np.sign(around) * np.abs(around) ** 0.3 * (width / 2, depth / 2)
    fall = np.clip((v - 0.25) / 0.7, 0, 1)
    folds = fall**0.7 * (0.03 + 0.09 * np.abs(waves(outline, 0.35, seed))) + 0.08 * step(0.93, 1, v)
    xy = outline * np.minimum(v / 0.25, 1)[..., None] + around * folds[..., None]
    return surface(np.dstack([xy, 0.012 + height * (1 - fall) + 0.006 * waves(xy, 0.3, seed)]), material)
