#pragma once
// Cardano rules: the wallet's key text and the Shelley and Byron address forms, the one CBOR
// transaction layout that the library writes and reads (unsigned, signed and body only), the
// builder of the unsigned transaction, the signed-size estimate, the transaction id and the
// texts shown while the user confirms staking, withdrawal and token outputs.
//
// Stateless after construction: every operation works on records of its own.

#include "currency/Currency.h"
#include "currency/cardanoTransactionS.h"

#include <tamberlib/cardanoSizeParametersS.h>
#include <tamberlib/cardanoTransactionParametersS.h>
#include <tamberlib/transactionIoS.h>
#include <tamberlib/unspentOutputS.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tamber {

class CurrencyCardano : public Currency {
public:
    explicit CurrencyCardano(bool isTestnet = false);

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return true; }
    bool IsEdwardsFamily() const override { return true; }
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    // Reads the Cardano arm of the parameters.
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;

    // ---- addresses ----

    // Bech32 prefix of kind 0 (payment address), 1 (stake address), 2 (pool) or 3 (delegated
    // representative).
    std::string CardanoAddressPrefix(int kind) const;
    // 16, 17 (enterprise), 18, 15 or 24 for raw address bytes.
    uint8_t ClassifyCardanoAddress(const std::vector<uint8_t>& raw) const;
    struct DecodedAddress {
        std::vector<uint8_t> raw;
        uint8_t type = 24;
    };
    // The raw bytes and type (1, 15, 16, 17, 18) of an address text; empty bytes and 24 otherwise.
    DecodedAddress DecodeCardanoAddress(const std::string& text) const;
    // The text of raw address bytes; empty when they are no Cardano address.
    std::string FormatCardanoAddress(const std::vector<uint8_t>& raw) const;
    // The attributes map of a Byron address of this network.
    std::vector<uint8_t> ByronAttributes() const;
    // Reads a map of unsigned keys to byte strings at cursor into attributes; the position after
    // the map, or nothing when the item is not such a map or does not fit.
    static std::optional<const uint8_t*> ParseByronAttributes(
        const uint8_t* cursor, const uint8_t* end, std::map<uint64_t, std::vector<uint8_t>>& attributes);

    // ---- transactions ----

    // Writes the transaction: signed form when witnessSet is not empty, else the body followed,
    // with withInputTypes, by the input-type section. Empty when the record cannot be written.
    std::vector<uint8_t> SerializeTransactionCbor(
        const cardanoTransactionS& transaction, bool withInputTypes) const;
    // Reads the library's layout in the signed or the unsigned form.
    bool ParseTransactionCbor(
        const uint8_t* data, uint32_t length, cardanoTransactionS& transaction, bool signedForm) const;
    // Builds the unsigned transaction that the device signs into out.
    uint16_t BuildUnsignedTransaction(const char* sender, std::vector<uint8_t>* out,
        const std::vector<transactionIoS>& outputs, const std::vector<unspentOutputS>& unspent,
        const cardanoTransactionParametersS& parameters, const std::vector<uint8_t>& tokenInfo);
    uint32_t CardanoTransactionSize(const cardanoSizeParametersS& parameters) const;
    // The texts and outputs shown while the user confirms.
    bool DescribeTransaction(const cardanoTransactionS& transaction, parsedTransactionS& parsed,
        uint64_t multiplier, const std::string& ticker) const;

private:
    uint8_t NetworkHeader(uint8_t mainHeader) const { return testnet ? mainHeader & 0xFE : mainHeader; }
    std::vector<uint8_t> RewardAddress(const std::vector<uint8_t>& stakeHash) const;
    std::string AddressFromKeyText(const std::vector<uint8_t>& key, uint8_t targetType) const;
};

} // namespace tamber
