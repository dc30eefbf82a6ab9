#pragma once
// Rules of Polkadot (and, through CurrencyKusama, Kusama): SS58 addresses, BLAKE2b hashes, the
// balance-transfer payload that the device signs, built from the backend's signed call table,
// and its reader with the outputs shown before signing.

#include "currency/Currency.h"
#include "currency/polkadotCallTableS.h"
#include "currency/polkadotExtrinsicS.h"

#include <tamberlib/polkadotTransactionParametersS.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

class CurrencyPolkadot : public Currency {
public:
    CurrencyPolkadot();

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return true; }
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;
    void ChainHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity) override;
    std::string CanonicalAddress(const std::string& address) const override;

    // Operations of the family.
    virtual uint8_t Ss58Prefix() const;
    // The SS58 text of a 32-byte public key with this chain's prefix; empty for another length.
    virtual std::string PublicKeyToAddress(const std::vector<uint8_t>& publicKey) const;

    // The 32-byte public key of an SS58 text of this chain, or an empty list.
    std::vector<uint8_t> DecodeSs58Address(const std::string& text) const;

    // The unsigned signing payload with its trailer and 32 zero bytes: 0x9000; 0x6AF0 without an
    // output list, 0x6983 for a call table that does not verify or holds no template, 0x6A80 when
    // no call can be built or the mortality period cannot be encoded.
    uint16_t BuildUnsignedTransaction(const std::string& sender, std::vector<uint8_t>* out,
        const polkadotTransactionParametersS& parameters, const std::vector<uint8_t>& callTableBlob,
        uint32_t specVersion, const std::array<uint8_t, 32>& genesisHash,
        const std::array<uint8_t, 32>& blockHash, uint64_t blockNumber);
    // The table of a signed blob; unusable on any failure.
    static polkadotCallTableS ParseCallTable(const std::vector<uint8_t>& blob);
    std::vector<uint8_t> BuildCall(
        const polkadotTransactionParametersS& parameters, const polkadotCallTableS& table) const;
    bool DescribeExtrinsic(const polkadotExtrinsicS& extrinsic, parsedTransactionS& out) const;
    // The output entries of the calls the templates describe, in order. complete (when given)
    // tells whether they described every byte of the call.
    std::vector<transactionIoS> DecodeCalls(
        const std::vector<uint8_t>& call, const polkadotCallTableS& table, bool* complete = nullptr) const;

protected:
    CurrencyPolkadot(std::string tickerText, bool isTestnet);
};

// The two-byte mortal era of a period at a block number, 0 for period 0 (immortal). False for a
// period that the two bytes cannot carry (below 4, or 8192 and above).
bool MortalEra(uint32_t period, uint64_t blockNumber, uint16_t& era);

} // namespace tamber
