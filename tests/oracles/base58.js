// Base58 reference: bs58 for the Bitcoin alphabet, base-x (the library under bs58) for the XRP one.
// Input lines: "enc ALPHABET HEX" (bytes to encode) or "dec ALPHABET HEX" (the text to decode, as hex).
// Output lines: the base58 text for enc; the decoded bytes as hex, or "ERR" when the text is refused.
const readline = require('readline');
const bs58 = require('bs58').default;
const basex = require('base-x').default;

const coders = [bs58, basex('rpshnaf39wBUDNEGHJKLM4PQRST7VWXYZ2bcdeCg65jkm8oFqi1tuvAxyz')];
const out = [];
const rl = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
rl.on('line', (line) => {
  const [op, alphabet, hex] = line.split(' ');
  const coder = coders[Number(alphabet)];
  const bytes = Buffer.from(hex || '', 'hex');
  if (op === 'enc') {
    out.push(coder.encode(bytes));
  } else {
    const decoded = coder.decodeUnsafe(bytes.toString('latin1'));
    out.push(decoded === undefined ? 'ERR' : Buffer.from(decoded).toString('hex'));
  }
});
rl.on('close', () => process.stdout.write(out.map((l) => l + '\n').join('')));
