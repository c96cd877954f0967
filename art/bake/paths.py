"""Where a site's baked files go. A picture's address ends in ".png", but it is stored as WebP."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
CACHE = ROOT / ".cache" / "art"


def stored(address):
    """The file that holds what the game loads from `address`."""
    path = CONTENT / address
    return path.with_suffix(".webp") if path.suffix == ".png" else path


def prepared(address):
    """The same, once its folder exists."""
    path = stored(address)
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def sprite(name):
    return f"Assets/Texture/Airborne/{name}.png"


def failure(name):
    return f"Assets/Texture/Failure/{name}.png"


def decoy(creature):
    return f"Assets/Mould/Decoy/{creature.name.title()}.mould"


def _stage(site, name):
    return f"Assets/AddressableAssets/Texture/Stage/{site.group}/{name}"


def backdrop(site, room_number):
    return _stage(site, f"room_{room_number}.png")


def patch(site, anomaly):
    return _stage(site, f"{site.id_of(anomaly.number)}.png")


def original(site, anomaly):
    """What a replacement replaces."""
    return _stage(site, f"{site.id_of(anomaly.number)}_original.png")


def film(site, anomaly):
    return f"Assets/AddressableAssets/Movie/Stage/{site.group}/{site.id_of(anomaly.number)}.mp4"


def library(site, anomaly):
    return f"Assets/AddressableAssets/Texture/Home/AnomalyLibrary/{site.group}/{site.id_of(anomaly.number)}.png"


def preview(site, room_number):
    return f"Assets/Texture/Home/StageInfo/{site.group}_{room_number}.png"


def haunting(site, room_number):
    """A transparent layer over the room's preview."""
    return f"Assets/Texture/Home/StageInfo/{site.group}_{room_number}_haunting.png"
