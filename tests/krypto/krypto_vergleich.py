#!/usr/bin/env python3
"""The command line's cryptography against independent libraries: AES blocks
against pycryptodome, CRCs against crcmod on random inputs (as text, file and
standard input), the JSON of every command read back with json.loads.

  krypto_vergleich.py PATH/zerlavik-cli
"""

import json
import os
import random
import subprocess
import sys
import tempfile

from Cryptodome.Cipher import AES
import crcmod

CLI = sys.argv[1]
fehler = []


def lauf(*args, eingabe=None):
    r = subprocess.run([CLI, *args], input=eingabe, capture_output=True, timeout=120)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8")


def json_lauf(*args, eingabe=None):
    code, aus, err = lauf(*args, "--json", eingabe=eingabe)
    if code != 0:
        fehler.append(f"{args}: Rückgabe {code}: {err}")
        return None
    return json.loads(aus)


zufall = random.Random(2718)

# AES: random keys of all three lengths and random blocks, both directions,
# against pycryptodome; the rounds in the JSON end with the result.
for laenge in (16, 24, 32):
    for _ in range(6):
        schluessel = bytes(zufall.randrange(256) for _ in range(laenge))
        block = bytes(zufall.randrange(256) for _ in range(16))
        erwartet = AES.new(schluessel, AES.MODE_ECB).encrypt(block)
        j = json_lauf("aes", "verschluesseln", "--schluessel", schluessel.hex(), "--block", block.hex())
        if j is None:
            continue
        if j["ergebnis"] != erwartet.hex():
            fehler.append(f"AES-{laenge * 8} {schluessel.hex()} {block.hex()}: {j['ergebnis']} statt {erwartet.hex()}")
        if j["schluessel_bits"] != laenge * 8 or len(j["runden"]) != laenge // 4 + 7:
            fehler.append(f"AES-{laenge * 8}: Runden {len(j['runden'])}")
        if j["runden"][-1]["schritte"][-1]["zustand"] != j["ergebnis"]:
            fehler.append("AES: der letzte Zustand ist nicht das Ergebnis")
        if j["runden"][0]["anfang"] != block.hex():
            fehler.append("AES: Runde 0 beginnt nicht mit dem Block")
        r = json_lauf("aes", "entschluesseln", "--schluessel", schluessel.hex(), "--block", erwartet.hex())
        if r and r["ergebnis"] != block.hex():
            fehler.append(f"AES-{laenge * 8} entschlüsseln: {r['ergebnis']} statt {block.hex()}")

# The S-box over JSON: S and S⁻¹ are inverse, 0x53 ↦ 0xed.
tabelle = json_lauf("aes", "sbox", "--tabelle")["tabelle"]
invers = json_lauf("aes", "sbox", "--tabelle", "--inverse")["tabelle"]
if len(tabelle) != 256 or any(int(invers[int(tabelle[b], 16)], 16) != b for b in range(256)):
    fehler.append("S-Box und inverse S-Box passen nicht")
if json_lauf("aes", "sbox", "0x53")["sbox"] != "0xed":
    fehler.append("S(0x53) ist nicht 0xed")


# CRC: every catalogue entry that crcmod can model (refin = refout, widths
# 8, 16, 24, 32, 64) on random messages; crcmod's initial value is the
# register's (reflected with refin) XORed with xorout.
def spiegeln(wert, breite):
    return int(format(wert, f"0{breite}b")[::-1], 2)


katalog = json_lauf("crc", "--liste")["katalog"]
if len(katalog) < 20:
    fehler.append(f"Der Katalog hat nur {len(katalog)} Einträge")
verglichen = 0
with tempfile.TemporaryDirectory() as ordner:
    for m in katalog:
        breite, polynom = m["breite"], int(m["polynom"], 16)
        init, xorout = int(m["init"], 16), int(m["xorout"], 16)
        check = json_lauf("crc", "--name", m["name"], "123456789")
        if check and check["crc"] != m["check"]:
            fehler.append(f"{m['name']}: Prüfwert {check['crc']} statt {m['check']}")
        if m["refin"] != m["refout"] or breite not in (8, 16, 24, 32, 64):
            continue
        register = spiegeln(init, breite) if m["refin"] else init
        fn = crcmod.mkCrcFun((1 << breite) | polynom, initCrc=register ^ xorout, rev=m["refin"], xorOut=xorout)
        verglichen += 1
        for laenge in (0, 1, 7, 8, 9, 100, 4099):
            daten = bytes(zufall.randrange(256) for _ in range(laenge))
            erwartet = fn(daten)
            pfad = os.path.join(ordner, "nachricht")
            with open(pfad, "wb") as f:
                f.write(daten)
            for args, eingabe in ((["--datei", pfad], None), ([], daten)):
                j = json_lauf("crc", "--name", m["name"], *args, eingabe=eingabe)
                if j and int(j["crc"], 16) != erwartet:
                    fehler.append(f"{m['name']} ({laenge} Bytes, {args or 'stdin'}): {j['crc']} statt {erwartet:#x}")
                if j and j["laenge"] != laenge:
                    fehler.append(f"{m['name']}: laenge {j['laenge']} statt {laenge}")
