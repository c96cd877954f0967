"""Stingers, the failure scenes and the residence's scripted event."""

from catalogue import effect
from synth.filters import band, noise, whistle
from synth.materials import bowed, burst, crackle, footstep, impact, relay, static, thump
from synth.rooms import CORRIDOR, DESK, HALL, TIMBER
from synth.signals import arch, curve, decay, drive, fade, mix, sequence, steady, tone, wander
from synth.voices import breath, call, scream


def cluster(seconds, *frequencies):
    return sum(bowed(seconds, frequency, unrest=0.012) for frequency in frequencies)


@effect(3.5, loudness=-11)
def anomaly_stinger_hit(seconds):
    return HALL(mix(impact(), 0.4 * cluster(2, 587, 622, 831) * decay(2, 0.01)), 0.5)


@effect(4, loudness=-14)
def anomaly_stinger_strings(seconds):
    tremolo = 1 + 0.5 * steady(3, 13, drift=0.2)
    return HALL(band(cluster(3, 1175, 1245, 1319, 1760) * tremolo * arch(3, 0.08), 500, 6000), 0.6)


@effect(4, loudness=-13)
def anomaly_stinger_swell(seconds):
    rising = (0.4 * cluster(2.5, 147, 156, 440, 466) + whistle(curve(2.5, 200, 600, 3200), 2)) * curve(2.5, 0.1, 1) ** 3
    return HALL(sequence([(0, fade(rising)), (2.48, thump(50, 1.2))]), 0.4)


@effect(8, loop=True, loudness=-19)
def anomaly_dread(seconds):
    return HALL(band(cluster(seconds, 55, 58, 82) + noise(seconds, 35, 160) * (1 + 0.6 * wander(seconds, 1)), 30, 380))


@effect(4, loop=True, loudness=-18)
def anomaly_heartbeat(seconds):
    heart = sequence([(0, thump(55, 0.3)), (0.24, 0.65 * thump(66, 0.22))])
    return DESK(band(sequence((0.05 + 0.8 * beat, heart) for beat in range(5)), 30, 260))


@effect(1.2)
def failure_tv_off(seconds):
    collapse = tone(80 + 5200 * decay(0.6), (1, 0.3)) * decay(0.6)
    return DESK(mix(relay(), thump(62, 0.5), 0.5 * collapse, 0.7 * burst(0.25, 400, 8000), 0.12 * crackle(0.8, 40, 3000, 9000)))


@effect(3, loudness=-9)
def failure_scream(seconds):
    return CORRIDOR(mix(scream(2.1), 0.9 * impact(), 0.35 * call(2, (90, 120, 70), "aao", rasp=1)))


@effect(3, loudness=-12)
def failure_static(seconds):
    buried = drive(call(2.6, (70, 105, 96, 150, 55), "oaiao", 0.85, rasp=0.8), 4)
    return DESK(mix(fade(static(seconds)), 0.6 * buried, thump(55, 0.6)))


@effect(4, loudness=-10)
def failure_approach(seconds):
    starts = [0, 0.55, 1.0, 1.35, 1.62, 1.84, 2.03, 2.2]
    steps = sequence((start, footstep() * (0.2 + 0.35 * start)) for start in starts)
    return CORRIDOR(sequence([(0, steps), (2, 0.5 * breath(0.5, "oa", peak=0.85)), (2.5, mix(impact(1.5), 0.7 * scream(0.9)))]))


@effect(3, loudness=-12, key="ingame_10001_1_100004")
def event_scream(seconds):
    return CORRIDOR.far(scream(1.9), 2600)


@effect(4, loudness=-14, key="ingame_10001_2_100004")
def event_static(seconds):
    tuning = whistle(curve(seconds, 500, 1900, 900, 3100, 2400), 16)
    return TIMBER((static(seconds) + 0.35 * tuning) * curve(seconds, 0.12, 0.3, 0.6, 1, 1), 0.2)
