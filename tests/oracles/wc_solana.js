// Solana transactions as a dApp hands them over WalletConnect, from @solana/web3.js: a transfer
// with a memo, signed by a fee payer made from a seed. One command per input line, one JSON line
// each:
//   legacy SEED   -> a legacy Transaction
//   v0 SEED       -> a VersionedTransaction whose recipient comes from an address lookup table
// The answer: "base64" (the serialized transaction), "feePayer" (base58), "blockhash" (hex),
// "signatures", "accountKeys" (hex), "header" (three counts), "instructions" (each "keys" and
// "data" in hex, as the message holds them: for legacy the account keys with the program id last,
// for v0 the account index bytes and the program index byte), "lookups" (hex of the address table
// lookups from their count on; "" for legacy) and, for legacy, "shape": the same transaction in
// the dApp's instruction form (feePayer, recentBlockhash, instructions with programId, keys and
// data as numbers, signatures with a null or {"data": [...]} signature).
'use strict';
const web3 = require('@solana/web3.js');
const readline = require('readline');

const hex = (bytes) => Buffer.from(bytes).toString('hex');
const MEMO = new web3.PublicKey('MemoSq4gqABAXKb96qnH8TysNcWxMyWCqXgDLGmfcHr');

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

function seeded(seed, tag) {
    const bytes = new Uint8Array(32);
    for (let i = 0; i < 32; ++i) bytes[i] = (seed * 31 + tag * 17 + i * 7) & 0xff;
    return bytes;
}

function parts(seed) {
    const payer = web3.Keypair.fromSeed(seeded(seed, 1));
    const to = web3.Keypair.fromSeed(seeded(seed, 2)).publicKey;
    const blockhash = new web3.PublicKey(seeded(seed, 3)).toBase58();
    const instructions = [
        web3.SystemProgram.transfer({ fromPubkey: payer.publicKey, toPubkey: to, lamports: 1000 + seed }),
        new web3.TransactionInstruction({
            keys: [{ pubkey: payer.publicKey, isSigner: true, isWritable: false }],
            programId: MEMO,
            data: Buffer.from('memo ' + seed),
        }),
    ];
    return { payer, to, blockhash, instructions };
}

function describe(message, serialized, payer, legacy) {
    const keys = message.staticAccountKeys;
    return {
        base64: Buffer.from(serialized).toString('base64'),
        feePayer: payer.publicKey.toBase58(),
        blockhash: hex(new web3.PublicKey(message.recentBlockhash).toBytes()),
        accountKeys: keys.map((k) => hex(k.toBytes())),
        header: [message.header.numRequiredSignatures, message.header.numReadonlySignedAccounts,
            message.header.numReadonlyUnsignedAccounts],
        instructions: message.compiledInstructions.map((ix) => ({
            keys: legacy
                ? ix.accountKeyIndexes.map((i) => hex(keys[i].toBytes())).concat([hex(keys[ix.programIdIndex].toBytes())])
                : [hex(ix.accountKeyIndexes), hex([ix.programIdIndex])],
            data: hex(ix.data),
        })),
        lookups: legacy ? '' : hex([].concat(compact(message.addressTableLookups.length),
            ...message.addressTableLookups.map((l) => [...l.accountKey.toBytes(), ...compact(l.writableIndexes.length),
                ...l.writableIndexes, ...compact(l.readonlyIndexes.length), ...l.readonlyIndexes]))),
    };
}

function legacy(seed) {
    const { payer, blockhash, instructions } = parts(seed);
    const tx = new web3.Transaction({ feePayer: payer.publicKey, recentBlockhash: blockhash }).add(...instructions);
    tx.sign(payer);
    const message = tx.compileMessage();
    const out = describe(message, tx.serialize(), payer, true);
    out.signatures = tx.signatures.map((s) => hex(s.signature));
    out.shape = {
        feePayer: payer.publicKey.toBase58(),
        recentBlockhash: blockhash,
        instructions: tx.instructions.map((ix) => ({
            programId: ix.programId.toBase58(),
            keys: ix.keys.map((k) => ({ pubkey: k.pubkey.toBase58(), isSigner: k.isSigner, isWritable: k.isWritable })),
            data: Array.from(ix.data),
        })),
        signatures: tx.signatures.map((s) => ({ publicKey: s.publicKey.toBase58(),
            signature: { type: 'Buffer', data: Array.from(s.signature) } })),
    };
    return out;
}

function v0(seed) {
    const { payer, to, blockhash, instructions } = parts(seed);
    const table = new web3.AddressLookupTableAccount({
        key: new web3.PublicKey(seeded(seed, 4)),
        state: { deactivationSlot: BigInt('18446744073709551615'), lastExtendedSlot: 0, lastExtendedSlotStartIndex: 0,
            authority: undefined, addresses: [new web3.PublicKey(seeded(seed, 5)), to] },
    });
    const message = new web3.TransactionMessage({ payerKey: payer.publicKey, recentBlockhash: blockhash, instructions })
        .compileToV0Message([table]);
    const tx = new web3.VersionedTransaction(message);
    tx.sign([payer]);
    const out = describe(message, tx.serialize(), payer, false);
    out.signatures = tx.signatures.map((s) => hex(s));
    return out;
}

const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (line) => {
    const [command, seedText] = line.trim().split(' ');
    const seed = Number(seedText);
    try {
        lines.push(JSON.stringify(command === 'v0' ? v0(seed) : legacy(seed)));
    } catch (e) {
        lines.push('ERR ' + String(e.message).replace(/\s+/g, ' '));
    }
}).on('close', () => process.stdout.write(lines.join('\n') + '\n'));
