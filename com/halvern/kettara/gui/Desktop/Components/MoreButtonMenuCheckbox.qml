import QtQuick
import com.halvern.kettara

// A checkable menu entry: a plain label and a switch at the row's right end, on a square fill as wide
// as the menu's column (the entry's parent). The whole row, the switch included, is KtButton's click
// area, laid over the switch: each click that KtButton lets through flips checked once.
KtButton {
    id: root

    property string text: "A button"
    property real leftOffset: 10
    property color bgColor: Colors.transparent
    property color bgColorHover: Colors.portfolioItemHovered
    property alias checked: chkBox.checked

    implicitWidth: Math.max(70, buttonText.width + 2 * leftOffset + chkBox.width)
    implicitHeight: buttonText.height + 10
    height: implicitHeight
    mouseOverrideWidth: bgFill.width

    onClicked: chkBox.checked = !chkBox.checked

    Rectangle {
        id: bgFill
        objectName: "bgFill"
        width: root.parent ? root.parent.width : root.width
        height: root.height
        color: root.containsMouse ? root.bgColorHover : root.bgColor
    }

    VorevOvov {
        id: buttonText
        objectName: "buttonText"
        anchors.left: parent.left
        anchors.leftMargin: root.leftOffset
        anchors.verticalCenter: parent.verticalCenter
        pixelSize: 12
        color: Colors.white
        textFormat: Text.PlainText
        text: root.text
    }

    CustomCheckbox {
        id: chkBox
        objectName: "chkBox"
        labelSize: 10
        leftPadding: 5
        rightPadding: 0
        opacity: 0.8
        x: bgFill.x + bgFill.width - root.leftOffset - width
        anchors.verticalCenter: parent.verticalCenter
    }
}
