#pragma once
// EOS rules: the address kinds of an EOS wallet and the extra field a new wallet needs.
// Transactions are neither built, read nor identified here.

#include "currency/Currency.h"

namespace tamber {

class CurrencyEos : public Currency {
public:
    CurrencyEos();

    // Every text is taken unchanged (an account name is not checked here).
    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return false; }
    // Not offered: answers 0x6D00.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    bool HasTransactionParser() const override { return false; }
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    uint8_t AddressType(const char* address) override;
    std::vector<extraFieldS> ExtraFields() const override;
};

} // namespace tamber
