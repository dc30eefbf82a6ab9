import QtQuick
import com.halvern.kettara

// A status icon of a wallet card or row: a tinted icon of `size` design pixels (cut to whole pixels)
// with a hover area and a tooltip above it; `clicked` reports a left click. Centred in its row unless
// atTop.
Image {
    id: icon

    property string iconName: ""
    property color tint: Colors.white
    property real size: 16
    property string tip: ""
    property bool atTop: false
    readonly property alias hovered: ma.containsMouse
    readonly property alias tooltip: tt

    signal clicked()

    source: "image://icons/" + iconName + "#" + tint
    sourceSize.width: Math.trunc(size * Globals.pixelScaleFactor)
    sourceSize.height: Math.trunc(size * Globals.pixelScaleFactor)
    anchors.verticalCenter: atTop || !parent ? undefined : parent.verticalCenter

    MakeClickable {
        id: ma
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: icon.clicked()
    }

    KtTooltip {
        id: tt
        anchorTo: icon
        direction: topDirection
        showCondition: ma.containsMouse
        context: icon.tip
    }
}
