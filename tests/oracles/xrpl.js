// XRP Ledger reference: ripple-address-codec for classic addresses and X-addresses,
// ripple-binary-codec for the binary transaction format and the transaction id.
// Input lines:
//   "addr ACCOUNTHEX TAG|none"  -> "CLASSIC XADDRESS" (main network X-address with or without tag)
//   "dec TEXT"                  -> "classic ACCOUNTHEX" | "x ACCOUNTHEX TAG|none TEST" | "ERR"
//   "tx HEX"                    -> the fields of the decoded transaction, then its canonical
//                                  re-encoding and the id of the form with Flags bit 0 cleared:
//                                  "TYPE FLAGS SEQ TAG|- LLS|- AMOUNT FEE PUBKEY SIG|- ACCOUNT DEST HEX ID"
//                                  or "ERR"
const readline = require('readline');
const address = require('ripple-address-codec');
const binary = require('ripple-binary-codec');
const { transactionID } = require('ripple-binary-codec/dist/hashes');

function answer(line) {
  const [op, a, b] = line.split(' ');
  try {
    if (op === 'addr') {
      const id = Buffer.from(a, 'hex');
      const tag = b === 'none' ? false : Number(b);
      return address.encodeAccountID(id) + ' ' + address.encodeXAddress(id, tag, false);
    }
    if (op === 'dec') {
      if (address.isValidClassicAddress(a))
        return 'classic ' + Buffer.from(address.decodeAccountID(a)).toString('hex');
      if (address.isValidXAddress(a)) {
        const x = address.decodeXAddress(a);
        return 'x ' + Buffer.from(x.accountId).toString('hex') + ' ' + (x.tag === false ? 'none' : String(x.tag)) +
          ' ' + (x.test ? 1 : 0);
      }
      return 'ERR';
    }
    if (op === 'tx') {
      const tx = binary.decode(a);
      const fields = [tx.TransactionType, String(tx.Flags >>> 0), String(tx.Sequence),
        tx.DestinationTag === undefined ? '-' : String(tx.DestinationTag),
        tx.LastLedgerSequence === undefined ? '-' : String(tx.LastLedgerSequence),
        tx.Amount, tx.Fee, tx.SigningPubKey, tx.TxnSignature === undefined ? '-' : tx.TxnSignature,
        tx.Account, tx.Destination];
      const reencoded = binary.encode(tx);
      const ledgerForm = Object.assign({}, tx, { Flags: (tx.Flags & ~1) >>> 0 });
      const id = transactionID(Buffer.from(binary.encode(ledgerForm), 'hex')).toHex();
      return fields.join(' ') + ' ' + reencoded + ' ' + id;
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
