// The exported device functions against an emulated device: each one's main path, the frame's
// answers before the start and for an unknown device, null outputs, counts that grow and retry,
// a wallet's life through the exported functions, and the marking of the other processes.

#include "CoreFixture.h"

#include "device/DevChannel.h"
#include "emulator/ImageCommands.h"
#include "platform/InstanceTable.h"
#include "support/Oracle.h"

#include <tamberlib/WalletListEntry.h>
#include <tamberlib/WalletTypes.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <set>
#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls the exported tl_ functions on an emulated device plugged in as "hid:one" and compares
// their status words and outputs with what the emulator recorded. A table of rows holds one call
// per function, and three tests run the whole table under different conditions: with a bad device
// id, with a user who never answers, and across the shutdown. Each test plugs the device in,
// starts the library with Init and then works mostly on a Bitcoin wallet named by its address
// text. The emulator's state can be both set and read, so a test steers the device and then looks
// at what it holds. A derived fixture joins a second entry to the instance table to see which
// calls mark it.
const std::vector<uint8_t> kPassword{ 'p', 'w', '1' };
// ImportFromTheChainsOwnKeyText expects its other key text to give these same bytes, so the two
// texts must change together. The length is passed separately, which lets tests hand over only the
// first 15 or 63 digits.
const char kKeyHex[] = "0c28fca386c7a227600b2fe50b7cae11ec86d3bf1fbe471be89827e19d72aa1d";

class DeviceFunctionsTest : public ktest::CoreTest {
protected:
    // Plugs the device and adds the image commands, which share the emulator and the device's own
    // command state. The rows for backups, for erasing and for copying a wallet depend on what is
    // prepared here.
    ktest::EmulatedDevice& PlugWithImages()
    {
        auto& device = Plug("hid:one");
        images = std::make_unique<emu::ImageCommands>(*device.emulator, device.commands);
        // The set names the command bytes that are held until the user answers. Emptied, the image
        // commands answer at once, so rows run in the other tests don't need a user.
        images->State()->askUser.clear();
        // This is the file that the EraseBackups row names. It is put on the card once per test,
        // so a call that erased it early would be noticed by a later one that expects it.
        images->State()->card["kept.kbk"] = { 1, 2, 3 };
        // The CopyWalletToType row copies a Bitcoin wallet to WT_liteCoin, so the device has to
        // support that type as well.
        device.commands.State()->walletTypes.push_back("LiteCoi1");
        return device;
    }

    // A new Bitcoin wallet's address, made through the library.
    std::string Generate(const char* extraFields = nullptr)
    {
        // The status check below doesn't stop the helper, so the text is returned even after a
        // failed call. Zeroed first, an untouched buffer then gives an empty string instead of
        // unset memory.
        char address[128] = {};
        uint16_t length = sizeof address;
        EXPECT_EQ(tl_GenerateWallet(1, WT_bitCoin, kPassword.data(), uint16_t(kPassword.size()), nullptr, 0,
                      address, &length, extraFields),
            EC_NO_ERROR);
        return address;
    }

    // The addresses of the device's Bitcoin wallets, read with a list that grows and retries.
    std::vector<std::string> BitcoinWallets()
    {
        const uint32_t types[] = { WT_bitCoin };
        // A real pointer together with size 0 asks for the needed size, without bringing in the
        // separate case of a null output.
        uint8_t none = 0;
        uint32_t size = 0;
        uint16_t status = tl_WalletsOfTypes(1, types, 1, WLD_all, &none, &size);
        if (status == EC_NO_ERROR && size == 0)
            return {};
        // With at least one wallet the size 0 can't be enough, so the refusal is the expected
        // answer and size now holds the needed bytes. An empty list has already returned above
        // with success and size 0.
        EXPECT_EQ(status, EC_WRONG_LENGTH);
        std::vector<uint8_t> buffer(size);
        EXPECT_EQ(tl_WalletsOfTypes(1, types, 1, WLD_all, buffer.data(), &size), EC_NO_ERROR);
        std::vector<std::string> addresses;
        // Entries lie back to back: a fixed header, the address bytes, then the data bytes. With
        // an address of 34 bytes and 5 bytes of data, the next header starts 39 bytes after the
        // end of this one. The condition makes sure a whole header is left before it is read.
        for (size_t at = 0; at + sizeof(WalletListEntry) <= size;) {
            WalletListEntry entry;
            // The lengths before it vary, so a header can start at an address that isn't aligned
            // for its type. Copying it out avoids reading it through a misaligned pointer.
            std::memcpy(&entry, buffer.data() + at, sizeof entry);
            addresses.emplace_back(
                reinterpret_cast<const char*>(buffer.data() + at + sizeof entry), entry.addressLength);
            at += sizeof entry + entry.addressLength + entry.dataLength;
        }
        return addresses;
    }

