"""The beds: a room tone for each site, and the loops that tell one camera from another."""

import numpy as np

from catalogue import location, room_tone
from synth.filters import band, noise
from synth.materials import bowed, click, crackle, creak, cricket, drip, knock, mains, rain, water, wind
from synth.rooms import CORRIDOR, HALL, TILES, TIMBER, VALLEY
from synth.signals import beats, curve, fit, mix, repeat, scatter, sequence, steady, vary, wander


def wide(make):
    """A different take in each ear."""
    return sequence((0, side[:, None] * make()) for side in np.array([[1, 0.3], [0.3, 1]]))


def unease(seconds, frequency):
    """Two low notes a semitone apart, more felt than heard."""
    pair = bowed(seconds, frequency, 2) + bowed(seconds, frequency * 1.06, 2) * (0.5 + 0.5 * wander(seconds, 0.15))
    return band(pair, 35, 220)


@room_tone(24, loop=True)
def room_tone_farmhouse(seconds):
    timbers = wide(lambda: scatter(lambda: creak(curve(1.2, 9, vary(24, 0.4), 7), vary(190, 0.3)), seconds, 3))
    gaps = wide(lambda: wind(seconds, 260) + 0.12 * wind(seconds, 780, 14))
    return TIMBER(mix(gaps, 0.2 * timbers, 0.15 * unease(seconds, 55)), 0.7, stereo=True)


@room_tone(24, loop=True)
def room_tone_shrine(seconds):
    trees = wide(lambda: noise(seconds, 700, 5000, 0.6) * np.exp(wander(seconds, 0.25) + 0.2 * wander(seconds, 12)))
    insects = wide(lambda: sum(cricket(seconds, vary(4000, 0.2), vary(1.2, 0.6)) for _ in range(3)))
    return VALLEY(mix(0.13 * trees, 0.05 * insects, 0.5 * wind(seconds, 160, 1), 0.12 * unease(seconds, 49)), 0.7, stereo=True)


@room_tone(24, loop=True)
def room_tone_inn(seconds):
    boiler = noise(seconds, 45, 130) * (1 + 0.3 * steady(seconds, 0.75))
    gutter = water(seconds, 450, 1100, 5)
    roof = wide(lambda: band(rain(seconds, 2200), 100, 2200))
    return CORRIDOR(mix(roof, 0.35 * boiler, 0.1 * gutter, 0.12 * unease(seconds, 65)), 0.7, stereo=True)


@room_tone(24, loop=True, loudness=-24)
def room_tone_residence(seconds):
    traffic = wide(lambda: noise(seconds, 45, 330, 0.5) * np.exp(0.6 * wander(seconds, 0.2)))
    vent = wide(lambda: noise(seconds, 400, 2400, 0.7))
    ringing = HALL(steady(seconds, 1865, drift=0.002) * np.maximum(wander(seconds, 0.2), 0) ** 2)
    return mix(0.5 * traffic, 0.07 * vent, 0.16 * mains(seconds, 5), 0.1 * unease(seconds, 58), 0.008 * ringing)


@location(8, loop=True)
def location_clock(seconds):
    ticks = sequence((0.3 + beat, mix(click(1900 - 450 * (beat % 2)), 0.7 * knock(520 - 110 * (beat % 2)))) for beat in range(seconds))
    return TIMBER(ticks, 0.6)


@location(10, loop=True)
def location_embers(seconds):
    glow = noise(seconds, 60, 420, 0.5) * (1 + 0.5 * wander(seconds, 5))
    return TIMBER(mix(0.1 * glow, crackle(seconds, 25, 500, 4000), 0.2 * crackle(seconds, 260, 2000, 7000)), 0.3)


@location(12, loop=True)
def location_draught(seconds):
    return CORRIDOR(wind(seconds, 560, 16) + 0.3 * wind(seconds, 1150, 22))


@location(10, loop=True, loudness=-27)
def location_insects(seconds):
    return VALLEY(sum(cricket(seconds, frequency, chirps) for frequency, chirps in [(4300, 2.2), (3500, 0.6), (5100, 1.3)]))


@location(10, loop=True)
def location_stream(seconds):
    return VALLEY(mix(water(seconds, 400, 3200, 220), 0.15 * noise(seconds, 250, 4500, 0.5)), 0.3)


@location(12, loop=True)
def location_drip(seconds):
    return TILES(mix(repeat(drip, 0.4 + beats(7, 1.7, 0.15)), 0.008 * noise(seconds, 100, 900, 0.5)), 0.7)


@location(10, loop=True)
def location_rain(seconds):
    return TIMBER(mix(rain(seconds, 6500), 0.3 * water(seconds, 700, 2200, 9)), 0.3)


@location(10, loop=True)
def location_bath(seconds):
    return TILES(mix(water(seconds, 260, 1500, 70), 0.06 * noise(seconds, 900, 6000, 0.5)), 0.8)


@location(8, loop=True, loudness=-26)
def location_fridge(seconds):
    motor = mains(seconds, 9) + 0.4 * steady(seconds, 48.5, (1, 0.8, 0.6, 0.4, 0.3))
    return TIMBER(mix(motor, 0.2 * noise(seconds, 150, 1400, 0.5), 0.12 * water(seconds, 500, 1200, 3)))


@location(8, loop=True, loudness=-28)
def location_fluorescent(seconds):
    buzz = band(mains(seconds, 70) * (1 + 0.15 * wander(seconds, 9)), 220, 6000)
    return CORRIDOR(mix(buzz, 0.3 * scatter(lambda: click(3200), seconds, 6)), 0.3)


@location(8, loop=True, loudness=-26)
def location_fan(seconds):
    blades = noise(seconds, 110, 1600, 0.5) * (1 + 0.35 * steady(seconds, 13))
    return TIMBER(blades + 0.15 * steady(seconds, 156, (1, 0.4, 0.2), 0.004))


@location(8, loop=True, loudness=-27)
def location_television(seconds):
    """A set left on in the next room: the whine of its screen, a faint hiss, voices too low to follow."""
    whine = 0.08 * steady(seconds, 15625 / 4, (1,)) + 0.5 * noise(seconds, 300, 5000, 0.4) * (1 + 0.2 * wander(seconds, 3))
    return CORRIDOR(band(whine, 120, 4000), 0.4)


@location(12, loop=True, loudness=-25)
def location_washer(seconds):
    """A wash turning in its drum: the slosh comes round twice a second, the motor hums beneath."""
    turn = 0.5 + 0.5 * steady(seconds, 0.5)
    drum = fit(noise(seconds, 60, 900, 0.6), seconds) * (0.4 + 0.6 * turn)
    slosh = fit(water(seconds, 220, 1100, 14), seconds) * turn
    motor = 0.25 * steady(seconds, 49, (1, 0.5, 0.25)) + 0.05 * mains(seconds, 4)
    return TILES(band(mix(drum, 0.6 * slosh, motor), 40, 2500), 0.6)
