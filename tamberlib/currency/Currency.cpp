#include "currency/Currency.h"

#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "codec/Wipe.h"
#include "currency/ExchangeVerification.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstring>

namespace tamber {

Currency::Currency(std::string tickerText, bool isTestnet, bool isBuiltIn)
    : testnet(isTestnet)
    , ticker(std::move(tickerText))
    , builtIn(isBuiltIn)
{
}

Currency::~Currency() = default;

std::string Currency::ValidatedByAddressType(const char* address)
{
    try {
        if (address == nullptr || AddressType(address) == AT_errType)
            return {};
        return std::string(address);
    } catch (...) {
        return {};
    }
}

bool Currency::IsEdwardsFamily() const
{
    return false;
}

uint32_t Currency::TransactionSize(const transactionSizeParameters*)
{
    return 0;
}

std::vector<uint8_t> Currency::WalletAddressTypes() const
{
    return { AT_PKH };
}

std::vector<uint8_t> Currency::DestinationAddressTypes() const
{
    return WalletAddressTypes();
}

std::string Currency::AddressForType(const std::string& address, uint8_t, const char*)
{
    return address;
}

void Currency::ChainHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity)
{
    // SHA-256 twice; the second pass runs in place over the first digest.
    if (out == nullptr || !HashByAlgorithm(0, data, length, out, capacity))
        return;
    HashByAlgorithm(0, out, 32, out, capacity);
}

std::vector<extraFieldS> Currency::ExtraFields() const
{
    return {};
}

bool Currency::ExtraFieldsValid(const std::unordered_map<std::string, std::string>&) const
{
    return true;
}

uint16_t Currency::BuildAccountTransaction(
    const char*, std::vector<uint8_t>&, generateTransactionParameters*, const std::vector<uint8_t>&)
{
    return EC_INS_NOT_SUPPORTED;
}

std::vector<uint8_t> Currency::DecodePrivateKey(const std::string& keyText)
{
    std::vector<uint8_t> bytes;
    WipeOnExit wipeBytes(bytes);
    if (!Base58Decode(keyText.c_str(), bytes, 0) || bytes.size() <= 4)
        return {};
    if (bytes[0] != PrivateKeyVersion())
        return {};
    const size_t bodyLength = bytes.size() - 4;
    uint8_t digest[64] = {};
    ChecksumHash(bytes.data(), bodyLength, digest, sizeof digest);
    const bool checksumOk = std::memcmp(digest, bytes.data() + bodyLength, 4) == 0;
    WipeBytes(digest, sizeof digest);
    if (!checksumOk)
        return {};
    size_t keyEnd = bodyLength;
    if (keyEnd % 32 == 2 && bytes[keyEnd - 1] == 0x01)
        --keyEnd; // the compressed-key marker
    return std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + static_cast<std::ptrdiff_t>(keyEnd));
}

std::string Currency::CanonicalAddress(const std::string& address) const
{
    return address;
}

bool Currency::DecodeTransaction(const uint8_t*, uint32_t, bool, transactionDataS*)
{
    return false;
}

void Currency::ChecksumHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity)
{
    ChainHash(data, length, out, capacity);
}

uint8_t Currency::PrivateKeyVersion() const
{
    return testnet ? 0xEF : 0x80;
}

bool Currency::CheckExchangeOutput(
    const std::vector<transactionIoS>& outputs, const std::vector<std::string>& exchangeTexts) const
{
    if (exchangeTexts.empty())
        return true;
    if (!IsExchangeTextList(exchangeTexts) || outputs.size() != 1)
        return false;
    return ExchangeOutputMatches(outputs[0], exchangeTexts);
}

bool Currency::CheckExchangeOutputs(
    const std::vector<transactionIoS>& outputs, const std::vector<std::string>& exchangeTexts) const
{
    if (exchangeTexts.empty())
        return true;
    if (!IsExchangeTextList(exchangeTexts))
        return false;
    const std::string deposit = CanonicalAddress(exchangeTexts[0]);
    for (const transactionIoS& output : outputs) {
        if (CanonicalAddress(output.address) == deposit)
            return ExchangeOutputMatches(output, exchangeTexts);
    }
    return false;
}

bool Currency::ExchangeOutputMatches(
    const transactionIoS& output, const std::vector<std::string>& exchangeTexts) const
{
    if (CanonicalAddress(output.address) != CanonicalAddress(exchangeTexts[0]))
        return false;
    if (uint256_t(exchangeTexts[8]) != output.amount)
        return false;
    return exchangeTexts[1] == output.note;
}

} // namespace tamber
