// The send dialog in a 1920 x 1080 window over the composition root, with the device's answers and the
// chains' scripted (tests/app/application/InterfaceLibrary.h) and the source wallets holding many
// unspent outputs:
//   SendOpen   Globals.popupGeneric("send2") on a Bitcoin wallet of 1000 outputs until the frame
//              is fully shown with the fee levels in, beside the generic alert's show until it is
//              fully shown (target: at most 1.5);
//   AmountKey  one key in the amount field of a Litecoin wallet of 2000 outputs until the totals
//              changed, beside a 60 Hz frame (target: at most 1).
// Run it on Mesa under Xvfb, Release: tests/app/support/xvfb-launch <folder>
// build/bench/bench/bench_send_dialog
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/InterfaceLibrary.h"
#include "application/TamberLibData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QVariant>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

// Times two actions of the send dialog by driving a QML scene from C++. main swaps four entries of
// the scripted device table, starts the composition root with it, creates the scene and waits for
// both wallets before a benchmark runs. The benchmark bodies reach the scene through call(), which
// invokes a scene function by name, and until(), which turns the event loop while a scene check is
// still false. Both rest on the global scene, so it must be set first. SendOpen shows and hides a
// popup per iteration, while AmountKey keeps one dialog open across its keys.
void qml_register_types_com_halvern_kettara();

namespace {

// No line below names this object: it takes effect by existing, built before main and so before
// the composition root starts.
const ktest::LoopbackBackend loopbackBackend;

namespace lib = ktest::interfacelibrary;

constexpr double kFrameMs = 1000.0 / 60.0;

// The address is written again in the scene's ready(). If the two differ, ready() stays false and
// main gives up after 20 s. The same holds for the Litecoin wallet.
const lib::Wallet kBitcoin{ KtInfo::WT_bitCoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "Savings" };
const lib::Wallet kLitecoin{ KtInfo::WT_liteCoin, "LUStf7NWxYtvnQmPCvH9oqaEh6gwXrHuBM", "Many coins" };

uint16_t walletsOfTypes(
    uint8_t device, const uint32_t* types, uint16_t typeCount, uint32_t, uint8_t* out, uint32_t* size)
{
    // Both wallets are offered on every call; the requested types go along to walletListOf with
    // them.
    return lib::walletListOf({ kBitcoin, kLitecoin }, device, types, typeCount, out, size);
}

// 1000 outputs for Bitcoin, 2000 for Litecoin, of 100000 base units each.
uint16_t unspent(uint32_t type, const char*, std::vector<unspentOutputS>* out, uint8_t, char*)
{
    // The address is ignored, so the type alone picks the count. Bitcoin's sum is 1000 x 100000 =
    // 100000000 base units, the same figure openSend passes as queryAmount; Litecoin's is twice
    // that.
    const int count = type == uint32_t(KtInfo::WT_liteCoin) ? 2000 : 1000;
    out->clear();
    for (int i = 0; i < count; ++i) {
        unspentOutputS output;
        char hash[65];
        // 64 hex digits and the terminating zero fill the 65 bytes exactly. Counting from i + 1
        // gives each output its own hash, the first being 63 zeros and a 1.
        std::snprintf(hash, sizeof hash, "%064x", i + 1);
        output.txHash = hash;
        output.index = uint32_t(i % 4);
        output.amount = uint256_t(100000u);
        output.addressType = KtInfo::AT_PKH;
        out->push_back(output);
    }
    return KtInfo::EC_NO_ERROR;
}

// C++ finds these functions by name at run time, so renaming one here breaks its callers without a
// build error. openSend and showAlert clear their flag before showing, so that a fullyShown from
// an earlier iteration can't end the next one early. feesShown also asks for the outputs and a
// recommended fee above zero, as the popup may be up before they arrive. hideAll only hides a
// popup whose state is Shown, then empties the popup queue and its owner so that the next
// popupGeneric starts from nothing.
const char* const kScene = R"(
import QtQuick
import QtQuick.Window
import com.halvern.kettara

Window {
    id: mainWindow
    width: 1920
    height: 1080
    visible: true
    color: Colors.bg

    Item {
        id: fakeRoot
        anchors.fill: parent
        Item { id: fakeRootScaler; anchors.fill: parent }
    }
    PopupSend3 { id: dialog; anchors.fill: parent }
    PopupAlertGeneric { id: alert; anchors.fill: parent }
    property bool alertFull: false
    property bool dialogFull: false
    Connections {
        target: alert
        function onFullyShown() { mainWindow.alertFull = true }
    }
    // The frame's own end of the show (the dialog's isFullyShown is set as it becomes visible).
    Connections {
        target: dialog
        function onFullyShown() { mainWindow.dialogFull = true }
    }

    function ready() {
        return Globals.findCurrencyIndex(KtInfo.WT_liteCoin) >= 0 && KtWallets.findAddress(KtInfo.WT_liteCoin, "LUStf7NWxYtvnQmPCvH9oqaEh6gwXrHuBM") >= 0
               && KtWallets.findAddress(KtInfo.WT_bitCoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq") >= 0
    }
    function prepare() {
        AppSettings.animationSpeedMultiplier = 0
        Globals.selectedDevice = 1
        Globals.selectedDeviceVersion = { "major": 3, "minor": 3, "revision": 0 }
    }
    function openSend(type, address) {
        dialogFull = false
        Globals.selectWallet(type, true, true)
        Globals.popupGeneric("send2", { "queryAddress": address, "queryDisplayAddress": address, "queryAmount": "100000000",
                                        "query": { "reason": "Send" } })
    }
    function feesShown() {
        return dialog.state === "Shown" && dialogFull && _find(dialog, "feeMapCalculator").hasUnspent
               && !_find(dialog, "feeMapCalculator").recommended.isZero
    }
    function hideAll() {
        for (var p of [dialog, alert]) {
            if (p.state === "Shown")
                p.hide(undefined, true)
        }
        Globals.popupQueue = []
        Globals.popupActive = false
        Globals.popupActiveOwner = null
    }
    function hidden() {
        return !dialog.visible && !alert.visible
    }
    function showAlert() {
        alertFull = false
        alert.show({ "titleText": "Transaction sent", "bodyText": "Your transaction was broadcast to the network." }, undefined)
    }
    function alertShown() {
        return alert.state === "Shown" && alertFull
    }
    function describe() {
        var fees = _find(dialog, "feeMapCalculator")
        return "state " + dialog.state + ", fully shown " + dialog.isFullyShown + ", outputs " + fees.hasUnspent
               + ", recommended " + fees.recommended.stringMultiplied + ", alert " + alert.state + " " + alert.bodyText
    }
    function total() {
        return _find(dialog, "vars").totalAmountWithFee.stringMultiplied
    }
    function setAmount(text) {
        _find(dialog, "amtField").value = text
    }
    function _find(item, name) {
        if (item.objectName === name)
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = _find(children[i], name)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item) {
            var inner = _find(item.contentItem, name)
            if (inner)
                return inner
        }
        return null
    }
}
)";

