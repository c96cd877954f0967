"""A family home of today: sofa and screen, fitted kitchen, a child's room, tiles and appliances, blinds and a car."""

import numpy as np

from . import cloth, household
from . import materials as m
from .geometry import group, linear
from .noise import chance, field, step
from .pictures import SIZE, font, over, stencil
from .shapes import ball, box, cylinder, lump, panel, pillow, prism, ring, sheet, span, tube
from .textures import texture, tiles

_Y, _X = np.mgrid[0:SIZE, 0:SIZE] / SIZE

# Surfaces of a house built twenty years ago and lived in since.
EMULSION = m.Material("#cdc8bc", scale=2.5, gloss=0.05, roughness=0.6, bump=0.1, grime=0.2)
FEATURE_WALL = EMULSION.coloured("#6f7f86")
NURSERY_WALL = EMULSION.coloured("#b6c4b0")
LAMINATE = m.FLOORBOARD.but(colour="#8a6f52", scale=1.3, gloss=0.8, roughness=0.3, bump=0.15)
GLOSS_WHITE = m.PAINT.but(colour="#d6d4cc", gloss=0.9, roughness=0.18, grime=0.35)
MATT_GREY = m.PAINT.but(colour="#595b5c", gloss=0.3, roughness=0.5)
WORKTOP = m.STONE.but(colour="#3a3835", scale=0.6, gloss=0.9, roughness=0.2, bump=0.2, grime=0.5)
STAINLESS = m.STEEL.but(colour="#a9aaa8", roughness=0.25, grime=0.5)
SCREEN_OFF = m.BLACK_LACQUER.but(colour="#0b0c0d", roughness=0.08)
FABRIC = m.COTTON.but(colour="#56606a", scale=0.25, grime=0.7)
DENIM = FABRIC.coloured("#2e3e58")
WALL_TILE = m.TILE.but(colour="#d8dad2", texture=tiles(4, 8), scale=1.2, grime=0.8)
FLOOR_TILE = m.TILE.but(colour="#6c6d68", texture=tiles(6, 6), scale=1.8, gloss=0.7, roughness=0.3, grime=1.0)
FROSTED = m.GLASS.but(colour="#b8c2c4", roughness=0.45, opacity=0.55, translucency=0.6, grime=0.4)
RUBBER = m.BLACK_LACQUER.but(colour="#161616", gloss=0.1, roughness=0.7)
CAR_PAINT = m.PAINT.but(colour="#7d1d1a", gloss=1.0, roughness=0.12, grime=0.5)
TOY_COLOURS = ("#c8382a", "#e2b429", "#2f6fc0", "#3f9a4a", "#e6e1d6", "#d8682a")


@texture
def drawing(seed=0, stranger=False):
    """A crayon picture: a house, a sun and a family holding hands. With `stranger`, someone tall stands among them."""
    random = chance("drawing", seed)
    ground = np.ones((SIZE, SIZE, 3)) * linear("#ece8dc")

    def crayon(colour, paint, width=0.5):
        nonlocal ground
        wax = step(-0.4, 0.6, field(SIZE, (seed, colour), 40, 160, 0.6)) * 0.85
        ground = over(ground, colour, stencil(paint, width) * wax)

    def person(x, height, colour):
        def paint(pen):
            top = 420 - height
            pen.ellipse((x - 22, top, x + 22, top + 44), outline=255, width=7)
            pen.line([(x, top + 44), (x, 420 - height * 0.35)], 255, 7)
            pen.line([(x - 40, top + 80), (x + 40, top + 80)], 255, 7)
            pen.line([(x, 420 - height * 0.35), (x - 24, 420), (x, 420 - height * 0.35), (x + 24, 420)], 255, 7)

        crayon(colour, paint)

    crayon("#3a8a3a", lambda pen: pen.line([(0, 430), (512, 425)], 255, 18))
    crayon("#e0b020", lambda pen: pen.ellipse((390, 30, 480, 120), outline=255, width=12))
    crayon("#c03828", lambda pen: pen.polygon([(40, 250), (130, 160), (220, 250)], outline=255, width=9))
    crayon("#c03828", lambda pen: pen.rectangle((55, 250, 205, 420), outline=255, width=9))
    for x, height, colour in ((270, 230, "#2a52a8"), (340, 215, "#c83a8a"), (400, 130, "#d86a20")):
        person(x + random.integers(-6, 6), height, colour)
    if stranger:
        for offset in (0, 4, 8):
            person(462 + offset, 380, "#101010")
        scribble = [tuple(p) for p in random.normal((330, 300), (70, 60), (60, 2))]
        crayon("#101010", lambda pen: pen.line(scribble, 255, 14))
        crayon("#101010", lambda pen: [pen.line([(432 + 6 * i, 40), (428 + 7 * i, 170)], 255, 7) for i in range(11)])
    return ground


@texture
def glow_screen(seed=0, figure=False, hue="#7fa6d8"):
    """A set left on in the night: the washed-out glow of a programme nobody watches, or someone standing close."""
    light = 0.55 + 0.25 * field(SIZE, seed, 3, 200, 1.5) + 0.08 * np.sin(_Y * 240)
    image = np.clip(light, 0, 1)[..., None] * linear(hue) * 2.2
    if figure:
        x = _X - 0.52
        head = np.hypot(x / 0.13, (_Y - 0.38) / 0.17)
        body = np.hypot(x / 0.34, (_Y - 1.05) / 0.45)
        image = image * step(0.85, 1.05, np.minimum(head, body))[..., None]
        image = over(image, "#000000", 0.6 * step(0.06, 0.0, np.abs(x + 0.01)) * (_Y > 0.3) * (_Y < 0.62))
    return image * step(0.72, 0.48, np.maximum(np.abs(_X - 0.5), np.abs(_Y - 0.5) * 1.05))[..., None] + 0.004


@texture
def digits(text, colour="#59d48a"):
    """The segments of an appliance's display, on black."""
    coverage = stencil(lambda pen: pen.text((256, 256), text, 255, font(300, "DejaVu Sans Mono:bold"), anchor="mm"))
    return over(np.zeros((SIZE, SIZE, 3)) + 0.002, colour, coverage)


