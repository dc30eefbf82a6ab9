// Checks signed Bitcoin-family transactions with bitcoinjs-lib (parsing and signature hashes) and
// @noble/curves (ECDSA verification). One case per line:
//
//   verify SIGNEDHEX SCRIPTHEX:VALUE,...   the previous output that each input spends, in order
//
// Answer: "ok TXID FEE OUTPUTS INPUTS" (OUTPUTS as scripthex:value, INPUTS as txid:vout, each
// joined by ","), or "bad INPUT REASON"
// when an input does not spend its previous output with a valid signature of the key it names.
'use strict';
const readline = require('readline');
const bitcoin = require('bitcoinjs-lib');
const { secp256k1 } = require('@noble/curves/secp256k1');

const hex = (b) => Buffer.from(b).toString('hex');
const hash160 = (b) => bitcoin.crypto.hash160(Buffer.from(b));
const p2pkh = (h) => Buffer.concat([Buffer.from([0x76, 0xa9, 0x14]), h, Buffer.from([0x88, 0xac])]);

// Whether the DER signature with its hash-type byte is pub's signature of the hash that makeHash
// gives for that hash type.
function signatureValid(sigWithType, pub, makeHash) {
    const { signature, hashType } = bitcoin.script.signature.decode(Buffer.from(sigWithType));
    if (hashType !== bitcoin.Transaction.SIGHASH_ALL) return false;
    return secp256k1.verify(signature, makeHash(hashType), pub, { lowS: true });
}

function verify(signedHex, spentText) {
    const tx = bitcoin.Transaction.fromHex(signedHex);
    const spent = spentText.split(',').map((s) => {
        const [script, value] = s.split(':');
        return { script: Buffer.from(script, 'hex'), value: Number(value) };
    });
    if (spent.length !== tx.ins.length) return ['bad', '-', 'input-count'];
    for (let i = 0; i < tx.ins.length; ++i) {
        const { script, value } = spent[i];
        const input = tx.ins[i];
        if (script.length === 25 && script[0] === 0x76) {
            const parts = bitcoin.script.decompile(input.script);
            if (!parts || parts.length !== 2 || input.witness.length !== 0) return ['bad', i, 'script-sig'];
            const [sig, pub] = parts;
            if (hex(hash160(pub)) !== hex(script.subarray(3, 23)))
                return ['bad', i, 'key'];
            if (!signatureValid(sig, pub, (t) => tx.hashForSignature(i, script, t))) return ['bad', i, 'signature'];
        } else if (script.length === 23 && script[0] === 0xa9) {
            const parts = bitcoin.script.decompile(input.script);
            if (!parts || parts.length !== 1 || hex(hash160(parts[0])) !== hex(script.subarray(2, 22)))
                return ['bad', i, 'redeem-script'];
            const redeem = Buffer.from(parts[0]);
            if (redeem.length !== 22 || redeem[0] !== 0 || redeem[1] !== 20 || input.witness.length !== 2)
                return ['bad', i, 'witness'];
            const [sig, pub] = input.witness;
            if (hex(hash160(pub)) !== hex(redeem.subarray(2))) return ['bad', i, 'key'];
            if (!signatureValid(sig, pub, (t) => tx.hashForWitnessV0(i, p2pkh(redeem.subarray(2)), value, t)))
                return ['bad', i, 'signature'];
        } else if (script.length === 22 && script[0] === 0 && script[1] === 20) {
            if (input.script.length !== 0 || input.witness.length !== 2) return ['bad', i, 'witness'];
            const [sig, pub] = input.witness;
            if (hex(hash160(pub)) !== hex(script.subarray(2))) return ['bad', i, 'key'];
            if (!signatureValid(sig, pub, (t) => tx.hashForWitnessV0(i, p2pkh(script.subarray(2)), value, t)))
                return ['bad', i, 'signature'];
        } else {
            return ['bad', i, 'spent-script'];
        }
    }
    let fee = 0n;
    for (const s of spent) fee += BigInt(s.value);
    for (const o of tx.outs) fee -= BigInt(o.value);
    const outputs = tx.outs.map((o) => hex(o.script) + ':' + o.value.toString());
    const inputs = tx.ins.map((i) => hex(Buffer.from(i.hash).reverse()) + ':' + i.index);
    return ['ok', tx.getId(), fee.toString(), outputs.join(','), inputs.join(',')];
}

const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (l) => lines.push(l)).on('close', () => {
    const out = [];
    for (const line of lines) {
        try {
            const [cmd, ...rest] = line.trim().split(/\s+/);
            if (cmd !== 'verify') throw new Error('command ' + cmd);
            out.push(verify(rest[0], rest[1]).join(' '));
        } catch (e) {
            out.push('error ' + String(e.message).replace(/\s+/g, '_'));
        }
    }
    process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
});
