import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The progress of a program download (popup id "updateStatus"): "Downloading update..." over a bar
// fed by KtApplication.downloadPart; once everything has arrived "Preparing update..." for 10 s while
// the installer starts, then the confirm button is enabled. Cancel cancels the download and hides the
// popup, also when the popup cannot be closed otherwise.
KtPopup {
    id: popup

    property bool updateDownloaded: false
    property real updateProgress: 0
    property bool updateDelayDone: false

    // The waiting time of an earlier download does not carry over into the next one.
    function reset() {
        unpackTimer.stop()
        popup.updateDownloaded = false
        popup.updateProgress = 0
        popup.updateDelayDone = false
    }

    // A download report: the fraction only while the total is known (a total of -1 leaves it); the
    // report in which both are equal completes the download, 0 of 0 as well.
    function downloadPart(received, total) {
        if (total > 0)
            popup.updateProgress = Math.min(1, Math.max(0, received / total))
        if (total >= 0 && received === total) {
            popup.updateProgress = 1
            popup.updateDownloaded = true
            if (!unpackTimer.running)
                unpackTimer.start()
        }
    }

    function cancelDownload() {
        if (popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        KtApplication.cancelUpdate()
        popup.hide()
    }

    // The reports of the download start right after the request that shows this popup: the state is
    // reset when the show begins (and on every change of visibility), not only once it is drawn.
    function beforeShow() {
        popup.reset()
        return true
    }

    onVisibleChanged: {
        if (!popup.visible)
            popup.reset()
    }

    Component.onCompleted: Globals.popupAvailable("updateStatus", popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Update in progress")
        inverted: popup.inverted
    }

    VorevOvov {
        id: body
        objectName: "statusText"
        wrapMode: Text.Wrap
        width: parent.width / 1.2
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        pixelSize: 15
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        text: !popup.updateDownloaded ? qsTr("Downloading update...")
              : !popup.updateDelayDone ? qsTr("Preparing update...")
              : qsTr("The application is ready to update. Click Confirm to close the application.")
        onLinkActivated: function(link) { popup.openLink(link) }
    }

    T.ProgressBar {
        id: progress
        objectName: "progress"
        anchors.top: body.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        height: 30
        from: 0
        to: 1
        value: popup.updateProgress

        contentItem: Item {
            implicitHeight: 25
            Rectangle {
                objectName: "progressBar"
                width: progress.visualPosition * progress.availableWidth
                height: 25
                anchors.verticalCenter: parent.verticalCenter
                radius: 15 * Colors.radiusMultiplier
                color: Colors.green
            }
        }

        background: Rectangle {
            objectName: "progressTrack"
            implicitWidth: progress.width
            height: 25
            y: (progress.height - height) / 2
            radius: 15 * Colors.radiusMultiplier
            color: Colors.scrollBar
        }

        Timer {
            id: unpackTimer
            interval: 10000
            repeat: false
            running: false
            onTriggered: popup.updateDelayDone = true
        }

        Connections {
            target: KtApplication
            function onDownloadPart(received, total) { popup.downloadPart(received, total) }
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: progress.bottom
        anchors.topMargin: 50

        PopupStandardButtonWithCancel {
            id: answer
            objectName: "statusButtons"
            popupRoot: popup
            btnText: popup.okButtonText !== "" ? popup.okButtonText : qsTr("Confirm")
            btnCancelText: qsTr("Cancel")
            btnDisabled: !popup.updateDelayDone
            visible: !popup.noButtons
            cancelTrigger: false
            onClicked: {
                if (popup.updateDelayDone)
                    popup.actionConfirm()
            }
            onCancelled: popup.cancelDownload()
            Component.onCompleted: popup.onReturn = answer.forceClick
        }
    }
}
