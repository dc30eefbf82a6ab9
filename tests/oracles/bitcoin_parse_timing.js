// Times bitcoinjs-lib reading an unsigned Bitcoin form: every previous transaction (decoded and
// hashed), the transaction itself and the trailer. Reads the form as hex on standard input and
// writes the nanoseconds of one read, averaged over enough repetitions.
'use strict';
const bitcoin = require('bitcoinjs-lib');

const hex = require('fs').readFileSync(0, 'utf8').trim();
const form = Buffer.from(hex, 'hex');

function read() {
    let at = 0;
    const u32 = () => { const v = form.readUInt32LE(at); at += 4; return v; };
    u32(); // magic
    u32(); // total length
    const count = u32();
    let sum = 0;
    for (let i = 0; i < count; ++i) {
        const index = u32();
        const prev = bitcoin.Transaction.fromBuffer(form.subarray(at), true);
        at += prev.byteLength();
        prev.getHash();
        sum += prev.outs[index].value;
    }
    const tx = bitcoin.Transaction.fromBuffer(form.subarray(at), true);
    at += tx.byteLength();
    tx.getHash();
    u32();
    u32();
    for (let i = 0; i < tx.outs.length; ++i) u32();
    return sum;
}

for (let i = 0; i < 20; ++i) read();  // warm up
let runs = 0;
const start = process.hrtime.bigint();
let elapsed = 0n;
while (elapsed < 2000000000n || runs < 10) {
    read();
    ++runs;
    elapsed = process.hrtime.bigint() - start;
}
process.stdout.write(String(Number(elapsed) / runs) + '\n');
