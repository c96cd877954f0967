"""The scene object that runs an anomaly: its controller, its patch and the boxes that a report must hit."""

from art.description import Coop, Display, Kind, Moment, Motion

from . import paths
from .balance import milliseconds
from .studio import FINAL

PIXELS_PER_UNIT = 100
WHOLE_PICTURE = (0, 0, *FINAL.size)

# A film covers its whole room at order 0, so the backdrop lies below that and the patches above.
BACKDROP_ORDER, PATCH_ORDER, AIRBORNE_ORDER = -10, 10, 100

_ADD_ONS = {
    Coop.JOINT: ("CooperativeReportSettings", "CooperativeReportListener"),
    Coop.ROLE: ("RoleDependentSettings",),
    Coop.LOCK: ("RoleDependentSettings", "MultiLockSettings", "MultiLockAnomalyListener"),
}

# The opacity of a patch over time, and whether that repeats.
_MOTIONS = {
    Motion.FLICKER: (
        [[0, 1], [1.3, 1], [1.33, 0.1], [1.4, 1], [1.5, 1], [1.53, 0], [1.66, 0], [1.7, 1], [2.9, 1]],
        True,
    ),
    Motion.FADE_IN: ([[0, 0.3], [2.5, 1]], False),
    Motion.PULSE: ([[0, 1], [1.4, 0.45], [2.8, 1]], True),
}

# Thermography lays a dark filter over a film that is not made of heat. Ours hold the whole room, which must not dim.
_UNDO_THERMO_FILTER = round(255 / (255 - 200), 3)

_SCREAM_AND_CUT = {
    "beforeScreamDelayMillisecond": 600,
    "afterScreamDelayMillisecond": 1800,
    "afterNoiseDelayMillisecond": 500,
    "afterCameraChangeDelayMillisecond": 400,
    "afterViewStartDelayMillisecond": 1500,
    "afterUpdateDelayMillisecond": 1500,
    "beforeRevertDelayMillisecond": 500,
    "noiseAnimationTime": 3,
    "targetWeight": 1,
    "targetSqueeze": 0.3,
    "targetDensity": 0.9,
}


def object_name(site, anomaly):
    return f"{site.id_of(anomaly.number)} {anomaly.name}"


def placed(site, anomaly, record):
    """The anomaly's object, to be a child of its room. `record` says where its patch lies, if it has one."""
    own, children, companions = _PARTS.get(anomaly.kind, _patch)(site, anomaly, record)
    fields = _identity(site, anomaly) | {"anomalyObject": children[0]["name"]}
    fields |= {"dummyObjectList": [child["name"] for child in children if child["name"].startswith("Also")]}
    fields |= _hazards(anomaly) | _sounds(anomaly) | {"anomalyInsertDataList": _inserts(site, anomaly)} | own
    if anomaly.motion and anomaly.is_patch:
        keys, loops = _MOTIONS[anomaly.motion]
        track = f"{fields.get('targetAnomalyObject', 'Patch')}:SpriteRenderer.color.a"
        companions["Animator"] = {"controller": {"states": {"Seen": {"tracks": {track: keys}, "loop": loops}}}}
        fields["anomalyAnimationDataList"] = [{"type": Moment.VIEW_START, "stateName": "Seen", "isLoop": loops}]
    components = {anomaly.kind.value: {name: value for name, value in fields.items() if value}} | companions
    components |= {name: {} for name in _ADD_ONS.get(anomaly.coop, ())}
    return {
        "name": object_name(site, anomaly),
        "layer": "NonAnomalyObject",
        "components": components,
        "children": children,
    }


def _identity(site, anomaly):
    parent, reported = site.parents.get(anomaly.number), site.reported_as(anomaly)
    partner = anomaly.pair or (parent.number if parent and parent.pair == anomaly.number else 0)
    return {
        "anomalyId": site.id_of(anomaly.number),
        "reportAnomalyId": site.id_of(reported.number) if reported is not anomaly else 0,
        "descriptionRawTextId": 0 if anomaly.kind is Kind.EVENT else site.id_of(anomaly.number),
        "isSelectorExclusion": not site.is_listed(anomaly),
        "pairAnomalyId": partner and site.id_of(partner),
    }


def _hazards(anomaly):
    shake = {"shakeType": "Random", "cameraShakeType": "PerlinNoise", "duration": 0.6, "magnitude": 0.25}
    return {
        "isUseCameraLock": anomaly.traps,
        "anomalyReportLockRealMilliseconds": milliseconds(anomaly.report_lock),
        "clickHoldTime": anomaly.hold,
        "anomalyTimeLimitRealMilliseconds": milliseconds(anomaly.time_limit),
        "anomalyCameraShakeDataList": [shake] * anomaly.shake,
    }


def _sounds(anomaly):
    def cue(sound):
        return {"millisecond": milliseconds(sound.after), "audioData": {"accessKey": sound.key}}

    seen = [cue(sound) | {"soundVolume": {"volume": sound.volume}} for sound in anomaly.sounds if not sound.afar]
    return {
        "anomalyExternalSoundDataList": [cue(sound) for sound in anomaly.sounds if sound.afar],
        "anomalySoundDataList": seen,
    }


