import QtQuick
import com.halvern.kettara

// The password prompt of one wallet (popup id "password"): the caller's title, explanation and field
// prompt, a masked field and the confirm / cancel pair. The typed text goes to the caller's confirm
// callback with the caller's own query; the popup neither checks, keeps nor wipes it. With remembered
// passwords switched on, the remembered password of the wallet (the main view's wallet type and
// query.address) fills the field after the platform's prompt; the user still confirms.
KtPopup {
    id: popup

    readonly property string biometricWindow: "genericPassword"
    property string publicAddress: popup.query && typeof popup.query.address === "string" && popup.query.address !== ""
                                   ? popup.query.address : ""
    // The field's prompt keeps the last text hint any request gave.
    property string hint: ""

    Component.onCompleted: Globals.popupAvailable("password", popup)

    onQueryChanged: {
        if (popup.query && typeof popup.query.hint === "string")
            popup.hint = popup.query.hint
    }

    // Empty at every show and at the end of every hide, so no password outlives its request.
    onVisibleChanged: {
        passField.value = ""
        if (visible)
            passField.forceFocus()
    }

    // The frame takes the focus as it shows; the field gets it back.
    onFullyShown: {
        passField.forceFocus()
        if (Number(AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0)) !== 0)
            Handlers.biometryStatus(popup.biometricWindow, Globals.selectedDevice, Globals.selectedWalletType, popup.publicAddress)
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
        width: parent.width
        color: Colors.white
        pixelSize: 15
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
    }

    KtTextInputContainer {
        id: passField
        anchors.top: body.bottom
        anchors.topMargin: 25
        width: parent.width
        password: true
        forceWidth: true
        hint: popup.hint
        onEnterDown: buttons.forceClick()
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: passField.bottom

        PopupStandardButtonWithCancel {
            id: buttons
            popupRoot: popup
            btnText: qsTr("Confirm")
            okVisible: !popup.noButtons
            onClicked: popup.actionConfirm(passField.value, popup.query)
            Component.onCompleted: popup.onReturn = buttons.forceClick
        }
    }

    // The answers of the remembered-password store, outside the card's layout.
    Item {
        Connections {
            target: Handlers
            function onBioPassIsAvailable(window, stored) {
                if (window !== popup.biometricWindow || popup.state !== "Shown")
                    return
                Handlers.getPass(popup.biometricWindow, Globals.selectedDevice, Globals.selectedWalletType, popup.publicAddress)
            }
            function onBioQueryComplete(window, walletType, walletAddress, pass) {
                // An answer that arrives once the prompt has gone belongs to no request.
                if (window !== popup.biometricWindow || popup.state !== "Shown")
                    return
                passField.value = pass
            }
        }
    }
}
