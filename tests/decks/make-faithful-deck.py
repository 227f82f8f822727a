#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes faithful.pptx: what a picture deck must carry over besides the pictures.

Slide 1: text boxes filled to the edge in Arial; notes of several paragraphs.
Slide 2 (hidden): the same in Calibri; notes in Chinese and Greek.
Slide 3: Japanese, Chinese and Korean lines; an empty notes page.
Slide 4: a paragraph in a family no machine here has, a picture linked to an outside
         address, a hyperlink, a transition and an animation; no notes.
Slide 5 (hidden): Cambria and Times New Roman; notes of one line.
Like the sample deck, it is described as a flat OpenDocument presentation and
converted by LibreOffice. Run: tests/decks/make-faithful-deck.py [OUT.pptx]
"""
import os, subprocess, sys, tempfile, zipfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "faithful.pptx")

# Long enough to wrap many times in a box 30 cm wide at 20 pt, so that a wider
# family needs more lines and runs past the box's bottom edge.
FILLER = ("Quarterly figures rose in every region while costs stayed flat; the board asks each "
          "team to keep its forecast within the limits agreed in March and to report any "
          "deviation above two percent before the end of the month. ")


def paragraphs(text, style=None):
    attribute = f' text:style-name="{style}"' if style else ""
    return "".join(f"<text:p><text:span{attribute}>{escape(line)}</text:span></text:p>" if style
                   else f"<text:p>{escape(line)}</text:p>" for line in text.split("\n"))


def frame(x, y, w, h, style, text, extra=""):
    return (f'<draw:frame draw:style-name="{style}" svg:x="{x}cm" svg:y="{y}cm" svg:width="{w}cm" '
            f'svg:height="{h}cm"{extra}><draw:text-box>{text}</draw:text-box></draw:frame>')


def notes(text):
    if text is None:
        return ""
    return ('<presentation:notes><draw:page-thumbnail presentation:class="page" svg:x="2cm" svg:y="2cm" '
            'svg:width="17cm" svg:height="9.5cm"/>'
            '<draw:frame presentation:style-name="notes" presentation:class="notes" presentation:user-transformed="true" svg:x="2cm" svg:y="13cm" svg:width="17cm" svg:height="12cm">'
            f'<draw:text-box>{paragraphs(text) if text else ""}</draw:text-box></draw:frame></presentation:notes>')


def text_slide(family, title, repeats):
    # The text just fills its box in the family asked for; a chart-like bar sits right
    # below, so a wider substitute runs into it.
    body = paragraphs((FILLER * repeats[0]).strip() + "\n" + (FILLER * repeats[1]).strip())
    return [frame(1.5, 0.6, 30.8, 2.2, f"{family}-title", paragraphs(title)),
            frame(1.5, 3.0, 30.8, 11.6, f"{family}-body", body),
            '<draw:rect draw:style-name="bar" svg:x="1.5cm" svg:y="14.9cm" svg:width="30.8cm" svg:height="3.5cm"/>']


CJK = ("日本語の行：会議は午後三時に始まります。\n"
       "简体中文：本季度各地区的销售额均有增长。\n"
       "繁體中文：本季度各地區的銷售額均有增長。\n"
       "한국어: 회의는 오후 세 시에 시작합니다.")

ANIMATION = ('<anim:par presentation:node-type="timing-root"><anim:seq presentation:node-type="main-sequence">'
             '<anim:par smil:begin="next"><anim:par smil:begin="0s">'
             '<anim:par smil:begin="0s" smil:fill="hold" presentation:node-type="on-click" '
             'presentation:preset-class="entrance" presentation:preset-id="ooo-entrance-appear">'
             '<anim:set smil:begin="0s" smil:dur="0.001s" smil:fill="hold" smil:targetElement="shape1" '
             'smil:attributeName="visibility" smil:to="visible"/></anim:par></anim:par></anim:par>'
             '</anim:seq></anim:par>')

SLIDES = [
    dict(shapes=text_slide("arial", "Arial, filled to the edge", (3, 3)),
         notes="First paragraph of the script.\nSecond paragraph: mention the March limits.\nThird: questions."),
    dict(shapes=text_slide("calibri", "Calibri, filled to the edge", (3, 3)), hidden=True,
         notes="演讲者备注：先介绍各地区的数字。\nΣημειώσεις ομιλητή: ερωτήσεις στο τέλος."),
    dict(shapes=[frame(1.5, 0.6, 30.8, 2.2, "arial-title", paragraphs("CJK lines")),
                 frame(1.5, 3.5, 30.8, 12, "cjk", paragraphs(CJK))],
         notes=""),
    dict(shapes=[frame(1.5, 0.6, 30.8, 2.2, "arial-title", paragraphs("Lost in a picture deck"),
                       ' draw:id="shape1" xml:id="shape1"'),
                 frame(1.5, 3.2, 18, 4, "missing",
                       paragraphs("This paragraph asks for a family that is not installed.")),
                 frame(1.5, 8, 18, 2, "arial-body",
                       '<text:p><text:a xlink:type="simple" xlink:href="https://example.org/report">'
                       "The full report is online</text:a></text:p>"),
                 '<draw:frame svg:x="21cm" svg:y="4cm" svg:width="10cm" svg:height="7cm"><draw:image '
                 'xlink:href="https://example.org/logo.png" xlink:type="simple" xlink:show="embed" '
                 'xlink:actuate="onLoad"/></draw:frame>'],
         style="transition", animation=ANIMATION),
    dict(shapes=[frame(1.5, 0.6, 30.8, 2.2, "cambria-title", paragraphs("Cambria and Times New Roman")),
                 frame(1.5, 3.5, 30.8, 12, "times-body", paragraphs(FILLER * 3))],
         hidden=True, notes="Hidden slide: the answers."),
]


def page(index, slide):
    attributes = f' draw:name="page{index}" draw:master-page-name="Default"'
    style = "hidden" if slide.get("hidden") else slide.get("style")
    if style:
        attributes += f' draw:style-name="{style}"'
    return (f"<draw:page{attributes}>" + "".join(slide["shapes"]) + notes(slide.get("notes"))
            + slide.get("animation", "") + "</draw:page>")


def text_style(name, family, size, bold=False, asian=None):
    weight = ' fo:font-weight="bold"' if bold else ""
    asian_family = f' style:font-name-asian="{asian}"' if asian else ""
    return (f'<style:style style:name="{name}" style:family="graphic"><style:graphic-properties '
            'draw:stroke="none" draw:fill="none" fo:padding="0cm" draw:auto-grow-height="false" '
            'draw:textarea-vertical-align="top"/>'
            f'<style:text-properties fo:font-size="{size}pt" fo:color="#222222" style:font-name="{family}"'
            f'{asian_family}{weight}/></style:style>')


FAMILIES = ["Arial", "Calibri", "Cambria", "Times New Roman", "MS Gothic", "Frobisher Grotesk"]
DOCUMENT = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:smil="urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0"
 xmlns:anim="urn:oasis:names:tc:opendocument:xmlns:animation:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
 <office:font-face-decls>{"".join(f'<style:font-face style:name="{f}" svg:font-family="{chr(39)}{f}{chr(39)}"/>' for f in FAMILIES)}</office:font-face-decls>
 <office:styles>
  {text_style("arial-title", "Arial", 32, bold=True)}
  {text_style("arial-body", "Arial", 20)}
  {text_style("calibri-title", "Calibri", 32, bold=True)}
  {text_style("calibri-body", "Calibri", 20)}
  {text_style("cambria-title", "Cambria", 32, bold=True)}
  {text_style("times-body", "Times New Roman", 20)}
  {text_style("cjk", "Arial", 28, asian="MS Gothic")}
  {text_style("missing", "Frobisher Grotesk", 24)}
  <style:style style:name="bar" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#4472c4"/></style:style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="wide"><style:page-layout-properties fo:page-width="33.867cm" fo:page-height="19.05cm" fo:margin-top="0cm" fo:margin-bottom="0cm" fo:margin-left="0cm" fo:margin-right="0cm" style:print-orientation="landscape"/></style:page-layout>
  <style:style style:name="background" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#ffffff"/></style:style>
  <style:style style:name="hidden" style:family="drawing-page"><style:drawing-page-properties presentation:visibility="hidden"/></style:style>
  <style:style style:name="notes" style:family="presentation"><style:graphic-properties draw:stroke="none" draw:fill="none"/><style:text-properties fo:font-size="14pt" style:font-name="Arial"/></style:style>
  <style:style style:name="transition" style:family="drawing-page"><style:drawing-page-properties presentation:transition-type="automatic" presentation:transition-speed="medium" smil:type="fade" smil:subtype="crossfade"/></style:style>
 </office:automatic-styles>
 <office:master-styles><style:master-page style:name="Default" style:page-layout-name="wide" draw:style-name="background"/></office:master-styles>
 <office:body><office:presentation>{"".join(page(i + 1, s) for i, s in enumerate(SLIDES))}</office:presentation></office:body>
</office:document>
"""

