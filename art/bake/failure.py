"""Takes the pictures of a lost shift. They are only ever seen through static, so they can be small."""

from art.failure import SCENES

from . import filters, paths
from .studio import Quality, Studio

QUALITY = Quality((960, 540), 16)


def bake(threads):
    studio = Studio(QUALITY, threads)
    for name, build in SCENES.items():
        filters.to_image(studio.picture(build())).save(paths.prepared(paths.failure(name)), quality=85, method=5)
