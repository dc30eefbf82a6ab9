import QtQuick
import com.halvern.kettara

// A rounded panel filled with a linear gradient that the application renders into its image store
// under baseId (KtApplication.makeGradient, served by the "gradients" provider), with a drop shadow
// while dropShaddow is true. The gradient is drawn again when a colour changes, when the panel is
// shown or hidden, on Globals.themeChanged and when its image is created; a change of size alone
// stretches the last image. Panels of one baseId share one image: the last to draw decides it.
// Between opaque colours the panel is drawn in pieces: its rows between the rounded corners as an
// opaque rectangle filled with the image's gradient (within a colour step of the dithered image, and
// nothing below it drawn), the rows of the corners from the rounded panel's picture, and the shadow
// around it from a small rectangle's shadow (KtRectShadow). A panel with a translucent colour, or too
// small for those pieces, is drawn over its shadow by the shadow effect.
Item {
    id: root

    property alias radius: k.radius
    property string baseId: "5"
    property int direction: 45
    property bool dropShaddow: true
    property color gradientStartColor: Colors.gradientStartColor
    property color gradientStopColor: Colors.gradientStopColor

    // Drawn in pieces (see above); the corner rows' height in whole pixels.
    readonly property bool inPieces: gradientStartColor.a >= 1 && gradientStopColor.a >= 1
                                     && (!dropShaddow || pieceShadow.fits)
    readonly property int cornerRows: Math.min(Math.ceil(Math.max(0, k.radius)), Math.floor(height / 2))

    // Renders the gradient at the panel's size (nothing while it has none) and loads it again.
    function reDraw() {
        if (k.width <= 0 || k.height <= 0)
            return
        KtApplication.makeGradient(k.width, k.height, root.direction, String(root.gradientStartColor),
                                   String(root.gradientStopColor), true, root.baseId)
        // Through the empty source, so that the unchanged address loads the new image.
        bgFill.source = ""
        bgFill.source = "image://gradients/" + root.baseId
    }

    onGradientStartColorChanged: root.reDraw()
    onGradientStopColorChanged: root.reDraw()
    onVisibleChanged: root.reDraw()

    // The rounded panel. Drawn in pieces, only its corner rows are shown (below); otherwise with the
    // shadow on, the shadow effect draws it (once, over its shadow).
    Rectangle {
        id: k
        anchors.fill: parent
        color: Colors.transparent
        radius: 20
        clip: false
        visible: !root.dropShaddow && !root.inPieces

        Connections {
            target: Globals
            function onThemeChanged() { root.reDraw() }
        }

        Image {
            id: bgFill
            anchors.fill: parent
            cache: false
            Component.onCompleted: root.reDraw()
        }

        Rectangle {
            id: mask
            anchors.fill: parent
            color: Colors.white
            radius: k.radius
        }

        KtOpacityMask {
            anchors.fill: mask
            source: bgFill
            maskSource: mask
            cached: false
        }
    }

    KtShadowEffect {
        id: shadowEffect
        anchors.fill: k
        source: root.dropShaddow && !root.inPieces ? k : null
        // Kept until the panel changes: a panel beside a flicked list would blur it at every frame.
        cached: true
        enabled: root.dropShaddow && !root.inPieces
        visible: enabled
        shadowEnabled: true
        shadowColor: Colors.shadowColor25
        shadowBlur: 0.25
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 6
    }

    KtRectShadow {
        id: pieceShadow
        anchors.fill: parent
        visible: root.dropShaddow && root.inPieces
        radius: k.radius
        shadowColor: shadowEffect.shadowColor
        shadowBlur: shadowEffect.shadowBlur
        shadowHorizontalOffset: shadowEffect.shadowHorizontalOffset
        shadowVerticalOffset: shadowEffect.shadowVerticalOffset
    }

    // The rows between the corners: the image's gradient drawn as the image is made, over the rows of
    // the turned panel's bounding box (a little larger, so that its edges stay outside), turned back.
    Item {
        y: root.cornerRows
        width: root.width
        height: root.height - 2 * root.cornerRows
        clip: true
        visible: root.inPieces

        Rectangle {
            id: middleRows
            readonly property real turn: root.direction * Math.PI / 180
            readonly property real boxWidth: Math.abs(root.width * Math.cos(turn)) + Math.abs(root.height * Math.sin(turn))
            readonly property real boxHeight: Math.abs(root.width * Math.sin(turn)) + Math.abs(root.height * Math.cos(turn))
            readonly property real pad: 2
            width: boxWidth + 2 * pad
            height: boxHeight + 2 * pad
            x: (root.width - width) / 2
            y: (root.height - height) / 2 - root.cornerRows
            rotation: root.direction
            antialiasing: false
            gradient: Gradient {
                GradientStop { position: middleRows.pad / middleRows.height; color: root.gradientStartColor }
                GradientStop { position: 1 - middleRows.pad / middleRows.height; color: root.gradientStopColor }
            }
        }
    }

    // The rows of the corners, from the rounded panel.
    Repeater {
        model: root.inPieces && root.cornerRows > 0 ? 2 : 0

        ShaderEffectSource {
            required property int index
            sourceItem: k
            y: index === 0 ? 0 : root.height - root.cornerRows
            width: root.width
            height: root.cornerRows
            sourceRect: Qt.rect(0, y, width, height)
            smooth: false
        }
    }
}
