"""The monitor and what is drawn on it. Controls are white on dark, and take their colour from a tint."""

import numpy as np

from canvas import Canvas, outline, overlap, ramp, rgb, union, without

BLACK = (0, 0, 0)
GLASS = rgb("#08100D")
LINE = rgb("#31473C")
GREEN = rgb("#8FE6AC")
RED = rgb("#F0503F")
UNLIT = (0.07, 0.07, 0.07)


def key_shape(c, inset=0):
    """A rectangle that has lost its bottom right corner: the outline of every button."""
    return overlap(c.whole(inset), (c.x + c.y - (c.width + c.height - 2 * inset - 16)) / np.sqrt(2))


def corners(c, length, width):
    near_corner = overlap(np.minimum(c.x, c.width - c.x) - length, np.minimum(c.y, c.height - c.y) - length)
    return overlap(outline(c.whole(), width), near_corner)


def key():
    c = Canvas(64, 64, border=24)
    shape = key_shape(c)
    c.paint(shape, 0.9, UNLIT).wash(c.cover(shape) * 0.07 * ramp(shape, -14, 0))
    return c.paint(outline(shape, 2), 0.55).paint(c.box(0, 0, 6, 64))


def key_solid():
    c = Canvas(64, 64, border=24)
    return c.paint(key_shape(c))


def key_quiet():
    c = Canvas(64, 64, border=24)
    return c.paint(key_shape(c), 0.5, UNLIT).paint(outline(key_shape(c), 1.5), 0.4)


def key_glow(shape_of):
    """Reaches 24 points beyond its button."""
    c = Canvas(112, 112, border=48)
    shape = shape_of(c, 24)
    return c.wash(0.3 * (1 - ramp(shape, -12, 24))**2 * (1 - c.cover(shape))).paint(shape, 0.11).paint(outline(shape, 2), 0.8)


def key_square():
    c = Canvas(64, 64, border=24)
    return c.paint(c.whole(), 0.78, UNLIT).paint(outline(c.whole(), 1.5), 0.24).paint(corners(c, 14, 2.5))


def glow():
    """Reaches 32 points beyond what it lights, or shades."""
    c = Canvas(144, 144, density=1, border=68)
    return c.glow(c.whole(32, 4) - 8, 24, 1)


def brackets():
    c = Canvas(96, 96, border=40)
    return c.paint(corners(c, 32, 3))


def row():
    c = Canvas(16, 16, border=6)
    return c.wash(0.035).paint(c.box(0, 14.5, 16, 16), 0.2)


def row_glow():
    c = Canvas(256, 4, density=1)
    return c.wash(0.24 - 0.19 * ramp(c.x, -60, 256))


def panel(line, light):
    c = Canvas(160, 160, border=72)
    c.paint(c.whole(), 0.96, GLASS).wash(0.035 * ramp(c.whole(), -64, 0)**2, light)
    return c.paint(outline(c.whole(), 1.5), 1, line).paint(corners(c, 22, 3), 0.75, light)


def field():
    c = Canvas(32, 32, border=12)
    return c.paint(c.whole(), 0.75, BLACK).paint(outline(c.whole(), 1.5), 0.3).paint(c.box(0, 29, 32, 32))


def knob():
    c = Canvas(28, 56)
    grip = union(*(c.box(7, y - 1, 21, y + 1) for y in (21, 28, 35)))
    return c.paint(c.whole(0, 3), 1, BLACK).paint(without(c.whole(2, 2), grip))


def scale():
    """Ten divisions, to lie along a slider."""
    c = Canvas(600, 12)
    marks = (c.box(x - 1, 0, x + 1, 12 if step % 5 == 0 else 7) for step, x in enumerate(np.linspace(1, 599, 11)))
    return c.paint(union(*marks))


def hazard():
    c = Canvas(192, 16)
    return c.paint(overlap((np.abs((c.x + c.y) % 24 - 12) - 6) / np.sqrt(2), c.whole()), ramp(c.x, -40, 192))


def fade():
    """From opaque at the left to clear at the right."""
    c = Canvas(256, 4, density=1)
    return c.wash(1 - ramp(c.x, 0, 256))


def band():
    """The bright bar that rolls down a tube."""
    c = Canvas(4, 256, density=1)
    return c.wash(ramp(c.y, 0, 236)**2 * (1 - ramp(c.y, 232, 256)))


