"""Drawn and written things: scrolls, photographs, notices, dials, and the marks left on walls and floors.

Each function returns a texture for `materials.picture`.
"""

import subprocess
from functools import cache

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .geometry import linear
from .noise import chance, field, step
from .textures import texture

SIZE = 512
_Y, _X = np.mgrid[0:SIZE, 0:SIZE] / SIZE
INK, OLD_PAPER, DRIED_BLOOD = "#171412", "#c4b898", "#4a0b08"


@cache
def font(size, family="Noto Serif CJK JP:bold"):
    path = subprocess.check_output(["fc-match", "--format=%{file}", family], text=True)
    return ImageFont.truetype(path, int(size))


def stencil(paint, blur=0.8, size=(SIZE, SIZE)):
    """The coverage, from 0 to 1, of whatever `paint` draws in white with the PIL pen it is given."""
    image = Image.new("L", size)
    paint(ImageDraw.Draw(image))
    return np.asarray(image.filter(ImageFilter.GaussianBlur(blur))) / 255


def over(ground, colour, coverage):
    return ground + (linear(colour) - ground) * np.clip(coverage, 0, 1)[..., None]


def aged(colour, seed=0):
    """A sheet that has browned towards its edges."""
    edge = np.maximum(abs(_X - 0.5), abs(_Y - 0.5)) + 0.04 * field(SIZE, seed, 3, 90, 1.3)
    return over(linear(colour) * np.ones((SIZE, SIZE, 3)), "#6b5535", 0.5 * step(0.3, 0.62, edge))


def decal(colour, coverage):
    return np.dstack([np.broadcast_to(linear(colour), (*coverage.shape, 3)), coverage])


def _waver(coverage, seed, pixels):
    rows, columns = (
        np.clip(axis * SIZE + pixels * field(SIZE, (seed, i), 8, 60, 1.4), 0, SIZE - 1).astype(int)
        for i, axis in enumerate((_Y, _X))
    )
    return coverage[rows, columns]


def _lettering(text, aspect, vertical):
    lines = text.split("\n")
    width, longest = int(SIZE * aspect), max(map(len, lines))
    columns, rows = (len(lines), longest) if vertical else (longest, len(lines))
    pitch = 0.86 * min(width / columns, SIZE / rows)

    def paint(pen):
        for i, line in enumerate(lines):
            for j, letter in enumerate(line):
                column, row = (columns - 1 - i, j) if vertical else (j + (longest - len(line)) / 2, i)
                place = width / 2 + (column - (columns - 1) / 2) * pitch, SIZE / 2 + (row - (rows - 1) / 2) * pitch
                pen.text(place, letter, 255, font(pitch * 0.95), anchor="mm")

    return np.asarray(Image.fromarray(np.float32(stencil(paint, size=(width, SIZE)))).resize((SIZE, SIZE)))


def _dripping(coverage, seed):
    reach = 1 - 0.25 * np.exp(-1.7 * np.clip(field(SIZE, seed, 25, 80, 0.3)[0] + 0.6, 0, 2.3))
    runs = coverage.copy()
    for row in range(1, SIZE):
        runs[row] = np.maximum(runs[row], runs[row - 1] * reach)
    return step(0.25, 0.5, runs) * step(1.0, 0.92, _Y)


@texture
def writing(text, aspect=0.33, ink=INK, ground=OLD_PAPER, vertical=True):
    """Brushed lines of text, for a sheet whose width is `aspect` times its height; no `ground` leaves the ink alone."""
    strokes = _waver(_lettering(text, aspect, vertical), text, 1.6) * step(-2.6, -0.8, field(SIZE, "dry", 20, 200, 0.5))
    return over(aged(ground, text), ink, strokes) if ground else decal(ink, strokes)


@texture
def scrawl(text, aspect=1.0, colour=DRIED_BLOOD, vertical=True):
    """Text daubed straight on a wall, and running."""
    return decal(colour, _dripping(_waver(_lettering(text, aspect, vertical), text, 4.5), text))


