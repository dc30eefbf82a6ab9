# Reads sets of data parts with Python's struct and hashlib. One set per line: its parts in hex,
# separated by ",", in the order they were shown. Two lines back per set:
#   "kind=K count=N numbers=1,2,... sizes=S1,S2,... magic=ok|bad checks=ok|bad set=ok|bad"
#   the payloads joined in part-number order, in hex
# magic: every part starts with "KETTARA" and a zero byte; checks: every part's bytes 24 to 27 are
# the first four bytes of SHA-256(SHA-256(its payload)); set: every part's bytes 20 to 23 are those
# of the joined payloads, and every part names the same kind and count.
import hashlib
import struct
import sys


def short_digest(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()[:4]


for line in sys.stdin:
    line = line.strip()
    parts = [bytes.fromhex(p) for p in line.split(",")] if line else []
    fields = []
    magic = checks = True
    for part in parts:
        magic = magic and len(part) >= 28 and part[:8] == b"KETTARA\x00"
        kind, number, count = struct.unpack_from("<III", part, 8)
        set_id, check = part[20:24], part[24:28]
        payload = part[28:]
        checks = checks and check == short_digest(payload)
        fields.append((number, kind, count, set_id, payload))
    fields.sort(key=lambda f: f[0])
    joined = b"".join(f[4] for f in fields)
    same = len({(f[1], f[2], f[3]) for f in fields}) == 1
    set_ok = same and all(f[3] == short_digest(joined) for f in fields)
    kind = fields[0][1] if fields else 0
    count = fields[0][2] if fields else 0
    sys.stdout.write("kind=%d count=%d numbers=%s sizes=%s magic=%s checks=%s set=%s\n" % (
        kind, count, ",".join(str(f[0]) for f in fields), ",".join(str(len(f[4])) for f in fields),
        "ok" if magic else "bad", "ok" if checks else "bad", "ok" if set_ok else "bad"))
    sys.stdout.write(joined.hex() + "\n")
