# gzip reference: Python's gzip module reads each stream.
# Input lines: the stream as hex. Output lines: the bytes it holds as hex, or "ERR" when it does not
# read as one whole gzip stream.
import gzip
import sys

out = []
for line in sys.stdin:
    try:
        out.append(gzip.decompress(bytes.fromhex(line.strip())).hex())
    except Exception:
        out.append("ERR")
sys.stdout.write("".join(l + "\n" for l in out))
