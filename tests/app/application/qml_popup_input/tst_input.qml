import QtQuick
import QtTest
import com.halvern.kettara

// The generic input popup (prefill from query, placeholder, the 32-character limit, Return, a second
// showing starting afresh) and the import choice (answers 0 and 1, once; no Return; its fixed title),
// shown as callers show them, with their screenshots.
TestCase {
    id: mainWindow
    name: "InputPopups"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: "#2a4d69" }
            Repeater {
                model: 6
                Text { x: 40; y: 40 + index * 110; text: "Account " + (index + 1); font.pixelSize: 48; color: "white" }
            }
        }
    }

    PopupInputGeneric { id: input }
    PopupImportChoice { id: importChoice }

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        var popups = [input, importChoice]
        for (var i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(undefined, true)
        }
        tryVerify(function() { return !input.visible && !importChoice.visible }, 2000)
        Globals.popupQueue = []
    }

    function settled(popup) {
        tryVerify(function() { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 2000)
        wait(50)
    }

    function gone(popup) {
        tryVerify(function() { return !popup.visible && !Globals.popupActive }, 2000)
    }

    function field() { return input.contents[2] }
    function pair() { return input.contents[3].contents[0] }

    function test_prefill_data() {
        return [
            { tag: "text", query: "abc", shown: "abc" },
            { tag: "none", query: undefined, shown: "" },
            { tag: "not a text", query: { "name": "abc" }, shown: "" },
            { tag: "longer than 32", query: "0123456789012345678901234567890123456789", shown: "01234567890123456789012345678901" },
        ]
    }

    // The field opens with query when it is a text, cut to 32 characters, with the focus; Return once
    // the popup has opened confirms with the text.
    function test_prefill(data) {
        var got = []
        var config = { "titleText": "Backup name", "queryString": "Backup 2026-12-17", "confirmCallback": function(t) { got.push(t) } }
        if (data.query !== undefined)
            config.query = data.query
        verify(Globals.popupInput(config).thisObj === input)
        settled(input)
        compare(field().value, data.shown)
        compare(field().placeholder, "Backup 2026-12-17")
        compare(pair().btnText, "Confirm")
        keyClick(Qt.Key_Return)
        gone(input)
        compare(got, [data.shown])
    }

    // Typing stops at 32 characters; a second showing does not keep what was typed; Escape in the field
    // clears it without closing the popup.
    function test_typing() {
        var got = []
        Globals.popupInput({ "confirmCallback": function(t) { got.push(t) } })
        settled(input)
        for (var i = 0; i < 40; ++i)
            keyClick(Qt.Key_A)
        compare(field().value.length, 32)
        var cancel = pair().children[1]
        mouseClick(cancel, cancel.width - 25, 12)
        gone(input)
        Globals.popupInput({ "confirmCallback": function(t) { got.push(t) } })
        settled(input)
        compare(field().value, "")
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Escape)
        compare(field().value, "")
        compare(input.state, "Shown")
        var confirm = pair().children[0]
        mouseClick(confirm, 20, 12)
        gone(input)
        compare(got, [""])
    }

    function test_importChoice_data() {
        return [
            { tag: "import", button: 4, answer: 0 },
            { tag: "transfer", button: 5, answer: 1 },
        ]
    }

    // Each choice answers with its number, once; Return does nothing; the title is always "Import".
    function test_importChoice(data) {
        var got = []
        Globals.popupGeneric("importChoice", { "titleText": "Ignored", "confirmCallback": function(n) { got.push(n) } })
        settled(importChoice)
        compare(importChoice.contents[0].titleText, "Import")
        compare(importChoice.contentRect.width, 800)
        keyClick(Qt.Key_Return)
        wait(100)
        compare(importChoice.state, "Shown")
        var grid = importChoice.contents[1]
        var button = grid.children[data.button]
        mouseClick(button, button.width / 2, button.height / 2)
        mouseClick(grid.children[9 - data.button], 10, 10)
        gone(importChoice)
        compare(got, [data.answer])
    }

    function test_importCancel() {
        var closes = 0
        Globals.popupGeneric("importChoice", { "closeCallback": function() { ++closes } })
        settled(importChoice)
        var cancel = importChoice.contents[3].contents[0]
        mouseClick(cancel, cancel.width / 2, 12)
        gone(importChoice)
        compare(closes, 1)
    }

    function test_screenshots_data() {
        return [
            { tag: "input" },
            { tag: "import" },
        ]
    }

    function test_screenshots(data) {
        var popup = data.tag === "input" ? input : importChoice
        if (data.tag === "input")
            Globals.popupInput({ "titleText": "Rename device", "bodyText": "Enter a new name for your device.", "query": "My Kettara" })
        else
            Globals.popupGeneric("importChoice", {})
        settled(popup)
        verify(quickFrames.next(popup))
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath(data.tag))
        var card = popup.contentRect
        verify(Qt.colorEqual(image.pixel(card.x + 10, card.y + card.height / 2), Colors.popup))
        // Something is drawn across the card's middle row beyond its fill.
        var inked = 0
        var y = Math.round(card.y + card.height / 2)
        for (var x = card.x + 30; x < card.x + card.width - 30; ++x) {
            if (!Qt.colorEqual(image.pixel(x, y), Colors.popup))
                ++inked
        }
        verify(inked > 20, "inked " + inked)
    }
}
