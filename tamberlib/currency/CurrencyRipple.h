#pragma once
// Rules of the XRP Ledger: classic addresses and X-addresses in the XRP base58 alphabet and the
// conversion between them; Payment transactions in the ledger's binary format, built for the
// device and read back; their ids and the texts the user confirms.

#include "currency/Currency.h"
#include "currency/xrpAddressS.h"
#include "currency/xrpPaymentS.h"

#include <string>
#include <vector>

struct rippleTransactionParametersS;

namespace tamber {

class CurrencyRipple : public Currency {
public:
    explicit CurrencyRipple(bool isTestnet = false);

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return true; }
    // The number of bytes the transaction occupies; 0 when the bytes are no acceptable payment or
    // the exchange check fails.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    // 188 for the signed form, 115 otherwise (the rippleSizeParametersS arm).
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;
    // Reads the rippleTransactionParametersS arm. 0x6AF0 without parameters or when the sender or
    // destination is no address; 0x6A80 for a destination tag that is not a 32-bit decimal number
    // or contradicts the X-address, or an amount or fee beyond the ledger's limit.
    uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
        generateTransactionParameters* parameters, const std::vector<uint8_t>& familyData) override;

    xrpAddressS DecodeXrpAddress(const std::string& text);
    std::string EncodeXrpAddress(const xrpAddressS& address);
    // Reads one Payment from the start of the bytes; the signed form carries TxnSignature.
    bool ParsePayment(const uint8_t* data, size_t length, xrpPaymentS& payment, bool isSigned) const;
    // Writes the payment after what out holds when append is set, else in place of it.
    void SerializePayment(const xrpPaymentS& payment, std::vector<uint8_t>& out, bool append) const;
    bool DescribeForSigning(const xrpPaymentS& payment, parsedTransactionS& parsed);

private:
    uint16_t BuildPayment(
        const char* sender, std::vector<uint8_t>& out, const rippleTransactionParametersS& parameters);
    void AppendChecksum(std::vector<uint8_t>& payload);
};

} // namespace tamber
