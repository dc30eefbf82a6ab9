import QtQuick
import com.halvern.kettara

// One entry of a drop-down or context menu: a label indented by leftOffset, a rounded highlight in
// bgColorHover under the pointer that spans the menu's column (the entry's parent), and activated on
// a click that KtButton's rule lets through. bgColor and fgColor are kept for callers only.
KtButton {
    id: root

    property string text: "A button"
    property real leftOffset: 0
    property color bgColorHover: Colors.menuMouseHover
    property color bgColor: Colors.transparent
    property color fgColor: label.color

    readonly property real _rowWidth: parent ? parent.width : width

    signal activated()

    color: Colors.transparent
    height: label.height + 10
    implicitHeight: label.height + 10
    implicitWidth: Math.max(100, label.width + leftOffset + 15)
    mouseOverrideWidth: _rowWidth

    onClicked: root.activated()

    Rectangle {
        id: highlight
        width: root._rowWidth
        height: root.height
        radius: 5
        color: root.bgColorHover
        visible: root.containsMouse
    }

    VorevOvov {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: root.leftOffset
        anchors.verticalCenter: parent.verticalCenter
        pixelSize: 12
        textFormat: Text.RichText
        text: root.text
        color: root.btnDisabled ? Colors.whiteDisabled
                                : (root.containsMouse ? Colors.activeMenuColor : Colors.amount)
    }
}
