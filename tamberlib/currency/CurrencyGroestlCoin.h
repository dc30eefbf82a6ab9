#pragma once
// GroestlCoin: Groestl-512 checksums for base58check texts and a single SHA-256 for
// transaction ids.

#include "currency/CurrencyBitCoin.h"

namespace tamber {

class CurrencyGroestlCoin : public CurrencyBitCoin {
public:
    explicit CurrencyGroestlCoin(bool isTestnet = false);

    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    std::string CoinName() const override;
    void FinishTransactionHash(Sha256Context* state, uint8_t* out, uint64_t capacity) const override;
    bool DoubleHashesTransactions() const override;
    void ChecksumHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity) override;
};

} // namespace tamber
