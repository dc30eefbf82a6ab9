import QtQuick
import QtTest
import com.halvern.kettara

// The cascading entry: when its menu opens and closes (a rest of 300 ms, a click, the pointer moving
// on, a sibling's closeSubMenu(), hiding), where the menu lies, and that a press anywhere on the drawn
// menu reaches the entry there. Its timer runs in real time; checks that something does not happen
// within the time hold the timer while the pointer moves, so that they decide on any machine.
TestCase {
    id: testCase
    name: "SubMenu"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: Colors.bg
    }

    property real savedScaleRatio: 1

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
        savedScaleRatio = Globals.scaleRatio
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.scaleRatio = savedScaleRatio
        Globals.allowAnyKtButtons = true
        mouseMove(testCase, 599, 399)
    }

    Component {
        id: hostComponent
        Column {
            x: 150
            y: 150
            property alias first: first
            property alias sub: sub
            property alias inner: inner
            property alias lowest: lowest
            property alias nested: nested
            property alias nestedEntry: nestedEntry
            property alias sibling: sibling
            property alias empty: empty
            MoreButtonMenuButton {
                id: first
                text: "Reveal private key"
                onMouseOver: sub.closeSubMenu()
            }
            MoreButtonSubMenu {
                id: sub
                text: "Staking"
                property int activations: 0
                onActivated: ++activations
                MoreButtonMenuButton {
                    id: inner
                    text: "Delegate to a stake pool of your choice"
                }
                MoreButtonSubMenu {
                    id: nested
                    text: "Governance"
                    MoreButtonMenuButton { id: nestedEntry; text: "Vote" }
                }
                MoreButtonMenuButton {
                    id: lowest
                    text: "Withdraw rewards"
                    property int activations: 0
                    onActivated: ++activations
                }
            }
            MoreButtonMenuButton {
                id: sibling
                text: "Rename wallet"
                onMouseOver: sub.closeSubMenu()
            }
            MoreButtonSubMenu {
                id: empty
                text: "Nothing here"
            }
        }
    }

    function host() {
        var column = createTemporaryObject(hostComponent, testCase)
        verify(column)
        waitForItemPolished(column)
        return column
    }

    // The cascade's popup, or the image menu's.
    function popupOf(entry) {
        var popup = findChild(entry, entry.closeSubMenu !== undefined ? "popup" : "")
        if (entry.closeSubMenu === undefined) {
            for (var i = 0; i < entry.data.length; ++i)
                if (entry.data[i].opened !== undefined)
                    popup = entry.data[i]
        }
        verify(popup && popup.opened !== undefined, "no popup")
        return popup
    }

    function partOf(entry, name) {
        var found = findChild(popupOf(entry).contentItem, name)
        verify(found, name)
        return found
    }

    function timerOf(entry) {
        for (var i = 0; i < entry.data.length; ++i)
            if (entry.data[i].interval !== undefined && entry.data[i].triggered !== undefined)
                return entry.data[i]
        fail("no timer")
    }

    function centre(item) {
        return item.mapToItem(testCase, item.width / 2, item.height / 2)
    }

    function moveTo(item, dx) {
        var p = item.mapToItem(testCase, dx === undefined ? 20 : dx, item.height / 2)
        mouseMove(testCase, p.x, p.y)
    }

    // Waits until the entry's timer has fired or been stopped.
    function settle(entry) {
        tryCompare(timerOf(entry), "running", false, 5000)
    }

    function openByClick(entry) {
        moveTo(entry)
        mouseClick(entry, 20, entry.height / 2)
        var popup = popupOf(entry)
        tryVerify(function() { return popup.opened })
        settle(entry)
        verify(popup.visible)
        return popup
    }

    function test_restOpensAfter300ms() {
        var column = host()
        var popup = popupOf(column.sub)
        var openedAt = 0
        var mark = function() { if (popup.visible && openedAt === 0) openedAt = Date.now() }
        popup.visibleChanged.connect(mark)
        var start = Date.now()
        moveTo(column.sub)
        tryVerify(function() { return popup.opened }, 5000)
        popup.visibleChanged.disconnect(mark)
        verify(openedAt - start >= 280, "opened after " + (openedAt - start) + " ms")
        compare(column.sub.activations, 0, "resting is no click")
    }

    // The entry's timer held far beyond any machine's delay while the pointer moves, then given its
    // own interval back: whatever it decides then, it decides from where the pointer is.
    function holdTimer(entry) {
        var timer = timerOf(entry)
        compare(timer.interval, 300)
        timer.interval = 600000
        return timer
    }

    function releaseTimer(timer) {
        timer.interval = 300
        tryCompare(timer, "running", false, 5000)
    }

    function test_shortRestDoesNotOpen() {
        var column = host()
        var popup = popupOf(column.sub)
        moveTo(column.first)
        settle(column.sub)
        var timer = holdTimer(column.sub)
        moveTo(column.sub)
        verify(timer.running)
        moveTo(column.sibling)
        verify(timer.running, "moving on starts the timer again")
        releaseTimer(timer)
        verify(!popup.visible, "a rest shorter than the timer opened the menu")
    }

    function test_clickOpens() {
        var column = host()
        var popup = openByClick(column.sub)
        compare(column.sub.activations, 1)
        popup.close()
    }

    function test_rowToPopupKeepsIt() {
        var column = host()
        var popup = openByClick(column.sub)
        moveTo(column.inner)
        tryCompare(column.inner, "containsMouse", true)
        settle(column.sub)
        verify(popup.visible)
        compare(column.sub.containsMouse, false)
    }

    function test_closeSubMenu_data() {
        return [
            { tag: "pointer on a sibling", at: "sibling", stays: false },
            { tag: "pointer on the row", at: "row", stays: true },
            { tag: "pointer on the menu", at: "menu", stays: true },
        ]
    }

    function test_closeSubMenu(data) {
        var column = host()
        var popup = openByClick(column.sub)
        if (data.at === "menu") {
            moveTo(column.inner)
            settle(column.sub)
        }
        var start = Date.now()
        var closedAt = 0
        var mark = function() { if (!popup.visible && closedAt === 0) closedAt = Date.now() }
        popup.visibleChanged.connect(mark)
        if (data.at === "sibling")
            moveTo(column.sibling)
        else
            column.sub.closeSubMenu()
        verify(timerOf(column.sub).running)
        settle(column.sub)
        popup.visibleChanged.disconnect(mark)
        compare(popup.visible, data.stays)
        if (!data.stays)
            verify(closedAt - start >= 280, "closed after " + (closedAt - start) + " ms")
    }

    // A sibling asks it to close; the pointer is back on the row before 300 ms have passed.
    function test_pointerBackKeepsIt() {
        var column = host()
        var popup = openByClick(column.sub)
        var timer = holdTimer(column.sub)
        moveTo(column.sibling)
        verify(timer.running, "the sibling asked the menu to close")
        moveTo(column.sub)
        tryCompare(column.sub, "containsMouse", true)
        releaseTimer(timer)
        verify(popup.visible, "closed though the pointer came back before the timer's end")
    }

    function test_hidingCloses() {
        var column = host()
        var popup = openByClick(column.sub)
        column.sub.visible = false
        compare(popup.visible, false)
        column.sub.visible = true
        compare(popup.visible, false)
    }

    function test_neverOpens_data() {
        return [
            { tag: "enabled false", enabled: false, disabled: false },
            { tag: "btnDisabled", enabled: true, disabled: true },
        ]
    }

    function test_neverOpens(data) {
        var column = host()
        column.sub.enabled = data.enabled
        column.sub.btnDisabled = data.disabled
        var popup = popupOf(column.sub)
        moveTo(column.sub)
        mouseClick(column.sub, 20, column.sub.height / 2)
        wait(400)
        settle(column.sub)
        verify(!popup.visible)
        compare(column.sub.activations, 0)
    }

    function test_placement_data() {
        return [
            { tag: "right", left: false, up: false },
            { tag: "left", left: true, up: false },
            { tag: "right, up", left: false, up: true },
            { tag: "left, up", left: true, up: true },
        ]
    }

    function test_placement(data) {
        var column = host()
        var sub = column.sub
        sub.opensLeft = data.left
        sub.opensUp = data.up
        var popup = popupOf(sub)
        popup.open()
        tryVerify(function() { return popup.opened })
        var w = column.width
        var h = sub.height
        var bg = partOf(sub, "rectangleMoreButtonBg")
        compare(sub.opensToTheLeft, data.left)
        compare(popup.x, (data.left ? -0.95 : 0.95) * w)
        compare(popup.y, -h - 5)
        verify(popup.width !== w, "the menu's own width does not enter")
        compare(popup.width, bg.width)
        compare(popup.height, bg.height)
        compare(bg.color, Colors.transaprentMenu)
        compare(bg.radius, 5)
        verify(quickFrames.next(testCase))
        var top = bg.mapToItem(sub, 0, 0)
        compare(top.x, popup.x)
        if (data.up)
            compare(top.y + bg.height, -h - 5 + popup.height - h)
        else
            compare(top.y, -1)
        var col = partOf(sub, "columnLayout")
        compare(col.width, Math.max(column.inner.implicitWidth, column.nested.implicitWidth, column.lowest.implicitWidth))
        compare(bg.width, col.width)
        compare(bg.height, column.inner.height + column.nested.height + column.lowest.height + 10)
        compare(col.mapToItem(bg, 0, 0), Qt.point(2, 2))
        compare(col.height, bg.height - 4)
        compare(partOf(sub, "popUPmouseArea").width, bg.width)
        compare(findChild(column.lowest, "bgFill").width, col.width)
        compare(column.lowest.mouseArea.width, col.width)
        popup.close()
    }

    function test_emptyMenu() {
        var column = host()
        var popup = openByClick(column.empty)
        compare(popup.width, 0)
        compare(popup.height, 10)
        compare(partOf(column.empty, "rectangleMoreButtonBg").width, 0)
    }

    function test_nested() {
        var column = host()
        var outer = openByClick(column.sub)
        var inner = popupOf(column.nested)
        verify(!inner.visible)
        moveTo(column.nested)
        tryVerify(function() { return inner.opened }, 5000)
        compare(inner.x, 0.95 * partOf(column.sub, "columnLayout").width)
        compare(inner.y, -column.nested.height - 5)
        moveTo(column.nestedEntry)
        tryCompare(column.nestedEntry, "containsMouse", true)
        settle(column.nested)
        verify(inner.visible)
        verify(outer.visible)
        column.sub.visible = false
        compare(outer.visible, false)
        tryCompare(inner, "visible", false)
    }

    // The drawn menu's rows lying past the popup's own box take presses like the others.
    function test_edgeRowsActivate_data() {
        return [
            { tag: "lowest row, opening down", up: false },
            { tag: "highest row, opening up", up: true },
        ]
    }

    function test_edgeRowsActivate(data) {
        var column = host()
        column.sub.opensUp = data.up
        var popup = openByClick(column.sub)
        var spy = data.up ? column.inner : column.lowest
        var count = 0
        var counter = function() { ++count }
        spy.activated.connect(counter)
        var p = spy.mapToItem(testCase, 20, data.up ? 0 : spy.height - 1)
        var bg = partOf(column.sub, "rectangleMoreButtonBg")
        var edge = bg.mapToItem(testCase, 0, data.up ? 0 : bg.height)
        verify(data.up ? p.y - edge.y < column.sub.height : edge.y - p.y < column.sub.height + 4,
               "the row lies in the part of the menu outside the popup's box")
        mouseMove(testCase, p.x, p.y)
        mouseClick(testCase, p.x, p.y)
        spy.activated.disconnect(counter)
        compare(count, 1)
        verify(popup.visible)
        // A press beside the drawn menu still closes it.
        mouseClick(testCase, 595, 395)
        tryCompare(popup, "visible", false)
    }

    function test_scaleRatio() {
        Globals.scaleRatio = 0.5
        var column = host()
        var sub = column.sub
        var popup = popupOf(sub)
        popup.open()
        tryVerify(function() { return popup.opened })
        verify(quickFrames.next(testCase))
        var bg = partOf(sub, "rectangleMoreButtonBg")
        compare(popup.scale, 0.5)
        compare(popup.x, 0.95 * column.width)
        var topLeft = bg.mapToItem(sub, 0, 0)
        var bottomRight = bg.mapToItem(sub, bg.width, bg.height)
        compare(topLeft.x, popup.x)
        compare(topLeft.y, -sub.height - 5 + (sub.height + 4) * 0.5)
        compare(bottomRight.x - topLeft.x, bg.width * 0.5)
        compare(bottomRight.y - topLeft.y, bg.height * 0.5)
        // The lowest entry, drawn at half size, still takes a press on its last row.
        var p = column.lowest.mapToItem(testCase, 10, column.lowest.height - 4)
        mouseMove(testCase, p.x, p.y)
        mouseClick(testCase, p.x, p.y)
        compare(column.lowest.activations, 1)
        popup.close()
    }
}
