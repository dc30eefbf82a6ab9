// JSON texts nested deeper than the library reads, through every exported function that takes one
// from outside: the extra fields of tl_GenerateWallet, tl_ImportWallet and tl_SetWalletUserData on
// an emulated hardware device and on a view-only device, and a view-only device's file, as loaded
// and as restored. Ten levels pass where the format holds them; 65 levels and 100,000 levels (and
// 64 KiB of opening brackets) are refused with the call's own status, before the device hears of
// them and without changing what it stores.

#include "ViewOnlyHomeTest.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kPassword{ 'p', 'w', '1' };
const std::vector<uint8_t> kCopyId = { 0xA1, 0xB2, 0xC3, 0xD4 };
const char kBitcoinKey[] = "0c28fca386c7a227600b2fe50b7cae11ec86d3bf1fbe471be89827e19d72aa1d";
const std::string kEthereumKey = "0x" + std::string(63, '1') + "2";
const char* const kEthereumAddress = "0x52908400098527886E0F7030069857D2E4169EE7";

// Arrays nested depth levels deep.
std::string NestedArrays(size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

// An object whose one member holds arrays, depth levels in all.
std::string NestedMember(const std::string& name, size_t depth)
{
    return "{\"" + name + "\":" + NestedArrays(depth - 1) + "}";
}

// The texts of too deep a nesting, each refused as a whole.
struct DeepText {
    std::string name;
    std::string text;
};

std::vector<DeepText> DeepExtraFields(const std::string& member)
{
    return {
        { "10 levels in a member", NestedMember(member, 10) },
        { "10 levels of arrays", NestedArrays(10) },
        { "65 levels in a member", NestedMember(member, 65) },
        { "65 levels of arrays", NestedArrays(65) },
        { "100,000 levels in a member", NestedMember(member, 100'000) },
        { "100,000 levels of arrays", NestedArrays(100'000) },
        { "64 KiB of opening brackets", std::string(64 * 1024, '[') },
    };
}

class NestedJsonTest : public ktest::ViewOnlyHomeTest {
protected:
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    uint8_t ViewOnlyCopy(const std::string& name)
    {
        uint8_t id = 0;
        EXPECT_EQ(tl_InitViewOnlyDevice(name, kPassword, kCopyId, &id), EC_NO_ERROR);
        return id;
    }

    uint16_t Unlock(uint8_t device)
    {
        return tl_EnterGlobalPin(device, kPassword.data(), uint16_t(kPassword.size()));
    }

    static uint32_t ListSize(uint8_t device, uint32_t type)
    {
        uint32_t size = 0;
        tl_WalletsOfTypes(device, &type, 1, 0, nullptr, &size);
        return size;
    }

    static uint16_t Generate(
        uint8_t device, uint32_t type, const char* extraFields, std::string* made = nullptr)
    {
        char address[128] = {};
        uint16_t length = sizeof address;
        const uint16_t status = tl_GenerateWallet(device, type, kPassword.data(), uint16_t(kPassword.size()),
            nullptr, 0, address, &length, extraFields);
        if (made)
            *made = address;
        return status;
    }

    static uint16_t Import(uint8_t device, uint32_t type, const std::string& key, const std::string& address,
        const char* extraFields)
    {
        char buffer[128] = {};
        std::copy(address.begin(), address.end(), buffer);
        uint16_t length = sizeof buffer;
        return tl_ImportWallet(device, type, kPassword.data(), uint16_t(kPassword.size()),
            reinterpret_cast<const uint8_t*>("ud"), 2, key.c_str(), uint16_t(key.size()), buffer, &length,
            extraFields);
    }

    static uint16_t SetUserData(
        uint8_t device, uint32_t type, const std::string& address, const char* extraFields)
    {
        return tl_SetWalletUserData(
            device, type, address.c_str(), reinterpret_cast<const uint8_t*>("new"), 3, extraFields);
    }

    // The user data and extra fields the device gives back for a wallet.
    static std::string UserData(uint8_t device, uint32_t type, const std::string& address)
    {
        uint8_t buffer[512] = {};
        uint16_t total = sizeof buffer, userDataLength = 0;
        EXPECT_EQ(tl_WalletUserData(device, type, address.c_str(), buffer, &total, &userDataLength, nullptr),
            EC_NO_ERROR);
        return std::string(buffer, buffer + total);
    }

};

struct Call {
    const char* name;
    std::function<uint16_t(const char*)> call;
};

TEST_F(NestedJsonTest, ExtraFieldsNestedOnAHardwareDeviceAreRefusedBeforeItHearsOfThem)
{
    auto& device = Plug("hid:one");
    ASSERT_EQ(Init(), 0);
    std::string wallet;
    ASSERT_EQ(Generate(1, WT_bitCoin, R"({"label":"first"})", &wallet), EC_NO_ERROR);
    ASSERT_FALSE(wallet.empty());
    const std::string stored = UserData(1, WT_bitCoin, wallet);
    const size_t wallets = device.commands.Store().Count();
    const size_t reports = device.emulator->Reports().size();

    const Call calls[] = {
        { "tl_GenerateWallet", [](const char* extra) { return Generate(1, WT_bitCoin, extra); } },
        { "tl_ImportWallet",
            [](const char* extra) { return Import(1, WT_bitCoin, kBitcoinKey, "", extra); } },
        { "tl_SetWalletUserData",
            [&](const char* extra) { return SetUserData(1, WT_bitCoin, wallet, extra); } },
    };
    for (const Call& call : calls)
        for (const DeepText& deep : DeepExtraFields("label"))
            EXPECT_EQ(call.call(deep.text.c_str()), EC_WRONG_PARAMETER_VALUE)
                << call.name << ": " << deep.name;
    EXPECT_EQ(device.emulator->Reports().size(), reports) << "nothing reached the device";
    EXPECT_EQ(device.commands.Store().Count(), wallets);
    EXPECT_EQ(UserData(1, WT_bitCoin, wallet), stored);

    // The same calls with flat extra fields still go through.
    for (const Call& call : calls)
        EXPECT_EQ(call.call(R"({"label":"flat"})"), EC_NO_ERROR) << call.name;
    EXPECT_EQ(device.commands.Store().Count(), wallets + 2);
}

TEST_F(NestedJsonTest, ExtraFieldsNestedOnAViewOnlyDeviceAreRefusedAndNothingIsStored)
{
    ASSERT_EQ(Init(), 0);
    const uint8_t copy = ViewOnlyCopy("deviceSnapShot");
    ASSERT_EQ(Import(copy, WT_ethereum, kEthereumKey, kEthereumAddress, R"({"memo":"first"})"), EC_NO_ERROR);
    const std::string stored = UserData(copy, WT_ethereum, kEthereumAddress);
    const uint32_t listed = ListSize(copy, WT_ethereum);
    const std::string file = Read(DeviceFile("deviceSnapShot"));
    const std::string other = "0x0000000000000000000000000000000000000001";

    const Call calls[] = {
        { "tl_GenerateWallet", [&](const char* extra) { return Generate(copy, WT_ethereum, extra); } },
        { "tl_ImportWallet",
            [&](const char* extra) { return Import(copy, WT_ethereum, kEthereumKey, other, extra); } },
        { "tl_SetWalletUserData",
            [&](const char* extra) { return SetUserData(copy, WT_ethereum, kEthereumAddress, extra); } },
    };
    for (const Call& call : calls)
        for (const DeepText& deep : DeepExtraFields("memo"))
            EXPECT_EQ(call.call(deep.text.c_str()), EC_WRONG_PARAMETER_VALUE)
                << call.name << ": " << deep.name;
    EXPECT_EQ(ListSize(copy, WT_ethereum), listed);
    EXPECT_EQ(UserData(copy, WT_ethereum, kEthereumAddress), stored);
    EXPECT_EQ(Read(DeviceFile("deviceSnapShot")), file);

    // Flat extra fields pass the check: a view-only device makes no wallets and keeps the user data
    // of no wallet, but it imports one.
    EXPECT_EQ(calls[0].call(R"({"memo":"flat"})"), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(calls[1].call(R"({"memo":"flat"})"), EC_NO_ERROR);
    EXPECT_EQ(calls[2].call(R"({"memo":"flat"})"), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_GT(ListSize(copy, WT_ethereum), listed);
}

// A view-only file holding a member nested depth levels deep (the root counting as one).
std::string WithNestedMember(const std::string& file, size_t depth)
{
    EXPECT_EQ(file.front(), '{');
    return "{\"nested\":" + NestedArrays(depth - 1) + "," + file.substr(1);
}

TEST_F(NestedJsonTest, AViewOnlyFileNestedTooDeepIsNotReadWhenLoadedOrRestored)
{
    ASSERT_EQ(Init(), 0);
    const uint8_t original = ViewOnlyCopy("original");
    ASSERT_EQ(Import(original, WT_ethereum, kEthereumKey, kEthereumAddress, nullptr), EC_NO_ERROR);
    const std::string file = Read(DeviceFile("original"));

    const struct {
        size_t depth;
        bool read;
    } cases[] = { { 10, true }, { 64, true }, { 65, false }, { 100'000, false } };
    int n = 0;
    for (const auto& c : cases) {
        const std::string text = WithNestedMember(file, c.depth);

        // Loaded from its file: an unread file gives a locked copy that no password opens.
        const std::string name = "loaded" + std::to_string(++n);
        Write(DeviceFile(name), text);
        uint8_t loaded = 0;
        ASSERT_EQ(tl_AddViewOnlyDevice(name, &loaded), EC_NO_ERROR) << c.depth;
        EXPECT_EQ(Unlock(loaded), c.read ? EC_NO_ERROR : EC_SECURITY_CONDITION_NOT_SATISFIED) << c.depth;
        if (c.read) {
            EXPECT_EQ(ListSize(loaded, WT_ethereum), ListSize(original, WT_ethereum)) << c.depth;
        }
        EXPECT_EQ(tl_RemoveViewOnlyDevice(loaded), EC_NO_ERROR);

        // Restored as a backup text: an unreadable one is refused and the device keeps its state.
        const uint8_t target = ViewOnlyCopy("target");
        const std::string before = Read(DeviceFile("target"));
        const uint16_t restored
            = tl_Restore(target, 0, reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size()));
        EXPECT_EQ(restored, c.read ? EC_NO_ERROR : EC_WRONG_DATA) << c.depth;
        if (!c.read) {
            EXPECT_EQ(Read(DeviceFile("target")), before) << c.depth;
        }
        EXPECT_EQ(tl_RemoveViewOnlyDevice(target), EC_NO_ERROR);
    }
}

} // namespace
