#include "currency/CurrencyEthereum.h"

#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/EvmEncoding.h"
#include "currency/EvmTransactionDisplay.h"
#include "currency/EvmTransactionReader.h"
#include "currency/ExchangeVerification.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/ErrorCodes.h>
#include <tamberlib/EthCallE.h>
#include <tamberlib/evmTransactionParametersS.h>

#include <cctype>
#include <cstring>

namespace tamber {
namespace {

void AppendLittleEndian32(uint32_t value, std::vector<uint8_t>& out)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendBlock(uint32_t tag, const std::vector<uint8_t>& payload, std::vector<uint8_t>& out)
{
    if (payload.empty())
        return;
    AppendLittleEndian32(tag, out);
    AppendLittleEndian32(static_cast<uint32_t>(payload.size()), out);
    out.insert(out.end(), payload.begin(), payload.end());
}

}  // namespace

CurrencyEthereum::CurrencyEthereum() : CurrencyEthereum("ETH", 1, true) {}

CurrencyEthereum::CurrencyEthereum(std::string tickerText, int64_t chainIdValue, bool isBuiltIn)
    : Currency(std::move(tickerText), false, isBuiltIn), chainId(chainIdValue)
{
}

std::string CurrencyEthereum::EvmAddressCharacters(const char* address)
{
    if (address == nullptr || *address == '\0')
        return {};
    std::string text(address);
    if (text.size() == 42 && text[0] == '0' && text[1] == 'x')
        text.erase(0, 2);
    if (text.size() != 40)
        return {};
    bool upper = false;
    bool lower = false;
    for (char c : text) {
        if (c >= 'A' && c <= 'F')
            upper = true;
        else if (c >= 'a' && c <= 'f')
            lower = true;
        else if (c < '0' || c > '9')
            return {};
    }
    if (upper && lower) {
        std::string checked = text;
        ApplyAddressChecksum(checked.data());
        if (checked != text)
            return {};
    }
    return text;
}

std::string CurrencyEthereum::ValidatedAddress(const char* address)
{
    try {
        return EvmAddressCharacters(address);
    } catch (...) {
        return {};
    }
}

uint8_t CurrencyEthereum::AddressType(const char* address)
{
    return ValidatedAddress(address).empty() ? uint8_t(AT_errType) : uint8_t(AT_PKH);
}

std::string CurrencyEthereum::AddressForType(const std::string& address, uint8_t targetType, const char*)
{
    return targetType == AT_PKH ? CanonicalAddress(address) : std::string();
}

std::string CurrencyEthereum::CanonicalAddress(const std::string& address) const
{
    std::string text = address;
    if (text.size() == 42 && text[0] == '0' && text[1] == 'x')
        text.erase(0, 2);
    else if (text.size() != 40)
        return {};
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void CurrencyEthereum::ChainHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity)
{
    if (out != nullptr)
        HashByAlgorithm(HASH_KECCAK256, data, length, out, capacity);
}

uint16_t CurrencyEthereum::TransactionIdFromData(const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    if (capacity == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t given = *capacity;
    *capacity = 65;
    if (given < 65)
        return EC_WRONG_LENGTH;
    if (out == nullptr || (data == nullptr && length != 0))
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<uint8_t> digest(32);
    Keccak256(data, length, digest.data());
    const std::string text = HexEncode(std::move(digest), false);
    std::memcpy(out, text.c_str(), 65);
    return EC_NO_ERROR;
}

uint16_t CurrencyEthereum::BuildAccountTransaction(const char*, std::vector<uint8_t>& out,
                                                   generateTransactionParameters* parameters,
                                                   const std::vector<uint8_t>& tokenRecord)
{
    try {
        if (parameters == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        const auto& p = *reinterpret_cast<const evmTransactionParametersS*>(parameters);
        if (!UsesChainId() && p.chainId != kEvmChainIdNotGiven)
            return EC_COMMAND_NOT_ALLOWED;
        const int64_t chain = p.chainId == kEvmChainIdNotGiven ? chainId : p.chainId;
        const bool typed = p.priorityFee != -1;
        const size_t destinationLength = strnlen(p.destination, sizeof p.destination);
        if (destinationLength == 0)
            return EC_WRONG_PARAMETER_VALUE;
        // Only an account address is a recipient: anything else would make a contract creation.
        const std::vector<uint8_t> to = HexDecode(std::string_view(p.destination, destinationLength));
        if (to.size() != 20 || (p.customDataLength != 0 && p.customData == nullptr))
            return EC_WRONG_PARAMETER_VALUE;

        std::vector<uint8_t> body;
        if (typed) {
            RlpAppendInteger(static_cast<uint64_t>(chain), body);
            RlpAppendInteger(static_cast<uint64_t>(p.nonce), body);
            RlpAppendInteger(static_cast<uint64_t>(p.priorityFee), body);
        } else {
            RlpAppendInteger(static_cast<uint64_t>(p.nonce), body);
        }
        RlpAppendInteger(p.gasPrice, body);
        RlpAppendInteger(p.gasLimit, body);
        RlpAppendString(to, body);
        RlpAppendString(Uint256ToMinimalBytes(AmountFromWords(p.amount)), body);
        RlpAppendString(std::vector<uint8_t>(p.customData, p.customData + p.customDataLength), body);
        if (typed) {
            body.push_back(0xC0);  // empty access list
        } else if (UsesChainId()) {
            RlpAppendInteger(static_cast<uint64_t>(chain), body);
            RlpAppendEmpty(body);
            RlpAppendEmpty(body);
        }
        RlpPrependHeader(body, true);
        out.clear();
        if (typed)
            out.push_back(0x02);
        out.insert(out.end(), body.begin(), body.end());
        AppendBlock(kEvmTokenBlockTag, tokenRecord, out);
        AppendBlock(kEvmTypeBlockTag, {p.destinationType}, out);
        AppendBlock(kEvmTickerBlockTag, std::vector<uint8_t>(ticker.begin(), ticker.end()), out);
        out.insert(out.end(), kEvmReserveLength, 0);
        return EC_NO_ERROR;
    } catch (...) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint32_t CurrencyEthereum::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                            bool isSigned, const exchangeSigInfoS* exchange,
                                            const uint256_t& multiplier, const char* context)
{
    try {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        evmTransactionS transaction;
        if (!ParseEvmTransaction(*this, data, length, transaction, isSigned))
            return 0;
        const uint256_t shownMultiplier =
            transaction.callKind == ETHC_None ? uint256_t(1000000000000000000ull) : multiplier;
        parsedTransactionS record;
        if (!DescribeEvmTransaction(*this, transaction, record, shownMultiplier, context != nullptr ? context : ""))
            return 0;
        std::vector<std::string> exchangeTexts;
        if (!VerifyExchangeInfo(exchange, multiplier, &exchangeTexts) ||
            !CheckExchangeOutput(record.outputs, exchangeTexts))
            return 0;
        record.size = transaction.totalLength;
        if (parsed != nullptr)
            *parsed = std::move(record);
        return isSigned ? transaction.bodyLength : transaction.totalLength + kEvmReserveLength;
    } catch (...) {
        return 0;
    }
}

bool CurrencyEthereum::DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out)
{
    try {
        return DecodeEvmTransaction(*this, data, length, isSigned, out);
    } catch (...) {
        return false;
    }
}

std::string CurrencyEthereum::CrossChainContractAddress() const { return {}; }

walletTypeE CurrencyEthereum::CrossChainWalletType() const { return WT_err_walletType; }

std::string CurrencyEthereum::CrossChainAddressToHex(const std::string&) const { return {}; }

std::string CurrencyEthereum::CrossChainAddressFromHex(const std::string&) const { return {}; }

bool CurrencyEthereum::UsesChainId() const { return true; }

std::string CurrencyEthereum::ChecksumAddressFromBytes(const std::vector<uint8_t>& bytes) const
{
    std::string text = HexEncode(bytes, true);
    if (text.size() == 40)
        ApplyAddressChecksum(text.data());
    return text;
}

std::vector<uint32_t> CurrencyEthereum::KnownCallSelectors() const
{
    return {ETHC_Transfer, ETHC_Approve, ETHC_TransferFrom, ETHC_SafeTransferFrom};
}

std::string CurrencyEthereum::AddressFromPublicKey(const std::vector<uint8_t>& publicKey, bool checksum) const
{
    if (publicKey.size() != 64)
        return {};
    uint8_t digest[32];
    Keccak256(publicKey.data(), publicKey.size(), digest);
    const std::vector<uint8_t> address(digest + 12, digest + 32);
    return checksum ? ChecksumAddressFromBytes(address) : HexEncode(address, true);
}

}  // namespace tamber