std::unique_ptr<kbench::QuickRootBench> bench;
std::unique_ptr<QObject> scene;

QVariant call(const char* function, const QVariant& a = QVariant(), const QVariant& b = QVariant())
{
    QVariant result;
    // The arguments are counted by validity, since invokeMethod needs as many as the function
    // declares. An invalid a means no arguments at all, even when b is valid.
    if (!a.isValid())
        QMetaObject::invokeMethod(scene.get(), function, Q_RETURN_ARG(QVariant, result));
    else if (!b.isValid())
        QMetaObject::invokeMethod(scene.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
    else
        QMetaObject::invokeMethod(
            scene.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    // Stays an invalid QVariant when the invocation fails; toBool() then gives false, so a wait on
    // a misspelt check ends in its timeout.
    return result;
}

// Runs the event loop until the condition holds: its seconds, or -1 after 20 s.
double until(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before events are processed, so work that finished synchronously
    // costs no turn of the loop, and a condition that holds is accepted even past the limit.
    while (!condition()) {
        if (waited.elapsed() > 20000)
            return -1;
        // Does not sleep when no events are pending, so the condition is polled without a pause
        // and a change is noticed promptly.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return double(waited.nsecsElapsed()) / 1e9;
}

bool hideAll()
{
    // Asking to hide is not enough: visible may drop later, and a popup still visible would
    // overlap the next timed show.
    call("hideAll");
    return until([] { return call("hidden").toBool(); }) >= 0;
}

// Each iteration opens with the scene's function and is timed until the scene's check holds; all
// is hidden again between iterations, untimed.
void timeShow(benchmark::State& state, const char* open, const QVariant& type, const QVariant& address,
    const char* shown)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        // Started before the call so that the work the scene function does synchronously is
        // counted too.
        timer.start();
        call(open, type, address);
        if (until([shown] { return call(shown).toBool(); }) < 0) {
            std::fprintf(stderr, "%s\n", qPrintable(call("describe").toString()));
            state.SkipWithError("not shown within 20 s");
            // SkipWithError does not leave a range-based loop by itself; without the break the
            // remaining iterations would still run, each waiting up to 20 s.
            break;
        }
        // Read before hideAll(), which keeps the hiding out of the result.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!hideAll()) {
            state.SkipWithError("not hidden again");
            break;
        }
    }
}

