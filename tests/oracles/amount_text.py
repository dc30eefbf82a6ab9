"""Reference for amount texts, in decimal arithmetic.

Each input line is one case:
  format AMOUNT DECIMALS   -> the amount in whole coins (AMOUNT / 10^DECIMALS), fraction digits
                              only as far as they are significant, no exponent
  parse TEXT DECIMALS      -> the smallest units that TEXT (a decimal number in whole coins)
                              stands for, fraction cut after DECIMALS digits; 0 when that is
                              2^256 or more
  read HEX PLACES POINT    -> the amount that the bytes HEX (hexadecimal; "-" for none) stand
                              for in units of 10^-PLACES, fraction cut: decimal digits with at
                              most one "." among them and at least one digit; POINT "refused"
                              takes no "." at all; "none" for any other text or an amount of
                              2^256 or more
"""
import re
import sys
from decimal import Context, Decimal, MAX_EMAX, MIN_EMIN, ROUND_DOWN, getcontext

getcontext().prec = 400

AMOUNT_TEXT = re.compile(rb"[0-9]*(\.[0-9]*)?")


def format_amount(amount, decimals):
    value = Decimal(amount).scaleb(-decimals)
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def units(text, places):
    context = Context(prec=len(text) + places + 10, Emax=MAX_EMAX, Emin=MIN_EMIN, rounding=ROUND_DOWN)
    value = context.scaleb(Decimal(text), places).to_integral_value(rounding=ROUND_DOWN, context=context)
    return int(value)


def parse_amount(text, decimals):
    value = units(text, decimals)
    return str(value if value < (1 << 256) else 0)


def read_amount(data, places, point):
    if not AMOUNT_TEXT.fullmatch(data) or not any(48 <= b <= 57 for b in data):
        return "none"
    if point == "refused" and b"." in data:
        return "none"
    value = units(data.decode("ascii"), places)
    return str(value) if value < (1 << 256) else "none"


for line in sys.stdin:
    kind, value, decimals, *rest = line.split()
    decimals = int(decimals)
    if kind == "format":
        print(format_amount(int(value), decimals))
    elif kind == "parse":
        print(parse_amount(value, decimals))
    else:
        print(read_amount(b"" if value == "-" else bytes.fromhex(value), decimals, rest[0]))
