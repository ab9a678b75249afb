#!/usr/bin/env python3
"""Writes the small stand-ins of the demo distribution: the step pictures, a short video, a help
file with one page, the WMI batch file and the language data files. Each is a real file of its
kind with demonstration content. The build copies the committed files; run this only to change
them."""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "setup", "resources"))
import ProgressBanner as art  # noqa: E402

PRODUCT = "Mendara for RAID 5 ( Demo )"

# 4 x 6 glyphs for the step numbers, beside the banner's two digits.
STEP_GLYPHS = {
    "2": ["0110", "1001", "0001", "0010", "0100", "1111"],
    "3": ["1110", "0001", "0110", "0001", "0001", "1110"],
    "4": ["0010", "0110", "1010", "1111", "0010", "0010"],
    "5": ["1111", "1000", "1110", "0001", "0001", "1110"],
    "a": ["0000", "0110", "0001", "0111", "1001", "0111"],
}
art.GLYPHS.update(STEP_GLYPHS)


def step_picture(label, fraction):
    """A step of the product's guide: its number and a bar showing how far along it is."""
    c = art.Canvas(96, 64)
    c.gradient((0, 62, 72), (0, 128, 132))
    x = 10
    for char in label:
        c.glyph(x, 8, char, 5, art.GLOW)
        x += 25
    c.rect(8, 46, 88, 56, art.INK)
    c.rect(10, 48, 10 + 76 * fraction, 54, art.LIGHT)
    return c


def frame_bytes(canvas):
    path = os.path.join(HERE, ".frame.bmp")
    canvas.save_bmp(path)
    with open(path, "rb") as f:
        data = f.read()[54:]
    os.remove(path)
    return data


