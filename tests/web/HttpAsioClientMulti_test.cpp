#include "web/HttpAsioClientMulti.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <thread>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using tamber::AsioReplyS;
using tamber::HttpAsioClientMulti;

struct LogLine {
    uint32_t level;
    std::string text;
};

TEST(HttpAsioClientMultiLog, LinesAreBuiltFromTitlePayloadTagAndStatus)
{
    HttpAsioClientMulti client;
    std::vector<LogLine> lines;
    client.LogData(4, "REPLY", "nobody listens", 200, "00"); // no sink: nothing happens
    client.SetLogSink([&](uint32_t level, const char* text) { lines.push_back({ level, text }); });
    client.LogData(4, "REPLY", "ok\n", 200, "000001A2B3C4D5E0");
    client.LogData(5, "OPEN URL", "https://h/x", -1, "T1");
    client.LogData(1, "SSL verify error", "num=10", 0, "T2");
    client.LogData(4, "REPLY", std::string("a\r\n\x80z", 5), 408, "T3");
    client.Log(4, "POST DATA", "{}", -1, "T4");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].level, 4u);
    EXPECT_EQ(lines[0].text, "REPLY - Data: ok. (000001A2B3C4D5E0) - 200");
    EXPECT_EQ(lines[1].level, 5u);
    EXPECT_EQ(lines[1].text, "OPEN URL - Data: https://h/x (T1)");
    EXPECT_EQ(lines[2].text, "SSL verify error - Data: num=10 (T2) - 0");
    EXPECT_EQ(lines[3].text, "REPLY - Data: a...z (T3) - 408");
    EXPECT_EQ(lines[4].text, "POST DATA - Data: {} (T4)");
}

TEST(HttpAsioClientMulti, RefusedRequestsNeverCallTheirHandler)
{
    HttpAsioClientMulti client;
    auto token = std::make_shared<int>(0);
    int calls = 0;
    auto handler = [&calls, token](const AsioReplyS*) {
        ++calls;
        return true;
    };
    // Not started yet.
    HttpAsioClientMulti::Handler before = handler;
    EXPECT_EQ(client.Request("https://localhost/", "", std::move(before), "", 5, 0, {}, true), nullptr);
    EXPECT_FALSE(before);

    ASSERT_TRUE(client.Init());
    std::string longUrl = "https://localhost/" + std::string(4097 - 18, 'a');
    ASSERT_EQ(longUrl.size(), 4097u);
    const std::string refused[] = { longUrl, "ftp://localhost/", "localhost/x", "https:///x", "",
        "https://a b/", "http://example.com/", "http://10.0.0.1:8545/" }; // unencrypted off this machine
    for (const std::string& url : refused) {
        HttpAsioClientMulti::Handler h = handler;
        EXPECT_EQ(client.Request(url, "body", std::move(h), "", 5, 0, {}, true), nullptr) << url;
        EXPECT_FALSE(h) << "the handler is taken over even when refused";
    }
    // A header that would split the request is refused too.
    HttpAsioClientMulti::Handler h = handler;
    EXPECT_EQ(
        client.Request("https://localhost/", "", std::move(h), "", 5, 0, { { "X-A", "1\r\nX-B: 2" } }, true),
        nullptr);
    EXPECT_EQ(token.use_count(), 2) << "only the local copy still holds the handler's state";
    client.Shutdown();
    HttpAsioClientMulti::Handler after = handler;
    EXPECT_EQ(client.Request("https://localhost/", "", std::move(after), "", 5, 0, {}, true), nullptr);
    EXPECT_EQ(calls, 0);
}

std::size_t ThreadCount()
{
    std::size_t n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

TEST(HttpAsioClientMulti, SecondInitStartsNoSecondLoop)
{
    // A thread made and joined first: a sanitizer starts its own helper thread with the process's
    // first one, which is then counted in before.
    std::thread([] {}).join();
    HttpAsioClientMulti client;
    std::size_t before = ThreadCount();
    ASSERT_TRUE(client.Init());
    std::size_t running = ThreadCount();
    EXPECT_EQ(running, before + 1);
    ASSERT_TRUE(client.Init());
    EXPECT_EQ(ThreadCount(), running);
    client.Shutdown();
    EXPECT_EQ(ThreadCount(), before);
    // And it starts again after a shutdown.
    ASSERT_TRUE(client.Init());
    EXPECT_EQ(ThreadCount(), running);
}

} // namespace
