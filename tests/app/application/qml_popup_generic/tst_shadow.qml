import QtQuick
import QtTest
import com.halvern.kettara

// The input shadow: its blur from the pixel radius, nothing while it has no source, the item kept
// inside its own shape (or only what lies around it, inverted), and a cached picture that does not
// follow the item while a live one does.
TestCase {
    id: testCase
    name: "InputShadow"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "#808080"
    }

    Component {
        id: shadedComponent
        Item {
            anchors.fill: parent
            property alias field: field
            property alias shadow: shadow
            Rectangle { id: field; x: 100; y: 100; width: 160; height: 40; color: "white" }
            InputShadow { id: shadow; source: field; verticalOffset: 10; radius: 0 }
        }
    }

    function test_blur_data() {
        return [
            { tag: "sharp", radius: 0, blur: 0 },
            { tag: "default", radius: 8, blur: 0.16 },
            { tag: "50", radius: 50, blur: 1 },
            { tag: "80", radius: 80, blur: 1 },
        ]
    }

    function test_blur(data) {
        var shadow = createTemporaryQmlObject("import com.halvern.kettara\nInputShadow {}", testCase)
        verify(!shadow.visible)
        shadow.radius = data.radius
        compare(shadow.blur, data.blur)
    }

    function grey(p) { return Math.abs(p.r - 0.5) < 0.05 && Math.abs(p.g - 0.5) < 0.05 }

    // Not inverted: the field stays and its shadow below it is cut away; inverted: the field's own
    // area is cut away and the shadow below it remains.
    function test_mask_data() {
        return [
            { tag: "inside", inverted: false },
            { tag: "outside", inverted: true },
        ]
    }

    function test_mask(data) {
        var holder = createTemporaryObject(shadedComponent, testCase)
        holder.shadow.inverted = data.inverted
        verify(quickFrames.next(holder))
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("input-shadow-" + data.tag))
        var inside = image.pixel(180, 110)
        var below = image.pixel(180, 145)
        if (!data.inverted) {
            verify(inside.r > 0.95, "field drawn: " + inside)
            verify(grey(below), "shadow cut away: " + below)
        } else {
            verify(grey(inside), "field cut away: " + inside)
            verify(below.r < 0.3, "shadow kept: " + below)
        }
    }

    function test_cached_data() {
        return [
            { tag: "cached", cached: true, follows: false },
            { tag: "live", cached: false, follows: true },
        ]
    }

    function test_cached(data) {
        var holder = createTemporaryObject(shadedComponent, testCase)
        holder.shadow.cached = data.cached
        verify(quickFrames.next(holder))
        wait(50)
        holder.field.color = "red"
        wait(100)
        verify(quickFrames.next(holder))
        var p = grabImage(testCase).pixel(180, 110)
        if (data.follows)
            verify(p.r > 0.9 && p.g < 0.1, "red shows: " + p)
        else
            verify(p.r > 0.9 && p.g > 0.9, "still white: " + p)
    }
}
