// Wallet creation, import, removal, passwords, copy, user data and status against the emulated
// device and its wallet store.
#include "WalletFixture.h"

#include "codec/TextCodecs.h"
#include "device/ChannelCrypto.h"

#include <tamberlib/WalletListEntry.h>

#include <tuple>

namespace {

using emu::DeviceCommands;
using emu::ReplyKnob;
using ktest::Bytes;
using tamber::DeviceModuleHW;
using ::testing::HasSubstr;
using ::testing::Not;

using WalletCommandTest = ktest::WalletTest;

const std::vector<uint8_t> kPassword = Bytes("correct horse");

TEST_F(WalletCommandTest, GenerateAndImportMakeOneWalletEach)
{
    for (const char* protoVer : { "1.0", "1.1" }) {
        SCOPED_TRACE(protoVer);
        DeviceModuleHW& d = Build(protoVer);
        const size_t before = commands.Store().Count();
        const std::string address = Generate(WT_bitCoin, "pw", "{\"label\": \"savings\"}", { 1, 2, 3 });
        auto stored = commands.Store().Find("BitCoin1", address);
        ASSERT_TRUE(stored) << address;
        EXPECT_EQ(stored->userData, (std::vector<uint8_t>{ 1, 2, 3 }));
        EXPECT_EQ(stored->extraFields, "{\"label\":\"savings\"}");
        EXPECT_EQ(stored->passwordDigest, emu::PasswordDigest(Bytes("pw")));
        EXPECT_EQ(commands.Store().Count(), before + 1);

        emu::SecretKey key{};
        key.fill(0x42);
        char imported[64];
        uint16_t length = sizeof imported;
        EXPECT_EQ(d.ImportWallet(WT_ethereum, kPassword.data(), uint16_t(kPassword.size()), nullptr, 0,
                      key.data(), 32, imported, &length, nullptr),
            EC_NO_ERROR);
        EXPECT_EQ(imported, emu::AddressOf("Ethereum", key));
        EXPECT_EQ(length, strlen(imported) + 1);
        EXPECT_EQ(commands.Store().KeyOf("Ethereum", imported)->key, key);
        // The same key again: the device already holds it.
        length = sizeof imported;
        EXPECT_EQ(d.ImportWallet(WT_ethereum, kPassword.data(), uint16_t(kPassword.size()), nullptr, 0,
                      key.data(), 32, imported, &length, nullptr),
            EC_DF_NAME_ALREADY_EXISTS);
        commands.Store().Remove("Ethereum", emu::AddressOf("Ethereum", key));
    }
}

TEST_F(WalletCommandTest, RequestForms)
{
    DeviceModuleHW& d = Build("1.0");
    const std::string pw = tamber::Base58Text(kPassword.data(), kPassword.size());
    char address[64];
    uint16_t length = 64;
    ASSERT_EQ(d.GenerateWallet(
                  WT_bitCoin, kPassword.data(), uint16_t(kPassword.size()), nullptr, 0, address, &length, ""),
        EC_NO_ERROR);
    EXPECT_EQ(LastRequest(DeviceCommands::kGenerateWallet),
        "{ \"type\": \"BitCoin1\", \"password\":\"" + pw
            + "\", \"userData\": \"\", \"publicIDSize\": \"64\" }");
    length = 64;
    const uint8_t userData[] = { 0, 1 };
    ASSERT_EQ(d.GenerateWallet(WT_bitCoin, kPassword.data(), uint16_t(kPassword.size()), userData, 2, address,
                  &length, "{\"a\":1}"),
        EC_NO_ERROR);
    EXPECT_EQ(LastRequest(DeviceCommands::kGenerateWallet),
        "{ \"type\": \"BitCoin1\", \"password\":\"" + pw + "\", \"userData\": \""
            + tamber::Base58Text(userData, 2) + "\", \"publicIDSize\": \"64\", \"extraFields\":{\"a\":1} }");

    EXPECT_EQ(d.SetWalletStatus(WT_bitCoin, address, 5, 7), EC_NO_ERROR);
    EXPECT_EQ(LastRequest(DeviceCommands::kSetWalletStatus),
        std::string("{ \"type\": \"BitCoin1\", \"wallet\": \"") + address
            + "\", \"status\": {  \"hidden\": 1, \"backedUp\": 1, \"secure\": 0 } }");
    EXPECT_EQ(d.SetWalletStatus(WT_bitCoin, address, 7, 2), EC_NO_ERROR);
    EXPECT_EQ(LastRequest(DeviceCommands::kSetWalletStatus),
        std::string("{ \"type\": \"BitCoin1\", \"wallet\": \"") + address
            + "\", \"status\": {  \"secure\": 1 } }");
    const size_t sent = Asked(DeviceCommands::kSetWalletStatus);
    EXPECT_EQ(d.SetWalletStatus(WT_bitCoin, address, 7, 0x10), EC_NO_ERROR) << "mask without known bits";
    EXPECT_EQ(Asked(DeviceCommands::kSetWalletStatus), sent);
    uint16_t status = 0;
    EXPECT_EQ(d.WalletStatus(WT_bitCoin, address, &status), EC_NO_ERROR);
    EXPECT_EQ(status, 7);

    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, nullptr, kPassword.data(), uint16_t(kPassword.size())),
        EC_RECORD_NOT_FOUND);
    EXPECT_EQ(LastRequest(DeviceCommands::kCheckPassword),
        "{ \"type\": \"BitCoin1\", \"wallet\": \"\", \"password\":\"" + pw + "\" }");
}

