#include "currency/CurrencyPolkadot.h"

#include "codec/BinaryCodecs.h"
#include "codec/HashByAlgorithm.h"
#include "codec/SignedTokenRecord.h"
#include "codec/TextCodecs.h"
#include "currency/ExchangeVerification.h"
#include "currency/PolkadotExtrinsic.h"
#include "currency/ScaleCompact.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace tamber {
namespace {

constexpr char kSs58Context[] = "SS58PRE";
constexpr size_t kSs58ContextSize = sizeof kSs58Context - 1;
constexpr size_t kKeySize = 32;
constexpr size_t kAddressBytes = 35;
constexpr uint8_t kLayoutDestination = 0;
constexpr uint8_t kLayoutAmount = 1;
constexpr size_t kPayloadPadding = 32;

void Ss58Checksum(const uint8_t* prefixAndKey, uint8_t (&digest)[64])
{
    uint8_t input[kSs58ContextSize + 1 + kKeySize];
    std::memcpy(input, kSs58Context, kSs58ContextSize);
    std::memcpy(input + kSs58ContextSize, prefixAndKey, 1 + kKeySize);
    HashByAlgorithm(HASH_BLAKE2B, input, sizeof input, digest, sizeof digest);
}

// A byte string of the call table: a CBOR array (or byte-string) head counting the raw bytes
// that follow it.
bool ReadTableBytes(const uint8_t*& cursor, const uint8_t* end, std::vector<uint8_t>& bytes)
{
    const CborHead head = CborReadHead(cursor, end);
    if ((head.major != 0x80 && head.major != 0x40) || head.value > static_cast<uint64_t>(end - cursor))
        return false;
    bytes.assign(cursor, cursor + head.value);
    cursor += head.value;
    return true;
}

bool ReadUnsigned(const uint8_t*& cursor, const uint8_t* end, uint64_t& value)
{
    const CborHead head = CborReadHead(cursor, end);
    if (head.major != 0x00)
        return false;
    value = head.value;
    return true;
}

bool ReadVersionMap(const uint8_t*& cursor, const uint8_t* end, polkadotCallTableS& table)
{
    const CborHead head = CborReadHead(cursor, end);
    if (head.major != 0xA0)
        return false;
    for (uint64_t i = 0; i < head.value; ++i) {
        uint64_t key = 0;
        uint64_t value = 0;
        if (!ReadUnsigned(cursor, end, key) || !ReadUnsigned(cursor, end, value))
            return false;
        if (key == 0)
            table.transactionVersion = static_cast<uint32_t>(value);
        else if (key == 1)
            table.keptByte = static_cast<uint8_t>(value);
        else
            return false;
    }
    return true;
}

bool ReadTemplates(const uint8_t*& cursor, const uint8_t* end, polkadotCallTableS& table)
{
    const CborHead head = CborReadHead(cursor, end);
    if (head.major != 0xA0)
        return false;
    for (uint64_t i = 0; i < head.value; ++i) {
        uint64_t kind = 0;
        if (!ReadUnsigned(cursor, end, kind) || kind > UINT32_MAX)
            return false;
        const CborHead entry = CborReadHead(cursor, end);
        if (entry.major != 0xA0 || entry.value != 2)
            return false;
        polkadotCallTemplateS call;
        bool seen[2] = { false, false };
        for (int part = 0; part < 2; ++part) {
            uint64_t key = 0;
            if (!ReadUnsigned(cursor, end, key) || key > 1 || seen[key])
                return false;
            seen[key] = true;
            if (!ReadTableBytes(cursor, end, key == 0 ? call.prefix : call.layout))
                return false;
        }
        table.templates[static_cast<uint32_t>(kind)] = std::move(call);
    }
    return true;
}

} // namespace

CurrencyPolkadot::CurrencyPolkadot()
    : CurrencyPolkadot("DOT", false)
{
}

CurrencyPolkadot::CurrencyPolkadot(std::string tickerText, bool isTestnet)
    : Currency(std::move(tickerText), isTestnet)
{
}

uint8_t CurrencyPolkadot::Ss58Prefix() const
{
    return testnet ? 42 : 0;
}

std::vector<uint8_t> CurrencyPolkadot::DecodeSs58Address(const std::string& text) const
{
    std::vector<uint8_t> bytes;
    if (!Base58Decode(std::string_view(text), bytes, 0) || bytes.size() != kAddressBytes
        || bytes[0] != Ss58Prefix())
        return {};
    uint8_t digest[64];
    Ss58Checksum(bytes.data(), digest);
    if (bytes[33] != digest[0] || bytes[34] != digest[1])
        return {};
    return std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 33);
}

