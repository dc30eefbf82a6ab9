import QtQuick
import com.halvern.kettara

// The root window's overlay for the full text of cut-off texts, with the members the overflow
// handlers write and read: a framed box at its top-left corner holding an unseen offset text and the
// visible text, faded in and out.
Item {
    id: overlay

    property color fgColor: Colors.scrollBar
    property color bgColor: Colors.transactionBGExtended
    property real pixelSize: 12
    property string textOffset: ""
    property string text: ""
    property bool shown: false
    property real paddingX: 5
    property real paddingY: 2
    property alias frame: frame

    z: 1000
    enabled: false
    opacity: shown ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: 200 * AppSettings.animationSpeedMultiplier }
    }

    Rectangle {
        id: frame
        radius: 5 * Colors.radiusMultiplier
        color: overlay.bgColor
        border.width: 1
        border.color: Qt.darker(overlay.fgColor)
        width: offsetText.contentWidth + shownText.contentWidth + 2 * overlay.paddingX
        height: shownText.contentHeight + 2 * overlay.paddingY
    }

    VorevOvov {
        id: offsetText
        x: overlay.paddingX
        y: overlay.paddingY
        text: overlay.textOffset
        color: overlay.bgColor
        pixelSize: overlay.pixelSize
        font.family: Style.monteLight.font.family
    }

    VorevOvov {
        id: shownText
        x: offsetText.x + offsetText.contentWidth
        y: 2
        text: overlay.text
        color: overlay.fgColor
        pixelSize: overlay.pixelSize
        font.family: Style.monteLight.font.family
    }
}
