// Stellar reference: @stellar/stellar-base for account keys (StrKey), the signature payload that
// the device signs, the broadcast envelope and the transaction hash.
// Input lines:
//   "addr KEYHEX"     -> the account text
//   "chk TEXT"        -> "1" when the text is a valid account key, else "0"
//   "unsigned HEX"    -> the fields of a signature payload (below) or "ERR"
//   "signed HEX"      -> the fields of an envelope, then its hash, or "ERR"
// Fields: "NETWORKHEX|- SOURCE FEE SEQ MEMOTYPE MEMOVALUE|- OPS OPTYPE DEST AMOUNT SIGCOUNT"
const readline = require('readline');
const { StrKey, xdr, Transaction, Networks } = require('@stellar/stellar-base');

function memoFields(memo) {
  const kind = memo.switch().name;
  if (kind === 'memoNone') return ['0', '-'];
  if (kind === 'memoText') return ['1', Buffer.from(memo.text()).toString('hex') || '-'];
  if (kind === 'memoId') return ['2', memo.id().toString()];
  return [kind, '-'];
}

function operationFields(ops) {
  const op = ops[0];
  if (op.sourceAccount() !== null && op.sourceAccount() !== undefined) return ['has-source'];
  const body = op.body();
  const kind = body.switch().name;
  if (kind === 'createAccount') {
    const c = body.createAccountOp();
    return ['0', StrKey.encodeEd25519PublicKey(c.destination().ed25519()), c.startingBalance().toString()];
  }
  if (kind === 'payment') {
    const p = body.paymentOp();
    if (p.asset().switch().name !== 'assetTypeNative') return ['not-native'];
    return ['1', StrKey.encodeEd25519PublicKey(p.destination().ed25519()), p.amount().toString()];
  }
  return [kind];
}

function bodyFields(network, source, tx, sigCount) {
  const fields = [network, StrKey.encodeEd25519PublicKey(source), String(tx.fee()), tx.seqNum().toString()];
  fields.push(...memoFields(tx.memo()));
  fields.push(String(tx.operations().length));
  fields.push(...operationFields(tx.operations()));
  fields.push(String(sigCount));
  return fields;
}

function answer(line) {
  const [op, a] = line.split(' ');
  try {
    if (op === 'addr') return StrKey.encodeEd25519PublicKey(Buffer.from(a, 'hex'));
    if (op === 'chk') return StrKey.isValidEd25519PublicKey(a || '') ? '1' : '0';
    if (op === 'unsigned') {
      const payload = xdr.TransactionSignaturePayload.fromXDR(Buffer.from(a, 'hex'));
      const tagged = payload.taggedTransaction();
      if (tagged.switch().name !== 'envelopeTypeTx') return 'ERR';
      const tx = tagged.tx();
      if (tx.cond().switch().name !== 'precondNone') return 'ERR';
      return bodyFields(payload.networkId().toString('hex'), tx.sourceAccount().ed25519(), tx, 0).join(' ');
    }
    if (op === 'signed') {
      const envelope = xdr.TransactionEnvelope.fromXDR(Buffer.from(a, 'hex'));
      if (envelope.switch().name !== 'envelopeTypeTxV0') return 'ERR';
      const v0 = envelope.v0();
      const tx = v0.tx();
      if (tx.timeBounds() !== null && tx.timeBounds() !== undefined) return 'ERR';
      const fields = bodyFields('-', tx.sourceAccountEd25519(), tx, v0.signatures().length);
      const hash = new Transaction(envelope, Networks.PUBLIC).hash().toString('hex');
      return fields.join(' ') + ' ' + hash;
    }
  } catch (e) {
    return 'ERR';
  }
  return 'ERR';
}

const out = [];
const rl = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
rl.on('line', (line) => out.push(answer(line)));
rl.on('close', () => process.stdout.write(out.map((l) => l + '\n').join('')));
