"""A picture painted with distance fields, in points of the logical screen, counted from the top left."""

import numpy as np
from PIL import Image

WHITE = (1, 1, 1)


def rgb(text):
    return tuple(int(text[at:at + 2], 16) / 255 for at in (1, 3, 5))


def union(*shapes):
    return np.minimum.reduce(shapes)


def overlap(*shapes):
    return np.maximum.reduce(np.broadcast_arrays(*shapes))


def without(shape, hole):
    return np.maximum(shape, -hole)


def outline(shape, width):
    """The band just inside the shape's edge."""
    return np.abs(shape + width / 2) - width / 2


def ramp(value, low, high):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


class Canvas:
    """A shape is the signed distance of every pixel from its edge, negative inside."""

    def __init__(self, width, height, density=2, border=0, seed=1):
        self.width, self.height, self.density, self.border = width, height, density, border
        self.y, self.x = (np.mgrid[:int(height * density), :int(width * density)].astype(np.float32) + 0.5) / density
        self.premultiplied = np.zeros(self.x.shape + (3,), np.float32)
        self.alpha = np.zeros(self.x.shape, np.float32)
        self.random = np.random.default_rng(seed)

    def disc(self, x, y, radius):
        return np.hypot(self.x - x, self.y - y) - radius

    def ring(self, x, y, radius, width):
        return np.abs(self.disc(x, y, radius)) - width / 2

    def box(self, left, top, right, bottom, radius=0):
        dx = np.abs(self.x - (left + right) / 2) - (right - left) / 2 + radius
        dy = np.abs(self.y - (top + bottom) / 2) - (bottom - top) / 2 + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius

    def whole(self, inset=0, radius=0):
        return self.box(inset, inset, self.width - inset, self.height - inset, radius)

    def line(self, points, width):
        nearest = np.full(self.x.shape, np.inf, np.float32)
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            along = np.clip(((self.x - ax) * dx + (self.y - ay) * dy) / (dx * dx + dy * dy), 0, 1)
            nearest = np.minimum(nearest, np.hypot(self.x - ax - along * dx, self.y - ay - along * dy))
        return nearest - width / 2

    def arc(self, x, y, radius, start, end, width):
        """In degrees, clockwise from the right."""
        angles = np.radians(np.linspace(start, end, 32))
        return self.line(list(zip(x + radius * np.cos(angles), y + radius * np.sin(angles))), width)

    def polygon(self, points):
        closed = [*points, points[0]]
        inside = np.zeros(self.x.shape, bool)
        for (ax, ay), (bx, by) in zip(closed, closed[1:]):
            if ay != by:
                inside ^= ((ay > self.y) != (by > self.y)) & (self.x < ax + (self.y - ay) * (bx - ax) / (by - ay))
        return np.where(inside, -1, 1) * self.line(closed, 0)

    def noise(self, size, octaves=1, stretch=1):
        """Smooth noise about 0, with features `size` points high and `stretch` times as wide."""
        total = np.zeros(self.x.shape, np.float32)
        for octave in range(octaves):
            cell = size / 2**octave
            cells = self.random.standard_normal((int(self.height / cell) + 2, int(self.width / cell / stretch) + 2))
            total += np.asarray(Image.fromarray(cells.astype(np.float32)).resize(self.x.shape[::-1], Image.BICUBIC)) * 0.6**octave
        return total / total.std()

    def cover(self, shape):
        return np.clip(0.5 - shape * self.density, 0, 1)

    def wash(self, opacity, colour=WHITE):
        opacity = np.broadcast_to(np.clip(opacity, 0, 1), self.alpha.shape)
        self.premultiplied += (np.asarray(colour, np.float32) - self.premultiplied) * opacity[..., None]
        self.alpha += (1 - self.alpha) * opacity
        return self

    def paint(self, shape, opacity=1, colour=WHITE):
        return self.wash(self.cover(shape) * opacity, colour)

    def glow(self, shape, reach, opacity, colour=WHITE):
        return self.wash(opacity * (1 - ramp(shape, -reach, reach))**2, colour)

    def image(self):
        # Clear pixels take the picture's average colour, so that filtering leaves no dark fringe.
        average = self.premultiplied.sum((0, 1)) / max(self.alpha.sum(), 1e-4)
        alpha = self.alpha[..., None]
        colour = np.where(alpha > 1e-4, self.premultiplied / np.maximum(alpha, 1e-4), average)
        image = Image.fromarray(np.rint(np.clip(np.dstack([colour, alpha]), 0, 1) * 255).astype(np.uint8))
        return image.convert("RGB") if self.alpha.min() > 0.999 else image
