// CashAddr reference (npm cashaddrjs). One case per line:
//   enc PREFIX TYPE HASH  -> the address (TYPE P2PKH or P2SH, HASH hex)
//   dec TEXT              -> "PREFIX TYPE HASH" or "x" when the address does not decode (TEXT hex)
const cashaddr = require('cashaddrjs');
const readline = require('readline');

function answer(line) {
  const [cmd, a, b, c] = line.split(' ');
  try {
    if (cmd === 'enc') return cashaddr.encode(a, b, new Uint8Array(Buffer.from(c, 'hex')));
    if (cmd === 'dec') {
      const r = cashaddr.decode(Buffer.from(a || '', 'hex').toString('latin1'));
      return `${r.prefix} ${r.type} ${Buffer.from(r.hash).toString('hex')}`;
    }
  } catch (e) {
    return 'x';
  }
  return 'unknown';
}

const rl = readline.createInterface({ input: process.stdin });
const out = [];
rl.on('line', (line) => out.push(answer(line)));
rl.on('close', () => process.stdout.write(out.join('\n') + (out.length ? '\n' : '')));
