"""Time, envelopes, oscillators and mixing."""

import numpy as np

RATE = 48000
TAU = 2 * np.pi

# The one random source. The bake seeds it from each sound's key, so that a sound always comes out the same.
rng = np.random.RandomState()


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def duration(signal):
    return signal.shape[-1] / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def unit(signal):
    """The signal at a peak of 1: how struck sounds are balanced against each other."""
    return signal / np.abs(signal).max()


def vary(value, spread):
    """The value, off by up to the given fraction."""
    return value * (1 + rng.uniform(-spread, spread))


def pitch(note):
    """The frequency of a note such as "A4", "C#3" or "Bb2"."""
    semitone = "C.D.EF.G.A.B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def curve(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def arch(seconds, peak=0.5):
    """A smooth rise and fall, highest at the given fraction of its length."""
    return np.sin(np.interp(times(seconds) / seconds, [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def decay(seconds, attack=0.001):
    """A struck envelope that has fallen by 60 dB at its end."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6.9 * t / seconds)


def fade(signal, rise=0.005, fall=0.02):
    t = np.arange(signal.shape[-1]) / RATE
    return signal * np.clip(t / rise, 0, 1) * np.clip((t[-1] - t) / fall, 0, 1)


def wander(seconds, rate):
    """A smooth random drift within -1 to 1 that turns about `rate` times a second and ends where it began."""
    count = max(2, round(seconds * rate))
    knots = rng.uniform(-1, 1, count)
    position = times(seconds) / seconds * count
    index = position.astype(int)
    blend = (1 - np.cos(np.pi * (position - index))) / 2
    return knots[index % count] * (1 - blend) + knots[(index + 1) % count] * blend


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def tone(frequencies, harmonics=(1,)):
    """An oscillator that follows a frequency curve; `harmonics` are the strengths of its partials."""
    angle = phase(frequencies)
    audible = harmonics[: int(RATE / 2 / frequencies.max())]
    return sum(strength * np.sin(number * angle) for number, strength in enumerate(audible, 1))


def steady(seconds, frequency, harmonics=(1,), drift=0.0):
    """A tone tuned to a whole number of cycles, so that it can loop."""
    frequencies = frequency * (1 + drift * wander(seconds, 3))
    cycles = frequencies.sum() / RATE
    return tone(frequencies * round(cycles) / cycles, harmonics)


def saw(partials):
    return [1 / number for number in range(1, partials + 1)]


def drive(signal, amount):
    return np.tanh(unit(signal) * amount)


def pan(signal, position):
    """Mono to stereo at constant power; -1 is left and 1 is right."""
    angle = (position + 1) * np.pi / 4
    return np.stack([signal * np.cos(angle), signal * np.sin(angle)])


def sequence(events):
    """Mixes (start in seconds, signal) pairs into one signal, as long as they need."""
    placed = [(max(0, samples(start)), signal) for start, signal in events]
    length = max(start + signal.shape[-1] for start, signal in placed)
    stereo = any(signal.ndim == 2 for _, signal in placed)
    result = np.zeros((2, length) if stereo else length)
    for start, signal in placed:
        result[..., start : start + signal.shape[-1]] += signal
    return result


def mix(*signals):
    return sequence((0, signal) for signal in signals)


def repeat(make, starts, spread=0.3):
    """A fresh `make()` at each start, no two equally loud."""
    return sequence((start, make() * vary(1, spread)) for start in starts)


def beats(count, gap, looseness=0.08):
    """Starts about `gap` apart, as a hand or a foot would keep time."""
    return np.cumsum([0] + [vary(gap, looseness) for _ in range(count - 1)])


def scatter(make, seconds, count):
    """`count` sounds at random moments, most of them faint."""
    return sequence((rng.uniform(0, seconds), make() * rng.uniform(0.3, 1) ** 2) for _ in range(count))


def fit(signal, seconds):
    """Cuts or pads to a length."""
    return mix(signal, np.zeros(samples(seconds)))[..., : samples(seconds)]


def wrap(signal, seconds):
    """Folds whatever rings past the end back onto the start, which closes a loop without a seam."""
    length = samples(seconds)
    turns = range(0, signal.shape[-1], length)
    return fit(mix(*(signal[..., start : start + length] for start in turns)), seconds)
