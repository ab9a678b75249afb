#!/usr/bin/env python3
"""Draws ProgressBanner.bmp, the banner of setup's progress dialog (347 x 87, 24 bits): in teal
tones, a despairing man at a laptop, an opened hard disk over columns of ones and zeros, and a
man raising his arms. The build uses the committed .bmp; run this only to change the picture.
The drawing functions are shared with distribution/Images/MakeImages.py."""

import math
import os
import random
import struct

SUPERSAMPLING = 4

# Teal tones, darkest first.
INK = (0, 48, 56)
DEEP = (0, 78, 88)
MID = (18, 120, 128)
LIGHT = (96, 184, 184)
PALE = (188, 232, 226)
GLOW = (226, 250, 244)

# 4 x 6 glyphs of the two digits, one string per row.
GLYPHS = {
    "0": ["0110", "1001", "1001", "1001", "1001", "0110"],
    "1": ["0010", "0110", "0010", "0010", "0010", "0111"],
}


class Canvas:
    """An RGB picture drawn at SUPERSAMPLING times its size and averaged down when saved.
    Coordinates are in final pixels and may be fractional."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.w, self.h = width * SUPERSAMPLING, height * SUPERSAMPLING
        self.pixels = [[(0, 0, 0)] * self.w for _ in range(self.h)]

    def _span(self, y, x0, x1, colour):
        row = self.pixels[y]
        for x in range(max(0, x0), min(self.w, x1)):
            row[x] = colour

    def gradient(self, left, right, top_shade=1.0, bottom_shade=0.8):
        for y in range(self.h):
            shade = top_shade + (bottom_shade - top_shade) * y / (self.h - 1)
            row = self.pixels[y]
            for x in range(self.w):
                t = x / (self.w - 1)
                row[x] = tuple(int((l + (r - l) * t) * shade) for l, r in zip(left, right))

    def polygon(self, points, colour):
        pts = [(x * SUPERSAMPLING, y * SUPERSAMPLING) for x, y in points]
        top = max(0, int(min(p[1] for p in pts)))
        bottom = min(self.h - 1, int(max(p[1] for p in pts)) + 1)
        for y in range(top, bottom + 1):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self._span(y, int(round(a)), int(round(b)), colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        cx, cy, rx, ry = (v * SUPERSAMPLING for v in (cx, cy, rx, ry))
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            half = rx * math.sqrt(1 - dy * dy)
            self._span(y, int(round(cx - half)), int(round(cx + half)), colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        """A thick line with round ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)
        self.circle(x0, y0, width / 2, colour)
        self.circle(x1, y1, width / 2, colour)

    def limb(self, points, width, colour):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, width, colour)

    def glyph(self, x, y, char, size, colour):
        for row, bits in enumerate(GLYPHS[char]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    self.rect(x + col * size, y + row * size, x + (col + 1) * size, y + (row + 1) * size, colour)

    def save_bmp(self, path):
        """Averages the samples down and writes a bottom-up 24-bit BMP."""
        s = SUPERSAMPLING
        stride = (self.width * 3 + 3) & ~3
        rows = []
        for fy in range(self.height - 1, -1, -1):
            row = bytearray()
            for fx in range(self.width):
                total = [0, 0, 0]
                for y in range(fy * s, fy * s + s):
                    for px in self.pixels[y][fx * s:fx * s + s]:
                        for i in range(3):
                            total[i] += px[i]
                r, g, b = (int(round(t / (s * s))) for t in total)
                row += bytes((b, g, r))
            row += bytes(stride - len(row))
            rows.append(bytes(row))
        image = b"".join(rows)
        header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + image)


def digit_field(c, x0, y0, x1, y1, size, colour, seed):
    """Columns of ones and zeros."""
    rng = random.Random(seed)
    step_x, step_y = 6 * size, 8 * size
    x = x0
    while x + 4 * size <= x1:
        y = y0 + rng.uniform(0, step_y)
        while y + 6 * size <= y1:
            c.glyph(x, y, rng.choice("01"), size, colour)
            y += step_y
        x += step_x