def _inserts(site, anomaly):
    partner = [{"type": Moment.OCCURRENCE, "anomalyId": site.id_of(anomaly.pair)}] if anomaly.pair else []
    return partner + [
        {
            "type": insert.on,
            "anomalyId": site.id_of(insert.number),
            "minMillisecond": milliseconds(insert.after),
            "maxMillisecond": milliseconds(insert.after),
            "isCancelHold": insert.on is Moment.REPORTING,
            "isDestoryPrevAnomaly": insert.replaces,
        }
        for insert in anomaly.inserts
    ]


def _centre(box):
    left, top, right, bottom = box
    return (left + right - FINAL.size[0]) / 2, (FINAL.size[1] - top - bottom) / 2


def _units(*pixels):
    return [round(value / PIXELS_PER_UNIT, 3) for value in pixels]


def _touchable(name, box, sprite=None, region=None, order=PATCH_ORDER):
    """An object that shows `sprite` over `region` of the picture, and is hit within `box`."""
    (x, y), (hit_x, hit_y) = _centre(region or box), _centre(box)
    collider = {"offset": _units(hit_x - x, hit_y - y), "size": _units(box[2] - box[0], box[3] - box[1])}
    renderer = {"sprite": sprite, "sortingOrder": order} if sprite else {}
    components = {"SpriteRenderer": renderer, "BoxCollider2D": collider, "AnomalyObject": {}}
    return {"name": name, "active": False, "position": _units(x, y), "components": components}


def _further_targets(boxes):
    return [_touchable(f"Also{number}", box) for number, box in enumerate(boxes, 1)]


def _patch(site, anomaly, record):
    first, *others = record["targets"]
    patch = _touchable("Patch", first, paths.patch(site, anomaly), record["region"])
    if anomaly.display is Display.THERMOGRAPHY:
        patch["components"]["AnomalyThermoBrightness"] = {"thermoBrightness": 1.4}
    return {}, [patch, *_further_targets(others)], {}


def _replacement(site, anomaly, record):
    _, children, _ = _patch(site, anomaly, record)
    # Below the films, or it would hide whatever passes in front of it.
    original = _touchable("Original", record["targets"][0], paths.original(site, anomaly), record["region"], -1)
    return {"targetAnomalyObject": "Patch"}, [original, *children], {}


def _film(site, anomaly, record):
    film = anomaly.change
    fields = {
        "videoClip": paths.film(site, anomaly),
        "isLoop": film.loop,
        "isInfraredNotSee": anomaly.display is not Display.ALL or anomaly.coop in (Coop.ROLE, Coop.LOCK),
        "isAmbienceBgmStop": film.silences_room,
        "isAmbienceSeStop": film.silences_room,
        "thermoBrightness": 1 if anomaly.display is Display.THERMOGRAPHY else _UNDO_THERMO_FILTER,
    }
    return fields, [_touchable("Place", record["targets"][0])], {"VideoPlayer": {}, "AudioSource": {}}


def _orbs(_site, anomaly, _record):
    """Orbs never keep still for a long press, so the whole picture counts as their place."""
    orbs = anomaly.change
    orb = _touchable("Orb", (920, 500, 1000, 580), paths.sprite("orb"), order=AIRBORNE_ORDER)
    orb["components"]["SpriteRenderer"]["color"] = orbs.colour
    slowest, fastest = (3, 7) if orbs.darting else (1.3, 2.8)
    behaviour = {"behaviorType": "Burst" if orbs.darting else "Float", "minSpeed": slowest, "maxSpeed": fastest}
    behaviour |= {"minScale": 0.5, "maxScale": 1.4, "minAlpha": 0.65, "maxAlpha": 1, "canBlinkPercent": 40}
    # An orb starts up to two units outside the picture, and is taken back if its life ends out there.
    behaviour |= {"minLifeTime": round(2 / slowest, 1), "maxLifeTime": round(3 / slowest, 1)}
    # Many of them are out there at any time.
    fields = {"maxCount": 2 * orbs.count, "behaviorParameters": [behaviour]}
    return fields, [orb, *_further_targets([WHOLE_PICTURE])], {}


def _malfunction(site, anomaly, _record):
    malfunction = anomaly.change
    fields = {
        "types": int(malfunction.faults),
        "rotation": malfunction.roll and [0, 0, malfunction.roll],
        "overlayTexture": malfunction.overlay and paths.patch(site, anomaly),
    }
    return fields, [_touchable("Place", WHOLE_PICTURE)], {}


def _event(_site, _anomaly, _record):
    fields = {"isEvent": True, "anomalyEventAction": "."}
    return fields, [_touchable("Place", WHOLE_PICTURE)], {"Anomaly410001EventAction": _SCREAM_AND_CUT}


# Each gives the controller's own fields, its children (the touchable one first) and the components beside it.
_PARTS = {
    Kind.REPLACEMENT: _replacement,
    Kind.FILM: _film,
    Kind.ORB: _orbs,
    Kind.CAMERA: _malfunction,
    Kind.EVENT: _event,
}
