"""The mountain inn. A guest took room seven one winter and never left it; the maid who carried up her supper was
found in the bath. The key to seven has not hung on the board since, and the bath is still filled every night."""

from pathlib import Path

from art.description import Ambience, Creature, Decoy, Site

from . import bath, corridor, garden, guest_room, hall, lobby

SITE = Site(
    group=100003,
    folder=Path(__file__).parent,
    rooms=[lobby.ROOM, corridor.ROOM, guest_room.ROOM, bath.ROOM, hall.ROOM, garden.ROOM],
    tone="RoomToneInn",
    ambience=(
        Ambience("AmbBeamCreak", 10),
        Ambience("AmbPipes", 12),
        Ambience("AmbFloorboard", 10),
        Ambience("AmbDrip", 8),
        Ambience("AmbWindGust", 8, outdoor=True),
    ),
    decoys=(
        Decoy(Creature.MOTH, (1, 2, 3, 5, 6), 3),
        Decoy(Creature.FLY, (4, 5), 2),
        Decoy(Creature.SPIDER, (1, 2, 3, 4)),
        Decoy(Creature.LEAF, (6,)),
    ),
)