def write_avi(path, frames, width, height, fps):
    """An uncompressed AVI: one video stream of bottom-up 24-bit frames, with its index."""
    def chunk(fourcc, data):
        return fourcc + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")

    def lst(kind, data):
        return chunk(b"LIST", kind + data)

    size = len(frames[0])
    avih = struct.pack("<14I", 1000000 // fps, size * fps, 0, 0x10, len(frames), 0, 1, size, width, height,
                       0, 0, 0, 0)
    strh = b"vids" + b"DIB " + struct.pack("<IHHIIIIIIII4h", 0, 0, 0, 0, 1, fps, 0, len(frames), size,
                                             0xFFFFFFFF, 0, 0, 0, width, height)
    strf = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, size, 0, 0, 0, 0)
    hdrl = lst(b"hdrl", chunk(b"avih", avih) + lst(b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi_data = b""
    index = b""
    for frame in frames:
        index += b"00db" + struct.pack("<III", 0x10, 4 + len(movi_data), len(frame))
        movi_data += chunk(b"00db", frame)
    body = b"AVI " + hdrl + lst(b"movi", movi_data) + chunk(b"idx1", index)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def spinning_disk(step, count):
    import math
    c = art.Canvas(48, 36)
    c.gradient((0, 62, 72), (0, 128, 132))
    c.circle(24, 18, 15, art.LIGHT)
    c.circle(24, 18, 11, art.PALE)
    c.circle(24, 18, 3, art.INK)
    angle = 2 * math.pi * step / count
    c.line(24, 18, 24 + 13 * math.cos(angle), 18 + 13 * math.sin(angle), 2, art.DEEP)
    return c


def encint(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def guid(text):
    a, b, c, d, e = text.split("-")
    return struct.pack("<IHH", int(a, 16), int(b, 16), int(c, 16)) + bytes.fromhex(d + e)


def write_chm(path, files):
    """A compiled help file whose files all lie uncompressed in content section 0, listed in one
    directory chunk."""
    chunk_size = 0x1000
    content = b""
    entries = [("/", 0, 0)]
    for name, data in files:
        entries.append((name, len(content), len(data)))
        content += data
    entries.sort(key=lambda e: e[0].lower())
    listing = b"".join(encint(len(n.encode())) + n.encode() + encint(0) + encint(off) + encint(size)
                       for n, off, size in entries)
    quickref = struct.pack("<H", len(entries))
    free = chunk_size - 0x14 - len(listing)
    pmgl = b"PMGL" + struct.pack("<IIii", free, 0, -1, -1) + listing
    pmgl += b"\0" * (chunk_size - len(pmgl) - len(quickref)) + quickref
    itsp = b"ITSP" + struct.pack("<IIIIIIiiiiII", 1, 0x54, 0x0A, chunk_size, 2, 1, -1, 0, 0, -1, 1, 0x0409)
    itsp += guid("5D02926A-212E-11D0-9DF9-00A0C922E6EC") + struct.pack("<Iiii", 0x54, -1, -1, -1)
    directory = itsp + pmgl
    section0_offset, section0_length = 0x60, 0x18
    directory_offset = section0_offset + section0_length
    content_offset = directory_offset + len(directory)
    total = content_offset + len(content)
    itsf = b"ITSF" + struct.pack("<IIIII", 3, 0x60, 1, 0, 0x0409)
    itsf += guid("7C01FD10-7BAA-11D0-9E0C-00A0C922E6EC") + guid("7C01FD11-7BAA-11D0-9E0C-00A0C922E6EC")
    itsf += struct.pack("<QQQQQ", section0_offset, section0_length, directory_offset, len(directory), content_offset)
    section0 = struct.pack("<IIQII", 0x01FE, 0, total, 0, 0)
    with open(path, "wb") as f:
        f.write(itsf + section0 + directory + content)


def help_system(default_topic, title):
    def entry(code, text):
        data = text.encode("cp1252") + b"\0"
        return struct.pack("<HH", code, len(data)) + data
    return struct.pack("<I", 3) + entry(2, default_topic) + entry(3, title)


HELP_PAGE = """<html><head><title>{0} Help</title></head>
<body style="font-family: Arial; background: #e2faf4; color: #003038">
<h2>{0}</h2>
<p>This demonstration edition comes with this one page of help.</p>
<p>Start the program from the desktop or from the Start menu, group <b>Mendara</b>.
To remove it, use <b>Uninstall</b> in the same group.</p>
</body></html>
""".format(PRODUCT)

BATCH = """@echo off
rem Demonstration edition: stands in for the WMI repair script and changes nothing.
echo {0}: the WMI repository is left as it is.
""".format(PRODUCT)

LANGUAGES = ["English", "Dutch", "French", "German"]


def main():
    steps = [("step1.BMP", "1", 0.2), ("step1a.bmp", "1a", 0.3), ("step2.bmp", "2", 0.4),
             ("step2a.bmp", "2a", 0.5), ("step3.bmp", "3", 0.6), ("step4.bmp", "4", 0.8),
             ("step5.bmp", "5", 1.0)]
    for name, label, fraction in steps:
        step_picture(label, fraction).save_bmp(os.path.join(HERE, name))

    frames = [frame_bytes(spinning_disk(i, 8)) for i in range(8)]
    write_avi(os.path.join(HERE, "AVI.avi"), frames, 48, 36, 8)

    write_chm(os.path.join(HERE, "MendaraHelp.chm"),
              [("/#SYSTEM", help_system("index.html", PRODUCT + " Help")),
               ("/index.html", HELP_PAGE.replace("\n", "\r\n").encode("cp1252"))])

    with open(os.path.join(HERE, "unfixwmi.bat"), "wb") as f:
        f.write(BATCH.replace("\n", "\r\n").encode("cp1252"))

    for language in LANGUAGES:
        for kind, charset in (("A", "ANSI"), ("W", "Unicode")):
            text = "{0}\r\nLanguage data: {1} ({2} texts). Demonstration edition.\r\n".format(PRODUCT, language, charset)
            with open(os.path.join(HERE, language + kind + ".dat"), "wb") as f:
                f.write(b"\xff\xfe" + text.encode("utf-16-le") if kind == "W" else text.encode("cp1252"))


if __name__ == "__main__":
    main()
