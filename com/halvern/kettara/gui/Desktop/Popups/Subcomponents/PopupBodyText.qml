import QtQuick
import com.halvern.kettara

// The rich body text of the generic popups: every link drawn in the accent colour, the pointing hand
// over a link, and an activated link opened through popupRoot.openLink (web and mail addresses only).
// Callers escape outside text with Globals.filterHTMLUserInput.
VorevOvov {
    id: body

    property KtPopup popupRoot: null
    property string bodyText: ""

    text: String(bodyText).split("<a ").join("<a style=\"color: " + String(Colors.menuMouseHover) + "\" ")
    wrapMode: Text.Wrap
    textFormat: Text.RichText
    horizontalAlignment: Text.AlignHCenter
    onLinkActivated: function(link) {
        if (body.popupRoot)
            body.popupRoot.openLink(link)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: body.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
