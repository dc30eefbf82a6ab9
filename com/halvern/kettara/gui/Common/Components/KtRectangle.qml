import QtQuick
import com.halvern.kettara

// A rectangle whose rounded outline can be painted with a gradient: while borderGradient is set, a
// ring of borderWidth pixels along the outline shows the gradient over the rectangle's own fill and
// border.
Rectangle {
    id: root

    property Gradient borderGradient: null
    property int borderWidth: 0

    Loader {
        anchors.fill: parent
        // A ring of no width shows nothing: none is made (a list of pictures holds one per row).
        active: root.borderGradient !== null && root.borderWidth > 0
        sourceComponent: Item {
            Rectangle {
                id: borderFill
                anchors.fill: parent
                radius: root.radius
                gradient: root.borderGradient
                visible: false
            }
            // Only the border line is opaque: it is the ring through which the gradient shows.
            Rectangle {
                id: mask
                anchors.fill: parent
                radius: root.radius
                color: "transparent"
                border.width: root.borderWidth
                visible: false
            }
            KtOpacityMask {
                anchors.fill: parent
                source: borderFill
                maskSource: mask
            }
        }
    }
}
