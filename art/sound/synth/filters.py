"""Filters and noise, shaped in the frequency domain. Noise made here is periodic, so any bed of it loops."""

import numpy as np

from .signals import RATE, duration, rms, rng, samples

FRAME = 1024
HOP = FRAME // 4


def frequencies(length):
    return np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1e-3)


def fast_length(length):
    """The next length at which a Fourier transform is quick."""
    return min(factor << (length // factor).bit_length() for factor in (1, 3, 5))


def passband(f, low, high):
    return 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))


def resonance(f, centre, sharpness):
    return 1 / np.sqrt(1 + (sharpness * (f / centre - centre / f)) ** 2)


def convolve(signal, response):
    length = signal.shape[-1] + response.shape[-1] - 1
    size = fast_length(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size), size)[..., :length]


def band(signal, low, high):
    """A causal Butterworth band-pass. The result is a little longer, so that its ringing is not cut off."""
    length = signal.shape[-1] + samples(0.1)
    size = fast_length(length)
    s = 1j * frequencies(size)
    response = 1 / (1 + 2**0.5 * s / high + (s / high) ** 2) / (1 + 2**0.5 * low / s + (low / s) ** 2)
    return np.fft.irfft(np.fft.rfft(signal, size) * response, size)[..., :length]


def noise(seconds, low=20, high=16000, tilt=0.0):
    """Noise within a band, about as loud as a peak of 1. A tilt of 0 is white, 0.5 pink and 1 brown."""
    length = samples(seconds)
    f = frequencies(length)
    spectrum = np.fft.rfft(rng.standard_normal(length)) * passband(f, low, high) / f**tilt
    result = np.fft.irfft(spectrum, length)
    return result / rms(result) / 3


def morph(signal, response):
    """A filter that moves: `response(frequencies, at)` gives the gains, where `at(curve)` samples a curve per frame.

    The signal is treated as a ring, so a loop stays a loop; a one-shot gets its envelope afterwards.
    """
    length = len(signal)
    centres = np.linspace(0, length, length // HOP, endpoint=False).astype(int)
    indices = (centres[:, None] + np.arange(FRAME) - FRAME // 2) % length
    window = np.hanning(FRAME)
    gains = response(frequencies(FRAME), lambda curve: curve[centres, None])
    frames = np.fft.irfft(np.fft.rfft(signal[indices] * window) * gains) * window
    result = np.bincount(indices.ravel(), frames.ravel(), length)
    return result / rms(result) / 3


def whistle(centres, sharpness):
    """Noise through a resonance that follows a frequency curve."""
    return morph(noise(duration(centres), tilt=0.3), lambda f, at: resonance(f, at(centres), sharpness) ** 2)
