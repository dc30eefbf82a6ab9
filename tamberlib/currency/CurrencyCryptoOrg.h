#pragma once
// Crypto.org chain rules: bech32 account addresses of compressed secp256k1 keys, and bank
// transfers as protocol-buffers messages (a SignDoc signed in direct mode, a TxRaw once signed).

#include "currency/Currency.h"
#include "currency/cryptoOrgTransferS.h"

#include <tamberlib/cryptoOrgTransactionParametersS.h>

namespace tamber {

class CurrencyCryptoOrg : public Currency {
public:
    explicit CurrencyCryptoOrg(bool isTestnet = false);

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return true; }
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    // SHA-256 of all the given bytes.
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;
    // sender: the base64 text of the 33-byte public key; reads the Crypto.org arm of the parameters.
    uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
        generateTransactionParameters* parameters, const std::vector<uint8_t>& familyData) override;

    virtual std::string AddressPrefix() const;
    virtual std::string Denomination() const;

    // The address of a 33-byte public key or of a 20-byte key hash; empty for other lengths.
    std::string AddressFromKey(const std::vector<uint8_t>& key) const;
    uint16_t BuildTransfer(const std::string& senderKey, std::vector<uint8_t>& out,
        const cryptoOrgTransactionParametersS& parameters) const;
    void WriteSignDoc(const cryptoOrgTransferS& transfer, std::vector<uint8_t>& out) const;
    bool ParseTransfer(
        const uint8_t* data, uint32_t length, cryptoOrgTransferS& transfer, bool isSigned) const;
    void DescribeTransfer(const cryptoOrgTransferS& transfer, parsedTransactionS& parsed) const;
    // The Coin message preceded by its length.
    static std::vector<uint8_t> EncodeCoin(const std::string& denomination, const uint256_t& amount);
};

} // namespace tamber
