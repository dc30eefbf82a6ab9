// Times @solana/web3.js and @solana/spl-token on the inputs of the Solana benchmark. Standard input:
// a mode line ("address" or "account"), then one case per line: an address text, or a wallet and a
// mint text. Writes the nanoseconds of one call, averaged over all cases and enough repetitions.
'use strict';
const web3 = require('@solana/web3.js');
const spl = require('@solana/spl-token');

const lines = require('fs').readFileSync(0, 'utf8').trim().split('\n');
const mode = lines.shift();
const cases = lines.map((l) => l.split(' '));

// Address validation as a wallet does it: decode the text, then the curve test.
function address(c) {
    return web3.PublicKey.isOnCurve(new web3.PublicKey(c[0]).toBytes());
}
function account(c) {
    return spl.getAssociatedTokenAddressSync(new web3.PublicKey(c[1]), new web3.PublicKey(c[0])).toBase58();
}
const run = mode === 'address' ? address : account;

let sink = 0;
const round = () => { for (const c of cases) sink += run(c) ? 1 : 0; };
for (let i = 0; i < 20; ++i) round();  // warm up
let rounds = 0;
const start = process.hrtime.bigint();
let elapsed = 0n;
while (elapsed < 2000000000n || rounds < 5) {
    round();
    ++rounds;
    elapsed = process.hrtime.bigint() - start;
}
process.stdout.write(String(Number(elapsed) / (rounds * cases.length)) + (sink < 0 ? ' ' : '') + '\n');
