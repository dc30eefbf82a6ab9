import QtQuick
import QtTest
import com.halvern.kettara

// The wallet password prompt: Enter blocked while it opens, an empty field at every showing, a
// remembered password filling the field from the keyring (modes 1 and 2) without confirming, an
// answer for another prompt or after the prompt went ignored, the queue held by `sequenced`, and its
// screenshots in both themes.
TestCase {
    id: mainWindow
    name: "WalletPasswordPrompt"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    readonly property string etherAddress: "52908400098527886E0F7030069857D2E4169EE7"
    property string savedTheme: ""

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Colors.bg }
        }
    }

    PopupPasswordGeneric { id: prompt }
    PopupAlertGeneric { id: alert }

    SignalSpy { id: storedSpy; target: Handlers; signalName: "bioPassStored" }
    SignalSpy { id: availableSpy; target: Handlers; signalName: "bioPassIsAvailable" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        Globals.selectedDevice = 1
        tryVerify(function () { return KtDevices.findById(1) >= 0 }, 20000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        Globals.selectedWalletType = KtInfo.WT_ethereum
        storedSpy.clear()
        availableSpy.clear()
    }

    function cleanup() {
        var popups = [prompt, alert]
        for (var i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(undefined, true)
        }
        tryVerify(function () { return !prompt.visible && !alert.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
    }

    function settled(popup) {
        tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function gone(popup) {
        tryVerify(function () { return !popup.visible }, 5000)
    }

    function field() { return prompt.contents[2] }
    function buttons() { return prompt.contents[3].contents[0] }
    // Escape belongs to the field (it empties it); the Cancel button cancels.
    function cancel() {
        var button = buttons().children[1]
        mouseClick(button, button.width - 20, button.height / 2)
    }

    function verifyConfig(got, extra) {
        var config = {
            "titleText": "Verify wallet",
            "bodyText": "Enter the password to verify that the wallet password and pin are correct.",
            "query": { "type": KtInfo.WT_ethereum, "address": etherAddress, "hint": "Wallet password" },
            "confirmCallback": function (password, query) { got.push([password, query]) }
        }
        for (var key in extra)
            config[key] = extra[key]
        return config
    }

    // Enter does nothing while the prompt opens; afterwards it hands the text and the caller's own
    // query object to the confirm callback.
    function test_enterAfterOpening() {
        var got = []
        var config = verifyConfig(got, {})
        Globals.popupPassword(config)
        verify(!Globals.allowAnyKtButtons)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        settled(prompt)
        compare(got.length, 0)
        compare(prompt.state, "Shown")
        compare(field().hint, "Wallet password")
        verify(field().password)
        keyClick(Qt.Key_S)
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_Return)
        gone(prompt)
        compare(got.length, 1)
        compare(got[0][0], "s3")
        verify(got[0][1] === config.query)
    }

    // The field is empty at each showing, whatever the last one left in it; a query without a text
    // hint keeps the last prompt; an empty field confirms as the empty text.
    function test_emptyAtEachShow() {
        var got = []
        Globals.popupPassword(verifyConfig(got, {}))
        settled(prompt)
        field().value = "typed"
        Handlers.bioQueryComplete("genericPassword", KtInfo.WT_ethereum, etherAddress, "filled")
        compare(field().value, "filled")
        cancel()
        gone(prompt)
        Globals.popupPassword({ "query": { "address": etherAddress }, "confirmCallback": function (p) { got.push(p) } })
        settled(prompt)
        compare(field().value, "")
        compare(field().hint, "Wallet password")
        var confirm = buttons().children[0]
        mouseClick(confirm, 20, 12)
        gone(prompt)
        compare(got, [""])
    }

    // An answer for another prompt changes nothing; one arriving after the prompt was confirmed is
    // dropped, and the next showing is empty.
    function test_lateFillDropped() {
        var got = []
        Globals.popupPassword(verifyConfig(got, {}))
        settled(prompt)
        Handlers.bioQueryComplete("lockWindow", KtInfo.WT_ethereum, etherAddress, "other prompt")
        compare(field().value, "")
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Return)
        Handlers.bioQueryComplete("genericPassword", KtInfo.WT_ethereum, etherAddress, "late")
        gone(prompt)
        Handlers.bioQueryComplete("genericPassword", KtInfo.WT_ethereum, etherAddress, "later")
        compare(field().value, "")
        compare(got.length, 1)
        compare(got[0][0], "a")
        Globals.popupPassword(verifyConfig(got, {}))
        settled(prompt)
        compare(field().value, "")
    }

    function test_remembered_data() {
        return [
            { tag: "always use", mode: 1 },
            { tag: "current session", mode: 2 },
        ]
    }

    // With remembered passwords on, the keyring's password of (device, main view's type, address)
    // fills the field; nothing is confirmed until the user does.
    function test_remembered(data) {
        var secret = "wallet-secret-" + data.mode
        KtSettings.writeSetting("AppSettings.storePasswordsMode", data.mode)
        Handlers.biometryStatus("genericPassword", 1, KtInfo.WT_ethereum, etherAddress)
        tryVerify(function () { return availableSpy.count > 0 }, 20000)
        verify(Handlers.availabilityBio)
        Handlers.biometrySavePassword(1, KtInfo.WT_ethereum, etherAddress, secret, true)
        tryCompare(storedSpy, "count", 1, 20000)
        var got = []
        Globals.popupPassword(verifyConfig(got, {}))
        tryCompare(field(), "value", secret, 20000)
        wait(300)
        compare(prompt.state, "Shown")
        compare(got.length, 0)
        keyClick(Qt.Key_Return)
        gone(prompt)
        compare(got[0][0], secret)
    }

    // Mode 0 asks the store nothing.
    function test_modeZeroAsksNothing() {
        Globals.popupPassword(verifyConfig([], {}))
        settled(prompt)
        wait(300)
        compare(availableSpy.count, 0)
        compare(field().value, "")
    }

    function test_sequenced_data() {
        return [
            { tag: "confirm, sequenced", sequenced: true, confirm: true, queuedShows: false },
            { tag: "confirm, not sequenced", sequenced: false, confirm: true, queuedShows: true },
            { tag: "cancel, sequenced", sequenced: true, confirm: false, queuedShows: true },
        ]
    }

    // A sequenced confirm leaves the waiting popup in the queue; the confirm callback's own alert is
    // the next one up. Cancelling always serves the queue.
    function test_sequenced(data) {
        var opened = null
        Globals.popupPassword(verifyConfig([], {
            "sequenced": data.sequenced,
            "confirmCallback": function () {
                if (data.sequenced)
                    opened = Globals.popupAlert({ "titleText": "Device action required", "closable": false, "inverted": true })
            }
        }))
        settled(prompt)
        var waiting = Globals.popupAlert({ "titleText": "Waiting" })
        compare(waiting.state, "Queued")
        if (data.confirm)
            keyClick(Qt.Key_Return)
        else
            cancel()
        gone(prompt)
        if (data.queuedShows) {
            tryCompare(waiting, "state", "Shown", 5000)
        } else {
            tryCompare(opened, "state", "Shown", 5000)
            compare(alert.titleText, "Device action required")
            wait(300)
            compare(waiting.state, "Queued")
        }
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        Globals.popupPassword(verifyConfig([], {
            "bodyText": "Enter the password to verify that the wallet password and pin are correct.<br><br>Wallet address: 0x"
                        + etherAddress + "<br><br>Wallet name: Savings",
            "sequenced": true
        }))
        settled(prompt)
        keyClick(Qt.Key_P)
        keyClick(Qt.Key_W)
        verify(quickFrames.next(prompt))
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("password-" + data.tag))
        var card = prompt.contentRect
        compare(card.width, 700)
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        // The field lies inside the card.
        var f = field().mapToItem(mainWindow, 0, 0)
        verify(f.x >= card.x && f.x + field().width <= card.x + card.width)
        verify(f.y + field().height < card.y + card.height)
    }
}
