"""Renders the night desks behind the home screens, alone and for two:

    blender --background --factory-startup --python art/home/desk.py [-- --draft] [--coop]

The fronts of the equipment stand in the plane y = 0, where a millimetre is a pixel of the screen, so the rectangles
here are those of content/Assets/Scenes/HomeScene.tableau and MultiHomeScene.tableau.
"""

import sys
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

from art.bake import filters  # noqa: E402
from art.bake.studio import DRAFT, Quality, Studio  # noqa: E402
from art.kit import household, lights, pictures  # noqa: E402
from art.kit import materials as m  # noqa: E402
from art.kit.geometry import group  # noqa: E402
from art.kit.scene import Camera, Look, Scene  # noqa: E402
from art.kit.shapes import ball, box, cylinder, span, tube  # noqa: E402

WALL = 0.5


@dataclass(frozen=True)
class Layout:
    """Left, top, right and bottom, in pixels from the top left."""

    main_screens: tuple
    side_screens: tuple
    rack: tuple
    bays: tuple
    desk_line: int
    # What the main screens stand on.
    stand: tuple
    # The rim and chin of a main screen's case.
    bezel: tuple = (36, 84)
    output: str = "Desk.webp"


SOLO = Layout(
    main_screens=((580, 216, 1508, 738),),
    side_screens=tuple((1592, top, 1824, top + 148) for top in (246, 454, 662)),
    rack=(72, 184, 520),
    bays=(*((96, top, 496, top + 108) for top in (204, 324, 444, 564)), (96, 688, 496, 836)),
    desk_line=852,
    stand=(700, 820, 1388, 852),
)

# The two players' monitors side by side, and a wider rack that holds the sites and the room's code.
COOP = Layout(
    main_screens=((704, 232, 1248, 538), (1280, 232, 1824, 538)),
    side_screens=(),
    rack=(72, 168, 680),
    bays=(*((96, top, 656, top + 96) for top in (296, 404, 512, 620)), (96, 732, 656, 920)),
    desk_line=936,
    stand=(692, 560, 1836, 936),
    bezel=(13, 18),
    output="DeskCoop.webp",
)

LAYOUT = COOP if "--coop" in sys.argv else SOLO
DESK_LINE = LAYOUT.desk_line

PLASTIC = m.PLASTER.but(colour="#6b6c61", scale=0.9, bump=0.15, gloss=0.5, roughness=0.42)
DARK_PLASTIC = PLASTIC.coloured("#2c302e")
RACK = m.IRON.but(colour="#343c39", bump=0.2)
TUBE_LIGHT = "#a8e6c4"


def on_front(x, y, depth=0.0):
    return (x - 960) / 1000, depth, (DESK_LINE - y) / 1000


def slab(rect, front, back, material, bevel=0.004):
    left, top, right, bottom = rect
    return span(on_front(left, bottom, front), on_front(right, top, back), material, bevel=bevel, vary=0.03)


def grown(rect, by, below=None):
    left, top, right, bottom = rect
    return left - by, top - by, right + by, bottom + (by if below is None else below)


def surround(inner, outer, front, material):
    (left, top, right, bottom), (far_left, far_top, far_right, far_bottom) = inner, outer
    rails = (far_left, far_top, far_right, top), (far_left, bottom, far_right, far_bottom)
    stiles = (far_left, top - 4, left, bottom + 4), (right, top - 4, far_right, bottom + 4)
    return group(
        (slab(r, front, 0.03, material) for r in rails), (slab(s, front + 0.0005, 0.03, material) for s in stiles)
    )


def knob(x, y, radius, material=DARK_PLASTIC):
    return cylinder(radius, 0.016, material).tilted(x=90).at(*on_front(x, y, -0.004))


def pilot_lamp(x, y, colour="#7dffa8"):
    return ball((0.004, 0.004, 0.004), m.glowing(colour, 5), on_front(x, y, -0.007), 6)


