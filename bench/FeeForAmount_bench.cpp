// The fee levels of a Bitcoin payment over 2000 unspent outputs, as the send dialog asks for them
// on every keystroke, beside the bare size calls the same computation makes: the three levels
// (the outputs put in their text order, then taken one by one with a size call after each) against
// replaying exactly those size calls, with the same input and output lists, through the bridge.
// The size rule is a formula standing in for the library's (which asks the device); sorting,
// copying and the fee arithmetic are our overhead.
//   OursFeeForAmount / ReferenceFeeForAmount

#include "Ratio.h"

#include "bridge/KtLib.h"
#include "models/TransactionFees.h"

#include <tamberlib/transactionSizeParameters.h>

#include <QCoreApplication>

#include <random>

namespace {

constexpr int kOutputs = 2000;

uint16_t sizeOf(uint8_t, uint32_t, const transactionSizeParameters *p, int32_t *size)
{
    *size = int32_t(10 + 148 * p->bitcoin.numInputs + 34 * p->bitcoin.numOutputs);
    if (p->bitcoin.virtualSize)
        *p->bitcoin.virtualSize = uint32_t(*size);
    return 0x9000;
}

TlApi sizingApi()
{
    TlApi api;
    api.TransactionSize = sizeOf;
    return api;
}

struct Fixture {
    Fixture()
        : lib(sizingApi())
    {
        std::mt19937_64 rng(20261217);
        for (int i = 0; i < kOutputs; ++i) {
            KtLib::unspentTxS u;
            u.txId = QString::number(rng(), 16).rightJustified(16, u'0').repeated(4);
            u.outputIndex = int(rng() % 4);
            u.amount = uint256_t(std::uint64_t(1000 + rng() % 100000));
            u.outputs = {{uint256_t(), QString()}};
            u.addressType = KtInfo::AT_P2WPKH;
            total += u.amount;
            outputs.append(u);
        }
        // Three quarters of the funds: about 1500 outputs are taken at each level.
        in.walletType = KtInfo::WT_bitCoin;
        in.amount = KtAmount(total * uint256_t(3) / uint256_t(4));
        in.baseFee = KtAmount(std::uint64_t(0));
        size = [this](const QList<KtInfo::AddressTypeE> &ins, const QList<KtInfo::AddressTypeE> &outs, const KtAmount &sum, uint *feeSize) {
            int signedSize = 0;
            return lib.TransactionSize(0, KtInfo::WT_bitCoin, uint(ins.size()), uint(outs.size()), true, ins, outs, sum, KtInfo::DT_None, feeSize,
                                       &signedSize)
                == KtInfo::EC_NO_ERROR;
        };
        // The calls one computation makes, recorded once.
        fees::SizeFunction recording = [this](const QList<KtInfo::AddressTypeE> &ins, const QList<KtInfo::AddressTypeE> &outs, const KtAmount &sum,
                                              uint *feeSize) {
            calls.append({ins, outs, sum});
            return size(ins, outs, sum, feeSize);
        };
        run(recording);
    }

    KtAmount run(const fees::SizeFunction &sizing)
    {
        const QList<fees::Candidate> sorted = fees::sortedCandidates(outputs, false);
        KtAmount last;
        for (std::uint64_t rate : {1000ull, 2048ull, 4096ull}) {
            fees::LevelInput level = in;
            level.rate = KtAmount(rate);
            last = fees::feeForLevel(level, sorted, sizing).fee;
        }
        return last;
    }

    struct Call {
        QList<KtInfo::AddressTypeE> ins, outs;
        KtAmount sum;
    };
    KtLib lib;
    QList<KtLib::unspentTxS> outputs;
    uint256_t total;
    fees::LevelInput in;
    fees::SizeFunction size;
    QList<Call> calls;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void OursFeeForAmount(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.run(f.size));
    state.counters["size calls"] = double(f.calls.size());
}

void ReferenceFeeForAmount(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        uint feeSize = 0;
        for (const Fixture::Call &c : std::as_const(f.calls))
            benchmark::DoNotOptimize(f.size(c.ins, c.outs, c.sum, &feeSize));
    }
}

BENCHMARK(OursFeeForAmount)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceFeeForAmount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
