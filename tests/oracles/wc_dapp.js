// A web application of the WalletConnect sessions: @walletconnect/sign-client on a given relay.
//   node wc_dapp.js connect RELAY_URL
// writes {"uri": pairing link} at once, then, when a wallet approved the proposal and settled the
// session, {"approved": true, "topic", "namespaces", "controller", "pairingTopic"} (or
// {"error": text}) and ends. Its store lives in a temporary folder removed at the end.
//   node wc_dapp.js serve RELAY_URL
// takes JSON-line commands on stdin and answers each with one JSON line carrying its "tag":
//   {"cmd":"connect","tag",["name"],["url"],["icons"],["optionalNamespaces"]} (the first one's metadata holds) -> {"tag","uri"}, then, once the
//       wallet settled, {"event":"approved","topic","pairingTopic","namespaces","controller"}
//       (or {"event":"rejected","message","code"})
//   {"cmd":"request","tag","chainId","method","params",["unchecked"]} -> {"tag","result"} or {"tag","error":{code,message}}
//       (unchecked: sent even for a chain or method the session does not hold, as a dApp that
//       skips its library's checks would)
//   {"cmd":"propose","tag","pairingTopic",["url"],["optionalNamespaces"]} -> {"tag","sent":true}: a further
//       proposal on the pairing, under the first metadata with that url; its outcome comes as the
//       event "approved" or "rejected" as for connect
//   {"cmd":"ping","tag"}, {"cmd":"disconnect","tag"} -> {"tag","result":true} or {"tag","error"}
//   {"cmd":"key","tag"} -> {"tag","topic","symKey"}: the session topic and its key from the keychain
// and reports {"event":"session_delete","topic"} when the wallet ends the session. It ends when
// stdin closes.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { SignClient } = require('@walletconnect/sign-client');

const out = (obj) => process.stdout.write(JSON.stringify(obj) + '\n');

async function connect(relayUrl, store) {
  const client = await SignClient.init({
    projectId: '5c81d2e07ab94f6d3e2c0b97a8d14e63',
    relayUrl,
    telemetryEnabled: false,
    logger: 'silent',
    metadata: { name: 'Kettara test dApp', description: 'test', url: 'https://dapp.kettara.test', icons: [] },
    storageOptions: { database: path.join(store, 'db') },
  });
  const { uri, approval } = await client.connect({
    optionalNamespaces: { eip155: { chains: ['eip155:1'], methods: ['personal_sign'], events: ['accountsChanged'] } },
  });
  out({ uri });
  const session = await Promise.race([approval(),
    new Promise((_, reject) => setTimeout(() => reject(new Error('no approval in 60 s')), 60000))]);
  out({ approved: true, topic: session.topic, namespaces: session.namespaces, controller: session.controller,
    pairingTopic: session.pairingTopic });
}

function errorOf(e) {
  if (e && typeof e === 'object' && 'code' in e)
    return { code: e.code, message: e.message };
  return { message: String(e && e.message || e) };
}

async function serve(relayUrl, store) {
  // The client starts with the first connect, under that command's metadata.
  let client = null;
  let session = null;
  const commands = {
    async connect(c) {
      if (!client) {
        client = await SignClient.init({
          projectId: '5c81d2e07ab94f6d3e2c0b97a8d14e63',
          relayUrl,
          telemetryEnabled: false,
          logger: 'silent',
          metadata: { name: c.name ?? 'Kettara test dApp', description: 'test',
            url: c.url ?? 'https://dapp.kettara.test', icons: c.icons ?? [] },
          storageOptions: { database: path.join(store, 'db') },
        });
        client.on('session_delete', ({ topic }) => out({ event: 'session_delete', topic }));
      }
      const { uri, approval } = await client.connect({
        optionalNamespaces: c.optionalNamespaces ||
          { eip155: { chains: ['eip155:1'], methods: ['personal_sign'], events: ['accountsChanged'] } },
      });
      approval().then((s) => {
        session = s;
        out({ event: 'approved', topic: s.topic, pairingTopic: s.pairingTopic, namespaces: s.namespaces,
          controller: s.controller });
      }, (e) => out({ event: 'rejected', ...errorOf(e) }));
      return { uri };
    },
    async request(c) {
      const checks = client.engine.isValidRequest;
      if (c.unchecked)
        client.engine.isValidRequest = async () => {};
      // The checks run first thing in request(), so they are back before anything else asks.
      const answer = client.request({ topic: session.topic, chainId: c.chainId,
        request: { method: c.method, params: c.params } });
      client.engine.isValidRequest = checks;
      return { result: await answer };
    },
    async propose(c) {
      client.metadata = { ...client.metadata, ...(c.url && { url: c.url }) };
      const { approval } = await client.connect({ pairingTopic: c.pairingTopic,
        optionalNamespaces: c.optionalNamespaces ||
          { eip155: { chains: ['eip155:1'], methods: ['personal_sign'], events: ['accountsChanged'] } } });
      approval().then((s) => out({ event: 'approved', topic: s.topic, pairingTopic: s.pairingTopic,
        namespaces: s.namespaces, controller: s.controller }), (e) => out({ event: 'rejected', ...errorOf(e) }));
      return { sent: true };
    },
    async ping() {
      await client.ping({ topic: session.topic });
      return { result: true };
    },
    async disconnect() {
      await client.disconnect({ topic: session.topic, reason: { code: 6000, message: 'User disconnected' } });
      return { result: true };
    },
    async key() {
      return { topic: session.topic, symKey: client.core.crypto.keychain.get(session.topic) };
    },
  };
  const lines = require('readline').createInterface({ input: process.stdin });
  lines.on('line', (line) => {
    let c;
    try {
      c = JSON.parse(line);
    } catch (e) {
      return out({ error: { message: 'bad command' } });
    }
    const run = commands[c.cmd];
    (run ? run(c) : Promise.reject(new Error('unknown command ' + c.cmd)))
      .then((answer) => out({ tag: c.tag, ...answer }), (e) => out({ tag: c.tag, error: errorOf(e) }));
  });
  await new Promise((resolve) => lines.on('close', resolve));
}

const [cmd, relayUrl] = process.argv.slice(2);
const store = fs.mkdtempSync(path.join(os.tmpdir(), 'kettara-dapp-'));
const modes = { connect, serve };
(modes[cmd] ? modes[cmd](relayUrl, store) : Promise.reject(new Error('unknown command ' + cmd)))
  .catch((e) => out({ error: String(e && e.message || e) }))
  .finally(() => {
    fs.rmSync(store, { recursive: true, force: true });
    process.exit(0);
  });
