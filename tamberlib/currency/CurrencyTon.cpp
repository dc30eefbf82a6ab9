#include "currency/CurrencyTon.h"

#include "codec/BinaryCodecs.h"
#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/BitStringReader.h"
#include "currency/Crc16Xmodem.h"
#include "currency/SingleOutputParse.h"
#include "currency/TransactionIdText.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/tonSizeParametersS.h>
#include <tamberlib/tonTransactionParametersS.h>

#include <cstring>

namespace tamber {

namespace {

constexpr uint32_t kTransferSize = 256;
constexpr uint32_t kWalletId = 0x29A9A317; // 698983191, plus the destination's workchain byte
constexpr uint8_t kSendMode = 3;
constexpr size_t kAccountSize = 32;
constexpr size_t kSignatureSize = 64;
constexpr size_t kMaxComment = 128;
constexpr size_t kMaxCellBits = 1023;
constexpr size_t kWalletBodySize = 13;
// Cell 0 without and with the signature: the two 2-bit fields and the anycast bit, the address,
// import fee and the two flags, then the signature and the wallet body.
constexpr size_t kCell0Bits = 2 + 2 + 2 + 1 + 8 + 256 + 4 + 1 + 1 + 8 * kWalletBodySize;
constexpr size_t kCell0SignedBits = kCell0Bits + 8 * kSignatureSize;
constexpr uint8_t kBagMagic[4] = { 0xB5, 0xEE, 0x9C, 0x72 };
// Flags (CRC32C present, one-byte references), one-byte offsets, two cells, one root, no absent
// cells.
constexpr uint8_t kBagHeader[5] = { 0x41, 0x01, 0x02, 0x01, 0x00 };
constexpr size_t kBagFrame = 11 + 4; // header bytes and the CRC
const uint64_t kNanotonsPerTon = 1000000000;

uint8_t LengthDescriptor(size_t bits)
{
    const size_t bytes = (bits + 7) / 8;
    return static_cast<uint8_t>(2 * bytes - (bits % 8 != 0 ? 1 : 0));
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t WalletIdFor(uint8_t workchain)
{
    return kWalletId + workchain;
}

std::vector<uint8_t> WalletBody(const tonTransferS& transfer)
{
    std::vector<uint8_t> body;
    PutBigEndian(body, WalletIdFor(transfer.workchain));
    PutBigEndian(body, transfer.validUntil);
    PutBigEndian(body, transfer.seqno);
    body.push_back(transfer.sendMode);
    return body;
}

// The wallet body after its identifier: valid-until, seqno and a send mode that must be 3.
bool ReadWalletBody(BitStringReader& reader, tonTransferS& transfer, uint32_t& walletId)
{
    uint64_t value = 0;
    if (!reader.Bits(32, value))
        return false;
    walletId = static_cast<uint32_t>(value);
    if (!reader.Bits(32, value))
        return false;
    transfer.validUntil = static_cast<uint32_t>(value);
    if (!reader.Bits(32, value))
        return false;
    transfer.seqno = static_cast<uint32_t>(value);
    if (!reader.Bits(8, value) || value != kSendMode)
        return false;
    transfer.sendMode = kSendMode;
    return true;
}

bool ReadInternalMessage(const uint8_t* data, size_t bits, tonTransferS& transfer)
{
    BitStringReader reader(data, bits);
    uint64_t value = 0;
    if (!reader.Bits(8, value) || (value != 0x62 && value != 0x42))
        return false;
    transfer.bounceable = value == 0x62 ? 1 : 0;
    if (!reader.Zeros(1) || !reader.Bits(8, value))
        return false;
    transfer.workchain = static_cast<uint8_t>(value);
    if (!reader.Bytes(kAccountSize, transfer.account))
        return false;
    uint64_t length = 0;
    std::vector<uint8_t> amount;
    if (!reader.Bits(4, length) || !reader.Bytes(static_cast<size_t>(length), amount))
        return false;
    transfer.amount = uint256_t(0);
    for (uint8_t byte : amount)
        transfer.amount = transfer.amount * uint256_t(256) + uint256_t(byte);
    // No extra currencies, IHR and forward fees 0, creation time 0, no state init, body in place.
    if (!reader.Zeros(1 + 4 + 4 + 64 + 32 + 1 + 1))
        return false;
    transfer.comment.clear();
    if (reader.Remaining() == 0)
        return true;
    std::vector<uint8_t> text;
    if (!reader.Zeros(32) || reader.Remaining() % 8 != 0 || !reader.Bytes(reader.Remaining() / 8, text))
        return false;
    transfer.comment.assign(text.begin(), text.end());
    return true;
}

// A workchain number of a raw address: decimal with an optional minus, within 32 bits.
bool ReadWorkchain(const std::string& text, uint8_t& workchain)
{
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        at = 1;
    if (at >= text.size() || text.size() - at > 10)
        return false;
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
        value = value * 10 + (text[at] - '0');
    }
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > static_cast<int64_t>(UINT32_MAX))
        return false;
    workchain = static_cast<uint8_t>(static_cast<uint64_t>(value) & 0xFF);
    return true;
}

} // namespace

