#include "device/DevTransportHID.h"

#include "ScriptedPeer.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ktest::Report;
using tamber::DevTransportHID;

constexpr uint32_t kChannel = 0x04030201; // arrives as the bytes 01 02 03 04

class TransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakehid::AddDevice(path, peer);
        ASSERT_TRUE(transport.Open(path, nullptr));
    }
    void TearDown() override { fakehid::RemoveDevice(path); }

    std::string path
        = "scripted:" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<ktest::ScriptedPeer> peer = std::make_shared<ktest::ScriptedPeer>();
    DevTransportHID transport{ nullptr, nullptr };
};

// The reports a message must become: the message (after the 0x00 prefix byte when set) cut into 57
// bytes for the first report and 59 for each further one.
std::vector<std::vector<uint8_t>> FramedReports(
    uint32_t channel, uint8_t command, const std::vector<uint8_t>& message, bool prefix)
{
    std::vector<uint8_t> payload;
    if (prefix)
        payload.push_back(0);
    payload.insert(payload.end(), message.begin(), message.end());
    std::vector<std::vector<uint8_t>> reports;
    size_t at = 0;
    do {
        std::vector<uint8_t> r(65, 0);
        r[1] = uint8_t(channel);
        r[2] = uint8_t(channel >> 8);
        r[3] = uint8_t(channel >> 16);
        r[4] = uint8_t(channel >> 24);
        size_t start, room;
        if (reports.empty()) {
            r[5] = command;
            r[6] = uint8_t(payload.size() >> 8);
            r[7] = uint8_t(payload.size());
            start = 8;
            room = 57;
        } else {
            r[5] = uint8_t(reports.size() - 1);
            start = 6;
            room = 59;
        }
        const size_t n = std::min(room, payload.size() - at);
        std::copy(payload.begin() + long(at), payload.begin() + long(at + n), r.begin() + long(start));
        at += n;
        reports.push_back(r);
    } while (at < payload.size());
    return reports;
}

TEST_F(TransportTest, WriteFramesMessagesAtTheReportBoundaries)
{
    struct Case {
        uint32_t length;
        bool prefix;
        size_t reports;
    };
    const Case cases[] = {
        { 0, false, 1 },
        { 0, true, 1 },
        { 56, true, 1 },
        { 57, true, 2 },
        { 57, false, 1 },
        { 58, false, 2 },
        { 116, false, 2 },
        { 117, false, 3 },
        { 7432, true, 127 },
        { 7608, true, 129 },
        { 7609, false, 129 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " bytes, prefix " << c.prefix);
        const auto before = peer->Written().size();
        const auto message = ktest::RandomBytes(c.length);
        EXPECT_EQ(transport.Write(kChannel, 0x83, c.length, message.data(), c.prefix), int32_t(c.length));
        const auto written = peer->Written();
        std::vector<std::vector<uint8_t>> sent(written.begin() + long(before), written.end());
        EXPECT_EQ(sent.size(), c.reports);
        EXPECT_EQ(sent, FramedReports(kChannel, 0x83, message, c.prefix));
    }
}

TEST_F(TransportTest, SpelledOutFirstAndSecondReport)
{
    std::vector<uint8_t> message(58);
    for (size_t i = 0; i < message.size(); ++i)
        message[i] = uint8_t(0xA0 + i);
    ASSERT_EQ(transport.Write(kChannel, 0x86, 58, message.data(), false), 58);
    const auto sent = peer->Written();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(std::vector<uint8_t>(sent[0].begin(), sent[0].begin() + 9),
        (std::vector<uint8_t>{ 0x00, 0x01, 0x02, 0x03, 0x04, 0x86, 0x00, 58, 0xA0 }));
    EXPECT_EQ(sent[1][5], 0) << "first sequence number";
    EXPECT_EQ(sent[1][6], uint8_t(0xA0 + 57));
    EXPECT_TRUE(std::all_of(sent[1].begin() + 7, sent[1].end(), [](uint8_t b) { return b == 0; }));

    // With the prefix the count includes it and byte 8 is 0x00.
    ASSERT_EQ(transport.Write(kChannel, 0x83, 3, message.data(), true), 3);
    const auto prefixed = peer->Written().back();
    EXPECT_EQ(std::vector<uint8_t>(prefixed.begin() + 5, prefixed.begin() + 12),
        (std::vector<uint8_t>{ 0x83, 0x00, 0x04, 0x00, 0xA0, 0xA1, 0xA2 }));
}

TEST_F(TransportTest, WriteFailures)
{
    const auto message = ktest::RandomBytes(200);
    // A message the sequence numbers cannot carry is refused before anything is written.
    EXPECT_EQ(transport.Write(kChannel, 0x83, 7609, message.data(), true), -1);
    EXPECT_TRUE(peer->Written().empty());

    peer->FailWritesAfter(0);
    EXPECT_EQ(transport.Write(kChannel, 0x83, 200, message.data(), false), -1);
    // The first continuation report fails: only the initialisation report's share went out.
    peer->FailWritesAfter(1);
    EXPECT_EQ(transport.Write(kChannel, 0x83, 200, message.data(), false), 57);
    peer->FailWritesAfter(3);
    EXPECT_EQ(transport.Write(kChannel, 0x83, 200, message.data(), false), 57 + 59 + 59);
}

