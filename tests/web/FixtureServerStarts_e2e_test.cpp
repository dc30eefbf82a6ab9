// The tests' local servers started many at a time, as a whole test run on many processors starts
// them: every one starts, takes commands and answers. The HTTPS fixture servers (which share one
// test CA, made by the first of them) answer their own route over TLS through the library's HTTPS
// engine; the ganache nodes answer a JSON-RPC call with their chain. A server that ends before
// its first line says how it ended.

#include "web/HttpAsioClientMulti.h"

#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// One GET through the engine: the status and the body, status 0 when no answer came in time.
struct Fetched {
    int status = 0;
    std::string body;
};

Fetched FetchOnce(tamber::HttpAsioClientMulti& engine, const std::string& url)
{
    std::mutex mutex;
    std::condition_variable done;
    Fetched fetched;
    bool answered = false;
    engine.Request(
        url, "",
        [&](const tamber::AsioReplyS* reply) {
            std::lock_guard lock(mutex);
            fetched.status = reply->statusCode;
            fetched.body.assign(reply->body.begin(), reply->body.end());
            answered = true;
            done.notify_all();
            return true;
        },
        "", 60, 0, {}, true);
    std::unique_lock lock(mutex);
    done.wait_for(lock, std::chrono::seconds(120), [&] { return answered; });
    return fetched;
}

// Starts count servers at once, each through start(i) on a thread of its own; what went wrong at
// each start, empty where it started.
template <typename Server>
std::vector<std::string> StartAtOnce(std::vector<std::unique_ptr<Server>>& servers, int count,
    const std::function<std::unique_ptr<Server>(int)>& start)
{
    servers.resize(size_t(count));
    std::vector<std::string> failures(static_cast<size_t>(count));
    std::vector<std::thread> starts;
    for (int i = 0; i < count; ++i)
        starts.emplace_back([&, i] {
            try {
                servers[size_t(i)] = start(i);
            } catch (const std::exception& e) {
                failures[size_t(i)] = e.what();
            }
        });
    for (std::thread& thread : starts)
        thread.join();
    return failures;
}

} // namespace

TEST(FixtureServerStarts, HttpsFixturesSideBySideEachAnswer)
{
    constexpr int kServers = 16;
    std::vector<std::unique_ptr<ktest::HttpsFixture>> servers;
    const std::vector<std::string> failures = StartAtOnce<ktest::HttpsFixture>(
        servers, kServers, [](int) { return std::make_unique<ktest::HttpsFixture>(); });
    for (int i = 0; i < kServers; ++i)
        ASSERT_TRUE(servers[size_t(i)]) << "server " << i << ": " << failures[size_t(i)];

    servers[0]->TrustTestCa();
    tamber::HttpAsioClientMulti engine;
    ASSERT_TRUE(engine.Init());
    for (int i = 0; i < kServers; ++i) {
        SCOPED_TRACE("server " + std::to_string(i));
        ktest::HttpsFixture& server = *servers[size_t(i)];
        EXPECT_EQ(server.CaFile(), servers[0]->CaFile()) << "the servers share one test CA";
        const std::string body = "server " + std::to_string(i);
        server.Route(R"("method":"GET","path":"/who","reply":{"status":200,"body":")" + body + "\"}");
        const Fetched fetched = FetchOnce(engine, server.Url("good", "/who"));
        EXPECT_EQ(fetched.status, 200);
        EXPECT_EQ(fetched.body, body);
        EXPECT_EQ(server.Log().Size(), 1u);
    }
    engine.Shutdown();
}

TEST(FixtureServerStarts, GanacheNodesSideBySideEachAnswer)
{
    constexpr int kNodes = 8;
    std::vector<std::unique_ptr<ktest::GanacheNode>> nodes;
    const std::vector<std::string> failures = StartAtOnce<ktest::GanacheNode>(
        nodes, kNodes, [](int i) { return std::make_unique<ktest::GanacheNode>(5000 + uint64_t(i)); });
    for (int i = 0; i < kNodes; ++i) {
        ASSERT_TRUE(nodes[size_t(i)]) << "node " << i << ": " << failures[size_t(i)];
        char chain[24];
        std::snprintf(chain, sizeof chain, "\"0x%x\"", unsigned(5000 + i));
        EXPECT_EQ(nodes[size_t(i)]->Rpc("eth_chainId"), chain) << "node " << i;
    }
}

// A server that ends before its first line says how it ended.
TEST(FixtureServerStarts, AnEndBeforeTheFirstLineSaysHow)
{
    const struct Case {
        const char* script;
        const char* told;
    } cases[] = {
        { "exit 3", "sh exited with status 3" },
        { "kill -9 $$", "sh was killed by signal 9" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ktest::FixtureProcess process;
        process.Start({ "sh", "-c", c.script });
        try {
            process.ReadReply(std::chrono::seconds(60));
            ADD_FAILURE() << "a line came";
        } catch (const std::exception& e) {
            EXPECT_NE(
                std::string(e.what()).find(std::string("fixture server ended: ") + c.told), std::string::npos)
                << e.what();
        }
    }
}
