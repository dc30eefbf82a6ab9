import QtQuick
import QtTest
import com.halvern.kettara

// The popup parts: the title (its widths, wrapping, image, busy indicator, line and implicit height),
// the modern title (its row width, upper-case lines, icon) and the footer (its line, row, height and
// own Cancel button).
TestCase {
    id: testCase
    name: "PopupParts"
    width: 700
    height: 500
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
    }

    Component {
        id: titleComponent
        Item {
            width: 600
            height: 300
            property alias title: title
            PopupTitle { id: title }
        }
    }

    function makeTitle(props) {
        var holder = createTemporaryObject(titleComponent, testCase)
        for (var key in props)
            holder.title[key] = props[key]
        return holder.title
    }

    function body(title) { return title.children[0] }
    function textOf(title) { return body(title).children[2] }
    function imageOf(title) { return body(title).children[0] }
    function barOf(title) { return body(title).children[1] }
    function busyOf(title) { return title.children[1] }
    function lineOf(title) { return title.children[2] }

    function test_titleWidth_data() {
        return [
            { tag: "short", props: { titleText: "Receive" }, wraps: false },
            { tag: "long", props: { titleText: "A very long title that does not fit on one line of six hundred pixels at all" }, wraps: true },
            { tag: "long with image width", props: { titleText: "A very long title that does not fit on one line of six hundred pixels at all", imageWidth: 100, imageSource: "image://icons/info#ffffff" }, wraps: true },
        ]
    }

    // A short title is as wide as its text; a long one takes the row's width less imageWidth and wraps.
    function test_titleWidth(data) {
        var title = makeTitle(data.props)
        var text = textOf(title)
        var avail = 600 - (data.props.imageWidth || 0)
        if (data.wraps) {
            compare(text.width, avail)
            verify(text.lineCount > 1)
        } else {
            compare(text.width, text.implicitWidth)
            compare(text.lineCount, 1)
        }
        verify(Math.abs(body(title).x + body(title).width / 2 - 300) <= 0.5, "centred")
        compare(title.implicitHeight, body(title).height + 1 + Globals.popUpBlockMargin)
        compare(lineOf(title).y, body(title).height + Globals.popUpBlockMargin)
        compare(lineOf(title).color, Colors.popupSeperatorColor)
    }

    // Without an image the group is the title alone; with one, the image (at the title's height, its
    // own proportions) and the bar lead the title, and the group's height is the bar's.
    function test_titleImage() {
        var title = makeTitle({ titleText: "Backup" })
        verify(!imageOf(title).visible)
        verify(!barOf(title).visible)
        compare(body(title).height, textOf(title).height)
        compare(body(title).width, textOf(title).width)
        title.imageSource = "image://icons/info#ffffff"
        tryCompare(imageOf(title), "status", Image.Ready)
        verify(imageOf(title).visible)
        compare(imageOf(title).height, textOf(title).height)
        compare(imageOf(title).width, textOf(title).height * imageOf(title).sourceSize.width / imageOf(title).sourceSize.height)
        compare(body(title).height, barOf(title).height)
        compare(body(title).width, textOf(title).width + imageOf(title).width + barOf(title).width)
        compare(imageOf(title).x + imageOf(title).width, barOf(title).x)
        compare(barOf(title).x + barOf(title).width, textOf(title).x)
        title.imageHeight = 20
        title.imageWidth = 50
        compare(imageOf(title).height, 20)
        compare(imageOf(title).width, 50)
    }

    // The line can go; the implicit height keeps its pixel and margin. busy shows a 48 px indicator
    // 10 px right of the group without moving the title.
    function test_titleLineAndBusy() {
        var title = makeTitle({ titleText: "Sending" })
        var height = title.implicitHeight
        var x = textOf(title).mapToItem(title, 0, 0).x
        title.seperator = false
        verify(!lineOf(title).visible)
        compare(title.implicitHeight, height)
        title.busy = true
        title.busyColor = "red"
        verify(busyOf(title).visible)
        verify(busyOf(title).isBusy)
        compare(busyOf(title).size, 48)
        compare(busyOf(title).busyColor, Qt.color("red"))
        compare(busyOf(title).x, body(title).x + body(title).width + 10)
        compare(busyOf(title).y + busyOf(title).height / 2, body(title).y + body(title).height / 2)
        compare(textOf(title).mapToItem(title, 0, 0).x, x)
        // Inverted with the default colours looks the same.
        var colour = textOf(title).color
        title.inverted = true
        compare(textOf(title).color, colour)
        title.invertedColor = "#00ff00"
        compare(textOf(title).color, Qt.color("#00ff00"))
    }

    Component {
        id: modernComponent
        Item {
            width: 600
            height: 200
            property alias title: title
            PopupTitleModern { id: title; titleText: "Receive"; titleUpperText: "btc"; titleBottomText: "Bitcoin network"; ticker: "BTC" }
        }
    }

    // The row's width is the label, the icon and the wider small line plus 30; the lines are upper case.
    function test_modernTitle() {
        var holder = createTemporaryObject(modernComponent, testCase)
        var title = holder.title
        var row = title.children[0]
        var label = row.children[0]
        var icon = row.children[2]
        var upper = row.children[3]
        var lower = row.children[4]
        compare(upper.font.capitalization, Font.AllUppercase)
        compare(lower.font.capitalization, Font.AllUppercase)
        compare(row.width, label.contentWidth + 36 + Math.max(upper.contentWidth, lower.contentWidth) + 30)
        verify(lower.contentWidth > upper.contentWidth)
        verify(Math.abs(row.x + row.width / 2 - 300) <= 0.5)
        compare(String(icon.source).toLowerCase(), ("image://cryptoIcons/BTC#" + Globals.getCurrencyColor("BTC")).toLowerCase())
        compare(upper.color, Qt.color(Globals.getCurrencyColor("BTC")))
        compare(title.implicitHeight, label.height + upper.height + lower.height + 1 + Globals.popUpBlockMargin)
        title.ticker = ""
        compare(String(icon.source), "")
        compare(icon.width, 36)
    }

    Component {
        id: footerComponent
        KtPopup {
            id: popup
            property alias footer: footer
            property alias tall: tall
            property alias small: small
            property int closes: 0
            closeCallback: function() { ++closes }
            PopupFooter {
                id: footer
                popupRoot: popup
                PopupStandardButton { id: small; btnText: "SMALL" }
                Rectangle { id: tall; width: 40; height: 80; color: "red" }
            }
        }
    }

    // Buttons of different heights share the row's centre; a hidden one closes the gap; with nothing
    // visible only the line shows and the height is topOffset + 5.
    function test_footerRow() {
        var popup = createTemporaryObject(footerComponent, testCase, { width: 700, height: 500, visible: true })
        var footer = popup.footer
        var row = footer.children[1]
        compare(row.height, 80)
        compare(popup.small.y + popup.small.height / 2, 40)
        compare(popup.tall.y, 0)
        compare(row.y, 25 + 1 + 25)
        compare(footer.height, 80 + 25 + 5)
        compare(popup.tall.x, popup.small.width + 10)
        popup.small.visible = false
        tryCompare(popup.tall, "x", 0)
        verify(Math.abs(row.x + row.width / 2 - footer.width / 2) <= 0.5)
        popup.tall.visible = false
        tryCompare(footer, "height", 30)
        footer.topOffset = 0
        compare(footer.children[0].y, 0)
        compare(footer.height, 5)
        // A button added later is centred too.
        var late = Qt.createQmlObject("import QtQuick\nRectangle { width: 10; height: 20 }", row)
        popup.tall.visible = true
        tryVerify(function() { return late.y + 10 === 40 }, 1000, "late child at " + late.y)
    }

    // The footer's own Cancel button adds its height + 5 and cancels popupRoot.
    function test_footerCancel() {
        var popup = createTemporaryObject(footerComponent, testCase, { width: 700, height: 500 })
        popup.show({ "closeCallback": function() { ++popup.closes } })
        tryVerify(function() { return popup.visible && Globals.allowAnyKtButtons }, 2000)
        var footer = popup.footer
        var before = footer.height
        footer.bottomCancelButton = true
        var cancel = footer.children[2]
        verify(cancel.visible)
        compare(footer.height, before + cancel.height + 5)
        compare(cancel.y, footer.children[1].y + footer.children[1].height + 5)
        mouseClick(cancel, cancel.width / 2, 12)
        tryCompare(popup, "closes", 1, 2000)
    }
}
