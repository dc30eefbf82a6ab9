# Opens protected settings blobs with the openssl command line and Python's hashlib. One case per
# line: "KEYHEX BLOBHEX" (the key already 32 bytes or more; its first 32 bytes key the cipher).
# The blob is AES-256-CBC with a zero IV and no padding, then the first 4 bytes of
# SHA-256(SHA-256(plaintext)); the plaintext starts with the data length (signed, little-endian).
# Answers the data in lower-case hex, or "reject", one line per case.
import hashlib
import struct
import subprocess
import sys

for line in sys.stdin:
    keyhex, _, blobhex = line.strip().partition(" ")
    blob = bytes.fromhex(blobhex)
    if len(blob) < 20 or (len(blob) - 4) % 16:
        print("reject")
        continue
    cipher, check = blob[:-4], blob[-4:]
    plain = subprocess.run(
        ["openssl", "enc", "-d", "-aes-256-cbc", "-nopad", "-K", keyhex[:64], "-iv", "00" * 16],
        input=cipher, capture_output=True, check=True).stdout
    if hashlib.sha256(hashlib.sha256(plain).digest()).digest()[:4] != check:
        print("reject")
        continue
    (length,) = struct.unpack("<i", plain[:4])
    if length < 0 or length > len(plain) - 4:
        print("reject")
        continue
    print(plain[4:4 + length].hex())
