#pragma once
// Rules of the Velas EVM chain: the EVM rules with ticker "VLX" and chain id 106, whose accounts
// are written in two forms: the EVM form (40 hexadecimal characters, EIP-55 casing) and the
// legacy Velas form, "V" followed by base58 of the 20 address bytes and a 4-byte checksum.

#include "currency/CurrencyEthereum.h"

namespace tamber {

class CurrencyVelas : public CurrencyEthereum {
public:
    CurrencyVelas();

    std::string ValidatedAddress(const char* address) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;
    uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
                                     generateTransactionParameters* parameters,
                                     const std::vector<uint8_t>& tokenRecord) override;
    std::string CanonicalAddress(const std::string& address) const override;
    // The legacy form of the key's address; checksum is not used.
    std::string AddressFromPublicKey(const std::vector<uint8_t>& publicKey, bool checksum) const override;

    // The 20 address bytes of a text in either form; empty when it is neither.
    static std::vector<uint8_t> VelasAddressBytes(const std::string& address);
    // Type 2: the EIP-55 form without "0x"; type 23 with 20 bytes: the legacy form; else empty.
    static std::string VelasAddressText(const std::vector<uint8_t>& bytes, uint8_t type);

private:
    static uint8_t TypeOf(const std::string& address);
};

}  // namespace tamber
