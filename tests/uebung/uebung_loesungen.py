#!/usr/bin/env python3
"""Recomputes every task's solution that `zerlavik-cli uebung --json` gives,
with plain integer arithmetic on coefficient lists (no tables, no
computer-algebra package), for a table of fields and rings, every kind and
level; checks reproducibility (same seed -> same bytes, other seed -> other
tasks) and that each solution text is accepted by `uebung antwort`.

Usage: uebung_loesungen.py ZERLAVIK_CLI
"""
import json
import subprocess
import sys

CLI = sys.argv[1]
fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def cli(*args, erwartet=0):
    r = subprocess.run([CLI, *args], capture_output=True, text=True)
    if r.returncode != erwartet:
        fehler.append(f"{args}: exit {r.returncode}, stderr {r.stderr.strip()}")
    return r.stdout


class Ring:
    """GF(p)[x]/(m): element k has the base-p digits of k as coefficients."""

    def __init__(self, p, modul):
        self.p, self.m = p, modul  # modul lowest first, monic; [0, 1] for q = 1
        self.q = len(modul) - 1
        self.n = p ** self.q

    def ziffern(self, k):
        return [(k // self.p ** i) % self.p for i in range(self.q)]

    def zahl(self, c):
        return sum(v * self.p ** i for i, v in enumerate(c))

    def reduziere(self, c):
        c = [v % self.p for v in c]
        for grad in range(len(c) - 1, self.q - 1, -1):
            f = c[grad]
            if f:
                for i, m in enumerate(self.m):
                    c[grad - self.q + i] = (c[grad - self.q + i] - f * m) % self.p
        return c[: self.q] + [0] * (self.q - len(c[: self.q]))

    def add(self, a, b):
        return self.zahl([(x + y) % self.p for x, y in zip(self.ziffern(a), self.ziffern(b))])

    def sub(self, a, b):
        return self.zahl([(x - y) % self.p for x, y in zip(self.ziffern(a), self.ziffern(b))])

    def mul(self, a, b):
        x, y = self.ziffern(a), self.ziffern(b)
        prod = [0] * (2 * self.q)
        for i, u in enumerate(x):
            for j, v in enumerate(y):
                prod[i + j] += u * v
        return self.zahl(self.reduziere(prod))

    def pot(self, a, k):
        e, b = 1, a
        while k:
            if k & 1:
                e = self.mul(e, b)
            b = self.mul(b, b)
            k >>= 1
        return e

    def ordnung(self, a):
        v, e = a, 1
        while v != 1:
            v, e = self.mul(v, a), e + 1
            if e > self.n:
                return None
        return e

    def ist_koerper(self):
        return all(self.ordnung(a) for a in range(1, self.n))


def poly_text(c):
    """As the program writes polynomials: highest power first, '2x^2', '0' for zero."""
    terme = []
    for i in range(len(c) - 1, -1, -1):
        if c[i] == 0:
            continue
        k = "" if c[i] == 1 and i > 0 else str(c[i])
        terme.append(k + ("" if i == 0 else "x" if i == 1 else f"x^{i}"))
    return "+".join(terme) if terme else "0"


def poly_lesen(text, p):
    c = {}
    for term in text.split("+"):
        if "x" not in term:
            c[0] = int(term)
            continue
        k, _, e = term.partition("x")
        c[int(e[1:]) if e.startswith("^") else 1] = int(k) if k else 1
    return [c.get(i, 0) for i in range(max(c) + 1)]


def poly_mod(a, b, p):
    a = a[:]
    while len(a) >= len(b) and any(a):
        if a[-1] == 0:
            a.pop()
            continue
        f = a[-1] * pow(b[-1], p - 2, p) % p
        s = len(a) - len(b)
        for i, v in enumerate(b):
            a[s + i] = (a[s + i] - f * v) % p
        a.pop()
    while a and a[-1] == 0:
        a.pop()
    return a


def irreduzibel(f, p):
    d = len(f) - 1
    for g in range(1, d // 2 + 1):
        for k in range(p ** g):
            teiler = [(k // p ** i) % p for i in range(g)] + [1]
            if not poly_mod(f, teiler, p):
                return False
    return True


def primitiv(f, p):
    if not irreduzibel(f, p):
        return False
    r = Ring(p, f)
    return r.ordnung(p) == r.n - 1 if r.q > 1 else r.ordnung((-f[0]) % p) == p - 1


def alpha(r):
    if r.q > 1 and r.ordnung(r.p) == r.n - 1:
        return r.p
    return next(a for a in range(1, r.n) if r.ordnung(a) == r.n - 1)


def darstellung(r, k, nach):
    if nach == "Zahl":
        return str(k)
    if nach == "Polynom":
        return poly_text(r.ziffern(k))
    if nach == "Vektor":
        return "(" + ",".join(map(str, r.ziffern(k))) + ")"
    if nach == "Hex":
        return hex(k)
    a = alpha(r)
    if k == 0:
        return "0"
    e = next(e for e in range(r.n - 1) if r.pot(a, e) == k)
    # As a power of α, 1 is α^0.
    return "α^0" if e == 0 else "α" if e == 1 else f"α^{e}"


ALLE = "summe,differenz,produkt,quotient,inverses,potenz,ordnung,logarithmus,darstellung,irreduzibel,primitiv,tabelle,nullteiler"

# N, polynomial (None for q = 1), p, modulus coefficients lowest first.
FELDER = [
    ("7", None, 7, [0, 1]),
    ("16", "x^4+x+1", 2, [1, 1, 0, 0, 1]),
    ("9", "x^2+1", 3, [1, 0, 1]),
    ("8", "x^3+x+1", 2, [1, 1, 0, 1]),
    ("16", "x^4+1", 2, [1, 0, 0, 0, 1]),
    ("9", "x^2+2x+1", 3, [1, 2, 1]),
    ("25", "x^2+2", 5, [2, 0, 1]),
    ("256", "x^8+x^4+x^3+x+1", 2, [1, 1, 0, 1, 1, 0, 0, 0, 1]),
]


def pruefe_aufgabe(r, koerper, name, t):
    art, a, b, k, l = t["art"], t["a"], t["b"], t["k"], t["loesung"]
    was = f"{name} Aufgabe {t['nummer']} ({art}): {t['frage']}"
    pruefe(set(t) - {"tabelle"} == {"nummer", "art", "frage", "a", "b", "k", "polynom", "loesung", "loesungstext",
                                    "loesungsweg"} and ("tabelle" in t) == (art == "tabelle"),
           f"{was}: Schlüssel {sorted(t)}")
    pruefe(isinstance(t["loesungsweg"], list) and len(t["loesungsweg"]) >= 2, f"{was}: kein Lösungsweg")
    if art == "summe":
        pruefe(l == r.add(a, b), f"{was}: {l} != {r.add(a, b)}")
    elif art == "differenz":
        pruefe(l == r.sub(a, b), f"{was}: {l}")
    elif art == "produkt":
        pruefe(l == r.mul(a, b), f"{was}: {l} != {r.mul(a, b)}")
    elif art == "quotient":
        alle = [x for x in range(r.n) if r.mul(x, b) == a]
        if isinstance(l, list):
            pruefe(l == alle, f"{was}: {l} != {alle}")
        else:
            pruefe([l] == alle, f"{was}: {l} != {alle}")
            pruefe("⁻¹" in t["frage"], f"{was}: kein b⁻¹ in der Frage")
    elif art == "inverses":
        alle = [x for x in range(r.n) if r.mul(x, a) == 1]
        pruefe((l if isinstance(l, list) else [l]) == alle, f"{was}: {l} != {alle}")
    elif art == "potenz":
        pruefe(l == r.pot(a, k), f"{was}: {l} != {r.pot(a, k)}")
    elif art == "ordnung":
        pruefe(l == r.ordnung(a), f"{was}: {l} != {r.ordnung(a)}")
    elif art == "logarithmus":
        pruefe(0 <= l < r.n - 1 and r.pot(alpha(r), l) == a, f"{was}: k = {l}")
    elif art == "darstellung":
        nach = next(d for d in ("Zahl", "Polynom", "Vektor", "Potenz", "Hex")
                    if f" als {d}" in t["frage"] or (d == "Hex" and "als Hex-Zahl" in t["frage"]))
        pruefe(l == darstellung(r, a, nach), f"{was}: {l!r} != {darstellung(r, a, nach)!r}")
    elif art in ("irreduzibel", "primitiv"):
        f = poly_lesen(t["polynom"], r.p)
        soll = irreduzibel(f, r.p) if art == "irreduzibel" else primitiv(f, r.p)
        pruefe(l is soll, f"{was}: {l} != {soll}")
        pruefe(f[-1] == 1 and len(f) - 1 == max(r.q, 2), f"{was}: Grad von {t['polynom']}")
    elif art == "tabelle":
        mal = "Multiplikationstabelle" in t["frage"]
        for i, j, v in l:
            pruefe(v == (r.mul(i, j) if mal else r.add(i, j)), f"{was}: Zelle {i},{j} = {v}")
        # The table of the JSON: blanks exactly at the asked cells, every other cell the field's value.
        tafel = t["tabelle"]
        pruefe(tafel["operation"] == ("·" if mal else "+") and len(tafel["kopf"]) == r.n, f"{was}: Tafelkopf")
        leer = {(i, j) for i, j, _ in l}
        for z, zelle in enumerate(tafel["zellen"]):
            i, j = divmod(z, r.n)
            if (i, j) in leer:
                pruefe(zelle is None, f"{was}: Zelle {i},{j} nicht leer")
            else:
                v = r.mul(i, j) if mal else r.add(i, j)
                pruefe(zelle in (str(v), darstellung(r, v, "Polynom")), f"{was}: Zelle {i},{j} = {zelle!r}, nicht {v}")
        pruefe(len(l) >= 1, f"{was}: keine Lücken")
    elif art == "nullteiler":
        alle = [x for x in range(1, r.n) if r.mul(a, x) == 0]
        pruefe(l == alle, f"{was}: {l} != {alle}")
    else:
        pruefe(False, f"{was}: unbekannte Art")


geprueft = 0
for n, poly, p, modul in FELDER:
    r = Ring(p, modul)
    koerper = r.ist_koerper()
    name = f"GF({n})" + (f" mit {poly}" if poly else "")
    feld = [n] + ([poly] if poly else [])
    for stufe in (1, 2, 3):
        for seed in (1, 77):
            arten = [a for a in ALLE.split(",")
                     if not (a == "logarithmus" and not koerper) and not (a == "nullteiler" and koerper)
                     and not (a == "tabelle" and r.n > 16)]
            aus = cli("uebung", *feld, "--arten", ",".join(arten), "--anzahl", str(2 * len(arten)),
                      "--stufe", str(stufe), "--seed", str(seed), "--json")
            daten = json.loads(aus)
            pruefe(set(daten) - {"hinweis"} == {"titel", "feld", "p", "q", "modul", "stufe", "arten", "seed", "aufgaben"}
                   and daten["seed"] == seed and daten["stufe"] == stufe and daten["p"] == p and daten["modul"] == (poly or "-"),
                   f"{name}: Kopf {sorted(daten)}")
            for t in daten["aufgaben"]:
                pruefe_aufgabe(r, koerper, f"{name} Stufe {stufe} Seed {seed}", t)
                geprueft += 1
            # The solution text is accepted as the answer (first task of each kind).
            if seed == 1 and stufe == 2:
                for t in daten["aufgaben"][: len(arten)]:
                    antwort = t["loesungstext"].split(" (Zahl")[0]
                    if t["art"] == "nullteiler" and isinstance(t["loesung"], list) and t["loesung"]:
                        antwort = str(t["loesung"][0])
                    j = json.loads(cli("uebung", "antwort", *feld, "--arten", ",".join(arten), "--stufe", str(stufe),
                                       "--seed", "1", "--nummer", str(t["nummer"]), "--json", "--", antwort))
                    pruefe(j["richtig"] is True and j["fehler"] is None, f"{name} {t['art']}: {antwort!r} -> {j}")

# Large fields: produkt, inverses, potenz with Python's integers.
GROSS = [
    ("2^128", "x^128+x^7+x^2+x+1", 2, 128),
    ("2305843009213693951", None, 2305843009213693951, 1),
]
for n, poly, p, q in GROSS:
    modul = poly_lesen(poly, p) if poly else [0, 1]
    r = Ring(p, modul)
    feld = [n] + ([poly] if poly else [])
    for stufe in (1, 2, 3):
        daten = json.loads(cli("uebung", *feld, "--arten", "produkt,inverses,potenz", "--anzahl", "6",
                               "--stufe", str(stufe), "--seed", "5", "--json"))
        for t in daten["aufgaben"]:
            # Integers above 2^53 come as strings (exact in every JSON reader), smaller ones as numbers.
            for x in (t["a"], t["b"], t["k"], t["loesung"]):
                pruefe(x is None or (isinstance(x, str) and int(x) > 2**53) or (isinstance(x, int) and x <= 2**53),
                       f"{n}: {x!r} in der falschen JSON-Form")
            a, b, k, l = [None if x is None else int(x) for x in (t["a"], t["b"], t["k"], t["loesung"])]
            was = f"{n} Stufe {stufe} {t['art']}"
            if t["art"] == "produkt":
                pruefe(l == r.mul(a, b), f"{was}: {l}")
            elif t["art"] == "inverses":
                pruefe(r.mul(a, l) == 1, f"{was}: {a} · {l} != 1")
            else:
                pruefe(l == r.pot(a, k), f"{was}: {l}")
            geprueft += 1

# Reproducible: same seed, same bytes; another seed, other tasks; every format.
for fmt in ("text", "json", "latex", "html", "moodle"):
    eins = cli("uebung", "16", "x^4+x+1", "--seed", "42", "--anzahl", "12", "--stufe", "2", "--varianten", "2",
               "--loesungen", "--format", fmt)
    zwei = cli("uebung", "16", "x^4+x+1", "--seed", "42", "--anzahl", "12", "--stufe", "2", "--varianten", "2",
               "--loesungen", "--format", fmt)
    pruefe(eins == zwei and len(eins) > 1000, f"{fmt}: gleicher Seed, andere Bytes")
a42 = json.loads(cli("uebung", "16", "x^4+x+1", "--seed", "42", "--anzahl", "12", "--json"))["aufgaben"]
a43 = json.loads(cli("uebung", "16", "x^4+x+1", "--seed", "43", "--anzahl", "12", "--json"))["aufgaben"]
pruefe(sum(x["frage"] != y["frage"] for x, y in zip(a42, a43)) >= 8, "anderer Seed, kaum andere Aufgaben")
# Variant v has the seed S + v - 1: the second variant of seed 42 is the set of seed 43.
v = json.loads(cli("uebung", "16", "x^4+x+1", "--seed", "42", "--anzahl", "12", "--varianten", "3", "--json"))
pruefe([x["seed"] for x in v["varianten"]] == [42, 43, 44], "Seeds der Varianten")
pruefe(v["varianten"][1]["aufgaben"] == a43, "Variante 2 ist nicht die Reihe mit Seed 43")
# Task i does not depend on the count.
a5 = json.loads(cli("uebung", "16", "x^4+x+1", "--seed", "42", "--anzahl", "5", "--json"))["aufgaben"]
pruefe(a5 == a42[:5], "Aufgabe i hängt von der Anzahl ab")

if fehler:
    print("\n".join(fehler[:60]))
    print(f"{len(fehler)} Fehler")
    sys.exit(1)
print(f"{geprueft} Aufgaben unabhängig nachgerechnet")