def emblem_shape(c, x, y, radius):
    """The company's mark: an eye whose iris is a lens, in a graduated ring."""
    lids = overlap(c.disc(x, y + 0.52 * radius, 0.9 * radius), c.disc(x, y - 0.52 * radius, 0.9 * radius))
    turn = np.arctan2(c.y - y, c.x - x) / (2 * np.pi)
    ticks = overlap((np.abs(turn * 24 % 1 - 0.5) - 0.07) * radius / 4, c.ring(x, y, 0.86 * radius, 0.08 * radius))
    pupil = without(c.disc(x, y, 0.13 * radius), c.disc(x + 0.07 * radius, y - 0.07 * radius, 0.05 * radius))
    return union(c.ring(x, y, 0.97 * radius, 0.05 * radius), ticks, outline(lids, 0.055 * radius),
                 c.ring(x, y, 0.24 * radius, 0.05 * radius), pupil)


def emblem():
    c = Canvas(192, 192)
    return c.paint(emblem_shape(c, 96, 96, 94))


def edge_darkness(c):
    return ramp(np.hypot((c.x / c.width - 0.5) * 1.9, (c.y / c.height - 0.5) * 1.7), 0.45, 1.4)


def backdrop():
    """An old tube with nothing on it but its graticule, and the picture that has burnt into it."""
    c = Canvas(1920, 1080, density=1, seed=4)
    c.wash(1, rgb("#050908"))
    c.wash(0.05 * np.exp(-((c.x - 820) / 900)**2 - ((c.y - 470) / 560)**2) * (1 + 0.12 * c.noise(300, 3)), GREEN)

    across, down = np.abs((c.x + 60) % 120 - 60), np.abs(c.y % 120 - 60)
    c.paint(np.minimum(across, down) - 0.6, 0.014, GREEN)
    c.paint(overlap(np.minimum(across, down) - 0.8, np.maximum(across, down) - 6), 0.06, GREEN)
    c.glow(emblem_shape(c, 1500, 640, 520), 7, 0.024 * (1 + 0.3 * c.noise(120, 3)), GREEN)

    ruler = overlap(np.abs(c.y % 24 - 12) - 0.8, np.abs(np.abs(c.x - 960) - 926) - np.where(down < 6, 12, 5))
    c.paint(overlap(ruler, np.abs(c.y - 540) - 366), 0.2, GREEN)

    c.wash(0.008 * np.maximum(c.noise(3, stretch=200), 0), GREEN)
    c.wash(0.014 * ramp(c.noise(160, 4), 0.8, 2.4))
    c.wash(0.12 * ramp(c.noise(2.5), 3.5, 4.5))
    c.wash(0.007 * np.abs(c.noise(1.5)), GREEN)
    c.wash(0.09 + 0.09 * np.sin(c.y * np.pi / 2), BLACK)
    return c.wash(0.8 * edge_darkness(c), BLACK)


def glass():
    """Lies over a camera picture: scan lines, dark corners and the reflection of a lamp."""
    c = Canvas(960, 540, density=1, seed=7)
    c.wash(0.11 + 0.11 * np.sin(c.y * np.pi / 2.5), BLACK).wash(0.75 * edge_darkness(c), BLACK)
    return c.wash(0.045 * np.exp(-((c.x - 220) / 300)**2 - ((c.y - 60) / 130)**2) * (1 + 0.2 * c.noise(60, 3)))


def snow():
    """A camera that sends nothing."""
    c = Canvas(640, 360, density=1, seed=2)
    level = 0.17 + 0.07 * c.noise(1.3, stretch=2) + 0.02 * c.noise(7, 2, stretch=200) + 0.08 * np.exp(-((c.y - 250) / 16)**2)
    return c.wash(1, BLACK).wash(level, rgb("#C4E0CC"))


def vignette():
    c = Canvas(480, 270, density=1)
    return c.wash(edge_darkness(c), BLACK)


def pictures():
    return {
        "Key": key(), "KeySolid": key_solid(), "KeyQuiet": key_quiet(), "KeySquare": key_square(),
        "KeyGlow": key_glow(key_shape), "SquareGlow": key_glow(Canvas.whole), "Row": row(), "RowGlow": row_glow(),
        "Panel": panel(LINE, GREEN), "PanelAlert": panel(rgb("#552A24"), RED), "Brackets": brackets(), "Glow": glow(),
        "Field": field(), "Knob": knob(), "Scale": scale(), "Hazard": hazard(), "Fade": fade(), "Band": band(),
        "Emblem": emblem(), "Backdrop": backdrop(), "Glass": glass(), "Vignette": vignette(), "Snow": snow(),
        "Clear": Canvas(2, 2),
    }
