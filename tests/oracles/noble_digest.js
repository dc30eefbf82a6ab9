// Reference digests from @noble/hashes and groestl-hash-js. One case per line: "NAME HEX" with
// NAME one of keccak_256, ripemd160, blake2b-N (digest length N) or groestl512. Answers the
// digest in lower-case hex, one line per case.
const { keccak_256 } = require('@noble/hashes/sha3');
const { ripemd160 } = require('@noble/hashes/ripemd160');
const { blake2b } = require('@noble/hashes/blake2b');
const { bytesToHex, hexToBytes } = require('@noble/hashes/utils');
const groestl = require('groestl-hash-js');

const input = require('fs').readFileSync(0, 'utf8').split('\n');
if (input[input.length - 1] === '') input.pop();
const out = [];
for (const line of input) {
  const space = line.indexOf(' ');
  const name = space < 0 ? line : line.slice(0, space);
  const data = hexToBytes(space < 0 ? '' : line.slice(space + 1));
  if (name === 'keccak_256') out.push(bytesToHex(keccak_256(data)));
  else if (name === 'ripemd160') out.push(bytesToHex(ripemd160(data)));
  else if (name.startsWith('blake2b-')) out.push(bytesToHex(blake2b(data, { dkLen: Number(name.slice(8)) })));
  else if (name === 'groestl512') out.push(groestl.groestl512(Array.from(data), 1, 0));
  else throw new Error('unknown digest ' + name);
}
process.stdout.write(out.map((l) => l + '\n').join(''));
