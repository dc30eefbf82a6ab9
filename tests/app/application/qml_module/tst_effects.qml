import QtQuick
import QtTest
import com.halvern.kettara

// The three effect wrappers drawn: a drop shadow below its source, a mask that cuts its source to the
// mask's shape (and the reverse), a blur that softens an edge; and their settings in the wrapped
// effects' terms.
TestCase {
    id: testCase
    name: "Effects"
    when: windowShown
    visible: true
    width: 360
    height: 120

    Rectangle {
        id: scene
        width: 360
        height: 120
        color: "#ffffff"

        Rectangle {
            id: card
            x: 20; y: 20; width: 80; height: 60
            color: "#4454FC"
            visible: false
        }
        KtShadowEffect {
            id: shadow
            anchors.fill: card
            source: card
            shadowColor: "#ff000000"
        }

        Rectangle {
            id: red
            x: 140; y: 20; width: 80; height: 80
            color: "#ff0000"
            visible: false
        }
        Rectangle {
            id: circle
            anchors.fill: red
            radius: 40
            visible: false
        }
        KtMaskEffect {
            id: mask
            anchors.fill: red
            source: red
            maskSource: circle
        }

        Item {
            id: edge
            x: 260; y: 20; width: 80; height: 80
            visible: false
            Rectangle { width: 40; height: 80; color: "#000000" }
            Rectangle { x: 40; width: 40; height: 80; color: "#ffffff" }
        }
        KtBlurEffect {
            id: blur
            anchors.fill: edge
            source: edge
            blur: 0.6
            blurMax: 48
        }
    }

    function test_settings() {
        compare(shadow.radius, 16)
        compare(shadow.verticalOffset, 4)
        compare(shadow.horizontalOffset, 0)
        compare(blur.radius, 29)
        compare(mask.invert, false)
    }

    function test_drawn() {
        // The effects draw once their sources have been rendered into textures.
        var image
        tryVerify(function() {
            image = grabImage(scene)
            return Qt.colorEqual(image.pixel(60, 50), "#4454FC") && Qt.colorEqual(image.pixel(180, 60), "#ff0000")
        }, 5000)
        image.save(ktTest.screenshotPath("effects"))
        // The card itself, and its shadow: darker below the card than above it.
        compare(image.pixel(60, 50), Qt.color("#4454FC"))
        verify(image.red(60, 82) < image.red(60, 17) - 20, image.red(60, 82) + " " + image.red(60, 17))
        // The mask: red in the middle, cut away in the corner (the white scene shows).
        compare(image.pixel(180, 60), Qt.color("#ff0000"))
        compare(image.pixel(142, 22), Qt.color("#ffffff"))
        // The blur: the sharp edge became a ramp.
        var middle = image.red(300, 60)
        verify(middle > 40 && middle < 215, middle)

        mask.maskInverted = true
        tryVerify(function() {
            image = grabImage(scene)
            return Qt.colorEqual(image.pixel(142, 22), "#ff0000")
        }, 5000)
        image.save(ktTest.screenshotPath("effects-inverted-mask"))
        compare(image.pixel(142, 22), Qt.color("#ff0000"))
        verify(image.green(180, 60) > 200)
        mask.maskInverted = false

        // Without the shadow the source stays.
        shadow.shadowEnabled = false
        tryVerify(function() {
            image = grabImage(scene)
            return image.red(60, 82) === 255
        }, 5000)
        compare(image.pixel(60, 50), Qt.color("#4454FC"))
        shadow.shadowEnabled = true
    }
}
