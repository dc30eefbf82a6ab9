// Reference answers for the Polkadot and Kusama rules, from @polkadot/util-crypto, @polkadot/util
// and @polkadot/types. One command per input line, one answer line each (hexadecimal in lower case
// without "0x", "ERR <message>" when the library refuses):
//   ss58 PREFIX KEY32      -> the SS58 text of the key
//   decode PREFIX TEXT     -> the key of an SS58 text of that prefix
//   compact N              -> the SCALE compact encoding of N
//   era PERIOD BLOCK       -> the two-byte mortal era of a period at a block number
const readline = require('readline');
const { encodeAddress, decodeAddress, checkAddress } = require('@polkadot/util-crypto');
const { compactToU8a, u8aToHex, hexToU8a } = require('@polkadot/util');
const { TypeRegistry } = require('@polkadot/types');

const registry = new TypeRegistry();
const hex = (u8a) => u8aToHex(u8a).slice(2);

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
