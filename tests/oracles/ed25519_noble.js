// Ed25519 reference (@noble/curves). One case per line, binary fields as hex:
//   point S          -> "ok ENC" (ENC the canonical encoding of the decoded point) or "x";
//                       decoding accepts y >= p and x = 0 with the sign bit set
//   sign SEED MSG    -> "PUBLICKEY SIGNATURE"
//   verify SIG MSG PK -> "1" or "0" (RFC 8032 rules: canonical encodings, S < L)
//   x25519 SCALAR U   -> X25519 (the scalar clamped, bit 255 of U ignored), or "x" when the
//                        result is all zero
const { ed25519, x25519 } = require('@noble/curves/ed25519');
const readline = require('readline');

const hex = (b) => Buffer.from(b).toString('hex');
const bytes = (h) => new Uint8Array(Buffer.from(h || '', 'hex'));

function answer(line) {
  const [cmd, a, b, c] = line.split(' ');
  if (cmd === 'point') {
    try {
      return 'ok ' + hex(ed25519.Point.fromBytes(bytes(a), true).toBytes());
    } catch (e) {
      return 'x';
    }
  }
  if (cmd === 'sign') {
    const seed = bytes(a);
    return hex(ed25519.getPublicKey(seed)) + ' ' + hex(ed25519.sign(bytes(b), seed));
  }
  if (cmd === 'x25519') {
    try {
      return hex(x25519.scalarMult(bytes(a), bytes(b)));
    } catch (e) {
      return 'x';
    }
  }
  if (cmd === 'verify') return ed25519.verify(bytes(a), bytes(b), bytes(c), { zip215: false }) ? '1' : '0';
  return 'unknown';
}

const rl = readline.createInterface({ input: process.stdin });
const out = [];
rl.on('line', (line) => out.push(answer(line)));
rl.on('close', () => process.stdout.write(out.join('\n') + (out.length ? '\n' : '')));
