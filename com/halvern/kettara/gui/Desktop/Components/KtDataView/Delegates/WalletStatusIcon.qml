import QtQuick
import com.halvern.kettara

// A status icon of a wallet card or row: a tinted icon of `size` design pixels (cut to whole pixels)
// with a hover area and a tooltip above it (made when first hovered); `clicked` reports a left click. Centred in its row unless
// atTop.
Image {
    id: icon

    property string iconName: ""
    property color tint: Colors.white
    property real size: 16
    property string tip: ""
    property bool atTop: false
    readonly property alias hovered: ma.containsMouse
    // Made when the icon is first hovered, and kept: a wallet list shows many icons and few tooltips.
    readonly property alias tooltip: icon._tooltip
    property var _tooltip: null

    signal clicked()

    source: "image://icons/" + iconName + "#" + String(tint)
    sourceSize.width: Math.trunc(size * Globals.pixelScaleFactor)
    sourceSize.height: Math.trunc(size * Globals.pixelScaleFactor)
    anchors.verticalCenter: atTop || !parent ? undefined : parent.verticalCenter

    MakeClickable {
        id: ma
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: icon.clicked()
        onContainsMouseChanged: {
            if (containsMouse && !icon._tooltip)
                icon._tooltip = tipComponent.createObject(icon)
        }
    }

    Component {
        id: tipComponent
        KtTooltip {
            anchorTo: icon
            direction: topDirection
            showCondition: ma.containsMouse
            context: icon.tip
        }
    }
}
