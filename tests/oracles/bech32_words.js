// bech32 / bech32m reference (npm bech32) with a length limit of 128. One case per line, all
// binary and text fields as hex:
//   enc VARIANT HRP WORDS  -> the encoded text as hex, or "x" when the library refuses
//   dec TEXT               -> "VARIANT HRP WORDS" (1 bech32, 2 bech32m) or "0"
//   tw BYTES               -> toWords(BYTES)
//   fw WORDS               -> fromWordsUnsafe(WORDS), or "x"
const { bech32, bech32m } = require('bech32');
const readline = require('readline');

const LIMIT = 128;
const hex = (a) => Buffer.from(a).toString('hex');
const unhex = (h) => [...Buffer.from(h, 'hex')];
const text = (h) => Buffer.from(h, 'hex').toString('latin1');

function answer(line) {
  const [cmd, a, b, c] = line.split(' ');
  if (cmd === 'enc') {
    const lib = a === '1' ? bech32 : bech32m;
    try {
      return hex(Buffer.from(lib.encode(text(b), unhex(c || ''), LIMIT), 'latin1'));
    } catch (e) {
      return 'x';
    }
  }
  if (cmd === 'dec') {
    const s = text(a || '');
    const libs = [[1, bech32], [2, bech32m]];
    for (const [variant, lib] of libs) {
      const r = lib.decodeUnsafe(s, LIMIT);
      if (r) return `${variant} ${hex(Buffer.from(r.prefix, 'latin1'))} ${hex(r.words)}`;
    }
    return '0';
  }
  if (cmd === 'tw') return hex(bech32.toWords(unhex(a || '')));
  if (cmd === 'fw') {
    const r = bech32.fromWordsUnsafe(unhex(a || ''));
    return r ? hex(r) : 'x';
  }
  return 'unknown';
}

const rl = readline.createInterface({ input: process.stdin });
const out = [];
rl.on('line', (line) => out.push(answer(line)));
rl.on('close', () => process.stdout.write(out.join('\n') + (out.length ? '\n' : '')));
