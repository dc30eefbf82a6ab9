// Reference answers for the Bitcoin-family rules, from bitcoinjs-lib (addresses, transactions,
// signature hashes), cashaddrjs (Bitcoin Cash), groestl-hash-js (GroestlCoin checksums) and
// @noble/curves (keys and signatures). One command per line, answers as space-separated tokens:
//
//   addr COIN KIND HEX                 address of a hash or program (KIND p2pkh p2sh p2wpkh p2wsh
//                                      p2tr cashpkh cashpsh)
//   key COIN KIND PRIVHEX              address of a private key's public key (KIND p2pkh p2shwpkh
//                                      p2wpkh cashpkh), then the compressed public key
//   wif COIN PRIVHEX COMPRESSED VER    WIF text with version byte VER (hex)
//   keyhash COIN PRIVHEX               HASH160 of the private key's compressed public key
//   prev COIN SCRIPTHEX VALUE INDEX COUNT WITNESS
//                                      a random transaction whose output INDEX (of COUNT) pays
//                                      VALUE to the script: its hex and its id
//   sign COIN PRIVHEX UNSIGNEDHEX      reads the unsigned form on its own, signs every input with
//                                      the key: "ok SIGNEDHEX TXID FEE OUTPUTS" (OUTPUTS as
//                                      address:value pairs joined by ","), or "bad REASON"
'use strict';
const readline = require('readline');
const bitcoin = require('bitcoinjs-lib');
const bs58 = require('bs58').default || require('bs58');
const { bech32, bech32m } = require('bech32');
const cashaddr = require('cashaddrjs');
const groestl = require('groestl-hash-js');
const { secp256k1 } = require('@noble/curves/secp256k1');
const { sha256 } = require('@noble/hashes/sha256');

const coins = {
    btc: { pkh: 0x00, psh: 0x05, hrp: 'bc' },
    tbtc: { pkh: 0x6f, psh: 0xc4, hrp: 'tb' },
    ltc: { pkh: 0x30, psh: 0x32, hrp: 'ltc' },
    doge: { pkh: 0x1e, psh: 0x16 },
    dash: { pkh: 0x4c, psh: 0x10 },
    bch: { pkh: 0x00, psh: 0x05, cash: 'bitcoincash', sighash: 0x41 },
    grs: { pkh: 0x24, psh: 0x05, hrp: 'grs', groestl: true },
};

const hex = (b) => Buffer.from(b).toString('hex');
const dsha = (b) => Buffer.from(sha256(sha256(b)));
const hash160 = (b) => bitcoin.crypto.hash160(Buffer.from(b));

function check(coin, payload) {
    if (coins[coin].groestl)
        return Buffer.from(groestl.groestl_2(Buffer.from(payload), 1, 1)).subarray(0, 4);
    return dsha(payload).subarray(0, 4);
}

function base58check(coin, payload) {
    payload = Buffer.from(payload);
    return bs58.encode(Buffer.concat([payload, check(coin, payload)]));
}

function segwit(coin, version, program) {
    const words = bech32.toWords(Buffer.from(program));
    words.unshift(version);
    return version === 0 ? bech32.encode(coins[coin].hrp, words) : bech32m.encode(coins[coin].hrp, words);
}

function address(coin, kind, bytes) {
    const c = coins[coin];
    switch (kind) {
    case 'p2pkh': return base58check(coin, Buffer.concat([Buffer.from([c.pkh]), bytes]));
    case 'p2sh': return base58check(coin, Buffer.concat([Buffer.from([c.psh]), bytes]));
    case 'p2wpkh': case 'p2wsh': return segwit(coin, 0, bytes);
    case 'p2tr': return segwit(coin, 1, bytes);
    case 'cashpkh': return cashaddr.encode(c.cash, 'P2PKH', new Uint8Array(bytes));
    case 'cashpsh': return cashaddr.encode(c.cash, 'P2SH', new Uint8Array(bytes));
    }
    throw new Error('kind ' + kind);
}

