#include "device/CommandSender.h"

#include "EmulatorFixture.h"
#include "emulator/DevelopmentKey.h"
#include "support/Random.h"

#include <tamberlib/StatusWords.h>

#include <secp256k1.h>

#include <chrono>

namespace {

using ktest::Bytes;
using ktest::Padded;
using tamber::CommandResult;
using tamber::CommandSender;
using tamber::DevChannel;
using ::testing::ElementsAre;

using SenderTest = ktest::EmulatorTest;
using Clock = std::chrono::steady_clock;

constexpr uint8_t kSenderCommand = 0x08;

TEST_F(SenderTest, HandshakeForm)
{
    DevChannel& first = Connected();
    DevChannel& second = Connected();
    ASSERT_TRUE(first.HasChannelKey());
    const auto handshakes = emulator->Requests(DevChannel::kOpenSecureChannel);
    ASSERT_EQ(handshakes.size(), 2u);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    for (const auto& h : handshakes) {
        ASSERT_EQ(h.chunks.size(), 1u);
        // {0x69, 0x60, 0, 0x00, length 50, marker}, then the data as it is (never encrypted).
        const auto& m = h.chunks[0].message;
        EXPECT_THAT(
            std::vector<uint8_t>(m.begin(), m.begin() + 8), ElementsAre(0x69, 0x60, 0, 0, 0, 50, 0x1D, 0xB9));
        ASSERT_EQ(h.data.size(), 50u);
        EXPECT_EQ(h.data[0], 0x01);
        EXPECT_TRUE(h.data[1] == 0x02 || h.data[1] == 0x03);
        secp256k1_pubkey key;
        EXPECT_TRUE(secp256k1_ec_pubkey_parse(ctx, &key, h.data.data() + 1, 33));
    }
    secp256k1_context_destroy(ctx);
    EXPECT_NE(std::vector<uint8_t>(handshakes[0].data.begin() + 1, handshakes[0].data.begin() + 34),
        std::vector<uint8_t>(handshakes[1].data.begin() + 1, handshakes[1].data.begin() + 34))
        << "a fresh ephemeral key for every handshake";
    EXPECT_NE(first.ChannelId(), second.ChannelId());
}

TEST_F(SenderTest, HandshakeFailures)
{
    struct Case {
        const char* name;
        std::function<void(emu::Emulator&, emu::Faults&)> arrange;
    };
    const Case cases[] = {
        { "another confirmation text", [](emu::Emulator&, emu::Faults& f) { f.wrongConfirmation = true; } },
        { "the confirmation and one more byte",
            [](emu::Emulator&, emu::Faults& f) { f.confirmationExtraByte = true; } },
        { "another device key",
            [](emu::Emulator& e, emu::Faults&) {
                std::array<uint8_t, 32> other{};
                other[31] = 7;
                e.SetPrivateKey(other);
            } },
        { "another check text",
            [](emu::Emulator& e, emu::Faults&) { e.SetTexts("Kettara-check-02", "Kettara-confirm1"); } },
        { "refused",
            [](emu::Emulator&, emu::Faults& f) {
                f.afterReplies = 1;
                f.rawPayload = std::vector<uint8_t>{ 0x69, 0x82 };
            } },
        { "no answer",
            [](emu::Emulator&, emu::Faults& f) {
                f.afterReplies = 1;
                f.silentReplies = 1;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = std::make_shared<emu::Emulator>();
        const std::string devicePath = path + ":" + c.name;
        fakehid::AddDevice(devicePath, device);
        emu::Faults faults;
        c.arrange(*device, faults);
        device->SetFaults(faults);
        DevChannel channel(nullptr, nullptr);
        EXPECT_FALSE(sender.Connect(channel, devicePath, 1, nullptr));
        EXPECT_TRUE(channel.IsOpen()) << "a failed handshake leaves the channel open";
        EXPECT_EQ(device->Requests(DevChannel::kOpenSecureChannel).size(), 1u);
        channel.Close();
        fakehid::RemoveDevice(devicePath);
        EXPECT_THAT(device->Violations(), ::testing::IsEmpty());
    }
}

TEST_F(SenderTest, DeviceKeyThatDoesNotParse)
{
    tamber::DeviceIdentity identity = tamber::BuiltInDeviceIdentity();
    identity.publicKey[0] = 0x05;
    CommandSender broken(identity);
    DevChannel& channel = NewChannel();
    EXPECT_FALSE(broken.Connect(channel, path, 1, nullptr));
    EXPECT_TRUE(emulator->Requests(DevChannel::kOpenSecureChannel).empty()) << "nothing was sent";
}

TEST_F(SenderTest, ConnectRetriesTheOpenOnce)
{
    for (int failures : { 1, 2 }) {
        SCOPED_TRACE(failures);
        int opens = 0;
        const std::string flaky = path + ":flaky" + std::to_string(failures);
        fakehid::AddDevice(flaky,
            [&]() -> std::shared_ptr<fakehid::Peer> { return ++opens <= failures ? nullptr : emulator; });
        DevChannel& channel = NewChannel();
        const auto start = Clock::now();
        EXPECT_EQ(sender.Connect(channel, flaky, 1, nullptr), failures == 1);
        EXPECT_EQ(opens, 2);
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(100));
        channels.clear();
        fakehid::RemoveDevice(flaky);
    }
}

TEST_F(SenderTest, ConnectSetsTheWaitForUserOption)
{
    EXPECT_TRUE(Connected(1).WaitForUser());
    EXPECT_FALSE(Connected(0).WaitForUser());
}

TEST_F(SenderTest, SendCommandCarriesTheJsonText)
{
    emulator->SetHandler(kSenderCommand, [](const emu::Request& r) {
        return emu::Reply{ 0x9000, std::vector<uint8_t>(r.data.rbegin(), r.data.rend()) };
    });
    emulator->ExpectReplyMarker(kSenderCommand, true);
    DevChannel& channel = Connected();
    const std::string json = "{\"walletType\":\"BitCoin1\"}";
    const CommandResult result = sender.SendCommand(&channel, kSenderCommand, json, {}, true, false);
    EXPECT_EQ(result.status, EC_NO_ERROR);
    const auto sent = Padded(Bytes(json));
    EXPECT_EQ(result.data, std::vector<uint8_t>(sent.rbegin(), sent.rend()));
    ASSERT_EQ(emulator->Requests(kSenderCommand).size(), 1u);
    EXPECT_EQ(emulator->Requests(kSenderCommand)[0].data, sent);

    emulator->ExpectReplyMarker(kSenderCommand, false);
    EXPECT_EQ(sender.SendCommand(&channel, kSenderCommand, "{}", {}, false, true).status, EC_NO_ERROR);
}

TEST_F(SenderTest, SendCommandWithoutAUsableChannel)
{
    EXPECT_EQ(
        sender.SendCommand(nullptr, kSenderCommand, "{}", {}, true, false).status, EC_COMMAND_NOT_ACCEPTED);
    DevChannel& channel = Connected();
    channel.Close();
    EXPECT_EQ(
        sender.SendCommand(&channel, kSenderCommand, "{}", {}, true, false).status, EC_COMMAND_NOT_ACCEPTED);

    DevChannel& writeFails = Connected();
    emu::Faults faults;
    faults.failWrites = 1;
    emulator->SetFaults(faults);
    const CommandResult result = sender.SendCommand(&writeFails, kSenderCommand, "{}", {}, true, false);
    EXPECT_EQ(result.status, EC_WRITE_ERROR);
    EXPECT_TRUE(result.data.empty());
}

TEST_F(SenderTest, ExtraItemsFollowTheJsonForNewerDevices)
{
    struct Case {
        uint32_t protocol;
        uint16_t jsonStatus;
        bool extraSent;
        uint16_t status;
    };
    const Case cases[] = {
        { 101, 0x9000, true, 0x9001 },
        { 102, 0x9000, true, 0x9001 },
        { 101, 0x6982, false, 0x6982 },
        { 100, 0x9000, false, 0x9000 },
        { 0, 0x9000, false, 0x9000 },
    };
    DevChannel& channel = Connected();
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ::testing::Message() << "protocol " << c.protocol << " status " << std::hex << c.jsonStatus);
        emulator->ClearRecords();
        emulator->SetHandler(kSenderCommand, [&](const emu::Request&) {
            return emu::Reply{ c.jsonStatus, Bytes("json") };
        });
        emulator->SetHandler(CommandSender::kExtraData, [](const emu::Request&) {
            return emu::Reply{ 0x9001, Bytes("extra") };
        });
        sender.SetProtocolVersion(c.protocol);
        const CommandResult result = sender.SendCommand(
            &channel, kSenderCommand, "{\"dataBinaryID\":0}", { { 0, { 0xAA, 0xBB, 0xCC } } }, true, false);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.data, Padded(Bytes(c.extraSent ? "extra" : "json")));
        const auto extra = emulator->Requests(CommandSender::kExtraData);
        ASSERT_EQ(extra.size(), c.extraSent ? 1u : 0u);
        if (c.extraSent) {
            EXPECT_EQ(extra[0].data, Padded({ 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0xAA, 0xBB, 0xCC }));
            EXPECT_FALSE(extra[0].ReplyMarker());
        }
    }
}

