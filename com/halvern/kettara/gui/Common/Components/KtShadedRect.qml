import QtQuick
import com.halvern.kettara

// A plain rectangle with a soft shadow below it, the panel of list delegates, menus and tab buttons.
// The shadow effect draws the rectangle over its shadow and keeps the result until something of
// either changes.
Item {
    id: root

    property alias color: rect.color
    property alias radius: rect.radius
    property alias border: rect.border
    property alias shadowColor: shadow.shadowColor
    property alias shadowVerticalOffset: shadow.shadowVerticalOffset
    property bool shadowEnabled: true

    Rectangle {
        id: rect
        width: root.width
        height: root.height
        visible: false
    }

    KtShadowEffect {
        id: shadow
        anchors.fill: rect
        source: rect
        cached: true
        shadowEnabled: root.shadowEnabled
        shadowColor: Colors.shadowColor10
        shadowBlur: 0.5
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
    }
}
