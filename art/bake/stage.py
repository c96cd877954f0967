"""A site's scene: its rooms side by side, their anomalies and decoys, and the managers that run them."""

from . import balance, controllers, decoys, documents, paths, sprites
from .tables import priority

FAILURE_EFFECT = "Assets/Mould/InGame/FailureEffect.mould"

# The brightness option sets the light's opacity, and is half at first.
LIGHT_INTENSITY = 2


def _room_name(number):
    return f"Room{number}"


def _room(site, number, room, record):
    backdrop = {"sprite": paths.backdrop(site, number), "sortingOrder": controllers.BACKDROP_ORDER}
    anomalies = (controllers.placed(site, each, record.entries.get(str(each.number))) for each in room.anomalies)
    return {
        "name": _room_name(number),
        "position": [100 * number, 0],
        "components": {"BackgroundController": {"light2DObject": "Light"}},
        "children": [
            {"name": "Backdrop", "components": {"SpriteRenderer": backdrop}},
            {"name": "Light", "components": {"Light2D": {"color": [1, 1, 1, 0.5], "intensity": LIGHT_INTENSITY}}},
            *anomalies,
        ],
    }


def _unlisted(site):
    return [
        {
            "anomalyId": site.id_of(anomaly.number),
            "locationId": room,
            "anomalyDisplayType": anomaly.display,
            "priority": priority(anomaly),
            "salaryBonusId": balance.category(anomaly),
        }
        for room, anomaly in site.anomalies
        if not site.is_listed(anomaly)
    ]


def _managers(site):
    rooms = [_room_name(number) for number in range(1, len(site.rooms) + 1)]
    anomalies = {
        "backgroundControllerList": rooms,
        "anomalyList": [
            {
                "locationName": room.name,
                "anomalyControllers": [controllers.object_name(site, a) for a in room.anomalies],
            }
            for room in site.rooms
        ],
        "failureEffectController": "FailureEffect",
        "nonMasterAnomalyData": {"anomalyEntries": _unlisted(site)},
    }
    templates = [
        {"template": decoy.creature.name.title(), "weight": decoy.weight, "locationIds": list(decoy.rooms)}
        for decoy in site.decoys
    ]
    timing = {"minSpawnTimeRealMilliseconds": 20000, "maxSpawnTimeRealMilliseconds": 45000}
    creatures = dict.fromkeys(decoy.creature for decoy in site.decoys)
    return [
        {"name": "Anomalies", "components": {"AnomalyControllerManager": anomalies}},
        {
            "name": "Decoys",
            "components": {
                "NotPossibleAnomalyControllerManager": timing | {"locationList": rooms, "anomalyDataList": templates}
            },
            "children": [{"name": each.name.title(), "mould": paths.decoy(each)} for each in creatures],
        },
        {"name": "FailureEffect", "mould": FAILURE_EFFECT},
    ]


def bake(site, record):
    rooms = [_room(site, number, room, record) for number, room in enumerate(site.rooms, 1)]
    documents.write(f"Assets/AddressableAssets/Scenes/Stage{site.group}.tableau", {"objects": rooms + _managers(site)})
    sprites.orb().save(paths.prepared(paths.sprite("orb")), lossless=True)
    for creature in {decoy.creature for decoy in site.decoys}:
        sprites.creature(creature).save(paths.prepared(paths.sprite(creature.name.lower())), lossless=True)
        documents.write(paths.decoy(creature), decoys.template(creature))
