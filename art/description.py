"""The words in which a site is described. One description is the source of all its pictures, tables and scenes."""

from dataclasses import dataclass
from enum import Enum, IntEnum, IntFlag, auto
from functools import cached_property
from pathlib import Path
from typing import Callable

LANGUAGES = ("ja", "en", "zh-Hans", "zh-Hant", "ko", "th", "id")
NORMAL, HARD, EXTRA, COOP = 0, 1, 2, 10


class Kind(Enum):
    """The kinds of anomaly, each with the component that runs it."""

    DISAPPEARANCE = "AnomalyDisappearanceController"
    MOVEMENT = "AnomalyMovementController"
    GROWTH = "AnomalyGrowthShrinkController"
    REPLACEMENT = "AnomalyReplacementController"
    EXTRA_OBJECT = "AnomalyExtraController"
    OPEN_CLOSE = "AnomalyOpenCloseController"
    INTRUDER = "AnomalyIntruderController"
    ORB = "AnomalyOrbController"
    CAMERA = "AnomalyCameraController"
    FILM = "AnomalyMovieController"
    EVENT = "AnomalyEventController"


class Grade(IntEnum):
    """How an anomaly strikes the player. The cycle paces a shift by it, and it sets the bonus for a report."""

    PLAIN = 1
    SUBTLE = 2
    FRIGHT = 3


class Display(IntEnum):
    """The display modes in which an anomaly shows."""

    ALL = 0
    INFRARED = 1
    NORMAL = 2
    THERMOGRAPHY = 3
    EXCEPT_THERMOGRAPHY = 4


class Moment(IntEnum):
    OCCURRENCE = 0
    VIEW_START = 1
    REPORT_UNLOCK = 2
    REPORTING = 3
    REPORT_COMPLETE = 4


class Coop(Enum):
    """Both players must report it; only one sees it; or it locks the one who sees it until the other reports it."""

    JOINT = auto()
    ROLE = auto()
    LOCK = auto()


class Motion(Enum):
    """How a patch behaves once it is seen."""

    FLICKER = auto()
    FADE_IN = auto()
    PULSE = auto()


class Fault(IntFlag):
    MOVE = 2
    SHADOWS = 4
    DISTORTION = 8
    DOUBLE_VISION = 16
    VIGNETTE = 32
    OVERLAY = 64


@dataclass(frozen=True)
class Malfunction:
    """What a CAMERA anomaly does. `roll` goes with MOVE; `overlay`, a texture from `pictures`, with OVERLAY."""

    faults: Fault
    roll: float = 0.0
    overlay: object = None


@dataclass(frozen=True)
class Orbs:
    """What an ORB anomaly shows: lights that wander, or with `darting` fly straight."""

    colour: str = "#cfe6ff"
    count: int = 9
    darting: bool = False


@dataclass(frozen=True)
class Film:
    """What a FILM anomaly shows: `change(scene, t)` is called for each frame, with t running from 0 to 1.

    Only `frames` pictures are rendered. A looping film should end as it began; `bounce` plays it forth and back.
    A film that does not loop stays on its last frame, which must therefore differ from the room.
    """

    change: Callable
    frames: int = 12
    seconds: float = 2.0
    loop: bool = True
    bounce: bool = False
    silences_room: bool = False


@dataclass(frozen=True)
class Event:
    """What an EVENT does: a scream, static, and a cut to its room, which should be `dormant`. Times are seconds."""

    first_time: float
    window: tuple


@dataclass(frozen=True)
class Insert:
    """Brings on anomaly `number` some seconds after a moment; for REPORTING, at that fraction of the long press.

    The anomaly named is a follow-up, never drawn by itself. If it `replaces` its parent it is reported in its stead.
    """

    number: int
    on: Moment = Moment.VIEW_START
    after: float = 0.0
    replaces: bool = True


@dataclass(frozen=True)
class Sound:
    """Played at the first view or, if `afar`, at the occurrence, to be heard on the other cameras too."""

    key: str
    after: float = 0.0
    volume: float = 1.0
    afar: bool = False