if verglichen < 20:
    fehler.append(f"nur {verglichen} Modelle mit crcmod verglichen")

# A model typed by hand, with the long division: its last line ends with the remainder.
j = json_lauf("crc", "--breite", "16", "--polynom", "0x8005", "--refin", "ja", "--refout", "ja", "Zerlavik",
              "--rechenweg")
erwartet = crcmod.mkCrcFun(0x18005, initCrc=0, rev=True, xorOut=0)(b"Zerlavik")
if int(j["crc"], 16) != erwartet or j["name"] is not None:
    fehler.append(f"CRC von Hand: {j}")
rest = format(int(j["rest"], 16), "016b")
if not j["division"][-1].endswith(rest):
    fehler.append(f"Die Division endet nicht mit dem Rest {rest}: {j['division'][-1]}")
if spiegeln(int(j["rest"], 16), 16) != erwartet:
    fehler.append("refout: der gespiegelte Rest ist nicht die CRC")
if j["generator"]["faktorisierung"] != "(x+1)*(x^15+x+1)" or j["generator"]["irreduzibel"]:
    fehler.append(f"Generator: {j['generator']}")

# Secret sharing: shares from JSON, any three of five give the secret back.
j = json_lauf("teilen", "2^89-1", "--geheimnis", "618970019642690137449562110", "--anteile", "5", "--schwelle", "3",
              "--seed", "9")
anteile = j["anteile"]
if len(anteile) != 5 or not all(isinstance(y, str) for _, y in anteile):
    fehler.append(f"Anteile für großes p: {anteile}")
z = json_lauf("teilen", "zusammen", "2^89-1", *[f"{x}:{y}" for x, y in (anteile[4], anteile[1], anteile[2])])
if z["geheimnis"] != "618970019642690137449562110":
    fehler.append(f"Geheimnis: {z}")
j = json_lauf("teilen", "11", "--geheimnis", "7", "--anteile", "4", "--schwelle", "2")
if not all(isinstance(x, int) and isinstance(y, int) for x, y in j["anteile"]):
    fehler.append(f"Anteile für kleines p sind keine Zahlen: {j}")
z = json_lauf("teilen", "zusammen", "11", f"{j['anteile'][0][0]}:{j['anteile'][0][1]}", "--schwelle", "2")
if z["geheimnis"] is not None or len(z["moeglich"]) != 11:
    fehler.append(f"Zu wenige Anteile: {z}")
for m in z["moeglich"]:
    x, y = j["anteile"][0]
    c = m["polynom"]
    if c[0] != m["geheimnis"] or (c[0] + c[1] * x) % 11 != y:
        fehler.append(f"Vorführung: {m}")
b = json_lauf("teilen", "256", "x^8+x^4+x^3+x+1", "--geheimnis", "Grüße", "--anteile", "4", "--schwelle", "2",
              "--bytes")
z = json_lauf("teilen", "zusammen", "256", "x^8+x^4+x^3+x+1", *[f"{x}:{y}" for x, y in b["anteile"][2:]], "--bytes")
if z["text"] != "Grüße":
    fehler.append(f"Bytes: {z}")

# Discrete logarithms: the PARI/GP value of 37^k = 123456789012345 mod 2^61 − 1.
j = json_lauf("dlog", "2^61-1", "37", "123456789012345")
if j["k"] != "494470136465001398" or j["zeitgrenze"] or j["grund"] is not None:
    fehler.append(f"dlog: {j}")
code, aus, err = lauf("dlog", "1125899906846567", "5", "7", "--json")
j = json.loads(aus)
if code != 2 or j["k"] is not None or "562949953423283" not in j["grund"] or "562949953423283" not in err:
    fehler.append(f"dlog außer Reichweite: {code} {aus} {err}")

for f in fehler:
    print("FEHLER:", f)
print(f"{verglichen} CRC-Modelle mit crcmod verglichen, {len(fehler)} Fehler")
sys.exit(1 if fehler else 0)