std::string CurrencyPolkadot::PublicKeyToAddress(const std::vector<uint8_t>& publicKey) const
{
    if (publicKey.size() != kKeySize)
        return {};
    uint8_t bytes[kAddressBytes];
    bytes[0] = Ss58Prefix();
    std::memcpy(bytes + 1, publicKey.data(), kKeySize);
    uint8_t digest[64];
    Ss58Checksum(bytes, digest);
    bytes[33] = digest[0];
    bytes[34] = digest[1];
    return Base58Encode(bytes, sizeof bytes, 0);
}

std::string CurrencyPolkadot::ValidatedAddress(const char* address)
{
    try {
        return address == nullptr ? std::string() : CanonicalAddress(address);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string CurrencyPolkadot::CanonicalAddress(const std::string& address) const
{
    return DecodeSs58Address(address).empty() ? std::string() : address;
}

uint8_t CurrencyPolkadot::AddressType(const char* address)
{
    if (address == nullptr || DecodeSs58Address(address).empty())
        return AT_errType;
    return AT_PKH;
}

std::string CurrencyPolkadot::AddressForType(const std::string& address, uint8_t targetType, const char*)
{
    return targetType == AT_PKH ? CanonicalAddress(address) : std::string();
}

void CurrencyPolkadot::ChainHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity)
{
    HashByAlgorithm(HASH_BLAKE2B, data, length, out, std::min<uint64_t>(capacity, 64));
}

uint16_t CurrencyPolkadot::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    constexpr uint32_t kIdText = 65;
    if (capacity == nullptr || out == nullptr || (data == nullptr && length != 0))
        return EC_WRONG_PARAMETER_VALUE;
    if (*capacity < kIdText) {
        *capacity = kIdText;
        return EC_WRONG_LENGTH;
    }
    std::vector<uint8_t> digest(32);
    ChainHash(data, length, digest.data(), digest.size());
    const std::string text = HexEncode(digest, false);
    std::memcpy(out, text.c_str(), text.size() + 1);
    return EC_NO_ERROR;
}

uint32_t CurrencyPolkadot::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters == nullptr)
        return 0;
    const auto& p = parameters->polkadot;
    std::vector<uint8_t> compact;
    AppendCompact(compact, p.nonce);
    AppendCompact(compact, p.tip);
    AppendCompact(compact, p.amount);
    const uint32_t size = static_cast<uint32_t>(138 + compact.size() + (ticker == "KSM" ? 1 : 0));
    if (p.size != nullptr)
        *p.size = size;
    return size;
}

bool MortalEra(uint32_t period, uint64_t blockNumber, uint16_t& era)
{
    if (period == 0) {
        era = 0;
        return true;
    }
    // k halvings bring the period to 1; the era field holds k - 1 in four bits and the phase
    // below 2^k in the twelve above, which bounds k to 2 ... 12.
    unsigned k = 0;
    for (uint32_t p = period; p > 1; p >>= 1)
        ++k;
    if (k < 2 || k > 12)
        return false;
    era = static_cast<uint16_t>((blockNumber % (uint64_t(1) << k)) * 16 + (k - 1));
    return true;
}

