import QtQuick
import QtTest
import com.halvern.kettara

// The tab control and its rounded tab buttons (widths before and after a language switch, selection,
// colours, disabled tabs) and the transaction hash row (which ID it shows, middle elision, the copy
// read back by another program with xclip).
TestCase {
    id: testCase
    name: "PopupTabs"
    width: 700
    height: 400
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        AppSettings.animationSpeedMultiplier = 0
    }

    Component {
        id: tabsComponent
        PopupTabControl {
            id: control
            x: 20
            y: 20
            property alias buy: buy
            property alias exchange: exchange
            property alias hidden: hidden
            TabControlRoundedButton { id: buy; text: "BUY"; margin: 0; onClicked: control.selected(0) }
            TabControlRoundedButton { id: hidden; text: "HIDDEN"; visible: false; onClicked: control.selected(1) }
            TabControlRoundedButton { id: exchange; text: "EXCHANGE"; idx: 7; onClicked: control.selected(2) }
        }
    }

    // The tab's label: the text item showing its text; its box: the item holding the label.
    function find(item, test) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (test(c))
                return c
            var below = find(c, test)
            if (below)
                return below
        }
        return null
    }
    function labelOf(tab) { return find(tab, function(c) { return c.text === tab.text && c.contentWidth !== undefined }) }
    function fillOf(tab) { return tab.children[0].children[0].color }

    // text + 92 + margin, then text + 92 - margin after a language switch; the control then takes the
    // row's exact width.
    function test_widths() {
        var control = createTemporaryObject(tabsComponent, testCase)
        var text = labelOf(control.exchange).contentWidth
        compare(control.exchange.width, text + 86)
        compare(control.buy.width, labelOf(control.buy).contentWidth + 92)
        compare(control.exchange.height, 33)
        control.width = 50
        AppSettings.afterLanguageSwitch()
        compare(control.exchange.width, text + 98)
        compare(control.buy.width, labelOf(control.buy).contentWidth + 92)
        compare(control.width, control.children[2].width)
    }

    // Nothing selected at first; a click selects through the user's handler; positions count the
    // hidden tab; clickedIdx reports idx; a disabled tab emits nothing.
    function test_selection() {
        var control = createTemporaryObject(tabsComponent, testCase)
        compare(control.selectedIndex, -1)
        verify(!control.buy.selected && !control.exchange.selected)
        var reported = []
        control.exchange.clickedIdx.connect(function(i) { reported.push(i) })
        mouseClick(control.exchange, 20, 15)
        compare(control.selectedIndex, 2)
        verify(control.exchange.selected)
        compare(reported, [7])
        compare(fillOf(control.exchange), Colors.menuMouseHover)
        compare(labelOf(control.exchange).color, Colors.activeMenuColor)
        mouseClick(control.buy, 20, 15)
        compare(control.selectedIndex, 0)
        verify(!control.exchange.selected)
        compare(labelOf(control.exchange).color, Colors.amount)
        compare(fillOf(control.exchange), Colors.sideMenuBG)
        var changes = 0
        control.selectedIndexChanged.connect(function() { ++changes })
        control.selected(0)
        verify(control.buy.selected)
        compare(changes, 0)
        control.exchange.disabled = true
        mouseClick(control.exchange, 20, 15)
        compare(control.selectedIndex, 0)
        compare(reported, [7])
        compare(fillOf(control.exchange), Colors.disabled)
    }

    Component {
        id: hashComponent
        Item {
            width: 300
            height: 80
            y: 200
            property alias row: row
            TransactionDetailsTxHash { id: row; width: 300 }
        }
    }

    function test_whichId_data() {
        var info = { "payinTxId": "in-0123", "payoutTxId": "out-4567" }
        return [
            { tag: "sent, right", info: info, sent: true, right: true, caption: "Receiver transaction ID", id: "out-4567" },
            { tag: "sent, left", info: info, sent: true, right: false, caption: "Sender transaction ID", id: "in-0123" },
            { tag: "received, right", info: info, sent: false, right: true, caption: "Sender transaction ID", id: "in-0123" },
            { tag: "received, left", info: info, sent: false, right: false, caption: "Receiver transaction ID", id: "out-4567" },
            { tag: "no record", info: undefined, sent: false, right: false, caption: "Receiver transaction ID", id: "" },
        ]
    }

    function test_whichId(data) {
        var holder = createTemporaryObject(hashComponent, testCase)
        var row = holder.row
        row.exchangeInfo = data.info
        row.isTrxSent = data.sent
        row.isRight = data.right
        compare(row.isExchange, data.info !== undefined)
        compare(row.children[0].text, data.caption)
        var line = row.children[1]
        compare(line.children[1].text, data.id)
        compare(line.children[0].visible, data.id !== "")
    }

    // A long ID is shortened in the middle; a click on the ID or on the icon puts the whole ID on the
    // clipboard, as another program reads it.
    function test_copy() {
        var hash = "0x9f2c4e1b7a3d5f60812e4c9b0a7d3f5e6c1b2a4d8e9f0a1b2c3d4e5f60718293"
        var holder = createTemporaryObject(hashComponent, testCase)
        var row = holder.row
        row.exchangeInfo = { "payinTxId": "", "payoutTxId": hash }
        // The row is laid out with the window's next frame: the clicks below land where it shows.
        verify(quickFrames.next(holder))
        var line = row.children[1]
        var value = line.children[1]
        compare(value.width, 300 - 25)
        verify(value.truncated)
        desktopPeers.writeClipboard("before")
        tryCompare(KtApplication, "clipboard", "before", 5000)
        mouseClick(value, 30, value.height / 2)
        compare(desktopPeers.readClipboard(), hash)
        desktopPeers.writeClipboard("again")
        tryCompare(KtApplication, "clipboard", "again", 5000)
        mouseClick(line.children[0], 10, 10)
        compare(desktopPeers.readClipboard(), hash)
    }
}
