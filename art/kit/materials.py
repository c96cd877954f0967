"""What things are made of. Derive variants with `coloured` and `but`."""

from dataclasses import dataclass, fields, replace
from functools import cached_property

from . import textures
from .geometry import digest
from .textures import Texture


@dataclass(frozen=True)
class Material:
    """A surface whose average colour is `colour`, patterned by a texture that repeats every `scale` metres."""

    colour: str
    texture: Texture = textures.mottle()
    scale: float = 1.0
    gloss: float = 0.0  # Strength of the clear reflection, 0 to 1.
    roughness: float = 0.4
    bump: float = 0.0  # Depth of the texture's relief, in millimetres.
    grime: float = 0.6
    metal: bool = False
    glow: float = 0.0  # Shines, but lights the room poorly: put a light beside it.
    translucency: float = 0.0
    opacity: float = 1.0
    has_grain: bool = False
    is_soft: bool = False  # Even its sharpest creases are shaded smooth.
    is_picture: bool = False  # The texture is shown in its own colours, with its own transparency.

    def coloured(self, colour):
        return replace(self, colour=colour)

    def but(self, **changes):
        return replace(self, **changes)

    @cached_property
    def fingerprint(self):
        values = (getattr(self, field.name) for field in fields(self))
        return digest(*(value.fingerprint if isinstance(value, Texture) else value for value in values))


def picture(image, **options):
    """The material that shows a texture from `pictures` on a `panel` or `sheet`."""
    return Material("#ffffff", image, is_picture=True).but(**options)


def printed(colour, motif, scale=0.5):
    return COTTON.but(colour=colour, texture=textures.printed(motif), scale=scale, bump=0)


def glowing(colour, strength):
    return Material(colour, glow=strength, grime=0)


WOOD = Material("#7a5c40", textures.wood(), 1.1, gloss=0.35, roughness=0.45, has_grain=True)
DARK_WOOD = WOOD.coloured("#4a3526")
SOOTED_WOOD = WOOD.but(colour="#35291f", gloss=0.5, bump=1.0)
PALE_WOOD = WOOD.but(colour="#a88e68", gloss=0.15)
RED_WOOD = WOOD.but(colour="#66381f", gloss=0.8, roughness=0.3)
GREY_WOOD = WOOD.but(colour="#6f6659", gloss=0.0, bump=1.5)
FLOORBOARD = WOOD.but(colour="#57402d", scale=1.6, gloss=1.0, roughness=0.27, bump=0.3)
BAMBOO = WOOD.but(colour="#8f7a48", gloss=0.7, scale=2.5)
BARK = Material("#54463a", textures.bark(), 0.9, bump=14, has_grain=True)

PLASTER = Material("#bdb5a2", textures.plaster(), 2.2, bump=1.5, grime=1.0)
CLAY_WALL = PLASTER.coloured("#9a8563")
EARTH = Material("#6b5d4c", textures.earth(), 2.6, gloss=0.15, roughness=0.55, bump=7, grime=0.9)
ASH = EARTH.but(colour="#8a857d", scale=1.0, gloss=0, grime=0.3)
STONE = Material("#7b7a73", textures.stone(), 1.0, bump=6)
MOSSY_STONE = Material("#5f6650", textures.mossy(), 1.4, bump=8)
CONCRETE = Material("#8a8983", textures.earth(), 3.0, bump=1.5, grime=1.0)
TILE = Material("#a9b6b0", textures.tiles(), 0.9, gloss=1.0, roughness=0.15, bump=0.8, grime=1.0)
TATAMI = Material("#9a8c5c", textures.rush(), 0.9, gloss=0.3, roughness=0.5, grime=0.8, has_grain=True)
STRAW = Material("#9c8350", textures.straw(), 0.6, bump=5, has_grain=True)
WICKER = Material("#8c7044", textures.wicker(), 0.3, bump=2)
LEAF = Material("#3d5230", textures.glaze(), 0.7, gloss=0.4, grime=0.3)

