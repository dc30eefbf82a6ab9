#include "currency/CurrencyBitCoin.h"

#include "codec/Bech32.h"
#include "codec/CashAddr.h"
#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/BitcoinTransactionReader.h"
#include "currency/ExchangeVerification.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstring>

namespace tamber {

namespace {

constexpr size_t kWindow = 2048;
constexpr uint64_t kCoin = 100000000;

bool Contains(const std::vector<uint8_t>& list, uint8_t v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size()
        && EqualsNoCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU64(std::vector<uint8_t>& out, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutCompactSize(std::vector<uint8_t>& out, uint64_t n)
{
    if (n <= 252) {
        out.push_back(static_cast<uint8_t>(n));
    } else if (n <= 0xFFFF) {
        out.push_back(0xFD);
        for (int i = 0; i < 2; ++i)
            out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    } else if (n <= 0xFFFFFFFF) {
        out.push_back(0xFE);
        PutU32(out, static_cast<uint32_t>(n));
    } else {
        out.push_back(0xFF);
        PutU64(out, n);
    }
}

uint32_t CompactSizeLength(uint64_t n)
{
    return n < 253 ? 1 : n <= 0xFFFF ? 3 : 5;
}

// 64 upper-case hexadecimal characters of a 32-byte hash in reverse byte order.
std::string ReversedHex(const uint8_t* hash)
{
    std::vector<uint8_t> reversed(hash, hash + 32);
    std::reverse(reversed.begin(), reversed.end());
    return HexEncode(std::move(reversed), false);
}

// Bytes of the hash or program in a standard output script.
std::vector<uint8_t> ScriptPayload(const ScriptHead& script, uint8_t scriptType)
{
    switch (scriptType) {
    case 2:
        return std::vector<uint8_t>(script.bytes + 3, script.bytes + 23);
    case 3:
    case 4:
        return std::vector<uint8_t>(script.bytes + 2, script.bytes + 22);
    case 5:
    case 6:
        return std::vector<uint8_t>(script.bytes + 2, script.bytes + 34);
    default:
        return {};
    }
}

} // namespace

CurrencyBitCoin::CurrencyBitCoin(std::string tickerText, bool isTestnet)
    : Currency(std::move(tickerText), isTestnet)
{
}

std::string CurrencyBitCoin::ValidatedAddress(const char* address)
{
    return ValidatedByAddressType(address);
}

std::vector<uint8_t> CurrencyBitCoin::WalletAddressTypes() const
{
    return { AT_PKH, AT_PSH, AT_P2WPKH };
}

std::vector<uint8_t> CurrencyBitCoin::DestinationAddressTypes() const
{
    return { AT_PKH, AT_PSH, AT_P2WPKH, kAddressTypeP2WSH, kAddressTypeP2TR };
}

uint8_t CurrencyBitCoin::PubKeyHashVersion() const
{
    return testnet ? 111 : 0;
}
uint8_t CurrencyBitCoin::ScriptHashVersion() const
{
    return testnet ? 196 : 5;
}
std::string CurrencyBitCoin::AddressPrefix() const
{
    return testnet ? "tb" : "bc";
}
std::string CurrencyBitCoin::CoinName() const
{
    return "Bitcoin";
}
uint8_t CurrencyBitCoin::SigHashType() const
{
    return 1;
}
bool CurrencyBitCoin::SupportsSegwit() const
{
    return true;
}
bool CurrencyBitCoin::SignalsReplaceByFee() const
{
    return true;
}

bool CurrencyBitCoin::IsWitnessInput(uint8_t addressType) const
{
    return SupportsSegwit() && (addressType == 3 || addressType == 4 || addressType == 5);
}

void CurrencyBitCoin::FinishTransactionHash(Sha256Context* state, uint8_t* out, uint64_t capacity) const
{
    if (state == nullptr || out == nullptr)
        return;
    uint8_t first[32];
    Sha256Final(state, first);
    if (capacity >= 32)
        HashByAlgorithm(HASH_SHA2_256, first, sizeof first, out, capacity);
}

bool CurrencyBitCoin::DoubleHashesTransactions() const
{
    return true;
}

uint64_t CurrencyBitCoin::DustLimit() const
{
    return 546;
}

bool CurrencyBitCoin::AcceptsType(uint8_t addressType) const
{
    return Contains(WalletAddressTypes(), addressType) || Contains(DestinationAddressTypes(), addressType);
}

uint8_t CurrencyBitCoin::AddressType(const char* address)
{
    if (address == nullptr || *address == '\0')
        return AT_errType;
    const std::string text(address);
    const std::vector<uint8_t> walletTypes = WalletAddressTypes();
    std::string prefix = AddressPrefix();

    if (Contains(walletTypes, AT_BCHPKH)) {
        const bool began = !prefix.empty() && StartsWithNoCase(text, prefix);
        if (!prefix.empty())
            prefix.pop_back(); // the colon
        const CashAddrDecoded decoded = CashAddrDecode(text, prefix);
        if (!decoded.data.empty()) {
            std::vector<uint8_t> bytes;
            if (!ConvertBits(5, 8, true, bytes, decoded.data) || bytes.empty())
                return AT_errType;
            return bytes[0] == 0 ? AT_BCHPKH : bytes[0] == 8 ? AT_BCHPSH : AT_errType;
        }
        if (began)
            return AT_errType;
    }

    if (!prefix.empty() && StartsWithNoCase(text, prefix + "1")) {
        const SegwitDecoded decoded = SegwitAddrDecode(prefix, text);
        if (decoded.version == 0 && decoded.program.size() == 20)
            return AT_P2WPKH;
        if (decoded.version == 0 && decoded.program.size() == 32)
            return kAddressTypeP2WSH;
        if (decoded.version == 1 && decoded.program.size() == 32)
            return kAddressTypeP2TR;
        // A base58 text can begin with the same letters ("LTC1..." for Litecoin): a text that is
        // no segwit address is read as base58 below.
        if (decoded.version >= 0)
            return AT_errType;
    }

    if (text.size() < 26 || text.size() > 64)
        return AT_errType;
    std::vector<uint8_t> bytes;
    if (!Base58Decode(text, bytes, 0) || bytes.size() < 25)
        return AT_errType;
    uint8_t digest[64] = {};
    ChecksumHash(bytes.data(), 21, digest, sizeof digest);
    if (std::memcmp(digest, bytes.data() + 21, 4) != 0)
        return AT_errType;
    // Pay-to-script-hash texts count where the coin has them as wallet or destination type.
    if (AcceptsType(AT_PSH) && bytes[0] == ScriptHashVersion())
        return AT_PSH;
    if (Contains(walletTypes, AT_PKH) && bytes[0] == PubKeyHashVersion())
        return AT_PKH;
    return AT_errType;
}

std::vector<uint8_t> CurrencyBitCoin::AddressPayload(const std::string& address, uint8_t addressType)
{
    switch (addressType) {
    case AT_PKH:
    case AT_PSH: {
        std::vector<uint8_t> bytes;
        if (!Base58Decode(address, bytes, 0) || bytes.size() < 25)
            return {};
        uint8_t digest[64] = {};
        ChecksumHash(bytes.data(), 21, digest, sizeof digest);
        if (std::memcmp(digest, bytes.data() + 21, 4) != 0)
            return {};
        return std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 21);
    }
    case AT_P2WPKH:
    case kAddressTypeP2WSH: {
        SegwitDecoded decoded = SegwitAddrDecode(AddressPrefix(), address);
        if (decoded.version != 0)
            return {};
        std::vector<uint8_t>& program = decoded.program;
        if ((program.size() == 21 || program.size() == 33) && program.back() == 0)
            program.pop_back();
        if (program.size() != 20 && program.size() != 32)
            return {};
        return program;
    }
    case kAddressTypeP2TR: {
        SegwitDecoded decoded = SegwitAddrDecode(AddressPrefix(), address);
        if (decoded.version != 1 || decoded.program.size() != 32)
            return {};
        return decoded.program;
    }
    case AT_BCHPKH:
    case AT_BCHPSH: {
        std::string prefix = AddressPrefix();
        if (!prefix.empty())
            prefix.pop_back();
        const CashAddrDecoded decoded = CashAddrDecode(address, prefix);
        std::vector<uint8_t> bytes;
        if (decoded.data.empty() || !ConvertBits(5, 8, true, bytes, decoded.data) || bytes.size() < 2)
            return {};
        // 34 five-bit groups hold the version byte, the hash and two padding bits, which the
        // padded regrouping turns into a last zero byte.
        if (bytes.size() == 22 && bytes.back() == 0)
            bytes.pop_back();
        return std::vector<uint8_t>(bytes.begin() + 1, bytes.end());
    }
    default:
        return {};
    }
}

std::string CurrencyBitCoin::Base58Check(uint8_t version, const uint8_t* hash20)
{
    uint8_t raw[25];
    raw[0] = version;
    std::memcpy(raw + 1, hash20, 20);
    uint8_t digest[64] = {};
    ChecksumHash(raw, 21, digest, sizeof digest);
    std::memcpy(raw + 21, digest, 4);
    return Base58Encode(raw, sizeof raw, 0);
}

std::string CurrencyBitCoin::CashAddrFromHash(const uint8_t* hash, uint8_t addressType)
{
    std::vector<uint8_t> payload;
    payload.push_back(addressType == AT_BCHPSH ? 8 : 0);
    payload.insert(payload.end(), hash, hash + 20);
    std::vector<uint8_t> values;
    if (!ConvertBits(8, 5, true, values, payload))
        return {};
    std::string prefix = AddressPrefix();
    if (!prefix.empty())
        prefix.pop_back();
    return CashAddrEncode(prefix, values);
}

std::string CurrencyBitCoin::EncodeAddress(
    const uint8_t* bytes, size_t length, uint8_t addressType, bool isHash)
{
    uint8_t hash[32];
    auto hash160 = [&](const uint8_t* data, size_t n) {
        uint8_t sha[32];
        HashByAlgorithm(HASH_SHA2_256, data, n, sha, sizeof sha);
        HashByAlgorithm(HASH_RIPEMD160, sha, sizeof sha, hash, 20);
    };
    switch (addressType) {
    case AT_PKH:
        if (isHash) {
            if (length != 20)
                return {};
            std::memcpy(hash, bytes, 20);
        } else {
            hash160(bytes, length);
        }
        return Base58Check(PubKeyHashVersion(), hash);
    case AT_PSH:
    case AT_BCHPSH:
        if (isHash) {
            if (length != 20)
                return {};
            std::memcpy(hash, bytes, 20);
        } else {
            // The pay-to-script-hash form of the witness key-hash program of a 20-byte key hash.
            if (length != 20)
                return {};
            uint8_t program[22] = { 0x00, 0x14 };
            std::memcpy(program + 2, bytes, 20);
            hash160(program, sizeof program);
        }
        return addressType == AT_PSH ? Base58Check(ScriptHashVersion(), hash)
                                     : CashAddrFromHash(hash, AT_BCHPSH);
    case AT_P2WPKH:
    case kAddressTypeP2WSH:
        return SegwitAddrEncode(AddressPrefix(), 0, std::span<const uint8_t>(bytes, length));
    case kAddressTypeP2TR:
        if (length != 32)
            return {};
        return SegwitAddrEncode(AddressPrefix(), 1, std::span<const uint8_t>(bytes, length));
    case AT_BCHPKH:
        if (length != 20)
            return {};
        return CashAddrFromHash(bytes, AT_BCHPKH);
    default:
        return {};
    }
}

std::string CurrencyBitCoin::AddressForType(const std::string& address, uint8_t targetType, const char*)
{
    const uint8_t source = AddressType(address.c_str());
    if (source == AT_errType)
        return {};
    if (targetType == source)
        return address;
    // Only the coin's own forms; a script hash has no key-hash form, and a 32-byte witness
    // program no other form at all.
    if (!AcceptsType(targetType))
        return {};
    const bool scriptSource = source == AT_PSH || source == AT_BCHPSH;
    if (scriptSource && targetType != AT_PSH && targetType != AT_BCHPSH)
        return {};
    // Wrapping a key hash in a pay-to-script-hash witness program only means something where the
    // chain has segregated witness; elsewhere anyone could spend from that script.
    if (!scriptSource && (targetType == AT_PSH || targetType == AT_BCHPSH) && !SupportsSegwit())
        return {};
    const std::vector<uint8_t> payload = AddressPayload(address, source);
    if (payload.size() != 20)
        return {};
    switch (targetType) {
    case AT_PKH:
    case AT_BCHPKH:
        return EncodeAddress(payload.data(), 20, targetType, true);
    case AT_PSH:
    case AT_P2WPKH:
    case AT_BCHPSH:
        return EncodeAddress(payload.data(), 20, targetType, scriptSource);
    default:
        return {};
    }
}

uint32_t CurrencyBitCoin::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters == nullptr)
        return 0;
    const bitcoinSizeParametersS& p = parameters->bitcoin;
    if (p.virtualSize != nullptr)
        *p.virtualSize = 0;
    if (p.numInputs == 0 || p.numOutputs == 0)
        return 0;
    const uint64_t a = CompactSizeLength(p.numInputs), b = CompactSizeLength(p.numOutputs);
    const uint64_t in = p.numInputs, out = p.numOutputs;
    // 32-bit counts times these factors stay far inside 64 bits.
    const uint64_t size = p.signedData
        ? 34 * out + 66 * in + 97 * in + (SupportsSegwit() ? 105 * in : 0) + a + b + 12
        : 38 * out + 74 * in + a + b + 20;
    const uint32_t answer = SizeAnswer(size);
    if (answer == kSizeOutOfRange)
        return answer; // before the type lists are read: counts that large name no real lists
    if (p.inputTypes != nullptr && p.outputTypes != nullptr && p.virtualSize != nullptr) {
        uint64_t v = a + b + 12;
        for (uint32_t i = 0; i < p.numInputs; ++i) {
            switch (p.inputTypes[i]) {
            case 1:
            case 2:
            case 8:
                v += 149;
                break;
            case 3:
            case 5:
            case 9:
                v += 93;
                break;
            case 4:
                v += 68;
                break;
            default:
                return 0;
            }
        }
        for (uint32_t i = 0; i < p.numOutputs; ++i) {
            switch (p.outputTypes[i]) {
            case 1:
            case 2:
            case 8:
                v += 34;
                break;
            case 3:
            case 9:
                v += 32;
                break;
            case 4:
                v += 31;
                break;
            case 5:
            case 6:
                v += 43;
                break;
            default:
                return 0;
            }
        }
        if (SizeAnswer(v) == kSizeOutOfRange)
            return kSizeOutOfRange;
        *p.virtualSize = static_cast<uint32_t>(v);
    }
    return answer;
}

