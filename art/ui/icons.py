"""White line icons on a square of 64 points."""

import numpy as np

from canvas import Canvas, outline, overlap, union, without

PEN = 4.5


def eye(c):
    lids = overlap(c.disc(32, 48, 32), c.disc(32, 16, 32))
    return union(outline(lids, PEN), c.disc(32, 32, 7))


def crossed(c, shape):
    slash = [(12, 54), (52, 10)]
    return union(without(shape, c.line(slash, PEN * 2.6)), c.line(slash, PEN))


def spokes(c, count, inner, outer, width):
    turns = np.exp(2j * np.pi * np.arange(count) / count)
    return union(*(c.line([(32 + r * t.real, 32 + r * t.imag) for r in (inner, outer)], width) for t in turns))


def padlock(c, shackle):
    return union(without(c.box(13, 28, 51, 57, 3), c.line([(32, 39), (32, 46)], 6)), shackle)


def person(c, x, scale=1):
    shoulders = overlap(c.disc(x, 57, 21 * scale), c.y - 55)
    return union(c.disc(x, 57 - 36 * scale, 10.5 * scale), shoulders)


def globe(c):
    meridian = outline(overlap(c.disc(12, 32, 33), c.disc(52, 32, 33)), 3.5)
    parallels = overlap(np.abs(np.abs(c.y - 32) - 8.5) - 1.75, c.disc(32, 32, 25))
    return union(c.ring(32, 32, 25, 4), meridian, parallels)


def ringed(c, *marks):
    return union(c.ring(32, 32, 25, 4), *marks)


def frame(c, *corners):
    return outline(c.box(*corners, 3), PEN)


