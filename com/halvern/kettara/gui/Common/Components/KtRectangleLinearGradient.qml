import QtQuick
import com.halvern.kettara

// A rounded panel filled with a linear gradient that the application renders into its image store
// under baseId (KtApplication.makeGradient, served by the "gradients" provider), with a drop shadow
// while dropShaddow is true. The gradient is drawn again when a colour changes, when the panel is
// shown or hidden, on Globals.themeChanged and when its image is created; a change of size alone
// stretches the last image. Panels of one baseId share one image: the last to draw decides it.
Item {
    id: root

    property alias radius: k.radius
    property string baseId: "5"
    property int direction: 45
    property bool dropShaddow: true
    property color gradientStartColor: Colors.gradientStartColor
    property color gradientStopColor: Colors.gradientStopColor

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

    // The panel. With the shadow on, the shadow effect draws it (once, over its shadow).
    Rectangle {
        id: k
        anchors.fill: parent
        color: Colors.transparent
        radius: 20
        clip: false
        visible: !root.dropShaddow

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
        anchors.fill: k
        source: k
        // Kept until the panel changes: a panel beside a flicked list would blur it at every frame.
        cached: true
        enabled: root.dropShaddow
        visible: root.dropShaddow
        shadowEnabled: true
        shadowColor: Colors.shadowColor25
        shadowBlur: 0.25
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 6
    }
}