    // Tests reach the card and the image commands' askUser set through this object. It is null
    // until PlugWithImages has run.
    std::unique_ptr<emu::ImageCommands> images;
};

// One exported function called for a device id; its status on the main path.
struct Row {
    // Besides labelling failures, the name is looked up in the answeredAtOnce set of the timeout
    // test, so renaming a row means checking that set too.
    const char* name;
    std::function<uint16_t(uint8_t device, const std::string& wallet)> call;
    // This isn't success for every row: some functions are expected to give the device's own
    // refusal, for example EC_RECORD_NOT_FOUND for removing item 77, which doesn't exist.
    uint16_t mainPath;
};

// Builds the table in an order the tests rely on, since they run it from top to bottom on one
// device and one wallet. Rows must leave that wallet usable for the rows after them, so removing
// it isn't part of this table. Output buffers are local to each call, which lets several threads
// run the same row at once.
std::vector<Row> Rows()
{
    // Static storage lets the lambdas use the bytes without capturing them. The rows outlive this
    // function, so a reference to an ordinary local would dangle.
    static const std::vector<uint8_t> data{ 'c', 'e', 'r', 't' };
    return {
        { "WalletsOfTypes",
            [](uint8_t d, const std::string&) {
                const uint32_t types[] = { WT_bitCoin };
                uint8_t out[1024];
                uint32_t size = sizeof out;
                return tl_WalletsOfTypes(d, types, 1, WLD_all, out, &size);
            },
            EC_NO_ERROR },
        { "GenerateWallet",
            [](uint8_t d, const std::string&) {
                char address[128];
                uint16_t length = sizeof address;
                return tl_GenerateWallet(
                    d, WT_ethereum, kPassword.data(), 3, nullptr, 0, address, &length, "{\"label\":\"x\"}");
            },
            EC_NO_ERROR },
        { "ImportWallet",
            [](uint8_t d, const std::string&) {
                char address[128];
                uint16_t length = sizeof address;
                return tl_ImportWallet(d, WT_ethereum, kPassword.data(), 3, nullptr, 0, kKeyHex,
                    uint16_t(strlen(kKeyHex)), address, &length, nullptr);
            },
            EC_NO_ERROR },
        { "WalletUserData",
            [](uint8_t d, const std::string& w) {
                uint8_t out[256];
                uint16_t length = sizeof out, userData = 0;
                uint8_t passId = 0;
                return tl_WalletUserData(d, WT_bitCoin, w.c_str(), out, &length, &userData, &passId);
            },
            EC_NO_ERROR },
        { "SetWalletUserData",
            [](uint8_t d, const std::string& w) {
                return tl_SetWalletUserData(d, WT_bitCoin, w.c_str(), data.data(), 4, nullptr);
            },
            EC_NO_ERROR },
        { "WalletStatus",
            [](uint8_t d, const std::string& w) {
                uint16_t status = 0;
                return tl_WalletStatus(d, WT_bitCoin, w.c_str(), &status);
            },
            EC_NO_ERROR },
        { "SetWalletStatus",
            [](uint8_t d, const std::string& w) {
                return tl_SetWalletStatus(d, WT_bitCoin, w.c_str(), WS_backedUp, WS_backedUp);
            },
            EC_NO_ERROR },
        { "ChangeWalletPassword",
            [](uint8_t d, const std::string& w) {
                // Old and new password are the same, so the change goes through and the later
                // rows, or another run of the table, can still open the wallet with kPassword.
                return tl_ChangeWalletPassword(
                    d, WT_bitCoin, w.c_str(), kPassword.data(), 3, kPassword.data(), 3);
            },
            EC_NO_ERROR },
        { "CheckWalletPassword",
            [](uint8_t d, const std::string& w) {
                return tl_CheckWalletPassword(d, WT_bitCoin, w.c_str(), kPassword.data(), 3);
            },
            EC_NO_ERROR },
        { "CopyWalletToType",
            [](uint8_t d, const std::string& w) {
                char address[128];
                uint16_t length = sizeof address;
                return tl_CopyWalletToType(
                    d, WT_bitCoin, WT_liteCoin, w.c_str(), kPassword.data(), 3, address, &length);
            },
            EC_NO_ERROR },
        { "MaxInputsForOutputs",
            [](uint8_t d, const std::string&) {
                uint32_t inputs = 0;
                return tl_MaxInputsForOutputs(d, WT_bitCoin, 2, &inputs);
            },
            EC_NO_ERROR },
        { "Backup",
            [](uint8_t d, const std::string&) {
                // 65536 bytes hold the whole image in the first call. The growing and retrying of
                // this buffer is tested separately with a start of 4 bytes.
                std::vector<uint8_t> image(1 << 16);
                uint32_t length = uint32_t(image.size());
                return tl_Backup(d, 0, image.data(), &length);
            },
            EC_NO_ERROR },
        { "AvailableBackups",
            [](uint8_t d, const std::string&) {
                std::vector<std::string> names;
                return tl_AvailableBackups(d, &names);
            },
            EC_NO_ERROR },
        { "EraseBackups",
            [](uint8_t d, const std::string&) {
                const std::vector<std::string> names{ "kept.kbk" };
                std::vector<eraseResultS> results;
                return tl_EraseBackups(d, &names, &results);
            },
            EC_NO_ERROR },
        { "FormatSDCard", [](uint8_t d, const std::string&) { return tl_FormatSDCard(d); }, EC_NO_ERROR },
        { "EnterGlobalPin", // the device has no PIN set: its own answer
            [](uint8_t d, const std::string&) { return tl_EnterGlobalPin(d, kPassword.data(), 3); },
            EC_CONDITIONS_NOT_SATISFIED },
        { "DisplayPrivateKey",
            [](uint8_t d, const std::string& w) {
                return tl_DisplayPrivateKey(d, WT_bitCoin, w.c_str(), kPassword.data(), 3);
            },
            EC_NO_ERROR },
        { "DeviceID",
            [](uint8_t d, const std::string&) {
                std::vector<uint8_t> id;
                return tl_DeviceID(d, &id);
            },
            EC_NO_ERROR },
        { "ResetRNGSeed", [](uint8_t d, const std::string&) { return tl_ResetRNGSeed(d); }, EC_NO_ERROR },
        { "ForgetGlobalPin", [](uint8_t d, const std::string&) { return tl_ForgetGlobalPin(d); },
            EC_NO_ERROR },
        { "DisplayAddress",
            [](uint8_t d, const std::string& w) {
                return tl_DisplayAddress(d, WT_bitCoin, w.c_str(), "memo");
            },
            EC_NO_ERROR },
        { "DeviceDataAdd",
            [](uint8_t d, const std::string&) {
                uint32_t id = 0;
                return tl_DeviceDataAdd(d, 0, data.data(), 4, &id);
            },
            EC_NO_ERROR },
        { "DeviceDataRemove", [](uint8_t d, const std::string&) { return tl_DeviceDataRemove(d, 0, 77); },
            EC_RECORD_NOT_FOUND },
        { "Restore",
            [](uint8_t d, const std::string&) {
                const std::vector<uint8_t> image = emu::HostBackupImage({ 1, 2, 3 });
                return tl_Restore(d, 0, image.data(), uint32_t(image.size()));
            },
            EC_WRONG_DATA }, // not the image of a wallet store
    };
}