bool CurrencyBitCoin::Read(BitcoinTransactionReader& reader, const uint8_t* data, uint32_t length) const
{
    if (data == nullptr && length > 0)
        return false;
    for (uint32_t offset = 0; offset < length && !reader.Complete(); offset += kWindow) {
        const size_t n = std::min<size_t>(kWindow, length - offset);
        if (!reader.Feed(data + offset, n))
            return false;
    }
    return reader.Finish();
}

std::vector<transactionIoS> CurrencyBitCoin::OutputEntries(const BitcoinTransactionReader& reader)
{
    std::vector<transactionIoS> entries;
    for (const BitcoinOutputRecord& out : reader.Outputs()) {
        const std::vector<uint8_t> payload = ScriptPayload(out.script, out.scriptType);
        transactionIoS entry;
        entry.address = EncodeAddress(payload.data(), payload.size(), out.addressType, true);
        entry.amount = uint256_t(out.value);
        entry.detail = ticker;
        entry.addressType = out.scriptType;
        entries.push_back(std::move(entry));
    }
    return entries;
}

uint32_t CurrencyBitCoin::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
    bool isSigned, const exchangeSigInfoS* exchange, const uint256_t&, const char*)
{
    try {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
            parsed->tickerText = ticker;
        }
        BitcoinTransactionReader reader(isSigned,
            [this](Sha256Context* s, uint8_t* out, uint64_t cap) { FinishTransactionHash(s, out, cap); });
        if (!Read(reader, data, length))
            return 0;
        std::vector<transactionIoS> outputs = OutputEntries(reader);
        std::vector<std::string> exchangeTexts;
        if (!VerifyExchangeInfo(exchange, uint256_t(kCoin), &exchangeTexts)
            || !CheckExchangeOutputs(outputs, exchangeTexts))
            return 0;
        if (parsed != nullptr) {
            parsed->outputs = std::move(outputs);
            parsed->notices.clear();
            parsed->warnings.clear();
            parsed->fee = reader.Fee();
            parsed->feeUnitPrice = 1;
            parsed->parsed = 1;
            parsed->size = static_cast<uint32_t>(reader.Consumed());
            parsed->multiplier = uint256_t(kCoin);
        }
        if (isSigned)
            return static_cast<uint32_t>(reader.Consumed());
        transactionSizeParameters size{};
        size.bitcoin.numInputs = static_cast<uint32_t>(reader.Previous().size());
        size.bitcoin.numOutputs = static_cast<uint32_t>(reader.Outputs().size());
        size.bitcoin.signedData = 1;
        const uint32_t figure = TransactionSize(&size);
        return figure == kSizeOutOfRange ? 0 : figure;
    } catch (...) {
        return 0;
    }
}

