// The wallet list against the emulated device: both reply forms, the type-by-type fallback and the
// packed records.
#include "WalletFixture.h"

#include "device/WalletTypeIds.h"

#include <tamberlib/WalletListEntry.h>

#include <cstring>

namespace {

using emu::DeviceCommands;
using emu::ReplyKnob;
using tamber::DeviceModuleHW;

using WalletListTest = ktest::WalletTest;

struct Record {
    uint32_t type = 0;
    uint16_t status = 0;
    uint8_t passId = 0;
    std::string address;
    std::vector<uint8_t> userData;
    std::string extra;
    bool operator==(const Record&) const = default;
};

void PrintTo(const Record& r, std::ostream* os)
{
    *os << std::hex << r.type << " " << r.status << " " << int(r.passId) << " " << r.address << " "
        << ::testing::PrintToString(r.userData) << " " << r.extra;
}

// Reads the packed records back, checking their layout on the way.
std::vector<Record> Records(const std::vector<uint8_t>& bytes)
{
    std::vector<Record> records;
    size_t at = 0;
    while (at < bytes.size()) {
        WalletListEntry head;
        EXPECT_GE(bytes.size() - at, sizeof head);
        if (bytes.size() - at < sizeof head)
            break;
        std::memcpy(&head, bytes.data() + at, sizeof head);
        EXPECT_EQ(head.reserved, 0);
        EXPECT_LE(head.userDataLength, head.dataLength);
        at += sizeof head;
        EXPECT_GE(bytes.size() - at, size_t(head.addressLength) + head.dataLength);
        Record r{ head.walletType, head.status, head.passId, {}, {}, {} };
        const auto* p = reinterpret_cast<const char*>(bytes.data() + at);
        r.address.assign(p, head.addressLength);
        r.userData.assign(bytes.begin() + long(at + head.addressLength),
            bytes.begin() + long(at + head.addressLength + head.userDataLength));
        r.extra.assign(p + head.addressLength + head.userDataLength, head.dataLength - head.userDataLength);
        at += head.addressLength + head.dataLength;
        records.push_back(r);
    }
    return records;
}

class WalletList : public WalletListTest {
protected:
    std::vector<Record> List(std::vector<uint32_t> types, uint32_t details, uint16_t* status = nullptr)
    {
        uint32_t length = 0;
        uint16_t s = device->WalletsOfTypes(types.data(), uint16_t(types.size()), details, nullptr, &length);
        std::vector<uint8_t> buffer(std::max<uint32_t>(length, 1)); // a null buffer is refused, even for none
        if (s == EC_WRONG_LENGTH || (s == EC_WRONG_PARAMETER_VALUE && length == 0)) {
            s = device->WalletsOfTypes(types.data(), uint16_t(types.size()), details, buffer.data(), &length);
            buffer.resize(length);
        }
        if (status)
            *status = s;
        return s == EC_NO_ERROR ? Records(buffer) : std::vector<Record>{};
    }

