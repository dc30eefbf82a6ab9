import QtQuick
import QtTest
import com.halvern.kettara

// The send password prompt over the composition root, the scripted device and the real password
// manager on a Secret Service of the test's own: the title by action, a send, a text and a binary
// message to sign, a single hand-over for a double Return, the timed confirmation of a mismatched
// domain, the remembered password (none asked for while storing is off, filled and handed over
// twice when on, an answer for another wallet ignored), no password kept once the prompt has gone,
// and screenshots in both themes.
TestCase {
    id: mainWindow
    name: "SendPasswordPrompt"
    width: 1000
    height: 800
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

    PopupSendPasswordPrompt { id: prompt }
    PopupConfirmGeneric { id: confirmPopup }

    SignalSpy { id: platformSpy; target: KtPassMan; signalName: "bioAvailability" }
    SignalSpy { id: availableSpy; target: Handlers; signalName: "bioPassIsAvailable" }
    SignalSpy { id: completeSpy; target: Handlers; signalName: "bioQueryComplete" }
    SignalSpy { id: storedSpy; target: Handlers; signalName: "bioPassStored" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        Globals.selectedDevice = 1
        tryVerify(function () { return KtDevices.findById(1) >= 0 }, 20000)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress) >= 0 }, 20000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        Globals.selectedWalletType = KtInfo.WT_ethereum
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        KtApplication.clipboard = ""
        platformSpy.clear()
        availableSpy.clear()
        completeSpy.clear()
        storedSpy.clear()
    }

    function cleanup() {
        var popups = [prompt, confirmPopup]
        for (var i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(undefined, true)
        }
        tryVerify(function () { return !prompt.visible && !confirmPopup.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
    }

    function settled(popup) {
        tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function field() { return findChild(prompt, "passwordField") }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // The send flow's opening.
    function openSend(query, got) {
        var q = { "delegating": true, "publicAddress": etherAddress }
        for (var key in query)
            q[key] = query[key]
        Globals.popupGeneric("sendPassword", {
            "query": q, "queryAddress": etherAddress, "queryDisplayAddress": etherAddress,
            "confirmCallback": function (password, bio) { got.push(["confirm", password, bio]) },
            "closeCallback": function () { got.push(["close"]) }
        })
        settled(prompt)
    }

    // The WalletConnect dialog's opening of a data-signing request.
    function openSigning(message, warning, warningType, got) {
        Globals.popupGeneric("sendPassword", {
            "query": { "info": "", "delegatingAction": "sign", "msg": message, "warning": warning, "warningType": warningType },
            "queryDisplayAddress": etherAddress, "queryAddress": "0x" + etherAddress, "sequenced": true,
            "confirmCallback": function (password) { got.push(["confirm", password]) },
            "closeCallback": function () { got.push(["close"]) }
        })
        settled(prompt)
    }

    function verifyNothingKept() {
        compare(field().value, "")
        compare(prompt.p, "")
        compare(prompt.bioPassword, "")
    }

    function test_title_data() {
        return [
            // The send steps' query of a speed-up (its delegating flag always set): the speed-up's title.
            { tag: "speed-up", query: { "isSpeedup": true, "delegating": true, "delegatingAction": "None", "transfering": false },
              title: "Speed Up" },
            { tag: "NFT wins over transfer and action", query: { "isNFT": true, "transfering": "APPROVE", "delegatingAction": "withdraw" }, title: "Send NFT" },
            { tag: "approve", query: { "transfering": "APPROVE", "delegatingAction": "withdraw" }, title: "Approve" },
            { tag: "transfer", query: { "transfering": "TRANSFER" }, title: "Transfer" },
            { tag: "delegate", query: { "delegatingAction": "delegating" }, title: "Delegate" },
            { tag: "unregister", query: { "delegatingAction": "unregister" }, title: "Unregister" },
            { tag: "register", query: { "delegatingAction": "register" }, title: "Register" },
            { tag: "withdraw", query: { "delegatingAction": "withdraw" }, title: "Withdraw" },
            { tag: "sign", query: { "delegatingAction": "sign" }, title: "Sign" },
            { tag: "dRep", query: { "delegatingAction": "dRep" }, title: "Send" },
            { tag: "abstain", query: { "delegatingAction": "abstain" }, title: "Send" },
            { tag: "no confidence", query: { "delegatingAction": "noConfidenceVote" }, title: "Send" },
            { tag: "None", query: { "delegatingAction": "None" }, title: "Send" },
            { tag: "nothing", query: {}, title: "Send" }
        ]
    }

    function test_title(data) {
        var got = []
        openSend(data.query, got)
        compare(findChild(prompt, "title").titleText, data.title)
        compare(findChild(prompt, "continueButton").btnText, data.title)
        compare(prompt.returnTitle(), data.title)
    }

    function test_send() {
        var got = []
        openSend({}, got)
        verify(!findChild(prompt, "binTextNote").visible)
        verify(!findChild(prompt, "dataLabel").visible)
        verify(!findChild(prompt, "messageView").visible)
        var warning = findChild(prompt, "warning")
        verify(warning.visible)
        compare(warning.text, "")
        compare(findChild(prompt, "passwordLabel").text,
                "<b>Enter the wallet password for</b>:<br>" + Globals.decorateAddress(etherAddress))
        verify(field().visible)
        verify(field().password)
        var column = findChild(prompt, "promptColumn")
        compare(column.width, prompt.popupWidth * 0.8)
        compare(column.spacing, 25)
        // Typed, then handed over with the empty remembered password.
        typeText("pa<ss> word")
        compare(prompt.p, "pa<ss> word")
        findChild(prompt, "continueButton").forceClick()
        tryVerify(function () { return got.length === 1 }, 5000)
        compare(got, [["confirm", "pa<ss> word", ""]])
        verify(!prompt.visible)
        verifyNothingKept()
    }

    function test_textMessageIsPlainAndScrolls() {
        var got = []
        var lines = []
        for (var i = 0; i < 30; ++i)
            lines.push("<b>line " + i + "</b> <img src=\"x.png\">")
        var message = lines.join("\n")
        openSigning(message, "", KtInfo.WCMS_Normal, got)
        verify(findChild(prompt, "dataLabel").visible)
        verify(!findChild(prompt, "binTextNote").visible)
        verify(!findChild(prompt, "warning").visible)
        var text = findChild(prompt, "message")
        compare(text.textFormat, Text.PlainText)
        compare(text.text, message)
        verify(text.height > 200)
        var view = findChild(prompt, "messageView")
        compare(view.height, 240)
        var flick = view.contentItem
        compare(flick.contentY, 0)
        view.forceActiveFocus()
        keyClick(Qt.Key_Down)
        tryVerify(function () { return flick.contentY > 0 }, 3000)
        keyClick(Qt.Key_Up)
        tryVerify(function () { return flick.contentY === 0 }, 3000)
        mouseClick(text, 10, 5)
        compare(KtApplication.clipboard, message)
        compare(findChild(prompt, "title").titleText, "Sign")

        // A short one takes its own height and 40 more.
        prompt.hide(undefined, true)
        tryVerify(function () { return !prompt.visible }, 5000)
        openSigning("hello", "", KtInfo.WCMS_Normal, got)
        compare(findChild(prompt, "messageView").height, findChild(prompt, "message").height + 40)
    }

    function test_binaryMessage() {
        var got = []
        var data = "\u0001\u00ff binary \u0000 <b>"
        openSigning(data, "BINARY", KtInfo.WCMS_NonText, got)
        var note = findChild(prompt, "binTextNote")
        verify(note.visible)
        compare(note.text, "You are signing binary data! Click here to copy data to the clipboard.")
        verify(!findChild(prompt, "dataLabel").visible)
        verify(!findChild(prompt, "messageView").visible)
        var warning = findChild(prompt, "warning")
        verify(warning.visible)
        compare(warning.text, "BINARY")
        verify(Qt.colorEqual(warning.color, Colors.yellow))
        compare(warning.font.pixelSize, 14 * Globals.pixelScaleFactor)
        mouseClick(note, 10, 5)
        compare(KtApplication.clipboard, data)
    }

    function test_doubleReturnHandsOverOnce() {
        var got = []
        openSend({}, got)
        typeText("secret")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        tryVerify(function () { return got.length > 0 }, 5000)
        wait(500)
        compare(got, [["confirm", "secret", ""]])
        verifyNothingKept()
    }

    function test_mismatchedDomain_data() {
        return [
            { tag: "confirmed", confirm: true },
            { tag: "cancelled", confirm: false }
        ]
    }

    function test_mismatchedDomain(data) {
        var got = []
        openSigning("example.com wants you to sign in", "The domain does not match the site.", KtInfo.WCMS_MismatchedDomain, got)
        typeText("secret")
        keyClick(Qt.Key_Return)
        settled(confirmPopup)
        verify(!prompt.visible)
        verifyNothingKept()
        compare(confirmPopup.titleText, "Confirm")
        compare(confirmPopup.bodyText, "ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?")
        verify(confirmPopup.timedConfirm)
        // The countdown holds the confirmation back.
        keyClick(Qt.Key_Return)
        wait(300)
        compare(confirmPopup.state, "Shown")
        compare(got, [])
        if (data.confirm) {
            tryVerify(function () {
                if (confirmPopup.state === "Shown")
                    keyClick(Qt.Key_Return)
                return got.length > 0
            }, 20000)
            compare(got, [["confirm", "secret"]])
        } else {
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return got.length > 0 }, 5000)
            compare(got, [["close"]])
        }
        tryVerify(function () { return !confirmPopup.visible }, 5000)
        wait(300)
        compare(got.length, 1)
    }

    function test_cancelKeepsNothing() {
        var got = []
        openSend({}, got)
        typeText("typed")
        keyClick(Qt.Key_Escape)
        // Escape in the field empties it; outside it cancels.
        compare(field().value, "")
        typeText("typed")
        prompt.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return got.length === 1 }, 5000)
        compare(got, [["close"]])
        verifyNothingKept()
    }

    function test_storingOffAsksNothing() {
        var got = []
        openSend({}, got)
        wait(500)
        compare(platformSpy.count, 0)
        compare(availableSpy.count, 0)
        compare(completeSpy.count, 0)
        compare(field().value, "")
    }

    function test_storedPasswordFills() {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 1)
        Handlers.biometryStatus("sendScreen", 1, KtInfo.WT_ethereum, etherAddress)
        tryVerify(function () { return platformSpy.count > 0 }, 20000)
        Handlers.biometrySavePassword(1, KtInfo.WT_ethereum, etherAddress, "wallet-secret", true)
        tryCompare(storedSpy, "count", 1, 20000)
        platformSpy.clear()
        availableSpy.clear()

        var got = []
        openSend({}, got)
        tryCompare(completeSpy, "count", 1, 20000)
        compare(field().value, "wallet-secret")
        compare(prompt.p, "wallet-secret")
        compare(prompt.bioPassword, "wallet-secret")
        keyClick(Qt.Key_Return)
        tryVerify(function () { return got.length === 1 }, 5000)
        compare(got, [["confirm", "wallet-secret", "wallet-secret"]])
        verifyNothingKept()

        // Edited after the fill: both arrive, and differ.
        completeSpy.clear()
        openSend({}, got)
        tryCompare(completeSpy, "count", 1, 20000)
        field().forceFocus()
        keyClick(Qt.Key_End)
        typeText("2")
        keyClick(Qt.Key_Return)
        tryVerify(function () { return got.length === 2 }, 5000)
        compare(got[1], ["confirm", "wallet-secret2", "wallet-secret"])
        verifyNothingKept()
    }

    function test_answerForAnotherWalletIgnored() {
        var got = []
        openSend({}, got)
        Handlers.bioQueryComplete("sendScreen", KtInfo.WT_bitCoin, etherAddress, "bitcoin-secret")
        Handlers.bioQueryComplete("sendScreen", KtInfo.WT_ethereum, "0000000000000000000000000000000000000001", "other-secret")
        Handlers.bioQueryComplete("lockWindow", KtInfo.WT_ethereum, etherAddress, "lock-secret")
        compare(field().value, "")
        compare(prompt.bioPassword, "")
        Handlers.bioQueryComplete("sendScreen", KtInfo.WT_ethereum, etherAddress, "right-secret")
        compare(field().value, "right-secret")
        compare(prompt.bioPassword, "right-secret")
        // Once the prompt has gone, a late answer fills nothing.
        prompt.actionCancel()
        tryVerify(function () { return !prompt.visible }, 5000)
        Handlers.bioQueryComplete("sendScreen", KtInfo.WT_ethereum, etherAddress, "late-secret")
        verifyNothingKept()
        compare(got, [["close"]])
    }

    function shot(name) {
        verify(quickFrames.next(mainWindow))
        wait(300)
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath(name))
        return image
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" }
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        mouseMove(mainWindow, 5, 5)
        var got = []
        openSend({}, got)
        typeText("secret")
        var image = shot("password-send-" + data.tag)
        var card = prompt.contentRect
        compare(card.width, 700)
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        prompt.hide(undefined, true)
        tryVerify(function () { return !prompt.visible }, 5000)

        var lines = []
        for (var i = 0; i < 20; ++i)
            lines.push("Sign in to app.example.org, request " + i + " <b>not bold</b>")
        openSigning(lines.join("\n"), "This site asks you to sign in.", KtInfo.WCMS_WarnSignIn, got)
        shot("password-text-message-" + data.tag)
        prompt.hide(undefined, true)
        tryVerify(function () { return !prompt.visible }, 5000)

        openSigning("\u0001\u0002 data", "BINARY", KtInfo.WCMS_NonText, got)
        shot("password-binary-" + data.tag)
    }
}