uint16_t CurrencyBitCoin::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    if (capacity == nullptr || out == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (*capacity < 65) {
        *capacity = 65;
        return EC_WRONG_LENGTH;
    }
    *capacity = 65;
    try {
        BitcoinTransactionReader reader(
            true, [this](Sha256Context* s, uint8_t* o, uint64_t cap) { FinishTransactionHash(s, o, cap); });
        if (!Read(reader, data, length))
            return EC_WRONG_CHECKSUM;
        const std::string id = ReversedHex(reader.TransactionId());
        std::memcpy(out, id.c_str(), 65);
        return EC_NO_ERROR;
    } catch (...) {
        return EC_WRONG_CHECKSUM;
    }
}

bool CurrencyBitCoin::DecodeTransaction(
    const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out)
{
    if (out == nullptr)
        return false;
    try {
        BitcoinTransactionReader reader(isSigned,
            [this](Sha256Context* s, uint8_t* o, uint64_t cap) { FinishTransactionHash(s, o, cap); });
        if (!Read(reader, data, length))
            return false;
        transactionDataS decoded;
        decoded.hash = ReversedHex(reader.TransactionId());
        decoded.outputs = OutputEntries(reader);
        // Without the previous transactions the fee is not known: 0 units at price 0, never -1 in
        // an unsigned field.
        const int64_t fee = reader.Fee();
        decoded.feeUnits = fee >= 0 ? static_cast<uint64_t>(fee) : 0;
        decoded.feeUnitPrice = fee >= 0 ? 1 : 0;
        decoded.size = reader.Consumed();
        for (const BitcoinInputRecord& in : reader.Inputs()) {
            const ScriptHead& s = in.script;
            transactionIoS entry;
            if (!in.signer.empty()) {
                // A signed input: the address of the key that signed it.
                entry.address = SignerAddress(in.signer, in.addressType);
                if (entry.address.empty())
                    return false;
            } else {
                switch (in.addressType) {
                case AT_PKH:
                    if (s.length < 25)
                        return false;
                    entry.address = EncodeAddress(s.bytes + 3, 20, AT_PKH, true);
                    break;
                case AT_PSH:
                    if (s.length < 22)
                        return false;
                    entry.address = EncodeAddress(s.bytes + 2, 20, AT_PSH, false);
                    break;
                case AT_P2WPKH: {
                    if (s.stored < 3 || s.length < 3u + s.bytes[2] || 3u + s.bytes[2] > s.stored)
                        return false;
                    entry.address = EncodeAddress(s.bytes + 3, s.bytes[2], AT_P2WPKH, true);
                    break;
                }
                default:
                    return false;
                }
            }
            entry.amount = uint256_t(in.amount);
            entry.detail = ReversedHex(in.spentTxId);
            entry.index = static_cast<int32_t>(in.spentIndex);
            entry.addressType = in.addressType;
            decoded.inputs.push_back(std::move(entry));
        }
        *out = std::move(decoded);
        return true;
    } catch (...) {
        return false;
    }
}

