// The input capacity, global PIN, identity, display, exchange-order and device-data commands
// against the emulated device.
#include "WalletFixture.h"

#include "codec/TextCodecs.h"
#include "device/ChannelCrypto.h"

namespace {

using emu::DeviceCommands;
using emu::ReplyKnob;
using ktest::Bytes;
using tamber::DeviceModuleHW;
using ::testing::ElementsAre;

using DeviceCommandTest = ktest::WalletTest;

TEST_F(DeviceCommandTest, MaxInputsForOutputs)
{
    DeviceModuleHW& d = Build();
    uint32_t inputs = 0;
    EXPECT_EQ(d.MaxInputsForOutputs(WT_bitCoin, 3, &inputs), EC_NO_ERROR);
    EXPECT_EQ(inputs, 12u);
    EXPECT_EQ(LastRequest(DeviceCommands::kMaxInputs), "{ \"type\": \"BitCoin1\", \"outputs\": 3 }");
    const size_t asked = Asked(DeviceCommands::kMaxInputs);
    EXPECT_EQ(d.MaxInputsForOutputs(WT_bitCoin, 0, &inputs), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.MaxInputsForOutputs(WT_bitCoin, 1, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.MaxInputsForOutputs(0x12345, 1, &inputs), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Asked(DeviceCommands::kMaxInputs), asked);
    for (const char* reply :
        { "{}", "{\"MaxInputs\": 1.5}", "{\"MaxInputs\": -1}", "{\"MaxInputs\": \"3\"}" }) {
        ReplyKnob knob;
        knob.text = reply;
        commands.SetKnob(DeviceCommands::kMaxInputs, knob);
        inputs = 77;
        EXPECT_EQ(d.MaxInputsForOutputs(WT_bitCoin, 2, &inputs), EC_WRONG_DATA) << reply;
        EXPECT_EQ(inputs, 77u) << reply;
    }
}

TEST_F(DeviceCommandTest, GlobalPinEnterAndForget)
{
    for (const char* protoVer : { "1.0", "1.1" }) {
        SCOPED_TRACE(protoVer);
        DeviceModuleHW& d = Build(protoVer);
        const std::vector<uint8_t> pin = Bytes("1357");
        commands.Store().SetGlobalPin(pin);
        EXPECT_EQ(d.EnterGlobalPin(nullptr, 4), EC_WRONG_DATA);
        EXPECT_TRUE(commands.Store().Locked());
        EXPECT_EQ(d.EnterGlobalPin(pin.data(), 3), EC_SECURITY_CONDITION_NOT_SATISFIED);
        EXPECT_EQ(d.EnterGlobalPin(pin.data(), 4), EC_NO_ERROR);
        EXPECT_FALSE(commands.Store().Locked());
        const std::string b58 = tamber::Base58Text(pin.data(), 4);
        const auto digest = tamber::Sha256Of(reinterpret_cast<const uint8_t*>(b58.data()), b58.size());
        EXPECT_EQ(LastRequest(DeviceCommands::kEnterPin),
            std::string(protoVer) == "1.0"
                ? "{ \"password\":\"" + b58 + "\" }"
                : "{ \"passwordHash\":\"" + tamber::Base58Text(digest.data(), 32) + "\" }");
        EXPECT_EQ(d.ForgetGlobalPin(), EC_NO_ERROR);
        EXPECT_TRUE(commands.Store().Locked());
        EXPECT_EQ(d.EnterGlobalPin(pin.data(), 0), EC_SECURITY_CONDITION_NOT_SATISFIED)
            << "an empty PIN is sent";
        commands.Store().SetGlobalPin(std::nullopt);
    }
}

TEST_F(DeviceCommandTest, DeviceIdAndSeed)
{
    DeviceModuleHW& d = Build();
    commands.Store().SetDeviceId({ 0, 0, 5, 6, 7 });
    std::vector<uint8_t> id{ 9 };
    EXPECT_EQ(d.DeviceID(&id), EC_NO_ERROR);
    EXPECT_EQ(id, (std::vector<uint8_t>{ 0, 0, 5, 6, 7 }));
    EXPECT_TRUE(emulator->Requests(DeviceCommands::kDeviceId).back().data.empty());
    EXPECT_EQ(d.DeviceID(nullptr), EC_WRONG_PARAMETER_VALUE);
    for (const char* reply : { "{\"deviceID\": \"0OIl\"}", "{\"deviceID\": 5}", "{}" }) {
        ReplyKnob knob;
        knob.text = reply;
        commands.SetKnob(DeviceCommands::kDeviceId, knob);
        EXPECT_EQ(d.DeviceID(&id), EC_WRONG_DATA) << reply;
        EXPECT_EQ(id, (std::vector<uint8_t>{ 0, 0, 5, 6, 7 })) << "left alone";
    }
    ReplyKnob refused;
    refused.status = 0x6985;
    commands.SetKnob(DeviceCommands::kDeviceId, refused);
    EXPECT_EQ(d.DeviceID(&id), 0x6985);

    EXPECT_EQ(d.ResetRNGSeed(), EC_NO_ERROR);
    EXPECT_EQ(commands.State()->rngReseeds, 1);
}

TEST_F(DeviceCommandTest, DisplayOnTheDevice)
{
    DeviceModuleHW& d = Build();
    const std::string btc = Generate(WT_bitCoin, "pw");
    const std::string vlx = Generate(WT_velas, "pw");
    const std::string legacy = commands.Store().Wallets("Velas__1")[0].address;
    EXPECT_EQ(d.DisplayAddress(WT_bitCoin, btc.c_str(), nullptr), EC_NO_ERROR);
    const std::string plain = LastRequest(DeviceCommands::kDisplayAddress);
    EXPECT_EQ(d.DisplayAddress(WT_bitCoin, btc.c_str(), ""), EC_NO_ERROR);
    EXPECT_EQ(LastRequest(DeviceCommands::kDisplayAddress), plain)
        << "null and empty extra information alike";
    EXPECT_EQ(plain, "{ \"type\": \"BitCoin1\", \"address\": \"" + btc + "\" }");
    EXPECT_EQ(d.DisplayAddress(WT_bitCoin, btc.c_str(), "memo \"1\""), EC_NO_ERROR);
    EXPECT_EQ(LastRequest(DeviceCommands::kDisplayAddress),
        "{ \"type\": \"BitCoin1\", \"address\": \"" + btc + "\", \"extraInfo\":\"memo \\\"1\\\"\" }");
    EXPECT_EQ(d.DisplayAddress(WT_velas, vlx.c_str(), nullptr), EC_NO_ERROR);
    EXPECT_EQ(d.DisplayAddress(WT_bitCoin, "", nullptr), EC_NO_ERROR) << "an empty address is sent";
    EXPECT_EQ(d.DisplayAddress(WT_bitCoin, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);

    const std::vector<uint8_t> pw = Bytes("pw"), wrong = Bytes("no");
    EXPECT_EQ(
        d.DisplayPrivateKey(WT_bitCoin, btc.c_str(), wrong.data(), 2), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(d.DisplayPrivateKey(WT_bitCoin, btc.c_str(), pw.data(), 2), EC_NO_ERROR);
    EXPECT_EQ(d.DisplayPrivateKey(WT_bitCoin, "", pw.data(), 2), EC_WRONG_PARAMETER_VALUE);
    EXPECT_THAT(commands.State()->screen,
        ElementsAre("address:" + btc, "address:" + btc, "address:" + btc + "|memo \"1\"", "address:" + legacy,
            "address:", "key:" + btc));

    // The user refuses on the device.
    commands.State()->askUser = { DeviceCommands::kDisplayPrivateKey };
    emulator->AutoResolveAfterPolls(1, EC_USER_CANCELLED_AUTH);
    EXPECT_EQ(d.DisplayPrivateKey(WT_bitCoin, btc.c_str(), pw.data(), 2), EC_USER_CANCELLED_AUTH);
}

TEST_F(DeviceCommandTest, ExchangeTransactionId)
{
    DeviceModuleHW& d = Build();
    const uint256_t big = uint256_t(std::string_view("123456789012345678901234567890"));
    char out[64];
    uint32_t length = sizeof out;
    EXPECT_EQ(d.CreateExchangeTransactionID({ 'C', 'H', 'G', 'N', 'O', 'W', '0', '1' }, "BTC", "ETH", big,
                  "1from", "0xto", "", out, &length),
        EC_NO_ERROR);
    EXPECT_EQ(length, 20u);
    auto order = commands.State()->lastExchangeOrder;
    EXPECT_EQ(order["exchangeID"], "CHGNOW01");
    EXPECT_EQ(order["fromAmount"], "123456789012345678901234567890");
    EXPECT_EQ(order["refundAddress"], "");
    EXPECT_EQ(LastRequest(DeviceCommands::kExchangeOrder),
        "{ \"exchangeID\": \"CHGNOW01\", \"fromCurrency\": \"BTC\", \"toCurrency\": \"ETH\", \"fromAmount\": "
        "\"123456789012345678901234567890\", \"fromAddress\": \"1from\", \"toAddress\": \"0xto\", "
        "\"refundAddress\": \"\" }");
    EXPECT_EQ(d.CreateExchangeTransactionID(
                  { 'A', 'B', '\0', 'X' }, "a\"b", "c", uint256_t(0ull), "", "", "", out, &length),
        EC_NO_ERROR);
    order = commands.State()->lastExchangeOrder;
    EXPECT_EQ(order["exchangeID"], "AB") << "up to the NUL";
    EXPECT_EQ(order["fromCurrency"], "a\"b");
    EXPECT_EQ(order["fromAmount"], "0");

    ReplyKnob knob;
    knob.text = "{\"exchangeTransactionID\": \"01234567890123456789\"}";
    knob.times = -1;
    commands.SetKnob(DeviceCommands::kExchangeOrder, knob);
    std::fill(std::begin(out), std::end(out), 'x');
    length = 20;
    EXPECT_EQ(
        d.CreateExchangeTransactionID({}, "", "", uint256_t(0ull), "", "", "", out, &length), EC_NO_ERROR);
    EXPECT_EQ(std::string(out, 21), "01234567890123456789x") << "no NUL";
    length = 19;
    EXPECT_EQ(d.CreateExchangeTransactionID({}, "", "", uint256_t(0ull), "", "", "", out, &length),
        EC_WRONG_LENGTH);
    EXPECT_EQ(length, 20u);
    EXPECT_EQ(d.CreateExchangeTransactionID({}, "", "", uint256_t(0ull), "", "", "", nullptr, &length),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.CreateExchangeTransactionID({}, "", "", uint256_t(0ull), "", "", "", out, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    knob.text = "{\"exchangeTransactionID\": 5}";
    commands.SetKnob(DeviceCommands::kExchangeOrder, knob);
    EXPECT_EQ(
        d.CreateExchangeTransactionID({}, "", "", uint256_t(0ull), "", "", "", out, &length), EC_WRONG_DATA);
}

TEST_F(DeviceCommandTest, DeviceDataItems)
{
    for (const char* protoVer : { "1.0", "1.1" }) {
        SCOPED_TRACE(protoVer);
        DeviceModuleHW& d = Build(protoVer);
        const std::vector<uint8_t> cert = Bytes("cert \"one\"");
        uint32_t id = 0;
        EXPECT_EQ(d.DeviceDataAdd(0, cert.data(), uint32_t(cert.size()), &id), EC_NO_ERROR);
        EXPECT_GT(id, 0u);
        EXPECT_EQ(d.DeviceDataAdd(0, cert.data(), uint32_t(cert.size()), nullptr), EC_NO_ERROR);
        const bool binary = std::string(protoVer) == "1.1";
        EXPECT_EQ(Asked(DeviceCommands::kExtraData) > 0, binary);
        EXPECT_EQ(d.DeviceDataAdd(1, cert.data(), 4, &id), EC_WRONG_PARAMETER_VALUE);
        EXPECT_EQ(d.DeviceDataAdd(0, nullptr, 4, &id), EC_WRONG_PARAMETER_VALUE);

        std::vector<deviceDataItemS> items;
        ASSERT_EQ(d.DeviceDataList(0, &items), EC_NO_ERROR);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].id, id);
        const std::string text = "\"cert \\\"one\\\"\"";
        EXPECT_EQ(std::string(items[0].data.begin(), items[0].data.end()), text);
        EXPECT_EQ(d.DeviceDataRemove(0, id), EC_NO_ERROR);
        EXPECT_EQ(LastRequest(DeviceCommands::kDataRemove),
            "{ \"type\": \"CERT0000\", \"ID\": " + std::to_string(id) + " }");
        EXPECT_EQ(d.DeviceDataRemove(0, id), EC_RECORD_NOT_FOUND);
        EXPECT_EQ(d.DeviceDataRemove(3, id), EC_WRONG_PARAMETER_VALUE);
        ASSERT_EQ(d.DeviceDataList(0, &items), EC_NO_ERROR);
        EXPECT_EQ(items.size(), 1u);
        d.DeviceDataRemove(0, items[0].id);
        EXPECT_EQ(d.DeviceDataList(0, nullptr), EC_WRONG_PARAMETER_VALUE);
    }
}

TEST_F(DeviceCommandTest, DeviceDataMalformedReplies)
{
    DeviceModuleHW& d = Build("1.0");
    struct Case {
        const char* reply;
        uint16_t status;
        size_t items;
    };
    const Case lists[] = {
        { "[{\"ID\": 3, \"type\": \"CERT0000\", \"data\": \"abc\"}]", EC_NO_ERROR, 1 },
        { "[{\"ID\": 3, \"type\": \"CERT0000\", \"data\": 1}, {\"ID\": 4, \"type\": \"OTHER000\", \"data\": "
          "2},"
          " {\"ID\": 5, \"type\": \"CERT0000\", \"data\": {\"a\": [1, 2]}}]",
            EC_NO_ERROR, 2 },
        { "[{\"ID\": 3, \"type\": \"CERT0000\", \"data\": 1}, {\"ID\": 4, \"type\": \"CERT0000\"}]",
            EC_WRONG_DATA, 1 },
        { "[{\"ID\": 4294967296, \"type\": \"CERT0000\", \"data\": 1}]", EC_WRONG_DATA, 0 },
        { "[{\"ID\": 3, \"type\": 5, \"data\": 1}]", EC_WRONG_DATA, 0 },
        { "{}", EC_WRONG_DATA, 9 },
        { "[", EC_WRONG_CHECKSUM, 9 },
        // Numbers beyond a double's range: the reply does not read, no item comes with empty data.
        { "[{\"ID\": 3, \"type\": \"CERT0000\", \"data\": "
          "40000000000000200000000000000000000000000000000000000000000000000000000000000000000004e299}]",
            EC_WRONG_CHECKSUM, 9 },
        { "[{\"ID\": 3, \"type\": \"CERT0000\", \"data\": {\"x\": [1.8e308]}}]", EC_WRONG_CHECKSUM, 9 },
    };
    for (const Case& c : lists) {
        ReplyKnob knob;
        knob.text = c.reply;
        commands.SetKnob(DeviceCommands::kDataList, knob);
        std::vector<deviceDataItemS> items(9);
        EXPECT_EQ(d.DeviceDataList(0, &items), c.status) << c.reply;
        EXPECT_EQ(items.size(), c.items) << c.reply;
        if (std::string(c.reply).find("abc") != std::string::npos) {
            EXPECT_EQ(items[0].id, 3u);
            EXPECT_EQ(std::string(items[0].data.begin(), items[0].data.end()), "\"abc\"");
        }
        if (c.items == 2 && c.status == EC_NO_ERROR) {
            EXPECT_EQ(std::string(items[1].data.begin(), items[1].data.end()), "{\"a\":[1,2]}");
        }
    }
    for (const char* reply : { "{\"ID\": -1}", "{\"ID\": 4294967296}", "{\"ID\": \"3\"}", "{}" }) {
        ReplyKnob knob;
        knob.text = reply;
        commands.SetKnob(DeviceCommands::kDataAdd, knob);
        uint32_t id = 77;
        EXPECT_EQ(d.DeviceDataAdd(0, reinterpret_cast<const uint8_t*>("x"), 1, &id), EC_WRONG_DATA) << reply;
        EXPECT_EQ(id, 77u);
    }
}

} // namespace
