"""The shrine on the hill and the park below it. A child went up the steps on festival night and never came down;
the things she left keep climbing after her, and the shrine keeps what it is given."""

from pathlib import Path

from art.description import Ambience, Creature, Decoy, Site

from . import basin, gates, hall, park, pond, steps

SITE = Site(
    group=100002,
    folder=Path(__file__).parent,
    rooms=[park.ROOM, steps.ROOM, basin.ROOM, hall.ROOM, pond.ROOM, gates.ROOM],
    tone="RoomToneShrine",
    ambience=(
        Ambience("AmbWindGust", 10, outdoor=True),
        Ambience("AmbLeaves", 12, outdoor=True),
        Ambience("AmbCicada", 6, rest=90, outdoor=True),
        Ambience("AmbTwig", 8, outdoor=True),
        Ambience("AmbDogFar", 3, rest=150, outdoor=True),
    ),
    decoys=(
        Decoy(Creature.MOTH, (1, 2, 3, 4), 3),
        Decoy(Creature.FIREFLY, (3, 5, 6), 2),
        Decoy(Creature.LEAF, (2, 4, 5, 6), 2),
        Decoy(Creature.SPIDER, (3, 4)),
    ),
)
