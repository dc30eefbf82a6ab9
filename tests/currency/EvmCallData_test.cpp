#include "currency/EvmCallData.h"
#include "currency/EvmEncoding.h"

#include "currency/EvmTesting.h"

#include <gtest/gtest.h>

#include <cstring>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace evm_call_data_test {

using namespace etest;

namespace {

const std::string kCallToken = "dac17f958d2ee523a2206206994597c13d831ec7";
const std::string kCallRecipient = "5AAEB6053F3E94C9B9A09F33669435E7EF1BEAED";

struct Request {
    evmTransactionParametersS p;
    std::string contract;
    tamber::evmCallRequestS request;
    Bytes callData;
    std::string contractText;

    Request(uint32_t kind, std::string contractText_, const uint256_t& amount)
        : contract(std::move(contractText_))
    {
        p = Parameters(kCallRecipient, amount);
        p.destinationType = 0;
        p.customData = contract.empty() ? nullptr : reinterpret_cast<const uint8_t*>(contract.data());
        p.customDataLength = static_cast<uint32_t>(contract.size());
        request.callFunction = kind;
        request.parameters = &p;
        request.customData = &p.customData;
        request.customDataLength = &p.customDataLength;
        request.recipient = kCallRecipient;
        request.sender = "7E5F4552091A69125D5DFCB7B8C2659029395BDF";
    }
    uint16_t Run() { return tamber::BuildEvmCallData(request, callData, contractText); }
};

} // namespace

TEST(EvmCallData, TokenCallsRewriteTheParameters)
{
    for (const std::string& prefix : { std::string(), std::string("0x"), std::string("0X") }) {
        Request r(ETHC_Transfer, prefix + kCallToken, uint256_t(1000));
        ASSERT_EQ(r.Run(), EC_NO_ERROR);
        EXPECT_EQ(Hex(r.callData),
            "a9059cbb000000000000000000000000" + ktest::ToHex(ktest::FromHex(kCallRecipient))
                + Hex(HexBytes(uint256_t(1000).str(16, 64))));
        EXPECT_STREQ(r.p.destination, kCallToken.c_str());
        EXPECT_EQ(r.contractText, kCallToken);
        EXPECT_EQ(AmountFromWords(r.p.amount), uint256_t(0));
        EXPECT_EQ(r.p.customData, r.callData.data());
        EXPECT_EQ(r.p.customDataLength, 68u);
    }
    Request safe(ETHC_SafeTransferFrom, kCallToken, uint256_t(5));
    ASSERT_EQ(safe.Run(), EC_NO_ERROR);
    EXPECT_EQ(safe.callData.size(), 100u);
    EXPECT_EQ(Hex(Bytes(safe.callData.begin() + 16, safe.callData.begin() + 36)),
        "7e5f4552091a69125d5dfcb7b8c2659029395bdf");
}

TEST(EvmCallData, MissingInputsChangeNothing)
{
    struct Case {
        const char* name;
        uint32_t kind;
        std::string contract;
        std::string recipient;
        std::string crossChainRecipient;
    } cases[] = {
        { "no contract", ETHC_Transfer, "", kCallRecipient, "" },
        { "two characters", ETHC_Approve, "0x", kCallRecipient, "" },
        { "no recipient", ETHC_Transfer, kCallToken, "", "" },
        { "recipient too long", ETHC_Transfer, kCallToken, std::string(66, 'a'), "" },
        { "no cross-chain recipient", ETHC_TransferOut, kCallToken, kCallRecipient, "" },
        { "no cross-chain contract text", ETHC_TransferOut, "", kCallRecipient, "42" },
    };
    for (const Case& c : cases) {
        Request r(c.kind, c.contract, uint256_t(7));
        r.request.recipient = c.recipient;
        r.request.crossChainRecipient = c.crossChainRecipient;
        const evmTransactionParametersS before = r.p;
        EXPECT_EQ(r.Run(), EC_WRONG_PARAMETER_VALUE) << c.name;
        EXPECT_EQ(std::memcmp(&before, &r.p, sizeof before), 0) << c.name;
    }
    for (uint32_t kind : { uint32_t(ETHC_None), uint32_t(ETHC_Unknown), uint32_t(ETHC_TransferFrom) }) {
        Request r(kind, kCallToken, uint256_t(7));
        const evmTransactionParametersS before = r.p;
        EXPECT_EQ(r.Run(), EC_NO_ERROR);
        EXPECT_EQ(std::memcmp(&before, &r.p, sizeof before), 0);
        EXPECT_TRUE(r.callData.empty());
    }
}

TEST(EvmCallData, CrossChainTransferValueAndExpiry)
{
    const Bytes beacon(20, 0x42);
    struct Case {
        std::string contract;
        uint256_t value;
    } cases[] = {
        { std::string(40, '0'), uint256_t(1000 + 37) },
        { kCallToken, uint256_t(37) },
    };
    for (const Case& c : cases) {
        Request r(ETHC_TransferOut, c.contract, uint256_t(1000));
        r.request.crossChainRecipient = Upper(Hex(beacon));
        r.request.crossChainContract = "0000000000000000000000000000000000001004";
        r.request.headBlockTime = 1700000000;
        r.request.relayFee = 37;
        ASSERT_EQ(r.Run(), EC_NO_ERROR);
        ASSERT_EQ(r.callData.size(), 132u);
        EXPECT_EQ(AmountFromWords(r.p.amount), c.value);
        EXPECT_STREQ(r.p.destination, "0000000000000000000000000000000000001004");
        EXPECT_EQ(r.p.destinationType, 2);
        EXPECT_EQ(r.contractText, c.contract);
        uint32_t kind = 0;
        Bytes to = HexBytes(r.request.crossChainContract);
        uint256_t value = c.value;
        std::vector<std::string> arguments;
        tamber::DecodeEvmCall(r.callData, kind, to, value, arguments);
        ASSERT_EQ(kind, ETHC_TransferOut);
        EXPECT_EQ(arguments,
            (std::vector<std::string>{ Upper(c.contract), Upper(Hex(beacon)), "1000", "1700003600" }));
    }
}

