#!/usr/bin/env python3
"""The make-up of a printed manual, read back with poppler: the outline follows the help's table
of contents and leads to the chapters, links jump within the PDF, the figures the pages call for
are there with their captions, no line stands on both sides of a page break, symbols have no
"F_Rd" underscores left and only the DejaVu fonts are used.

usage: handbuch_aufbau.py MANUAL.pdf HELP.qhp
"""

import html
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def lauf(*befehl):
    return subprocess.run(befehl, check=True, capture_output=True, text=True).stdout


def einfach(text):
    # pdftotext gives the ligatures ff, fi, fl, ffi and ffl as one character
    for ligatur, buchstaben in zip("\ufb00\ufb01\ufb02\ufb03\ufb04", ("ff", "fi", "fl", "ffi", "ffl")):
        text = text.replace(ligatur, buchstaben)
    return re.sub(r"\s+", " ", text).strip()


def ohne_markup(text):
    return einfach(html.unescape(re.sub(r"<[^>]*>", "", text)))


def inhalt_lesen(qhp):
    """The sections of the table of contents: (title, page file, depth)."""
    abschnitte = []

    def gehe(element, tiefe):
        for s in element.findall("section"):
            abschnitte.append((einfach(s.get("title")), s.get("ref").split("#")[0], tiefe))
            gehe(s, tiefe + 1)

    gehe(ET.parse(qhp).getroot().find("filterSection/toc"), 0)
    return abschnitte


def gliederung_lesen(xml_text):
    """The outline of pdftohtml's XML: (title, page, depth) in reading order."""
    teil = xml_text[xml_text.find("<outline>"):]
    eintraege, tiefe = [], -1
    for m in re.finditer(r'<outline>|</outline>|<item(?: page="(\d+)")?>(.*?)</item>', teil):
        if m.group(0) == "<outline>":
            tiefe += 1
        elif m.group(0) == "</outline>":
            tiefe -= 1
        else:
            eintraege.append((ohne_markup(m.group(2)), int(m.group(1) or 0), tiefe))
    return eintraege


def main(pdf, qhp):
    fehler = []
    ordner = os.path.dirname(qhp)
    abschnitte = inhalt_lesen(qhp)
    text = lauf("pdftotext", "-layout", pdf, "-")
    seiten = text.split("\f")
    xml_text = lauf("pdftohtml", "-xml", "-i", "-q", "-stdout", pdf)

    # Outline: one entry per section, nested as in the help, each at its chapter's heading.
    gliederung = gliederung_lesen(xml_text)
    if [(t, d) for t, _, d in gliederung] != [(t, d) for t, _, d in abschnitte]:
        fehler.append("the outline is not the table of contents: %s" % gliederung[:5])
    for (titel, seite, _), (_, datei, tiefe) in zip(gliederung, abschnitte):
        if tiefe > 0:
            continue
        with open(os.path.join(ordner, datei), encoding="utf-8") as f:
            h1 = re.search(r"<h1[^>]*>(.*?)</h1>", f.read(), re.S)
        if not 0 < seite < len(seiten) or not h1 or \
                ohne_markup(h1.group(1)) not in einfach(seiten[seite - 1]):
            fehler.append("the outline entry %r does not lead to its chapter" % titel)

    # Links: jumps to pages of the manual, no dead URI actions "#page.html".
    verweise = re.findall(r'<a href="([^"]*)"', xml_text)
    tot = [v for v in verweise if v.startswith("#")]
    if tot:
        fehler.append("%d links are URI actions to %s" % (len(tot), sorted(set(tot))[:3]))
    spruenge = [v for v in verweise if re.search(r"\.html#\d+$", v)]
    kapitel = sum(1 for _, _, d in abschnitte if d <= 1)
    if len(spruenge) < kapitel:
        fehler.append("only %d links jump within the manual" % len(spruenge))

    # Figures: one picture per figure comment of the pages, sharp enough for paper.
    bilder = []
    for datei in dict.fromkeys(d for _, d, _ in abschnitte):
        with open(os.path.join(ordner, datei), encoding="utf-8") as f:
            bilder += re.findall(r"<!--\s*figure:\s*([\w-]+)\s*\|\s*(.*?)\s*-->", f.read(), re.S)
    liste = lauf("pdfimages", "-list", pdf).splitlines()[2:]
    if len(liste) != len(bilder) or len(bilder) < 5:
        fehler.append("%d pictures for %d figures" % (len(liste), len(bilder)))
    for zeile in liste:
        if int(zeile.split()[12]) < 150:
            fehler.append("a figure of %s ppi" % zeile.split()[12])
    ganz = einfach(text)
    for name, unterschrift in bilder:
        if ohne_markup(unterschrift) not in ganz:
            fehler.append("no caption for the figure %s" % name)

    # Page breaks: the last line above the footer of a page does not start the next page.
    zeilen = [[einfach(z) for z in s.splitlines() if z.strip()] for s in seiten]
    for nr in range(1, len(zeilen) - 1):
        if len(zeilen[nr]) > 1 and zeilen[nr + 1] and zeilen[nr][-2] == zeilen[nr + 1][0]:
            fehler.append("page %d repeats %r" % (nr + 2, zeilen[nr][-2]))

    # Symbols set with subscripts, not "F_Rd,s".
    for m in re.finditer(r"(?<![A-Za-z_])[A-Za-zα-ωΑ-ΩØ]_[A-Za-z0-9]+", ganz):
        fehler.append("symbol written with an underscore: %s" % m.group(0))

    # Fonts the set-up script installs.
    for zeile in lauf("pdffonts", pdf).splitlines()[2:]:
        if not zeile.split()[0].split("+")[-1].startswith("DejaVu"):
            fehler.append("font not from fonts-dejavu: %s" % zeile.split()[0])

    for f in fehler:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: handbuch_aufbau.py MANUAL.pdf HELP.qhp")
    sys.exit(main(sys.argv[1], sys.argv[2]))
