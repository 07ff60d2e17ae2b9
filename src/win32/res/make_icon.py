#!/usr/bin/env python3
"""Draws pairlink's icon, two matching tiles joined by a path, into pairlink.ico.

Run from anywhere: python3 make_icon.py [OUTPUT]. The icon holds 16, 32 and
48 pixel images with an alpha channel, each drawn 4 x 4 times finer and
averaged down.
"""
import struct
import sys
from pathlib import Path

SIZES = (16, 32, 48)
FINE = 4

PATH_BLUE = (30, 120, 230)
TILE_FACE = (250, 240, 210)
TILE_EDGE = (90, 60, 30)
MARK_RED = (210, 40, 40)

# Shapes in unit coordinates, painted in this order.
TILES = ((0.06, 0.40, 0.44, 0.94), (0.56, 0.40, 0.94, 0.94))
EDGE = 0.06
# The joining path: up from one tile, across, down into the other.
SEGMENTS = ((0.25, 0.12, 0.25, 0.42), (0.25, 0.12, 0.75, 0.12), (0.75, 0.12, 0.75, 0.42))
PATH_HALF_WIDTH = 0.045
MARK_RADIUS = 0.11


def color_at(x, y):
    """The colour at a unit point, or None where the icon is transparent."""
    for left, top, right, bottom in TILES:
        if left <= x <= right and top <= y <= bottom:
            cx, cy = (left + right) / 2, (top + bottom) / 2
            if (x - cx) ** 2 + (y - cy) ** 2 <= MARK_RADIUS**2:
                return MARK_RED
            inner = left + EDGE <= x <= right - EDGE and top + EDGE <= y <= bottom - EDGE
            return TILE_FACE if inner else TILE_EDGE
    for x0, y0, x1, y1 in SEGMENTS:
        if (min(x0, x1) - PATH_HALF_WIDTH <= x <= max(x0, x1) + PATH_HALF_WIDTH
                and min(y0, y1) - PATH_HALF_WIDTH <= y <= max(y0, y1) + PATH_HALF_WIDTH):
            return PATH_BLUE
    return None


def render(size):
    """Rows of (b, g, r, a) from the top, averaged over FINE x FINE samples."""
    rows = []
    n = size * FINE
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(FINE):
                for sx in range(FINE):
                    c = color_at((px * FINE + sx + 0.5) / n, (py * FINE + sy + 0.5) / n)
                    if c:
                        covered += 1
                        for i in range(3):
                            total[i] += c[i]
            if covered:
                r, g, b = (round(t / covered) for t in total)
                row.append((b, g, r, round(255 * covered / (FINE * FINE))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def icon_image(size):
    """One image of an .ico: a 32-bit DIB of twice the height, then its mask."""
    rows = render(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes(v for p in row for v in p) for row in reversed(rows))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("pairlink.ico")
    images = [icon_image(size) for size in SIZES]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        data += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    out.write_bytes(data + b"".join(images))


if __name__ == "__main__":
    main()
