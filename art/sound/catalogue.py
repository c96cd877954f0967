"""The list of sounds. A recipe joins it through a decorator, and its name in upper camel case is its access key."""

import zlib
from dataclasses import dataclass
from typing import Callable

from synth.filters import band
from synth.loudness import level
from synth.signals import fade, fit, rng, wrap

SOUNDS = []


@dataclass(frozen=True)
class Sound:
    key: str
    kind: str
    sub_category: str
    seconds: float
    loop: bool
    loudness: float
    recipe: Callable

    @property
    def address(self):
        return f"Assets/AddressableAssets/Sound/{self.kind}/{self.key}.wav"

    def render(self):
        rng.seed(zlib.crc32(self.key.encode()))
        signal = band(self.recipe(self.seconds), 28, 17000)
        if self.loop:
            return level(wrap(signal, self.seconds), self.loudness)
        return level(fade(fit(signal, self.seconds), 0.001, self.seconds / 6), self.loudness)


def _group(kind, sub_category, usual_loudness):
    def describe(seconds, loop=False, loudness=usual_loudness, key=None):
        def register(recipe):
            name = key or recipe.__name__.title().replace("_", "")
            SOUNDS.append(Sound(name, kind, sub_category, seconds, loop, loudness, recipe))
            return recipe

        return register

    return describe


# Levels are baked into the files because the shift overwrites a sound's base volume as the camera changes.
music = _group("Bgm", "Bgm", -14)
room_tone = _group("Bgm", "Bgm", -22)
location = _group("Se", "Location", -24)
ambience = _group("Se", "Amb", -20)
effect = _group("Se", "SFX", -15)
interface = _group("Se", "UI", -17)
