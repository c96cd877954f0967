"""A site's table rows, texts and settings."""

from art.description import EXTRA, HARD, LANGUAGES, NORMAL, Kind

from . import balance, documents
from .balance import milliseconds, numbered

TEXT_COLUMNS = dict(zip(LANGUAGES, ("Ja", "En", "ZhHans", "ZhHant", "Ko", "Th", "Idn")))
EVERY_ROOM = -1

# How loud an anomaly is on its own camera, on the next ones and on the rest.
CARRY = (1.0, 0.5, 0.3)

# With the defaults, night vision turns the darker rooms into an even fog.
INFRARED = {"colorAdjustmentsData": {"contrast": 14, "saturation": -92}, "liftGammaGainData": {"gain": 1}}


def priority(anomaly):
    """What fills the picture yields to anything that has a place in it."""
    return {Kind.CAMERA: 1, Kind.ORB: 2, Kind.FILM: 5}.get(anomaly.kind, 10)


def _name_id(site):
    return 31999 + 2 * site.number


def _description_id(site):
    return _name_id(site) + 1


def _room_name_id(site, number):
    return site.id_of(90000 + number)


def _stage(site, level):
    return {"StageId": int(f"{site.group}{level}"), "GroupId": site.group, "DifficultyLevel": level}


def _stages(site):
    start, end = map(milliseconds, site.ambience_pause)
    common = {"NameId": _name_id(site), "DescriptionId": _description_id(site)}
    for level in site.levels:
        pauses = {"AmbienceSoundStartAt": start, "AmbienceSoundEndAt": end}
        yield _stage(site, level) | common | {"Power": balance.POWER[level]} | pauses


def _salaries(site):
    for level in site.levels:
        pay = {"HourlyWageId": balance.WAGES[level][0], "AllowanceId": balance.ALLOWANCES[site.number][0]}
        yield _stage(site, level) | pay


def _anomalies(site):
    for room, anomaly in site.anomalies:
        if site.is_listed(anomaly):
            yield {
                "AnomalyId": site.id_of(anomaly.number),
                "Priority": priority(anomaly),
                "AnomalyDisplayType": anomaly.display,
                "DifficultyLevel": anomaly.level,
                "CategoryId": balance.category(anomaly),
                "SalaryBonusId": balance.category(anomaly),
                "LocationId": room,
            }


def _events(site):
    for room, anomaly in site.anomalies:
        if anomaly.kind is Kind.EVENT:
            earliest, latest = map(milliseconds, anomaly.change.window)
            yield _stage(site, anomaly.level) | {
                "AnomalyId": site.id_of(anomaly.number),
                "OccurrenceMinAt": earliest,
                "OccurrenceMaxAt": latest,
                "OccurrenceFirstTimeAt": milliseconds(anomaly.change.first_time),
                "EventMinAt": 0,
                "IsRequiredFirstTime": True,
                "IsCanSkip": False,
                "LocationId": room,
            }


def _ambience_by_place(site):
    """This table alone counts rooms from 0."""
    yield from ((EVERY_ROOM, sound) for sound in site.ambience)
    yield from ((place, sound) for place, room in enumerate(site.rooms) for sound in room.ambience)


def _ambience(site):
    for place, sound in _ambience_by_place(site):
        chances = {"Weight": sound.weight, "Interval": milliseconds(sound.rest)}
        yield {"GroupId": site.group, "LocationId": place, "SoundKey": sound.key} | chances


def _texts(site):
    keys = {_name_id(site): "name", _description_id(site): "description"}
    keys |= {site.id_of(each.number): each.name for _, each in site.anomalies if each.kind is not Kind.EVENT}
    keys |= {_room_name_id(site, number): room.name for number, room in enumerate(site.rooms, 1)}
    return [{"Id": number} | dict(zip(TEXT_COLUMNS.values(), site.texts[key])) for number, key in keys.items()]


def _camera(site, number, room):
    camera = {
        "rawLocationName": f"CAM%_index_% <{_room_name_id(site, number)}>",
        "position": [100 * number, 0, -10],
        "isOutdoor": room.outdoor,
        "isNormal": room.level <= NORMAL,
        "isHard": room.level <= HARD,
        "isExtra": room.level <= EXTRA,
        "infraredEffectData": INFRARED,
        "thermographyEffectData": {},
    }
    if room.dormant:
        # Should its event not come, the camera wakes by itself soon after the event's last chance.
        latest = max(each.change.window[1] for each in room.anomalies if each.kind is Kind.EVENT)
        camera |= {"isInitialActive": False, "activeMillisecond": milliseconds(latest + 20)}
    return camera


def _settings(site):
    rooms = list(enumerate(site.rooms, 1))
    loops = [
        {"locationId": n, "accessKey": room.loop.key, "volume": room.loop.volume} for n, room in rooms if room.loop
    ]
    carry = [{"volumeList": [CARRY[min(abs(source - heard), 2)] for heard, _ in rooms]} for source, _ in rooms]
    return {
        "CameraLocation": {"cameraLocations": [_camera(site, number, room) for number, room in rooms]},
        "InGameAmbienceSoundBgm": {
            "accessKey": site.tone,
            "volumes": [room.tone_volume for room in site.rooms],
            "locationSoundDatas": loops,
        },
        "InGameAmbienceSoundSe": {
            "outdoorSoundKeyList": sorted({sound.key for _, sound in _ambience_by_place(site) if sound.outdoor}),
            "outdoorLocationIndexList": [number for number, room in rooms if room.outdoor],
            "indoorToOutdoorVolume": 0.3,
            "outdoorToIndoorVolume": 0.45,
        },
        "InGameAnomalySound": {"locationVolumeList": carry},
    }


def bake(site):
    shared = {
        "stage_list": _stages,
        "stage_salary_list": _salaries,
        "event_list": _events,
        "stage_ambience_sound_list": _ambience,
    }
    for name, rows in shared.items():
        documents.update_table(name, site.group, numbered(rows(site), 100 * site.number + 1))
    documents.write_table(f"stage_anomaly_list_{site.group}", numbered(_anomalies(site)))
    documents.write_table(f"Localization/{site.name}", _texts(site))
    for folder, settings in _settings(site).items():
        documents.write(f"Assets/AddressableAssets/ScriptableObjects/{folder}/Stage{site.group}.asset", settings)
