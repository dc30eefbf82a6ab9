#include "device/DeviceModuleHW.h"

#include "DeviceModuleFixture.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

namespace {

using emu::DeviceCommands;
using emu::ReplyKnob;
using tamber::DeviceModuleHW;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using WalletTypeTest = ktest::DeviceModuleTest;

std::vector<uint32_t> Types(
    DeviceModuleHW& d, uint16_t (DeviceModuleHW::*op)(uint32_t*, uint16_t*), uint16_t* status = nullptr)
{
    uint32_t types[16];
    uint16_t count = 16;
    const uint16_t s = (d.*op)(types, &count);
    if (status)
        *status = s;
    return s == EC_NO_ERROR ? std::vector<uint32_t>(types, types + count) : std::vector<uint32_t>{};
}

std::vector<uint8_t> AddressTypes(DeviceModuleHW& d, uint32_t type, uint16_t* status = nullptr)
{
    uint8_t types[16];
    uint16_t count = 16;
    const uint16_t s = d.WalletAddressTypes(type, types, &count);
    if (status)
        *status = s;
    return s == EC_NO_ERROR ? std::vector<uint8_t>(types, types + count) : std::vector<uint8_t>{};
}

TEST_F(WalletTypeTest, WalletTypesCachedForTheDevicesLife)
{
    commands.State()->walletTypes = { "Ethereum", "NoSuchId", "BitCoin1", "Ethereum", "E2Custom" };
    DeviceModuleHW& d = Build();
    const std::vector<uint32_t> expected{ WT_ethereum, WT_bitCoin, WT_ethereum, WT_ethErc20Custom };
    EXPECT_EQ(Types(d, &DeviceModuleHW::WalletTypes), expected);
    commands.State()->walletTypes = { "Ripple01" };
    EXPECT_EQ(Types(d, &DeviceModuleHW::WalletTypes), expected) << "never refreshed";
    EXPECT_EQ(Asked(DeviceCommands::kWalletTypes), 1u);
    EXPECT_TRUE(emulator->Requests(DeviceCommands::kWalletTypes)[0].data.empty()) << "an empty request";

    uint16_t count = 0;
    EXPECT_EQ(d.WalletTypes(nullptr, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(d.WalletTypes(nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    count = 4;
    EXPECT_EQ(d.WalletTypes(nullptr, &count), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(count, 4);
}

TEST_F(WalletTypeTest, WalletTypesFailuresAskAgain)
{
    DeviceModuleHW& d = Build();
    for (const ktest::ListFailure& c : ktest::ListFailures("walletTypes", 0x6982)) {
        SCOPED_TRACE(c.name);
        commands.SetKnob(DeviceCommands::kWalletTypes, c.knob);
        uint16_t status = 0;
        Types(d, &DeviceModuleHW::WalletTypes, &status);
        EXPECT_EQ(status, c.status);
    }
    commands.State()->walletTypes = { "Unknown1", "Unknown2" };
    uint16_t status = 0;
    EXPECT_THAT(Types(d, &DeviceModuleHW::WalletTypes, &status), ::testing::IsEmpty());
    EXPECT_EQ(status, EC_NO_ERROR);
    commands.State()->walletTypes = { "Stellar1" };
    ReplyKnob bom;
    bom.byteOrderMark = true;
    commands.SetKnob(DeviceCommands::kWalletTypes, bom);
    EXPECT_THAT(Types(d, &DeviceModuleHW::WalletTypes), ElementsAre(WT_stellar));
    EXPECT_EQ(Asked(DeviceCommands::kWalletTypes), 6u);
}

TEST_F(WalletTypeTest, SavedWalletTypesAskedEachTime)
{
    DeviceModuleHW& d = Build();
    EXPECT_THAT(Types(d, &DeviceModuleHW::SavedWalletTypes), ElementsAre(WT_bitCoin));
    commands.State()->savedWalletTypes = { "Ripple01", "Whatever", "BitCoin1" };
    EXPECT_THAT(Types(d, &DeviceModuleHW::SavedWalletTypes), ElementsAre(WT_ripple, WT_bitCoin));
    uint16_t count = 1;
    uint32_t one[1];
    EXPECT_EQ(d.SavedWalletTypes(one, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(d.SavedWalletTypes(one, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Asked(DeviceCommands::kSavedWalletTypes), 3u);

    ReplyKnob refused, single;
    refused.status = 0x6985;
    single.mistypeMember = "savedWalletTypes";
    uint16_t status = 0;
    commands.SetKnob(DeviceCommands::kSavedWalletTypes, refused);
    Types(d, &DeviceModuleHW::SavedWalletTypes, &status);
    EXPECT_EQ(status, 0x6985);
    commands.SetKnob(DeviceCommands::kSavedWalletTypes, single);
    Types(d, &DeviceModuleHW::SavedWalletTypes, &status);
    EXPECT_EQ(status, EC_WRONG_DATA);
}

TEST_F(WalletTypeTest, AddressTypesPerWalletType)
{
    commands.State()->addressTypes["BitCoin1"] = { "WPubKeyH", "Nonsense", "PubKeyHa", "ScriptHa" };
    DeviceModuleHW& d = Build();
    EXPECT_THAT(AddressTypes(d, WT_bitCoin), ElementsAre(4, 2, 3));
    EXPECT_THAT(AddressTypes(d, WT_bitCoin), ElementsAre(4, 2, 3));
    // A token travels as its network's id.
    EXPECT_THAT(AddressTypes(d, WT_ethErc20Custom), ElementsAre(2));
    const auto requests = emulator->Requests(DeviceCommands::kAddressTypes);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].data, ktest::Padded(ktest::Bytes(R"({ "type": "BitCoin1" })")));
    EXPECT_EQ(requests[1].data, ktest::Padded(ktest::Bytes(R"({ "type": "Ethereum" })")));

    uint16_t count = 2;
    uint8_t types[2];
    EXPECT_EQ(d.WalletAddressTypes(WT_bitCoin, types, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(d.WalletAddressTypes(WT_bitCoin, types, nullptr), EC_WRONG_PARAMETER_VALUE);
    // A code that no row has: nothing is sent.
    count = 2;
    EXPECT_EQ(d.WalletAddressTypes(0x7777, types, &count), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Asked(DeviceCommands::kAddressTypes), 2u);
}

TEST_F(WalletTypeTest, AddressTypesFallBackToTwo)
{
    DeviceModuleHW& d = Build();
    // The device does not know Ripple01's address types (0x6A88): the answer is type 2, and kept.
    uint16_t count = 0;
    uint8_t types[4];
    EXPECT_EQ(d.WalletAddressTypes(WT_ripple, types, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 1);
    count = 4;
    EXPECT_EQ(d.WalletAddressTypes(WT_ripple, nullptr, &count), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Asked(DeviceCommands::kAddressTypes), 2u) << "not kept while it was not handed out";
    EXPECT_THAT(AddressTypes(d, WT_ripple), ElementsAre(2));
    EXPECT_THAT(AddressTypes(d, WT_ripple), ElementsAre(2));
    EXPECT_EQ(Asked(DeviceCommands::kAddressTypes), 3u);
    // Other error statuses fall back the same way; a failed read does not.
    ReplyKnob unknownCommand;
    unknownCommand.status = 0x6D00;
    commands.SetKnob(DeviceCommands::kAddressTypes, unknownCommand);
    EXPECT_THAT(AddressTypes(d, WT_stellar), ElementsAre(2));
    struct Case {
        const char* name;
        ReplyKnob knob;
        uint16_t status;
    };
    ReplyKnob notJson, single;
    notJson.notJson = true;
    single.mistypeMember = "addressTypes";
    for (const Case& c : { Case{ "not JSON", notJson, EC_WRONG_CHECKSUM },
             Case{ "a text instead of a list", single, EC_WRONG_DATA } }) {
        SCOPED_TRACE(c.name);
        commands.SetKnob(DeviceCommands::kAddressTypes, c.knob);
        uint16_t status = 0;
        AddressTypes(d, WT_bitCoin, &status);
        EXPECT_EQ(status, c.status);
    }
    EXPECT_THAT(AddressTypes(d, WT_bitCoin), ElementsAre(2, 3, 4)) << "the failures kept nothing";
}

TEST_F(WalletTypeTest, AddressTypesWithoutKnownIdsAskAgain)
{
    commands.State()->addressTypes["Stellar1"] = { "Unknown_", "Other___" };
    DeviceModuleHW& d = Build();
    uint16_t count = 5;
    uint8_t types[5];
    EXPECT_EQ(d.WalletAddressTypes(WT_stellar, types, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 0);
    commands.State()->addressTypes["Stellar1"] = { "AddrBase" };
    EXPECT_THAT(AddressTypes(d, WT_stellar), ElementsAre(1));
    EXPECT_EQ(Asked(DeviceCommands::kAddressTypes), 2u);
}

} // namespace
