#include "currency/CurrencyStellar.h"

#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/Crc16Xmodem.h"
#include "currency/SingleOutputParse.h"
#include "currency/TransactionIdText.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/stellarSizeParametersS.h>
#include <tamberlib/stellarTransactionParametersS.h>

#include <cctype>
#include <cstring>

namespace tamber {

namespace {

constexpr uint8_t kAccountVersion = 0x30; // 6 << 3: the text starts with "G"
constexpr size_t kKeySize = 32;
constexpr size_t kAddressLength = 56;
constexpr size_t kMaxMemoText = 28;
constexpr size_t kSignatureSize = 64;
const uint64_t kStroopsPerLumen = 10000000;

// SHA-256 of "Public Global Stellar Network ; September 2015" and of
// "Test SDF Network ; September 2015".
const uint8_t kPublicNetworkId[32]
    = { 0x7a, 0xc3, 0x39, 0x97, 0x54, 0x4e, 0x31, 0x75, 0xd2, 0x66, 0xbd, 0x02, 0x24, 0x39, 0xb2, 0x2c, 0xdb,
          0x16, 0x50, 0x8c, 0x01, 0x16, 0x3f, 0x26, 0xe5, 0xcb, 0x2a, 0x3e, 0x10, 0x45, 0xa9, 0x79 };
const uint8_t kTestNetworkId[32]
    = { 0xce, 0xe0, 0x30, 0x2d, 0x59, 0x84, 0x4d, 0x32, 0xbd, 0xca, 0x91, 0x5c, 0x82, 0x03, 0xdd, 0x44, 0xb3,
          0x3f, 0xbb, 0x7e, 0xdc, 0x19, 0x05, 0x1e, 0xa3, 0x7a, 0xbe, 0xdf, 0x28, 0xec, 0xd4, 0x72 };

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Put64(std::vector<uint8_t>& out, uint64_t value)
{
    Put32(out, static_cast<uint32_t>(value >> 32));
    Put32(out, static_cast<uint32_t>(value));
}

void PutBytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes, size_t size)
{
    // Fixed-size fields are written at their size even when a record holds fewer bytes.
    for (size_t i = 0; i < size; ++i)
        out.push_back(i < bytes.size() ? bytes[i] : 0x00);
}

// A bounded big-endian XDR cursor.
class XdrReader {
public:
    XdrReader(const uint8_t* data, size_t length)
        : data_(data)
        , length_(length)
    {
    }

    size_t Remaining() const { return length_ - at_; }
    size_t Offset() const { return at_; }

    bool U32(uint32_t& value)
    {
        if (Remaining() < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | data_[at_ + static_cast<size_t>(i)];
        at_ += 4;
        return true;
    }
    bool U64(uint64_t& value)
    {
        uint32_t high = 0, low = 0;
        if (Remaining() < 8 || !U32(high) || !U32(low))
            return false;
        value = static_cast<uint64_t>(high) << 32 | low;
        return true;
    }
    // A 32-bit field that must hold exactly the expected value.
    bool Expect(uint32_t expected)
    {
        uint32_t value = 0;
        return U32(value) && value == expected;
    }
    bool Bytes(size_t size, std::vector<uint8_t>& out)
    {
        if (Remaining() < size)
            return false;
        out.assign(data_ + at_, data_ + at_ + size);
        at_ += size;
        return true;
    }

private:
    const uint8_t* data_;
    size_t length_;
    size_t at_ = 0;
};

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A memo that is wholly an unsigned number: decimal digits (a leading zero changes nothing), or
// hexadecimal digits after "0x". A value beyond 64 bits, or the all-ones value, is no id.
bool ReadMemoId(const std::string& text, uint64_t& id)
{
    uint64_t value = 0;
    if (text.size() > 2 && text[0] == '0' && text[1] == 'x') {
        for (size_t i = 2; i < text.size(); ++i) {
            const char digit[2] = {'0', text[i]};
            if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0 || (value >> 60) != 0)
                return false;
            value = value << 4 | HexPairToByte(digit);
        }
    } else {
        if (text.empty())
            return false;
        for (char c : text) {
            if (!IsDecimalDigit(c))
                return false;
            const uint64_t digit = static_cast<uint64_t>(c - '0');
            if (value > (UINT64_MAX - digit) / 10)
                return false;
            value = value * 10 + digit;
        }
    }
    if (value == UINT64_MAX)
        return false;
    id = value;
    return true;
}

} // namespace

