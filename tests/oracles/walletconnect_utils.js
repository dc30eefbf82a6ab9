// Reference envelopes, key agreement and login tokens of the relay sessions
// (@walletconnect/utils, @walletconnect/relay-auth). One case per line, texts as UTF-8 hex:
//   seal KEY PLAINHEX         -> a type 0 envelope (base64) of the text
//   sealone KEY PLAINHEX PUB  -> a type 1 envelope carrying the sender key PUB
//   open KEY ENVELOPE         -> the text as hex, or "x" when it does not open
//   derive PRIVATE PUBLIC     -> deriveSymKey (hex)
//   hash KEY                  -> hashKey (hex)
//   verify TOKEN              -> "ok" when verifyJWT accepts it, else "bad", then the claims JSON
const utils = require('@walletconnect/utils');
const auth = require('@walletconnect/relay-auth');

const text = (hex) => Buffer.from(hex, 'hex').toString('utf8');

async function answer(line) {
  const [cmd, a, b, c] = line.split(' ');
  if (cmd === 'seal') return utils.encrypt({ symKey: a, message: text(b || '') });
  if (cmd === 'sealone') return utils.encrypt({ type: 1, symKey: a, message: text(b || ''), senderPublicKey: c });
  if (cmd === 'open') {
    try {
      return Buffer.from(utils.decrypt({ symKey: a, encoded: b }), 'utf8').toString('hex');
    } catch (e) {
      return 'x';
    }
  }
  if (cmd === 'derive') return utils.deriveSymKey(a, b);
  if (cmd === 'hash') return utils.hashKey(a);
  if (cmd === 'verify') {
    let ok = false;
    try {
      ok = await auth.verifyJWT(a);
    } catch (e) {
      ok = false;
    }
    let claims = {};
    try {
      claims = auth.decodeJWT(a).payload;
    } catch (e) {
      claims = {};
    }
    return (ok ? 'ok ' : 'bad ') + JSON.stringify(claims);
  }
  throw new Error('unknown command ' + cmd);
}

(async () => {
  const input = require('fs').readFileSync(0, 'utf8').split('\n');
  if (input[input.length - 1] === '') input.pop();
  const out = [];
  for (const line of input) out.push(await answer(line));
  process.stdout.write(out.map((l) => l + '\n').join(''));
})().catch((e) => {
  process.stderr.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
