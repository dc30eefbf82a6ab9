// The large wallet table over 10,000 Bitcoin wallets of the scripted device (the wallet model's
// roles): a frame while flicking its rows, and a search keystroke until the next frame; beside a
// plain ListView of Text rows (address, name, amount, fiat) over a QSortFilterProxyModel of the
// same wallets whose filter matches the same three roles. The composition root is the program's,
// over a temporary profile. Run it from a Release build under xvfb-run -a.
#include "FrameScroll.h"
#include "QuickRootBench.h"
#include "Ratio.h"
#include "SceneDriving.h"

#include "application/InterfaceLibrary.h"
#include "application/TamberLibData.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSortFilterProxyModel>

#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

// The backend is a closed loopback port: the wallets' balances are never fetched.
const ktest::LoopbackBackend loopbackBackend;

namespace lib = ktest::interfacelibrary;

constexpr int kWallets = 10000;

const QList<lib::Wallet>& manyWallets()
{
    static const QList<lib::Wallet> list = [] {
        QList<lib::Wallet> wallets;
        for (int i = 0; i < kWallets; ++i)
            wallets.append({ KtInfo::WT_bitCoin,
                QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzz%1")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .toLatin1(),
                QStringLiteral("Wallet %1").arg(i).toLatin1() });
        return wallets;
    }();
    return list;
}

uint16_t walletsOfTypes(
    uint8_t device, const uint32_t* types, uint16_t typeCount, uint32_t, uint8_t* out, uint32_t* size)
{
    return lib::walletListOf(manyWallets(), device, types, typeCount, out, size);
}

// The reference filter: a text contained, ignoring case, in one of the table's three search roles.
class ReferenceProxy : public QSortFilterProxyModel {
public:
    void setText(const QString& text)
    {
        text_ = text;
        invalidateFilter();
    }

    QList<int> roles;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (text_.isEmpty())
            return true;
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        for (const int role : roles) {
            if (index.data(role).toString().contains(text_, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

private:
    QString text_;
};

const char* const kScene = R"(
import QtQuick
import QtQuick.Window
import com.halvern.kettara

QtObject {
    id: scene
    property var wallets: KtWallets

    property Window ours: Window {
        width: 1920; height: 1080; visible: true; color: Colors.bg
        BigAddressList { id: table; anchors.fill: parent; anchors.margins: 20 }
    }
    property var referenceModel: null
    property Window plain: Window {
        width: 1920; height: 1080; visible: true; color: Colors.bg
        ListView {
            objectName: "plainList"
            anchors.fill: parent; anchors.margins: 20; anchors.topMargin: 163
            model: scene.referenceModel; spacing: 5; clip: true
            delegate: Rectangle {
                width: 1290; height: 33; radius: 5; color: Colors.listViewBG
                Row {
                    x: 48; spacing: 10; anchors.verticalCenter: parent.verticalCenter
                    Text { width: 310; text: model.publicAddress; color: Colors.white; font.pixelSize: 12; elide: Text.ElideMiddle }
                    Text { width: 200; text: model.userData; color: Colors.white; font.pixelSize: 12; elide: Text.ElideMiddle }
                    Text { width: 150; text: "N/A"; color: Colors.white; font.pixelSize: 12; horizontalAlignment: Text.AlignRight }
                    Text { width: 120; text: "0"; color: Colors.white; font.pixelSize: 12; horizontalAlignment: Text.AlignRight }
                }
            }
        }
    }

    function prepare() {
        AppSettings.animationSpeedMultiplier = 0
        Globals.selectedDevice = 1
        Globals.selectedDeviceVersion = { "major": 3, "minor": 3, "revision": 0 }
    }
    function ready() {
        return Globals.findCurrencyIndex(KtInfo.WT_bitCoin) >= 0 && KtWallets.rowCount() === )"
                           "10000"
                           R"(
    }
    function select() {
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        table.visible = false
        table.visible = true
    }
    function shownRows() {
        return _find(table, "bigFilteredWallets").rowCount()
    }
    function search(text) {
        table.search(text)
    }
    function _find(item, name) {
        if (item.objectName === name)
            return item
        var kids = item.children || []
        for (var i = 0; i < kids.length; ++i) {
            var found = _find(kids[i], name)
            if (found)
                return found
        }
        var data = item.data || []
        for (var j = 0; j < data.length; ++j) {
            if (data[j] !== item && data[j].objectName === name)
                return data[j]
        }
        return null
    }
}
)";

struct Bench : kbench::QuickRootBench {
    std::unique_ptr<QObject> scene;
    QQuickWindow* ours = nullptr;
    QQuickWindow* plain = nullptr;
    QQuickItem* table = nullptr;
    QQuickItem* plainList = nullptr;
    ReferenceProxy reference;
};

Bench* bench = nullptr;

QVariant call(const char* function, const QVariant& argument = QVariant())
{
    return kbench::callScene(bench->scene.get(), function, argument);
}

QQuickItem* firstListView(QQuickItem* root)
{
    for (QQuickItem* item : root->childItems()) {
        if (item->inherits("QQuickListView"))
            return item;
        if (QQuickItem* below = firstListView(item))
            return below;
    }
    return nullptr;
}

const QString kTexts[] = { QStringLiteral("zz00012"), QStringLiteral("zz0001") };

void OursFlick(benchmark::State& state)
{
    kbench::scrollFrames(state, bench->ours, bench->table);
}

void ReferenceFlick(benchmark::State& state)
{
    kbench::scrollFrames(state, bench->plain, bench->plainList);
}

void OursSearchKey(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state)
        state.SetIterationTime(kbench::toNextFrame(bench->ours, [&n] { call("search", kTexts[n++ % 2]); }));
    call("search", QString());
}

