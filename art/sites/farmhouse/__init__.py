"""The old farmhouse. Its family raised silkworms, lost a daughter to the well, and went on laying her place at meals."""

from pathlib import Path

from art.description import Ambience, Creature, Decoy, Site

from . import hearth

SITE = Site(
    group=100001,
    folder=Path(__file__).parent,
    rooms=[hearth.ROOM],
    tone="RoomToneFarmhouse",
    ambience=(
        Ambience("AmbBeamCreak", 14),
        Ambience("AmbHouseSettle", 12),
        Ambience("AmbShutterRattle", 8),
        Ambience("AmbWindGust", 10, outdoor=True),
        Ambience("AmbDogFar", 4, rest=120, outdoor=True),
    ),
    decoys=(Decoy(Creature.MOTH, (1,), 3),),
)