def link_picture(converted, out):
    # LibreOffice drops the link of a picture it cannot load, as a user's deck would keep
    # it: the package gets it back as an external image relationship.
    image_type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image"
    with zipfile.ZipFile(converted) as source, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        for item in source.infolist():
            data = source.read(item.filename)
            if item.filename == "ppt/slides/slide4.xml":
                data = data.replace(b'<a:blip r:embed=""></a:blip>', b'<a:blip r:link="rIdLinked"/>')
            elif item.filename == "ppt/slides/_rels/slide4.xml.rels":
                data = data.replace(b"</Relationships>", (
                    f'<Relationship Id="rIdLinked" Type="{image_type}" '
                    'Target="https://example.org/logo.png" TargetMode="External"/></Relationships>').encode())
            target.writestr(item, data)


with tempfile.TemporaryDirectory() as work:
    source = os.path.join(work, "faithful.fodp")
    with open(source, "w", encoding="utf-8") as f:
        f.write(DOCUMENT)
    subprocess.run(["soffice", "--headless", "--norestore", f"-env:UserInstallation=file://{work}/profile",
                    "--convert-to", "pptx", "--outdir", work, source], check=True, stdout=subprocess.DEVNULL)
    link_picture(os.path.join(work, "faithful.pptx"), OUT)
print(OUT)
