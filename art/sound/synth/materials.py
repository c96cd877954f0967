"""Things that are struck, rubbed, poured or blown: modal resonators and the noises that excite them."""

import numpy as np

from .filters import band, convolve, noise, whistle
from .signals import (
    TAU, arch, beats, curve, decay, duration, fade, mix, phase, repeat, rng, saw, scatter, sequence, steady, times,
    tone, unit, vary, wander,
)

# The modes of a body: (frequency ratio, strength, share of the ring time).
WOOD = [(1, 1, 1), (1.58, 0.8, 0.8), (2.31, 0.7, 0.6), (3.4, 0.55, 0.5), (4.9, 0.4, 0.35), (7.3, 0.3, 0.25), (11, 0.2, 0.2)]
METAL = [(1, 1, 1), (1.47, 0.7, 0.9), (2.09, 0.8, 0.7), (2.56, 0.5, 0.6), (3.92, 0.4, 0.4), (5.43, 0.3, 0.3)]
GLASS = [(1, 1, 1), (2.32, 0.6, 0.6), (4.25, 0.35, 0.35), (6.63, 0.2, 0.2)]
BOWL = [(1, 1, 1), (1.004, 0.6, 1), (2.71, 0.6, 0.7), (2.72, 0.4, 0.7), (5.15, 0.3, 0.35), (8.2, 0.12, 0.2)]
BELL = [(0.5, 0.7, 1), (0.506, 0.4, 1), (1, 1, 0.8), (1.19, 0.6, 0.6), (1.5, 0.3, 0.5), (2, 0.6, 0.45), (2.66, 0.3, 0.3),
        (3.01, 0.25, 0.22), (4.1, 0.2, 0.15), (5.4, 0.1, 0.1)]
TINE = [(1, 1, 1), (1.002, 0.3, 0.8), (2, 0.08, 0.5), (6.27, 0.25, 0.15), (17.5, 0.06, 0.04)]
STRING = [(n * (1 + 0.0003 * n * n) * detune, n**-1.5, n**-0.6) for n in range(1, 11) for detune in (1, 1.0017)]


def resonator(modes, frequency, ring):
    """A body's answer to one perfect tap."""
    return mix(*(
        strength * np.sin(TAU * frequency * ratio * times(ring * share)) * decay(ring * share, attack=0.0004)
        for ratio, strength, share in modes
        if frequency * ratio < 18000
    ))


def burst(seconds, low, high):
    return unit(noise(seconds, low, high) * decay(seconds, attack=0.0005))


def strike(modes, frequency, ring, hardness=0.2):
    """A body struck once; `hardness` is how much of the contact itself is heard."""
    return mix(unit(resonator(modes, frequency, ring)), hardness * burst(0.025, frequency, frequency * 12))


def thump(frequency, ring):
    """Weight landing: a falling low tone under a puff of dull noise."""
    body = tone(frequency * (1 + decay(ring) ** 4), (1, 0.3, 0.12)) * decay(ring, attack=0.003)
    return mix(body, 0.6 * burst(ring / 2, 60, frequency * 7))


def knock(frequency=150):
    return mix(strike(WOOD, vary(frequency, 0.05), 0.17, 0.5), 0.5 * thump(frequency / 2, 0.15))


def click(frequency=1800):
    return strike(METAL, vary(frequency, 0.08), 0.03, 0.9)


def relay():
    return sequence([(0, click(1300)), (0.004, 0.7 * knock(330)), (0.028, 0.45 * click(2100))])


def creak(rates, frequency, modes=WOOD, ring=0.05):
    """Stick and slip: one tap on the body per slip, at a curve of slips a second."""
    seconds = duration(rates)
    turns = phase(rates * (1 + 0.12 * wander(seconds, 25))) // TAU
    slips = np.diff(turns, prepend=0) * rng.uniform(0.5, 1, len(turns))
    pressure = arch(seconds) ** 0.5 * (1 + 0.5 * wander(seconds, 7))
    return unit(convolve(slips * pressure, strike(modes, frequency, ring)))


