// What an EVM node holds, read with ethers' JSON-RPC provider. One command per input line, one
// answer line each, in order ("ERR <message>" when the node or ethers fails):
//   URL count ADDRESS -> the address's mined transaction count and its count with the pending ones
//   URL tx HASH       -> "none" when the node knows no such transaction, else "mined BLOCK NONCE GASPRICE"
//                        or "pending NONCE GASPRICE" (decimal)
'use strict';
const readline = require('readline');
const { JsonRpcProvider } = require('ethers');

const providers = new Map();
function provider(url) {
  if (!providers.has(url))
    providers.set(url, new JsonRpcProvider(url, undefined, { staticNetwork: true, batchMaxCount: 1 }));
  return providers.get(url);
}

async function answer(words) {
  const node = provider(words[0]);
  switch (words[1]) {
    case 'count':
      return (await node.getTransactionCount(words[2], 'latest')) + ' '
        + (await node.getTransactionCount(words[2], 'pending'));
    case 'tx': {
      const tx = await node.getTransaction(words[2]);
      if (tx === null)
        return 'none';
      const fee = tx.gasPrice === null ? '-' : tx.gasPrice.toString();
      return tx.blockNumber === null ? `pending ${tx.nonce} ${fee}` : `mined ${tx.blockNumber} ${tx.nonce} ${fee}`;
    }
    default:
      throw new Error('unknown command ' + words[1]);
  }
}

(async () => {
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    const words = line.trim().split(/\s+/);
    if (words.length < 2)
      continue;
    try {
      console.log(await answer(words));
    } catch (e) {
      console.log('ERR ' + String(e.message || e).split('\n')[0]);
    }
  }
  for (const node of providers.values())
    node.destroy();
})();
