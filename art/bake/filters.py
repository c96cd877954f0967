"""Small image operations on arrays whose last two axes are rows and columns."""

import numpy as np
from PIL import Image


def luminance(rgb):
    return 0.25 * rgb[0] + 0.65 * rgb[1] + 0.1 * rgb[2]


def pad(values, width):
    return np.pad(values, [(0, 0)] * (values.ndim - 2) + [(width, width)] * 2, mode="edge")


def box_blur(values, radius):
    size = 2 * radius + 1
    total = pad(np.asarray(values, np.float32), radius)
    for _ in range(2):
        sums = np.cumsum(total, axis=-1, dtype=np.float64)
        sums[..., size:] -= sums[..., :-size].copy()
        total = sums[..., size - 1 :].swapaxes(-1, -2)
    return (total / size**2).astype(np.float32)


def blur(values, radius):
    """A bell-shaped blur that reaches about `radius` pixels."""
    half = max(1, round(radius / 2))
    return box_blur(box_blur(values, half), half)


def dilate(mask, radius):
    return box_blur(mask, max(1, round(radius))) > 1e-6


def resize(planes, size):
    return np.stack([np.asarray(Image.fromarray(plane).resize(size, Image.BILINEAR)) for plane in planes])


def crop(values, region):
    left, top, right, bottom = region
    return values[..., top:bottom, left:right]


def extent(mask):
    """The (left, top, right, bottom) that holds every set pixel, or None."""
    rows, columns = np.flatnonzero(mask.any(1)), np.flatnonzero(mask.any(0))
    return (int(columns[0]), int(rows[0]), int(columns[-1]) + 1, int(rows[-1]) + 1) if len(rows) else None


def widen(region, margin, size):
    left, top, right, bottom = region
    return max(0, left - margin), max(0, top - margin), min(size[0], right + margin), min(size[1], bottom + margin)


def islands(mask, cell):
    """The extents of the separate parts of a mask, largest first; parts within about `cell` pixels count as one."""
    rows, columns = np.nonzero(mask)
    cells = np.stack([rows // cell, columns // cell], 1)
    unvisited, label, count = (
        set(map(tuple, np.unique(cells, axis=0))),
        np.zeros(np.add(mask.shape, cell) // cell, int),
        0,
    )
    while unvisited:
        count += 1
        frontier = [unvisited.pop()]
        while frontier:
            row, column = frontier.pop()
            label[row, column] = count
            near = {(row + i, column + j) for i in (-1, 0, 1) for j in (-1, 0, 1)} & unvisited
            unvisited -= near
            frontier += near
    labels = label[cells[:, 0], cells[:, 1]]
    parts = sorted((labels == i for i in range(1, count + 1)), key=np.sum, reverse=True)
    return [
        (int(columns[part].min()), int(rows[part].min()), int(columns[part].max()) + 1, int(rows[part].max()) + 1)
        for part in parts
        if part.sum() >= 0.04 * parts[0].sum()
    ]


def without_crumbs(mask, cell):
    """The mask less the parts that `islands` finds too small to count."""
    kept = np.zeros_like(mask)
    for region in islands(mask, cell):
        crop(kept, region)[:] = crop(mask, region)
    return kept


def to_image(planes):
    """A PIL image from three or four planes of values between 0 and 1."""
    return Image.fromarray(np.round(np.clip(planes, 0, 1) * 255).astype(np.uint8).transpose(1, 2, 0))
