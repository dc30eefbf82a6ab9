#include "TronTesting.h"

#include "codec/SignedTokenTesting.h"
#include "currency/TronTransaction.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/EthCallE.h>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace tron_test {

using namespace ttest;
using tamber::CurrencyTron;

namespace {

Bytes Unpadded(const Bytes& built)
{
    return Bytes(built.begin(), built.end() - 96);
}

// The signed form of built bytes: the raw data wrapped with a signature.
Bytes Signed(const Bytes& built, bool withToken = false)
{
    tamber::tronTransactionS t;
    EXPECT_TRUE(tamber::TronParseTransaction(built.data(), built.size(), t, false));
    t.signature = Bytes(65, 0x33);
    if (!withToken)
        t.tokenRecord.clear();
    Bytes out;
    tamber::TronSerializeRawData(t, out);
    return out;
}

Request Trc20(uint64_t amount, int64_t feeLimit = -1)
{
    Request r;
    r.kind = 1;
    r.to = kTokenHex;
    r.custom = TransferCall(std::string(kToHex).substr(2), amount);
    r.feeLimit = feeLimit;
    return r;
}

} // namespace

TEST(TronAddresses, TypesKindsAndForms)
{
    CurrencyTron trx;
    const std::string good = Address(kOwnerHex);
    ASSERT_FALSE(good.empty());
    EXPECT_EQ(good[0], 'T');
    std::string changed = good;
    changed[8] = changed[8] == 'a' ? 'b' : 'a';
    const std::string notTron = tamber::TronHexToAddress("00a614f803b6fd780986a42c78ec9c7f77e6ded13c");
    EXPECT_EQ(trx.AddressType(good.c_str()), AT_PKH);
    EXPECT_EQ(trx.AddressType(changed.c_str()), AT_errType);
    EXPECT_EQ(trx.AddressType(notTron.c_str()), AT_errType);
    EXPECT_EQ(trx.AddressType(kOwnerHex), AT_errType);
    EXPECT_EQ(trx.AddressType(""), AT_errType);
    EXPECT_EQ(trx.ValidatedAddress(good.c_str()), good);
    EXPECT_EQ(trx.ValidatedAddress(kOwnerHex), "");
    EXPECT_EQ(tamber::TronAddressToHex(good), "41A614F803B6FD780986A42C78EC9C7F77E6DED13C");
    EXPECT_EQ(tamber::TronAddressToHex(changed), "");
    EXPECT_EQ(tamber::TronHexToAddress(std::string("0x") + kOwnerHex), good);
    EXPECT_EQ(tamber::TronHexToAddress(std::string(kOwnerHex).substr(2)), "");
    EXPECT_EQ(trx.AddressForType(good, 0, nullptr), good);
    EXPECT_EQ(trx.AddressForType(kOwnerHex, 2, nullptr), good);
    EXPECT_EQ(tamber::TronDecodeAddress(notTron).size(), 21u); // the first byte is not checked there

    const struct {
        const char* text;
        uint8_t kind;
    } kinds[] = {
        { "", 0 },
        { "1000001", 3 },
        { "10a0001", 255 },
        { kOwnerHex, 1 },
        { "42a614f803b6fd780986a42c78ec9c7f77e6ded13c", 255 },
        { "hello", 255 },
    };
    for (const auto& k : kinds)
        EXPECT_EQ(tamber::TronAddressKind(k.text, std::strlen(k.text) + 1), k.kind) << k.text;
    EXPECT_EQ(tamber::TronAddressKind(good.c_str(), good.size()), 1);
    EXPECT_EQ(tamber::TronAddressKind(changed.c_str(), changed.size()), 255);
    EXPECT_EQ(tamber::TronAddressKind(nullptr, 5), 0);
    EXPECT_EQ(tamber::TronAddressKind("1000001", 0), 0);
}

