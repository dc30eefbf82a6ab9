// View-only devices through the exported functions: added, listed, initialised, loaded at start
// and removed, beside an emulated hardware device, with the user's data folder in a temporary
// folder.

#include "ViewOnlyHomeTest.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using ktest::Event;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<uint8_t> TextBytes(const std::string& text)
{
    return { text.begin(), text.end() };
}

class ViewOnlyDevicesTest : public ktest::ViewOnlyHomeTest {
protected:
    std::vector<std::string> StoredNames()
    {
        std::vector<std::string> names = { "stale" };
        EXPECT_EQ(tl_ViewOnlyDevices(&names), EC_NO_ERROR);
        std::sort(names.begin(), names.end());
        return names;
    }

    uint8_t InitCopy(
        const std::string& name, const std::string& password, const std::vector<uint8_t>& uniqueId)
    {
        uint8_t id = 0;
        EXPECT_EQ(tl_InitViewOnlyDevice(name, TextBytes(password), uniqueId, &id), EC_NO_ERROR);
        return id;
    }

    std::vector<uint8_t> DeviceId(uint8_t device, uint16_t* status = nullptr)
    {
        std::vector<uint8_t> id;
        const uint16_t answer = tl_DeviceID(device, &id);
        if (status)
            *status = answer;
        return id;
    }

    uint16_t Unlock(uint8_t device, const std::string& password)
    {
        return tl_EnterGlobalPin(
            device, reinterpret_cast<const uint8_t*>(password.data()), uint16_t(password.size()));
    }

    // Imports an Ethereum address (the key text is only checked, a copy keeps no key).
    uint16_t ImportEthereum(uint8_t device, const std::string& address)
    {
        char buffer[64] = {};
        std::copy(address.begin(), address.end(), buffer);
        uint16_t length = sizeof buffer;
        const std::string key = "0x" + std::string(63, '1') + "2";
        return tl_ImportWallet(device, WT_ethereum, nullptr, 0, reinterpret_cast<const uint8_t*>("ud"), 2,
            key.c_str(), uint16_t(key.size()), buffer, &length, nullptr);
    }

    uint32_t WalletListSize(uint8_t device)
    {
        const uint32_t types[] = { WT_ethereum };
        uint32_t size = 0;
        tl_WalletsOfTypes(device, types, 1, 0, nullptr, &size);
        return size;
    }

};

const std::vector<uint8_t> kUniqueId = { 0xA1, 0xB2, 0xC3, 0xD4, 0x05, 0x06, 0x07, 0x08 };
const char* const kAddress = "0x52908400098527886E0F7030069857D2E4169EE7";

