#include "device/DevChannel.h"

#include "EmulatorFixture.h"
#include "support/Random.h"

#include <tamberlib/StatusWords.h>

#include <chrono>
#include <functional>
#include <future>
#include <random>
#include <thread>

namespace {

using ktest::Bytes;
using ktest::Padded;
using tamber::CommandResult;
using tamber::DevChannel;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using ChannelTest = ktest::EmulatorTest;
using Clock = std::chrono::steady_clock;

constexpr uint8_t kCommand = 0x05;

long MsSince(Clock::time_point start)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

CommandResult Exchange(
    DevChannel& channel, const std::vector<uint8_t>& data, bool marker = true, int32_t timeoutMs = 2000)
{
    if (!channel.Send(kCommand, data, marker, -1))
        return { 0, {} };
    return channel.Receive(false, timeoutMs);
}

TEST_F(ChannelTest, ChunksAtTheChunkBoundaries)
{
    const std::pair<size_t, ktest::ChunkShape> cases[] = {
        { 1, { { 0 }, { 16 } } },
        { 20, { { 0 }, { 32 } } },
        { 32, { { 0 }, { 32 } } },
        { 7424, { { 0 }, { 7424 } } },
        { 7425, { { 1, 0 }, { 7424, 16 } } },
        { 14848, { { 1, 0 }, { 7424, 7424 } } },
        { 22273, { { 3, 2, 1, 0 }, { 7424, 7424, 7424, 16 } } },
    };
    Echo(kCommand);
    DevChannel& channel = Connected();
    for (const auto& [length, shape] : cases) {
        for (bool marker : { false, true }) {
            SCOPED_TRACE(::testing::Message() << length << " bytes, marker " << marker);
            emulator->ClearRecords();
            const auto data = ktest::RandomBytes(length);
            const CommandResult result = Exchange(channel, data, marker);
            EXPECT_EQ(result.status, EC_NO_ERROR);
            EXPECT_EQ(result.data, Padded(data)) << "the device echoed what it decrypted";
            const auto requests = emulator->Requests(kCommand);
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].data, Padded(data));
            EXPECT_EQ(ktest::ShapeOf(requests[0]), shape);
            for (const auto& chunk : requests[0].chunks) {
                EXPECT_EQ(chunk.replyMarker, marker && &chunk == &requests[0].chunks.back());
                // The marker sits between the length field and the data.
                const size_t markerAt = 6;
                const bool hasMarker = chunk.message.size() == size_t(chunk.length) + 8
                    && chunk.message[markerAt] == 0x1D && chunk.message[markerAt + 1] == 0xB9;
                EXPECT_EQ(hasMarker, chunk.replyMarker);
                EXPECT_EQ(chunk.message[3], 0x00);
                EXPECT_EQ(chunk.message[4] << 8 | chunk.message[5], chunk.length);
            }
        }
    }
}

TEST_F(ChannelTest, MessagesWithoutData)
{
    Echo(kCommand, 0x9123);
    DevChannel& channel = Connected();
    EXPECT_EQ(Exchange(channel, {}, false).status, 0x9123);
    EXPECT_EQ(Exchange(channel, {}, true).status, 0x9123);
    const auto requests = emulator->Requests(kCommand);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[0].chunks.at(0).message, ElementsAre(0x69, kCommand, 0x00));
    EXPECT_THAT(requests[1].chunks.at(0).message, ElementsAre(0x69, kCommand, 0x00, 0x00, 0x1D, 0xB9));
    // The report carries the prefix byte, then the three bytes, and the count 4.
    const auto reports = emulator->Reports();
    const auto& report = reports[reports.size() - 2];
    EXPECT_THAT(std::vector<uint8_t>(report.begin() + 6, report.begin() + 12),
        ElementsAre(0x00, 0x04, 0x00, 0x69, kCommand, 0x00));
}