@texture
def landscape(seed=0, ground=OLD_PAPER):
    """Mountains in mist above a pine, in ink."""
    image = aged(ground, seed)
    brush = 1 + 0.3 * field(SIZE, "brush", 10, 200, 0.8)
    for i, (level, strength) in enumerate(((0.35, 0.4), (0.55, 0.62), (0.8, 0.9))):
        below = _Y - level - 0.085 * field(SIZE, (seed, i), 2, 60, 1.9)[0]
        image = over(image, "#23272a", strength * step(0, 0.006, below) * np.exp(-np.abs(below) * 11) * brush)
    random = chance("pine", seed)

    def pine(pen):
        trunk = np.array([(70, 500), (110, 420), (95, 360), (150, 300), (215, 280)]) + random.normal(0, 9, (5, 2))
        pen.line(list(map(tuple, trunk)), 255, 11, joint="curve")
        for x, y in np.repeat(trunk[2:], 45, axis=0) + random.normal(0, (34, 7), (135, 2)):
            pen.line([(x, y), (x + random.normal(0, 9), y - 12)], 230, 2)

    return over(image, INK, _waver(stencil(pine), seed, 2))


@texture
def portrait(seed=0, state="calm"):
    """A funeral photograph. `state` is "calm", "hollow" (black eyes and mouth) or "blotted" (face scratched out)."""
    random = chance("portrait", seed)

    def spot(x, y, width, height, softness=0.35):
        return step(1 + softness, 1 - softness, np.hypot((_X - x) / width, (_Y - y) / height))

    def both(x, *rest):
        return spot(0.5 - x, *rest) + spot(0.5 + x, *rest)

    tone = 0.36 - 0.3 * np.hypot(_X - 0.5, _Y - 0.4)
    collar = step(0.03, 0.02, np.abs(np.abs(_X - 0.5) - (0.88 - _Y) * 0.55)) * (_Y > 0.65)
    layers = [
        (0.015, spot(0.5, 1.06, 0.5, 0.39, 0.04)),
        (0.3, spot(0.5, 0.68, 0.085, 0.15, 0.1)),
        (0.6, collar),
        (random.choice([0.015, 0.03, 0.12]), spot(0.5, 0.34, random.uniform(0.2, 0.25), 0.2, 0.08)),
        (0.62 - 1.3 * np.abs(_X - 0.45), spot(0.5, 0.44, 0.17, 0.205, 0.07)),
        (0.2, 0.7 * both(0.072, 0.41, 0.055, 0.03, 0.8) + 0.6 * spot(0.52, 0.49, 0.03, 0.035, 0.9)),
        (0.03, both(0.072, 0.41, 0.03, 0.009) + 0.7 * both(0.078, 0.372, 0.045, 0.006)),
        (0.08, spot(0.5, 0.56, 0.052, 0.007)),
    ]
    if state == "hollow":
        tears = both(0.075, 0.5, 0.014, 0.11, 0.7)
        layers.append((0.0, both(0.075, 0.41, 0.056, 0.05) + spot(0.5, 0.6, 0.055, 0.09) + tears))
    if state == "blotted":
        scribble = list(map(tuple, random.normal((256, 220), (58, 62), (130, 2))))
        layers.append((0.0, stencil(lambda pen: pen.line(scribble, 255, 6))))
    for value, coverage in layers:
        tone = tone + (value - tone) * np.clip(coverage, 0, 1)
    return (tone * (1 + 0.08 * field(SIZE, seed, 4, 250, 0.6)))[..., None] * (1.0, 0.9, 0.72)


@texture
def dial(hour=2, minute=10):
    def paint(pen):
        def place(turns, radius):
            return 256 + radius * np.sin(turns * 2 * np.pi), 256 - radius * np.cos(turns * 2 * np.pi)

        pen.ellipse((14, 14, 498, 498), outline=255, width=8)
        for mark in range(1, 13):
            pen.text(place(mark / 12, 192), str(mark), 255, font(70), anchor="mm")
        pen.line([(256, 256), place((hour + minute / 60) / 12, 120)], 255, 22)
        pen.line([(256, 256), place(minute / 60, 185)], 255, 14)

    return np.dstack([over(aged("#d4cbb0"), INK, stencil(paint)), np.hypot(_X - 0.5, _Y - 0.5) < 0.5])


@texture
def calendar(heading="八月"):
    def days(columns):
        def paint(pen):
            for day in (day for day in range(1, 32) if (day + 2) % 7 in columns):
                row, column = divmod(day + 2, 7)
                pen.text((58 + column * 66, 270 + row * 50), str(day), 255, font(40), anchor="mm")

        return stencil(paint)

    banner = stencil(lambda pen: pen.rectangle((30, 30, 482, 210), 255))
    title = stencil(lambda pen: pen.text((256, 116), heading, 255, font(130), anchor="mm"))
    return over(over(aged("#d0c9b4"), INK, days(range(1, 7))), "#922a20", days([0]) + banner - title)


