// The NFT screen over 2,000 NFTs as a user meets it: frames while flicking its grid, and a search
// typed into it up to the next frame, each beside a plain GridView of Image and Text cells of the
// same size over a QSortFilterProxyModel of the same rows. The composition root is the program's, over
// a temporary profile, and its NFT list holds the rows. Run it under xvfb-launch (the frames are
// Mesa's), Release.
// Both sides are timed alike: a window of the same size, shown with Qt Quick's defaults (its render
// loop, a swap interval of 1, which Mesa's software rasterizer on Xvfb presents without waiting for a
// refresh), each step from the change to the window's next swapped frame, the requested update's idle
// delay included on both. A row without a picture shows the placeholder on both sides.
#include "FrameScroll.h"
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "models/KtNFTs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <chrono>
#include <functional>
#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

kbench::QuickRootBench *bench = nullptr;
QSortFilterProxyModel *plainProxy = nullptr;

constexpr int kRows = 2000;

// The rows in the NFT list, and the plain side's proxy of them (filtering by name) as plainProxy,
// made once; the proxy goes with the engine.
void fillNfts()
{
    KtNFTs *nfts = bench->root->nfts();
    if (nfts->rowCount() == kRows)
        return;
    plainProxy = new QSortFilterProxyModel(bench->engine.get());
    plainProxy->setSourceModel(nfts);
    plainProxy->setFilterRole(KtNFTs::ItemNameRole);
    plainProxy->setDynamicSortFilter(true);
    bench->engine->rootContext()->setContextProperty(QStringLiteral("plainProxy"), plainProxy);
    QList<KtNFTs::nftRowS> rows;
    for (int i = 0; i < kRows; ++i) {
        KtNFTs::nftRowS row;
        const QString contract = QStringLiteral("%1").arg(i % 40, 40, 16, QLatin1Char('0'));
        row.fullType = KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x2B000000), contract, QString());
        row.itemOwner = QStringLiteral("52908400098527886e0f7030069857d2e4169ee7");
        row.itemTokenId = QString::number(1000 + i);
        row.itemName = QStringLiteral("Item %1").arg(i);
        row.detailsFilled = true;
        rows.append(row);
    }
    nfts->mergeRows(rows);
}

std::unique_ptr<QQuickWindow> window(const char *content)
{
    const QByteArray text = QByteArray("import QtQuick\nimport com.halvern.kettara\n"
                                       "Window { width: 1600; height: 1000; visible: true; color: Colors.bg\n")
        + content + " }\n";
    return kbench::createWindow(bench->engine.get(), text, QStringLiteral("qrc:/bench/NftList.qml"));
}

QQuickItem *gridOf(QQuickWindow *shown)
{
    for (QQuickItem *item : shown->findChildren<QQuickItem *>())
        if (item->inherits("QQuickGridView"))
            return item;
    std::fprintf(stderr, "no grid\n");
    std::exit(1);
}

QObject *named(QQuickWindow *shown, const char *name)
{
    QObject *found = shown->findChild<QObject *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "no %s\n", name);
        std::exit(1);
    }
    return found;
}

// Waits for the window's next frame (at most 2 s).
void nextFrame(QQuickWindow *shown)
{
    bool framed = false;
    const QMetaObject::Connection swapped
        = QObject::connect(shown, &QQuickWindow::frameSwapped, shown, [&framed] { framed = true; });
    shown->update();
    QElapsedTimer waited;
    waited.start();
    while (!framed && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(swapped);
}

const char *const kOurs = "  BigNFTlist { objectName: \"screen\"; anchors.fill: parent; anchors.margins: 20\n"
                          "    Component.onCompleted: initDisplay(-1, \"\") }\n";

// Cells of the tile's size with its picture and texts, in a column as wide as the screen's.
const char *const kPlain = "  GridView { objectName: \"plainGrid\"; x: 20; y: 200; width: 762; height: 760; clip: true\n"
                           "    model: plainProxy; cellWidth: 254; cellHeight: 132\n"
                           "    delegate: Item { width: 234; height: 112\n"
                           "      Image { x: 10; y: 24; width: 64; height: 64\n"
                           "        sourceSize.width: 64; sourceSize.height: 64\n"
                           "        source: itemImageUrl !== \"\" ? itemImageUrl : \"qrc:/Common/Images/Zimble2.png\" }\n"
                           "      Column { x: 84; y: 30\n"
                           "        Text { text: itemName; color: Colors.amount; font.pixelSize: 15 }\n"
                           "        Text { text: itemTokenId; color: Colors.amount; font.pixelSize: 11 }\n"
                           "        Text { text: Globals.parentNetwork(walletType) + \" network\"; color: Colors.network;"
                           " font.pixelSize: 11 } } } }\n";

void OursGridFlick(benchmark::State &state)
{
    fillNfts();
    auto shown = window(kOurs);
    kbench::scrollFrames(state, shown.get(), gridOf(shown.get()));
}

void ReferenceGridFlick(benchmark::State &state)
{
    fillNfts();
    auto shown = window(kPlain);
    kbench::scrollFrames(state, shown.get(), gridOf(shown.get()));
}

// A phrase and then none, each up to the frame that shows its rows.
void searchFrames(benchmark::State &state, QQuickWindow *shown, const std::function<void(const QString &)> &search)
{
    nextFrame(shown);
    bool phrase = false;
    for (auto _ : state) {
        phrase = !phrase;
        const auto start = std::chrono::steady_clock::now();
        search(phrase ? QStringLiteral("item 1") : QString());
        nextFrame(shown);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void OursSearch(benchmark::State &state)
{
    fillNfts();
    auto shown = window(kOurs);
    QObject *screen = named(shown.get(), "screen");
    searchFrames(state, shown.get(), [screen](const QString &phrase) {
        QMetaObject::invokeMethod(screen, "refreshNFTs", Q_ARG(QVariant, phrase), Q_ARG(QVariant, -1), Q_ARG(QVariant, QString()));
    });
}

void ReferenceSearch(benchmark::State &state)
{
    fillNfts();
    auto shown = window(kPlain);
    searchFrames(state, shown.get(), [](const QString &phrase) {
        plainProxy->setFilterRegularExpression(QRegularExpression(phrase, QRegularExpression::CaseInsensitiveOption));
    });
}

} // namespace

BENCHMARK(OursGridFlick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(ReferenceGridFlick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(OursSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(ReferenceSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char **argv)
{
    return kbench::runOverQuickRoot(argc, argv, &qml_register_types_com_halvern_kettara, &bench);
}
