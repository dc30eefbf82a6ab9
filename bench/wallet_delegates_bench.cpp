// The wallet list as a user opens it: a window of 500 wallet cards (Wallet, its wallet menu
// included) beside one of 500 shaded rectangles (KtShadedRect) showing the same texts, and a window
// of 500 wallet rows (WalletsListView, menu included) beside one of 500 Rectangles with the same
// texts; each iteration makes the window and times it to its first frame. The resident memory after
// each window is made is printed. The composition root is the program's, over a temporary profile,
// with a currency of 8 places selected. Run it under xvfb-run -a (the frames are Mesa's), Release.
#include "FrameScroll.h"
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr int kDelegates = 500;

kbench::QuickRootBench* bench = nullptr;

// What every delegate shows: a name, an address, an amount (a value of the selected currency) and
// a fiat text.
const char* const kValue = "KtValueCrypto { id: v; number64: index * 1234567 }";
const char* const kAddress = "\"bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq\"";

QByteArray windowText(const QByteArray& delegate)
{
    return QByteArray("import QtQuick\nimport com.halvern.kettara\n"
                      "Window { width: 1400; height: 900; visible: true; color: Colors.bg\n"
                      "  ListModel { id: headers\n"
                      "    ListElement { tableSize: 20 } ListElement { tableSize: 310 } ListElement { "
                      "tableSize: 200 }\n"
                      "    ListElement { tableSize: 150 } ListElement { tableSize: 150 } ListElement { "
                      "tableSize: 120 }\n"
                      "    ListElement { tableSize: 100 } }\n"
                      "  Flow { width: parent.width; spacing: 5\n"
                      "    Repeater { model: ")
        + QByteArray::number(kDelegates) + "; delegate: " + delegate + " } } }\n";
}

QByteArray card()
{
    return QByteArray("Wallet { ") + kValue
        + "\n secured: index % 2 === 0; walletDescription: \"Wallet \" + index;"
          " displayName: "
        + kAddress + "; publicAddress: " + kAddress + "; addressFull: " + kAddress
        + ";"
          " amount: v; amountFiat: \"$ \" + index; sendEnabled: true }";
}

QByteArray cardReference()
{
    return QByteArray("KtShadedRect { ") + kValue
        + "\n width: 266; height: 146; radius: 20; color: Colors.sideMenuBG\n"
          " Column { x: 15; y: 10; spacing: 8\n"
          "  VorevOvov { text: \"Wallet \" + index; pixelSize: 12 }\n"
          "  VorevOvov { text: "
        + kAddress
        + "; pixelSize: 14; width: 236; elide: Text.ElideMiddle }\n"
          "  VorevOvov { text: v.stringMinFormatted + \" BTC\"; pixelSize: 12; textFormat: Text.StyledText "
          "}\n"
          "  VorevOvov { text: \"$ \" + index; pixelSize: 11; textFormat: Text.StyledText } } }";
}

QByteArray row()
{
    return QByteArray("WalletsListView { ") + kValue
        + "\n headersModel: headers; headerWidth: 1290;"
          " secured: index % 2 === 0; walletDescription: \"Wallet \" + index; displayName: "
        + kAddress
        + ";"
          " publicAddress: "
        + kAddress + "; addressFull: " + kAddress
        + "; amount: v; amountFiat: \"$ \" + index;"
          " sendEnabled: true }";
}

QByteArray rowReference()
{
    return QByteArray("Rectangle { ") + kValue
        + "\n width: 1290; height: 33; radius: 5; color: Colors.listViewBG\n"
          " Row { x: 48; spacing: 10; anchors.verticalCenter: parent.verticalCenter\n"
          "  VorevOvov { text: "
        + kAddress
        + "; pixelSize: 12; width: 310; elide: Text.ElideMiddle }\n"
          "  VorevOvov { text: \"Wallet \" + index; pixelSize: 12; width: 200 }\n"
          "  VorevOvov { text: v.stringMinFormatted + \" BTC\"; pixelSize: 12; width: 150; textFormat: "
          "Text.StyledText;"
          " horizontalAlignment: Text.AlignRight }\n"
          "  VorevOvov { text: \"$ \" + index; pixelSize: 12; width: 120; textFormat: Text.StyledText;"
          " horizontalAlignment: Text.AlignRight } } }";
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The window made and shown until its first frame is swapped; the program ends when no frame comes.
std::unique_ptr<QQuickWindow> firstFrame(const QByteArray& delegate)
{
    auto window = kbench::createWindow(
        bench->engine.get(), windowText(delegate), QStringLiteral("qrc:/bench/WalletDelegates.qml"));
    bool framed = false;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&framed] { framed = true; });
    QElapsedTimer waited;
    waited.start();
    while (!framed && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!framed) {
        std::fprintf(stderr, "no frame within a minute\n");
        std::exit(1);
    }
    return window;
}

void toFirstFrame(benchmark::State& state, const QByteArray& delegate)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto window = firstFrame(delegate);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void OursCards(benchmark::State& state)
{
    toFirstFrame(state, card());
}

void ReferenceCards(benchmark::State& state)
{
    toFirstFrame(state, cardReference());
}

void OursRows(benchmark::State& state)
{
    toFirstFrame(state, row());
}

void ReferenceRows(benchmark::State& state)
{
    toFirstFrame(state, rowReference());
}

} // namespace

BENCHMARK(OursCards)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceCards)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OursRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<kbench::QuickRootBench>();
    bench = owned.get();
    if (!bench->start(application, &qml_register_types_com_halvern_kettara))
        return 1;
    if (!bench->selectEightPlaceCurrency())
        return 1;

    // The memory each window holds, measured on its own before the timed runs.
    const struct {
        const char* name;
        QByteArray delegate;
    } kinds[] = { { "cards", card() }, { "card references", cardReference() }, { "rows", row() },
        { "row references", rowReference() } };
    for (const auto& kind : kinds) {
        const long before = residentKiB();
        auto window = firstFrame(kind.delegate);
        std::printf("RSS with %d %s: %ld KiB (+%ld KiB)\n", kDelegates, kind.name, residentKiB(),
            residentKiB() - before);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench->stop();
    return 0;
}
