"""The company's paper, its stamps, and the desk that they lie on."""

import numpy as np

from canvas import Canvas, outline, ramp, rgb, union
from desk import BLACK, GREEN, edge_darkness, emblem_shape

STAIN = rgb("#7A5A2C")


def sheet():
    """Folded once, handled often, and once used as a coaster."""
    c = Canvas(1280, 1000, density=1, seed=11)
    edge = c.whole(4, 3) + 0.5 * c.noise(40, 4)
    c.wash(1, rgb("#DCD4BE"))
    c.wash(0.05 + 0.022 * c.noise(260, 5), STAIN).wash(0.3 * ramp(edge + 9 * c.noise(90, 4), -70, 14)**3, STAIN)
    c.wash(0.022 * np.abs(c.noise(1.6)), BLACK).wash(0.06 * ramp(c.noise(1.5, stretch=7), 1, 3))
    c.wash(0.3 * ramp(c.noise(5) + 0.4 * c.noise(200), 3.3, 4.8), STAIN)

    fold = c.y - 500 - (c.x - 640) * 0.004 + 0.4 * c.noise(60, 2)
    c.wash(0.055 * np.exp(-np.abs(fold) / 46) * (fold < 0) + 0.09 * np.exp(-fold**2), BLACK)
    c.wash(0.13 * np.exp(-np.abs(fold - 2) / 5) * (fold > 0))

    cup = c.disc(1130, 150, 92) + 1.1 * c.noise(30, 3)
    c.wash(0.17 * np.exp(-(cup / 3.2)**2) * ramp(c.noise(90, 2), -1, 1) + 0.02 * (cup < 0), STAIN)
    c.wash(0.2 * ramp(np.hypot(c.x - 420, c.y - 260), 380, 1300), rgb("#141A14"))

    c.alpha *= c.cover(edge)
    c.premultiplied *= c.cover(edge)[..., None]
    return c


def inked(c, shape):
    """Pressed by hand: heavier on one side, and dry in places."""
    pressure = 0.55 * c.noise(2, 2) + 0.5 * c.noise(50, 2) + c.x / c.width
    return c.paint(shape + 0.3 * c.noise(3, 2), 0.95 - 0.85 * ramp(pressure, 0.9, 2))


def seal():
    c = Canvas(200, 200, seed=5)
    return inked(c, union(c.ring(100, 100, 93, 6), emblem_shape(c, 100, 100, 83) - 0.6))


def stamp_frame():
    c = Canvas(360, 128, seed=9)
    return inked(c, union(outline(c.whole(3, 10), 6), outline(c.whole(14, 3), 2)))


def paper_key():
    c = Canvas(48, 48, border=16)
    return c.paint(c.whole(), 0.05).paint(union(outline(c.whole(), 2.5), outline(c.whole(6), 1)))


def desk_top():
    """Scratched steel in the pool of a lamp, with the monitors' green coming from above."""
    c = Canvas(1920, 1080, density=1, seed=3)
    lamp = np.exp(-((c.x - 820) / 860)**2 - ((c.y - 430) / 640)**2)
    wear = 1 + 0.07 * c.noise(2.5, 2, stretch=90) + 0.08 * c.noise(220, 5) + 0.05 * c.noise(1.5)
    c.wash(1, rgb("#040605")).wash(0.42 * lamp * wear, rgb("#5C5A48")).wash(0.06 * np.exp(-c.y / 220) * wear, GREEN)
    for _ in range(36):
        start = c.random.uniform((0, 0), (1920, 1080))
        c.paint(c.line([start, start + c.random.normal(0, (120, 40))], 0.7), 0.1 * lamp)
    return c.wash(0.75 * edge_darkness(c), BLACK)


def pictures():
    return {"Paper": sheet(), "Seal": seal(), "StampFrame": stamp_frame(), "PaperKey": paper_key(), "Desk": desk_top()}
