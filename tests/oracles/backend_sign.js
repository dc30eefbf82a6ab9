// Signs messages the way the maker's backend signs its lists: ECDSA on secp256k1 over the
// Keccak-256 digest of the message bytes.
// Each input line: PRIVATE_KEY_HEX MESSAGE_HEX (the message may be empty).
// Each output line: COMPRESSED_PUBLIC_KEY_HEX SIGNATURE_HEX DIGEST_HEX HIGH_S_SIGNATURE_HEX, where
// SIGNATURE is r, s (low form) and the recovery byte (65 bytes) and HIGH_S_SIGNATURE is r and
// the group order minus s (64 bytes): the other form of the same signature.
const readline = require('readline');
const { secp256k1 } = require('@noble/curves/secp256k1');
const { keccak_256 } = require('@noble/hashes/sha3');

const hex = (bytes) => Buffer.from(bytes).toString('hex');
const word = (n) => n.toString(16).padStart(64, '0');
const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  const [priv, message] = line.trim().split(' ');
  const key = Buffer.from(priv, 'hex');
  const digest = keccak_256(Buffer.from(message || '', 'hex'));
  const signature = secp256k1.sign(digest, key); // low s
  const high = word(signature.r) + word(secp256k1.CURVE.n - signature.s);
  lines.push([hex(secp256k1.getPublicKey(key, true)),
    hex(signature.toCompactRawBytes()) + hex(Buffer.from([signature.recovery])), hex(digest), high].join(' '));
}).on('close', () => process.stdout.write(lines.join('\n') + '\n'));
