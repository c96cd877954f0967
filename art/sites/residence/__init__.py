"""The family home on the new estate. Their daughter went missing one night in October; the house still keeps her hours."""

from pathlib import Path

from art.description import COOP, EXTRA, HARD, NORMAL, Ambience, Creature, Decoy, Site

from . import bathroom, bedroom, garage, hallway, kitchen, living

SITE = Site(
    group=100004,
    folder=Path(__file__).parent,
    rooms=[living.ROOM, kitchen.ROOM, bedroom.ROOM, hallway.ROOM, bathroom.ROOM, garage.ROOM],
    tone="RoomToneResidence",
    ambience=(
        Ambience("AmbHouseSettle", 12),
        Ambience("AmbPipes", 8),
        Ambience("AmbFloorboard", 8),
        Ambience("AmbCarPass", 6, rest=60),
        Ambience("AmbSirenFar", 2, rest=240),
        Ambience("AmbDogFar", 3, rest=120, outdoor=True),
    ),
    decoys=(
        Decoy(Creature.MOTH, (1, 2, 4), 3),
        Decoy(Creature.FLY, (2, 5), 2),
        Decoy(Creature.SPIDER, (3, 5, 6)),
        Decoy(Creature.LEAF, (6,)),
    ),
    levels=(NORMAL, HARD, EXTRA, COOP),
)