TEST(TronBuild, TrxTransferHasTheFiveFieldsAndReadsBack)
{
    CurrencyTron trx;
    const Bytes built = Build(trx, Request{});
    ASSERT_GT(built.size(), 96u);
    EXPECT_EQ(Bytes(built.end() - 96, built.end()), Bytes(96, 0));
    const Bytes raw = Unpadded(built);
    EXPECT_EQ(Hex(Bytes(raw.begin(), raw.begin() + 14)), "0a02abcd22080102030405060708");
    EXPECT_EQ(Hex(raw).find("9001"), std::string::npos);

    tamber::parsedTransactionS parsed;
    EXPECT_EQ(trx.ParseTransaction(
                  built.data(), built.size(), &parsed, false, nullptr, uint256_t(1000000), nullptr),
        built.size());
    EXPECT_EQ(parsed.size, raw.size());
    ASSERT_EQ(parsed.outputs.size(), 1u);
    EXPECT_EQ(parsed.outputs[0].address, Address(kToHex));
    EXPECT_EQ(parsed.outputs[0].amount, uint256_t(1000000));
    EXPECT_EQ(parsed.outputs[0].detail, "TRX");
    EXPECT_EQ(parsed.tickerText, "TRX");
    EXPECT_EQ(parsed.fee, -1);
    EXPECT_TRUE(parsed.warnings.empty());
    EXPECT_TRUE(parsed.remarks.empty());

    const Bytes signedBytes = Signed(built);
    EXPECT_EQ(trx.ParseTransaction(signedBytes.data(), signedBytes.size(), &parsed, true, nullptr,
                  uint256_t(1000000), nullptr),
        signedBytes.size());
}

TEST(TronBuild, Trc20TransferIsATriggerWithTheFeeLimit)
{
    CurrencyTron trx;
    for (const int64_t limit : { int64_t(-1), int64_t(5000000) }) {
        const Bytes built = Build(trx, Trc20(777, limit));
        tamber::tronTransactionS t;
        ASSERT_TRUE(tamber::TronParseTransaction(built.data(), built.size(), t, false));
        EXPECT_EQ(t.contractKind, tamber::TRON_Trigger);
        EXPECT_EQ(t.callKind, ETHC_Transfer);
        EXPECT_EQ(t.feeLimit, limit == -1 ? 1000000000u : 5000000u);
        EXPECT_EQ(Hex(t.to), kToHex);
        EXPECT_EQ(Hex(t.contract), kTokenHex);
        EXPECT_EQ(t.amount, uint256_t(777));
        EXPECT_EQ(t.assetOrData.size(), 68u);
        const std::string raw = Hex(Unpadded(built));
        EXPECT_EQ(raw.substr(raw.size() - 2 * (2 + (limit == -1 ? 5 : 4))),
            limit == -1 ? "90018094ebdc03" : "9001c096b102");
    }
}

TEST(TronBuild, ContractKindsOfTheDisplay)
{
    CurrencyTron trx;
    // A TRC-10 transfer shows the caller's ticker.
    Request asset;
    asset.kind = 3;
    asset.custom = { '1', '0', '0', '0', '0', '0', '1' };
    Bytes built = Build(trx, asset);
    tamber::parsedTransactionS parsed;
    ASSERT_NE(
        trx.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(1), "BTT"), 0u);
    ASSERT_EQ(parsed.outputs.size(), 1u);
    EXPECT_EQ(parsed.outputs[0].detail, "BTT");

    // An asset name of another length does not read.
    asset.custom.push_back('2');
    built = Build(trx, asset);
    EXPECT_EQ(
        trx.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(1), nullptr), 0u);

    // A TRC-20 call with its token record: the record's ticker and decimals.
    const Bytes record = TokenRecord(Address(kTokenHex), "USDT", 6);
    built = Build(trx, Trc20(2500000), record);
    ASSERT_NE(trx.ParseTransaction(
                  built.data(), built.size(), &parsed, false, nullptr, uint256_t(1000000), nullptr),
        0u);
    ASSERT_EQ(parsed.outputs.size(), 1u);
    EXPECT_EQ(parsed.outputs[0].address, Address(kToHex));
    EXPECT_EQ(parsed.outputs[0].detail, "USDT");
    EXPECT_TRUE(parsed.remarks.empty());
    EXPECT_TRUE(parsed.details.empty());
    ASSERT_NE(
        trx.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(100), nullptr),
        0u);
    ASSERT_EQ(parsed.remarks.size(), 1u);
    EXPECT_EQ(parsed.multiplier, uint256_t(1000000));

    // A record for another contract refuses the transaction.
    built = Build(trx, Trc20(1), TokenRecord(Address(kOwnerHex), "USDT", 6));
    EXPECT_EQ(
        trx.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(1), nullptr), 0u);

    // Without a record the contract is named.
    built = Build(trx, Trc20(1));
    ASSERT_NE(
        trx.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(1), nullptr), 0u);
    ASSERT_EQ(parsed.details.size(), 1u);
    EXPECT_EQ(parsed.details[0], "Contract Address:\n0x" + Address(kTokenHex));

    // An approve call shows the spender and the amount.
    Request approve = Trc20(1500000);
    approve.custom[0] = 0x09, approve.custom[1] = 0x5e, approve.custom[2] = 0xa7, approve.custom[3] = 0xb3;
    built = Build(trx, approve, record);
    ASSERT_NE(trx.ParseTransaction(
                  built.data(), built.size(), &parsed, false, nullptr, uint256_t(1000000), nullptr),
        0u);
    EXPECT_TRUE(parsed.outputs.empty());
    ASSERT_EQ(parsed.notices.size(), 2u);
    EXPECT_EQ(parsed.notices[0], "Approve:\n" + Address(kToHex));
    EXPECT_EQ(parsed.notices[1], "Amount (USDT):\n1.5");
}

