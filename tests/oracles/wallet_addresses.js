// Reference addresses of a wallet's secret key, one case per line:
//   TYPEID KEYHEX  -> the address of that key for the wallet type
// secp256k1 keys: bitcoinjs-lib (Bitcoin, Litecoin, Dogecoin), ethers, tronweb, ripple-address-codec,
// bech32 (BNB); Ed25519 seeds: @stellar/stellar-base, @solana/web3.js, @polkadot/util-crypto.
'use strict';
const readline = require('readline');
const bitcoin = require('bitcoinjs-lib');
const { secp256k1 } = require('@noble/curves/secp256k1');
const { ed25519 } = require('@noble/curves/ed25519');
const { sha256 } = require('@noble/hashes/sha256');
const { ripemd160 } = require('@noble/hashes/ripemd160');
const ethers = require('ethers');
const { TronWeb } = require('tronweb');
const rippleCodec = require('ripple-address-codec');
const { bech32 } = require('bech32');
const { Keypair: StellarKeypair } = require('@stellar/stellar-base');
const { Keypair: SolanaKeypair } = require('@solana/web3.js');
const { encodeAddress } = require('@polkadot/util-crypto');

const coin = (pubKeyHash) => ({ ...bitcoin.networks.bitcoin, pubKeyHash });
const p2pkh = (key, network) =>
  bitcoin.payments.p2pkh({ pubkey: Buffer.from(secp256k1.getPublicKey(key, true)), network }).address;
const hash160 = (key) => ripemd160(sha256(secp256k1.getPublicKey(key, true)));

// EVM addresses in the library's form: checksummed, without "0x".
const evm = (k) => ethers.computeAddress('0x' + Buffer.from(k).toString('hex')).slice(2);

const rules = {
  BitCoin1: (k) => p2pkh(k, bitcoin.networks.bitcoin),
  LiteCoi1: (k) => p2pkh(k, coin(0x30)),
  DogeCoi1: (k) => p2pkh(k, coin(0x1e)),
  Ethereum: evm,
  Polygon1: evm,
  Tron___1: (k) => TronWeb.address.fromPrivateKey(Buffer.from(k).toString('hex')),
  Ripple01: (k) => rippleCodec.encodeAccountID(Buffer.from(hash160(k))),
  Bnb____1: (k) => bech32.encode('bnb', bech32.toWords(hash160(k))),
  Stellar1: (k) => StellarKeypair.fromRawEd25519Seed(Buffer.from(k)).publicKey(),
  Solana_1: (k) => SolanaKeypair.fromSeed(k).publicKey.toBase58(),
  Polkado1: (k) => encodeAddress(ed25519.getPublicKey(k), 0),
  DotKusa1: (k) => encodeAddress(ed25519.getPublicKey(k), 2),
};

const rl = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
const out = [];
rl.on('line', (line) => {
  const [type, keyHex] = line.trim().split(' ');
  try {
    out.push(rules[type](Uint8Array.from(Buffer.from(keyHex, 'hex'))));
  } catch (e) {
    out.push('ERR ' + e.message);
  }
});
rl.on('close', () => process.stdout.write(out.join('\n') + '\n'));
