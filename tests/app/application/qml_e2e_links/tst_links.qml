import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// Links handed to the program from outside, answered by the unlocked screen inside the real root
// window: the pairing URIs are made by the WalletConnect reference libraries, the links reach the
// application object as the platform hands them over, and the device unlocks through the locked
// screen. A link is opened only once the program is unlocked and WalletConnect is on; anything but a
// valid WalletConnect link stays stored and is ignored; over an open popup the user is asked first.
// An opened link connects at once (the dialog's field hands it to the facade).
TestCase {
    id: testCase
    name: "Links"
    when: windowShown

    property var window: null
    property var screen: null
    property var locked: null
    property string v2: ""
    property string v1: ""

    Component { id: mainComponent; Main {} }

    SignalSpy { id: hiddenSpy; signalName: "totallyHidden" }
    SignalSpy { id: opaqueSpy; signalName: "totallyOpaque" }
    SignalSpy { id: inactiveSpy; target: KtApplication; signalName: "appInactiveTimeout" }
    SignalSpy { id: connectionSpy; target: KtWalletConnect; signalName: "connectionStateChanged" }

    function childWith(item, member) {
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i][member] === "function")
                return children[i]
        }
        return null
    }

    function popup(id) { return Globals.popups[id] }
    function walletConnect() { return popup("walletConnect") }
    function shownPopup(id) { return popup(id) !== undefined && popup(id).state === "Shown" }

    // What keeps the popups busy, for a failing wait's message: the popup that holds the flag and
    // the requests that wait.
    function popupsHeldBy() {
        function name(item) {
            for (var id in Globals.popups) {
                if (Globals.popups[id] === item)
                    return id
            }
            return String(item)
        }
        var owner = Globals.popupActiveOwner
        var text = owner ? name(owner) + " (" + owner.state + ", \"" + owner.titleText + "\")" : "nobody"
        var waiting = Globals.popupQueue.map(function(entry) { return name(entry.thisObj) })
        return "held by " + text + ", waiting: [" + waiting.join(", ") + "]"
    }

    function waitNoPopup(timeout) {
        for (var waited = 0; Globals.popupActive && waited < timeout; waited += 50)
            wait(50)
        verify(!Globals.popupActive, "popups " + popupsHeldBy())
    }

    function waitShown(id) {
        tryVerify(function() { return shownPopup(id) }, 5000, id + " shown")
        UT.drawnAndSettled(testCase, popup(id), id)
        wait(50)
    }

    function hideAll() {
        // A connection the last link started ends, so the next link finds the field again.
        KtWalletConnect.endSession()
        tryVerify(function() { return KtWalletConnect.connectionState === KtInfo.WC_Disconnected }, 10000)
        for (var id in Globals.popups) {
            if (Globals.popups[id].state === "Shown")
                Globals.popups[id].hide(undefined, true)
        }
        tryVerify(function() { return !Globals.popupActive }, 3000)
        Globals.popupQueue = []
        wait(300)
        connectionSpy.clear()
    }

    function shot(name) {
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
        wait(400)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function() { return done }, 3000)
    }

    function unlock() {
        hiddenSpy.clear()
        locked.inputArea.value = "any password"
        locked.pass = "any password"
        locked.unlockAction()
        tryCompare(Globals, "isLocaked", false, 10000)
        tryCompare(hiddenSpy, "count", 1, 5000)
        wait(100)
    }

    function lock() {
        opaqueSpy.clear()
        locked.lock()
        tryCompare(opaqueSpy, "count", 1, 5000)
        compare(Globals.isLocaked, true)
    }

    // The link is opened: WalletConnect's dialog takes the URI into its field, which connects
    // with it at once (the engine of the URI's version starts), and nothing is stored any more.
    function verifyOpened(uri) {
        waitShown("walletConnect")
        tryVerify(function() {
            for (var i = 0; i < connectionSpy.count; ++i) {
                if (connectionSpy.signalArguments[i][0] === KtInfo.WC_StartConnecting)
                    return true
            }
            return false
        }, 5000, "a connection started")
        compare(KtWalletConnect.protocolVersion(), uri.indexOf("@1?") > 0 ? 1 : 2)
        waitShown("walletConnect")
        compare(walletConnect().query.url, undefined)
        compare(walletConnect().query.id, "WC")
        compare(walletConnect().contextualHelpUrl, Globals.webHost + "/ktapplink/walletconnect.html")
        compare(KtApplication.openedLinkUrl, "")
        compare(screen.linkToOpen, uri)
    }

    function verifyIgnored(stored) {
        wait(500)
        verify(!shownPopup("walletConnect"))
        // A popup that the lock took down gives the flag back at the end of its hide, which a
        // loaded machine can run later than the half second above.
        waitNoPopup(3000)
        compare(KtApplication.openedLinkUrl, stored)
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        AppSettings.walletConnectEnabled = false
        testCase.v2 = links.pairingV2("7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9",
                                      "587d5484ce2a2a6ee3ba1962fdd7e8588e06200c46823bd18fbd67def96ad303")
        testCase.v1 = links.pairingV1("8a5e5bdc-a0e4-4702-ba63-8f1a5655744f", "http://127.0.0.1:9", "c".repeat(64))
        verify(testCase.v2.indexOf("wc:7f6e") === 0, testCase.v2)
        verify(testCase.v1.indexOf("wc:8a5e") === 0, testCase.v1)
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.window.requestActivate()
        tryCompare(testCase.window, "active", true, 5000)
        testCase.screen = testCase.window.makeUnlocked()
        testCase.locked = childWith(Globals.mainWindowScaler, "unlockAction")
        verify(testCase.screen)
        verify(testCase.locked)
        hiddenSpy.target = testCase.locked
        opaqueSpy.target = testCase.locked
        tryCompare(testCase.locked.inputArea, "selectedDevice", 1, 10000)
    }

    function cleanupTestCase() {
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    function cleanup() {
        hideAll()
    }

    // From start to the first unlock the link waits; with WalletConnect off it still waits, and
    // the first unlock after WalletConnect is switched on opens it.
    function test_1_lockedAtStartThenWalletConnectOff() {
        compare(Globals.isLocaked, true)
        verify(links.hand(KtApplication, "kettara://wc?uri=" + v2))
        compare(KtApplication.openedLinkUrl, "wc?uri=" + v2)
        verifyIgnored("wc?uri=" + v2)
        unlock()
        // WalletConnect is off: the URI is taken, the link stays.
        verifyIgnored("wc?uri=" + v2)
        compare(screen.linkToOpen, v2)
        AppSettings.walletConnectEnabled = true
        lock()
        verifyIgnored("wc?uri=" + v2)
        unlock()
        verifyOpened(v2)
        shot("walletconnect_link")
    }

    function test_2_forms_data() {
        return [
            { tag: "prefix", link: "kettara://wc?uri=V2", opened: "V2" },
            { tag: "prefix with a slash", link: "kettara://wc/?uri=V2", opened: "V2" },
            { tag: "bare pairing URI", link: "kettara://V2", opened: "V2" },
            { tag: "version 1", link: "kettara://wc?uri=V1", opened: "V1" },
            { tag: "version 1, bare", link: "V1", opened: "V1" },
            { tag: "without the program's scheme", link: "wc?uri=V2", opened: "V2" },
            { tag: "bare wc:", link: "kettara://wc:", stored: "wc:" },
            { tag: "other wc text", link: "kettara://wcx?uri=V2", stored: "wcx?uri=V2" },
            { tag: "prefix twice", link: "kettara://wc?uri=wc?uri=V2", stored: "wc?uri=wc?uri=V2" },
            { tag: "upper-case scheme", link: "kettara://WC?uri=V2", stored: "WC?uri=V2" },
            { tag: "version 2 without a key", link: "kettara://wc?uri=" + "wc:7f6e@2?relay-protocol=irn",
              stored: "wc?uri=wc:7f6e@2?relay-protocol=irn" },
            { tag: "version 1 with a bridge elsewhere",
              link: "kettara://wc:t@1?bridge=http%253A%252F%252Fbridge.example&key=" + "c".repeat(64),
              stored: "wc:t@1?bridge=http%3A%2F%2Fbridge.example&key=" + "c".repeat(64) },
            { tag: "a web address", link: "kettara://https://127.0.0.1:1/wc?uri=V2", stored: "https://127.0.0.1:1/wc?uri=V2" },
            { tag: "empty", link: "kettara://", stored: "" }
        ]
    }

    function test_2_forms(data) {
        if (Globals.isLocaked)
            unlock()
        AppSettings.walletConnectEnabled = true
        KtApplication.openedLinkUrl = ""
        // A web page hands the URI percent-encoded, as the platform passes the link on.
        var fill = function(text, encode) {
            var code = encode ? encodeURIComponent : function(t) { return t }
            return text.replace("V2", code(v2)).replace("V1", code(v1))
        }
        verify(links.hand(KtApplication, fill(data.link, true)))
        if (data.opened !== undefined)
            verifyOpened(fill(data.opened, false))
        else
            verifyIgnored(fill(data.stored, false))
    }

    function test_3_afterLock() {
        if (Globals.isLocaked)
            unlock()
        lock()
        verify(links.hand(KtApplication, "kettara://wc/?uri=" + v2))
        verifyIgnored("wc/?uri=" + v2)
        unlock()
        verifyOpened(v2)
    }

    // The inactivity timer locks (its minute lasts 1500 ms here); a link then waits for the unlock.
    function test_4_afterInactivity() {
        if (Globals.isLocaked)
            unlock()
        inactiveSpy.clear()
        KtSettings.writeSetting("programSettings.inactivityTimeoutMinutes", 1)
        // A popup that does not survive a disconnect goes with the lock.
        Globals.popupAlert({ "titleText": "Work", "bodyText": "in progress" })
        waitShown("alert")
        tryCompare(inactiveSpy, "count", 1, 10000)
        tryCompare(Globals, "isLocaked", true, 3000)
        tryVerify(function() { return !shownPopup("alert") }, 3000)
        verify(links.hand(KtApplication, "kettara://wc?uri=" + v2))
        verifyIgnored("wc?uri=" + v2)
        KtSettings.writeSetting("programSettings.inactivityTimeoutMinutes", 0)
        unlock()
        verifyOpened(v2)
    }

    // A link over an open popup asks first; declining brings the popup back as it was, accepting
    // opens WalletConnect. The popup put aside may be the one that asks.
    function test_5_overAnOpenPopup_data() {
        return [
            { tag: "an alert", id: "alert" },
            { tag: "a confirm", id: "confirm" }
        ]
    }

    function test_5_overAnOpenPopup(data) {
        if (Globals.isLocaked)
            unlock()
        AppSettings.walletConnectEnabled = true
        var config = { "titleText": "Unfinished", "bodyText": "Half a transaction", "okButtonText": "Go on" }
        var work = data.id === "alert" ? Globals.popupAlert(config) : Globals.popupConfirm(config)
        waitShown(data.id)
        verify(links.hand(KtApplication, "kettara://wc?uri=" + v2))
        tryVerify(function() { return shownPopup("confirm") && popup("confirm").titleText === "Info" }, 5000)
        waitShown("confirm")
        compare(screen.prevPopup, work.thisObj)
        verify(!shownPopup("alert"))
        compare(popup("confirm").bodyText, "You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?")
        compare(popup("confirm").okButtonText, "Yes")
        compare(KtApplication.openedLinkUrl, "")
        if (data.id === "alert")
            shot("walletconnect_link_over_popup")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return shownPopup(data.id) && popup(data.id).titleText === "Unfinished" }, 5000)
        compare(popup(data.id).bodyText, "Half a transaction")
        compare(popup(data.id).okButtonText, "Go on")
        verify(!shownPopup("walletConnect"))
        waitShown(data.id)

        // Again, and yes.
        verify(links.hand(KtApplication, "kettara://wc?uri=" + encodeURIComponent(v1)))
        tryVerify(function() { return shownPopup("confirm") && popup("confirm").titleText === "Info" }, 5000)
        waitShown("confirm")
        keyClick(Qt.Key_Return)
        verifyOpened(v1)
        compare(walletConnect().query.popupId, undefined)
        verify(!shownPopup("confirm"))
        verify(!shownPopup("alert"))
        compare(Globals.popupActive, true)
        walletConnect().actionCancel()
        waitNoPopup(3000)
        // The popup that was put aside does not come back by itself.
        wait(500)
        verify(!shownPopup(data.id))
    }

    // A second start of the real program hands its link over the single-instance socket and ends;
    // the running program (this runner) opens it.
    function test_6_secondStart() {
        if (Globals.isLocaked)
            unlock()
        AppSettings.walletConnectEnabled = true
        KtApplication.openedLinkUrl = ""
        verify(links.listen(KtApplication))
        compare(links.secondStart("kettara://wc?uri=" + v2), 0)
        verifyOpened(v2)
    }
}
