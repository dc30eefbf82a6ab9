#include "currency/CurrencyCryptoOrg.h"

#include "codec/Bech32.h"
#include "codec/BinaryCodecs.h"
#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/ExchangeVerification.h"
#include "currency/RuleHelpers.h"
#include "currency/TransactionIdText.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/cryptoOrgSizeParametersS.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>

namespace tamber {

namespace {

constexpr std::string_view kMsgSendType = "/cosmos.bank.v1beta1.MsgSend";
constexpr std::string_view kPubKeyType = "/cosmos.crypto.secp256k1.PubKey";
constexpr uint8_t kModeInfo[] = { 0x12, 0x04, 0x0A, 0x02, 0x08, 0x01 }; // field 2: single, mode direct
constexpr size_t kPublicKeySize = 33;
constexpr size_t kSignatureRoom = 64;
constexpr uint32_t kTransferSize = 512;

void AppendVarint(std::vector<uint8_t>& out, uint8_t tag, uint64_t value)
{
    out.push_back(tag);
    AppendVarUInt(out, uint256_t(value));
}

void AppendField(std::vector<uint8_t>& out, uint8_t tag, const uint8_t* data, size_t length)
{
    out.push_back(tag);
    AppendVarUInt(out, uint256_t(uint64_t(length)));
    out.insert(out.end(), data, data + length);
}

void AppendField(std::vector<uint8_t>& out, uint8_t tag, const std::vector<uint8_t>& bytes)
{
    AppendField(out, tag, bytes.data(), bytes.size());
}

void AppendField(std::vector<uint8_t>& out, uint8_t tag, std::string_view text)
{
    AppendField(out, tag, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Reads the fields of one message in the order written, each under exactly the expected tag.
struct FieldReader {
    const uint8_t* p;
    const uint8_t* end;

    bool Tag(uint8_t tag)
    {
        if (p >= end || *p != tag)
            return false;
        ++p;
        return true;
    }
    bool Varint(uint64_t& value)
    {
        const uint8_t* start = p;
        if (p >= end)
            return false;
        const uint256_t read = ReadVarUInt(p, end);
        if (p == start || (p[-1] & 0x80) != 0 || p - start > 10 || read > uint256_t(UINT64_MAX))
            return false;
        value = read.low64();
        return true;
    }
    bool VarintField(uint8_t tag, uint64_t& value) { return Tag(tag) && Varint(value); }
    // A length-delimited field; the reader over its content.
    std::optional<FieldReader> Message(uint8_t tag)
    {
        uint64_t length = 0;
        if (!Tag(tag) || !Varint(length) || length > static_cast<uint64_t>(end - p))
            return std::nullopt;
        FieldReader inner{ p, p + length };
        p += length;
        return inner;
    }
    bool Text(uint8_t tag, std::string& text)
    {
        const std::optional<FieldReader> inner = Message(tag);
        if (!inner)
            return false;
        text.assign(reinterpret_cast<const char*>(inner->p), static_cast<size_t>(inner->end - inner->p));
        return true;
    }
    bool Bytes(uint8_t tag, std::vector<uint8_t>& bytes)
    {
        const std::optional<FieldReader> inner = Message(tag);
        if (!inner)
            return false;
        bytes.assign(inner->p, inner->end);
        return true;
    }
    bool Done() const { return p == end; }
};

bool ReadCoin(FieldReader coin, std::string& denom, uint256_t& amount)
{
    std::string amountText;
    if (!coin.Text(0x0A, denom) || !coin.Text(0x12, amountText) || !coin.Done() || amountText.empty())
        return false;
    amount = uint256_t(amountText);
    return true;
}

bool ReadBody(FieldReader body, cryptoOrgTransferS& transfer)
{
    std::optional<FieldReader> any = body.Message(0x0A);
    std::string type, from;
    if (!any || !any->Text(0x0A, type) || type != kMsgSendType)
        return false;
    std::optional<FieldReader> send = any->Message(0x12);
    if (!send || !any->Done() || !send->Text(0x0A, from) || !send->Text(0x12, transfer.destination))
        return false;
    std::optional<FieldReader> coin = send->Message(0x1A);
    if (!coin || !send->Done() || !ReadCoin(*coin, transfer.denom, transfer.amount))
        return false;
    return body.Text(0x12, transfer.memo) && body.VarintField(0x18, transfer.timeoutHeight) && body.Done();
}

bool ReadAuthInfo(FieldReader auth, cryptoOrgTransferS& transfer, const std::string& denomination)
{
    std::optional<FieldReader> signer = auth.Message(0x0A);
    if (!signer)
        return false;
    std::optional<FieldReader> any = signer->Message(0x0A);
    std::string type;
    if (!any || !any->Text(0x0A, type) || type != kPubKeyType)
        return false;
    std::optional<FieldReader> key = any->Message(0x12);
    if (!key || !any->Done() || !key->Bytes(0x0A, transfer.publicKey) || !key->Done()
        || transfer.publicKey.size() != kPublicKeySize)
        return false;
    if (static_cast<size_t>(signer->end - signer->p) < sizeof kModeInfo
        || std::memcmp(signer->p, kModeInfo, sizeof kModeInfo) != 0)
        return false;
    signer->p += sizeof kModeInfo;
    if (!signer->VarintField(0x18, transfer.sequence) || !signer->Done())
        return false;
    std::optional<FieldReader> fee = auth.Message(0x12);
    if (!fee || !auth.Done())
        return false;
    std::optional<FieldReader> coin = fee->Message(0x0A);
    std::string feeDenom;
    uint256_t feeAmount;
    if (!coin || !ReadCoin(*coin, feeDenom, feeAmount) || feeDenom != denomination)
        return false;
    transfer.feeAmount = feeAmount.low64();
    return fee->VarintField(0x10, transfer.gasLimit) && fee->Done();
}

} // namespace

CurrencyCryptoOrg::CurrencyCryptoOrg(bool isTestnet)
    : Currency("CRO", isTestnet)
{
}

std::string CurrencyCryptoOrg::AddressPrefix() const
{
    return testnet ? "tcro" : "cro";
}

std::string CurrencyCryptoOrg::Denomination() const
{
    return testnet ? "basetcro" : "basecro";
}

std::string CurrencyCryptoOrg::ValidatedAddress(const char* address)
{
    return ValidatedByAddressType(address);
}

std::vector<uint8_t> CurrencyCryptoOrg::WalletAddressTypes() const
{
    return { AT_B32 };
}

uint8_t CurrencyCryptoOrg::AddressType(const char* address)
{
    try {
        if (address == nullptr || *address == '\0')
            return AT_errType;
        if (Base64Decode(address).size() == kPublicKeySize)
            return AT_Base;
        const Bech32Decoded decoded = Bech32Decode(address);
        std::vector<uint8_t> bytes;
        if (decoded.variant == kBech32Failed || decoded.hrp != AddressPrefix()
            || !ConvertBits(5, 8, false, bytes, decoded.data))
            return AT_errType;
        return AT_B32;
    } catch (...) {
        return AT_errType;
    }
}

std::string CurrencyCryptoOrg::AddressFromKey(const std::vector<uint8_t>& key) const
{
    std::vector<uint8_t> hash(20);
    if (key.size() == kPublicKeySize) {
        uint8_t sha[32];
        if (!HashByAlgorithm(HASH_SHA2_256, key.data(), key.size(), sha, sizeof sha)
            || !HashByAlgorithm(HASH_RIPEMD160, sha, sizeof sha, hash.data(), hash.size()))
            return {};
    } else if (key.size() == 20) {
        hash = key;
    } else {
        return {};
    }
    return EncodeBech32(AddressPrefix(), hash);
}

std::string CurrencyCryptoOrg::AddressForType(const std::string& address, uint8_t targetType, const char*)
{
    try {
        const uint8_t type = AddressType(address.c_str());
        if (type == AT_errType)
            return {};
        if (type == targetType)
            return address;
        if (type == AT_Base && targetType == AT_B32)
            return AddressFromKey(Base64Decode(address));
        return {};
    } catch (...) {
        return {};
    }
}

uint16_t CurrencyCryptoOrg::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    try {
        const uint16_t room = ReserveHexIdText(out, capacity);
        if (room != EC_NO_ERROR)
            return room;
        if (data == nullptr && length != 0)
            return EC_WRONG_PARAMETER_VALUE;
        const std::vector<uint8_t> bytes(data, data + length);
        return WriteHashIdText(HASH_SHA2_256, bytes, out);
    } catch (...) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint32_t CurrencyCryptoOrg::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters != nullptr && parameters->cryptoOrg.size != nullptr)
        *parameters->cryptoOrg.size = kTransferSize;
    return kTransferSize;
}

std::vector<uint8_t> CurrencyCryptoOrg::EncodeCoin(const std::string& denomination, const uint256_t& amount)
{
    std::vector<uint8_t> coin;
    AppendField(coin, 0x0A, denomination);
    AppendField(coin, 0x12, amount.str());
    std::vector<uint8_t> out;
    AppendVarUInt(out, uint256_t(uint64_t(coin.size())));
    out.insert(out.end(), coin.begin(), coin.end());
    return out;
}

void CurrencyCryptoOrg::WriteSignDoc(const cryptoOrgTransferS& transfer, std::vector<uint8_t>& out) const
{
    std::vector<uint8_t> send;
    AppendField(send, 0x0A, AddressFromKey(transfer.publicKey));
    AppendField(send, 0x12, transfer.destination);
    send.push_back(0x1A);
    const std::vector<uint8_t> coin = EncodeCoin(transfer.denom, transfer.amount);
    send.insert(send.end(), coin.begin(), coin.end());
    std::vector<uint8_t> message;
    AppendField(message, 0x0A, kMsgSendType);
    AppendField(message, 0x12, send);
    std::vector<uint8_t> body;
    AppendField(body, 0x0A, message);
    AppendField(body, 0x12, transfer.memo);
    AppendVarint(body, 0x18, transfer.timeoutHeight);

    std::vector<uint8_t> pubKey;
    AppendField(pubKey, 0x0A, transfer.publicKey);
    std::vector<uint8_t> keyAny;
    AppendField(keyAny, 0x0A, kPubKeyType);
    AppendField(keyAny, 0x12, pubKey);
    std::vector<uint8_t> signer;
    AppendField(signer, 0x0A, keyAny);
    signer.insert(signer.end(), std::begin(kModeInfo), std::end(kModeInfo));
    AppendVarint(signer, 0x18, transfer.sequence);
    std::vector<uint8_t> fee{ 0x0A };
    const std::vector<uint8_t> feeCoin = EncodeCoin(Denomination(), uint256_t(transfer.feeAmount));
    fee.insert(fee.end(), feeCoin.begin(), feeCoin.end());
    AppendVarint(fee, 0x10, transfer.gasLimit);
    std::vector<uint8_t> auth;
    AppendField(auth, 0x0A, signer);
    AppendField(auth, 0x12, fee);

    AppendField(out, 0x0A, body);
    AppendField(out, 0x12, auth);
    AppendField(out, 0x1A, transfer.chainId);
    AppendVarint(out, 0x20, transfer.accountNumber);
}

uint16_t CurrencyCryptoOrg::BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
    generateTransactionParameters* parameters, const std::vector<uint8_t>&)
{
    if (parameters == nullptr || sender == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    // The Crypto.org arm, like every arm, starts at the address of the union.
    return BuildTransfer(sender, out, *reinterpret_cast<const cryptoOrgTransactionParametersS*>(parameters));
}

uint16_t CurrencyCryptoOrg::BuildTransfer(
    const std::string& senderKey, std::vector<uint8_t>& out, const cryptoOrgTransactionParametersS& p) const
{
    try {
        cryptoOrgTransferS transfer;
        transfer.publicKey = Base64Decode(senderKey);
        if (transfer.publicKey.size() != kPublicKeySize)
            return EC_WRONG_PARAMETER_VALUE;
        const auto text
            = [](const char* field, size_t capacity) { return std::string(field, strnlen(field, capacity)); };
        transfer.destination = text(p.destination, sizeof p.destination);
        transfer.denom = text(p.denomination, sizeof p.denomination);
        if (transfer.denom.empty())
            transfer.denom = Denomination();
        transfer.amount = uint256_t(p.amount[3], p.amount[2], p.amount[1], p.amount[0]);
        transfer.accountNumber = p.accountNumber;
        transfer.sequence = p.sequence;
        transfer.memo = text(p.memo, sizeof p.memo);
        transfer.chainId = text(p.chainId, sizeof p.chainId);
        transfer.timeoutHeight = p.timeoutHeight;
        transfer.feeAmount = p.feeAmount;
        transfer.gasLimit = p.gasLimit;
        out.clear();
        WriteSignDoc(transfer, out);
        out.resize(out.size() + kSignatureRoom, 0);
        return EC_NO_ERROR;
    } catch (...) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

bool CurrencyCryptoOrg::ParseTransfer(
    const uint8_t* data, uint32_t length, cryptoOrgTransferS& transfer, bool isSigned) const
{
    try {
        if (data == nullptr || length < 100)
            return false;
        FieldReader doc{ data, data + length };
        std::optional<FieldReader> body = doc.Message(0x0A);
        if (!body || !ReadBody(*body, transfer))
            return false;
        std::optional<FieldReader> auth = doc.Message(0x12);
        if (!auth || !ReadAuthInfo(*auth, transfer, Denomination()))
            return false;
        if (isSigned) {
            if (!doc.Bytes(0x1A, transfer.signature))
                return false;
            transfer.accountNumber = 0;
        } else if (!doc.Text(0x1A, transfer.chainId) || !doc.VarintField(0x20, transfer.accountNumber)) {
            return false;
        }
        transfer.length = static_cast<uint32_t>(doc.p - data);
        return true;
    } catch (...) {
        return false;
    }
}

void CurrencyCryptoOrg::DescribeTransfer(const cryptoOrgTransferS& transfer, parsedTransactionS& parsed) const
{
    parsed.notices.clear();
    parsed.warnings.clear();
    transactionIoS output;
    output.address = transfer.destination;
    output.amount = transfer.amount;
    output.detail = transfer.denom == Denomination() ? ticker : transfer.denom;
    output.note = transfer.memo;
    output.addressType = AT_errType;
    parsed.outputs.push_back(std::move(output));
    parsed.fee = static_cast<int64_t>(transfer.feeAmount);
    parsed.feeUnitPrice = 1;
    parsed.parsed = 1;
    parsed.tickerText = ticker;
}

uint32_t CurrencyCryptoOrg::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
    bool isSigned, const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char*)
{
    try {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        cryptoOrgTransferS transfer;
        if (!ParseTransfer(data, length, transfer, isSigned))
            return 0;
        parsedTransactionS working;
        DescribeTransfer(transfer, working);
        std::vector<std::string> exchangeTexts;
        if (!VerifyExchangeInfo(exchange, multiplier, &exchangeTexts)
            || !CheckExchangeOutput(working.outputs, exchangeTexts))
            return 0;
        if (parsed != nullptr)
            *parsed = std::move(working);
        return isSigned ? transfer.length : transfer.length + static_cast<uint32_t>(kSignatureRoom);
    } catch (...) {
        return 0;
    }
}

} // namespace tamber
