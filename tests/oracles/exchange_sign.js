// Signs exchange partner payloads the way the partners do: kinds 0 and 1 ECDSA on secp256k1 over
// the SHA-256 digest of the payload (r and s big-endian), kind 2 Ed25519 over the payload itself.
// Each input line: KIND PRIVATE_KEY_HEX PAYLOAD_HEX. Each output line: PUBLIC_KEY_HEX SIGNATURE_HEX
// (the public key compressed for secp256k1).
const readline = require('readline');
const { secp256k1 } = require('@noble/curves/secp256k1');
const { ed25519 } = require('@noble/curves/ed25519');
const { sha256 } = require('@noble/hashes/sha256');

const hex = (bytes) => Buffer.from(bytes).toString('hex');
const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  const [kind, priv, payload] = line.trim().split(' ');
  const key = Buffer.from(priv, 'hex');
  const message = Buffer.from(payload || '', 'hex');
  if (kind === '2') {
    lines.push(hex(ed25519.getPublicKey(key)) + ' ' + hex(ed25519.sign(message, key)));
  } else {
    const signature = secp256k1.sign(sha256(message), key);
    lines.push(hex(secp256k1.getPublicKey(key, true)) + ' ' + hex(signature.toCompactRawBytes()));
  }
}).on('close', () => process.stdout.write(lines.join('\n') + '\n'));
