#!/usr/bin/env python3
"""`zerlavik-cli uebung antwort` as a grading script uses it, from outside:
checking one answer in the largest table fields needs no tables (peak memory
of every child at most 64 MB, read from getrusage of the children), the
answers there are judged against plain integer arithmetic, and quotes of
typed answers are whole UTF-8 characters, at most 60 of them, on stdout and
stderr alike.

Usage: uebung_antwort_grenzen.py ZERLAVIK_CLI
"""
import json
import resource
import subprocess
import sys

CLI = sys.argv[1]
fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def lauf(*args):
    return subprocess.run([CLI, *args], capture_output=True)


def ziffern(k, p, q):
    return [(k // p ** i) % p for i in range(q)]


def mul(a, b, p, modul):
    """a · b in GF(p)[x]/(modul), modul lowest first and monic."""
    q = len(modul) - 1
    x, y = ziffern(a, p, q), ziffern(b, p, q)
    c = [0] * (2 * q)
    for i, u in enumerate(x):
        for j, v in enumerate(y):
            c[i + j] = (c[i + j] + u * v) % p
    for grad in range(2 * q - 1, q - 1, -1):
        f = c[grad]
        if f:
            for i, m in enumerate(modul):
                c[grad - q + i] = (c[grad - q + i] - f * m) % p
    return sum(v * p ** i for i, v in enumerate(c[:q]))


def pot(a, k, p, modul):
    e = 1
    while k:
        if k & 1:
            e = mul(e, a, p, modul)
        a, k = mul(a, a, p, modul), k >> 1
    return e


# The largest table fields: N, polynomial, p, modulus lowest first.
FELDER = [
    ("2^14", "x^14+x^5+x^3+x+1", 2, [1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1]),
    ("16381", None, 16381, [0, 1]),
    ("5^6", "x^6+x+2", 5, [2, 1, 0, 0, 0, 0, 1]),
    ("127^2", "x^2+1", 127, [1, 0, 1]),  # -1 is no square mod 127: a field
    ("3^8", "x^8+1", 3, [1, 0, 0, 0, 0, 0, 0, 0, 1]),  # reducible: a ring
]
for n, poly, p, modul in FELDER:
    feld = [n] + ([poly] if poly else [])
    for art in ("produkt", "potenz", "summe"):
        r = lauf("uebung", *feld, "--arten", art, "--seed", "11", "--anzahl", "1", "--stufe", "3", "--json")
        pruefe(r.returncode == 0, f"{n} {art}: exit {r.returncode} {r.stderr.decode(errors='replace')}")
        if r.returncode:
            continue
        t = json.loads(r.stdout)["aufgaben"][0]
        a, b, k = t["a"], t["b"], t["k"]
        if art == "produkt":
            soll = mul(a, b, p, modul)
        elif art == "potenz":
            soll = pot(a, k, p, modul)
        else:
            soll = sum(((u + v) % p) * p ** i
                       for i, (u, v) in enumerate(zip(ziffern(a, p, len(modul) - 1), ziffern(b, p, len(modul) - 1))))
        pruefe(t["loesung"] == soll, f"{n} {art}: Lösung {t['loesung']} != {soll}")
        for antwort, richtig in ((str(soll), True), (str((soll + 1) % p), False)):
            r = lauf("uebung", "antwort", *feld, "--arten", art, "--seed", "11", "--stufe", "3", "--nummer", "1",
                     "--json", "--", antwort)
            pruefe(r.returncode == 0, f"{n} {art} {antwort}: exit {r.returncode}")
            if r.returncode == 0:
                pruefe(json.loads(r.stdout)["richtig"] is richtig, f"{n} {art} {antwort}: {r.stdout}")
spitze = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # KiB
pruefe(spitze <= 64 * 1024, f"Speicher: ein Lauf brauchte {spitze // 1024} MiB, erlaubt sind 64")

# Quotes: whole characters, at most 60, on both streams, however long the answer.
GF16 = ["16", "x^4+x+1", "--seed", "7", "--nummer", "1"]
RING16 = ["16", "x^4+1", "--seed", "7", "--nummer", "1"]
FAELLE = [
    (GF16, "summe", "1" + "ä" * 31, 60),          # was cut inside an ä
    (GF16, "summe", "9" * 9501, 60),              # was quoted whole
    (RING16, "nullteiler", "{" + "1," * 4000, 60),  # an unclosed set, was quoted whole
    (GF16, "summe", "α" * 40 + "x", 60),
]
for feld, art, antwort, zeichen in FAELLE:
    r = lauf("uebung", "antwort", *feld, "--arten", art, "--", antwort)
    for name, strom in (("stdout", r.stdout), ("stderr", r.stderr)):
        try:
            text = strom.decode("utf-8")
        except UnicodeDecodeError as e:
            fehler.append(f"{art} {antwort[:20]}…: {name} ist kein UTF-8 ({e})")
            continue
        pruefe(len(strom) < 700, f"{art} {antwort[:20]}…: {name} hat {len(strom)} Bytes")
        # The longest run of the answer's characters quoted.
        for z in set(antwort):
            pruefe(text.count(z * (zeichen + 1)) == 0, f"{art}: {name} zitiert mehr als {zeichen} Zeichen")
    pruefe(r.returncode in (0, 2), f"{art}: exit {r.returncode}")

# Hex with leading zeros counts its significant digits: 0x000000000000000c is 12.
r = lauf("uebung", "16", "x^4+x+1", "--arten", "summe", "--seed", "7", "--anzahl", "1", "--json")
loesung = json.loads(r.stdout)["aufgaben"][0]["loesung"]
for antwort in (f"0x{loesung:x}", f"0x{loesung:016x}", f"0x{loesung:040x}"):
    r = lauf("uebung", "antwort", *GF16, "--arten", "summe", "--json", "--", antwort)
    pruefe(r.returncode == 0 and json.loads(r.stdout)["richtig"] is True, f"{antwort}: {r.stdout} {r.stderr}")

if fehler:
    print("\n".join(fehler[:40]))
    print(f"{len(fehler)} Fehler")
    sys.exit(1)
print("ok")
