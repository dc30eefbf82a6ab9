// Delegated-representative ids (npm bech32): one credential hash as hex per line -> the bech32
// text under "drep" of the hash bytes alone.
const { bech32 } = require('bech32');
const readline = require('readline');

const rl = readline.createInterface({ input: process.stdin });
const out = [];
rl.on('line', (line) => {
  out.push(bech32.encode('drep', bech32.toWords(Buffer.from(line.trim(), 'hex')), 128));
});
rl.on('close', () => process.stdout.write(out.join('\n') + (out.length ? '\n' : '')));
