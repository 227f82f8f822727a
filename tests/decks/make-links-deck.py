#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes links.pptx: where a picture deck's links and words must be.

Slide 1 "Links and words": a title; a paragraph with two links; a link whose words wrap
to a second line; a text box placed off the slide and an empty placeholder whose layout
gives it prompt words, neither of which the slide shows; a shape turned by 45 degrees
that is a link itself; a picture with a description. The box off the slide holds a link
too, which has no place.
Slide 2 "Jumps": a link in text to slide 1, and a shape that goes to the next slide.
Slide 3: a title placed off the slide, which therefore does not name it, and words.
Written part by part, so that every place is the one given here (EMU; 12700 a point).
Run: tests/decks/make-links-deck.py [OUT.pptx]
"""
import os, struct, sys, zipfile, zlib
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "links.pptx")

NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"


def rels(entries):
    body = "".join(f'<Relationship Id="{i}" Type="{REL}/{t}" Target="{escape(target)}"'
                   + (' TargetMode="External"' if external else "") + "/>"
                   for i, t, target, external in entries)
    return f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="{PKG}">{body}</Relationships>'


def run(text, link=None, action=None):
    click = ""
    if link:
        click = f'<a:hlinkClick r:id="{link}"' + (f' action="{action}"' if action else "") + "/>"
    return f'<a:r><a:rPr lang="en-US" sz="2000">{click}<a:latin typeface="DejaVu Sans"/></a:rPr><a:t>{escape(text)}</a:t></a:r>'


def shape(number, name, x, y, w, h, paragraphs, placeholder="", rotation=0, click=None, geometry="rect"):
    link = f'<a:hlinkClick r:id="{click[0]}"' + (f' action="{click[1]}"' if click[1] else "") + "/>" if click else ""
    rot = f' rot="{rotation}"' if rotation else ""
    text = "".join(f"<a:p>{p}</a:p>" for p in paragraphs)
    return (f'<p:sp><p:nvSpPr><p:cNvPr id="{number}" name="{name}">{link}</p:cNvPr><p:cNvSpPr/>'
            f'<p:nvPr>{placeholder}</p:nvPr></p:nvSpPr><p:spPr><a:xfrm{rot}><a:off x="{x}" y="{y}"/>'
            f'<a:ext cx="{w}" cy="{h}"/></a:xfrm><a:prstGeom prst="{geometry}"><a:avLst/></a:prstGeom>'
            + ('<a:solidFill><a:srgbClr val="C0D8F0"/></a:solidFill>' if click else "")
            + f'</p:spPr><p:txBody><a:bodyPr wrap="square" lIns="0" tIns="0" rIns="0" bIns="0"><a:noAutofit/></a:bodyPr>'
            f'<a:lstStyle/>{text}</p:txBody></p:sp>')


def slide(shapes):
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sld {NS}><p:cSld><p:spTree>'
            '<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
            '<p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/>'
            f'<a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>{"".join(shapes)}</p:spTree></p:cSld>'
            '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>')


TITLE = '<p:ph type="title"/>'
SLIDE1 = slide([
    shape(2, "Title 1", 457200, 228600, 8229600, 685800, [run("Links and words")], TITLE),
    shape(3, "Two links", 457200, 1143000, 8229600, 457200,
          [run("Read the ") + run("first guide", "rId2") + run(" and the ") + run("second guide", "rId3") + run(" today.")]),
    shape(4, "Wrapping link", 457200, 1828800, 2743200, 914400,
          [run("See ") + run("the documentation pages", "rId4") + run(" now")]),
    shape(5, "Off the slide", 9601200, 1828800, 2743200, 457200, [run("Offstage ") + run("words", "rId6")]),
    shape(6, "Empty body", 457200, 3200400, 4572000, 457200, [""], '<p:ph type="body" idx="1"/>'),
    shape(7, "Turned link", 5486400, 3657600, 1828800, 914400, [run("Turn")], rotation=2700000,
          click=("rId5", None)),
])
def png(width, height, rgb):
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


PICTURE = ('<p:pic><p:nvPicPr><p:cNvPr id="8" name="Picture 7" descr="A blue square"/><p:cNvPicPr/><p:nvPr/>'
           '</p:nvPicPr><p:blipFill><a:blip r:embed="rId7"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>'
           '<p:spPr><a:xfrm><a:off x="7315200" y="5486400"/><a:ext cx="914400" cy="914400"/></a:xfrm>'
           '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:pic>')
SLIDE1 = SLIDE1.replace("</p:spTree>", PICTURE + "</p:spTree>")
SLIDE2 = slide([
    shape(2, "Title 1", 457200, 228600, 8229600, 685800, [run("Jumps")], TITLE),
    shape(3, "Back", 457200, 1143000, 8229600, 457200,
          [run("Go ") + run("back to the start", "rId2", "ppaction://hlinksldjump") + run(".")]),
    shape(4, "Next", 457200, 2286000, 1828800, 685800, [run("Next")],
          click=("", "ppaction://hlinkshowjump?jump=nextslide")),
])
SLIDE3 = slide([
    shape(2, "Title 1", 457200, 7315200, 8229600, 685800, [run("Unseen title")], TITLE),
    shape(3, "Words", 457200, 1143000, 8229600, 457200, [run("Only these words show.")]),
])
SLIDE1_RELS = rels([("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml", False),
                    ("rId2", "hyperlink", "http://example.com/first", True),
                    ("rId3", "hyperlink", "http://example.com/second", True),
                    ("rId4", "hyperlink", "http://example.com/documentation", True),
                    ("rId5", "hyperlink", "http://example.com/turned", True),
                    ("rId6", "hyperlink", "http://example.com/offstage", True),
                    ("rId7", "image", "../media/image1.png", False)])
SLIDE2_RELS = rels([("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml", False),
                    ("rId2", "slide", "slide1.xml", False)])
SLIDE3_RELS = rels([("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml", False)])

LAYOUT = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sldLayout {NS} type="obj">'
          '<p:cSld name="Title and Content"><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>'
          '</p:nvGrpSpPr><p:grpSpPr/>'
          + shape(2, "Body prompt", 457200, 3200400, 4572000, 457200, [run("Prompt words")], '<p:ph type="body" idx="1"/>')
          + '</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>')
MASTER = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sldMaster {NS}><p:cSld><p:bg><p:bgPr>'
          '<a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill><a:effectLst/></p:bgPr></p:bg><p:spTree>'
          '<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/></p:spTree></p:cSld>'
          '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" '
          'accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>'
          '<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst></p:sldMaster>')
COLOURS = "".join(f'<a:{n}><a:srgbClr val="{v}"/></a:{n}>' for n, v in [
    ("dk1", "000000"), ("lt1", "FFFFFF"), ("dk2", "1F497D"), ("lt2", "EEECE1"), ("accent1", "4F81BD"),
    ("accent2", "C0504D"), ("accent3", "9BBB59"), ("accent4", "8064A2"), ("accent5", "4BACC6"),
    ("accent6", "F79646"), ("hlink", "0000FF"), ("folHlink", "800080")])
FONTS = '<a:latin typeface="DejaVu Sans"/><a:ea typeface=""/><a:cs typeface=""/>'
FILL = '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
LINE = '<a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>'
THEME = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme {NS} name="Plain"><a:themeElements>'
         f'<a:clrScheme name="Plain">{COLOURS}</a:clrScheme><a:fontScheme name="Plain"><a:majorFont>{FONTS}</a:majorFont>'
         f'<a:minorFont>{FONTS}</a:minorFont></a:fontScheme><a:fmtScheme name="Plain"><a:fillStyleLst>{FILL * 3}'
         f'</a:fillStyleLst><a:lnStyleLst>{LINE * 3}</a:lnStyleLst><a:effectStyleLst>'
         + '<a:effectStyle><a:effectLst/></a:effectStyle>' * 3
         + f'</a:effectStyleLst><a:bgFillStyleLst>{FILL * 3}</a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>')
PRESENTATION = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:presentation {NS}>'
                '<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>'
                '<p:sldIdLst><p:sldId id="256" r:id="rId2"/><p:sldId id="257" r:id="rId3"/><p:sldId id="258" r:id="rId5"/></p:sldIdLst>'
                '<p:sldSz cx="9144000" cy="6858000"/><p:notesSz cx="6858000" cy="9144000"/></p:presentation>')
CT = "application/vnd.openxmlformats-officedocument.presentationml"
TYPES = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
         '<Default Extension="xml" ContentType="application/xml"/>'
         '<Default Extension="png" ContentType="image/png"/>'
         f'<Override PartName="/ppt/presentation.xml" ContentType="{CT}.presentation.main+xml"/>'
         f'<Override PartName="/ppt/slideMasters/slideMaster1.xml" ContentType="{CT}.slideMaster+xml"/>'
         f'<Override PartName="/ppt/slideLayouts/slideLayout1.xml" ContentType="{CT}.slideLayout+xml"/>'
         f'<Override PartName="/ppt/slides/slide1.xml" ContentType="{CT}.slide+xml"/>'
         f'<Override PartName="/ppt/slides/slide2.xml" ContentType="{CT}.slide+xml"/>'
         f'<Override PartName="/ppt/slides/slide3.xml" ContentType="{CT}.slide+xml"/>'
         '<Override PartName="/ppt/theme/theme1.xml" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>'
         '</Types>')

PARTS = {
    "[Content_Types].xml": TYPES,
    "_rels/.rels": rels([("rId1", "officeDocument", "ppt/presentation.xml", False)]),
    "ppt/presentation.xml": PRESENTATION,
    "ppt/_rels/presentation.xml.rels": rels([("rId1", "slideMaster", "slideMasters/slideMaster1.xml", False),
                                             ("rId2", "slide", "slides/slide1.xml", False),
                                             ("rId3", "slide", "slides/slide2.xml", False),
                                             ("rId4", "theme", "theme/theme1.xml", False),
                                             ("rId5", "slide", "slides/slide3.xml", False)]),
    "ppt/slideMasters/slideMaster1.xml": MASTER,
    "ppt/slideMasters/_rels/slideMaster1.xml.rels": rels([("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml", False),
                                                          ("rId2", "theme", "../theme/theme1.xml", False)]),
    "ppt/slideLayouts/slideLayout1.xml": LAYOUT,
    "ppt/slideLayouts/_rels/slideLayout1.xml.rels": rels([("rId1", "slideMaster", "../slideMasters/slideMaster1.xml", False)]),
    "ppt/theme/theme1.xml": THEME,
    "ppt/slides/slide1.xml": SLIDE1,
    "ppt/slides/_rels/slide1.xml.rels": SLIDE1_RELS,
    "ppt/slides/slide2.xml": SLIDE2,
    "ppt/slides/slide3.xml": SLIDE3,
    "ppt/slides/_rels/slide3.xml.rels": SLIDE3_RELS,
    "ppt/media/image1.png": png(16, 16, (40, 80, 200)),
    "ppt/slides/_rels/slide2.xml.rels": SLIDE2_RELS,
}

with zipfile.ZipFile(OUT, "w", zipfile.ZIP_DEFLATED) as package:
    for name, content in PARTS.items():
        info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        package.writestr(info, content if isinstance(content, bytes) else content.encode())
