import QtQuick
import QtTest
import com.halvern.kettara

// The preferences singleton over the real settings store: stored values read back, values the store
// holds in a shape they cannot have, the fee-warning amount, the hidden confirmation popups, the
// language switch and the fiat currency.
TestCase {
    id: testCase
    name: "AppSettings"

    readonly property string appSettingsUrl: "qrc:/com/halvern/kettara/gui/Common/AppSettings.qml"

    SignalSpy {
        id: writes
        target: KtSettings
        signalName: "settingChanged"
    }
    SignalSpy {
        id: before
        target: AppSettings
        signalName: "beforeLanguageSwitch"
    }
    SignalSpy {
        id: after
        target: AppSettings
        signalName: "afterLanguageSwitch"
    }

    function init() {
        AppSettings.loadSettings()
    }

    function test_feeWarningAmount_data() {
        return [
            { tag: "0.25", ratio: 0.25, multiplied: "250000" },
            { tag: "0.29", ratio: 0.29, multiplied: "290000" },
            { tag: "0.5", ratio: 0.5, multiplied: "500000" },
            // A ratio a slider's arithmetic made: 199999.99999999997 parts of a million.
            { tag: "0.3 - 0.1", ratio: 0.3 - 0.1, multiplied: "200000" },
            { tag: "0", ratio: 0, multiplied: "0" },
            { tag: "1", ratio: 1, multiplied: "1000000" },
        ]
    }

    function test_feeWarningAmount(data) {
        verify(KtSettings.writeSetting("AppSettings.FeeWarningRatio", data.ratio))
        AppSettings.loadSettings()
        compare(AppSettings.feeWarningRatio, data.ratio)
        compare(AppSettings.feeWarningAmt.stringMultiplied, data.multiplied)
        // Six decimals: the amount reads as the ratio again.
        fuzzyCompare(Number(AppSettings.feeWarningAmt.string), data.ratio, 1e-9)
    }

    function test_storedValuesAreRead() {
        verify(KtSettings.writeSetting("AppSettings.AdvancedMode", true))
        verify(KtSettings.writeSetting("AppSettings.textZoomRatio", 1.25))
        verify(KtSettings.writeSetting("programSettings.confirmationsForConfirmed", 3))
        verify(KtSettings.writeSetting("AppSettings.ShowSpam", true))
        AppSettings.loadSettings()
        compare(AppSettings.advancedMode, true)
        compare(AppSettings.textZoomRatio, 1.25)
        compare(Globals.pixelScaleFactor, 1.25)
        compare(AppSettings.confirmationsForConfirmed, 3)
        compare(AppSettings.showSpam, true)
        verify(KtSettings.writeSetting("AppSettings.AdvancedMode", false))
        verify(KtSettings.writeSetting("AppSettings.textZoomRatio", 1))
        verify(KtSettings.writeSetting("AppSettings.ShowSpam", false))
        AppSettings.loadSettings()
        compare(Globals.pixelScaleFactor, 1)
    }

    function test_screenDimensionsOfAnotherShapeCountAsMissing_data() {
        return [
            { tag: "not JSON", text: "{\"width\": 800," },
            { tag: "a text", text: "\"800x600\"" },
            { tag: "a list", text: "[800, 600, 10, 20]" },
            { tag: "null", text: "null" },
            { tag: "a width that is a text", text: "{\"width\":\"wide\",\"height\":600,\"x\":10,\"y\":20}" },
            { tag: "a member missing", text: "{\"width\":800,\"height\":600,\"x\":10}" },
            { tag: "empty", text: "" },
        ]
    }

    function test_screenDimensionsOfAnotherShapeCountAsMissing(data) {
        var geometry = { "width": 800, "height": 600, "x": 10, "y": 20 }
        verify(KtSettings.writeSetting("AppSettings.ScreenDimensions", JSON.stringify(geometry)))
        AppSettings.loadSettings()
        compare(AppSettings.screenDimensions, geometry)

        verify(KtSettings.writeSetting("AppSettings.ScreenDimensions", data.text))
        AppSettings.loadSettings()
        // The geometry in use stays, and is what the store holds again.
        compare(AppSettings.screenDimensions, geometry)
        compare(JSON.parse(KtSettings.readSetting("AppSettings.ScreenDimensions", KtInfo.ST_String)), geometry)
    }

    function test_hiddenPopupsOfAnotherShapeCountAsMissing_data() {
        return [
            { tag: "not JSON", text: "[\"a\",", list: [] },
            { tag: "an object", text: "{\"a\": 1}", list: [] },
            { tag: "numbers", text: "[1, 2]", list: [] },
            { tag: "a text", text: "\"a\"", list: [] },
            { tag: "null", text: "null", list: [] },
            { tag: "a list of texts", text: "[\"a\",\"b\"]", list: ["a", "b"] },
        ]
    }

    function test_hiddenPopupsOfAnotherShapeCountAsMissing(data) {
        verify(KtSettings.writeSetting("AppSettings.HiddenConfirmPopups", data.text))
        // Read when the singleton is created: a new one reads it.
        var fresh = ktTest.instanceOf(appSettingsUrl)
        verify(fresh)
        compare(fresh.settingsNeverShowAgainConfirmPopups, data.list)
        // A later change replaces what was stored.
        fresh.setNeverShowAgain("later")
        compare(JSON.parse(KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String)),
                data.list.concat(["later"]))
        fresh.destroy()
    }

    function test_creationStoresTheDebugLevel() {
        verify(KtSettings.writeSetting("programSettings.debugLevel", 5))
        var fresh = ktTest.instanceOf(appSettingsUrl)
        compare(KtSettings.readSetting("programSettings.debugLevel"), KtInfo.DL_Error)
        compare(KtApplication.amountToString(fresh.selectedFiatMultiplier, 10), "1")
        fresh.destroy()
    }

    function test_hidingAndShowingPopupsAgain() {
        AppSettings.resetNeverShowAgain()
        compare(KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String), "[]")
        writes.clear()
        AppSettings.setNeverShowAgain("first")
        AppSettings.setNeverShowAgain("second")
        AppSettings.setNeverShowAgain2("third", true)
        compare(writes.count, 3)
        AppSettings.setNeverShowAgain2("second", false)
        compare(writes.count, 4)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["first", "third"])
        compare(KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String), "[\"first\",\"third\"]")
        // Hiding one that is hidden, or showing one that is shown, writes nothing.
        AppSettings.setNeverShowAgain("first")
        AppSettings.setNeverShowAgain2("second", false)
        compare(writes.count, 4)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["first", "third"])

        // The next start reads the list back.
        var fresh = ktTest.instanceOf(appSettingsUrl)
        compare(fresh.settingsNeverShowAgainConfirmPopups, ["first", "third"])
        fresh.destroy()

        AppSettings.resetNeverShowAgain()
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, [])
        compare(KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String), "[]")
    }

    function test_hiddenPopupsThatCannotBeStored() {
        AppSettings.resetNeverShowAgain()
        verify(ktTest.blockFile(ktTest.settingsFile()))
        AppSettings.setNeverShowAgain("unstored")
        // In effect, and the store tells why the file is not saved; the next change saves the list.
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["unstored"])
        compare(KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String), "[\"unstored\"]")
        tryCompare(KtSettings, "saveFailure", "Is a directory", 10000)
        verify(ktTest.unblockFile(ktTest.settingsFile()))
        AppSettings.setNeverShowAgain("stored")
        compare(KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String), "[\"unstored\",\"stored\"]")
        tryCompare(KtSettings, "saveFailure", "", 10000)
        compare(JSON.parse(ktTest.readText(ktTest.settingsFile()))["AppSettings/HiddenConfirmPopups"].value,
                "[\"unstored\",\"stored\"]")
        AppSettings.resetNeverShowAgain()
    }

    function test_languageSwitch() {
        var current = KtLanguages.selectedLanguage()
        compare(AppSettings.selectedLanguage, current)
        var order = []
        var onBefore = function() { order.push("before:" + KtLanguages.selectedLanguage()) }
        var onAfter = function() { order.push("after:" + KtLanguages.selectedLanguage()) }
        AppSettings.beforeLanguageSwitch.connect(onBefore)
        AppSettings.afterLanguageSwitch.connect(onAfter)

        // Unchanged: no signal.
        AppSettings.reloadLanguage()
        AppSettings.loadSettings()
        compare(order, [])

        var other = ""
        for (var i = 0; i < KtLanguages.rowCount() && other === ""; ++i) {
            var path = KtLanguages.dataFromRow(i, "path")
            if (path !== current)
                other = path
        }
        verify(other !== "", "a second language")
        verify(KtSettings.writeSetting("AppSettings.selectedLanguage", other))
        AppSettings.reloadLanguage()
        compare(order, ["before:" + current, "after:" + other])
        compare(AppSettings.selectedLanguage, other)
        compare(KtSettings.readSetting("AppSettings.selectedLanguage"), other)

        verify(KtSettings.writeSetting("AppSettings.selectedLanguage", current))
        AppSettings.reloadLanguage()
        compare(order.length, 4)
        compare(KtLanguages.selectedLanguage(), current)
        AppSettings.beforeLanguageSwitch.disconnect(onBefore)
        AppSettings.afterLanguageSwitch.disconnect(onAfter)
    }

    function test_fiatCurrency_data() {
        return [
            { tag: "dollar", stored: "USD", ticker: "USD", symbol: "$" },
            { tag: "euro", stored: "EUR", ticker: "EUR", symbol: "€" },
            // No row of that name: the euro.
            { tag: "unknown", stored: "XYZ", ticker: "EUR", symbol: "€" },
        ]
    }

    function test_fiatCurrency(data) {
        verify(KtSettings.writeSetting("AppSettings.Fiat", data.stored))
        AppSettings.loadSettings()
        compare(AppSettings.selectedFiatTicker, data.ticker)
        compare(AppSettings.selectedFiatSymbol, data.symbol)
        var row = AppSettings.findRowIndexByMatching(KtFiatCurrencies, "shortName", data.ticker)
        compare(KtFiatCurrencies.fiatCurrency(), KtFiatCurrencies.dataFromRow(row, "type"))
        compare(KtApplication.amountToString(AppSettings.selectedFiatMultiplier, 10),
                KtApplication.amountToString(KtFiatCurrencies.dataFromRow(row, "multiplier"), 10))
        compare(AppSettings.findRowIndexByMatching(KtFiatCurrencies, "shortName", "XYZ"), undefined)
    }

    function test_settingTypes() {
        compare(AppSettings.getKtInfoSettingType("text"), KtInfo.ST_String)
        compare(AppSettings.getKtInfoSettingType(true), KtInfo.ST_Bool)
        compare(AppSettings.getKtInfoSettingType(0.5), KtInfo.ST_Double)
        compare(AppSettings.getKtInfoSettingType(null), KtInfo.ST_Default)
        compare(AppSettings.getKtInfoSettingType([]), KtInfo.ST_Default)
    }

    // Runs last: the multiplier is never set back during a run.
    function test_zAnimationsOff() {
        verify(KtSettings.writeSetting("AppSettings.Animations", 0))
        AppSettings.loadSettings()
        compare(AppSettings.animationSpeedMultiplier, 0)
        verify(KtSettings.writeSetting("AppSettings.Animations", 1))
        AppSettings.loadSettings()
        compare(AppSettings.animationSpeedMultiplier, 0)
    }
}
