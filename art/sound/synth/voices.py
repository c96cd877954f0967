"""Formant voices: a buzzing or breathy source through the resonances of a mouth."""

import numpy as np

from .filters import morph, noise, passband, resonance
from .signals import arch, curve, drive, duration, fade, mix, phase, rng, sequence, tone, unit, vary, wander

FORMANTS = {
    "a": (780, 1200, 2600, 3500),
    "e": (480, 1900, 2550, 3500),
    "i": (300, 2250, 3000, 3700),
    "o": (470, 820, 2600, 3400),
    "u": (330, 950, 2300, 3300),
    "m": (250, 1050, 2200, 3200),
}
OPEN_MOUTH = (1, 0.6, 0.25, 0.15)
CLOSED_MOUTH = (1, 0.05, 0.015, 0.005)

# How far the formants lie above a man's.
MAN, WOMAN, CHILD = 1.0, 1.17, 1.38


def mouth(source, vowels, speaker):
    """Glides evenly through the vowels."""
    seconds = duration(source)
    tracks = [speaker * curve(seconds, *values) for values in zip(*(FORMANTS[vowel] for vowel in vowels))]
    strengths = CLOSED_MOUTH if vowels == "m" else OPEN_MOUTH

    def response(f, at):
        peaks = sum(strength * resonance(f, at(track), 8) ** 1.5 for track, strength in zip(tracks, strengths))
        return peaks * passband(f, 90, 6500)

    return morph(source, response)


def voice(pitches, vowels, speaker=MAN, breathiness=0.15, rasp=0.0):
    """A held sound along a pitch curve. `rasp` tears it with jitter and an undertone, as in a scream."""
    seconds = duration(pitches)
    pitches = pitches * (1 + 0.012 * wander(seconds, 11) + (0.006 + 0.07 * rasp) * wander(seconds, 170))
    folds = unit(tone(pitches, [number**-0.8 for number in range(1, 36)]))
    folds *= 1 + rasp * (0.5 * np.sin(phase(pitches / 2)) + 0.8 * wander(seconds, 140))
    return mouth(folds + breathiness * noise(seconds, 400, 8000), vowels, speaker)


def call(seconds, pitches, vowels, speaker=MAN, breathiness=0.15, rasp=0.0):
    """One cry, bark or syllable through a few pitches."""
    return voice(curve(seconds, *pitches), vowels, speaker, breathiness, rasp) * arch(seconds, 0.25) ** 0.7


def breath(seconds, vowels, speaker=MAN, peak=0.4):
    return mouth(noise(seconds, 350, 8000), vowels, speaker) * arch(seconds, peak) * (1 + 0.25 * wander(seconds, 30))


def babble(seconds, syllable, pace=0.17):
    """Speech without words: `syllable(seconds, vowels)` over and over, with consonants and pauses between."""
    events, now = [], 0.0
    while now < seconds:
        length = vary(pace, 0.45)
        if rng.uniform() < 0.55:
            hiss, low = rng.choice([0.03, 0.1]), rng.choice([1800, 3000, 5000])
            events.append((now, 0.35 * noise(hiss, low, low * 1.7) * arch(hiss)))
            now += hiss * 0.6
        events.append((now, vary(1, 0.4) * syllable(length * 1.3, "".join(rng.choice(list("aaeiou"), 2)))))
        now += length + (0.3 if rng.uniform() < 0.14 else 0)
    return sequence(events)


def scream(seconds):
    contour = curve(seconds, 520, 980, 1090, 1060, 1130, 1040, 1010, 900, 610) * (1 + 0.03 * wander(seconds, 9))
    throats = mix(voice(contour, "eaaaao", WOMAN, 0.6, 0.8), 0.45 * voice(contour * 0.69, "aaeao", WOMAN, 0.6, 1.0))
    return fade(drive(throats, 2.5), 0.04, seconds / 3)