std::string CurrencyBitCoin::SignerAddress(const std::vector<uint8_t>& signer, uint8_t addressType)
{
    switch (addressType) {
    case AT_PKH:
        return EncodeAddress(signer.data(), signer.size(), AT_PKH, false);
    case AT_PSH:
        return EncodeAddress(signer.data(), signer.size(), AT_PSH, false);
    case AT_P2WPKH: {
        uint8_t sha[32], hash[20];
        HashByAlgorithm(HASH_SHA2_256, signer.data(), signer.size(), sha, sizeof sha);
        HashByAlgorithm(HASH_RIPEMD160, sha, sizeof sha, hash, sizeof hash);
        return EncodeAddress(hash, sizeof hash, AT_P2WPKH, true);
    }
    default:
        return {};
    }
}

bool CurrencyBitCoin::SameDestination(const std::string& a, const std::string& b)
{
    if (CanonicalAddress(a) == CanonicalAddress(b))
        return true;
    const uint8_t type = AddressType(a.c_str());
    const bool caseFree = type == AT_P2WPKH || type == kAddressTypeP2WSH || type == kAddressTypeP2TR
        || type == AT_BCHPKH || type == AT_BCHPSH;
    return caseFree && type == AddressType(b.c_str())
        && EqualsNoCase(CanonicalAddress(a), CanonicalAddress(b));
}

