import QtQuick
import QtTest
import com.halvern.kettara

// The Byron balance fix popup: the amount shown as the caller formatted it, "Fix" opening the send
// dialog (a recording stand-in under "send2") with the whole-balance send to the wallet's Shelley
// address, the destination passed on as given (none for a wallet without one), Cancel and Escape
// opening nothing, Return doing nothing. Screenshots in both themes.
TestCase {
    id: mainWindow
    name: "FixByron"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    readonly property string helpUrl: "https://help.example/ktapplink/sending.html"
    readonly property string shelley: "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x"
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

    PopupFixByron { id: byronPopup }

    // The send dialog as far as this popup reaches it: what it was opened with.
    Item {
        id: sendRecorder
        property var shownWith: []
        function show(config) { shownWith.push(config) }
    }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        Globals.popupAvailable("send2", sendRecorder)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        sendRecorder.shownWith = []
    }

    function cleanup() {
        if (byronPopup.state === "Shown")
            byronPopup.hide(undefined, true)
        tryVerify(function () { return !byronPopup.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
    }

    function settled(popup) {
        tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function gone(popup) {
        tryVerify(function () { return !popup.visible }, 5000)
    }

    function open(query) {
        Globals.popupGeneric("fixByron", {
            "query": query,
            "queryAddress": "Ae2tdPwUPEZ4YjgvykNpoFeYUxoyhNj2kg8KfKWN2FizsSpLUPv68MpTVDo",
            "queryAmount": "12500000",
            "contextualHelpUrl": helpUrl
        })
        settled(byronPopup)
    }

    function clickFix() {
        var button = findChild(byronPopup, "continueButton")
        mouseClick(button, 20, button.height / 2)
    }

    function test_fix_data() {
        return [
            { tag: "Shelley address", sendTo: shelley },
            { tag: "no Shelley address", sendTo: undefined },
        ]
    }

    function test_fix(data) {
        open({ "balance": "12.5", "userData": "Cold &lt;ADA&gt;", "sendTo": data.sendTo })
        compare(findChild(byronPopup, "fixWarning").text,
                "There is 12.5 ADA in Byron type inputs - that amount does not count toward delegation rewards. "
                + "You can fix it by sending all funds to Shelley address of your wallet.")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        wait(300)
        compare(byronPopup.state, "Shown")
        compare(sendRecorder.shownWith.length, 0)
        clickFix()
        gone(byronPopup)
        tryCompare(sendRecorder.shownWith, "length", 1, 3000)
        var config = sendRecorder.shownWith[0]
        compare(config.query, { "reason": "FixByron", "userData": "Cold &lt;ADA&gt;", "walletName": "Cold &lt;ADA&gt;",
                                "sendToAddress": data.sendTo, "sendAll": true, "delegatingAction": "fixByron" })
        compare(config.queryAddress, "Ae2tdPwUPEZ4YjgvykNpoFeYUxoyhNj2kg8KfKWN2FizsSpLUPv68MpTVDo")
        compare(config.queryAmount, "12500000")
        compare(config.contextualHelpUrl, helpUrl)
        compare(Object.keys(config).sort(), ["contextualHelpUrl", "query", "queryAddress", "queryAmount"])
    }

    function test_cancel_data() {
        return [
            { tag: "Cancel", escape: false },
            { tag: "Escape", escape: true },
        ]
    }

    function test_cancel(data) {
        open({ "balance": "3", "userData": "Cold", "sendTo": shelley })
        if (data.escape) {
            keyClick(Qt.Key_Escape)
        } else {
            var cancel = findChild(byronPopup, "cancelButton")
            mouseClick(cancel, cancel.width - 20, cancel.height / 2)
        }
        gone(byronPopup)
        wait(300)
        compare(sendRecorder.shownWith.length, 0)
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        open({ "balance": "1,234.567891", "userData": "Cold", "sendTo": shelley })
        verify(quickFrames.next(mainWindow))
        wait(300)
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("fix-byron-" + data.tag))
        var card = byronPopup.contentRect
        compare(card.width, 700)
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        var warning = findChild(byronPopup, "fixWarning")
        verify(warning.lineCount >= 2)
    }
}
