import QtQuick
import QtTest
import com.halvern.kettara

// The wallet name popup: the stored name in the field at every opening, at most 32 characters, the
// typed, unchanged or empty name handed to the caller once, Return in the field updating and Escape
// there emptying it, Cancel handing nothing. Screenshots in both themes.
TestCase {
    id: mainWindow
    name: "WalletName"
    width: 1000
    height: 700
    visible: true
    when: windowShown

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

    PopupEditWalletUserData { id: namePopup }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function cleanup() {
        if (namePopup.state === "Shown")
            namePopup.hide(undefined, true)
        tryVerify(function () { return !namePopup.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
    }

    function settled(popup) {
        tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function gone(popup) {
        tryVerify(function () { return !popup.visible }, 5000)
    }

    function field() { return findChild(namePopup, "toField") }
    function buttons() { return findChild(namePopup, "nameButtons") }

    function open(name, got) {
        Globals.popupGeneric("editWalletUserData", {
            "queryAddress": "0x52908400098527886E0F7030069857D2E4169EE7",
            "queryString": name,
            "confirmCallback": function (walletName) { got.push(walletName) }
        })
        settled(namePopup)
        // The field shows the stored name once the popup has settled.
        tryCompare(field(), "value", name, 3000)
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function clickUpdate() {
        var button = buttons().children[0]
        mouseClick(button, 20, button.height / 2)
    }

    function test_handedOn_data() {
        return [
            { tag: "typed", stored: "Savings", action: "type", expected: "Savings 2" },
            { tag: "unchanged", stored: "Savings", action: "none", expected: "Savings" },
            { tag: "emptied", stored: "Savings", action: "clear", expected: "" },
            { tag: "Return in the field", stored: "Old", action: "return", expected: "Old name" },
        ]
    }

    function test_handedOn(data) {
        var got = []
        open(data.stored, got)
        compare(findChild(namePopup, "addressFrom").text, "Address: 0x52908400098527886E0F7030069857D2E4169EE7")
        if (data.action === "type")
            typeText(" 2")
        else if (data.action === "clear")
            field().value = ""
        if (data.action === "return") {
            typeText(" name")
            keyClick(Qt.Key_Return)
        } else {
            clickUpdate()
        }
        // A second click while it hides acts no more.
        clickUpdate()
        gone(namePopup)
        compare(got, [data.expected])
        compare(namePopup.walletName, data.expected)
    }

    function test_limit() {
        var got = []
        open("", got)
        typeText("abcdefghijklmnopqrstuvwxyz0123456789")
        compare(field().value, "abcdefghijklmnopqrstuvwxyz012345")
        compare(field().value.length, 32)
        clickUpdate()
        gone(namePopup)
        compare(got, ["abcdefghijklmnopqrstuvwxyz012345"])
    }

    // Escape in the field empties it and the popup stays; Cancel hands nothing, and the next
    // opening shows the stored name again, not what was typed.
    function test_escapeAndCancel() {
        var got = []
        open("Savings", got)
        typeText(" typed")
        keyClick(Qt.Key_Escape)
        compare(field().value, "")
        compare(namePopup.state, "Shown")
        typeText("Other")
        var cancel = buttons().children[1]
        mouseClick(cancel, cancel.width - 20, cancel.height / 2)
        gone(namePopup)
        compare(got, [])
        open("Savings", got)
        compare(field().value, "Savings")
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        open("Main account", [])
        verify(quickFrames.next(mainWindow))
        wait(300)
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("wallet-name-" + data.tag))
        var card = namePopup.contentRect
        compare(card.width, 700)
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        var f = field().mapToItem(mainWindow, 0, 0)
        verify(f.x >= card.x && f.x + field().width <= card.x + card.width)
    }
}
