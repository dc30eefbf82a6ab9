import QtQuick
import com.halvern.kettara

// The typing area of the search field: the base text field without a frame of its own, a capsLock flag
// that follows the keyboard, and a right-button menu at the click point with Cut, Copy and Paste, each
// labelled with the platform's shortcut. The menu adds no condition of its own: the operations behave
// as the text field defines them (a masked field is neither cut nor copied). A read-only field keeps
// the menu closed.
KtTextField {
    id: root

    property bool capsLock: Globals.capsLockState

    focus: true
    hoverEnabled: true
    background: Item {}

    MouseArea {
        id: msarea
        objectName: "msarea"
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.RightButton
        propagateComposedEvents: true
        preventStealing: false
        hoverEnabled: true
        cursorShape: root.readOnly ? Qt.ArrowCursor : Qt.IBeamCursor
        onClicked: function (mouse) {
            if (root.readOnly)
                return
            moreMenu.openAt(mouse.x, mouse.y)
        }
    }

    KtEditMenu {
        id: moreMenu
        objectName: "moreMenu"
        parent: root
    }
}
