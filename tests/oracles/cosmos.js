// Cosmos SDK reference (cosmjs-types, bech32, @noble/hashes). One case per line, binary as hex:
//   signdoc BYTES  -> the SignDoc as the reference decodes it (see describe), or "x"
//   txraw BYTES    -> the TxRaw's body and auth info the same way, then "|" and the signature
//   addr HRP KEY   -> bech32 address of RIPEMD-160(SHA-256(KEY)) under HRP
const { SignDoc, TxRaw, TxBody, AuthInfo } = require('cosmjs-types/cosmos/tx/v1beta1/tx');
const { MsgSend } = require('cosmjs-types/cosmos/bank/v1beta1/tx');
const { PubKey } = require('cosmjs-types/cosmos/crypto/secp256k1/keys');
const { bech32 } = require('bech32');
const { sha256 } = require('@noble/hashes/sha256');
const { ripemd160 } = require('@noble/hashes/ripemd160');
const readline = require('readline');

const hex = (a) => Buffer.from(a).toString('hex');

// chain|account|from|to|denom:amount|memo|timeout|typeurl|pubkey|mode|sequence|feedenom:fee|gas
function describe(bodyBytes, authBytes, chainId, accountNumber) {
  const body = TxBody.decode(bodyBytes);
  if (body.messages.length !== 1) return 'x';
  const msg = body.messages[0];
  const send = MsgSend.decode(msg.value);
  const auth = AuthInfo.decode(authBytes);
  const signer = auth.signerInfos[0];
  const key = PubKey.decode(signer.publicKey.value);
  const coin = send.amount[0];
  const fee = auth.fee.amount[0];
  return [chainId, accountNumber.toString(), send.fromAddress, send.toAddress, coin.denom + ':' + coin.amount,
          Buffer.from(body.memo, 'utf8').toString('hex'), body.timeoutHeight.toString(), msg.typeUrl + ',' +
          signer.publicKey.typeUrl, hex(key.key), signer.modeInfo.single.mode, signer.sequence.toString(),
          fee.denom + ':' + fee.amount, auth.fee.gasLimit.toString()].join('|');
}

function answer(line) {
  const [cmd, a, b] = line.split(' ');
  try {
    if (cmd === 'signdoc') {
      const doc = SignDoc.decode(Buffer.from(a, 'hex'));
      return describe(doc.bodyBytes, doc.authInfoBytes, doc.chainId, doc.accountNumber);
    }
    if (cmd === 'txraw') {
      const raw = TxRaw.decode(Buffer.from(a, 'hex'));
      return describe(raw.bodyBytes, raw.authInfoBytes, '', 0) + '|' + hex(raw.signatures[0]);
    }
    if (cmd === 'addr') {
      return bech32.encode(a, bech32.toWords(ripemd160(sha256(Buffer.from(b, 'hex')))));
    }
  } catch (e) {
    return 'x';
  }
  return 'x';
}

const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (l) => lines.push(l)).on('close', () => {
  process.stdout.write(lines.map(answer).join('\n') + (lines.length ? '\n' : ''));
});