struct ReadCase {
    const char* name;
    std::vector<std::vector<uint8_t>> script;
    uint32_t capacity;
    int32_t result;
    uint8_t lastError;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Seq(size_t n, uint8_t from)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(from + i);
    return v;
}

std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(TransportTest, ReadCases)
{
    const uint32_t other = 0x99999999;
    const auto first = Cat({ 0x83, 0x00, 100 }, Seq(57, 0));
    const auto cont0 = Cat({ 0x00 }, Seq(59, 57));
    const auto cont1 = Cat({ 0x01 }, Seq(59, 116));
    const std::vector<ReadCase> cases = {
        { "one report", { Report(kChannel, Cat({ 0x83, 0x00, 5 }, Seq(5, 1))) }, 8192, 5, 0, Seq(5, 1) },
        { "init reply", { Report(kChannel, Cat({ 0x86, 0x00, 3 }, Seq(3, 7))) }, 8192, 3, 0, Seq(3, 7) },
        { "two reports", { Report(kChannel, first), Report(kChannel, Cat({ 0x00 }, Seq(59, 57))) }, 8192, 100,
            0, Seq(100, 0) },
        { "other channel skipped",
            { Report(other, Cat({ 0x83, 0x00, 2 }, { 9, 9 })),
                Report(kChannel, Cat({ 0x83, 0x00, 2 }, { 1, 2 })) },
            8192, 2, 0, { 1, 2 } },
        { "other channel between continuations",
            { Report(kChannel, first), Report(other, cont1), Report(kChannel, cont0) }, 8192, 100, 0,
            Seq(100, 0) },
        { "error report busy", { Report(kChannel, { 0xBF, 0x00, 0x01, 0x06 }) }, 8192, -1, 6, {} },
        { "error report code 11", { Report(kChannel, { 0xBF, 0x00, 0x01, 0x0B }) }, 8192, -1, 11, {} },
        { "error report of 7 bytes", { Report(kChannel, { 0xBF, 0x00, 0x01 }, 7) }, 8192, -1, 127, {} },
        { "unknown command", { Report(kChannel, { 0x81, 0x00, 0x01, 0x00 }) }, 8192, -1, 127, {} },
        { "timeout", {}, 8192, -1, 3, {} },
        { "six bytes", { Report(kChannel, { 0x83, 0x00 }, 6) }, 8192, -1, 3, {} },
        { "failed read", { { 0xEE } }, 8192, -1, 5, {} },
        { "sequence gap", { Report(kChannel, first), Report(kChannel, cont1), Report(kChannel, cont0) }, 8192,
            -1, 4, {} },
        { "continuation missing", { Report(kChannel, first) }, 8192, 57, 0, Seq(57, 0) },
        { "short continuation", { Report(kChannel, first), Report(kChannel, Cat({ 0x00 }, Seq(10, 57)), 15) },
            8192, 67, 0, Seq(67, 0) },
        { "continuation of four bytes ends the read", { Report(kChannel, first), Report(kChannel, {}, 4) },
            8192, 57, 0, Seq(57, 0) },
        { "capacity below the byte count", { Report(kChannel, first), Report(kChannel, cont0) }, 60, 60, 0,
            Seq(60, 0) },
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& r : c.script)
            peer->Add(r);
        std::vector<uint8_t> buffer(8192, 0xCC);
        EXPECT_EQ(transport.Read(kChannel, buffer.data(), c.capacity, 20), c.result);
        EXPECT_EQ(transport.LastError(), c.lastError);
        if (c.result > 0) {
            EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + c.result), c.bytes);
        }
        EXPECT_EQ(peer->Left(), 0u) << "every report was consumed (a gap drains the rest)";
        while (peer->Left())
            transport.Read(kChannel, buffer.data(), 8192, 0);
    }
}

TEST(TransportOpen, EmptyUnknownAndAdoptedHandles)
{
    DevTransportHID transport(nullptr, nullptr);
    EXPECT_FALSE(transport.Open("", nullptr));
    EXPECT_FALSE(transport.IsOpen());
    EXPECT_FALSE(transport.Open("no such device", nullptr));
    EXPECT_FALSE(transport.IsOpen());
    EXPECT_EQ(transport.Write(1, 0x83, 0, nullptr, false), -1);

    const std::string path = "scripted:adopted";
    fakehid::AddDevice(path, std::make_shared<ktest::ScriptedPeer>());
    ASSERT_TRUE(transport.Open(path, nullptr));
    EXPECT_EQ(fakehid::OpenHandles(path), 1);
    {
        DevTransportHID adopter(nullptr, nullptr);
        EXPECT_FALSE(adopter.Open("", transport.SharedHandle())) << "an empty path fails even with a handle";
        ASSERT_TRUE(adopter.Open(path, transport.SharedHandle()));
        EXPECT_FALSE(adopter.OwnsHandle());
        adopter.Close();
        EXPECT_FALSE(adopter.IsOpen());
        EXPECT_EQ(fakehid::OpenHandles(path), 1) << "the adopter leaves the handle to its owner";
    }
    EXPECT_EQ(fakehid::OpenHandles(path), 1);
    transport.Close();
    EXPECT_EQ(fakehid::OpenHandles(path), 0);

    // Adopting the pair of a closed transport gives a closed transport.
    DevTransportHID late(nullptr, nullptr);
    EXPECT_FALSE(late.Open(path, transport.SharedHandle()));
    fakehid::RemoveDevice(path);
}

} // namespace