namespace {

// A whole Contract message of type 31 with the given type URL; with a call value when asked.
Bytes TriggerContract(const std::string& url, bool callValue)
{
    Bytes message;
    const Bytes owner = HexBytes(kOwnerHex), contract = HexBytes(kTokenHex);
    message.push_back(0x0A), message.push_back(21), message.insert(message.end(), owner.begin(), owner.end());
    message.push_back(0x12), message.push_back(21),
        message.insert(message.end(), contract.begin(), contract.end());
    if (callValue)
        message.push_back(0x18), message.push_back(0x05);
    message.push_back(0x22), message.push_back(4), message.insert(message.end(), { 0xde, 0xad, 0xbe, 0xef });
    Bytes any{ 0x0A, static_cast<uint8_t>(url.size()) };
    any.insert(any.end(), url.begin(), url.end());
    any.push_back(0x12), any.push_back(static_cast<uint8_t>(message.size()));
    any.insert(any.end(), message.begin(), message.end());
    Bytes whole;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a short vector for a
    // copy past its end (-Warray-bounds).
    whole.reserve(4 + any.size());
    whole.assign({ 0x08, 31, 0x12, static_cast<uint8_t>(any.size()) });
    whole.insert(whole.end(), any.begin(), any.end());
    return whole;
}

const std::string kTriggerUrl = "type.googleapis.com/protocol.TriggerSmartContract";

} // namespace

TEST(TronBuild, UnknownContractsAreKeptWholeAndWarned)
{
    CurrencyTron trx;
    for (const bool callValue : { true, false }) {
        Request other;
        other.kind = 0xF0;
        other.custom = TriggerContract(kTriggerUrl, callValue);
        const Bytes built = Build(trx, other);
        tamber::tronTransactionS t;
        ASSERT_TRUE(tamber::TronParseTransaction(built.data(), built.size(), t, false));
        EXPECT_EQ(t.contractKind, tamber::TRON_Other) << callValue;
        EXPECT_EQ(t.callKind, ETHC_Unknown);
        EXPECT_EQ(t.assetOrData, other.custom);
        EXPECT_EQ(t.feeLimit, 1000000000u); // the trigger type URL carries the fee limit
        Bytes again;
        tamber::TronSerializeRawData(t, again);
        EXPECT_EQ(again, Unpadded(built));

        tamber::parsedTransactionS parsed;
        ASSERT_NE(
            trx.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(1), nullptr),
            0u);
        EXPECT_TRUE(parsed.outputs.empty());
        EXPECT_TRUE(parsed.notices.empty());
        ASSERT_EQ(parsed.warnings.size(), 1u);
        EXPECT_EQ(parsed.warnings[0], "Contains unknown data provided by 3rd party");
    }
}

TEST(TronBuild, RefusesTypeUrlsOfAnotherHostOrLength)
{
    CurrencyTron trx;
    for (const std::string& url : { std::string("type.googleapis.org/protocol.TriggerSmartContract"),
             kTriggerUrl + "s", kTriggerUrl.substr(1) }) {
        Request other;
        other.kind = 0xF0;
        other.custom = TriggerContract(url, false);
        const Bytes built = Build(trx, other);
        tamber::tronTransactionS t;
        EXPECT_FALSE(tamber::TronParseTransaction(built.data(), built.size(), t, false)) << url;
    }
}

