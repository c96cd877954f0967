"""The primitives that everything else is built from. Texture coordinates are in metres, grain running lengthwise."""

import itertools

import numpy as np

from .geometry import Mesh, Shape, group, unit
from .noise import chance, waves

WORN_EDGE = 1.7


def _chamfered_cube():
    """For each of 24 points its corner's signs and the axis of its face; then triangles, and which are chamfers."""
    points = [(signs, axis) for signs in itertools.product((-1, 1), repeat=3) for axis in range(3)]
    index = {point: i for i, point in enumerate(points)}

    def point(axes, signs, face):
        return index[tuple(signs[axes.index(axis)] for axis in range(3)), face]

    faces, chamfers = [], [[index[signs, axis] for axis in range(3)] for signs, _ in points[::3]]
    for axes in ((0, 1, 2), (1, 2, 0), (2, 0, 1)):
        a, b, _ = axes
        for s in (-1, 1):
            faces.append([point(axes, (s, u, v), a) for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))])
            for t in (-1, 1):
                chamfers.append([point(axes, (s, t, v), face) for v, face in ((-1, a), (1, a), (1, b), (-1, b))])
    triangles = np.array([(p[0], p[i], p[i + 1]) for p in faces + chamfers for i in range(1, len(p) - 1)])
    signs, on_face = np.array([s for s, _ in points]), np.eye(3)[[axis for _, axis in points]]
    corners = (signs * (1 + on_face))[triangles]
    normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    inward = (normals * corners.sum(1)).sum(1) < 0
    triangles[inward] = triangles[inward, ::-1]
    return signs, on_face, triangles, np.abs(normals).argmax(1), np.arange(len(triangles)) >= 2 * len(faces)


_SIGNS, _ON_FACE, _TRIANGLES, _FACING, _IS_CHAMFER = _chamfered_cube()


def box(size, material, at=(0, 0, 0), bevel=0.004, vary=0.12):
    """A box whose underside is centred on `at`, with worn edges and a tone of its own within `vary`."""
    size = np.abs(np.asarray(size, float))
    random = chance(np.round(size, 3).tolist(), np.round(np.asarray(at, float), 3).tolist())
    points = _SIGNS * (size / 2 - min(bevel, size.min() / 3) * (1 - _ON_FACE))
    longest_first = np.argsort(-size, kind="stable") if material.has_grain else range(3)
    planes = np.array([[axis for axis in longest_first if axis != facing] for facing in range(3)])
    uv = np.take_along_axis(points[_TRIANGLES], planes[_FACING][:, None, :], axis=2) + random.uniform(0, 9, 2)
    tone = np.where(_IS_CHAMFER & material.has_grain, WORN_EDGE, 1.0) * np.exp(random.normal(0, vary))
    tint = np.broadcast_to(tone[:, None, None], (len(_TRIANGLES), 3, 3))
    return Shape([Mesh(points + at + (0, 0, size[2] / 2), _TRIANGLES, uv, tint, material)])


def span(corner, opposite, material, **options):
    """The box between two opposite corners."""
    low, high = np.minimum(corner, opposite), np.maximum(corner, opposite)
    return box(high - low, material, ((low[0] + high[0]) / 2, (low[1] + high[1]) / 2, low[2]), **options)


def beam(start, end, width, height, material, **options):
    """A squared timber between any two points."""
    run = np.subtract(end, start)
    length = np.linalg.norm(run)
    timber = box((length, width, height), material, np.add(start, (length / 2, 0, -height / 2)), **options)
    pitch, heading = np.degrees(np.arcsin(run[2] / length)), np.degrees(np.arctan2(run[1], run[0]))
    return timber.at(*np.negative(start)).tilted(y=-pitch, z=heading).at(*start)