@texture
def photo(seed=0, missing=False):
    """A family snapshot in colour: three heads against a bright day; if `missing`, the child's face is cut out."""
    random = chance("photo", seed)
    sky = over(np.ones((SIZE, SIZE, 3)) * linear("#9fc0d8"), "#5c8a4a", step(0.6, 0.64, _Y))
    for x, y, radius, shirt in (
        (0.3, 0.38, 0.11, "#2a4a8a"),
        (0.62, 0.4, 0.1, "#b83a5a"),
        (0.47, 0.6, 0.08, "#e0a020"),
    ):
        x += random.uniform(-0.02, 0.02)
        sky = over(
            sky, shirt, step(1.05, 0.95, np.hypot((_X - x) / (radius * 1.6), (_Y - y - radius * 2.4) / radius / 1.5))
        )
        sky = over(sky, "#d2a484", step(1.05, 0.95, np.hypot((_X - x) / radius, (_Y - y) / (radius * 1.2))))
        sky = over(
            sky, "#2a1a12", step(1.05, 0.95, np.hypot((_X - x) / radius, (_Y - y + radius * 0.5) / (radius * 0.7)))
        )
        if missing and radius < 0.09:
            sky = over(
                sky, "#f4f1ea", step(1.02, 0.98, np.hypot((_X - x) / (radius * 1.15), (_Y - y) / (radius * 1.3)))
            )
    return sky


@texture
def flyer(seed=0):
    """The notice the family printed: her school photograph under a red heading, and the lines that describe her."""
    random = chance("flyer", seed)
    sheet = np.ones((SIZE, SIZE, 3)) * linear("#eeece6")
    bold = font(66, "Noto Sans CJK JP:bold")
    heading = stencil(lambda pen: pen.text((256, 62), "さがしています", 255, bold, anchor="mm"))
    sheet = over(sheet, "#b02a22", heading)
    frame = np.maximum(abs(_X - 0.5) * 1.1, abs(_Y - 0.4))
    sheet = over(sheet, "#8fa6b4", step(0.205, 0.195, frame))
    inside = step(0.2, 0.19, frame)
    sheet = over(sheet, "#c83a5a", inside * step(1.02, 0.96, np.hypot((_X - 0.5) / 0.17, (_Y - 0.62) / 0.1)))
    sheet = over(sheet, "#1e1410", inside * step(1.05, 0.95, np.hypot((_X - 0.5) / 0.1, (_Y - 0.4) / 0.125)))
    sheet = over(sheet, "#d8ae90", step(1.05, 0.95, np.hypot((_X - 0.5) / 0.068, (_Y - 0.44) / 0.088)))

    def lines(pen):
        for row, top in enumerate(range(345, 480, 26)):
            pen.line([(70, top), (70 + random.uniform(250, 370) * (0.6 if row == 5 else 1), top)], 255, 9)

    return over(sheet, "#3a3634", stencil(lines))


@texture
def cereal_front():
    """A children's cereal: a smiling sun over a bowl, on yellow."""
    face = np.ones((SIZE, SIZE, 3)) * linear("#e2b429")
    face = over(face, "#d8582a", step(1.02, 0.96, np.hypot((_X - 0.5) / 0.28, (_Y - 0.36) / 0.2)))
    face = over(face, "#f4efe4", step(1.02, 0.96, np.hypot((_X - 0.5) / 0.36, (_Y - 0.74) / 0.1)) * (_Y > 0.72))
    title = stencil(lambda pen: pen.text((256, 70), "コーン", 255, font(92, "Noto Sans CJK JP:bold"), anchor="mm"))
    return over(face, "#2a52a8", title)


def cereal_box():
    """A tall, thin packet, its front facing -y."""
    return span((-0.1, -0.035, 0), (0.1, 0.035, 0.3), m.PAPER.coloured("#e2b429")) + panel(
        0.19, 0.29, m.picture(cereal_front(), grime=0.2)
    ).at(0, -0.036, 0.005)


def window(width, height, blinds=0.0, glass=m.GLASS, frame=GLOSS_WHITE):
    """A window frame in a wall's opening, its lower edge centred on the origin; blinds drawn down to `blinds` open."""
    parts = [
        span((-width / 2, -0.04, 0), (width / 2, 0.04, 0.05), frame),
        span((-width / 2, -0.04, height - 0.05), (width / 2, 0.04, height), frame),
        span((-width / 2, -0.04, 0), (-width / 2 + 0.05, 0.04, height), frame),
        span((width / 2 - 0.05, -0.04, 0), (width / 2, 0.04, height), frame),
        span((-0.025, -0.03, 0), (0.025, 0.03, height), frame),
        panel(width - 0.1, height - 0.1, glass).at(0, 0.01, 0.05),
    ]
    if blinds is not None:
        parts.append(venetian_blind(width - 0.06, height - 0.06, blinds).at(0, -0.09, 0.03))
    return group(parts)


def venetian_blind(width, height, opening=0.5, pitch=0.045, material=m.PLASTIC.coloured("#d8d3c6")):
    """Slats hung from a head rail; `opening` 0 shuts them and 1 turns them flat, so that light falls through in bars."""
    tilt = 90 * (1 - opening)
    slats = (
        box((width, 0.04, 0.002), material, (0, 0, 0)).tilted(x=tilt).at(0, 0, height - 0.08 - i * pitch)
        for i in range(int((height - 0.1) / pitch))
    )
    cords = (tube([(x, -0.005, 0.02), (x, -0.005, height)], 0.0015, material) for x in (-width / 3, width / 3))
    wand = tube([(width / 2 - 0.04, -0.03, height - 0.05), (width / 2 - 0.04, -0.03, height * 0.45)], 0.005, material)
    return group(slats, cords, wand, span((-width / 2, -0.03, height - 0.05), (width / 2, 0.03, height), material))


def door(width=0.82, height=2.04, material=GLOSS_WHITE, ajar=0.0, glazing=None):
    """A panelled door hung at its left edge, swung into the room by `ajar` degrees, with its frame."""
    if glazing:
        leaf = [
            span((0, -0.02, 0), (width, 0.02, 1.0), material),
            span((0, -0.02, 1.0), (0.15, 0.02, height), material),
            span((width - 0.15, -0.02, 1.0), (width, 0.02, height), material),
            span((0.15, -0.02, 1.9), (width - 0.15, 0.02, height), material),
            panel(width - 0.3, 0.9, glazing).at(width / 2, 0.0, 1.0),
            span((0.15, -0.028, 0.15), (width - 0.15, -0.02, 0.85), material.but(grime=1.0)),
        ]
    else:
        leaf = [span((0, -0.02, 0), (width, 0.02, height), material)]
        leaf += [
            span((0.15, -0.028, b), (width - 0.15, -0.02, t), material.but(grime=1.0))
            for b, t in ((0.15, 0.95), (1.1, 1.9))
        ]
    leaf.append(
        tube([(width - 0.08, -0.025, 1.0), (width - 0.08, -0.07, 1.0), (width - 0.2, -0.07, 1.0)], 0.009, STAINLESS)
    )
    casing = group(
        span((-0.07, -0.03, 0), (0, 0.03, height + 0.07), material),
        span((width, -0.03, 0), (width + 0.07, 0.03, height + 0.07), material),
        span((-0.07, -0.03, height), (width + 0.07, 0.03, height + 0.07), material),
    )
    return group(group(leaf).at(turn=-ajar), casing)