def monitor(screen, rim, chin, material):
    left, _, right, bottom = screen
    case, middle, unit = grown(screen, rim, chin), bottom + chin / 2 + 2, chin / 5
    slots = (
        slab((x, middle - unit, x + 3, middle + unit), -0.0075, 0, m.VOID, 0.001)
        for x in range(left, (2 * left + right) // 3, 9)
    )
    return group(
        slab(case, 0.008, 0.42, material, 0.012),
        slab(grown(screen, 8), 0.002, 0.02, m.VOID),
        surround(screen, grown(screen, 10), -0.001, m.BLACK_LACQUER.but(roughness=0.4)),
        surround(grown(screen, 9), case, -0.007, material),
        slots,
        (knob(right - unit * (4 + 3.4 * i), middle, unit / 1000) for i in range(3)),
        pilot_lamp(right - unit / 2, middle),
    )


def switcher():
    left, top, right = LAYOUT.rack
    screws = (
        knob(x, (bay_top + bay_bottom) / 2, 0.004, m.STEEL).at(y=0.012)
        for x in (left + 12, right - 12)
        for _, bay_top, _, bay_bottom in LAYOUT.bays[:-1]
    )
    return group(
        slab((left, top, right, DESK_LINE), 0.003, 0.4, RACK, 0.006),
        (slab(grown(bay, 3), 0.0, 0.01, m.VOID) for bay in LAYOUT.bays),
        screws,
    )


def keyboard():
    keys = (
        box(
            (0.03, 0.03, 0.014),
            PLASTIC if column < 12 else DARK_PLASTIC,
            (0.034 * (column - 7.5), 0.034 * (row - 1.5), 0.016),
        )
        for row in range(4)
        for column in range(16)
    )
    return group(box((0.58, 0.17, 0.02), DARK_PLASTIC), keys)


def torch():
    parts = cylinder(0.016, 0.17, m.STEEL), cylinder(0.025, 0.05, m.RED_LACQUER, (0, 0, 0.17))
    return group(*parts).tilted(y=90).at(z=0.025)


def cables():
    return group(
        tube(
            [(x, WALL - 0.02, 1.2), (x + sway, WALL - 0.04, 0.8), (x - sway, WALL - 0.03, 0.4), (x, WALL - 0.1, 0)],
            0.008,
            m.HAIR,
        )
        for x, sway in ((1.16, 0.04), (1.2, -0.03), (0.78, 0.02), (-0.56, 0.03), (-1.22, 0.02))
    )


def notes():
    charm = household.poster(pictures.writing("悪霊退散", 0.3), 0.036, 0.125).tilted(y=3)
    memo = household.poster(pictures.writing("目を\n合わせるな", 1.3, vertical=False, ground="#c9bb72"), 0.092, 0.07)
    return group(charm.at(*on_front(1528, 350, -0.014)), memo.tilted(y=-5).at(*on_front(1090, 822, -0.014)))


def clutter():
    stains = (
        household.floor_mark(pictures.stain(seed=4), 0.2, 0.2).at(0.42, -0.3, 0.001),
        household.mark(pictures.stain(seed=2, drips=True), 0.7, 0.9).at(1.0, WALL - 0.002, 0.3),
    )
    if LAYOUT is SOLO:
        return group(
            keyboard().at(0.07, -0.2, 0, -2),
            household.cup(m.PORCELAIN).scaled(1.25).at(0.475, -0.14),
            torch().at(0.66, -0.16, 0, -18),
            household.books(1, 3).scaled(0.9).at(-0.5, -0.17, 0, 80),
            notes(),
            stains,
        )
    # The row of buttons stands on the desk, so what lies there keeps clear of their words.
    return group(
        keyboard().at(-0.2, -0.2, 0, 3),
        household.books(1, 3).scaled(0.9).at(-0.83, -0.05, 0, 70),
        torch().at(0.95, -0.3, 0, -28),
        stains,
    )


def build():
    eye = on_front(960, 540, -1.6)
    scene = Scene(Camera(eye, on_front(960, 540), 30), Look(exposure=-0.1, fill=0.015, mist=0))
    scene.add(
        span((-2, WALL, -0.5), (2, WALL + 0.1, 1.6), m.PLASTER.coloured("#59615a")),
        span((-1.6, -0.9, -0.04), (1.6, WALL, 0), m.DARK_WOOD.but(gloss=0.8, roughness=0.33)),
        (monitor(screen, *LAYOUT.bezel, PLASTIC) for screen in LAYOUT.main_screens),
        slab(LAYOUT.stand, 0.03, 0.36, DARK_PLASTIC),
        (
            monitor(screen, 20, 40, PLASTIC.coloured(colour))
            for screen, colour in zip(LAYOUT.side_screens, ("#4c524e", "#77725f", "#3d423f"))
        ),
        switcher(),
        cables(),
        clutter(),
    )
    return scene.add(
        lights.area((0.08, -0.03, 0.36), (0.08, -0.7, 0), 3.2, TUBE_LIGHT, 0.5),
        lights.spot((1.25, -0.75, 0.95), (0.5, -0.05, 0.1), 42, lights.TUNGSTEN, 62, 0.08),
        lights.area((-1.1, -1.0, 1.0), (-0.2, 0, 0.3), 4.5, TUBE_LIGHT, 0.8),
        lights.point((0.1, 0.46, 0.72), 0.5, TUBE_LIGHT, 0.02),
    )


if __name__ == "__main__":
    quality = DRAFT if "--draft" in sys.argv else Quality((1920, 1080), 12)
    picture = filters.to_image(Studio(quality, threads=4).picture(build()))
    picture.save(ROOT / "content/Assets/Texture/Home" / LAYOUT.output, quality=90)
