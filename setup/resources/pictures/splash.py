"""Bitmap 157, the splash picture: a collage in shades of teal on data loss and recovery. A
despairing man with his head in his hands at a laptop, an opened hard disk over columns of ones
and zeros, and a man raising both arms in triumph; no text. 305 x 255, 24 bits. Writes
../Splash.bmp."""
import math
import os
import random

from raster import Canvas, circle, draw_stroke, ellipse, rect, ring, rounded_rect, write_bmp24

HERE = os.path.dirname(os.path.abspath(__file__))

DEEP = (0, 38, 44)
DARK = (0, 62, 70)
MID = (16, 118, 122)
BRIGHT = (70, 180, 176)
PALE = (150, 226, 218)
GLOW = (205, 250, 244)


def digit(canvas, ch, x, y, color, opacity):
    """A 0 or a 1, 7 x 10 pixels, with its top-left corner at x, y."""
    if ch == "0":
        canvas.fill(ring(x + 3.5, y + 5, 3.4, 5, 1.4), color, opacity)
    else:
        canvas.fill([(x + 3, y), (x + 4.6, y), (x + 4.6, y + 10), (x + 3, y + 10)], color, opacity)
        canvas.fill([(x + 3, y), (x + 3, y + 1.6), (x + 0.8, y + 3), (x + 0.8, y + 1.6)], color, opacity)


def data_columns(canvas, rng):
    # Columns of ones and zeros falling behind the disk, fading towards the bottom.
    for column in range(13):
        x = 82 + column * 11.5
        length = rng.randint(11, 16)
        for row in range(length):
            y = 4 + row * 13
            fade = 1 - row / float(length)
            color = PALE if rng.random() < 0.25 else BRIGHT
            digit(canvas, rng.choice("01"), x, y, color, 0.25 + 0.55 * fade)


def hard_disk(canvas):
    # The cover, lifted off and propped up behind the drive.
    canvas.fill([(110, 42), (196, 42), (214, 12), (128, 12)], DARK)
    canvas.fill([(114, 40), (193, 40), (209, 15), (130, 15)], MID, 0.8)
    # The casing and its open inside.
    canvas.fill(rounded_rect(100, 38, 202, 146, 7), DEEP)
    canvas.fill(rounded_rect(103, 41, 199, 143, 6), (40, 120, 124))
    canvas.fill(rounded_rect(107, 45, 195, 139, 5), (20, 86, 92))
    for sx, sy in ((106, 44), (196, 44), (106, 140), (196, 140)):
        canvas.fill(circle(sx, sy, 2.2), PALE)
    # The platter with its tracks and spindle.
    canvas.fill(circle(145, 88, 40), (120, 200, 198))
    canvas.fill(circle(145, 88, 39), (170, 232, 228))
    for r in (34, 28, 22, 16):
        canvas.fill(ring(145, 88, r, r, 0.8), BRIGHT, 0.7)
    canvas.fill([(118, 70), (140, 55), (150, 58), (124, 78)], GLOW, 0.5)
    canvas.fill(circle(145, 88, 9), MID)
    canvas.fill(circle(145, 88, 4), DEEP)
    # The head arm, from its pivot in the corner over the platter.
    canvas.fill(circle(184, 126, 9), DEEP)
    canvas.fill(circle(184, 126, 6), BRIGHT)
    canvas.fill([(179, 120), (189, 130), (160, 104), (156, 100)], (225, 245, 240))
    draw_stroke(canvas, [(184, 126), (156, 100)], 5, (225, 245, 240))
    canvas.fill(rect(151, 95, 159, 103), DEEP)
    # The connector along the bottom edge.
    for i in range(10):
        canvas.fill(rect(118 + i * 7, 141, 122 + i * 7, 146), PALE, 0.9)


