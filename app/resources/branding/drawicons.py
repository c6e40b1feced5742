#!/usr/bin/env python3
"""Draws the window icons of Quillon+ (quillonplus-16x16.png, -32x32, -256x256).

The icon is the project's own drawing: a blue rounded square with a white "Q"
(a ring with a tail, the echo of a probe) and an orange "+". Every pixel is
sampled 4 x 4 times for its coverage. Run from this folder:
    python3 drawicons.py
Only the Python standard library is used (zlib for the PNG data).
"""
import math
import struct
import zlib

SAMPLES = 4
TOP = (0x2A, 0x6F, 0xB0)
BOTTOM = (0x16, 0x3E, 0x66)
WHITE = (0xFF, 0xFF, 0xFF)
ORANGE = (0xF0, 0x80, 0x00)


def in_rounded_square(x, y, margin=0.03, radius=0.18):
    lo, hi = margin + radius, 1.0 - margin - radius
    dx = max(lo - x, 0.0, x - hi)
    dy = max(lo - y, 0.0, y - hi)
    return dx * dx + dy * dy <= radius * radius and margin <= x <= 1 - margin and margin <= y <= 1 - margin


def near_segment(x, y, a, b, half_width):
    ax, ay = a
    bx, by = b
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
    px, py = ax + t * vx - x, ay + t * vy - y
    return px * px + py * py <= half_width * half_width


def in_ring(x, y, centre=(0.45, 0.48), outer=0.29, inner=0.185):
    d = math.hypot(x - centre[0], y - centre[1])
    return inner <= d <= outer


def in_plus(x, y, centre=(0.80, 0.21), arm=0.12, half_width=0.04):
    dx, dy = abs(x - centre[0]), abs(y - centre[1])
    return (dx <= arm and dy <= half_width) or (dy <= arm and dx <= half_width)


def colour_at(x, y):
    """The colour and opacity of one sample point of the unit square."""
    if in_plus(x, y):
        return ORANGE, 1.0
    if in_ring(x, y) or near_segment(x, y, (0.58, 0.62), (0.80, 0.84), 0.06):
        return WHITE, 1.0
    if in_rounded_square(x, y):
        return tuple(round(t + (b - t) * y) for t, b in zip(TOP, BOTTOM)), 1.0
    return (0, 0, 0), 0.0


def draw(size):
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    colour, alpha = colour_at(x, y)
                    r += colour[0] * alpha
                    g += colour[1] * alpha
                    b += colour[2] * alpha
                    a += alpha
            if a > 0:
                row += bytes([round(r / a), round(g / a), round(b / a), round(255 * a / SAMPLES ** 2)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    for size in (16, 32, 256):
        with open("quillonplus-%dx%d.png" % (size, size), "wb") as out:
            out.write(png(size, draw(size)))
