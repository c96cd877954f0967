"""The harmless noises of the night, drawn at random while a camera is watched."""

import numpy as np

from catalogue import ambience
from synth.filters import noise, whistle
from synth.materials import BELL, GLASS, METAL, WOOD, crackle, creak, drip, knock, rattle, rub, strike, thump, water
from synth.rooms import CORRIDOR, TILES, TIMBER, VALLEY
from synth.signals import arch, beats, curve, decay, mix, phase, repeat, saw, scatter, sequence, steady, tone, vary, wander
from synth.voices import CHILD, call


@ambience(2.5)
def amb_beam_creak(seconds):
    return TIMBER(creak(curve(1.8, 8, 22, 41, 30, 11), 135, ring=0.09), 0.8)


@ambience(2)
def amb_house_settle(seconds):
    return CORRIDOR(sequence([(0, knock(410)), (0.09, 0.3 * knock(560)), (0.7, 0.5 * knock(240))]), 0.8)


@ambience(2.5)
def amb_shutter_rattle(seconds):
    return TIMBER.far(mix(0.6 * rattle(1.5, 230), 0.4 * whistle(curve(2.2, 300, 560, 330), 3) * arch(2.2)), 2500)


@ambience(2.5, loudness=-25)
def amb_mice(seconds):
    scurry = repeat(lambda: repeat(lambda: knock(750), beats(9, 0.04, 0.4), 0.7), [0, 0.6, 1.4])
    squeak = tone(curve(0.09, 4200, 5600, 4700), (1, 0.2)) * arch(0.09)
    return TIMBER(sequence([(0, scurry), (1.1, 0.15 * squeak), (1.24, 0.1 * squeak)]), 0.9)


@ambience(6)
def amb_wind_gust(seconds):
    gust = curve(5.5, 230, 420, 640, 480, 520, 260)
    return VALLEY((whistle(gust, 1.5) + 0.3 * whistle(gust * 1.9, 14)) * arch(5.5, 0.4))


@ambience(3.5, loudness=-23)
def amb_dog_far(seconds):
    return VALLEY.far(repeat(lambda: call(0.17, (330, vary(470, 0.08), 260), "uao", rasp=0.7), [0, 0.36, 1.3]))


@ambience(5, loudness=-23)
def amb_frogs(seconds):
    def frog():
        throat = vary(620, 0.3)
        return repeat(lambda: creak(curve(0.13, 75, 105), throat, ring=0.02), beats(4, 0.22))

    return VALLEY.far(scatter(frog, 3, 7), 3000)


@ambience(3.5)
def amb_crow(seconds):
    return VALLEY(repeat(lambda: call(0.38, (400, 480, 450, 350), "aa", CHILD, 0.3, 0.9), [0, 0.62, 1.3]), 0.9)


@ambience(3.5, loudness=-22)
def amb_owl(seconds):
    def hoot(length):
        contour = curve(length, 350, 410, 400, 360)
        return (tone(contour, (1, 0.12, 0.03)) + 0.2 * whistle(contour, 5)) * arch(length, 0.3)

    return VALLEY(sequence([(0, hoot(0.35)), (0.9, 0.6 * hoot(0.16)), (1.12, 0.7 * hoot(0.16)), (1.4, hoot(0.6))]), 0.8)


@ambience(5, loudness=-23)
def amb_leaves(seconds):
    return VALLEY(mix(rub(4.4, 1200, 7000, 35, 0.35), 0.4 * rub(4.4, 200, 900, 3)))


@ambience(5, loudness=-26)
def amb_cicada(seconds):
    pulses = np.maximum(np.sin(phase(curve(4, 9, 8, 6.5, 5))), 0)
    song = tone(curve(4, 4300, 4500, 4200, 3900) + 250 * pulses) * (1 + 0.7 * steady(4, 310))
    return VALLEY(song * pulses * arch(4, 0.2), 0.9)


@ambience(9)
def amb_temple_bell(seconds):
    return VALLEY.far(mix(strike(BELL, 164, 14), 0.4 * thump(70, 0.4)), 1100)


@ambience(3)
def amb_plaques(seconds):
    clatter = scatter(lambda: strike(WOOD, vary(820, 0.35), 0.08, 0.4), 1.8, 20)
    return VALLEY(mix(clatter, 0.06 * rub(2.4, 300, 2000, 4)))


@ambience(1.5)
def amb_twig(seconds):
    return VALLEY(sequence([(0, 0.2 * rub(0.4, 1200, 6000)), (0.15, crackle(0.07, 7, 700, 5000)), (0.19, 0.6 * knock(880))]))


@ambience(3.5)
def amb_bamboo_knock(seconds):
    def tube():
        return mix(strike(WOOD, 470, 0.2, 0.4), 0.8 * strike(GLASS, 610, 0.25, 0))

    return VALLEY(sequence([(0, 0.22 * water(0.7, 400, 1800, 110)), (1, tube()), (1.21, 0.25 * tube())]), 0.6)


@ambience(5, loudness=-23)
def amb_wind_chime(seconds):
    return VALLEY(repeat(lambda: strike(GLASS, 2240, 2.2), [0, 0.23, 0.9, 1.08, 1.3, 2.4], 0.7))


@ambience(7, loudness=-18)
def amb_thunder(seconds):
    def roll():
        return noise(4, 35, vary(220, 0.5), 0.3) * decay(4, 0.2) * np.exp(wander(4, 11))

    return VALLEY.far(repeat(roll, [0, 0.5, 1.4, 2.5], 0.6), 700)


@ambience(3)
def amb_pipes(seconds):
    hammer = repeat(lambda: strike(METAL, 215, 0.35, 0.4), [0, 0.21, 0.38, 0.52, 1.3], 0.6)
    return CORRIDOR.far(mix(hammer, 0.3 * water(1.8, 200, 600, 25)), 1800)


@ambience(1.8)
def amb_floorboard(seconds):
    return CORRIDOR(creak(curve(0.6, 50, 190, 260, 90), 340), 0.7)


@ambience(2)
def amb_drip(seconds):
    return TILES(repeat(drip, [0, 0.62]), 0.7)


@ambience(7, loudness=-22)
def amb_car_pass(seconds):
    tyres = whistle(curve(6.5, 600, 850, 900, 520, 420), 0.8)
    engine = tone(curve(6.5, 84, 84, 82, 68, 66), saw(7))
    return TIMBER.far((tyres + 0.15 * engine) * arch(6.5) ** 2, 1600)


@ambience(7, loudness=-25)
def amb_crossing(seconds):
    gong = mix(strike(GLASS, 700, 0.7), strike(GLASS, 750, 0.7))
    warning = sequence((0.46 * beat, gong * np.sin(np.pi * (beat + 1) / 14)) for beat in range(13))
    return VALLEY.far(mix(warning, 0.8 * rub(6, 50, 260, 6)))


@ambience(7, loudness=-26)
def amb_siren_far(seconds):
    two_notes = 865 + 95 * np.tanh(12 * np.sin(phase(curve(6, 0.77, 0.77))))
    return VALLEY.far(tone(two_notes * curve(6, 1, 1, 0.96), saw(4)) * arch(6), 1200)


@ambience(2)
def amb_ice_maker(seconds):
    cubes = scatter(lambda: mix(strike(GLASS, vary(1500, 0.4), 0.06), knock(260)), 0.5, 12)
    return TIMBER.far(sequence([(0, 0.1 * steady(0.8, 140, saw(9)) * arch(0.8)), (0.7, cubes)]), 3000)
