#!/usr/bin/env python3
"""zerlavik-cli starts without Qt and hands drawing to zerlavik-cli-bild.

Usage: bildprogramm.py ZERLAVIK_CLI

Checks with the dynamic loader's own report (LD_DEBUG=libs) that computing
subcommands load no Qt library, and that a PNG export through the real
binary still gives a picture (PNG signature, IHDR size, read back by
Python's zlib: every scanline present)."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

CLI = sys.argv[1]
fehler = []


def geladene_bibliotheken(args):
    umgebung = dict(os.environ, LD_DEBUG="libs")
    lauf = subprocess.run([CLI] + args, capture_output=True, text=True, env=umgebung)
    namen = set()
    for zeile in lauf.stderr.splitlines():
        if "calling init:" in zeile:
            namen.add(os.path.basename(zeile.split("calling init:")[1].strip()))
    return lauf, namen


for args in (["analyse", "2", "x^4+x+1"], ["rechne", "2", "x^128+x^7+x^2+x+1", "x", "inv"],
             ["vorschlag", "2", "8"], ["element", "16", "x^4+x+1", "7"]):
    lauf, namen = geladene_bibliotheken(args)
    if lauf.returncode != 0:
        fehler.append(f"{args}: Exit-Code {lauf.returncode}")
    qt = sorted(n for n in namen if n.startswith("libQt"))
    if qt:
        fehler.append(f"{args} lädt Qt: {qt}")
    if not any(n.startswith("libc.so") for n in namen):
        fehler.append(f"{args}: LD_DEBUG meldete nichts, die Prüfung taugt hier nicht")


def png_lesen(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    if daten[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("keine PNG-Signatur")
    pos, breite, hoehe, farbtyp, idat = 8, 0, 0, 0, b""
    while pos < len(daten):
        (laenge,) = struct.unpack(">I", daten[pos:pos + 4])
        art = daten[pos + 4:pos + 8]
        inhalt = daten[pos + 8:pos + 8 + laenge]
        if art == b"IHDR":
            breite, hoehe, tiefe, farbtyp = struct.unpack(">IIBB", inhalt[:10])
            if tiefe != 8:
                raise ValueError(f"Bittiefe {tiefe}")
        elif art == b"IDAT":
            idat += inhalt
        pos += 12 + laenge
    kanaele = {2: 3, 6: 4, 0: 1, 4: 2}[farbtyp]
    roh = zlib.decompress(idat)
    if len(roh) != hoehe * (1 + breite * kanaele):
        raise ValueError("Bilddaten passen nicht zur Größe")
    return breite, hoehe


with tempfile.TemporaryDirectory() as ordner:
    ziel = os.path.join(ordner, "gf9.png")
    lauf = subprocess.run([CLI, "export", "9", "x^2+2", "--format", "png", "-o", ziel],
                          capture_output=True, text=True)
    if lauf.returncode != 0:
        fehler.append(f"PNG-Export: Exit-Code {lauf.returncode}: {lauf.stderr}")
    else:
        try:
            breite, hoehe = png_lesen(ziel)
            if breite < 100 or hoehe < 100:
                fehler.append(f"PNG zu klein: {breite}x{hoehe}")
        except (OSError, ValueError, zlib.error) as e:
            fehler.append(f"PNG nicht lesbar: {e}")
    # Bad input in a drawing command is refused with the usual message.
    lauf = subprocess.run([CLI, "export", "10", "--format", "png", "-o", ziel], capture_output=True, text=True)
    if lauf.returncode != 2 or "Primzahlpotenz" not in lauf.stderr:
        fehler.append(f"falsche Ordnung: Exit-Code {lauf.returncode}, Meldung {lauf.stderr!r}")

    # A worksheet PDF goes the same way: a PDF when the helper has the writer,
    # otherwise its German message and no file.
    blatt = os.path.join(ordner, "blatt.pdf")
    lauf = subprocess.run([CLI, "uebung", "16", "x^4+x+1", "--seed", "2", "--format", "pdf", "-o", blatt],
                          capture_output=True, text=True)
    if lauf.returncode == 0:
        with open(blatt, "rb") as f:
            if f.read(5) != b"%PDF-":
                fehler.append("Arbeitsblatt-PDF beginnt nicht mit %PDF-")
    elif lauf.returncode != 2 or "Bildschreiber" not in lauf.stderr or os.path.exists(blatt):
        fehler.append(f"Arbeitsblatt-PDF: Exit-Code {lauf.returncode}, Meldung {lauf.stderr!r}")

for f in fehler:
    print("FEHLER:", f)
sys.exit(1 if fehler else 0)
