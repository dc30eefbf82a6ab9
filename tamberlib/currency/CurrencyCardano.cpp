#include "currency/CurrencyCardano.h"

#include "codec/AmountText.h"
#include "codec/Bech32.h"
#include "codec/BinaryCodecs.h"
#include "codec/HashByAlgorithm.h"
#include "codec/SignedTokenRecord.h"
#include "codec/TextCodecs.h"
#include "currency/ExchangeVerification.h"
#include "currency/RuleHelpers.h"
#include "currency/TransactionIdText.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <cstring>
#include <limits>

namespace tamber {

namespace {

constexpr uint8_t kTypeEnterprise = 17;
constexpr size_t kKeyHashSize = 28;
constexpr size_t kKeyTextSize = 96;
constexpr uint32_t kInputTypesTag = 0xFEED0001;
constexpr uint32_t kTokenInfoTag = 0xFEED0002;
constexpr uint64_t kTokenOutputLovelace = 1600000;
constexpr uint64_t kShownDeposit = 2000000;
constexpr uint64_t kLovelacePerAda = 1000000;
constexpr uint32_t kCertificateTasks = DT_Register | DT_Unregister | DT_Delegate | DT_DelegateRep;

constexpr int64_t kUnsigned = 0x00;
constexpr int64_t kByteString = 0x40;
constexpr int64_t kArray = 0x80;
constexpr int64_t kMap = 0xA0;

// The shortest Byron address: the tag-24 head (4 bytes and the length), the payload's array head,
// its 28-byte root, an empty attributes map and the address type, and a CRC below 24.
constexpr size_t kShortestByronBytes = 5 + 3 + 28 + 1 + 1 + 1;

void WriteHead(std::vector<uint8_t>& out, int64_t major, uint64_t value)
{
    CborWriteHead({ major, value }, out);
}

void WriteBytes(std::vector<uint8_t>& out, const uint8_t* data, size_t length)
{
    WriteHead(out, kByteString, length);
    out.insert(out.end(), data, data + length);
}

void WriteBytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes)
{
    WriteBytes(out, bytes.data(), bytes.size());
}

void AppendLittleEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t ReadLittleEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads CBOR items of one major type at a time; every failure leaves ok false.
struct CborCursor {
    const uint8_t* p;
    const uint8_t* end;

    bool Head(int64_t major, uint64_t& value)
    {
        const CborHead head = CborReadHead(p, end);
        if (head.major != major)
            return false;
        value = head.value;
        return true;
    }
    bool Exactly(int64_t major, uint64_t want)
    {
        uint64_t value = 0;
        return Head(major, value) && value == want;
    }
    bool Bytes(std::vector<uint8_t>& out)
    {
        uint64_t length = 0;
        if (!Head(kByteString, length) || length > static_cast<uint64_t>(end - p))
            return false;
        out.assign(p, p + length);
        p += length;
        return true;
    }
    bool BytesOfSize(std::vector<uint8_t>& out, size_t size) { return Bytes(out) && out.size() == size; }
};

std::vector<uint8_t> KeyHash(const uint8_t* key)
{
    std::vector<uint8_t> hash(kKeyHashSize);
    if (!HashByAlgorithm(HASH_BLAKE2B, key, 32, hash.data(), hash.size()))
        return {};
    return hash;
}

void WriteStakeCredential(std::vector<uint8_t>& out, const std::vector<uint8_t>& credentials)
{
    WriteHead(out, kArray, 2);
    WriteHead(out, kUnsigned, 0);
    WriteBytes(out, credentials.data(), kKeyHashSize);
}

} // namespace

CurrencyCardano::CurrencyCardano(bool isTestnet)
    : Currency("ADA", isTestnet)
{
}

// ---- addresses ----

std::string CurrencyCardano::CardanoAddressPrefix(int kind) const
{
    switch (kind) {
    case 0:
        return testnet ? "addr_test" : "addr";
    case 1:
        return testnet ? "stake_test" : "stake";
    case 2:
        return "pool";
    case 3:
        return "drep";
    default:
        return {};
    }
}

std::vector<uint8_t> CurrencyCardano::ByronAttributes() const
{
    if (testnet)
        return { 0xA1, 0x02, 0x45, 0x1A, 0x41, 0x70, 0xCB, 0x17 };
    return { 0xA0 };
}

std::optional<const uint8_t*> CurrencyCardano::ParseByronAttributes(
    const uint8_t* cursor, const uint8_t* end, std::map<uint64_t, std::vector<uint8_t>>& attributes)
{
    CborCursor reader{ cursor, end };
    uint64_t count = 0;
    if (!reader.Head(kMap, count))
        return std::nullopt;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t key = 0;
        std::vector<uint8_t> value;
        if (!reader.Head(kUnsigned, key) || !reader.Bytes(value))
            return std::nullopt;
        attributes[key] = std::move(value);
    }
    return reader.p;
}

