"""The music. All of it is in one five-note scale on D, and the title's lullaby comes back in the haunted rooms."""

import numpy as np

from catalogue import music
from synth.filters import band, noise
from synth.materials import BELL, BOWL, STRING, TINE, bowed, crackle, impact, mains, strike, thump, wind
from synth.rooms import HALL
from synth.signals import arch, duration, mix, pan, pitch, rng, sequence, tone, vary, wander

# Tunes take one beat a word; "-" is a rest.
LULLABY = "A5 - Bb5 A5 G5 - A5 - D6 - Bb5 A5 G5 Eb5 D5 -"
ANSWER = "G5 - A5 G5 Eb5 - D5 - Eb5 G5 A5 - Eb5 - - -"
NIGHT_DESK = "- - A4 - Bb4 - A4 - - - G4 - D4 - - - - - Bb4 - D5 - Bb4 A4 - - G4 - Eb4 - - -"
NIGHT_DESK_LATER = "- - D5 - Eb5 - D5 - - - A4 Bb4 G4 - - - - - G4 - A4 Bb4 G4 - - - Eb4 - - - D4 -"
CHORDS = ["D2 A2 D3 A3", "Bb1 Bb2 D3 G3", "G1 G2 D3 Bb3", "Eb2 Bb2 G3 A3"]


def music_box(frequency):
    return strike(TINE, vary(frequency, 0.004), 2.6, 0.08)


def piano(frequency):
    return mix(band(strike(STRING, frequency, 6, 0.04), 40, 1900), 0.05 * thump(90, 0.1))


def notes(tune):
    """(beat, frequency) for each note of a tune."""
    return [(beat, pitch(note)) for beat, note in enumerate(tune.split()) if note != "-"]


def play(tune, instrument, beat):
    return sequence(
        (at * beat + rng.uniform(0, 0.03), pan(instrument(frequency) * vary(1, 0.25), rng.uniform(-0.4, 0.4)))
        for at, frequency in notes(tune)
    )


def pad(chord, seconds, brightness):
    strings = mix(*(pan(bowed(seconds, frequency, 2), rng.uniform(-0.8, 0.8)) for _, frequency in notes(chord)))
    return band(strings * arch(seconds), 45, brightness)


def pads(seconds, brightness):
    """The four chords, each swelling out of the last."""
    bar = seconds / len(CHORDS)
    return sequence((index * bar, pad(chord, bar * 1.6, brightness)) for index, chord in enumerate(CHORDS))


def worn_tape(signal):
    position = np.arange(signal.shape[-1])
    wow = 45 * wander(duration(signal), 1.3)
    return np.stack([np.interp(position + wow, position, channel) for channel in signal])


@music(48, loop=True)
def title_music(seconds):
    tune = sequence([(1.5, play(LULLABY, music_box, 0.75)), (13.5, play(ANSWER, music_box, 0.75)),
                     (28.5, 0.9 * play(LULLABY, lambda frequency: piano(frequency / 2), 0.9))])
    tolls = sequence((start, strike(BELL, pitch("D3"), 10, 0.05)) for start in (0, 26))
    air = np.stack([wind(seconds, 420, 5), wind(seconds, 520, 5)])
    return HALL(mix(0.5 * worn_tape(tune), 0.35 * tolls, 0.2 * pads(seconds, 600), 0.07 * air), 0.8, stereo=True)


@music(64, loop=True, loudness=-16)
def home_music(seconds):
    left_hand = sequence((bar * 8, play(chord, piano, 0.5)) for bar, chord in enumerate(CHORDS * 2))
    right_hand = play(f"{NIGHT_DESK} {NIGHT_DESK_LATER}", piano, 1)
    band_of_two = HALL(mix(worn_tape(mix(0.5 * left_hand, right_hand)), 0.12 * pads(seconds, 450)), 0.6, stereo=True)
    return mix(band_of_two, 0.012 * mains(seconds, 6), 0.006 * noise(seconds, 500, 6000), 0.03 * crackle(seconds, 150, 900, 4000))


@music(32, loop=True, loudness=-18)
def option_music(seconds):
    bowls = play("D5 - A4 - Bb4 - G4 -", lambda frequency: strike(BOWL, frequency, 7, 0.01), 4)
    return HALL(mix(pads(seconds, 700), 0.45 * bowls), 0.9, stereo=True)


@music(24, loop=True, loudness=-16)
def warning_music(seconds):
    pulse = sequence((start + lag, weight * thump(52, 0.6)) for start in np.arange(0, seconds, 1.5)
                     for lag, weight in ((0, 1), (0.3, 0.55)))
    drone = band(mix(bowed(seconds, pitch("D2")), bowed(seconds, pitch("Eb3")) * arch(seconds)), 40, 600)
    glint = tone(pitch("A5") * (1 + 0.01 * wander(14, 2)), (1, 0.1, 0.2)) * arch(14)
    return HALL(sequence([(0, 0.7 * pulse), (0, 0.4 * drone), (8, pan(0.04 * glint, 0.5))]), 0.6, stereo=True)


@music(4)
def warning_sting(seconds):
    return HALL(mix(impact(3), 0.5 * piano(pitch("D2")), 0.5 * piano(pitch("Eb2"))), 0.6, stereo=True)
