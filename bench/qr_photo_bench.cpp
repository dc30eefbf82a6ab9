// A phone photo of a printed QR backup page as the restore popup's Import Image reads it: a page of
// 12 backup parts (three columns of four codes, as the printed page lays them out) drawn on a desk,
// scaled into a 4000x3000 picture (square to the camera), noised and saved as a JPEG, decoded through the
// QR-code filter's addImagesFromPath until its report (OursPhoto); beside zbarimg and ZXingReader run one
// after the other on the same file (ReferencePhoto). Every side must find all 12 codes.
#include "Ratio.h"

#include "quick/KtQRCodeFilter.h"
#include "quick/QRTesting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>

namespace {

constexpr int kCodes = 12;

QString photoPath;

// The printed page (A4 at 60 pixels a centimetre: 1260 x 1782) with its title and 12 codes of
// 5.8 cm, then laid on a grey desk and scaled into the photo, with sensor noise.
QImage photo()
{
    std::mt19937_64 rng(20261219);
    const QList<QByteArray> parts = qrtest::writeParts(qrtest::randomBytes(kCodes * 256, rng), 1);
    const double unit = 60;
    QImage page(int(21 * unit), int(29.7 * unit), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        QFont font;
        font.setPixelSize(int(0.5 * unit));
        painter.setFont(font);
        painter.drawText(
            QRectF(0, 0.2 * unit, page.width(), unit), Qt::AlignCenter, QStringLiteral("Backup page 1"));
        painter.fillRect(QRectF(0.3 * unit, 1.2 * unit, 20.4 * unit, 0.1 * unit), Qt::black);
        const double side = 5.8 * unit;
        for (int i = 0; i < kCodes; ++i) {
            const QImage code = qrtest::qrImage(parts.at(i), 1);
            const QRectF cell(
                0.3 * unit + (i % 3) * 7.3 * unit, 1.6 * unit + (i / 3) * 6.8 * unit, side, side);
            painter.drawImage(cell, code);
        }
    }
    QImage shot(4000, 3000, QImage::Format_RGB32);
    shot.fill(QColor(110, 100, 90));
    {
        QPainter painter(&shot);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double height = 2800;
        const double width = height * page.width() / page.height();
        painter.translate(2000, 1500);
        painter.drawImage(QRectF(-width / 2, -height / 2, width, height), page);
    }
    std::normal_distribution<double> noise(0, 8);
    for (int y = 0; y < shot.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shot.scanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            const int n = int(noise(rng));
            auto channel = [n](int c) { return std::clamp(c + n, 0, 255); };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
    return shot;
}

void OursPhoto(benchmark::State& state)
{
    KtQRCodeFilter filter;
    std::atomic<int> found{ 0 };
    QObject::connect(
        &filter, &KtQRCodeFilter::codeDetected, &filter, [&found](const QByteArray&) { ++found; },
        Qt::DirectConnection);
    for (auto _ : state) {
        found = 0;
        QEventLoop loop;
        const QMetaObject::Connection done
            = QObject::connect(&filter, &KtQRCodeFilter::imagesAdded, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        filter.addImagesFromPath({ QUrl::fromLocalFile(photoPath).toString() });
        loop.exec();
        QObject::disconnect(done);
        if (found.load() != kCodes)
            state.SkipWithError(qPrintable(QStringLiteral("the filter found %1 codes").arg(found.load())));
    }
}

void ReferencePhoto(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<QByteArray> zbar
            = qrtest::run(QStringLiteral("zbarimg"), { "-q", "--xml", photoPath });
        const std::optional<QByteArray> zxing
            = qrtest::run(QStringLiteral("ZXingReader"), { "-format", "QRCode", "-1", photoPath });
        const int zbarFound = zbar ? int(zbar->count("<symbol ")) : -1;
        const int zxingFound = zxing ? int(zxing->trimmed().split('\n').size()) : -1;
        if (zbarFound != kCodes || zxingFound != kCodes)
            state.SkipWithError(qPrintable(
                QStringLiteral("zbarimg found %1, ZXingReader %2").arg(zbarFound).arg(zxingFound)));
    }
}

} // namespace

BENCHMARK(OursPhoto)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferencePhoto)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QTemporaryDir dir;
    photoPath = dir.filePath(QStringLiteral("page.jpg"));
    if (!photo().save(photoPath, "JPEG", 90)) {
        std::fprintf(stderr, "the photo could not be written\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
