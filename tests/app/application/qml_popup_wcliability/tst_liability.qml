import QtQuick
import QtTest
import com.halvern.kettara

// The WalletConnect liability notice as the preferences page opens it: "Enable" answers only once
// "I understand!" is ticked, and shows why while it is not; Close, Escape and the dimmed background
// answer as Close; Return and Enter answer nothing; one callback per showing however often the
// buttons are hit; the tick stays for the next showing; a text taller than the area scrolls inside it
// with the buttons below; screenshots in both themes.
TestCase {
    id: mainWindow
    name: "WalletConnectLiability"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    property string savedTheme: ""
    property var got: []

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

    PopupWalletConnectLiability { id: notice }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        got = []
        findChild(notice, "ck").checked = false
    }

    function cleanup() {
        if (notice.state === "Shown")
            notice.hide(undefined, true)
        tryVerify(function() { return !notice.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
    }

    // As the preferences page opens it.
    function open() {
        Globals.popupGeneric("walletConnectLiability", {
            "closable": true,
            "query": { "info": "", "id": "WCLiability" },
            "contextualHelpUrl": Globals.supportHost + "/ktapplink/walletconnect.html",
            "confirmCallback": function() { got.push("confirm") },
            "closeCallback": function() { got.push("close") }
        })
        tryVerify(function() { return notice.visible && notice.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function enableButton() { return findChild(notice, "connectButton") }
    function closeButton() { return findChild(notice, "cancelButton") }

    // Whether the button's disabled tooltip shows: the inner button's tooltip is active and the
    // pointer is over the area that shows it.
    function disabledTipShown(item) {
        if (item.disabledTooltipActive === true) {
            for (var j = 0; j < item.children.length; ++j) {
                var child = item.children[j]
                if (child.enabled && child.containsMouse === true && child.z === 5)
                    return true
            }
            return false
        }
        for (var i = 0; i < item.children.length; ++i) {
            if (disabledTipShown(item.children[i]))
                return true
        }
        return false
    }

    function test_enableOnlyOnceTicked() {
        open()
        compare(enableButton().disabledTooltip, "You must understand the liability risks before enabling this feature.")
        verify(enableButton().btnDisabled)
        mouseMove(enableButton(), enableButton().width / 2, enableButton().height / 2)
        tryVerify(function() { return disabledTipShown(enableButton()) }, 3000)
        mouseClick(enableButton())
        wait(400)
        compare(notice.state, "Shown")
        compare(got, [])

        var ck = findChild(notice, "ck")
        mouseClick(ck)
        verify(ck.checked)
        verify(!enableButton().btnDisabled)
        mouseClick(ck)
        verify(!ck.checked)
        verify(enableButton().btnDisabled)
        mouseClick(ck)
        verify(!enableButton().btnDisabled)

        mouseClick(enableButton())
        // A second click while it hides answers nothing more.
        mouseClick(enableButton())
        mouseClick(closeButton())
        tryVerify(function() { return !notice.visible }, 5000)
        wait(300)
        compare(got, ["confirm"])
    }

    function test_closeWays_data() {
        return [
            { tag: "Close", act: function() { mouseClick(closeButton()); mouseClick(closeButton()) } },
            { tag: "Escape", act: function() { keyClick(Qt.Key_Escape); keyClick(Qt.Key_Escape) } },
            { tag: "background", act: function() { mouseClick(notice, 8, 8); mouseClick(notice, 8, 8) } }
        ]
    }

    function test_closeWays(data) {
        open()
        data.act()
        tryVerify(function() { return !notice.visible }, 5000)
        wait(300)
        compare(got, ["close"])
    }

    function test_returnAnswersNothing_data() {
        return [
            { tag: "unticked Return", key: Qt.Key_Return, ticked: false },
            { tag: "ticked Return", key: Qt.Key_Return, ticked: true },
            { tag: "ticked Enter", key: Qt.Key_Enter, ticked: true }
        ]
    }

    function test_returnAnswersNothing(data) {
        findChild(notice, "ck").checked = data.ticked
        open()
        keyClick(data.key)
        wait(500)
        compare(notice.state, "Shown")
        compare(got, [])
    }

    function test_tickKeptForNextShowing() {
        open()
        mouseClick(findChild(notice, "ck"))
        mouseClick(closeButton())
        tryVerify(function() { return !notice.visible }, 5000)
        compare(got, ["close"])
        open()
        verify(findChild(notice, "ck").checked)
        verify(!enableButton().btnDisabled)
        mouseClick(enableButton())
        tryVerify(function() { return !notice.visible }, 5000)
        compare(got, ["close", "confirm"])
    }

    function test_longTextScrollsInsideTheArea() {
        var text = findChild(notice, "disclamer")
        var original = text.text
        text.text = original + "<br><br>" + original + "<br><br>" + original
        open()
        var sv = findChild(notice, "sv")
        var footer = findChild(notice, "formButtons")
        compare(sv.height, 400)
        verify(findChild(notice, "stolpec").height > 400)
        verify(footer.mapToItem(notice, 0, 0).y >= sv.mapToItem(notice, 0, sv.height).y)
        var flick = sv.contentItem
        compare(flick.contentY, 0)
        sv.forceActiveFocus()
        keyClick(Qt.Key_Down)
        tryVerify(function() { return flick.contentY > 0 }, 3000)
        var down = flick.contentY
        keyClick(Qt.Key_Up)
        tryVerify(function() { return flick.contentY < down }, 3000)
        text.text = original
        flick.contentY = 0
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
        open()
        var image = shot("liability-unticked-" + data.tag)
        var card = notice.contentRect
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        mouseClick(findChild(notice, "ck"))
        mouseMove(mainWindow, 5, 5)
        shot("liability-ticked-" + data.tag)
    }
}