TEST_F(ViewOnlyDevicesTest, BeforeInitNothingHappens)
{
    uint8_t id = 0;
    std::vector<std::string> names;
    EXPECT_EQ(tl_AddViewOnlyDevice("copy", &id), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_ViewOnlyDevices(&names), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_InitViewOnlyDevice("copy", {}, kUniqueId, &id), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_RemoveViewOnlyDevice(1), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_FALSE(fs::exists(DeviceFile("copy")));
}

// Whoever hears of a new copy may read it at once, from the callback or from another thread: by then
// it is initialised and unlocked, and answers with the identifier it was made with.
TEST_F(ViewOnlyDevicesTest, ANewCopyIsToldOnceItAnswers)
{
    struct Heard {
        std::atomic<bool> watching{ false };
        std::atomic<int> copies{ 0 };
        std::atomic<uint16_t> status{ 0xFFFF };
        std::vector<uint8_t> identifier;
    };
    static Heard heard;
    heard.watching = false;
    heard.copies = 0;
    const auto callback = [](void* context, uint32_t kind, void* data) {
        CoreTest::Record(context, kind, data);
        if (kind != CBM_DeviceAdded || !heard.watching)
            return;
        ++heard.copies;
        heard.status = tl_DeviceID(*static_cast<uint8_t*>(data), &heard.identifier);
    };
    Plug("hid:hardware");
    ASSERT_EQ(tl_Init(callback, this, 1, 0, 0), 0);
    EXPECT_THAT(DeviceIds(), ElementsAre(1));

    heard.watching = true;
    const uint8_t copy = InitCopy("deviceSnapShot", "copy password", kUniqueId);
    heard.watching = false;
    EXPECT_EQ(copy, 2);
    EXPECT_EQ(heard.copies.load(), 1);
    EXPECT_EQ(heard.status.load(), EC_NO_ERROR);
    EXPECT_EQ(heard.identifier, kUniqueId);

    // Made again, the copy is not told anew.
    heard.watching = true;
    EXPECT_EQ(InitCopy("deviceSnapShot", "other password", kUniqueId), copy);
    heard.watching = false;
    EXPECT_EQ(heard.copies.load(), 1);
}

TEST_F(ViewOnlyDevicesTest, ACopyIsInitialisedUsedAndRemoved)
{
    Plug("hid:hardware");
    ASSERT_EQ(Init(), 0);
    EXPECT_THAT(StoredNames(), IsEmpty());
    ClearEvents();

    const uint8_t copy = InitCopy("deviceSnapShot", "copy password", kUniqueId);
    EXPECT_EQ(copy, 2);
    EXPECT_THAT(DeviceEvents(), ElementsAre(Event{ CBM_DeviceAdded, 2, {} }));
    EXPECT_THAT(DeviceIds(), ElementsAre(1, 2));
    EXPECT_THAT(StoredNames(), ElementsAre("deviceSnapShot"));
    EXPECT_TRUE(fs::exists(DeviceFile("deviceSnapShot")));
    EXPECT_TRUE(tl_FirmwareVersion(copy).viewOnly);
    EXPECT_EQ(DeviceId(copy), kUniqueId); // unlocked, with the hardware device's identifier

    // What the copy asks of the currency rules: its wallet types and their address types.
    uint16_t count = 0;
    EXPECT_EQ(tl_WalletTypes(copy, nullptr, &count), EC_WRONG_LENGTH);
    std::vector<uint32_t> types(count);
    ASSERT_EQ(tl_WalletTypes(copy, types.data(), &count), EC_NO_ERROR);
    EXPECT_THAT(
        types, ::testing::IsSupersetOf({ uint32_t(WT_bitCoin), uint32_t(WT_ethereum), uint32_t(WT_tron) }));
    uint8_t addressTypes[16];
    uint16_t addressCount = sizeof addressTypes;
    ASSERT_EQ(tl_WalletAddressTypes(copy, WT_bitCoin, addressTypes, &addressCount), EC_NO_ERROR);
    EXPECT_GE(addressCount, 2); // legacy and segwit forms at least
    addressCount = sizeof addressTypes;
    EXPECT_EQ(tl_WalletAddressTypes(copy, 0x7FFFF, addressTypes, &addressCount), EC_WRONG_PARAMETER_VALUE);

    // An empty list still needs a buffer to be copied into.
    const uint32_t tron[] = { WT_tron };
    uint32_t emptySize = 64;
    EXPECT_EQ(tl_WalletsOfTypes(copy, tron, 1, 0, nullptr, &emptySize), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(emptySize, 0u);

    ASSERT_EQ(ImportEthereum(copy, kAddress), EC_NO_ERROR);
    EXPECT_GT(WalletListSize(copy), 0u);
    // A wallet with extra fields that the rules accept keeps them in the list.
    const std::string other = "0x0000000000000000000000000000000000000001";
    char buffer[64] = {};
    std::copy(other.begin(), other.end(), buffer);
    uint16_t length = sizeof buffer;
    const std::string key = "0x" + std::string(64, '3');
    ASSERT_EQ(tl_ImportWallet(copy, WT_ethereum, nullptr, 0, nullptr, 0, key.c_str(), uint16_t(key.size()),
                  buffer, &length, R"({"memo":"savings"})"),
        EC_NO_ERROR);
    const uint32_t ethereum[] = { WT_ethereum };
    std::vector<uint8_t> list(4096);
    uint32_t listSize = uint32_t(list.size());
    ASSERT_EQ(tl_WalletsOfTypes(copy, ethereum, 1, 2, list.data(), &listSize), EC_NO_ERROR);
    const std::string listed(list.begin(), list.begin() + listSize);
    EXPECT_NE(listed.find(kAddress), std::string::npos);
    EXPECT_NE(listed.find("savings"), std::string::npos);

    // A hardware device plugged in now takes the next id; unplugged, it frees it.
    Plug("hid:late");
    ClearEvents();
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Added, "hid:late"));
    Unplug("hid:late");
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Removed, "hid:late"));
    EXPECT_THAT(
        DeviceEvents(), ElementsAre(Event{ CBM_DeviceAdded, 3, {} }, Event{ CBM_DeviceRemoved, 3, {} }));

    // The hardware device cannot be removed this way; an unknown id is refused.
    EXPECT_EQ(tl_RemoveViewOnlyDevice(1), EC_WRONG_DATA);
    EXPECT_EQ(tl_RemoveViewOnlyDevice(77), EC_WRONG_PARAMETER_VALUE);
    EXPECT_THAT(DeviceIds(), ElementsAre(1, 2));

    ClearEvents();
    EXPECT_EQ(tl_RemoveViewOnlyDevice(copy), EC_NO_ERROR);
    EXPECT_THAT(DeviceEvents(), ElementsAre(Event{ CBM_DeviceRemoved, 2, {} }));
    EXPECT_THAT(DeviceIds(), ElementsAre(1));
    EXPECT_THAT(StoredNames(), IsEmpty());
    EXPECT_FALSE(fs::exists(DeviceFile("deviceSnapShot")));
    EXPECT_EQ(tl_RemoveViewOnlyDevice(copy), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(ViewOnlyDevicesTest, InitialisingAgainReusesTheDeviceAndClearsIt)
{
    ASSERT_EQ(Init(), 0);
    const uint8_t copy = InitCopy("deviceSnapShot", "first", kUniqueId);
    ASSERT_EQ(ImportEthereum(copy, kAddress), EC_NO_ERROR);
    ASSERT_EQ(tl_SetWalletUserData(copy, uint32_t(-1), "", TextBytes("device name").data(), 11, nullptr),
        EC_NO_ERROR);
    ClearEvents();

    const std::vector<uint8_t> otherId = { 9, 9, 9 };
    EXPECT_EQ(InitCopy("deviceSnapShot", "second", otherId), copy);
    EXPECT_THAT(DeviceEvents(), IsEmpty()); // no second arrival
    EXPECT_EQ(DeviceId(copy), otherId);
    EXPECT_EQ(WalletListSize(copy), 0u);
    uint8_t data[64];
    uint16_t dataLength = sizeof data;
    uint16_t userDataLength = 0;
    ASSERT_EQ(
        tl_WalletUserData(copy, uint32_t(-1), "", data, &dataLength, &userDataLength, nullptr), EC_NO_ERROR);
    EXPECT_EQ(dataLength, 0);

    // Loaded again from its file, the copy is locked and only the new password opens it.
    ASSERT_EQ(Init(), 0);
    ASSERT_THAT(DeviceIds(), ElementsAre(copy));
    uint16_t status = 0;
    DeviceId(copy, &status);
    EXPECT_EQ(status, EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(Unlock(copy, "first"), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(Unlock(copy, "second"), EC_NO_ERROR);
    EXPECT_EQ(DeviceId(copy), otherId);
}

TEST_F(ViewOnlyDevicesTest, AnEmptyPasswordOpensTheCopyLater)
{
    ASSERT_EQ(Init(), 0);
    const uint8_t copy = InitCopy("deviceSnapShot", "", kUniqueId);
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(Unlock(copy, "wrong"), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(Unlock(copy, ""), EC_NO_ERROR);
}

TEST_F(ViewOnlyDevicesTest, StoredCopiesAreLoadedAtStartBeforeTheHardwareWithoutCallbacks)
{
    ASSERT_EQ(Init(), 0);
    InitCopy("first", "one", kUniqueId);
    InitCopy("second", "two", { 2 });
    Plug("hid:hardware");
    ClearEvents();
    ASSERT_EQ(Init(), 0);
    EXPECT_THAT(DeviceIds(), ElementsAre(1, 2, 3));
    EXPECT_THAT(DeviceEvents(), IsEmpty());
    EXPECT_FALSE(tl_FirmwareVersion(3).viewOnly);
    // Which copy got which id follows the folder listing; each opens with its own password.
    const bool firstIsOne = Unlock(1, "one") == EC_NO_ERROR;
    EXPECT_EQ(Unlock(firstIsOne ? 2 : 1, "two"), EC_NO_ERROR);
    EXPECT_EQ(DeviceId(firstIsOne ? 1 : 2), kUniqueId);
}

TEST_F(ViewOnlyDevicesTest, AddingReadsAStoredCopyLocked)
{
    ASSERT_EQ(Init(), 0);
    uint8_t id = 0;
    EXPECT_EQ(tl_AddViewOnlyDevice("copy", nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ViewOnlyDevices(nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(InitCopy("original", "pw", kUniqueId), 1);
    // The file of another name holding the same copy, and no device of that name yet.
    fs::copy_file(DeviceFile("original"), DeviceFile("stored"));
    ClearEvents();

    // A name already in the table answers its device: never a second object on one file.
    ASSERT_EQ(tl_AddViewOnlyDevice("original", &id), EC_NO_ERROR);
    EXPECT_EQ(id, 1);
    EXPECT_THAT(DeviceEvents(), IsEmpty());
    EXPECT_THAT(DeviceIds(), ElementsAre(1));

    ASSERT_EQ(tl_AddViewOnlyDevice("stored", &id), EC_NO_ERROR);
    EXPECT_EQ(id, 2);
    EXPECT_THAT(DeviceEvents(), ElementsAre(Event{ CBM_DeviceAdded, 2, {} }));
    uint16_t status = 0;
    DeviceId(id, &status);
    EXPECT_EQ(status, EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(Unlock(id, "pw"), EC_NO_ERROR);
    EXPECT_EQ(DeviceId(id), kUniqueId);

    // A name without a file gives a locked copy and writes nothing; removing it leaves no trace.
    ASSERT_EQ(tl_AddViewOnlyDevice("fresh", &id), EC_NO_ERROR);
    EXPECT_EQ(id, 3);
    EXPECT_THAT(StoredNames(), ElementsAre("original", "stored"));
    EXPECT_EQ(Unlock(id, ""), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(tl_RemoveViewOnlyDevice(id), EC_NO_ERROR);
    EXPECT_THAT(DeviceIds(), ElementsAre(1, 2));
}

TEST_F(ViewOnlyDevicesTest, AFileThatCannotBeDeletedKeepsTheDevice)
{
    ASSERT_EQ(Init(), 0);
    uint8_t id = 0;
    ASSERT_EQ(tl_AddViewOnlyDevice("stuck", &id), EC_NO_ERROR);
    // Something that is no file stands where the device's file would be.
    fs::create_directories(DeviceFile("stuck") / "inside");
    EXPECT_EQ(tl_RemoveViewOnlyDevice(id), EC_WRITE_ERROR);
    EXPECT_THAT(DeviceIds(), ElementsAre(id));
}

TEST_F(ViewOnlyDevicesTest, AFullTableRefusesAnotherDevice)
{
    ASSERT_EQ(Init(), 0);
    uint8_t id = 0;
    for (int i = 1; i <= 254; ++i) {
        ASSERT_EQ(tl_AddViewOnlyDevice("copy" + std::to_string(i), &id), EC_NO_ERROR);
        ASSERT_EQ(id, i);
    }
    ClearEvents();
    id = 77;
    EXPECT_EQ(tl_AddViewOnlyDevice("one too many", &id), EC_INSUFFICIENT_MEMORY);
    EXPECT_EQ(tl_InitViewOnlyDevice("one too many", {}, kUniqueId, &id), EC_INSUFFICIENT_MEMORY);
    EXPECT_EQ(id, 77);
    EXPECT_THAT(DeviceEvents(), IsEmpty());
    EXPECT_FALSE(fs::exists(DeviceFile("one too many")));
    EXPECT_EQ(DeviceIds().size(), 254u);
}

} // namespace