TEST(EvmCallData, DecodeKinds)
{
    auto call = [](const char* selector, size_t length) {
        Bytes data = HexBytes(selector);
        data.resize(length, 0);
        for (size_t i = 4; i < length; ++i)
            data[i] = static_cast<uint8_t>(i);
        return data;
    };
    struct Case {
        const char* name;
        Bytes data;
        uint256_t value;
        uint32_t kind;
        size_t arguments;
    } cases[] = {
        { "empty", {}, uint256_t(5), ETHC_None, 0 },
        { "three bytes", { 1, 2, 3 }, uint256_t(0), ETHC_errCall, 0 },
        { "unknown", call("12345678", 4), uint256_t(5), ETHC_Unknown, 0 },
        { "transfer", call("a9059cbb", 68), uint256_t(0), ETHC_Transfer, 2 },
        { "transfer 67", call("a9059cbb", 67), uint256_t(0), ETHC_errCall, 0 },
        { "transfer with value", call("a9059cbb", 68), uint256_t(1), ETHC_errCall, 0 },
        { "approve", call("095ea7b3", 100), uint256_t(0), ETHC_Approve, 2 },
        { "transferFrom", call("23b872dd", 100), uint256_t(0), ETHC_TransferFrom, 3 },
        { "safeTransferFrom 99", call("42842e0e", 99), uint256_t(0), ETHC_errCall, 0 },
        { "transferOut", call("aa7415f5", 132), uint256_t(9), ETHC_TransferOut, 4 },
        { "transferOut 131", call("aa7415f5", 131), uint256_t(9), ETHC_errCall, 0 },
    };
    const Bytes contract(20, 0xCC);
    for (const Case& c : cases) {
        uint32_t kind = 0;
        Bytes to = contract;
        uint256_t value = c.value;
        std::vector<std::string> arguments;
        tamber::DecodeEvmCall(c.data, kind, to, value, arguments);
        EXPECT_EQ(kind, c.kind) << c.name;
        EXPECT_EQ(arguments.size(), c.arguments) << c.name;
        if (c.kind == ETHC_Transfer || c.kind == ETHC_Approve) {
            EXPECT_EQ(to, Bytes(c.data.begin() + 16, c.data.begin() + 36)) << c.name;
            EXPECT_EQ(value, tamber::BytesToUint256(c.data.data() + 36, 32, c.data.data() + c.data.size()))
                << c.name;
            EXPECT_EQ(arguments[0], Upper(Hex(contract)));
            EXPECT_EQ(arguments[1], "0");
        } else if (c.kind == ETHC_TransferFrom) {
            EXPECT_EQ(to, Bytes(c.data.begin() + 48, c.data.begin() + 68));
            EXPECT_EQ(arguments[0], Upper(Hex(Bytes(c.data.begin() + 16, c.data.begin() + 36))));
        } else {
            EXPECT_EQ(to, contract) << c.name;
            EXPECT_EQ(value, c.value) << c.name;
        }
    }
}

TEST(EvmCallData, RlpPrimitives)
{
    struct Case {
        Bytes payload;
        bool list;
        std::string header;
    } cases[] = {
        { {}, false, "80" },
        { { 0x00 }, false, "" },
        { { 0x7F }, false, "" },
        { { 0x80 }, false, "81" },
        { Bytes(55, 1), false, "b7" },
        { Bytes(56, 1), false, "b838" },
        { Bytes(256, 1), false, "b90100" },
        { {}, true, "c0" },
        { Bytes(55, 1), true, "f7" },
        { Bytes(56, 1), true, "f838" },
    };
    for (const Case& c : cases) {
        Bytes item = c.payload;
        tamber::RlpPrependHeader(item, c.list);
        EXPECT_EQ(Hex(item), c.header + Hex(c.payload)) << c.header;
        const uint8_t* cursor = item.data();
        Bytes read;
        ASSERT_TRUE(tamber::RlpReadItem(cursor, item.data() + item.size(), read));
        EXPECT_EQ(read, c.payload);
        EXPECT_EQ(cursor, item.data() + item.size());
        if (item.size() > 1) {
            cursor = item.data();
            EXPECT_FALSE(tamber::RlpReadItem(cursor, item.data() + item.size() - 1, read));
        }
    }
    const Bytes hugeLength = { 0xBF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01 };
    const uint8_t* cursor = hugeLength.data();
    Bytes read;
    EXPECT_FALSE(tamber::RlpReadItem(cursor, hugeLength.data() + hugeLength.size(), read));

    EXPECT_EQ(Hex(tamber::MinimalBigEndian(0)), "");
    EXPECT_EQ(Hex(tamber::MinimalBigEndian(0x0100)), "0100");
    EXPECT_EQ(Hex(tamber::Uint256ToMinimalBytes(uint256_t(1, 0, 0, 0))), "01" + std::string(48, '0'));
    EXPECT_EQ(tamber::BytesToUint64(HexBytes("0102030405060708090a")), 0x030405060708090aull);
    const Bytes bytes = HexBytes("0102");
    EXPECT_EQ(tamber::BytesToUint256(bytes.data(), 5, bytes.data() + 2), uint256_t(0x0102));
    EXPECT_EQ(tamber::BytesToUint256(bytes.data(), 1, bytes.data() + 2), uint256_t(1));
}

} // namespace evm_call_data_test
