"""Floors, walls, screens and roofs.

Floors and ceilings take two opposite (x, y) corners. Walls and screens start at the origin, run along +x and face -y:
place them with `along` or `at`. An opening is (left, right, bottom, top).
"""

import numpy as np

from . import materials as m
from .geometry import group
from .noise import chance, step, waves
from .shapes import beam, box, cylinder, grid, panel, span, surface, tube

LINTEL = 1.8


def _divide(start, end, pitch):
    edges = np.linspace(start, end, max(1, round(abs(end - start) / pitch)) + 1)
    return zip(edges, edges[1:])


def slab(corner, opposite, material, z=0.0, thickness=0.1):
    """A plain floor or ceiling whose top is at `z`."""
    return span((*corner, z - thickness), (*opposite, z), material, vary=0)


def boards(corner, opposite, material=m.FLOORBOARD, z=0.0, width=0.22, along="y"):
    """A floor or ceiling of uneven planks, whose top is at `z`."""
    if along == "x":
        return boards((corner[1], -corner[0]), (opposite[1], -opposite[0]), material, z, width).at(turn=90)
    (left, near), (right, far) = np.minimum(corner, opposite), np.maximum(corner, opposite)
    random, planks = chance("boards", corner, opposite), []
    for x0, x1 in _divide(left, right, width):
        joints = [near, *np.arange(near + random.uniform(0.6, 3.6), far - 0.3, 3.6), far]
        for y0, y1 in zip(joints, joints[1:]):
            top = z - random.uniform(0, 0.003)
            planks.append(span((x0 + 0.003, y0 + 0.001, z - 0.03), (x1 - 0.003, y1, top), material, vary=0.22))
    return group(planks, slab(corner, opposite, m.VOID, z - 0.03, 0.01))


def ground(corner, opposite, material=m.EARTH, z=0.0, unevenness=0.02, wavelength=2.0):
    u, v = grid(70, 70)
    xy = np.stack([np.interp(u, (0, 1), (corner[0], opposite[0])), np.interp(v, (0, 1), (corner[1], opposite[1]))], -1)
    return surface(np.dstack([xy, z + unevenness * waves(xy, wavelength, "ground", 3)]), material, uv=xy)


def tatami_mat(length=1.8, width=0.9, material=m.TATAMI, border=m.COTTON.coloured("#2b2f26"), at=(0, 0, 0)):
    """One mat, long along x, its top at the height of `at`."""
    x, y, z = at
    edges = (box((length - 0.004, 0.034, 0.052), border, (x, y + s * (width / 2 - 0.018), z - 0.05)) for s in (-1, 1))
    return group(box((length - 0.006, width - 0.01, 0.05), material, (x, y, z - 0.05), 0.002, vary=0.14), edges)


def tatami(corner, opposite, z=0.0, **options):
    """A floor of mats in staggered rows along x."""
    mats = [slab(corner, opposite, m.VOID, z - 0.04, 0.01)]
    halves = [x for x, _ in _divide(corner[0], opposite[0], 0.9)] + [opposite[0]]
    for row, (y0, y1) in enumerate(_divide(corner[1], opposite[1], 0.9)):
        cuts = sorted({halves[0], *halves[row % 2 :: 2], halves[-1]})
        for x0, x1 in zip(cuts, cuts[1:]):
            mats.append(tatami_mat(x1 - x0, abs(y1 - y0), at=((x0 + x1) / 2, (y0 + y1) / 2, z), **options))
    return group(mats)


def _solid_parts(length, bottom, top, openings):
    cuts = sorted({0, length, *(x for opening in openings for x in opening[:2])})
    for left, right in zip(cuts, cuts[1:]):
        gaps = sorted(opening[2:] for opening in openings if opening[0] <= left and right <= opening[1])
        levels = np.clip([bottom, *np.ravel(gaps), top], bottom, top)
        yield from ((left, right, low, high) for low, high in levels.reshape(-1, 2) if high - low > 1e-3)


