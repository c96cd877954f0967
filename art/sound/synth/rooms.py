"""Convolution reverb with synthetic rooms."""

from dataclasses import dataclass

import numpy as np

from .filters import band, convolve, noise
from .signals import decay, mix, rng, samples, sequence


@dataclass(frozen=True)
class Room:
    """Call a room with a signal to hear it there. `size` is the time within which the first reflections arrive."""

    ring: float
    size: float
    brightness: float

    def __call__(self, signal, wet=0.4, stereo=False):
        response = np.stack([self._response(), self._response()]) if stereo else self._response()
        return mix(signal, wet * convolve(signal, response))

    def far(self, signal, muffle=1500):
        """From a distance or through a wall: dull, and more room than sound."""
        return self(band(signal, 60, muffle), wet=1.6)

    def _response(self):
        top = self.brightness
        bands = [(60, top / 6, 1), (top / 6, top / 2, 0.7), (top / 2, top, 0.35)]
        tail = mix(*(self._die_away(low, high, share) for low, high, share in bands))
        echoes = np.zeros(samples(self.size))
        echoes[rng.randint(len(echoes) // 6, len(echoes), 9)] = rng.uniform(-1, 1, 9)
        echoes = band(echoes, 100, top)
        return sequence([(0, 0.7 * echoes / np.linalg.norm(echoes)), (self.size / 3, tail / np.linalg.norm(tail))])

    def _die_away(self, low, high, share):
        seconds = self.ring * share
        return noise(seconds, low, high) * decay(seconds, attack=self.size / 2)


DESK = Room(ring=0.25, size=0.012, brightness=8000)
TIMBER = Room(ring=0.7, size=0.03, brightness=5000)
CORRIDOR = Room(ring=1.4, size=0.06, brightness=5500)
TILES = Room(ring=1.7, size=0.025, brightness=11000)
VALLEY = Room(ring=2.4, size=0.28, brightness=4500)
HALL = Room(ring=4.5, size=0.08, brightness=6500)