uint8_t CurrencyCardano::ClassifyCardanoAddress(const std::vector<uint8_t>& raw) const
{
    const size_t n = raw.size();
    if (n == 57 && raw[0] == NetworkHeader(0x01))
        return AT_CardanoShelley;
    if (n == 29 && raw[0] == NetworkHeader(0x61))
        return kTypeEnterprise;
    if (n == 29 && raw[0] == NetworkHeader(0xE1))
        return AT_CardanoShelleyJustStake;
    // A Byron address: the payload as a tag-24 byte string (the root, the attributes, the address
    // type 0), then the payload's CRC-32 as an unsigned integer. Wallets write the CRC in its
    // shortest form; the four-byte form of a smaller CRC reads as well.
    if (n < kShortestByronBytes || raw[0] != 0x82 || raw[1] != 0xD8 || raw[2] != 0x18 || raw[3] != 0x58
        || raw[5] != 0x83 || raw[6] != 0x58 || raw[7] != 0x1C)
        return AT_errType;
    std::map<uint64_t, std::vector<uint8_t>> attributes;
    const uint8_t* begin = raw.data();
    const std::optional<const uint8_t*> after = ParseByronAttributes(begin + 36, begin + n, attributes);
    if (!after)
        return AT_errType;
    const auto network = attributes.find(2);
    if (testnet) {
        const std::vector<uint8_t> magic = { 0x1A, 0x41, 0x70, 0xCB, 0x17 };
        if (network == attributes.end() || network->second != magic)
            return AT_errType;
    } else if (network != attributes.end()) {
        return AT_errType;
    }
    const size_t mapEnd = static_cast<size_t>(*after - begin);
    if (mapEnd >= n || raw[mapEnd] != 0x00)
        return AT_errType;
    const uint8_t* crcAt = begin + mapEnd + 1;
    const CborHead stored = CborReadHead(crcAt, begin + n);
    if (stored.major != kUnsigned || crcAt != begin + n)
        return AT_errType;
    const uint32_t crc = Crc32Reflected(begin + 5, mapEnd + 1 - 5, kCrc32Polynomial);
    return crc == stored.value ? AT_CardanoByron : AT_errType;
}

CurrencyCardano::DecodedAddress CurrencyCardano::DecodeCardanoAddress(const std::string& text) const
{
    try {
        DecodedAddress answer;
        std::vector<uint8_t> bytes = Base64Decode(text);
        if (bytes.size() == kKeyTextSize)
            return { std::move(bytes), AT_Base };
        bytes.clear();
        if (Base58Decode(std::string_view(text), bytes, 0)
            && ClassifyCardanoAddress(bytes) == AT_CardanoByron)
            return { std::move(bytes), AT_CardanoByron };
        const Bech32Decoded decoded = Bech32Decode(text);
        if (decoded.variant == kBech32Failed)
            return {};
        std::vector<uint8_t> raw;
        if (!ConvertBits(5, 8, false, raw, decoded.data))
            return {};
        const uint8_t type = ClassifyCardanoAddress(raw);
        if (type == AT_errType || type == AT_CardanoByron)
            return {};
        if (decoded.hrp != CardanoAddressPrefix(type == AT_CardanoShelleyJustStake ? 1 : 0))
            return {};
        return { std::move(raw), type };
    } catch (...) {
        return {};
    }
}

std::string CurrencyCardano::FormatCardanoAddress(const std::vector<uint8_t>& raw) const
{
    try {
        switch (ClassifyCardanoAddress(raw)) {
        case AT_CardanoShelley:
        case kTypeEnterprise:
            return EncodeBech32(CardanoAddressPrefix(0), raw);
        case AT_CardanoShelleyJustStake:
            return EncodeBech32(CardanoAddressPrefix(1), raw);
        case AT_CardanoByron:
            return Base58Encode(raw.data(), raw.size(), 0);
        default:
            return {};
        }
    } catch (...) {
        return {};
    }
}

std::vector<uint8_t> CurrencyCardano::RewardAddress(const std::vector<uint8_t>& stakeHash) const
{
    std::vector<uint8_t> raw;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a vector of one or two
    // bytes for a copy past its end (-Warray-bounds, -Wstringop-overflow).
    raw.reserve(1 + kKeyHashSize);
    raw.push_back(NetworkHeader(0xE1));
    raw.insert(raw.end(), stakeHash.begin(), stakeHash.begin() + kKeyHashSize);
    return raw;
}