CurrencyStellar::CurrencyStellar(bool isTestnet)
    : Currency("XLM", isTestnet)
{
}

const uint8_t* CurrencyStellar::NetworkId() const
{
    return testnet ? kTestNetworkId : kPublicNetworkId;
}

std::string CurrencyStellar::ValidatedAddress(const char* address)
{
    return ValidatedByAddressType(address);
}

std::vector<uint8_t> CurrencyStellar::DecodeStellarAddress(const std::string& text) const
{
    const std::vector<uint8_t> bytes = Base32Decode(text);
    if (bytes.size() < 3 || bytes[0] != kAccountVersion)
        return {};
    const size_t bodySize = bytes.size() - 2;
    const uint16_t crc = Crc16Xmodem(bytes.data(), bodySize);
    if (bytes[bodySize] != static_cast<uint8_t>(crc) || bytes[bodySize + 1] != static_cast<uint8_t>(crc >> 8))
        return {};
    return std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + static_cast<std::ptrdiff_t>(bodySize));
}

std::string CurrencyStellar::EncodeStellarAddress(const std::vector<uint8_t>& key) const
{
    if (key.size() != kKeySize)
        return {};
    std::vector<uint8_t> bytes;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a vector of one or two
    // bytes for a copy past its end (-Warray-bounds, -Wstringop-overflow).
    bytes.reserve(1 + kKeySize + 2);
    bytes.push_back(kAccountVersion);
    bytes.insert(bytes.end(), key.begin(), key.end());
    const uint16_t crc = Crc16Xmodem(bytes.data(), bytes.size());
    bytes.push_back(static_cast<uint8_t>(crc));
    bytes.push_back(static_cast<uint8_t>(crc >> 8));
    return Base32Encode(bytes);
}

uint8_t CurrencyStellar::AddressType(const char* address)
{
    if (address == nullptr)
        return AT_errType;
    try {
        const std::string text(address);
        if (text.size() != kAddressLength || DecodeStellarAddress(text).size() != kKeySize)
            return AT_errType;
        return AT_PKH;
    } catch (...) {
        return AT_errType;
    }
}

uint32_t CurrencyStellar::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters == nullptr)
        return 0;
    const auto* stellar = &parameters->stellar;
    const uint64_t size = stellar->signedData != 0
        ? 100 + 72 * uint64_t(stellar->numSignatures) + 56 * uint64_t(stellar->numOperations)
        : 132 + 56 * uint64_t(stellar->numOperations);
    const uint32_t answer = SizeAnswer(size);
    if (stellar->size != nullptr)
        *stellar->size = answer == kSizeOutOfRange ? 0 : answer;
    return answer;
}