TEST_F(WalletCommandTest, CallerTextsCannotChangeTheRequest)
{
    DeviceModuleHW& d = Build();
    char address[64];
    uint16_t length = 64;
    // Extra fields that are not exactly one JSON object are refused before anything is sent.
    for (const char* extra : { "{}, \"type\": \"Ethereum\"", "[1]", "{\"a\":", "\"x\"" }) {
        length = 64;
        EXPECT_EQ(d.GenerateWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, address, &length, extra),
            EC_WRONG_PARAMETER_VALUE)
            << extra;
        EXPECT_EQ(d.SetWalletUserData(WT_bitCoin, "1abc", nullptr, 0, extra), EC_WRONG_PARAMETER_VALUE)
            << extra;
    }
    EXPECT_EQ(Asked(DeviceCommands::kGenerateWallet), 0u);
    EXPECT_EQ(Asked(DeviceCommands::kSetWalletUserData), 0u);
    // An address with quotes and backslashes travels as string contents.
    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, "a\"b\\c\n", kPassword.data(), 3), EC_RECORD_NOT_FOUND);
    EXPECT_THAT(LastRequest(DeviceCommands::kCheckPassword), HasSubstr("\"wallet\": \"a\\\"b\\\\c\\n\""));
}

TEST_F(WalletCommandTest, CapacityRetryDoesNotMakeASecondWallet)
{
    DeviceModuleHW& d = Build();
    char address[64];
    // Capacity judged by the device: nothing is made; the retry with the needed size makes one.
    uint16_t length = 10;
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, address, &length, nullptr),
        EC_WRONG_LENGTH);
    EXPECT_GT(length, 26);
    EXPECT_EQ(commands.Store().Count(), 0u);
    length = 0;
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, nullptr, &length, nullptr),
        EC_WRONG_LENGTH)
        << "capacity 0 asks for the size";
    EXPECT_EQ(commands.Store().Count(), 0u);
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, address, &length, nullptr),
        EC_NO_ERROR);
    EXPECT_EQ(commands.Store().Count(), 1u);
    EXPECT_EQ(length, strlen(address) + 1);

    // Velas: the program's form is longer than the device's; a capacity that could not hold it is
    // answered before the device is asked.
    length = 35;
    EXPECT_EQ(d.GenerateWallet(WT_velas, kPassword.data(), 3, nullptr, 0, address, &length, nullptr),
        EC_WRONG_LENGTH);
    EXPECT_EQ(length, 41);
    EXPECT_EQ(commands.Store().Count(), 1u);
    EXPECT_EQ(
        d.GenerateWallet(WT_velas, kPassword.data(), 3, nullptr, 0, address, &length, nullptr), EC_NO_ERROR);
    EXPECT_EQ(strlen(address), 40u);
    EXPECT_EQ(commands.Store().Count(), 2u);
    const std::string legacy = commands.Store().Wallets("Velas__1")[0].address;
    EXPECT_EQ(legacy[0], 'V') << "the device keeps the legacy form";
    EXPECT_EQ(core.velas.AddressForType(address, AT_VelasLegacy, nullptr), legacy);

    // Removal sends the legacy form.
    EXPECT_EQ(d.RemoveWallet(WT_velas, address, kPassword.data(), 3), EC_NO_ERROR);
    EXPECT_THAT(LastRequest(DeviceCommands::kRemoveWallet), HasSubstr("\"wallet\": \"" + legacy + "\""));
    EXPECT_EQ(commands.Store().Count(), 1u);

    // Room for the address but nowhere to write it: refused before a wallet is made.
    length = 64;
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, nullptr, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(commands.Store().Count(), 1u);

    // A needed size is a 16-bit length: the largest one passes, a larger one is no answer.
    for (const auto& [needed, status, answered] : { std::tuple{ 65535, EC_WRONG_LENGTH, 65535 },
             std::tuple{ 65536, EC_WRONG_DATA, 10 }, std::tuple{ 70000, EC_WRONG_DATA, 10 } }) {
        ReplyKnob knob;
        knob.text = "{\"neededSize\":" + std::to_string(needed) + "}";
        commands.SetKnob(DeviceCommands::kGenerateWallet, knob);
        length = 10;
        EXPECT_EQ(
            d.GenerateWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, address, &length, nullptr), status)
            << needed;
        EXPECT_EQ(length, answered) << needed;
    }
    EXPECT_EQ(commands.Store().Count(), 1u);
}