ICONS = {
    "Back": lambda c: c.line([(40, 12), (20, 32), (40, 52)], 5.5),
    "Forward": lambda c: c.line([(24, 12), (44, 32), (24, 52)], 5.5),
    "Up": lambda c: c.line([(12, 41), (32, 21), (52, 41)], 5.5),
    "Down": lambda c: c.line([(12, 23), (32, 43), (52, 23)], 5.5),
    "Close": lambda c: union(c.line([(15, 15), (49, 49)], 5), c.line([(49, 15), (15, 49)], 5)),
    "Check": lambda c: c.line([(11, 34), (25, 48), (53, 16)], 7),
    "Plus": lambda c: spokes(c, 4, 0, 20, 5),
    "Minus": lambda c: c.line([(12, 32), (52, 32)], 5),
    "Play": lambda c: c.polygon([(19, 12), (52, 32), (19, 52)]) - 1,
    "Pause": lambda c: union(c.box(16, 12, 27, 52, 1), c.box(37, 12, 48, 52, 1)),
    "Dot": lambda c: c.disc(32, 32, 20),
    "Menu": lambda c: union(*(c.line([(11, y), (53, y)], PEN) for y in (17, 32, 47))),
    "Gear": lambda c: without(union(c.disc(32, 32, 19), overlap(spokes(c, 8, 0, 30, 10), c.disc(32, 32, 26))), c.disc(32, 32, 9)),
    "Globe": globe,
    "Lock": lambda c: padlock(c, outline(c.box(19, 7, 45, 46, 13), PEN) + np.maximum(c.y - 30, 0)),
    "Unlock": lambda c: padlock(c, union(c.arc(32, 16, 10.5, 180, 350, PEN), c.line([(21.5, 16), (21.5, 30)], PEN))),
    "Eye": eye,
    "EyeOff": lambda c: crossed(c, eye(c)),
    "Camera": lambda c: union(frame(c, 5, 17, 43, 47), c.polygon([(46, 28), (59, 19), (59, 45), (46, 36)]), c.disc(16, 27, 3)),
    "Moon": lambda c: without(c.disc(31, 33, 23), c.disc(43, 23, 20)),
    "Sun": lambda c: union(c.ring(32, 32, 10, PEN), spokes(c, 8, 19.5, 26, PEN)),
    "Thermometer": lambda c: union(outline(union(c.line([(32, 14), (32, 44)], 19), c.disc(32, 46, 14)), 4), c.disc(32, 46, 6), c.line([(32, 24), (32, 44)], 4)),
    "Bolt": lambda c: c.polygon([(38, 5), (14, 36), (29, 36), (25, 59), (50, 26), (34, 26)]),
    "Speaker": lambda c: union(c.polygon([(7, 24), (17, 24), (31, 11), (31, 53), (17, 40), (7, 40)]), c.arc(31, 32, 13, -42, 42, 4), c.arc(31, 32, 24, -46, 46, 4)),
    "Warning": lambda c: union(c.line([(32, 8), (59, 55), (5, 55), (32, 8)], 4), c.line([(32, 26), (32, 38)], 5), c.disc(32, 46.5, 3)),
    "Help": lambda c: ringed(c, c.arc(32, 25, 7.5, 180, 420, PEN), c.line([(35.7, 31.5), (32, 35), (32, 37)], PEN), c.disc(32, 45.5, 3)),
    "Info": lambda c: ringed(c, c.line([(32, 30), (32, 45)], 5), c.disc(32, 20.5, 3.2)),
    "Clock": lambda c: ringed(c, c.line([(32, 17), (32, 33), (42, 39)], PEN)),
    "Copy": lambda c: union(frame(c, 21, 20, 55, 58), c.line([(12, 44), (12, 9), (42, 9)], PEN)),
    "Refresh": lambda c: union(c.arc(32, 33, 20, 20, 320, PEN), c.polygon([(55, 9), (55, 28), (36, 28)])),
    "Search": lambda c: union(c.ring(27, 27, 17, PEN), c.line([(40, 40), (54, 54)], 6)),
    "Pencil": lambda c: union(c.line([(10, 54), (13, 41), (44, 10), (54, 20), (23, 51), (10, 54)], 4), c.line([(37, 17), (47, 27)], 4)),
    "Person": lambda c: person(c, 32),
    "People": lambda c: union(person(c, 23, 0.92), without(person(c, 45, 0.78), person(c, 23, 0.92) - 3.5)),
    "Document": lambda c: union(c.line([(14, 7), (38, 7), (50, 19), (50, 57), (14, 57), (14, 7)], 4), *(c.line([(23, y), (41, y)], 3.5) for y in (27, 36, 45))),
    "Folder": lambda c: union(c.line([(7, 13), (25, 13), (31, 20), (57, 20), (57, 52), (7, 52), (7, 13)], 4), c.line([(7, 29), (57, 29)], 3.5)),
    "Home": lambda c: union(c.line([(6, 32), (32, 9), (58, 32)], PEN), c.line([(14, 27), (14, 55), (50, 55), (50, 27)], PEN), c.box(27, 38, 37, 55)),
    "Exit": lambda c: union(c.line([(32, 10), (11, 10), (11, 54), (32, 54)], PEN), c.line([(26, 32), (55, 32)], PEN), c.line([(44, 21), (55, 32), (44, 43)], PEN)),
    "Signal": lambda c: union(*(c.box(8 + 13 * bar, 43 - 11 * bar, 17 + 13 * bar, 54, 1) for bar in range(4))),
    "NoSignal": lambda c: crossed(c, union(c.disc(32, 50, 4.5), *(c.arc(32, 50, r, 226, 314, PEN) for r in (14, 25, 36)))),
    "Pointer": lambda c: union(c.disc(32, 32, 9), c.ring(32, 32, 18, 3), c.arc(32, 32, 27, -90, 160, 3)),
    "Spinner": lambda c: c.arc(32, 32, 24, 0, 280, 5),
}


def icon(shape_of):
    canvas = Canvas(64, 64)
    return canvas.paint(shape_of(canvas))


def pictures():
    return {f"Icons/{name}": icon(shape_of) for name, shape_of in ICONS.items()}
