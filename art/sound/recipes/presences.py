"""Someone is there: footsteps, bodies and voices."""

import numpy as np

from catalogue import effect
from synth.materials import WOOD, burst, crackle, creak, footstep, knock, rub, strike, thump, water
from synth.rooms import CORRIDOR, TIMBER, VALLEY
from synth.signals import arch, beats, curve, fade, mix, repeat, sequence, steady, vary, wander
from synth.voices import CHILD, WOMAN, babble, breath, call, voice

from .music import LULLABY, notes


@effect(5)
def anomaly_steps(seconds):
    def step():
        return sequence([(0, footstep()), (0.1, 0.2 * creak(curve(0.4, 30, vary(110, 0.5), 40), vary(270, 0.2)))])

    return CORRIDOR(repeat(step, beats(5, 0.88)))


@effect(2.8)
def anomaly_steps_run(seconds):
    return CORRIDOR(sequence((start, footstep(115) * (0.25 + np.sin(start * 1.5))) for start in beats(12, 0.17, 0.12)))


@effect(4.5)
def anomaly_steps_wet(seconds):
    def step():
        slap = mix(0.6 * thump(90, 0.14), burst(0.1, 600, 4500))
        return sequence([(0, slap), (0.04, 0.35 * water(0.25, 600, 3000, 90)), (0.3, 0.2 * rub(0.14, 900, 3500, 200))])

    return CORRIDOR(repeat(step, beats(5, 0.78)))


@effect(4.5, loudness=-18)
def anomaly_steps_gravel(seconds):
    def step():
        return mix(0.35 * thump(80, 0.15), 0.6 * crackle(0.22, 60, 700, 5000), rub(0.34, 500, 5000, 240, 0.15))

    return VALLEY(repeat(step, beats(6, 0.68)), 0.25)


@effect(4.5)
def anomaly_drag(seconds):
    def pull():
        weight = mix(rub(0.95, 90, 1100, 50), 0.25 * rub(0.95, 1200, 4500, 150), 0.25 * creak(curve(0.95, 20, 45, 15), 120))
        return sequence([(0, 0.6 * thump(80, 0.2)), (0.15, weight)])

    return CORRIDOR(repeat(pull, beats(3, 1.3)))


@effect(2)
def anomaly_bones(seconds):
    def joint():
        return mix(creak(curve(0.14, 70, 30), vary(750, 0.3), ring=0.015), crackle(0.05, 4, 900, 5000), 0.5 * knock(310))

    return TIMBER(repeat(joint, [0, 0.38, 0.5, 1.0, 1.17, 1.26]))


@effect(1.5, loudness=-21)
def anomaly_cloth(seconds):
    return TIMBER(sequence([(0, rub(0.6, 500, 5000, 25)), (0.4, 0.7 * rub(0.7, 250, 3000, 18, 0.3))]))


@effect(8, loop=True, loudness=-20)
def anomaly_breath(seconds):
    def cycle():
        catch = 0.3 * creak(curve(1, 38, 22), 520, ring=0.02)
        return sequence([(0, 0.55 * breath(1.4, "oae", WOMAN, 0.75)), (1.55, breath(2, "aao", peak=0.2)), (2, catch)])

    return TIMBER(repeat(cycle, [0.05, 4.1], 0.15), 0.25)


@effect(4, loudness=-19)
def anomaly_whisper(seconds):
    def murmur(length):
        return babble(length, lambda syllable, vowels: breath(syllable, vowels, WOMAN))

    return CORRIDOR(sequence([(0, murmur(2.9)), (0.7, 0.35 * murmur(2.2))]), 0.35)


@effect(8, loudness=-18)
def anomaly_child_hum(seconds):
    tune, beat, length = notes(LULLABY), 0.44, 7.1
    held = [next(frequency for start, frequency in reversed(tune) if start <= moment / beat) for moment in np.arange(0, length, 0.06)]
    pitches = curve(length, *held) / 2 * (1 + 0.01 * steady(length, 5.3) + 0.012 * wander(length, 1.5))
    phrases = np.abs(np.sin(curve(length, 0, 2 * np.pi))) ** 0.5
    return CORRIDOR(fade(voice(pitches, "m", CHILD, 0.35) * phrases, 0.1, 0.3), 0.7)


@effect(2.5, loudness=-17)
def anomaly_giggle(seconds):
    def peal(count, top):
        return sequence(
            (start, 0.88**index * mix(0.4 * breath(0.07, "e", CHILD), call(0.11, np.array([1, 1.08, 0.85]) * top * 0.95**index, "ie", CHILD, 0.8)))
            for index, start in enumerate(beats(count, 0.145))
        )

    return CORRIDOR(sequence([(0, peal(5, 620)), (0.76, 0.3 * breath(0.25, "i", CHILD)), (1.05, 0.7 * peal(3, 700))]), 0.9)


@effect(5, loudness=-18)
def anomaly_sob(seconds):
    def fit_of_crying():
        catches = repeat(lambda: call(0.17, (vary(390, 0.08), 320), "u", WOMAN, 1.2, 0.15), beats(3, 0.21))
        wail = call(0.8, (370, 440, 410, 350, 280), "uou", WOMAN, 0.7, 0.15)
        return sequence([(0, 0.4 * breath(0.3, "ai", WOMAN, 0.8)), (0.38, wail), (1.2, 0.6 * catches)])

    return CORRIDOR(repeat(fit_of_crying, [0, 2.15]), 0.9)


@effect(4.5)
def anomaly_moan(seconds):
    throats = mix(call(3.5, (88, 112, 118, 96, 62), "uoaou", 0.9, 0.4, 0.5), 0.35 * call(3.5, (131, 160, 171, 128, 90), "uoou", WOMAN, 0.6))
    return CORRIDOR(throats, 0.8)


@effect(8, loop=True, loudness=-19)
def anomaly_chant(seconds):
    def monk(frequency):
        line = voice(frequency * curve(7.4, 0.93, *[1] * 12, 0.9), "uaauoiiaeouaiooeaaouu")
        return line * arch(7.4) ** 0.2 * (0.35 + np.abs(steady(7.4, 1)) ** 0.5)

    block = repeat(lambda: strike(WOOD, 360, 0.12), np.arange(0.02, seconds, 0.5), 0.1)
    return CORRIDOR.far(mix(monk(98), 0.7 * monk(99.5), 0.4 * monk(147), 1.5 * block), 2200)
