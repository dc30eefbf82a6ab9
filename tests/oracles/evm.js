// Reference answers for the EVM rules, from ethers. One command per input line, one answer line
// each (hexadecimal without "0x"; "-" for an absent field, "ERR <message>" when ethers refuses):
//   checksum HEX40                 -> the EIP-55 form of the address
//   pubaddr HEX64                  -> the checksummed address of an uncompressed key (no 0x04)
//   keyaddr HEX32                  -> the checksummed address of a private key
//   tx HEX                         -> type chainId nonce gasLimit gasPrice maxFee maxPriority to value data
//   sign HEX PRIVATE_KEY           -> the signed serialisation and its hash
//   transfer PRIVATE_KEY CHAIN NONCE TO WEI -> a signed legacy transfer (gas 21000 at 20 gwei) and its hash
//   sender HEX                     -> the checksummed address that signed a transaction
//   call SIGNATURE ARG...          -> the call data of a function, e.g. "transfer(address,uint256)"
//   rlp string HEX | rlp list HEX... -> the RLP encoding
//   verify MSGHEX SIG              -> the checksummed address verifyMessage recovers from a message signature
//   recover712 HEX128 SIG          -> the checksummed address recovered from the digest of 0x19 0x01 and the
//                                     64 bytes of domain hash and struct hash
const readline = require('readline');
const { Transaction, getAddress, SigningKey, Interface, encodeRlp, computeAddress, verifyMessage, recoverAddress,
  keccak256, getBytes } = require('ethers');

const strip = (text) => (text.startsWith('0x') ? text.slice(2) : text);
const field = (value) => (value === null || value === undefined ? '-' : value.toString());

function answer(words) {
  switch (words[0]) {
    case 'checksum':
      return strip(getAddress('0x' + words[1]));
    case 'pubaddr':
      return strip(computeAddress('0x04' + words[1]));
    case 'keyaddr':
      return strip(computeAddress('0x' + strip(words[1])));
    case 'tx': {
      const tx = Transaction.from('0x' + words[1]);
      return [tx.type, tx.chainId, tx.nonce, tx.gasLimit, tx.type === 2 ? null : tx.gasPrice, tx.maxFeePerGas,
              tx.maxPriorityFeePerGas, tx.to ? strip(tx.to) : null, tx.value, strip(tx.data) || '-']
        .map(field).join(' ');
    }
    case 'sign': {
      const tx = Transaction.from('0x' + words[1]);
      tx.signature = new SigningKey('0x' + words[2]).sign(tx.unsignedHash);
      return strip(tx.serialized) + ' ' + strip(tx.hash);
    }
    case 'transfer': {
      const tx = Transaction.from({ type: 0, chainId: BigInt(words[2]), nonce: Number(words[3]), gasLimit: 21000n,
        gasPrice: 20000000000n, to: '0x' + words[4], value: BigInt(words[5]) });
      tx.signature = new SigningKey('0x' + words[1]).sign(tx.unsignedHash);
      return strip(tx.serialized) + ' ' + strip(tx.hash);
    }
    case 'sender':
      return strip(Transaction.from('0x' + words[1]).from);
    case 'call': {
      const name = words[1].slice(0, words[1].indexOf('('));
      const iface = new Interface(['function ' + words[1]]);
      const args = words.slice(2).map((a) => (a.startsWith('0x') && a.length === 42 ? getAddress(a.toLowerCase()) : a));
      return strip(iface.encodeFunctionData(name, args));
    }
    case 'rlp':
      if (words[1] === 'string')
        return strip(encodeRlp('0x' + (words[2] || '')));
      return strip(encodeRlp(words.slice(2).map((w) => '0x' + w)));
    case 'verify':
      return strip(verifyMessage(getBytes('0x' + words[1]), '0x' + words[2]));
    case 'recover712':
      return strip(recoverAddress(keccak256('0x1901' + words[1]), '0x' + words[2]));
    default:
      return 'ERR unknown command';
  }
}

const lines = [];
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  try {
    lines.push(answer(line.trim().split(' ')));
  } catch (error) {
    lines.push('ERR ' + String(error.shortMessage || error.message).split('\n')[0]);
  }
}).on('close', () => process.stdout.write(lines.join('\n') + '\n'));