TEST(TronBuild, RefusesCutAndReorderedBytes)
{
    CurrencyTron trx;
    for (const Request& r : { Request{}, Trc20(5) }) {
        const Bytes raw = Unpadded(Build(trx, r));
        tamber::tronTransactionS t;
        ASSERT_TRUE(tamber::TronParseTransaction(raw.data(), raw.size(), t, false));
        // The fee limit of a trigger (0x90 0x01 and five varint bytes) may be left out.
        const size_t optional = r.kind == 1 ? 7 : 0;
        for (size_t cut = 0; cut + 1 + optional < raw.size(); ++cut)
            EXPECT_FALSE(tamber::TronParseTransaction(raw.data(), cut, t, false)) << cut;
        Bytes changed = raw;
        changed[0] = 0x22;
        EXPECT_FALSE(tamber::TronParseTransaction(changed.data(), changed.size(), t, false));
        EXPECT_FALSE(tamber::TronParseTransaction(raw.data(), raw.size(), t, true));
    }
    tamber::tronTransactionS t;
    EXPECT_FALSE(tamber::TronParseTransaction(nullptr, 0, t, false));
}

TEST(TronSize, ByKindAndForm)
{
    CurrencyTron trx;
    const struct {
        uint8_t signedData;
        uint8_t kind;
        uint32_t size;
    } cases[]
        = { { 1, 1, 280 }, { 0, 0, 148 }, { 1, 0, 217 }, { 0, 3, 162 }, { 0, 0xF0, 44 }, { 1, 7, 113 } };
    for (const auto& c : cases) {
        uint32_t written = 0;
        tronSizeParametersS p{ c.signedData, c.kind, &written };
        EXPECT_EQ(trx.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&p)), c.size);
        EXPECT_EQ(written, c.size);
    }
}

TEST(TronId, NeedsRoomAndASignedTransaction)
{
    CurrencyTron trx;
    const Bytes built = Build(trx, Request{});
    const Bytes signedBytes = Signed(built);
    char text[65];
    uint32_t capacity = 64;
    EXPECT_EQ(
        trx.TransactionIdFromData(signedBytes.data(), signedBytes.size(), text, &capacity), EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
    EXPECT_EQ(trx.TransactionIdFromData(built.data(), built.size(), text, &capacity), EC_WRONG_CHECKSUM);
    ASSERT_EQ(
        trx.TransactionIdFromData(signedBytes.data(), signedBytes.size(), text, &capacity), EC_NO_ERROR);
    EXPECT_EQ(std::strlen(text), 64u);
    // The token block and the signature are not part of the id.
    const Bytes withToken = Signed(Build(trx, Request{}, TokenRecord(Address(kTokenHex), "X", 1)), true);
    char other[65];
    ASSERT_EQ(trx.TransactionIdFromData(withToken.data(), withToken.size(), other, &capacity), EC_NO_ERROR);
    EXPECT_STREQ(text, other);
}

TEST(TronDecode, FillsTheDecodedForm)
{
    CurrencyTron trx;
    transactionDataS out;
    const Bytes built = Build(trx, Trc20(9));
    ASSERT_TRUE(trx.DecodeTransaction(built.data(), built.size(), false, &out));
    EXPECT_EQ(out.feeUnits, 1000000000u);
    EXPECT_EQ(out.feeUnitPrice, 0xabcdu);
    EXPECT_EQ(out.confirmations, 1700000060000u);
    EXPECT_EQ(out.time, 1700000000000u);
    EXPECT_EQ(out.nonce, 0x0807060504030201u);
    ASSERT_EQ(out.outputs.size(), 1u);
    EXPECT_EQ(out.outputs[0].address, Address(kToHex));
    EXPECT_EQ(out.outputs[0].detail, Address(kTokenHex));
    EXPECT_EQ(out.outputs[0].index, static_cast<int32_t>(ETHC_Transfer));
    EXPECT_EQ(out.outputs[0].note.size(), 136u);
    ASSERT_EQ(out.inputs.size(), 2u);
    EXPECT_EQ(out.inputs[0].address, "ethcTransfer");
    EXPECT_EQ(out.inputs[1].address, Address(kTokenHex));

    const Bytes signedBytes = Signed(Build(trx, Request{}));
    ASSERT_TRUE(trx.DecodeTransaction(signedBytes.data(), signedBytes.size(), true, &out));
    ASSERT_EQ(out.outputs.size(), 2u);
    EXPECT_EQ(out.outputs[1].address, std::string(130, '3'));
    EXPECT_EQ(out.outputs[1].index, 24);
    EXPECT_TRUE(out.inputs.empty());
    EXPECT_FALSE(trx.DecodeTransaction(signedBytes.data(), signedBytes.size(), false, &out));
    EXPECT_FALSE(trx.DecodeTransaction(signedBytes.data(), signedBytes.size(), true, nullptr));
}

} // namespace tron_test