def socket(standby=False):
    """A double wall socket, with a charger's red light if `standby`."""
    parts = [span((-0.07, -0.012, 0), (0.07, 0, 0.08), m.PLASTIC.coloured("#e2ded4"))]
    if standby:
        parts.append(box((0.035, 0.03, 0.045), m.PLASTIC.coloured("#1d1d1e"), (0.03, -0.025, 0.018)))
        parts.append(ball(0.0035, m.glowing("#ff2a1a", 30), (0.03, -0.042, 0.05)))
    return group(parts)


def smoke_alarm():
    return cylinder(0.06, 0.035, m.PLASTIC.coloured("#e6e3da")).tilted(x=180) + ball(
        0.004, m.glowing("#ff2a1a", 40), (0.03, 0, -0.038)
    )


def sofa(width=2.1, material=FABRIC, seed=0, slumped=()):
    """A three-seater with loose cushions; cushions whose index is in `slumped` lie askew."""
    random = chance("sofa", seed)
    seats = []
    count = 3 if width > 1.6 else 2
    each = (width - 0.36) / count
    for i in range(count):
        x = -width / 2 + 0.18 + each * (i + 0.5)
        lean = random.uniform(-4, 4) + (18 if i in slumped else 0)
        seats.append(pillow((each - 0.02, 0.58, 0.16), material, seed + i).at(x, -0.06, 0.4, random.uniform(-2, 2)))
        seats.append(pillow((each - 0.04, 0.46, 0.16), material, seed + 7 + i).tilted(x=78 - lean).at(x, 0.26, 0.64))
    return group(
        span((-width / 2, -0.42, 0.08), (width / 2, 0.42, 0.42), material, bevel=0.04),
        span((-width / 2, 0.24, 0.08), (width / 2, 0.42, 0.88), material, bevel=0.05),
        (
            span((x - 0.09, -0.42, 0.08), (x + 0.09, 0.42, 0.64), material, bevel=0.06)
            for x in (-width / 2 + 0.09, width / 2 - 0.09)
        ),
        seats,
        (cylinder(0.02, 0.08, m.DARK_WOOD, (x * (width / 2 - 0.1), y * 0.36, 0)) for x in (-1, 1) for y in (-1, 1)),
    )


def armchair(material=FABRIC.coloured("#6a5a4a"), seed=0):
    return group(
        span((-0.45, -0.4, 0.08), (0.45, 0.42, 0.4), material, bevel=0.04),
        span((-0.45, 0.22, 0.08), (0.45, 0.42, 0.9), material, bevel=0.05),
        (span((x - 0.09, -0.4, 0.08), (x + 0.09, 0.42, 0.62), material, bevel=0.06) for x in (-0.36, 0.36)),
        pillow((0.56, 0.56, 0.15), material, seed).at(0, -0.08, 0.4),
        (cylinder(0.02, 0.08, m.DARK_WOOD, (x * 0.38, y * 0.34, 0)) for x in (-1, 1) for y in (-1, 1)),
    )


def toy_box(seed=0, lid=60):
    """A painted chest, its lid thrown back, toys spilling over the rim."""
    material = m.PAINT.but(colour="#3a6a9a", gloss=0.4, grime=0.9)
    return group(
        span((-0.35, -0.22, 0), (0.35, 0.22, 0.42), material, bevel=0.015),
        span((-0.33, -0.2, 0.3), (0.33, 0.2, 0.41), m.VOID),
        span((-0.35, 0, 0), (0.35, 0.44, 0.025), material).tilted(x=lid).at(0, 0.22, 0.42),
        blocks(5, seed, 0.3).at(0, 0, 0.41),
        teddy(m.COTTON.coloured("#d0c0a0"), seed=seed).scaled(0.6).tilted(x=-20).at(0.18, -0.05, 0.36, 20),
        ball(0.08, m.PLASTIC.but(colour="#c8382a", gloss=1.0), (-0.12, 0.0, 0.44)),
    )


def house_plant(height=1.1, seed=0):
    from . import nature

    return group(
        household.vessel([(0, 0), (0.14, 0), (0.17, 0.3)], m.STONEWARE.coloured("#c8c2b6")),
        nature.bush(0.35, 700, m.LEAF.coloured("#2f4a28"), seed).scaled(1, 1, height / 0.7).at(0, 0, 0.25),
    )


def ceiling_light(glow=0.0):
    return group(cylinder(0.2, 0.06, m.PLASTIC.but(colour="#e8e6e0", translucency=0.5, glow=glow)).tilted(x=180))


def throw(width=0.9, depth=0.7, material=m.printed("#6a5040", "crosses", 0.4), seed=0):
    return pillow((width, depth, 0.025), material, seed, 0.012)


def flat_screen(width=1.2, screen=None):
    """A wall-sized set on its foot; `screen` glows, or it is a dead black mirror. Its standby light burns either way."""
    height = width * 9 / 16
    face = screen or SCREEN_OFF
    return group(
        span((-width / 2, -0.025, 0.06), (width / 2, 0.02, 0.06 + height), RUBBER, bevel=0.006),
        panel(width - 0.03, height - 0.03, face).at(0, -0.027, 0.075),
        span((-0.18, -0.12, 0), (0.18, 0.1, 0.012), RUBBER),
        span((-0.03, -0.01, 0.0), (0.03, 0.03, 0.1), RUBBER),
        ball(0.003, m.glowing("#ff2a1a", 25), (width / 2 - 0.05, -0.03, 0.065)),
    )


def media_unit(width=1.8, depth=0.4, height=0.45, material=MATT_GREY):
    """A low cabinet with drawers, a console and a router that blinks."""
    router = group(
        span((-0.12, -0.08, 0), (0.12, 0.08, 0.035), m.PLASTIC.coloured("#efece4")),
        (ball(0.003, m.glowing("#3ae070", 30), (-0.08 + 0.025 * i, -0.081, 0.02)) for i in range(5)),
    )
    console = group(
        span((-0.15, -0.12, 0), (0.15, 0.12, 0.06), RUBBER),
        box((0.05, 0.002, 0.004), m.glowing("#3a8aff", 20), (0, -0.121, 0.03)),
    )
    return group(
        span((-width / 2, -depth / 2, 0.04), (width / 2, depth / 2, height), material, bevel=0.01),
        (
            span((x - 0.28, -depth / 2 - 0.005, 0.08), (x + 0.28, -depth / 2, height - 0.04), material.but(grime=0.9))
            for x in (-0.58, 0, 0.58)
        ),
        router.at(-0.6, 0, height),
        console.at(0.55, 0.02, height),
    )


