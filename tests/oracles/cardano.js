// Cardano reference (@emurgo/cardano-serialization-lib-nodejs). One case per line, binary as hex:
//   addr KEY96 NET   -> "BASE ENTERPRISE REWARD BYRON" addresses of the key text bytes (payment key,
//                       chain code, stake key); NET 1 main network, 0 test network
//   body BODY        -> the body as the reference reads it:
//                       "HASH|txid#index,...|addr:coin[:policy.asset:qty],...|fee|ttl|cert,...|reward:amount,..."
//                       or "x" when it refuses the bytes
//   keys KEY96       -> "PAYMENT STAKE": the key hashes of the key text's payment and stake keys
//   tx TX NET        -> a signed transaction as the reference reads it:
//                       "HASH|vkey:KEYHASH:ok|...|boot:BYRONADDRESS:ok|...|cert,..." where each
//                       witness names its key (the key hash, or the Byron address of its key and
//                       chain code on network NET) and says "ok" or "bad" for its signature over
//                       the body's hash; "x" when it refuses the bytes
const C = require('@emurgo/cardano-serialization-lib-nodejs');
const readline = require('readline');

const TEST_MAGIC = 1097911063;

function addresses(keyHex, net) {
  const key = Buffer.from(keyHex, 'hex');
  const network = net === '1' ? C.NetworkInfo.mainnet() : C.NetworkInfo.testnet_preprod();
  const networkId = net === '1' ? 1 : 0;
  const payment = C.Credential.from_keyhash(C.PublicKey.from_bytes(key.subarray(0, 32)).hash());
  const stake = C.Credential.from_keyhash(C.PublicKey.from_bytes(key.subarray(64, 96)).hash());
  const base = C.BaseAddress.new(networkId, payment, stake).to_address().to_bech32();
  const ent = C.EnterpriseAddress.new(networkId, payment).to_address().to_bech32();
  const reward = C.RewardAddress.new(networkId, stake).to_address().to_bech32();
  const magic = net === '1' ? network.protocol_magic() : TEST_MAGIC;
  const byron = C.ByronAddress.icarus_from_key(C.Bip32PublicKey.from_bytes(key.subarray(0, 64)), magic).to_base58();
  return [base, ent, reward, byron].join(' ');
}

function stakeOf(cert) {
  return cert.stake_credential().to_keyhash().to_hex();
}

function certificateText(cert) {
  const reg = cert.as_stake_registration();
  if (reg) return 'reg:' + stakeOf(reg);
  const unreg = cert.as_stake_deregistration();
  if (unreg) return 'unreg:' + stakeOf(unreg);
  const deleg = cert.as_stake_delegation();
  if (deleg) return 'deleg:' + stakeOf(deleg) + ':' + deleg.pool_keyhash().to_hex();
  const vote = cert.as_vote_delegation();
  if (vote) {
    const drep = vote.drep();
    const hash = drep.to_key_hash() || drep.to_script_hash();
    return 'vote:' + stakeOf(vote) + ':' + drep.kind() + ':' + (hash ? hash.to_hex() : '');
  }
  return 'other';
}

function body(hex) {
  const fixed = C.FixedTransactionBody.from_bytes(Buffer.from(hex, 'hex'));
  const b = fixed.transaction_body();
  const inputs = [];
  for (let i = 0; i < b.inputs().len(); i++) {
    const input = b.inputs().get(i);
    inputs.push(input.transaction_id().to_hex() + '#' + input.index());
  }
  const outputs = [];
  for (let i = 0; i < b.outputs().len(); i++) {
    const out = b.outputs().get(i);
    let text = Buffer.from(out.address().to_bytes()).toString('hex') + ':' + out.amount().coin().to_str();
    const assets = out.amount().multiasset();
    if (assets) {
      const policies = assets.keys();
      for (let p = 0; p < policies.len(); p++) {
        const policy = policies.get(p);
        const names = assets.get(policy).keys();
        for (let n = 0; n < names.len(); n++) {
          const name = names.get(n);
          text += ':' + policy.to_hex() + '.' + Buffer.from(name.name()).toString('hex') + ':' +
                  assets.get_asset(policy, name).to_str();
        }
      }
    }
    outputs.push(text);
  }
  const certs = [];
  const cs = b.certs();
  for (let i = 0; cs && i < cs.len(); i++) certs.push(certificateText(cs.get(i)));
  const withdrawals = [];
  const ws = b.withdrawals();
  if (ws) {
    const keys = ws.keys();
    for (let i = 0; i < keys.len(); i++) {
      const k = keys.get(i);
      withdrawals.push(Buffer.from(k.to_address().to_bytes()).toString('hex') + ':' + ws.get(k).to_str());
    }
  }
  const ttl = b.ttl_bignum();
  return [fixed.tx_hash().to_hex(), inputs.join(','), outputs.join(','), b.fee().to_str(),
          ttl ? ttl.to_str() : '', certs.join(','), withdrawals.join(',')].join('|');
}

function signedTx(hex, net) {
  const tx = C.Transaction.from_bytes(Buffer.from(hex, 'hex'));
  const hash = C.FixedTransaction.from_bytes(Buffer.from(hex, 'hex')).transaction_hash();
  const parts = [hash.to_hex()];
  const verdict = (key, sig) => (key.verify(hash.to_bytes(), sig) ? 'ok' : 'bad');
  const vkeys = tx.witness_set().vkeys();
  for (let i = 0; vkeys && i < vkeys.len(); i++) {
    const w = vkeys.get(i);
    const key = w.vkey().public_key();
    parts.push('vkey:' + key.hash().to_hex() + ':' + verdict(key, w.signature()));
  }
  const boots = tx.witness_set().bootstraps();
  for (let i = 0; boots && i < boots.len(); i++) {
    const w = boots.get(i);
    const key = w.vkey().public_key();
    const extended = C.Bip32PublicKey.from_bytes(Buffer.concat([Buffer.from(key.as_bytes()), Buffer.from(w.chain_code())]));
    const magic = net === '1' ? C.NetworkInfo.mainnet().protocol_magic() : TEST_MAGIC;
    parts.push('boot:' + C.ByronAddress.icarus_from_key(extended, magic).to_base58() + ':' + verdict(key, w.signature()));
  }
  const certs = [];
  const cs = tx.body().certs();
  for (let i = 0; cs && i < cs.len(); i++) certs.push(certificateText(cs.get(i)));
  parts.push(certs.join(','));
  return parts.join('|');
}

function answer(line) {
  const [cmd, a, b] = line.split(' ');
  try {
    if (cmd === 'addr') return addresses(a, b);
    if (cmd === 'body') return body(a);
    if (cmd === 'tx') return signedTx(a, b);
    if (cmd === 'keys') {
      const key = Buffer.from(a, 'hex');
      return [0, 64].map((at) => C.PublicKey.from_bytes(key.subarray(at, at + 32)).hash().to_hex()).join(' ');
    }
  } catch (e) {
    return 'x';
  }
  return 'x';
}

const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (l) => lines.push(l)).on('close', () => {
  process.stdout.write(lines.map(answer).join('\n') + (lines.length ? '\n' : ''));
});
