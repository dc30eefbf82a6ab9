/*
 * Exercises the blocking and asynchronous request wrappers end to end against a local HTTPS server
 * and the real engine singleton. The suite starts the server and the engine once, and its tests
 * share both, so the request log and the captured log lines are emptied before each test. A test
 * registers routes on the server, sends requests through the wrappers, then judges the reply, the
 * elapsed time, the headers the server recorded or the lines the engine logged. Time bounds carry
 * much of the proof: they separate an immediate refusal from a timeout and parallel requests from
 * queued ones.
 */
#include "web/HttpAsioClient.h"

#include "web/HttpAsioClientMulti.h"

#include "fixtures/HttpsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using tamber::HttpAsioClient;
using tamber::HttpAsioClientMulti;
using Clock = std::chrono::steady_clock;

// Guards logLines, because the sink may append from another thread while a test reads or clears.
std::mutex logMutex;
std::vector<std::string> logLines;

// Returns a copy made under the lock, so a caller can loop over it without blocking the sink.
std::vector<std::string> Lines()
{
    std::lock_guard<std::mutex> lock(logMutex);
    return logLines;
}

class RequestWrappers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        try {
            server = new ktest::HttpsFixture();
        } catch (const std::exception& e) {
            startError = e.what();
            // The pointer stays null here, and SetUp then fails each test with the stored text.
            return;
        }
        server->TrustTestCa();
        HttpAsioClientMulti::Instance()->SetLogSink([](uint32_t, const char* text) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(text);
        });
        ASSERT_TRUE(HttpAsioClientMulti::Instance()->Init());
    }
    static void TearDownTestSuite()
    {
        // The engine stops first, while the sink and the server it may still be using exist.
        HttpAsioClientMulti::Instance()->Shutdown();
        HttpAsioClientMulti::Instance()->SetLogSink(nullptr);
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test dereferences a null
        // server.
        ASSERT_NE(server, nullptr) << startError;
        server->Clear();
        std::lock_guard<std::mutex> lock(logMutex);
        logLines.clear();
    }

    static ktest::HttpsFixture* server;
    static std::string startError;
};

ktest::HttpsFixture* RequestWrappers::server = nullptr;
std::string RequestWrappers::startError;

std::string Text(const std::vector<char>& body)
{
    return std::string(body.begin(), body.end());
}

TEST_F(RequestWrappers, SyncGetAndPost)
{
    // A route is written as the inside of a JSON object, without the outer braces.
    server->Route(R"("method":"GET","path":"/s?x=1","reply":{"headers":{"X-Reply":"r"},"body":"got"})");
    server->Route(R"("method":"POST","path":"/s","body":"{\"a\":1}","reply":{"status":201,"body":"posted"})");
    // With an empty body the wrapper sends a GET; the calls below that pass a body arrive as POST.
    HttpAsioClient::SioReplyS get = HttpAsioClient::OpenUrlSync(server->Url("good", "/s?x=1"), "", "", 10);
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.verifyError, 0);
    EXPECT_EQ(Text(get.body), "got");
    EXPECT_EQ(get.headers["X-Reply"], "r");
    HttpAsioClient::SioReplyS post = HttpAsioClient::OpenUrlSync(
        server->Url("good", "/s"), "{\"a\":1}", "application/json", 10, { { "X-Extra", "e" } });
    EXPECT_EQ(post.status, 201);
    EXPECT_EQ(Text(post.body), "posted");
    // The form with a retry count and a no-log flag sends the same and keeps it out of the log.
    HttpAsioClient::SioReplyS again = HttpAsioClient::OpenUrlSync(
        server->Url("good", "/s"), "{\"a\":1}", "application/json", 10, 0, { { "X-Extra", "e" } }, true);
    EXPECT_EQ(again.status, 201);
    auto log = server->Log();
    // Entries are in order of arrival, so index 1 below is the first POST.
    ASSERT_EQ(log.Size(), 3u);
    std::string headers;
    // The server records headers as one flat list of alternating names and values. Joining them
    // checks order as well as content; the length 7 is that of {"a":1}.
    for (const auto& v : log[1]["headers"].GetArray())
        headers += std::string(v.GetString()) + "|";
    EXPECT_EQ(
        headers, "Host|localhost|Connection|close|Content-Type|application/json|X-Extra|e|Content-Length|7|");
    // The first two requests are logged, the no-log one is not.
    int open = 0, reply = 0;
    // Searching backwards from position 0 can match only at the start, so each comparison adds 1
    // for a line with that prefix.
    for (const std::string& line : Lines()) {
        open += line.rfind("OPEN URL", 0) == 0;
        reply += line.rfind("REPLY", 0) == 0;
    }
    EXPECT_EQ(open, 2);
    EXPECT_EQ(reply, 2);
}

TEST_F(RequestWrappers, SyncRefusalsAndFailures)
{
    struct Case {
        std::string url;
        int32_t status;
        int32_t verifyError;
        // Set for URLs refused without network traffic: these must return within a second, with no
        // body or headers.
        bool immediate;
    };
    // Status 408 covers refusals and failed connections alike, and verifyError sets the
    // certificate failure apart. The second URL is 18 + 4096 = 4114 characters long, too long to
    // be accepted. The last row shows that a status the server itself sends, 404, passes through
    // unchanged.
    const Case cases[] = {
        { "ftp://localhost/file", 408, 0, true },
        { "https://localhost/" + std::string(4096, 'x'), 408, 0, true },
        { "not a url", 408, 0, true },
        { server->Url("expired", "/e"), 408, 10, false },
        { server->Url("good", "/unrouted"), 404, 0, false },
    };
    for (const Case& c : cases) {
        // Cut to 60 characters so that the very long URL does not flood a failure message.
        SCOPED_TRACE(c.url.substr(0, 60));
        auto start = Clock::now();
        HttpAsioClient::SioReplyS r = HttpAsioClient::OpenUrlSync(c.url, "", "", 10);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.verifyError, c.verifyError);
        if (c.immediate) {
            EXPECT_TRUE(r.body.empty());
            EXPECT_TRUE(r.headers.empty());
            EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
        }
    }
}

