"""Reference for the interface's amount texts: display text in coins and back, in exact decimal
and integer arithmetic (the C++ side works digit by digit on 256-bit integers).

Texts travel as hex of their UTF-8 bytes ("-" for the empty text). Each input line is one case:
  fmt M DEC TRIM GROUP SEP GSEP V  -> hex of the text of amount V (smallest units) with multiplier
                                      M, DEC places (-1: all places of M), TRIM and GROUP 0 or 1
  parse M SEP GSEP TEXT            -> decimal smallest units that TEXT in coins stands for
  base M SEP GSEP TEXT             -> decimal value of TEXT in smallest units
Rules:
- the integer part is V // M, grouped in threes from the right when GROUP is set; the fraction,
  written only when V % M is not 0, is the first DEC digits of (V % M) / M, cut, never rounded
  (all places of M: the number of its decimal digits less one); with TRIM trailing zeros go and a
  text that then ends in SEP gets one "0" back; M = 0 gives "Illegal multiplier";
- parsing drops every GSEP, removes the first SEP (n characters followed it) and cuts at a second;
  with p the rounded decimal logarithm of M, k = min(p, n) and e = n - k the value is
  (digits x (M // 10^k)) // 10^e modulo 2^256, 0 when e exceeds 77; the digits are decimal, or
  hexadecimal after "0x", and anything else reads as 0.
"""
import sys
from decimal import Decimal, ROUND_HALF_UP, getcontext

getcontext().prec = 200
MASK = (1 << 256) - 1


def text_of(h):
    return "" if h == "-" else bytes.fromhex(h).decode("utf-8")


def hex_of(t):
    return t.encode("utf-8").hex() or "-"


def grouped(digits, gsep):
    if not gsep or len(digits) <= 3:
        return digits
    first = len(digits) % 3 or 3
    parts = [digits[:first]] + [digits[i:i + 3] for i in range(first, len(digits), 3)]
    return gsep.join(parts)


def fmt(m, dec, trim, group, sep, gsep, v):
    if m == 0:
        return "Illegal multiplier"
    q, r = divmod(v, m)
    text = grouped(str(q), gsep) if group else str(q)
    count = dec if dec != -1 else len(str(m)) - 1
    if r != 0:
        text += sep
        if count > 0:
            text += str(r * 10 ** count // m).rjust(count, "0")
    if trim and sep and sep in text:
        text = text.rstrip("0")
        if text.endswith(sep):
            text += "0"
    return text


def read_integer(t):
    base, digits = (16, t[2:]) if t.startswith("0x") else (10, t)
    allowed = "0123456789abcdefABCDEF" if base == 16 else "0123456789"
    if any(c not in allowed for c in digits):
        return 0
    return int(digits, base) & MASK if digits else 0


def places(m):
    if m == 0:
        return 0
    return int(Decimal(m).log10().quantize(Decimal(1), rounding=ROUND_HALF_UP))


def parse(m, sep, gsep, t):
    if gsep:
        t = t.replace(gsep, "")
    n = 0
    if sep:
        at = t.find(sep)
        if at >= 0:
            t = t[:at] + t[at + len(sep):]
            n = len(t) - at
            second = t.find(sep, at)
            if second >= 0:
                t = t[:second]
    k = min(places(m), n)
    e = n - k
    if e > 77:
        return 0
    return (read_integer(t) * (m // 10 ** k) & MASK) // 10 ** e


def base(sep, gsep, t):
    if gsep:
        t = t.replace(gsep, "")
    if sep and sep in t:
        t = t[:t.find(sep)]
    return read_integer(t)


out = []
for line in sys.stdin:
    w = line.split()
    if w[0] == "fmt":
        m, dec, trim, group = int(w[1]), int(w[2]), w[3] == "1", w[4] == "1"
        out.append(hex_of(fmt(m, dec, trim, group, text_of(w[5]), text_of(w[6]), int(w[7]))))
    elif w[0] == "parse":
        out.append(str(parse(int(w[1]), text_of(w[2]), text_of(w[3]), text_of(w[4]))))
    else:
        out.append(str(base(text_of(w[2]), text_of(w[3]), text_of(w[4]))))
sys.stdout.write("".join(line + "\n" for line in out))
