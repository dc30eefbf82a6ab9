#pragma once
// One balance transfer of the Polkadot family being built, written or read: the signing payload
// (no signature) or the signed extrinsic, with the call table carried in the trailer.

#include <array>
#include <cstdint>
#include <vector>

namespace tamber {

struct polkadotExtrinsicS {
    std::vector<uint8_t> call; // the encoded call
    std::vector<uint8_t> signer; // the sender's 32-byte public key
    uint16_t era = 0; // 0 immortal, else the two-byte mortal era
    uint64_t nonce = 0;
    uint64_t tip = 0;
    uint32_t specVersion = 0;
    uint32_t transactionVersion = 0;
    std::array<uint8_t, 32> genesisHash{};
    std::array<uint8_t, 32> blockHash{};
    std::vector<uint8_t> signature; // empty, or the type byte and the 64-byte signature
    std::vector<uint8_t> callTable; // the signed call-table blob of the trailer
    std::vector<uint8_t> extension; // signed-extension bytes written after the tip
    uint64_t payloadLength = 0; // bytes before the trailer, set when written or read
};

} // namespace tamber
