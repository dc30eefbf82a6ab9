#!/usr/bin/env python3
# Reference answers for the binary readers and writers, one case per line:
#   crc POLY HEX        -> decimal reflected CRC-32 of the bytes (zlib for 0xEDB88320, else bit by bit)
#   jsonread xHEX       -> the object that json reads from the UTF-8 text, as sorted
#                          "hex(name):hex(value)" pairs joined by ","; "not-an-object" otherwise
#   jsondump N xHEX...  -> hex of json.dumps of the map of the N name/value pairs that follow
#                          (each "x" and the hex of its UTF-8); N picks ASCII-only escaping
#                          (odd) and indentation (a multiple of 3)
import json
import sys
import zlib


def crc_bitwise(data, poly):
    crc = 0xFFFFFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ (poly if crc & 1 else 0)
    return crc ^ 0xFFFFFFFF


def utf8(hexed):
    # texts come as "x" and their hex, so that an empty text is still a field
    return bytes.fromhex(hexed[1:]).decode("utf-8")


def answer(fields):
    op = fields[0]
    if op == "crc":
        poly = int(fields[1])
        data = bytes.fromhex(fields[2] if len(fields) > 2 else "")
        return str(zlib.crc32(data) if poly == 0xEDB88320 else crc_bitwise(data, poly))
    if op == "jsonread":
        value = json.loads(utf8(fields[1]))
        if not isinstance(value, dict):
            return "not-an-object"
        return ",".join(k.encode().hex() + ":" + v.encode().hex() for k, v in sorted(value.items()))
    if op == "jsondump":
        n = int(fields[1])
        items = fields[2:]
        m = {utf8(items[2 * i]): utf8(items[2 * i + 1]) for i in range(n)}
        text = json.dumps(m, ensure_ascii=(n % 2 == 1), indent=(2 if n % 3 == 0 else None))
        return text.encode().hex()
    raise ValueError(op)


for line in sys.stdin:
    fields = line.split()
    print(answer(fields))
