// A web application of the WalletConnect sessions: @walletconnect/sign-client on a given relay.
//   node wc_dapp.js connect RELAY_URL
// writes {"uri": pairing link} at once, then, when a wallet approved the proposal and settled the
// session, {"approved": true, "topic", "namespaces", "controller", "pairingTopic"} (or
// {"error": text}) and ends. Its store lives in a temporary folder removed at the end.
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

const [cmd, relayUrl] = process.argv.slice(2);
const store = fs.mkdtempSync(path.join(os.tmpdir(), 'kettara-dapp-'));
(cmd === 'connect' ? connect(relayUrl, store) : Promise.reject(new Error('unknown command ' + cmd)))
  .catch((e) => out({ error: String(e && e.message || e) }))
  .finally(() => {
    fs.rmSync(store, { recursive: true, force: true });
    process.exit(0);
  });
