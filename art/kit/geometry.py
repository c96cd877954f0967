"""Shapes as immutable data: meshes and lights that can be joined, placed and fingerprinted."""

import hashlib
from dataclasses import dataclass, replace
from functools import cached_property

import numpy as np


def digest(*values):
    """A short fingerprint of arrays and of anything with a faithful repr."""
    total = hashlib.sha1()
    for value in values:
        total.update(np.ascontiguousarray(value).data if isinstance(value, np.ndarray) else repr(value).encode())
    return total.hexdigest()[:16]


def linear(colour):
    """The linear red, green and blue of a colour written "#rrggbb"."""
    return (np.array([int(colour[i : i + 2], 16) for i in (1, 3, 5)]) / 255) ** 2.2


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def rotation(x=0.0, y=0.0, z=0.0):
    """The 4x4 matrix that turns about x, then y, then z."""
    matrix = np.eye(4)
    for (a, b), degrees in zip(((1, 2), (2, 0), (0, 1)), (x, y, z)):
        turn = np.eye(4)
        turn[a, a] = turn[b, b] = np.cos(np.radians(degrees))
        turn[b, a] = np.sin(np.radians(degrees))
        turn[a, b] = -turn[b, a]
        matrix = turn @ matrix
    return matrix


def translation(x, y, z):
    matrix = np.eye(4)
    matrix[:3, 3] = x, y, z
    return matrix


def _apply(matrix, points):
    return np.asarray(points) @ matrix[:3, :3].T + matrix[:3, 3]


@dataclass(frozen=True, eq=False)
class Mesh:
    """Triangles of one material. `uv` and `tint` hold a value for each corner of each triangle."""

    points: np.ndarray
    triangles: np.ndarray
    uv: np.ndarray
    tint: np.ndarray
    material: object

    def transformed(self, matrix):
        return replace(self, points=_apply(matrix, self.points))

    @cached_property
    def fingerprint(self):
        rounded = (np.round(values * 1e4).astype(np.int32) for values in (self.points, self.uv, self.tint))
        return digest(*rounded, self.triangles, self.material.fingerprint)


@dataclass(frozen=True)
class Light:
    """One of Blender's POINT, SPOT, AREA or SUN lights. Every further light in a room adds noise: use four at most."""

    kind: str
    colour: str
    power: float
    size: float
    position: tuple = (0, 0, 0)
    target: tuple = (0, 0, -1)
    cone: float = 90.0

    def transformed(self, matrix):
        position, target = (tuple(np.round(_apply(matrix, point), 4)) for point in (self.position, self.target))
        return replace(self, position=position, target=target)

    @property
    def fingerprint(self):
        return digest(self)


class Shape:
    """Meshes and lights that move as one. Every operation returns a new shape; `a + b` joins two."""

    def __init__(self, meshes=(), lights=(), placement=None):
        self.meshes = tuple(meshes)
        self.lights = tuple(lights)
        self.placement = np.eye(4) if placement is None else placement

    def __add__(self, other):
        return Shape(self.meshes + other.meshes, self.lights + other.lights, self.placement)

    def transformed(self, matrix, placement=None):
        meshes = [mesh.transformed(matrix) for mesh in self.meshes]
        return Shape(meshes, [light.transformed(matrix) for light in self.lights], placement)

    def at(self, x=0.0, y=0.0, z=0.0, turn=0.0):
        """Turned anticlockwise about z, then moved. A front that faced -y faces +x after a turn of 90."""
        placement = translation(x, y, z) @ rotation(z=turn)
        return self.transformed(placement, placement)

    def along(self, start, end, z=0.0):
        """Placed at `start` with its x axis towards `end`. Going clockwise round a room, fronts face inwards."""
        return self.at(*start, z, np.degrees(np.arctan2(end[1] - start[1], end[0] - start[0])))

    def tilted(self, x=0.0, y=0.0, z=0.0):
        """Turned about the origin: x tips the top towards the front, y towards +x."""
        return self.transformed(rotation(x, y, z))

    def scaled(self, x, y=None, z=None):
        return self.transformed(np.diag([x, x if y is None else y, x if z is None else z, 1.0]))

    def grounded(self):
        """Raised or lowered until it rests on z = 0, as a tilted thing must be."""
        return self.at(z=-self.bounds[0][2])

    def made_of(self, material):
        return Shape([replace(mesh, material=material) for mesh in self.meshes], self.lights, self.placement)

    def warped(self, function):
        """With every point moved by `function`, which maps an (n, 3) array to another."""
        meshes = [replace(mesh, points=function(mesh.points)) for mesh in self.meshes]
        return Shape(meshes, self.lights, self.placement)

    def shaded(self, function):
        """With its colour multiplied by `function`, which maps (n, 3) points to n factors or n colours."""

        def shade(mesh):
            factors = np.asarray(function(mesh.points)).reshape(len(mesh.points), -1)
            return replace(mesh, tint=mesh.tint * factors[mesh.triangles])

        return Shape(map(shade, self.meshes), self.lights, self.placement)

    def unlit(self):
        """Without its lights."""
        return Shape(self.meshes, (), self.placement)

    @cached_property
    def bounds(self):
        points = np.concatenate([mesh.points for mesh in self.meshes])
        return points.min(0), points.max(0)

    @cached_property
    def merged(self):
        """Its meshes, joined into one for each material."""
        by_material = {}
        for mesh in self.meshes:
            by_material.setdefault(mesh.material, []).append(mesh)
        return tuple(_merge(meshes) for meshes in by_material.values())


def _merge(meshes):
    starts = np.cumsum([0] + [len(mesh.points) for mesh in meshes])
    return Mesh(
        np.concatenate([mesh.points for mesh in meshes]),
        np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]),
        np.concatenate([mesh.uv for mesh in meshes]),
        np.concatenate([mesh.tint for mesh in meshes]),
        meshes[0].material,
    )


def group(*shapes):
    """One shape from several; an argument may also be any iterable of shapes."""
    flat = [shape for item in shapes for shape in ([item] if isinstance(item, Shape) else item)]
    return Shape([mesh for s in flat for mesh in s.meshes], [light for s in flat for light in s.lights])
