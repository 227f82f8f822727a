#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each slide of a deck as LibreOffice itself draws it, without a PDF in between.

    lo-slide-pictures.py [--jobs N] --size WxH DECK.pptx OUT_DIR

Writes OUT_DIR/slide-N.png (N from 1, hidden slides included) at exactly W x H pixels.
LibreOffice's picture export draws only a deck's first slide, so every slide is drawn
from a copy of the deck whose slide list holds that slide alone; a slide number on a
slide therefore reads 1. Where LibreOffice cannot draw that copy (it crashes on links to
slides left out of the list), the copy keeps every slide and lists that one first. Each
job has a LibreOffice profile of its own, since one profile cannot serve two processes
at once.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import zipfile

PRESENTATION = "ppt/presentation.xml"
SLIDE_LIST = re.compile(r"(<(?:\w+:)?sldIdLst>)(.*?)(</(?:\w+:)?sldIdLst>)", re.S)
SLIDE_ENTRY = re.compile(r"<(?:\w+:)?sldId\b[^>]*/>")


def slide_entries(deck):
    with zipfile.ZipFile(deck) as package:
        presentation = package.read(PRESENTATION).decode("utf-8")
    found = SLIDE_LIST.search(presentation)
    if not found:
        return presentation, None, []
    return presentation, found, SLIDE_ENTRY.findall(found.group(2))


def write_copy(deck, presentation, found, entries, copy_path):
    text = presentation[:found.start(2)] + "".join(entries) + presentation[found.end(2):]
    with zipfile.ZipFile(deck) as source, zipfile.ZipFile(copy_path, "w", zipfile.ZIP_DEFLATED) as copy:
        for item in source.infolist():
            data = text.encode("utf-8") if item.filename == PRESENTATION else source.read(item.filename)
            copy.writestr(item, data)


def draw(copy_path, out_png, size, profile, timeout):
    width, height = size
    picture_filter = ('png:impress_png_Export:{"PixelWidth":{"type":"long","value":"%d"},'
                      '"PixelHeight":{"type":"long","value":"%d"}}' % (width, height))
    out_dir = os.path.dirname(copy_path)
    subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
                    "--convert-to", picture_filter, "--outdir", out_dir, copy_path],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout, check=False)
    drawn = os.path.splitext(copy_path)[0] + ".png"
    if os.path.exists(drawn):
        shutil.move(drawn, out_png)
        return True
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--size", required=True, help="W x H pixels, such as 1440x1080")
    parser.add_argument("--timeout", type=int, default=180, help="seconds a slide may take")
    parser.add_argument("deck")
    parser.add_argument("out_dir")
    args = parser.parse_args()
    size = tuple(int(side) for side in args.size.lower().split("x"))
    presentation, found, entries = slide_entries(args.deck)
    if not entries:
        print("%s: no slides" % args.deck, file=sys.stderr)
        return 1
    os.makedirs(args.out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="lo-slide-pictures-") as work:
        profiles = threading.local()
        counter = iter(range(args.jobs))
        lock = threading.Lock()

        def one(number):
            if not hasattr(profiles, "path"):
                with lock:
                    profiles.path = os.path.join(work, "profile-%d" % next(counter))
            slide = entries[number - 1]
            alone = [slide]
            first = [slide] + entries[:number - 1] + entries[number:]
            out_png = os.path.join(args.out_dir, "slide-%d.png" % number)
            for kind, listed in (("alone", alone), ("first", first)):
                slide_dir = os.path.join(work, "slide-%d-%s" % (number, kind))
                os.makedirs(slide_dir)
                copy_path = os.path.join(slide_dir, "slide-%d.pptx" % number)
                write_copy(args.deck, presentation, found, listed, copy_path)
                try:
                    if draw(copy_path, out_png, size, profiles.path, args.timeout):
                        return True
                except subprocess.TimeoutExpired:
                    pass
            return False

        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            drawn = list(pool.map(one, range(1, len(entries) + 1)))
    missing = [str(number) for number, ok in enumerate(drawn, 1) if not ok]
    if missing:
        print("%s: LibreOffice drew no picture of slide(s) %s" % (args.deck, ", ".join(missing)), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
