# Base32, base64 and hex reference: Python's base64 and binascii modules.
# Input lines: "OP HEX" with OP one of b32e b32d b64e b64d hexe hexd; HEX is the bytes to encode or
# the text to decode. Output lines: the encoded text, or the decoded bytes as hex ("ERR" when the
# text is refused).
import base64
import binascii
import sys
import urllib.parse


def decode_hex(text):
    if text.startswith("0x"):
        text = text[2:]
    return binascii.unhexlify(text)


ops = {
    "b32e": lambda b: base64.b32encode(b).decode(),
    "b64e": lambda b: base64.b64encode(b).decode(),
    "hexe": lambda b: binascii.hexlify(b).decode(),
    "b32d": lambda b: base64.b32decode(b.decode("latin-1"), casefold=True).hex(),
    "b64d": lambda b: base64.b64decode(b, validate=True).hex(),
    "hexd": lambda b: decode_hex(b.decode("latin-1")).hex(),
    "pct": lambda b: urllib.parse.quote(b, safe=""),
}

out = []
for line in sys.stdin:
    parts = line.rstrip("\n").split(" ")
    op, data = parts[0], bytes.fromhex(parts[1] if len(parts) > 1 else "")
    try:
        out.append(ops[op](data))
    except (binascii.Error, ValueError):
        out.append("ERR")
sys.stdout.write("".join(line + "\n" for line in out))
