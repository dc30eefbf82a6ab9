#pragma once
// The longest signed transaction a broadcast passes on, per chain family. Each bound lies well
// above the largest signed transaction the family's rules build, or, where the caller's own data
// or the number of inputs sets the length, above the largest the chain's nodes take. A longer
// buffer is no transaction of the chain and is refused before it is copied, encoded or parsed.

#include <tamberlib/WalletTypes.h>

#include <cstdint>

namespace tamber {

// Bitcoin family: no block holds a transaction over 4,000,000 bytes (the weight limit; Bitcoin
// Cash takes at most 1,000,000-byte transactions, Dogecoin and Dash have smaller blocks).
inline constexpr uint32_t kLongestBitcoinBroadcast = 4u << 20;
// EVM chains: the call data comes from the caller; the nodes relay at most 128 KiB.
inline constexpr uint32_t kLongestEvmBroadcast = 1u << 20;
// Tron: the call data or contract comes from the caller; the chain takes at most 500 KiB.
inline constexpr uint32_t kLongestTronBroadcast = 1u << 20;
// Cardano: the inputs set the length; the protocol takes at most 16,384 bytes.
inline constexpr uint32_t kLongestCardanoBroadcast = 64u << 10;
// Solana and Velas Native: the message comes from the caller; a packet holds at most 1,232 bytes.
inline constexpr uint32_t kLongestSolanaBroadcast = 64u << 10;
// EOS: the device writes the signed transaction as JSON text; the chain takes at most 512 KiB of
// packed transaction.
inline constexpr uint32_t kLongestEosBroadcast = 1u << 20;
// XRP, Stellar, the BNB Beacon Chain, Polkadot, Kusama, Crypto.org and TON: one transfer of a fixed
// layout with at most a short memo, under 2 KiB when signed.
inline constexpr uint32_t kLongestTransferBroadcast = 64u << 10;

// The bound of the wallet type's family; the largest of them for a code of no known family.
uint32_t LongestBroadcast(walletTypeE type);

} // namespace tamber
