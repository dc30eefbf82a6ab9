import QtQuick
import com.halvern.kettara

// The generic one-line input (popup id "inputGeneric"): a title, a body, a field of at most 32
// characters prefilled from query when it is a text (queryString is its placeholder) and the confirm
// / cancel pair; the confirm hands the field's text to the caller.
KtPopup {
    id: popup

    Component.onCompleted: Globals.popupAvailable("inputGeneric", popup)

    // The field empties itself when it shows (its own handler runs before this one).
    onVisibleChanged: {
        if (!visible)
            return
        inputArea.value = typeof popup.query === "string" ? popup.query : ""
        inputArea.forceFocus()
    }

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
        color: popup.inverted ? Colors.popupinvertedfg : Colors.white
        pixelSize: 16
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
    }

    KtSearch {
        id: inputArea
        placeholder: popup.queryString
        anchors.top: body.bottom
        anchors.topMargin: 15
        anchors.left: body.left
        anchors.right: body.right
        maxLength: 32
        height: 33
        showLupeIcon: false
        textSize: 16
        onEnterDown: confirm.forceClick()
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: inputArea.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: confirm
            popupRoot: popup
            btnText: popup.okButtonText
            visible: !popup.noButtons
            onClicked: popup.actionConfirm(inputArea.value)
            Component.onCompleted: popup.onReturn = confirm.forceClick
        }
    }
}
