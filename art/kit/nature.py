"""Trees, grass and stones."""

from functools import cache

import numpy as np

from . import materials as m
from .geometry import Mesh, Shape, group, unit
from .noise import chance
from .shapes import lump, ring, strands, tube


def leaves(places, size=0.08, material=m.LEAF, flat=False, seed=0):
    """A leaf at each of the (n, 3) places, lying every way or, if `flat`, fallen."""
    random, count = chance("leaves", seed), len(places)
    squash = (1, 1, 0.12 if flat else 0.7)
    along = unit(random.normal(size=(count, 3)) * squash)
    across = unit(np.cross(along, random.normal(size=(count, 3)) * squash[2] + (0, 0, 1))) * 0.45
    corners = np.stack([-along, across, along, -across], 1) * size / 2 * random.uniform(0.6, 1.3, (count, 1, 1))
    triangles = (np.arange(count)[:, None, None] * 4 + np.array([(0, 1, 2), (0, 2, 3)])).reshape(-1, 3)
    points = (np.asarray(places)[:, None] + corners).reshape(-1, 3)
    tint = np.repeat(np.exp(random.normal(0, 0.35, count)), 18).reshape(-1, 3, 3)
    return Shape([Mesh(points, triangles, points[triangles][..., :2], tint, material)])


def fallen_leaves(width, depth, count=300, colour="#6b4a26", seed=0):
    places = chance("fallen", seed).triangular(-0.5, 0, 0.5, (count, 3)) * (width, depth, 0.01) + (0, 0, 0.012)
    return leaves(places, 0.09, m.LEAF.coloured(colour), True, seed)


def bush(radius=0.5, count=2500, material=m.LEAF, seed=0):
    random = chance("bush", seed)
    clumps = unit(random.normal(size=(30, 3))) * radius * 0.7
    clumps[:, 2] = np.abs(clumps[:, 2]) + radius * 0.15
    return leaves(
        clumps[random.integers(30, size=count)] + random.normal(0, radius * 0.16, (count, 3)), 0.08, material, seed=seed
    )


def grass(width, depth, count=1500, height=0.3, material=m.LEAF.coloured("#59603a"), seed=0):
    """Tufts over an area centred on the origin."""
    random = chance("grass", seed)
    tufts = random.uniform(-0.5, 0.5, (count // 25 + 1, 3)) * (width, depth, 0)
    roots = tufts[random.integers(len(tufts), size=count)] + random.normal(0, 0.03, (count, 3)) * (1, 1, 0)
    t = np.linspace(0, 1, 5)[None, :, None]
    lean, rise = random.normal(0, 0.35, (count, 1, 3)) * (1, 1, 0), random.uniform(0.4, 1, (count, 1, 1))
    return strands(roots[:, None] + height * rise * (t * (0, 0, 1) + lean * t**2), 0.004, material)


@cache
def tree(height=5.0, radius=0.16, foliage=40, material=m.LEAF, seed=0):
    """A spreading tree with `foliage` leaves to a twig; 0 leaves it bare."""
    random, limbs, tips = chance("tree", seed), [], []

    def grow(start, heading, length, girth, depth):
        path = start + np.cumsum(
            [np.zeros(3)] + [unit(heading + random.normal(0, 0.22, 3)) * length / 3 for _ in range(3)], axis=0
        )
        limbs.append(tube(path, np.linspace(girth, girth * 0.65, 4), m.BARK, 1, 12 if depth < 2 else 5))
        if depth == 4:
            tips.append(path[-1])
            return
        for fork in (3, 3, 2):
            grow(
                path[fork],
                unit(heading + random.normal(0, 0.55, 3) + (0, 0, 0.1)),
                length * 0.7,
                girth * 0.56,
                depth + 1,
            )

    grow(np.zeros(3), np.array([0, 0, 1.0]), height * 0.4, radius, 0)
    if foliage:
        places = np.repeat(tips, foliage, axis=0)
        limbs.append(leaves(places + random.normal(0, height * 0.05, places.shape), 0.14, material, seed=seed))
    return group(limbs)


def bamboo(height=5.0, seed=0):
    random = chance("bamboo", seed)
    nodes = (ring(0.036, 0.006, m.BAMBOO, z) for z in np.arange(0.3, height, 0.38))
    sprays = np.repeat(random.normal((0, 0, height * 0.7), (0.35, 0.35, height * 0.18), (18, 3)), 22, axis=0)
    culm = tube([(0, 0, 0), (0, 0, height)], 0.035, m.BAMBOO.coloured("#55663a"))
    return group(culm, nodes, leaves(sprays + random.normal(0, 0.12, sprays.shape), 0.15, seed=seed)).tilted(
        *random.normal(0, 3, 2)
    )


def rock(size=(0.6, 0.5, 0.35), material=m.MOSSY_STONE, seed=0):
    """Half sunk in the ground."""
    return lump(size, material, seed, 0.2, 0.35).at(z=-size[2] * 0.2)