void ReferenceSearchKey(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state)
        state.SetIterationTime(
            kbench::toNextFrame(bench->plain, [&n] { bench->reference.setText(kTexts[n++ % 2]); }));
    bench->reference.setText(QString());
}

} // namespace

BENCHMARK(OursFlick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(ReferenceFlick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(OursSearchKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ReferenceSearchKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    TlApi api = lib::api();
    api.WalletsOfTypes = walletsOfTypes;
    if (!bench->startWith(application, &qml_register_types_com_halvern_kettara, api))
        return 1;
    bench->scene = bench->createScene(kScene, QStringLiteral("qrc:/bench/AddressListScene.qml"));
    if (!bench->scene)
        return 1;
    call("prepare");
    if (kbench::waitUntil([] { return call("ready").toBool(); }) < 0) {
        std::fprintf(stderr, "the wallets did not come\n");
        return 1;
    }
    call("select");
    if (kbench::waitUntil([] { return call("shownRows").toInt() == kWallets; }) < 0) {
        std::fprintf(stderr, "the table did not list the wallets (%d)\n", call("shownRows").toInt());
        return 1;
    }
    bench->ours = qvariant_cast<QQuickWindow*>(bench->scene->property("ours"));
    bench->plain = qvariant_cast<QQuickWindow*>(bench->scene->property("plain"));
    auto* wallets = qvariant_cast<QAbstractItemModel*>(bench->scene->property("wallets"));
    const QHash<int, QByteArray> names = wallets->roleNames();
    for (const char* role : { "publicAddress", "displayName", "userData" })
        bench->reference.roles.append(names.key(role));
    bench->reference.setSourceModel(wallets);
    bench->scene->setProperty("referenceModel", QVariant::fromValue<QObject*>(&bench->reference));
    bench->table = firstListView(bench->ours->contentItem());
    bench->plainList = firstListView(bench->plain->contentItem());
    if (!bench->table || !bench->plainList) {
        std::fprintf(stderr, "no list view\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench->scene.reset();
    bench->stop();
    return 0;
}