polkadotCallTableS CurrencyPolkadot::ParseCallTable(const std::vector<uint8_t>& blob)
{
    polkadotCallTableS table;
    try {
        const std::vector<uint8_t> payload = VerifySignedBlob(blob);
        if (payload.empty())
            return {};
        const uint8_t* cursor = payload.data();
        const uint8_t* end = cursor + payload.size();
        const CborHead head = CborReadHead(cursor, end);
        if (head.major != 0xA0 || head.value < 2)
            return {};
        for (uint64_t i = 0; i < head.value; ++i) {
            uint64_t key = 0;
            if (!ReadUnsigned(cursor, end, key))
                return {};
            bool ok = false;
            if (key == 0)
                ok = ReadVersionMap(cursor, end, table);
            else if (key == 1)
                ok = ReadTemplates(cursor, end, table);
            else if (key == 2)
                ok = ReadTableBytes(cursor, end, table.extension);
            if (!ok)
                return {};
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
    return table;
}

std::vector<uint8_t> CurrencyPolkadot::BuildCall(
    const polkadotTransactionParametersS& parameters, const polkadotCallTableS& table) const
{
    const auto found = table.templates.find(parameters.type);
    if (found == table.templates.end())
        return {};
    std::vector<uint8_t> call = found->second.prefix;
    for (const uint8_t step : found->second.layout) {
        if (step == kLayoutDestination) {
            const std::vector<uint8_t> key = DecodeSs58Address(
                std::string(parameters.destination, strnlen(parameters.destination, 128)));
            if (key.empty())
                return {};
            call.push_back(0x00);
            call.insert(call.end(), key.begin(), key.end());
        } else if (step == kLayoutAmount) {
            AppendCompact(call, parameters.amount[0]);
        } else {
            return {};
        }
    }
    return call;
}

uint16_t CurrencyPolkadot::BuildUnsignedTransaction(const std::string& sender, std::vector<uint8_t>* out,
    const polkadotTransactionParametersS& parameters, const std::vector<uint8_t>& callTableBlob,
    uint32_t specVersion, const std::array<uint8_t, 32>& genesisHash,
    const std::array<uint8_t, 32>& blockHash, uint64_t blockNumber)
{
    if (out == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        const polkadotCallTableS table = ParseCallTable(callTableBlob);
        if (!table.Usable())
            return EC_FILE_INVALID;
        polkadotExtrinsicS x;
        x.call = BuildCall(parameters, table);
        if (!MortalEra(parameters.era, blockNumber, x.era))
            return EC_WRONG_DATA;
        x.nonce = static_cast<uint64_t>(parameters.nonce);
        x.tip = parameters.tip;
        x.specVersion = specVersion;
        x.transactionVersion = table.transactionVersion;
        x.genesisHash = genesisHash;
        x.blockHash = blockHash;
        x.signer = DecodeSs58Address(sender);
        x.callTable = callTableBlob;
        x.extension = table.extension;
        std::vector<uint8_t> bytes = EncodeExtrinsic(x);
        if (bytes.empty())
            return EC_WRONG_DATA;
        parsedTransactionS working;
        if (ParseTransaction(bytes.data(), static_cast<uint32_t>(bytes.size()), &working, false, nullptr,
                uint256_t(0), nullptr)
            == 0)
            return EC_WRONG_DATA;
        bytes.resize(working.size, 0);
        *out = std::move(bytes);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

std::vector<transactionIoS> CurrencyPolkadot::DecodeCalls(
    const std::vector<uint8_t>& call, const polkadotCallTableS& table, bool* complete) const
{
    std::vector<transactionIoS> entries;
    size_t at = 0;
    bool whole = false;
    while (true) {
        if (at >= call.size()) {
            whole = !entries.empty();
            break;
        }
        const polkadotCallTemplateS* match = nullptr;
        for (const auto& [kind, candidate] : table.templates) {
            const size_t n = candidate.prefix.size();
            if (n <= call.size() - at
                && std::equal(candidate.prefix.begin(), candidate.prefix.end(), call.begin() + at)) {
                match = &candidate;
                break;
            }
        }
        if (match == nullptr)
            break;
        size_t position = at + match->prefix.size();
        transactionIoS entry;
        bool ok = true;
        for (const uint8_t step : match->layout) {
            if (step == kLayoutDestination) {
                if (call.size() - position < 1 + kKeySize || call[position] != 0x00) {
                    ok = false;
                    break;
                }
                entry.address = PublicKeyToAddress(std::vector<uint8_t>(
                    call.begin() + position + 1, call.begin() + position + 1 + kKeySize));
                position += 1 + kKeySize;
            } else if (step == kLayoutAmount) {
                if (!ReadCompact256(call.data(), call.size(), position, entry.amount)) {
                    ok = false;
                    break;
                }
            } else {
                ok = false;
                break;
            }
        }
        if (!ok)
            break;
        entry.detail = ticker;
        entry.addressType = AT_errType;
        entries.push_back(std::move(entry));
        // A template without bytes would never move on.
        if (position == at)
            break;
        at = position;
    }
    if (complete != nullptr)
        *complete = whole;
    return entries;
}

bool CurrencyPolkadot::DescribeExtrinsic(const polkadotExtrinsicS& extrinsic, parsedTransactionS& out) const
{
    const polkadotCallTableS table = ParseCallTable(extrinsic.callTable);
    if (!table.Usable())
        return false;
    out.parsed = 0;
    out.notices.clear();
    out.warnings.clear();
    out.fee = static_cast<int64_t>(extrinsic.tip);
    out.feeUnitPrice = 1;
    // A call the templates do not describe in full cannot be shown, so it cannot be confirmed:
    // an empty output list would compare equal before and after signing whatever the call does.
    bool complete = false;
    out.outputs = DecodeCalls(extrinsic.call, table, &complete);
    if (!complete)
        return false;
    out.parsed = 1;
    out.tickerText = ticker;
    return true;
}

uint32_t CurrencyPolkadot::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
    bool isSigned, const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char*)
{
    try {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        polkadotExtrinsicS x;
        if (!ParseExtrinsic(data, length, x, isSigned))
            return 0;
        parsedTransactionS working;
        if (!DescribeExtrinsic(x, working))
            return 0;
        std::vector<std::string> texts;
        if (!VerifyExchangeInfo(exchange, multiplier, &texts) || !CheckExchangeOutput(working.outputs, texts))
            return 0;
        working.size
            = static_cast<uint32_t>(EncodeExtrinsic(x).size() + (x.signature.empty() ? kPayloadPadding : 0));
        size_t at = 0;
        uint32_t prefixed = 0;
        if (!ReadCompact32(data, length, at, prefixed))
            return 0;
        if (parsed != nullptr)
            *parsed = std::move(working);
        return static_cast<uint32_t>(at + prefixed);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

} // namespace tamber
