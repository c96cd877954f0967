"""The options screen's samples: one baked room under the light of each brightness level."""

from PIL import Image

ROOM = "Assets/Texture/Home/StageInfo/100001_3.webp"
SIZE = (672, 378)
LEVELS = range(1, 11)

# The level at which a room looks as it was baked.
NEUTRAL_LEVEL = 5


def samples(content):
    room = Image.open(content / ROOM).convert("RGB").resize(SIZE, Image.LANCZOS)
    return {f"Assets/Texture/Option/BrightnessSample/BrightnessSample_{level}": _lit(room, level) for level in LEVELS}


def _lit(room, level):
    return room.point(lambda value: min(255, round(value * level / NEUTRAL_LEVEL)))
