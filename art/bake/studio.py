"""Takes the pictures: whole rooms, and of each change to a room only the part that differs.

Renderings are kept in the cache under a fingerprint of what the scene holds, so nothing is rendered twice.
"""

from dataclasses import dataclass
from functools import cached_property, lru_cache

import numpy as np

from art.kit.geometry import digest
from art.kit.noise import step

from . import darkroom, filters
from .filters import crop
from .paths import CACHE


@dataclass(frozen=True)
class Quality:
    size: tuple
    samples: int


PROBE = Quality((384, 216), 4)
DRAFT = Quality((800, 450), 8)
FINAL = Quality((1920, 1080), 20)

# Differences in display value: what a patch may leave out, and what a player will surely see.
FAINT, PLAIN = 0.014, 0.05

# The pixels of a probe that a stray bright sample or two may light up.
SPARK_AREA = 20


@dataclass
class Patch:
    """The pixels that a change lays over its room: four planes for `region`, and boxes round the changed things."""

    region: tuple
    planes: np.ndarray
    targets: list

    def over(self, picture):
        result = picture.copy()
        under = crop(result, self.region)
        under += (self.planes[:3] - under) * self.planes[3]
        return result


class Studio:
    def __init__(self, quality, threads):
        self.quality, self._threads = quality, threads

    @lru_cache(maxsize=1)
    def picture(self, scene):
        """The finished picture of a room, as three planes of display values."""
        return darkroom.develop(self._light(scene), scene.look)

    def patch(self, room, changed, reach):
        """What turns the picture of `room` into that of `changed`, or None if nothing in view differs."""
        allowed = self._neighbourhood(room, changed, reach)
        region = filters.extent(allowed > 0)
        if not region:
            return None
        before = {name: crop(values, region) for name, values in self._passes(room, self.quality).items()}
        after = self._passes(changed, self.quality, region)
        light = self._light(room).copy()
        old, new = (darkroom.expose(darkroom.denoise(passes), room.look) for passes in (before, after))
        crop(light, region)[:] += (new - old) * crop(allowed, region)
        planes = crop(darkroom.develop(np.maximum(light, 0), room.look), region)
        return self._cut_out(planes, crop(self.picture(room), region), _reshaped(before, after), allowed, region)

    def _cut_out(self, after, before, reshaped, allowed, region):
        scale = self.quality.size[0] / 1920
        difference = np.abs(after - before).max(0)
        reshaped &= filters.dilate(difference > FAINT, 2)
        kept = reshaped | (np.abs(filters.blur(after - before, 8 * scale)).max(0) > FAINT)
        alpha = np.clip(filters.blur(filters.dilate(kept, 9 * scale), 10 * scale) * 1.1, 0, 1)
        alpha *= step(0, 0.25, crop(allowed, region))
        inner = filters.extent(alpha > 0.01)
        if not inner:
            return None
        plain = filters.box_blur(difference > PLAIN, 1) > 0.4
        touchable = plain if plain.any() else kept
        if (reshaped & touchable).sum() > 0.25 * touchable.sum():
            touchable = touchable & reshaped
        targets = [_shift(box, region) for box in filters.islands(touchable, round(40 * scale))]
        return Patch(_shift(inner, region), crop(np.concatenate([after, alpha[None]]), inner), targets)

    def _neighbourhood(self, room, changed, reach):
        """From a quick, small rendering: 1 where the change matters, falling to 0 before `reach` is exceeded."""
        before, after = self._passes(room, PROBE), self._passes(changed, PROBE)
        shown = [
            darkroom.develop(filters.blur(p["combined"], 2) * 2**room.look.exposure, room.look)
            for p in (before, after)
        ]
        difference = np.abs(shown[1] - shown[0]).max(0)
        footprint = _footprint(room, changed, PROBE.size)
        source = _reshaped(before, after) & footprint
        strong = difference > max(2 * PLAIN, 0.6 * difference.max())
        if source.any() and room.lights == changed.lights:
            strong &= filters.dilate(footprint, reach * PROBE.size[0])
        if (strong & filters.dilate(source, 3)).sum() < 0.3 * (strong.sum() - SPARK_AREA):
            # The change is mostly one of light, as with a shadow cast from out of sight.
            source |= strong
        source = filters.without_crumbs(source, 8)
        near = filters.dilate(source, reach * PROBE.size[0])
        matters = source | (near & (filters.blur(difference, 4) > 1.3 * FAINT))
        weight = filters.blur(filters.dilate(matters, 5), 4)
        return np.clip(filters.resize(weight[None], self.quality.size)[0] * 1.04 - 0.02, 0, 1)

    @lru_cache(maxsize=1)
    def _light(self, scene):
        name = digest("clean", scene.fingerprint, self.quality)
        return darkroom.expose(_cached(name, lambda: darkroom.denoise(self._passes(scene, self.quality))), scene.look)

    @lru_cache(maxsize=4)
    def _passes(self, scene, quality, region=None):
        name = digest("passes", scene.fingerprint, quality, region)
        return _cached(name, lambda: self._renderer.render(scene, quality.size, quality.samples, region))

    @cached_property
    def _renderer(self):
        from .cycles import Renderer

        return Renderer(self._threads)


def _reshaped(before, after):
    """Where the camera sees another surface than before."""
    recoloured = np.abs(after["albedo"] - before["albedo"]).max(0) > 0.004 + 0.1 * before["albedo"].max(0)
    moved = np.abs(after["depth"] - before["depth"])[0] > 0.004 * before["depth"][0]
    lit = np.abs(after["emission"] - before["emission"]).max(0) > 0.02
    return filters.box_blur(recoloured | moved | lit, 1) > 0.25


def _footprint(room, changed, size):
    """Where the meshes that differ appear. Elsewhere a change of surface is noise, from faces that share a plane."""
    old, new = ({mesh.fingerprint: mesh for mesh in scene.meshes} for scene in (room, changed))
    mask = np.zeros(size[::-1], bool)
    for key in old.keys() ^ new.keys():
        places = room.camera.project((old | new)[key].points) * size[0] + np.divide(size, 2)
        if len(places):
            low, high = (np.clip(corner, 0, size).astype(int) for corner in (places.min(0) - 1, places.max(0) + 2))
            crop(mask, (*low, *high))[:] = True
    return mask


def _shift(box, origin):
    return tuple(value + origin[i % 2] for i, value in enumerate(box))


def _cached(name, make):
    path = CACHE / "renders" / f"{name}.npz"
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        partial = path.with_suffix(".partial.npz")
        np.savez(partial, **{key: np.float16(np.clip(values, -6e4, 6e4)) for key, values in make().items()})
        partial.replace(path)
    with np.load(path) as arrays:
        return {key: np.float32(values) for key, values in arrays.items()}