std::string CurrencyCardano::AddressFromKeyText(const std::vector<uint8_t>& key, uint8_t targetType) const
{
    const uint8_t* paymentKey = key.data();
    const uint8_t* stakeKey = key.data() + 64;
    switch (targetType) {
    case AT_CardanoShelley:
    case kTypeEnterprise: {
        const std::vector<uint8_t> payment = KeyHash(paymentKey);
        if (payment.empty())
            return {};
        std::vector<uint8_t> raw;
        // Reserved before the first byte goes in: GCC 12 takes the growth of a vector of one or two
        // bytes for a copy past its end (-Warray-bounds, -Wstringop-overflow).
        raw.reserve(1 + 2 * payment.size());
        raw.push_back(NetworkHeader(targetType == AT_CardanoShelley ? 0x01 : 0x61));
        raw.insert(raw.end(), payment.begin(), payment.end());
        if (targetType == AT_CardanoShelley) {
            const std::vector<uint8_t> stake = KeyHash(stakeKey);
            if (stake.empty())
                return {};
            raw.insert(raw.end(), stake.begin(), stake.end());
        }
        return EncodeBech32(CardanoAddressPrefix(0), raw);
    }
    case AT_CardanoShelleyJustStake: {
        const std::vector<uint8_t> stake = KeyHash(stakeKey);
        if (stake.empty())
            return {};
        return EncodeBech32(CardanoAddressPrefix(1), RewardAddress(stake));
    }
    case AT_CardanoByron: {
        const std::vector<uint8_t> attributes = ByronAttributes();
        std::vector<uint8_t> spending{ 0x83, 0x00, 0x82, 0x00, 0x58, 0x40 };
        spending.insert(spending.end(), key.begin(), key.begin() + 64);
        spending.insert(spending.end(), attributes.begin(), attributes.end());
        uint8_t sha3[32];
        std::vector<uint8_t> payload{ 0x83, 0x58, 0x1C };
        payload.resize(3 + kKeyHashSize);
        if (!HashByAlgorithm(HASH_SHA3_256, spending.data(), spending.size(), sha3, sizeof sha3)
            || !HashByAlgorithm(HASH_BLAKE2B, sha3, sizeof sha3, payload.data() + 3, kKeyHashSize))
            return {};
        payload.insert(payload.end(), attributes.begin(), attributes.end());
        payload.push_back(0x00);
        std::vector<uint8_t> raw;
        // Reserved before the first byte goes in: GCC 12 takes the growth of a vector of one or two
        // bytes for a copy past its end (-Warray-bounds, -Wstringop-overflow).
        raw.reserve(5 + payload.size() + 5);
        raw.assign({ 0x82, 0xD8, 0x18, 0x58, static_cast<uint8_t>(payload.size()) });
        raw.insert(raw.end(), payload.begin(), payload.end());
        WriteHead(raw, kUnsigned, Crc32Reflected(payload.data(), payload.size(), kCrc32Polynomial));
        return Base58Encode(raw.data(), raw.size(), 0);
    }
    default:
        return {};
    }
}

std::string CurrencyCardano::AddressForType(const std::string& address, uint8_t targetType, const char*)
{
    try {
        const DecodedAddress decoded = DecodeCardanoAddress(address);
        if (decoded.type == targetType)
            return address;
        if (decoded.type != AT_Base)
            return {};
        return AddressFromKeyText(decoded.raw, targetType);
    } catch (...) {
        return {};
    }
}

uint8_t CurrencyCardano::AddressType(const char* address)
{
    if (address == nullptr)
        return AT_errType;
    return DecodeCardanoAddress(address).type;
}

std::string CurrencyCardano::ValidatedAddress(const char* address)
{
    try {
        if (address == nullptr)
            return {};
        const uint8_t type = AddressType(address);
        if (type == AT_errType)
            return {};
        if (type == AT_Base)
            return AddressForType(address, AT_CardanoShelley, nullptr);
        return address;
    } catch (...) {
        return {};
    }
}

std::vector<uint8_t> CurrencyCardano::WalletAddressTypes() const
{
    return { AT_CardanoByron, AT_CardanoShelley };
}

std::vector<uint8_t> CurrencyCardano::DestinationAddressTypes() const
{
    return { AT_CardanoByron, AT_CardanoShelley, kTypeEnterprise };
}

// ---- the CBOR layout ----

