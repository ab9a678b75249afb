"""Icon 159, the Next button's icon: a white arrow pointing right on a green rounded square,
32 x 32 in 256 colours. Writes ../NextArrow.ico."""
import os

from raster import Canvas, rounded_rect, write_ico

HERE = os.path.dirname(os.path.abspath(__file__))


def draw():
    c = Canvas(32, 32, (0, 0, 0))
    c.clear_alpha()
    c.fill(rounded_rect(0, 0, 32, 32, 6), (0, 110, 0))
    c.fill(rounded_rect(1.5, 1.5, 30.5, 30.5, 5), (20, 160, 40))
    # A soft highlight on the upper half gives the square some depth.
    c.fill(rounded_rect(3, 2.5, 29, 15, 4), (90, 200, 110), opacity=0.45)
    arrow = [(7, 12.5), (16, 12.5), (16, 6.5), (26, 16), (16, 25.5), (16, 19.5), (7, 19.5)]
    c.fill([(x + 1, y + 1) for x, y in arrow], (0, 70, 0), opacity=0.6)
    c.fill(arrow, (255, 255, 255))
    return c


if __name__ == "__main__":
    write_ico([draw()], os.path.join(HERE, "..", "NextArrow.ico"))
