// Reading an unsigned Bitcoin form of 500 inputs, each with its previous transaction: our
// resumable reader beside bitcoinjs-lib decoding and hashing the same bytes (run once under node;
// its time per read enters as the manual time of each iteration).
#include "Ratio.h"

#include "currency/CurrencyBitCoin.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void U32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

Bytes KeyHashScript(const Bytes& h)
{
    Bytes s = { 0x76, 0xA9, 0x14 };
    s.insert(s.end(), h.begin(), h.end());
    s.push_back(0x88);
    s.push_back(0xAC);
    return s;
}

// A previous transaction with two inputs and three outputs, the second paying the script.
Bytes Previous(std::mt19937_64& rng, const Bytes& script, uint64_t value)
{
    Bytes tx;
    U32(tx, 2);
    tx.push_back(2);
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 32; ++k)
            tx.push_back(static_cast<uint8_t>(rng()));
        U32(tx, i);
        tx.push_back(106);
        for (int k = 0; k < 106; ++k)
            tx.push_back(static_cast<uint8_t>(rng()));
        U32(tx, 0xFFFFFFFE);
    }
    tx.push_back(3);
    for (int i = 0; i < 3; ++i) {
        const uint64_t v = i == 1 ? value : rng() % 100000000;
        for (int k = 0; k < 8; ++k)
            tx.push_back(static_cast<uint8_t>(v >> (8 * k)));
        Bytes s = script;
        if (i != 1)
            for (int k = 3; k < 23; ++k)
                s[k] = static_cast<uint8_t>(rng());
        tx.push_back(static_cast<uint8_t>(s.size()));
        tx.insert(tx.end(), s.begin(), s.end());
    }
    U32(tx, 0);
    return tx;
}

const Bytes& Form()
{
    static const Bytes form = [] {
        std::mt19937_64 rng(7);
        tamber::CurrencyBitCoin btc;
        const char* source = "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH";
        const Bytes keyHash = btc.AddressPayload(source, 2);
        std::vector<unspentOutputS> inputs;
        for (int i = 0; i < 500; ++i) {
            unspentOutputS u;
            u.previousTransaction = Previous(rng, KeyHashScript(keyHash), 10000 + i);
            uint8_t id[32];
            btc.ChainHash(u.previousTransaction.data(), u.previousTransaction.size(), id, sizeof id);
            char hex[65];
            for (int k = 0; k < 32; ++k)
                std::snprintf(hex + 2 * k, 3, "%02x", id[31 - k]);
            u.txHash = hex;
            u.index = 1;
            u.amount = uint256_t(10000 + i);
            u.addressType = 2;
            inputs.push_back(std::move(u));
        }
        transactionIoS out;
        out.address = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";
        out.amount = uint256_t(4000000);
        Bytes built;
        if (btc.BuildUnsignedTransaction(source, built, inputs, { out }) != 0x9000)
            std::fprintf(stderr, "could not build the form\n");
        return built;
    }();
    return form;
}

void OursParse500(benchmark::State& state)
{
    tamber::CurrencyBitCoin btc;
    const Bytes& form = Form();
    tamber::parsedTransactionS parsed;
    for (auto _ : state) {
        // Manual time on both sides, so that the two runs pair up in the ratio table.
        const auto start = std::chrono::steady_clock::now();
        const uint32_t n
            = btc.ParseTransaction(form.data(), form.size(), &parsed, false, nullptr, uint256_t(1), nullptr);
        benchmark::DoNotOptimize(n);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (n == 0)
            state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * form.size()));
}

void ReferenceParse500(benchmark::State& state)
{
    static const double nanoseconds = [] {
        std::string dir = __FILE__;
        dir = dir.substr(0, dir.rfind('/')) + "/../tests/oracles";
        char name[] = "/tmp/kettara-bench-XXXXXX";
        const int fd = mkstemp(name);
        FILE* f = fdopen(fd, "w");
        for (uint8_t b : Form())
            std::fprintf(f, "%02x", b);
        std::fclose(f);
        const std::string cmd = "cd '" + dir + "' && node bitcoin_parse_timing.js < " + name;
        FILE* p = popen(cmd.c_str(), "r");
        double ns = 0;
        if (p == nullptr || std::fscanf(p, "%lf", &ns) != 1)
            ns = 0;
        if (p != nullptr)
            pclose(p);
        std::remove(name);
        return ns;
    }();
    if (nanoseconds <= 0) {
        state.SkipWithError("node with bitcoinjs-lib did not run");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(nanoseconds * 1e-9);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Form().size()));
}

} // namespace

BENCHMARK(OursParse500)->Arg(500)->UseManualTime();
BENCHMARK(ReferenceParse500)->Arg(500)->UseManualTime();

KETTARA_BENCH_MAIN()
