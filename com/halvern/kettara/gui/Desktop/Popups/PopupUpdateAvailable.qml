import QtQuick
import com.halvern.kettara

// The offer of a newer release (popup id "updateAvailable"): the release notes (query.notes, one
// text per line, already escaped by the caller) joined with line breaks as rich text in a scroll area
// at most 500 high, the first link in the theme's link colour, and the confirm / cancel pair; the
// confirm hands the query to the caller.
KtPopup {
    id: popup

    property string queryNotesJoined: ""
    // What the notes show: the first link drawn in the link colour.
    readonly property string notesText: queryNotesJoined.replace("<a", "<a style=\"color: " + String(Colors.menuMouseHover) + "\"")

    function joinNotes() {
        var notes = popup.query && popup.query.notes ? popup.query.notes : []
        var lines = []
        for (var i = 0; i < notes.length; ++i)
            lines.push(String(notes[i]))
        popup.queryNotesJoined = lines.join("<br/>")
    }

    onVisibleChanged: {
        if (popup.visible)
            popup.joinNotes()
    }

    Component.onCompleted: Globals.popupAvailable("updateAvailable", popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Update available")
        inverted: popup.inverted
    }

    KtScrollView {
        id: body
        objectName: "notesView"
        width: popup.popupWidth * 0.9
        height: Math.min(queryNotes.height, 500)
        contentHeight: queryNotes.height
        contentWidth: queryNotes.width
        clip: true
        z: 2
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter

        KtTextEdit {
            id: queryNotes
            objectName: "queryNotes"
            font.pixelSize: 16 * Globals.pixelScaleFactor
            color: Colors.white
            wrapMode: Text.WordWrap
            width: queryNotes.implicitHeight > 500 ? body.width - 5 : body.width
            selectByMouse: true
            readOnly: true
            textFormat: Text.RichText
            text: popup.notesText
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        topOffset: 0
        anchors.top: body.bottom

        PopupStandardButtonWithCancel {
            id: answer
            popupRoot: popup
            btnText: popup.okButtonText !== "" ? popup.okButtonText : qsTr("Confirm")
            btnCancelText: qsTr("Cancel")
            visible: !popup.noButtons
            onClicked: popup.actionConfirm(popup.query)
            Component.onCompleted: popup.onReturn = answer.forceClick
        }
    }
}
