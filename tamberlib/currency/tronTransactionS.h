#pragma once
// A Tron transaction as the builder fills it and the reader gives it back.

#include <tamberlib/uint256_t.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

enum tronContractKindE : uint8_t {
    TRON_Transfer = 0, // TransferContract (TRX)
    TRON_Trigger = 1, // TriggerSmartContract (TRC-20 call)
    TRON_TransferAsset = 3, // TransferAssetContract (TRC-10)
    TRON_Other = 0xF0, // any other contract, kept whole
};

inline constexpr uint64_t kTronDefaultFeeLimit = 1000000000;

struct tronTransactionS {
    uint256_t amount;
    uint64_t timeStamp = 0;
    uint64_t expiration = 0;
    uint16_t refBlockBytes = 0;
    std::array<uint8_t, 8> refBlockHash{};
    uint64_t feeLimit = kTronDefaultFeeLimit;
    uint32_t bodyLength = 0; // bytes to the end of the raw data (of the signature when signed)
    uint32_t totalLength = 0; // bytes to the end of the token block, when there is one
    uint8_t contractKind = TRON_Transfer;
    std::vector<uint8_t> owner;
    std::vector<uint8_t> to; // recipient, trigger contract, or a TRC-20 token recipient
    std::vector<uint8_t> assetOrData; // asset name, call data, or the whole Contract message
    std::vector<uint8_t> signature;
    std::vector<uint8_t> tokenRecord;
    uint32_t callKind = 0; // EthCallE
    std::vector<std::string> callArguments;
    std::vector<uint8_t> contract; // the trigger's contract address as written
};

} // namespace tamber