@texture
def newsprint(seed=0):
    random = chance("newsprint", seed)

    def paint(pen):
        for top in range(20, 480, 80):
            for x in range(20, 420, 11):
                pen.line([(x, top), (x, top + random.uniform(45, 72))], 130, 5)
        x, y = random.uniform(30, 240, 2)
        pen.rectangle((x, y, x + 150, y + 150), 190)
        for i, letter in enumerate("一家行方不明"):
            pen.text((464, 60 + i * 76), letter, 255, font(68), anchor="mm")

    return over(aged("#b8af98", seed), INK, stencil(paint))


@texture
def stain(colour="#1d150d", seed=0, strength=0.85, drips=False):
    """A blot with a darker rim and a spatter round it."""
    shape = 0.3 - np.hypot(_X - 0.5, _Y - (0.4 if drips else 0.5)) + 0.055 * field(SIZE, seed, 3, 120, 1.55)
    spatter = step(2.4, 2.7, field(SIZE, (seed, 1), 25, 70, 0.3)) * step(-0.16, -0.04, shape)
    coverage = step(0, 0.015, shape) * (0.8 + 0.2 * step(0.05, 0.01, shape)) + spatter
    coverage = np.clip(coverage, 0, 1) * step(0.5, 0.46, np.maximum(abs(_X - 0.5), abs(_Y - 0.5)))
    return decal(colour, strength * (_dripping(coverage, seed) if drips else coverage))


@texture
def smudge(colour="#0c0a08", seed=0):
    """Soot or damp with no edge to it."""
    cloud = step(0.5, 0.05, np.hypot(_X - 0.5, _Y - 0.5))
    return decal(colour, cloud * (0.9 + 0.25 * field(SIZE, seed, 5, 120, 1.1, stretch=4).T))


@texture
def damp_figure(colour="#15110b", seed=0):
    """A stain that has taken the shape of someone lying or standing, for a sheet about half as wide as it is long."""

    def paint(pen):
        pen.ellipse((205, 25, 310, 100), 255)
        pen.polygon([(240, 90), (150, 125), (195, 215), (175, 280), (335, 280), (320, 215), (365, 125), (275, 90)], 255)
        for limb in ([(165, 130), (105, 205), (85, 290)], [(350, 130), (415, 190), (395, 275)]):
            pen.line(limb, 255, 40, joint="curve")
        for limb in ([(215, 265), (195, 380), (210, 480)], [(298, 265), (330, 370), (305, 475)]):
            pen.line(limb, 255, 62, joint="curve")

    soaked = stencil(paint, 10) + 0.11 * field(SIZE, seed, 6, 150, 1.0)
    return decal(colour, 0.92 * step(0.25, 0.7, soaked) * step(0, 0.1, stencil(paint, 20)))


@texture
def handprint(colour=DRIED_BLOOD, seed=0):
    def paint(pen):
        pen.ellipse((175, 215, 335, 385), 255)
        for base, tip in (
            ((195, 225), (150, 85)),
            ((238, 205), (225, 40)),
            ((280, 205), (295, 50)),
            ((318, 235), (372, 115)),
            ((185, 325), (85, 240)),
        ):
            pen.line([base, tip], 255, 33)
            pen.ellipse((tip[0] - 18, tip[1] - 18, tip[0] + 18, tip[1] + 18), 255)
        pen.ellipse((228, 265, 285, 325), 60)

    pressed = _waver(stencil(paint, 3), seed, 4) * step(-2.0, -0.5, field(SIZE, seed, 10, 120, 0.8))
    return decal(colour, np.maximum(pressed, 0.8 * _dripping(pressed * (_Y > 0.6), seed)))


@texture
def footprint(colour="#120e0a"):
    """A bare right foot, for a sheet half as wide as it is long."""

    def paint(pen):
        pen.ellipse((120, 110, 400, 250), 255)
        pen.line([(330, 200), (300, 400)], 255, 120)
        pen.ellipse((160, 360, 360, 490), 255)
        for i in range(5):
            x, y, radius = 150 + i * 60, 55 + i * i * 3.5, 40 - i * 4.5
            pen.ellipse((x - radius, y - radius * 0.8, x + radius, y + radius * 0.8), 255)

    return decal(colour, 0.9 * _waver(stencil(paint, 4), "foot", 4))


@texture
def scratches(colour="#c9b592", seed=0):
    """The marks of fingernails, in fours."""
    random = chance("scratches", seed)

    def paint(pen):
        for x, y, lean, length in random.uniform((70, 20, -50, 130), (380, 230, 50, 270), (11, 4)):
            for finger in range(4):
                start = x + finger * 15, y + random.normal(0, 9)
                pen.line([start, (start[0] + lean, start[1] + length)], int(random.uniform(150, 255)), 4)

    return decal(colour, _waver(stencil(paint), seed, 2))