std::vector<uint8_t> CurrencyCardano::SerializeTransactionCbor(
    const cardanoTransactionS& tx, bool withInputTypes) const
{
    try {
        const uint32_t tasks = tx.delegation;
        const size_t need = (tasks & DT_Delegate) ? 2 * kKeyHashSize : tasks != 0 ? kKeyHashSize : 0;
        if (tx.credentials.size() < need)
            return {};
        const bool repHash = (tasks & DT_DelegateRep) && tx.drepKind <= DRT_ScriptHash;
        const size_t repOffset = (tasks & DT_Delegate) ? 2 * kKeyHashSize : kKeyHashSize;
        if (repHash && tx.credentials.size() < repOffset + kKeyHashSize)
            return {};

        std::vector<uint8_t> out;
        const bool signedForm = !tx.witnessSet.empty();
        if (signedForm)
            out.push_back(0x84);
        const bool certificates = (tasks & kCertificateTasks) != 0;
        const bool withdrawal = (tasks & DT_Withdraw) != 0;
        WriteHead(out, kMap, 4 + (certificates ? 1 : 0) + (withdrawal ? 1 : 0));

        WriteHead(out, kUnsigned, 0);
        WriteHead(out, kArray, tx.inputs.size());
        for (const cardanoInputS& input : tx.inputs) {
            WriteHead(out, kArray, 2);
            WriteBytes(out, input.txHash);
            WriteHead(out, kUnsigned, input.index);
        }

        WriteHead(out, kUnsigned, 1);
        WriteHead(out, kArray, tx.outputs.size());
        for (const cardanoOutputS& output : tx.outputs) {
            WriteHead(out, kArray, 2);
            WriteBytes(out, output.address);
            if (output.policyId.empty()) {
                WriteHead(out, kUnsigned, output.lovelace);
                continue;
            }
            WriteHead(out, kArray, 2);
            WriteHead(out, kUnsigned, output.lovelace);
            WriteHead(out, kMap, 1);
            WriteBytes(out, output.policyId);
            WriteHead(out, kMap, 1);
            WriteBytes(out, output.assetName);
            WriteHead(out, kUnsigned, output.tokenAmount);
        }

        WriteHead(out, kUnsigned, 2);
        WriteHead(out, kUnsigned, tx.fee);
        WriteHead(out, kUnsigned, 3);
        WriteHead(out, kUnsigned, tx.ttl);

        if (certificates) {
            const bool registration = (tasks & (DT_Register | DT_Unregister)) != 0;
            WriteHead(out, kUnsigned, 4);
            WriteHead(out, kArray,
                (registration ? 1 : 0) + ((tasks & DT_Delegate) ? 1 : 0)
                    + ((tasks & DT_DelegateRep) ? 1 : 0));
            if (registration) {
                WriteHead(out, kArray, 2);
                WriteHead(out, kUnsigned, (tasks & DT_Register) ? 0 : 1);
                WriteStakeCredential(out, tx.credentials);
            }
            if (tasks & DT_Delegate) {
                WriteHead(out, kArray, 3);
                WriteHead(out, kUnsigned, 2);
                WriteStakeCredential(out, tx.credentials);
                WriteBytes(out, tx.credentials.data() + kKeyHashSize, kKeyHashSize);
            }
            if (tasks & DT_DelegateRep) {
                WriteHead(out, kArray, 3);
                WriteHead(out, kUnsigned, 9);
                WriteStakeCredential(out, tx.credentials);
                WriteHead(out, kArray, repHash ? 2 : 1);
                WriteHead(out, kUnsigned, tx.drepKind);
                if (repHash)
                    WriteBytes(out, tx.credentials.data() + repOffset, kKeyHashSize);
            }
        }
        if (withdrawal) {
            WriteHead(out, kUnsigned, 5);
            WriteHead(out, kMap, 1);
            WriteBytes(out, RewardAddress(tx.credentials));
            WriteHead(out, kUnsigned, tx.withdrawAmount);
        }

        if (signedForm) {
            out.insert(out.end(), tx.witnessSet.begin(), tx.witnessSet.end());
            out.push_back(0xF5);
            out.push_back(0xF6);
        } else if (withInputTypes) {
            AppendLittleEndian32(out, kInputTypesTag);
            for (const cardanoInputS& input : tx.inputs)
                out.push_back(input.addressType);
        }
        return out;
    } catch (...) {
        return {};
    }
}

namespace {

// One certificate of key 4; the hashes it names go to the given lists.
bool ReadCertificate(CborCursor& reader, uint32_t& tasks, uint8_t& drepKind, std::vector<uint8_t>& stake,
    std::vector<uint8_t>& pool, std::vector<uint8_t>& rep)
{
    uint64_t elements = 0;
    uint64_t kind = 0;
    if (!reader.Head(kArray, elements) || !reader.Head(kUnsigned, kind))
        return false;
    const uint64_t expected = kind <= 1 ? 2 : (kind == 2 || kind == 9) ? 3 : 0;
    if (expected == 0 || elements != expected)
        return false;
    if (!reader.Exactly(kArray, 2) || !reader.Exactly(kUnsigned, 0)
        || !reader.BytesOfSize(stake, kKeyHashSize))
        return false;
    switch (kind) {
    case 0:
        tasks |= DT_Register;
        return true;
    case 1:
        tasks |= DT_Unregister;
        return true;
    case 2:
        tasks |= DT_Delegate;
        return reader.BytesOfSize(pool, kKeyHashSize);
    default: {
        tasks |= DT_DelegateRep;
        uint64_t repElements = 0;
        uint64_t repKind = 0;
        if (!reader.Head(kArray, repElements) || !reader.Head(kUnsigned, repKind)
            || repKind > DRT_NoConfidence)
            return false;
        drepKind = static_cast<uint8_t>(repKind);
        if (repKind <= DRT_ScriptHash)
            return repElements == 2 && reader.BytesOfSize(rep, kKeyHashSize);
        return repElements == 1;
    }
    }
}

} // namespace

