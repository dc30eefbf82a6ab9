// 200 HTTPS GETs against the local fixture server, one after another and all at once, beside the
// curl program doing the same (a new connection and a full handshake per request on both sides).

#include "Ratio.h"

#include "../tests/fixtures/HttpsFixture.h"

#include "web/HttpAsioClient.h"
#include "web/HttpAsioClientMulti.h"

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

namespace {

ktest::HttpsFixture& Server()
{
    static ktest::HttpsFixture* server = [] {
        std::string file = __FILE__;
        auto* s = new ktest::HttpsFixture(file.substr(0, file.rfind("/bench/")));
        s->Route(R"("method":"GET","path":"/bench","reply":{"body":"{\"result\":\"ok\"}"})");
        s->TrustTestCa();
        tamber::HttpAsioClientMulti::Instance()->Init();
        return s;
    }();
    return *server;
}

void OursSequential(benchmark::State& state)
{
    std::string url = Server().Url("good", "/bench");
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            auto reply = tamber::HttpAsioClient::OpenUrlSync(url, "", "", 15);
            if (reply.status != 200)
                state.SkipWithError("request failed");
        }
    }
}

void OursConcurrent(benchmark::State& state)
{
    std::string url = Server().Url("good", "/bench");
    for (auto _ : state) {
        std::mutex mutex;
        std::condition_variable done;
        int left = int(state.range(0));
        bool failed = false;
        for (int i = 0; i < state.range(0); ++i) {
            void* handle = tamber::HttpAsioClient::OpenUrlAsync(
                url, "",
                [&](const tamber::AsioReplyS* r) {
                    std::lock_guard<std::mutex> lock(mutex);
                    failed |= r->statusCode != 200;
                    if (--left == 0)
                        done.notify_one();
                    return true;
                },
                "", {}, true);
            if (!handle) {
                std::lock_guard<std::mutex> lock(mutex);
                failed = true;
                --left;
            }
        }
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [&] { return left == 0; });
        if (failed)
            state.SkipWithError("request failed");
    }
}

void RunCurl(benchmark::State& state, bool parallel)
{
    std::string url = Server().Url("good", "/bench");
    std::string config = "/tmp/kettara-bench-curl-" + std::to_string(getpid()) + ".cfg";
    {
        std::ofstream out(config);
        for (int i = 0; i < state.range(0); ++i)
            out << "url = \"" << url << "\"\noutput = \"/dev/null\"\n";
    }
    std::string command
        = "curl -s --no-progress-meter --fail --no-sessionid -H 'Connection: close' --cacert '"
        + Server().CaFile() + "' "
        + (parallel ? "--parallel --parallel-max " + std::to_string(state.range(0)) + " " : "") + "-K "
        + config;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("curl failed");
    }
    std::remove(config.c_str());
}

void ReferenceSequential(benchmark::State& state)
{
    RunCurl(state, false);
}
void ReferenceConcurrent(benchmark::State& state)
{
    RunCurl(state, true);
}

} // namespace

BENCHMARK(OursSequential)->Arg(200)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSequential)->Arg(200)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OursConcurrent)->Arg(200)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceConcurrent)->Arg(200)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

KETTARA_BENCH_MAIN();
