"""Trees, grass and stones."""

from functools import cache

import numpy as np

from . import materials as m
from .geometry import Mesh, Shape, group, unit
from .noise import chance
from .shapes import cylinder, lump, ring, strands, surface, tube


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


@cache
def cedar(height=14.0, radius=0.35, seed=0, material=m.NEEDLES):
    """A tall straight conifer: a furrowed trunk bare to half its height, then sprays in drooping tiers."""
    random = chance("cedar", seed)
    lean = random.normal(0, 0.02, 2)
    trunk = tube(
        [(0, 0, -0.2), (lean[0] * height * 0.5, lean[1] * height * 0.5, height * 0.5), (*lean * height, height)],
        (radius * 1.25, radius * 0.8, radius * 0.08),
        m.CEDAR_BARK,
        1,
        16,
        folds=0.12,
        seed=seed,
    )
    parts, sprays = [trunk], []
    for z in np.linspace(height * 0.28, height * 0.97, 11):
        reach = (height - z) * 0.22 + 0.5
        for heading in random.uniform(0, 2 * np.pi, 4):
            tip = np.array([np.cos(heading) * reach, np.sin(heading) * reach, -reach * 0.25])
            root = np.array([*(lean * z), z])
            parts.append(tube([root, root + tip * 0.6 + (0, 0, 0.1), root + tip], 0.03, m.CEDAR_BARK, 1, 5))
            blob = root + tip * random.uniform(0.3, 1.0, (70, 1))
            sprays.append(blob + random.normal(0, 0.28, (70, 3)) * (1, 1, 0.35))
    parts.append(leaves(np.concatenate(sprays), 0.22, material, seed=seed))
    return group(parts)


@cache
def pine(height=6.0, radius=0.2, seed=0):
    """A crooked pine with flat clouds of needles at the ends of its limbs."""
    random, parts, clouds = chance("pine", seed), [], []
    bend = np.cumsum(random.normal(0, 0.25, (5, 3)) * (1, 1, 0), 0) + np.outer(np.linspace(0, 1, 5), (0, 0, height))
    bend[0] = 0
    parts.append(tube(bend, np.linspace(radius, radius * 0.3, 5), m.BARK.coloured("#4a3a2e"), 2, 12, folds=0.1))
    for i in range(7):
        root = bend[2 + i % 3] + (0, 0, random.uniform(-0.4, 0.3))
        heading = random.uniform(0, 2 * np.pi)
        reach = random.uniform(1.0, 2.2)
        tip = root + (np.cos(heading) * reach, np.sin(heading) * reach, random.uniform(0, 0.6))
        parts.append(tube([root, (root + tip) / 2 + (0, 0, 0.25), tip], radius * 0.3, m.BARK.coloured("#4a3a2e"), 1, 6))
        clouds.append(tip + random.normal(0, 1, (140, 3)) * (0.5, 0.5, 0.12) + (0, 0, 0.15))
    parts.append(leaves(np.concatenate(clouds), 0.12, m.NEEDLES.coloured("#2c3a22"), seed=seed))
    return group(parts)


def moss(width, depth, count=600, seed=0):
    """Low cushions of moss over an area centred on the origin, for stone, roots and the foot of walls."""
    random = chance("moss", seed)
    places = random.uniform(-0.5, 0.5, (count, 3)) * (width, depth, 0) + (0, 0, 0.01)
    return group(
        lump((size, size * 0.8, size * 0.25), m.MOSS, (seed, i), 0.3).at(x, y, z)
        for i, ((x, y, z), size) in enumerate(zip(places, random.uniform(0.06, 0.2, count)))
    )


def reeds(width, depth, count=400, height=1.1, seed=0):
    """Stiff stems at the water's edge, centred on the origin."""
    return grass(width, depth, count, height, m.LEAF.coloured("#4f5434"), seed)


def pond(radii=(2.4, 1.5), seed=0, rim=m.LICHEN_STONE):
    """Still black water a little below the origin, in a ring of stones, with lily leaves."""
    random = chance("pond", seed)
    angle = np.linspace(0, 2 * np.pi, 48, endpoint=False)
    wobble = 1 + 0.08 * np.sin(angle * 3 + seed) + 0.05 * np.cos(angle * 5)
    edge = np.stack([np.cos(angle) * radii[0], np.sin(angle) * radii[1]], 1) * wobble[:, None]
    water = surface([np.insert(edge * s, 2, 0.03, axis=1) for s in (0.0, 1.04)], m.POND_WATER, closed=True)
    bank = surface(
        [np.insert(edge * s, 2, z, axis=1) for s, z in ((1.0, 0.0), (1.06, 0.04), (1.2, 0.0))], m.EARTH, closed=True
    )
    stones = (
        rock((size, size * 0.8, size * 0.55), rim, (seed, i)).at(x * 1.08, y * 1.08, 0.0)
        for i, ((x, y), size) in enumerate(zip(edge[::2], random.uniform(0.35, 0.6, 24)))
    )
    pads = (
        cylinder(r, 0.004, m.LEAF.but(colour="#1f2a18", gloss=0.1)).at(x, y, 0.031)
        for x, y, r in zip(
            random.uniform(-0.6, 0.6, 9) * radii[0],
            random.uniform(-0.6, 0.6, 9) * radii[1],
            random.uniform(0.08, 0.16, 9),
        )
    )
    return group(water, bank, stones, pads)
