#!/usr/bin/env python3
"""Independent reference values for the element facts tests.

Plain integer arithmetic on coefficient lists (lowest first), no tables and
no computer-algebra package. Orders by repeated multiplication, minimal
polynomials by searching the monic polynomial of least degree that vanishes
at the element, norm as k^((n-1)/(p-1)), trace as the sum of the q Frobenius
images. Prints C++ initialiser lines for tests/insight/test_u_Element.cpp.
"""
import sys


def digits(k, p, q):
    return [(k // p**i) % p for i in range(q)]


def number(c, p):
    return sum(x * p**i for i, x in enumerate(c))


def mulmod(a, b, m, p):
    q = len(m) - 1
    prod = [0] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            prod[i + j] = (prod[i + j] + x * y) % p
    for d in range(len(prod) - 1, q - 1, -1):
        c = prod[d]
        if c:
            for i in range(q + 1):
                prod[d - q + i] = (prod[d - q + i] - c * m[i]) % p
    return (prod + [0] * q)[:q]


def text(c):
    """Highest power first, like the program writes polynomials."""
    terms = []
    for i in range(len(c) - 1, -1, -1):
        x = c[i]
        if x == 0:
            continue
        if i == 0:
            terms.append(str(x))
        else:
            t = "" if x == 1 else str(x)
            terms.append(t + ("x" if i == 1 else "x^%d" % i))
    return "+".join(terms) or "0"


def facts(p, m):
    q = len(m) - 1
    n = p**q
    el = [digits(k, p, q) for k in range(n)]
    mul = lambda a, b: number(mulmod(el[a], el[b], m, p), p)
    add = lambda a, b: number([(x + y) % p for x, y in zip(el[a], el[b])], p)
    one = 1

    def power(a, e):
        r = one
        for _ in range(e):
            r = mul(r, a)
        return r

    def order(a):
        r, o = a, 1
        while r != one:
            r = mul(r, a)
            o += 1
            if o > n:
                return None
        return o

    units = [k for k in range(1, n) if any(mul(k, y) == one for y in range(n))]
    field = len(units) == n - 1
    out = {}
    if field:
        x = p if q > 1 else None
        alpha = x if x is not None and order(x) == n - 1 else min(k for k in range(1, n) if order(k) == n - 1)
        logs = {}
        r = one
        for e in range(n - 1):
            logs[r] = e
            r = mul(r, alpha)
    for k in range(n):
        f = {"zahl": k}
        if field:
            f["alpha"] = alpha
            if k:
                f["ordnung"] = order(k)
                f["inverses"] = next(y for y in range(n) if mul(k, y) == one)
                f["log"] = logs[k]
            conj = [k]
            while True:
                c = power(conj[-1], p)
                if c == k:
                    break
                conj.append(c)
            f["konjugierte"] = conj
            # Trace: sum of k^(p^i), i < q.
            s, c = 0, k
            for _ in range(q):
                s = add(s, c)
                c = power(c, p)
            f["spur"] = s
            f["norm"] = power(k, (n - 1) // (p - 1)) if k else 0
            # Minimal polynomial: least degree monic g over GF(p) with g(k) = 0.
            found = None
            for d in range(1, q + 1):
                for low in range(p**d):
                    g = digits(low, p, d) + [1]
                    v = 0
                    for coef in reversed(g):  # Horner in the field
                        v = add(mul(v, k), coef)
                    if v == 0:
                        found = g
                        break
                if found:
                    break
            f["minimalpolynom"] = text(found)
        else:
            f["einheit"] = k in units
            if k in units:
                f["ordnung"] = order(k)
                f["inverses"] = next(y for y in range(n) if mul(k, y) == one)
            f["annihilatoren"] = sum(1 for y in range(n) if mul(k, y) == 0)
        out[k] = f
    return out


def cpp(f):
    def opt(key):
        v = f.get(key)
        return "-1" if v is None else str(v)
    conj = ",".join(map(str, f.get("konjugierte", [])))
    return '{%d, %s, %s, %s, %s, %s, "%s", {%s}, %s},' % (
        f["zahl"], opt("ordnung"), opt("inverses"), opt("log"), opt("spur"), opt("norm"),
        f.get("minimalpolynom", ""), conj, opt("annihilatoren"))


if __name__ == "__main__":
    # (p, modulus lowest first, elements to print or None for all)
    faelle = [
        ("GF(256) x^8+x^4+x^3+x+1", 2, [1, 1, 0, 1, 1, 0, 0, 0, 1], [0, 1, 2, 3, 0x53, 0xca, 0x57, 0x83, 255]),
        ("GF(9) x^2+1", 3, [1, 0, 1], None),
        ("GF(16) x^4+x+1", 2, [1, 1, 0, 0, 1], None),
        ("GF(7)", 7, [0, 1], None),
        ("ring GF(2)[x]/(x^4+1)", 2, [1, 0, 0, 0, 1], None),
        ("ring GF(3)[x]/(x^2+2x+1)", 3, [1, 2, 1], None),
    ]
    for name, p, m, auswahl in faelle:
        fs = facts(p, m)
        print("// " + name)
        for k in auswahl if auswahl is not None else sorted(fs):
            print(cpp(fs[k]))
