#pragma once
// Signing hooks that sign as the hardware does for a chain, so that the chain's own libraries can
// read the signed bytes: Bitcoin-family transactions (every input signed, the network's form), EVM
// legacy transactions (EIP-155) and Cardano transactions (key witnesses over the body). The emulator daemon's
// control socket selects one ("signer").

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
// A Cardano transaction: the unsigned form is the body (a CBOR map) followed by the library's
// section of input address types and, optionally, its token blob. The answer is the signed form:
// 0x84, the body as it came, the witness set, 0xF5 and 0xF6, then the token blob as it came. The
// body's BLAKE2b-256 digest is signed with Ed25519: by the payment key for inputs of Shelley
// addresses (witness key 0, [key, signature]), by the same key with its chain code for inputs of
// Byron addresses (key 2, [key, signature, chain code, attributes]) and by the stake key when a
// certificate or withdrawal needs it (deregistration, pool or vote delegation, withdrawal). An
// unsigned form that does not read is answered 0x6A80.
SigningHook CardanoChainSigner();
// Each chain as it wants, as the demo's device signs: a transaction as the first of the EVM, the
// Bitcoin-family and the Cardano signer above that reads its unsigned form (0x6A80 when none
// does), data as the EVM signer signs it.
SigningHook EachChainSigner();

} // namespace emu
