import QtQuick
import com.halvern.kettara

// The licence and agreement text (popup id "showLicenses"), as rich text. With query.acceptRequired
// the reader must answer: "I DECLINE" runs the request's closeCallback, "I ACCEPT" confirms; without
// it one OK button closes the text.
KtPopup {
    id: popup

    readonly property bool acceptRequired: popup.query !== undefined && popup.query !== null
                                           && popup.query.acceptRequired === true

    // The decline answers even when the popup cannot be closed otherwise.
    function decline() {
        if (popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        popup.hide(function() {
            popup._guarded(function() {
                popup.closeCallback()
                popup.anyCallback()
            }, "The decline callback")
        })
    }

    Component.onCompleted: Globals.popupAvailable("showLicenses", popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
    }

    KtScrollView {
        id: scroll
        width: parent.width / 1.2
        height: Math.min(500, body.height)
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        contentHeight: body.height
        clip: true

        PopupBodyText {
            id: body
            popupRoot: popup
            bodyText: popup.bodyText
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
            visible: popup.acceptRequired
            btnText: qsTr("I ACCEPT")
            btnCancelText: qsTr("I DECLINE")
            cancelTrigger: false
            onClicked: popup.actionConfirm(popup.query)
            onCancelled: popup.decline()
        }

        PopupStandardButton {
            id: okButton
            btnText: qsTr("OK")
            visible: !popup.acceptRequired && !popup.noButtons
            onClicked: popup.actionConfirm(popup.query)
        }
    }
}
