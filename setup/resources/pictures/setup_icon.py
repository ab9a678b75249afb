"""Icon 128, setup's application icon: a computer with a blue screen standing behind an opened
software box, in 256 colours at 32 x 32 and 16 x 16. Writes ../Setup.ico."""
import os

from raster import Canvas, rect, rounded_rect, write_ico

HERE = os.path.dirname(os.path.abspath(__file__))

CASE = (214, 208, 192)
CASE_DARK = (120, 114, 100)
SCREEN = (24, 72, 200)
SCREEN_LIGHT = (90, 150, 240)
BOX_FRONT = (230, 160, 40)
BOX_SIDE = (180, 110, 20)
BOX_INSIDE = (110, 60, 10)
FLAP = (250, 200, 90)
OUTLINE = (40, 30, 20)


def draw(size):
    s = size / 32.0
    c = Canvas(size, size)
    c.clear_alpha()

    def p(points):
        return [(x * s, y * s) for x, y in points]

    # The computer: monitor, screen with a reflection, stand and base, behind everything else.
    c.fill(p(rounded_rect(9, 1, 31, 19, 2)), CASE_DARK)
    c.fill(p(rounded_rect(9.8, 1.8, 30.2, 18.2, 1.6)), CASE)
    c.fill(p(rect(12, 4, 28, 15.5)), SCREEN)
    c.fill(p([(12, 4), (21, 4), (12, 11)]), SCREEN_LIGHT, opacity=0.6)
    c.fill(p(rect(18, 19, 22, 22)), CASE_DARK)
    c.fill(p(rounded_rect(14, 21.5, 29, 24.5, 1)), CASE_DARK)
    c.fill(p(rounded_rect(14.6, 22, 28.4, 24, 0.8)), CASE)

    # The opened box in front: the inside, the front and side faces, and the two flaps.
    c.fill(p([(2, 15), (15, 15), (19, 12), (6, 12)]), BOX_INSIDE)
    c.fill(p([(1, 15), (16, 15), (16, 31), (1, 31)]), OUTLINE)
    c.fill(p([(1.8, 15.8), (15.2, 15.8), (15.2, 30.2), (1.8, 30.2)]), BOX_FRONT)
    c.fill(p([(16, 15), (20, 12), (20, 27), (16, 31)]), OUTLINE)
    c.fill(p([(16.6, 15.4), (19.4, 13.2), (19.4, 26.6), (16.6, 29.8)]), BOX_SIDE)
    c.fill(p([(1, 15), (16, 15), (12, 8), (-1, 9)]), OUTLINE)
    c.fill(p([(2, 14.4), (14.8, 14.4), (11.6, 8.8), (0.4, 9.6)]), FLAP)
    c.fill(p([(16, 15), (20, 12), (24, 17), (20, 20)]), OUTLINE)
    c.fill(p([(16.9, 15.1), (20, 12.9), (23, 16.8), (20.1, 19.1)]), FLAP)
    # A label on the box front.
    c.fill(p(rect(4, 19, 13, 25)), (250, 245, 230))
    c.fill(p(rect(5, 20.5, 12, 21.5)), SCREEN)
    c.fill(p(rect(5, 22.5, 10, 23.5)), SCREEN)
    return c


if __name__ == "__main__":
    write_ico([draw(32), draw(16)], os.path.join(HERE, "..", "Setup.ico"))
