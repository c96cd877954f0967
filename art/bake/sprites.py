"""Small pictures drawn without rendering: orbs, decoys, and how a camera fault looks in the library."""

import numpy as np
from PIL import Image, ImageChops, ImageOps

from art.description import Creature, Fault
from art.kit.noise import chance, field, step
from art.kit.pictures import stencil

from .filters import to_image

SIZE = 128
_Y, _X = np.mgrid[-1 : 1 : SIZE * 1j, -1 : 1 : SIZE * 1j]
_RADIUS = np.hypot(_X, _Y)


def _sprite(colour, alpha):
    return to_image(np.stack([*(np.full_like(alpha, value) for value in colour), alpha]))


def orb():
    """A white, out-of-focus mote, to be tinted."""
    disc = step(0.62, 0.52, _RADIUS) * (0.5 + 0.3 * step(0.3, 0.55, _RADIUS) + 0.07 * field(SIZE, "orb", 5, 20))
    return _sprite((1, 1, 1), np.maximum(disc, 0.35 * step(1, 0.3, _RADIUS)))


def _paint_moth(pen):
    for side in (-1, 1):
        pen.polygon([(64, 52), (64 + side * 46, 34), (64 + side * 40, 66), (64 + side * 24, 88), (64, 74)], 190)
        pen.line([(64, 46), (64 + side * 12, 28)], 200, 2)
    pen.ellipse((57, 42, 71, 90), 255)


def _paint_legs(pen, count, reach):
    for side in (-1, 1):
        for t in np.linspace(-1, 1, count):
            knee, foot = (64 + side * reach * 0.55, 58 + t * reach * 0.35), (64 + side * reach * 0.8, 66 + t * reach)
            pen.line([(64, 60), knee, foot], 230, 3)
    pen.ellipse((57, 48, 71, 64), 255)
    pen.ellipse((53, 60, 75, 90), 255)


def _paint_fly(pen):
    for x in (42, 62):
        pen.ellipse((x, 60, x + 24, 104), 110)
    _paint_legs(pen, 3, 34)


def creature(kind):
    """Blurred, as everything close to the lens is."""
    if kind is Creature.FIREFLY:
        return _sprite((0.8, 1, 0.35), np.exp(-_RADIUS * 7) * 1.6 * step(1, 0.6, _RADIUS))
    colour, paint = {
        Creature.MOTH: ((0.66, 0.62, 0.52), _paint_moth),
        Creature.FLY: ((0.03, 0.03, 0.03), _paint_fly),
        Creature.SPIDER: ((0.05, 0.04, 0.03), lambda pen: _paint_legs(pen, 4, 54)),
        Creature.LEAF: ((0.36, 0.26, 0.13), lambda pen: pen.polygon([(64, 18), (88, 56), (64, 110), (42, 60)], 255)),
    }[kind]
    return _sprite(colour, stencil(paint, 1.8, (SIZE, SIZE)))


def with_orbs(image, orbs):
    image, random = image.copy(), chance("orbs", orbs)
    for x, y, size in random.uniform((0, 0, 0.05), (0.9, 0.85, 0.13), (orbs.count, 3)):
        mote = orb().resize((int(size * image.width),) * 2)
        image.paste(orbs.colour, (int(x * image.width), int(y * image.height)), mote)
    return image


def with_malfunction(image, malfunction):
    """A likeness of what the game's post effects do to the picture."""
    faults, (width, height) = malfunction.faults, image.size
    y, x = np.mgrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    if Fault.MOVE in faults:
        image = image.rotate(-malfunction.roll, Image.BICUBIC)
    if Fault.DISTORTION in faults:
        bulge = 0.55 + 0.25 * (x**2 + y**2)
        rows, columns = (
            np.clip((axis * bulge + 1) / 2 * n, 0, n - 1).astype(int) for axis, n in ((y, height), (x, width))
        )
        image = Image.fromarray(np.asarray(image)[rows, columns])
    if Fault.DOUBLE_VISION in faults:
        image = Image.blend(image, ImageChops.offset(image, width // 30, 0), 0.5)
    if Fault.SHADOWS in faults:
        image = ImageChops.multiply(image, ImageOps.autocontrast(image, 8))
    if Fault.VIGNETTE in faults:
        image = ImageChops.multiply(image, to_image(np.stack([step(1.0, 0.2, np.hypot(x, y))] * 3)))
    if Fault.OVERLAY in faults:
        overlay = Image.fromarray(malfunction.overlay.pixels).resize(image.size)
        image = Image.alpha_composite(image.convert("RGBA"), overlay).convert("RGB")
    return image
