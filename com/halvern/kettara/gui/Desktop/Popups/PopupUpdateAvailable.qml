import QtQuick
import com.halvern.kettara

// The offer of a newer release (popup id "updateAvailable"): the release notes (query.notes, one
// text per line, already escaped by the caller) as rich text in a scroll area at most 500 high, and
// the confirm / cancel pair; the confirm hands the query to the caller.
KtPopup {
    id: popup

    readonly property string notesText: {
        var notes = popup.query && popup.query.notes ? popup.query.notes : []
        var lines = []
        for (var i = 0; i < notes.length; ++i)
            lines.push(String(notes[i]))
        return lines.join("<br/>")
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
        id: scroll
        width: parent.width / 1.2
        height: Math.min(500, notes.height)
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        contentHeight: notes.height
        clip: true

        PopupBodyText {
            id: notes
            popupRoot: popup
            bodyText: popup.notesText
            width: scroll.width - 20
            color: Colors.white
            pixelSize: 16
        }
    }

    PopupFooter {
        popupRoot: popup
        anchors.top: scroll.bottom

        PopupStandardButtonWithCancel {
            id: answer
            popupRoot: popup
            btnText: popup.okButtonText
            btnCancelText: popup.cancelButtonText
            visible: !popup.noButtons
            onClicked: popup.actionConfirm(popup.query)
            Component.onCompleted: popup.onReturn = answer.forceClick
        }
    }
}
