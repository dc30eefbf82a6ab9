import QtQuick
import com.halvern.kettara

// The pill-shaped action button: an optional icon glyph, a rich text and a busy spinner, centred on a
// background that lightens while hovered. Its body is a KtButton, whose activation rule decides when
// clicked is emitted. The root is 50 high and as wide as the pill. Properties marked "no effect" are
// part of the interface only: callers set them, nothing reads them.
Item {
    id: fakeRoot

    property real heightPadding: 15
    property real widthPadding: 60
    property string btnText: qsTr("SEND")
    property string iconText: "\uf1d8"
    property color bgColorGradTop: "black"                  // no effect
    property color bgColorGradBottom: bgColorGradTop       // no effect
    property color fgColor: Colors.black
    property color textColor: iconColor                     // no effect: the text takes color
    property bool colorDisabled: true                       // no effect
    property string iconFont: Style.faSolid.name
    property string btnTextFont: Style.monte.name           // no effect: the text is MonteMedium
    property color iconColor: fgColor
    property alias fontRef: buttonText.font
    property real horizontalOffset: 0
    property alias radius: ktbutton.radius
    property int pointSize: 16                              // no effect
    property int iconPointSize: pointSize                   // no effect
    property real fixedWidth: -1
    property real iconSpacing: 0
    property alias disabledTooltip: ktbutton.disabledTooltip
    property alias disabledTooltipBelow: ktbutton.disabledTooltipBelow
    property alias btnDisabled: ktbutton.btnDisabled
    property alias mouseArea: ktbutton.mouseArea
    property bool containsMouse: mouseArea.containsMouse
    property alias clickable: ktbutton.clickable
    property alias border: ktbutton.border
    property color overrideBGColor: Colors.transparent
    property alias color: buttonText.color
    property bool busy: false

    readonly property bool _iconShown: iconText !== ""

    signal clicked()

    function forceClick() {
        ktbutton.forceClick()
    }

    width: ktbutton.width
    height: 50

    KtButton {
        id: ktbutton
        width: fakeRoot.fixedWidth > -1 ? fakeRoot.fixedWidth : textAndIcon.width + 10 + fakeRoot.widthPadding
        height: buttonText.contentHeight + fakeRoot.heightPadding
        color: temprect.color
        smooth: true
        antialiasing: true
        radius: 30
        border.width: 0
        border.color: Colors.buttonBorder
        onClicked: fakeRoot.clicked()

        // Holds the background colour only: Qt's lighter by 1.2 while hovered; a factor of 0 leaves
        // the colour as it is.
        Rectangle {
            id: temprect
            width: 0
            height: 0
            color: Qt.lighter(fakeRoot.overrideBGColor, ktbutton.mouseArea.containsMouse ? 1.2 : 0)
        }

        Item {
            id: textAndIcon
            height: ktbutton.height
            anchors.horizontalCenter: parent.horizontalCenter
            width: btnIcon.contentWidth + buttonText.contentWidth + 2 + fakeRoot.iconSpacing
                   + (fakeRoot.busy ? control.width * control.scale : 0)

            Text {
                id: btnIcon
                height: textAndIcon.height
                verticalAlignment: Text.AlignVCenter
                anchors.left: parent.left
                anchors.leftMargin: fakeRoot.horizontalOffset + 1 + fakeRoot.iconSpacing / 2
                // The icon font's two faces share one family name: the solid face is asked for by
                // its weight.
                font.family: fakeRoot.iconFont
                font.weight: fakeRoot.iconFont === Style.faSolid.font.family ? Style.faSolid.font.weight : Font.Normal
                font.pixelSize: Math.trunc(16 * Globals.pixelScaleFactor) || 0
                text: fakeRoot.iconText
                color: fakeRoot.iconColor
                visible: fakeRoot._iconShown
            }

            MonteMedium {
                id: buttonText
                text: fakeRoot.btnText
                textFormat: Text.RichText
                pixelSize: 16
                color: Colors.black
                height: textAndIcon.height
                verticalAlignment: Text.AlignVCenter
                anchors.left: fakeRoot._iconShown ? btnIcon.right : btnIcon.left
                anchors.leftMargin: fakeRoot._iconShown ? 3 + fakeRoot.iconSpacing / 2 : 0
            }

            KtBusyIndicator {
                id: control
                visible: fakeRoot.busy
                isBusy: fakeRoot.busy
                busyColor: buttonText.color
                size: 48
                z: 10000
                anchors.left: buttonText.right
                // The same gap after the text with or without an icon: flush against the text, the
                // ring's left dots run into the last letter.
                anchors.leftMargin: 3 + fakeRoot.iconSpacing / 2
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    DisabledIndicatorMaskable {
        id: mask
        z: 5
        maskSource: ktbutton
        visible: ktbutton.btnDisabled
    }
}