def despairing_man(c, x, y, s):
    """A man with his head in his hands behind an opened laptop; (x, y) is the laptop's
    bottom centre, s the scale (1 fits an 87-pixel banner)."""
    c.ellipse(x, y - 18 * s, 21 * s, 16 * s, DEEP)                       # shoulders and torso
    c.circle(x, y - 38 * s, 10 * s, MID)                                 # bowed head
    c.ellipse(x, y - 45 * s, 9 * s, 5 * s, INK)                          # hair
    c.limb([(x - 17 * s, y - 26 * s), (x - 22 * s, y - 42 * s), (x - 8 * s, y - 44 * s)], 5 * s, MID)
    c.limb([(x + 17 * s, y - 26 * s), (x + 22 * s, y - 42 * s), (x + 8 * s, y - 44 * s)], 5 * s, MID)
    c.circle(x - 8 * s, y - 44 * s, 3.5 * s, LIGHT)                      # hands on the head
    c.circle(x + 8 * s, y - 44 * s, 3.5 * s, LIGHT)
    c.polygon([(x - 26 * s, y - 25 * s), (x + 26 * s, y - 25 * s),
               (x + 24 * s, y - 3 * s), (x - 24 * s, y - 3 * s)], INK)   # the laptop's lid
    c.polygon([(x - 23 * s, y - 23 * s), (x + 23 * s, y - 23 * s),
               (x + 21.5 * s, y - 5 * s), (x - 21.5 * s, y - 5 * s)], DEEP)
    c.circle(x, y - 14 * s, 3.5 * s, MID)                                # its mark
    c.polygon([(x - 30 * s, y - 3 * s), (x + 30 * s, y - 3 * s),
               (x + 34 * s, y + 2 * s), (x - 34 * s, y + 2 * s)], INK)   # the base


def opened_disk(c, x, y, s):
    """An opened hard disk centred on (x, y): casing, platter, spindle and arm."""
    c.rect(x - 36 * s, y - 32 * s, x + 36 * s, y + 32 * s, INK)
    c.rect(x - 33 * s, y - 29 * s, x + 33 * s, y + 29 * s, DEEP)
    for cx, cy in ((-30, -26), (30, -26), (-30, 26), (30, 26)):
        c.circle(x + cx * s, y + cy * s, 1.6 * s, LIGHT)                 # screws
    px, py = x - 6 * s, y - 3 * s
    c.circle(px, py, 25 * s, LIGHT)
    for r, colour in ((22, PALE), (19, LIGHT), (15, PALE), (11, LIGHT)):
        c.circle(px, py, r * s, colour)                                  # tracks
    c.circle(px, py, 6 * s, MID)
    c.circle(px, py, 3 * s, INK)                                         # spindle
    c.circle(x + 26 * s, y + 22 * s, 5 * s, INK)                         # arm's pivot
    c.line(x + 26 * s, y + 22 * s, px + 10 * s, py + 8 * s, 3.2 * s, MID)
    c.rect(px + 8 * s, py + 6 * s, px + 13 * s, py + 11 * s, GLOW)       # head


def triumphant_man(c, x, y, s):
    """A man raising both arms, with light behind him; (x, y) is between his feet."""
    for i in range(9):
        a = math.radians(-90 + (i - 4) * 19)
        tip = (x + math.cos(a) * 70 * s, y - 46 * s + math.sin(a) * 70 * s)
        side = math.radians(4)
        c.polygon([(x, y - 46 * s),
                   (x + math.cos(a - side) * 70 * s, y - 46 * s + math.sin(a - side) * 70 * s),
                   tip,
                   (x + math.cos(a + side) * 70 * s, y - 46 * s + math.sin(a + side) * 70 * s)], MID)
    c.limb([(x - 5 * s, y - 24 * s), (x - 10 * s, y)], 6 * s, PALE)     # legs
    c.limb([(x + 5 * s, y - 24 * s), (x + 10 * s, y)], 6 * s, PALE)
    c.polygon([(x - 11 * s, y - 55 * s), (x + 11 * s, y - 55 * s),
               (x + 8 * s, y - 24 * s), (x - 8 * s, y - 24 * s)], GLOW)  # torso
    c.limb([(x - 10 * s, y - 53 * s), (x - 20 * s, y - 66 * s), (x - 24 * s, y - 80 * s)], 5 * s, GLOW)
    c.limb([(x + 10 * s, y - 53 * s), (x + 20 * s, y - 66 * s), (x + 24 * s, y - 80 * s)], 5 * s, GLOW)
    c.circle(x - 24 * s, y - 81 * s, 3.5 * s, PALE)                      # fists
    c.circle(x + 24 * s, y - 81 * s, 3.5 * s, PALE)
    c.circle(x, y - 64 * s, 8.5 * s, GLOW)                               # head held up


def banner(width=347, height=87):
    c = Canvas(width, height)
    c.gradient((0, 62, 72), (0, 128, 132), 1.0, 0.75)
    digit_field(c, 118, -2, 250, height, 1.5, (20, 102, 110), seed=5)
    c.rect(0, height - 6, width, height, INK)                            # the desk
    despairing_man(c, 62, height - 6, 1.3)
    opened_disk(c, 184, 44, 1.15)
    triumphant_man(c, 300, height - 1, 1.0)
    return c


if __name__ == "__main__":
    banner().save_bmp(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ProgressBanner.bmp"))
