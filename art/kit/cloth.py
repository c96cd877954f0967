"""Cloth that hangs, lies in heaps or is thrown over things."""

from functools import cache

import numpy as np

from . import materials as m
from .geometry import group, unit
from .noise import chance, step, waves
from .shapes import grid, pillow, surface, tube

# The two ends of every thread of a woven grid, in sets that share no point.
_THREADS = [
    ends
    for a, b in ((np.s_[0:-1:2], np.s_[1::2]), (np.s_[1:-1:2], np.s_[2::2]))
    for ends in ((np.s_[a, :], np.s_[b, :]), (np.s_[:, a], np.s_[:, b]))
]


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
    collar = tube([(-0.1, -0.06, -0.75), (0.07, -0.05, -0.1), (0, -0.04, 0.03), (-0.07, -0.05, -0.1), (0, -0.06, -0.4)],
                  0.022, m.COTTON, flatten=0.3)  # fmt: skip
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
        lift = [height * np.exp(-(np.hypot(*(points[:, :2] - (x, y)).T) / radius) ** 2.4) for x, y, radius, height in bulges]
        rumple = 0.018 * np.abs(waves(points[:, :2], 0.7, seed))
        return points + np.outer(np.linalg.norm([*lift, rumple], 4, axis=0), (0, 0, 1))

    return pillow((width, length, thickness), material, seed, wrinkle=0.014).warped(swell)


@cache
def drape(size, obstacles, material=m.SHROUD, seed=0, cells=56):
    """A round sheet let fall on `obstacles`, a tuple of spheres (x, y, z, radius), and held at the highest of them."""
    spheres = np.array(obstacles, float)
    peak = spheres[np.argmax(spheres[:, 2] + spheres[:, 3])]
    u, v = grid(cells, cells)
    x, y = 2 * u - 1, 2 * v - 1
    flat = np.stack([x * np.sqrt(1 - 0.5 * y**2), y * np.sqrt(1 - 0.5 * x**2)], -1) * size / 2
    threads = [(a, b, np.linalg.norm(flat[b] - flat[a], axis=-1, keepdims=True)) for a, b in _THREADS]
    points = np.dstack([flat + peak[:2], peak[2] + peak[3] - 0.01 + chance("drape", seed).normal(0, 0.003, u.shape)])
    held, start, previous = np.hypot(flat[..., 0], flat[..., 1]) < size / cells, points.copy(), points.copy()
    for _ in range(260):
        points, previous = points + (points - previous) * 0.96 - (0, 0, 0.0005), points
        for _ in range(5):
            _keep_weave(points, threads)
            points[held] = start[held]
        for *centre, radius in spheres:
            offset = points - centre
            inside = (offset**2).sum(-1) < radius**2
            points[inside] = centre + unit(offset[inside]) * radius
        points[..., 2] = np.maximum(points[..., 2], 0.01)
    return surface(_refined(_refined(points).swapaxes(0, 1)), material)


def _keep_weave(points, threads):
    for a, b, length in threads:
        pull = points[b] - points[a]
        pull *= 0.5 - 0.5 * length / np.maximum(np.linalg.norm(pull, axis=-1, keepdims=True), 1e-6)
        points[a] += pull
        points[b] -= pull


def _refined(rows):
    cuts = np.stack([0.75 * rows[:-1] + 0.25 * rows[1:], 0.25 * rows[:-1] + 0.75 * rows[1:]], 1)
    return cuts.reshape(-1, *rows.shape[1:])
