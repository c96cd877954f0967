"""Finds what is wrong with a site's description before anything is made from it."""

from collections import Counter

from art.description import COOP, Coop, Display, Event, Film, Kind, Malfunction, Orbs

_CHANGES = {Kind.CAMERA: Malfunction, Kind.ORB: Orbs, Kind.FILM: Film, Kind.EVENT: Event}


def faults(site):
    """A line for each fault."""
    numbers = Counter(anomaly.number for _, anomaly in site.anomalies)
    yield from (f"{number} is used {count} times" for number, count in numbers.items() if count > 1)
    names = ["name", "description", *(room.name for room in site.rooms)]
    names += [anomaly.name for _, anomaly in site.anomalies if anomaly.kind is not Kind.EVENT]
    yield from (f"texts.txt lacks {name}" for name in names if name not in site.texts)
    for room in site.rooms:
        if sum(anomaly.kind is Kind.CAMERA for anomaly in room.anomalies) > 1:
            yield f"{room.name} has more than one camera malfunction"
        if room.dormant and not any(anomaly.kind is Kind.EVENT for anomaly in room.anomalies):
            yield f"{room.name} is dormant, and has no event to wake it"
        if sum(anomaly.on_monitor for anomaly in room.anomalies) > 1:
            yield f"{room.name} has more than one anomaly on the home monitor"
        for anomaly in room.anomalies:
            yield from (
                f"{anomaly.number} {anomaly.name} {fault}" for fault in _faults_of(anomaly, room, site, numbers)
            )


def _faults_of(anomaly, room, site, numbers):
    expected = _CHANGES.get(anomaly.kind)
    if not (isinstance(anomaly.change, expected) if expected else anomaly.is_patch):
        yield f"has the wrong sort of change for {anomaly.kind.name}"
    if anomaly.level not in site.levels or anomaly.level < room.level:
        yield "is at a level at which its camera does not exist"
    if (anomaly.coop or anomaly.display is Display.THERMOGRAPHY) and anomaly.level != COOP:
        yield "needs two players, so its level must be COOP"
    if (
        anomaly.coop in (Coop.JOINT, Coop.LOCK) or anomaly.kind is Kind.REPLACEMENT
    ) and anomaly.display is not Display.ALL:
        yield "must show in every display mode"
    for number in [insert.number for insert in anomaly.inserts] + [anomaly.pair] * bool(anomaly.pair):
        if number not in numbers:
            yield f"brings on {number}, which does not exist"
