"""Reference for amount texts, in decimal arithmetic.

Each input line is one case:
  format AMOUNT DECIMALS   -> the amount in whole coins (AMOUNT / 10^DECIMALS), fraction digits
                              only as far as they are significant, no exponent
  parse TEXT DECIMALS      -> the smallest units that TEXT (a decimal number in whole coins)
                              stands for, fraction cut after DECIMALS digits, modulo 2^256
"""
import sys
from decimal import Decimal, ROUND_DOWN, getcontext

getcontext().prec = 400


def format_amount(amount, decimals):
    value = Decimal(amount).scaleb(-decimals)
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def parse_amount(text, decimals):
    value = Decimal(text).scaleb(decimals).quantize(Decimal(1), rounding=ROUND_DOWN)
    return str(int(value) % (1 << 256))


for line in sys.stdin:
    kind, value, decimals = line.split()
    decimals = int(decimals)
    if kind == "format":
        print(format_amount(int(value), decimals))
    else:
        print(parse_amount(value, decimals))
