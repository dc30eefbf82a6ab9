// Times the reference libraries building the same unsigned transactions as the library's
// generation benchmark (all fields given, nothing fetched). Input: one line with the family
// (evm, xrp, stellar, solana); output: nanoseconds per transaction.
'use strict';
const readline = require('readline');

function builder(family) {
  if (family === 'evm') {
    const { Transaction } = require('ethers');
    return (i) => Transaction.from({
      type: 0, chainId: 1337, nonce: i, gasLimit: 21000, gasPrice: 20000000000n,
      to: '0x' + '11'.repeat(20), value: 1000000007n + BigInt(i), data: '0x',
    }).unsignedSerialized;
  }
  if (family === 'xrp') {
    const binary = require('ripple-binary-codec');
    return (i) => binary.encodeForSigning({
      TransactionType: 'Payment', Account: 'rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh',
      Destination: 'rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe', Amount: String(1234567 + i), Fee: '12',
      Sequence: 77 + i, DestinationTag: 4242, Flags: 0, SigningPubKey: '',
    });
  }
  if (family === 'stellar') {
    const { TransactionBuilder, Account, Operation, Asset, Networks, Memo } = require('@stellar/stellar-base');
    return (i) => new TransactionBuilder(
      new Account('GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H', String(100 + i)),
      { fee: '100', networkPassphrase: Networks.PUBLIC, timebounds: { minTime: 0, maxTime: 0 } })
      .addOperation(Operation.payment({
        destination: 'GCEZWKCA5VLDNRLN3RPRJMRZOX3Z6G5CHCGSNFHEYVXM3XOJMDS674JZ', asset: Asset.native(),
        amount: '2.5' }))
      .addMemo(Memo.text('mhello')).build().signatureBase();
  }
  if (family === 'solana') {
    const web3 = require('@solana/web3.js');
    const from = new web3.PublicKey('4Nd1mBQtrMJVYVfKf2PJy9NZUZdTAsp7D4xWLs4gDB4T');
    const to = new web3.PublicKey('9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin');
    const blockhash = 'EETubP5AKHgjPAhzPAFcb8BAY1hMH639CWCFTqi3hq1k';
    return (i) => {
      const tx = new web3.Transaction({ feePayer: from, recentBlockhash: blockhash });
      tx.add(web3.SystemProgram.transfer({ fromPubkey: from, toPubkey: to, lamports: 1000 + i }));
      return tx.compileMessage().serialize();
    };
  }
  return null;
}

const rl = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
rl.once('line', (line) => {
  const build = builder(line.trim());
  if (!build) { process.stdout.write('0\n'); process.exit(0); }
  for (let i = 0; i < 2000; ++i) build(i); // warm up
  const count = 20000;
  const start = process.hrtime.bigint();
  let sink = 0;
  for (let i = 0; i < count; ++i) sink += build(i).length;
  const ns = Number(process.hrtime.bigint() - start) / count;
  process.stdout.write(String(sink > 0 ? ns : 0) + '\n');
  rl.close();
});
