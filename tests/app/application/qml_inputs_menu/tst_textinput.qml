import QtQuick
import QtTest
import com.halvern.kettara

// The text input's right-button menu over the real clipboard: opened at the click point with the
// platform's shortcut texts, kept closed on a read-only field, equal entries of at least 100, the
// corner kept when the window scales the interface down, and the text field's own rules for what
// Cut, Copy and Paste do (a masked field gives nothing away; Paste keeps the length limit).
TestCase {
    id: testCase
    name: "KtTextInput"
    width: 600
    height: 400
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
        Globals.scaleRatio = 1
    }

    Component {
        id: stageComponent
        Rectangle {
            x: 20
            y: 20
            width: 400
            height: 60
            color: Colors.darkInputBG
            property alias input: input
            KtTextInput {
                id: input
                anchors.fill: parent
                color: Colors.white
                font.pixelSize: 15
            }
        }
    }

    function makeInput(props) {
        var stage = createTemporaryObject(stageComponent, testCase)
        verify(stage)
        for (var key in props)
            stage.input[key] = props[key]
        return stage.input
    }

    function menuOf(input) {
        var menu = findChild(input, "moreMenu")
        verify(menu)
        return menu
    }

    function entry(input, name) {
        var item = findChild(menuOf(input), name)
        verify(item, name)
        return item
    }

    function openMenu(input, x, y) {
        mouseClick(input, x, y, Qt.RightButton)
        var menu = menuOf(input)
        tryCompare(menu, "opened", true)
        waitForItemPolished(entry(input, "copy").parent)
        return menu
    }

    function choose(input, name) {
        var item = entry(input, name)
        mouseClick(item, 20, item.height / 2)
        tryCompare(menuOf(input), "visible", false)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.scaleRatio = 1
        mouseMove(testCase, 1, 1)
    }

    function test_opensAtThePoint() {
        var input = makeInput({ text: "some text" })
        var menu = openMenu(input, 120, 30)
        compare(menu.x, 120)
        compare(menu.y, 30)
        var panel = findChild(menu, "menuPanel")
        var corner = panel.mapToItem(input, 0, 0)
        compare(corner.x, 120)
        compare(corner.y, 30)
        compare(KtApplication.shortcutName(StandardKey.Cut), "Ctrl+X")
        compare(entry(input, "cut").text, "Cut Ctrl+X")
        compare(entry(input, "copy").text, "Copy " + KtApplication.shortcutName(StandardKey.Copy))
        compare(entry(input, "paste").text, "Paste " + KtApplication.shortcutName(StandardKey.Paste))
        testCase.grabImage(testCase).save(ktTest.screenshotPath("text-input-menu"))
    }

    // A field whose menu never opens never makes its panel; the first opening makes it, and it stays.
    function test_panelMadeAtFirstOpen() {
        var input = makeInput({ text: "abc" })
        var menu = menuOf(input)
        compare(findChild(menu, "menuPanel"), null)
        compare(menu.height, 0)
        openMenu(input, 30, 20)
        var panel = findChild(menu, "menuPanel")
        verify(panel)
        compare(menu.height, panel.height)
        verify(panel.height > 0)
        choose(input, "copy")
        compare(findChild(menu, "menuPanel"), panel)
    }

    function test_readOnlyKeepsItClosed() {
        var input = makeInput({ text: "fixed", readOnly: true })
        var area = findChild(input, "msarea")
        verify(area)
        compare(area.cursorShape, Qt.ArrowCursor)
        mouseClick(input, 50, 30, Qt.RightButton)
        wait(100)
        compare(menuOf(input).visible, false)
        input.readOnly = false
        compare(area.cursorShape, Qt.IBeamCursor)
    }

    function test_entriesEqualAndWide() {
        var input = makeInput({})
        var menu = openMenu(input, 10, 10)
        var widths = ["cut", "copy", "paste"].map(function (n) { return entry(input, n).width })
        var widest = Math.max.apply(null, ["cut", "copy", "paste"].map(function (n) { return entry(input, n).implicitWidth }))
        verify(widest >= 100)
        for (var w of widths)
            compare(w, widest)
        compare(findChild(menu, "menuPanel").width, widest + 4)
    }

    function test_scaledKeepsTheCorner() {
        Globals.scaleRatio = 0.7
        var input = makeInput({ text: "abc" })
        var menu = openMenu(input, 200, 40)
        var panel = findChild(menu, "menuPanel")
        var topLeft = panel.mapToItem(input, 0, 0)
        var bottomRight = panel.mapToItem(input, panel.width, panel.height)
        fuzzyCompare(topLeft.x, 200, 0.01)
        fuzzyCompare(topLeft.y, 40, 0.01)
        fuzzyCompare(bottomRight.x - topLeft.x, 0.7 * panel.width, 0.01)
        fuzzyCompare(bottomRight.y - topLeft.y, 0.7 * panel.height, 0.01)
    }

    function test_copyAndCut_data() {
        return [
            { tag: "copy", entry: "copy", echo: TextInput.Normal, clipboard: "visible", text: "visible" },
            { tag: "cut", entry: "cut", echo: TextInput.Normal, clipboard: "visible", text: "" },
            { tag: "copy of a masked field", entry: "copy", echo: TextInput.Password, clipboard: "before",
              text: "visible" },
            { tag: "cut of a masked field", entry: "cut", echo: TextInput.Password, clipboard: "before",
              text: "visible" },
        ]
    }

    function test_copyAndCut(data) {
        desktopPeers.writeClipboard("before")
        tryCompare(KtApplication, "clipboard", "before", 5000)
        var input = makeInput({ text: "visible", echoMode: data.echo })
        input.forceActiveFocus()
        input.selectAll()
        openMenu(input, 40, 30)
        choose(input, data.entry)
        compare(input.text, data.text)
        compare(desktopPeers.readClipboard(), data.clipboard)
    }

    function test_pasteKeepsTheLimit() {
        desktopPeers.writeClipboard("abcdefghij")
        tryCompare(KtApplication, "clipboard", "abcdefghij", 5000)
        var input = makeInput({ maximumLength: 4 })
        input.forceActiveFocus()
        openMenu(input, 40, 30)
        choose(input, "paste")
        compare(input.text, "abcd")
    }

    function test_leftButtonReachesTheField() {
        var input = makeInput({ text: "select me", selectByMouse: true })
        mouseDoubleClickSequence(input, 30, 30)
        verify(input.selectedText.length > 0, "a double click selects a word")
        compare(menuOf(input).visible, false)
    }

    function test_cursorOverTheWholeField() {
        var holder = createTemporaryObject(cursorComponent, testCase)
        verify(holder)
        var cursorArea = holder.area
        compare(cursorArea.cursorShape, Qt.IBeamCursor)
        compare(cursorArea.width, 0, "no target, nothing covered")
        cursorArea.target = holder.children[0]
        compare(cursorArea.width, 80)
        compare(cursorArea.height, 30)
    }

    Component {
        id: cursorComponent
        Item {
            property alias area: area
            Rectangle { width: 80; height: 30 }
            TextInputCursor { id: area }
        }
    }
}