def coffee_table(width=1.1, depth=0.6, material=m.PALE_WOOD):
    legs = (
        span((x - 0.02, y - 0.02, 0), (x + 0.02, y + 0.02, 0.38), material)
        for x in (-width / 2 + 0.05, width / 2 - 0.05)
        for y in (-depth / 2 + 0.05, depth / 2 - 0.05)
    )
    return group(
        span((-width / 2, -depth / 2, 0.38), (width / 2, depth / 2, 0.42), material, bevel=0.008),
        legs,
        span((-width / 2 + 0.05, -depth / 2 + 0.05, 0.12), (width / 2 - 0.05, depth / 2 - 0.05, 0.14), material),
    )


def rug(width, depth, material=m.printed("#5a4a42", "crosses", 0.6), seed=0):
    return pillow((width, depth, 0.012), material.but(grime=1.0), seed, 0.004)


def floor_lamp(glow=0.0):
    shade = m.PAPER.but(colour="#d8cfb8", translucency=0.6, glow=glow)
    return group(
        cylinder(0.14, 0.02, RUBBER),
        tube([(0, 0, 0), (0, 0, 1.45)], 0.012, STAINLESS),
        cylinder(0.2, 0.28, shade, (0, 0, 1.38), sides=28),
    )


def mug(colour="#e6e1d6"):
    material = m.PORCELAIN.coloured(colour)
    return group(
        household.vessel([(0, 0), (0.04, 0), (0.042, 0.095)], material),
        tube([(0.04, 0, 0.075), (0.068, 0, 0.065), (0.068, 0, 0.03), (0.04, 0, 0.022)], 0.007, material),
    )


def glass_tumbler(fill=0.5, drink=m.WATER.coloured("#3a2010")):
    body = household.vessel([(0, 0), (0.032, 0), (0.036, 0.11)], m.GLASS.but(opacity=0.35))
    return group(body, cylinder(0.03, 0.11 * fill, drink, (0, 0, 0.005))) if fill else body


def phone(lit=False):
    face = m.glowing("#c0d8f0", 3) if lit else SCREEN_OFF
    return span((-0.036, -0.075, 0), (0.036, 0.075, 0.009), RUBBER, bevel=0.003) + sheet(0.066, 0.14, face).at(z=0.0095)


def remote():
    return span((-0.022, -0.09, 0), (0.022, 0.09, 0.018), RUBBER, bevel=0.006) + ball(
        0.005, m.CRIMSON, (0, -0.06, 0.018)
    )


def block(size=0.05, colour="#c8382a", letter=None):
    return box((size, size, size), m.PAINT.but(colour=colour, gloss=0.5), bevel=0.006)


def blocks(count=9, seed=0, spread=0.5, tower=0):
    """Wooden blocks strewn about, with the first `tower` of them stacked."""
    random = chance("blocks", seed)
    parts = []
    for i in range(count):
        colour = TOY_COLOURS[i % len(TOY_COLOURS)]
        if i < tower:
            parts.append(block(0.06, colour).at(random.uniform(-0.006, 0.006), 0, 0.06 * i, random.uniform(-12, 12)))
        else:
            x, y = random.uniform(-spread / 2, spread / 2, 2)
            parts.append(block(random.choice([0.05, 0.06]), colour).at(x, y, 0, random.uniform(0, 90)))
    return group(parts)


def teddy(material=m.COTTON.coloured("#8a6440"), sitting=True, seed=0):
    """A worn bear that sits facing -y, about 0.3 tall."""
    fur = material.but(is_soft=True, scale=0.1, bump=1.5)
    eyes = (ball(0.008, m.BLACK_LACQUER, (x, -0.062, 0.255)) for x in (-0.025, 0.025))
    return group(
        lump((0.16, 0.14, 0.18), fur, seed, 0.05),
        ball((0.07, 0.065, 0.065), fur, (0, -0.01, 0.24)),
        (ball(0.025, fur, (x, 0, 0.3)) for x in (-0.05, 0.05)),
        ball((0.028, 0.025, 0.02), fur.coloured("#c4a27a"), (0, -0.065, 0.23)),
        eyes,
        (tube([(x * 0.07, -0.02, 0.14), (x * 0.1, -0.08, 0.06)], 0.025, fur) for x in (-1, 1)),
        (tube([(x * 0.05, -0.02, 0.03), (x * 0.06, -0.13, 0.03)], 0.03, fur) for x in (-1, 1)),
    )


def toy_car(colour="#2f6fc0", scale=1.0):
    body = group(
        span((-0.06, -0.03, 0.012), (0.06, 0.03, 0.035), m.PAINT.but(colour=colour, gloss=0.9), bevel=0.008),
        span((-0.03, -0.026, 0.035), (0.025, 0.026, 0.055), m.GLASS.but(opacity=0.8), bevel=0.006),
        (cylinder(0.012, 0.008, RUBBER).tilted(x=90).at(x, y, 0.012) for x in (-0.04, 0.04) for y in (-0.032, 0.04)),
    )
    return body.scaled(scale)


def crayons(count=6, seed=0):
    random = chance("crayons", seed)
    return group(
        cylinder(0.005, 0.08, m.PAINT.coloured(TOY_COLOURS[i % 6]))
        .tilted(y=90)
        .at(*random.uniform(-0.1, 0.1, 2), 0.005, random.uniform(0, 180))
        for i in range(count)
    )


def paper_sheet(image, width=0.3, depth=0.21):
    return sheet(width, depth, m.picture(image, grime=0.3), curl=0.01)


def bunting(length=1.6, count=9, sag=0.15):
    flags = []
    for i in range(count):
        t = (i + 0.5) / count
        x, z = -length / 2 + t * length, -sag * 4 * t * (1 - t)
        flags.append(panel(0.1, 0.12, m.PAPER.coloured(TOY_COLOURS[i % 6])).tilted(y=180).at(x, 0, z - 0.01))
    string = tube(
        [(-length / 2 + length * t, 0, -sag * 4 * t * (1 - t)) for t in np.linspace(0, 1, 9)], 0.002, m.COTTON
    )
    return group(flags, string)


def picture_frame(image, width=0.3, height=0.22, material=m.BLACK_LACQUER):
    return household.framed(image, width, height, material)


