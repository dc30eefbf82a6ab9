import QtQuick
import com.halvern.kettara

// A long rich text under a title (popup id "showLicenses"), the licence agreement at start. Only when
// the request's query.acceptRequired is the boolean true does it show "I DECLINE", which runs the
// request's closeCallback at once, and "I ACCEPT", which confirms.
KtPopup {
    id: popup

    property bool acceptRequired: false

    function decline() {
        if (popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        popup._guarded(function() {
            popup.closeCallback()
            popup.anyCallback()
        }, "The decline callback")
    }

    function readAcceptRequired() {
        popup.acceptRequired = popup.query !== undefined && popup.query !== null && popup.query.acceptRequired === true
    }

    // Read when a show begins (the request is known by then) and again whenever the visibility changes.
    function beforeShow() {
        popup.readAcceptRequired()
        return true
    }

    z: 1
    popupWidth: 800
    onVisibleChanged: popup.readAcceptRequired()

    Component.onCompleted: Globals.popupAvailable("showLicenses", popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
    }

    KtScrollView {
        id: body
        objectName: "licenceBody"
        width: parent.width / 1.1
        height: 600
        clip: true
        z: 2
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        contentWidth: body.width - 10
        contentHeight: eulaText.height

        KtTextEdit {
            id: eulaText
            objectName: "eulaText"
            font.pixelSize: 12 * Globals.pixelScaleFactor
            color: Colors.white
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            width: body.contentWidth
            selectByMouse: true
            readOnly: true
            text: popup.bodyText
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: body.bottom
        topOffset: 20
        z: 2

        PopupStandardButton {
            id: rejectButton
            objectName: "rejectButton"
            btnText: qsTr("I DECLINE")
            iconText: ""
            bgColor: Colors.red
            visible: popup.acceptRequired
            onClicked: popup.decline()
        }

        PopupStandardButton {
            id: acceptButton
            objectName: "acceptButton"
            btnText: qsTr("I ACCEPT")
            iconText: ""
            visible: popup.acceptRequired
            onClicked: popup.actionConfirm()
        }
    }
}