TEST_F(RequestWrappers, ABlockingCallEndsWithinItsDeadline)
{
    // A byte every 500 ms keeps a 1 s timeout from running out; the call still ends, within the
    // request's deadline and long before the body would be complete, with nothing of the body.
    server->Route(R"("method":"GET","path":"/drip","reply":{"fault":"trickle","intervalMs":500,"body":")"
        + std::string(40, 'd') + R"("})");
    server->Route(R"("method":"GET","path":"/unencrypted","reply":{"body":"u"})");
    auto start = Clock::now();
    HttpAsioClient::SioReplyS r = HttpAsioClient::OpenUrlSync(server->Url("good", "/drip"), "", "", 1);
    auto took = Clock::now() - start;
    EXPECT_EQ(r.status, 408);
    EXPECT_TRUE(r.body.empty());
    // Forty bytes at 500 ms each need about 20 s. Ending between 3.9 s and 10 s therefore shows
    // that neither the 1 s timeout nor the end of the body finished the call.
    EXPECT_GE(took, std::chrono::milliseconds(3900));
    EXPECT_LT(took, std::chrono::seconds(10));
    // Unencrypted only to this machine: the fixture's http server by name is reached, a host
    // elsewhere is refused before any connection.
    EXPECT_EQ(HttpAsioClient::OpenUrlSync(server->Url("plain", "/unencrypted"), "", "", 10).status, 200);
    start = Clock::now();
    EXPECT_EQ(HttpAsioClient::OpenUrlSync("http://example.com/", "", "", 10).status, 408);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
}

TEST_F(RequestWrappers, ConcurrentSyncCallersGetTheirOwnReplies)
{
    server->Route(R"("method":"GET","path":"/slow","reply":{"fault":"delay","delayMs":3000,"body":"slow"})");
    server->Route(R"("method":"GET","path":"/fast","reply":{"body":"fast"})");
    // Both kinds of caller measure from this one instant, so their times can be compared directly.
    auto start = Clock::now();
    auto slow = std::async(std::launch::async, [&] {
        auto r = HttpAsioClient::OpenUrlSync(server->Url("good", "/slow"), "", "", 10);
        return std::make_pair(Text(r.body), Clock::now() - start);
    });
    // Gives the slow request a head start, so that it is already in flight when the fast ones are
    // sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<std::future<std::pair<std::string, Clock::duration>>> fast;
    for (int i = 0; i < 4; ++i)
        fast.push_back(std::async(std::launch::async, [&] {
            auto r = HttpAsioClient::OpenUrlSync(server->Url("good", "/fast"), "", "", 10);
            return std::make_pair(Text(r.body), Clock::now() - start);
        }));
    for (auto& f : fast) {
        auto [body, at] = f.get();
        EXPECT_EQ(body, "fast");
        // The bound lies below the slow reply's 3000 ms delay, so requests served one after
        // another would miss it.
        EXPECT_LT(at, std::chrono::milliseconds(2500)) << "a fast reply does not wait for a slow one";
    }
    auto [body, at] = slow.get();
    EXPECT_EQ(body, "slow");
    EXPECT_GE(at, std::chrono::milliseconds(3000));
}

TEST_F(RequestWrappers, AsyncRequestsAndTheLoopThread)
{
    server->Route(R"("method":"GET","path":"/a","reply":{"body":"async"})");
    std::promise<std::string> seen;
    auto future = seen.get_future();
    void* handle = HttpAsioClient::OpenUrlAsync(
        server->Url("good", "/a"), "",
        [&](const tamber::AsioReplyS* r) {
            // A blocking request here could never be answered: it is refused at once.
            auto start = Clock::now();
            auto nested = HttpAsioClient::OpenUrlSync(server->Url("good", "/a"), "", "", 10);
            bool quick = Clock::now() - start < std::chrono::seconds(1);
            // Everything observed on the callback's thread is packed into one string, which the
            // test thread compares after the future is ready. A second run of the callback would
            // throw here, as a promise takes one value.
            seen.set_value(Text(r->body) + "|" + std::to_string(nested.status) + "|"
                + (quick ? "quick" : "slow") + "|"
                + (HttpAsioClientMulti::Instance()->IsLoopThread() ? "loop" : "other"));
            return true;
        },
        "", {}, true);
    ASSERT_NE(handle, nullptr);
    // The bounded wait turns a callback that never runs into a failure instead of a hang.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(future.get(), "async|408|quick|loop");
    // The nested call was made without the quiet flag, so this also expects its refusal to log
    // nothing.
    EXPECT_TRUE(Lines().empty()) << "a quiet request writes no lines";

    // A URL refused up front is reported by a null handle.
    EXPECT_EQ(HttpAsioClient::OpenUrlAsync(
                  "ftp://localhost/", "", [](const tamber::AsioReplyS*) { return true; }, "", {}, false),
        nullptr);
}

} // namespace