uint16_t CurrencyBitCoin::BuildUnsignedTransaction(const char* source, std::vector<uint8_t>& out,
    const std::vector<unspentOutputS>& inputs, const std::vector<transactionIoS>& outputs)
{
    try {
        if (outputs.empty())
            return EC_WRONG_PARAMETER_VALUE;
        if (source == nullptr)
            return EC_WRONG_DATA;
        const std::string sourceText(source);
        const std::vector<uint8_t> sourcePayload = AddressPayload(sourceText, AddressType(source));

        struct InputPlan {
            uint8_t txid[32];
            std::vector<uint8_t> script;
        };
        std::vector<InputPlan> plans;
        size_t withPrevious = 0;
        uint64_t previousBytes = 0;
        for (const unspentOutputS& in : inputs) {
            InputPlan plan;
            switch (in.addressType) {
            case AT_PKH:
                if (sourcePayload.size() < 20)
                    return EC_WRONG_DATA;
                plan.script = { 0x76, 0xA9, 0x14 };
                plan.script.insert(plan.script.end(), sourcePayload.begin(), sourcePayload.begin() + 20);
                plan.script.insert(plan.script.end(), { 0x88, 0xAC });
                break;
            case AT_PSH:
                if (sourcePayload.size() != 20)
                    return EC_WRONG_DATA;
                plan.script = { 0x00, 0x14 };
                plan.script.insert(plan.script.end(), sourcePayload.begin(), sourcePayload.end());
                break;
            case AT_P2WPKH:
                if (sourcePayload.size() != 20 && sourcePayload.size() != 32)
                    return EC_WRONG_DATA;
                plan.script = { 0x00, 0x00, static_cast<uint8_t>(sourcePayload.size()) };
                plan.script.insert(plan.script.end(), sourcePayload.begin(), sourcePayload.end());
                break;
            default:
                return EC_WRONG_DATA;
            }
            const std::vector<uint8_t> txid = HexDecode(in.txHash);
            if (in.txHash.size() != 64 || txid.size() != 32)
                return EC_WRONG_DATA;
            std::reverse_copy(txid.begin(), txid.end(), plan.txid);
            if (!in.previousTransaction.empty()) {
                ++withPrevious;
                previousBytes += in.previousTransaction.size();
            }
            plans.push_back(std::move(plan));
        }
        if (withPrevious != 0 && withPrevious != inputs.size())
            return EC_WRONG_DATA;
        const bool carryPrevious = withPrevious != 0;

        std::vector<std::vector<uint8_t>> outputScripts;
        std::vector<uint8_t> outputTypes;
        const std::vector<uint8_t> destinationTypes = DestinationAddressTypes();
        for (const transactionIoS& o : outputs) {
            const uint8_t type = AddressType(o.address.c_str());
            if (!Contains(destinationTypes, type))
                return EC_WRONG_DATA;
            const std::vector<uint8_t> hash = AddressPayload(o.address, type);
            std::vector<uint8_t> script;
            switch (type) {
            case AT_PKH:
            case AT_BCHPKH:
                if (hash.size() != 20)
                    return EC_WRONG_DATA;
                script = { 0x76, 0xA9, 0x14 };
                script.insert(script.end(), hash.begin(), hash.end());
                script.insert(script.end(), { 0x88, 0xAC });
                break;
            case AT_PSH:
            case AT_BCHPSH:
                if (hash.size() != 20)
                    return EC_WRONG_DATA;
                script = { 0xA9, 0x14 };
                script.insert(script.end(), hash.begin(), hash.end());
                script.push_back(0x87);
                break;
            case AT_P2WPKH:
            case kAddressTypeP2WSH:
                if (hash.size() != (type == AT_P2WPKH ? 20u : 32u))
                    return EC_WRONG_DATA;
                script = { 0x00, static_cast<uint8_t>(hash.size()) };
                script.insert(script.end(), hash.begin(), hash.end());
                break;
            case kAddressTypeP2TR:
                if (hash.size() != 32)
                    return EC_WRONG_DATA;
                script = { 0x51, 0x20 };
                script.insert(script.end(), hash.begin(), hash.end());
                break;
            default:
                return EC_WRONG_DATA;
            }
            outputScripts.push_back(std::move(script));
            outputTypes.push_back(type);
        }

        transactionSizeParameters sizeParameters{};
        sizeParameters.bitcoin.numInputs = static_cast<uint32_t>(inputs.size());
        sizeParameters.bitcoin.numOutputs = static_cast<uint32_t>(outputs.size());
        sizeParameters.bitcoin.signedData = 1;
        const uint64_t signedSize = TransactionSize(&sizeParameters);
        if (signedSize == 0 || signedSize == kSizeOutOfRange || inputs.size() > UINT32_MAX)
            return EC_WRONG_DATA;
        uint64_t expected = signedSize;
        if (carryPrevious)
            expected += 48 * inputs.size() + previousBytes;

        out.clear();
        if (carryPrevious) {
            PutU32(out, 0xFEED0001);
            PutU32(out, 0); // the total length, written below
            PutU32(out, static_cast<uint32_t>(inputs.size()));
            for (const unspentOutputS& in : inputs) {
                PutU32(out, in.index);
                out.insert(out.end(), in.previousTransaction.begin(), in.previousTransaction.end());
            }
        }
        PutU32(out, 1);
        PutCompactSize(out, inputs.size());
        const uint32_t sequence = SignalsReplaceByFee() ? 0xFFFFFFFD : 0xFFFFFFFF;
        for (size_t i = 0; i < inputs.size(); ++i) {
            out.insert(out.end(), plans[i].txid, plans[i].txid + 32);
            PutU32(out, inputs[i].index);
            PutCompactSize(out, plans[i].script.size());
            out.insert(out.end(), plans[i].script.begin(), plans[i].script.end());
            PutU32(out, sequence);
        }
        PutCompactSize(out, outputs.size());
        for (size_t i = 0; i < outputs.size(); ++i) {
            PutU64(out, outputs[i].amount.low64());
            PutCompactSize(out, outputScripts[i].size());
            out.insert(out.end(), outputScripts[i].begin(), outputScripts[i].end());
        }
        PutU32(out, 0); // lock time
        PutU32(out, SigHashType());
        PutU32(out, 0xFEED0002);
        for (uint8_t type : outputTypes)
            PutU32(out, type);

        if (out.size() > expected || out.size() > UINT32_MAX)
            return EC_WRONG_DATA;
        if (carryPrevious) {
            const uint32_t total = static_cast<uint32_t>(out.size());
            for (int i = 0; i < 4; ++i)
                out[4 + i] = static_cast<uint8_t>(total >> (8 * i));
        }

        parsedTransactionS parsed;
        if (ParseTransaction(out.data(), static_cast<uint32_t>(out.size()), &parsed, false, nullptr,
                uint256_t(kCoin), nullptr)
            == 0)
            return EC_INTEGRITY_ERROR;
        out.resize(static_cast<size_t>(expected), 0);
        if (parsed.outputs.size() != outputs.size())
            return EC_INTEGRITY_ERROR;
        for (size_t i = 0; i < outputs.size(); ++i) {
            if (!SameDestination(parsed.outputs[i].address, outputs[i].address)
                || parsed.outputs[i].amount != outputs[i].amount)
                return EC_INTEGRITY_ERROR;
        }
        return EC_NO_ERROR;
    } catch (...) {
        return EC_WRONG_DATA;
    }
}

} // namespace tamber
