// Reading a reply-sized JSON text through the library's reader (iterative, within the nesting limit,
// as one whole text) beside rapidjson's own iterative parse of the same text into a document, which
// the library called before.
#include "Ratio.h"

#include "codec/JsonRead.h"

#include <rapidjson/document.h>

#include <string>

namespace {

// A history reply of count records, each a few levels deep.
const std::string& HistoryReply(size_t count)
{
    static std::string text;
    static size_t made = 0;
    if (made != count) {
        text = R"({"errorCode":null,"responseBody":{"total":)" + std::to_string(count) + R"(,"tx":[)";
        for (size_t i = 0; i < count; ++i)
            text += std::string(i ? "," : "") + R"({"hash":"0x)" + std::string(64, char('a' + i % 6))
                + R"(","block":)" + std::to_string(18000000 + i) + R"(,"time":1700000000,"fee":"21000",)"
                + R"("from":{"address":"0x52908400098527886E0F7030069857D2E4169EE7","tags":["a","b"]},)"
                + R"("to":[{"address":"0x0000000000000000000000000000000000000001","value":"1.5e18"}],)"
                + R"("memo":"caf\u00e9 \"quoted\"","ok":true,"extra":null})";
        text += "]}}";
        made = count;
    }
    return text;
}

void OursJsonRead(benchmark::State& state)
{
    const std::string& text = HistoryReply(size_t(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document document;
        benchmark::DoNotOptimize(tamber::ReadJson(text, document).Ok());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void ReferenceJsonRead(benchmark::State& state)
{
    const std::string& text = HistoryReply(size_t(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

BENCHMARK(OursJsonRead)->Arg(10)->Arg(1000);
BENCHMARK(ReferenceJsonRead)->Arg(10)->Arg(1000);

} // namespace

KETTARA_BENCH_MAIN();