def despairing_man(canvas):
    # The desk, with a laptop whose screen glows towards the man.
    canvas.fill(rect(30, 200, 150, 206), DEEP)
    canvas.fill(rect(138, 206, 145, 255), DEEP)
    canvas.fill([(84, 196), (136, 196), (138, 200), (82, 200)], MID)
    canvas.fill([(128, 197), (135, 197), (150, 150), (143, 149)], DEEP)
    canvas.fill([(130, 195), (134, 195), (147, 152), (144, 151)], PALE)
    canvas.fill([(84, 150), (146, 150), (132, 199), (84, 199)], GLOW, 0.12)
    # The chair.
    draw_stroke(canvas, [(18, 150), (24, 222)], 6, DARK)
    canvas.fill(rect(20, 216, 72, 222), DARK)
    draw_stroke(canvas, [(26, 222), (24, 254)], 5, DARK)
    draw_stroke(canvas, [(66, 222), (70, 254)], 5, DARK)
    # The man, hunched over with his elbows on the desk and his hands on his bowed head; drawn
    # twice, a little wider in a lighter shade first, so that his outline stands out.
    for grow, body, arm in ((3, MID, MID), (0, DEEP, (0, 50, 56))):
        draw_stroke(canvas, [(44, 212), (84, 214), (86, 250), (98, 252)], 12 + grow, body)
        draw_stroke(canvas, [(40, 206), (66, 164)], 27 + grow, body)
        canvas.fill(circle(88, 157, 13 + grow / 2.0), body)
        draw_stroke(canvas, [(70, 170), (100, 197), (94, 152)], 9 + grow, arm)
        canvas.fill(ellipse(93, 149, 7 + grow / 2.0, 6 + grow / 2.0), arm)
        draw_stroke(canvas, [(62, 168), (86, 196), (80, 147)], 9 + grow, body)
        canvas.fill(ellipse(80, 145, 7 + grow / 2.0, 6 + grow / 2.0), body)
    # Light from the screen on his arm.
    draw_stroke(canvas, [(78, 178), (98, 196)], 2, BRIGHT, 0.6)


def triumphant_man(canvas):
    # Rays of light behind him.
    cx, cy = 258, 140
    for i in range(14):
        a = math.radians(-90 + (i - 6.5) * 9)
        b = a + math.radians(4)
        canvas.fill([(cx, cy), (cx + 190 * math.cos(a), cy + 190 * math.sin(a)),
                     (cx + 190 * math.cos(b), cy + 190 * math.sin(b))], PALE, 0.13)
    canvas.fill(circle(cx, cy - 20, 44), GLOW, 0.12)
    for grow, body in ((3, BRIGHT), (0, DEEP)):
        standing_figure(canvas, grow, body)


def standing_figure(canvas, grow, body):
    half = grow / 2.0
    canvas.fill(circle(258, 119, 12 + half), body)
    draw_stroke(canvas, [(258, 128), (258, 136)], 8 + grow, body)
    canvas.fill([(242 - half, 136 - half), (274 + half, 136 - half), (268 + half, 192), (248 - half, 192)], body)
    draw_stroke(canvas, [(245, 140), (229, 112), (223, 82)], 9 + grow, body)
    draw_stroke(canvas, [(271, 140), (287, 112), (293, 82)], 9 + grow, body)
    canvas.fill(circle(223, 79, 6 + half), body)
    canvas.fill(circle(293, 79, 6 + half), body)
    draw_stroke(canvas, [(253, 188), (247, 248), (238, 251)], 12 + grow, body)
    draw_stroke(canvas, [(263, 188), (271, 248), (281, 251)], 12 + grow, body)


def draw():
    c = Canvas(305, 255)
    c.gradient((10, 112, 116), (0, 44, 52), left_shift=(-6, -10, -8))
    rng = random.Random(157)
    data_columns(c, rng)
    hard_disk(c)
    despairing_man(c)
    triumphant_man(c)
    # A floor line that ties the three scenes together.
    c.fill(rect(0, 251, 305, 255), DEEP, 0.7)
    return c


if __name__ == "__main__":
    write_bmp24(draw(), os.path.join(HERE, "..", "Splash.bmp"))