TEST_F(WalletCommandTest, ArgumentChecksSendNothing)
{
    DeviceModuleHW& d = Build();
    char address[64];
    uint16_t length = 64;
    const uint8_t key[32] = { 1 };
    const size_t before = emulator->Requests().size();
    EXPECT_EQ(d.GenerateWallet(0x12345, kPassword.data(), 3, nullptr, 0, address, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, address, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.ImportWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, key, 32, nullptr, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        d.ImportWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, nullptr, 32, address, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.ImportWallet(WT_bitCoin, kPassword.data(), 3, nullptr, 0, key, 0, address, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.RemoveWallet(WT_bitCoin, "", kPassword.data(), 3), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.RemoveWallet(WT_bitCoin, nullptr, kPassword.data(), 3), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.ChangeWalletPassword(0x12345, "x", nullptr, 0, nullptr, 0), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.CopyWalletToType(WT_bitCoin, WT_liteCoin, "", nullptr, 0, address, &length),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        d.CopyWalletToType(WT_bitCoin, 0x12345, "x", nullptr, 0, address, &length), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.CopyWalletToType(WT_bitCoin, WT_liteCoin, "x", nullptr, 0, address, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        d.WalletUserData(WT_bitCoin, "x", nullptr, nullptr, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    uint16_t total = 10;
    EXPECT_EQ(d.WalletUserData(uint32_t(-1), "x", nullptr, &total, nullptr, nullptr), EC_WRONG_DATA)
        << "an address without a type";
    EXPECT_EQ(d.SetWalletUserData(uint32_t(-1), "x", nullptr, 0, nullptr), EC_WRONG_DATA)
        << "would write the device's own user data";
    uint16_t status = 0;
    EXPECT_EQ(d.WalletStatus(WT_bitCoin, "", &status), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.WalletStatus(WT_bitCoin, "x", nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.SetWalletStatus(WT_bitCoin, "", 1, 1), EC_WRONG_PARAMETER_VALUE);
    // A Velas address the rules cannot read names no wallet: nothing goes out.
    EXPECT_EQ(d.RemoveWallet(WT_velas, "not-an-address", kPassword.data(), 3), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.WalletUserData(WT_velas, "not-an-address", nullptr, &total, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.SetWalletUserData(WT_velas, "not-an-address", nullptr, 0, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(emulator->Requests().size(), before);
}

TEST_F(WalletCommandTest, PasswordsAndCopy)
{
    DeviceModuleHW& d = Build();
    const std::string address = Generate(WT_bitCoin, "old");
    const std::vector<uint8_t> old = Bytes("old"), fresh = Bytes("new");
    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, address.c_str(), old.data(), 3), EC_NO_ERROR);
    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, address.c_str(), fresh.data(), 3),
        EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(d.ChangeWalletPassword(WT_bitCoin, address.c_str(), fresh.data(), 3, fresh.data(), 3),
        EC_SECURITY_CONDITION_NOT_SATISFIED);
    const auto passIdOf = [&d](uint32_t type, const std::string& wallet) {
        uint8_t buffer[64], passId = 99;
        uint16_t total = sizeof buffer;
        EXPECT_EQ(d.WalletUserData(type, wallet.c_str(), buffer, &total, nullptr, &passId), EC_NO_ERROR);
        return int(passId);
    };
    EXPECT_EQ(passIdOf(WT_bitCoin, address), 0) << "a refused change keeps the password id";
    EXPECT_EQ(
        d.ChangeWalletPassword(WT_bitCoin, address.c_str(), old.data(), 3, fresh.data(), 3), EC_NO_ERROR);
    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, address.c_str(), fresh.data(), 3), EC_NO_ERROR);
    EXPECT_EQ(passIdOf(WT_bitCoin, address), 1) << "a changed password has a new id";
    // The device's own id follows its global PIN.
    EXPECT_EQ(passIdOf(uint32_t(-1), ""), 0);
    commands.Store().SetGlobalPin(std::vector<uint8_t>{ '4', '2' });
    ASSERT_TRUE(commands.Store().EnterPin(emu::PasswordDigest({ '4', '2' })));
    EXPECT_EQ(passIdOf(uint32_t(-1), ""), 1);
    commands.Store().SetGlobalPin(std::nullopt);
    EXPECT_EQ(
        d.RemoveWallet(WT_bitCoin, address.c_str(), old.data(), 3), EC_SECURITY_CONDITION_NOT_SATISFIED);
    // An empty password is a password like any other.
    EXPECT_EQ(d.ChangeWalletPassword(WT_bitCoin, address.c_str(), fresh.data(), 3, nullptr, 0), EC_NO_ERROR);
    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, address.c_str(), nullptr, 0), EC_NO_ERROR);

    // Copy to another type of the same key: the address without a NUL, and the count convention.
    commands.State()->walletTypes.push_back("LiteCoi1");
    char copy[64];
    uint16_t length = 10;
    EXPECT_EQ(d.CopyWalletToType(WT_bitCoin, WT_liteCoin, address.c_str(), nullptr, 0, copy, &length),
        EC_WRONG_LENGTH);
    const uint16_t needed = length;
    const auto key = commands.Store().KeyOf("BitCoin1", address)->key;
    EXPECT_EQ(needed, emu::AddressOf("LiteCoi1", key).size());
    EXPECT_EQ(commands.Store().Wallets("LiteCoi1").size(), 1u) << "the device made the copy";
    commands.Store().Remove("LiteCoi1", emu::AddressOf("LiteCoi1", key));
    std::fill(std::begin(copy), std::end(copy), 'x');
    EXPECT_EQ(
        d.CopyWalletToType(WT_bitCoin, WT_liteCoin, address.c_str(), nullptr, 0, copy, &length), EC_NO_ERROR);
    EXPECT_EQ(std::string(copy, needed), emu::AddressOf("LiteCoi1", key));
    EXPECT_EQ(copy[needed], 'x') << "no NUL";
    EXPECT_EQ(d.CopyWalletToType(WT_bitCoin, WT_liteCoin, address.c_str(), nullptr, 0, copy, &length),
        EC_DF_NAME_ALREADY_EXISTS);
}

TEST_F(WalletCommandTest, UserDataAndStatus)
{
    DeviceModuleHW& d = Build();
    const std::string address = Generate(WT_stellar, "pw", "{\"memo\": \"a\\\"b\", \"n\": 2}", { 9, 8, 7 });
    commands.Store().Update("Stellar1", address, [](emu::StoredWallet& w) { w.passId = 5; });
    uint8_t buffer[64];
    uint16_t total = 0, userLength = 99;
    uint8_t passId = 99;
    EXPECT_EQ(
        d.WalletUserData(WT_stellar, address.c_str(), buffer, &total, &userLength, &passId), EC_WRONG_LENGTH);
    const std::string extra = "{\"memo\":\"a\\\"b\",\"n\":2}";
    EXPECT_EQ(total, 3 + extra.size());
    EXPECT_EQ(userLength, 99) << "untouched with 0x6700";
    EXPECT_EQ(passId, 99);
    EXPECT_EQ(d.WalletUserData(WT_stellar, address.c_str(), nullptr, &total, &userLength, &passId),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        d.WalletUserData(WT_stellar, address.c_str(), buffer, &total, &userLength, &passId), EC_NO_ERROR);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), total), std::string("\x09\x08\x07", 3) + extra);
    EXPECT_EQ(userLength, 3);
    EXPECT_EQ(passId, 5);

    EXPECT_EQ(d.SetWalletUserData(WT_stellar, address.c_str(), nullptr, 0, "{}"), EC_NO_ERROR);
    total = 64;
    EXPECT_EQ(
        d.WalletUserData(WT_stellar, address.c_str(), buffer, &total, &userLength, nullptr), EC_NO_ERROR);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), total), "{}")
        << "an empty object comes back as {}";

    // The device's own user data: no type and no address.
    const uint8_t own[] = { 0xAA, 0xBB };
    EXPECT_EQ(d.SetWalletUserData(uint32_t(-1), nullptr, own, 2, nullptr), EC_NO_ERROR);
    EXPECT_EQ(LastRequest(DeviceCommands::kSetWalletUserData),
        "{ \"type\": \"\", \"wallet\": \"\", \"userData\": \"" + tamber::Base58Text(own, 2) + "\" }");
    total = 64;
    EXPECT_EQ(d.WalletUserData(uint32_t(-1), "", buffer, &total, &userLength, &passId), EC_NO_ERROR);
    EXPECT_EQ(LastRequest(DeviceCommands::kWalletUserData), "{ \"type\": \"\", \"wallet\": \"\" }");
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + total), (std::vector<uint8_t>{ 0xAA, 0xBB }));
    EXPECT_EQ(commands.Store().DeviceUserData(), (std::vector<uint8_t>{ 0xAA, 0xBB }));

    // Malformed replies.
    struct Case {
        const char* reply;
        uint16_t status;
    };
    for (const Case& c : { Case{ "{\"userData\": \"0OIl\"}", EC_WRONG_DATA }, Case{ "{}", EC_WRONG_DATA },
             Case{ "{\"userData\": 5}", EC_WRONG_DATA }, Case{ "not json", EC_WRONG_CHECKSUM } }) {
        ReplyKnob knob;
        knob.text = c.reply;
        commands.SetKnob(DeviceCommands::kWalletUserData, knob);
        total = 64;
        EXPECT_EQ(d.WalletUserData(WT_stellar, address.c_str(), buffer, &total, nullptr, nullptr), c.status)
            << c.reply;
    }
    for (const Case& c : { Case{ "{\"hidden\": 1, \"secure\": 1}", EC_WRONG_DATA },
             Case{ "{\"hidden\": true, \"backedUp\": 2, \"secure\": 1}", EC_NO_ERROR } }) {
        ReplyKnob knob;
        knob.text = c.reply;
        commands.SetKnob(DeviceCommands::kWalletStatus, knob);
        uint16_t status = 0x1234;
        EXPECT_EQ(d.WalletStatus(WT_stellar, address.c_str(), &status), c.status) << c.reply;
        EXPECT_EQ(status, c.status == EC_NO_ERROR ? WS_secure : WS_incomplete) << c.reply;
    }
    ReplyKnob missing;
    missing.text = "{\"userData\":\"\"}";
    commands.SetKnob(DeviceCommands::kGenerateWallet, missing);
    char out[64];
    uint16_t length = 64;
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, nullptr, 0, nullptr, 0, out, &length, nullptr), EC_WRONG_DATA)
        << "a reply without the address";
}