TEST_F(ChannelTest, ReplyForms)
{
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> raw; // as sent; otherwise the handler's reply
        emu::Reply reply;
        uint16_t status;
        std::vector<uint8_t> data;
    };
    const auto sixteen = Bytes("0123456789abcdef");
    // Made at its length, then the status written: GCC 12 takes the growth of a short vector for a
    // copy past its end (-Warray-bounds).
    std::vector<uint8_t> seventeen(17 + 2, 0x41);
    seventeen[17] = 0x90;
    seventeen[18] = 0x00;
    const Case cases[] = {
        { "16 data bytes and the status", std::nullopt, { 0x9123, sixteen }, 0x9123, sixteen },
        { "padded by the device", std::nullopt, { 0x9000, Bytes("{\"a\":1}") }, 0x9000,
            Padded(Bytes("{\"a\":1}")) },
        { "status only", std::vector<uint8_t>{ 0x6A, 0x82 }, {}, 0x6A82, {} },
        { "17 data bytes", seventeen, {}, 0x6669, {} },
        { "one byte", std::vector<uint8_t>{ 0x90 }, {}, EC_WRONG_LENGTH, {} },
        { "nothing", std::vector<uint8_t>{}, {}, EC_WRONG_LENGTH, {} },
        // A busy reply must carry the request id to poll for.
        { "busy without a request id", std::vector<uint8_t>{ 0x91, 0xCA }, {}, EC_WRONG_LENGTH, {} },
    };
    DevChannel& channel = Connected();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emulator->SetHandler(kCommand, [&](const emu::Request&) { return c.reply; });
        emu::Faults faults;
        faults.rawPayload = c.raw;
        emulator->SetFaults(faults);
        const CommandResult result = Exchange(channel, Bytes("{}"));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.data, c.data);
    }
}

TEST_F(ChannelTest, ReplyInParts)
{
    struct Case {
        size_t length;
        uint16_t status;
    };
    DevChannel& channel = Connected();
    for (const Case c :
        { Case{ 7600, 0x9000 }, Case{ 7601, 0x9000 }, Case{ 15999, 0x9000 }, Case{ 16000, 0x6982 } }) {
        SCOPED_TRACE(c.length);
        const auto data = ktest::RandomBytes(c.length);
        emulator->SetHandler(kCommand, [&](const emu::Request&) { return emu::Reply{ c.status, data }; });
        const CommandResult result = Exchange(channel, Bytes("{}"));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.data, Padded(data));
    }
}

TEST_F(ChannelTest, TransportErrorsBecomeStatusWords)
{
    const std::pair<uint8_t, uint16_t> cases[] = {
        { 1, EC_COMMAND_NOT_ALLOWED },
        { 2, EC_WRONG_PARAMETER_VALUE },
        { 3, EC_WRONG_LENGTH },
        { 4, EC_PREVIOUS_COMMAND_NOT_COMPLETED },
        { 5, EC_COMMAND_TIMEOUT },
        { 10, EC_CONDITIONS_NOT_SATISFIED },
        { 11, DevChannel::kUnknownChannel },
        { 127, EC_INTEGRITY_ERROR },
        { 7, EC_UNKNOWN },
        { 200, EC_UNKNOWN },
    };
    Echo(kCommand);
    DevChannel& channel = Connected();
    for (const auto& [code, status] : cases) {
        SCOPED_TRACE(int(code));
        emu::Faults faults;
        faults.errorCode = code;
        faults.errorReports = 1;
        faults.errorInstead = true;
        emulator->SetFaults(faults);
        const CommandResult result = Exchange(channel, Bytes("{}"));
        EXPECT_EQ(result.status, status);
        EXPECT_TRUE(result.data.empty());
    }
    EXPECT_EQ(DevChannel::StatusForTransportError(0), EC_NO_ERROR);
    EXPECT_EQ(DevChannel::StatusForTransportError(6), EC_COMMAND_NOT_ACCEPTED);
}