@texture
def cobweb(seed=0):
    """A web slung across the top left corner."""
    random = chance("cobweb", seed)

    def paint(pen):
        spokes = [np.array([np.cos(angle), np.sin(angle)]) for angle in np.linspace(0, np.pi / 2, 8)]
        for spoke in spokes:
            pen.line([(0, 0), tuple(spoke * 480)], 200, 2)
        for radius in range(40, 450, 20):
            pen.line([tuple(spoke * radius * random.uniform(0.85, 1.05)) for spoke in spokes], 150, 2)

    dust = 0.3 * step(0, 2, field(SIZE, seed, 4, 60)) * step(0.85, 0.2, np.hypot(_X, _Y))
    return decal("#b9b6ac", stencil(paint) * step(-1.2, 0, field(SIZE, (seed, 1), 3, 12)) + dust)


@texture
def static(seed=0, figure=False):
    """A screen tuned to nothing, perhaps with someone in the snow."""
    snow = 0.4 + 0.22 * field(SIZE, seed, 30, 110, 0, stretch=2) + 0.12 * np.sin(_Y * 17)
    if figure:
        x = _X - 0.5 + 0.012 * field(SIZE, "tracking", 20, 200, 0.3)[:, :1]
        hair = np.hypot(x / 0.17, np.minimum(_Y - 0.42, 0) / 0.26)
        body = np.minimum(hair, np.hypot(x / 0.4, (_Y - 1.1) / 0.42))
        snow = snow * step(0.9, 1.1, body) + 0.5 * step(1, 0.6, np.hypot((x - 0.02) / 0.035, (_Y - 0.48) / 0.17))
    return (snow * step(0.75, 0.3, np.hypot(_X - 0.5, _Y - 0.5)))[..., None] * (0.75, 0.88, 1.0)


@texture
def eye(seed=0):
    """One wide, bloodshot eye, for a sheet twice as wide as it is high."""
    x, y = (_X - 0.5) * 2, _Y - 0.5
    lid = 0.4 * (1 - (x / 0.92) ** 2) - np.abs(y)
    veins = step(0.12, 0, np.abs(field(SIZE, seed, 6, 60, 1.5))) * step(0.2, 0.8, np.abs(x))
    image = over(linear("#cfc8b8") * step(-0.05, 0.2, lid)[..., None], "#7a1410", veins + step(0.07, 0, lid) * 0.6)
    image = over(over(image, "#2b1d12", step(0.29, 0.26, np.hypot(x, y))), "#000000", step(0.15, 0.13, np.hypot(x, y)))
    image = over(image, "#ffffff", step(0.04, 0.02, np.hypot(x + 0.09, y + 0.09)))
    return np.dstack([image * step(-0.02, 0.02, lid)[..., None], step(-0.1, -0.02, lid)])


@texture
def drinks(seed=0, haunted=False):
    """The lit front of a drinks machine: three rows of cans behind plastic, with their prices and buttons.

    A `haunted` one sells one drink only, and each can asks for something back.
    """
    random = chance("drinks", seed)
    colours = ["#b3322a", "#2a5aa8", "#e0c040", "#2a8a4a", "#e8e8e0", "#6a3a22", "#d87a28", "#1e1e22"]
    image = over(np.ones((SIZE, SIZE, 3)) * linear("#e9efe8"), "#b9c6c4", 0.4 * _Y)
    for row in range(3):
        top = 40 + row * 150
        for column in range(6):
            left = 28 + column * 78
            colour = "#6a1410" if haunted else colours[random.integers(len(colours))]
            can = stencil(lambda pen, l=left, t=top: pen.rounded_rectangle((l, t, l + 58, t + 95), 10, 255))
            band = stencil(lambda pen, l=left, t=top: pen.rectangle((l, t + 30, l + 58, t + 55), 255))
            image = over(over(image, colour, can), colours[(column + row) % len(colours)], 0.6 * band * can)
            tag = "かえして"[column % 4] if haunted else f"{random.integers(10, 16) * 10}"
            price = stencil(lambda pen, l=left, t=top: pen.text((l + 29, t + 115), tag, 255, font(22), anchor="mm"))
            button = stencil(lambda pen, l=left, t=top: pen.rectangle((l + 18, t + 127, l + 40, t + 137), 255))
            image = over(over(image, "#202020", price), "#d83020", button)
    return over(image, "#ffffff", 0.12 * step(0.3, 0.0, np.abs(_X - 0.2 - 0.6 * _Y)))
