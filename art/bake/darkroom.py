"""From noisy render passes to a finished picture.

Light is filtered apart from the surface colour that it falls on, so textures stay sharp, and only between pixels
that lie on the same surface and differ by no more than noise explains.
"""

import numpy as np

from art.kit.geometry import linear

from .filters import blur, box_blur, luminance, pad, resize

_NEIGHBOURS = [(y, x) for y in (-1, 0, 1) for x in (-1, 0, 1) if y or x]
_STRIDES = (1, 2, 4, 8, 16)


class _Layer:
    """One kind of light, smoothed over the first `levels` strides, across differences of `tolerance` deviations."""

    def __init__(self, values, levels, tolerance):
        self.values, self.levels, self._tolerance = _without_sparks(values), levels, tolerance
        level = self.values.mean(0)
        self._noise = box_blur(np.abs(level - box_blur(level, 1)), 3) * 1.4

    def smooth(self, stride, affinities):
        level = self.values.mean(0)
        if stride == 1:
            level = 0.5 * (level + box_blur(level, 1))
        sharpness = 1 / (self._tolerance * self._noise + 0.01 * np.abs(level) + 1e-5)
        total, weights = self.values.copy(), np.ones_like(level)
        for affinity, other, other_level in zip(affinities, _shifted(self.values, stride), _shifted(level, stride)):
            weight = affinity * np.exp(-np.abs(other_level - level) * sharpness)
            total += weight * other
            weights += weight
        self.values = total / weights
        self._noise *= np.maximum(weights**-0.5, 0.5)


def _shifted(values, stride):
    padded, (rows, columns) = pad(values, stride), values.shape[-2:]
    for y, x in _NEIGHBOURS:
        yield padded[..., (y + 1) * stride :, (x + 1) * stride :][..., :rows, :columns]


def _without_sparks(values):
    """Dims each pixel that is far brighter than all but one of its neighbours."""
    level = values.mean(0)
    brightest = second = np.zeros_like(level)
    for other in _shifted(level, 1):
        brightest, second = np.maximum(brightest, other), np.maximum(second, np.minimum(brightest, other))
    return values * np.minimum(1, (1.3 * second + 1e-4) / np.maximum(level, 1e-6))


def _affinities(normal, depth, stride):
    """How far each neighbour is on the same surface. On a plane, opposite neighbours' nearness averages to ours."""
    nearness = 1 / np.maximum(depth, 0.05)
    around = list(_shifted(nearness, stride))
    for (y, x), other, near, opposite in zip(_NEIGHBOURS, _shifted(normal, stride), around, reversed(around)):
        gap = np.minimum(np.abs(near - nearness), np.abs(near + opposite - 2 * nearness)) / nearness
        bend = ((other - normal) ** 2).sum(0)
        yield np.exp(-bend * (7 + 2 * stride) - gap * 70) * np.float32(0.4 if y and x else 0.65)


def denoise(passes):
    """The passes that `expose` needs, free of noise."""
    albedo, emission = passes["albedo"], passes["emission"]
    reflections = np.maximum(passes["combined"] - emission - albedo * (passes["direct"] + passes["indirect"]), 0)
    direct, indirect, reflections, openness = layers = (
        _Layer(passes["direct"], 4, 3.0),
        _Layer(passes["indirect"], 5, 9.0),
        _Layer(reflections, 4, 4.0),
        _Layer(passes["openness"], 3, 6.0),
    )
    for level, stride in enumerate(_STRIDES):
        affinities = list(_affinities(passes["normal"], passes["depth"][0], stride))
        for layer in layers:
            if level < layer.levels:
                layer.smooth(stride, affinities)
    dirt = 0.45 + 0.55 * np.clip(openness.values * 1.15, 0, 1)
    return {
        "light": albedo * (direct.values + indirect.values) * dirt + reflections.values + emission,
        "ambient": albedo * openness.values**2 * (0.8 + 0.3 * passes["normal"][2]),
        "depth": passes["depth"],
    }


def _colour(name):
    return linear(name).astype(np.float32)[:, None, None]


def expose(clean, look):
    """The light that reaches the lens."""
    light = (clean["light"] + clean["ambient"] * look.fill * _colour(look.fill_colour)) * 2**look.exposure
    clarity = np.exp(-clean["depth"] * look.mist)
    return light * clarity + _colour(look.mist_colour) * (1 - clarity)


def develop(light, look):
    """Display values from 0 to 1, with the glare of a cheap lens and the soft shoulder of film."""
    rows, columns = light.shape[1:]
    small = resize(np.minimum(light, 12), (320, 180))
    light = light + look.bloom * resize(blur(small, 2) + 0.8 * blur(small, 12), (columns, rows))
    grey = luminance(light)
    light = np.maximum(grey + (light - grey) * look.saturation, 0) * 2.6
    light **= np.float32(1.15)
    return (light / (1 + light)) ** np.float32(1 / 2.2)
