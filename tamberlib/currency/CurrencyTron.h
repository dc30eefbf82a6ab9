#pragma once
// Rules of Tron: base58check addresses of 21 bytes beginning with 0x41, the raw transaction data
// in protobuf wire format (TRX transfers, TRC-10 asset transfers, TRC-20 calls through a
// smart-contract trigger), its builder, reader, id, size estimate and display texts.

#include "currency/Currency.h"

#include <tamberlib/tronTransactionParametersS.h>

namespace tamber {

class CurrencyTron : public Currency {
public:
    CurrencyTron();

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return false; }
    bool IsEdwardsFamily() const override { return false; }
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;
    // The raw data and the token block, then 96 zero bytes; 0x6AF0 without parameters.
    uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
        generateTransactionParameters* parameters, const std::vector<uint8_t>& tokenRecord) override;
    bool DecodeTransaction(
        const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out) override;
};

} // namespace tamber
