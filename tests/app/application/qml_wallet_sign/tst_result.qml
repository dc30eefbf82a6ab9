import QtQuick
import QtTest
import com.halvern.kettara

// The signed-message popup: the public key part only when a key is given (Cardano), each copy icon
// putting its own text on the system clipboard (read back by xclip from outside), "Copied!" in its
// tooltip until the pointer leaves or comes back, OK, Cancel and Escape closing it; the answer
// handler opening it. Screenshots in both themes.
TestCase {
    id: mainWindow
    name: "SignedMessage"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    readonly property string cardanoKey: "3b6a27bcceb6a42d62a3a8d02a6f0d73653215771de243a63ac048a18b59da29"
    readonly property string hexSignature: "0123456789abcdef".repeat(8)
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

    PopupSignMessageResult { id: resultPopup }
    PopupAlertGeneric { id: alert }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        KtApplication.clipboard = ""
    }

    function cleanup() {
        if (resultPopup.state === "Shown")
            resultPopup.hide(undefined, true)
        if (alert.state === "Shown")
            alert.hide(undefined, true)
        tryVerify(function () { return !resultPopup.visible && !alert.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
        Handlers.handleDataSignHere = false
        Handlers.unclosableSetDataPopup = null
        Globals.selectedWalletType = -1
        mouseMove(mainWindow, 5, 5)
    }

    function settled(popup) {
        tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function gone(popup) {
        tryVerify(function () { return !popup.visible }, 5000)
    }

    function show(query) {
        Globals.popupGeneric("signMessageResult", { "query": query })
        settled(resultPopup)
    }

    // The system clipboard as another program reads it.
    function systemClipboard() {
        return ktTest.runServing("xclip", ["-o", "-selection", "clipboard"])
    }

    function tooltipOf(row) { return findChild(row, "copyTooltip") }

    function test_partsPerChain_data() {
        return [
            { tag: "EVM", query: { "signature": "abcdef", "pubKey": undefined }, key: false },
            { tag: "empty key", query: { "signature": "abcdef", "pubKey": "" }, key: false },
            { tag: "Cardano", query: { "signature": "abcdef", "pubKey": "0a0b" }, key: true },
            { tag: "nothing", query: {}, key: false },
        ]
    }

    function test_partsPerChain(data) {
        show(data.query)
        compare(findChild(resultPopup, "pubKeyCopy").visible, data.key)
        compare(findChild(resultPopup, "pubKeyField").visible, data.key)
        verify(findChild(resultPopup, "signatureCopy").visible)
        compare(findChild(resultPopup, "inputArea").text, data.query.signature ? data.query.signature : "")
        if (data.key) {
            tryCompare(findChild(resultPopup, "pubKeyField"), "value", data.query.pubKey, 3000)
            compare(findChild(resultPopup, "pubKeyField").hint, data.query.pubKey)
        }
    }

    // Each icon copies its own text; the tooltip says so until the pointer leaves the icon.
    function test_copyIcons() {
        show({ "signature": hexSignature, "pubKey": cardanoKey })
        var rows = [[findChild(resultPopup, "pubKeyCopy"), cardanoKey, "Copy public key"],
                    [findChild(resultPopup, "signatureCopy"), hexSignature, "Copy signature"]]
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i][0]
            var icon = findChild(row, "copyIcon")
            mouseMove(icon, icon.width / 2, icon.height / 2)
            tryVerify(function () { return tooltipOf(row).visible }, 3000)
            compare(tooltipOf(row).context, rows[i][2])
            mouseClick(icon, icon.width / 2, icon.height / 2)
            compare(tooltipOf(row).context, "Copied!")
            compare(KtApplication.clipboard, rows[i][1])
            compare(systemClipboard(), rows[i][1])
            mouseMove(icon, icon.width / 2 + 1, icon.height / 2)
            compare(tooltipOf(row).context, "Copied!")
            mouseMove(mainWindow, 5, 5)
            tryVerify(function () { return !tooltipOf(row).visible }, 3000)
            compare(tooltipOf(row).context, rows[i][2])
        }
        // A missing key copies the empty text.
        resultPopup.hide(undefined, true)
        gone(resultPopup)
        show({ "pubKey": cardanoKey })
        var signatureIcon = findChild(findChild(resultPopup, "signatureCopy"), "copyIcon")
        mouseClick(signatureIcon, signatureIcon.width / 2, signatureIcon.height / 2)
        compare(KtApplication.clipboard, "")
    }

    function test_closing_data() {
        return [
            { tag: "OK", how: "ok" },
            { tag: "Cancel", how: "cancel" },
            { tag: "Escape", how: "escape" },
        ]
    }

    function test_closing(data) {
        var called = []
        Globals.popupGeneric("signMessageResult", {
            "query": { "signature": "abcdef" },
            "closeCallback": function () { called.push("close") }
        })
        settled(resultPopup)
        keyClick(Qt.Key_Return)
        wait(300)
        compare(resultPopup.state, "Shown")
        var buttons = findChild(resultPopup, "resultButtons")
        if (data.how === "ok")
            mouseClick(buttons.children[0], 20, buttons.children[0].height / 2)
        else if (data.how === "cancel")
            mouseClick(buttons.children[1], buttons.children[1].width - 20, buttons.children[1].height / 2)
        else
            keyClick(Qt.Key_Escape)
        gone(resultPopup)
        compare(called, data.how === "ok" ? [] : ["close"])
    }

    // The answer handler opens this popup: hex for EVM chains, the key for Cardano, Base64 for Bitcoin.
    function test_openedByTheHandler_data() {
        return [
            { tag: "EVM", type: KtInfo.WT_ethereum, signature: "0102ff", key: undefined },
            { tag: "Cardano", type: KtInfo.WT_cardano, signature: "0102ff", key: "0a0b" },
            { tag: "Bitcoin", type: KtInfo.WT_bitCoin, signature: "AQL/", key: undefined },
        ]
    }

    function test_openedByTheHandler(data) {
        Globals.selectedWalletType = data.type
        Handlers.handleDataSignHere = true
        KtWallets.dataSigned(KtInfo.EC_NO_ERROR, 1, data.type, KtApplication.stringToArray("0102ff", KtInfo.TET_Hex),
                             KtApplication.stringToArray("0a0b", KtInfo.TET_Hex), "address", 0)
        settled(resultPopup)
        compare(resultPopup.query.signature, data.signature)
        compare(resultPopup.query.pubKey, data.key)
        compare(findChild(resultPopup, "pubKeyField").visible, data.key !== undefined)
        verify(!Handlers.handleDataSignHere)
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        show({ "signature": "f1e2d3c4b5a69788".repeat(40), "pubKey": cardanoKey })
        var icon = findChild(findChild(resultPopup, "signatureCopy"), "copyIcon")
        mouseMove(icon, icon.width / 2, icon.height / 2)
        mouseClick(icon, icon.width / 2, icon.height / 2)
        verify(quickFrames.next(mainWindow))
        wait(300)
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("sign-result-cardano-" + data.tag))
        var card = resultPopup.contentRect
        compare(card.width, 700)
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        var box = findChild(resultPopup, "signatureScroller")
        compare(box.height, 150)
        // A signature longer than the box scrolls inside it.
        verify(box.contentHeight > box.height)
    }
}