TEST_F(ChannelTest, ChannelBusyIsRetried)
{
    Echo(kCommand);
    DevChannel& channel = Connected();
    emu::Faults faults;
    faults.errorCode = 6;
    faults.errorReports = 3;
    emulator->SetFaults(faults);
    auto start = Clock::now();
    CommandResult result = Exchange(channel, Bytes("{}"));
    EXPECT_EQ(result.status, EC_NO_ERROR);
    EXPECT_EQ(result.data, Padded(Bytes("{}")));
    EXPECT_GE(MsSince(start), 300);

    // Busy through all 50 retries, 100 ms apart.
    faults.errorReports = 51;
    faults.errorInstead = true;
    emulator->SetFaults(faults);
    start = Clock::now();
    result = Exchange(channel, Bytes("{}"));
    EXPECT_EQ(result.status, EC_COMMAND_NOT_ACCEPTED);
    EXPECT_GE(MsSince(start), 5000);
}

TEST_F(ChannelTest, BrokenReplyReports)
{
    struct Case {
        const char* name;
        emu::Faults faults;
        uint16_t status;
    };
    auto make = [](auto set) {
        emu::Faults f;
        set(f);
        return f;
    };
    const Case cases[] = {
        { "no reply", make([](emu::Faults& f) { f.silentReplies = 1; }), EC_WRONG_LENGTH },
        { "first report of 5 bytes", make([](emu::Faults& f) { f.shortFirstReport = 5; }), EC_WRONG_LENGTH },
        { "sequence number skipped", make([](emu::Faults& f) { f.skipSequence = true; }),
            EC_PREVIOUS_COMMAND_NOT_COMPLETED },
        { "unknown report command", make([](emu::Faults& f) { f.commandByte = 0x81; }), EC_INTEGRITY_ERROR },
        { "late beyond the timeout", make([](emu::Faults& f) { f.delayMs = 1500; }), EC_WRONG_LENGTH },
        { "reports for other channels between", make([](emu::Faults& f) { f.foreignReports = 2; }),
            EC_NO_ERROR },
        { "late within the timeout", make([](emu::Faults& f) { f.delayMs = 100; }), EC_NO_ERROR },
    };
    const auto data = ktest::RandomBytes(300);
    Echo(kCommand);
    DevChannel& channel = Connected();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emulator->SetFaults(c.faults);
        const CommandResult result = Exchange(channel, data, true, 800);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.data, c.status == EC_NO_ERROR ? Padded(data) : std::vector<uint8_t>{});
        // Whatever is left of a broken reply is dropped before the next case.
        std::this_thread::sleep_for(std::chrono::milliseconds(c.faults.delayMs + 100));
        emulator->DiscardOutput();
    }
}

TEST_F(ChannelTest, UnacknowledgedChunkStopsTheSend)
{
    Echo(kCommand);
    DevChannel& channel = Connected();
    emu::Faults faults;
    faults.refuseChunk = 0x6A80;
    emulator->SetFaults(faults);
    const auto before = emulator->Reports().size();
    EXPECT_FALSE(channel.Send(kCommand, ktest::RandomBytes(7424 * 3), true, -1));
    EXPECT_TRUE(emulator->Requests(kCommand).empty());
    // Only the first chunk went out: 7431 bytes with the prefix and header, 57 + 125 x 59 bytes of reports.
    EXPECT_EQ(emulator->Reports().size() - before, 126u);
    EXPECT_EQ(Exchange(channel, Bytes("{}")).status, EC_NO_ERROR) << "the channel is still usable";
}

TEST_F(ChannelTest, ForeignNonceIsSkippedAtOpen)
{
    emu::Faults faults;
    faults.foreignNonce = true;
    emulator->SetFaults(faults);
    Echo(kCommand);
    DevChannel& channel = Connected();
    ASSERT_TRUE(channel.IsOpen());
    // The device knows the channel (the stray INIT reply named another one).
    EXPECT_EQ(Exchange(channel, Bytes("{}")).status, EC_NO_ERROR);
    EXPECT_EQ(emulator->OpenChannels(), 1u);
}

