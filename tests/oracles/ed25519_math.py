# Exact arithmetic of the Ed25519 field, scalars and group with Python integers. One case per
# line, numbers as little-endian hex (field elements and scalars 32 bytes, wide scalars 64):
#   mul A B / sq A / sq2 A / inv A / pow22523 A / canon A  -> a field element (A's bit 255 dropped)
#   mulsd A B                                               -> (A + B)(A - B)
#   wmul X Y / wsq X / wsq2 X / wsub X Y / wneg X / wcanon X / wsmall X C
#        -> the same modulo p for numbers X, Y of any length, taken whole (C: a decimal factor)
#   reduce X                                                -> X mod L
#   dsm a A b  -> the encoding of a A' + b B, where A' is the point encoded by A (decoded as the
#                 standard says, accepting y >= p), or "x" when A does not decode
import sys

P = 2**255 - 19
L = 2**252 + 27742317777372353535851937790883648493
D = (-121665 * pow(121666, P - 2, P)) % P
SQRTM1 = pow(2, (P - 1) // 4, P)


def num(h):
    return int.from_bytes(bytes.fromhex(h), 'little')


def fe(h):
    return num(h) & (2**255 - 1)


def out(v, n=32):
    return v.to_bytes(n, 'little').hex()


def decode(s):
    b = bytes.fromhex(s)
    y = int.from_bytes(b, 'little') & (2**255 - 1)
    sign = b[31] >> 7
    y %= P
    u = (y * y - 1) % P
    v = (D * y * y + 1) % P
    x2 = u * pow(v, P - 2, P) % P
    x = pow(x2, (P + 3) // 8, P)
    if (x * x - x2) % P:
        x = x * SQRTM1 % P
    if (x * x - x2) % P:
        return None
    if (x & 1) != sign:
        x = (P - x) % P
    return (x, y, 1, x * y % P)


def add(p1, p2):
    x1, y1, z1, t1 = p1
    x2, y2, z2, t2 = p2
    a = (y1 - x1) * (y2 - x2) % P
    b = (y1 + x1) * (y2 + x2) % P
    c = 2 * D * t1 * t2 % P
    d = 2 * z1 * z2 % P
    e, f, g, h = b - a, d - c, d + c, b + a
    return (e * f % P, g * h % P, f * g % P, e * h % P)


def mult(k, p):
    r = (0, 1, 1, 0)
    while k:
        if k & 1:
            r = add(r, p)
        p = add(p, p)
        k >>= 1
    return r


def encode(p):
    x, y, z, _ = p
    zi = pow(z, P - 2, P)
    x, y = x * zi % P, y * zi % P
    return out(y | ((x & 1) << 255))


BY = 4 * pow(5, P - 2, P) % P
BASE = decode(out(BY))


def answer(parts):
    cmd = parts[0]
    if cmd == 'mul':
        return out(fe(parts[1]) * fe(parts[2]) % P)
    if cmd == 'mulsd':
        a, b = fe(parts[1]), fe(parts[2])
        return out((a + b) * (a - b) % P)
    if cmd == 'sq':
        return out(fe(parts[1]) ** 2 % P)
    if cmd == 'sq2':
        return out(2 * fe(parts[1]) ** 2 % P)
    if cmd == 'inv':
        return out(pow(fe(parts[1]), P - 2, P))
    if cmd == 'pow22523':
        return out(pow(fe(parts[1]), (P - 5) // 8, P))
    if cmd == 'canon':
        return out(fe(parts[1]) % P)
    if cmd == 'wmul':
        return out(num(parts[1]) * num(parts[2]) % P)
    if cmd == 'wsq':
        return out(num(parts[1]) ** 2 % P)
    if cmd == 'wsq2':
        return out(2 * num(parts[1]) ** 2 % P)
    if cmd == 'wsub':
        return out((num(parts[1]) - num(parts[2])) % P)
    if cmd == 'wneg':
        return out(-num(parts[1]) % P)
    if cmd == 'wcanon':
        return out(num(parts[1]) % P)
    if cmd == 'wsmall':
        return out(num(parts[1]) * int(parts[2]) % P)
    if cmd == 'reduce':
        return out(num(parts[1]) % L)
    if cmd == 'dsm':
        a = decode(parts[2])
        if a is None:
            return 'x'
        return encode(add(mult(num(parts[1]), a), mult(num(parts[3]), BASE)))
    return 'unknown'


for line in sys.stdin:
    print(answer(line.split()))