    // Two Bitcoin wallets with details, one Stellar wallet, one Velas wallet.
    void Fill()
    {
        btc1 = Generate(WT_bitCoin, "a", "{\"label\": \"one\"}", { 1, 2 });
        btc2 = Generate(WT_bitCoin, "b");
        xlm = Generate(WT_stellar, "c", nullptr, { 7 });
        vlx = Generate(WT_velas, "d", "{}");
        commands.Store().Update("BitCoin1", btc1, [](emu::StoredWallet& w) {
            w.status = 6;
            w.passId = 3;
        });
    }
    std::string btc1, btc2, xlm, vlx;
};

TEST_F(WalletList, CurrentFormWithEveryDetail)
{
    Build();
    Fill();
    const std::vector<Record> all = List({ WT_bitCoin, WT_velas, WT_stellar }, WLD_all);
    EXPECT_EQ(LastRequest(DeviceCommands::kWalletsOfTypes),
        "{ \"type\": \"BitCoin1,Velas__1,Stellar1\", \"details\": \"all\"}");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], (Record{ WT_bitCoin, 6, 3, btc1, { 1, 2 }, "{\"label\":\"one\"}" }));
    EXPECT_EQ(all[1], (Record{ WT_bitCoin, 0, 0, btc2, {}, "" }));
    EXPECT_EQ(all[2], (Record{ WT_velas, 0, 0, vlx, {}, "" }))
        << "the program's form; an empty object gives no text";
    EXPECT_EQ(all[3], (Record{ WT_stellar, 0, 0, xlm, { 7 }, "" }));
    EXPECT_EQ(vlx.size(), 40u);
    EXPECT_NE(vlx.size(), commands.Store().Wallets("Velas__1")[0].address.size()) << "the Velas length rule";

    // Details one by one: the records carry only what was asked.
    EXPECT_EQ(List({ WT_bitCoin }, WLD_userData)[0], (Record{ WT_bitCoin, 0, 3, btc1, { 1, 2 }, "" }));
    EXPECT_EQ(
        LastRequest(DeviceCommands::kWalletsOfTypes), "{ \"type\": \"BitCoin1\", \"details\": \"userData\"}");
    EXPECT_EQ(List({ WT_bitCoin }, WLD_extraFields | WLD_status)[0],
        (Record{ WT_bitCoin, 6, 3, btc1, {}, "{\"label\":\"one\"}" }));
    EXPECT_EQ(LastRequest(DeviceCommands::kWalletsOfTypes),
        "{ \"type\": \"BitCoin1\", \"details\": \"status,extraFields\"}");
    EXPECT_EQ(List({ WT_bitCoin }, 0)[0], (Record{ WT_bitCoin, 0, 3, btc1, {}, "" }));
    EXPECT_EQ(LastRequest(DeviceCommands::kWalletsOfTypes), "{ \"type\": \"BitCoin1\"}");
}

TEST_F(WalletList, OlderFormAsksWalletByWallet)
{
    Build();
    Fill();
    commands.State()->olderWalletList = true;
    const std::vector<Record> all = List({ WT_bitCoin }, WLD_all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], (Record{ WT_bitCoin, 6, 3, btc1, { 1, 2 }, "{\"label\":\"one\"}" }));
    EXPECT_EQ(all[1], (Record{ WT_bitCoin, 0, 0, btc2, {}, "" }));
    EXPECT_GE(Asked(DeviceCommands::kWalletStatus), 2u);
    EXPECT_GE(Asked(DeviceCommands::kWalletUserData), 2u);
    // The Velas wallets: the details are asked with the device's form, the records get the program's.
    EXPECT_EQ(List({ WT_velas }, WLD_status)[0], (Record{ WT_velas, 0, 0, vlx, {}, "" }));

    // A wallet whose details the device does not give: status and data stay empty.
    ReplyKnob refused;
    refused.status = 0x6A83;
    refused.times = -1;
    commands.SetKnob(DeviceCommands::kWalletStatus, refused);
    commands.SetKnob(DeviceCommands::kWalletUserData, refused);
    EXPECT_EQ(List({ WT_bitCoin }, WLD_all)[0], (Record{ WT_bitCoin, 0, 0, btc1, {}, "" }));
    ReplyKnob incomplete;
    incomplete.text = "{\"hidden\": 1}";
    incomplete.times = -1;
    commands.SetKnob(DeviceCommands::kWalletStatus, incomplete);
    EXPECT_EQ(List({ WT_bitCoin }, WLD_status)[0].status, WS_incomplete);
}

