"""Tiling surface patterns, computed once into images because shaders that stack noise are slow to render."""

from functools import cache, cached_property, wraps

import numpy as np

from .geometry import digest
from .noise import chance, field, step

SIZE = 512
_Y, _X = np.mgrid[0:SIZE, 0:SIZE].astype(np.float32) / SIZE


class Texture:
    """An image drawn on first use. `draw` returns linear values, grey, RGB or RGBA, top row first."""

    def __init__(self, draw):
        self._draw = draw

    @cached_property
    def pixels(self):
        """8-bit RGBA."""
        values = np.atleast_3d(self._draw())
        pixels = np.ones((*values.shape[:2], 4), np.float32)
        pixels[..., :3] = np.clip(values[..., :3], 0, 1) ** (1 / 2.2)
        if values.shape[2] == 4:
            pixels[..., 3] = np.clip(values[..., 3], 0, 1)
        return np.round(pixels * 255).astype(np.uint8)

    @cached_property
    def fingerprint(self):
        return digest(self.pixels)

    @cached_property
    def mean(self):
        return float(((self.pixels[::4, ::4, :3] / 255) ** 2.2).mean())


def texture(draw):
    """Makes a drawing function return a `Texture`, the same one for the same arguments."""
    return cache(wraps(draw)(lambda *args, **options: Texture(lambda: draw(*args, **options))))


def _mix(amount, colour):
    """White where `amount` is 0, `colour` where it is 1."""
    return 1 + np.clip(amount, 0, 1)[..., None] * (np.asarray(colour, np.float32) - 1)


def _tone(values, level=0.45):
    return level * np.exp(values)[..., None]


def _cracks(size, seed, coarse=3, width=0.02):
    lines = step(width, 0, np.abs(field(size, seed, coarse, 90, 1.9)))
    return lines * step(0.3, 1.2, field(size, (seed, "where"), 2, 8))


@texture
def wood():
    size = 1024
    rings = np.arange(size)[:, None] / size * 46 + 1.5 * field(size, "rings", 3, 30, 2.2, stretch=5)
    late = (rings % 1) ** 3
    fibre = field(size, "fibre", 30, 500, 0.5, stretch=30)
    patches = field(size, "patches", 3, 80, 1.3, stretch=4)
    splits = step(2.3, 3.0, field(size, "splits", 40, 260, 0.6, stretch=40))
    scuffs = step(1.9, 3.2, field(size, "scuffs", 12, 400, 0.7, stretch=2))
    return _tone(0.17 * fibre + 0.2 * patches + 0.5 * scuffs - 1.6 * splits, 0.4) * _mix(late, (0.55, 0.47, 0.4))


@texture
def plaster():
    size = 1024
    tone = 0.07 * field(size, "trowel", 4, 120, 1.2) + 0.07 * field(size, "sand", 150, 500, 0.2)
    flaked = step(2.05, 2.15, field(size, "flakes", 4, 160, 1.45))
    return _tone(tone - 1.5 * _cracks(size, "plaster"), 0.55) * _mix(flaked, (0.6, 0.52, 0.42))


@texture
def earth():
    size = 1024
    grit = step(1.9, 2.5, field(size, "grit", 70, 200, 0.3))
    tone = 0.17 * field(size, "earth", 3, 400, 0.95) + 0.4 * grit - 1.1 * _cracks(size, "earth", 6, 0.04)
    return _tone(tone, 0.4)


@texture
def stone():
    tone = 0.24 * field(SIZE, "stone", 3, 250, 0.9) + 0.14 * field(SIZE, "speckle", 90, 250, 0)
    return _tone(tone, 0.35) * _mix(step(1.0, 1.5, field(SIZE, "lichen", 5, 120, 1.1)), (1.25, 1.4, 1.05))


@texture
def mossy():
    moss = step(-0.3, 0.7, field(SIZE, "moss", 3, 160, 1.15))
    return _tone(0.25 * field(SIZE, "stone", 3, 250, 0.7), 0.4) * _mix(moss, (0.33, 0.5, 0.16))


@texture
def bark():
    ridges = np.abs(field(SIZE, "bark", 14, 120, 1.2, stretch=7))
    return _tone(0.2 * field(SIZE, "flake", 6, 250, 0.7), 0.5) * (0.2 + step(0, 1.0, ridges))[..., None]


@texture
def rush():
    """The weave of a tatami mat, with its frayed patches."""
    ribs = np.abs(np.sin(_Y * np.pi * 40)) ** 0.5
    stems = field(SIZE, "stems", 30, 250, 0.3, stretch=14).T
    frayed = step(0.9, 2.2, field(SIZE, "frayed", 2, 90, 1.1))
    return _tone(0.13 * stems + 0.55 * (ribs - 1), 0.6) * _mix(frayed, (1.25, 1.12, 0.95))


@texture
def straw():
    return _tone(0.42 * field(SIZE, "straw", 25, 200, 0.3, stretch=22) + 0.12 * field(SIZE, "bundle", 3, 20), 0.35)


