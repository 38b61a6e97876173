#!/usr/bin/env python3
"""Draws the app icons (a striped ball dropping through a platform's hole) as PNG files.
Usage: make-icons.py OUT_DIR; writes icon-192.png and icon-512.png. The picture keeps inside the
middle 80%, so a launcher's round or square mask cuts nothing that matters."""
import math
import os
import struct
import sys
import zlib


def png(path, size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel((x + 0.5) / size, (y + 0.5) / size))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * max(0.0, min(1.0, t))) for i in range(3))


def pixel(u, v):
    colour = mix((43, 56, 110), (20, 26, 52), v)
    # The platform: a flat ellipse with a dark hole.
    pu, pv = (u - 0.5) / 0.36, (v - 0.70) / 0.10
    if pu * pu + pv * pv < 1.0:
        colour = mix((96, 214, 180), (52, 160, 136), pv * 0.5 + 0.5)
        hu, hv = (u - 0.5) / 0.13, (v - 0.70) / 0.045
        if hu * hu + hv * hv < 1.0:
            colour = (14, 18, 36)
    # The ball: orange with white stripes and a highlight, a soft edge.
    du, dv = u - 0.5, v - 0.42
    d = math.hypot(du, dv) / 0.22
    if d < 1.0:
        stripe = math.sin((du * 0.8 + dv) * 40.0) > 0.55
        ball = (255, 246, 230) if stripe else (255, 128, 48)
        shade = 1.0 - 0.45 * max(0.0, du + dv + 0.1) / 0.3
        ball = tuple(int(c * max(0.45, min(1.0, shade))) for c in ball)
        glow = max(0.0, 1.0 - math.hypot(du + 0.07, dv + 0.08) / 0.07)
        ball = mix(ball, (255, 255, 255), glow * 0.8)
        colour = mix(ball, colour, max(0.0, (d - 0.96) / 0.04))
    return colour


out = sys.argv[1]
os.makedirs(out, exist_ok=True)
for size in (192, 512):
    png(os.path.join(out, f"icon-{size}.png"), size, pixel)