def fridge(width=0.7, height=1.85, door=0.0, lit=True):
    """A tall fridge-freezer; its main door swings open by `door` degrees onto a lit, half-emptied inside."""
    depth = 0.66
    body = span(
        (-width / 2, -depth / 2, 0), (width / 2, depth / 2, height), GLOSS_WHITE.coloured("#cfcdc6"), bevel=0.02
    )
    inside = m.glowing("#f1f4ff", 4.0) if lit and door else m.PLASTIC.coloured("#e7e9ea")
    shelves = group(
        span(
            (-width / 2 + 0.03, -depth / 2 + 0.02, z),
            (width / 2 - 0.03, depth / 2 - 0.05, z + 0.01),
            m.GLASS.but(opacity=0.5),
        )
        for z in (0.95, 1.25, 1.55)
    )
    food = group(
        household.bottle(0.28, m.PLASTIC.coloured("#e8e2d0"), "牛乳").at(-0.18, -0.22, 0.96),
        span((-0.05, -0.2, 1.26), (0.15, -0.05, 1.34), m.PLASTIC.coloured("#9ac040")),
        household.bowl(0.08, m.PORCELAIN, m.WATER.coloured("#6a2a1a")).at(0.12, -0.1, 0.96),
        household.fruit(3, "#b83a2a", 0.035).at(-0.1, -0.15, 1.56),
    )
    face = group(
        span((0, -0.04, 0.76), (width, 0, height - 0.01), GLOSS_WHITE.coloured("#d9d7d0"), bevel=0.012),
        tube([(width - 0.06, -0.06, 1.0), (width - 0.06, -0.06, 1.5)], 0.012, STAINLESS),
        household.poster(drawing(3), 0.2, 0.15).at(width / 2, -0.042, 1.3),
    )
    parts = [body, shelves.at(0, 0.03) if door else shelves, food if door else group()]
    if door:
        parts.append(sheet(width - 0.06, 0.0, inside))
        parts.append(panel(width - 0.06, height - 0.85, inside).at(0, depth / 2 - 0.05, 0.8))
        parts.append(face.at(turn=-door).at(-width / 2, -depth / 2))
    else:
        parts.append(face.at(-width / 2, -depth / 2))
    parts.append(
        span(
            (-width / 2 + 0.01, -depth / 2 - 0.04, 0.05),
            (width / 2 - 0.01, -depth / 2, 0.74),
            GLOSS_WHITE.coloured("#d9d7d0"),
            bevel=0.012,
        )
    )
    return group(parts)


def base_units(width, material=GLOSS_WHITE, top=WORKTOP, doors=(), sink=None, hob=None, swing=70):
    """A run of kitchen cupboards under a worktop, 0.6 deep, from x 0 to `width`; cupboards in `doors` stand open by
    `swing` degrees."""
    parts = [
        span((0, -0.3, 0.1), (width, 0.3, 0.88), MATT_GREY.coloured("#2a2a2a")),
        span((-0.01, -0.31, 0.88), (width + 0.01, 0.3, 0.92), top, bevel=0.004),
    ]
    count = max(1, int(width / 0.6))
    each = width / count
    for i in range(count):
        leaf = group(
            span((0, -0.02, 0), (each - 0.005, 0, 0.74), material, bevel=0.006),
            span((each * 0.5 - 0.08, -0.035, 0.68), (each * 0.5 + 0.08, -0.02, 0.69), STAINLESS),
        )
        parts.append(leaf.at(turn=-swing).at(i * each, -0.3, 0.12) if i in doors else leaf.at(i * each, -0.3, 0.12))
    parts.append(span((0, -0.26, 0), (width, -0.24, 0.1), MATT_GREY.coloured("#2a2a2a")))
    if sink is not None:
        parts.append(span((sink - 0.3, -0.25, 0.8), (sink + 0.3, 0.15, 0.925), STAINLESS, bevel=0.01))
        parts.append(span((sink - 0.27, -0.22, 0.82), (sink + 0.27, 0.12, 0.93), m.WATER.coloured("#101416")))
        parts.append(tube([(sink, 0.22, 0.92), (sink, 0.22, 1.22), (sink, 0.02, 1.2)], 0.014, STAINLESS))
    if hob is not None:
        parts.append(span((hob - 0.3, -0.25, 0.92), (hob + 0.3, 0.25, 0.925), SCREEN_OFF))
        parts.extend(household.pot(0.11, True).at(hob + x, y, 0.925) for x, y in ((-0.13, -0.1),))
    return group(parts)


def wall_units(width, material=GLOSS_WHITE, open_door=None):
    parts = [span((0, -0.17, 0), (width, 0.17, 0.7), material, bevel=0.008)]
    count = max(1, int(width / 0.6))
    each = width / count
    for i in range(count):
        leaf = span((0, -0.02, 0), (each - 0.005, 0, 0.7), material, bevel=0.006)
        parts.append(leaf.at(turn=-80).at(i * each, -0.17) if i == open_door else leaf.at(i * each, -0.17))
    parts.append(box((width, 0.3, 0.015), m.glowing("#fff1d8", 0.4), (width / 2, 0, -0.015)))
    return group(parts)


def microwave(clock="02:13"):
    return group(
        span((-0.25, -0.18, 0), (0.25, 0.18, 0.3), m.PLASTIC.coloured("#2a2a2a"), bevel=0.01),
        panel(0.32, 0.22, m.GLASS.but(colour="#0a0a0a", opacity=1.0)).at(-0.06, -0.182, 0.04),
        panel(0.09, 0.035, m.picture(digits(clock), glow=4.0, grime=0)).at(0.17, -0.183, 0.22),
    )


def kettle():
    return group(
        household.vessel([(0, 0), (0.085, 0), (0.09, 0.1), (0.07, 0.2), (0.04, 0.22)], STAINLESS),
        tube([(0.06, 0, 0.2), (0.13, 0, 0.18), (0.1, 0, 0.06)], 0.012, RUBBER),
        cylinder(0.1, 0.015, RUBBER),
    )


def toaster():
    return span((-0.14, -0.08, 0), (0.14, 0.08, 0.19), STAINLESS, bevel=0.02) + span(
        (-0.1, -0.02, 0.19), (0.1, 0.02, 0.192), m.VOID
    )


def knife_block(missing=False):
    handles = [(-0.03, 0.0), (0.0, 0.0), (0.03, 0.0), (-0.015, 0.03), (0.015, 0.03)]
    shown = handles[1:] if missing else handles
    return group(
        span((-0.08, -0.06, 0), (0.08, 0.06, 0.24), m.PALE_WOOD).tilted(x=-15),
        (tube([(x * 1.3, y - 0.06, 0.24), (x * 1.3, y - 0.09, 0.37)], 0.013, STAINLESS) for x, y in shown),
    )


def dining_chair(material=m.PALE_WOOD, seat=m.COTTON.coloured("#3a4a48")):
    legs = (tube([(x, y, 0), (x, y, 0.45)], 0.016, material, 0) for x in (-0.2, 0.2) for y in (-0.2, 0.2))
    back = (tube([(x, 0.2, 0.45), (x, 0.23, 0.88)], 0.016, material, 0) for x in (-0.2, 0.2))
    return group(
        legs,
        back,
        pillow((0.44, 0.44, 0.05), seat).at(0, 0, 0.44),
        span((-0.2, 0.2, 0.72), (0.2, 0.24, 0.86), material).tilted(x=-4),
    )


