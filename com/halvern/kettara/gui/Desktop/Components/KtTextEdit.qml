import QtQuick
import com.halvern.kettara

// A read-only, selectable view of formatted text: the pointing hand over links, a clicked link handed
// to the desktop through LinkOpener (web and mail links only), and a right-button menu at the pointer
// with Copy (and, where enabled, Cut above it and Paste below). Outside text shown here must come
// escaped: the view renders what it is given as rich text.
TextEdit {
    id: root

    property bool bold: false
    property bool thin: false
    property bool enableCopy: true
    property bool enableCut: false
    property bool enablePaste: false
    property bool isEmpty: length === 0

    width: parent ? parent.width : 0
    text: ""
    color: Colors.black
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    textFormat: Text.RichText
    readOnly: true
    selectByMouse: true
    font.pixelSize: Math.trunc(18 * Globals.pixelScaleFactor)
    font.bold: bold

    onLinkActivated: function (link) {
        LinkOpener.open(link)
    }

    MouseArea {
        id: msarea
        objectName: "msarea"
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.RightButton
        propagateComposedEvents: true
        preventStealing: false
        hoverEnabled: true
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor
                                             : (root.readOnly ? Qt.ArrowCursor : Qt.IBeamCursor)
        onClicked: moreMenu.openAt(mouseX, mouseY)
    }

    KtEditMenu {
        id: moreMenu
        objectName: "moreMenu"
        parent: root
        panelColor: Colors.popup
        panelBorderColor: Colors.inputBorder
        entryColor: Colors.transparent
        entryHoverColor: Colors.bg
        showCut: root.enableCut
        showCopy: root.enableCopy
        showPaste: root.enablePaste
    }
}
