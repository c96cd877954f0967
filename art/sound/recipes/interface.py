"""The monitoring desk: keys, relays, a small loudspeaker and the office clock."""

import numpy as np

from catalogue import interface
from synth.filters import band, whistle
from synth.materials import BELL, BOWL, TINE, beep, bowed, burst, click, knock, mains, relay, static, strike, thump
from synth.rooms import CORRIDOR, DESK, HALL
from synth.signals import arch, beats, curve, decay, fade, mix, phase, pitch, repeat, rng, saw, sequence, tone

from .music import piano


@interface(0.3, loudness=-21)
def common_button(seconds):
    return DESK(sequence([(0, click(1500)), (0.002, knock(290)), (0.004, 0.25 * beep(pitch("D5"), 0.06)), (0.055, 0.3 * click(2300))]))


@interface(0.12, loudness=-28)
def common_slider_tick(seconds):
    return DESK(mix(click(2600), 0.4 * knock(620)), 0.25)


@interface(3.5)
def splash_logo(seconds):
    swell = band(bowed(2.6, pitch("D2")) * arch(2.6, 0.3), 40, 500)
    return HALL(sequence([(0, 0.6 * swell), (0.6, strike(BOWL, pitch("A4"), 4, 0.05))]), 0.6)


@interface(3)
def splash_warning(seconds):
    return HALL(sequence([(0, mix(piano(pitch("Eb3")), piano(pitch("Eb2")))), (0.55, mix(piano(pitch("D3")), piano(pitch("D2"))))]))


@interface(3.5, loudness=-15)
def ingame_time_partition(seconds):
    return CORRIDOR(sequence([(0, 0.12 * relay()), (0.05, strike(BELL, pitch("D4"), 5, 0.15))]))


@interface(1.3, loudness=-20)
def ingame_click_report(seconds):
    rise = curve(seconds, 0, 1)
    charge = tone(220 * 4**rise, saw(5)) * (0.65 + 0.35 * np.sin(phase(12 + 22 * rise)))
    return DESK(mix(0.5 * click(), fade((0.4 * charge + 0.25 * whistle(700 * 4**rise, 5)) * (0.4 + rise), 0.06)))


@interface(2, loop=True, loudness=-22)
def ingame_report_pending(seconds):
    chatter = repeat(lambda: beep(rng.choice([1175, 1568, 1760, 2349]), 0.04), np.arange(0, seconds, 0.0625), 0.8)
    pings = repeat(lambda: beep(pitch("D5"), 0.16), np.arange(0, seconds, 0.5), 0)
    return DESK(mix(0.2 * chatter, 0.6 * pings, 0.06 * static(seconds)))


@interface(2.5, loudness=-15)
def ingame_report_success(seconds):
    chord = sequence((0.05 + 0.11 * index, mix(strike(TINE, pitch(note), 2), 0.4 * beep(pitch(note), 0.14)))
                     for index, note in enumerate(["D5", "A5", "D6"]))
    return CORRIDOR(mix(0.7 * relay(), 0.7 * thump(73, 0.6), chord))


@interface(4, loop=True, loudness=-27)
def ingame_typewriter(seconds):
    words = np.concatenate([start + beats(rng.randint(4, 8), 0.065, 0.25) for start in np.arange(0, seconds, 0.5)])
    return DESK(mix(repeat(lambda: mix(click(1700), 0.6 * knock(430)), words, 0.45), 0.03 * mains(seconds, 12)))


@interface(0.4, loudness=-21)
def ingame_camera_change(seconds):
    return DESK(sequence([(0, relay()), (0.015, 0.55 * static(0.2) * arch(0.2, 0.15)), (0, 0.4 * thump(85, 0.15))]))


@interface(0.9, loudness=-21)
def ingame_camera_infrared_on(seconds):
    whine = tone(curve(0.7, 700, 2600, 3700, 4200, 4400), (1, 0.2)) * arch(0.7, 0.25)
    return DESK(mix(relay(), 0.13 * whine, 0.5 * mains(0.8, 14) * decay(0.8, 0.02)))


@interface(0.7, loudness=-22)
def ingame_camera_infrared_off(seconds):
    whine = tone(curve(0.5, 3600, 1300, 500, 220), (1, 0.2)) * arch(0.5, 0.1)
    return DESK(mix(relay(), 0.16 * whine, 0.5 * thump(70, 0.3)))


@interface(1.4)
def multi_help(seconds):
    pager = sequence((start, beep(pitch(note), 0.13)) for start, note in [(0.08, "A5"), (0.22, "D6"), (0.55, "A5"), (0.69, "D6")])
    return DESK(mix(0.5 * static(0.1) * arch(0.1, 0.1), pager), 0.6)


@interface(5, loudness=-14)
def result_failure(seconds):
    stamp = mix(thump(70, 0.4), knock(170), 0.5 * burst(0.08, 800, 5000))
    toll = mix(strike(BELL, pitch("D3"), 6), 0.6 * piano(pitch("D2")), 0.6 * piano(pitch("Ab2")))
    return HALL(sequence([(0, stamp), (0.3, 0.6 * toll)]), 0.5)
