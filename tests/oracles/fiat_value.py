#!/usr/bin/env python3
# Reference of a coin amount's value in millionths of a fiat unit, from Python's own integers.
# One case per line: "AMOUNT PRICE MULTIPLIER", hexadecimal without "0x"; AMOUNT is a 256-bit
# two's complement number. The magnitude times the price is taken modulo 2^256 (the width of the
# program's integers), divided by the multiplier and truncated; a non-zero amount with a price
# never gives 0 (it gives 1); the sign of the amount is kept. Output: the result as 256-bit hex.
import sys

M = 1 << 256

for line in sys.stdin:
    a, p, m = (int(x, 16) for x in line.split())
    negative = a >> 255 == 1
    mag = (M - a) % M if negative else a
    r = 0
    if m != 0:
        r = (mag * p) % M // m
    if p != 0 and mag != 0 and r == 0 and m != 0:
        r = 1
    if negative:
        r = (M - r) % M
    print(format(r, "x"))
