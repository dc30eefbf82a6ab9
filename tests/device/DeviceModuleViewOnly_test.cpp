#include "device/DeviceModuleViewOnly.h"

#include "ViewOnlyFixture.h"
#include "codec/TextCodecs.h"
#include "device/ViewOnlyStore.h"

#include <tamberlib/LibraryVersionSettings.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <thread>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using tamber::DeviceModuleViewOnly;

constexpr uint16_t kLocked = EC_SECURITY_CONDITION_NOT_SATISFIED;

const uint8_t* Pw(const char* text)
{
    return reinterpret_cast<const uint8_t*>(text);
}

uint16_t Len(const char* text)
{
    return uint16_t(std::strlen(text));
}

struct ListedWallet {
    uint32_t type;
    uint16_t status;
    uint8_t passId;
    std::string address;
    std::string userData;
    std::string extra;
    bool operator==(const ListedWallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ListedWallet& w)
{
    return out << std::hex << w.type << std::dec << " " << w.status << " " << w.address << " [" << w.userData
               << "] [" << w.extra << "]";
}

// Reads the packed wallet-list records.
std::vector<ListedWallet> ReadRecords(const std::vector<uint8_t>& bytes)
{
    std::vector<ListedWallet> out;
    size_t at = 0;
    auto u16 = [&](size_t p) { return uint16_t(bytes[p] | bytes[p + 1] << 8); };
    while (at + 14 <= bytes.size()) {
        ListedWallet w;
        w.type
            = uint32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24);
        w.status = u16(at + 4);
        w.passId = bytes[at + 6];
        EXPECT_EQ(bytes[at + 7], 0);
        const size_t a = u16(at + 8), d = u16(at + 10), u = u16(at + 12);
        const auto text = [&](size_t from, size_t n) {
            return std::string(
                bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + n));
        };
        w.address = text(at + 14, a);
        w.userData = text(at + 14 + a, u);
        w.extra = text(at + 14 + a + u, d - u);
        out.push_back(w);
        at += 14 + a + d;
    }
    EXPECT_EQ(at, bytes.size());
    return out;
}

class ViewOnlyDevice : public ktest::TemporaryDataHome {
protected:
    std::unique_ptr<DeviceModuleViewOnly> Make(const std::string& name = "deviceSnapShot")
    {
        return std::make_unique<DeviceModuleViewOnly>(&core, nullptr, name, [this] { return now; });
    }

    // A device made fresh, unlocked with the password, as the core does it.
    std::unique_ptr<DeviceModuleViewOnly> Initialised(const char* password = "secret")
    {
        auto device = Make();
        EXPECT_EQ(device->InitViewOnly(hardwareId), EC_NO_ERROR);
        EXPECT_EQ(device->EnterGlobalPin(nullptr, 0), EC_NO_ERROR);
        EXPECT_EQ(device->ChangeWalletPassword(uint32_t(-1), "", nullptr, 0, Pw(password), Len(password)),
            EC_NO_ERROR);
        return device;
    }

    static uint16_t Import(DeviceModuleViewOnly& device, uint32_t type, std::string address,
        const char* userData = "", const char* extra = nullptr)
    {
        uint16_t length = uint16_t(address.size());
        return device.ImportWallet(
            type, nullptr, 0, Pw(userData), Len(userData), nullptr, 0, address.data(), &length, extra);
    }

    static std::vector<ListedWallet> List(
        DeviceModuleViewOnly& device, std::vector<uint32_t> types = { uint32_t(-2) }, uint32_t details = 3)
    {
        uint32_t length = 0;
        const uint16_t sizing
            = device.WalletsOfTypes(types.data(), uint16_t(types.size()), details, nullptr, &length);
        EXPECT_TRUE(sizing == EC_WRONG_LENGTH || (sizing == EC_WRONG_PARAMETER_VALUE && length == 0))
            << std::hex << sizing;
        std::vector<uint8_t> buffer(std::max<uint32_t>(length, 1)); // a buffer even for an empty list
        EXPECT_EQ(
            device.WalletsOfTypes(types.data(), uint16_t(types.size()), details, buffer.data(), &length),
            EC_NO_ERROR);
        buffer.resize(length);
        return ReadRecords(buffer);
    }

    std::string DeviceFile() const { return Slurp(DeviceFolder() / "deviceSnapShot.ini"); }

    ktest::TestCore core;
    std::chrono::system_clock::time_point now{ std::chrono::seconds(1700000000) };
    const std::vector<uint8_t> hardwareId = std::vector<uint8_t>(32, 0x5A);
};

TEST_F(ViewOnlyDevice, FreshDeviceWithoutFile)
{
    auto device = Make();
    EXPECT_TRUE(device->Ready());
    EXPECT_TRUE(device->ViewOnly());
    EXPECT_EQ(device->Path(), "deviceSnapShot");
    const firmwareVersionS version = device->FirmwareVersion();
    EXPECT_EQ(std::string(KETTARA_LIBRARY_VERSION), "3.303.2026.0714");
    EXPECT_EQ(version.major, 3);
    EXPECT_EQ(version.minor, 3);
    EXPECT_EQ(version.revision, 3);
    EXPECT_EQ(version.year, 2026);
    EXPECT_EQ(version.month, 7);
    EXPECT_EQ(version.day, 14);
    EXPECT_EQ(version.protoMajor, 1);
    EXPECT_EQ(version.protoMinor, 2);
    EXPECT_TRUE(version.viewOnly);

    uint8_t name[64];
    uint16_t length = sizeof name;
    ASSERT_EQ(device->WalletUserData(0, nullptr, name, &length, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name), length), "Kettara Software device");

    const availableSpaceS space = device->AvailableSpace();
    EXPECT_EQ(space.free, 0u);
    EXPECT_EQ(space.complete, 0u);
    for (const char* password : { "", "secret", "x" })
        EXPECT_EQ(device->EnterGlobalPin(Pw(password), Len(password)), kLocked);
    EXPECT_FALSE(device->IsUnlocked());
    EXPECT_FALSE(fs::exists(DeviceFolder() / "deviceSnapShot.ini")) << "construction writes nothing";
}

