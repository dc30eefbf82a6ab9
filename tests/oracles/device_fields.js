// Password and data members of device commands, built from bs58 and @noble/hashes.
// Input lines: "PROTOCOL HEX" (the password or data bytes). Output lines: the password member, a tab,
// then the data member, as the device reads them for that protocol version.
const readline = require('readline');
const bs58 = require('bs58').default;
const { sha256 } = require('@noble/hashes/sha2');

const out = [];
const rl = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
rl.on('line', (line) => {
  const [protocol, hex] = line.split(' ');
  const bytes = Buffer.from(hex || '', 'hex');
  const text = bs58.encode(bytes);
  let password, data;
  if (Number(protocol) >= 101) {
    password = JSON.stringify({ passwordHash: bs58.encode(sha256(Buffer.from(text, 'latin1'))) });
    data = JSON.stringify({ dataBinaryID: 0 });
  } else {
    password = JSON.stringify({ password: text });
    data = JSON.stringify({ data: text });
  }
  // The members without their braces.
  out.push(password.slice(1, -1) + '\t' + data.slice(1, -1));
});
rl.on('close', () => process.stdout.write(out.map((l) => l + '\n').join('')));
