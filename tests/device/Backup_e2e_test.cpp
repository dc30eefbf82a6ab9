// Backups of an emulated device: the host image out and back in byte for byte, and backups on the
// device's card by name, with their list, the card's format and the erasing of named backups.

#include "ImageFixture.h"

#include "emulator/Base58.h"

#include <tamberlib/BackupType.h>
#include <tamberlib/StatusWords.h>

namespace {

using emu::ImageCommands;
using ktest::Bytes;
using tamber::DeviceModuleHW;

class BackupTest : public ktest::ImageDeviceTest {
protected:
    void SetUp() override
    {
        ImageDeviceTest::SetUp();
        emulator->AutoResolveAfterPolls(1);
        // A store whose image needs several reply parts.
        ASSERT_EQ(commands.Store().Add(
                      "BitCoin1", std::nullopt, emu::PasswordDigest(Bytes("pw")), Bytes("mine"), {}),
            emu::WalletStore::AddResult::added);
        std::vector<uint8_t> userData(20000);
        for (size_t i = 0; i < userData.size(); ++i)
            userData[i] = uint8_t(i * 7 + 3);
        commands.Store().SetDeviceUserData(userData, {});
        images.State()->clock = kNow;
    }
    static constexpr const char* kNow = "20240315101530";
    // The file the device names a card backup of that name (its clock stands at kNow).
    static std::string Card(const std::string& name) { return emu::CardBackupFileName(name, kNow); }
    // What a backup carries: the image of the device's wallet store.
    std::vector<uint8_t> WalletData() { return commands.Store().Serialize(); }
    void ChangeWallets(const std::string& userData)
    {
        commands.Store().SetDeviceUserData(Bytes(userData), {});
    }
    // A host backup into a buffer of that capacity: status, the length written back, the buffer.
    struct HostBackup {
        uint16_t status;
        uint32_t length;
        std::vector<uint8_t> buffer;
    };
    HostBackup BackUp(DeviceModuleHW& d, uint32_t capacity)
    {
        HostBackup b{ 0, capacity, std::vector<uint8_t>(capacity, 0xEE) };
        b.status = d.Backup(BT_host, b.buffer.data(), &b.length);
        return b;
    }
    uint16_t CardBackup(DeviceModuleHW& d, const std::string& name)
    {
        std::vector<uint8_t> bytes(name.begin(), name.end());
        auto length = uint32_t(bytes.size());
        return d.Backup(BT_microSD, bytes.data(), &length);
    }
    uint16_t CardRestore(DeviceModuleHW& d, const std::string& name)
    {
        return d.Restore(BT_microSD, reinterpret_cast<const uint8_t*>(name.data()), uint32_t(name.size()));
    }
    std::vector<std::string> List(DeviceModuleHW& d)
    {
        std::vector<std::string> names{ "stale" };
        EXPECT_EQ(d.AvailableBackups(&names), EC_NO_ERROR);
        return names;
    }
    std::string LastRequest(uint8_t command) const
    {
        const auto requests = emulator->Requests(command);
        std::string text(requests.back().data.begin(), requests.back().data.end());
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    }
};

TEST_F(BackupTest, HostRoundTripByteForByte)
{
    DeviceModuleHW& d = Build();
    const std::vector<uint8_t> original = WalletData();
    const std::vector<uint8_t> expected = emu::HostBackupImage(original);
    ASSERT_GT(expected.size(), 2 * emu::Emulator::kMaxReplyPart) << "the reply comes in several parts";

    HostBackup asked = BackUp(d, 1);
    EXPECT_EQ(asked.status, EC_WRONG_LENGTH);
    EXPECT_EQ(asked.length, expected.size());
    EXPECT_EQ(LastRequest(ImageCommands::kBackup), R"({ "type": "host", "name": "" })");

    HostBackup backup = BackUp(d, asked.length);
    ASSERT_EQ(backup.status, EC_NO_ERROR);
    EXPECT_EQ(backup.length, expected.size());
    EXPECT_EQ(backup.buffer, expected);

    ChangeWallets("changed since");
    ASSERT_EQ(d.Restore(BT_host, backup.buffer.data(), backup.length), EC_NO_ERROR);
    EXPECT_EQ(WalletData(), original);
    const auto restore = emulator->Requests(ImageCommands::kRestore);
    ASSERT_EQ(restore.size(), 2u);
    EXPECT_EQ(restore[0].data, ktest::Padded({ 0x00 }));
    EXPECT_EQ(ktest::ShapeOf(restore[1]).remaining, (std::vector<uint8_t>{ 2, 1, 0 }));

    HostBackup again = BackUp(d, asked.length);
    ASSERT_EQ(again.status, EC_NO_ERROR);
    EXPECT_EQ(again.buffer, backup.buffer);
}

TEST_F(BackupTest, HostBackupCapacityAndCheck)
{
    DeviceModuleHW& d = Build();
    ChangeWallets("a small backup");
    const auto expected = emu::HostBackupImage(WalletData());
    const auto n = uint32_t(expected.size());

    HostBackup exact = BackUp(d, n);
    EXPECT_EQ(exact.status, EC_NO_ERROR);
    EXPECT_EQ(exact.buffer, expected) << "the channel's padding is not part of the image";

    HostBackup small = BackUp(d, n - 1);
    EXPECT_EQ(small.status, EC_WRONG_LENGTH);
    EXPECT_EQ(small.length, n);
    EXPECT_EQ(small.buffer, std::vector<uint8_t>(n - 1, 0xEE));

    images.State()->corruptCheckValue = true;
    HostBackup corrupt = BackUp(d, n + 100);
    EXPECT_EQ(corrupt.status, EC_WRONG_DATA);
    EXPECT_EQ(corrupt.length, n + 100);
    EXPECT_EQ(corrupt.buffer, std::vector<uint8_t>(n + 100, 0xEE));
    images.State()->corruptCheckValue = false;

    // The device's 0x6700 with an intact image: checked and copied all the same.
    images.State()->backupStatus = EC_WRONG_LENGTH;
    HostBackup shortAnswer = BackUp(d, n);
    EXPECT_EQ(shortAnswer.status, EC_NO_ERROR);
    EXPECT_EQ(shortAnswer.buffer, expected);
    images.State()->backupStatus = 0x6A82;
    EXPECT_EQ(BackUp(d, n).status, 0x6A82);

    uint32_t length = n;
    EXPECT_EQ(d.Backup(BT_host, nullptr, &length), EC_WRONG_PARAMETER_VALUE);
    uint8_t byte;
    EXPECT_EQ(d.Backup(BT_host, &byte, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(BackupTest, HostRestoreRefusedOrDamaged)
{
    DeviceModuleHW& d = Build();
    const std::vector<uint8_t> original = WalletData();
    emu::WalletStore other;
    other.SetDeviceUserData(Bytes("other wallets"), {});
    std::vector<uint8_t> image = emu::HostBackupImage(other.Serialize());

    emulator->AutoResolveAfterPolls(1, 0x6982);
    EXPECT_EQ(d.Restore(BT_host, image.data(), uint32_t(image.size())), 0x6982);
    EXPECT_EQ(emulator->Requests(ImageCommands::kRestore).size(), 1u) << "no block after a refused start";
    EXPECT_EQ(WalletData(), original);

    emulator->AutoResolveAfterPolls(1);
    image[6] ^= 0x10;
    EXPECT_EQ(d.Restore(BT_host, image.data(), uint32_t(image.size())), ImageCommands::kBadChecksum);
    EXPECT_EQ(WalletData(), original);
    EXPECT_EQ(d.Restore(BT_host, nullptr, 10), EC_WRONG_PARAMETER_VALUE);
    // An empty image: the device accepted the start, and then nothing can be sent.
    EXPECT_EQ(d.Restore(BT_host, image.data(), 0), EC_UNKNOWN);
    EXPECT_EQ(WalletData(), original);
    device.reset();

    // An intact image of data that is no wallet store: the device keeps its wallets.
    DeviceModuleHW& again = Build();
    const std::vector<uint8_t> foreign = emu::HostBackupImage(Bytes("not a store"));
    EXPECT_EQ(again.Restore(BT_host, foreign.data(), uint32_t(foreign.size())), ImageCommands::kDamaged);
    EXPECT_EQ(WalletData(), original);

    image[6] ^= 0x10;
    ASSERT_EQ(again.Restore(BT_host, image.data(), uint32_t(image.size())), EC_NO_ERROR);
    EXPECT_EQ(WalletData(), other.Serialize());
}

TEST_F(BackupTest, HostBackupRefusedByTheUser)
{
    DeviceModuleHW& d = Build();
    emulator->AutoResolveAfterPolls(1, 0x6985);
    HostBackup refused = BackUp(d, 50000);
    EXPECT_EQ(refused.status, 0x6985);
    EXPECT_EQ(refused.length, 50000u);
    EXPECT_EQ(images.State()->backups, 0);
}

TEST_F(BackupTest, CardBackupsByName)
{
    DeviceModuleHW& d = Build();
    const std::vector<uint8_t> original = WalletData();
    ASSERT_EQ(CardBackup(d, "daily"), EC_NO_ERROR);
    EXPECT_EQ(LastRequest(ImageCommands::kBackup),
        "{ \"type\": \"microSD\", \"name\": \"" + emu::Base58(Bytes("daily")) + "\" }");
    uint32_t none = 0;
    ASSERT_EQ(d.Backup(BT_microSD, nullptr, &none), EC_NO_ERROR);
    EXPECT_EQ(LastRequest(ImageCommands::kBackup), R"({ "type": "microSD", "name": "" })");
    EXPECT_EQ(CardBackup(d, "daily"), ImageCommands::kNameTaken);
    EXPECT_EQ(CardBackup(d, "../up"), ImageCommands::kDamaged);
    EXPECT_EQ(Card("daily"), "bkp_20240315_101530_" + emu::Base58(Bytes("daily")) + ".kbk");
    EXPECT_EQ(Card(""), "bkp_20240315_101530.kbk");
    EXPECT_EQ(List(d), (std::vector<std::string>{ Card(""), Card("daily") }));
    EXPECT_EQ(LastRequest(ImageCommands::kAvailableBackups), "");

    ChangeWallets("later");
    ASSERT_EQ(CardRestore(d, Card("daily")), EC_NO_ERROR);
    EXPECT_EQ(WalletData(), original);
    auto start = emulator->Requests(ImageCommands::kRestore).back();
    std::vector<uint8_t> payload{ 0x01 };
    for (char c : Card("daily"))
        payload.push_back(uint8_t(c));
    payload.push_back(0x00);
    EXPECT_EQ(start.data, ktest::Padded(payload));
    EXPECT_EQ(emulator->Requests(ImageCommands::kRestore).size(), 1u)
        << "a card restore is its start message";
    EXPECT_EQ(CardRestore(d, "missing.kbk"), ImageCommands::kNotFound);
}

TEST_F(BackupTest, EraseAndFormat)
{
    DeviceModuleHW& d = Build();
    for (const char* name : { "a", "b", "c" })
        ASSERT_EQ(CardBackup(d, name), EC_NO_ERROR);
    std::vector<eraseResultS> results{ { "stale", 9 } };
    EXPECT_EQ(d.EraseBackups({ Card("a"), "", "missing" }, &results), EC_WRONG_DATA);
    EXPECT_EQ(LastRequest(ImageCommands::kEraseBackups), R"({"backups":[")" + Card("a") + R"(","missing"]})");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].name, Card("a"));
    EXPECT_EQ(results[0].status, ImageCommands::kErased);
    EXPECT_EQ(results[1].name, "missing");
    EXPECT_EQ(results[1].status, ImageCommands::kEraseNotFound);
    EXPECT_EQ(List(d), (std::vector<std::string>{ Card("b"), Card("c") }));

    EXPECT_EQ(d.EraseBackups({ Card("b") }, &results), EC_NO_ERROR);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(List(d), (std::vector<std::string>{ Card("c") }));

    emulator->ClearRecords();
    EXPECT_EQ(d.EraseBackups({}, &results), EC_NO_ERROR);
    EXPECT_EQ(d.EraseBackups({ Card("c") }, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(emulator->Requests().empty());

    ASSERT_EQ(d.FormatSDCard(), EC_NO_ERROR);
    EXPECT_FALSE(emulator->Requests(ImageCommands::kFormatSDCard).back().ReplyMarker());
    EXPECT_TRUE(List(d).empty());
}

// Everything that changes the device's data waits for the user; a refusal changes nothing.
TEST_F(BackupTest, UserRefusalChangesNothing)
{
    DeviceModuleHW& d = Build();
    ASSERT_EQ(CardBackup(d, "keep"), EC_NO_ERROR);
    const std::vector<uint8_t> original = WalletData();
    ChangeWallets("now");
    const std::vector<uint8_t> now = WalletData();
    emulator->AutoResolveAfterPolls(1, 0x6982);
    EXPECT_EQ(CardBackup(d, "new"), 0x6982);
    EXPECT_EQ(CardRestore(d, Card("keep")), 0x6982);
    std::vector<eraseResultS> results;
    EXPECT_EQ(d.EraseBackups({ Card("keep") }, &results), 0x6982);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(d.FormatSDCard(), 0x6982);
    emulator->AutoResolveAfterPolls(1);
    EXPECT_EQ(List(d), (std::vector<std::string>{ Card("keep") }));
    EXPECT_EQ(WalletData(), now);
    ASSERT_EQ(CardRestore(d, Card("keep")), EC_NO_ERROR);
    EXPECT_EQ(WalletData(), original);
}

TEST_F(BackupTest, NoCard)
{
    DeviceModuleHW& d = Build();
    images.State()->cardPresent = false;
    std::vector<std::string> names{ "kept" };
    EXPECT_EQ(d.AvailableBackups(&names), ImageCommands::kNoCard);
    EXPECT_EQ(names, (std::vector<std::string>{ "kept" }));
    EXPECT_EQ(CardBackup(d, "x"), ImageCommands::kNoCard);
    EXPECT_EQ(CardRestore(d, "x.kbk"), ImageCommands::kNoCard);
    EXPECT_EQ(d.FormatSDCard(), ImageCommands::kNoCard);
    std::vector<eraseResultS> results;
    EXPECT_EQ(d.EraseBackups({ "x.kbk" }, &results), ImageCommands::kNoCard);
    EXPECT_EQ(d.AvailableBackups(nullptr), EC_WRONG_PARAMETER_VALUE);
}

// A card the device cannot read refuses all but a format, which makes it usable and empty.
TEST_F(BackupTest, UnreadableCard)
{
    DeviceModuleHW& d = Build();
    ASSERT_EQ(CardBackup(d, "old"), EC_NO_ERROR);
    images.State()->cardReadable = false;
    std::vector<std::string> names;
    EXPECT_EQ(d.AvailableBackups(&names), ImageCommands::kCardUnreadable);
    EXPECT_EQ(CardBackup(d, "x"), ImageCommands::kCardUnreadable);
    EXPECT_EQ(CardRestore(d, Card("old")), ImageCommands::kCardUnreadable);
    std::vector<eraseResultS> results;
    EXPECT_EQ(d.EraseBackups({ Card("old") }, &results), ImageCommands::kCardUnreadable);
    ASSERT_EQ(d.FormatSDCard(), EC_NO_ERROR);
    EXPECT_TRUE(List(d).empty());
    ASSERT_EQ(CardBackup(d, "new"), EC_NO_ERROR);
    EXPECT_EQ(List(d), (std::vector<std::string>{ Card("new") }));
}

// The clock's stamp and the names made from it.
TEST(CardBackupNames, FromTheClock)
{
    EXPECT_TRUE(emu::ValidTimeStamp("20240229235959"));
    for (const char* bad : { "", "2024022923595", "20230229000000", "20241301000000", "20240101240000",
             "2024010100000x", "202401010000000" })
        EXPECT_FALSE(emu::ValidTimeStamp(bad)) << bad;
    EXPECT_EQ(emu::CardBackupFileName("", "20231231235959"), "bkp_20231231_235959.kbk");
    EXPECT_EQ(emu::CardBackupFileName("Sommer", "20240315101530"), "bkp_20240315_101530_iYoZfMay.kbk");
}

// The list reply must hold a "backups" array; the list is emptied before the reply is read.
TEST_F(BackupTest, ListReplies)
{
    struct Case {
        const char* reply;
        uint16_t status;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        { R"({"backups":["x",5,"y"]})", EC_NO_ERROR, { "x", "y" } },
        { "\xEF\xBB\xBF{\"backups\":[]}", EC_NO_ERROR, {} },
        { R"({"backups":"x"})", EC_WRONG_DATA, {} },
        { R"({"other":[]})", EC_WRONG_DATA, {} },
        { R"({"backups":)", EC_WRONG_CHECKSUM, {} },
    };
    DeviceModuleHW& d = Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const std::vector<uint8_t> reply = Bytes(c.reply);
        emulator->SetHandler(ImageCommands::kAvailableBackups, [reply](const emu::Request&) {
            return emu::Reply{ 0x9000, reply, false };
        });
        std::vector<std::string> names{ "stale" };
        EXPECT_EQ(d.AvailableBackups(&names), c.status);
        EXPECT_EQ(names, c.names);
    }
}

} // namespace
