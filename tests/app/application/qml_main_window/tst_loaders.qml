import QtQuick
import QtQuick.Window
import QtTest
import com.halvern.kettara

// The popup loaders: every id registers one instance, the three synchronous popups once the
// window's first frame is on screen, the others once the unlocked screen is made (nothing else while
// locked); a request for a popup not loaded yet completes that popup at once and shows the request;
// a view asked for while locked makes the unlocked screen at once; an update check answered while
// locked makes nothing and is handed to the unlocked screen once it is made; an id no loader serves
// is logged and shows nothing.
TestCase {
    id: testCase
    name: "PopupLoaders"
    when: windowShown

    readonly property var allIds: ["saveQR", "signMessage", "signMessageResult", "upload", "send2",
        "exportSettingsQR", "receive", "showLicenses", "sendPassword", "editWalletUserData", "newWallet",
        "alert", "confirm", "password", "newPassword", "importChoice", "newGlobalPin", "restoreQR",
        "restoreSD", "updateStatus", "inputGeneric", "transactionDetails", "updateAvailable",
        "exchangeSelect", "sendDetails", "stakePoolDetails", "copyToType", "fixByron", "walletConnect",
        "walletConnectLiability", "walletSelect", "currencySelect", "nft", "exportWalletsMobile",
        "addMissingTokens", "dReps"]

    property var window: null

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        // The licence gate has its own file; here it is passed.
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
    }

    function cleanupTestCase() {
        if (testCase.window)
            testCase.window.destroy()
    }

    function cleanup() {
        for (var id in Globals.popups) {
            var p = Globals.popups[id]
            if (p && p.state === "Shown")
                p.hide(undefined, true)
        }
        tryVerify(function() { return !Globals.popupActive }, 2000)
        Globals.popupQueue = []
    }

    function registeredIds() {
        var ids = []
        for (var id in Globals.popups) {
            if (Globals.popups[id])
                ids.push(id)
        }
        return ids.sort()
    }

    function loaderOf(id) { return testCase.window.popupLoaders[id] }

    // Asked at once after completion, while it is still loading in the background: completed on
    // the spot and shown with the request's configuration.
    function test_1_send2AtOnce() {
        testCase.window = mainComponent.createObject(testCase)
        // Before its first frame the window makes only what that frame shows: not even the three
        // popups the program asks for early.
        var early = ["alert", "confirm", "sendDetails"]
        for (var i = 0; i < early.length; ++i)
            verify(!Globals.popups[early[i]], early[i] + " before the first frame")
        compare(testCase.window.firstFrameShown, false)
        testCase.window.visible = true
        var shown = Globals.popupGeneric("send2", { "titleText": "Send BTC", "query": { "amount": "0.5" } })
        var send = Globals.popups["send2"]
        verify(send, "registered during the request")
        compare(loaderOf("send2").asynchronous, false)
        compare(send.state, "Shown")
        compare(send.titleText, "Send BTC")
        compare(send.query.amount, "0.5")
        compare(Globals._waitingForPopup, "")
        verify(shown === undefined || shown.thisObj === send)
        // The three come as soon as the first frame is on screen.
        tryCompare(testCase.window, "firstFrameShown", true, 20000)
        for (var j = 0; j < early.length; ++j)
            verify(Globals.popups[early[j]], early[j] + " after the first frame")
    }

    // While locked, nothing else loads: no unlocked screen, no popup but the three and the one asked
    // for.
    function test_2_lockedLoadsNothingMore() {
        wait(1000)
        compare(registeredIds(), ["alert", "confirm", "send2", "sendDetails"])
        compare(testCase.window.loadUnlocked, false)
        compare(testCase.window.popupsLoaded, false)
    }

    // The update checks answered while locked (the program's own, "no newer release", and the
    // firmware's, failed) build nothing: no unlocked screen, no popup, no alert on the locked
    // screen. A lock asks for no view either.
    function test_2_updateAnswersWhileLockedMakeNothing() {
        KtApplication.updateChecked(KtInfo.EC_NO_ERROR, "", "tamber_appl_TamberUSB",
                                    { "major": 3, "minor": 3, "revision": 3 }, [])
        KtApplication.updateChecked(KtInfo.EC_SERVICE_NOT_AVAILABLE, "", "tamber_fmwr_TamberUSB",
                                    { "major": 0, "minor": 0, "revision": 0 }, [])
        Globals.switchView("none")
        wait(1000)
        compare(testCase.window.loadUnlocked, false)
        compare(testCase.window.updateAnswers.length, 2)
        compare(registeredIds(), ["alert", "confirm", "send2", "sendDetails"])
        verify(Globals.popups["alert"].state !== "Shown", "no alert while locked")
    }

    // A view asked for while locked makes the unlocked screen on the spot, which installs its own
    // switch and shows that view; the popups then load in the background. The answers kept while
    // locked are its now: the firmware check's failure shows.
    function test_3_viewMakesUnlockedScreen() {
        var before = Globals.switchView
        Globals.switchView("settings")
        compare(testCase.window.loadUnlocked, true)
        verify(Globals.switchView !== before, "the unlocked screen's own switch")
        compare(Globals.activeView, "settings")
        tryCompare(testCase.window, "loadPopups", true, 5000)
        tryCompare(testCase.window.updateAnswers, "length", 0, 5000)
        var alert = Globals.popups["alert"]
        tryCompare(alert, "state", "Shown", 5000)
        compare(alert.titleText, qsTr("Update check failed"))
    }

    // Each of the 36 ids ends registered, with the instance its loader holds, each a different one;
    // a stand-in registers under its own id.
    function test_4_everyIdOnce() {
        tryVerify(function() { return registeredIds().length === 36 }, 20000, registeredIds().join(","))
        compare(registeredIds(), allIds.slice().sort())
        // A popup registers in its own completion, just before its loader reports it ready.
        tryVerify(function() { return allIds.every(function(id) { return loaderOf(id).status === Loader.Ready }) }, 5000)
        var seen = []
        for (var i = 0; i < allIds.length; ++i) {
            var id = allIds[i]
            var popup = Globals.popups[id]
            compare(loaderOf(id).item, popup, id)
            compare(loaderOf(id).status, Loader.Ready, id)
            verify(seen.indexOf(popup) < 0, id)
            seen.push(popup)
            if (popup.registryId !== undefined)
                compare(popup.registryId, id)
        }
        var sync = ["alert", "confirm", "sendDetails"]
        for (var j = 0; j < allIds.length; ++j) {
            if (allIds[j] !== "send2")
                compare(loaderOf(allIds[j]).asynchronous, sync.indexOf(allIds[j]) < 0, allIds[j])
        }
    }

    // No loader serves it: nothing is shown or loaded again, the request stays waiting. (The debug
    // line goes through Globals.logIfDebug, silent in this build.)
    function test_5_unknownPopup() {
        var before = {}
        for (var i = 0; i < allIds.length; ++i)
            before[allIds[i]] = loaderOf(allIds[i]).asynchronous
        var result = Globals.popupGeneric("eosReallocate", { "titleText": "Reallocate" })
        compare(result, undefined)
        compare(Globals.popupActive, false)
        compare(Globals._waitingForPopup, "eosReallocate")
        for (var j = 0; j < allIds.length; ++j)
            compare(loaderOf(allIds[j]).asynchronous, before[allIds[j]], allIds[j])
    }

    // A tray notification makes the icon appear for good.
    function test_6_trayMessage() {
        var tray = null
        for (var i = 0; i < testCase.window.data.length; ++i) {
            if (typeof testCase.window.data[i].kettaraMessage === "function")
                tray = testCase.window.data[i]
        }
        verify(tray !== null)
        compare(tray.visible, false)
        compare(String(tray.icon.source), "qrc:/Desktop/Images/Kettara.png")
        var image = Qt.createQmlObject('import QtQuick; Image { source: "qrc:/Desktop/Images/Kettara.png" }', testCase)
        compare(image.status, Image.Ready)
        image.destroy()
        Globals.showTrayMessage("WalletConnect", "A request is waiting")
        compare(tray.visible, true)
    }
}
