"""A room as one camera sees it, and the changes that an anomaly can make to it."""

from dataclasses import dataclass

import numpy as np

from .geometry import digest, group, rotation, translation, unit


@dataclass(frozen=True)
class Camera:
    """`lens` is the focal length in millimetres on a 36 mm frame."""

    position: tuple
    target: tuple
    lens: float = 19.0
    roll: float = 0.0

    def project(self, points):
        """Where the points in front of it appear, in picture widths right and down from the picture's centre."""
        ahead = unit(np.subtract(self.target, self.position))
        right = unit(np.cross(ahead, (0, 0, 1)))
        x, y, depth = np.array([right, np.cross(ahead, right), ahead]) @ (points - self.position).T
        level = np.stack([x, y], 1)[depth > 0] / depth[depth > 0, None] * self.lens / 36
        return level @ rotation(z=self.roll)[:2, :2].T


@dataclass(frozen=True)
class Look:
    """How a rendering is developed. Changing it needs no new rendering of the room."""

    exposure: float = 0.0  # In stops.
    fill: float = 0.03  # Shadowless light that keeps the darkness readable.
    fill_colour: str = "#a8c0d8"
    mist: float = 0.008  # Density per metre.
    mist_colour: str = "#2a3138"
    saturation: float = 0.85
    bloom: float = 0.07


class Scene:
    """Shapes, a camera and a sky. Shapes added by keyword have a name, by which anomalies change them.

    Every change returns the scene, so that changes can be chained.
    """

    def __init__(self, camera, look=Look(), sky="#05070b"):
        self.camera, self.look, self.sky = camera, look, sky
        self._fixed = []
        self._named = {}

    def __getitem__(self, name):
        return self._named[name]

    def copy(self):
        twin = Scene(self.camera, self.look, self.sky)
        twin._fixed, twin._named = list(self._fixed), dict(self._named)
        return twin

    def add(self, *shapes, **named):
        if taken := self._named.keys() & named.keys():
            raise ValueError(f"the scene already has {sorted(taken)}")
        self._fixed.append(group(*shapes))
        self._named.update(named)
        return self

    def remove(self, *names):
        for name in names:
            del self._named[name]
        return self

    def move(self, name, x=0.0, y=0.0, z=0.0, turn=0.0, tilt=(0, 0)):
        """Shifts a thing along the room's axes, after tilting and turning it about its own origin."""
        return self._transform(name, rotation(*tilt, turn), translation(x, y, z))

    def grow(self, name, x, y=None, z=None):
        """Scales a thing about its own origin, evenly or along each of its own axes."""
        return self._transform(name, np.diag([x, y or x, z or x, 1.0]), np.eye(4))

    def swap(self, name, shape):
        """Puts `shape` where the thing's last `at` put it."""
        placement = self[name].placement
        self._named[name] = shape.transformed(placement, placement)
        return self

    def attach(self, name, shape):
        """Adds `shape`, given in the thing's own axes."""
        return self.add(shape.transformed(self[name].placement))

    def _transform(self, name, own, shift):
        placement = self[name].placement
        matrix = shift @ placement @ own @ np.linalg.inv(placement)
        self._named[name] = self[name].transformed(matrix, shift @ placement)
        return self

    @property
    def meshes(self):
        return [mesh for shape in (*self._fixed, *self._named.values()) for mesh in shape.merged]

    @property
    def lights(self):
        return [light for shape in (*self._fixed, *self._named.values()) for light in shape.lights]

    @property
    def fingerprint(self):
        """Differs only if something that is rendered differs."""
        return digest(self.camera, self.sky, sorted(part.fingerprint for part in self.meshes + self.lights))
