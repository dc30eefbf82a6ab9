// Solana reference answers from @solana/web3.js and @solana/spl-token, one case per line:
//   curve HEX32                          -> 1 or 0 (PublicKey.isOnCurve)
//   ata WALLET MINT                      -> the associated token account (base58), or ERR
//   msg HEX                              -> the message as VersionedMessage.deserialize reads it,
//                                           then serialized again (see describe below), or ERR
//   sol FROM TO LAMPORTS BLOCKHASH       -> the compiled legacy message of a System transfer (hex)
//                                           and the length of its transaction with one signature
//   tok FROM TO MINT AMOUNT BLOCKHASH C  -> the compiled legacy message of a token transfer (hex),
//                                           preceded by the receiver's account creation when C is 1,
//                                           then its instructions (see instructions below)
'use strict';
const web3 = require('@solana/web3.js');
const spl = require('@solana/spl-token');
const readline = require('readline');

const hex = (bytes) => Buffer.from(bytes).toString('hex');

function compact(n) {
    const out = [];
    for (;;) {
        let b = n & 0x7f;
        n >>= 7;
        if (n === 0) {
            out.push(b);
            return out;
        }
        out.push(b | 0x80);
    }
}

// ser=HEX v=VERSION h=A,B,C k=KEY,KEY b=BLOCKHASH i=PROGRAM/ACCOUNT.ACCOUNT/DATA;... l=LOOKUPS
function describe(message) {
    const header = message.header;
    const keys = message.staticAccountKeys.map((k) => hex(k.toBytes()));
    const instructions = message.compiledInstructions.map(
        (ix) => ix.programIdIndex + '/' + ix.accountKeyIndexes.join('.') + '/' + hex(ix.data));
    let lookups = [];
    if (message.version === 0) {
        lookups = lookups.concat(compact(message.addressTableLookups.length));
        for (const l of message.addressTableLookups) {
            lookups = lookups.concat(Array.from(l.accountKey.toBytes()), compact(l.writableIndexes.length),
                l.writableIndexes, compact(l.readonlyIndexes.length), l.readonlyIndexes);
        }
    }
    return ['ser=' + hex(message.serialize()), 'v=' + (message.version === 'legacy' ? -1 : message.version),
        'h=' + [header.numRequiredSignatures, header.numReadonlySignedAccounts,
            header.numReadonlyUnsignedAccounts].join(','),
        'k=' + keys.join(','), 'b=' + hex(new web3.PublicKey(message.recentBlockhash).toBytes()),
        'i=' + instructions.join(';'), 'l=' + hex(lookups)].join(' ');
}

// PROGRAM:KEY,KEY:DATA|... with keys in base58
function instructions(list) {
    return list.map((ix) => ix.programId.toBase58() + ':' + ix.keys.map((k) => k.pubkey.toBase58()).join(',')
        + ':' + hex(ix.data)).join('|');
}

function answer(line) {
    const f = line.split(' ');
    switch (f[0]) {
    case 'curve':
        return web3.PublicKey.isOnCurve(Buffer.from(f[1], 'hex')) ? '1' : '0';
    case 'ata':
        try {
            return spl.getAssociatedTokenAddressSync(new web3.PublicKey(f[2]), new web3.PublicKey(f[1])).toBase58();
        } catch (e) {
            return 'ERR';
        }
    case 'msg':
        try {
            return describe(web3.VersionedMessage.deserialize(Buffer.from(f[1], 'hex')));
        } catch (e) {
            return 'ERR';
        }
    case 'sol': {
        const from = new web3.PublicKey(f[1]);
        const ix = web3.SystemProgram.transfer({ fromPubkey: from, toPubkey: new web3.PublicKey(f[2]),
            lamports: BigInt(f[3]) });
        const message = new web3.TransactionMessage({ payerKey: from, recentBlockhash: f[4], instructions: [ix] })
            .compileToLegacyMessage();
        const tx = new web3.VersionedTransaction(message, [new Uint8Array(64)]);
        return hex(message.serialize()) + ' ' + tx.serialize().length;
    }
    case 'tok': {
        const from = new web3.PublicKey(f[1]);
        const to = new web3.PublicKey(f[2]);
        const mint = new web3.PublicKey(f[3]);
        const fromAccount = spl.getAssociatedTokenAddressSync(mint, from, true);
        const toAccount = spl.getAssociatedTokenAddressSync(mint, to, true);
        const list = [];
        if (f[6] === '1')
            list.push(spl.createAssociatedTokenAccountInstruction(from, toAccount, to, mint));
        list.push(spl.createTransferInstruction(fromAccount, toAccount, from, BigInt(f[4])));
        const message = new web3.TransactionMessage({ payerKey: from, recentBlockhash: f[5], instructions: list })
            .compileToLegacyMessage();
        return hex(message.serialize()) + ' ' + instructions(list);
    }
    default:
        return 'ERR';
    }
}

const out = [];
readline.createInterface({ input: process.stdin }).on('line', (line) => out.push(answer(line.trim())))
    .on('close', () => process.stdout.write(out.join('\n') + (out.length ? '\n' : '')));