TEST_F(ViewOnlyDevice, LockedOperationsAreRefused)
{
    auto device = Make();
    uint32_t types[4];
    uint16_t count = 4;
    const uint32_t all = uint32_t(-2);
    uint32_t length = 100;
    uint8_t buffer[100];
    uint16_t status = 0;
    std::vector<uint8_t> id;
    EXPECT_EQ(device->SavedWalletTypes(types, &count), kLocked);
    EXPECT_EQ(device->WalletsOfTypes(&all, 1, 3, buffer, &length), kLocked);
    EXPECT_EQ(Import(*device, WT_bitCoin, "1abc"), kLocked);
    EXPECT_EQ(device->CheckWalletPassword(0, nullptr, nullptr, 0), kLocked);
    EXPECT_EQ(device->ChangeWalletPassword(0, nullptr, nullptr, 0, Pw("a"), 1), kLocked);
    uint16_t small = 100;
    EXPECT_EQ(device->WalletUserData(WT_bitCoin, "1abc", buffer, &small, nullptr, nullptr), kLocked);
    EXPECT_EQ(device->SetWalletUserData(0, nullptr, Pw("n"), 1, nullptr), kLocked);
    EXPECT_EQ(device->WalletStatus(WT_bitCoin, "1abc", &status), kLocked);
    EXPECT_EQ(device->SetWalletStatus(WT_bitCoin, "1abc", 1, 1), kLocked);
    EXPECT_EQ(device->DeviceID(&id), kLocked);
    EXPECT_EQ(device->Backup(0, buffer, &length), kLocked);
    EXPECT_EQ(device->Restore(0, Pw("{}"), 2), kLocked);
}

