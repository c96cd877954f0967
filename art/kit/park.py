"""A small town park: benches, a lamp, a drinks machine, swings, a slide, a sandpit and what children leave there."""

import numpy as np

from . import household, pictures
from . import materials as m
from .geometry import group
from .noise import chance
from .shapes import ball, beam, box, cylinder, lathe, panel, span, tube


def bench(length=1.6, material=m.WOOD.coloured("#5d4a38")):
    """Slats on two iron frames."""
    frames = (
        group(
            tube([(0, 0.22, 0), (0, 0.18, 0.42), (0, -0.2, 0.42), (0, -0.22, 0)], 0.02, m.IRON, 0),
            tube([(0, 0.18, 0.42), (0, 0.26, 0.85)], 0.02, m.IRON, 0),
        ).at(x)
        for x in (-length / 2 + 0.15, length / 2 - 0.15)
    )
    seat = (box((length, 0.08, 0.03), material, (0, y, 0.42)) for y in (-0.17, -0.07, 0.03, 0.13))
    back = (box((length, 0.025, 0.08), material, (0, 0.21 + 0.02 * i, 0.55 + 0.11 * i)).tilted(x=-12) for i in range(3))
    return group(frames, seat, back)


def lamp_post(height=4.2, glow=8.0):
    """A steel post with a lamp hooded over the path; put a light just under the head at (0, -0.45, height - 0.1)."""
    return group(
        cylinder(0.07, 0.35, m.CONCRETE),
        tube(
            [(0, 0, 0), (0, 0, height), (0, -0.15, height + 0.12), (0, -0.45, height + 0.05)],
            0.05,
            m.PAINTED_STEEL.coloured("#26302c"),
            1,
        ),
        box((0.22, 0.4, 0.07), m.PAINTED_STEEL, (0, -0.45, height - 0.03)),
        box((0.18, 0.34, 0.02), m.glowing("#f2f0e0", glow), (0, -0.45, height - 0.05)),
    )


def vending_machine(glow=1.4, lit=True, haunted=False):
    """A drinks machine: a glowing front of cans and prices, buttons and a coin slot. Put a light before it."""
    front = m.picture(pictures.drinks(haunted=haunted), glow=glow if lit else 0.0, grime=0.4)
    return group(
        span((-0.5, -0.35, 0), (0.5, 0.35, 1.83), m.PAINT.coloured("#c8c9c2"), bevel=0.02),
        panel(0.84, 1.0, front).at(0, -0.352, 0.78),
        span((-0.38, -0.38, 0.22), (0.38, -0.34, 0.42), m.BLACK_LACQUER),
        span((0.3, -0.37, 0.5), (0.42, -0.34, 0.72), m.STEEL),
        box((1.02, 0.72, 0.06), m.PAINT.coloured("#3e7a8a"), (0, 0, 1.83)),
    )


def swing(width=2.6, height=2.3, seats=2, swung=()):
    """An A-framed swing; each seat in `swung` hangs at that angle in degrees."""
    legs = (
        tube([(s * width / 2, y, 0), (s * width / 2, 0, height)], 0.04, m.PAINTED_STEEL.coloured("#b5382a"), 0)
        for s in (-1, 1)
        for y in (-0.7, 0.7)
    )
    bar = tube(
        [(-width / 2 - 0.05, 0, height), (width / 2 + 0.05, 0, height)], 0.045, m.PAINTED_STEEL.coloured("#b5382a"), 0
    )
    hung = []
    for i, x in enumerate(np.linspace(-width / 4, width / 4, seats)):
        angle = swung[i] if i < len(swung) else 0.0
        seat = group(
            (tube([(s * 0.2, 0, 0), (s * 0.2, 0, height - 0.45)], 0.012, m.STEEL, 0) for s in (-1, 1)),
            box((0.5, 0.22, 0.05), m.PLASTIC.coloured("#d8a838"), (0, 0, -0.05)),
        ).at(z=-(height - 0.45))
        hung.append(seat.tilted(x=angle).at(x, 0, height))
    return group(legs, bar, hung)


def slide(height=1.5, colour="#d9a030"):
    """Steps up to a small deck and a chute down towards -y."""
    rails = (tube([(s * 0.25, 0.9, 0), (s * 0.25, 0.6, height + 0.6)], 0.03, m.PAINTED_STEEL, 0) for s in (-1, 1))
    rungs = (
        tube([(-0.25, 0.9 - 0.3 * t, t * height), (0.25, 0.9 - 0.3 * t, t * height)], 0.018, m.STEEL, 0)
        for t in np.linspace(0.15, 1, 5)
    )
    length = np.hypot(height, 2.2)
    chute = (
        group(
            box((0.5, length, 0.02), m.STEEL.but(roughness=0.2), (0, -length / 2, 0)),
            (box((0.03, length, 0.16), m.PLASTIC.coloured(colour), (s * 0.26, -length / 2, 0)) for s in (-1, 1)),
        )
        .tilted(x=-np.degrees(np.arctan2(height, 2.2)))
        .at(0, 0.45, height)
    )
    return group(rails, rungs, span((-0.3, 0.4, height - 0.04), (0.3, 0.7, height), m.STEEL), chute)


