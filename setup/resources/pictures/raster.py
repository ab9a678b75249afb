"""A tiny anti-aliased rasteriser and BMP/ICO writers for setup's pictures.

Shapes are lists of contours (lists of (x, y) points in pixel units, y downwards), filled with
the even-odd rule and sampled 4 x 4 times per pixel. Colours are (r, g, b) tuples of 0..255.
"""
import math
import struct

SUB = 4  # samples per pixel along each axis


class Canvas:
    def __init__(self, width, height, color=(0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [[list(color) for _ in range(width)] for _ in range(height)]
        self.alpha = [[1.0] * width for _ in range(height)]

    def clear_alpha(self):
        """Makes the whole canvas transparent (for icons); shapes drawn later make it opaque."""
        self.alpha = [[0.0] * self.width for _ in range(self.height)]

    def coverage(self, contours):
        """Fraction of each pixel inside the contours, as {(x, y): fraction}."""
        edges = []
        for contour in contours:
            for i, (x0, y0) in enumerate(contour):
                x1, y1 = contour[(i + 1) % len(contour)]
                if y0 != y1:
                    edges.append((x0, y0, x1, y1))
        if not edges:
            return {}
        ys = [y for e in edges for y in (e[1], e[3])]
        top = max(0, int(math.floor(min(ys) * SUB)))
        bottom = min(self.height * SUB, int(math.ceil(max(ys) * SUB)))
        cover = {}
        step = 1.0 / (SUB * SUB)
        for sy in range(top, bottom):
            y = (sy + 0.5) / SUB
            xs = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            py = sy // SUB
            for a, b in zip(xs[0::2], xs[1::2]):
                start = max(0, int(math.ceil(a * SUB - 0.5)))
                end = min(self.width * SUB - 1, int(math.floor(b * SUB - 0.5)))
                for sx in range(start, end + 1):
                    key = (sx // SUB, py)
                    cover[key] = cover.get(key, 0.0) + step
        return cover

    def fill(self, contours, color, opacity=1.0):
        if contours and isinstance(contours[0][0], (int, float)):
            contours = [contours]
        for (x, y), c in self.coverage(contours).items():
            a = min(1.0, c) * opacity
            p = self.pixels[y][x]
            for i in range(3):
                p[i] = p[i] * (1 - a) + color[i] * a
            self.alpha[y][x] = self.alpha[y][x] * (1 - a) + a

    def gradient(self, top_color, bottom_color, left_shift=(0, 0, 0)):
        """A vertical gradient over the whole canvas, nudged by left_shift towards the left edge."""
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            for x in range(self.width):
                u = 1 - x / max(1, self.width - 1)
                self.pixels[y][x] = [top_color[i] * (1 - t) + bottom_color[i] * t + left_shift[i] * u for i in range(3)]

    def rgb(self, x, y):
        return tuple(max(0, min(255, int(round(v)))) for v in self.pixels[y][x])


def ellipse(cx, cy, rx, ry, start=0.0, end=360.0, segments=72):
    pts = []
    full = end - start >= 360.0
    count = segments if full else max(2, int(segments * (end - start) / 360.0))
    for i in range(count + (0 if full else 1)):
        a = math.radians(start + (end - start) * i / count)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, rx, ry, thickness):
    return [ellipse(cx, cy, rx, ry), ellipse(cx, cy, rx - thickness, ry - thickness)]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rounded_rect(x0, y0, x1, y1, r):
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, 270), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(9):
            a = math.radians(a0 + 90 * i / 8)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def stroke(points, width):
    """A thick polyline as one contour per segment plus round joints."""
    contours = []
    h = width / 2.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * h, dx / length * h
        contours.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    return contours


def draw_stroke(canvas, points, width, color, opacity=1.0):
    # Segments and joints are drawn one by one, so that overlaps do not cancel out.
    for contour in stroke(points, width):
        canvas.fill(contour, color, opacity)
    for x, y in points:
        canvas.fill(circle(x, y, width / 2.0), color, opacity)


def write_bmp24(canvas, path):
    w, h = canvas.width, canvas.height
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            r, g, b = canvas.rgb(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (row - w * 3)
        data += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def _palette_image(canvas):
    """Indexes and a palette of at most 256 colours; colours are merged by rounding until they fit."""
    for q in (1, 2, 4, 8, 16, 32):
        colors = {}
        indexes = []
        for y in range(canvas.height):
            for x in range(canvas.width):
                c = tuple(min(255, (v // q) * q + (q // 2 if q > 1 else 0)) for v in canvas.rgb(x, y))
                if canvas.alpha[y][x] < 0.5:
                    c = (0, 0, 0)
                indexes.append(colors.setdefault(c, len(colors)))
        if len(colors) <= 256:
            palette = sorted(colors, key=colors.get)
            return indexes, palette
    raise ValueError("too many colours")


def _ico_image(canvas):
    """One 8-bit icon image: header, palette, colour rows and the transparency mask."""
    w, h = canvas.width, canvas.height
    indexes, palette = _palette_image(canvas)
    xor_row = (w + 3) & ~3
    and_row = ((w + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        xor += bytes(indexes[y * w:(y + 1) * w]) + b"\0" * (xor_row - w)
        bits = bytearray(and_row)
        for x in range(w):
            if canvas.alpha[y][x] < 0.5:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0, len(xor) + len(mask), 0, 0, 256, 0)
    pal = bytearray()
    for r, g, b in palette + [(0, 0, 0)] * (256 - len(palette)):
        pal += bytes((b, g, r, 0))
    return header + pal + xor + mask


def write_ico(canvases, path):
    images = [_ico_image(c) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, img in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 8, len(img), offset)
        offset += len(img)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))
