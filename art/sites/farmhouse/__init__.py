"""The old farmhouse. Its family raised silkworms, lost a daughter to the well, and went on laying her supper."""

from pathlib import Path

from art.description import Ambience, Creature, Decoy, Site

from . import altar, hearth, kitchen, loft, veranda, yard

SITE = Site(
    group=100001,
    folder=Path(__file__).parent,
    rooms=[hearth.ROOM, kitchen.ROOM, altar.ROOM, veranda.ROOM, yard.ROOM, loft.ROOM],
    tone="RoomToneFarmhouse",
    ambience=(
        Ambience("AmbBeamCreak", 14),
        Ambience("AmbHouseSettle", 12),
        Ambience("AmbShutterRattle", 8),
        Ambience("AmbWindGust", 10, outdoor=True),
        Ambience("AmbDogFar", 4, rest=120, outdoor=True),
    ),
    decoys=(
        Decoy(Creature.MOTH, (1, 2, 4, 5, 6), 3),
        Decoy(Creature.FLY, (2, 3), 2),
        Decoy(Creature.SPIDER, (1, 3, 4, 6)),
        Decoy(Creature.LEAF, (5,)),
    ),
)