TEST_F(WalletCommandTest, LockedDeviceAndStorage)
{
    DeviceModuleHW& d = Build();
    const std::string address = Generate(WT_bitCoin, "pw");
    commands.Store().SetGlobalPin(Bytes("2468"));
    char out[64];
    uint16_t length = 64;
    const std::vector<uint8_t> pw = Bytes("pw");
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, pw.data(), 2, nullptr, 0, out, &length, nullptr),
        EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, address.c_str(), pw.data(), 2),
        EC_SECURITY_CONDITION_NOT_SATISFIED);
    uint16_t status = 0;
    EXPECT_EQ(d.WalletStatus(WT_bitCoin, address.c_str(), &status), EC_SECURITY_CONDITION_NOT_SATISFIED);
    const std::vector<uint8_t> pin = Bytes("2468"), wrong = Bytes("1111");
    EXPECT_EQ(d.EnterGlobalPin(wrong.data(), 4), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(d.EnterGlobalPin(pin.data(), 4), EC_NO_ERROR);
    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, address.c_str(), pw.data(), 2), EC_NO_ERROR);
    EXPECT_EQ(d.ForgetGlobalPin(), EC_NO_ERROR);
    EXPECT_EQ(d.CheckWalletPassword(WT_bitCoin, address.c_str(), pw.data(), 2),
        EC_SECURITY_CONDITION_NOT_SATISFIED);
    commands.Store().SetGlobalPin(std::nullopt);

    commands.Store().SetCapacity(1);
    length = 64;
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, pw.data(), 2, nullptr, 0, out, &length, nullptr),
        EC_INSUFFICIENT_MEMORY);
    EXPECT_EQ(commands.Store().Count(), 1u);
}

