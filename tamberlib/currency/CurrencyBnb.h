#pragma once
// BNB Beacon Chain rules: the bech32 address form of the chain, used to convert between a 20-byte
// key hash and a Beacon Chain address. Transactions are neither built, read nor identified here.

#include "currency/Currency.h"

namespace tamber {

class CurrencyBnb : public Currency {
public:
    explicit CurrencyBnb(bool isTestnet = false);

    // The text when it is a bech32 address of 20 bytes under AddressPrefix, else empty: this is
    // the check made before an address goes into a request or a transaction. AddressType
    // answers 7 for every text.
    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return true; }
    // Not offered: answers 0x6D00.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    bool HasTransactionParser() const override { return false; }
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    uint8_t AddressType(const char* address) override;

    virtual std::string AddressPrefix() const;

    // The address of the first 20 bytes; empty for fewer.
    std::string AddressFromHash(const std::vector<uint8_t>& hash) const;
    // The bytes of an address under AddressPrefix (either case); empty when it does not decode.
    std::vector<uint8_t> HashFromAddress(const std::string& address) const;
};

} // namespace tamber
