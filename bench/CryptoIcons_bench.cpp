// Icons for the interface: 50 distinct 24x24 icons rendered through CryptoImageProvider (recoloured,
// cached) beside plain QSvgRenderer renders of the same files into same-size images; and a
// render-cache hit beside a deep copy of the cached 24x24 image.
//   OursRender / ReferenceRender, OursCacheHit / ReferenceCacheHit
#include "Ratio.h"

#include "application/KtImageProviders.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

constexpr int kIcons = 50;
const QSize kSize(24, 24);

// 50 small coin-like icons, each different: a circle, a stroked ring and a path.
struct IconFolder
{
    IconFolder()
    {
        for (int i = 0; i < kIcons; ++i) {
            const QByteArray svg = QStringLiteral(
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)"
                R"(<circle cx="16" cy="16" r="%1" fill="#fff"/>)"
                R"(<circle cx="16" cy="16" r="14" fill="none" stroke="#fff" stroke-width="2"/>)"
                R"(<path d="M%2 8 L24 %3 L16 24 L8 %4 Z" fill="#000" fill-opacity="0.4"/></svg>)")
                                       .arg(8 + i % 5)
                                       .arg(10 + i % 7)
                                       .arg(12 + i % 9)
                                       .arg(14 + i % 4)
                                       .toUtf8();
            QFile file(path(i));
            file.open(QIODevice::WriteOnly);
            file.write(svg);
        }
    }
    QString base() const { return dir.path() + QLatin1Char('/'); }
    QString path(int i) const { return base() + QStringLiteral("coin%1.svg").arg(i); }
    QTemporaryDir dir;
};

IconFolder &folder()
{
    static IconFolder icons;
    return icons;
}

void OursRender(benchmark::State &state)
{
    for (auto _ : state) {
        CryptoImageProvider provider(folder().base(), true);
        QSize size;
        for (int i = 0; i < kIcons; ++i) {
            QImage image = provider.requestImage(QStringLiteral("coin%1##ff8800").arg(i), &size, kSize);
            benchmark::DoNotOptimize(image);
        }
    }
    state.SetItemsProcessed(state.iterations() * kIcons);
}

void ReferenceRender(benchmark::State &state)
{
    for (auto _ : state) {
        for (int i = 0; i < kIcons; ++i) {
            QFile file(folder().path(i));
            file.open(QIODevice::ReadOnly);
            QSvgRenderer renderer(file.readAll());
            QImage image(kSize, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter, QRectF(0, 0, kSize.width(), kSize.height()));
            painter.end();
            benchmark::DoNotOptimize(image);
        }
    }
    state.SetItemsProcessed(state.iterations() * kIcons);
}

void OursCacheHit(benchmark::State &state)
{
    CryptoImageProvider provider(folder().base(), true);
    QSize size;
    provider.requestImage(QStringLiteral("coin7##ff8800"), &size, kSize);
    for (auto _ : state) {
        QImage image = provider.requestImage(QStringLiteral("coin7##ff8800"), &size, kSize);
        benchmark::DoNotOptimize(image);
    }
}

void ReferenceCacheHit(benchmark::State &state)
{
    CryptoImageProvider provider(folder().base(), true);
    QSize size;
    const QImage cached = provider.requestImage(QStringLiteral("coin7##ff8800"), &size, kSize);
    for (auto _ : state) {
        QImage image = cached.copy();
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(OursRender)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceRender)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursCacheHit);
BENCHMARK(ReferenceCacheHit);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