def dining_table(width=1.5, depth=0.85, material=m.PALE_WOOD):
    return group(
        span((-width / 2, -depth / 2, 0.72), (width / 2, depth / 2, 0.76), material, bevel=0.006),
        (
            span((x - 0.03, y - 0.03, 0), (x + 0.03, y + 0.03, 0.72), material)
            for x in (-width / 2 + 0.07, width / 2 - 0.07)
            for y in (-depth / 2 + 0.07, depth / 2 - 0.07)
        ),
    )


def high_chair():
    white = m.PLASTIC.coloured("#e8e4da")
    return group(
        (
            tube([(x * 0.28, y * 0.28, 0), (x * 0.16, y * 0.14, 0.62)], 0.014, STAINLESS)
            for x in (-1, 1)
            for y in (-1, 1)
        ),
        span((-0.18, -0.16, 0.6), (0.18, 0.16, 0.64), white, bevel=0.02),
        span((-0.18, 0.12, 0.6), (0.18, 0.17, 1.0), white, bevel=0.03),
        span((-0.24, -0.32, 0.8), (0.24, -0.1, 0.83), white, bevel=0.02),
    )


def bed(
    width=0.95,
    length=2.0,
    duvet=m.printed("#4a6a9a", "crosses", 0.5),
    bulges=(),
    seed=0,
    pillow_material=m.COTTON.coloured("#e6e2d6"),
):
    """A single bed, head to +y. Over someone lying in it, given as `bulges` of (x, y, radius, height) from the
    bed's centre, the duvet is drawn up to the pillow and takes their shape."""
    frame = m.PAINT.coloured("#e6e3dc")
    if bulges:
        foot, top = -length / 2 + 0.02, length / 2 - 0.45
        middle = (foot + top) / 2
        shape = [(x, y - middle, radius, height) for x, y, radius, height in bulges]
        quilt = cloth.quilt(width + 0.1, top - foot, duvet, shape, seed).at(0, middle, 0.47)
    else:
        quilt = pillow((width + 0.1, length * 0.72, 0.08), duvet, seed, 0.018).at(0, -length * 0.13, 0.47)
    return group(
        span((-width / 2 - 0.03, -length / 2, 0.12), (width / 2 + 0.03, length / 2, 0.3), frame),
        span((-width / 2 - 0.04, length / 2, 0), (width / 2 + 0.04, length / 2 + 0.04, 0.85), frame, bevel=0.02),
        (cylinder(0.025, 0.12, frame, (x, y, 0)) for x in (-width / 2, width / 2) for y in (-length / 2 + 0.05,)),
        pillow((width, length, 0.18), m.COTTON.coloured("#d8d6d0")).at(0, 0, 0.3),
        pillow((0.6, 0.38, 0.13), pillow_material, seed + 3).at(0, length / 2 - 0.25, 0.47),
        quilt,
    )


def night_light(glow=6.0, colour="#ffc870"):
    """A moon-shaped lamp in a socket, its light a small warm pool: put a light beside it."""
    return group(
        span((-0.04, -0.02, 0), (0.04, 0, 0.08), m.PLASTIC.coloured("#e6e2d8")),
        ball((0.04, 0.015, 0.04), m.glowing(colour, glow), (0, -0.03, 0.05)),
    )


def wardrobe(width=1.0, height=2.0, depth=0.58, ajar=0.0, material=m.PAINT.coloured("#dcd8cc")):
    """Two doors; the left one swings open by `ajar` degrees onto her dresses, hung in the dark of the carcass."""
    half, board, front, back = width / 2, 0.018, -depth / 2 + 0.02, depth / 2
    inner = material.but(colour="#6a655c", grime=0.8)
    # Between the sides, each board stops a millimetre short, so that no two faces share a plane.
    within, behind = half - board - 0.001, back - board - 0.001
    parts = [
        span((-half, front, 0), (-half + board, back, height), material, bevel=0.004),
        span((half - board, front, 0), (half, back, height), material, bevel=0.004),
        span((-within, back - board, 0.001), (within, back, height - 0.001), inner),
        span((-within, front, height - board), (within, behind, height), material),
        span((-within, front, 0), (within, behind, 0.07), material),
        span((-0.008, front + 0.002, 0.071), (0.008, behind, height - board - 0.001), inner),
        tube([(-half + board, 0.03, height - 0.16), (-0.008, 0.03, height - 0.16)], 0.01, STAINLESS),
    ]
    for i, colour in enumerate(("#c87a9a", "#e2d6b0", "#6a8aa8", "#b84a3a")):
        dress = cloth.hanging(0.3, 0.62 + 0.08 * (i % 2), m.COTTON.coloured(colour), 0.02, i, 0.16)
        parts.append(dress.at(-half + 0.1 + 0.085 * i, 0.03, height - 0.18, 90 + 8 * (i - 1.5)))
    left = group(
        span((0, -0.02, 0.02), (half - 0.003, 0, height - 0.02), material, bevel=0.006),
        tube([(half - 0.05, -0.04, 1.0), (half - 0.05, -0.04, 1.2)], 0.008, STAINLESS),
    )
    right = group(
        span((-half + 0.003, -0.02, 0.02), (0, 0, height - 0.02), material, bevel=0.006),
        tube([(-half + 0.05, -0.04, 1.0), (-half + 0.05, -0.04, 1.2)], 0.008, STAINLESS),
    )
    parts.append(right.at(half, front))
    parts.append(left.at(turn=-ajar).at(-half, front))
    return group(parts)


def desk(width=1.0, depth=0.5, material=m.PALE_WOOD):
    return group(
        span((-width / 2, -depth / 2, 0.68), (width / 2, depth / 2, 0.71), material),
        span((-width / 2, -depth / 2, 0), (-width / 2 + 0.03, depth / 2, 0.68), material),
        span((width / 2 - 0.4, -depth / 2, 0), (width / 2, depth / 2, 0.68), material),
    )


def hooks_with_coats(count=3, seed=0):
    random = chance("coats", seed)
    colours = ("#2a2e3a", "#6a4a2a", "#b03a3a", "#3a5a4a")
    parts = [span((-0.45, -0.02, 0), (0.45, 0, 0.08), m.PALE_WOOD)]
    for i in range(count):
        x = -0.35 + 0.35 * i
        length = 0.95 if i < 2 else 0.55
        parts.append(
            lump((0.42 * (length / 0.95) ** 0.5, 0.14, length), m.COTTON.coloured(colours[i % 4]), seed + i, 0.1).at(
                x + random.uniform(-0.02, 0.02), -0.09, -length + 0.06
            )
        )
    return group(parts)