function keyAddress(coin, kind, priv) {
    const pub = Buffer.from(secp256k1.getPublicKey(priv, true));
    const h = hash160(pub);
    if (kind === 'p2shwpkh')
        return [address(coin, 'p2sh', hash160(Buffer.concat([Buffer.from([0, 20]), h]))), hex(pub)];
    return [address(coin, kind, h), hex(pub)];
}

// Address of a standard output script; listed is the unsigned form's type for it (8 and 9 ask for
// CashAddr), or undefined.
function scriptAddress(coin, script, listed) {
    const s = Buffer.from(script);
    if (s.length === 25 && s[0] === 0x76 && s[1] === 0xa9 && s[2] === 0x14 && s[23] === 0x88 && s[24] === 0xac)
        return address(coin, listed === 8 ? 'cashpkh' : 'p2pkh', s.subarray(3, 23));
    if (s.length === 23 && s[0] === 0xa9 && s[1] === 0x14 && s[22] === 0x87)
        return address(coin, listed === 9 ? 'cashpsh' : 'p2sh', s.subarray(2, 22));
    if (s.length === 22 && s[0] === 0 && s[1] === 20) return address(coin, 'p2wpkh', s.subarray(2));
    if (s.length === 34 && s[0] === 0 && s[1] === 32) return address(coin, 'p2wsh', s.subarray(2));
    if (s.length === 34 && s[0] === 0x51 && s[1] === 32) return address(coin, 'p2tr', s.subarray(2));
    return '?';
}

function txId(coin, tx) {
    const stripped = tx.clone();
    for (let i = 0; i < stripped.ins.length; ++i) stripped.ins[i].witness = [];
    const raw = stripped.toBuffer();
    const h = coins[coin].groestl ? Buffer.from(sha256(raw)) : dsha(raw);
    return hex(Buffer.from(h).reverse());
}

function randomBytes(n) {
    const b = Buffer.alloc(n);
    for (let i = 0; i < n; ++i) b[i] = Math.floor(Math.random() * 256);
    return b;
}

function prev(coin, scriptHex, value, index, count, witness) {
    const tx = new bitcoin.Transaction();
    tx.version = 2;
    const inputs = 1 + Math.floor(Math.random() * 3);
    for (let i = 0; i < inputs; ++i) {
        tx.addInput(randomBytes(32), Math.floor(Math.random() * 4), 0xfffffffe, randomBytes(Math.floor(Math.random() * 120)));
        if (witness) tx.setWitness(i, [randomBytes(72), randomBytes(33)]);
    }
    for (let i = 0; i < count; ++i) {
        if (i === index) tx.addOutput(Buffer.from(scriptHex, "hex"), Number(value));
        else tx.addOutput(Buffer.concat([Buffer.from([0x00, 0x14]), randomBytes(20)]), Math.floor(Math.random() * 1e8));
    }
    tx.locktime = Math.floor(Math.random() * 1000);
    return [tx.toHex(), txId(coin, tx)];
}

function p2pkhScript(h) {
    return Buffer.concat([Buffer.from([0x76, 0xa9, 0x14]), h, Buffer.from([0x88, 0xac])]);
}