void OursSendOpen(benchmark::State& state)
{
    timeShow(state, "openSend", int(KtInfo::WT_bitCoin), QString::fromLatin1(kBitcoin.address), "feesShown");
}

void ReferenceSendOpen(benchmark::State& state)
{
    // The two invalid variants make call() invoke showAlert without arguments.
    timeShow(state, "showAlert", QVariant(), QVariant(), "alertShown");
}

void OursAmountKey(benchmark::State& state)
{
    // Opening the dialog is setup and stays untimed; the keys below all go to this one dialog.
    call("openSend", int(KtInfo::WT_liteCoin), QString::fromLatin1(kLitecoin.address));
    if (until([] { return call("feesShown").toBool(); }) < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(call("describe").toString()));
        state.SkipWithError("the Litecoin fees were not shown within 20 s");
        return;
    }
    int key = 0;
    for (auto _ : state) {
        const QString before = call("total").toString();
        // Runs from 0.01 to 0.09 and round again: key 0 gives 0.01, key 8 gives 0.09, key 9 gives
        // 0.01. Neighbouring iterations therefore differ, which the wait below needs, as an
        // unchanged total would run into the timeout. In outputs of 100000 base units, 0.01 is
        // worth 10 and 0.09 is worth 90, before the fee.
        const QString amount = QStringLiteral("0.0%1").arg(1 + key++ % 9);
        QElapsedTimer timer;
        timer.start();
        call("setAmount", amount);
        // Each poll calls total(), which searches the item tree for its object, so that search is
        // part of the measured time.
        if (until([&] { return call("total").toString() != before; }) < 0) {
            state.SkipWithError("the totals did not change within 20 s");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    hideAll();
}

// A 60 Hz frame.
void ReferenceAmountKey(benchmark::State& state)
{
    // A constant 16.67 ms in place of a measurement: a key that takes 8.33 ms comes to 0.5 of it.
    for (auto _ : state)
        state.SetIterationTime(kFrameMs / 1000.0);
}

} // namespace

// Manual time makes the library use the SetIterationTime values, leaving out the untimed steps.
// The fixed count stops it from choosing its own number of iterations.
BENCHMARK(OursSendOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ReferenceSendOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OursAmountKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ReferenceAmountKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    bench = std::make_unique<kbench::QuickRootBench>();
    // The replacements go into this table before startWith receives it, so the wallets are listed
    // from it at startup.
    TlApi api = lib::api();
    api.WalletsOfTypes = walletsOfTypes;
    api.UnspentTransactions = unspent;
    api.TransactionSize = lib::sendFlowTransactionSize;
    api.MinMaxFees = lib::sendFlowFees;
    if (!bench->startWith(application, &qml_register_types_com_halvern_kettara, api))
        return 1;
    scene = bench->createScene(kScene, QStringLiteral("qrc:/bench/SendDialogScene.qml"));
    // The cast also yields null when the scene could not be created, so one test covers both
    // failures.
    auto* window = qobject_cast<QQuickWindow*>(scene.get());
    if (!window)
        return 1;
    // Comes before the first popup: it turns the animation multiplier to 0 and selects the device
    // and its version.
    call("prepare");
    // The wallets arrive through the event loop; openSend needs both, so no benchmark starts
    // earlier.
    if (until([] { return call("ready").toBool(); }) < 0) {
        std::fprintf(stderr, "the wallets did not come\n");
        return 1;
    }
    std::printf("%dx%d; AmountKey beside a %.2f ms frame\n", window->width(), window->height(), kFrameMs);

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The scene goes first because its objects depend on the QML engine, then the root is stopped
    // and released, all while the application object still exists.
    scene.reset();
    bench->stop();
    bench.reset();
    return 0;
}
