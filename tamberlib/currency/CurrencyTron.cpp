#include "currency/CurrencyTron.h"

#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/ExchangeVerification.h"
#include "currency/TronAddresses.h"
#include "currency/TronTransaction.h"
#include "currency/TronTransactionDisplay.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <cstring>
#include <new>

namespace tamber {
namespace {

constexpr size_t kUnsignedPadding = 96;

} // namespace

CurrencyTron::CurrencyTron()
    : Currency("TRX")
{
}

std::string CurrencyTron::ValidatedAddress(const char* address)
{
    return ValidatedByAddressType(address);
}

uint8_t CurrencyTron::AddressType(const char* address)
{
    if (address == nullptr)
        return AT_errType;
    const size_t size = strnlen(address, 65);
    if (size < 26 || size > 64)
        return AT_errType;
    const std::vector<uint8_t> bytes = TronDecodeAddress(std::string(address, size));
    return bytes.size() == 21 && bytes[0] == 0x41 ? AT_PKH : AT_errType;
}

std::string CurrencyTron::AddressForType(const std::string& address, uint8_t, const char*)
{
    return AddressType(address.c_str()) == AT_PKH ? address : TronHexToAddress(address);
}

uint32_t CurrencyTron::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters == nullptr)
        return 0;
    const auto& p = parameters->tron;
    uint32_t size = 0;
    switch (p.contractKind) {
    case TRON_Transfer:
        size = 104;
        break;
    case TRON_TransferAsset:
        size = 118;
        break;
    case TRON_Trigger:
        size = 167;
        break;
    default:
        break;
    }
    size += p.signedData ? 113 : 44;
    if (p.size != nullptr)
        *p.size = size;
    return size;
}

uint16_t CurrencyTron::BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
    generateTransactionParameters* parameters, const std::vector<uint8_t>& tokenRecord)
{
    if (parameters == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const auto& p = *reinterpret_cast<const tronTransactionParametersS*>(parameters);
    try {
        tronTransactionS t;
        t.amount = uint256_t(p.amount[3], p.amount[2], p.amount[1], p.amount[0]);
        t.owner = TronDecodeAddress(sender == nullptr ? std::string() : std::string(sender));
        t.to = TronDecodeAddress(std::string(p.destination, strnlen(p.destination, 128)));
        t.timeStamp = static_cast<uint64_t>(p.timeStamp);
        t.expiration = static_cast<uint64_t>(p.expiration);
        t.refBlockBytes = static_cast<uint16_t>(p.refBlockBytes);
        std::memcpy(t.refBlockHash.data(), p.refBlockHash, t.refBlockHash.size());
        t.contractKind = p.contractKind;
        if (p.contractKind != TRON_Transfer && p.customData != nullptr)
            t.assetOrData.assign(p.customData, p.customData + p.customDataLength);
        t.feeLimit = p.feeLimit == -1 ? kTronDefaultFeeLimit : static_cast<uint64_t>(p.feeLimit);
        t.tokenRecord = tokenRecord;
        TronSerializeRawData(t, out);
        out.resize(out.size() + kUnsignedPadding, 0);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint16_t CurrencyTron::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    constexpr uint32_t kIdText = 65;
    if (capacity == nullptr || out == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (*capacity < kIdText) {
        *capacity = kIdText;
        return EC_WRONG_LENGTH;
    }
    try {
        tronTransactionS t;
        if (!TronParseTransaction(data, length, t, true))
            return EC_WRONG_CHECKSUM;
        t.signature.clear();
        t.tokenRecord.clear();
        std::vector<uint8_t> raw;
        TronSerializeRawData(t, raw);
        std::vector<uint8_t> digest(32);
        HashByAlgorithm(HASH_SHA2_256, raw.data(), raw.size(), digest.data(), digest.size());
        const std::string text = HexEncode(digest, false);
        std::memcpy(out, text.c_str(), text.size() + 1);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint32_t CurrencyTron::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
    bool isSigned, const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker)
{
    try {
        tronTransactionS t;
        if (!TronParseTransaction(data, length, t, isSigned))
            return 0;
        parsedTransactionS working;
        if (!DescribeTronTransaction(
                *this, t, working, multiplier, ticker == nullptr ? std::string() : ticker))
            return 0;
        std::vector<std::string> texts;
        if (!VerifyExchangeInfo(exchange, multiplier, &texts) || !CheckExchangeOutput(working.outputs, texts))
            return 0;
        working.size = t.totalLength;
        if (parsed != nullptr)
            *parsed = std::move(working);
        return isSigned ? t.bodyLength : t.totalLength + static_cast<uint32_t>(kUnsignedPadding);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

bool CurrencyTron::DecodeTransaction(
    const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out)
{
    if (out == nullptr)
        return false;
    try {
        return DecodeTronTransaction(data, length, isSigned, *out);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace tamber
