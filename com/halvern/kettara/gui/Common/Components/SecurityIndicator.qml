import QtQuick
import com.halvern.kettara

// A badge marking a method as secure (check on green) or not (warning on red), with a bold caption.
Item {
    id: root

    property alias text: textLabel.text
    property bool secure: false

    height: iconBackground.height
    width: iconBackground.width + 10 + textLabel.width

    Rectangle {
        id: iconBackground
        width: 30
        height: 30
        radius: height / 2
        color: root.secure ? Colors.green : Colors.red

        Text {
            id: icon
            // Both icon faces share one family: the solid face is the one of its weight.
            font.family: Style.faSolid.font.family
            font.weight: Style.faSolid.font.weight
            font.styleName: Style.faSolid.font.styleName
            font.pixelSize: Math.trunc(15 * Globals.pixelScaleFactor)
            text: root.secure ? "\uf058" : "\uf071"
            color: "#ffffff"
            anchors.centerIn: parent
        }
    }

    VorevOvov {
        id: textLabel
        wrapMode: Text.Wrap
        color: Colors.white
        anchors.right: root.right
        anchors.top: iconBackground.top
        anchors.verticalCenter: iconBackground.verticalCenter
        height: 30
        verticalAlignment: Qt.AlignVCenter
        pixelSize: 18
        font.bold: true
    }
}
