"""The harmless creatures that cross a picture. Each enters and leaves it, which no anomaly does."""

import numpy as np

from art.description import Creature, Moment
from art.kit.noise import chance

from . import paths
from .controllers import AIRBORNE_ORDER

# The places that each passes through, the seconds it takes, how far it strays, and its scale.
_JOURNEYS = {
    Creature.MOTH: ([(-10.5, 1), (-3, 3), (1, 2), (-1, 0.5), (3, 3), (6, 6.5)], 4.5, 0.55, 0.85),
    Creature.FLY: ([(10.5, -3), (6, -2), (5.8, -1.8), (4.5, -0.5), (4.4, -0.3), (7, 6.5)], 6.0, 0.08, 0.8),
    Creature.SPIDER: ([(-4.5, 6.5), (-4.5, 2.5), (-4.5, 1.6), (-4.5, 1.9), (-4.5, 6.5)], 8.0, 0.03, 1.3),
    Creature.LEAF: ([(6, 6.5), (3, 2), (2, -1), (-2, -6.5)], 4.0, 0.5, 0.75),
    Creature.FIREFLY: ([(-10.5, -2), (-5, -1), (-1, -2.5), (4, -1), (10.5, 0)], 10.0, 0.35, 0.4),
}
_STEPS = 24


def _keys(times, values):
    return [[round(float(time), 2), np.round(value, 2).tolist()] for time, value in zip(times, values)]


def template(creature):
    places, seconds, stray, scale = _JOURNEYS[creature]
    times = np.linspace(0, seconds, _STEPS)
    route = np.stack([np.interp(times, np.linspace(0, seconds, len(places)), axis) for axis in zip(*places)], 1)
    route[1:-1] += chance(creature.name).normal(0, stray, (_STEPS - 2, 2))
    tracks = {"Body:position": _keys(times, route)}
    if creature is not Creature.SPIDER:
        dx, dy = np.gradient(route, axis=0).T
        tracks["Body:rotation.z"] = _keys(times, np.degrees(np.unwrap(np.arctan2(-dx, dy))))
    if creature is Creature.MOTH:
        beats = np.arange(0, seconds, 0.07)
        tracks["Body:scale.x"] = _keys(beats, scale * (1 - 0.65 * (np.arange(len(beats)) % 2)))
    crossing = {"type": Moment.VIEW_START, "stateName": "Cross"}
    body = {"SpriteRenderer": {"sprite": paths.sprite(creature.name.lower()), "sortingOrder": AIRBORNE_ORDER}}
    return {
        "name": creature.name.title(),
        "active": False,
        "components": {
            "NotPossibleAnomalyController": {"anomalyMissedCount": 1, "anomalyAnimationDataList": [crossing]},
            "Animator": {"controller": {"states": {"Cross": {"tracks": tracks}}}},
        },
        "children": [{"name": "Body", "position": list(places[0]), "scale": [scale, scale, 1], "components": body}],
    }