def wall(length, height, material=m.PLASTER, openings=(), thickness=0.08, bottom=0.0):
    """A plain wall, darkened by damp at its foot and by smoke at its head."""
    parts = []
    for left, right, low, high in _solid_parts(length, bottom, height, openings):
        u, v = grid(int((high - low) * 8) + 2, int((right - left) * 8) + 2)
        x, z = left + u * (right - left), low + v * (high - low)
        parts.append(surface(np.stack([x, 0 * x, z], -1), material, uv=np.stack([x + length, z], -1)))
        parts.append(span((left, 0.002, low), (right, thickness, high), material, bevel=0.0002, vary=0))

    def weathering(points):
        z = points[:, 2] + 0.22 * waves(points, 1.3, length, 3)
        return 1 - 0.6 * material.grime * np.maximum(step(bottom + 0.7, bottom, z), step(height - 0.9, height, z))

    return group(parts).shaded(weathering)


def timber_wall(length, height, material=m.PLASTER, openings=(), timber=m.DARK_WOOD, rails=(LINTEL,), bay=1.8):
    """Plaster between exposed posts, a sill and level rails, with a frame round each opening."""
    parts = [wall(length, height, material, openings)]
    posts = {x for pair in _divide(0, length, bay) for x in pair}
    posts = {x for x in posts if not any(left - 0.3 < x < right + 0.3 for left, right, *_ in openings)}
    for x in posts | {0, length} | {x for left, right, *_ in openings for x in (left - 0.05, right + 0.05)}:
        parts.append(box((0.12, 0.13, height), timber, (x, 0.03, 0), 0.008))
    for z, size in ((0, 0.07), *((rail, 0.11) for rail in rails), (height - 0.1, 0.1)):
        for left, right, low, high in _solid_parts(length, z, z + size, openings):
            parts.append(span((left, -0.045, low), (right, 0.09, high), timber, bevel=0.006, vary=0.03))
    for left, right, low, high in openings:
        parts += [span((left, -0.04, z - 0.05), (right, 0.1, z + 0.004), timber) for z in (low, high + 0.045)]
    return group(parts)


def plank_wall(length, height, material=m.GREY_WOOD, openings=(), width=0.2, gap=0.004):
    return group(
        span((x0 + gap, 0, low), (x1 - gap, 0.02, high), material, vary=0.25)
        for left, right, low, high in _solid_parts(length, 0, height, openings)
        for x0, x1 in _divide(left, right, width)
    )


def frame(width, height, material=m.DARK_WOOD, bar=0.035, depth=0.03):
    stiles = (box((bar, depth, height), material, (x, 0, 0)) for x in (bar / 2, width - bar / 2))
    rails = (box((width - 2 * bar, depth * 0.95, bar), material, (width / 2, 0, z)) for z in (0, height - bar))
    return group(stiles, rails)


def lattice(width, height, columns, rows, material=m.DARK_WOOD, bar=0.012, depth=0.016):
    """The bars that divide a rectangle into columns and rows."""
    uprights = (box((bar, depth, height), material, (width * i / columns, 0, 0), 0.001) for i in range(1, columns))
    levels = (
        box((width, depth * 0.9, bar), material, (width / 2, 0, height * i / rows), 0.001) for i in range(1, rows)
    )
    return group(uprights, levels)


def _torn_pane(width, height, material, seed):
    angle = np.linspace(0, 2 * np.pi, 24, endpoint=False)
    outer = np.stack([np.cos(angle), np.sin(angle)], 1)
    outer /= np.abs(outer).max(1, keepdims=True)
    random = chance("tear", seed)
    inner = outer * np.clip(0.6 + 0.35 * waves(outer, 2.5, seed) + random.normal(0, 0.1, 24), 0.1, 0.95)[:, None]
    rims = [np.insert(rim * (width / 2, height / 2), 1, y, axis=1) for rim, y in ((outer, 0), (inner, 0.012))]
    return surface(rims, material, closed=True).at(z=height / 2)


def shoji(width=0.9, height=LINTEL, torn=(), timber=m.DARK_WOOD, paper=m.SHOJI_PAPER, skirt=0.3, columns=3, rows=7):
    """A paper screen. A light behind it throws shadows on it. `torn` lists (column, row) panes from the lower left."""
    across, up = width / columns, (height - skirt) / rows
    parts = [frame(width, height, timber), lattice(width, height - skirt, columns, rows, timber).at(z=skirt)]
    if skirt:
        parts += [
            box((width, 0.012, skirt), timber, (width / 2, 0, 0)),
            frame(width, skirt + 0.02, timber, depth=0.027),
        ]
    random = chance("shoji", width, torn)
    for column in range(columns):
        for row in range(rows):
            is_torn = (column, row) in torn
            pane = _torn_pane(across, up, paper, (column, row)) if is_torn else panel(across, up, paper)
            age = (1.0, 0.92, 0.78) ** np.full(3, random.exponential(0.5))
            pane = pane.shaded(lambda points: np.tile(age, (len(points), 1)))
            parts.append(pane.at((column + 0.5) * across, 0.012, skirt + row * up))
    return group(parts)


