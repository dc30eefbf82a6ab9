// Reference answers for the Polkadot and Kusama rules, from @polkadot/util-crypto, @polkadot/util
// and @polkadot/types. One command per input line, one answer line each (hexadecimal in lower case
// without "0x", "ERR <message>" when the library refuses):
//   ss58 PREFIX KEY32      -> the SS58 text of the key
//   decode PREFIX TEXT     -> the key of an SS58 text of that prefix
//   compact N              -> the SCALE compact encoding of N
//   era PERIOD BLOCK       -> the two-byte mortal era of a period at a block number
//   payload EXT BYTES [PREFIX]
//                          -> an unsigned transfer (signing payload, the tagged call table, zero bytes) read
//                             back: PALLET CALL DEST AMOUNT PERIOD PHASE NONCE TIP SPEC TXVERSION GENESIS
//                             BLOCKHASH TABLE; EXT "mode" when the metadata-hash extension is in use,
//                             "plain" when not; DEST as SS58 text of PREFIX (0, Polkadot, when left out)
const readline = require('readline');
const { encodeAddress, decodeAddress, checkAddress } = require('@polkadot/util-crypto');
const { compactToU8a, compactFromU8a, u8aToHex, hexToU8a, u8aEq } = require('@polkadot/util');
const { TypeRegistry } = require('@polkadot/types');

const registry = new TypeRegistry();
const hex = (u8a) => u8aToHex(u8a).slice(2);

const baseExtensions = ['CheckSpecVersion', 'CheckTxVersion', 'CheckGenesis', 'CheckMortality', 'CheckNonce',
  'CheckWeight', 'ChargeTransactionPayment'];
const payloadRegistries = {};
for (const [name, extensions] of [['plain', baseExtensions], ['mode', [...baseExtensions, 'CheckMetadataHash']]]) {
  payloadRegistries[name] = new TypeRegistry();
  payloadRegistries[name].setSignedExtensions(extensions);
}
const trailerTag = hexToU8a('0x0100edfe');

function payload(extensions, text, prefix) {
  const reg = payloadRegistries[extensions];
  if (!reg) throw new Error('unknown extension set ' + extensions);
  const bytes = hexToU8a('0x' + text);
  const p = reg.createType('ExtrinsicPayload', bytes, { version: 4 });
  const end = p.toU8a().length;
  if (!u8aEq(bytes.subarray(end, end + 4), trailerTag)) throw new Error('no call table after the payload');
  const [offset, tableLength] = compactFromU8a(bytes.subarray(end + 4));
  const tableEnd = end + 4 + offset + tableLength.toNumber();
  if (tableEnd > bytes.length) throw new Error('call table beyond the end');
  const table = bytes.subarray(end + 4 + offset, tableEnd);
  if (bytes.subarray(tableEnd).some((b) => b !== 0)) throw new Error('bytes after the call table');
  const method = p.method.toU8a(true);
  const call = reg.createType('(u8,u8,MultiAddress,Compact<u128>)', method);
  if (call.encodedLength !== method.length) throw new Error('call longer than a transfer');
  if (call[2].type !== 'Id') throw new Error('destination not an account id');
  if (!p.era.isMortalEra) throw new Error('immortal era');
  const era = p.era.asMortalEra;
  return [call[0].toNumber(), call[1].toNumber(), encodeAddress(call[2].value.toU8a(), prefix), call[3].unwrap().toString(),
    era.period.toString(), era.phase.toString(), p.nonce.unwrap().toString(), p.tip.unwrap().toString(),
    p.specVersion.toString(), p.transactionVersion.toString(), hex(p.genesisHash), hex(p.blockHash),
    hex(table)].join(' ');
}

function answer(words) {
  switch (words[0]) {
    case 'ss58':
      return encodeAddress(hexToU8a('0x' + words[2]), Number(words[1]));
    case 'decode': {
      const [ok, error] = checkAddress(words[2], Number(words[1]));
      if (!ok) throw new Error(error);
      return hex(decodeAddress(words[2]));
    }
    case 'compact':
      return hex(compactToU8a(BigInt(words[1])));
    case 'payload':
      return payload(words[1], words[2], words.length > 3 ? Number(words[3]) : 0);
    case 'era':
      return hex(registry.createType('ExtrinsicEra', { current: Number(words[2]), period: Number(words[1]) }).toU8a());
    default:
      throw new Error('unknown command ' + words[0]);
  }
}

const rl = readline.createInterface({ input: process.stdin });
const lines = [];
rl.on('line', (line) => lines.push(line));
rl.on('close', () => {
  for (const line of lines) {
    try {
      console.log(answer(line.trim().split(/\s+/)));
    } catch (e) {
      console.log('ERR ' + String(e.message || e).replace(/\s+/g, ' '));
    }
  }
});