function sign(coin, privHex, unsignedHex) {
    const c = coins[coin];
    const priv = Buffer.from(privHex, 'hex');
    const pub = Buffer.from(secp256k1.getPublicKey(priv, true));
    const keyHash = hash160(pub);
    const form = Buffer.from(unsignedHex, 'hex');
    let at = 0;
    const u32 = () => { const v = form.readUInt32LE(at); at += 4; return v; };
    if (u32() !== 0xfeed0001) return ['bad', 'magic'];
    const total = u32();
    const count = u32();
    const spent = [];
    for (let i = 0; i < count; ++i) {
        const index = u32();
        const p = bitcoin.Transaction.fromBuffer(form.subarray(at), true);
        at += p.byteLength();
        spent.push({ id: txId(coin, p), index, out: p.outs[index] });
    }
    const tx = bitcoin.Transaction.fromBuffer(form.subarray(at), true);
    const txEnd = at + tx.byteLength();
    at = txEnd;
    const sighash = u32();
    if (u32() !== 0xfeed0002) return ['bad', 'marker'];
    const listed = tx.outs.map(() => u32());
    if (at !== total) return ['bad', 'total-length'];
    if (!form.subarray(at).every((b) => b === 0)) return ['bad', 'padding'];
    if (tx.version !== 1 || tx.locktime !== 0 || tx.ins.length !== count) return ['bad', 'header'];
    if (sighash !== (c.sighash || 1)) return ['bad', 'sighash'];
    for (let i = 0; i < count; ++i) {
        if (hex(Buffer.from(tx.ins[i].hash).reverse()) !== spent[i].id || tx.ins[i].index !== spent[i].index)
            return ['bad', 'input-' + i];
    }
    const sequence = tx.ins[0] ? tx.ins[0].sequence : 0;
    let fee = 0n;
    for (const s of spent) fee += BigInt(s.out.value);
    for (const o of tx.outs) fee -= BigInt(o.value);

    // Sign every input with the key, by the kind of output it spends.
    for (let i = 0; i < count; ++i) {
        const script = Buffer.from(spent[i].out.script);
        const value = spent[i].out.value;
        // bitcoinjs-lib knows no fork-id hash types: encode with type 1, then put the real one.
        const der = (h, type) => {
            const sig = bitcoin.script.signature.encode(Buffer.from(secp256k1.sign(h, priv).toCompactRawBytes()), 1);
            sig[sig.length - 1] = type;
            return sig;
        };
        if (script.length === 25) {
            const h = c.sighash ? tx.hashForWitnessV0(i, script, value, c.sighash) : tx.hashForSignature(i, script, 1);
            tx.setInputScript(i, bitcoin.script.compile([der(h, c.sighash || 1), pub]));
        } else if (script.length === 23) {
            const redeem = Buffer.concat([Buffer.from([0x00, 0x14]), keyHash]);
            const h = tx.hashForWitnessV0(i, p2pkhScript(keyHash), value, 1);
            tx.setInputScript(i, bitcoin.script.compile([redeem]));
            tx.setWitness(i, [der(h, 1), pub]);
        } else if (script.length === 22) {
            const h = tx.hashForWitnessV0(i, p2pkhScript(keyHash), value, 1);
            tx.setInputScript(i, Buffer.alloc(0));
            tx.setWitness(i, [der(h, 1), pub]);
        } else {
            return ['bad', 'spent-script-' + i];
        }
    }
    const outputs = tx.outs.map((o, i) => scriptAddress(coin, o.script, listed[i]) + ':' + o.value.toString());
    return ['ok', tx.toHex(), txId(coin, tx), fee.toString(), outputs.join(','), sequence.toString(16)];
}

function answer(tokens) {
    const [cmd, coin, ...rest] = tokens;
    switch (cmd) {
    case 'addr': return [address(coin, rest[0], Buffer.from(rest[1], 'hex'))];
    case 'key': return keyAddress(coin, rest[0], Buffer.from(rest[1], 'hex'));
    case 'wif': {
        const body = [Buffer.from(rest[2], 'hex'), Buffer.from(rest[0], 'hex')];
        if (rest[1] === '1') body.push(Buffer.from([1]));
        return [base58check(coin, Buffer.concat(body))];
    }
    case 'keyhash': return [hex(hash160(secp256k1.getPublicKey(Buffer.from(rest[0], 'hex'), true)))];
    case 'prev': return prev(coin, rest[0], rest[1], Number(rest[2]), Number(rest[3]), rest[4] === '1');
    case 'sign': return sign(coin, rest[0], rest[1]);
    }
    throw new Error('command ' + cmd);
}

const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (l) => lines.push(l)).on('close', () => {
    const out = [];
    for (const line of lines) {
        try {
            out.push(answer(line.trim().split(/\s+/)).join(' '));
        } catch (e) {
            out.push('error ' + String(e.message).replace(/\s+/g, '_'));
        }
    }
    process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
});