CurrencyTon::CurrencyTon(bool isTestnet)
    : Currency("TON", isTestnet)
{
}

std::string CurrencyTon::ValidatedAddress(const char* address)
{
    return ValidatedByAddressType(address);
}

tonAddressS CurrencyTon::DecodeTonAddress(const std::string& text) const
{
    tonAddressS address;
    if (text.find(':') == std::string::npos) {
        // The user-friendly form; its URL-safe characters stand for "+" and "/".
        std::string standard = text;
        for (char& c : standard) {
            if (c == '-')
                c = '+';
            else if (c == '_')
                c = '/';
        }
        const std::vector<uint8_t> bytes = Base64Decode(standard);
        if (bytes.size() != 36)
            return address;
        const uint16_t crc = Crc16Xmodem(bytes.data(), 34);
        if (bytes[34] != static_cast<uint8_t>(crc >> 8) || bytes[35] != static_cast<uint8_t>(crc))
            return address;
        if (((bytes[0] & 0x80) != 0) != testnet)
            return address;
        address.bounceable = (bytes[0] & 0x40) == 0 ? 1 : 0;
        address.workchain = bytes[1];
        address.account.assign(bytes.begin() + 2, bytes.begin() + 34);
        return address;
    }
    // The raw form: exactly a workchain and the account's 64 hexadecimal digits.
    const std::vector<std::string> pieces = SplitString(text, ':', false);
    if (pieces.size() != 2 || !ReadWorkchain(pieces[0], address.workchain))
        return address;
    std::vector<uint8_t> account = HexDecode(text.substr(text.find(':') + 1));
    if (account.size() != kAccountSize)
        return address;
    address.bounceable = 0;
    address.account = std::move(account);
    return address;
}

std::string CurrencyTon::EncodeTonAddress(const tonAddressS& address) const
{
    if (address.account.size() != kAccountSize)
        return {};
    std::vector<uint8_t> bytes;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a vector of one or two
    // bytes for a copy past its end (-Warray-bounds, -Wstringop-overflow).
    bytes.reserve(2 + kAccountSize + 2);
    bytes.push_back(static_cast<uint8_t>((address.bounceable != 0 ? 0x11 : 0x51) | (testnet ? 0x80 : 0x00)));
    bytes.push_back(address.workchain);
    bytes.insert(bytes.end(), address.account.begin(), address.account.end());
    const uint16_t crc = Crc16Xmodem(bytes.data(), bytes.size());
    bytes.push_back(static_cast<uint8_t>(crc >> 8));
    bytes.push_back(static_cast<uint8_t>(crc));
    std::string text = Base64Encode(bytes);
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

uint8_t CurrencyTon::AddressType(const char* address)
{
    if (address == nullptr)
        return AT_errType;
    try {
        return DecodeTonAddress(address).account.empty() ? AT_errType : AT_PKH;
    } catch (...) {
        return AT_errType;
    }
}

uint32_t CurrencyTon::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters != nullptr) {
        const auto* ton = &parameters->ton;
        if (ton->size != nullptr)
            *ton->size = kTransferSize;
    }
    return kTransferSize;
}