def surface(points, material, closed=False, uv=None):
    """The skin over a (rows, columns, 3) grid of points; `closed` joins each row's ends."""
    points = np.asarray(points, float)
    rows, columns = points.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    if closed:
        index = np.concatenate([index, index[:, :1]], axis=1)
    flat = points.reshape(-1, 3)
    if uv is None:
        down, across = (np.linalg.norm(np.diff(flat[index], axis=a), axis=2).mean(1 - a) for a in (0, 1))
        u, v = np.meshgrid(np.append(0, down.cumsum()), np.append(0, across.cumsum()), indexing="ij")
        uv = np.stack([u, v] if material.has_grain else [v, u], -1)
    cell = np.arange(index.size).reshape(index.shape)
    a, b, c, d = (part.ravel() for part in (cell[:-1, :-1], cell[:-1, 1:], cell[1:, 1:], cell[1:, :-1]))
    corners = np.concatenate([np.stack([a, b, c], 1), np.stack([a, c, d], 1)])
    uv = np.asarray(uv, float).reshape(-1, 2)[corners]
    return Shape([Mesh(flat, index.ravel()[corners], uv, np.ones((len(corners), 3, 3)), material)])


def grid(rows, columns):
    """Two arrays, running from 0 to 1 across the columns and along the rows, to build a `surface` from."""
    return np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows))


def curve(points, rounds=2):
    """The points, of any dimension, with their corners cut `rounds` times; the ends stay."""
    points = np.asarray(points, float)
    for _ in range(rounds if len(points) > 2 else 0):
        cuts = np.stack([0.75 * points[:-1] + 0.25 * points[1:], 0.25 * points[:-1] + 0.75 * points[1:]], 1)
        points = np.concatenate([points[:1], cuts.reshape(-1, *points.shape[1:])[1:-1], points[-1:]])
    return points


def lathe(profile, material, rounds=0, sides=28):
    """The solid turned from (radius, height) points, listed from the bottom up; `rounds` smooths the profile."""
    radius, height = curve(profile, rounds).T[:, :, None]
    angle = np.linspace(0, 2 * np.pi, sides, endpoint=False) + np.pi / 2 + np.pi / sides
    points = np.stack(np.broadcast_arrays(radius * np.cos(angle), radius * np.sin(angle), height), -1)
    return surface(points, material, closed=True)


def cylinder(radius, height, material, at=(0, 0, 0), sides=20):
    return lathe([(0, 0), (radius, 0), (radius, height), (0, height)], material, sides=sides).at(*at)


def ball(radii, material, at=(0, 0, 0), detail=12):
    """A sphere or ellipsoid centred on `at`."""
    angle = np.linspace(0, np.pi, detail + 1)
    radii = np.broadcast_to(radii, 3)
    sphere = lathe(np.stack([np.sin(angle), -np.cos(angle)], 1) * radii.max(), material, sides=2 * detail)
    return sphere.scaled(*radii / radii.max()).at(*at)


def tube(path, radius, material, rounds=2, sides=10, flatten=1.0, folds=0.0, seed=0):
    """A capped tube along a smoothed path.

    `radius`, `flatten` (depth over width, the width lying along x where it can) and `folds` (the relative depth of
    lengthwise creases) are each one number or one for each point.
    """
    columns = [np.broadcast_to(values, len(path)) for values in (radius, flatten, folds)]
    samples = curve(np.column_stack([path, *columns]), rounds)
    path, (radius, flatten, folds) = samples[:, :3], samples[:, 3:].T[:, :, None, None]
    tangents = unit(np.gradient(path, axis=0))
    side, across = np.array([1.0, 0, 0] if abs(tangents[0, 0]) < 0.9 else [0, 1.0, 0]), []
    for tangent in tangents:
        side = unit(side - tangent * (side @ tangent))
        across.append(side)
    across = np.array(across)[:, None]
    angle = np.linspace(0, 2 * np.pi, sides, endpoint=False)[None, :, None]
    ring = np.cos(angle) * across + np.sin(angle) * flatten * np.cross(tangents[:, None], across)
    if folds.any():
        drift = np.linspace(0, 0.8, len(path))[:, None, None]
        crease = waves(np.concatenate(np.broadcast_arrays(np.cos(angle), np.sin(angle), drift), -1), 0.9, seed)
        ring = ring * (1 + folds * (1.6 * np.abs(crease[..., None]) - 0.7))
    rings = path[:, None] + ring * radius
    first, last = (np.broadcast_to(end, (1, sides, 3)) for end in (path[0], path[-1]))
    return surface(np.concatenate([first, rings, last]), material, closed=True)


