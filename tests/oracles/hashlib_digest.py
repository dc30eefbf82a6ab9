# Reference digests from Python's hashlib. One case per line: "NAME HEX", where NAME is a hashlib
# name (sha256, sha512, ripemd160, sha3_256) or blake2b-N for BLAKE2b with digest_size N.
# Answers the digest in lower-case hex, one line per case.
import hashlib
import sys

for line in sys.stdin:
    line = line.rstrip("\n")
    name, _, hexdata = line.partition(" ")
    data = bytes.fromhex(hexdata)
    if name.startswith("blake2b-"):
        h = hashlib.blake2b(data, digest_size=int(name[8:]))
    else:
        h = hashlib.new(name, data)
    sys.stdout.write(h.hexdigest() + "\n")