TEST_F(WalletList, TypeByTypeFallback)
{
    Build();
    Fill();
    commands.State()->oneTypePerList = true;
    uint16_t status = 0;
    List({ WT_stellar, 0x12345, WT_bitCoin }, WLD_status, &status);
    EXPECT_EQ(status, EC_WRONG_PARAMETER_VALUE) << "a code without a type id ends the type-by-type path";

    const std::vector<Record> two = List({ WT_stellar, WT_bitCoin }, WLD_status);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0].address, xlm) << "the records of the first type, then the second's";
    EXPECT_EQ(two[1].address, btc1);
    EXPECT_EQ(two[2].address, btc2);

    // All types: the saved wallet types, asked one by one.
    emulator->ClearRecords();
    const std::vector<Record> every = List({ uint32_t(tamber::kAllTypesCode) }, 0);
    EXPECT_EQ(every.size(), 4u);
    EXPECT_GE(Asked(DeviceCommands::kSavedWalletTypes), 1u);

    // A device that refuses every list request: an empty list.
    ReplyKnob refuse;
    refuse.status = 0x6A80;
    refuse.times = -1;
    commands.SetKnob(DeviceCommands::kWalletsOfTypes, refuse);
    uint32_t length = 100;
    const uint32_t types[] = { WT_bitCoin, WT_stellar };
    uint8_t buffer[100];
    EXPECT_EQ(device->WalletsOfTypes(types, 2, 0, buffer, &length), EC_NO_ERROR);
    EXPECT_EQ(length, 0u);
}

TEST_F(WalletList, CountConventionAndMalformedReplies)
{
    Build();
    Fill();
    const uint32_t types[] = { WT_bitCoin };
    uint32_t length = 0;
    EXPECT_EQ(device->WalletsOfTypes(types, 1, WLD_all, nullptr, &length), EC_WRONG_LENGTH);
    const uint32_t needed = length;
    EXPECT_GT(needed, 0u);
    EXPECT_EQ(device->WalletsOfTypes(types, 1, WLD_all, nullptr, &length), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Asked(DeviceCommands::kWalletsOfTypes), 2u) << "nothing is cached";
    EXPECT_EQ(device->WalletsOfTypes(types, 1, WLD_all, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->WalletsOfTypes(nullptr, 1, WLD_all, nullptr, &length), EC_WRONG_PARAMETER_VALUE);
    const uint32_t unknown[] = { 0x12345 };
    EXPECT_EQ(device->WalletsOfTypes(unknown, 1, WLD_all, nullptr, &length), EC_WRONG_PARAMETER_VALUE);

    struct Case {
        const char* reply;
        uint16_t status;
        size_t records;
    };
    const Case cases[] = {
        { "[{\"type\": \"BitCoin1\", \"address\": \"a\", \"status\": {\"hidden\": 1, \"backedUp\": 0}}]",
            EC_WRONG_DATA, 0 },
        { "[{\"type\": \"BitCoin1\", \"address\": \"a\", \"userData\": \"0O\"}]", EC_WRONG_DATA, 0 },
        { "[{\"type\": \"BitCoin1\", \"address\": \"a\", \"passId\": 300}, 5, {\"address\": \"b\"},"
          " {\"type\": \"Nothing1\", \"address\": \"c\"}, {\"type\": \"BitCoin1\", \"address\": \"d\", "
          "\"passId\": \"7\"}]",
            EC_NO_ERROR, 2 },
        { "[{\"type\": \"Velas__1\", \"address\": \"unreadable\"}]", EC_WRONG_DATA, 0 },
        { "{\"wallets\": 5}", EC_WRONG_DATA, 0 },
        { "{\"wallets\": [\"a\", 5]}", EC_NO_ERROR, 1 },
        { "7", EC_WRONG_DATA, 0 },
        { "[", EC_WRONG_CHECKSUM, 0 },
        { "\xEF\xBB\xBF[]", EC_NO_ERROR, 0 },
    };
    for (const Case& c : cases) {
        ReplyKnob knob;
        knob.text = c.reply;
        knob.times = -1;
        commands.SetKnob(DeviceCommands::kWalletsOfTypes, knob);
        uint16_t status = 0;
        const std::vector<Record> records = List({ WT_bitCoin }, 0, &status);
        EXPECT_EQ(status, c.status) << c.reply;
        EXPECT_EQ(records.size(), c.records) << c.reply;
        if (c.records == 2) {
            EXPECT_EQ(records[0].passId, 300 & 0xFF);
            EXPECT_EQ(records[1].passId, 0) << "a text passId";
        }
    }
}

} // namespace
