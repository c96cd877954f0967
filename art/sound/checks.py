"""What must be true of a sound after it has been through the codec."""

import numpy as np

from synth.loudness import loudness
from synth.signals import gain, rms, samples

HIGHEST_PEAK = gain(-0.5)
INAUDIBLE = gain(-50)


def join_clicks(channels):
    """Whether a loop bends more sharply where it joins than anywhere from 5 to 50 ms away."""
    reach, margin = samples(0.05), samples(0.005)
    bends = np.abs(np.diff(np.hstack([channels[:, -reach:], channels[:, :reach]]), 2)).max(axis=0)
    nearby = np.delete(bends, np.s_[reach - margin : reach + margin])
    return bends[reach - 2 : reach].max() > max(1.25 * nearby.max(), INAUDIBLE)


def faults(sound, channels):
    """Yields a phrase for each thing that is wrong with the decoded sound."""
    if channels.shape[1] != samples(sound.seconds):
        yield f"is {channels.shape[1]} samples long, not {samples(sound.seconds)}"
    if not np.abs(channels).max() <= HIGHEST_PEAK:
        yield "clips"
    if not -9 <= loudness(channels) - sound.loudness <= 1.5:
        yield f"is at {loudness(channels):.1f} dB, not {sound.loudness}"
    if sound.loop and join_clicks(channels):
        yield "clicks where it loops"
    if not sound.loop and rms(channels[:, -samples(0.002) :]) > INAUDIBLE:
        yield "is cut off"
