#include "currency/TronTransaction.h"

#include "codec/BinaryCodecs.h"
#include "currency/EvmCallData.h"

#include <tamberlib/EthCallE.h>

#include <algorithm>
#include <string_view>

namespace tamber {
namespace {

constexpr uint32_t kTokenBlockTag = 0xFEED0001;
constexpr std::string_view kTypeUrlPrefix = "type.googleapis.com/";

struct ContractType {
    uint8_t kind;
    uint8_t type;
    std::string_view name;
};

constexpr ContractType kContracts[] = {
    { TRON_Transfer, 1, "protocol.TransferContract" },
    { TRON_TransferAsset, 2, "protocol.TransferAssetContract" },
    { TRON_Trigger, 31, "protocol.TriggerSmartContract" },
};

const ContractType* ContractOfKind(uint8_t kind)
{
    for (const ContractType& c : kContracts)
        if (c.kind == kind)
            return &c;
    return nullptr;
}

std::string TypeUrl(const ContractType& c)
{
    return std::string(kTypeUrlPrefix) + std::string(c.name);
}

void AppendVarint(std::vector<uint8_t>& out, uint64_t value)
{
    AppendVarUInt(out, uint256_t(value));
}

void AppendField(std::vector<uint8_t>& out, uint8_t tag, const uint8_t* bytes, size_t size)
{
    out.push_back(tag);
    AppendVarint(out, size);
    out.insert(out.end(), bytes, bytes + size);
}

void AppendField(std::vector<uint8_t>& out, uint8_t tag, const std::vector<uint8_t>& bytes)
{
    AppendField(out, tag, bytes.data(), bytes.size());
}

void AppendField(std::vector<uint8_t>& out, uint8_t tag, std::string_view text)
{
    AppendField(out, tag, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void AppendVarintField(std::vector<uint8_t>& out, uint8_t tag, const uint256_t& value)
{
    out.push_back(tag);
    AppendVarUInt(out, value);
}

// Reads the fields at a cursor; every read compares the tag first and refuses data that ends
// too early.
class Reader {
public:
    Reader(const uint8_t* data, size_t length)
        : data_(data)
        , end_(length)
    {
    }

    size_t At() const { return at_; }
    void MoveTo(size_t at) { at_ = at; }
    size_t Remaining() const { return end_ - at_; }
    const uint8_t* Here() const { return data_ + at_; }

    bool Tag(uint8_t tag)
    {
        if (at_ >= end_ || data_[at_] != tag)
            return false;
        ++at_;
        return true;
    }

    bool NextIs(uint8_t tag) const { return at_ < end_ && data_[at_] == tag; }

    bool Varint(uint256_t& value, unsigned maxBytes = 19)
    {
        const uint8_t* cursor = data_ + at_;
        const uint8_t* limit = data_ + std::min(end_, at_ + maxBytes);
        const uint8_t* start = cursor;
        value = ReadVarUInt(cursor, limit);
        if (cursor == start || (cursor[-1] & 0x80) != 0)
            return false;
        at_ += static_cast<size_t>(cursor - start);
        return true;
    }

    bool Varint64(uint64_t& value)
    {
        uint256_t v;
        if (!Varint(v, 10))
            return false;
        value = v.low64();
        return true;
    }

    // A length-delimited field: its length must leave at least one byte after it.
    bool Length(size_t& size)
    {
        uint64_t n = 0;
        if (!Varint64(n) || n >= Remaining())
            return false;
        size = static_cast<size_t>(n);
        return true;
    }

    bool Bytes(uint8_t tag, std::vector<uint8_t>& out)
    {
        size_t size = 0;
        if (!Tag(tag) || !Length(size))
            return false;
        out.assign(Here(), Here() + size);
        at_ += size;
        return true;
    }

    bool VarintField(uint8_t tag, uint256_t& value) { return Tag(tag) && Varint(value); }

private:
    const uint8_t* data_;
    size_t end_;
    size_t at_ = 0;
};

uint32_t ReadLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The contract of a trigger whose Contract message names the TriggerSmartContract type.
bool IsTriggerContract(const std::vector<uint8_t>& contract)
{
    const ContractType& trigger = *ContractOfKind(TRON_Trigger);
    std::vector<uint8_t> head{ 0x08, trigger.type, 0x12 };
    if (contract.size() < head.size() || !std::equal(head.begin(), head.end(), contract.begin()))
        return false;
    Reader r(contract.data(), contract.size());
    r.MoveTo(head.size());
    uint64_t anyLength = 0;
    std::vector<uint8_t> url;
    if (!r.Varint64(anyLength) || anyLength != r.Remaining() || !r.Bytes(0x0A, url))
        return false;
    const std::string expected = TypeUrl(trigger);
    return std::equal(url.begin(), url.end(), expected.begin(), expected.end());
}

// Step 6 of the reader: the message of a known contract kind, up to anyEnd.
bool ReadContractMessage(Reader& r, size_t anyEnd, tronTransactionS& t, const std::vector<uint8_t>& whole)
{
    switch (t.contractKind) {
    case TRON_Transfer:
        t.assetOrData.clear();
        return r.Bytes(0x0A, t.owner) && r.Bytes(0x12, t.to) && r.VarintField(0x18, t.amount);
    case TRON_TransferAsset:
        return r.Bytes(0x0A, t.assetOrData) && t.assetOrData.size() == 7 && r.Bytes(0x12, t.owner)
            && r.Bytes(0x1A, t.to) && r.VarintField(0x20, t.amount);
    default:
        break;
    }
    if (!r.Bytes(0x0A, t.owner) || !r.Bytes(0x12, t.to))
        return false;
    t.contract = t.to;
    t.amount = uint256_t(0);
    if (r.NextIs(0x18)) {
        // A call value: kept whole and shown as unknown data.
        t.contractKind = TRON_Other;
        t.callKind = ETHC_Unknown;
        t.assetOrData = whole;
        r.MoveTo(anyEnd);
        return true;
    }
    std::vector<uint8_t> data;
    if (!r.Bytes(0x22, data))
        return false;
    uint32_t kind = ETHC_errCall;
    DecodeEvmCall(data, kind, t.to, t.amount, t.callArguments);
    if (kind == ETHC_errCall)
        return false;
    t.callKind = kind;
    if (kind == ETHC_Unknown) {
        t.contractKind = TRON_Other;
        t.assetOrData = whole;
    } else {
        t.assetOrData = std::move(data);
    }
    if (t.to.size() == 20)
        t.to.insert(t.to.begin(), 0x41);
    return true;
}

} // namespace

void TronSerializeRawData(const tronTransactionS& t, std::vector<uint8_t>& out)
{
    out.clear();
    std::vector<uint8_t> contract;
    const ContractType* type = ContractOfKind(t.contractKind);
    if (type == nullptr) {
        contract = t.assetOrData;
    } else {
        std::vector<uint8_t> message;
        switch (t.contractKind) {
        case TRON_Transfer:
            AppendField(message, 0x0A, t.owner);
            AppendField(message, 0x12, t.to);
            AppendVarintField(message, 0x18, t.amount);
            break;
        case TRON_TransferAsset:
            AppendField(message, 0x0A, t.assetOrData);
            AppendField(message, 0x12, t.owner);
            AppendField(message, 0x1A, t.to);
            AppendVarintField(message, 0x20, t.amount);
            break;
        default:
            AppendField(message, 0x0A, t.owner);
            AppendField(message, 0x12, t.contract.empty() ? t.to : t.contract);
            AppendField(message, 0x22, t.assetOrData);
            break;
        }
        std::vector<uint8_t> any;
        AppendField(any, 0x0A, TypeUrl(*type));
        AppendField(any, 0x12, message);
        contract = { 0x08, type->type };
        AppendField(contract, 0x12, any);
    }

    std::vector<uint8_t> raw;
    const uint8_t refBlock[2]
        = { static_cast<uint8_t>(t.refBlockBytes >> 8), static_cast<uint8_t>(t.refBlockBytes) };
    AppendField(raw, 0x0A, refBlock, sizeof refBlock);
    AppendField(raw, 0x22, t.refBlockHash.data(), t.refBlockHash.size());
    raw.push_back(0x40);
    AppendVarint(raw, t.expiration);
    AppendField(raw, 0x5A, contract);
    raw.push_back(0x70);
    AppendVarint(raw, t.timeStamp);
    if (IsTriggerContract(contract)) {
        raw.push_back(0x90);
        raw.push_back(0x01);
        AppendVarint(raw, t.feeLimit);
    }

    if (t.signature.empty()) {
        out = std::move(raw);
    } else {
        AppendField(out, 0x0A, raw);
        AppendField(out, 0x12, t.signature);
    }
    AppendTaggedBlob(t.tokenRecord, out, kTokenBlockTag);
}

bool TronParseTransaction(const uint8_t* data, uint32_t length, tronTransactionS& t, bool isSigned)
{
    t = tronTransactionS{};
    if (data == nullptr)
        return false;
    Reader r(data, length);
    if (isSigned) {
        size_t rawLength = 0;
        if (length < 2 || !r.Tag(0x0A) || !r.Length(rawLength))
            return false;
    }
    std::vector<uint8_t> bytes;
    if (!r.Bytes(0x0A, bytes) || bytes.size() != 2)
        return false;
    t.refBlockBytes = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
    if (!r.Bytes(0x22, bytes) || bytes.size() != 8)
        return false;
    std::copy(bytes.begin(), bytes.end(), t.refBlockHash.begin());
    if (!r.Tag(0x40) || !r.Varint64(t.expiration))
        return false;

    size_t contractLength = 0;
    if (!r.Tag(0x5A) || !r.Length(contractLength))
        return false;
    const size_t contractEnd = r.At() + contractLength;
    const std::vector<uint8_t> whole(r.Here(), r.Here() + contractLength);
    t.assetOrData = whole;
    if (!r.Tag(0x08) || r.Remaining() == 0)
        return false;
    const uint8_t type = *r.Here();
    r.MoveTo(r.At() + 1);
    t.contractKind = TRON_Other;
    for (const ContractType& c : kContracts)
        if (c.type == type)
            t.contractKind = c.kind;
    size_t anyLength = 0;
    if (!r.Tag(0x12) || !r.Length(anyLength))
        return false;
    const size_t anyEnd = r.At() + anyLength;
    if (anyEnd > contractEnd)
        return false;
    if (t.contractKind == TRON_Other) {
        t.callKind = ETHC_Unknown;
        r.MoveTo(anyEnd);
    } else {
        const ContractType& c = *ContractOfKind(t.contractKind);
        const std::string url = TypeUrl(c);
        std::vector<uint8_t> seen;
        if (!r.Bytes(0x0A, seen) || !std::equal(seen.begin(), seen.end(), url.begin(), url.end()))
            return false;
        size_t messageLength = 0;
        if (!r.Tag(0x12) || !r.Length(messageLength) || r.At() + messageLength != anyEnd)
            return false;
        if (!ReadContractMessage(r, anyEnd, t, whole) || r.At() != anyEnd)
            return false;
    }
    if (r.At() != contractEnd)
        return false;

    if (!r.Tag(0x70) || !r.Varint64(t.timeStamp))
        return false;
    if ((t.contractKind == TRON_Trigger || t.contractKind == TRON_Other) && r.Remaining() >= 2
        && r.Here()[0] == 0x90 && r.Here()[1] == 0x01) {
        r.MoveTo(r.At() + 2);
        if (!r.Varint64(t.feeLimit))
            return false;
    }
    if (isSigned) {
        size_t size = 0;
        if (!r.Tag(0x12))
            return false;
        uint64_t n = 0;
        if (!r.Varint64(n) || n > r.Remaining())
            return false;
        size = static_cast<size_t>(n);
        t.signature.assign(r.Here(), r.Here() + size);
        r.MoveTo(r.At() + size);
    }
    t.bodyLength = static_cast<uint32_t>(r.At());
    if (r.Remaining() >= 8 && ReadLe32(r.Here()) == kTokenBlockTag) {
        const uint32_t size = ReadLe32(r.Here() + 4);
        if (size > r.Remaining() - 8)
            return false;
        t.tokenRecord.assign(r.Here() + 8, r.Here() + 8 + size);
        r.MoveTo(r.At() + 8 + size);
    }
    t.totalLength = static_cast<uint32_t>(r.At());
    return true;
}

} // namespace tamber
