// Sign-in messages as siwe writes them. One case per line: a JSON object of the message's fields
// (domain, address, statement, uri, version, chainId, nonce, issuedAt, expirationTime, resources,
// scheme); the address is written with its checksum. Answers the message text as a JSON string.
const { SiweMessage } = require('siwe');
const { getAddress } = require('ethers');

const input = require('fs').readFileSync(0, 'utf8').split('\n');
if (input[input.length - 1] === '') input.pop();
const out = [];
for (const line of input) {
  const fields = JSON.parse(line);
  fields.address = getAddress(fields.address);
  out.push(JSON.stringify(new SiweMessage(fields).prepareMessage()));
}
process.stdout.write(out.map((l) => l + '\n').join(''));
