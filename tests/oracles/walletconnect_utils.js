// Reference envelopes, key agreement and login tokens of the relay sessions
// (@walletconnect/utils, @walletconnect/relay-auth). One case per line, texts as UTF-8 hex:
//   seal KEY PLAINHEX         -> a type 0 envelope (base64) of the text
//   sealone KEY PLAINHEX PUB  -> a type 1 envelope carrying the sender key PUB
//   open KEY ENVELOPE         -> the text as hex, or "x" when it does not open
//   derive PRIVATE PUBLIC     -> deriveSymKey (hex)
//   hash KEY                  -> hashKey (hex)
//   verify TOKEN              -> "ok" when verifyJWT accepts it, else "bad", then the claims JSON
//   uri2 TOPIC SYMKEY         -> a version 2 pairing URI (formatUri, relay protocol "irn")
//   uri1 TOPIC BRIDGE KEY     -> a version 1 session URI, checked by reading it back with the
//                                version 1 library's parseWalletConnectUri
const utils = require('@walletconnect/utils');
const utilsV1 = require('@walletconnect/client/node_modules/@walletconnect/utils');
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
  if (cmd === 'uri2') return utils.formatUri({ protocol: 'wc', version: 2, topic: a, symKey: b, relay: { protocol: 'irn' } });
  if (cmd === 'uri1') {
    const uri = `wc:${a}@1?bridge=${encodeURIComponent(b)}&key=${c}`;
    const back = utilsV1.parseWalletConnectUri(uri);
    if (back.handshakeTopic !== a || back.version !== 1 || back.bridge !== b || back.key !== c)
      throw new Error('the version 1 library reads the URI otherwise: ' + JSON.stringify(back));
    return uri;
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
