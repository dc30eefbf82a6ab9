import QtQuick
import QtTest
import com.halvern.kettara

// One entry of the transaction details: the colon rule of the heading, rich text in the value and
// plain text in the second line, the second line's room, long addresses wrapping, and its picture.
TestCase {
    id: testCase
    name: "SendDetail"
    width: 420
    height: 360
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        width: 420
        height: 360
        color: Colors.popup
        Column {
            id: column
            width: 300
            x: 60
            y: 10
            spacing: 10
        }
    }

    Component { id: detailComponent; PopupSendDetail {} }

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
    }

    function make(props) {
        return createTemporaryObject(detailComponent, column, props)
    }

    function parts(d) { return [d.children[0], d.children[1], d.children[2]] }

    function test_heading_data() {
        return [
            { tag: "colon added", title: "Amount", show: true, shown: "Amount:" },
            { tag: "colon doubled", title: "Amount:", show: true, shown: "Amount::" },
            { tag: "no colon", title: "Check the address on your device", show: false, shown: "Check the address on your device" },
            { tag: "empty title", title: "", show: true, shown: ":" },
        ]
    }

    function test_heading(data) {
        var d = make({ title: data.title, showDvopicje: data.show })
        compare(parts(d)[0].text, data.shown)
        compare(parts(d)[0].textFormat, Text.PlainText)
        verify(parts(d)[0].font.bold)
    }

    function test_valueAndSubtext() {
        var d = make({ title: "Fee", value: "&lt;0.01 BTC", subtext: "<b>raw</b>" })
        var p = parts(d)
        compare(p[1].textFormat, Text.RichText)
        compare(p[2].textFormat, Text.PlainText)
        verify(p[2].visible)
        verify(p[2].height > 0)
        // Markup in the second line is shown as written: its painted width is that of the literal tags.
        var literal = createTemporaryQmlObject("import QtQuick; Text { textFormat: Text.PlainText; text: '<b>raw</b>' }", testCase)
        literal.font = p[2].font
        compare(p[2].implicitWidth, literal.implicitWidth)
        d.value = "1.5 ETH"
        compare(d.value, "1.5 ETH")
        compare(p[1].text, "1.5 ETH")
        d.subtext = ""
        verify(!p[2].visible)
        tryCompare(d, "height", p[0].height + p[1].height)
    }

    function test_longAddressWraps() {
        var address = "0x52908400098527886E0F7030069857D2E4169EE7000000000000000000000000"
        var d = make({ title: "To", value: address })
        var p = parts(d)
        // The one-line heading is of the same size: the value takes more than two of its lines.
        tryVerify(function () { return p[1].height > 2 * p[0].height })
        verify(p[1].contentWidth <= d.width)
        compare(p[1].color, Colors.white)
    }

    function test_screenshot_data() {
        return [ { tag: "dark" }, { tag: "light" } ]
    }

    function test_screenshot(data) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(data.tag))
        make({ title: "To", value: "0x52908400098527886E0F7030069857D2E4169EE7000000000000000000000000", subtext: "Velas EVM" })
        make({ title: "Fee", value: "&lt;0.01 BTC" })
        make({ title: "Please confirm the transaction on your device", showDvopicje: false })
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("send-detail-" + data.tag))
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }
}
