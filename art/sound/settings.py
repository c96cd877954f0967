"""The sound settings asset, from which the game learns its sounds."""

import json

SUB_CATEGORIES = {"Bgm": ["Bgm"], "Se": ["Location", "Amb", "SFX", "UI"], "Jingle": ["Jingle"], "Voice": ["Voice"]}
POOL_SIZES = {"Bgm": 1, "Se": 30, "Jingle": 5, "Voice": 5}


def _record(sound):
    return json.dumps({
        "accessKey": sound.key,
        "subCategory": sound.sub_category,
        "loadType": "Key",
        "isLoop": sound.loop,
        "volume": {"min": 0, "max": 1, "isAdjust": False, "totalMax": 1},
        "clip": sound.address,
    })


def asset_text(sounds):
    """JSON with one sound to a line."""
    fields = []
    for kind, sub_categories in SUB_CATEGORIES.items():
        prefix = kind.lower()
        records = ",\n".join(f"    {_record(sound)}" for sound in sounds if sound.kind == kind)
        fields += [
            f'"{prefix}SubCategorys": {json.dumps(sub_categories)}',
            f'"{prefix}AudioSourcePoolSize": {POOL_SIZES[kind]}',
            f'"{prefix}List": ' + (f"[\n{records}\n  ]" if records else "[]"),
        ]
    return "{\n  " + ",\n  ".join(fields) + "\n}\n"
