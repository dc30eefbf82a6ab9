import QtQuick
import com.halvern.kettara

// A one-line used-of-total label: "used unit  /  total unit", both figures in thousands with one
// decimal and unitKilo once either is above a thousand. The exact figures show in the tooltip overlay
// while the pointer is over them; a click on them emits clicked.
Item {
    id: root

    property int amtUsed: 0
    property int amtTotal: 0
    property string icon: ""
    property string unit: ""
    property string unitKilo: ""

    signal clicked()

    function _exact() {
        return root.amtUsed + " " + root.unit + "  /  " + root.amtTotal + " " + root.unit
    }

    width: cpuInfo.contentWidth + iconObject.contentWidth + 5
    height: cpuInfo.contentHeight

    VorevOvov {
        id: iconObject
        anchors.left: parent.left
        anchors.top: parent.top
        text: root.icon
        color: cpuInfo.color
        pixelSize: cpuInfo.pixelSize
    }

    VorevOvov {
        id: cpuInfo

        property string textGenerated: {
            if (root.amtUsed > 1000 || root.amtTotal > 1000)
                return (root.amtUsed / 1000).toFixed(1) + " " + root.unitKilo + "  /  "
                        + (root.amtTotal / 1000).toFixed(1) + " " + root.unitKilo
            return root._exact()
        }

        anchors.left: iconObject.right
        anchors.leftMargin: 9
        anchors.top: parent.top
        text: textGenerated
        textFormat: Text.PlainText
        color: Colors.primaryColor
        pixelSize: 14
    }

    OverflowHandler {
        id: cpuInfoOverflow
        target: cpuInfo
        text: root._exact() + "  " + qsTr("USED / TOTAL")
        pixelSize: 14
        cursorShape: Qt.PointingHandCursor
        z: 1500
        showCondition: containsMouse
        onClicked: root.clicked()
    }
}