TEST_F(WalletCommandTest, UserRefusesOnTheDevice)
{
    DeviceModuleHW& d = Build();
    const std::string address = Generate(WT_bitCoin, "pw");
    commands.State()->askUser = { DeviceCommands::kGenerateWallet, DeviceCommands::kRemoveWallet };
    const std::vector<uint8_t> pw = Bytes("pw");

    emulator->AutoResolveAfterPolls(1, EC_USER_CANCELLED_AUTH);
    char out[64];
    uint16_t length = 64;
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, pw.data(), 2, nullptr, 0, out, &length, nullptr),
        EC_USER_CANCELLED_AUTH);
    EXPECT_EQ(d.RemoveWallet(WT_bitCoin, address.c_str(), pw.data(), 2), EC_USER_CANCELLED_AUTH);
    EXPECT_EQ(commands.Store().Count(), 1u) << "a refused request changes nothing";

    emulator->AutoResolveAfterPolls(1);
    length = 64;
    EXPECT_EQ(d.GenerateWallet(WT_bitCoin, pw.data(), 2, nullptr, 0, out, &length, nullptr), EC_NO_ERROR);
    EXPECT_TRUE(commands.Store().Find("BitCoin1", out)) << "confirmed: the wallet the reply named";
    EXPECT_EQ(d.RemoveWallet(WT_bitCoin, address.c_str(), pw.data(), 2), EC_NO_ERROR);
    EXPECT_FALSE(commands.Store().Find("BitCoin1", address));
    EXPECT_GT(emulator->PollsSeen(), 0);

    // The global PIN: refused, the device stays locked; confirmed, it unlocks.
    commands.Store().SetGlobalPin(Bytes("2468"));
    commands.State()->askUser = { DeviceCommands::kEnterPin };
    const std::vector<uint8_t> pin = Bytes("2468");
    emulator->AutoResolveAfterPolls(1, EC_USER_CANCELLED_AUTH);
    EXPECT_EQ(d.EnterGlobalPin(pin.data(), 4), EC_USER_CANCELLED_AUTH);
    EXPECT_TRUE(commands.Store().Locked()) << "a refused PIN leaves the device locked";
    emulator->AutoResolveAfterPolls(1);
    EXPECT_EQ(d.EnterGlobalPin(pin.data(), 4), EC_NO_ERROR);
    EXPECT_FALSE(commands.Store().Locked());
    commands.Store().SetGlobalPin(std::nullopt);
}

