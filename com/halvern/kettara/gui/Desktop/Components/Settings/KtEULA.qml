import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The licence agreement page: the read-only rich text in a scroll view that holds the keyboard focus
// from the start, so Up, Down, Page Up and Page Down scroll it at once.
Item {
    id: root

    property alias text: eulaText.text

    // Gives the scroll view the keyboard focus and hands it back.
    function init() {
        mainBody.forceActiveFocus()
        return mainBody
    }

    anchors.fill: parent
    anchors.margins: 10
    KeyNavigation.down: init()
    KeyNavigation.up: init()
    KeyNavigation.right: init()

    KtScrollView {
        id: mainBody
        objectName: "mainBody"
        width: root.width
        height: root.height
        clip: true
        contentWidth: root.width - 10
        contentHeight: eulaText.height
        anchors.horizontalCenter: parent.horizontalCenter

        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_PageDown) {
                T.ScrollBar.vertical.increase()
                event.accepted = true
            } else if (event.key === Qt.Key_PageUp) {
                T.ScrollBar.vertical.decrease()
                event.accepted = true
            }
        }

        KtTextEdit {
            id: eulaText
            objectName: "eulaText"
            font.pixelSize: 12 * Globals.pixelScaleFactor
            color: Colors.white
            wrapMode: Text.WordWrap
            width: mainBody.contentWidth
            selectByMouse: true
            readOnly: true
            text: Globals.eula
        }
    }
}
