"""Sheets for judging a room's anomalies by eye, and the faults that can be found without one."""

import itertools

import numpy as np
from PIL import Image, ImageDraw

from art.kit.pictures import font

from . import filters
from .studio import PLAIN

TILE = (320, 240)
PAIRS_ACROSS = 3

# As shares of the picture.
LEAST_CHANGE, LARGEST_PATCH, MOST_COVERED = 0.00025, 0.3, 0.12


def frame_around(boxes, size, aspect, least_width):
    """A region of the picture, of the given aspect, that shows all the boxes with some of their surroundings."""
    low, high = np.min(boxes, 0)[:2], np.max(boxes, 0)[2:]
    width = min(max(1.35 * (high - low)[0], 1.25 * (high - low)[1] * aspect, least_width), size[0], size[1] * aspect)
    extent = np.array([width, width / aspect])
    corner = np.clip((low + high - extent) / 2, 0, size - extent)
    return tuple(int(value) for value in (*corner, *(corner + extent)))


def sheet(picture, patches):
    """Each patch's place before and after, labelled. `patches` pairs anomalies with their patches."""
    rows = -(-len(patches) // PAIRS_ACROSS)
    page = Image.new("RGB", ((2 * TILE[0] + 8) * PAIRS_ACROSS, (TILE[1] + 8) * rows), "#444")
    before = filters.to_image(picture)
    for i, (anomaly, patch) in enumerate(patches):
        region = frame_around(patch.targets, before.size, TILE[0] / TILE[1], before.width / 5)
        x, y = i % PAIRS_ACROSS * (2 * TILE[0] + 8), i // PAIRS_ACROSS * (TILE[1] + 8)
        for column, image in enumerate((before, filters.to_image(patch.over(picture)))):
            page.paste(image.crop(region).resize(TILE, Image.LANCZOS), (x + column * TILE[0], y))
        ImageDraw.Draw(page).text((x + 4, y), f"{anomaly.number} {anomaly.name}", "yellow", font(15, "Noto Sans"))
    return page


def overview(picture, patches):
    """The room with every patch laid over it at once, and the boxes that a report must hit."""
    for _, patch in patches:
        picture = patch.over(picture)
    page = filters.to_image(picture)
    pen = ImageDraw.Draw(page)
    for anomaly, patch in patches:
        for box in patch.targets:
            pen.rectangle(box, outline="#808000")
            pen.text(box[:2], str(anomaly.number), "yellow", font(12, "Noto Sans"))
    return page


def faults(site, picture, patches):
    """A line for each patch that is too faint or too large, or that would hide part of another."""
    cover, change = {}, {}
    for anomaly, patch in patches:
        change[anomaly] = np.abs(patch.over(picture) - picture).max(0) > PLAIN
        cover[anomaly] = np.zeros(picture.shape[1:], bool)
        filters.crop(cover[anomaly], patch.region)[:] = patch.planes[3] > 0.5 * anomaly.opacity
        if change[anomaly].mean() < LEAST_CHANGE:
            yield f"{anomaly.number} {anomaly.name} is too faint to be found"
        if cover[anomaly].mean() > LARGEST_PATCH:
            yield f"{anomaly.number} {anomaly.name} covers {cover[anomaly].mean():.0%} of the picture"
    for upper, lower in itertools.permutations(cover, 2):
        hidden = (cover[upper] & change[lower]).sum() / max(change[lower].sum(), 1)
        if hidden > MOST_COVERED and site.reported_as(upper) is not site.reported_as(lower):
            yield f"{upper.number} {upper.name} overlaps {hidden:.0%} of {lower.number} {lower.name}"
