#!/usr/bin/env python3
"""Draws the images of the layout frames of Quillon+.

- vendor_logo.png (160 x 64): the vendor's mark shown in an empty pane, a
  blue rounded square with three white echo arcs beside a probe, and a row of
  five bars growing left to right: the project's own drawing.
- undock.bmp (16 x 16, 24-bit): the title bar's image, a small window with a
  dark frame and a blue title strip.
Every pixel of the logo is sampled 4 x 4 times for its coverage. Run from
this folder:
    python3 drawframeimages.py
Only the Python standard library is used (zlib for the PNG data).
"""
import math
import struct
import zlib

SAMPLES = 4
BLUE = (0x2A, 0x6F, 0xB0)
DARK = (0x16, 0x3E, 0x66)
WHITE = (0xFF, 0xFF, 0xFF)
ORANGE = (0xF0, 0x80, 0x00)


def in_rounded_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return left <= x <= right and top <= y <= bottom and (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_arc(x, y, centre, radius, half_width, half_angle):
    d = math.hypot(x - centre[0], y - centre[1])
    angle = abs(math.atan2(y - centre[1], x - centre[0]))
    return abs(d - radius) <= half_width and angle <= half_angle


def logo_colour(x, y):
    """Colour and opacity at a point of the 160 x 64 logo."""
    if in_rounded_rect(x, y, 4, 4, 60, 60, 10):
        probe = (14, 32)
        if in_rounded_rect(x, y, 10, 22, 18, 42, 2):
            return ORANGE, 1.0
        for radius in (12, 22, 32):
            if in_arc(x, y, probe, radius, 2.2, math.radians(50)):
                return WHITE, 1.0
        t = (y - 4) / 56.0
        return tuple(round(a + (b - a) * t) for a, b in zip(BLUE, DARK)), 1.0
    for index in range(5):
        left = 70 + index * 18
        height = 12 + index * 9
        if in_rounded_rect(x, y, left, 58 - height, left + 12, 58, 2):
            return (BLUE if index % 2 == 0 else DARK), 1.0
    return (0, 0, 0), 0.0


def draw_logo(width, height):
    rows = []
    for py in range(height):
        row = bytearray([0])
        for px in range(width):
            total = [0.0, 0.0, 0.0]
            cover = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour, alpha = logo_colour(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    for c in range(3):
                        total[c] += colour[c] * alpha
                    cover += alpha
            n = SAMPLES * SAMPLES
            if cover > 0:
                row += bytes(round(t / cover) for t in total)
            else:
                row += bytes(3)
            row.append(round(255 * cover / n))
        rows.append(bytes(row))
    return rows


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def undock_colour(x, y):
    if x in (0, 15) or y in (0, 15):
        return DARK
    if y <= 3:
        return BLUE
    return WHITE


def bmp(size):
    row_bytes = (size * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in reversed(range(size)):
        row = bytearray()
        for x in range(size):
            r, g, b = undock_colour(x, y)
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        pixels += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


if __name__ == "__main__":
    with open("vendor_logo.png", "wb") as f:
        f.write(png(160, 64, draw_logo(160, 64)))
    with open("undock.bmp", "wb") as f:
        f.write(bmp(16))
