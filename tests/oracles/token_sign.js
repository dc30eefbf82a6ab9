// Signs token record payloads the way the maker's backend does: ECDSA on secp256k1 over the
// Keccak-256 digest of the payload, r and s big-endian followed by the recovery id.
// Each input line: PRIVATE_KEY_HEX PAYLOAD_HEX. Each output line: COMPRESSED_PUBLIC_KEY_HEX SIGNATURE_HEX.
const readline = require('readline');
const { secp256k1 } = require('@noble/curves/secp256k1');
const { keccak_256 } = require('@noble/hashes/sha3');

const hex = (bytes) => Buffer.from(bytes).toString('hex');
const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  const [priv, payload] = line.trim().split(' ');
  const key = Buffer.from(priv, 'hex');
  const signature = secp256k1.sign(keccak_256(Buffer.from(payload || '', 'hex')), key);
  const recovery = Buffer.from([signature.recovery]);
  lines.push(hex(secp256k1.getPublicKey(key, true)) + ' ' + hex(signature.toCompactRawBytes()) + hex(recovery));
}).on('close', () => process.stdout.write(lines.join('\n') + '\n'));
