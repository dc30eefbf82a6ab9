import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "PrefsTesting.js" as P

// The upper rows of the preferences page inside the real settings screen, with a keyring on the
// test's own bus: theme, fiat and language drop-downs, the biometry modes and their consent, the
// Bitcoin address type, and the switch rows writing themselves back.
TestCase {
    id: testCase
    name: "PreferencesUpper"
    when: windowShown

    property var screens: null
    property var page: null

    Component { id: mainComponent; Main {} }

    function part(name) { return findChild(page, name) }
    function click(item) {
        tryVerify(function() { return !Globals.popupActive && Globals.allowAnyKtButtons }, 5000, "a popup in the way")
        P.reveal(testCase, page, item)
        mouseClick(item)
    }
    function buttonOf(popup, text) {
        return UT.find(popup, function(c) { return UT.typeName(c) === "PopupStandardButton" && c.btnText === text && c.visible })
    }

    // The confirm button's own countdown (the popup's timed confirm) has run out.
    function countedDown(button) {
        var inner = UT.find(button, function(c) { return c.buttonTimerSeconds !== undefined })
        return inner !== null && inner.buttonTimerSeconds === 0
    }
    // A click during the countdown does nothing; once it has run out the button takes clicks.
    function pressAfterCountdown(popup, button) {
        verify(!countedDown(button), "the countdown runs")
        mouseClick(button)
        wait(100)
        compare(popup.state, "Shown")
        tryVerify(function() { return countedDown(button) }, 10000)
        mouseClick(button)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        P.activate(testCase, screens)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        testCase.page = P.openPage(testCase, screens)
    }

    function cleanup() {
        P.closePopups(testCase)
        KtThemes.selectKey("dark")
        AppSettings.selectedTheme = "dark"
        KtSettings.writeSetting("AppSettings.theme", "dark")
    }

    // A theme switches the colours, stores its key and tells the interface; the list shows keys.
    function test_1_theme() {
        var combo = part("themeCombo")
        var keys = []
        for (var i = 0; i < KtThemes.rowCount(); ++i)
            keys.push(String(KtThemes.dataFromRow(i, "key")))
        verify(keys.indexOf("light") >= 0 && keys.indexOf("dark") >= 0 && keys.indexOf("classic") >= 0, keys)
        compare(combo.count, keys.length)
        var before = String(Colors.white)
        var changed = 0
        var count = function() { changed++ }
        Globals.themeChanged.connect(count)
        combo.activated(keys.indexOf("light"))
        Globals.themeChanged.disconnect(count)
        compare(changed, 1)
        compare(P.stored("AppSettings.theme"), "light")
        compare(AppSettings.selectedTheme, "light")
        verify(String(Colors.white) !== before, "the colours follow the theme")
        compare(combo.hint, "light")
        combo.activated(keys.indexOf("dark"))
        compare(P.stored("AppSettings.theme"), "dark")
    }

    // "Japanese yen" stores its short name and reloads the settings; a stored fiat outside the list
    // leaves the drop-down blank.
    function test_2_fiat() {
        var combo = part("fiatSetting")
        var row = -1
        for (var i = 0; i < KtFiatCurrencies.rowCount(); ++i) {
            if (KtFiatCurrencies.dataFromRow(i, "name") === "Japanese yen")
                row = i
        }
        verify(row >= 0)
        compare(combo.hint, "Euro")
        combo.activated(row)
        compare(P.stored("AppSettings.Fiat"), "JPY")
        compare(AppSettings.selectedFiatTicker, "JPY")
        KtSettings.writeSetting("AppSettings.Fiat", "XXX")
        testCase.page = P.openPage(testCase, screens)
        compare(part("fiatSetting").hint, "")
        compare(P.stored("AppSettings.Fiat"), "XXX")
        KtSettings.writeSetting("AppSettings.Fiat", "EUR")
        AppSettings.loadSettings()
    }

    // "AI Translated" stands beside machine-translated languages in the open list only.
    function test_3_language() {
        var combo = part("lng")
        combo.popup.open()
        tryVerify(function() { return combo.popup.opened }, 3000)
        // The list's second texts: the mark for machine translations only (the picture shows them
        // beside the names in the open list).
        var marked = []
        for (var k = 0; k < KtLanguages.rowCount(); ++k) {
            if (combo.decoratedString2(String(KtLanguages.dataFromRow(k, "autoTranslated"))) === "AI Translated")
                marked.push(String(KtLanguages.dataFromRow(k, "name")))
        }
        verify(marked.indexOf("fran\u00e7ais") >= 0 && marked.indexOf("Deutsch") < 0, marked)
        UT.shot(testCase, screens.window, "preferences-languages-dark")
        combo.popup.close()
        tryVerify(function() { return !combo.popup.visible }, 3000)
        verify(String(combo.displayText).indexOf("AI Translated") < 0)
        compare(combo.decoratedString2("true"), "AI Translated")
        compare(combo.decoratedString2("false"), "")
        // Choosing the language in use stores its path again and changes nothing else.
        var current = KtLanguages.selectedLanguage()
        var at = combo.find(combo.hint)
        verify(at >= 0, combo.hint)
        combo.activated(at)
        compare(P.stored("AppSettings.selectedLanguage"), current)
        compare(KtLanguages.selectedLanguage(), current)
    }

    // With a keyring the biometry modes are offered; declining the consent stores 0 whatever was
    // stored, consenting stores the mode once the button's three seconds are over.
    function test_4_biometryConsent_data() {
        return [
            { tag: "declined by its button", mode: 1, before: 2, answer: "cancel", stored: 0, shown: "Don't use" },
            { tag: "declined by Escape", mode: 2, before: 1, answer: "escape", stored: 0, shown: "Don't use" },
            { tag: "consented, always", mode: 1, before: 0, answer: "consent", stored: 1, shown: "Always use" },
            { tag: "consented, session", mode: 2, before: 0, answer: "consent", stored: 2, shown: "Use for current session" }
        ]
    }

    function test_4_biometryConsent(data) {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", data.before)
        testCase.page = P.openPage(testCase, screens)
        var combo = part("biometrija")
        tryCompare(combo, "bioEnabled", true, 10000)
        compare(combo.enabled, true)
        if (data.tag === "consented, session")
            P.chooseTheme(testCase, page, "light")
        combo.activated(data.mode)
        var confirm = P.shown(testCase, "confirm")
        compare(confirm.titleText, "Consent needed")
        verify(confirm.bodyText.indexOf("device\u2019s built-in biometric") > 0)
        verify(confirm.bodyText.indexOf("<div align=\"left\"><ul>    <li>") > 0)
        var ok = buttonOf(confirm, "Consent")
        if (ok === null)
            ok = UT.find(confirm, function(c) { return UT.typeName(c) === "PopupStandardButton" && String(c.btnText).indexOf("Consent") === 0 })
        verify(ok !== null)
        if (data.tag === "consented, always")
            UT.shot(testCase, screens.window, "preferences-consent-dark")
        if (data.tag === "consented, session")
            UT.shot(testCase, screens.window, "preferences-consent-light")
        if (data.answer === "cancel") {
            mouseClick(buttonOf(confirm, "I don't consent"))
        } else if (data.answer === "escape") {
            keyClick(Qt.Key_Escape)
        } else {
            pressAfterCountdown(confirm, ok)
        }
        tryCompare(confirm, "state", "Hidden", 5000)
        // (The drop-down shows the chosen name at once; the answer comes after the popup has gone.)
        tryVerify(function() { return P.stored("AppSettings.storePasswordsMode") === data.stored }, 5000)
        tryCompare(combo, "hint", data.shown, 10000)
    }

    // "Wipe & Don't use" confirmed empties the stored credentials and stores 0; declined, it shows
    // the stored mode and stores nothing.
    function test_5_biometryWipe() {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 1)
        KtSettings.writeSetting("programSettings.managedCredentials", JSON.stringify(["kettara-test"]))
        testCase.page = P.openPage(testCase, screens)
        var combo = part("biometrija")
        tryCompare(combo, "bioEnabled", true, 10000)
        combo.activated(3)
        var confirm = P.shown(testCase, "confirm")
        compare(confirm.titleText, "Warning")
        mouseClick(buttonOf(confirm, "No"))
        tryCompare(combo, "hint", "Always use", 5000)
        compare(P.stored("AppSettings.storePasswordsMode"), 1)
        combo.activated(3)
        confirm = P.shown(testCase, "confirm")
        var yes = buttonOf(confirm, "Yes") || UT.find(confirm, function(c) { return UT.typeName(c) === "PopupStandardButton" && String(c.btnText).indexOf("Yes") === 0 })
        pressAfterCountdown(confirm, yes)
        tryCompare(combo, "hint", "Don't use", 5000)
        compare(P.stored("AppSettings.storePasswordsMode"), 0)
        var left = KtSettings.readSetting("programSettings.managedCredentials")
        verify(left === undefined || left === null || String(left) === "" || String(left) === "[]", String(left))
    }

    // The lock's refresh blanks the drop-down 100 ms later.
    function test_6_refreshBlanks() {
        var combo = part("biometrija")
        tryCompare(combo, "bioEnabled", true, 10000)
        tryVerify(function() { return combo.hint !== "" }, 5000)
        Globals.refreshBiometryOptions()
        compare(combo.hint, "Don't use")
        tryCompare(combo, "hint", "", 3000)
        compare(combo.currentIndex, -1)
    }

    // The stored address type read back as text or number; any other value shows "default". The
    // drop-down follows the advanced-mode switch.
    function test_7_bitcoinAddress_data() {
        return [
            { tag: "text 4", value: "4", shown: "Native Segwit Pubkey Hash (P2WPKH)" },
            { tag: "number 3", value: 3, shown: "Compatibility Segwit (P2SH/P2WPKH)" },
            { tag: "number 2", value: 2, shown: "Legacy (P2PKH)" },
            { tag: "7", value: 7, shown: "default" },
            { tag: "text", value: "segwit", shown: "default" }
        ]
    }

    function test_7_bitcoinAddress(data) {
        KtSettings.writeSetting("programSettings.bitcoinDisplayAddressType", data.value)
        testCase.page = P.openPage(testCase, screens)
        var combo = part("btcAddressUses")
        compare(combo.hint, data.shown)
        compare(combo.enabled, AppSettings.advancedMode)
    }

    function test_8_advancedModeEnablesAddressType() {
        KtSettings.writeSetting("AppSettings.AdvancedMode", false)
        AppSettings.loadSettings()
        testCase.page = P.openPage(testCase, screens)
        var combo = part("btcAddressUses")
        compare(combo.enabled, false)
        click(part("advancedMode"))
        compare(P.stored("AppSettings.AdvancedMode"), true)
        compare(combo.enabled, true)
        combo.activated(2)
        compare(P.stored("programSettings.bitcoinDisplayAddressType"), 4)
        click(part("advancedMode"))
        compare(P.stored("AppSettings.AdvancedMode"), false)
    }

    // Opening the page with a switch on writes it back.
    function test_9_switchesWrittenBack() {
        KtSettings.writeSetting("AppSettings.ShowEmptyCurrencies", true)
        AppSettings.loadSettings()
        KtSettings.removeSetting("AppSettings.ShowEmptyCurrencies")
        testCase.page = P.openPage(testCase, screens)
        compare(P.stored("AppSettings.ShowEmptyCurrencies"), true)
        click(part("showEmpty"))
        compare(P.stored("AppSettings.ShowEmptyCurrencies"), false)
        compare(AppSettings.showEmptyCurrenciesInPortfolio, false)
        click(part("countHidden"))
        compare(P.stored("programSettings.countHiddenWalletBalance"), AppSettings.countHiddenWalletBalance)
    }
}
