"""Light sources. Powers are watts; a room wants one that the picture explains, and at most three more."""

from .geometry import Light, Shape

TUNGSTEN, FLAME, MOON, FLUORESCENT = "#ffd9a8", "#ffb066", "#a9c4f0", "#e2f5e6"


def point(position, power, colour=TUNGSTEN, radius=0.04):
    return Shape(lights=[Light("POINT", colour, power, radius, tuple(position))])


def spot(position, target, power, colour=TUNGSTEN, cone=70, radius=0.05):
    return Shape(lights=[Light("SPOT", colour, power, radius, tuple(position), tuple(target), cone)])


def area(position, target, power, colour=MOON, size=1.0):
    """A soft square of light, itself unseen: the sky in a window, the glow of a further room."""
    return Shape(lights=[Light("AREA", colour, power, size, tuple(position), tuple(target))])


def moon(direction, strength=1.0, colour=MOON, softness=1.5):
    """Parallel light that travels along `direction`; `softness` is the angle that its source spans."""
    return Shape(lights=[Light("SUN", colour, strength, softness, (0, 0, 0), tuple(direction))])
