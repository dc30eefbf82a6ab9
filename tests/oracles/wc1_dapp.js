#!/usr/bin/env node
// A web application of the version 1 WalletConnect sessions (@walletconnect/client 1.8.0) on a
// local bridge, and a small hand sender of bridge frames (@walletconnect/iso-crypto 1.8.0).
//
//   node wc1_dapp.js serve      commands as JSON lines on stdin, one JSON line answered for each
//   node wc1_dapp.js            reference envelopes, one case per line (texts as UTF-8 hex):
//       seal KEY TEXTHEX          -> iso-crypto's envelope (JSON) of the JSON text TEXTHEX
//       open KEY ENVELOPEHEX      -> the decrypted value as JSON text in hex, or "x"
//       message MSGHEX SIG        -> the address ethers' verifyMessage recovers from the signature
//       typed JSONHEX SIG         -> the address verifyTypedData recovers (typed data as a JSON text)
//
// Commands of "serve" (every answer has "ok"; calls run in the background and are read later, so
// that the wallet under test keeps running while they wait):
//   {"cmd":"create","bridge":B,"chainId":N}  -> {"uri":...,"key":hex,"peerId":...}: a new session request
//   {"cmd":"call","tag":T,"method":M,"params":P}  starts connector[M](...P) (signPersonalMessage,
//                                    signTypedData, sendTransaction, killSession, updateSession)
//   {"cmd":"result","tag":T}         -> {"done":bool,"result":R} or {"done":true,"error":message}
//   {"cmd":"events"}                 -> {"events":[{event, params}...]}: connect, disconnect, session_update
//   {"cmd":"sender","bridge":B}      -> opens the hand sender's socket (ws) to the bridge
//   {"cmd":"frame","text":T}         sends one raw text frame from the hand sender
//   {"cmd":"frames"}                 -> {"frames":[texts]}: what the hand sender received
//   {"cmd":"seal","key":K,"text":J}  -> {"payload":envelope JSON} of the JSON text J
//   {"cmd":"open","key":K,"payload":E} -> {"value":JSON text or null}
//   {"cmd":"quit"}

'use strict';
const path = require('path');
const readline = require('readline');
const nm = path.join(__dirname, 'node_modules');
const isoCrypto = require(path.join(nm, '@walletconnect', 'iso-crypto'));
const WebSocket = require(path.join(nm, 'ws'));

const keyBuffer = (hex) => new Uint8Array(Buffer.from(hex, 'hex')).buffer;

async function seal(key, jsonText) {
  return JSON.stringify(await isoCrypto.encrypt(JSON.parse(jsonText), keyBuffer(key)));
}

async function open(key, envelopeText) {
  let envelope;
  try {
    envelope = JSON.parse(envelopeText);
  } catch (e) {
    return null;
  }
  const value = await isoCrypto.decrypt(envelope, keyBuffer(key));
  return value === null ? null : JSON.stringify(value);
}

async function lineOracle() {
  const lines = [];
  for await (const line of readline.createInterface({ input: process.stdin }))
    lines.push(line);
  for (const line of lines) {
    const [cmd, key, hex] = line.split(' ');
    const text = Buffer.from(hex || '', 'hex').toString('utf8');
    if (cmd === 'seal') {
      process.stdout.write((await seal(key, text)) + '\n');
    } else if (cmd === 'open') {
      const value = await open(key, text);
      process.stdout.write((value === null ? 'x' : Buffer.from(value, 'utf8').toString('hex')) + '\n');
    } else if (cmd === 'message' || cmd === 'typed') {
      const { ethers } = require(path.join(nm, 'ethers'));
      const signature = line.split(' ')[2];
      let address;
      try {
        if (cmd === 'message') {
          address = ethers.verifyMessage(Buffer.from(key, 'hex'), signature);
        } else {
          const data = JSON.parse(Buffer.from(key, 'hex').toString('utf8'));
          const types = Object.assign({}, data.types);
          delete types.EIP712Domain;
          address = ethers.verifyTypedData(data.domain, types, data.message, signature);
        }
      } catch (e) {
        address = 'x';
      }
      process.stdout.write(address + '\n');
    } else {
      process.stdout.write('?\n');
    }
  }
}

function serve() {
  const WalletConnect = require(path.join(nm, '@walletconnect', 'client')).default;
  let connector = null;
  let key = '';
  const events = [];
  const results = new Map();
  let sender = null;
  const frames = [];
  const out = (obj) => process.stdout.write(JSON.stringify(Object.assign({ ok: true }, obj)) + '\n');
  const fail = (message) => process.stdout.write(JSON.stringify({ ok: false, error: message }) + '\n');

  const quit = () => {
    try {
      if (connector)
        connector.transportClose();
    } catch (e) {}
    if (sender)
      sender.terminate();
    process.exit(0);
  };

  readline.createInterface({ input: process.stdin }).on('line', async (line) => {
    let cmd;
    try {
      cmd = JSON.parse(line);
    } catch (e) {
      fail('not JSON');
      return;
    }
    try {
      switch (cmd.cmd) {
        case 'create': {
          if (connector)
            connector.transportClose();
          connector = new WalletConnect({
            bridge: cmd.bridge,
            clientMeta: { description: 'A test web application', url: 'https://dapp.example', icons: [],
              name: 'Test dApp' },
            storageId: 'wc1-test-' + Date.now() + '-' + Math.random(),
          });
          for (const name of ['connect', 'disconnect', 'session_update'])
            connector.on(name, (error, payload) => events.push({ event: name, error: error ? String(error) : null,
              params: payload ? payload.params : null }));
          await connector.createSession({ chainId: cmd.chainId || 1 });
          key = connector.key;
          out({ uri: connector.uri, key, peerId: connector.clientId });
          break;
        }
        case 'call': {
          const tag = cmd.tag;
          results.set(tag, { done: false });
          out({});
          try {
            const r = await connector[cmd.method](...(cmd.params || []));
            results.set(tag, { done: true, result: r === undefined ? null : r });
          } catch (e) {
            results.set(tag, { done: true, error: e && e.message ? e.message : String(e) });
          }
          break;
        }
        case 'result':
          out(results.get(cmd.tag) || { done: false });
          break;
        case 'events':
          out({ events });
          break;
        case 'sender':
          sender = new WebSocket(cmd.bridge);
          sender.on('message', (data) => frames.push(data.toString('utf8')));
          await new Promise((resolve, reject) => {
            sender.once('open', resolve);
            sender.once('error', reject);
          });
          out({});
          break;
        case 'frame':
          sender.send(cmd.text);
          out({});
          break;
        case 'frames':
          out({ frames });
          break;
        case 'seal':
          out({ payload: await seal(cmd.key || key, cmd.text) });
          break;
        case 'open':
          out({ value: await open(cmd.key || key, cmd.payload) });
          break;
        case 'quit':
          out({});
          quit();
          break;
        default:
          fail('unknown command');
      }
    } catch (e) {
      fail(e && e.message ? e.message : String(e));
    }
  }).on('close', quit);
  out({ ready: true });
}

if (process.argv[2] === 'serve')
  serve();
else
  lineOracle().catch((e) => {
    process.stderr.write(String(e && e.stack || e) + '\n');
    process.exit(1);
  });