// Runs the table in three stages on one device: before Init, after it with ids that name no
// device, and finally with id 1 and a real wallet. The first two stages can pass the wallet text
// "x" because the call is refused before a wallet matters.
TEST_F(DeviceFunctionsTest, EveryFunctionInTheFrame)
{
    auto& device = PlugWithImages();
    for (const Row& row : Rows())
        EXPECT_EQ(row.call(1, "x"), EC_CONDITIONS_NOT_SATISFIED) << row.name;
    ASSERT_EQ(Init(), 0);
    // Counted after Init, so traffic from the start itself isn't taken for a report caused by the
    // refused calls.
    const size_t before = device.emulator->Reports().size();
    for (const Row& row : Rows()) {
        // The only device plugged in answers to id 1. Id 9 is therefore unknown, and id 0 is
        // refused the same way instead of standing for a default device.
        EXPECT_EQ(row.call(9, "x"), EC_WRONG_PARAMETER_VALUE) << row.name;
        EXPECT_EQ(row.call(0, "x"), EC_WRONG_PARAMETER_VALUE) << row.name;
    }
    EXPECT_EQ(device.emulator->Reports().size(), before) << "nothing reached the device";

    const std::string wallet = Generate();
    for (const Row& row : Rows())
        EXPECT_EQ(row.call(1, wallet), row.mainPath) << row.name;
}