@dataclass(frozen=True)
class Anomaly:
    """One thing that can go wrong in a room.

    `number` is the room's number times 100 plus a serial, and is never changed once released. `name` is its key in the
    site's texts. `change` is a function that alters a copy of the room's scene, or a Malfunction, Orbs, Film or Event.
    """

    number: int
    kind: Kind
    name: str
    change: object
    level: int = NORMAL
    grade: Grade = None  # FRIGHT for intruders and films, else PLAIN.
    display: Display = Display.ALL
    sounds: tuple = ()
    inserts: tuple = ()
    pair: int = 0  # The number of an anomaly that comes with this one; give it on the first of the two only.
    coop: Coop = None
    motion: Motion = None
    time_limit: float = 0.0  # Seconds from the first view until the shift is lost.
    report_lock: float = 0.0  # Seconds from the first view during which it cannot be reported.
    hold: float = 0.0  # Seconds of long press that it needs, if not the usual one.
    traps: bool = False  # The player cannot leave the camera until it is reported.
    shake: bool = False
    opacity: float = 1.0  # Below 1 the change is ghostly.
    reach: float = 0.08  # How far from the changed things, in picture widths, their shadows and light are kept.
    on_monitor: bool = False  # It also haunts the room's preview on the home screen.

    @property
    def impression(self):
        return self.grade or (Grade.FRIGHT if self.kind in (Kind.INTRUDER, Kind.FILM) else Grade.PLAIN)

    @property
    def is_patch(self):
        return callable(self.change)

    @property
    def is_rendered(self):
        return self.is_patch or self.kind is Kind.FILM


@dataclass(frozen=True)
class Ambience:
    """A sound heard now and then; not again for `rest` seconds."""

    key: str
    weight: int = 10
    rest: float = 40.0
    outdoor: bool = False


class Creature(Enum):
    MOTH = auto()
    FLY = auto()
    SPIDER = auto()
    LEAF = auto()
    FIREFLY = auto()


@dataclass(frozen=True)
class Decoy:
    """A harmless thing that crosses the picture in the given rooms and tempts a false report."""

    creature: Creature
    rooms: tuple
    weight: int = 1


@dataclass(frozen=True)
class Room:
    """One camera. `name` is its key in the site's texts; `build` returns its scene."""

    name: str
    build: Callable
    anomalies: list
    level: int = NORMAL  # The lowest level at which the camera exists.
    outdoor: bool = False
    dormant: bool = False  # Switched off until an event cuts to it.
    tone_volume: float = 0.8  # Of the site's room tone.
    loop: Sound = None  # Plays while this camera is watched.
    ambience: tuple = ()

    @cached_property
    def scene(self):
        return self.build()

    def changed(self, change, *arguments):
        scene = self.scene.copy()
        change(scene, *arguments)
        return scene


@dataclass(frozen=True)
class Site:
    """A haunted site. `folder` holds its texts.txt and the record of its baked pictures."""

    group: int
    folder: Path
    rooms: list
    tone: str  # The key of the music that is its room tone.
    ambience: tuple
    decoys: tuple
    levels: tuple = (NORMAL, HARD, COOP)
    ambience_pause: tuple = (9.0, 22.0)  # The least and most seconds between two ambient sounds.

    @property
    def name(self):
        return self.folder.name

    @property
    def number(self):
        return self.group % 100

    def id_of(self, number):
        """The game's id for the anomaly of that number, which is also the id of its description."""
        return self.number * 100_000 + number

    @cached_property
    def anomalies(self):
        """Every anomaly with the number of its room, counted from 1."""
        return [(index, anomaly) for index, room in enumerate(self.rooms, 1) for anomaly in room.anomalies]

    @cached_property
    def parents(self):
        """The anomaly that brings on each follow-up or second of a pair, by the latter's number."""
        inserted = {insert.number: anomaly for _, anomaly in self.anomalies for insert in anomaly.inserts}
        return inserted | {anomaly.pair: anomaly for _, anomaly in self.anomalies if anomaly.pair}

    def reported_as(self, anomaly):
        """The anomaly itself, or the first of the chain in which it replaces another."""
        parent = self.parents.get(anomaly.number)
        replaces = parent and any(each.number == anomaly.number and each.replaces for each in parent.inserts)
        return self.reported_as(parent) if replaces else anomaly

    def is_listed(self, anomaly):
        """Whether it has a row in the site's anomaly list, and so a place in the library."""
        return anomaly.number not in self.parents and anomaly.kind is not Kind.EVENT

    @cached_property
    def texts(self):
        """The texts by key, each in the order of LANGUAGES, from lines of the form `key | ja | en | ...`."""
        path, texts = self.folder / "texts.txt", {}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                key, *versions = (cell.strip() for cell in line.split("|"))
                if len(versions) != len(LANGUAGES) or not all(versions) or key in texts:
                    raise ValueError(f"{path}:{number}: expected a new key and {len(LANGUAGES)} texts")
                texts[key] = versions
        return texts
