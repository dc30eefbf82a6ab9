#pragma once
// Base class of the per-chain rules. One object per chain (and per custom-token kind) lives from
// the construction of the provider registry to its destruction. The core, the device modules and
// the registry reach the rules only through these virtual operations. Nothing here talks to the
// device or to a web service, and no operation throws: failures are empty texts, address type 24,
// a length of 0 or a status word.

#include "currency/extraFieldS.h"
#include "currency/parsedTransactionS.h"

#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/transactionDataS.h>
#include <tamberlib/transactionSizeParameters.h>
#include <tamberlib/uint256_t.h>

#include <climits>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

union generateTransactionParameters;

namespace tamber {

class Currency {
public:
    explicit Currency(std::string tickerText, bool isTestnet = false, bool isBuiltIn = true);
    virtual ~Currency();
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    // The text when it is a valid address of the chain, else an empty text. The base body asks
    // AddressType; families whose addresses need more have their own.
    virtual std::string ValidatedAddress(const char* address) = 0;
    virtual bool IsBitcoinFamily() const = 0;
    virtual bool IsSequenced() const = 0;
    virtual bool IsEdwardsFamily() const;
    // Parses unsigned or signed transaction bytes of the family; with an exchange payload that is
    // not "no exchange" the payload is verified against the outputs. 0 when the bytes are no
    // transaction of the family or the exchange check fails, else the family's length figure.
    virtual uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
        bool isSigned, const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker)
        = 0;
    // False for a family whose transactions are not read here (ParseTransaction then answers
    // 0x6D00, which is no length): nothing of such a transaction can be checked.
    virtual bool HasTransactionParser() const { return true; }
    // Writes the id text and a NUL; 0x6700 with the needed capacity written back when it does not fit.
    virtual uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
        = 0;
    // The estimated size in the chain's size unit, also written through the record's result pointer
    // where the family's record has one. 0 when the parameters cannot be sized; kSizeOutOfRange when
    // the counts give a size beyond a signed 32-bit size (the result pointers then receive 0).
    virtual uint32_t TransactionSize(const transactionSizeParameters* parameters);
    static constexpr uint32_t kSizeOutOfRange = 0xFFFFFFFF;
    // A size worked out in 64 bits as TransactionSize answers it.
    static uint32_t SizeAnswer(uint64_t size)
    {
        return size > uint64_t(INT32_MAX) ? kSizeOutOfRange : static_cast<uint32_t>(size);
    }
    virtual std::vector<uint8_t> WalletAddressTypes() const;
    virtual std::vector<uint8_t> DestinationAddressTypes() const;
    // The address of the same key in another address type of the chain, or an empty text.
    virtual std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra);
    virtual uint8_t AddressType(const char* address) = 0;
    virtual void ChainHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity);
    virtual std::vector<extraFieldS> ExtraFields() const;
    virtual bool ExtraFieldsValid(const std::unordered_map<std::string, std::string>& fields) const;
    virtual uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
        generateTransactionParameters* parameters, const std::vector<uint8_t>& familyData);
    // The private key of a base58check WIF text, or an empty list. The caller wipes the answer.
    virtual std::vector<uint8_t> DecodePrivateKey(const std::string& keyText);
    virtual std::string CanonicalAddress(const std::string& address) const;
    virtual bool DecodeTransaction(
        const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out);
    // The digest whose first four bytes are the checksum of base58check texts.
    virtual void ChecksumHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity);
    virtual uint8_t PrivateKeyVersion() const;

    // Exchange comparison of the single-output families: the only output must pay the deposit
    // address, amount and memo that the partner signed. An empty list (no exchange) passes.
    bool CheckExchangeOutput(
        const std::vector<transactionIoS>& outputs, const std::vector<std::string>& exchangeTexts) const;
    // Exchange comparison of the families with change outputs: the first output paying the deposit
    // address must carry the signed amount and memo; other outputs are free. An empty list passes.
    bool CheckExchangeOutputs(
        const std::vector<transactionIoS>& outputs, const std::vector<std::string>& exchangeTexts) const;

    const std::string& Ticker() const { return ticker; }
    bool Testnet() const { return testnet; }
    bool BuiltIn() const { return builtIn; }

protected:
    // Shared body of ValidatedAddress: a copy of the text unless AddressType says 24.
    std::string ValidatedByAddressType(const char* address);
    // One output against the deposit entries of the exchange texts: canonical address (entry 0),
    // amount (entry 8, decimal or "0x" hexadecimal) and memo (entry 1).
    bool ExchangeOutputMatches(
        const transactionIoS& output, const std::vector<std::string>& exchangeTexts) const;

    const bool testnet;
    const std::string ticker;
    const bool builtIn;
};

} // namespace tamber
