"""The picture half of the bake: backdrops, patches, films, library pictures and previews, with review sheets."""

import json
import subprocess
import time
from dataclasses import replace

import numpy as np
from PIL import Image

from art.description import Kind
from art.kit.geometry import digest
from art.kit.noise import step

from . import filters, paths, review, sprites
from .studio import FINAL, Patch

BLEED = 64
PREVIEW_SIZE, LIBRARY_SIZE = (960, 540), (640, 360)
FILM_RATE = 12


class Record:
    """What the committed pictures show and where each patch lies: all that the data half needs to know of them."""

    def __init__(self, site):
        self._path = site.folder / "baked.json"
        self.entries = json.loads(self._path.read_text()) if self._path.exists() else {}

    def holds(self, name, fingerprint):
        return self.entries.get(name, {}).get("fingerprint") == fingerprint

    def write(self, name, **entry):
        self.entries[name] = entry
        lines = (f"  {json.dumps(key)}: {json.dumps(value)}" for key, value in sorted(self.entries.items()))
        self._path.write_text("{\n" + ",\n".join(lines) + "\n}\n")


class RoomBake:
    """Takes one room's pictures. At final quality it stores them in content/, skipping those that are up to date."""

    def __init__(self, site, number, studio):
        self._site, self._number, self._studio = site, number, studio
        self._room = site.rooms[number - 1]
        self._is_final = studio.quality == FINAL
        self._record = Record(site)
        self._fingerprint = digest(self._room.scene.fingerprint, self._room.scene.look)
        self._review = paths.CACHE / site.name / ("final" if self._is_final else "draft")
        self._review.mkdir(parents=True, exist_ok=True)

    def run(self, wanted):
        """Takes the room and those of its anomalies for which `wanted` holds. Returns the faults found."""
        if not (self._is_final and self._record.holds(f"room {self._number}", self._fingerprint)):
            self._take_room()
        faults, patches = [], []
        for anomaly in filter(wanted, self._room.anomalies):
            if not anomaly.is_rendered:
                self._store_effect(anomaly)
            elif patch := self._take(anomaly):
                patches.append((anomaly, patch))
            else:
                faults.append(f"{anomaly.number} {anomaly.name} changes nothing in view")
        if patches:
            picture = self._stored_room() if self._is_final else self._picture
            review.sheet(picture, patches).save(self._review / f"room_{self._number}_anomalies.jpg", quality=90)
            review.overview(picture, patches).save(self._review / f"room_{self._number}_all.jpg", quality=90)
            faults += review.faults(self._site, picture, patches)
        return faults

    @property
    def _picture(self):
        return self._studio.picture(self._room.scene)

    def _take_room(self):
        started = time.process_time()
        image = filters.to_image(self._picture)
        image.save(self._review / f"room_{self._number}.jpg", quality=93)
        print(f"room {self._number} {self._room.name}: {time.process_time() - started:.0f} processor seconds")
        if self._is_final:
            _save(filters.to_image(_with_bleed(self._picture)), paths.backdrop(self._site, self._number), 92)
            _save(image.resize(PREVIEW_SIZE, Image.LANCZOS), paths.preview(self._site, self._number), 82)
            self._record.write(f"room {self._number}", fingerprint=self._fingerprint)

    def _take(self, anomaly):
        scenes = self._scenes(anomaly)
        timing = replace(anomaly.change, change=None) if anomaly.kind is Kind.FILM else None
        options = anomaly.kind, anomaly.reach, anomaly.opacity, anomaly.on_monitor, timing
        fingerprint = digest(self._fingerprint, options, [scene.fingerprint for scene in scenes])
        if self._is_final and self._record.holds(str(anomaly.number), fingerprint):
            return self._stored_patch(anomaly)
        started = time.process_time()
        frames = [self._studio.patch(self._room.scene, scene, anomaly.reach) for scene in scenes]
        shown = [frame for frame in frames if frame]
        print(f"  {anomaly.number} {anomaly.name}: {time.process_time() - started:.0f} processor seconds")
        if not shown:
            return None
        for frame in shown:
            frame.planes[3] *= anomaly.opacity
        still = max(shown, key=lambda frame: frame.planes[3].sum())
        if timing:
            still = replace(still, targets=[_union([box for frame in shown for box in frame.targets])])
            self._save_film(anomaly, frames)
        if self._is_final:
            self._store_patch(anomaly, still)
            self._record.write(str(anomaly.number), fingerprint=fingerprint, region=still.region, targets=still.targets)
        return still

    def _scenes(self, anomaly):
        if anomaly.is_patch:
            return [self._room.changed(anomaly.change)]
        film = anomaly.change
        times = np.linspace(0, 1, film.frames, endpoint=film.bounce or not film.loop)
        return [
            self._room.changed(film.change, float(t)) for t in (times if self._is_final else times[:: len(times) // 3])
        ]

    def _store_patch(self, anomaly, patch):
        _save(filters.to_image(patch.planes), paths.patch(self._site, anomaly), 92)
        if anomaly.kind is Kind.REPLACEMENT:
            original = np.concatenate([filters.crop(self._picture, patch.region), patch.planes[3:]])
            _save(filters.to_image(original), paths.original(self._site, anomaly), 92)
        if self._site.is_listed(anomaly):
            region = review.frame_around(patch.targets, FINAL.size, 16 / 9, LIBRARY_SIZE[0])
            self._store_library(anomaly, filters.to_image(patch.over(self._picture)).crop(region))
        if anomaly.on_monitor:
            layer = Image.new("RGBA", FINAL.size)
            layer.paste(filters.to_image(patch.planes), patch.region[:2])
            _save(layer.resize(PREVIEW_SIZE, Image.LANCZOS), paths.haunting(self._site, self._number), 82)

    def _store_effect(self, anomaly):
        if not self._is_final or anomaly.kind is Kind.EVENT:
            return
        room = filters.to_image(self._stored_room()).resize(LIBRARY_SIZE, Image.LANCZOS)
        likeness = sprites.with_orbs if anomaly.kind is Kind.ORB else sprites.with_malfunction
        if self._site.is_listed(anomaly):
            self._store_library(anomaly, likeness(room, anomaly.change))
        if anomaly.kind is Kind.CAMERA and anomaly.change.overlay:
            _save(Image.fromarray(anomaly.change.overlay.pixels), paths.patch(self._site, anomaly), 85)

    def _store_library(self, anomaly, image):
        _save(image.resize(LIBRARY_SIZE, Image.LANCZOS), paths.library(self._site, anomaly), 80)

    def _save_film(self, anomaly, frames):
        images = [filters.to_image(frame.over(self._picture) if frame else self._picture) for frame in frames]
        strip = Image.new("RGB", (640 * 3, 360 * -(-len(images) // 3)))
        for i, image in enumerate(images):
            strip.paste(image.resize((640, 360), Image.LANCZOS), (i % 3 * 640, i // 3 * 360))
        strip.save(self._review / f"film_{anomaly.number}.jpg", quality=88)
        if self._is_final:
            film = anomaly.change
            _encode(images + images[-2:0:-1] if film.bounce else images, film.seconds, paths.film(self._site, anomaly))

    def _stored_room(self):
        return stored_room(self._site, self._number)

    def _stored_patch(self, anomaly):
        return stored_patch(self._site, self._record, anomaly)


def stored_room(site, number):
    return _load(paths.backdrop(site, number), "RGB")[:, BLEED:-BLEED, BLEED:-BLEED]


def stored_patch(site, record, anomaly):
    entry = record.entries[str(anomaly.number)]
    return Patch(tuple(entry["region"]), _load(paths.patch(site, anomaly), "RGBA"), entry["targets"])


def stored_faults(site):
    """The faults of the committed patches of each room, all laid over it together, without rendering anything.

    A bake of some anomalies judges them only against each other; this judges every pair that can show at once.
    """
    record = Record(site)
    for number, room in enumerate(site.rooms, 1):
        baked = [anomaly for anomaly in room.anomalies if anomaly.is_rendered and str(anomaly.number) in record.entries]
        if baked:
            patches = [(anomaly, stored_patch(site, record, anomaly)) for anomaly in baked]
            yield from review.faults(site, stored_room(site, number), patches)


def _union(boxes):
    return [*map(int, np.min(boxes, 0)[:2]), *map(int, np.max(boxes, 0)[2:])]


def _with_bleed(picture):
    """Mirrored edges that fade out, for when the camera shakes or slips."""
    padded = np.pad(picture, ((0, 0), (BLEED, BLEED), (BLEED, BLEED)), mode="reflect")
    rows, columns = (step(0, BLEED * 0.7, np.minimum(np.arange(n), np.arange(n)[::-1])) for n in padded.shape[1:])
    return padded * np.outer(rows, columns)


def _save(image, address, quality):
    image.save(paths.prepared(address), quality=quality, method=5)


def _load(address, mode):
    return np.float32(Image.open(paths.stored(address)).convert(mode)).transpose(2, 0, 1) / 255


def _encode(images, seconds, address):
    width, height = images[0].size
    source = f"-f rawvideo -pix_fmt rgb24 -s {width}x{height} -r {len(images) / seconds} -i -"
    codec = f"-r {FILM_RATE} -c:v libx264 -crf 17 -tune fastdecode -pix_fmt yuv420p -threads 2"
    command = ["ffmpeg", "-v", "error", "-y", *source.split(), *codec.split(), paths.prepared(address)]
    subprocess.run(command, input=b"".join(image.tobytes() for image in images), check=True)
