#pragma once
// Rules shared by Ethereum and every EVM chain: 20-byte account addresses written as 40
// hexadecimal characters with the EIP-55 checksum casing, Keccak-256, the unsigned transaction
// that the device signs (RLP, legacy with EIP-155 replay protection or typed per EIP-1559,
// followed by the library's tagged blocks), its parser, display texts and id. The chain classes
// derive from it; a user-added EVM network is a plain object with its own ticker and chain id.

#include "currency/Currency.h"

#include <tamberlib/WalletTypes.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

class CurrencyEthereum : public Currency {
public:
    // Ethereum itself.
    CurrencyEthereum();
    // A user-added network (builtIn 0), or a chain class with its ticker and chain id.
    CurrencyEthereum(std::string tickerText, int64_t chainIdValue, bool isBuiltIn);

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return false; }
    bool IsSequenced() const override { return true; }
    bool IsEdwardsFamily() const override { return false; }
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* ticker) override;
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;
    void ChainHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity) override;
    uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
                                     generateTransactionParameters* parameters,
                                     const std::vector<uint8_t>& tokenRecord) override;
    std::string CanonicalAddress(const std::string& address) const override;
    bool DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out) override;

    // Operations of the EVM family. The cross-chain ones serve the BNB Smart Chain transfer to
    // the BNB Beacon Chain and have bodies only there.
    virtual std::string CrossChainContractAddress() const;
    virtual walletTypeE CrossChainWalletType() const;
    virtual std::string CrossChainAddressToHex(const std::string& address) const;
    virtual std::string CrossChainAddressFromHex(const std::string& hex) const;
    virtual bool UsesChainId() const;
    // The 20 bytes as 40 hexadecimal characters with the EIP-55 casing, no "0x".
    virtual std::string ChecksumAddressFromBytes(const std::vector<uint8_t>& bytes) const;
    virtual std::vector<uint32_t> KnownCallSelectors() const;
    // The address of an uncompressed secp256k1 key without its 0x04 prefix (64 bytes); empty for
    // any other length.
    virtual std::string AddressFromPublicKey(const std::vector<uint8_t>& publicKey, bool checksum) const;

    int64_t ChainId() const { return chainId; }

    // The 40 characters of a valid EVM address text (without "0x", case kept), else empty.
    static std::string EvmAddressCharacters(const char* address);

protected:
    const int64_t chainId;
};

}  // namespace tamber
