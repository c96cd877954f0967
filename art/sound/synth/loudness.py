"""Measuring and levelling loudness."""

import numpy as np

from .filters import frequencies
from .signals import gain, samples

CEILING = gain(-3)


def loudness(signal):
    """The loudest 400 ms, in decibels, weighted roughly as the ear weighs frequencies."""
    channels = np.atleast_2d(signal)
    length = channels.shape[1]
    f = frequencies(length)
    weights = f**2 / (f**2 + 70**2) * (1 + 0.58 * f**2 / (f**2 + 1500**2))
    energy = np.cumsum(np.mean(np.fft.irfft(np.fft.rfft(channels) * weights, length) ** 2, axis=0))
    window = min(samples(0.4), length - 1)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def level(signal, decibels):
    """Brings a signal to a loudness. Its tallest peaks are rounded off; a very spiky one is left quieter instead."""
    signal = signal * min(gain(decibels - loudness(signal)), 1.5 * CEILING / np.abs(signal).max())
    knee = CEILING / 2
    excess = np.maximum(np.abs(signal) - knee, 0)
    return signal - np.sign(signal) * (excess - knee * np.tanh(excess / knee))
