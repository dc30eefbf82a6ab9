import QtQuick
import com.halvern.kettara

// A pill-shaped label: an optional icon glyph and a rich text, centred on a background whose corners
// are half its height. clicked belongs to the interface for its users; the label never emits it.
Rectangle {
    id: label

    property real heightPadding: 7.5
    property real widthPadding: 50
    property string labelText: ""
    property string iconText: ""
    property color bgColor: "black"
    property color fgColor: Colors.white
    property string iconFont: Style.faSolid.name
    property string btnTextFont: Style.monte.name
    property int pointSize: 9

    signal clicked()

    width: labelContainer.width + widthPadding
    height: labelContainer.height + heightPadding
    radius: height / 2
    color: bgColor

    Item {
        id: labelContainer
        anchors.centerIn: parent
        width: buttonText.width + 10
        height: buttonText.height

        Text {
            id: buttonText
            anchors.centerIn: parent
            text: Globals.getFontedString(label.iconFont, label.iconText) + label.labelText
            textFormat: Text.RichText
            verticalAlignment: Text.AlignVCenter
            color: label.fgColor
            font.family: label.btnTextFont
            font.pixelSize: Math.trunc(label.pointSize * Globals.pixelScaleFactor) || 0
        }
    }
}
