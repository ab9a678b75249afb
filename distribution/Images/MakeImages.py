#!/usr/bin/env python3
"""Draws the language pictures that setup looks for below Images on its drive: a splash picture
(FlashScreen<Language>.bmp, 152 x 127, half the splash's size) and a common-screen picture that takes the progress
banner's place (SetupCommonScreen<Language>.bmp, 347 x 87), for English, Dutch and French. Each
is the banner's collage with the language's flag. The build copies the committed files; run this
only to change them."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "setup", "resources"))
import ProgressBanner as art  # noqa: E402

RED, WHITE, BLUE = (200, 16, 46), (255, 255, 255), (0, 57, 166)


def flag(c, language, x, y, w, h):
    c.rect(x - 1, y - 1, x + w + 1, y + h + 1, art.INK)
    if language == "Dutch":
        for i, colour in enumerate((RED, WHITE, (33, 70, 139))):
            c.rect(x, y + h * i / 3, x + w, y + h * (i + 1) / 3, colour)
    elif language == "French":
        for i, colour in enumerate((BLUE, WHITE, (239, 65, 53))):
            c.rect(x + w * i / 3, y, x + w * (i + 1) / 3, y + h, colour)
    else:  # English: the cross of St George
        c.rect(x, y, x + w, y + h, WHITE)
        c.rect(x + w * 0.42, y, x + w * 0.58, y + h, RED)
        c.rect(x, y + h * 0.38, x + w, y + h * 0.62, RED)


def common_screen(language):
    c = art.banner()
    flag(c, language, 6, 6, 24, 15)
    return c


def flash_screen(language):
    c = art.Canvas(152, 127)
    c.gradient((0, 62, 72), (0, 128, 132), 1.0, 0.7)
    art.digit_field(c, 2, 0, 150, 127, 1, (20, 102, 110), seed=11)
    art.opened_disk(c, 76, 41, 0.8)
    c.rect(0, 120, 152, 127, art.INK)
    art.despairing_man(c, 35, 120, 0.8)
    art.triumphant_man(c, 118, 126, 0.72)
    flag(c, language, 4, 4, 16, 10)
    return c


if __name__ == "__main__":
    for language in ("English", "Dutch", "French"):
        flash_screen(language).save_bmp(os.path.join(HERE, "FlashScreen%s.bmp" % language))
        common_screen(language).save_bmp(os.path.join(HERE, "SetupCommonScreen%s.bmp" % language))