// Every function whose command the device holds for the user's answer, left unanswered past the
// user wait (shortened as the tests shorten it): it answers the device's own timeout status, the
// device holds nothing of it, and the same call answered by the user then gives its main path. A
// function the device answers at once never waits.
TEST_F(DeviceFunctionsTest, EveryWaitTheLibraryGivesUpAnswersTheTimeout)
{
    // The emulator answers these without asking the user: the backup list, and its refusals (no
    // PIN set, no such item).
    const std::set<std::string> answeredAtOnce = { "AvailableBackups", "EnterGlobalPin", "DeviceDataRemove" };
    auto& device = PlugWithImages();
    ::setenv(tamber::DevChannel::kUserWaitVariable, "300", 1);
    // The variable is set just for the length of Init, so the shortened wait has to be picked up
    // there. The result is kept and asserted only after the variable is removed: an assertion in
    // between would leave the test early and pass the short wait on to later tests in the process.
    const int init = Init();
    ::unsetenv(tamber::DevChannel::kUserWaitVariable);
    ASSERT_EQ(init, 0);
    const std::string wallet = Generate();
    // Every command of the device waits for the user from here on.
    auto askEverything = [&](bool on) {
        // With on set, this holds all 256 command bytes, 0x00 to 0xFF; with on clear, the loop
        // ends at once and the empty set makes nothing wait. The counter is an int because a
        // uint8_t would wrap to 0 and never reach 0x100.
        std::set<uint8_t> all;
        for (int command = 0; on && command < 0x100; ++command)
            all.insert(uint8_t(command));
        // The device commands and the image commands keep separate sets, so both have to be
        // replaced for every command to wait.
        device.commands.State()->askUser = all;
        images->State()->askUser = all;
    };
    // Beside the table: the device's list of data items, an exchange order, and the wallet's
    // removal last.
    std::vector<Row> rows = Rows();
    rows.push_back({ "DeviceDataList",
        [](uint8_t d, const std::string&) {
            // Elements of uint64_t give the records an 8-byte aligned buffer, while the length is
            // passed in bytes: 1024 elements are 8192 bytes.
            std::vector<uint64_t> out(1024);
            uint64_t length = out.size() * sizeof(uint64_t);
            return tl_DeviceDataList(d, 0, reinterpret_cast<deviceDataBlockS*>(out.data()), &length);
        },
        EC_NO_ERROR });
    rows.push_back({ "CreateExchangeTransactionID",
        [](uint8_t d, const std::string&) {
            // Packs the eight letters with the first one in the lowest byte, so "CHGNOW01" becomes
            // 0x3130574F4E474843: 'C' is 0x43 at the bottom and '1' is 0x31 at the top. The cast
            // to uint8_t keeps a negative char from filling the upper bits.
            uint64_t partner = 0;
            for (int i = 0; i < 8; ++i)
                partner |= uint64_t(uint8_t("CHGNOW01"[i])) << (8 * i);
            const uint64_t amount[4] = { 5, 0, 0, 0 };
            char out[64];
            uint32_t length = sizeof out;
            return tl_CreateExchangeTransactionID(
                d, partner, "BTC", "ETH", amount, "from", "to", nullptr, out, &length);
        },
        EC_NO_ERROR });
    // Every other row that takes the wallet needs it to exist, so its removal has to stay at the
    // end of the list.
    rows.push_back({ "RemoveWallet",
        [](uint8_t d, const std::string& w) {
            return tl_RemoveWallet(d, WT_bitCoin, w.c_str(), kPassword.data(), 3);
        },
        EC_NO_ERROR });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        askEverything(true);
        // From here the user never answers, so a held command can end only when the library gives
        // it up. Further down the value 1 lets the emulator answer by itself again.
        device.emulator->AutoResolveAfterPolls(-1);
        const auto start = std::chrono::steady_clock::now();
        const uint16_t status = row.call(1, wallet);
        const auto waited = std::chrono::steady_clock::now() - start;
        if (!answeredAtOnce.count(row.name)) {
            EXPECT_EQ(status, EC_COMMAND_TIMEOUT);
            // Only the lower bound is checked, since a loaded machine can take longer than the 300
            // ms set above. A shorter time would mean that the status came from something other
            // than the wait running out.
            EXPECT_GE(waited, std::chrono::milliseconds(300));
        } else {
            EXPECT_EQ(status, row.mainPath) << "the device's own answer, without a wait";
        }
        EXPECT_EQ(device.emulator->Unanswered(), 0u) << "the device still holds the given-up request";
        // The user answers the same call this time.
        device.emulator->AutoResolveAfterPolls(1);
        // The repeat also shows that the given-up call changed nothing. Had the first RemoveWallet
        // been carried out after all, the wallet would be gone and this call couldn't succeed; the
        // same holds for the erased backup file.
        EXPECT_EQ(row.call(1, wallet), row.mainPath);
        askEverything(false);
        EXPECT_EQ(device.emulator->Unanswered(), 0u);
    }
    EXPECT_EQ(device.emulator->Pending(), 0u);
}