bool CurrencyTon::WriteInternalMessage(const tonTransferS& transfer, BitStringWriter& bits) const
{
    if (transfer.account.size() != kAccountSize)
        return false;
    // The Grams length counts the amount's hexadecimal digits, not its bytes; the device reads
    // the value field at that width.
    const unsigned digits = (transfer.amount.bits() + 3) / 4;
    if (digits > 15)
        return false;
    const size_t commentBits = transfer.comment.empty() ? 0 : 32 + 8 * transfer.comment.size();
    if (8 + 1 + 8 + 256 + 4 + 8 * digits + 1 + 4 + 4 + 64 + 32 + 1 + 1 + commentBits > kMaxCellBits)
        return false;
    bits.Bits(transfer.bounceable != 0 ? 0x62 : 0x42, 8);
    bits.Bits(0, 1);
    bits.Bits(transfer.workchain, 8);
    bits.Bytes(transfer.account.data(), kAccountSize);
    bits.Bits(digits, 4);
    const uint64_t amount = transfer.amount.low64();
    for (unsigned i = digits; i-- > 0;)
        bits.Bits(i < 8 ? (amount >> (8 * i)) & 0xFF : 0, 8);
    bits.Bits(0, 1);
    bits.Bits(0, 4);
    bits.Bits(0, 4);
    bits.Bits(0, 64);
    bits.Bits(0, 32);
    bits.Bits(0, 1);
    bits.Bits(0, 1);
    if (!transfer.comment.empty()) {
        bits.Bits(0, 32);
        bits.Bytes(reinterpret_cast<const uint8_t*>(transfer.comment.data()), transfer.comment.size());
    }
    return true;
}

std::vector<uint8_t> CurrencyTon::WriteTransfer(const tonTransferS& transfer) const
{
    BitStringWriter message;
    if (!WriteInternalMessage(transfer, message))
        return {};
    const std::vector<uint8_t> body = WalletBody(transfer);
    std::vector<uint8_t> out;
    if (!transfer.signature.empty()) {
        out = body;
        out.insert(out.end(), message.Data().begin(), message.Data().end());
        return out;
    }
    BitStringWriter root;
    root.Bits(0b11, 2);
    root.Bits(0b00, 2);
    root.Bits(0b11, 2);
    root.Bits(0, 1);
    root.Bits(transfer.workchain, 8);
    root.Bytes(transfer.account.data(), kAccountSize);
    root.Bits(0, 4);
    root.Bits(0, 1);
    root.Bits(0, 1);
    root.Bytes(body.data(), body.size());

    const size_t cellsSize = 2 + root.Data().size() + 1 + 2 + message.Data().size();
    if (cellsSize > 0xFF)
        return {};
    out.assign(kBagMagic, kBagMagic + 4);
    out.insert(out.end(), kBagHeader, kBagHeader + 5);
    out.push_back(static_cast<uint8_t>(cellsSize));
    out.push_back(0x00); // the root is cell 0
    out.push_back(0x01); // one reference
    out.push_back(LengthDescriptor(root.BitCount()));
    out.insert(out.end(), root.Data().begin(), root.Data().end());
    out.push_back(0x01); // the reference: cell 1
    out.push_back(0x00);
    out.push_back(LengthDescriptor(message.BitCount()));
    out.insert(out.end(), message.Data().begin(), message.Data().end());
    const uint32_t crc = Crc32Reflected(out.data(), out.size(), kCrc32cPolynomial);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return out;
}

bool CurrencyTon::ReadTransfer(const uint8_t* data, size_t length, tonTransferS& transfer) const
{
    if (data == nullptr || length < 4)
        return false;
    tonTransferS read;
    uint32_t walletId = 0;
    if (std::memcmp(data, kBagMagic, 4) != 0) {
        if (length < kWalletBodySize)
            return false;
        BitStringReader body(data, 8 * kWalletBodySize);
        if (!ReadWalletBody(body, read, walletId))
            return false;
        if (!ReadInternalMessage(data + kWalletBodySize, 8 * (length - kWalletBodySize), read))
            return false;
        // The wallet identifier names the same workchain as the message.
        if (walletId != WalletIdFor(read.workchain))
            return false;
        transfer = std::move(read);
        return true;
    }
    if (length <= 12 || std::memcmp(data + 4, kBagHeader, 5) != 0 || data[10] != 0x00)
        return false;
    const size_t cellsSize = data[9];
    if (cellsSize + kBagFrame > length)
        return false;
    size_t at = 11;
    const size_t cellsEnd = at + cellsSize;
    if (cellsEnd - at < 2 || data[at] != 0x01)
        return false;
    const uint8_t rootDescriptor = data[at + 1];
    size_t rootBits = 0;
    if (rootDescriptor == LengthDescriptor(kCell0Bits))
        rootBits = kCell0Bits;
    else if (rootDescriptor == LengthDescriptor(kCell0SignedBits))
        rootBits = kCell0SignedBits;
    else
        return false;
    const size_t rootBytes = (rootBits + 7) / 8;
    at += 2;
    if (cellsEnd - at < rootBytes + 3)
        return false;
    const uint8_t* rootData = data + at;
    at += rootBytes;
    if (data[at] != 0x01 || data[at + 1] != 0x00 || data[at + 2] % 2 != 0)
        return false;
    const size_t messageBytes = data[at + 2] / 2u;
    at += 3;
    if (cellsEnd - at != messageBytes)
        return false;
    const uint8_t* messageData = data + at;
    const uint32_t crc = Crc32Reflected(data, cellsEnd, kCrc32cPolynomial);
    uint32_t stored = 0;
    for (int i = 3; i >= 0; --i)
        stored = stored << 8 | data[cellsEnd + static_cast<size_t>(i)];
    if (crc != stored)
        return false;

    BitStringReader root(rootData, rootBits);
    uint64_t value = 0;
    if (!root.Bits(6, value) || value != 0b110011 || !root.Zeros(1) || !root.Bits(8, value))
        return false;
    const uint8_t rootWorkchain = static_cast<uint8_t>(value);
    std::vector<uint8_t> rootAccount;
    if (!root.Bytes(kAccountSize, rootAccount) || !root.Zeros(4 + 1 + 1))
        return false;
    if (rootBits == kCell0SignedBits && !root.Bytes(kSignatureSize, read.signature))
        return false;
    if (!ReadWalletBody(root, read, walletId))
        return false;
    if (!ReadInternalMessage(messageData, 8 * messageBytes, read))
        return false;
    // The root names the message's destination and workchain; anything else is not our transfer.
    if (rootWorkchain != read.workchain || rootAccount != read.account
        || walletId != WalletIdFor(read.workchain))
        return false;
    transfer = std::move(read);
    return true;
}

