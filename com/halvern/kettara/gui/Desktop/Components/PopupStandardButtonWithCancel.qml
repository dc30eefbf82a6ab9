import QtQuick
import com.halvern.kettara

// The usual popup footer pair: an action button and a grey cancel button tucked under its right end.
// The cancel button emits cancelled and then, unless cancelTrigger is false, closes popupRoot through
// its actionCancel().
Item {
    id: root

    property KtPopup popupRoot: null
    property alias btnText: actionButton.btnText
    property alias btnCancelText: cancelButton.btnText
    property alias btnDisabled: actionButton.btnDisabled
    property alias btnDisabledTooltip: actionButton.disabledTooltip
    property real cancelWidth: cancelButton.width
    property alias busy: actionButton.busy
    property alias okVisible: actionButton.visible
    property bool cancelTrigger: true

    signal clicked()
    signal cancelled()

    function startTimer(seconds) {
        actionButton.startTimer(seconds)
    }

    // By ids only, so that a stored reference works when called without an object.
    function forceClick() {
        actionButton.forceClick()
    }

    implicitWidth: cancelButton.width - 2 * cancelButton.radius + (actionButton.visible ? actionButton.width : 0)
    height: childrenRect.height

    PopupStandardButton {
        id: actionButton
        bgColor: Colors.menuMouseHover
        // Why it is off shows under the footer's row, where the popup has nothing more: above lie
        // the popup's own controls, which a tooltip there would cover.
        disabledTooltipBelow: true
        onClicked: root.clicked()
    }

    PopupStandardButton {
        id: cancelButton
        iconText: ""
        btnText: qsTr("Cancel")
        z: -1
        bgColor: Colors.buttonGray
        color: Colors.buttonGrayColor
        underlapTarget: actionButton.visible ? actionButton : undefined
        onClicked: {
            root.cancelled()
            if (!root.cancelTrigger)
                return
            if (root.popupRoot)
                root.popupRoot.actionCancel()
        }
    }
}
