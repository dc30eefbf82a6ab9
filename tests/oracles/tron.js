// Reference answers for the Tron rules, from tronweb. One command per input line, one answer line
// each (hexadecimal in lower case, "ERR <message>" when tronweb refuses):
//   fromhex HEX42                   -> the base58check text of the 21-byte address
//   tohex TEXT                      -> the 21 bytes of a base58check address
//   raw KIND OWNER TO AMOUNT REFBYTES REFHASH EXPIRATION TIMESTAMP [FEELIMIT DATA|ASSET]
//                                   -> the raw data and the transaction id (kind transfer, asset, trigger)
//   trc20 TO40 AMOUNT               -> the call data of transfer(address,uint256)
//   decode RAWHEX                   -> the raw data as tronweb reads it back:
//                                      TYPE TYPEURL OWNER TO AMOUNT REFBYTES REFHASH EXPIRATION TIMESTAMP
//                                      FEELIMIT DATA (addresses as base58check text; for a trigger TO is
//                                      the contract, AMOUNT the call value; DATA the call data of a
//                                      trigger, the asset name as text of an asset transfer, "-" for
//                                      a TRX transfer)
const readline = require('readline');
const { TronWeb, utils } = require('tronweb');

const contracts = {
  transfer: 'TransferContract',
  asset: 'TransferAssetContract',
  trigger: 'TriggerSmartContract',
};

function raw(words) {
  const [kind, owner, to, amount, refBytes, refHash, expiration, timeStamp, feeLimit, extra] = words;
  let value;
  if (kind === 'transfer') value = { owner_address: owner, to_address: to, amount: Number(amount) };
  else if (kind === 'asset')
    value = { owner_address: owner, to_address: to, amount: Number(amount), asset_name: extra };
  else value = { owner_address: owner, contract_address: to, data: extra };
  const type = contracts[kind];
  const rawData = {
    contract: [{ parameter: { value, type_url: 'type.googleapis.com/protocol.' + type }, type }],
    ref_block_bytes: refBytes,
    ref_block_hash: refHash,
    expiration: Number(expiration),
    timestamp: Number(timeStamp),
  };
  if (kind === 'trigger') rawData.fee_limit = Number(feeLimit);
  const pb = utils.transaction.txJsonToPb({ raw_data: rawData });
  return utils.transaction.txPbToRawDataHex(pb).toLowerCase() + ' ' + utils.transaction.txPbToTxID(pb).replace(/^0x/, '');
}

function decode(rawHex) {
  const types = ['TransferContract', 'TransferAssetContract', 'TriggerSmartContract'];
  for (const type of types) {
    let tx;
    try {
      tx = utils.deserializeTx.deserializeTransaction(type, rawHex);
    } catch (e) {
      if (/dismatches/.test(String(e.message))) continue;
      throw e;
    }
    const contract = tx.contract[0];
    const v = contract.parameter.value;
    const trigger = type === 'TriggerSmartContract';
    let data = '-';
    if (trigger) data = v.data.toLowerCase();
    else if (type === 'TransferAssetContract') data = Buffer.from(v.asset_name, 'hex').toString('utf8');
    return [type, contract.parameter.type_url, TronWeb.address.fromHex(v.owner_address),
      TronWeb.address.fromHex(trigger ? v.contract_address : v.to_address), String(trigger ? v.call_value : v.amount),
      tx.ref_block_bytes.toLowerCase(), tx.ref_block_hash.toLowerCase(), String(tx.expiration), String(tx.timestamp),
      String(tx.fee_limit), data].join(' ');
  }
  throw new Error('not a transfer, asset transfer or trigger contract');
}

function answer(words) {
  switch (words[0]) {
    case 'fromhex':
      return TronWeb.address.fromHex(words[1]);
    case 'tohex':
      return TronWeb.address.toHex(words[1]).toLowerCase();
    case 'raw':
      return raw(words.slice(1));
    case 'decode':
      return decode(words[1]);
    case 'trc20':
      return 'a9059cbb' + utils.abi.encodeParams(['address', 'uint256'], ['0x' + words[1], words[2]]).replace(/^0x/, '');
    default:
      throw new Error('unknown command ' + words[0]);
  }
}

const rl = readline.createInterface({ input: process.stdin });
const lines = [];
rl.on('line', (line) => lines.push(line));
rl.on('close', () => {
  for (const line of lines) {
    try {
      console.log(answer(line.trim().split(/\s+/)));
    } catch (e) {
      console.log('ERR ' + String(e.message || e).replace(/\s+/g, ' '));
    }
  }
});
