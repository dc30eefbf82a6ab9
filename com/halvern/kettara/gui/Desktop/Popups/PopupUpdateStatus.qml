import QtQuick
import com.halvern.kettara

// The progress of a program download (popup id "updateStatus"): "Downloading update..." over a bar
// fed by KtApplication.downloadPart; once everything has arrived "Preparing update..." for 10 s, then
// the confirm button is enabled. The cancel button cancels the download and hides the popup, also
// when the popup cannot be closed otherwise.
KtPopup {
    id: popup

    property real received: 0
    property real total: 0
    // "downloading", "preparing" or "ready".
    property string phase: "downloading"

    function beforeShow() {
        popup.received = 0
        popup.total = 0
        popup.phase = "downloading"
        preparing.stop()
        return true
    }

    function cancelDownload() {
        if (popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        preparing.stop()
        KtApplication.cancelUpdate()
        popup.hide()
    }

    Component.onCompleted: Globals.popupAvailable("updateStatus", popup)

    // The download's progress and the preparation time (the popup's content takes only items).
    Item {
        id: progressWatch

        Connections {
            target: KtApplication
            enabled: popup.state === "Shown"

            function onDownloadPart(received, total) {
                popup.received = received
                popup.total = total
                if (received === total && popup.phase === "downloading") {
                    popup.phase = "preparing"
                    preparing.start()
                }
            }
        }

        Timer {
            id: preparing
            interval: 10000
            repeat: false
            onTriggered: popup.phase = "ready"
        }
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Update in progress")
        inverted: popup.inverted
    }

    PopupBodyText {
        id: body
        objectName: "statusText"
        popupRoot: popup
        bodyText: popup.phase === "downloading" ? qsTr("Downloading update...")
                  : popup.phase === "preparing" ? qsTr("Preparing update...")
                  : qsTr("The application is ready to update. Click Confirm to close the application.")
        width: parent.width / 1.2
        color: Colors.white
        pixelSize: 20
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Rectangle {
        id: track
        objectName: "progressTrack"
        width: body.width
        height: 8
        radius: 4
        color: Colors.progressBarBG
        anchors.top: body.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            id: bar
            objectName: "progressBar"
            height: parent.height
            radius: parent.radius
            color: Colors.blue
            width: popup.total > 0 ? parent.width * Math.min(1, popup.received / popup.total) : 0
        }
    }

    PopupFooter {
        popupRoot: popup
        anchors.top: track.bottom

        PopupStandardButtonWithCancel {
            id: answer
            objectName: "statusButtons"
            popupRoot: popup
            btnText: popup.okButtonText
            btnCancelText: popup.cancelButtonText
            btnDisabled: popup.phase !== "ready"
            visible: !popup.noButtons
            cancelTrigger: false
            onClicked: {
                if (popup.phase === "ready")
                    popup.actionConfirm(popup.query)
            }
            onCancelled: popup.cancelDownload()
        }
    }
}
