import QtQuick
import QtTest
import com.halvern.kettara

// The send dialog's fee chooser over a fee calculator: when it is offered, the fee it announces on
// moves, refreshes, manual mode and fixed fees, the texts beside it per kind of currency, the error
// line, moves by name, and its pictures in both themes.
TestCase {
    id: testCase
    name: "TransactionFeeSlider"
    width: 560
    height: 260
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        width: 560
        height: 260
        color: Colors.popup
    }

    // The send dialog's scope: its manual-mode box, preparation object and variables.
    Component {
        id: dialogScope
        Item {
            id: scope
            property alias slider: slider
            property alias calculator: calculator
            property QtObject manualMode: QtObject { property bool checked: false }
            property var init: ({ "isToken": false })
            property QtObject vars: QtObject { property KtValue totalTransactionFee: KtValue { num32: 0 } }
            property var announced: []
            x: 20
            width: 520
            height: 60
            FeeKtValue { id: calculator }
            TransactionFeeSlider {
                id: slider
                feeMap: calculator
                sendScreen3: true
                width: parent.width
                height: 33 * Globals.pixelScaleFactor
                onValueChanged: scope.announced = scope.announced.concat([trxSliderValue.number64])
            }
        }
    }

    function amount(n) {
        var v = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", testCase)
        v.number64 = n
        // A copy that does not refer back to the object.
        var a = KtApplication.add256(v.number, 0)
        v.destroy()
        return a
    }

    function fees(low, recommended, high) {
        return { "low": amount(low), "recommended": amount(recommended), "high": amount(high), "valid": 1 }
    }

    function select(type, feeType) {
        Globals.selectWallet(type, true, true)
        Globals.selectedWalletHasFee = feeType !== KtInfo.FT_None
        Globals.selectedWalletFeeType = feeType
    }

    function make(props) {
        var scope = createTemporaryObject(dialogScope, backdrop, props)
        scope.calculator.feeMap = fees(10, 20, 30)
        return scope
    }

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.selectedDevice = 1
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_cardano) >= 0 }, 20000)
    }

    function init() {
        AppSettings.animationSpeedMultiplier = 0
        AppSettings.advancedMode = false
        select(KtInfo.WT_bitCoin, KtInfo.FT_Normal)
    }

    function test_neverShownWithoutFee() {
        select(KtInfo.WT_bitCoin, KtInfo.FT_None)
        var scope = make()
        verify(!scope.slider.isAvailable)
        verify(!scope.slider.visible)
        scope.calculator.feeMap = fees(1, 2, 3)
        verify(!scope.slider.visible)
    }

    function test_hiddenOnFeeError() {
        var scope = make()
        verify(scope.slider.visible)
        scope.calculator.feeHasError = true
        verify(!scope.slider.visible)
    }

    function test_normalToHighThenRefresh() {
        var scope = make()
        compare(scope.slider.trxSliderValue.number64, 20)
        scope.announced = []
        Globals.moveSliderToPosition(2, "sendScreen")
        compare(scope.slider.trxSliderValue.number64, 30)
        compare(scope.announced[scope.announced.length - 1], 30)
        scope.announced = []
        scope.calculator.feeMap = fees(15, 25, 45)
        compare(scope.slider.trxSliderValue.number64, 45)
        compare(scope.announced, [45])
        // Another instance's name moves nothing.
        Globals.moveSliderToPosition(0, "fees")
        compare(scope.slider.trxSliderValue.number64, 45)
        Globals.moveSliderToPosition(0, "sendScreen")
        compare(scope.slider.trxSliderValue.number64, 15)
    }

    function test_manualModeHidesAndComesBack() {
        var scope = make()
        Globals.moveSliderToPosition(2, "sendScreen")
        scope.manualMode.checked = true
        verify(!scope.slider.visible)
        scope.announced = []
        scope.calculator.feeMap = fees(11, 21, 31)
        // A fee typed by hand while hidden.
        scope.slider.trxSliderValue.number = amount(99)
        compare(scope.announced, [])
        scope.manualMode.checked = false
        verify(scope.slider.visible)
        compare(scope.slider.trxSliderValue.number64, 31)
        compare(scope.announced[scope.announced.length - 1], 31)
    }

    function test_fixedFeeHeldAtRecommended() {
        var scope = make()
        Globals.moveSliderToPosition(2, "sendScreen")
        select(KtInfo.WT_ripple, KtInfo.FT_Fixed)
        scope.calculator.feeMap = fees(12, 12, 12)
        scope.calculator.feeMap = fees(10, 12, 40)
        compare(scope.slider.trxSliderValue.number64, 12)
        var tooltip = findChild(scope.slider, "fixedFeeTooltip")
        mouseMove(scope.slider, 50, scope.slider.height / 2)
        tryVerify(function () { return tooltip.showCondition })
        compare(tooltip.context, "This currency has a fixed fee %1 %2 per transaction."
                .arg(scope.calculator.recommended.stringMinFormatted).arg(Globals.selectedWalletParentWalletTicker))
        scope.slider.readOnly = true
        verify(!tooltip.showCondition)
    }

    function valueLines(scope) {
        return { higher: findChild(scope.slider, "higher"), lower: findChild(scope.slider, "lower"),
                 block: findChild(scope.slider, "valueTitle"), overlay: findChild(scope.slider, "manualModeOverlay") }
    }

    function test_evmGasPriceOnOneLine() {
        select(KtInfo.WT_ethereum, KtInfo.FT_Normal)
        var scope = make()
        scope.slider.transactionCostGwei.number = amount(12500000000)
        var lines = valueLines(scope)
        compare(lines.higher.text, "12" + Globals.localizedDecimal + "5 Gwei")
        compare(lines.lower.text, "")
        compare(lines.block.height, lines.higher.implicitHeight)
    }

    function test_nonEvmTokenNamesParent() {
        var scope = make({ "init": { "isToken": true } })
        verify(scope.slider.isToken)
        scope.slider.transactionCostGwei.number = amount(1000)
        var lines = valueLines(scope)
        verify(lines.higher.text.endsWith(" " + Globals.selectedWalletParentWalletTicker))
        // No rate is known here: the fiat line says so, as the totals do.
        compare(lines.lower.text, "(N/A)")
    }

    // The fiat line under the fee: "N/A" while no rate is known (the same rule as the dialog's
    // Total and Fee), the fiat amount and ticker once there is one; EVM currencies have none.
    function test_fiatLine_data() {
        return [
            { tag: "coin", type: KtInfo.WT_bitCoin, token: false },
            { tag: "token", type: KtInfo.WT_bitCoin, token: true },
            { tag: "Polkadot tip", type: KtInfo.WT_polkadot, token: false, tip: true },
        ]
    }

    function test_fiatLine(data) {
        select(data.type, KtInfo.FT_Normal)
        var scope = make({ "init": { "isToken": data.token } })
        scope.slider.transactionCostGwei.number = amount(1000)
        var lines = valueLines(scope)
        compare(lines.lower.text, "(N/A)")
        if (data.tip)
            return // the tip's value has no rate either; its known form is the coin's rule
        var rated = findChild(scope.slider, "sliderFiatValue")
        verify(rated)
        rated.number = amount(1234)
        compare(lines.lower.text, "(%1)".arg(rated.stringNullFiatFormatted))
        verify(lines.lower.text !== "(N/A)")
        select(KtInfo.WT_ethereum, KtInfo.FT_Normal)
        compare(lines.lower.text, "")
    }

    function test_manualFeesByAdvancedMode_data() {
        return [ { tag: "advanced", advanced: true, deploys: 1 }, { tag: "not advanced", advanced: false, deploys: 0 } ]
    }

    function test_manualFeesByAdvancedMode(data) {
        AppSettings.advancedMode = data.advanced
        var scope = make()
        var spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'manualModeDeploy' }", testCase)
        spy.target = scope.slider
        var lines = valueLines(scope)
        mouseMove(lines.block, 2, 2)
        tryCompare(lines.overlay, "opacity", 1)
        compare(lines.block.opacity, 0)
        mouseClick(lines.block, 2, 2)
        compare(spy.count, data.deploys)
    }

    function test_badInputLine() {
        var scope = make()
        var shown = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'badInputShown' }", testCase)
        var hidden = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'badInputHidden' }", testCase)
        shown.target = scope.slider
        hidden.target = scope.slider
        scope.slider.showTooltip("hint")
        verify(!scope.slider.isInputBad())
        scope.slider.showBadInput("Not enough funds")
        verify(scope.slider.isInputBad())
        compare(shown.count, 1)
        scope.slider.hideBadInput()
        verify(!scope.slider.isInputBad())
        compare(scope.slider.badInputString, "")
        compare(hidden.count, 1)
    }

    function test_screenshot_data() { return [ { tag: "dark" }, { tag: "light" } ] }

    function test_screenshot(data) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(data.tag))
        var high = make({ y: 20 })
        high.slider.transactionCostGwei.number = amount(2500)
        Globals.moveSliderToPosition(2, "sendScreen")
        var hovered = make({ y: 100 })
        hovered.slider.transactionCostGwei.number = amount(2000)
        AppSettings.advancedMode = true
        mouseMove(valueLines(hovered).block, 2, 2)
        tryCompare(valueLines(hovered).overlay, "opacity", 1)
        verify(quickFrames.next(backdrop))
        grabImage(backdrop).save(ktTest.screenshotPath("send-fee-slider-" + data.tag))
        select(KtInfo.WT_ripple, KtInfo.FT_Fixed)
        var fixed = make({ y: 180 })
        mouseMove(fixed.slider, 50, fixed.slider.height / 2)
        tryVerify(function () { return findChild(fixed.slider, "fixedFeeTooltip").showCondition })
        verify(quickFrames.next(backdrop))
        grabImage(backdrop).save(ktTest.screenshotPath("send-fee-slider-fixed-" + data.tag))
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }
}
