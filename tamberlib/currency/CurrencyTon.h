#pragma once
// Rules of TON: account addresses in their raw and user-friendly forms, the wallet transfer that
// carries one internal message with an optional text comment, packed as a bag of cells for the
// device, the reader of the same forms, the transaction id and the size estimate.

#include "currency/BitStringWriter.h"
#include "currency/Currency.h"
#include "currency/tonAddressS.h"
#include "currency/tonTransferS.h"

#include <string>
#include <vector>

struct tonTransactionParametersS;

namespace tamber {

class CurrencyTon : public Currency {
public:
    explicit CurrencyTon(bool isTestnet = false);

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return true; }
    bool IsEdwardsFamily() const override { return true; }
    // 256 when the bytes read as a transfer and pass the exchange check, else 0. The one output is
    // the message's recipient (user-friendly form), amount and comment.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    // Always 256 (the tonSizeParametersS arm receives it).
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    uint8_t AddressType(const char* address) override;
    // Reads the tonTransactionParametersS arm. 0x6AF0 without parameters or when the destination
    // does not decode; 0x6A80 for a comment over 128 bytes or a transfer that does not fit its
    // cells (an amount of 2^60 nanotons or more, a comment too long for one cell).
    uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
        generateTransactionParameters* parameters, const std::vector<uint8_t>& familyData) override;

    tonAddressS DecodeTonAddress(const std::string& text) const;
    // The user-friendly form (URL-safe base64) of a 32-byte account; empty otherwise.
    std::string EncodeTonAddress(const tonAddressS& address) const;
    bool ReadTransfer(const uint8_t* data, size_t length, tonTransferS& transfer) const;
    // The bag of cells without a signature, the raw form with one; empty when the transfer does
    // not fit its cells.
    std::vector<uint8_t> WriteTransfer(const tonTransferS& transfer) const;
    // False when the amount or the comment does not fit the message cell.
    bool WriteInternalMessage(const tonTransferS& transfer, BitStringWriter& bits) const;
};

} // namespace tamber