TEST_F(ChannelTest, OpenFailures)
{
    DevChannel& noPath = NewChannel();
    EXPECT_FALSE(noPath.Open("", nullptr));
    DevChannel& unknown = NewChannel();
    EXPECT_FALSE(unknown.Open("no such device", nullptr));

    emu::Faults faults;
    faults.silentReplies = 1;
    emulator->SetFaults(faults);
    DevChannel& silent = NewChannel();
    const auto start = Clock::now();
    EXPECT_FALSE(silent.Open(path, nullptr));
    EXPECT_GE(MsSince(start), 1900);
    EXPECT_FALSE(silent.IsOpen());
    EXPECT_EQ(fakehid::OpenHandles(path), 0) << "a failed open leaves no handle behind";
    EXPECT_EQ(silent.Receive(false, 10).status, EC_CONDITIONS_NOT_SATISFIED);
}

TEST_F(ChannelTest, NothingButTheHandshakeBeforeTheKey)
{
    DevChannel& channel = NewChannel();
    ASSERT_TRUE(channel.Open(path, nullptr));
    const auto before = emulator->Reports().size();
    EXPECT_FALSE(channel.Send(kCommand, Bytes("{}"), true, -1));
    EXPECT_EQ(emulator->Reports().size(), before);
}

TEST_F(ChannelTest, CloseSendsTheClosingCommandOnce)
{
    DevChannel& channel = Connected();
    ASSERT_EQ(emulator->OpenChannels(), 1u);
    channel.Close();
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(emulator->OpenChannels(), 0u);
    const auto closes = emulator->Requests(DevChannel::kCloseSecureChannel);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_THAT(closes[0].chunks.at(0).message, ElementsAre(0x69, 0x61, 0x00));
    channel.Close();
    EXPECT_EQ(emulator->Requests(DevChannel::kCloseSecureChannel).size(), 1u);
    EXPECT_FALSE(channel.Open(path, nullptr)) << "a closed channel stays closed";
    EXPECT_EQ(fakehid::OpenHandles(path), 0);
}

TEST_F(ChannelTest, SecondChannelSharesTheHandle)
{
    Echo(kCommand);
    DevChannel& first = Connected();
    DevChannel& second = NewChannel();
    ASSERT_TRUE(sender.Connect(second, path, 1, first.SharedHandle()));
    EXPECT_NE(first.ChannelId(), second.ChannelId());
    EXPECT_EQ(fakehid::OpenHandles(path), 1);
    EXPECT_EQ(Exchange(second, Bytes("second")).data, Padded(Bytes("second")));
    second.Close();
    EXPECT_EQ(fakehid::OpenHandles(path), 1) << "the adopting channel leaves the handle open";
    EXPECT_EQ(Exchange(first, Bytes("first")).data, Padded(Bytes("first")));
    EXPECT_EQ(emulator->OpenChannels(), 1u);
}

// Requests the device answers only after the user decided.
class BusyTest : public ChannelTest {
protected:
    void SetUp() override
    {
        ChannelTest::SetUp();
        emulator->SetHandler(kCommand, [](const emu::Request&) {
            return emu::Reply{ 0x9000, Bytes("{\"signed\":true}"), true };
        });
    }
    std::future<CommandResult> Start(DevChannel& channel, bool withPoll = true)
    {
        return std::async(std::launch::async, [&channel, withPoll] {
            std::lock_guard lock(channel.ExchangeLock());
            if (!channel.Send(kCommand, Bytes("{}"), true, -1))
                return CommandResult{};
            return withPoll ? channel.ReceiveWithPoll(2000) : channel.Receive(false, 2000);
        });
    }
};

