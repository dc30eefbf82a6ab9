#include "currency/CurrencyRipple.h"

#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/SingleOutputParse.h"
#include "currency/TransactionIdText.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/rippleSizeParametersS.h>
#include <tamberlib/rippleTransactionParametersS.h>

#include <cstring>

namespace tamber {

namespace {

constexpr uint32_t kSignedSize = 188;
constexpr uint32_t kUnsignedSize = 115;
constexpr uint32_t kCanonicalSignature = 0x80000000;
constexpr uint32_t kShownAsXAddress = 0x00000001;
constexpr size_t kAccountIdSize = 20;
// The ledger's largest XRP amount in drops; the amount field carries 62 bits.
constexpr uint64_t kMaxDrops = 100000000000000000ULL;
// A blob length of one byte; longer ones take two or three bytes in the ledger's format.
constexpr size_t kMaxShortBlob = 192;
const uint64_t kDropsPerXrp = 1000000;

const uint8_t kXPrefix[2] = { 0x05, 0x44 };
const uint8_t kXPrefixTest[2] = { 0x04, 0x93 };

void PutBigEndian(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t GetBigEndian(const uint8_t* p, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

void PutBlob(std::vector<uint8_t>& out, uint8_t header, const std::vector<uint8_t>& bytes)
{
    out.push_back(header);
    out.push_back(static_cast<uint8_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// A destination tag text: one to ten decimal digits with a value that fits 32 bits.
bool ReadTagText(const char* text, uint32_t& tag)
{
    const size_t length = std::strlen(text);
    if (length == 0 || length > 10)
        return false;
    uint64_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    if (value > 0xFFFFFFFFULL)
        return false;
    tag = static_cast<uint32_t>(value);
    return true;
}

// Reads the ledger's fields in their fixed order from a bounded cursor.
class FieldReader {
public:
    FieldReader(const uint8_t* data, size_t length)
        : data_(data)
        , length_(length)
    {
    }

    size_t Remaining() const { return length_ - at_; }
    size_t Offset() const { return at_; }
    bool Next(uint8_t header) const { return Remaining() > 0 && data_[at_] == header; }
    bool Next2(uint8_t first, uint8_t second) const
    {
        return Remaining() > 1 && data_[at_] == first && data_[at_ + 1] == second;
    }

    // A fixed-width integer after a header of headerSize bytes.
    bool Integer(size_t headerSize, int bytes, uint64_t& value)
    {
        if (Remaining() < headerSize + static_cast<size_t>(bytes))
            return false;
        value = GetBigEndian(data_ + at_ + headerSize, bytes);
        at_ += headerSize + static_cast<size_t>(bytes);
        return true;
    }

    // A native amount: the top bit clear (not an issued currency), the next set (positive).
    bool Amount(uint8_t header, uint64_t& drops)
    {
        if (!Next(header) || !Integer(1, 8, drops))
            return false;
        if ((drops >> 62) != 1)
            return false;
        drops &= 0x3FFFFFFFFFFFFFFFULL;
        return true;
    }

    bool Blob(uint8_t header, std::vector<uint8_t>& bytes)
    {
        if (Remaining() < 2 || data_[at_] != header)
            return false;
        const size_t size = data_[at_ + 1];
        if (size > kMaxShortBlob || Remaining() - 2 < size)
            return false;
        bytes.assign(data_ + at_ + 2, data_ + at_ + 2 + size);
        at_ += 2 + size;
        return true;
    }

private:
    const uint8_t* data_;
    size_t length_;
    size_t at_ = 0;
};

} // namespace

CurrencyRipple::CurrencyRipple(bool isTestnet)
    : Currency("XRP", isTestnet)
{
}

std::string CurrencyRipple::ValidatedAddress(const char* address)
{
    return ValidatedByAddressType(address);
}

std::vector<uint8_t> CurrencyRipple::WalletAddressTypes() const
{
    return { AT_PKH, AT_XRipple };
}

uint8_t CurrencyRipple::AddressType(const char* address)
{
    if (address == nullptr)
        return AT_errType;
    try {
        return DecodeXrpAddress(address).type;
    } catch (...) {
        return AT_errType;
    }
}

void CurrencyRipple::AppendChecksum(std::vector<uint8_t>& payload)
{
    uint8_t digest[32];
    ChainHash(payload.data(), payload.size(), digest, sizeof digest);
    payload.insert(payload.end(), digest, digest + 4);
}

xrpAddressS CurrencyRipple::DecodeXrpAddress(const std::string& text)
{
    xrpAddressS address;
    std::vector<uint8_t> bytes;
    if (!Base58Decode(std::string_view(text), bytes, 1) || bytes.size() < 4)
        return address;
    const size_t bodySize = bytes.size() - 4;
    uint8_t digest[32];
    ChainHash(bytes.data(), bodySize, digest, sizeof digest);
    if (std::memcmp(digest, bytes.data() + bodySize, 4) != 0)
        return address;
    if (bytes.size() == 25 && bytes[0] == 0x00) {
        address.type = AT_PKH;
        address.accountId.assign(bytes.begin() + 1, bytes.begin() + 21);
        return address;
    }
    const uint8_t* prefix = testnet ? kXPrefixTest : kXPrefix;
    if (bytes.size() != 35 || bytes[0] != prefix[0] || bytes[1] != prefix[1])
        return address;
    const uint8_t flag = bytes[22];
    uint64_t tag = 0;
    for (int i = 7; i >= 0; --i)
        tag = tag << 8 | bytes[23 + static_cast<size_t>(i)];
    if (flag > 2 || (flag == 0 && tag != 0) || (flag == 1 && tag > 0xFFFFFFFFULL))
        return address;
    address.type = AT_XRipple;
    address.hasTag = flag != 0;
    address.tag = tag;
    address.accountId.assign(bytes.begin() + 2, bytes.begin() + 22);
    return address;
}

std::string CurrencyRipple::EncodeXrpAddress(const xrpAddressS& address)
{
    if ((address.type != AT_PKH && address.type != AT_XRipple) || address.accountId.size() != kAccountIdSize)
        return {};
    std::vector<uint8_t> payload;
    if (address.type == AT_PKH) {
        payload.push_back(0x00);
        payload.insert(payload.end(), address.accountId.begin(), address.accountId.end());
    } else {
        const uint8_t* prefix = testnet ? kXPrefixTest : kXPrefix;
        payload.assign(prefix, prefix + 2);
        payload.insert(payload.end(), address.accountId.begin(), address.accountId.end());
        payload.push_back(address.hasTag ? 1 : 0);
        for (int i = 0; i < 8; ++i)
            payload.push_back(static_cast<uint8_t>(address.tag >> (8 * i)));
    }
    AppendChecksum(payload);
    return Base58Encode(payload.data(), payload.size(), 1);
}

std::string CurrencyRipple::AddressForType(const std::string& address, uint8_t targetType, const char*)
{
    try {
        xrpAddressS decoded = DecodeXrpAddress(address);
        if (decoded.type == AT_errType)
            return {};
        if (decoded.type != targetType && targetType == AT_XRipple) {
            decoded.hasTag = 0;
            decoded.tag = 0;
        }
        decoded.type = targetType;
        return EncodeXrpAddress(decoded);
    } catch (...) {
        return {};
    }
}

uint32_t CurrencyRipple::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters == nullptr)
        return 0;
    const auto* ripple = &parameters->ripple;
    const uint32_t size = ripple->signedData != 0 ? kSignedSize : kUnsignedSize;
    if (ripple->size != nullptr)
        *ripple->size = size;
    return size;
}

void CurrencyRipple::SerializePayment(
    const xrpPaymentS& payment, std::vector<uint8_t>& out, bool append) const
{
    if (!append)
        out.clear();
    out.reserve(out.size() + (payment.TxnSignature.empty() ? kUnsignedSize : kSignedSize));
    out.push_back(0x12);
    PutBigEndian(out, payment.TransactionType, 2);
    out.push_back(0x22);
    PutBigEndian(out, payment.Flags, 4);
    out.push_back(0x24);
    PutBigEndian(out, payment.Sequence, 4);
    if (payment.hasDestinationTag) {
        out.push_back(0x2E);
        PutBigEndian(out, payment.DestinationTag, 4);
    }
    if (payment.LastLedgerSequence != 0) {
        out.push_back(0x20);
        out.push_back(0x1B);
        PutBigEndian(out, payment.LastLedgerSequence, 4);
    }
    out.push_back(0x61);
    PutBigEndian(out, payment.Amount | 0x4000000000000000ULL, 8);
    out.push_back(0x68);
    PutBigEndian(out, payment.Fee | 0x4000000000000000ULL, 8);
    PutBlob(out, 0x73, payment.SigningPubKey);
    if (!payment.TxnSignature.empty())
        PutBlob(out, 0x74, payment.TxnSignature);
    PutBlob(out, 0x81, payment.Account);
    PutBlob(out, 0x83, payment.Destination);
}

bool CurrencyRipple::ParsePayment(
    const uint8_t* data, size_t length, xrpPaymentS& payment, bool isSigned) const
{
    if (data == nullptr)
        return false;
    xrpPaymentS read;
    FieldReader reader(data, length);
    uint64_t value = 0;
    if (!reader.Next(0x12) || !reader.Integer(1, 2, value) || value != 0)
        return false;
    read.TransactionType = 0;
    if (!reader.Next(0x22) || !reader.Integer(1, 4, value))
        return false;
    read.Flags = static_cast<uint32_t>(value);
    if (!reader.Next(0x24) || !reader.Integer(1, 4, value))
        return false;
    read.Sequence = static_cast<uint32_t>(value);
    if (reader.Next(0x2E)) {
        if (!reader.Integer(1, 4, value))
            return false;
        read.hasDestinationTag = true;
        read.DestinationTag = static_cast<uint32_t>(value);
    }
    if (reader.Next2(0x20, 0x1B)) {
        // The field is written only when not 0: a present 0 would not survive a rewrite, and the
        // transaction id is computed over the rewritten bytes.
        if (!reader.Integer(2, 4, value) || value == 0)
            return false;
        read.LastLedgerSequence = static_cast<uint32_t>(value);
    }
    if (!reader.Amount(0x61, read.Amount) || !reader.Amount(0x68, read.Fee))
        return false;
    if (!reader.Blob(0x73, read.SigningPubKey))
        return false;
    // A signed payment carries its signature; the field is never written empty.
    if (isSigned && (!reader.Blob(0x74, read.TxnSignature) || read.TxnSignature.empty()))
        return false;
    if (!reader.Blob(0x81, read.Account) || read.Account.size() != kAccountIdSize)
        return false;
    if (!reader.Blob(0x83, read.Destination) || read.Destination.size() != kAccountIdSize)
        return false;
    read.consumed = reader.Offset();
    payment = std::move(read);
    return true;
}

bool CurrencyRipple::DescribeForSigning(const xrpPaymentS& payment, parsedTransactionS& parsed)
{
    xrpAddressS destination;
    destination.accountId = payment.Destination;
    if ((payment.Flags & kShownAsXAddress) != 0) {
        destination.type = AT_XRipple;
        destination.hasTag = payment.hasDestinationTag ? 1 : 0;
        destination.tag = payment.hasDestinationTag ? payment.DestinationTag : 0;
    } else {
        destination.type = AT_PKH;
    }
    DescribeSingleOutput(*this, parsed, EncodeXrpAddress(destination), uint256_t(payment.Amount),
        payment.hasDestinationTag ? std::to_string(payment.DestinationTag) : std::string(),
        static_cast<int64_t>(payment.Fee));
    return true;
}

uint32_t CurrencyRipple::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
    bool isSigned, const exchangeSigInfoS* exchange, const uint256_t&, const char*)
{
    try {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        xrpPaymentS payment;
        if (!ParsePayment(data, length, payment, isSigned))
            return 0;
        parsedTransactionS result;
        DescribeForSigning(payment, result);
        return AcceptSingleOutputParse(*this, result, parsed, exchange, uint256_t(kDropsPerXrp),
            static_cast<uint32_t>(payment.consumed));
    } catch (...) {
        return 0;
    }
}

uint16_t CurrencyRipple::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    const uint16_t room = ReserveHexIdText(out, capacity);
    if (room != EC_NO_ERROR)
        return room;
    try {
        xrpPaymentS payment;
        if (!ParsePayment(data, length, payment, true))
            return EC_WRONG_CHECKSUM;
        payment.Flags &= ~kShownAsXAddress;
        std::vector<uint8_t> prefixed = { 'T', 'X', 'N', 0x00 };
        SerializePayment(payment, prefixed, true);
        return WriteHashIdText(HASH_SHA2_512, prefixed, out);
    } catch (...) {
        return kInsufficientMemory;
    }
}

uint16_t CurrencyRipple::BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
    generateTransactionParameters* parameters, const std::vector<uint8_t>&)
{
    if (parameters == nullptr || sender == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        return BuildPayment(sender, out, *reinterpret_cast<const rippleTransactionParametersS*>(parameters));
    } catch (...) {
        return kInsufficientMemory;
    }
}

