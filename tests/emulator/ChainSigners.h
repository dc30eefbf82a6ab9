#pragma once
// Signing hooks that sign as the hardware does for a chain, so that the chain's own libraries can
// read the signed bytes: Bitcoin-family transactions (every input signed, the network's form) and
// EVM legacy transactions (EIP-155). The emulator daemon's control socket selects one ("signer").

#include "emulator/SigningCommands.h"

namespace emu {

// The Bitcoin family: see core/BitcoinDeviceSigner.h.
SigningHook BitcoinChainSigner();
// An EVM legacy transaction: the unsigned form is the RLP list (nonce, gas price, gas limit, to,
// value, data, chain id, 0, 0), followed by the library's own blocks; the answer is the signed
// RLP list with v = 35 + 2 * chain id + the recovery id. Anything else is answered 0x6A80.
// Data is signed as a wallet signs it: "SDTDefau" over the personal-message digest (EIP-191),
// "SDTEi712" over Keccak-256 of 0x19 0x01 and the 64 bytes of domain and struct hash, each
// answered r || s || v with v = 27 + the recovery id.
SigningHook EvmChainSigner();

} // namespace emu
