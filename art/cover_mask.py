#!/usr/bin/python3
"""Makes the mask of the cover between scenes: dark corners, a bright middle, and the uneven lines of a worn tape."""
from pathlib import Path

import numpy as np
from PIL import Image

WIDTH, HEIGHT = 128, 270
TARGET = Path(__file__).resolve().parent.parent / "content/Assets/Texture/UI/CoverMask.webp"

x = np.linspace(-1, 1, WIDTH)[None, :]
y = np.linspace(-1, 1, HEIGHT)[:, None]
glow = 1 - (0.45 * x**2 + 0.55 * y**2) ** 0.7
lines = np.random.default_rng(7).normal(0, 0.035, (HEIGHT, 1))

TARGET.parent.mkdir(parents=True, exist_ok=True)
Image.fromarray(np.uint8(255 * np.clip(glow + lines, 0, 1))).save(TARGET, lossless=True)
