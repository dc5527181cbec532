#!/usr/bin/env python3
"""Titles a teacher may type, through every worksheet format that reads them:
a "$" beside math (α, x^2) compiles with pdflatex and comes back as typed;
characters XML 1.0 forbids and the noncharacters (U+FFFE, U+FFFF, ...)
are replaced in Moodle XML (read by xml.etree, that is expat) and HTML.

Usage: uebung_titel.py ZERLAVIK_CLI
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def cli(*args):
    r = subprocess.run([CLI, *args], capture_output=True)
    pruefe(r.returncode == 0, f"{args}: exit {r.returncode}, {r.stderr.decode(errors='replace').strip()}")
    return r.stdout


FELD = ["7", "--seed", "1", "--anzahl", "1", "--loesungen"]
tmp = tempfile.mkdtemp(prefix="uebung_titel_")
# Title, what pdftotext gives back of it (blanks removed).
for titel, zurueck in (("Kosten $α", "Kosten$α"), ("$α$", "$α$"), ("α$", "α$"), ("x^2$ und $x^3", "x2$und$x3"),
                       ("\\$α", "\\$α")):
    tex = os.path.join(tmp, "blatt.tex")
    cli("uebung", *FELD, "--titel", titel, "--format", "latex", "-o", tex)
    r = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "blatt.tex"], cwd=tmp,
                       capture_output=True, text=True, errors="replace")
    pruefe(r.returncode == 0, f"{titel!r}: pdflatex: {r.stdout[-800:]}")
    if r.returncode == 0:
        text = subprocess.run(["pdftotext", os.path.join(tmp, "blatt.pdf"), "-"], capture_output=True,
                              text=True).stdout
        pruefe(zurueck in "".join(text.split()), f"{titel!r}: im PDF steht {text[:200]!r}")

VERBOTEN = ["\ufffe", "\uffff", "\ufdd0", "\ufdef", "\U0001fffe", "\U0010ffff"]
titel = "Blatt " + " ".join(VERBOTEN) + " Ende"
roh = cli("uebung", *FELD, "--titel", titel, "--format", "moodle")
try:
    quiz = ET.fromstring(roh)
    kategorie = quiz.find("question/category/text").text
    pruefe("Blatt" in kategorie and "Ende" in kategorie and "\ufffd" in kategorie, f"Kategorie {kategorie!r}")
except ET.ParseError as e:
    fehler.append(f"Moodle-XML mit Nichtzeichen im Titel: {e}")
seite = cli("uebung", *FELD, "--titel", titel, "--format", "html").decode("utf-8")
for z in VERBOTEN:
    pruefe(z not in seite, f"HTML enthält U+{ord(z):04X}")


class Titelleser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.im_titel, self.titel = False, ""

    def handle_starttag(self, tag, attrs):
        self.im_titel = tag == "title"

    def handle_endtag(self, tag):
        self.im_titel = False

    def handle_data(self, d):
        if self.im_titel:
            self.titel += d


leser = Titelleser()
leser.feed(seite)
pruefe(leser.titel.startswith("Blatt ") and leser.titel.endswith(" Ende"), f"HTML-Titel {leser.titel!r}")

shutil.rmtree(tmp, ignore_errors=True)
if fehler:
    print("\n".join(fehler))
    sys.exit(1)
print("ok")
