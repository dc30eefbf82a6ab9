// TON reference: @ton/core for addresses (user-friendly and raw) and for reading the bag of cells
// of a wallet transfer and the internal message in it.
// Input lines:
//   "dec TEXT"                 -> "WORKCHAIN HASHHEX BOUNCEABLE TESTONLY" ("-" for the flags of a
//                                 raw address) or "ERR"
//   "enc WORKCHAIN HASHHEX B"  -> the user-friendly URL-safe text, bounceable when B is 1
//   "boc HEX"                  -> the internal message of the root's reference:
//                                 "DEST BOUNCE IHRDISABLED COINS COMMENTHEX|-" or "ERR"
const readline = require('readline');
const { Address, Cell, loadMessageRelaxed } = require('@ton/core');

function answer(line) {
  const [op, a, b, c] = line.split(' ');
  try {
    if (op === 'dec') {
      if (Address.isFriendly(a)) {
        const f = Address.parseFriendly(a);
        return [f.address.workChain, f.address.hash.toString('hex'), f.isBounceable ? 1 : 0, f.isTestOnly ? 1 : 0].join(' ');
      }
      if (Address.isRaw(a)) {
        const r = Address.parseRaw(a);
        return [r.workChain, r.hash.toString('hex'), '-', '-'].join(' ');
      }
      return 'ERR';
    }
    if (op === 'enc')
      return new Address(Number(a), Buffer.from(b, 'hex')).toString({ urlSafe: true, bounceable: c === '1', testOnly: false });
    if (op === 'boc') {
      const roots = Cell.fromBoc(Buffer.from(a, 'hex'));
      if (roots.length !== 1 || roots[0].refs.length !== 1) return 'ERR';
      const message = loadMessageRelaxed(roots[0].refs[0].beginParse());
      const info = message.info;
      if (info.type !== 'internal' || info.src !== null) return 'ERR';
      const body = message.body.beginParse();
      let comment = '-';
      if (body.remainingBits > 0) {
        if (body.loadUint(32) !== 0) return 'ERR';
        const text = body.loadBuffer(body.remainingBits / 8);
        comment = text.length === 0 ? '-' : text.toString('hex');
      }
      return [info.dest.toRawString(), info.bounce ? 1 : 0, info.ihrDisabled ? 1 : 0, info.value.coins.toString(), comment].join(' ');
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
