#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes vantile-sample.pptx: four 16:9 slides with text, shapes and a picture.

The deck is described as a flat OpenDocument presentation and converted by
LibreOffice, so the .pptx comes from another program, as users' decks do.
Run: tools/sample/make-sample-deck.py [--slides N] [OUT.pptx]   (needs soffice)
With --slides the four kinds of slide repeat until there are N (for benchmarks).
"""
import argparse, base64, os, shutil, struct, subprocess, tempfile, zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def landscape(x, y):
    # A sky over hills with a sun: a picture with smooth gradients and edges.
    hill = 150 + int(30 * __import__("math").sin(x / 37.0))
    if (x - 240) ** 2 + (y - 60) ** 2 < 26 ** 2:
        return (250, 200, 60)
    if y > hill:
        return (60 + y // 6, 140 + x // 20, 70)
    return (120 + y // 2, 170 + y // 3, 235)


PICTURE = base64.b64encode(png(320, 200, landscape)).decode()

SLIDES = [
    ("Picture decks", "Every slide becomes one picture:\nfonts, layout and content stay as they are.", "title"),
    ("Shapes", "Rectangles, ellipses and arrows keep their colours.", "shapes"),
    ("A picture", "Photos and drawings are carried over unchanged.", "picture"),
    ("Thank you", "Questions: see the help panel.", "end"),
]


def text_box(x, y, w, h, style, text):
    paragraphs = "".join(f"<text:p>{line}</text:p>" for line in text.split("\n"))
    return (f'<draw:frame draw:style-name="{style}" svg:x="{x}cm" svg:y="{y}cm" svg:width="{w}cm" '
            f'svg:height="{h}cm"><draw:text-box>{paragraphs}</draw:text-box></draw:frame>')


def slide(index, title, body, kind):
    shapes = [text_box(1.5, 0.8, 30, 2.6, "title", title), text_box(1.5, 4, 18, 8, "body", body)]
    if kind == "shapes":
        shapes += ['<draw:rect draw:style-name="orange" svg:x="21cm" svg:y="4cm" svg:width="8cm" svg:height="4.5cm"/>',
                   '<draw:ellipse draw:style-name="grey" svg:x="23cm" svg:y="10cm" svg:width="6cm" svg:height="6cm"/>',
                   '<draw:line draw:style-name="arrow" svg:x1="3cm" svg:y1="15cm" svg:x2="18cm" svg:y2="15cm"/>']
    if kind == "picture":
        shapes.append('<draw:frame svg:x="20cm" svg:y="4cm" svg:width="12cm" svg:height="7.5cm"><draw:image>'
                      f'<office:binary-data>{PICTURE}</office:binary-data></draw:image></draw:frame>')
    if kind == "title":
        shapes.append('<draw:rect draw:style-name="orange" svg:x="0cm" svg:y="17.6cm" svg:width="33.867cm" svg:height="1.45cm"/>')
    return (f'<draw:page draw:name="page{index}" draw:master-page-name="Default">' + "".join(shapes) + "</draw:page>")


parser = argparse.ArgumentParser(description="Writes the sample deck.")
parser.add_argument("--slides", type=int, default=len(SLIDES))
parser.add_argument("out", nargs="?", default=os.path.join(HERE, "vantile-sample.pptx"))
options = parser.parse_args()
PAGES = [slide(i + 1, *SLIDES[i % len(SLIDES)]) for i in range(options.slides)]


DOCUMENT = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
 <office:styles>
  <style:style style:name="title" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="none"/>
   <style:text-properties fo:font-size="36pt" fo:font-weight="bold" fo:color="#333333" style:font-name="DejaVu Sans"/></style:style>
  <style:style style:name="body" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="none"/>
   <style:text-properties fo:font-size="22pt" fo:color="#555555" style:font-name="DejaVu Sans"/></style:style>
  <style:style style:name="orange" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#f56f45"/></style:style>
  <style:style style:name="grey" style:family="graphic"><style:graphic-properties draw:stroke="solid" svg:stroke-width="0.1cm" svg:stroke-color="#666666" draw:fill="solid" draw:fill-color="#dddddd"/></style:style>
  <style:style style:name="arrow" style:family="graphic"><style:graphic-properties draw:stroke="solid" svg:stroke-width="0.15cm" svg:stroke-color="#666666" draw:marker-end="Arrow" draw:marker-end-width="0.6cm"/></style:style>
  <draw:marker draw:name="Arrow" svg:viewBox="0 0 20 30" svg:d="M10 0l-10 30h20z"/>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="wide"><style:page-layout-properties fo:page-width="33.867cm" fo:page-height="19.05cm" fo:margin-top="0cm" fo:margin-bottom="0cm" fo:margin-left="0cm" fo:margin-right="0cm" style:print-orientation="landscape"/></style:page-layout>
  <style:style style:name="background" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#fbfbfd"/></style:style>
 </office:automatic-styles>
 <office:master-styles><style:master-page style:name="Default" style:page-layout-name="wide" draw:style-name="background"/></office:master-styles>
 <office:body><office:presentation>{"".join(PAGES)}</office:presentation></office:body>
</office:document>
"""

with tempfile.TemporaryDirectory() as work:
    source = os.path.join(work, "vantile-sample.fodp")
    with open(source, "w", encoding="utf-8") as f:
        f.write(DOCUMENT)
    subprocess.run(["soffice", "--headless", "--norestore", f"-env:UserInstallation=file://{work}/profile",
                    "--convert-to", "pptx", "--outdir", work, source], check=True, stdout=subprocess.DEVNULL)
    shutil.copy(os.path.join(work, "vantile-sample.pptx"), options.out)
print(options.out)
