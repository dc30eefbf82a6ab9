import QtQuick
import com.halvern.kettara

// One entry of a collapsable menu: an icon and a title, highlighted while its user says it is active,
// a hover marker at the right edge and tooltips for a cut or hidden title. A click sends randID to
// Globals.deselectMenuItems, then emits clicked(); the entry never changes isActive itself.
Rectangle {
    id: entry

    property string title: ""
    property string icon: ""
    property string uid: ""
    property color textColor: Colors.menuTextWhite
    property bool isActive: false
    property string randID: ""
    property bool showText: true
    property bool hoverVisible: true
    property int iconWidth: 24
    property int iconHeight: 24

    signal clicked()

    color: Colors.transparent
    width: parent ? parent.width - 20 : 0
    height: 51

    KtShadedRect {
        width: entry.width
        height: entry.height
        radius: 0
        anchors.verticalCenter: parent.verticalCenter
        color: Colors.menuMouseHover
        visible: entry.isActive
    }

    Image {
        id: ikona
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        sourceSize.width: entry.iconWidth
        sourceSize.height: entry.iconHeight
        source: "image://icons/" + entry.icon + "#" + String(entry.isActive ? Colors.black : entry.textColor)
    }

    MonteMedium {
        id: titleTitleText
        text: entry.title
        textFormat: Text.PlainText
        pixelSize: 14
        anchors.left: ikona.right
        anchors.leftMargin: 20
        width: entry.width * 0.8 - ikona.implicitWidth
        height: 14 * Globals.pixelScaleFactor
        anchors.verticalCenter: ikona.verticalCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: entry.isActive ? Colors.black : entry.textColor
        visible: entry.showText
    }

    MakeClickable {
        id: ma
        target: entry
        cursorShape: Qt.PointingHandCursor
        enabled: entry.enabled
        onClicked: {
            Globals.deselectMenuItems(entry.randID)
            entry.clicked()
        }
    }

    KtTooltip {
        anchorTo: titleTitleText
        direction: rightDirection
        context: entry.title
        showCondition: ma.containsMouse && entry.enabled && entry.showText && titleTitleText.truncated
    }

    Rectangle {
        id: hoverMarker
        width: 3
        height: entry.height
        radius: 1
        anchors.right: parent.right
        anchors.rightMargin: 0
        anchors.verticalCenter: ikona.verticalCenter
        color: ma.containsMouse && entry.enabled ? Colors.menuMouseHover : Colors.transparent
        visible: entry.hoverVisible
    }

    KtTooltip {
        id: toolTip
        anchorTo: entry
        direction: rightDirection
        context: entry.title
        showCondition: ma.containsMouse && entry.enabled && !entry.showText
    }
}
