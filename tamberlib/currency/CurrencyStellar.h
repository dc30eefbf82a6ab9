#pragma once
// Rules of Stellar: account addresses in base32 with their CRC, single-operation payments and
// account creations in the network's XDR encoding, built for the device and read back, their ids
// and the texts the user confirms.

#include "currency/Currency.h"
#include "currency/stellarTransactionS.h"

#include <string>
#include <vector>

struct stellarTransactionParametersS;

namespace tamber {

class CurrencyStellar : public Currency {
public:
    explicit CurrencyStellar(bool isTestnet = false);

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return true; }
    bool IsEdwardsFamily() const override { return true; }
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    // Reads the stellarSizeParametersS arm.
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    uint8_t AddressType(const char* address) override;
    // Reads the stellarTransactionParametersS arm. 0x6AF0 without parameters or when the sender or
    // destination is no address; 0x6A80 for a memo text over 28 bytes, a fee over 32 bits or an
    // amount over 63 bits.
    uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
        generateTransactionParameters* parameters, const std::vector<uint8_t>& familyData) override;

    // The 32-byte key of an address (version and CRC checked), or empty.
    std::vector<uint8_t> DecodeStellarAddress(const std::string& text) const;
    std::string EncodeStellarAddress(const std::vector<uint8_t>& key) const;
    bool ParseXdr(const uint8_t* data, size_t length, stellarTransactionS& transaction, bool isSigned) const;
    // The unsigned form when the transaction has no signatures, else the signed form.
    std::vector<uint8_t> SerializeXdr(const stellarTransactionS& transaction);
    bool DescribeForSigning(const stellarTransactionS& transaction, parsedTransactionS& parsed);

    const uint8_t* NetworkId() const;

private:
    uint16_t BuildPayment(
        const char* sender, std::vector<uint8_t>& out, const stellarTransactionParametersS& parameters);
};

} // namespace tamber