uint32_t CurrencyTon::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool,
    const exchangeSigInfoS* exchange, const uint256_t&, const char*)
{
    try {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        tonTransferS transfer;
        if (!ReadTransfer(data, length, transfer))
            return 0;
        tonAddressS destination;
        destination.workchain = transfer.workchain;
        destination.bounceable = transfer.bounceable;
        destination.account = transfer.account;
        // The network takes the fee from the wallet; the transfer does not name it.
        parsedTransactionS result;
        DescribeSingleOutput(
            *this, result, EncodeTonAddress(destination), transfer.amount, transfer.comment, -1);
        return AcceptSingleOutputParse(
            *this, result, parsed, exchange, uint256_t(kNanotonsPerTon), kTransferSize);
    } catch (...) {
        return 0;
    }
}

uint16_t CurrencyTon::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    const uint16_t room = ReserveHexIdText(out, capacity);
    if (room != EC_NO_ERROR)
        return room;
    try {
        tonTransferS transfer;
        if (!ReadTransfer(data, length, transfer))
            return EC_WRONG_CHECKSUM;
        transfer.signature.clear();
        const std::vector<uint8_t> bag = WriteTransfer(transfer);
        if (bag.empty())
            return EC_WRONG_CHECKSUM;
        return WriteHashIdText(HASH_SHA2_256, bag, out);
    } catch (...) {
        return kInsufficientMemory;
    }
}

uint16_t CurrencyTon::BuildAccountTransaction(const char*, std::vector<uint8_t>& out,
    generateTransactionParameters* parameters, const std::vector<uint8_t>&)
{
    if (parameters == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        const auto& ton = *reinterpret_cast<const tonTransactionParametersS*>(parameters);
        const tonAddressS destination = DecodeTonAddress(
            std::string(ton.destination, strnlen(ton.destination, sizeof ton.destination)));
        if (destination.account.empty())
            return EC_WRONG_PARAMETER_VALUE;
        tonTransferS transfer;
        transfer.workchain = destination.workchain;
        transfer.bounceable = destination.bounceable;
        transfer.account = destination.account;
        transfer.amount = uint256_t(ton.amount[3], ton.amount[2], ton.amount[1], ton.amount[0]);
        transfer.validUntil = ton.validUntil;
        transfer.seqno = ton.seqno;
        transfer.sendMode = ton.sendMode;
        transfer.comment = ton.comment != nullptr ? std::string(ton.comment) : std::string();
        if (transfer.comment.size() > kMaxComment)
            return EC_WRONG_DATA;
        std::vector<uint8_t> bag = WriteTransfer(transfer);
        const uint32_t size = TransactionSize(nullptr);
        if (bag.empty() || size == 0 || bag.size() > size)
            return EC_WRONG_DATA;
        bag.resize(size, 0x00);
        out = std::move(bag);
        return EC_NO_ERROR;
    } catch (...) {
        return kInsufficientMemory;
    }
}

} // namespace tamber