TEST_F(DeviceFunctionsTest, NullOutputsAndFrameChecks)
{
    auto& device = PlugWithImages();
    ASSERT_EQ(Init(), 0);
    const std::string wallet = Generate();
    // Everything up to the next comparison with this count must be refused inside the library. A
    // call that does reach the device belongs after that comparison, as the null outputs at the
    // end do.
    const size_t before = device.emulator->Reports().size();
    EXPECT_EQ(tl_AvailableBackups(1, nullptr), EC_WRONG_PARAMETER_VALUE);
    std::vector<std::string> names;
    std::vector<eraseResultS> results;
    EXPECT_EQ(tl_EraseBackups(1, &names, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_EraseBackups(1, nullptr, &results), EC_WRONG_PARAMETER_VALUE);
    uint32_t id = 0;
    EXPECT_EQ(tl_DeviceDataAdd(1, 0, nullptr, 4, &id), EC_WRONG_PARAMETER_VALUE);
    // No text with a length is refused; no text of length 0 is the empty password, which the device checks.
    EXPECT_EQ(tl_CheckWalletPassword(1, WT_bitCoin, wallet.c_str(), nullptr, 4), EC_WRONG_PARAMETER_VALUE);
    char address[128];
    uint16_t length = sizeof address;
    // Four texts that aren't usable extra fields: an object with no field, an array, a field with
    // a number as its value, and JSON that breaks off. An object with a text value, such as
    // {"label":"x"}, is accepted in the table.
    for (const char* extra : { "{}", "[\"a\"]", "{\"a\":1}", "{\"a\":" }) {
        EXPECT_EQ(tl_GenerateWallet(1, WT_bitCoin, kPassword.data(), 3, nullptr, 0, address, &length, extra),
            EC_WRONG_PARAMETER_VALUE)
            << extra;
        EXPECT_EQ(
            tl_SetWalletUserData(1, WT_bitCoin, wallet.c_str(), nullptr, 0, extra), EC_WRONG_PARAMETER_VALUE)
            << extra;
        EXPECT_EQ(tl_ImportWallet(1, WT_bitCoin, kPassword.data(), 3, nullptr, 0, kKeyHex,
                      uint16_t(strlen(kKeyHex)), address, &length, extra),
            EC_WRONG_PARAMETER_VALUE)
            << extra;
    }
    // Key texts that are no key: missing, too short, odd hex.
    EXPECT_EQ(tl_ImportWallet(
                  1, WT_bitCoin, kPassword.data(), 3, nullptr, 0, nullptr, 64, address, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    // The length argument decides how much of the key is read, not the NUL. The same constant is
    // therefore too short with 15 and, with 63, ends in half a byte.
    EXPECT_EQ(tl_ImportWallet(
                  1, WT_bitCoin, kPassword.data(), 3, nullptr, 0, kKeyHex, 15, address, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ImportWallet(
                  1, WT_bitCoin, kPassword.data(), 3, nullptr, 0, kKeyHex, 63, address, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device.emulator->Reports().size(), before) << "refused before the device";

    // Null outputs the device operation refuses.
    uint16_t status = 0;
    EXPECT_EQ(tl_WalletStatus(1, WT_bitCoin, wallet.c_str(), nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_DeviceID(1, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_GenerateWallet(1, WT_bitCoin, kPassword.data(), 3, nullptr, 0, address, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    // The same call with a real output succeeds, so the refusal of its null form above came from
    // the missing output and not from the wallet.
    EXPECT_EQ(tl_WalletStatus(1, WT_bitCoin, wallet.c_str(), &status), EC_NO_ERROR);
}

TEST_F(DeviceFunctionsTest, TooSmallBuffersTellTheNeededCountAndTheRetrySucceeds)
{
    auto& device = PlugWithImages();
    ASSERT_EQ(Init(), 0);
    const std::string wallet = Generate("{\"label\":\"savings\"}");

    // A generated address: room for the text but not its NUL.
    char address[128];
    uint16_t length = uint16_t(wallet.size());
    // Three imports follow and the count may rise by just one. The two calls with too little room
    // must not leave a wallet behind whose address the caller never received.
    const size_t wallets = device.commands.Store().Count();
    EXPECT_EQ(tl_ImportWallet(1, WT_ethereum, kPassword.data(), 3, nullptr, 0, kKeyHex,
                  uint16_t(strlen(kKeyHex)), address, &length, nullptr),
        EC_WRONG_LENGTH);
    const uint16_t needed = length;
    // A second, much smaller size must report the same need, which shows that the count comes from
    // the address and not from the room offered. The refusal also leaves length at the needed
    // value, ready for the retry.
    length = 1;
    EXPECT_EQ(tl_ImportWallet(1, WT_ethereum, kPassword.data(), 3, nullptr, 0, kKeyHex,
                  uint16_t(strlen(kKeyHex)), address, &length, nullptr),
        EC_WRONG_LENGTH);
    EXPECT_EQ(length, needed);
    EXPECT_EQ(tl_ImportWallet(1, WT_ethereum, kPassword.data(), 3, nullptr, 0, kKeyHex,
                  uint16_t(strlen(kKeyHex)), address, &length, nullptr),
        EC_NO_ERROR);
    // The needed count includes the terminating NUL, so an address of 42 characters asks for 43.
    EXPECT_EQ(strlen(address) + 1, needed);
    EXPECT_EQ(device.commands.Store().Count(), wallets + 1);

    // User data and extra fields.
    const uint8_t userData[] = { 9, 8, 7 };
    // The wallet was made with the label "savings". Reading back only "cold" shows that new extra
    // fields replace the old ones.
    ASSERT_EQ(tl_SetWalletUserData(1, WT_bitCoin, wallet.c_str(), userData, 3, "{\"label\":\"cold\"}"),
        EC_NO_ERROR);
    uint16_t total = 2, userDataLength = 0;
    uint8_t passId = 0;
    EXPECT_EQ(tl_WalletUserData(1, WT_bitCoin, wallet.c_str(), nullptr, &total, &userDataLength, &passId),
        EC_WRONG_LENGTH);
    std::vector<uint8_t> buffer(total);
    ASSERT_EQ(
        tl_WalletUserData(1, WT_bitCoin, wallet.c_str(), buffer.data(), &total, &userDataLength, &passId),
        EC_NO_ERROR);
    ASSERT_EQ(userDataLength, 3);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 3), (std::vector<uint8_t>{ 9, 8, 7 }));
    // The extra fields follow the user data directly and without a NUL. Here 3 data bytes and 16
    // characters of JSON make a total of 19, and userDataLength tells where the first part ends.
    EXPECT_EQ(std::string(buffer.begin() + 3, buffer.begin() + total), "{\"label\":\"cold\"}");

    // A host backup image.
    uint32_t imageLength = 4;
    std::vector<uint8_t> image(imageLength);
    EXPECT_EQ(tl_Backup(1, 0, image.data(), &imageLength), EC_WRONG_LENGTH);
    // This must hold before the retry, because the buffer is resized to the reported length and a
    // smaller or equal value would only repeat the failure.
    ASSERT_GT(imageLength, 4u);
    image.resize(imageLength);
    EXPECT_EQ(tl_Backup(1, 0, image.data(), &imageLength), EC_NO_ERROR);
    EXPECT_EQ(tl_Restore(1, 0, image.data(), imageLength), EC_NO_ERROR);
}

TEST_F(DeviceFunctionsTest, AWalletMadeListedGivenUserDataAndRemoved)
{
    PlugWithImages();
    ASSERT_EQ(Init(), 0);
    EXPECT_THAT(BitcoinWallets(), IsEmpty());
    const std::string wallet = Generate();
    EXPECT_THAT(BitcoinWallets(), ElementsAre(wallet));

    const uint8_t userData[] = { 1, 2 };
    ASSERT_EQ(tl_SetWalletUserData(1, WT_bitCoin, wallet.c_str(), userData, 2, nullptr), EC_NO_ERROR);
    uint8_t out[64];
    uint16_t total = sizeof out, userDataLength = 0;
    uint8_t passId = 0;
    ASSERT_EQ(
        tl_WalletUserData(1, WT_bitCoin, wallet.c_str(), out, &total, &userDataLength, &passId), EC_NO_ERROR);
    EXPECT_EQ(userDataLength, 2);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);

    uint16_t status = 0;
    ASSERT_EQ(tl_SetWalletStatus(1, WT_bitCoin, wallet.c_str(), WS_hidden, WS_hidden), EC_NO_ERROR);
    ASSERT_EQ(tl_WalletStatus(1, WT_bitCoin, wallet.c_str(), &status), EC_NO_ERROR);
    EXPECT_EQ(status & WS_hidden, WS_hidden);

    const std::vector<uint8_t> wrong{ 'n', 'o' };
    // A wrong password has to leave the wallet in place. The exact status is left open; the
    // listing after it is the real check.
    EXPECT_NE(tl_RemoveWallet(1, WT_bitCoin, wallet.c_str(), wrong.data(), 2), EC_NO_ERROR);
    EXPECT_THAT(BitcoinWallets(), ElementsAre(wallet));
    ASSERT_EQ(tl_RemoveWallet(1, WT_bitCoin, wallet.c_str(), kPassword.data(), 3), EC_NO_ERROR);
    EXPECT_THAT(BitcoinWallets(), IsEmpty());
}

// The program's normal shutdown: tl_Finish while its workers still call the device, one of them
// waiting for the user's answer and one making and dropping channels. Every call answers, and none
// uses a channel that went (the sanitizer builds report any such use).
TEST_F(DeviceFunctionsTest, FinishWhileDeviceCallsRunLetsEveryCallAnswer)
{
    auto& device = PlugWithImages();
    ASSERT_EQ(Init(), 0);
    const std::string wallet = Generate();
    device.commands.State()->askUser.insert(emu::DeviceCommands::kCheckPassword);
    auto waiting = std::async(std::launch::async,
        [&] { return tl_CheckWalletPassword(1, WT_bitCoin, wallet.c_str(), kPassword.data(), 3); });
    // Waits up to 5 seconds until the device really holds the password request. Without it,
    // tl_Finish could run before that call had started to wait, and the case would not be tested.
    ASSERT_TRUE(device.emulator->WaitForPending(1, 5000));

    std::atomic<bool> finished{ false };
    std::atomic<int> answered{ 0 };
    std::vector<std::thread> workers;
    for (size_t w = 0; w < 3; ++w)
        workers.emplace_back([&, w] {
            const std::vector<Row> rows = Rows();
            // Each worker starts at a different row, 0, 1 or 2, so unlike functions overlap. The
            // index keeps counting and wraps by the remainder, while after counts only calls begun
            // after the shutdown, so with 24 rows every function is also called at least once on
            // the finished library.
            for (size_t i = w, after = 0; after < rows.size(); ++i) {
                // Read before the call, so a call that overlaps tl_Finish isn't counted as one
                // made after it.
                const bool late = finished;
                rows[i % rows.size()].call(1, wallet);
                ++answered;
                after += late ? 1 : 0;
            }
        });
    workers.emplace_back([&] {
        for (int after = 0; after < 20;) {
            const bool late = finished;
            int32_t channel = 0;
            if (tl_GenerateChannel(1, &channel) == EC_NO_ERROR) {
                // The new channel is selected for one call, then channel 0 is selected again
                // before the new one is terminated. This keeps channels appearing and vanishing
                // next to the other workers' calls.
                tl_SelectChannel(1, channel);
                tl_WalletTypes(1, nullptr, nullptr);
                tl_SelectChannel(1, 0);
                tl_TerminateChannel(1, channel);
            }
            ++answered;
            after += late ? 1 : 0;
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Lets 40 calls finish first, so the shutdown falls into the middle of running work. The
    // deadline is needed because a worker that reaches the password row can itself be stuck
    // waiting for the user.
    while (answered < 40 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    tl_Finish();
    // Set only once tl_Finish has returned, which is what makes a late call certain to start after
    // the shutdown.
    finished = true;
    for (std::thread& worker : workers)
        worker.join();

    // The wait for the user ended with the channel; later calls find no channel.
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(waiting.get(), EC_NO_ERROR);
    uint32_t types[8];
    uint16_t count = 8;
    // After tl_Finish the answer differs from the one before the start, where the table's
    // functions give EC_CONDITIONS_NOT_SATISFIED.
    EXPECT_EQ(tl_SavedWalletTypes(1, types, &count), EC_COMMAND_NOT_ACCEPTED);
    EXPECT_EQ(fakehid::OpenHandles("hid:one"), 0);
}

std::string LastRequest(const ktest::EmulatedDevice& device, uint8_t command)
{
    return device.emulator->LastRequestText(command);
}

TEST_F(DeviceFunctionsTest, WalletTypesTheDeviceReceives)
{
    auto& device = PlugWithImages();
    ASSERT_EQ(Init(), 0);
    // A token code makes a wallet of its network.
    char address[128];
    uint16_t length = sizeof address;
    // The type combines the network, a token flag and the token number 5. The device knows only
    // the network's wallet, so the request must name Ethereum and drop the rest.
    ASSERT_EQ(tl_GenerateWallet(1, uint32_t(WT_ethereum) | uint32_t(CCT_Erc20) | 5u, kPassword.data(), 3,
                  nullptr, 0, address, &length, nullptr),
        EC_NO_ERROR);
    EXPECT_THAT(LastRequest(device, emu::DeviceCommands::kGenerateWallet),
        ::testing::HasSubstr("\"type\": \"Ethereum\""));
    // Without a wallet text the password is the device's own: wallet type 0.
    const std::vector<uint8_t> other{ 'n', 'e', 'w' };
    for (const char* wallet : { "", static_cast<const char*>(nullptr) }) {
        // The status isn't checked, since only the request that reached the device matters here.
        // Ethereum is passed on purpose: seeing "BitCoin1" proves that the caller's type was
        // replaced.
        tl_ChangeWalletPassword(1, WT_ethereum, wallet, kPassword.data(), 3, other.data(), 3);
        EXPECT_THAT(LastRequest(device, emu::DeviceCommands::kChangePassword),
            ::testing::HasSubstr("\"type\": \"BitCoin1\""));
        tl_CheckWalletPassword(1, WT_ethereum, wallet, kPassword.data(), 3);
        EXPECT_THAT(LastRequest(device, emu::DeviceCommands::kCheckPassword),
            ::testing::HasSubstr("\"type\": \"BitCoin1\""));
    }
    // With an address given, the same function keeps the caller's type, so the replacement above
    // depends on the missing wallet text alone.
    tl_CheckWalletPassword(1, WT_ethereum, address, kPassword.data(), 3);
    EXPECT_THAT(LastRequest(device, emu::DeviceCommands::kCheckPassword),
        ::testing::HasSubstr("\"type\": \"Ethereum\""));
}

TEST_F(DeviceFunctionsTest, ImportFromTheChainsOwnKeyText)
{
    auto& device = PlugWithImages();
    ASSERT_EQ(Init(), 0);
    const char wif[] = "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ";
    char address[128];
    uint16_t length = sizeof address;
    ASSERT_EQ(tl_ImportWallet(1, WT_bitCoin, kPassword.data(), 3, nullptr, 0, wif, uint16_t(strlen(wif)),
                  address, &length, nullptr),
        EC_NO_ERROR);
    const auto stored = device.commands.Store().KeyOf("BitCoin1", address);
    ASSERT_TRUE(stored);
    // Compares the key the device stored, not just the success of the import, so a text decoded to
    // the wrong 32 bytes is noticed.
    EXPECT_EQ(ktest::ToHex(std::vector<uint8_t>(stored->key.begin(), stored->key.end())), kKeyHex);
}

// The changed flag of the other process's entry after one call.
class DeviceFunctionsMarkingTest : public DeviceFunctionsTest {
protected:
    // Looks the entry up by id on every call, so it sees the flag as it stands in the table now. A
    // missing entry is reported as a failure; the false after it only gives the function a value
    // to return.
    bool OtherMarked()
    {
        for (const auto& entry : other->Entries())
            if (entry.id == other->Id())
                return entry.changed;
        ADD_FAILURE() << "no entry of the other process";
        return false;
    }
    // Joins as a new process, whose entry starts without the mark. Tests call this again after a
    // mark was seen, since otherwise the old one would hide whether the next call sets it.
    void ResetOther()
    {
        other = std::make_unique<tamber::InstanceTable>(tableName);
        ASSERT_TRUE(other->Join());
    }
    std::unique_ptr<tamber::InstanceTable> other;
};

TEST_F(DeviceFunctionsMarkingTest, ChangingFunctionsMarkTheOtherProcessesOnSuccessOnly)
{
    PlugWithImages();
    ASSERT_EQ(Init(), 0);
    // Joined after Init, so the start of the library can't be what marked the entry.
    ResetOther();
    const std::string wallet = Generate();
    EXPECT_TRUE(OtherMarked()) << "a new wallet";

    ResetOther();
    uint16_t status = 0;
    ASSERT_EQ(tl_WalletStatus(1, WT_bitCoin, wallet.c_str(), &status), EC_NO_ERROR);
    EXPECT_EQ(tl_CheckWalletPassword(1, WT_bitCoin, wallet.c_str(), kPassword.data(), 3), EC_NO_ERROR);
    EXPECT_FALSE(OtherMarked()) << "reading changes nothing";
    // Two kinds of failure follow: extra fields refused as an argument, and a removal for a wallet
    // that doesn't exist. The flag is still clear from the check above, so no new entry is needed
    // before them.
    EXPECT_EQ(
        tl_SetWalletUserData(1, WT_bitCoin, wallet.c_str(), nullptr, 0, "{}"), EC_WRONG_PARAMETER_VALUE);
    EXPECT_NE(tl_RemoveWallet(1, WT_bitCoin, "no-such-wallet", kPassword.data(), 3), EC_NO_ERROR);
    EXPECT_FALSE(OtherMarked()) << "a failed change";

    ASSERT_EQ(tl_SetWalletStatus(1, WT_bitCoin, wallet.c_str(), WS_secure, WS_secure), EC_NO_ERROR);
    EXPECT_TRUE(OtherMarked());
    ResetOther();
    ASSERT_EQ(tl_RemoveWallet(1, WT_bitCoin, wallet.c_str(), kPassword.data(), 3), EC_NO_ERROR);
    EXPECT_TRUE(OtherMarked());
}

} // namespace
