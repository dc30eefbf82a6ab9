#pragma once
// Rules that Bitcoin and its five relatives share: base58check, segregated-witness and CashAddr
// addresses and the conversions between the forms of one key; the unsigned transaction form that
// goes to the device, its builder and the reader of unsigned and signed transactions; sizes, ids
// and decoding for display. Each coin supplies its version bytes, prefixes and signing options
// through the family operations.

#include "codec/Sha256.h"
#include "currency/Currency.h"

#include <tamberlib/transactionIoS.h>
#include <tamberlib/unspentOutputS.h>

#include <string>
#include <vector>

namespace tamber {

class BitcoinTransactionReader;

class CurrencyBitCoin : public Currency {
public:
    explicit CurrencyBitCoin(std::string tickerText = "BTC", bool isTestnet = false);

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override { return true; }
    bool IsSequenced() const override { return false; }
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;
    bool DecodeTransaction(
        const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out) override;

    // Family operations: what each coin changes.
    virtual uint8_t PubKeyHashVersion() const;
    virtual uint8_t ScriptHashVersion() const;
    // Human-readable part of segregated-witness addresses, or the CashAddr prefix with its colon;
    // empty when the coin has neither.
    virtual std::string AddressPrefix() const;
    virtual std::string CoinName() const;
    // Signature-hash type written into unsigned transactions.
    virtual uint8_t SigHashType() const;
    virtual bool SupportsSegwit() const;
    // Inputs of built transactions carry the sequence 0xFFFFFFFD instead of 0xFFFFFFFF.
    virtual bool SignalsReplaceByFee() const;
    virtual bool IsWitnessInput(uint8_t addressType) const;
    // Finishes the running SHA-256 of a serialised transaction into its 32-byte id.
    virtual void FinishTransactionHash(Sha256Context* state, uint8_t* out, uint64_t capacity) const;
    virtual bool DoubleHashesTransactions() const;
    // Smallest change (in smallest units) worth an output of its own: the coin's dust limit.
    virtual uint64_t DustLimit() const;

    // The address text of a hash, witness program or public key in an address type; empty when
    // the type cannot be written.
    std::string EncodeAddress(const uint8_t* bytes, size_t length, uint8_t addressType, bool isHash);
    // The hash or witness program that an address of the given type carries; empty when the text
    // does not decode.
    std::vector<uint8_t> AddressPayload(const std::string& address, uint8_t addressType);
    // CashAddr text (with its prefix) of a 20-byte hash in type 8 or 9.
    std::string CashAddrFromHash(const uint8_t* hash, uint8_t addressType);

    // Writes the unsigned form: the previous transactions of the inputs, the transaction, the
    // signature-hash type, the outputs' address types and zero padding up to the room the device
    // needs for the signatures. Answers 0x9000, 0x6AF0 (no outputs), 0x6A80 (an input or output
    // that cannot be written) or 0x9301 (the bytes do not read back as the requested outputs).
    uint16_t BuildUnsignedTransaction(const char* source, std::vector<uint8_t>& out,
        const std::vector<unspentOutputS>& inputs, const std::vector<transactionIoS>& outputs);


private:
    // Reads the bytes in window-sized pieces; false when they are no complete transaction.
    bool Read(BitcoinTransactionReader& reader, const uint8_t* data, uint32_t length) const;
    std::vector<transactionIoS> OutputEntries(const BitcoinTransactionReader& reader);
    std::string Base58Check(uint8_t version, const uint8_t* hash20);
    // Address of the key (types 2 and 4) or key hash (type 3) that signed an input.
    std::string SignerAddress(const std::vector<uint8_t>& signer, uint8_t addressType);
    bool AcceptsType(uint8_t addressType) const;
    // Two addresses of the same destination (bech32 and CashAddr texts ignore letter case).
    bool SameDestination(const std::string& a, const std::string& b);
};

} // namespace tamber
