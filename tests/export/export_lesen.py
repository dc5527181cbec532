#!/usr/bin/env python3
"""Reads what `zerlavik-cli export` writes with real readers (csv, html.parser,
xml.etree, ast, the C compiler, pdflatex) and compares the
cells with field arithmetic computed here with plain integers.

Usage: export_lesen.py ZERLAVIK_CLI [C_COMPILER]
"""
import ast
import collections
import csv
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
CC = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] else shutil.which("cc") or shutil.which("gcc")
fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


class Koerper:
    """GF(p^q) or the ring GF(p)[x]/(m): element k has the base-p digits of k
    as coefficients, lowest first."""

    def __init__(self, p, q, modul=None):
        self.p, self.q, self.n = p, q, p ** q
        self.modul = modul  # coefficients lowest first, monic, degree q

    def ziffern(self, k):
        return [(k // self.p ** i) % self.p for i in range(self.q)]

    def zahl(self, c):
        return sum(v * self.p ** i for i, v in enumerate(c))

    def add(self, a, b):
        return self.zahl([(x + y) % self.p for x, y in zip(self.ziffern(a), self.ziffern(b))])

    def mul(self, a, b):
        if self.q == 1:
            return a * b % self.p
        x, y = self.ziffern(a), self.ziffern(b)
        prod = [0] * (2 * self.q - 1)
        for i, u in enumerate(x):
            for j, v in enumerate(y):
                prod[i + j] = (prod[i + j] + u * v) % self.p
        for grad in range(len(prod) - 1, self.q - 1, -1):
            f = prod[grad]
            if f:
                for i, m in enumerate(self.modul):
                    prod[grad - self.q + i] = (prod[grad - self.q + i] - f * m) % self.p
        return self.zahl(prod[: self.q])

    def polynom(self, k):
        terme = []
        for i, c in reversed(list(enumerate(self.ziffern(k)))):
            if c == 0:
                continue
            if i == 0:
                terme.append(str(c))
            else:
                terme.append(("" if c == 1 else str(c)) + ("x" if i == 1 else "x^%d" % i))
        return "+".join(terme) or "0"


def cli(*args):
    r = subprocess.run([CLI, "export", *args], capture_output=True)
    pruefe(r.returncode == 0, "exit %d for %s: %s" % (r.returncode, args, r.stderr.decode()))
    return r.stdout


AES = Koerper(2, 8, [1, 1, 0, 1, 1, 0, 0, 0, 1])
GF9 = Koerper(3, 2, [1, 0, 1])
GF16 = Koerper(2, 4, [1, 1, 0, 0, 1])
RING9 = Koerper(3, 2, [2, 0, 1])  # x^2 - 1 = (x-1)(x+1)

with tempfile.TemporaryDirectory() as ordner:

    def datei(name):
        return os.path.join(ordner, name)

    # ---- CSV through Python's csv module ----
    for trenner, darstellung in ((";", "zahl"), (",", "vektor")):
        cli("256", "x^8+x^4+x^3+x+1", "--was", "mul", "--format", "csv", "--trenner", trenner,
            "--darstellung", darstellung, "-o", datei("aes.csv"))
        with open(datei("aes.csv"), newline="", encoding="utf-8") as f:
            roh = f.read()
        pruefe(roh.count("\r\n") == 257 and roh.count("\n") == 257, "CSV lines must end with CRLF")
        zeilen = list(csv.reader(roh.splitlines(), delimiter=trenner))
        text = (lambda k: str(k)) if darstellung == "zahl" else (lambda k: "(" + ",".join(map(str, AES.ziffern(k))) + ")")
        pruefe(len(zeilen) == 257 and all(len(z) == 257 for z in zeilen), "CSV shape")
        pruefe(zeilen[0][0] == "·" and zeilen[0][1:] == [text(k) for k in range(256)], "CSV header row")
        falsch = [(a, b) for a in range(256) for b in range(256) if zeilen[1 + a][1 + b] != text(AES.mul(a, b))]
        pruefe(not falsch and [z[0] for z in zeilen[1:]] == [text(k) for k in range(256)],
               "CSV %s cells differ, first %s" % (darstellung, falsch[:3]))

    # Element list of GF(9) with x^2+1: orders and inverses computed here.
    # With the byte order mark Excel asks for; Python reads it as utf-8-sig.
    cli("9", "x^2+1", "--was", "liste", "--format", "csv", "--darstellung", "polynom", "--bom", "-o",
        datei("liste.csv"))
    with open(datei("liste.csv"), "rb") as f:
        pruefe(f.read(3) == b"\xef\xbb\xbf", "CSV byte order mark")
    with open(datei("liste.csv"), newline="", encoding="utf-8-sig") as f:
        zeilen = list(csv.reader(f, delimiter=";"))
    pruefe(zeilen[0] == ["Zahl", "Polynom", "Vektor", "Potenz", "Ordnung", "Inverses"], "list header %s" % zeilen[0])
    for k in range(9):
        z = zeilen[1 + k]
        ordnung, inverses = "", ""
        if k:
            e, x = 1, k
            while x != 1:
                e, x = e + 1, GF9.mul(x, k)
            ordnung = str(e)
            inverses = GF9.polynom(next(y for y in range(9) if GF9.mul(k, y) == 1))
        pruefe(z[0] == str(k) and z[1] == GF9.polynom(k) and z[4] == ordnung and z[5] == inverses,
               "list row %d: %s (expected order %s, inverse %s)" % (k, z, ordnung, inverses))

    # ---- HTML: html.parser for nesting and cells, xml.etree for well-formedness ----
    class Leser(html.parser.HTMLParser):
        LEER = {"meta", "br", "img", "link", "hr", "input"}

        def __init__(self):
            super().__init__()
            self.stapel, self.tabellen, self.zelle, self.doctype = [], [], None, False

        def handle_decl(self, decl):
            self.doctype = decl.lower() == "doctype html"

        def handle_starttag(self, tag, attrs):
            if tag in self.LEER:
                return
            self.stapel.append(tag)
            if tag == "table":
                self.tabellen.append([])
            elif tag == "tr":
                self.tabellen[-1].append([])
            elif tag in ("td", "th"):
                self.zelle = ""

        def handle_startendtag(self, tag, attrs):
            pruefe(tag in self.LEER, "self-closed non-void element <%s/>" % tag)

        def handle_endtag(self, tag):
            pruefe(self.stapel and self.stapel[-1] == tag, "</%s> closes %s" % (tag, self.stapel[-1:]))
            self.stapel.pop()
            if tag in ("td", "th"):
                self.tabellen[-1][-1].append((tag, self.zelle))
                self.zelle = None

        def handle_data(self, data):
            if self.zelle is not None:
                self.zelle += data

    cli("16", "x^4+x+1", "--was", "alles", "--format", "html", "--farben", "--darstellung", "polynom", "-o",
        datei("gf16.html"))
    with open(datei("gf16.html"), encoding="utf-8") as f:
        seite = f.read()
    leser = Leser()
    leser.feed(seite)
    leser.close()
    pruefe(leser.doctype and not leser.stapel, "HTML: doctype and closed elements")
    ET.fromstring(seite.split("\n", 1)[1])
    pruefe(len(leser.tabellen) == 3, "HTML holds both tables and the list")
    for tabelle, op in zip(leser.tabellen[:2], (GF16.add, GF16.mul)):
        pruefe([t for t, _ in tabelle[0]] == ["th"] * 17, "HTML header cells are th")
        for a in range(16):
            zeile = tabelle[1 + a]
            pruefe(zeile[0] == ("th", GF16.polynom(a)), "HTML row header %d" % a)
            pruefe([w for _, w in zeile[1:]] == [GF16.polynom(op(a, b)) for b in range(16)], "HTML row %d" % a)

    # ---- SVG: xml.etree; one rect a cell, each colour as often as its value ----
    for was, op, zahl in (("mul", GF16.mul, None), ("add", GF16.add, None), ("mul", RING9.mul, "ring")):
        feld = RING9 if zahl else GF16
        args = ("9", "x^2+2") if zahl else ("16", "x^4+x+1")
        cli(*args, "--was", was, "--format", "svg", "-o", datei("t.svg"))
        wurzel = ET.parse(datei("t.svg")).getroot()
        ns = "{http://www.w3.org/2000/svg}"
        pruefe(wurzel.tag == ns + "svg", "SVG root")
        pruefe(int(wurzel.get("width")) <= 4096 and int(wurzel.get("height")) <= 4096, "SVG size")
        texte = [t.text for t in wurzel.iter(ns + "text")]
        titel = "GF(%d), %s, %s" % (feld.n, args[1], "Multiplikation" if was == "mul" else "Addition")
        pruefe(titel in texte, "SVG title %s" % titel)
        gruppe = next(g for g in wurzel.iter(ns + "g") if g.get("class") == "zellen")
        zellen = list(gruppe.iter(ns + "rect"))
        pruefe(len(zellen) == feld.n ** 2, "SVG cells: %d" % len(zellen))
        haeufig = collections.Counter(r.get("fill") for r in zellen)
        erwartet = collections.Counter()
        for a in range(feld.n):
            for b in range(feld.n):
                v = op(a, b)
                erwartet["nt" if zahl and v == 0 and a and b else v] += 1
        pruefe(sorted(haeufig.values()) == sorted(erwartet.values()), "SVG colour counts %s" % haeufig)

    cli("4096", "x^12+x^6+x^4+x+1", "--was", "mul", "--format", "svg", "-o", datei("gross.svg"))
    wurzel = ET.parse(datei("gross.svg")).getroot()
    pruefe(int(wurzel.get("width")) <= 4096 and int(wurzel.get("height")) <= 4096, "large SVG size")
    pruefe(sum(1 for _ in wurzel.iter("{http://www.w3.org/2000/svg}rect")) <= 512 * 512 + 10, "large SVG grouped")

    # ---- C: compiled, every cell compared ----
    if CC:
        cli("256", "x^8+x^4+x^3+x+1", "--was", "alles", "--format", "c", "--darstellung", "hex", "-o", datei("aes.h"))
        with open(datei("haupt.c"), "w") as f:
            f.write('#include <stdio.h>\n#include "aes.h"\nint main(void) {\n'
                    '  for (int a = 0; a < 256; ++a) for (int b = 0; b < 256; ++b)\n'
                    '    printf("%d %d\\n", gf_add[a][b], gf_mul[a][b]);\n'
                    '  return sizeof gf_mul != 256 * 256 * sizeof(uint16_t);\n}\n')
        r = subprocess.run([CC, "-std=c99", "-Wall", "-Wextra", "-Werror", "-o", datei("haupt"), datei("haupt.c")],
                           capture_output=True, text=True)
        pruefe(r.returncode == 0, "C compile: " + r.stderr)
        if r.returncode == 0:
            aus = subprocess.run([datei("haupt")], capture_output=True, text=True)
            pruefe(aus.returncode == 0, "C array size")
            werte = [tuple(map(int, z.split())) for z in aus.stdout.split("\n") if z]
            pruefe(werte == [(AES.add(a, b), AES.mul(a, b)) for a in range(256) for b in range(256)], "C cells")
    else:
        print("no C compiler found; C array not compiled")

    # ---- Python: ast ----
    for darstellung, text in (("zahl", lambda k: k), ("polynom", GF9.polynom)):
        quelle = cli("9", "x^2+1", "--was", "alles", "--format", "python", "--darstellung", darstellung, "-o", "-")
        baum = ast.parse(quelle.decode("utf-8"))
        namen = {z.targets[0].id: ast.literal_eval(z.value) for z in baum.body}
        pruefe(set(namen) == {"gf_add", "gf_mul"}, "Python names %s" % set(namen))
        pruefe(namen["gf_add"] == [[text(GF9.add(a, b)) for b in range(9)] for a in range(9)], "Python gf_add")
        pruefe(namen["gf_mul"] == [[text(GF9.mul(a, b)) for b in range(9)] for a in range(9)], "Python gf_mul")

    # ---- LaTeX: every file written here is compiled by pdflatex ----
    def pdflatex(name, breite_pruefen=True):
        """Compiles name.tex in the folder; a table wider than the text
        (an overfull hbox) counts as a fault where it must fit."""
        r = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", name + ".tex"],
                           cwd=ordner, capture_output=True, text=True, errors="replace")
        pruefe(r.returncode == 0, "pdflatex %s: %s" % (name, r.stdout[-2000:]))
        with open(datei(name + ".log"), encoding="latin-1") as f:
            log = f.read()
        zu_breit = [float(z) for z in re.findall(r"Overfull \\hbox \(([0-9.]+)pt too wide\)", log)]
        if breite_pruefen:
            pruefe(not [z for z in zu_breit if z > 1.0], "%s: table wider than the page by %s pt" % (name, zu_breit[:3]))
        seiten = re.search(r"Output written on \S+ \((\d+) pages?", log)
        pruefe(seiten is not None, "%s: no PDF written" % name)
        return int(seiten.group(1)) if seiten else 0

    def einbetten(name, fragment, pakete="\\usepackage{booktabs}\n\\usepackage{longtable}\n"):
        with open(datei(name + ".tex"), "w", encoding="utf-8") as f:
            f.write("\\documentclass{article}\n" + pakete + "\\begin{document}\n\\input{" + fragment +
                    "}\n\\end{document}\n")

    def bloecke(tex):
        """The blocks of a LaTeX table: header row and body rows, cells without $."""
        ergebnis = []
        for teil in re.split(r"\\begin\{(?:longtable|tabular)\}\{c+\}\n", tex)[1:]:
            teil = teil.split("\\end{", 1)[0]
            zeilen = [[c.replace("$", "").strip() for c in z[:-2].split(" & ")]
                      for z in teil.split("\n") if z.endswith("\\\\")]
            kopf = zeilen[0]
            ergebnis.append((kopf, [z for z in zeilen[1:] if z != kopf]))
        return ergebnis

    cli("16", "x^4+x+1", "--was", "alles", "--format", "latex", "--darstellung", "potenz", "--longtable", "-o",
        datei("gf16.tex"))
    with open(datei("gf16.tex"), encoding="utf-8") as f:
        tex = f.read()
    pruefe(tex.count("{") == tex.count("}"), "LaTeX braces")
    # Both tables in blocks of columns: every block holds the 16 rows, and
    # together the blocks hold the 16 columns once.
    tafeln = [b for b in bloecke(tex) if b[0][0] in ("+", "\\cdot")]
    pruefe(all(len(koerper) == 16 for _, koerper in tafeln), "LaTeX table rows")
    pruefe(sum(len(kopf) - 1 for kopf, _ in tafeln) == 2 * 16, "LaTeX table columns")
    einbetten("dok16", "gf16.tex")
    pdflatex("dok16")

    # GF(256): far more columns than TeX aligns (255) or a page holds. The
    # fragment in a plain article and the complete document as written.
    cli("256", "x^8+x^4+x^3+x+1", "--was", "mul", "--format", "latex", "-o", datei("aes_mul.tex"))
    with open(datei("aes_mul.tex"), encoding="utf-8") as f:
        tex = f.read()
    spalten = []
    for kopf, koerper in bloecke(tex):
        pruefe(kopf[0] == "\\cdot" and len(koerper) == 256, "GF(256) block shape")
        pruefe(all(z[0] == str(a) for a, z in enumerate(koerper)), "GF(256) row headers repeat in every block")
        pruefe(all(z[1 + i] == str(AES.mul(a, int(b))) for a, z in enumerate(koerper) for i, b in enumerate(kopf[1:])),
               "GF(256) LaTeX cells")
        spalten += kopf[1:]
    pruefe(spalten == [str(b) for b in range(256)], "GF(256) LaTeX columns, each once, in order")
    einbetten("dok_aes_mul", "aes_mul.tex")
    pdflatex("dok_aes_mul")

    for name, args in (("aes_alles", ("256", "x^8+x^4+x^3+x+1", "--was", "alles", "--darstellung", "potenz",
                                      "--ordnung", "potenzen")),
                       ("aes_add_hex", ("256", "x^8+x^4+x^3+x+1", "--was", "add", "--darstellung", "hex")),
                       ("gf64_polynom", ("64", "x^6+x+1", "--was", "alles", "--darstellung", "polynom")),
                       ("ring9_liste", ("9", "x^2+2", "--was", "liste", "--darstellung", "vektor"))):
        cli(*args, "--format", "latex", "--dokument", "-o", datei(name + ".tex"))
        with open(datei(name + ".tex"), encoding="utf-8") as f:
            tex = f.read()
        pruefe("\\documentclass" in tex and tex.endswith("\\end{document}\n"), name + ": complete document")
        seiten = pdflatex(name)
        pruefe(seiten >= 1, name + ": pages")

    # The worked steps' LaTeX (align*) as a document would use it.
    r = subprocess.run([CLI, "rechenweg", "256", "x^8+x^4+x^3+x+1", "87", "*", "131", "--latex"], capture_output=True)
    pruefe(r.returncode == 0, "rechenweg --latex: " + r.stderr.decode())
    with open(datei("rechenweg_teil.tex"), "wb") as f:
        f.write(r.stdout)
    einbetten("rechenweg", "rechenweg_teil.tex", "\\usepackage{amsmath}\n")
    pdflatex("rechenweg", breite_pruefen=False)

for f in fehler:
    print("FEHLER:", f)
sys.exit(1 if fehler else 0)
