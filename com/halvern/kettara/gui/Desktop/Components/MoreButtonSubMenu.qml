import QtQuick
import com.halvern.kettara

// A menu entry that opens a cascading menu of the entries declared inside it beside its row, to the
// right or, with opensLeft, to the left (its arrow on that side). The menu opens on a click, or once
// the pointer has rested on the row for 300 ms; it closes 300 ms after the pointer left the row for a
// place outside the menu, 300 ms after closeSubMenu() unless the pointer is back by then, and at once
// when the entry is hidden (as when the host menu closes).
MoreButtonMenuButton {
    id: osnova

    property bool opensLeft: false
    property bool opensUp: false
    default property alias contents: columnLayout.children
    // Held for callers.
    property int leftMargin: 18
    property color backColor: rectangleMoreButtonBg.color
    property color backColorHover: Colors.menuMouseHover
    property bool loadOwer: false

    readonly property bool _overPopup: popUPmouseArea.containsMouse

    function closeSubMenu() {
        debounceTimer.restart()
    }

    function _debounce() {
        if (!popup.visible)
            debounceTimer.restart()
        else if (osnova._overPopup || osnova.containsMouse)
            debounceTimer.stop()
        else
            debounceTimer.restart()
    }

    leftOffset: 9
    rightIcon: true
    text: ""
    bgColor: rectangleMoreButtonBg.color
    bgColorHover: Colors.menuMouseHover
    opensToTheLeft: opensLeft

    onClicked: {
        if (osnova.enabled)
            popup.open()
    }
    onContainsMouseChanged: osnova._debounce()
    onVisibleChanged: {
        if (!osnova.visible && popup.visible)
            popup.close()
    }

    Timer {
        id: debounceTimer
        objectName: "debounceTimer"
        interval: 300
        repeat: false
        running: false
        onTriggered: {
            if (!popup.visible && osnova.containsMouse && osnova.enabled)
                popup.open()
            else if (!osnova.containsMouse && !osnova._overPopup)
                popup.close()
        }
    }

    KtQuickPopup {
        id: popup
        objectName: "popup"

        padding: 0
        background: Item {}
        visible: false
        scale: Globals.scaleRatio
        transformOrigin: Item.TopLeft
        width: rectangleMoreButtonBg.width
        height: rectangleMoreButtonBg.height
        // Beside the row, whose children span the host column.
        x: (osnova.opensLeft ? -0.95 : 0.95) * osnova.childrenRect.width
        y: -osnova.height - 5

        Rectangle {
            id: rectangleMoreButtonBg
            objectName: "rectangleMoreButtonBg"
            radius: 5
            color: Colors.transaprentMenu
            border.width: 0
            width: columnLayout.width + 2 * border.width
            height: columnLayout.implicitHeight + 2 * radius
            anchors.top: osnova.opensUp ? undefined : parent.top
            anchors.topMargin: osnova.opensUp ? 0 : osnova.height + 4
            anchors.bottom: osnova.opensUp ? parent.bottom : undefined
            anchors.bottomMargin: osnova.opensUp ? osnova.height : 0

            MouseArea {
                id: popUPmouseArea
                objectName: "popUPmouseArea"
                anchors.fill: parent
                anchors.margins: 0
                hoverEnabled: true

                Column {
                    id: columnLayout
                    objectName: "columnLayout"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    spacing: 0
                    padding: 0
                }
            }
        }

        KtShadowEffect {
            anchors.fill: rectangleMoreButtonBg
            source: rectangleMoreButtonBg
            z: -1
            shadowEnabled: true
            shadowColor: Colors.shadowColor10
            shadowHorizontalOffset: 0
            shadowVerticalOffset: 4
            shadowBlur: 0.5
        }
    }
}
