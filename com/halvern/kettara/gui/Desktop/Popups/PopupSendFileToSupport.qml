import QtQuick
import com.halvern.kettara

// The debug-log upload (popup id "upload"): a ticket number the support team gave and an optional
// description. "Submit" first asks the backend whether the ticket exists (nothing of the log goes
// with that), and only after a yes sends the run's log; the outcome shows in an alert once this popup
// has gone. The popup names the file and its size before anything is sent.
KtPopup {
    id: root

    popupWidth: 600

    // The log file as the popup last read it: {path, size}.
    property var _logFile: ({ "path": "", "size": 0 })
    // The texts typed, kept between openings (the fields empty themselves as they show).
    property string _ticketText: ""
    property string _descText: ""

    Component.onCompleted: Globals.popupAvailable("upload", root)
    // The show takes the focus for the popup as it ends: the ticket field takes it back.
    onFullyShown: ticket.forceFocus()
    onVisibleChanged: {
        if (visible)
            Qt.callLater(root._restoreTexts)
    }

    function popupInit() {
        root._logFile = KtApplication.debugLogFileInfo()
        ticket.hideBadInput()
        ticket.forceFocus()
    }

    function _restoreTexts() {
        ticket.value = root._ticketText
        desc.value = root._descText
    }

    function beforeHide() {
        root._ticketText = ticket.value
        root._descText = desc.value
        return true
    }

    // The ticket as typed, less one "#" at its very start; nothing else is trimmed.
    function ticketId(text) {
        return String(text).replace(/^#/, "")
    }

    function fileLine() {
        if (!root._logFile || String(root._logFile.path) === "")
            return qsTr("Nothing has been logged in this run yet.")
        var kb = Math.ceil(Number(root._logFile.size) / 1024)
        return qsTr("The file %1 (%2 KB) is sent with your ticket number and description.")
            .arg(root._logFile.path).arg(kb)
    }

    function submit() {
        okButton.busy = true
        okButton.btnDisabled = true
        root.closable = false
        var id = root.ticketId(ticket.value)
        if (id === "") {
            ticket.showBadInput(qsTr("If you don't have a ticket number, contact support first."))
            okButton.busy = false
            okButton.btnDisabled = false
            root.closable = true
            return
        }
        ticket.hideBadInput()
        KtApplication.submitDebugLog(id, desc.value, true)
    }

    function uploadErrorText(err) {
        switch (err) {
        case KtInfo.EC_FILE_INVALID:
            return qsTr("Corrupted log file.")
        case KtInfo.EC_WRONG_CHECKSUM:
            return qsTr("Error submitting log file.")
        case KtInfo.EC_WRONG_LENGTH:
            return qsTr("Error submitting log. File is too long. Please use external file hosting provider.")
        default:
            return qsTr("Unknown error. Please try again later.")
        }
    }

    function ticketLink(id) {
        return "<a href=\"" + Globals.supportHost + "/support/tickets/" + encodeURIComponent(id) + "\">"
            + qsTr("Click here to open your ticket") + "</a>"
    }

    function answered(err, id, testOnly) {
        okButton.busy = false
        okButton.btnDisabled = false
        root.closable = true
        if (testOnly) {
            if (err === KtInfo.EC_NO_ERROR) {
                root._logFile = KtApplication.debugLogFileInfo()
                KtApplication.submitDebugLog(id, desc.value, false)
            } else if (err === KtInfo.EC_BAD_CURRENCY) {
                ticket.showBadInput(qsTr("Ticket number not found."))
            }
            return
        }
        ticket.hideBadInput()
        var titleText = qsTr("ERROR")
        var bodyText = root.uploadErrorText(err)
        if (err === KtInfo.EC_NO_ERROR) {
            titleText = qsTr("SUCCESS")
            bodyText = qsTr("Your log was submitted successfully.<br><br>%1").arg(root.ticketLink(id))
        }
        root.hide(function() {
            Globals.popupAlert({ "titleText": titleText, "bodyText": bodyText })
        })
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width * 0.8)
        titleText: qsTr("Submit log file")
        inverted: root.inverted
    }

    Column {
        id: mainWin
        objectName: "mainWin"
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.popupWidth * 0.8
        spacing: 20

        VorevOvov {
            width: mainWin.width
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            pixelSize: 15
            text: qsTr("This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!")
        }

        VorevOvov {
            id: fileText
            objectName: "fileText"
            width: mainWin.width
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            pixelSize: 13
            color: Colors.textlowkey
            text: root.fileLine()
        }

        Item { width: mainWin.width; height: 1 }

        MobileInput {
            id: ticket
            objectName: "ticketField"
            width: mainWin.width
            height: err ? 45 : 33
            inputPrompt: qsTr("Ticket number:")
            placeholder: qsTr("Enter your ticket number here")
        }

        Item { width: mainWin.width; height: 1 }

        MobileInput {
            id: desc
            objectName: "descField"
            width: mainWin.width
            height: err ? 45 : 33
            inputPrompt: qsTr("Description (optional):")
            placeholder: qsTr("Enter problem description here")
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: root
        anchors.top: mainWin.bottom
        anchors.topMargin: 45

        PopupStandardButtonWithCancel {
            id: okButton
            objectName: "okButton"
            popupRoot: root
            btnText: qsTr("Submit")
            btnCancelText: qsTr("Close")
            busy: false
            onClicked: root.submit()

            Connections {
                target: KtApplication
                function onDebugLogSubmitted(err, ticketId, testOnly) { root.answered(err, ticketId, testOnly) }
            }
        }
    }
}
