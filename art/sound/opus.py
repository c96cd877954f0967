"""Writing and reading Opus files through FFmpeg."""

import struct
import subprocess

import numpy as np

from synth.signals import RATE

BITS_PER_CHANNEL = 72000

# The codec garbles the edges of what it is given, which a loop would play as a tick. So a loop is encoded with its own
# end before it and its own start after it, and the file tells the decoder to drop both. With these lengths and a loop
# of whole 20 ms packets, the run-out lies within the last packet, as the format asks.
RUN_IN = 3648
RUN_OUT = 800

# The two copies of the join still differ by the codec's noise; the cut may slide this far to where they agree best.
SLIDE = 600

PAGE_HEADER = 27
GRANULE_AT, CHECKSUM_AT = 6, 22
PRE_SKIP_AT = PAGE_HEADER + 1 + 10


def _ffmpeg(*arguments, data=b""):
    command = ["ffmpeg", "-v", "error", "-threads", "1", *map(str, arguments)]
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def _encode(channels):
    return _ffmpeg("-f", "f32le", "-ar", RATE, "-ac", len(channels), "-i", "-",
                   "-c:a", "libopus", "-b:a", BITS_PER_CHANNEL * len(channels),
                   "-fflags", "+bitexact", "-flags", "+bitexact", "-f", "opus", "-",
                   data=channels.T.astype("<f4").tobytes())


def _pages(stream):
    start = 0
    while start < len(stream):
        body = start + PAGE_HEADER + stream[start + PAGE_HEADER - 1]
        end = body + sum(stream[start + PAGE_HEADER : body])
        yield bytearray(stream[start:end])
        start = end


def _adjust(page, layout, offset, change):
    """Adds to a number in an Ogg page and renews the page's checksum."""
    struct.pack_into(layout, page, offset, struct.unpack_from(layout, page, offset)[0] + change)
    struct.pack_into("<I", page, CHECKSUM_AT, 0)
    checksum = 0
    for byte in page:
        checksum ^= byte << 24
        for _ in range(8):
            checksum = checksum << 1 ^ (0x104C11DB7 if checksum >> 31 else 0)
    struct.pack_into("<I", page, CHECKSUM_AT, checksum)


def _decode(stream, channels):
    return np.frombuffer(_ffmpeg("-i", "-", "-f", "f32le", "-", data=stream), "<f4").reshape(-1, channels).T


def _best_slide(decoded, length):
    first, second = (decoded[:, start - 1 : start + SLIDE] for start in (RUN_IN, RUN_IN + length))
    mismatch = np.abs(first - second).max(axis=0)
    return int(np.argmin(mismatch[:-1] + mismatch[1:]))


def _encode_loop(channels):
    length = channels.shape[1]
    stream = _encode(channels.take(range(-RUN_IN - SLIDE, length + RUN_OUT - SLIDE), axis=1, mode="wrap"))
    slide = _best_slide(_decode(stream, len(channels)), length)
    pages = list(_pages(stream))
    _adjust(pages[0], "<H", PRE_SKIP_AT, RUN_IN + slide)
    _adjust(pages[-1], "<q", GRANULE_AT, slide - RUN_OUT)
    return b"".join(pages)


def write(path, signal, loop):
    channels = np.atleast_2d(signal)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(_encode_loop(channels) if loop else _encode(channels))


def read(path, channels):
    """The file as the game will hear it, shaped (channels, samples)."""
    return _decode(path.read_bytes(), channels)
