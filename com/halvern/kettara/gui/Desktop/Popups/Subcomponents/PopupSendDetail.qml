import QtQuick
import com.halvern.kettara

// One labelled entry of the transaction details: a bold heading, a value that may hold rich text and
// an optional plain second line, all centred and wrapping inside long words. On an inverted card,
// whose background is the theme's text colour, the texts take the card's usual background colour.
Column {
    id: popupSendDetail

    property string title: ""
    property alias value: valueText.text
    property alias subtext: subtextText.text
    property bool inverted: false
    property bool showDvopicje: true
    readonly property color textColor: inverted ? Colors.popup : Colors.white

    width: parent ? parent.width : 0
    spacing: 0

    VorevOvov {
        id: titleText
        width: popupSendDetail.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        color: popupSendDetail.textColor
        pixelSize: 18
        font.bold: true
        text: popupSendDetail.showDvopicje ? popupSendDetail.title + ":" : popupSendDetail.title
    }

    VorevOvov {
        id: valueText
        width: popupSendDetail.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.RichText
        color: popupSendDetail.textColor
        pixelSize: 18
    }

    VorevOvov {
        id: subtextText
        width: popupSendDetail.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        color: popupSendDetail.textColor
        pixelSize: 18
        visible: text !== ""
    }
}
