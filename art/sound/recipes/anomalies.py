"""Things that move by themselves: wood, water, metal and machines."""

import numpy as np

from catalogue import effect
from synth.filters import band, noise, whistle
from synth.materials import (
    BOWL, GLASS, METAL, TINE, beep, burst, click, crackle, creak, drip, knock, mains, rattle, rub, static, strike, thump,
    water,
)
from synth.rooms import CORRIDOR, DESK, HALL, TILES, TIMBER, VALLEY
from synth.signals import (
    arch, beats, curve, decay, drive, fade, mix, pitch, repeat, rng, saw, scatter, sequence, steady, vary, wander,
)
from synth.voices import babble, call

from .music import LULLABY, music_box, notes, piano


@effect(2)
def anomaly_knock(seconds):
    return CORRIDOR(repeat(knock, beats(3, 0.4), 0.15))


@effect(3, loudness=-12)
def anomaly_pounding(seconds):
    return CORRIDOR(repeat(lambda: mix(thump(70, 0.3), knock(105), 0.2 * rattle(0.18, 320)), beats(8, 0.24, 0.25)))


@effect(2, loudness=-19)
def anomaly_window_tap(seconds):
    return TIMBER(repeat(lambda: mix(strike(GLASS, 1150, 0.09, 0.6), 0.5 * knock(270)), [0, 0.2, 0.4, 1.1, 1.3]))


@effect(3)
def anomaly_door_creak(seconds):
    return CORRIDOR(sequence([(0, 0.6 * click(800)), (0.15, creak(curve(2.2, 18, 70, 240, 310, 190, 380, 60, 14), 430))]))


@effect(2, loudness=-12)
def anomaly_door_slam(seconds):
    slam = mix(thump(58, 0.6), knock(115), 0.6 * click(750), 0.5 * burst(0.15, 200, 4000), 0.15 * rattle(0.35, 380))
    return CORRIDOR(sequence([(0, 0.12 * rub(0.2, 100, 900, peak=0.9)), (0.17, slam)]), 0.6)


@effect(2.2)
def anomaly_sliding_door(seconds):
    runner = mix(rub(1.3, 180, 2400, 45, 0.7), 0.4 * creak(curve(1.3, 20, 55, 65), 170))
    return TIMBER(sequence([(0, 0.6 * runner), (1.22, knock(210))]))


@effect(2)
def anomaly_rattle(seconds):
    return TIMBER(sequence([(0, rattle(0.6, 180)), (0.8, rattle(0.7, 180))]))


@effect(5, loop=True, loudness=-20)
def anomaly_scratch(seconds):
    def nails():
        length = vary(0.5, 0.3)
        return mix(rub(length, 1300, 6000, 220), 0.6 * creak(curve(length, 90, 210, 120), 900, ring=0.012))

    return TIMBER(repeat(nails, beats(6, 0.78, 0.25)))


@effect(6, loop=True, loudness=-19)
def anomaly_rope_creak(seconds):
    swings = sequence((0.1 + 1.5 * swing, creak(curve(1, 14, 75 - 30 * (swing % 2), 18), 300, ring=0.03)) for swing in range(4))
    return TIMBER(swings, 0.6)


@effect(1.8, loudness=-13)
def anomaly_thud(seconds):
    return CORRIDOR(sequence([(0, mix(thump(55, 0.55), 0.6 * knock(95))), (0.16, 0.5 * thump(75, 0.3)), (0.05, 0.1 * rattle(0.4, 520))]))


@effect(1.5, loudness=-18)
def anomaly_paper_tear(seconds):
    return TIMBER(mix(0.6 * knock(380), rub(0.8, 900, 7000, 300, 0.75), 0.7 * crackle(0.75, 130, 1200, 6000)))


@effect(3.5)
def anomaly_ball_bounce(seconds):
    bounce = mix(thump(125, 0.14), 0.35 * strike(GLASS, 390, 0.2))
    return CORRIDOR(sequence((2.8 * (1 - 0.8**count), 0.84**count * bounce) for count in range(15)))


@effect(6, loop=True, loudness=-20)
def anomaly_swing(seconds):
    def squeal(rate):
        return mix(creak(curve(0.75, rate / 3, rate, rate * 1.1, rate / 2), 1150, METAL, 0.08), 0.2 * click(2400))

    return VALLEY(sequence((0.1 + 1.5 * swing, squeal(560 - 170 * (swing % 2))) for swing in range(4)))


@effect(2.5)
def anomaly_splash(seconds):
    spray = mix(0.6 * thump(95, 0.25), noise(0.9, 400, 7000, 0.3) * decay(0.9, 0.02), 0.6 * water(0.6, 250, 2600, 160))
    return TILES(sequence([(0, spray), (0.5, 0.3 * scatter(drip, 1, 9))]))


@effect(3.5)
def anomaly_gurgle(seconds):
    glugs = repeat(lambda: water(0.16, 130, 520, 60), beats(9, 0.28, 0.4))
    return TILES(mix(glugs, 0.2 * whistle(curve(2.7, 260, 420, 800), 6) * arch(2.7)))


@effect(6, loop=True, loudness=-20)
def anomaly_tap_running(seconds):
    return TILES(mix(water(seconds, 600, 4200, 260), 0.3 * noise(seconds, 1200, 8000), 0.15 * noise(seconds, 180, 420)))


@effect(5)
def anomaly_wind_howl(seconds):
    howl = curve(4.3, 280, 520, 760, 610, 820, 480, 300) * (1 + 0.03 * wander(4.3, 6))
    return CORRIDOR((whistle(howl, 20) + 0.6 * whistle(howl * 1.41, 20) + 0.6 * whistle(howl / 2, 1)) * arch(4.3))