def strands(paths, radius, material):
    """Many tapering threads at once, from an array of (threads, points, 3): hair, straw, grass, roots."""
    paths = np.asarray(paths, float)
    count, length = paths.shape[:2]
    tangents = unit(np.gradient(paths, axis=1))
    side = unit(np.cross(tangents, (0.57, 0.8, 0.19)))
    angle = np.arange(3)[:, None] * 2 * np.pi / 3
    ring = np.cos(angle) * side[:, :, None] + np.sin(angle) * np.cross(tangents, side)[:, :, None]
    taper = (1 - 0.8 * np.linspace(0, 1, length) ** 3)[:, None, None]
    points = paths[:, :, None] + ring * taper * radius
    one = surface(points[0], material, closed=True).meshes[0]
    triangles = (one.triangles + np.arange(count)[:, None, None] * length * 3).reshape(-1, 3)
    tone = np.repeat(np.exp(chance(count).normal(0, 0.3, count)), len(one.triangles))
    tint = np.broadcast_to(tone[:, None, None], (len(triangles), 3, 3))
    return Shape([Mesh(points.reshape(-1, 3), triangles, np.tile(one.uv, (count, 1, 1)), tint, material)])


def ring(radius, thickness, material, z=0.0):
    """A level hoop."""
    angle = np.linspace(0, 2 * np.pi, 11)
    return lathe(np.stack([radius + thickness * np.cos(angle), z + thickness * np.sin(angle)], 1), material)


def panel(width, height, material, curl=0.0):
    """An upright sheet facing -y, its lower edge centred on the origin, that shows its material's picture once."""
    u, v = grid(*((10, 10) if curl else (2, 2)))
    lift = curl * ((1 - v) ** 3 + 0.5 * np.abs(waves(np.stack([u, v], -1), 1.1, (width, height))))
    points = np.stack([(u - 0.5) * width, -0.002 - lift, v * height], -1)
    return surface(points, material, uv=np.stack([u, v], -1) * material.scale if material.is_picture else None)


def sheet(width, depth, material, curl=0.0):
    """A `panel` lying face up, centred on the origin."""
    return panel(width, depth, material, curl).at(z=-depth / 2).tilted(x=-90)


def prism(outline, depth, material):
    """An upright slab facing -y, from an (x, z) outline every point of which can be seen from its centre."""
    outline = np.asarray(outline, float)
    centre = np.broadcast_to(outline.mean(0), outline.shape)
    layers = ((centre, -depth / 2), (outline, -depth / 2), (outline, depth / 2), (centre, depth / 2))
    points = np.array([np.insert(layer, 1, y, axis=1) for layer, y in layers])
    return surface(points, material, closed=True, uv=np.concatenate([points, points[:, :1]], 1)[..., ::2])


def lump(size, material, seed=0, rough=0.15, square=0.0):
    """An uneven mass resting on the origin: a stone, a sack, a heap. `square` from 0 to 1 makes it boxier."""

    def distort(points):
        boxy = np.sign(points) * np.abs(points) ** (1 - 0.75 * square)
        return boxy * (1 + rough * waves(points, 2.0, seed, octaves=3))[:, None]

    radius = max(size) / 2
    mass = ball(radius, material, detail=20).scaled(1 / radius).warped(distort)
    return mass.scaled(*np.divide(size, 2)).at(z=size[2] * 0.45)


def pillow(size, material, seed=0, wrinkle=0.006):
    """A stuffed, seamed pad resting on the origin: a cushion or a mattress."""
    width, depth, height = size
    u, v = (np.sin((values - 0.5) * np.pi) for values in grid(36, 36))
    x, y = u * width / 2 * (0.96 + 0.04 * v**2), v * depth / 2 * (0.96 + 0.04 * u**2)
    fullness = ((1 - u**4) * (1 - v**4)) ** 0.4
    crease = wrinkle * (1 - 2 * np.abs(waves(np.stack([x, y], -1), 0.45, seed, octaves=3)))
    sides = (height / 2 + fullness * (height / 2 + crease), height / 2 * (1 - fullness))
    return group(surface(np.stack([x, y, z], -1), material, uv=np.stack([x, y], -1)) for z in sides)


def scatter(make, count, width, depth, seed=0):
    """`count` shapes from `make(index)`, turned and strewn over an area round the origin, thickest in its middle."""
    places = chance("scatter", seed).triangular(-0.5, 0, 0.5, (count, 3)) * (width, depth, 720)
    return group(make(i).at(x, y, i * 0.0002, turn) for i, (x, y, turn) in enumerate(places))
