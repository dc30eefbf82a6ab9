import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "PrefsTesting.js" as P

// The lower rows of the preferences page inside the real settings screen, in a run at the most
// detailed log level: WalletConnect and its notice, the sliders and what they store, a change that
// cannot be saved (told once, saved later), the log rows in
// and out of the hidden-settings mode, the upload row opening the upload popup, and pictures of the
// page in both themes, scrolled, and at the largest zoom.
TestCase {
    id: testCase
    name: "PreferencesLower"
    when: windowShown

    property var screens: null
    property var page: null

    Component { id: mainComponent; Main {} }

    function part(name) { return findChild(page, name) }
    // A click on the item once it is scrolled into sight and no popup is in the way.
    function click(item) {
        tryVerify(function() { return !Globals.popupActive && Globals.allowAnyKtButtons }, 15000, "a popup in the way")
        P.reveal(testCase, page, item)
        mouseClick(item)
    }
    function notice() { return Globals.popups["walletConnectLiability"] }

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
        Globals.showHiddenSettings = false
        linkCatcher.clear()
        testCase.page = P.openPage(testCase, screens)
    }

    function cleanup() {
        P.closePopups(testCase)
        KtThemes.selectKey("dark")
        Globals.showHiddenSettings = false
    }

    // Ticking opens the notice and stores nothing; only "Enable" stores true. Every other way out
    // leaves false stored and the box unticked.
    function test_1_walletConnect_data() {
        return [
            { tag: "its close button", close: "button" },
            { tag: "Escape", close: "escape" },
            { tag: "the program's killPopups", close: "kill" },
            { tag: "a hide by the program", close: "hide" }
        ]
    }

    function test_1_walletConnect(data) {
        KtSettings.writeSetting("AppSettings.walletConnectEnabled", false)
        AppSettings.loadSettings()
        testCase.page = P.openPage(testCase, screens)
        var box = part("walletConnect")
        compare(box.checked, false)
        click(box)
        var p = P.shown(testCase, "walletConnectLiability")
        compare(P.stored("AppSettings.walletConnectEnabled"), false)
        compare(p.closable, true)
        compare(p.contextualHelpUrl, Globals.supportHost + "/ktapplink/walletconnect.html")
        if (data.close === "button")
            findChild(p, "cancelButton").clicked()
        else if (data.close === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.close === "kill")
            Globals.killPopups()
        else
            p.hide(undefined, true)
        tryCompare(p, "state", "Hidden", 15000)
        tryCompare(box, "checked", false, 9000)
        compare(P.stored("AppSettings.walletConnectEnabled"), false)
        compare(AppSettings.walletConnectEnabled, false)
    }

    // The notice's accept stores true and keeps the box ticked; unticking stores false, no notice.
    function test_2_walletConnectEnableAndUntick() {
        KtSettings.writeSetting("AppSettings.walletConnectEnabled", false)
        AppSettings.loadSettings()
        testCase.page = P.openPage(testCase, screens)
        var box = part("walletConnect")
        click(box)
        var p = P.shown(testCase, "walletConnectLiability")
        // The notice's "Enable", once "I understand!" is ticked.
        findChild(p, "ck").checked = true
        findChild(p, "connectButton").clicked()
        tryCompare(p, "state", "Hidden", 15000)
        tryCompare(AppSettings, "walletConnectEnabled", true, 15000)
        compare(P.stored("AppSettings.walletConnectEnabled"), true)
        compare(box.checked, true)
        click(box)
        compare(box.checked, false)
        compare(P.stored("AppSettings.walletConnectEnabled"), false)
        wait(200)
        compare(p.state, "Hidden")
        // Opened with it on, the page shows it on and asks nothing.
        KtSettings.writeSetting("AppSettings.walletConnectEnabled", true)
        AppSettings.loadSettings()
        testCase.page = P.openPage(testCase, screens)
        compare(part("walletConnect").checked, true)
        compare(P.stored("AppSettings.walletConnectEnabled"), true)
        compare(p.state, "Hidden")
        KtSettings.writeSetting("AppSettings.walletConnectEnabled", false)
        AppSettings.loadSettings()
    }

    // The fee: two decimals stored, the warning amount in millionths.
    function test_3_fee_data() {
        return [
            { tag: "4.1", value: 4.1, text: "4.10", base: "4100000" },
            { tag: "0.5", value: 0.5, text: "0.50", base: "500000" },
            { tag: "50", value: 50, text: "50.00", base: "50000000" }
        ]
    }

    function test_3_fee(data) {
        var slider = part("sliderFeeRatio")
        slider.value = data.value
        compare(P.stored("AppSettings.FeeWarningRatio"), data.text)
        compare(AppSettings.feeWarningAmt.stringMultiplied, data.base)
    }

    // The confirmations and the inactivity minutes as stored, and the lock timer they set.
    function test_4_confirmationsAndInactivity() {
        part("sliderConfirmations").value = 12
        compare(Number(P.stored("programSettings.confirmationsForConfirmed")), 12)
        var minutes = part("sliderInactivity")
        minutes.value = 30
        compare(P.stored("programSettings.inactivityTimeoutMinutes"), "30.00")
        tryVerify(function() { return inactivity.interval(KtApplication) === 1800000 }, 9000)
        verify(inactivity.active(KtApplication))
        minutes.value = 0
        compare(P.stored("programSettings.inactivityTimeoutMinutes"), "0.00")
        tryVerify(function() { return !inactivity.active(KtApplication) }, 9000)
    }

    // A stored value beyond a slider's range is shown at its nearest end and written back.
    function test_5_outOfRange() {
        KtSettings.writeSetting("AppSettings.textZoomRatio", 2)
        KtSettings.writeSetting("programSettings.confirmationsForConfirmed", 60)
        AppSettings.loadSettings()
        testCase.page = P.openPage(testCase, screens)
        compare(part("sliderConfirmations").value, 50)
        compare(Number(P.stored("programSettings.confirmationsForConfirmed")), 50)
        compare(part("slidepixelScale").value, 1.5)
        tryVerify(function() { return Number(P.stored("AppSettings.textZoomRatio")) === 1.5 }, 9000)
        tryCompare(Globals, "pixelScaleFactor", 1.5, 9000)
        UT.shot(testCase, screens.window, "preferences-zoom-1.5-dark")
        P.chooseTheme(testCase, page, "light")
        UT.shot(testCase, screens.window, "preferences-zoom-1.5-light")
        P.chooseTheme(testCase, page, "dark")
        // A click on the value text resets the zoom, stored at once and applied 100 ms later.
        var text = UT.find(part("slidepixelScale"), function(c) {
            return c.text !== undefined && String(c.text).indexOf("Zoom: ") === 0 && c.visible })
        verify(text !== null)
        click(text)
        tryVerify(function() { return Number(P.stored("AppSettings.textZoomRatio")) === 1 }, 9000)
        compare(AppSettings.textZoomRatio, 1)
        tryCompare(Globals, "pixelScaleFactor", 1, 9000)
        KtSettings.writeSetting("programSettings.confirmationsForConfirmed", 5)
    }

    // The banners row writes only while shown.
    function test_6_banners() {
        var box = part("banners")
        var was = AppSettings.showBanners
        click(box)
        compare(P.stored("AppSettings.ShowBanner"), !was)
        compare(AppSettings.showBanners, !was)
        screens.unlocked.switchView("portfolio")
        tryCompare(box, "visible", false, 9000)
        KtSettings.writeSetting("AppSettings.ShowBanner", "untouched")
        AppSettings.showBanners = was
        compare(P.stored("AppSettings.ShowBanner"), "untouched")
        KtSettings.writeSetting("AppSettings.ShowBanner", was)
    }

    // A change while the settings' folder is read-only: in effect at once, the user told once why it
    // is not saved; saved with the next change once the folder is writable again.
    function test_6b_settingsThatCannotBeSaved() {
        var file = ktTest.settingsFile()
        var folder = file.substring(0, file.lastIndexOf("/"))
        var box = part("banners")
        var was = AppSettings.showBanners
        verify(ktTest.readOnlyFolder(folder, true), "a read-only bind mount (the tests run as root)")
        click(box)
        compare(AppSettings.showBanners, !was)
        compare(P.stored("AppSettings.ShowBanner"), !was)
        var alert = P.shown(testCase, "alert")
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, "Your settings could not be saved: The folder is read-only. They apply until the program ends; saving is tried again at the next change.")
        compare(KtSettings.saveFailure, "The folder is read-only")
        UT.shot(testCase, screens.window, "settings-not-saved-dark")
        verify(KtThemes.selectKey("light"))
        UT.shot(testCase, screens.window, "settings-not-saved-light")
        KtThemes.selectKey("dark")
        P.closePopups(testCase)
        verify(ktTest.readOnlyFolder(folder, false))
        click(box)
        compare(AppSettings.showBanners, was)
        tryCompare(KtSettings, "saveFailure", "", 10000)
        var saved = JSON.parse(ktTest.readText(file))
        compare(saved["AppSettings/ShowBanner"].value, was)
        verify(!Globals.popupActive)
    }

    // Rows 8 to 11 and the separators below them, in and out of the hidden mode.
    function test_7_logRows() {
        compare(KtApplication.logLevel(), KtInfo.DL_Extended)
        verify(KtApplication.writableLocation !== "")
        var names = ["logEventsRow", "logEventsSeparator", "logFolderNewRow", "logFolderNewSeparator",
                     "logFolderRow", "logFolderSeparator", "subLlog", "subLlogSeparator"]
        var shown = function() { return names.filter(function(n) { return part(n).visible }) }
        compare(shown(), ["subLlog", "subLlogSeparator"])
        Globals.showHiddenSettings = true
        compare(shown(), names)
        P.settle(testCase, page)
        // The next start's level: 5 when ticked, 1 when unticked; the box starts unticked.
        var box = part("logEvents")
        compare(box.checked, false)
        click(box)
        compare(P.stored("programSettings.debugLevel"), KtInfo.DL_Extended)
        click(box)
        compare(P.stored("programSettings.debugLevel"), KtInfo.DL_Error)
        // The folder opens through the application, which hands its folder to the desktop.
        click(part("logFolder"))
        compare(linkCatcher.opened(), [KtApplication.writableLocation])
        var sv = part("sv")
        sv.contentItem.contentY = sv.contentItem.contentHeight - sv.height
        UT.shot(testCase, screens.window, "preferences-scrolled-dark")
        P.chooseTheme(testCase, page, "light")
        UT.shot(testCase, screens.window, "preferences-scrolled-light")
        page.scrollToY(0)
        UT.shot(testCase, screens.window, "preferences-top-light")
        P.chooseTheme(testCase, page, "dark")
        UT.shot(testCase, screens.window, "preferences-top-dark")
        // The upload row opens the upload popup.
        click(part("logSender"))
        P.shown(testCase, "upload")
    }
}
