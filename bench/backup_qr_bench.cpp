// A 512 KiB host backup turned into QR images as the application object shows it (OursHostBackup:
// cut into 2048 parts of 256 bytes, each with its header and double SHA-256 checksums, encoded
// and drawn into the "backup" image cache), beside libqrencode encoding the same 2048 ready parts
// alone (ReferenceHostBackup).

#include "Ratio.h"

#include "application/DataParts.h"
#include "quick/KtQRBackupProcessor.h"
#include "quick/QRTesting.h"

#include <QGuiApplication>

namespace {

const QByteArray& backupBytes()
{
    static const QByteArray data = [] {
        std::mt19937_64 rng(512);
        return qrtest::randomBytes(512 * 1024, rng);
    }();
    return data;
}

void ours(benchmark::State& state)
{
    ImageCache cache;
    for (auto _ : state) {
        const int images = data_parts::writeQrParts(backupBytes(), data_parts::kDeviceBackup, cache);
        if (images != 2048)
            state.SkipWithError("not every part was drawn");
        benchmark::DoNotOptimize(images);
    }
}

void reference(benchmark::State& state)
{
    const QList<QByteArray> parts = qrtest::writeParts(backupBytes(), data_parts::kDeviceBackup);
    for (auto _ : state) {
        for (const QByteArray& part : parts) {
            QRcode* code = QRcode_encodeData(
                int(part.size()), reinterpret_cast<const unsigned char*>(part.constData()), 0, QR_ECLEVEL_M);
            if (code == nullptr)
                state.SkipWithError("a part was not encoded");
            benchmark::DoNotOptimize(code);
            QRcode_free(code);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("OursHostBackup", ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReferenceHostBackup", reference)->Unit(benchmark::kMillisecond);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
