// Submitted transactions as the node receives them, checked with the reference libraries.
// Input lines:
//   "xrp-make N"          -> hex of a random signed XRP Ledger Payment (ripple-binary-codec)
//   "sol-make N"          -> hex of a random signed Solana transfer (@solana/web3.js)
//   "xrp-check BODYHEX TXHEX" -> "ok" when the JSON-RPC body is a "submit" whose tx_blob decodes to
//                                the same transaction, else a reason
//   "sol-check BODYHEX TXHEX" -> "ok" when the body is a "sendTransaction" whose base64 text is
//                                the same transaction with valid signatures, else a reason
'use strict';
const readline = require('readline');
const crypto = require('crypto');
const binary = require('ripple-binary-codec');
const address = require('ripple-address-codec');
const web3 = require('@solana/web3.js');

function randomXrp() {
  const r = (n) => crypto.randomBytes(n);
  const tx = {
    TransactionType: 'Payment',
    Flags: 0x80000000,
    Sequence: r(4).readUInt32BE(0),
    Amount: String(BigInt('0x' + r(7).toString('hex')) % 100000000000000000n),
    Fee: String(10 + r(2).readUInt16BE(0)),
    SigningPubKey: '02' + r(32).toString('hex').toUpperCase(),
    TxnSignature: '3045022100' + r(32).toString('hex').toUpperCase() + '0220' + r(32).toString('hex').toUpperCase(),
    Account: address.encodeAccountID(r(20)),
    Destination: address.encodeAccountID(r(20)),
  };
  if (r(1)[0] & 1)
    tx.DestinationTag = r(4).readUInt32BE(0);
  if (r(1)[0] & 1)
    tx.LastLedgerSequence = r(4).readUInt32BE(0);
  return binary.encode(tx);
}

function randomSol() {
  const from = web3.Keypair.generate();
  const tx = new web3.Transaction({ feePayer: from.publicKey, recentBlockhash: web3.Keypair.generate().publicKey.toBase58() });
  tx.add(web3.SystemProgram.transfer({ fromPubkey: from.publicKey, toPubkey: web3.Keypair.generate().publicKey,
    lamports: BigInt('0x' + crypto.randomBytes(6).toString('hex')) }));
  tx.sign(from);
  return tx.serialize().toString('hex');
}

function checkXrp(body, hex) {
  const request = JSON.parse(Buffer.from(body, 'hex').toString('utf8'));
  if (request.method !== 'submit' || !Array.isArray(request.params) || request.params.length !== 1)
    return 'not a submit request';
  const blob = request.params[0].tx_blob;
  if (blob !== blob.toUpperCase())
    return 'blob not upper case';
  const sent = binary.decode(blob);
  const made = binary.decode(hex);
  if (JSON.stringify(sent) !== JSON.stringify(made))
    return 'different transaction';
  return binary.encode(sent) === hex.toUpperCase() ? 'ok' : 'different bytes';
}

function checkSol(body, hex) {
  const request = JSON.parse(Buffer.from(body, 'hex').toString('utf8'));
  if (request.jsonrpc !== '2.0' || request.method !== 'sendTransaction' || request.params.length !== 2 ||
      request.params[1].encoding !== 'base64')
    return 'not a base64 sendTransaction request';
  const bytes = Buffer.from(request.params[0], 'base64');
  const tx = web3.Transaction.from(bytes);
  if (!tx.verifySignatures())
    return 'signatures do not verify';
  return bytes.toString('hex') === hex && tx.serialize().toString('hex') === hex ? 'ok' : 'different bytes';
}

function answer(line) {
  const [op, a, b] = line.split(' ');
  try {
    switch (op) {
    case 'xrp-make': return randomXrp();
    case 'sol-make': return randomSol();
    case 'xrp-check': return checkXrp(a, b);
    case 'sol-check': return checkSol(a, b);
    }
  } catch (e) {
    return 'ERR ' + String(e.message || e).replace(/\n/g, ' ');
  }
  return 'ERR';
}

const out = [];
readline.createInterface({ input: process.stdin, crlfDelay: Infinity })
  .on('line', (line) => out.push(answer(line)))
  .on('close', () => process.stdout.write(out.map((l) => l + '\n').join('')));