@effect(6, loop=True, loudness=-21)
def anomaly_flies(seconds):
    swarm = sum(steady(seconds, vary(195, 0.25), saw(22), 0.13) * np.exp(2 * wander(seconds, 1.5)) for _ in range(6))
    return TIMBER(band(swarm, 280, 5000), 0.25)


@effect(2, loudness=-17)
def anomaly_flame(seconds):
    return TIMBER(mix(whistle(curve(1.5, 130, 620, 300, 170), 0.8) * arch(1.5, 0.15), 0.5 * crackle(1.5, 30, 1200, 6000)))


@effect(6, loudness=-17)
def anomaly_altar_bell(seconds):
    return TIMBER(strike(BOWL, 830, 8))


@effect(3, loudness=-18)
def anomaly_shrine_bells(seconds):
    bells = [vary(1900, 0.4) for _ in range(6)]
    return VALLEY(repeat(lambda: scatter(lambda: strike(METAL, rng.choice(bells), 0.35, 0.4), 0.22, 14), [0, 0.4, 0.85, 1.25]))


@effect(3, loudness=-17)
def anomaly_desk_bell(seconds):
    """The brass bell on a front desk, struck twice by an impatient hand."""
    ding = lambda: mix(strike(METAL, 2350, 1.6, 0.15), 0.35 * strike(METAL, 5900, 0.5, 0.15), 0.3 * click(3000))  # noqa: E731
    return HALL(sequence([(0, ding()), (0.55, 0.8 * ding())]), 0.5)


@effect(2, loudness=-20)
def anomaly_keys(seconds):
    """A tagged room key hung back on its hook: wood knocking on wood, then the ring settling."""
    settle = scatter(lambda: strike(METAL, rng.uniform(3200, 5200), 0.12, 0.4), 0.5, 9)
    return TIMBER(sequence([(0, 0.7 * knock(420)), (0.08, settle), (0.25, 0.5 * knock(380)), (0.6, 0.3 * knock(400))]), 0.5)


@effect(2.2, loudness=-14)
def anomaly_glass_break(seconds):
    def shard():
        return strike(GLASS, rng.uniform(1700, 6000), vary(0.2, 0.7), 0.5)

    crash = mix(burst(0.35, 900, 11000), 0.6 * knock(240), scatter(shard, 0.12, 18))
    return TIMBER(sequence([(0, crash), (0.2, 0.45 * scatter(shard, 0.5, 22)), (0.7, 0.2 * scatter(shard, 0.7, 7))]))


@effect(8, loudness=-18)
def anomaly_music_box(seconds):
    tune = sequence((0.3 * beat + 0.012 * beat**2, music_box(frequency * (1 - 0.00018 * beat**2))) for beat, frequency in notes(LULLABY))
    return TIMBER(mix(tune, 0.05 * creak(curve(6.8, 22, 14, 5), 1500, METAL, 0.01)), 0.6)


@effect(5)
def anomaly_piano(seconds):
    cluster = mix(*(piano(pitch(note)) for note in ["D2", "Eb2", "A2", "Ab3", "A3"]))
    return CORRIDOR(sequence([(0, cluster), (1.7, piano(pitch("Eb5")))]))


@effect(6, loop=True, loudness=-23)
def anomaly_orb(seconds):
    partials = sum(steady(seconds, frequency, drift=0.003) * (1 + wander(seconds, 1.2)) for frequency in (587, 880, 1244, 1251, 1865, 2637))
    return HALL(partials + 0.4 * noise(seconds, 4000, 8000), 1.2)


@effect(4, loop=True, loudness=-17)
def anomaly_phone(seconds):
    gongs = sequence((0.05 + blow / 34, strike(METAL, 1040 + 270 * (blow % 2), 0.9, 0.4) * vary(1, 0.3)) for blow in range(44))
    return CORRIDOR(gongs)


@effect(3, loop=True, loudness=-19)
def anomaly_mobile(seconds):
    def buzz():
        return fade(drive(steady(0.55, 168, saw(12), 0.02) + 0.25 * noise(0.55, 500, 3000), 3), 0.05, 0.08)

    return TIMBER(band(repeat(buzz, [0.05, 0.85], 0.05), 120, 1800))


@effect(3.5)
def anomaly_doorbell(seconds):
    ding, dong = (mix(strike(TINE, frequency, 2.8), 0.2 * knock(400)) for frequency in (659, 515))
    return CORRIDOR(sequence([(0, ding), (0.6, dong)]), 0.2)


@effect(4, loop=True, loudness=-21)
def anomaly_tv_static(seconds):
    return TIMBER(static(seconds))


@effect(8, loop=True, loudness=-20)
def anomaly_tv_voice(seconds):
    newsreader = babble(seconds - 0.6, lambda length, vowels: call(length, (vary(118, 0.2), vary(105, 0.2)), vowels))
    return TIMBER(band(mix(drive(newsreader, 3), 0.1 * static(seconds)), 380, 2600), 0.6)


@effect(2, loudness=-20)
def anomaly_light_flicker(seconds):
    def flash():
        return mix(0.7 * strike(GLASS, 2900, 0.06, 0.6), band(fade(mains(rng.choice([0.06, 0.1, 0.2]), 60)), 200, 6000))

    return TIMBER(repeat(flash, [0, 0.13, 0.5, 0.62, 0.75, 1.3]))


@effect(1.5, loudness=-18)
def anomaly_camera_glitch(seconds):
    def stutter():
        grain = mix(static(0.02), 0.5 * beep(rng.uniform(200, 2400), 0.02))[: rng.randint(200, 900)]
        return fade(np.tile(grain, 9), 0.002, 0.004)

    return DESK(mix(repeat(stutter, beats(11, 0.1, 0.7), 0.6), 0.3 * static(1.2) * arch(1.2, 0.1)))
