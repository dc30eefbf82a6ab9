"""Reference for the program's 256-bit amount with a state byte, from Python's integers.

Each input line is one case, numbers in hexadecimal (without "0x"), states 0 valid, 1 partial,
2 empty:
  add|sub|mul|div A SA B SB      -> "RESULT STATE": two amounts; the result is valid when both
                                    are, empty when both are, partial otherwise
  addn|subn|muln|divn A SA B     -> "RESULT STATE": an amount and a plain 256-bit number; the
                                    result is valid when the amount is, partial otherwise
  inc A SA N                     -> "RESULT STATE": N (below 2^64) added in place; an empty
                                    amount first becomes valid when its value is 0, else partial
  eq A SA B SB                   -> 1 when values and states are equal, else 0
  lt A SA B SB                   -> 1 when A is below B as unsigned values, else 0
  cmp A SA B SB                  -> 1, -1 or 0: A above, below or equal to B as unsigned values
  abs A SA                       -> "RESULT STATE": A when bit 255 is clear, else 0 - A from a
                                    valid 0 (the state of two amounts)
Arithmetic is modulo 2^256 (subtraction is the two's complement difference), division unsigned;
a zero divisor answers "div0".
"""
import sys

MASK = (1 << 256) - 1

OPS = {
    "add": lambda a, b: (a + b) & MASK,
    "sub": lambda a, b: (a - b) & MASK,
    "mul": lambda a, b: (a * b) & MASK,
    "div": lambda a, b: a // b,
}


def combined(sa, sb):
    if sa == 0 and sb == 0:
        return 0
    if sa == 2 and sb == 2:
        return 2
    return 1


def answer(words):
    op = words[0]
    a, sa = int(words[1], 16), int(words[2])
    if op == "inc":
        n = int(words[3], 16)
        state = (0 if a == 0 else 1) if sa == 2 else sa
        return "%x %d" % ((a + n) & MASK, state)
    if op == "abs":
        if a >> 255 == 0:
            return "%x %d" % (a, sa)
        return "%x %d" % ((-a) & MASK, combined(0, sa))
    if op == "cmp":
        b = int(words[3], 16)
        return "1" if a > b else ("-1" if a < b else "0")
    if op in ("eq", "lt"):
        b, sb = int(words[3], 16), int(words[4])
        return "1" if (a == b and sa == sb if op == "eq" else a < b) else "0"
    plain = op.endswith("n")
    base = op[:-1] if plain else op
    b = int(words[3], 16)
    if base == "div" and b == 0:
        return "div0"
    state = (0 if sa == 0 else 1) if plain else combined(sa, int(words[4]))
    return "%x %d" % (OPS[base](a, b), state)


out = [answer(line.split()) for line in sys.stdin]
sys.stdout.write("".join(line + "\n" for line in out))