def shoes(colour="#1e1c1a", size=1.0):
    material = m.BLACK_LACQUER.but(colour=colour, roughness=0.5)
    one = lump((0.1, 0.26, 0.09), material, 0, 0.08, 0.4)
    return group(one.at(-0.06), one.at(0.07, 0.02, 0, 8)).scaled(size)


def washing_machine(display="0:47", door_open=False):
    white = GLOSS_WHITE.coloured("#e2e0d8")
    porthole = group(
        cylinder(0.2, 0.02, STAINLESS).tilted(x=90).at(0, -0.31, 0.42),
        cylinder(0.16, 0.025, m.GLASS.but(colour="#10181c", opacity=0.85)).tilted(x=90).at(0, -0.315, 0.42),
    )
    return group(
        span((-0.3, -0.3, 0.0), (0.3, 0.3, 0.85), white, bevel=0.02),
        porthole if not door_open else porthole.at(0.2, 0.31).at(turn=-80).at(-0.2, -0.31),
        cylinder(0.15, 0.01, m.VOID).tilted(x=90).at(0, -0.301, 0.42) if door_open else group(),
        panel(0.1, 0.04, m.picture(digits(display), glow=4.0, grime=0)).at(0.12, -0.302, 0.74),
        cylinder(0.035, 0.02, STAINLESS).tilted(x=90).at(-0.15, -0.3, 0.76),
        span((-0.28, -0.305, 0.72), (-0.05, -0.3, 0.8), m.PLASTIC.coloured("#ccc9c0")),
    )


def laundry_basket(material=m.PLASTIC.coloured("#d0d6da"), clothes=m.printed("#6a7a9a", "crosses", 0.4), seed=0):
    return group(
        household.vessel([(0, 0), (0.22, 0), (0.25, 0.45)], material, 0.01, 4),
        lump((0.4, 0.36, 0.12), clothes, seed, 0.3).at(0, 0, 0.38),
        cloth_trail(seed),
    )


def cloth_trail(seed=0):
    return tube(
        [(0.2, -0.05, 0.45), (0.3, -0.1, 0.3), (0.32, -0.12, 0.02), (0.45, -0.2, 0.01)],
        0.03,
        m.COTTON.coloured("#d0a0a8"),
        flatten=0.3,
        folds=0.2,
        seed=seed,
    )


def bathtub(length=1.7, width=0.75, material=m.PORCELAIN, water=False):
    parts = [
        span((-length / 2, -width / 2, 0), (length / 2, width / 2, 0.55), material, bevel=0.04),
        span(
            (-length / 2 + 0.08, -width / 2 + 0.08, 0.2),
            (length / 2 - 0.08, width / 2 - 0.08, 0.56),
            m.VOID.coloured("#1a1c1c"),
        ),
    ]
    if water:
        parts.append(sheet(length - 0.18, width - 0.18, m.WATER).at(0, 0, 0.48))
    return group(parts)


def shower_screen(width=0.8, height=1.5, glass=FROSTED):
    return group(
        panel(width, height, glass).at(width / 2),
        tube([(0, 0, 0), (0, 0, height)], 0.012, STAINLESS),
        tube([(width, 0, 0), (width, 0, height)], 0.008, STAINLESS),
    )


def toilet():
    white = m.PORCELAIN
    return group(
        span((-0.19, 0.0, 0.0), (0.19, 0.2, 0.82), white, bevel=0.04),
        lump((0.36, 0.5, 0.4), white, 3, 0.02, 0.3).at(0, -0.2),
        span((-0.19, -0.47, 0.4), (0.19, 0.0, 0.43), white, bevel=0.03),
    )


def basin_unit(mirror=True):
    parts = [
        span((-0.35, -0.22, 0.25), (0.35, 0.22, 0.82), GLOSS_WHITE, bevel=0.01),
        span((-0.37, -0.24, 0.82), (0.37, 0.24, 0.88), m.PORCELAIN, bevel=0.02),
        span((-0.25, -0.16, 0.84), (0.25, 0.12, 0.885), m.VOID.coloured("#181a1a")),
        tube([(0, 0.18, 0.88), (0, 0.18, 1.05), (0, 0.05, 1.03)], 0.012, STAINLESS),
    ]
    if mirror:
        parts.append(span((-0.35, 0.2, 1.05), (0.35, 0.24, 1.75), m.MIRROR))
    return group(parts)


def toothbrushes(count=3):
    cup = household.vessel([(0, 0), (0.035, 0), (0.04, 0.1)], m.PLASTIC.coloured("#9ac0c8"))
    return group(
        cup,
        (
            tube([(0.01 * (i - 1), 0, 0.02), (0.03 * (i - 1), 0.01 * i, 0.19)], 0.005, m.PAINT.coloured(TOY_COLOURS[i]))
            for i in range(count)
        ),
    )


def towel(width=0.5, length=0.8, material=m.COTTON.coloured("#9ab8b0"), seed=0):
    return group(
        tube([(-width / 2, 0, 0), (width / 2, 0, 0)], 0.012, STAINLESS),
        tube([(0, -0.02, 0.0), (0, -0.03, -length)], width / 2, material, flatten=0.08, folds=0.1, seed=seed),
    )


def bath_toy(colour="#e2b429"):
    material = m.PLASTIC.but(colour=colour, gloss=1.0)
    return group(
        ball((0.045, 0.035, 0.03), material, (0, 0, 0.03)),
        ball(0.025, material, (0, -0.03, 0.075)),
        ball((0.012, 0.015, 0.006), m.PLASTIC.coloured("#d8682a"), (0, -0.056, 0.07)),
    )


def skylight(width=0.8, length=1.0, wet=True):
    glass = m.GLASS.but(colour="#28323a", roughness=0.25 if wet else 0.05, opacity=0.5)
    w, l = width / 2, length / 2
    well = (
        span((-w - 0.05, -l - 0.05, 0), (w + 0.05, -l, 0.18), GLOSS_WHITE),
        span((-w - 0.05, l, 0), (w + 0.05, l + 0.05, 0.18), GLOSS_WHITE),
        span((-w - 0.05, -l, 0), (-w, l, 0.18), GLOSS_WHITE),
        span((w, -l, 0), (w + 0.05, l, 0.18), GLOSS_WHITE),
    )
    return group(well, sheet(width, length, glass).at(z=0.19))