TEST_F(BusyTest, ConfirmedOrRefusedOnTheDevice)
{
    DevChannel& channel = Connected();
    auto confirmed = Start(channel);
    ASSERT_TRUE(emulator->WaitForPending(1, 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_EQ(confirmed.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    emulator->Confirm();
    const CommandResult ok = confirmed.get();
    EXPECT_EQ(ok.status, EC_NO_ERROR);
    EXPECT_EQ(ok.data, Padded(Bytes("{\"signed\":true}")));
    EXPECT_GE(emulator->PollsSeen(), 2);
    // Each poll: {0x69, 0x40, chunks remaining 0, 0x00, length 16, the marker} and the encrypted id.
    for (const auto& poll : emulator->Requests(DevChannel::kPollRequest)) {
        const auto& m = poll.chunks.at(0).message;
        ASSERT_EQ(m.size(), 24u);
        EXPECT_THAT(std::vector<uint8_t>(m.begin(), m.begin() + 8),
            ElementsAre(0x69, 0x40, 0, 0, 0, 0x10, 0x1D, 0xB9));
    }

    auto refused = Start(channel);
    ASSERT_TRUE(emulator->WaitForPending(1, 2000));
    emulator->Refuse(0x6982);
    const CommandResult no = refused.get();
    EXPECT_EQ(no.status, EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_TRUE(no.data.empty());
}

TEST_F(BusyTest, AutoResolvedAfterPolls)
{
    emulator->AutoResolveAfterPolls(3);
    DevChannel& channel = Connected();
    const CommandResult result = Start(channel).get();
    EXPECT_EQ(result.status, EC_NO_ERROR);
    EXPECT_EQ(emulator->PollsSeen(), 3);
    emulator->AutoResolveAfterPolls(2, 0x6985);
    EXPECT_EQ(Start(channel).get().status, EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(emulator->PollsSeen(), 5);
}

TEST_F(BusyTest, WithoutWaitingForTheUserTheBusyStatusReturns)
{
    DevChannel& channel = Connected(0);
    const auto start = Clock::now();
    const CommandResult result = Start(channel).get();
    EXPECT_EQ(result.status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_LT(MsSince(start), 1000);
    // The poll thread goes on asking; the device's final answer is fetched by a poll after the
    // user's answer (the count is read first: the poll that fetches it may come at once).
    const auto polls = emulator->PollsSeen();
    emulator->Confirm();
    // A loaded machine may delay the next poll; it must come all the same.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (emulator->Unanswered() != 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(emulator->Unanswered(), 0u);
    EXPECT_GT(emulator->PollsSeen(), polls);
}

TEST_F(BusyTest, CancelEndsTheWait)
{
    DevChannel& channel = Connected();
    auto waiting = Start(channel);
    ASSERT_TRUE(emulator->WaitForPending(1, 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const auto before = emulator->Requests().size();
    channel.RequestCancel();
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_EQ(waiting.get().status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    // No cancel message: only the poll in flight and the one that saw the cancel went out.
    const auto requests = emulator->Requests();
    for (size_t i = before; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].command, DevChannel::kPollRequest);
    EXPECT_LE(requests.size() - before, 2u);
    const auto polls = emulator->PollsSeen();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(emulator->PollsSeen(), polls) << "the cancelled request is no longer polled";
}

TEST_F(BusyTest, EveryWaitHasADeadline)
{
    // Without a poll thread nothing could bring the answer: the busy status comes back at once.
    DevChannel& direct = Connected();
    auto start = Clock::now();
    EXPECT_EQ(Start(direct, false).get().status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_LT(MsSince(start), 1000);

    // A user who never answers: the wait ends at its limit, told as the device's own timeout.
    DevChannel& polled = Connected();
    DevChannel::Limits limits;
    limits.userWaitMs = 400;
    polled.SetLimits(limits);
    start = Clock::now();
    const CommandResult late = Start(polled).get();
    EXPECT_EQ(late.status, EC_COMMAND_TIMEOUT);
    EXPECT_TRUE(late.data.empty());
    EXPECT_GE(MsSince(start), 400);
    EXPECT_LT(MsSince(start), 1500);
    EXPECT_FALSE(polled.HasPendingRequest());
    EXPECT_TRUE(polled.HasAbandonedRequest()) << "the device still holds it until a new session";
}

// The user wait a channel starts with: 300 s, or shorter as the environment asks (the tests' way
// to see it given up); a value that is no whole number of milliseconds up to 300 s changes nothing.
TEST_F(BusyTest, TheUserWaitIsShortenedOnlyByAWholeNumberOfMilliseconds)
{
    const struct {
        const char* value; // nullptr: not set
        int32_t userWaitMs;
    } cases[] = {
        { nullptr, 300000 },
        { "", 300000 },
        { "250", 250 },
        { "1", 1 },
        { "300000", 300000 },
        { "300001", 300000 },
        { "0", 300000 },
        { "-5", 300000 },
        { "12x", 300000 },
        { " 12", 300000 },
        { "+12", 300000 },
        { "abc", 300000 },
        { "99999999999999999999", 300000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(not set)");
        if (c.value)
            ::setenv(DevChannel::kUserWaitVariable, c.value, 1);
        else
            ::unsetenv(DevChannel::kUserWaitVariable);
        const DevChannel::Limits limits = DevChannel::DefaultLimits();
        EXPECT_EQ(limits.userWaitMs, c.userWaitMs);
        EXPECT_EQ(limits.replyPartsMs, DevChannel::Limits{}.replyPartsMs);
    }

    // A channel made with the variable set gives an unanswered request up at the shortened wait.
    ::setenv(DevChannel::kUserWaitVariable, "300", 1);
    DevChannel& channel = Connected();
    ::unsetenv(DevChannel::kUserWaitVariable);
    const auto start = Clock::now();
    EXPECT_EQ(Start(channel).get().status, EC_COMMAND_TIMEOUT);
    EXPECT_GE(MsSince(start), 300);
    EXPECT_LT(MsSince(start), 5000);
}

TEST_F(BusyTest, CloseEndsWaitsAndThePollThread)
{
    DevChannel& channel = Connected();
    auto waiting = Start(channel);
    ASSERT_TRUE(emulator->WaitForPending(1, 2000));
    // The first poll shows that the waiter has read the busy reply and waits for the user.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (emulator->PollsSeen() == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(emulator->PollsSeen(), 0);
    std::thread closer([&] { channel.Close(); });
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(3)), std::future_status::ready);
    EXPECT_EQ(waiting.get().status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    closer.join();
    EXPECT_FALSE(channel.PollRunning());
    EXPECT_EQ(emulator->OpenChannels(), 0u);
    EXPECT_EQ(emulator->Requests().back().command, DevChannel::kCloseSecureChannel);
}

// The device keeps a request as long as its channel's session: closing the channel or a new
// handshake on it drops what the channel left waiting, and only that channel's requests.
TEST_F(BusyTest, AnEndedSessionTakesItsRequestsAlong)
{
    DevChannel& first = Connected(0);
    DevChannel& second = NewChannel();
    ASSERT_TRUE(sender.Connect(second, path, 0, first.SharedHandle()));
    // Busy at once, and not polled: the device holds one request of each channel.
    EXPECT_EQ(Start(first, false).get().status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_EQ(Start(second, false).get().status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_EQ(emulator->Unanswered(), 2u);

    second.Close();
    EXPECT_EQ(emulator->Unanswered(), 1u);
    EXPECT_EQ(emulator->Pending(), 1u);

    ASSERT_TRUE(sender.OpenSecureChannel(first));
    EXPECT_EQ(emulator->Unanswered(), 0u);
    // The renewed session carries commands, and its new request is the one the user answers.
    first.SetWaitForUser(true);
    auto next = Start(first);
    ASSERT_TRUE(emulator->WaitForPending(1, 2000));
    emulator->Confirm();
    const CommandResult answer = next.get();
    EXPECT_EQ(answer.status, EC_NO_ERROR);
    EXPECT_EQ(answer.data, Padded(Bytes("{\"signed\":true}")));
}

// A command the device answers busy holds its channel until the request ends: commands that follow
// get their own replies, never the late answer of the earlier request.
class OneCommandPerChannelTest : public BusyTest {
protected:
    static constexpr uint8_t kEchoCommand = 0x06;
    void SetUp() override
    {
        BusyTest::SetUp();
        Echo(kEchoCommand);
    }
    CommandResult Busy(DevChannel& channel)
    {
        return sender.SendCommand(&channel, kCommand, "{}", {}, true, false);
    }
    CommandResult EchoOf(DevChannel& channel, int n)
    {
        return sender.SendCommand(
            &channel, kEchoCommand, "{\"n\":" + std::to_string(n) + "}", {}, true, false);
    }
    // Every command gets its own reply.
    void ExpectOwnReplies(DevChannel& channel, int count)
    {
        int wrong = 0;
        for (int n = 0; n < count; ++n) {
            const CommandResult result = EchoOf(channel, n);
            if (result.status != EC_NO_ERROR
                || result.data != Padded(Bytes("{\"n\":" + std::to_string(n) + "}")))
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "commands that got another reply than their own";
    }
    bool WaitUntil(const std::function<bool()>& done, int ms = 10000)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (!done() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }
};

TEST_F(OneCommandPerChannelTest, ALateAnswerAfterTheUserWaitReachesNoOtherCommand)
{
    DevChannel& channel = Connected();
    DevChannel::Limits limits;
    limits.userWaitMs = 300;
    channel.SetLimits(limits);
    EXPECT_EQ(Busy(channel).status, EC_COMMAND_TIMEOUT);
    // The wait is over: the request ended with it, and nothing asks for it any more.
    EXPECT_FALSE(channel.HasPendingRequest());
    emulator->Confirm(); // the user answers late
    const int polls = emulator->PollsSeen();
    ExpectOwnReplies(channel, 900);
    EXPECT_EQ(emulator->PollsSeen(), polls);
}

TEST_F(OneCommandPerChannelTest, WithoutWaitingTheChannelCarriesNothingElseUntilTheRequestEnds)
{
    DevChannel& channel = Connected(0);
    EXPECT_EQ(Busy(channel).status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_TRUE(channel.HasPendingRequest());
    // Refused on the host: the device never sees the commands.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(EchoOf(channel, n).status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_TRUE(emulator->Requests(kEchoCommand).empty());
    emulator->Confirm();
    ASSERT_TRUE(WaitUntil([&] { return !channel.HasPendingRequest(); }));
    ExpectOwnReplies(channel, 200);

    // A cancel ends the request as well.
    EXPECT_EQ(Busy(channel).status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_EQ(EchoOf(channel, 0).status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    channel.RequestCancel();
    ASSERT_TRUE(WaitUntil([&] { return !channel.HasPendingRequest(); }));
    const int polls = emulator->PollsSeen();
    ExpectOwnReplies(channel, 200);
    EXPECT_EQ(emulator->PollsSeen(), polls);
}

// Commands that keep coming while the channel closes: each either runs whole on the open channel
// or finds it closed; none reads a transport that Close has already released.
TEST_F(ChannelTest, CloseWhileCommandsKeepComingLeavesNoneOnAReleasedTransport)
{
    Echo(kCommand);
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        DevChannel& channel = Connected();
        std::atomic<int> answered{ 0 };
        std::thread commands([&] {
            for (;;) {
                const CommandResult result = sender.SendCommand(&channel, kCommand, "{}", {}, true, true);
                if (result.status != EC_NO_ERROR)
                    return;
                ++answered;
            }
        });
        while (answered == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        channel.Close();
        commands.join();
        EXPECT_FALSE(channel.IsOpen());
        EXPECT_EQ(
            sender.SendCommand(&channel, kCommand, "{}", {}, true, true).status, EC_COMMAND_NOT_ACCEPTED);
    }
}

} // namespace
