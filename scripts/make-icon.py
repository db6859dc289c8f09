#!/usr/bin/env python3
"""Draws Torqlet's icon and writes it as src/resources/torqlet.ico (16, 32, 48 and 256 pixels).

The design: a rounded tile in deep teal with a wheel (tyre, rim, five spokes) and a thin orange
needle across it, as on a gauge. Each size is drawn from the same shapes with 4 x 4 samples a pixel,
so the small ones stay smooth. Small sizes are stored as 32-bit bitmaps, 256 as PNG, as Windows
expects. Run it again after a change to the shapes: python3 scripts/make-icon.py
"""
import math
import os
import struct
import sys
import zlib

TILE = (22, 78, 92)
TYRE = (28, 30, 34)
RIM = (214, 220, 226)
HUB = (120, 130, 140)
NEEDLE = (245, 140, 30)


def rounded_square(x, y, half, radius):
    """True inside a square of half-size `half` centred on 0 with corners of `radius`."""
    dx, dy = max(abs(x) - (half - radius), 0.0), max(abs(y) - (half - radius), 0.0)
    return abs(x) <= half and abs(y) <= half and dx * dx + dy * dy <= radius * radius


def near_segment(x, y, ax, ay, bx, by, width):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
    px, py = ax + t * vx - x, ay + t * vy - y
    return px * px + py * py <= width * width


def colour_at(x, y):
    """The colour of the point (x, y), coordinates from -1 to 1 with y downwards; None outside."""
    if not rounded_square(x, y, 0.96, 0.22):
        return None
    r = math.hypot(x, y)
    if near_segment(x, y, -0.55, 0.55, 0.62, -0.62, 0.06):
        return NEEDLE
    if r <= 0.13:
        return NEEDLE
    if r <= 0.22:
        return HUB
    if 0.78 < r <= 0.80:
        return TILE
    if 0.60 < r <= 0.78:
        return TYRE
    if 0.50 < r <= 0.60:
        return RIM
    if r <= 0.50:
        angle = math.atan2(y, x) + math.pi / 2
        spoke = (angle % (2 * math.pi / 5)) - math.pi / 5
        if abs(spoke) * r < 0.055:
            return RIM
    return TILE


def draw(size, samples=4):
    """Rows of (r, g, b, a) from the top, averaged over samples x samples points a pixel."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = ((px + (sx + 0.5) / samples) / size) * 2 - 1
                    y = ((py + (sy + 0.5) / samples) / size) * 2 - 1
                    c = colour_at(x, y)
                    if c:
                        total[0] += c[0]
                        total[1] += c[1]
                        total[2] += c[2]
                        total[3] += 255
            n = samples * samples
            covered = total[3] // 255
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((total[0] // covered, total[1] // covered, total[2] // covered,
                            total[3] // n))
        rows.append(row)
    return rows


def png(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def bitmap(rows):
    """A 32-bit icon bitmap: header with doubled height, BGRA rows from the bottom, AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + pixels + mask


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "src", "resources",
                                                                "torqlet.ico")
    images = []
    for size in (16, 32, 48, 256):
        rows = draw(size, 4 if size < 256 else 2)
        images.append((size, png(rows) if size == 256 else bitmap(rows)))
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(target, "wb") as out:
        out.write(directory + b"".join(data for _, data in images))
    # A preview of the largest size, for the README and for looking at it.
    with open(os.path.join(root, "docs", "icon-256.png"), "wb") as out:
        out.write(images[-1][1])


if __name__ == "__main__":
    main()