bool CurrencyStellar::ParseXdr(
    const uint8_t* data, size_t length, stellarTransactionS& transaction, bool isSigned) const
{
    if (data == nullptr)
        return false;
    stellarTransactionS read;
    XdrReader reader(data, length);
    if (!isSigned) {
        if (!reader.Bytes(32, read.networkId) || std::memcmp(read.networkId.data(), NetworkId(), 32) != 0)
            return false;
        if (!reader.Expect(2))
            return false;
        read.envelopeType = 2;
    } else {
        read.networkId.clear();
    }
    if (reader.Remaining() < 60)
        return false;
    uint64_t value = 0;
    if (!reader.Expect(0) || !reader.Bytes(kKeySize, read.source) || !reader.U32(read.fee)
        || !reader.U64(value) || !reader.Expect(0))
        return false;
    read.sequence = static_cast<int64_t>(value);
    if (!reader.U32(read.memoType))
        return false;
    if (read.memoType == 1) {
        uint32_t size = 0;
        std::vector<uint8_t> text;
        if (!reader.U32(size) || size > kMaxMemoText || !reader.Bytes(size, text))
            return false;
        std::vector<uint8_t> padding;
        if (!reader.Bytes((4 - size % 4) % 4, padding))
            return false;
        read.memoText.assign(text.begin(), text.end());
    } else if (read.memoType == 2) {
        if (!reader.U64(read.memoId))
            return false;
    } else if (read.memoType != 0) {
        return false;
    }
    uint32_t count = 0;
    if (!reader.U32(count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        stellarOperationS operation;
        if (reader.Remaining() < 48 || !reader.Expect(0) || !reader.U32(operation.type) || operation.type > 1)
            return false;
        if (!reader.Expect(0) || !reader.Bytes(kKeySize, operation.destination))
            return false;
        if (operation.type == 1 && !reader.Expect(0))
            return false;
        if (!reader.U64(value))
            return false;
        operation.amount = static_cast<int64_t>(value);
        if (operation.amount < 0)
            return false;
        read.operations.push_back(std::move(operation));
    }
    if (!reader.Expect(0))
        return false;
    if (isSigned) {
        if (!reader.U32(count))
            return false;
        for (uint32_t i = 0; i < count; ++i) {
            stellarSignatureS signature;
            std::vector<uint8_t> hint;
            if (reader.Remaining() < 8 || !reader.Bytes(4, hint) || !reader.Expect(kSignatureSize)
                || !reader.Bytes(kSignatureSize, signature.signature))
                return false;
            std::memcpy(signature.hint, hint.data(), 4);
            read.signatures.push_back(std::move(signature));
        }
    }
    read.consumed = reader.Offset();
    transaction = std::move(read);
    return true;
}

std::vector<uint8_t> CurrencyStellar::SerializeXdr(const stellarTransactionS& transaction)
{
    const bool isSigned = !transaction.signatures.empty();
    stellarSizeParametersS size{ 1, static_cast<uint32_t>(transaction.operations.size()),
        isSigned ? uint8_t(1) : uint8_t(0), nullptr };
    std::vector<uint8_t> out;
    if (const uint32_t estimate = TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&size));
        estimate != kSizeOutOfRange)
        out.reserve(estimate);
    if (!isSigned) {
        PutBytes(out, transaction.networkId, 32);
        Put32(out, transaction.envelopeType);
    }
    Put32(out, transaction.sourceKeyType);
    PutBytes(out, transaction.source, kKeySize);
    Put32(out, transaction.fee);
    Put64(out, static_cast<uint64_t>(transaction.sequence));
    Put32(out, transaction.timeBoundsPresent);
    Put32(out, transaction.memoType);
    if (transaction.memoType == 1) {
        Put32(out, static_cast<uint32_t>(transaction.memoText.size()));
        out.insert(out.end(), transaction.memoText.begin(), transaction.memoText.end());
        out.resize(out.size() + (4 - transaction.memoText.size() % 4) % 4, 0x00);
    } else if (transaction.memoType == 2) {
        Put64(out, transaction.memoId);
    }
    Put32(out, static_cast<uint32_t>(transaction.operations.size()));
    for (const stellarOperationS& operation : transaction.operations) {
        Put32(out, operation.hasSource);
        Put32(out, operation.type);
        Put32(out, operation.destinationKeyType);
        PutBytes(out, operation.destination, kKeySize);
        if (operation.type == 1)
            Put32(out, operation.assetType);
        Put64(out, static_cast<uint64_t>(operation.amount));
    }
    Put32(out, transaction.ext);
    if (isSigned) {
        Put32(out, static_cast<uint32_t>(transaction.signatures.size()));
        for (const stellarSignatureS& signature : transaction.signatures) {
            out.insert(out.end(), signature.hint, signature.hint + 4);
            Put32(out, kSignatureSize);
            PutBytes(out, signature.signature, kSignatureSize);
        }
    }
    return out;
}