uint16_t CurrencyRipple::BuildPayment(
    const char* sender, std::vector<uint8_t>& out, const rippleTransactionParametersS& parameters)
{
    xrpPaymentS payment;
    payment.TransactionType = 0;
    payment.Flags = kCanonicalSignature;
    payment.Sequence = static_cast<uint32_t>(parameters.nonce);
    payment.LastLedgerSequence = 0;
    if (parameters.amount[1] != 0 || parameters.amount[2] != 0 || parameters.amount[3] != 0
        || parameters.amount[0] > kMaxDrops || parameters.fee > kMaxDrops)
        return EC_WRONG_DATA;
    payment.Amount = parameters.amount[0];
    payment.Fee = parameters.fee;
    payment.SigningPubKey.assign(33, 0x00);

    const xrpAddressS source = DecodeXrpAddress(sender);
    const std::string destinationText(
        parameters.destination, strnlen(parameters.destination, sizeof parameters.destination));
    const xrpAddressS destination = DecodeXrpAddress(destinationText);
    if (source.type == AT_errType || destination.type == AT_errType)
        return EC_WRONG_PARAMETER_VALUE;
    payment.Account = source.accountId;
    payment.Destination = destination.accountId;
    const bool toXAddress = destination.type == AT_XRipple;
    if (toXAddress)
        payment.Flags |= kShownAsXAddress;

    const char* tagText = parameters.destinationTag != nullptr ? parameters.destinationTag : "";
    if (tagText[0] != '\0') {
        uint32_t tag = 0;
        if (!ReadTagText(tagText, tag))
            return EC_WRONG_DATA;
        if (toXAddress && (!destination.hasTag || destination.tag != tag))
            return EC_WRONG_DATA;
        payment.hasDestinationTag = true;
        payment.DestinationTag = tag;
    } else if (toXAddress && destination.hasTag) {
        // The ledger's tag field has 32 bits; a wider X-address tag cannot be paid to.
        if (destination.tag > 0xFFFFFFFFULL)
            return EC_WRONG_DATA;
        payment.hasDestinationTag = true;
        payment.DestinationTag = static_cast<uint32_t>(destination.tag);
    }

    rippleSizeParametersS size{ 1, nullptr };
    const uint32_t total = TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&size));
    if (total == 0)
        return EC_WRONG_DATA;
    SerializePayment(payment, out, false);
    out.resize(total, 0x00);
    return EC_NO_ERROR;
}

} // namespace tamber