PAPER = Material("#cfc6ae", textures.paper(), 0.7)
SHOJI_PAPER = PAPER.but(colour="#d8d3c2", translucency=0.78, grime=0.75)
COTTON = Material("#c6c1b4", textures.weave(), 0.35, is_soft=True)
INDIGO = COTTON.coloured("#2f3c58")
CRIMSON = COTTON.coloured("#8a2522")
BLACK_CLOTH = COTTON.coloured("#1c1b1c")
GAUZE = COTTON.but(opacity=0.4, translucency=0.4)

IRON = Material("#38322e", textures.rust(), 0.5, gloss=0.9, roughness=0.42, bump=0.6)
TIN = Material("#8d9092", textures.rust(), 0.9, roughness=0.42, metal=True)
STEEL = Material("#b5b7b8", roughness=0.3, metal=True)
BRASS = Material("#b8944c", textures.glaze(), 0.3, roughness=0.35, metal=True)
MIRROR = Material("#c5cbc8", roughness=0.02, metal=True, grime=0.5)
GLASS = Material("#202826", gloss=1.0, roughness=0.05, opacity=0.25)
BOTTLE_GLASS = Material("#1c3320", gloss=1.0, roughness=0.1, grime=0.2)
WATER = Material("#080c0c", scale=0.8, gloss=1.0, roughness=0.05, bump=6, grime=0)
PORCELAIN = Material("#d2d0c6", gloss=1.0, roughness=0.15, grime=0.4)
BLUE_CHINA = PORCELAIN.but(colour="#7284a3", texture=textures.printed("flowers"), scale=0.25)
STONEWARE = Material("#573a26", textures.glaze(), 0.5, gloss=1.0, roughness=0.22)
BLACK_LACQUER = Material("#161211", gloss=1.0, roughness=0.18)
RED_LACQUER = Material("#8c2a1a", textures.glaze(), gloss=1.0, roughness=0.25)
PAINT = Material("#b9b6aa", gloss=0.6, roughness=0.35)
VOID = Material("#030303", grime=0)

SKIN = Material("#b4bcbe", textures.skin(), 0.9, gloss=0.5, roughness=0.42, grime=0.25, is_soft=True)
DROWNED_SKIN = SKIN.but(colour="#4f5a58", gloss=1.0, roughness=0.3)
HAIR = Material("#0d0c0c", gloss=0.22, roughness=0.45, grime=0, is_soft=True)
SHROUD = COTTON.but(colour="#ccd0d0", grime=0.8)
BLOOD = Material("#3d0605", gloss=1.0, roughness=0.15, grime=0)

# Out of doors: the precinct's stone and lacquer, the park's paint and tarmac.
VERMILION = Material("#9b3220", textures.glaze(), 0.6, gloss=0.5, roughness=0.4, grime=0.9)
WEATHERED_VERMILION = VERMILION.but(colour="#7a3a28", texture=textures.plaster(), scale=1.4, gloss=0.15, bump=2)
GRANITE = STONE.but(colour="#8a877d", scale=0.7, bump=4, grime=0.9)
LICHEN_STONE = MOSSY_STONE.but(colour="#6d705f", scale=0.9)
GRAVEL = Material("#6b675e", textures.stone(), 0.12, gloss=0.1, roughness=0.6, bump=9, grime=0.5)
MOSS = Material("#3b4a2a", textures.mossy(), 0.5, roughness=0.7, bump=5, grime=0.4, is_soft=True)
CEDAR_BARK = BARK.but(colour="#45342a", scale=0.6, bump=10)
NEEDLES = LEAF.but(colour="#25331f", gloss=0.25)
TARMAC = Material("#3c3b39", textures.earth(), 1.2, gloss=0.2, roughness=0.5, bump=2, grime=0.8)
SAND = EARTH.but(colour="#8f8168", scale=1.4, bump=4, grime=0.4)
PAINTED_STEEL = Material("#4f6f62", textures.rust(), 1.2, gloss=0.6, roughness=0.35, bump=0.5, grime=0.9)
PLASTIC = Material("#c9c4b8", gloss=0.8, roughness=0.25, grime=0.5)
POND_WATER = WATER.but(colour="#05090a", scale=2.5, bump=2)
