// The data view as a user flicks it: a window scrolling 2,000 NFT rows and one scrolling 500 portfolio
// tiles of the data view, each beside a ListView or GridView of plain Rectangle + Text cells of the
// same size and texts, frame by frame. The composition root is the program's, over a temporary
// profile. Run it under xvfb-run -a (the frames are Mesa's), Release.
#include "FrameScroll.h"
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

kbench::QuickRootBench *bench = nullptr;

// The models both sides show: the rows' texts, made once.
const char *const kModels =
    "  ListModel { id: nfts\n"
    "    Component.onCompleted: { for (var i = 0; i < 2000; ++i) append({ itemTokenId: String(1000 + i),"
    " itemName: \"Item \" + i, itemImageUrl: \"\", walletType: 0, itemOwner: \"\", collectionName: \"Bench\" }) } }\n"
    "  ListModel { id: coins\n"
    "    Component.onCompleted: { for (var i = 0; i < 500; ++i) append({ type: 0, shortName: \"BTC\", fontTicker: \"btc\","
    " name: \"Bitcoin \" + i, changePercent24h: (i % 7) - 3.5 }) } }\n"
    "  ListModel { id: headers\n"
    "    ListElement { name: \"Icon\"; translation: \"\"; tableSize: 20; sort: \"\" }\n"
    "    ListElement { name: \"Name\"; translation: \"Name\"; tableSize: 500; sort: \"name\" }\n"
    "    ListElement { name: \"Network\"; translation: \"Network\"; tableSize: 170; sort: \"network\"; cellAlign: 2 } }\n";

std::unique_ptr<QQuickWindow> window(const char *content)
{
    const QByteArray text = QByteArray("import QtQuick\nimport com.halvern.kettara\n"
                                       "Window { width: 1100; height: 700; visible: true; color: \"#202020\"\n")
        + kModels + content + " }\n";
    return kbench::createWindow(bench->engine.get(), text, QStringLiteral("qrc:/bench/DataView.qml"));
}

// The first flickable of the kind below the window's content.
QQuickItem *flickableOf(QQuickWindow *shown, const char *className)
{
    for (QQuickItem *item : shown->findChildren<QQuickItem *>())
        if (item->inherits(className))
            return item;
    std::fprintf(stderr, "no %s\n", className);
    std::exit(1);
}

void scroll(benchmark::State &state, const char *content, const char *className)
{
    auto shown = window(content);
    kbench::scrollFrames(state, shown.get(), flickableOf(shown.get(), className));
}

const char *const kOursRows =
    "  KtDataView { anchors.fill: parent; inputModel: nfts; tableHeaders: headers\n"
    "    Component.onCompleted: { windowType = KtDataView.DisplayWindowType.KtListView;"
    " delegateType = KtDataView.UseDelegateType.NFTListView } }\n";

// Rows of the same size, place and texts: 31 high, 5 apart, the name and the network.
const char *const kPlainRows =
    "  Item { anchors.fill: parent\n"
    "    ListView { y: 35; width: parent.width; height: parent.height - 35; model: nfts; spacing: 5; clip: true\n"
    "      delegate: Rectangle { width: ListView.view.width - 40; height: 31; radius: 5; color: Colors.listViewBG\n"
    "        Row { anchors.centerIn: parent; width: parent.width - 40; spacing: 10\n"
    "          Rectangle { width: 20; height: 20; radius: 10; color: \"#808080\" }\n"
    "          Text { width: 500; height: 20; verticalAlignment: Text.AlignVCenter; text: itemName; color: Colors.amount;"
    " font.pixelSize: 15; elide: Text.ElideRight }\n"
    "          Text { width: 170; height: 20; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight;"
    " text: Globals.parentNetwork(walletType); color: Colors.network; font.pixelSize: 11 } } } } }\n";

const char *const kOursTiles =
    "  KtDataView { anchors.fill: parent; inputModel: coins\n"
    "    Component.onCompleted: { windowType = KtDataView.DisplayWindowType.KtIconView;"
    " delegateType = KtDataView.UseDelegateType.PortfolioIconView } }\n";

// Tiles of the same size and texts: name, network, value and change.
const char *const kPlainTiles =
    "  GridView { anchors.fill: parent; model: coins; cellWidth: 254; cellHeight: 132; clip: true\n"
    "    delegate: Rectangle { width: 234; height: 112; radius: 20; color: Colors.portfolioBG\n"
    "      Column { x: 52; y: 15\n"
    "        Text { text: name; color: Colors.amount; font.pixelSize: 15 }\n"
    "        Text { text: Globals.parentNetwork(type) + \" network\"; color: Colors.network; font.pixelSize: 11 } }\n"
    "      Text { x: 15; y: 75; text: \"N/A\"; color: Colors.amount; font.pixelSize: 18 }\n"
    "      Text { x: 170; y: 78; text: changePercent24h.toFixed(1) + \"%\"; color: Colors.green; font.pixelSize: 15 } } }\n";

void OursNftRows(benchmark::State &state)
{
    scroll(state, kOursRows, "QQuickListView");
}

void ReferenceNftRows(benchmark::State &state)
{
    scroll(state, kPlainRows, "QQuickListView");
}

void OursPortfolioTiles(benchmark::State &state)
{
    scroll(state, kOursTiles, "QQuickGridView");
}

void ReferencePortfolioTiles(benchmark::State &state)
{
    scroll(state, kPlainTiles, "QQuickGridView");
}

} // namespace

BENCHMARK(OursNftRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(ReferenceNftRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(OursPortfolioTiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(ReferencePortfolioTiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int argc, char **argv)
{
    return kbench::runOverQuickRoot(argc, argv, &qml_register_types_com_halvern_kettara, &bench);
}