TEST_F(SenderTest, SendBlocksCutsTheDataIntoAcknowledgedBlocks)
{
    const std::pair<size_t, ktest::ChunkShape> cases[] = {
        { 1, { { 0 }, { 16 } } },
        { 7424, { { 0 }, { 7424 } } },
        { 7425, { { 1, 0 }, { 7424, 16 } } },
        { 15000, { { 2, 1, 0 }, { 7424, 7424, 160 } } },
    };
    emulator->SetHandler(0x22, [](const emu::Request& r) {
        return emu::Reply{ 0x9000, Bytes(std::to_string(r.data.size())) };
    });
    emulator->ExpectReplyMarker(0x22, false);
    DevChannel& channel = Connected();
    for (const auto& [length, shape] : cases) {
        SCOPED_TRACE(length);
        emulator->ClearRecords();
        const auto data = ktest::RandomBytes(length);
        std::lock_guard lock(channel.ExchangeLock());
        const CommandResult result = sender.SendBlocks(channel, 0x22, data.data(), data.size(), 2000, 10000);
        EXPECT_EQ(result.status, EC_NO_ERROR);
        EXPECT_EQ(result.data, Padded(Bytes(std::to_string(Padded(data).size()))));
        const auto requests = emulator->Requests(0x22);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].data, Padded(data));
        EXPECT_EQ(ktest::ShapeOf(requests[0]), shape);
    }

    std::lock_guard lock(channel.ExchangeLock());
    emulator->ClearRecords();
    EXPECT_EQ(sender.SendBlocks(channel, 0x22, nullptr, 0, 2000, 2000).status, EC_UNKNOWN);
    EXPECT_TRUE(emulator->Reports().empty());

    emu::Faults faults;
    faults.refuseChunk = 0x6A80;
    emulator->SetFaults(faults);
    const auto data = ktest::RandomBytes(15000);
    EXPECT_EQ(sender.SendBlocks(channel, 0x22, data.data(), data.size(), 2000, 2000).status, EC_WRONG_DATA);
    EXPECT_TRUE(emulator->Requests(0x22).empty());
}

