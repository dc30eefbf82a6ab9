// Reference AEAD, MAC and key derivation (@noble/ciphers, @noble/hashes). One case per line,
// binary fields as hex (an empty field is an empty string between two spaces):
//   seal KEY NONCE AAD PLAINTEXT  -> ChaCha20-Poly1305 ciphertext || tag
//   open KEY NONCE AAD INPUT      -> the plaintext, or "x" when the tag does not match
//   hmac KEY DATA                 -> HMAC-SHA-256
//   hkdf IKM SALT INFO LENGTH     -> HKDF-SHA-256 output of LENGTH bytes (an empty salt is absent)
const { chacha20poly1305 } = require('@noble/ciphers/chacha');
const { hmac } = require('@noble/hashes/hmac');
const { hkdf } = require('@noble/hashes/hkdf');
const { sha256 } = require('@noble/hashes/sha2');
const { bytesToHex, hexToBytes } = require('@noble/hashes/utils');

function answer(line) {
  const [cmd, a, b, c, d] = line.split(' ');
  if (cmd === 'seal') return bytesToHex(chacha20poly1305(hexToBytes(a), hexToBytes(b), hexToBytes(c)).encrypt(hexToBytes(d)));
  if (cmd === 'open') {
    try {
      return bytesToHex(chacha20poly1305(hexToBytes(a), hexToBytes(b), hexToBytes(c)).decrypt(hexToBytes(d)));
    } catch (e) {
      return 'x';
    }
  }
  if (cmd === 'hmac') return bytesToHex(hmac(sha256, hexToBytes(a), hexToBytes(b)));
  if (cmd === 'hkdf') return bytesToHex(hkdf(sha256, hexToBytes(a), b ? hexToBytes(b) : undefined, hexToBytes(c), Number(d)));
  throw new Error('unknown command ' + cmd);
}

const input = require('fs').readFileSync(0, 'utf8').split('\n');
if (input[input.length - 1] === '') input.pop();
process.stdout.write(input.map((l) => answer(l) + '\n').join(''));
