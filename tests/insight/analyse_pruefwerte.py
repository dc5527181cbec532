#!/usr/bin/env python3
"""Independent reference values for the modulus analysis, by brute force with
plain integers: irreducibility by trial division with every monic polynomial
of lower degree, the order of x by repeated multiplication, the units by
counting residues coprime to m. Prints C++ table rows for the tests."""
import sys
from itertools import product


def trim(a):
    while a and a[-1] == 0:
        a.pop()
    return a


def divmod_poly(a, b, p):
    a = a[:]
    q = [0] * max(1, len(a) - len(b) + 1)
    inv = pow(b[-1], p - 2, p)
    while len(trim(a)) >= len(b):
        c = a[-1] * inv % p
        s = len(a) - len(b)
        q[s] = c
        for i, bi in enumerate(b):
            a[s + i] = (a[s + i] - c * bi) % p
    return trim(q), a


def mulmod(a, b, m, p):
    r = [0] * (len(a) + len(b))
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            r[i + j] = (r[i + j] + x * y) % p
    return divmod_poly(trim(r), m, p)[1]


def monic(d, p):
    for low in product(range(p), repeat=d):
        yield list(reversed(low))[::-1] + [1]


def number(low, p):
    return sum(c * p**i for i, c in enumerate(low))


def monics_sorted(d, p):
    # ascending by the number the lower coefficients form
    return [[(n // p**i) % p for i in range(d)] + [1] for n in range(p**d)]


def factor(m, p):
    m = m[:]
    out = []
    d = 1
    while len(m) > 1:
        if d > len(m) - 1:
            break
        for f in monics_sorted(d, p):
            if not irreducible(f, p):
                continue
            e = 0
            while len(m) > 1:
                q, r = divmod_poly(m, f, p)
                if r:
                    break
                m, e = q, e + 1
            if e:
                out.append((f, e))
        d += 1
    return out


_irr = {}


def irreducible(f, p):
    key = (tuple(f), p)
    if key not in _irr:
        d = len(f) - 1
        ok = True
        for k in range(1, d // 2 + 1):
            for g in monics_sorted(k, p):
                if not divmod_poly(f, g, p)[1]:
                    ok = False
                    break
            if not ok:
                break
        _irr[key] = ok
    return _irr[key]


def order_x(m, p):
    if m[0] == 0:
        return None
    x = divmod_poly([0, 1], m, p)[1]
    y, k = x[:], 1
    while y != [1]:
        y, k = mulmod(y, x, m, p), k + 1
    return k


def text(f):
    terms = []
    for i in range(len(f) - 1, -1, -1):
        c = f[i]
        if c == 0:
            continue
        if i == 0:
            terms.append(str(c))
        else:
            t = "x" if i == 1 else "x^%d" % i
            terms.append(t if c == 1 else "%d%s" % (c, t))
    return "+".join(terms)


def units(m, p):
    d = len(m) - 1
    n = 0
    for k in range(p**d):
        a = trim([(k // p**i) % p for i in range(d)])
        # gcd(a, m) == 1
        u, v = m[:], a
        while v:
            u, v = v, divmod_poly(u, v, p)[1]
        if len(u) == 1:
            n += 1
    return n


cases = [(2, [1, 1, 0, 1, 1, 0, 0, 0, 1]), (2, [1, 1, 0, 0, 1]), (2, [1, 1, 1, 1, 1]), (2, [1, 0, 1]),
         (2, [0, 1, 1]), (2, [1, 0, 0, 1, 0, 1, 1]), (3, [2, 2, 1]), (3, [1, 0, 1]), (3, [1, 2, 0, 1, 1]),
         (3, [1, 1, 2, 2, 0, 1]), (5, [2, 0, 1]), (5, [3, 4, 3, 1]), (7, [0, 0, 3, 1]), (2, [1, 1]),
         (3, [1, 1]), (7, [3, 1]), (7, [2, 1]), (2, [1, 1, 1, 0, 1, 1, 1]), (11, [6, 10, 1])]
for p, m in cases:
    fs = factor(m, p)
    ft = "*".join("(%s)" % text(f) + ("^%d" % e if e > 1 else "") for f, e in fs)
    o = order_x(m, p)
    irr = irreducible(m, p)
    prim = irr and o == p ** (len(m) - 1) - 1
    print('{%d, "%s", %s, %s, "%s", %s, %d},' % (p, text(m), str(irr).lower(), str(prim).lower(), ft,
          '"%d"' % o if o is not None else "nullopt", units(m, p)))

# Large cases over GF(2), polynomials as bit masks: x has order 2^q - 1 exactly
# when x^(2^q-1) = 1 and x^((2^q-1)/r) != 1 for every prime r; that order also
# proves the modulus irreducible. The primes come from Pollard's rho.
import math
import random


def mulmod2(a, b, m):
    dm = m.bit_length() - 1
    r = 0
    while b:
        if b & 1:
            r ^= a
        b >>= 1
        a <<= 1
        if a >> dm & 1:
            a ^= m
    return r


def powx2(e, m):
    r, b = 1, 2
    while e:
        if e & 1:
            r = mulmod2(r, b, m)
        b = mulmod2(b, b, m)
        e >>= 1
    return r


def isprime(n):
    if n < 2:
        return False
    small = [2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37]
    for a in small:
        if n % a == 0:
            return n == a
    d, s = n - 1, 0
    while d % 2 == 0:
        d, s = d // 2, s + 1
    for a in small:
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def primes_of(n, out):
    if n == 1:
        return
    if isprime(n):
        out.add(n)
        return
    while True:
        x = y = random.randrange(2, n)
        c, d = random.randrange(1, n), 1
        while d == 1:
            x = (x * x + c) % n
            y = (y * y + c) % n
            y = (y * y + c) % n
            d = math.gcd(abs(x - y), n)
        if d != n:
            break
    primes_of(d, out)
    primes_of(n // d, out)


for q, taps in [(127, [1, 0]), (160, [5, 3, 2, 0])]:
    m = (1 << q) | sum(1 << t for t in taps)
    n = 2**q - 1
    ps = set()
    primes_of(n, ps)
    full = powx2(n, m) == 1 and all(powx2(n // r, m) != 1 for r in ps)
    print("GF(2) degree %d taps %s: order of x %s" % (q, taps, n if full else "smaller"))
