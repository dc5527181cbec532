# Independent values for the window tests: GF(2^q) by carry-less products.
def mul(a,b,m,q):
    r=0
    while b:
        if b&1: r^=a
        b>>=1; a<<=1
        if a>>q&1: a^=m
    return r
def order(a,m,q):
    if a==0: return None
    x=a;k=1
    while x!=1:
        x=mul(x,a,m,q);k+=1
        if k>2**q: return None
    return k
def info(m,q):
    n=2**q
    prim=[a for a in range(1,n) if order(a,m,q)==n-1]
    return prim
# GF(8) x^3+x+1
m,q=0b1011,3
print("GF8 exp", [1]+[0]*0, end=' ')
e=[1]
for i in range(6): e.append(mul(e[-1],2,m,q))
print(e)
print("2*3=",mul(2,3,m,q),"inv3=",[y for y in range(8) if mul(3,y,m,q)==1])
c=[3,mul(3,3,m,q)]; c.append(mul(c[1],c[1],m,q)); print("conj3",c, "trace",c[0]^c[1]^c[2], "norm",mul(mul(c[0],c[1],m,q),c[2],m,q))
# min poly of 3: prod (y - c_i) over GF(8), coefficients
poly=[1]
for r in c:
    new=[0]*(len(poly)+1)
    for i,a in enumerate(poly):
        new[i+1]^=a; new[i]^=mul(a,r,m,q)
    poly=new
print("minpoly3 coeffs low->high", poly)
# GF(16) x^4+x^3+x^2+x+1
m,q=0b11111,4
print("GF16 ord x", order(2,m,q), "prim", info(m,q)[:3], "count", len(info(m,q)))
a=info(m,q)[0]; e=[1]
for i in range(14): e.append(mul(e[-1],a,m,q))
print("alpha",a,"subfield GF4", sorted([0,e[0],e[5],e[10]]), "in exp-order", [0,e[0],e[5],e[10]])
# GF(256) AES
m,q=0x11B,8
print("AES ord x", order(2,m,q), "smallest prim", info(m,q)[0], "0x53 inv", hex([y for y in range(256) if mul(0x53,y,m,q)==1][0]))
# GF(4) x^2+1 ring
def mulr(a,b): return mul(a,b,0b101,2)
print("GF4 ring 3*3", mulr(3,3), "annih3", [y for y in range(4) if mulr(3,y)==0], "2*2", mulr(2,2))
# irreducible deg4 count over GF(2) brute force
def pmod(a,b):
    db=b.bit_length()-1
    while a and a.bit_length()-1>=db: a^=b<<(a.bit_length()-1-db)
    return a
def irred(f):
    d=f.bit_length()-1
    return all(pmod(f,g)!=0 for g in range(2,2**(d//2+1)) if g.bit_length()-1>=1)
irr=[f for f in range(16,32) if irred(f)]
print("irr deg4", [bin(f) for f in irr], "prim", [bin(f) for f in irr if order(2,f,4)==15])
irr8=[f for f in range(256,512) if irred(f)]
print("smallest irr8", hex(irr8[0]), "smallest prim8", hex([f for f in irr8 if order(2,f,8)==255][0]))
# GF(9) with x^2+1: elements a + b*x numbered a + 3b; powers of alpha = x+1.
def mul9(u, v):
    a, b = u % 3, u // 3
    c, d = v % 3, v // 3
    # (a + bx)(c + dx) with x^2 = -1
    return (a * c - b * d) % 3 + 3 * ((a * d + b * c) % 3)
e, k = [1], 4
for i in range(7): e.append(mul9(e[-1], k))
print("GF9 alpha=4 powers", e, "x = alpha^%d" % e.index(3))