TEST_F(SenderTest, SendBlocksWaitsForEachBlockWithItsTimeout)
{
    // Block replies of three blocks: the first waits firstTimeoutMs, the second lastTimeoutMs (at
    // most 7424 bytes remain after it). Each reply here comes 300 ms late.
    struct Case {
        int afterReplies; // replies before the late one
        int32_t first, last;
        uint16_t status;
    };
    const Case cases[] = {
        { 0, 1000, 100, EC_NO_ERROR },
        { 0, 100, 1000, EC_WRONG_LENGTH },
        { 1, 100, 1000, EC_NO_ERROR },
        { 1, 1000, 100, EC_WRONG_LENGTH },
        { 2, 1000, 100, EC_WRONG_LENGTH },
    };
    emulator->SetHandler(0x20, [](const emu::Request&) { return emu::Reply{ 0x9000, {} }; });
    DevChannel& channel = Connected();
    // After a transfer the library gave up on, the device sees the next one start over; the forms
    // of a transfer are checked in the test above.
    emulator->SetStrict(false);
    const auto data = ktest::RandomBytes(15000);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.afterReplies << " " << c.first << " " << c.last);
        emu::Faults faults;
        faults.afterReplies = c.afterReplies;
        faults.delayMs = 300;
        emulator->SetFaults(faults);
        std::lock_guard lock(channel.ExchangeLock());
        EXPECT_EQ(
            sender.SendBlocks(channel, 0x20, data.data(), data.size(), c.first, c.last).status, c.status);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        emulator->DiscardOutput();
    }
}

} // namespace