def fusuma(width=0.9, height=LINTEL, face=m.PAPER.but(grime=1.0), pull="right"):
    """An opaque sliding door; `face` may be a picture."""
    x = width - 0.09 if pull == "right" else 0.09
    return group(
        frame(width, height, m.BLACK_LACQUER, 0.02),
        box((width - 0.02, 0.016, height - 0.02), m.PAPER, (width / 2, 0, 0.01)),
        panel(width - 0.03, height - 0.03, face).at(width / 2, -0.008, 0.015),
        cylinder(0.028, 0.004, m.IRON).tilted(x=90).at(x, -0.011, 0.82),
    )


def plank_door(width=0.9, height=LINTEL, material=m.DARK_WOOD, battens=9):
    planks = plank_wall(width, height, material, width=0.3, gap=0.001)
    return group(
        frame(width, height, material, 0.05, 0.04), planks, lattice(width, height, 1, battens, material, 0.022)
    )


def glazed(width, height, columns=2, rows=3, material=m.DARK_WOOD, glass=m.GLASS):
    """A window sash or a glass door."""
    pane = panel(width, height, glass).at(width / 2, 0.006)
    return group(frame(width, height, material, 0.045), lattice(width, height, columns, rows, material, 0.02), pane)


def row_of(screens, pitch=0.9):
    """Sliding screens side by side, on alternate tracks."""
    return group(screen.at(i * pitch, 0.034 * (i % 2)) for i, screen in enumerate(screens))


def ceiling(corner, opposite, z, material=m.DARK_WOOD):
    """Wide boards on thin battens."""
    battens = (
        span((corner[0], y - 0.015, z - 0.03), (opposite[0], y + 0.015, z), material)
        for y, _ in _divide(corner[1], opposite[1], 0.45)
    )
    return group(boards(corner, opposite, material, z + 0.03, width=0.4), battens)


def log_beam(start, end, radius=0.15, material=m.SOOTED_WOOD, seed=0):
    """A crooked, adzed trunk."""
    random = chance("log", seed)
    path = np.linspace(start, end, 7) + random.normal(0, radius * 0.2, (7, 3))
    path[:, 2] += radius * np.sin(np.linspace(0, np.pi, 7))
    return tube(path, radius * random.uniform(0.88, 1.12, 7), material, sides=14, folds=0.07, seed=seed)


def roof_slope(length, run, rise, covering=m.STRAW.coloured("#4d3f2a"), timber=m.SOOTED_WOOD):
    """The underside of a roof whose eave lies along x from the origin, rising towards +y."""
    slope = np.hypot(run, rise)
    rafters = (tube([(x, 0, -0.09), (x, slope, -0.09)], 0.05, timber) for x in np.arange(0, length + 0.01, 0.6))
    laths = (tube([(0, y, -0.025), (length, y, -0.025)], 0.016, m.BAMBOO) for y in np.arange(0.1, slope, 0.3))
    u, v = grid(2, 2)
    thatch = surface(np.stack([u * length, v * slope, 0 * u], -1), covering)
    return group(thatch, rafters, laths).tilted(x=np.degrees(np.arctan2(rise, run)))


def stairs(width, steps, material=m.DARK_WOOD, rise=0.2, run=0.24, solid=False):
    """A flight centred on x that climbs towards +y: open treads between strings, or solid blocks."""
    thickness = rise if solid else 0.035
    treads = [
        box((width, run + 0.03, thickness), material, (0, (i + 0.5) * run, (i + 1) * rise - thickness), 0.012)
        for i in range(steps)
    ]
    sides = () if solid else (-width / 2, width / 2)
    return group(
        treads, (beam((x, 0, 0.05), (x, steps * run, steps * rise + 0.05), 0.04, 0.24, material) for x in sides)
    )


def railing(length, height=0.85, material=m.DARK_WOOD, pitch=0.14):
    return group(
        frame(length, height, material, 0.06, 0.06), lattice(length, height, round(length / pitch), 1, material, 0.025)
    )
