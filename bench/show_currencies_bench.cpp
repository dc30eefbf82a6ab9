// The show and hide currencies page over 500 currencies (the scripted device's chains and their
// tokens, and custom ERC-20 tokens up to 500 rows): the page shown until its next frame, beside a
// ListView of 500 plain Switch rows over the same sorted proxy shown the same way. Afterwards the
// profile's files are checked: showing the page with nothing changed writes no setting. The
// composition root is the program's, over a temporary profile. Run it from a Release build under
// xvfb-run -a.
#include "QuickRootBench.h"
#include "Ratio.h"
#include "SceneDriving.h"

#include "application/InterfaceLibrary.h"
#include "application/TamberLibData.h"
#include "application/UnlockedTesting.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

// The backend is a closed loopback port: nothing is fetched.
const ktest::LoopbackBackend loopbackBackend;

namespace lib = ktest::interfacelibrary;

constexpr int kCurrencies = 500;

// Contract addresses of EVM shape are valid, as the device would find them.
uint16_t contractShape(uint8_t, uint32_t, uint8_t inputType, const char* input)
{
    static const QRegularExpression evm(QStringLiteral("^(0x)?[0-9a-fA-F]{40}$"));
    if (inputType != KtInfo::IT_contractAddress || !input)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    return evm.match(QString::fromUtf8(input)).hasMatch() ? KtInfo::EC_NO_ERROR
                                                          : KtInfo::EC_WRONG_PARAMETER_VALUE;
}

const char* const kScene = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import com.halvern.kettara

QtObject {
    id: scene

    property Window ours: Window {
        width: 1280; height: 900; visible: true; color: Colors.bg
        KtShowHideCurrency { id: page; anchors.fill: parent; visible: false }
    }
    property Window plain: Window {
        width: 1280; height: 900; visible: true; color: Colors.bg
        Item {
            id: plainPage
            anchors.fill: parent
            visible: false
            onVisibleChanged: {
                if (!visible)
                    return
                KtCurrencies.resetNewEnabled()
                plainList.model = emptyModel
                plainList.model = plainProxy
            }
            ListModel { id: emptyModel }
            KtSortMultiFilterProxyModel {
                id: plainProxy
                sourceModel: KtCurrencies
                sortRoles: ["group", "name"]
                sortOrders: [Qt.AscendingOrder, Qt.AscendingOrder]
                sortCaseSensitivity: Qt.CaseInsensitive
                updatesDisabled: !plainPage.visible
            }
            ListView {
                id: plainList
                anchors.fill: parent; anchors.topMargin: 85
                clip: true
                model: plainProxy
                delegate: Switch { width: plainList.width; height: 38; text: model.name; checked: model.newEnabled }
            }
        }
    }

    function prepare() {
        AppSettings.animationSpeedMultiplier = 0
        Globals.selectedDevice = 1
        Globals.selectedDeviceVersion = { "major": 3, "minor": 3, "revision": 0 }
    }
    function loaded() {
        return KtCurrencies.indexOf("type", KtInfo.WT_ethereum) >= 0
    }
    // Custom ERC-20 tokens until the model holds the given number of rows; the rows then.
    function fill(rows) {
        for (var i = 0; KtCurrencies.rowCount() < rows && i < rows; ++i) {
            var hex = (0x100000 + i).toString(16)
            var address = "0x" + "a".repeat(40 - hex.length) + hex
            KtCurrencies.addCustomCurrency(KtInfo.WT_ethereum, KtInfo.CCT_Erc20, "Bench token " + i, "BT" + i, address, 18)
        }
        return KtCurrencies.rowCount()
    }
    function showOurs(shown) { page.visible = shown }
    function showPlain(shown) { plainPage.visible = shown }
}
)";

struct Bench : kbench::QuickRootBench {
    std::unique_ptr<QObject> scene;
    QQuickWindow* ours = nullptr;
    QQuickWindow* plain = nullptr;
};

Bench* bench = nullptr;

QVariant call(const char* function, const QVariant& argument = QVariant())
{
    return kbench::callScene(bench->scene.get(), function, argument);
}

// The window's next frame after the page was shown; hidden again (untimed) afterwards.
double shownToFrame(QQuickWindow* window, const char* show)
{
    const double seconds = kbench::toNextFrame(window, [show] { call(show, true); });
    call(show, false);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return seconds;
}

void OursShow(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(shownToFrame(bench->ours, "showOurs"));
}

void ReferenceShow(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(shownToFrame(bench->plain, "showPlain"));
}

// The profile's files with their contents, the caches of drawn shaders left out.
QHash<QString, QByteArray> profileFiles()
{
    QHash<QString, QByteArray> files;
    const QString caches = bench->home.filePath(QStringLiteral("cache")) + QLatin1Char('/');
    QDirIterator found(bench->home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (path.startsWith(caches))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

} // namespace

BENCHMARK(OursShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ReferenceShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    lib::sendFlowWallets() = true;
    TlApi api = lib::api();
    api.IsInputValid = contractShape;
    // Balances answered by the scripted library: asked of the closed backend, the failures of 500
    // currencies' balances would keep the GUI thread busy for minutes.
    api.WalletBalance = ktest::fundedBitcoinBalance;
    if (!bench->startWith(application, &qml_register_types_com_halvern_kettara, api))
        return 1;
    bench->scene = bench->createScene(kScene, QStringLiteral("qrc:/bench/ShowCurrenciesScene.qml"));
    if (!bench->scene)
        return 1;
    call("prepare");
    if (kbench::waitUntil([] { return call("loaded").toBool(); }) < 0) {
        std::fprintf(stderr, "the currencies did not come\n");
        return 1;
    }
    const int rows = call("fill", kCurrencies).toInt();
    if (rows != kCurrencies) {
        std::fprintf(stderr, "the model holds %d currencies, not %d\n", rows, kCurrencies);
        return 1;
    }
    bench->ours = qvariant_cast<QQuickWindow*>(bench->scene->property("ours"));
    bench->plain = qvariant_cast<QQuickWindow*>(bench->scene->property("plain"));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("%d currencies\n", rows);

    const QHash<QString, QByteArray> before = profileFiles();
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QStringList changed;
    const QHash<QString, QByteArray> after = profileFiles();
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (before.value(file.key()) != file.value())
            changed.append(file.key());
    }
    std::printf("profile files written while the pages were shown: %d%s%s\n", int(changed.size()),
        changed.isEmpty() ? "" : " ", qPrintable(changed.join(QLatin1Char(' '))));
    bench->scene.reset();
    bench->stop();
    return changed.isEmpty() ? 0 : 2;
}
