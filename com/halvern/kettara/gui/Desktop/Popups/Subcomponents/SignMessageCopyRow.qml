import QtQuick
import com.halvern.kettara

// A 20-pixel row with a copy icon at its right: a click puts copyText on the clipboard and the
// tooltip (tooltipText) reads "Copied!" until the pointer next enters or leaves the icon.
Item {
    id: row

    property string copyText: ""
    property string tooltipText: ""
    property bool copied: false

    height: 20

    Image {
        id: icon
        objectName: "copyIcon"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 10
        width: 18 * Globals.pixelScaleFactor
        height: width
        sourceSize: Qt.size(width, height)
        source: "image://icons/copy#" + String(Colors.searchBarText)

        MakeClickable {
            id: copyMouse
            objectName: "copyMouse"
            onClicked: {
                KtApplication.clipboard = row.copyText
                row.copied = true
            }
            onContainsMouseChanged: row.copied = false
        }
        KtTooltip {
            objectName: "copyTooltip"
            anchorTo: copyMouse
            direction: topDirection
            showCondition: copyMouse.containsMouse
            context: row.copied ? qsTr("Copied!") : row.tooltipText
        }
    }
}
