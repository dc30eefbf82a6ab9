import QtQuick
import com.halvern.kettara

// The generic confirmation (popup id "confirm"): a plain title, a body with styled links, the
// optional "Never show again" switch and the confirm / cancel pair; the confirm hands query to the
// caller. With neverShowWithoutConfirm, each change of the switch is stored at once.
KtPopup {
    id: popup

    function beforeShow() {
        return neverShowAgain.allowShow()
    }

    Component.onCompleted: Globals.popupAvailable("confirm", popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
    }

    PopupBodyText {
        id: body
        popupRoot: popup
        bodyText: popup.bodyText
        width: parent.width / 1.2
        color: Colors.white
        pixelSize: 20
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
    }

    NeverShowAgainSwitch {
        id: neverShowAgain
        popupRoot: popup
        anchors.top: body.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        onChangedByUser: function(on) {
            if (neverShowAgain.visible && popup.neverShowWithoutConfirm)
                AppSettings.setNeverShowAgain2(popup.popupId, on)
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: neverShowAgain.visible ? neverShowAgain.bottom : body.bottom

        PopupStandardButtonWithCancel {
            id: confirmButtons
            popupRoot: popup
            btnText: popup.okButtonText
            btnCancelText: popup.cancelButtonText
            visible: !popup.noButtons
            onClicked: {
                neverShowAgain.storeIfOn()
                popup.actionConfirm(popup.query)
            }
            onVisibleChanged: {
                popup.onReturn = confirmButtons.forceClick
                if (visible && popup.timedConfirm)
                    confirmButtons.startTimer(3)
            }
        }
    }

    // A hidden popup keeps its items visible (it only moves away), so every later showing starts
    // its countdown here.
    onStateChanged: {
        if (popup.state === "Shown" && confirmButtons.visible && popup.timedConfirm)
            confirmButtons.startTimer(3)
    }
}
