import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The usage statistic in the root window: the label in base units up to a thousand and in thousands
// with one decimal above, both figures switching together; the exact figures in the window's tooltip
// overlay while the pointer is over them; a click on the figures emits clicked, one on the icon text
// nothing; the figures start 9 after the icon text.
TestCase {
    id: testCase
    name: "AddressListStatistic"
    when: windowShown

    property var screens: null
    property var holder: null

    Component { id: mainComponent; Main {} }

    Component {
        id: holderComponent
        Rectangle {
            property alias statistic: statistic
            x: 100
            y: 100
            z: 900
            width: 420
            height: 60
            color: Colors.bg
            AddressListStatistic {
                id: statistic
                x: 20
                y: 20
            }
        }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        tryVerify(function() { return Globals.globalOverlay !== null && Globals.globalOverlay !== undefined }, 5000)
    }

    function init() {
        testCase.holder = createTemporaryObject(holderComponent, Globals.mainWindowScaler)
        verify(testCase.holder)
        clickedSpy.target = testCase.holder.statistic
        clickedSpy.clear()
    }

    function cleanup() {
        mouseMove(screens.window.contentItem, 5, 5)
        DV.setTheme("dark")
    }

    function figures(statistic) {
        return UT.find(statistic, function(c) { return c.textGenerated !== undefined })
    }

    function iconText(statistic) {
        return UT.find(statistic, function(c) { return c.text !== undefined && c.textGenerated === undefined
                                                       && UT.typeName(c) === "VorevOvov" })
    }

    function test_label_data() {
        return [
            { tag: "both 1000", used: 1000, total: 1000, unit: "MB", kilo: "GB", label: "1000 MB  /  1000 MB" },
            { tag: "total 1001", used: 5, total: 1001, unit: "MB", kilo: "GB", label: "0.0 GB  /  1.0 GB" },
            { tag: "used 1050", used: 1050, total: 1000, unit: "MB", kilo: "GB", label: "1.1 GB  /  1.0 GB" },
            { tag: "tie 1250", used: 1250, total: 2048, unit: "MB", kilo: "GB", label: "1.3 GB  /  2.0 GB" },
            { tag: "999 below", used: 999, total: 1001, unit: "B", kilo: "kB", label: "1.0 kB  /  1.0 kB" },
            { tag: "empty units", used: 3, total: 7, unit: "", kilo: "", label: "3   /  7 " },
            { tag: "empty kilo", used: 2048, total: 4096, unit: "B", kilo: "", label: "2.0   /  4.1 " },
            { tag: "zero", used: 0, total: 0, unit: "wallets", kilo: "k", label: "0 wallets  /  0 wallets" }
        ]
    }

    function test_label(data) {
        var statistic = holder.statistic
        statistic.amtUsed = data.used
        statistic.amtTotal = data.total
        statistic.unit = data.unit
        statistic.unitKilo = data.kilo
        var label = figures(statistic)
        compare(label.text, data.label)
        compare(label.textFormat, Text.PlainText)
        compare(label.color, Colors.primaryColor)
        compare(label.font.pixelSize, 14 * Globals.pixelScaleFactor)
        compare(statistic.height, label.contentHeight)
        compare(statistic.width, label.contentWidth + iconText(statistic).contentWidth + 5)
        // The tooltip always names the exact figures in the base unit.
        mouseMove(label, 3, label.height / 2)
        tryVerify(function() { return Globals.globalOverlay.shown }, 3000)
        compare(Globals.globalOverlay.text, data.used + " " + data.unit + "  /  " + data.total + " " + data.unit
                + "  USED / TOTAL")
        mouseMove(screens.window.contentItem, 5, 5)
        tryVerify(function() { return !Globals.globalOverlay.shown }, 3000)
    }

    // The label follows its inputs; the two figures switch to thousands together.
    function test_followsItsInputs() {
        var statistic = holder.statistic
        statistic.unit = "MB"
        statistic.unitKilo = "GB"
        statistic.amtUsed = 10
        statistic.amtTotal = 100
        compare(figures(statistic).text, "10 MB  /  100 MB")
        statistic.amtTotal = 1500
        compare(figures(statistic).text, "0.0 GB  /  1.5 GB")
        statistic.amtTotal = 1000
        compare(figures(statistic).text, "10 MB  /  1000 MB")
    }

    function test_iconAndClicks() {
        var statistic = holder.statistic
        statistic.amtUsed = 12
        statistic.amtTotal = 40
        statistic.unit = "wallets"
        var label = figures(statistic)
        var icon = iconText(statistic)
        // Without an icon the figures start 9 from the left edge.
        compare(icon.text, "")
        compare(label.x, 9)
        statistic.icon = "CPU"
        compare(icon.text, "CPU")
        compare(icon.color, label.color)
        compare(icon.font.pixelSize, label.font.pixelSize)
        compare(label.x, icon.contentWidth + 9)
        compare(statistic.width, label.contentWidth + icon.contentWidth + 5)
        mouseClick(icon, 2, icon.height / 2)
        wait(100)
        compare(clickedSpy.count, 0)
        mouseClick(label, label.width / 2, label.height / 2)
        compare(clickedSpy.count, 1)
        mouseClick(label, 2, 2)
        compare(clickedSpy.count, 2)
    }

    function test_screenshots() {
        var statistic = holder.statistic
        statistic.icon = "RAM"
        statistic.amtUsed = 1250
        statistic.amtTotal = 8192
        statistic.unit = "MB"
        statistic.unitKilo = "GB"
        var label = figures(statistic)
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            mouseMove(label, label.width / 2, label.height / 2)
            tryVerify(function() { return Globals.globalOverlay.shown }, 3000)
            wait(300)
            var image = grabImage(screens.window.contentItem)
            // The figures are drawn in the theme's primary colour.
            var found = false
            for (var x = 0; x < label.width && !found; ++x) {
                for (var y = 0; y < label.height && !found; ++y) {
                    var p = label.mapToItem(screens.window.contentItem, x, y)
                    found = Qt.colorEqual(image.pixel(Math.round(p.x), Math.round(p.y)), Colors.primaryColor)
                }
            }
            verify(found, "a pixel of the figures in " + Colors.primaryColor)
            image.save(ktTest.screenshotPath("statistic-" + themes[i]))
            mouseMove(screens.window.contentItem, 5, 5)
            tryVerify(function() { return !Globals.globalOverlay.shown }, 3000)
        }
    }
}
