import QtQuick
import QtTest
import com.halvern.kettara

// The opacity mask drawn (rounded corners, inverted, a white fill through an icon, frozen while
// cached), the collapsible section and the header's base rectangle.
TestCase {
    id: testCase
    name: "KtOpacityMask"
    width: 400
    height: 200
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
    }

    Rectangle {
        id: backdrop
        width: 400
        height: 200
        color: "#000000"

        // A red picture cut to a rounded rectangle.
        Rectangle { id: picture; x: 10; y: 10; width: 80; height: 80; color: "#ff0000" }
        Rectangle { id: roundMask; x: 10; y: 10; width: 80; height: 80; radius: 30; color: "white" }
        KtOpacityMask { id: rounded; x: 10; y: 10; width: 80; height: 80; source: picture; maskSource: roundMask }

        // The same, inverted: only the cut corners show.
        Rectangle { id: picture2; x: 110; y: 10; width: 80; height: 80; color: "#00ff00" }
        Rectangle { id: roundMask2; x: 110; y: 10; width: 80; height: 80; radius: 30; color: "white" }
        KtOpacityMask { id: inverted; x: 110; y: 10; width: 80; height: 80; source: picture2; maskSource: roundMask2; inverted: true }

        // A white rectangle through a coloured icon: the icon's shape in white.
        Rectangle { id: white; x: 210; y: 10; width: 80; height: 80; color: "white" }
        Image { id: iconPicture; x: 210; y: 10; width: 80; height: 80; sourceSize.width: 80; sourceSize.height: 80; source: "image://icons/star##ff0000" }
        KtOpacityMask { id: tinted; x: 210; y: 10; width: 80; height: 80; source: white; maskSource: iconPicture }

        // Cached: the capture no longer follows its source.
        Rectangle { id: picture4; x: 310; y: 10; width: 80; height: 80; color: "#0000ff" }
        Rectangle { id: mask4; x: 310; y: 10; width: 80; height: 80; color: "white" }
        KtOpacityMask { id: frozen; x: 310; y: 10; width: 80; height: 80; source: picture4; maskSource: mask4 }
    }

    function shot() { return grabImage(backdrop) }

    function test_masksDrawn() {
        tryVerify(function() { return Qt.colorEqual(shot().pixel(50, 50), "#ff0000") }, 3000)
        tryVerify(function() { return Qt.colorEqual(shot().pixel(111, 11), "#00ff00") }, 3000)
        var image = shot()
        image.save(ktTest.screenshotPath("opacity-masks"))
        // Rounded: centre red, corner cut to the black behind it, the source itself hidden.
        verify(Qt.colorEqual(image.pixel(50, 50), "#ff0000"))
        verify(Qt.colorEqual(image.pixel(11, 11), "#000000"), "corner cut")
        verify(Qt.colorEqual(image.pixel(89, 50), "#ff0000"), "edge kept")
        // Inverted: corner green, centre black.
        verify(Qt.colorEqual(image.pixel(111, 11), "#00ff00"))
        verify(Qt.colorEqual(image.pixel(150, 50), "#000000"), "centre cut away")
        // Tinted: some pixels pure white (the icon's strokes), none red, the rest black.
        var whites = 0, reds = 0, blacks = 0
        for (var x = 210; x < 290; ++x) {
            for (var y = 10; y < 90; ++y) {
                var c = image.pixel(x, y)
                if (c.r > 0.95 && c.g > 0.95 && c.b > 0.95) ++whites
                else if (c.r > 0.5 && c.g < 0.3) ++reds
                else if (c.r < 0.05 && c.g < 0.05 && c.b < 0.05) ++blacks
            }
        }
        verify(whites > 100, "icon shape in white: " + whites)
        compare(reds, 0)
        verify(blacks > 1000, "outside the icon nothing: " + blacks)
        // The items that the masks hold are not drawn in their own place.
        verify(!Qt.colorEqual(image.pixel(20, 12), "white"))
    }

    function test_cachedFreezes() {
        tryVerify(function() { return Qt.colorEqual(shot().pixel(350, 50), "#0000ff") }, 3000)
        frozen.cached = true
        picture4.color = "#ffff00"
        wait(200)
        verify(Qt.colorEqual(shot().pixel(350, 50), "#0000ff"), "frozen")
        frozen.cached = false
        tryVerify(function() { return Qt.colorEqual(shot().pixel(350, 50), "#ffff00") }, 3000)
        picture4.color = "#0000ff"
    }

    Component {
        id: detailsComponent
        Item {
            width: 200
            height: 300
            property alias details: details
            property alias first: first
            Rectangle { id: above; width: 200; height: 20 }
            KtDetailsWindow {
                id: details
                anchors.top: above.bottom
                width: 200
                Rectangle { id: first; width: 50; height: 30 }
                Rectangle { width: 50; height: 20 }
            }
        }
    }

    function test_detailsWindow() {
        var holder = createTemporaryObject(detailsComponent, testCase)
        var d = holder.details
        compare(d.height, 0)
        compare(d.anchors.topMargin, 0)
        compare(d.state, "retracted")
        verify(d.clip)
        d.deployed = true
        compare(d.height, 30 + 15 + 20 + 15)
        compare(d.anchors.topMargin, 15)
        compare(d.y, 35)
        holder.first.visible = false
        tryCompare(d, "height", 20 + 15)
        // The column is the first child, holding the content.
        compare(d.children[0].children.length, 2)
        d.deployed = false
        compare(d.height, 0)
        compare(d.y, 20)
    }

    Component {
        id: emptyDetails
        KtDetailsWindow {}
    }

    function test_detailsWindowEmpty() {
        var d = createTemporaryObject(emptyDetails, testCase, { deployed: true })
        compare(d.height, 15)
        compare(d.anchors.topMargin, 15)
    }

    Component {
        id: menuRectInParent
        Item {
            width: 300
            height: 60
            property alias item: item
            KtMenuItem { id: item }
        }
    }

    Component {
        id: menuRectAlone
        KtMenuItem {}
    }

    function test_menuItemRectangle() {
        var holder = createTemporaryObject(menuRectInParent, testCase)
        var m = holder.item
        compare(m.width, 100)
        compare(m.height, 60)
        compare(m.color, Colors.transparent)
        m.useBaseHeight = true
        compare(m.height, 125)
        fuzzyCompare(m.y, (60 - 125) / 2, 0.5)
        var alone = menuRectAlone.createObject(null)
        compare(alone.height, 0)
        alone.useBaseHeight = true
        compare(alone.height, 125)
        alone.destroy()
    }
}
