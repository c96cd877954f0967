"""Repeatable randomness: the same arguments always give the same numbers, whatever was built before."""

import zlib

import numpy as np


def chance(*seed):
    """A random generator that depends on its arguments alone."""
    return np.random.default_rng(zlib.crc32(repr(seed).encode()))


def field(size, seed, coarse=2.0, fine=256.0, falloff=1.0, stretch=1.0):
    """A square of tiling noise of mean 0 and deviation 1.

    It holds between `coarse` and `fine` waves across; `stretch` draws its features out along the rows.
    """
    rows = np.fft.fftfreq(size, 1 / size)[:, None]
    columns = np.fft.rfftfreq(size, 1 / size)[None, :]
    frequency = np.hypot(rows, columns * stretch)
    amplitude = np.maximum(frequency, coarse) ** -falloff * np.exp(-((frequency / fine) ** 2))
    amplitude *= 1 - np.exp(-((frequency / coarse) ** 2))
    phase = chance("field", seed).uniform(0, 2 * np.pi, amplitude.shape)
    values = np.fft.irfft2(amplitude * np.exp(1j * phase), (size, size))
    return (values / values.std()).astype(np.float32)


def waves(points, wavelength, seed=0, octaves=2):
    """Smooth noise, mostly within -1..1, at points of any dimension (the last axis)."""
    points = np.asarray(points, float)
    random = chance("waves", seed)
    total = np.zeros(points.shape[:-1])
    for octave in range(octaves):
        directions = random.normal(size=(points.shape[-1], 6))
        directions *= random.uniform(0.6, 1.4, 6) / np.linalg.norm(directions, axis=0)
        angles = points @ directions * (2 * np.pi * 2.1**octave / wavelength) + random.uniform(0, 7, 6)
        total += np.sin(angles).sum(-1) / 3.5 * 0.5**octave
    return total


def step(low, high, values):
    """Eases from 0 at `low` to 1 at `high`; `low` may be the greater."""
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)
