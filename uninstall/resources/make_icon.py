#!/usr/bin/env python3
"""Draws the uninstaller's application icon and writes uninstall.ico beside this script.

The picture: a computer with a blue screen standing behind an opened software box, on a
transparent background, at 32 x 32 and 16 x 16 pixels in the 16 standard colours. Each size is
drawn by hand on its own grid, since a scaled-down 32 x 32 picture would be a blur at 16 x 16.
Run it again after changing a drawing: python3 make_icon.py
"""
import os
import struct

# The 16 colours of the standard VGA palette, in their usual order.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GRAY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)
CLEAR = None  # transparent: the AND mask lets the background through


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[CLEAR] * size for _ in range(size)]

    def dot(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, fill, outline=None):
        """Inclusive corners; the outline, when given, is one pixel wide."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                self.dot(x, y, outline if edge and outline is not None else fill)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points, fill, outline):
        """Fills the polygon by pixel centres, then draws its edges."""
        ys = [p[1] for p in points]
        for y in range(min(ys), max(ys) + 1):
            cy = y + 0.5
            crossings = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= cy < by) or (by <= cy < ay):
                    crossings.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            crossings.sort()
            for left, right in zip(crossings[0::2], crossings[1::2]):
                for x in range(int(left + 0.5), int(right + 0.5)):
                    self.dot(x, y, fill)
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            self.line(ax, ay, bx, by, outline)


def draw_32():
    c = Canvas(32)
    # The computer: a monitor with a blue screen and a highlight, on its foot, at the back right.
    c.rect(11, 1, 30, 18, SILVER, BLACK)
    c.line(12, 2, 29, 2, WHITE)
    c.line(12, 2, 12, 17, WHITE)
    c.rect(14, 4, 28, 15, BLUE, BLACK)
    c.line(15, 5, 19, 5, AQUA)
    c.line(15, 6, 17, 6, AQUA)
    c.dot(28, 17, LIME)
    c.rect(18, 19, 24, 20, GRAY, BLACK)
    c.rect(14, 21, 28, 23, SILVER, BLACK)
    # The software box in front, lower left: front face, side, and its two flaps opened outwards.
    c.polygon([(2, 17), (16, 17), (16, 30), (2, 30)], RED, BLACK)
    c.polygon([(16, 17), (20, 14), (20, 27), (16, 30)], MAROON, BLACK)
    c.polygon([(2, 17), (0, 11), (9, 11), (9, 17)], YELLOW, BLACK)
    c.polygon([(9, 17), (11, 10), (21, 10), (16, 17)], OLIVE, BLACK)
    # A label on the box front.
    c.rect(5, 21, 13, 26, WHITE, BLACK)
    c.line(7, 23, 11, 23, NAVY)
    c.line(7, 24, 10, 24, NAVY)
    return c


# At 16 x 16 every pixel counts, so the small picture is given pixel by pixel.
PIXEL_COLOURS = {".": CLEAR, "k": BLACK, "m": MAROON, "o": OLIVE, "n": NAVY, "s": SILVER, "g": GRAY,
                 "r": RED, "l": LIME, "y": YELLOW, "b": BLUE, "a": AQUA, "w": WHITE}
PICTURE_16 = [
    ".....kkkkkkkkkkk",
    ".....kwwwwwwwwsk",
    ".....kwkkkkkkksk",
    ".....kwkaabbbksk",
    ".....kkkkkkbbksk",
    "kkkk.kooookbbksk",
    "kyykkooookbbbksk",
    "kyyykoookbbbbksk",
    "kkkkkkkkkkkkkksk",
    "krrrrrrkmkssslsk",
    "krrrrrrkmkkkkkkk",
    "krwwwwrkmkggk...",
    "krwnnwrkmksssssk",
    "krrrrrrkmkkkkkkk",
    "krrrrrrkmk......",
    "kkkkkkkkk.......",
]


def draw_16():
    c = Canvas(16)
    assert len(PICTURE_16) == 16 and all(len(row) == 16 for row in PICTURE_16)
    for y, row in enumerate(PICTURE_16):
        for x, key in enumerate(row):
            c.dot(x, y, PIXEL_COLOURS[key])
    return c


def dib(canvas):
    """One icon image: BITMAPINFOHEADER, palette, 4-bit colour rows and 1-bit mask rows, bottom up."""
    size = canvas.size
    colour_stride = ((size * 4 + 31) // 32) * 4
    mask_stride = ((size + 31) // 32) * 4
    colour_rows, mask_rows = [], []
    for row in reversed(canvas.pixels):
        colours = bytearray(colour_stride)
        mask = bytearray(mask_stride)
        for x, value in enumerate(row):
            if value is None:
                mask[x // 8] |= 0x80 >> (x % 8)
                value = BLACK
            colours[x // 2] |= value << (0 if x % 2 else 4)
        colour_rows.append(bytes(colours))
        mask_rows.append(bytes(mask))
    bits = b"".join(colour_rows) + b"".join(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(bits), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bits


def write_ico(path, canvases):
    images = [dib(c) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for canvas, image in zip(canvases, images):
        out += struct.pack("<BBBBHHII", canvas.size, canvas.size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    write_ico(os.path.join(os.path.dirname(os.path.abspath(__file__)), "uninstall.ico"), [draw_32(), draw_16()])