def rub(seconds, low, high, grain=60, peak=0.5):
    """One surface drawn over another; `grain` is how often a second it catches."""
    return noise(seconds, low, high, tilt=0.4) * np.exp(1.2 * wander(seconds, grain) - 0.6) * arch(seconds, peak)


def crackle(seconds, count, low, high):
    return unit(scatter(lambda: burst(0.008, low, vary(high, 0.5)), seconds, count))


def rattle(seconds, frequency):
    shakes = beats(int(seconds / 0.085), 0.085, 0.5)
    return repeat(lambda: mix(knock(frequency), 0.3 * click(900)), shakes, spread=0.7)


def footstep(frequency=75):
    heel = mix(thump(vary(frequency, 0.1), 0.22), 0.4 * knock(frequency * 1.7))
    return sequence([(0, heel), (0.07, 0.3 * knock(frequency * 2.2)), (0.03, 0.08 * rub(0.2, 700, 4000))])


def bubble(frequency):
    """A bubble's ring rises as it nears the surface, and small ones die sooner."""
    ring = 0.015 + 45 / frequency
    return tone(frequency * curve(ring, 1, 1.7)) * decay(ring)


def drip():
    return sequence([(0, 0.3 * burst(0.01, 2000, 9000)), (0.012, bubble(rng.uniform(750, 1500)))])


def water(seconds, low, high, density):
    """Moving water as `density` bubbles a second within a range of pitches."""
    return unit(scatter(lambda: bubble(low * (high / low) ** rng.uniform()), seconds, int(seconds * density)))


def wind(seconds, centre, sharpness=2.0):
    """Gusts that grow louder as they rise in pitch."""
    gusts = 0.75 * wander(seconds, 0.35) + 0.25 * wander(seconds, 1.7)
    howl = whistle(centre * 2 ** (0.6 * gusts), sharpness)
    return (howl + 0.5 * noise(seconds, 40, centre, tilt=0.6)) * np.exp(gusts - 0.5)


def rain(seconds, high):
    patter = crackle(seconds, int(seconds * 60), high / 6, high)
    return mix(0.4 * noise(seconds, 300, high, tilt=0.4) * (1 + 0.25 * wander(seconds, 0.5)), 0.7 * patter)


def cricket(seconds, frequency, chirps):
    """A trill that comes in about `chirps` phrases a second."""
    trill = np.maximum(steady(seconds, vary(38, 0.3), drift=0.05), 0) ** 2
    phrases = np.clip(3 * steady(seconds, chirps, drift=0.2), 0, 1)
    return steady(seconds, frequency, (1, 0.08), 0.01) * trill * phrases * (0.6 + 0.4 * wander(seconds, 0.4))


def mains(seconds, partials):
    """The hum of a transformer; more partials make it a buzz."""
    return unit(steady(seconds, 100, [vary(strength, 0.8) for strength in saw(partials)]) + 0.5 * steady(seconds, 50))


def static(seconds):
    frame_buzz = 1 + 0.3 * steady(seconds, 60, saw(6))
    return noise(seconds, 200, 7500, tilt=0.15) * frame_buzz * (1 + 0.25 * wander(seconds, 14)) + 0.1 * mains(seconds, 20)


def beep(frequency, seconds):
    """A tone from the desk's small, ringing loudspeaker."""
    note = fade(steady(seconds, frequency, (1, 0.15, 0.3, 0.05, 0.12), 0.003), 0.003, seconds / 2)
    return mix(band(note, 300, 4000), 0.25 * resonator(METAL, frequency, 0.06))


def bowed(seconds, frequency, players=3, unrest=0.004):
    """A few strings on one note, never quite in tune; it can loop."""
    strings = sum(steady(seconds, vary(frequency, unrest), saw(10), unrest) for _ in range(players))
    return unit(strings) + 0.06 * noise(seconds, frequency * 2, frequency * 8)


def impact(ring=2.5):
    """The hit under a fright."""
    return mix(thump(48, ring), 0.5 * strike(METAL, 97, ring), 0.3 * strike(METAL, 412, ring / 2), 0.7 * burst(0.5, 150, 6000))
