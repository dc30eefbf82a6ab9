import QtQuick
import com.halvern.kettara

// The wallet password asked for before the device signs: a send, an approval or transfer, a staking
// or voting action, or a data-signing request of a connected site (whose data it shows, as plain
// text, or a note for binary data). With remembered passwords on it fills the field from the store
// (answers tagged "sendScreen" for the wallet asked about, while the prompt is up). The confirm
// callback gets the field's text and the remembered password, once; the prompt keeps no password
// once it has hidden.
KtPopup {
    id: popup

    readonly property string biometricWindow: "sendScreen"

    property string delegatingAction: popup.query && popup.query.delegatingAction ? popup.query.delegatingAction : ""
    property var transfering: popup.query && popup.query.transfering ? popup.query.transfering : false
    property bool sendingAsNFT: !!(popup.query && popup.query.isNFT)
    // A speed-up replaces a pending transaction: the prompt says so, not "Send".
    property bool speedingUp: !!(popup.query && popup.query.isSpeedup)
    property string p: ""
    property string publicAddress: popup.query && popup.query.publicAddress ? popup.query.publicAddress : ""
    property string bioPassword: ""

    readonly property string _message: popup.query && popup.query.msg ? String(popup.query.msg) : ""
    readonly property bool _binary: popup._message !== "" && popup.query.warning === "BINARY"
    // The store is asked once per showing; a request made while another showing is up waits.
    property bool _bioWanted: false
    property bool _bioAsked: false
    // The action button acts once per showing.
    property bool _answered: false

    function returnTitle() {
        if (popup.speedingUp)
            return Titles.speedUpTitle
        if (popup.sendingAsNFT)
            return qsTr("Send NFT")
        if (popup.transfering === "APPROVE")
            return qsTr("Approve")
        if (popup.transfering === "TRANSFER")
            return qsTr("Transfer")
        switch (popup.delegatingAction) {
        case "delegating":
            return qsTr("Delegate")
        case "unregister":
            return qsTr("Unregister")
        case "register":
            return qsTr("Register")
        case "withdraw":
            return qsTr("Withdraw")
        case "sign":
            return qsTr("Sign")
        }
        return qsTr("Send")
    }

    function beforeShow() {
        popup._answered = false
        popup._bioAsked = false
        return true
    }

    // Asks the store once the prompt is on screen: the field empties itself when it shows.
    function popupInit() {
        popup._bioWanted = true
        if (popup.visible && popup.state === "Shown" && !popup._bioAsked)
            popup._askStore()
    }

    function _askStore() {
        popup._bioWanted = false
        popup._bioAsked = true
        if (Number(AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0)) === 0)
            return
        Handlers.biometryStatus(popup.biometricWindow, Globals.selectedDevice, Globals.selectedWalletType, popup.publicAddress)
    }

    function _forget() {
        passwordField.value = ""
        popup.p = ""
        popup.bioPassword = ""
    }

    function _confirm() {
        if (popup._answered || popup.state !== "Shown")
            return
        popup._answered = true
        var password = popup.p
        var bio = popup.bioPassword
        if (popup.query && popup.query.warningType === KtInfo.WCMS_MismatchedDomain) {
            var confirmed = popup.confirmCallback
            var cancelled = popup.closeCallback
            var any = popup.anyCallback
            popup.hasBeenClicked = true
            popup.hide(function () {
                Globals.popupConfirm({
                    "query": {},
                    "titleText": qsTr("Confirm"),
                    "bodyText": qsTr("ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?"),
                    "timedConfirm": true,
                    "confirmCallback": function () {
                        var handed = password
                        var handedBio = bio
                        password = ""
                        bio = ""
                        try {
                            if (confirmed)
                                confirmed(handed, handedBio)
                            any()
                        } catch (e) {
                            popup._log("ConfirmCallback doesn't exist or threw an error! This shouldn't ever happen: ", e)
                        }
                    },
                    "closeCallback": function () {
                        password = ""
                        bio = ""
                        popup._guarded(function () {
                            cancelled()
                            any()
                        }, "A cancel callback")
                    }
                })
            }, true)
            return
        }
        popup.hide(function () {
            popup.actionConfirm(password, bio)
            password = ""
            bio = ""
            popup._forget()
        }, true)
    }

    Component.onCompleted: Globals.popupAvailable("sendPassword", popup)

    onVisibleChanged: {
        popup._forget()
        if (visible) {
            passwordField.forceFocus()
            if (popup._bioWanted && !popup._bioAsked)
                popup._askStore()
        }
    }
    onFullyHidden: popup._forget()

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.returnTitle()
        inverted: popup.inverted
    }

    Column {
        id: column
        objectName: "promptColumn"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: popup.popupWidth * 0.8
        spacing: 25

        VorevOvov {
            id: binTextNote
            objectName: "binTextNote"
            width: column.width
            visible: popup._binary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            pixelSize: 14
            color: Colors.white
            text: qsTr("You are signing binary data! Click here to copy data to the clipboard.")

            MakeClickable {
                id: binMouse
                onClicked: KtApplication.clipboard = popup._message
            }
            KtTooltip {
                anchorTo: binTextNote
                direction: topDirection
                showCondition: binMouse.containsMouse
                context: qsTr("Click here to copy data to the clipboard!")
            }
        }

        VorevOvov {
            id: dataLabel
            objectName: "dataLabel"
            width: column.width
            visible: popup._message !== "" && !popup._binary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.RichText
            pixelSize: 14
            color: Colors.white
            text: qsTr("<b>You are signing the following data:")
        }

        KtScrollView {
            id: sv
            objectName: "messageView"
            width: column.width
            height: Math.min(message.height, 200) + 40
            contentHeight: message.height + 20
            contentWidth: message.width
            visible: dataLabel.visible
            clip: true

            VorevOvov {
                id: message
                objectName: "message"
                width: sv.availableWidth - sv.scrollBarOffset
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                pixelSize: 14
                color: Colors.white
                text: popup._message

                MakeClickable {
                    id: messageMouse
                    onClicked: KtApplication.clipboard = message.text
                }
                KtTooltip {
                    anchorTo: message
                    direction: topDirection
                    showCondition: messageMouse.containsMouse
                    context: qsTr("Click here to copy data to the clipboard!")
                }
            }
        }

        VorevOvov {
            id: warning
            objectName: "warning"
            width: column.width
            visible: !(popup.query && popup.query.warning === "")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.RichText
            pixelSize: 14
            color: Colors.yellow
            text: popup.query && popup.query.warning ? String(popup.query.warning) : ""
        }

        VorevOvov {
            id: passwordLabel
            objectName: "passwordLabel"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.RichText
            pixelSize: 14
            color: Colors.white
            text: qsTr("<b>Enter the wallet password for</b>:<br>%1")
                  .arg(Globals.filterHTMLUserInput(Globals.decorateAddress(popup.queryDisplayAddress)))
        }

        KtTextInputContainer {
            id: passwordField
            objectName: "passwordField"
            width: column.width
            password: true
            forceWidth: true
            onValueChanged: popup.p = passwordField.value
            onEnterDown: continueButton.forceClick()
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: column.bottom

        PopupStandardButtonWithCancel {
            id: continueButton
            objectName: "continueButton"
            popupRoot: popup
            btnText: popup.returnTitle()
            onClicked: popup._confirm()
            Component.onCompleted: popup.onReturn = continueButton.forceClick
        }
    }

    // The remembered-password store's answers, outside the card's layout.
    Item {
        Connections {
            target: Handlers
            function onBioPassIsAvailable(window, available) {
                if (window !== popup.biometricWindow || popup.state !== "Shown" || popup._answered)
                    return
                Handlers.getPass(popup.biometricWindow, Globals.selectedDevice, Globals.selectedWalletType, popup.publicAddress)
            }
            function onBioQueryComplete(window, walletType, walletAddress, pass) {
                // Only for the wallet this showing asks about: a late answer for another wallet
                // would make the device count a wrong attempt.
                if (window !== popup.biometricWindow || popup.state !== "Shown" || popup._answered)
                    return
                if (walletType !== Globals.selectedWalletType || String(walletAddress) !== popup.publicAddress)
                    return
                passwordField.value = pass
                popup.bioPassword = pass
            }
        }
    }
}