TEST_F(ViewOnlyDevice, InformationLists)
{
    auto device = Make();
    struct Case {
        const char* name;
        std::function<uint16_t(uint8_t*, uint16_t*)> call;
        std::vector<uint8_t> ids;
    };
    const Case cases[] = {
        { "public key protocols", [&](uint8_t* i, uint16_t* c) { return device->PublicKeyProtocols(i, c); },
            { 0, 1 } },
        { "hashing algorithms", [&](uint8_t* i, uint16_t* c) { return device->HashingAlgorithms(i, c); },
            { 0, 6, 1, 2, 3, 4, 5, 7, 8 } },
        { "symmetric algorithms", [&](uint8_t* i, uint16_t* c) { return device->SymmetricAlgorithms(i, c); },
            { 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(nullptr, nullptr), EC_WRONG_DATA);
        uint16_t count = 0;
        EXPECT_EQ(c.call(nullptr, &count), EC_WRONG_LENGTH);
        EXPECT_EQ(count, c.ids.size());
        EXPECT_EQ(c.call(nullptr, &count), EC_WRONG_PARAMETER_VALUE);
        std::vector<uint8_t> ids(count);
        ASSERT_EQ(c.call(ids.data(), &count), EC_NO_ERROR);
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_EQ(device->ExchangeSignatureTypes(), (std::vector<int32_t>{ 0, 1, 2, 3 }));

    uint16_t count = 0;
    EXPECT_EQ(device->WalletTypes(nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->WalletTypes(nullptr, &count), EC_WRONG_LENGTH);
    std::vector<uint32_t> types(count);
    ASSERT_EQ(device->WalletTypes(types.data(), &count), EC_NO_ERROR);
    EXPECT_EQ(types, core.types);

    uint8_t address[8];
    count = 8;
    ASSERT_EQ(device->WalletAddressTypes(WT_bitCoin, address, &count), EC_NO_ERROR);
    EXPECT_EQ(std::vector<uint8_t>(address, address + count), (std::vector<uint8_t>{ 2, 3, 4 }));
    count = 1;
    EXPECT_EQ(device->WalletAddressTypes(WT_bitCoin, address, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(device->WalletAddressTypes(WT_ripple, address, &count), EC_WRONG_PARAMETER_VALUE) << "no rules";
    EXPECT_EQ(device->WalletAddressTypes(WT_bitCoin, address, nullptr), EC_WRONG_PARAMETER_VALUE);

    uint32_t inputs = 0;
    EXPECT_EQ(device->MaxInputsForOutputs(WT_bitCoin, 2, &inputs), EC_NO_ERROR);
    EXPECT_EQ(inputs, 0xFFFFFFFFu);
    EXPECT_EQ(device->MaxInputsForOutputs(WT_bitCoin, 2, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(ViewOnlyDevice, RefusedOperations)
{
    auto device = Initialised();
    char address[64] = {};
    uint16_t length = sizeof address;
    uint32_t id = 0;
    EXPECT_EQ(device->GenerateWallet(WT_bitCoin, Pw("p"), 1, nullptr, 0, address, &length, nullptr), kLocked);
    EXPECT_EQ(device->RemoveWallet(WT_bitCoin, "1abc", Pw("p"), 1), kLocked);
    EXPECT_EQ(
        device->CopyWalletToType(WT_ethereum, WT_polygon, "0x1", Pw("p"), 1, address, &length), kLocked);
    EXPECT_EQ(device->DisplayPrivateKey(WT_bitCoin, "1abc", Pw("p"), 1), kLocked);
    EXPECT_EQ(device->DisplayAddress(WT_bitCoin, "1abc", nullptr), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(device->DeviceDataAdd(0, Pw("cert"), 4, &id), kLocked);
    EXPECT_EQ(device->DeviceDataRemove(0, 1), kLocked);
    uint8_t buffer[16];
    uint32_t size = sizeof buffer;
    EXPECT_EQ(device->Backup(1, buffer, &size), kLocked) << "no card to back up to";
    std::vector<uint8_t> transaction{ 1, 2 }, signature;
    std::vector<std::string> names;
    std::vector<eraseResultS> results;
    EXPECT_EQ(device->GenerateTransaction(
                  WT_bitCoin, "1abc", Pw("p"), 1, &transaction, uint256_t(1), nullptr, nullptr),
        kLocked);
    EXPECT_EQ(transaction, (std::vector<uint8_t>{ 1, 2 }));
    EXPECT_EQ(device->SignData(WT_bitCoin, 0, "1abc", Pw("p"), 1, &transaction, &signature), kLocked);
    EXPECT_EQ(device->AvailableBackups(&names), kLocked);
    EXPECT_EQ(device->EraseBackups(names, &results), kLocked);
    EXPECT_EQ(device->UpdateFirmware(Pw("x"), 1), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(device->FormatSDCard(), EC_INS_NOT_SUPPORTED);
}

TEST_F(ViewOnlyDevice, InitialisedFile)
{
    auto device = Make();
    ASSERT_EQ(device->InitViewOnly(hardwareId), EC_NO_ERROR);
    EXPECT_FALSE(device->IsUnlocked()) << "the core unlocks it next";
    EXPECT_EQ(DeviceFile(),
        R"({"general":{"userData":""},"passId":0,"kettaras":"E27PGLXQZJECSZEUGK4QLSTWFULSM7JD","uniqueID":")"
            + tamber::HexEncode(hardwareId, false) + R"(","deviceData":[]})");
    ASSERT_EQ(device->EnterGlobalPin(nullptr, 0), EC_NO_ERROR);
    EXPECT_TRUE(List(*device).empty());
    const uint32_t all = uint32_t(-2);
    uint32_t length = 7;
    EXPECT_EQ(device->WalletsOfTypes(&all, 1, 3, nullptr, &length), EC_WRONG_PARAMETER_VALUE)
        << "an empty list still needs a buffer";
    EXPECT_EQ(length, 0u);
}

TEST_F(ViewOnlyDevice, InitialiseImportListSaveReload)
{
    {
        auto device = Initialised("secret");
        EXPECT_TRUE(device->IsUnlocked());
        EXPECT_TRUE(List(*device).empty());
        EXPECT_EQ(Import(*device, WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "savings"), EC_NO_ERROR);
        EXPECT_EQ(Import(*device, WT_ethErc20Custom, "0xAbC", "", R"({"k":"v","n":5})"), EC_NO_ERROR);
        EXPECT_EQ(
            Import(*device, WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT"), EC_DF_NAME_ALREADY_EXISTS);
        EXPECT_EQ(Import(*device, WT_ethereum, "0xAbC"), EC_DF_NAME_ALREADY_EXISTS)
            << "tokens live on their chain";
        EXPECT_EQ(Import(*device, WT_velas, "0xAbC"), EC_NO_ERROR) << "the same address on another chain";
        EXPECT_EQ(device->SetWalletUserData(uint32_t(-1), "", Pw("Ledger copy"), Len("Ledger copy"), nullptr),
            EC_NO_ERROR);

        const std::vector<ListedWallet> expected{
            { WT_bitCoin, 0, 0, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "savings", "" },
            { WT_ethereum, 0, 0, "0xAbC", "", R"({ "k": "v" })" },
            { WT_velas, 0, 0, "0xAbC", "", "" },
        };
        EXPECT_EQ(List(*device), expected);
    }
    struct stat info { };
    ASSERT_EQ(::stat((DeviceFolder() / "deviceSnapShot.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string saved = DeviceFile();

    auto reloaded = Make();
    EXPECT_FALSE(reloaded->IsUnlocked());
    EXPECT_EQ(reloaded->EnterGlobalPin(Pw("wrong"), 5), kLocked);
    EXPECT_EQ(reloaded->EnterGlobalPin(nullptr, 0), kLocked) << "the empty password was replaced";
    ASSERT_EQ(reloaded->EnterGlobalPin(Pw("secret"), 6), EC_NO_ERROR);
    const std::vector<ListedWallet> afterReload{
        { WT_bitCoin, 2, 0, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "savings", "" },
        { WT_ethereum, 2, 0, "0xAbC", "", R"({ "k": "v" })" },
        { WT_velas, 2, 0, "0xAbC", "", "" },
    };
    EXPECT_EQ(List(*reloaded), afterReload) << "stored wallets come back secure";
    std::vector<uint8_t> id;
    ASSERT_EQ(reloaded->DeviceID(&id), EC_NO_ERROR);
    EXPECT_EQ(id, hardwareId);
    uint8_t name[32];
    uint16_t length = sizeof name;
    ASSERT_EQ(reloaded->WalletUserData(0, "", name, &length, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name), length), "Ledger copy");

    // A change that changes nothing saves the same bytes.
    ASSERT_EQ(
        reloaded->SetWalletUserData(0, nullptr, Pw("Ledger copy"), Len("Ledger copy"), nullptr), EC_NO_ERROR);
    EXPECT_EQ(DeviceFile(), saved);
}

TEST_F(ViewOnlyDevice, ImportArguments)
{
    auto device = Initialised();
    uint16_t length = 4;
    char address[] = "1abc";
    EXPECT_EQ(device->ImportWallet(WT_ripple, nullptr, 0, nullptr, 0, nullptr, 0, address, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE)
        << "no rules";
    EXPECT_EQ(device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, &length, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, nullptr, 0, address, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Import(*device, WT_bitCoin, "1abc", "", R"({"bad":"x"})"), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(List(*device).empty());

    // The address ends at the length or the first NUL; user data is cut at 32 bytes.
    char longer[] = "1abcdef";
    length = 4;
    const std::string userData(40, 'u');
    ASSERT_EQ(device->ImportWallet(
                  WT_bitCoin, Pw("p"), 1, Pw(userData.c_str()), 40, Pw("k"), 1, longer, &length, "not json"),
        EC_NO_ERROR);
    EXPECT_EQ(length, 4) << "left as given";
    char withNul[] = "1x\0yz";
    length = 5;
    ASSERT_EQ(device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, nullptr, 0, withNul, &length, ""),
        EC_NO_ERROR);
    const std::vector<ListedWallet> listed = List(*device);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].address, "1abc");
    EXPECT_EQ(listed[0].userData, std::string(32, 'u'));
    EXPECT_EQ(listed[1].address, "1x");
}

TEST_F(ViewOnlyDevice, ListingByTypeAndDetails)
{
    auto device = Initialised();
    ASSERT_EQ(Import(*device, WT_bitCoin, "1a", "ud", R"({"x":"y"})"), EC_NO_ERROR);
    ASSERT_EQ(Import(*device, WT_ethereum, "0x01"), EC_NO_ERROR);
    ASSERT_EQ(Import(*device, WT_velas, "0x02"), EC_NO_ERROR);

    const auto addresses = [](const std::vector<ListedWallet>& list) {
        std::vector<std::string> out;
        for (const ListedWallet& w : list)
            out.push_back(w.address);
        return out;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(addresses(List(*device, { uint32_t(WT_ethErc20Custom) })), Texts{ "0x01" })
        << "a token lists its chain";
    EXPECT_EQ(addresses(List(*device, { WT_bitCoin, uint32_t(WT_velas) })), (Texts{ "1a", "0x02" }));
    EXPECT_EQ(addresses(List(*device, { WT_ripple })), Texts{});
    EXPECT_EQ(addresses(List(*device, { WT_bitCoin, uint32_t(-2), WT_ripple })).size(), 3u)
        << "-2 ends the walk";

    const std::vector<ListedWallet> bare = List(*device, { WT_bitCoin }, 0);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].userData, "");
    EXPECT_EQ(bare[0].extra, "");
    EXPECT_EQ(List(*device, { WT_bitCoin }, 1)[0].userData, "ud");
    EXPECT_EQ(List(*device, { WT_bitCoin }, 1)[0].extra, "");
    EXPECT_EQ(List(*device, { WT_bitCoin }, 2)[0].extra, R"({ "x": "y" })");
    EXPECT_EQ(List(*device, { WT_bitCoin }, 2)[0].userData, "");

    const uint32_t all = uint32_t(-2);
    uint32_t length = 0;
    EXPECT_EQ(device->WalletsOfTypes(nullptr, 1, 3, nullptr, &length), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->WalletsOfTypes(&all, 1, 3, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->WalletsOfTypes(&all, 1, 3, nullptr, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(device->WalletsOfTypes(&all, 1, 3, nullptr, &length), EC_WRONG_PARAMETER_VALUE)
        << "enough room, no buffer";
}

TEST_F(ViewOnlyDevice, VelasWalletsInEitherForm)
{
    auto device = Initialised();
    ASSERT_EQ(Import(*device, WT_velas, "0xabcd"), EC_NO_ERROR);
    EXPECT_EQ(List(*device)[0].address, "0xabcd") << "listed in the chain form";
    uint16_t status = 0;
    EXPECT_EQ(device->WalletStatus(WT_velas, "Vabcd", &status), EC_NO_ERROR) << "the legacy form finds it";
    EXPECT_EQ(device->WalletStatus(WT_velas, "0xABCD", &status), EC_NO_ERROR) << "letter case does not count";
    EXPECT_EQ(device->SetWalletStatus(WT_velas, "VABCD", 5, 7), EC_NO_ERROR);
    EXPECT_EQ(device->WalletStatus(WT_velas, "0xabcd", &status), EC_NO_ERROR);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(device->WalletStatus(WT_velas, "0xabce", &status), EC_RECORD_NOT_FOUND);
}

TEST_F(ViewOnlyDevice, StatusBits)
{
    auto device = Initialised();
    ASSERT_EQ(Import(*device, WT_bitCoin, "1Abc"), EC_NO_ERROR);
    uint16_t status = 99;
    ASSERT_EQ(device->WalletStatus(WT_bitCoin, "1aBC", &status), EC_NO_ERROR);
    EXPECT_EQ(status, 0) << "imported wallets start at 0";
    struct Step {
        uint16_t bits, mask, expected;
    };
    for (const Step& s : { Step{ 7, 2, 2 }, Step{ 5, 7, 5 }, Step{ 0, 1, 4 }, Step{ 0xFFFF, 0xFFF8, 4 } }) {
        ASSERT_EQ(device->SetWalletStatus(WT_bitCoin, "1Abc", s.bits, s.mask), EC_NO_ERROR);
        ASSERT_EQ(device->WalletStatus(WT_bitCoin, "1Abc", &status), EC_NO_ERROR);
        EXPECT_EQ(status, s.expected) << s.bits << "/" << s.mask;
    }
    EXPECT_EQ(device->WalletStatus(WT_bitCoin, "", &status), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->WalletStatus(WT_bitCoin, "1Abc", nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->WalletStatus(WT_ripple, "1Abc", &status), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->WalletStatus(WT_ethereum, "1Abc", &status), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(device->SetWalletStatus(WT_bitCoin, nullptr, 1, 1), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->SetWalletStatus(WT_bitCoin, "1nothere", 1, 1), EC_RECORD_NOT_FOUND);

    device.reset();
    auto reloaded = Make();
    ASSERT_EQ(reloaded->EnterGlobalPin(Pw("secret"), 6), EC_NO_ERROR);
    ASSERT_EQ(reloaded->WalletStatus(WT_bitCoin, "1Abc", &status), EC_NO_ERROR);
    EXPECT_EQ(status, 2) << "status bits are not stored";
}

TEST_F(ViewOnlyDevice, WalletUserData)
{
    auto device = Initialised();
    ASSERT_EQ(Import(*device, WT_bitCoin, "1abc", "ud!", R"({"a":"b"})"), EC_NO_ERROR);
    uint8_t buffer[64];
    uint16_t total = 0;
    uint16_t userLength = 77;
    uint8_t passId = 9;
    EXPECT_EQ(
        device->WalletUserData(WT_bitCoin, "1ABC", buffer, &total, &userLength, &passId), EC_WRONG_LENGTH);
    EXPECT_EQ(total, 3 + std::strlen(R"({ "a": "b" })"));
    EXPECT_EQ(userLength, 77) << "not written on a short buffer";
    ASSERT_EQ(device->WalletUserData(WT_bitCoin, "1ABC", buffer, &total, &userLength, &passId), EC_NO_ERROR);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), total), R"(ud!{ "a": "b" })");
    EXPECT_EQ(userLength, 3);
    EXPECT_EQ(passId, 0);

    total = sizeof buffer;
    ASSERT_EQ(device->WalletUserData(WT_bitCoin, "1abc", buffer, &total, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(total, 3) << "without an offset pointer, no extra fields";

    total = sizeof buffer;
    EXPECT_EQ(device->WalletUserData(WT_bitCoin, "1abc", buffer, nullptr, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->WalletUserData(WT_ripple, "1abc", buffer, &total, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        device->WalletUserData(WT_bitCoin, "1abd", buffer, &total, nullptr, nullptr), EC_RECORD_NOT_FOUND);

    // The device's own user data: a setter with a wallet named is refused; 32 bytes at most.
    EXPECT_EQ(device->SetWalletUserData(WT_bitCoin, "1abc", Pw("x"), 1, nullptr), kLocked);
    const std::string name(40, 'n');
    ASSERT_EQ(device->SetWalletUserData(uint32_t(-1), nullptr, Pw(name.c_str()), 40, nullptr), EC_NO_ERROR);
    total = 0;
    EXPECT_EQ(device->WalletUserData(0, nullptr, buffer, &total, nullptr, nullptr), EC_WRONG_LENGTH);
    EXPECT_EQ(total, 32);
    ASSERT_EQ(device->ForgetGlobalPin(), EC_NO_ERROR);
    total = sizeof buffer;
    EXPECT_EQ(device->WalletUserData(0, nullptr, buffer, &total, &userLength, nullptr), EC_NO_ERROR)
        << "never locked";
    EXPECT_EQ(userLength, 32);
}

TEST_F(ViewOnlyDevice, Passwords)
{
    auto device = Initialised("one");
    EXPECT_EQ(device->CheckWalletPassword(uint32_t(-1), "", Pw("one"), 3), EC_NO_ERROR);
    EXPECT_EQ(device->CheckWalletPassword(uint32_t(-1), "", Pw("two"), 3), kLocked);
    EXPECT_EQ(device->CheckWalletPassword(WT_bitCoin, "1abc", Pw("one"), 3), kLocked)
        << "wallets have no password";
    EXPECT_EQ(device->ChangeWalletPassword(uint32_t(-1), "", Pw("bad"), 3, Pw("two"), 3), kLocked);
    EXPECT_EQ(device->ChangeWalletPassword(WT_bitCoin, "1abc", Pw("one"), 3, Pw("two"), 3), kLocked);
    ASSERT_EQ(Import(*device, WT_bitCoin, "1abc"), EC_NO_ERROR);
    ASSERT_EQ(device->ChangeWalletPassword(uint32_t(-1), nullptr, Pw("one"), 3, Pw("two"), 3), EC_NO_ERROR);
    EXPECT_TRUE(device->IsUnlocked());
    EXPECT_EQ(device->CheckWalletPassword(uint32_t(-1), nullptr, Pw("two"), 3), EC_NO_ERROR);
    EXPECT_NE(DeviceFile().find(R"("passId":2)"), std::string::npos) << "initialisation and this change";

    device.reset();
    auto reloaded = Make();
    EXPECT_EQ(reloaded->EnterGlobalPin(Pw("one"), 3), kLocked);
    ASSERT_EQ(reloaded->EnterGlobalPin(Pw("two"), 3), EC_NO_ERROR);
    EXPECT_EQ(List(*reloaded).size(), 1u) << "the list was encrypted again under the new password";
}

TEST_F(ViewOnlyDevice, Channels)
{
    auto device = Initialised();
    EXPECT_EQ(device->CurrentChannel(), 0);
    EXPECT_EQ(device->GenerateChannel(nullptr), EC_WRONG_PARAMETER_VALUE);
    int32_t channel = 0;
    ASSERT_EQ(device->GenerateChannel(&channel), EC_NO_ERROR);
    EXPECT_EQ(channel, 1);
    EXPECT_EQ(device->CurrentChannel(), 0) << "the current channel stays";
    EXPECT_EQ(device->SelectChannel(7), EC_UNKNOWN_CHANNEL);
    ASSERT_EQ(device->SelectChannel(1), EC_NO_ERROR);
    EXPECT_FALSE(device->IsUnlocked()) << "new channels are locked";
    ASSERT_EQ(device->EnterGlobalPin(Pw("secret"), 6), EC_NO_ERROR);
    ASSERT_EQ(device->SelectChannel(0), EC_NO_ERROR);
    ASSERT_EQ(device->ForgetGlobalPin(), EC_NO_ERROR);
    EXPECT_FALSE(device->IsUnlocked());
    ASSERT_EQ(device->SelectChannel(1), EC_NO_ERROR);
    EXPECT_TRUE(device->IsUnlocked()) << "forgetting on channel 0 leaves channel 1 unlocked";
    const availableSpaceS space = device->AvailableSpace();
    EXPECT_EQ(space.free, 2147483647u);
    EXPECT_EQ(space.complete, 2147483647u);

    int32_t second = 0;
    ASSERT_EQ(device->GenerateChannel(&second), EC_NO_ERROR);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(device->TerminateChannel(0), EC_UNKNOWN_CHANNEL);
    EXPECT_EQ(device->TerminateChannel(9), EC_UNKNOWN_CHANNEL);
    ASSERT_EQ(device->TerminateChannel(1), EC_NO_ERROR);
    EXPECT_EQ(device->CurrentChannel(), 0) << "terminating the current channel selects channel 0";
    EXPECT_EQ(device->SelectChannel(1), EC_UNKNOWN_CHANNEL);
}

TEST_F(ViewOnlyDevice, IdentityAndSeed)
{
    auto device = Initialised();
    EXPECT_EQ(device->DeviceID(nullptr), EC_WRONG_PARAMETER_VALUE);
    std::vector<uint8_t> id;
    ASSERT_EQ(device->DeviceID(&id), EC_NO_ERROR);
    EXPECT_EQ(id, hardwareId);
    ASSERT_EQ(device->ForgetGlobalPin(), EC_NO_ERROR);
    EXPECT_EQ(device->ResetRNGSeed(), EC_NO_ERROR) << "never locked";
    ASSERT_EQ(device->EnterGlobalPin(Pw("secret"), 6), EC_NO_ERROR);
    ASSERT_EQ(device->DeviceID(&id), EC_NO_ERROR);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, hardwareId);
}

TEST_F(ViewOnlyDevice, ExchangeOrderIds)
{
    auto device = Make();
    char id[8];
    uint32_t length = 8;
    const std::array<char, 8> exchange{ 'C', 'H', 'G', 'N', 'O', 'W', '0', '1' };
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        length = 8;
        ASSERT_EQ(device->CreateExchangeTransactionID(
                      exchange, "BTC", "ETH", uint256_t(1000), "1from", "0xto", "1refund", id, &length),
            EC_NO_ERROR);
        EXPECT_EQ(length, 8u);
        const std::string text(id, 8);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            << text;
        EXPECT_TRUE(seen.insert(text).second) << "ids within 120 seconds differ";
        now += std::chrono::milliseconds(100);
    }
    length = 7;
    EXPECT_EQ(
        device->CreateExchangeTransactionID(exchange, "BTC", "ETH", uint256_t(1), "a", "b", "c", id, &length),
        EC_WRONG_LENGTH);
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(device->CreateExchangeTransactionID(
                  exchange, "BTC", "ETH", uint256_t(1), "a", "b", "c", nullptr, &length),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        device->CreateExchangeTransactionID(exchange, "BTC", "ETH", uint256_t(1), "a", "b", "c", id, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->CreateExchangeTransactionID(
                  exchange, "NOPE!", "ETH", uint256_t(1), "a", "b", "c", id, &length),
        EC_WRONG_PARAMETER_VALUE);
}

TEST_F(ViewOnlyDevice, DeviceDataFromTheFile)
{
    Spit(DeviceFolder() / "deviceSnapShot.ini",
        R"({"general":{},"deviceData":[{"type":"CERT0000","ID":5,"data":"MNSXE5A="},{"type":"CERT0000","ID":4294967295,"data":""}]})");
    auto device = Make();
    std::vector<deviceDataItemS> items{ { 0, 1, {} } };
    EXPECT_EQ(device->DeviceDataList(1, &items), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->DeviceDataList(0, nullptr), EC_WRONG_PARAMETER_VALUE);
    ASSERT_EQ(device->DeviceDataList(0, &items), EC_NO_ERROR) << "never locked";
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].type, 0);
    EXPECT_EQ(items[0].id, 5u);
    EXPECT_EQ(items[0].data, (std::vector<uint8_t>{ 'c', 'e', 'r', 't' }));
    EXPECT_EQ(items[1].id, 0xFFFFFFFFu);
    EXPECT_TRUE(items[1].data.empty());
}

TEST_F(ViewOnlyDevice, SavedWalletTypes)
{
    auto device = Initialised();
    ASSERT_EQ(Import(*device, WT_ethErc20Custom, "0x01"), EC_NO_ERROR);
    ASSERT_EQ(Import(*device, WT_bitCoin, "1a"), EC_NO_ERROR);
    uint16_t count = 0;
    EXPECT_EQ(device->SavedWalletTypes(nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->SavedWalletTypes(nullptr, &count), EC_WRONG_LENGTH);
    std::vector<uint32_t> types(count);
    ASSERT_EQ(device->SavedWalletTypes(types.data(), &count), EC_NO_ERROR);
    // The chains with wallets and their token types, by unsigned value.
    EXPECT_EQ(
        types, (std::vector<uint32_t>{ WT_bitCoin, WT_ethereum, WT_ethErc20Custom, WT_ethErc721Custom }));
}

TEST_F(ViewOnlyDevice, BackupAndRestoreUnderTheSamePassword)
{
    auto device = Initialised();
    ASSERT_EQ(Import(*device, WT_bitCoin, "1keep"), EC_NO_ERROR);
    uint32_t length = 0;
    ASSERT_EQ(device->Backup(0, nullptr, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(device->Backup(0, nullptr, &length), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(device->Backup(0, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    std::string backup(length, '\0');
    ASSERT_EQ(device->Backup(0, reinterpret_cast<uint8_t*>(backup.data()), &length), EC_NO_ERROR);
    EXPECT_EQ(backup, DeviceFile()) << "the backup is the file document";

    ASSERT_EQ(Import(*device, WT_bitCoin, "1later"), EC_NO_ERROR);
    const std::string withMark = "\xEF\xBB\xBF" + backup;
    ASSERT_EQ(
        device->Restore(0, reinterpret_cast<const uint8_t*>(withMark.data()), uint32_t(withMark.size())),
        EC_NO_ERROR);
    EXPECT_TRUE(device->IsUnlocked()) << "the current password opens the restored list";
    const std::vector<ListedWallet> listed = List(*device);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].address, "1keep");
    EXPECT_EQ(DeviceFile(), backup);
}

TEST_F(ViewOnlyDevice, RestoreKeepsAListOfAnotherPassword)
{
    std::string backup;
    {
        auto other = Initialised("other");
        ASSERT_EQ(Import(*other, WT_ethereum, "0xfromBackup"), EC_NO_ERROR);
        uint32_t length = 4096;
        backup.resize(length);
        ASSERT_EQ(other->Backup(0, reinterpret_cast<uint8_t*>(backup.data()), &length), EC_NO_ERROR);
        backup.resize(length);
    }
    auto device = Initialised("mine");
    ASSERT_EQ(Import(*device, WT_bitCoin, "1mine"), EC_NO_ERROR);
    ASSERT_EQ(device->Restore(0, reinterpret_cast<const uint8_t*>(backup.data()), uint32_t(backup.size())),
        EC_NO_ERROR);
    EXPECT_FALSE(device->IsUnlocked()) << "locked until the backup's password is entered";
    EXPECT_EQ(Import(*device, WT_bitCoin, "1lost"), kLocked) << "nothing can overwrite the restored list";
    EXPECT_EQ(DeviceFile(), backup) << "the file keeps the restored, still encrypted list";

    auto reloaded = Make();
    EXPECT_EQ(reloaded->EnterGlobalPin(Pw("mine"), 4), kLocked);
    ASSERT_EQ(reloaded->EnterGlobalPin(Pw("other"), 5), EC_NO_ERROR);
    EXPECT_EQ(List(*reloaded)[0].address, "0xfromBackup");
    ASSERT_EQ(device->EnterGlobalPin(Pw("other"), 5), EC_NO_ERROR);
    EXPECT_EQ(List(*device)[0].address, "0xfromBackup");
}

TEST_F(ViewOnlyDevice, CorruptRestoreKeepsTheState)
{
    auto device = Initialised();
    ASSERT_EQ(Import(*device, WT_bitCoin, "1keep"), EC_NO_ERROR);
    const std::string before = DeviceFile();
    uint32_t length = 4096;
    std::string good(length, '\0');
    ASSERT_EQ(device->Backup(0, reinterpret_cast<uint8_t*>(good.data()), &length), EC_NO_ERROR);
    good.resize(length);
    const std::string cases[] = {
        "", "not json", good.substr(0, good.size() / 2), // truncated
        R"({"kettaras":"AAAA"})", // no "general"
        R"({"general":{},"kettaras":["x"]})", // no list that could be opened
        R"({"general":{}})",
        R"({"general":{},"kettaras":"AAAAAAAA"})", // 5 bytes
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(device->Restore(0, reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size())),
            EC_WRONG_DATA)
            << text;
        EXPECT_TRUE(device->IsUnlocked());
        EXPECT_EQ(List(*device).size(), 1u);
        EXPECT_EQ(DeviceFile(), before);
    }
    EXPECT_EQ(device->Restore(0, nullptr, 5), EC_WRONG_DATA);
}

TEST_F(ViewOnlyDevice, RestoreFromANamedBackup)
{
    auto device = Initialised();
    uint32_t length = 4096;
    std::string backup(length, '\0');
    ASSERT_EQ(Import(*device, WT_bitCoin, "1named"), EC_NO_ERROR);
    ASSERT_EQ(device->Backup(0, reinterpret_cast<uint8_t*>(backup.data()), &length), EC_NO_ERROR);
    backup.resize(length);
    Spit(Folder() / "SWBackup" / "saved.json", backup);
    Spit(home / "outside.json", backup);
    ASSERT_EQ(Import(*device, WT_bitCoin, "1other"), EC_NO_ERROR);

    const auto restore = [&](const std::string& name) {
        return device->Restore(1, reinterpret_cast<const uint8_t*>(name.data()), uint32_t(name.size()));
    };
    for (const std::string& name : { std::string(""), std::string("\0x", 2), std::string("missing.json"),
             std::string("../../../outside.json"), std::string("saved.json\0", 11),
             std::string("/etc/passwd") })
        EXPECT_EQ(restore(name), EC_WRONG_DATA) << name;
    EXPECT_EQ(List(*device).size(), 2u);
    ASSERT_EQ(restore("saved.json"), EC_NO_ERROR);
    ASSERT_EQ(List(*device).size(), 1u);
    EXPECT_EQ(List(*device)[0].address, "1named");
}

TEST_F(ViewOnlyDevice, FailedSaveIsReportedAndChangesNothing)
{
    auto device = Initialised("secret");
    ASSERT_EQ(Import(*device, WT_bitCoin, "1first"), EC_NO_ERROR);
    const std::string before = DeviceFile();

    uint16_t imported = 0, changed = 0, named = 0, status = 0, initialised = 0;
    {
        ktest::FullDisk full(0);
        imported = Import(*device, WT_bitCoin, "1second");
        changed = device->ChangeWalletPassword(uint32_t(-1), "", Pw("secret"), 6, Pw("new"), 3);
        named = device->SetWalletUserData(0, "", Pw("renamed"), 7, nullptr);
        status = device->SetWalletStatus(WT_bitCoin, "1first", 1, 1);
        initialised = device->InitViewOnly({ 1, 2, 3 });
    }

    for (const uint16_t result : { imported, changed, named, status, initialised })
        EXPECT_EQ(result, EC_WRITE_ERROR);
    EXPECT_EQ(DeviceFile(), before) << "the old file survives";
    const std::vector<ListedWallet> listed = List(*device);
    ASSERT_EQ(listed.size(), 1u) << "the import did not happen";
    EXPECT_EQ(listed[0].status, 0);
    EXPECT_EQ(device->CheckWalletPassword(uint32_t(-1), "", Pw("secret"), 6), EC_NO_ERROR)
        << "the password stayed";
    std::vector<uint8_t> id;
    ASSERT_EQ(device->DeviceID(&id), EC_NO_ERROR);
    EXPECT_EQ(id, hardwareId);
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(DeviceFolder()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{ "deviceSnapShot.ini" }) << "no temporary file is left";

    // Once the disk has room again the same change goes through.
    EXPECT_EQ(Import(*device, WT_bitCoin, "1second"), EC_NO_ERROR);
}

TEST_F(ViewOnlyDevice, UnsafeNamesReachNoFile)
{
    Spit(home / "escape.ini", R"({"general":{"userData":"MNSXE5A="}})");
    for (const std::string& name :
        { std::string("../../../escape"), std::string("a/b"), std::string("x\0y", 3), std::string() }) {
        auto device = Make(name);
        EXPECT_EQ(device->FilePath(), "") << name;
        uint8_t buffer[64];
        uint16_t length = sizeof buffer;
        ASSERT_EQ(device->WalletUserData(0, nullptr, buffer, &length, nullptr, nullptr), EC_NO_ERROR);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), length), "Kettara Software device")
            << "nothing read";
        EXPECT_EQ(device->InitViewOnly(hardwareId), EC_WRITE_ERROR) << "and nothing written";
    }
    EXPECT_EQ(Slurp(home / "escape.ini"), R"({"general":{"userData":"MNSXE5A="}})");
}

TEST_F(ViewOnlyDevice, ConcurrentOperationsKeepTheFileWhole)
{
    auto device = Initialised();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                EXPECT_EQ(Import(*device, WT_bitCoin, "1t" + std::to_string(t) + "n" + std::to_string(i)),
                    EC_NO_ERROR);
                // One call: the list may grow between a sizing call and a second one.
                const uint32_t all = uint32_t(-2);
                std::vector<uint8_t> buffer(8192);
                uint32_t length = uint32_t(buffer.size());
                EXPECT_EQ(device->WalletsOfTypes(&all, 1, 3, buffer.data(), &length), EC_NO_ERROR);
                buffer.resize(length);
                EXPECT_GE(ReadRecords(buffer).size(), size_t(i + 1)) << "at least this thread's imports";
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(List(*device).size(), 100u);
    auto reloaded = Make();
    ASSERT_EQ(reloaded->EnterGlobalPin(Pw("secret"), 6), EC_NO_ERROR);
    EXPECT_EQ(List(*reloaded).size(), 100u);
}

} // namespace