@texture
def wicker():
    over = (np.floor(_X * 16) + np.floor(_Y * 16)) % 2
    strip = np.abs(np.sin(np.where(over, _X, _Y) * np.pi * 16)) ** 0.6
    return _tone(0.15 * field(SIZE, "cane", 8, 200) + 0.25 * over, 0.55) * (0.15 + 0.85 * strip)[..., None]


@texture
def paper():
    foxing = step(1.7, 3.0, field(SIZE, "foxing", 12, 140, 0.8))
    return _tone(0.05 * field(SIZE, "pulp", 4, 250, 0.7), 0.75) * _mix(foxing, (0.75, 0.6, 0.38))


@texture
def weave():
    threads = field(SIZE, "warp", 40, 250, 0.2, stretch=20) + field(SIZE, "weft", 40, 250, 0.2, stretch=20).T
    return _tone(0.06 * threads + 0.08 * field(SIZE, "fading", 2, 40, 1.3), 0.55)


@texture
def printed(motif):
    """Cloth with a pale motif: "stripes", "crosses", "checks", "waves" or "flowers"."""
    x, y = (_X * 6) % 1 - 0.5, (_Y * 6 + 0.5 * np.floor(_X * 6)) % 1 - 0.5
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    motifs = {
        "stripes": step(0.1, 0.06, np.abs(x)) + 0.5 * step(0.05, 0.02, np.abs(np.abs(x) - 0.25)),
        "crosses": step(0.05, 0.02, np.abs(np.minimum(abs(x), abs(y)) - 0.09)) * (np.maximum(abs(x), abs(y)) < 0.26),
        "checks": 0.4 * (x > 0.1) + 0.4 * ((_Y * 6) % 1 > 0.6),
        "waves": step(0.5, 0.9, np.sin(np.hypot(x, y + 0.5) * 30)),
        "flowers": step(0.03, 0, radius - 0.16 - 0.16 * np.abs(np.cos(2.5 * angle))) * step(0.04, 0.07, radius),
    }
    pale = motifs[motif] * np.clip(0.8 + 0.2 * field(SIZE, "dye", 10, 200, 0.5), 0, 1)
    return _tone(0.12 * field(SIZE, "fading", 2, 200, 0.9), 0.14) * _mix(pale, (5.0, 5.4, 4.8))


@texture
def rust():
    eaten = step(0.0, 1.3, field(SIZE, "rust", 4, 200, 1.0))
    return _tone(0.15 * field(SIZE, "pitting", 30, 250, 0.4), 0.3) * _mix(eaten, (1.7, 0.8, 0.4))


@texture
def glaze():
    runs = field(SIZE, "runs", 6, 60, 1.3, stretch=6).T
    return _tone(0.22 * runs + 0.08 * field(SIZE, "specks", 60, 250, 0.2))


@texture
def tiles(across=8, down=8, bond=0.0):
    """Tiles or bricks with dirty joints; `bond` 0.5 shifts every other row by half a tile."""
    row = np.floor(_Y * down)
    x = (_X * across + bond * row) % across
    tone = chance("tiles").normal(0, 0.07, (down, across))[row.astype(int), x.astype(int)]
    edge = np.minimum(np.minimum(x % 1, 1 - x % 1) / across, np.minimum(_Y * down % 1, 1 - _Y * down % 1) / down)
    joint = step(0.006, 0.002, edge) * np.clip(0.8 + 0.2 * field(SIZE, "mould", 4, 60), 0, 1)
    return _tone(tone - 1.3 * _cracks(SIZE, "tiles"), 0.7) * _mix(joint, (0.16, 0.15, 0.11))


@texture
def mottle():
    """Faint unevenness, for paint, plastic and water."""
    return _tone(0.06 * field(SIZE, "mottle", 3, 60, 1.4), 0.6)


@texture
def skin():
    veins = step(0.09, 0, np.abs(field(SIZE, "veins", 5, 50, 1.7)))
    bruises = step(0.2, 2.0, field(SIZE, "bruises", 3, 90, 1.2))
    return 0.7 * _mix(0.5 * veins, (0.5, 0.55, 0.68)) * _mix(bruises, (0.5, 0.45, 0.5))


@texture
def grime():
    """Water marks, runs and mould, laid over whole rooms so that no two walls are alike."""
    size = 1024
    damp = field(size, "damp", 3, 200, 1.6)
    tide = step(0.1, 0, np.abs(damp - 0.85)) * 0.35 + step(0.8, 0.9, damp) * 0.3
    runs = step(0.3, 2.5, field(size, "streaks", 14, 200, 0.9, stretch=16).T + 0.6 * field(size, "leaks", 2, 8))
    mould = step(1.7, 3.2, 0.8 * field(size, "spores", 60, 300, 0.4) + field(size, "colonies", 3, 20, 1.4))
    soot = step(-1.5, 2.5, field(size, "soot", 2, 120, 1.4))
    stains = _mix(tide, (0.45, 0.33, 0.18)) * _mix(runs, (0.5, 0.44, 0.35))
    return stains * _mix(mould, (0.3, 0.32, 0.26)) * _mix(soot, (0.55, 0.53, 0.5))
