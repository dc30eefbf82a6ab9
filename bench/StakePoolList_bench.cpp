// Reading the backend's stake-pool list (the envelope, every pool's members, the records) beside
// parsing the same body with rapidjson alone, which any reader of it must do.
#include "Ratio.h"

#include "web/HalvernStakingReplies.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace {

const std::vector<char>& PoolList(size_t count)
{
    static std::vector<char> body;
    static size_t made = 0;
    if (made != count) {
        std::string text = R"({"errorCode":null,"responseBody":[)";
        for (size_t i = 0; i < count; ++i) {
            text += std::string(i ? "," : "") + R"({"currency":"ADA","details":{"id":"pool1)"
                + std::to_string(i) + R"(","name":"Pool )" + std::to_string(i)
                + R"(","description":"A stake pool with a description of some length","ticker":"PL","hash":"0f292fcaa02b8b2f9b3c8f9fd8e0bb21abedb692a6d5058df3ef2735","fixedCost":"340000000","margin":3,"pledge":"100000000000","retirement":null,"activeStake":"123456789012","saturationLevel":77}})";
        }
        text += "]}";
        body.assign(text.begin(), text.end());
        made = count;
    }
    return body;
}

void OursStakePoolList(benchmark::State& state)
{
    const std::vector<char>& body = PoolList(size_t(state.range(0)));
    for (auto _ : state) {
        tamber::backendReplyS reply;
        tamber::ReadBackendEnvelope(0, body, reply, nullptr, tamber::BackendBodyCheck::Array);
        std::vector<stakePoolInfoS> pools;
        tamber::ReadStakePools(reply, WT_cardano, "ADA", pools);
        benchmark::DoNotOptimize(pools.data());
    }
}

void ReferenceStakePoolList(benchmark::State& state)
{
    const std::vector<char>& body = PoolList(size_t(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(body.data(), body.size());
        benchmark::DoNotOptimize(document.IsObject());
    }
}

BENCHMARK(OursStakePoolList)->Arg(100)->Arg(3000);
BENCHMARK(ReferenceStakePoolList)->Arg(100)->Arg(3000);

} // namespace

KETTARA_BENCH_MAIN();
