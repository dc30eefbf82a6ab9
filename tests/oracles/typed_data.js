// EIP-712 hashes from @metamask/eth-sig-util (version 4 encoding). One case per line:
//   JSON typed data        -> "<domain separator hex> <message struct hash hex>", or "error"
//   "random <seed> <count>" -> count lines "<JSON typed data>\t<domain hex>\t<message hex>" of
//                             random typed data (nested structs, every atomic type)
const { TypedDataUtils, SignTypedDataVersion } = require('@metamask/eth-sig-util');

const V4 = SignTypedDataVersion.V4;

function hashes(data) {
  const domain = TypedDataUtils.hashStruct('EIP712Domain', data.domain, data.types, V4).toString('hex');
  const message = TypedDataUtils.hashStruct(data.primaryType, data.message, data.types, V4).toString('hex');
  return domain + ' ' + message;
}

// xorshift64*, so that a seed repeats a run.
function generator(seed) {
  let s = BigInt.asUintN(64, BigInt(seed) || 1n);
  const next = () => {
    s ^= s >> 12n; s ^= BigInt.asUintN(64, s << 25n); s ^= s >> 27n;
    return BigInt.asUintN(64, s * 0x2545F4914F6CDD1Dn);
  };
  const below = (n) => Number(next() % BigInt(n));
  return { next, below };
}

function randomTyped(rng) {
  const hex = (n) => { let t = ''; for (let i = 0; i < n; ++i) t += (rng.below(256)).toString(16).padStart(2, '0'); return t; };
  const nameChars = 'abcXYZ_\u00e9\u4e16';
  const word = (chars = nameChars) => { let t = ''; const n = 1 + rng.below(6); for (let i = 0; i < n; ++i) t += chars[rng.below(chars.length)]; return t; };
  // Type names are identifiers: the reference finds a member's struct type by its leading word
  // characters.
  const typeChars = 'abcXYZ_09';
  const textChars = ['a', 'Z', ' ', '"', '\\', '\n', '\u00fc', '\u20ac', '\u{1F600}', '0'];
  const text = () => { let t = ''; const n = rng.below(12); for (let i = 0; i < n; ++i) t += textChars[rng.below(textChars.length)]; return t; };
  const bigRandom = (bits) => { let v = 0n; for (let i = 0; i < bits; i += 64) v = (v << 64n) | rng.next(); return BigInt.asUintN(bits, v) >> BigInt(rng.below(bits)); };

  const typeCount = 1 + rng.below(4);
  const names = [];
  while (names.length < typeCount) { const n = 'T' + word(typeChars); if (!names.includes(n)) names.push(n); }
  const types = { EIP712Domain: [] };
  const domainFields = [['name', 'string'], ['version', 'string'], ['chainId', 'uint256'], ['verifyingContract', 'address'], ['salt', 'bytes32']];
  const domain = {};
  for (const [n, t] of domainFields) {
    if (rng.below(2)) continue;
    types.EIP712Domain.push({ name: n, type: t });
  }
  // Struct i may refer to structs after it only, so every value is finite.
  const valueOf = (type, depth) => {
    if (names.includes(type)) return makeStruct(type, depth + 1);
    if (type === 'string') return text();
    if (type === 'bytes') return '0x' + hex(rng.below(40));
    if (type === 'address') { const a = hex(20); return '0x' + (rng.below(2) ? a.toUpperCase() : a); }
    if (type === 'bool') return rng.below(2) === 1;
    if (type.startsWith('bytes')) return '0x' + hex(1 + rng.below(Number(type.slice(5))));
    const signed = type.startsWith('int');
    const bits = Number(type.slice(signed ? 3 : 4));
    let v = bigRandom(signed ? bits - 1 : bits);
    if (signed && rng.below(2)) v = -v - (rng.below(2) ? 1n : 0n);
    const form = rng.below(3);
    if (form === 0 && v >= -(2n ** 53n - 1n) && v <= 2n ** 53n - 1n) return Number(v);
    if (form === 1 && v >= 0n) return '0x' + v.toString(16);
    return v.toString();
  };
  const atomic = () => {
    const k = rng.below(7);
    if (k === 0) return 'string';
    if (k === 1) return 'bytes';
    if (k === 2) return 'address';
    if (k === 3) return 'bool';
    if (k === 4) return 'bytes' + (1 + rng.below(32));
    return (k === 5 ? 'uint' : 'int') + 8 * (1 + rng.below(32));
  };
  for (let i = 0; i < names.length; ++i) {
    const members = [];
    const count = 1 + rng.below(5);
    const used = new Set();
    for (let m = 0; m < count; ++m) {
      let n = word(); while (used.has(n)) n += 'x'; used.add(n);
      const later = names.slice(i + 1);
      const t = later.length && rng.below(4) === 0 ? later[rng.below(later.length)] : atomic();
      members.push({ name: n, type: t });
    }
    types[names[i]] = members;
  }
  function makeStruct(type, depth) {
    const out = {};
    for (const m of types[type]) {
      if (names.includes(m.type) && rng.below(5) === 0) continue; // a missing struct is zeros
      out[m.name] = valueOf(m.type, depth);
    }
    return out;
  }
  for (const f of types.EIP712Domain) domain[f.name] = f.name === 'chainId' ? 1 : valueOf(f.type, 0);
  return { types, primaryType: names[0], domain, message: makeStruct(names[0], 0) };
}

const input = require('fs').readFileSync(0, 'utf8').split('\n');
if (input[input.length - 1] === '') input.pop();
const out = [];
for (const line of input) {
  if (line.startsWith('random ')) {
    const [, seed, count] = line.split(' ');
    const rng = generator(seed);
    for (let i = 0; i < Number(count); ++i) {
      const data = randomTyped(rng);
      out.push(JSON.stringify(data) + '\t' + hashes(data).replace(' ', '\t'));
    }
    continue;
  }
  try {
    out.push(hashes(JSON.parse(line)));
  } catch (e) {
    out.push('error');
  }
}
process.stdout.write(out.map((l) => l + '\n').join(''));
