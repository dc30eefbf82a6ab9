import QtQuick
import com.halvern.kettara

// The generic alert (popup id "alert"): a rich title, a body with styled links, the optional "Never
// show again" switch and one OK button. An id the user chose not to see again is confirmed at once
// without showing anything.
KtPopup {
    id: popup

    function beforeShow() {
        return neverShowAgain.allowShow()
    }

    Component.onCompleted: Globals.popupAvailable("alert", popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
        rich: true
    }

    PopupBodyText {
        id: body
        popupRoot: popup
        bodyText: popup.bodyText
        width: parent.width / 1.2
        color: popup.inverted ? Colors.menuMouseHover : Colors.white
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
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: neverShowAgain.visible ? neverShowAgain.bottom : body.bottom

        PopupStandardButton {
            id: okButton
            btnText: popup.okButtonText
            iconText: popup.okButtonIconText
            visible: !popup.noButtons
            onClicked: {
                neverShowAgain.storeIfOn()
                popup.actionConfirm()
            }
            onVisibleChanged: {
                if (visible && popup.timedConfirm)
                    okButton.startTimer(3)
            }
            Component.onCompleted: popup.onReturn = okButton.forceClick
        }
    }

    // A hidden popup keeps its items visible (it only moves away), so every later showing starts
    // its countdown here.
    onStateChanged: {
        if (popup.state === "Shown" && okButton.visible && popup.timedConfirm)
            okButton.startTimer(3)
    }
}