def car(colour=CAR_PAINT, lights_on=False):
    """A small hatchback, nose to -y, about 4 m long and 1.7 wide."""
    side = [
        (-2.0, 0.32),
        (-2.0, 0.72),
        (-1.85, 0.86),
        (-0.95, 0.97),
        (-0.42, 1.42),
        (1.45, 1.46),
        (1.92, 1.18),
        (2.0, 0.78),
        (2.0, 0.32),
    ]
    greenhouse = [(-0.9, 0.985), (-0.44, 1.405), (1.43, 1.445), (1.86, 1.12), (1.9, 0.98)]
    glass = m.GLASS.but(colour="#0c1012", opacity=0.9, roughness=0.05, grime=0.3)
    body = prism(side, 1.66, colour) + prism([(x * 1.004, z * 1.004 - 0.004) for x, z in greenhouse], 1.68, glass)
    sill = box((3.5, 1.7, 0.06), RUBBER, (0, 0, 0.3))
    wheels = (cylinder(0.32, 0.22, RUBBER).tilted(x=90).at(x, y, 0.32) for x in (-1.3, 1.25) for y in (-0.73, 0.95))
    hubs = (cylinder(0.17, 0.01, STAINLESS).tilted(x=90).at(x, y, 0.32) for x in (-1.3, 1.25) for y in (-0.845, 0.855))
    lamp = m.glowing("#fff6e0", 8) if lights_on else m.GLASS.but(colour="#c8c8c0", opacity=0.9)
    lamps = (ball((0.04, 0.14, 0.06), lamp, (-2.0, y, 0.74)) for y in (-0.6, 0.6))
    rear = (
        box((0.03, 0.24, 0.12), m.glowing("#8a0a08", 4 if lights_on else 0.3), (2.0, y, 0.82)) for y in (-0.62, 0.62)
    )
    plate = box((0.01, 0.42, 0.1), m.PLASTIC.coloured("#e8e6d8"), (-2.005, 0, 0.45))
    mirrors = (box((0.12, 0.14, 0.09), colour, (-0.85, y, 0.98)) for y in (-0.88, 0.88))
    return group(body, sill, wheels, hubs, lamps, rear, plate, mirrors).at(turn=90)


def bicycle(colour="#2f6fc0", size=1.0):
    frame_material = m.PAINT.but(colour=colour, gloss=0.8)
    wheels = (_wheel(0.3).at(x, 0, 0.32) for x in (-0.5, 0.5))
    frame = tube(
        [(-0.5, 0, 0.32), (-0.05, 0, 0.32), (0.38, 0, 0.78), (-0.2, 0, 0.8), (-0.5, 0, 0.32)], 0.018, frame_material, 0
    )
    parts = group(
        wheels,
        frame,
        tube([(-0.05, 0, 0.32), (-0.2, 0, 0.8), (-0.23, 0, 0.9)], 0.018, frame_material, 0),
        tube([(0.5, 0, 0.32), (0.4, 0, 0.95), (0.4, -0.22, 1.0), (0.4, 0.22, 1.0)], 0.014, STAINLESS, 0),
        pillow((0.2, 0.1, 0.05), RUBBER).at(-0.23, 0, 0.9),
    )
    return parts.at(turn=90).scaled(size)


def _wheel(radius):
    return group(
        ring(radius, 0.02, RUBBER).tilted(x=90),
        (
            tube([(0, 0, 0), (radius * np.cos(a), 0, radius * np.sin(a))], 0.002, STAINLESS)
            for a in np.linspace(0, 2 * np.pi, 12, endpoint=False)
        ),
    )


def wheelie_bin(colour="#2f4a3a", lid=0.0):
    material = m.PLASTIC.but(colour=colour, gloss=0.5, grime=1.0)
    body = span((-0.29, -0.36, 0.05), (0.29, 0.36, 1.0), material, bevel=0.03)
    cover = span((-0.31, -0.38, 0), (0.31, 0.4, 0.04), material, bevel=0.01)
    wheels = (cylinder(0.1, 0.06, RUBBER).tilted(y=90).at(x, 0.34, 0.1) for x in (-0.28, 0.22))
    cover = cover.at(0, -0.38).tilted(x=lid).at(0, 0.38, 1.0) if lid else cover.at(0, 0, 1.0)
    return group(body, cover, wheels)


def paint_tins(count=4, seed=0):
    random = chance("tins", seed)
    return group(
        cylinder(
            0.09,
            0.12,
            m.TIN.coloured(random.choice(["#8a8d90", "#b0a890", "#6a7a8a"])),
            (i * 0.2 - 0.3, random.uniform(-0.02, 0.02), 0),
        )
        for i in range(count)
    )


def pegboard(width=1.4, height=0.9):
    tools = group(
        tube([(-0.45, -0.02, 0.6), (-0.45, -0.03, 0.25)], 0.012, m.DARK_WOOD),
        box((0.09, 0.03, 0.05), m.IRON, (-0.45, -0.03, 0.6)),
        tube([(-0.2, -0.02, 0.7), (-0.2, -0.02, 0.35)], 0.006, STAINLESS),
        span((0.0, -0.03, 0.3), (0.12, -0.01, 0.65), m.PAINT.coloured("#c8382a")),
        household.rope(
            [(0.3 + 0.15 * np.cos(a), -0.03, 0.55 + 0.15 * np.sin(a)) for a in np.linspace(0, 6.3, 14)],
            0.01,
            m.COTTON.coloured("#b8a060"),
        ),
    )
    return group(span((-width / 2, -0.015, 0), (width / 2, 0, height), m.PALE_WOOD.coloured("#9a7a56")), tools)


def garage_door(width=2.6, height=2.2, raised=0.0):
    """Panels of a sectional door, the lowest `raised` metres open to the night."""
    material = m.PAINT.but(colour="#c8c6be", grime=1.0)
    panels = (
        span(
            (-width / 2, -0.03, raised + i * height / 4),
            (width / 2, 0.03, raised + (i + 1) * height / 4 - 0.01),
            material,
            bevel=0.01,
        )
        for i in range(4)
    )
    return group(panels)


def street_lamp(height=5.0, glow=14.0):
    """A lamp over the street, its head at (0, -0.6, height): put a light just under it."""
    return group(
        tube([(0, 0, 0), (0, 0, height), (0, -0.6, height + 0.1)], 0.06, m.PAINTED_STEEL.coloured("#3a3c3a"), 1),
        box((0.22, 0.45, 0.08), m.PAINTED_STEEL.coloured("#3a3c3a"), (0, -0.65, height + 0.02)),
        box((0.18, 0.38, 0.02), m.glowing("#ffcf8a", glow), (0, -0.65, height)),
    )


def picture_on_fridge(image):
    return household.poster(image, 0.2, 0.15)


def wet_footprints(path, size=0.9):
    """Bare feet that came out of somewhere wet, each a shining print."""
    return household.footprints(path, "#2a2e30", size)