bool CurrencyCardano::ParseTransactionCbor(
    const uint8_t* data, uint32_t length, cardanoTransactionS& tx, bool signedForm) const
{
    try {
        tx.inputs.clear();
        tx.outputs.clear();
        tx.witnessSet.clear();
        tx.tokenInfo.clear();
        tx.credentials.clear();
        if (data == nullptr || length < 3)
            return false;
        CborCursor reader{ data, data + length };
        if (signedForm) {
            if (*reader.p != 0x84)
                return false;
            ++reader.p;
        }
        uint64_t entries = 0;
        if (!reader.Head(kMap, entries) || entries < 4)
            return false;

        uint64_t count = 0;
        if (!reader.Exactly(kUnsigned, 0) || !reader.Head(kArray, count) || count == 0)
            return false;
        for (uint64_t i = 0; i < count; ++i) {
            cardanoInputS input;
            uint64_t index = 0;
            if (!reader.Exactly(kArray, 2) || !reader.BytesOfSize(input.txHash, 32)
                || !reader.Head(kUnsigned, index))
                return false;
            input.index = static_cast<uint32_t>(index);
            tx.inputs.push_back(std::move(input));
        }

        if (!reader.Exactly(kUnsigned, 1) || !reader.Head(kArray, count))
            return false;
        for (uint64_t i = 0; i < count; ++i) {
            cardanoOutputS output;
            if (!reader.Exactly(kArray, 2) || !reader.Bytes(output.address))
                return false;
            const CborHead value = CborReadHead(reader.p, reader.end);
            if (value.major == kUnsigned) {
                output.lovelace = value.value;
            } else if (value.major != kArray || value.value != 2 || !reader.Head(kUnsigned, output.lovelace)
                || !reader.Exactly(kMap, 1) || !reader.Bytes(output.policyId) || !reader.Exactly(kMap, 1)
                || !reader.Bytes(output.assetName) || !reader.Head(kUnsigned, output.tokenAmount)) {
                return false;
            }
            output.addressType = ClassifyCardanoAddress(output.address);
            tx.outputs.push_back(std::move(output));
        }

        if (!reader.Exactly(kUnsigned, 2) || !reader.Head(kUnsigned, tx.fee) || !reader.Exactly(kUnsigned, 3)
            || !reader.Head(kUnsigned, tx.ttl))
            return false;
        tx.delegation = 0;
        tx.withdrawAmount = 0;
        tx.drepKind = DRT_Abstain;

        uint64_t lastKey = 3;
        for (uint64_t i = 4; i < entries; ++i) {
            uint64_t key = 0;
            if (!reader.Head(kUnsigned, key) || key <= lastKey || key > 5)
                return false;
            lastKey = key;
            if (key == 4) {
                if (!reader.Head(kArray, count))
                    return false;
                std::vector<uint8_t> stake, pool, rep;
                for (uint64_t c = 0; c < count; ++c) {
                    if (!ReadCertificate(reader, tx.delegation, tx.drepKind, stake, pool, rep))
                        return false;
                }
                tx.credentials = stake;
                tx.credentials.insert(tx.credentials.end(), pool.begin(), pool.end());
                tx.credentials.insert(tx.credentials.end(), rep.begin(), rep.end());
            } else {
                std::vector<uint8_t> reward;
                if (!reader.Exactly(kMap, 1) || !reader.BytesOfSize(reward, 29)
                    || reward[0] != NetworkHeader(0xE1) || !reader.Head(kUnsigned, tx.withdrawAmount))
                    return false;
                tx.delegation |= DT_Withdraw;
                if (tx.credentials.empty())
                    tx.credentials.assign(reward.begin() + 1, reward.end());
            }
        }
        tx.bodyLength = static_cast<uint32_t>(reader.p - data);
        tx.bodyOffset = signedForm ? 1 : 0;
        tx.bodySize = tx.bodyLength - tx.bodyOffset;

        if (!signedForm) {
            if (static_cast<size_t>(reader.end - reader.p) < 4 + tx.inputs.size()
                || ReadLittleEndian32(reader.p) != kInputTypesTag)
                return false;
            reader.p += 4;
            for (cardanoInputS& input : tx.inputs)
                input.addressType = *reader.p++;
        } else {
            const uint8_t* witnessStart = reader.p;
            uint64_t witnessKeys = 0;
            if (!reader.Head(kMap, witnessKeys))
                return false;
            bool seen[3] = { false, false, false };
            const std::vector<uint8_t> attributes = ByronAttributes();
            for (uint64_t k = 0; k < witnessKeys; ++k) {
                uint64_t key = 0;
                if (!reader.Head(kUnsigned, key) || (key != 0 && key != 2) || seen[key]
                    || !reader.Head(kArray, count))
                    return false;
                seen[key] = true;
                for (uint64_t w = 0; w < count; ++w) {
                    std::vector<uint8_t> field;
                    if (!reader.Exactly(kArray, key == 0 ? 2 : 4) || !reader.BytesOfSize(field, 32)
                        || !reader.BytesOfSize(field, 64))
                        return false;
                    if (key == 2
                        && (!reader.BytesOfSize(field, 32) || !reader.Bytes(field) || field != attributes))
                        return false;
                }
            }
            tx.witnessSet.assign(witnessStart, reader.p);
            if (reader.end - reader.p < 2 || reader.p[0] != 0xF5 || reader.p[1] != 0xF6)
                return false;
            reader.p += 2;
            tx.bodyLength = static_cast<uint32_t>(reader.p - data);
        }

        const size_t remaining = static_cast<size_t>(reader.end - reader.p);
        if (remaining >= 8 && ReadLittleEndian32(reader.p) == kTokenInfoTag) {
            const uint32_t blobLength = ReadLittleEndian32(reader.p + 4);
            if (blobLength > remaining - 8)
                return false; // a blob cut off by the end of the data
            tx.tokenInfo.assign(reader.p + 8, reader.p + 8 + blobLength);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// ---- builder, size and id ----

uint16_t CurrencyCardano::BuildUnsignedTransaction(const char* sender, std::vector<uint8_t>* out,
    const std::vector<transactionIoS>& outputs, const std::vector<unspentOutputS>& unspent,
    const cardanoTransactionParametersS& parameters, const std::vector<uint8_t>& tokenInfo)
{
    try {
        constexpr size_t kMaxEntries = std::numeric_limits<uint32_t>::max();
        if (out == nullptr || unspent.empty() || (outputs.empty() && parameters.delegation == 0)
            || unspent.size() > kMaxEntries || outputs.size() > kMaxEntries)
            return EC_WRONG_PARAMETER_VALUE;

        cardanoTransactionS tx;
        uint256_t balance;
        for (const unspentOutputS& spent : unspent) {
            cardanoInputS input;
            input.txHash = HexDecode(spent.txHash);
            input.index = spent.index;
            input.amount = spent.amount.low64();
            input.addressType = AddressType(spent.address.c_str());
            tx.inputs.push_back(std::move(input));
            balance += spent.amount;
        }

        for (const transactionIoS& wanted : outputs) {
            DecodedAddress decoded = DecodeCardanoAddress(wanted.address);
            if (decoded.type != AT_CardanoByron && decoded.type != AT_CardanoShelley
                && decoded.type != kTypeEnterprise)
                return EC_WRONG_DATA;
            cardanoOutputS output;
            output.address = std::move(decoded.raw);
            output.addressType = decoded.type;
            const std::string& token = wanted.detail;
            std::vector<uint8_t> tokenId;
            if (token.size() >= 2 * kKeyHashSize && token.size() % 2 == 0 && FindNonHexDigit(token) == -1)
                tokenId = HexDecode(token);
            if (tokenId.size() >= kKeyHashSize) {
                output.policyId.assign(tokenId.begin(), tokenId.begin() + kKeyHashSize);
                output.assetName.assign(tokenId.begin() + kKeyHashSize, tokenId.end());
                output.tokenAmount = wanted.amount.low64();
                output.lovelace = kTokenOutputLovelace;
            } else {
                output.lovelace = wanted.amount.low64();
            }
            balance -= uint256_t(output.lovelace);
            tx.outputs.push_back(std::move(output));
        }
        if (parameters.delegation & DT_Register)
            balance -= uint256_t(parameters.deposit);
        if (parameters.delegation & DT_Unregister)
            AddToUint256(balance, parameters.deposit);
        if (parameters.delegation & DT_Withdraw)
            AddToUint256(balance, parameters.withdrawAmount);
        if (balance != uint256_t(parameters.fee))
            return EC_WRONG_DATA;

        tx.fee = parameters.fee;
        tx.ttl = parameters.ttl;
        tx.delegation = parameters.delegation;
        tx.withdrawAmount = parameters.withdrawAmount;
        if (tx.delegation != 0) {
            const std::string reward = AddressForType(
                sender == nullptr ? std::string() : std::string(sender), AT_CardanoShelleyJustStake, nullptr);
            const DecodedAddress decoded = DecodeCardanoAddress(reward);
            if (decoded.raw.size() != 29)
                return EC_WRONG_DATA;
            tx.credentials.assign(decoded.raw.begin() + 1, decoded.raw.end());
            if (tx.delegation & DT_Delegate)
                tx.credentials.insert(
                    tx.credentials.end(), parameters.poolHash, parameters.poolHash + kKeyHashSize);
            if (tx.delegation & DT_DelegateRep) {
                tx.drepKind = parameters.delegatedRep[0];
                if (tx.drepKind <= DRT_ScriptHash)
                    tx.credentials.insert(tx.credentials.end(), parameters.delegatedRep + 1,
                        parameters.delegatedRep + 1 + kKeyHashSize);
            }
        }

        *out = SerializeTransactionCbor(tx, true);
        if (out->empty())
            return EC_WRONG_DATA;
        AppendTaggedBlob(tokenInfo, *out, kTokenInfoTag);

        const std::string ticker(
            parameters.currencyTicker, strnlen(parameters.currencyTicker, sizeof parameters.currencyTicker));
        const uint32_t size = ParseTransaction(out->data(), static_cast<uint32_t>(out->size()), nullptr,
            false, nullptr, uint256_t(parameters.multiplier), ticker.c_str());
        if (size == 0)
            return EC_INTEGRITY_ERROR;
        // Padded up to the size estimate; a transaction longer than its estimate is never cut.
        if (size > out->size())
            out->resize(size);
        return EC_NO_ERROR;
    } catch (...) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint32_t CurrencyCardano::CardanoTransactionSize(const cardanoSizeParametersS& p) const
{
    const uint64_t inputs = p.numInputs, outputs = p.numOutputs;
    // The least the counts add (an output adds 69 bytes or more): counts too large for any size are
    // answered before a type list is read.
    if (SizeAnswer(33 + 40 * inputs + 69 * outputs) == kSizeOutOfRange) {
        if (p.feeSize != nullptr)
            *p.feeSize = 0;
        return kSizeOutOfRange;
    }
    bool shelleyInput = p.inputTypes == nullptr;
    bool byronInput = p.inputTypes == nullptr;
    for (uint32_t i = 0; p.inputTypes != nullptr && i < p.numInputs; ++i) {
        const uint8_t type = p.inputTypes[i];
        if (type == AT_CardanoShelley || type == AT_CardanoToken) {
            shelleyInput = true;
        } else if (type == AT_CardanoByron) {
            byronInput = true;
        } else {
            shelleyInput = byronInput = true;
            break;
        }
    }
    uint64_t size = 33 + 40 * inputs;
    if (p.outputTypes == nullptr) {
        size += 99 * outputs;
    } else {
        for (uint32_t i = 0; i < p.numOutputs; ++i) {
            const uint8_t type = p.outputTypes[i];
            size += type == AT_CardanoShelley ? 69 : type == AT_CardanoToken ? 145 : 99;
        }
    }
    const uint32_t tasks = p.delegation;
    const bool registration = (tasks & (DT_Register | DT_Unregister)) != 0;
    if (registration)
        size += 36;
    if (tasks & DT_Delegate)
        size += registration ? 64 : 66;
    if (tasks & DT_Withdraw)
        size += 38;
    if (tasks & DT_DelegateRep)
        size += 66;
    if (p.signedData) {
        size += shelleyInput ? 136 : 35;
        if (byronInput)
            size += testnet ? 145 : 138;
        if (tasks & (DT_Unregister | DT_Delegate | DT_Withdraw | DT_DelegateRep))
            size += 101;
    }
    const uint32_t answer = SizeAnswer(size);
    if (p.feeSize != nullptr)
        *p.feeSize = answer == kSizeOutOfRange ? 0 : answer;
    return answer;
}

uint32_t CurrencyCardano::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters == nullptr)
        return 0;
    return CardanoTransactionSize(parameters->cardano);
}

uint16_t CurrencyCardano::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    try {
        const uint16_t room = ReserveHexIdText(out, capacity);
        if (room != EC_NO_ERROR)
            return room;
        cardanoTransactionS tx;
        if (!ParseTransactionCbor(data, length, tx, true))
            return EC_WRONG_CHECKSUM;
        // The id is the digest of the body exactly as it was signed; written anew, a body with
        // other (longer) integer heads would give another id.
        uint8_t digest[32];
        if (tx.bodySize == 0
            || !HashByAlgorithm(HASH_BLAKE2B, data + tx.bodyOffset, tx.bodySize, digest, sizeof digest))
            return EC_WRONG_CHECKSUM;
        WriteHexIdText(digest, out);
        return EC_NO_ERROR;
    } catch (...) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

// ---- reading for display ----

bool CurrencyCardano::DescribeTransaction(const cardanoTransactionS& tx, parsedTransactionS& parsed,
    uint64_t multiplier, const std::string& callerTicker) const
{
    parsed.parsed = 0;
    parsed.fee = static_cast<int64_t>(tx.fee);
    parsed.feeUnitPrice = 1;
    parsed.notices.clear();
    parsed.warnings.clear();

    signedTokenInfoS info;
    const bool tokenCounts = !tx.tokenInfo.empty() && ParseSignedTokenInfo(tx.tokenInfo, info)
        && !info.contract.empty() && !info.ticker.empty();
    const uint256_t given(multiplier);
    const uint256_t value = tokenCounts ? PowerOfTen(info.decimals) : given;
    if (value != given)
        parsed.remarks.push_back("Decimals setting for this custom token differs from the blockchain.");
    parsed.multiplier = value;
    const std::string tokenName
        = tokenCounts ? std::string(info.ticker.begin(), info.ticker.end()) : callerTicker;

    const uint32_t tasks = tx.delegation;
    const uint256_t ada(kLovelacePerAda);
    if (tasks & (DT_Register | DT_Unregister)) {
        if (tx.credentials.size() < kKeyHashSize)
            return false;
        const bool registration = (tasks & DT_Register) != 0;
        parsed.notices.push_back((registration ? "Register address:\n" : "Unregister address:\n")
            + FormatCardanoAddress(RewardAddress(tx.credentials)));
        parsed.notices.push_back(std::string(registration ? "Deposit" : "Return") + " (" + ticker + "):\n"
            + FormatAmount(uint256_t(kShownDeposit), ada, ""));
    }
    if (tasks & DT_Delegate) {
        if (tx.credentials.size() < 2 * kKeyHashSize)
            return false;
        const std::vector<uint8_t> pool(
            tx.credentials.begin() + kKeyHashSize, tx.credentials.begin() + 2 * kKeyHashSize);
        parsed.notices.push_back("Delegate to pool " + EncodeBech32(CardanoAddressPrefix(2), pool) + "\n");
    }
    if (tasks & DT_DelegateRep) {
        if (tx.drepKind == DRT_Abstain) {
            parsed.notices.push_back("Always abstain from voting\n");
        } else if (tx.drepKind == DRT_NoConfidence) {
            parsed.notices.push_back("Always no confidence vote\n");
        } else if (tx.drepKind <= DRT_ScriptHash) {
            const size_t offset = (tasks & DT_Delegate) ? 2 * kKeyHashSize : kKeyHashSize;
            if (tx.credentials.size() < offset + kKeyHashSize)
                return false;
            const std::vector<uint8_t> rep(
                tx.credentials.begin() + offset, tx.credentials.begin() + offset + kKeyHashSize);
            parsed.notices.push_back("Delegate to dRep " + EncodeBech32(CardanoAddressPrefix(3), rep) + "\n");
        }
    }
    if (tasks & DT_Withdraw)
        parsed.notices.push_back(
            "Withdraw rewards (" + ticker + "):\n" + FormatAmount(uint256_t(tx.withdrawAmount), ada, ""));

    for (const cardanoOutputS& output : tx.outputs) {
        const std::string address = FormatCardanoAddress(output.address);
        if (address.empty())
            return false;
        if (!output.policyId.empty()) {
            transactionIoS token;
            token.address = address;
            token.amount = uint256_t(output.tokenAmount);
            token.detail = !tokenName.empty() ? tokenName
                                              : "Token " + HexEncode(output.policyId, true) + "."
                    + std::string(output.assetName.begin(), output.assetName.end());
            token.addressType = AT_CardanoToken;
            parsed.outputs.push_back(std::move(token));
        }
        transactionIoS coin;
        coin.address = address;
        coin.amount = uint256_t(output.lovelace);
        coin.detail = ticker;
        coin.addressType = output.addressType;
        parsed.outputs.push_back(std::move(coin));
    }
    parsed.parsed = 1;
    parsed.tickerText = ticker;
    return true;
}

uint32_t CurrencyCardano::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
    bool isSigned, const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* callerTicker)
{
    try {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        cardanoTransactionS tx;
        if (!ParseTransactionCbor(data, length, tx, isSigned))
            return 0;
        parsedTransactionS working;
        if (!DescribeTransaction(
                tx, working, multiplier.low64(), callerTicker == nullptr ? "" : callerTicker))
            return 0;
        std::vector<std::string> exchangeTexts;
        if (!VerifyExchangeInfo(exchange, working.multiplier, &exchangeTexts)
            || !CheckExchangeOutputs(working.outputs, exchangeTexts))
            return 0;

        std::vector<uint8_t> inputTypes, outputTypes;
        for (const cardanoInputS& input : tx.inputs)
            inputTypes.push_back(input.addressType);
        for (const cardanoOutputS& output : tx.outputs)
            outputTypes.push_back(output.addressType);
        cardanoSizeParametersS sizing{ static_cast<uint32_t>(tx.inputs.size()),
            static_cast<uint32_t>(tx.outputs.size()), tx.delegation, 1, inputTypes.data(), outputTypes.data(),
            nullptr };
        const uint64_t figure = uint64_t(CardanoTransactionSize(sizing)) + 584 + tx.tokenInfo.size();
        if (figure > std::numeric_limits<uint32_t>::max())
            return 0;
        working.size = static_cast<uint32_t>(figure);
        if (parsed != nullptr)
            *parsed = std::move(working);
        return isSigned ? tx.bodyLength : static_cast<uint32_t>(figure);
    } catch (...) {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        return 0;
    }
}

} // namespace tamber