def sandpit(width=2.4, depth=1.8, seed=0):
    """A kerbed pit of sand with a bucket and a spade left in it."""
    random = chance("sand", seed)
    kerb = (
        span(corner, opposite, m.CONCRETE)
        for corner, opposite in (
            ((-width / 2, -depth / 2, 0), (width / 2, -depth / 2 + 0.12, 0.18)),
            ((-width / 2, depth / 2 - 0.12, 0), (width / 2, depth / 2, 0.18)),
            ((-width / 2, -depth / 2, 0), (-width / 2 + 0.12, depth / 2, 0.18)),
            ((width / 2 - 0.12, -depth / 2, 0), (width / 2, depth / 2, 0.18)),
        )
    )
    heaps = (
        ball((r, r, r * 0.3), m.SAND, (x, y, 0.08))
        for x, y, r in zip(
            random.uniform(-0.8, 0.8, 5) * width / 2,
            random.uniform(-0.7, 0.7, 5) * depth / 2,
            random.uniform(0.15, 0.3, 5),
        )
    )
    return group(
        kerb, span((-width / 2 + 0.1, -depth / 2 + 0.1, 0), (width / 2 - 0.1, depth / 2 - 0.1, 0.1), m.SAND), heaps
    )


def toy_bucket(colour="#c83a2a"):
    pail = lathe(
        [(0, 0), (0.07, 0), (0.09, 0.14), (0.085, 0.14), (0.065, 0.005), (0, 0.005)], m.PLASTIC.coloured(colour)
    )
    return group(pail, tube([(-0.088, 0, 0.13), (0, 0, 0.2), (0.088, 0, 0.13)], 0.004, m.PLASTIC.coloured(colour)))


def spade(colour="#2a6ac8"):
    return group(
        tube([(0, 0, 0), (0, 0.25, 0)], 0.01, m.PLASTIC.coloured(colour)),
        box((0.09, 0.11, 0.01), m.PLASTIC.coloured(colour), (0, -0.05, -0.005)),
    )


def litter_bin():
    """A wire basket bin on a post, half full."""
    cage = (
        tube([(np.cos(a) * 0.2, np.sin(a) * 0.2, 0.2), (np.cos(a) * 0.22, np.sin(a) * 0.22, 0.75)], 0.006, m.STEEL, 0)
        for a in np.linspace(0, 2 * np.pi, 18, endpoint=False)
    )
    rims = (
        tube([(np.cos(a) * r, np.sin(a) * r, z) for a in np.linspace(0, 2 * np.pi, 25)], 0.01, m.STEEL, 0)
        for r, z in ((0.2, 0.2), (0.22, 0.75))
    )
    rubbish = group(
        household.sack(m.PLASTIC.coloured("#d8d8d0").but(translucency=0.3), 4).scaled(0.5).at(0, 0, 0.22),
        cylinder(0.033, 0.12, m.TIN.coloured("#b33a2c"), (0.08, 0.05, 0.6)).tilted(x=30),
    )
    return group(cage, rims, rubbish, cylinder(0.025, 0.22, m.PAINTED_STEEL))


def can(colour="#b33a2c", fallen=False):
    drink = cylinder(0.033, 0.12, m.TIN.coloured(colour).but(metal=False, gloss=0.8, roughness=0.2))
    return drink.tilted(x=90).at(z=0.033) if fallen else drink


def notice_board(text="公園利用のきまり\nボール遊び禁止\n夜間の立入禁止\n市役所公園課", width=0.9, height=0.7):
    sign = pictures.writing(text, width / height, "#1d2a3a", "#d9d6c8", vertical=False)
    return group(
        (box((0.06, 0.06, 1.9), m.PAINTED_STEEL, (s * (width / 2 + 0.03), 0, 0)) for s in (-1, 1)),
        box((width + 0.02, 0.03, height + 0.02), m.PAINTED_STEEL, (0, 0.01, 1.9 - height)),
        panel(width, height, m.picture(sign)).at(0, -0.01, 1.9 - height + 0.01),
    )


def drinking_fountain():
    return group(
        cylinder(0.12, 0.85, m.CONCRETE, sides=12),
        lathe([(0, 0), (0.22, 0), (0.25, 0.08), (0.2, 0.1), (0, 0.05)], m.STEEL).at(z=0.85),
        tube([(0, 0, 0.9), (0, -0.05, 0.98)], 0.012, m.BRASS),
    )


def railing(length, height=0.8, colour="#2f4f46"):
    """A low steel railing along x from the origin."""
    posts = (
        tube([(x, 0, 0), (x, 0, height)], 0.025, m.PAINTED_STEEL.coloured(colour), 0)
        for x in np.arange(0, length + 0.01, 1.5)
    )
    return group(
        posts,
        (tube([(0, 0, z), (length, 0, z)], 0.022, m.PAINTED_STEEL.coloured(colour), 0) for z in (height * 0.5, height)),
    )


def kerb(length):
    return beam((0, 0, 0.12), (length, 0, 0.12), 0.15, 0.16, m.CONCRETE)


def ball_toy(colour="#c84a3a", radius=0.1):
    return ball(radius, m.PLASTIC.coloured(colour).but(gloss=0.5, roughness=0.4), (0, 0, radius))


def satchel(colour="#9a1e1a"):
    """A child's stiff leather school bag, its flap closed, standing on its base."""
    leather = m.PLASTIC.but(colour=colour, gloss=0.5, roughness=0.35, grime=0.7)
    return group(
        span((-0.16, -0.1, 0), (0.16, 0.1, 0.34), leather, bevel=0.03),
        tube([(-0.16, -0.105, 0.34), (0, -0.11, 0.37), (0.16, -0.105, 0.34)], 0.012, leather),
        span((-0.165, -0.115, 0.12), (0.165, -0.1, 0.36), leather, bevel=0.02),
        box((0.04, 0.01, 0.04), m.BRASS, (0, -0.12, 0.12)),
        (tube([(x, 0.1, 0.32), (x, 0.16, 0.2), (x, 0.11, 0.03)], 0.012, m.BLACK_CLOTH) for x in (-0.09, 0.09)),
    )
