#include "device/DeviceModuleHW.h"

#include "DeviceModuleFixture.h"

#include <tamberlib/StatusWords.h>

#include <cstring>
#include <functional>
#include <future>
#include <thread>

namespace {

using emu::DeviceCommands;
using emu::ReplyKnob;
using tamber::DeviceModuleHW;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using DeviceTest = ktest::DeviceModuleTest;

std::vector<uint8_t> RecordBytes(const firmwareVersionS& record)
{
    std::vector<uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

const std::vector<uint8_t> kPreset{ 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0 };

TEST_F(DeviceTest, ConstructionSetsTheClock)
{
    DeviceModuleHW& d = Build();
    EXPECT_TRUE(d.Ready());
    EXPECT_FALSE(d.ViewOnly());
    EXPECT_EQ(d.Path(), path);
    EXPECT_EQ(d.CurrentChannel(), 0);
    EXPECT_EQ(d.ProtocolVersion(), 0u) << "nothing read yet";
    const auto clock = emulator->Requests(DeviceCommands::kSetDateTime);
    ASSERT_EQ(clock.size(), 1u);
    EXPECT_EQ(clock[0].data, ktest::Padded(ktest::Bytes(R"({"date":"2024-05-07", "time":"09:05:03"})")));
    EXPECT_EQ(commands.State()->clockDate, "2024-05-07");
    EXPECT_EQ(commands.State()->clockTime, "09:05:03");
    EXPECT_EQ(RecordBytes(d.FirmwareVersion()),
        (std::vector<uint8_t>{ 0x01, 0x02, 0x2C, 0x01, 0x07, 0x05, 0xE8, 0x07, 0x01, 0x02, 0x00, 0x00 }));
}

TEST_F(DeviceTest, RefusedClockStillReady)
{
    ReplyKnob refused;
    refused.status = 0x6985;
    commands.SetKnob(DeviceCommands::kSetDateTime, refused);
    EXPECT_TRUE(Build().Ready());
    EXPECT_EQ(Asked(DeviceCommands::kSetDateTime), 1u);
}

TEST_F(DeviceTest, NoHandshakeNotReady)
{
    emu::Faults faults;
    faults.wrongConfirmation = true;
    emulator->SetFaults(faults);
    DeviceModuleHW& d = Build();
    EXPECT_FALSE(d.Ready());
    EXPECT_EQ(Asked(DeviceCommands::kSetDateTime), 0u);
    EXPECT_EQ(RecordBytes(d.FirmwareVersion()), kPreset);
    EXPECT_EQ(Asked(DeviceCommands::kFirmwareVersion), 0u);
    uint16_t count = 4;
    uint8_t ids[4];
    EXPECT_EQ(d.HashingAlgorithms(ids, &count), EC_COMMAND_NOT_ACCEPTED);
}

// Both protocol generations: the version reply sets the sender's protocol, which picks the form
// of password fields.
TEST_F(DeviceTest, ProtocolVersions)
{
    struct Case {
        const char* protoVer;
        uint32_t protocol;
        const char* passwordMember;
    };
    for (const Case& c : { Case{ "1.0", 100, "\"password\":" }, Case{ "1.1", 101, "\"passwordHash\":" } }) {
        SCOPED_TRACE(c.protoVer);
        commands.State()->protoVer = c.protoVer;
        DeviceModuleHW& d = Build();
        ASSERT_TRUE(d.Ready());
        d.FirmwareVersion();
        EXPECT_EQ(d.ProtocolVersion(), c.protocol);
        const uint8_t password[] = { 'p', 'w' };
        EXPECT_EQ(d.Sender().PasswordField("password", password, 2).rfind(c.passwordMember, 0), 0u);
        device.reset();
        emulator->ClearRecords();
    }
}

TEST_F(DeviceTest, FirmwareVersionReplies)
{
    struct Case {
        const char* name;
        ReplyKnob knob;
        bool read;
    };
    const auto knob = [](std::function<void(ReplyKnob&)> f) {
        ReplyKnob k;
        f(k);
        return k;
    };
    const Case cases[] = {
        { "byte-order mark", knob([](ReplyKnob& k) { k.byteOrderMark = true; }), true },
        { "error status", knob([](ReplyKnob& k) { k.status = 0x6F00; }), false },
        { "not JSON", knob([](ReplyKnob& k) { k.notJson = true; }), false },
        { "no date", knob([](ReplyKnob& k) { k.dropMember = "date"; }), false },
        { "no type", knob([](ReplyKnob& k) { k.dropMember = "type"; }), false },
        { "no protoVer", knob([](ReplyKnob& k) { k.dropMember = "protoVer"; }), false },
        { "major a text", knob([](ReplyKnob& k) { k.mistypeMember = "major"; }), false },
        { "date a number", knob([](ReplyKnob& k) { k.mistypeMember = "date"; }), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        commands.SetKnob(DeviceCommands::kFirmwareVersion, c.knob);
        DeviceModuleHW& d = Build();
        const auto first = RecordBytes(d.FirmwareVersion());
        if (c.read) {
            EXPECT_EQ(first[0], 1);
            EXPECT_EQ(d.ProtocolVersion(), 101u);
        } else {
            EXPECT_EQ(first, kPreset);
            EXPECT_EQ(d.ProtocolVersion(), 0u);
        }
        // The next call asks again after a failure and reads the good reply; a read version stays.
        EXPECT_EQ(d.FirmwareVersion().major, 1);
        EXPECT_EQ(d.ProtocolVersion(), 101u);
        EXPECT_EQ(Asked(DeviceCommands::kFirmwareVersion), c.read ? 1u : 2u);
        d.FirmwareVersion();
        EXPECT_EQ(Asked(DeviceCommands::kFirmwareVersion), c.read ? 1u : 2u) << "kept once read";
        device.reset();
        emulator->ClearRecords();
    }
}

TEST_F(DeviceTest, VersionZeroIsNeverKept)
{
    {
        auto s = commands.State();
        s->major = 0;
        s->minor = 0;
        s->revision = 0;
    }
    DeviceModuleHW& d = Build();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d.FirmwareVersion().year, 2024);
    EXPECT_EQ(Asked(DeviceCommands::kFirmwareVersion), 3u);
}

TEST_F(DeviceTest, AvailableSpace)
{
    DeviceModuleHW& d = Build();
    availableSpaceS space = d.AvailableSpace();
    EXPECT_EQ(space.free, 1200000u);
    EXPECT_EQ(space.complete, 4000000u);
    commands.State()->freeSpace = 0xFFFFFFFFFFFFFFFFull;
    EXPECT_EQ(d.AvailableSpace().free, 0xFFFFFFFFFFFFFFFFull) << "asked anew";

    struct Case {
        const char* name;
        ReplyKnob knob;
    };
    ReplyKnob status, notJson, noFree, textComplete;
    status.status = 0x6982;
    notJson.notJson = true;
    noFree.dropMember = "free";
    textComplete.mistypeMember = "complete";
    for (const Case& c : { Case{ "status", status }, Case{ "not JSON", notJson }, Case{ "no free", noFree },
             Case{ "complete a text", textComplete } }) {
        SCOPED_TRACE(c.name);
        commands.SetKnob(DeviceCommands::kAvailableSpace, c.knob);
        space = d.AvailableSpace();
        EXPECT_EQ(space.free, 0u);
        EXPECT_EQ(space.complete, 0u);
    }
}

// The three cached id lists share their behaviour; each is run through the same cases.
struct IdListCommand {
    const char* name;
    uint8_t command;
    const char* member;
    std::vector<std::string> emu::DeviceState::*list;
    uint16_t (DeviceModuleHW::*operation)(uint8_t*, uint16_t*);
    std::vector<std::string> reply;
    std::vector<uint8_t> codes;
};

const IdListCommand kIdLists[] = {
    { "public-key protocols", DeviceCommands::kPkProtocols, "pkProtocols", &emu::DeviceState::pkProtocols,
        &DeviceModuleHW::PublicKeyProtocols, { "ED25519s", "ED25519S", "ECDSAsec" }, { 1, 0 } },
    { "hashing", DeviceCommands::kHashing, "hashingAlgorithms", &emu::DeviceState::hashingAlgorithms,
        &DeviceModuleHW::HashingAlgorithms, { "GROES512", "SHA3_256", "MD5_____", "SHA2_512", "BLAKE2B_" },
        { 7, 5, 6, 8 } },
    { "symmetric", DeviceCommands::kSymmetric, "symmetricalAlgorithms",
        &emu::DeviceState::symmetricalAlgorithms, &DeviceModuleHW::SymmetricAlgorithms,
        { "AES128_1", "AES256_1" }, { 0 } },
};

TEST_F(DeviceTest, IdListsCachedAndCounted)
{
    DeviceModuleHW& d = Build();
    for (const IdListCommand& c : kIdLists) {
        SCOPED_TRACE(c.name);
        commands.State().state.*c.list = c.reply;
        const auto n = uint16_t(c.codes.size());
        uint16_t count = 0;
        EXPECT_EQ((d.*c.operation)(nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
        EXPECT_EQ(Asked(c.command), 0u) << "a null count asks nothing";
        EXPECT_EQ((d.*c.operation)(nullptr, &count), EC_WRONG_LENGTH);
        EXPECT_EQ(count, n);
        count = n - 1;
        std::vector<uint8_t> ids(8, 0xEE);
        EXPECT_EQ((d.*c.operation)(ids.data(), &count), EC_WRONG_LENGTH);
        EXPECT_EQ(count, n);
        EXPECT_EQ(ids[0], 0xEE) << "nothing copied";
        count = 8;
        EXPECT_EQ((d.*c.operation)(nullptr, &count), EC_WRONG_PARAMETER_VALUE);
        EXPECT_EQ(count, n);
        count = 8;
        EXPECT_EQ((d.*c.operation)(ids.data(), &count), EC_NO_ERROR);
        EXPECT_EQ(std::vector<uint8_t>(ids.begin(), ids.begin() + count), c.codes);
        EXPECT_EQ(Asked(c.command), 1u) << "asked once, then answered from the cache";
        // A changed device list is not seen: the cache is never refreshed.
        commands.State().state.*c.list = { "nothing" };
        count = 8;
        EXPECT_EQ((d.*c.operation)(ids.data(), &count), EC_NO_ERROR);
        EXPECT_EQ(count, n);
    }
}

TEST_F(DeviceTest, IdListFailuresKeepTheCacheEmpty)
{
    emu::ReplyKnob bom;
    for (const IdListCommand& c : kIdLists) {
        DeviceModuleHW& d = Build();
        size_t asked = 0;
        for (const ktest::ListFailure& f : ktest::ListFailures(c.member, 0x6D00)) {
            SCOPED_TRACE(std::string(c.name) + ", " + f.name);
            commands.SetKnob(c.command, f.knob);
            uint16_t count = 8;
            uint8_t ids[8];
            EXPECT_EQ((d.*c.operation)(ids, &count), f.status);
            EXPECT_EQ(Asked(c.command), ++asked);
        }
        // No known id: an empty answer, asked again next time.
        commands.State().state.*c.list = { "UNKNOWN1" };
        uint16_t count = 8;
        uint8_t ids[8];
        EXPECT_EQ((d.*c.operation)(ids, &count), EC_NO_ERROR);
        EXPECT_EQ(count, 0);
        // A byte-order mark before the good reply.
        commands.State().state.*c.list = c.reply;
        bom.byteOrderMark = true;
        commands.SetKnob(c.command, bom);
        count = 8;
        EXPECT_EQ((d.*c.operation)(ids, &count), EC_NO_ERROR);
        EXPECT_EQ(std::vector<uint8_t>(ids, ids + count), c.codes);
        EXPECT_EQ(Asked(c.command), asked + 2);
        device.reset();
        emulator->ClearRecords();
    }
}

TEST_F(DeviceTest, ExchangeSignatureTypes)
{
    DeviceModuleHW& d = Build();
    ReplyKnob status;
    status.status = 0x6A88;
    commands.SetKnob(DeviceCommands::kExchangeSignatures, status);
    EXPECT_THAT(d.ExchangeSignatureTypes(), ::testing::IsEmpty());
    ReplyKnob notList;
    notList.mistypeMember = "exchangeSignatures";
    commands.SetKnob(DeviceCommands::kExchangeSignatures, notList);
    EXPECT_THAT(d.ExchangeSignatureTypes(), ::testing::IsEmpty());
    commands.State()->exchangeSignatures = { "CHGNOW01", "NOTKNOWN", "URL_REF1", "CHANGE01" };
    EXPECT_THAT(d.ExchangeSignatureTypes(), ElementsAre(1, 3, 0));
    EXPECT_THAT(d.ExchangeSignatureTypes(), ElementsAre(1, 3, 0));
    EXPECT_EQ(Asked(DeviceCommands::kExchangeSignatures), 3u) << "failures ask again, a list is kept";
}

TEST_F(DeviceTest, ConcurrentCallersAskOnce)
{
    DeviceModuleHW& d = Build();
    std::vector<std::thread> threads;
    std::vector<std::vector<uint8_t>> answers(8);
    for (size_t i = 0; i < answers.size(); ++i)
        threads.emplace_back([&, i] {
            uint8_t ids[8];
            uint16_t count = 8;
            if (d.HashingAlgorithms(ids, &count) == EC_NO_ERROR)
                answers[i].assign(ids, ids + count);
            d.FirmwareVersion();
        });
    for (auto& t : threads)
        t.join();
    for (const auto& a : answers)
        EXPECT_THAT(a, ElementsAre(0, 1, 3, 8));
    EXPECT_EQ(Asked(DeviceCommands::kHashing), 1u);
    EXPECT_EQ(Asked(DeviceCommands::kFirmwareVersion), 1u);
}

TEST_F(DeviceTest, TerminateAndWaitOptionOnTheSelectedChannel)
{
    DeviceModuleHW& d = Build(1);
    EXPECT_TRUE(d.Channel(0)->WaitForUser());
    d.SetWaitForUser(0);
    EXPECT_FALSE(d.Channel(0)->WaitForUser());
    d.SetWaitForUser(1);
    EXPECT_TRUE(d.Channel(0)->WaitForUser());
    // A request waiting for the user gives up when the current action is terminated.
    emulator->SetHandler(0x33, [](const emu::Request&) { return emu::Reply{ 0x9000, {}, true }; });
    std::thread waiting([&] { EXPECT_NE(d.SendCommand(0x33, "", {}, false, false).status, EC_NO_ERROR); });
    ASSERT_TRUE(emulator->WaitForPending(1, 2000));
    d.TerminateCurrentAction();
    waiting.join();
}

// A request whose wait the host gave up (the current action terminated, or the wait past its
// deadline) is ended on the device by a new session on the same channel: the device holds nothing
// of it, and the user's next answer there goes to the next request. The channel stays the one it
// was (number, device channel id, selected), and nothing but the handshake is sent for it. A
// terminated wait answers busy; one past its deadline the timeout, as the device's own does.
TEST_F(DeviceTest, AGivenUpWaitLeavesNothingOnTheDevice)
{
    enum class GiveUp { terminate, terminateWithoutWaiting, deadline };
    struct Case {
        const char* name;
        GiveUp how;
        uint16_t status;
    };
    const Case cases[] = {
        { "terminated while waiting for the user", GiveUp::terminate, EC_PREVIOUS_COMMAND_NOT_COMPLETED },
        { "terminated, busy returned at once", GiveUp::terminateWithoutWaiting,
            EC_PREVIOUS_COMMAND_NOT_COMPLETED },
        { "the wait's deadline", GiveUp::deadline, EC_COMMAND_TIMEOUT },
    };
    constexpr uint8_t kAsking = 0x7E;
    // The device answers each request with its own text once the user confirmed it.
    emulator->SetHandler(kAsking, [](const emu::Request& r) { return emu::Reply{ 0x9000, r.data, true }; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceModuleHW& d = Build(c.how == GiveUp::terminateWithoutWaiting ? 0 : 1);
        ASSERT_TRUE(d.Ready());
        const uint32_t channelId = d.Channel(0)->ChannelId();
        if (c.how == GiveUp::deadline) {
            tamber::DevChannel::Limits limits;
            limits.userWaitMs = 300;
            d.Channel(0)->SetLimits(limits);
        }
        emulator->ClearRecords();
        auto first = std::async(
            std::launch::async, [&] { return d.SendCommand(kAsking, R"({"n":1})", {}, true, false).status; });
        ASSERT_TRUE(emulator->WaitForPending(1, 5000));
        if (c.how != GiveUp::deadline)
            d.TerminateCurrentAction();
        ASSERT_EQ(first.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(first.get(), c.status);
        if (c.how == GiveUp::terminateWithoutWaiting) {
            // The busy status came back at once; the cancel ends the host's polling, and the next
            // command first ends the request on the device.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (d.Channel(0)->HasPendingRequest() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_FALSE(d.Channel(0)->HasPendingRequest());
            EXPECT_EQ(
                d.SendCommand(DeviceCommands::kAvailableSpace, "", {}, true, false).status, EC_NO_ERROR);
            d.SetWaitForUser(1);
        }
        EXPECT_EQ(emulator->Unanswered(), 0u) << "the device still holds the given-up request";

        auto second = std::async(
            std::launch::async, [&] { return d.SendCommand(kAsking, R"({"n":2})", {}, true, false); });
        ASSERT_TRUE(emulator->WaitForPending(1, 5000));
        emulator->Confirm();
        if (second.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the confirm did not reach the new request";
            d.TerminateCurrentAction();
        }
        const tamber::CommandResult answer = second.get();
        EXPECT_EQ(answer.status, EC_NO_ERROR);
        EXPECT_EQ(answer.data, ktest::Padded(ktest::Bytes(R"({"n":2})")));
        EXPECT_EQ(emulator->Unanswered(), 0u);

        // The same channel, selected, with its device channel id; one handshake and no close for it.
        EXPECT_EQ(d.CurrentChannel(), 0);
        EXPECT_EQ(d.Channel(0)->ChannelId(), channelId);
        EXPECT_EQ(emulator->OpenChannels(), 1u);
        EXPECT_EQ(Asked(tamber::DevChannel::kOpenSecureChannel), 1u);
        EXPECT_EQ(Asked(tamber::DevChannel::kCloseSecureChannel), 0u);
        device.reset();
    }
}

TEST_F(DeviceTest, TerminateOnAClosedChannelDoesNothing)
{
    DeviceModuleHW& d = Build();
    d.CloseChannels();
    EXPECT_EQ(fakehid::OpenHandles(path), 0);
    emulator->ClearRecords();
    d.TerminateCurrentAction();
    d.SetWaitForUser(0);
    // Every command answers that there is no channel, and nothing reaches the device.
    EXPECT_EQ(d.SendCommand(0x01, "{}", {}, true, false).status, EC_COMMAND_NOT_ACCEPTED);
    uint32_t types[4];
    uint16_t count = 4;
    EXPECT_EQ(d.WalletTypes(types, &count), EC_COMMAND_NOT_ACCEPTED);
    EXPECT_EQ(d.UpdateFirmware(reinterpret_cast<const uint8_t*>("image"), 5), EC_COMMAND_NOT_ACCEPTED);
    EXPECT_EQ(d.AvailableSpace().complete, 0u);
    EXPECT_EQ(d.Channel(0), nullptr);
    EXPECT_TRUE(emulator->Requests().empty());
    EXPECT_TRUE(emulator->Reports().empty());
}

TEST_F(DeviceTest, CloseChannelsNewestFirst)
{
    DeviceModuleHW& d = Build();
    int32_t one = 0, two = 0;
    ASSERT_EQ(d.GenerateChannel(&one), EC_NO_ERROR);
    ASSERT_EQ(d.GenerateChannel(&two), EC_NO_ERROR);
    const uint32_t ids[]
        = { d.Channel(0)->ChannelId(), d.Channel(1)->ChannelId(), d.Channel(2)->ChannelId() };
    emulator->ClearRecords();
    d.CloseChannels();
    std::vector<uint32_t> closed;
    for (const auto& r : emulator->Requests(0x61))
        closed.push_back(r.channelId);
    EXPECT_THAT(closed, ElementsAre(ids[2], ids[1], ids[0]));
    EXPECT_EQ(fakehid::OpenHandles(path), 0);
    EXPECT_EQ(d.Channel(0), nullptr);
    d.CloseChannels(); // nothing left
}

} // namespace