TEST_F(WalletCommandTest, SecretsNeverReachTheLog)
{
    // Every log line the device and its channels wrote while secrets crossed; none may carry a
    // password, PIN or key in any of the forms it travels in.
    for (const char* protoVer : { "1.0", "1.1" }) {
        DeviceModuleHW& d = Build(protoVer);
        const std::vector<uint8_t> password = Bytes("s3cret-password"), pin = Bytes("9753");
        emu::SecretKey key{};
        key.fill(0x5A);
        char out[64];
        uint16_t length = 64;
        commands.Store().SetGlobalPin(pin);
        d.EnterGlobalPin(pin.data(), uint16_t(pin.size()));
        d.ImportWallet(WT_bitCoin, password.data(), uint16_t(password.size()), nullptr, 0, key.data(), 32,
            out, &length, nullptr);
        d.CheckWalletPassword(WT_bitCoin, out, password.data(), uint16_t(password.size()));
        d.DisplayPrivateKey(WT_bitCoin, out, password.data(), uint16_t(password.size()));
        d.RemoveWallet(WT_bitCoin, out, password.data(), uint16_t(password.size()));
        // A fault on the way makes the channel log what went wrong.
        emu::Faults faults;
        faults.silentReplies = 1;
        emulator->SetFaults(faults);
        d.CheckWalletPassword(WT_bitCoin, out, password.data(), uint16_t(password.size()));
        device.reset();
        const std::string log = Log();
        // The device logged at its most detailed level: each command, and the reply that failed.
        ASSERT_THAT(log, HasSubstr("command 0x30 sent"));
        ASSERT_THAT(log, HasSubstr("no reply"));
        for (const std::vector<uint8_t>& secret :
            { password, pin, std::vector<uint8_t>(key.begin(), key.end()) }) {
            const std::string text(secret.begin(), secret.end());
            const std::string base58 = tamber::Base58Text(secret.data(), secret.size());
            const auto digest
                = tamber::Sha256Of(reinterpret_cast<const uint8_t*>(base58.data()), base58.size());
            for (const std::string& form : { text, base58, tamber::Base58Text(digest.data(), digest.size()),
                     tamber::HexEncode(secret, true) })
                EXPECT_THAT(log, Not(HasSubstr(form)));
        }
        commands.Store().SetGlobalPin(std::nullopt);
    }
}

} // namespace