bool CurrencyStellar::DescribeForSigning(const stellarTransactionS& transaction, parsedTransactionS& parsed)
{
    // A transaction without an operation moves nothing the user could confirm.
    if (transaction.operations.empty())
        return false;
    const stellarOperationS& first = transaction.operations.front();
    std::string memo;
    if (transaction.memoType == 1)
        memo = transaction.memoText;
    else if (transaction.memoType == 2)
        memo = std::to_string(transaction.memoId);
    DescribeSingleOutput(*this, parsed, EncodeStellarAddress(first.destination),
        uint256_t(static_cast<uint64_t>(first.amount)), std::move(memo),
        static_cast<int64_t>(transaction.fee));
    return true;
}

uint32_t CurrencyStellar::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
    bool isSigned, const exchangeSigInfoS* exchange, const uint256_t&, const char*)
{
    try {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        stellarTransactionS transaction;
        if (!ParseXdr(data, length, transaction, isSigned))
            return 0;
        parsedTransactionS result;
        if (!DescribeForSigning(transaction, result))
            return 0;
        return AcceptSingleOutputParse(*this, result, parsed, exchange, uint256_t(kStroopsPerLumen),
            static_cast<uint32_t>(transaction.consumed));
    } catch (...) {
        return 0;
    }
}

uint16_t CurrencyStellar::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    const uint16_t room = ReserveHexIdText(out, capacity);
    if (room != EC_NO_ERROR)
        return room;
    try {
        stellarTransactionS transaction;
        if (!ParseXdr(data, length, transaction, true))
            return EC_WRONG_CHECKSUM;
        transaction.signatures.clear();
        transaction.networkId.assign(NetworkId(), NetworkId() + 32);
        transaction.envelopeType = 2;
        const std::vector<uint8_t> payload = SerializeXdr(transaction);
        return WriteHashIdText(HASH_SHA2_256, payload, out);
    } catch (...) {
        return kInsufficientMemory;
    }
}

uint16_t CurrencyStellar::BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
    generateTransactionParameters* parameters, const std::vector<uint8_t>&)
{
    if (parameters == nullptr || sender == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        return BuildPayment(sender, out, *reinterpret_cast<const stellarTransactionParametersS*>(parameters));
    } catch (...) {
        return kInsufficientMemory;
    }
}

uint16_t CurrencyStellar::BuildPayment(
    const char* sender, std::vector<uint8_t>& out, const stellarTransactionParametersS& parameters)
{
    stellarTransactionS transaction;
    transaction.networkId.assign(NetworkId(), NetworkId() + 32);
    transaction.envelopeType = 2;
    transaction.source = DecodeStellarAddress(sender);
    const std::string destinationText(
        parameters.destination, strnlen(parameters.destination, sizeof parameters.destination));
    stellarOperationS operation;
    operation.destination = DecodeStellarAddress(destinationText);
    if (transaction.source.size() != kKeySize || operation.destination.size() != kKeySize)
        return EC_WRONG_PARAMETER_VALUE;
    if (parameters.fee > UINT32_MAX || parameters.amount[1] != 0 || parameters.amount[2] != 0
        || parameters.amount[3] != 0 || parameters.amount[0] > static_cast<uint64_t>(INT64_MAX))
        return EC_WRONG_DATA;
    transaction.fee = static_cast<uint32_t>(parameters.fee);
    transaction.sequence = static_cast<int64_t>(parameters.nonce);
    transaction.timeBoundsPresent = 0;

    const std::string memo = parameters.memo != nullptr ? std::string(parameters.memo) : std::string();
    if (memo.empty()) {
        transaction.memoType = 0;
    } else if (memo.size() > kMaxMemoText) {
        return EC_WRONG_DATA;
    } else if (ReadMemoId(memo, transaction.memoId)) {
        transaction.memoType = 2;
    } else {
        transaction.memoType = 1;
        transaction.memoText = memo;
    }

    operation.type = parameters.createDestination != 0 ? 0 : 1;
    operation.amount = static_cast<int64_t>(parameters.amount[0]);
    transaction.operations.push_back(std::move(operation));

    stellarSizeParametersS size{ 1, 1, 1, nullptr };
    const uint32_t total = TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&size));
    if (total == 0)
        return EC_WRONG_DATA;
    out = SerializeXdr(transaction);
    out.resize(total, 0x00);
    return EC_NO_ERROR;
}

} // namespace tamber
