import QtQuick
import com.halvern.kettara

// One entry of a drop-down or context menu: a rich-text label indented by leftOffset, an optional
// arrow at the side a cascading menu opens to, and a rounded fill that spans the menu's column (the
// entry's parent) under the pointer, or always in Colors.sideMenuBG while forceBackgroundColor is set.
// Clicks arrive through KtButton's rule (never while btnDisabled or while popups are being shown or
// hidden) as activated(); the pointer entering and leaving the row gives mouseOver() and mouseOut().
// bgColor and fgColor are kept for hosts only: the entry draws neither.
KtButton {
    id: root

    property string text: "A button"
    property real leftOffset: 0
    property bool rightIcon: false
    property color iconColor: Colors.network
    property int iconHeight: 13
    property int iconWidth: 7
    property bool opensToTheLeft: false
    property bool forceBackgroundColor: false
    property color bgColorHover: Colors.menuMouseHover
    property color bgColor: Colors.transparent
    property color fgColor: buttonText.color

    signal activated()
    signal mouseOver()
    signal mouseOut()

    implicitWidth: Math.max(100, buttonText.width + leftOffset + 15 + (rightIcon ? iconWidth + leftOffset + 15 : 0))
    implicitHeight: buttonText.height + 10
    height: implicitHeight
    opacity: 1
    mouseOverrideWidth: bgFill.width

    onClicked: root.activated()
    onContainsMouseChanged: {
        if (root.containsMouse)
            root.mouseOver()
        else
            root.mouseOut()
    }

    Rectangle {
        id: bgFill
        objectName: "bgFill"
        width: root.parent ? root.parent.width : root.width
        height: root.height
        radius: 5
        visible: root.containsMouse || root.forceBackgroundColor
        color: root.forceBackgroundColor ? Colors.sideMenuBG : root.bgColorHover
    }

    VorevOvov {
        id: buttonText
        objectName: "buttonText"
        anchors.left: parent.left
        // An arrow on the left (a menu that opens to the left) keeps the label clear of it.
        anchors.leftMargin: root.rightIcon && root.opensToTheLeft ? Math.max(root.leftOffset, 9 + root.iconWidth)
                                                                  : root.leftOffset
        anchors.verticalCenter: parent.verticalCenter
        pixelSize: 12
        textFormat: Text.RichText
        text: root.text
        color: root.btnDisabled ? Colors.whiteDisabled
                                : (root.containsMouse ? Colors.activeMenuColor : Colors.amount)
    }

    // The icon file points left; turned over, it points right.
    Image {
        id: rightButtonText
        objectName: "rightButtonText"
        visible: root.rightIcon
        width: root.iconWidth
        height: root.iconHeight
        sourceSize.width: root.iconWidth
        sourceSize.height: root.iconHeight
        y: buttonText.y
        x: root.opensToTheLeft ? bgFill.x + 5 : bgFill.x + bgFill.width - 10 - width
        rotation: root.opensToTheLeft ? 0 : 180
        source: root.rightIcon ? "image://icons/arrow#" + String(root.iconColor) : ""
    }
}
