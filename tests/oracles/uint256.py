#!/usr/bin/env python3
# Reference answers for the fixed-width unsigned integers, from Python's own integers.
# One case per line: "WIDTH OP ARG...", numbers in hexadecimal (without "0x").
#   WIDTH OP A B     OP one of + - * / % | & ^ << >> cmp   -> hex result ("div0" for a zero
#                                                             divisor; cmp gives -1, 0 or 1)
#   WIDTH bits A                                             -> decimal bit count
#   WIDTH str A BASE MINLEN                                  -> the text of A in BASE
#   WIDTH text TEXTHEX                                       -> hex value read from the text
#                                                             whose bytes are TEXTHEX
import sys

DIGITS = "0123456789abcdef"


def in_base(v, base, minlen):
    if v == 0:
        s = "0"
    else:
        out = []
        while v:
            v, d = divmod(v, base)
            out.append(DIGITS[d])
        s = "".join(reversed(out))
    if base == 16 and len(s) % 2:
        s = "0" + s
    return s.rjust(minlen, "0")


def from_text(t, mask):
    base = 10
    if len(t) >= 2 and t.startswith("0x"):
        base, t = 16, t[2:]
    allowed = "0123456789" if base == 10 else "0123456789abcdefABCDEF"
    if any(c not in allowed for c in t):
        return 0
    return (int(t, base) if t else 0) & mask


def answer(fields):
    width = int(fields[0])
    mask = (1 << width) - 1
    op = fields[1]
    if op == "bits":
        return str(int(fields[2], 16).bit_length())
    if op == "str":
        return in_base(int(fields[2], 16), int(fields[3]), int(fields[4]))
    if op == "text":
        text = bytes.fromhex(fields[2] if len(fields) > 2 else "").decode("latin-1")
        return format(from_text(text, mask), "x")
    a, b = int(fields[2], 16), int(fields[3], 16)
    if op in ("/", "%") and b == 0:
        return "div0"
    if op == "cmp":
        return str((a > b) - (a < b))
    r = {
        "+": lambda: a + b,
        "-": lambda: a - b,
        "*": lambda: a * b,
        "/": lambda: a // b,
        "%": lambda: a % b,
        "|": lambda: a | b,
        "&": lambda: a & b,
        "^": lambda: a ^ b,
        "<<": lambda: a << b if b < width else 0,
        ">>": lambda: a >> b,
    }[op]()
    return format(r & mask, "x")


for line in sys.stdin:
    print(answer(line.split()))
