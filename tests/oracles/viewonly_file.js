// The view-only device file's wallet list, read and written with Node's own AES and SHA-256.
// One JSON case per line:
//   {"op":"decrypt","password":HEX,"file":TEXT}  -> the decrypted wallet-list text, or "refused"
//   {"op":"encrypt","password":HEX,"list":TEXT}  -> the base32 text of the encrypted list
const crypto = require('crypto');
const readline = require('readline');

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';

function base32Decode(text) {
  const clean = text.replace(/=+$/, '');
  let bits = 0, value = 0;
  const out = [];
  for (const c of clean) {
    const index = ALPHABET.indexOf(c);
    if (index < 0) throw new Error('not base32');
    value = (value << 5) | index;
    bits += 5;
    if (bits >= 8) {
      out.push((value >>> (bits - 8)) & 0xff);
      bits -= 8;
    }
  }
  return Buffer.from(out);
}

function base32Encode(bytes) {
  let bits = 0, value = 0, out = '';
  for (const b of bytes) {
    value = (value << 8) | b;
    bits += 8;
    while (bits >= 5) {
      out += ALPHABET[(value >>> (bits - 5)) & 31];
      bits -= 5;
    }
  }
  if (bits > 0) out += ALPHABET[(value << (5 - bits)) & 31];
  while (out.length % 8) out += '=';
  return out;
}

const sha256 = (b) => crypto.createHash('sha256').update(b).digest();
const key = (password) => sha256(sha256(password));
const check = (plain) => sha256(sha256(plain)).subarray(0, 4);

function decrypt(c) {
  const file = JSON.parse(c.file);
  const encrypted = base32Decode(file.kettaras);
  if (encrypted.length % 16 !== 4) return 'refused';
  const body = encrypted.subarray(0, encrypted.length - 4);
  const decipher = crypto.createDecipheriv('aes-256-cbc', key(Buffer.from(c.password, 'hex')), Buffer.alloc(16));
  decipher.setAutoPadding(false);
  const plain = Buffer.concat([decipher.update(body), decipher.final()]);
  if (!check(plain).equals(encrypted.subarray(encrypted.length - 4))) return 'refused';
  return plain.toString('utf8');
}

function encrypt(c) {
  let plain = Buffer.from(c.list, 'utf8');
  plain = Buffer.concat([plain, Buffer.alloc((16 - (plain.length % 16)) % 16, 0x20)]);
  const cipher = crypto.createCipheriv('aes-256-cbc', key(Buffer.from(c.password, 'hex')), Buffer.alloc(16));
  cipher.setAutoPadding(false);
  const body = Buffer.concat([cipher.update(plain), cipher.final()]);
  return base32Encode(Buffer.concat([body, check(plain)]));
}

const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (l) => lines.push(l)).on('close', () => {
  const out = lines.map((line) => {
    const c = JSON.parse(line);
    return JSON.stringify(c.op === 'decrypt' ? decrypt(c) : encrypt(c));
  });
  process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
});
