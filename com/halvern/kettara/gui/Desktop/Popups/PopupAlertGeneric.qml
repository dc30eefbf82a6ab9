import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The generic alert (popup id "alert"): a rich title, a body with styled links, the optional "Never
// show again" switch and one OK button. An id the user chose not to see again is confirmed at once
// without showing anything. A body taller than the window has room for scrolls in the card, so a
// long text (a network's refusal) is read whole.
KtPopup {
    id: popup

    // The body's height at most: the window's, in the card's scale, less the card's other parts and
    // a margin above and below the card.
    readonly property real _bodyRoom: {
        var scale = popup._scaler ? popup._scaler.scale : 1
        var others = title.height + bodyView.anchors.topMargin + (neverShowAgain.visible ? neverShowAgain.height + 20 : 0)
                     + formButtons.height + 50 + 2 * popup.margin
        return Math.max(100, popup._windowHeight / scale - others)
    }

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

    Flickable {
        id: bodyView
        objectName: "bodyView"
        // The text's width and, at each side, room for the scroll bar.
        width: parent.width / 1.2 + 2 * 12
        height: Math.min(body.height, popup._bodyRoom)
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        contentWidth: width
        contentHeight: body.height
        clip: contentHeight > height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KtScrollBar {}

        PopupBodyText {
            id: body
            objectName: "body"
            popupRoot: popup
            bodyText: popup.bodyText
            x: 12
            width: bodyView.width - 2 * 12
            color: popup.inverted ? Colors.menuMouseHover : Colors.white
            pixelSize: 20
        }
    }

    NeverShowAgainSwitch {
        id: neverShowAgain
        popupRoot: popup
        anchors.top: bodyView.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: neverShowAgain.visible ? neverShowAgain.bottom : bodyView.bottom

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
