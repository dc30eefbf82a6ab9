import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The message of one wallet to be signed (popup id "signMessage"): how it is signed (an address form
// on the Bitcoin family and Cardano, a signature kind on EVM chains, the default elsewhere), whether
// it is text or hexadecimal bytes, and the message itself. "Sign" hands the empty text, the message,
// the signature kind and the hex flag to the opener's confirm callback; the popup signs nothing. Hex
// data loses a leading "0x" on the way out, since the byte conversion reads every hex digit and would
// take its zero for data. Nothing of a request is kept for the next one.
KtPopup {
    id: popup

    property string sigType: "none"
    property string sigDataInput: inputArea.text
    property bool isHex: false
    readonly property ListModel signatureTypes: ListModel {}

    readonly property bool _addressForms: Globals.isBitcoin || Globals.isCardano
    readonly property bool _selectorShown: Globals.isBitcoin || Globals.isCardano || Globals.isEthereumLike
    property bool _signDisabled: false

    Component.onCompleted: {
        Globals.popupAvailable("signMessage", popup)
        Globals.moveSliderToPosition(0, "stringInputSelector")
        popup._signDisabled = false
    }

    // Hex digit pairs, each maybe followed by white space, after an optional lower-case "0x"; white
    // space around the whole is allowed.
    function isValidHex(input) {
        if (input === null || input === undefined)
            return false
        return /^(0x)?([0-9a-fA-F]{2}\s*)+$/.test(String(input).trim())
    }

    function updateSignatureTypes() {
        signatureTypes.clear()
        var walletType = Globals.selectedWalletType
        var address = popup.queryAddress
        var row = function (name, addressType, type) {
            var converted = addressType === undefined ? "" : KtWallets.addressToType(walletType, address, addressType)
            signatureTypes.append({ "name": name, "addr": converted ? converted : "", "type": type })
        }
        if (Globals.isBitcoin) {
            row(Globals.translateAddressType(KtInfo.AT_PKH), KtInfo.AT_PKH, KtInfo.SDT_BtcPKH)
            row(Globals.translateAddressType(KtInfo.AT_PSH), KtInfo.AT_PSH, KtInfo.SDT_BtcPSH)
            row(Globals.translateAddressType(KtInfo.AT_P2WPKH), KtInfo.AT_P2WPKH, KtInfo.SDT_BtcWPKH)
        } else if (Globals.isCardano) {
            row("Cardano Shelly", KtInfo.AT_CardanoShelley, KtInfo.SDT_CardanoShelley)
            row("Cardano Staking", KtInfo.AT_CardanoShelleyJustStake, KtInfo.SDT_CardanoStaking)
        } else if (Globals.isEthereumLike) {
            row("Default", undefined, KtInfo.SDT_Default)
            row("EIP712", undefined, KtInfo.SDT_Eip712)
        } else {
            row("Default", undefined, KtInfo.SDT_Default)
        }
    }

    function setView(s) {
        popup.isHex = s === 1
        popup._signDisabled = false
        inputArea.forceActiveFocus()
    }

    // The state every showing starts from and every hide leaves.
    function _reset() {
        inputArea.text = ""
        Globals.moveSliderToPosition(0, "stringInputSelector")
        popup.isHex = false
        popup._signDisabled = false
    }

    function _prepare() {
        popup._reset()
        inputArea.forceActiveFocus()
        typeSelector.resetHint()
        popup.updateSignatureTypes()
        typeSelector.updateModel()
        if (signatureTypes.count > 0) {
            typeSelector.setHint(signatureTypes.get(0).name)
            popup.sigType = String(signatureTypes.get(0).type)
        }
    }

    function sign() {
        var message = popup.sigDataInput
        if (popup.isHex && !popup.isValidHex(message)) {
            popup._signDisabled = true
            return
        }
        if (popup.isHex)
            message = message.replace(/^\s*0x/, "")
        popup.actionConfirm("", message, popup.sigType, popup.isHex)
    }

    onVisibleChanged: {
        if (visible)
            popup._prepare()
        else
            popup._reset()
    }
    // The frame takes the focus as it shows; the editor gets it back (Return there is a line break).
    onStateChanged: {
        if (state === "Shown")
            Qt.callLater(function () { if (popup.state === "Shown") inputArea.forceActiveFocus() })
    }
    onFullyShown: inputArea.forceActiveFocus()

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Sign message")
        inverted: popup.inverted
    }

    Column {
        id: column
        anchors.top: title.bottom
        anchors.topMargin: 25
        width: parent.width
        spacing: 5

        VorevOvov {
            id: typeLabel
            width: parent.width
            pixelSize: 15
            color: Colors.textlowkey
            leftPadding: 10
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            visible: popup._selectorShown
            text: qsTr("Select %1 type:").arg(popup._addressForms ? qsTr("address") : qsTr("signature"))
        }

        KtComboBoxNew {
            id: typeSelector
            objectName: "typeSelector"
            width: parent.width
            height: 33
            darker: true
            inputModel: signatureTypes
            useExistingModel: false
            showString: "name"
            showString2: popup._addressForms ? "addr" : ""
            decoratedString2: function (value) { return Globals.limitLength(value, 64, "middle") }
            setting: "type"
            maxHeight: Globals.mainWindow ? Globals.mainWindow.height / 3 : 200
            visible: popup._selectorShown
            onSettingApplied: function (setting, value, row) {
                if (row >= 0 && row < signatureTypes.count)
                    popup.sigType = String(signatureTypes.get(row).type)
            }
        }

        Item {
            width: parent.width
            height: 10
            visible: popup._selectorShown
        }

        Item {
            width: parent.width
            height: inputSelector.height

            VorevOvov {
                id: messageLabel
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - inputSelector.width - 20
                pixelSize: 15
                color: Colors.textlowkey
                leftPadding: 10
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTr("Enter message to be signed:")
            }

            PopupSliderNew {
                id: inputSelector
                objectName: "stringInputSelector"
                anchors.top: undefined
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                from: 0
                to: 1
                lowText: qsTr("Text")
                normalText: qsTr("Hex data")
                leftTextColor: Colors.favoritesButton
                centerTextColor: Colors.favoritesButton
                handleColor: Colors.darkInputBG
                showShadow: true
                radius: 5
                fontSize: 14
                instanceName: "stringInputSelector"
                onUpdate: function (pos) {
                    if (popup.visible)
                        popup.setView(pos)
                }
            }
        }

        Rectangle {
            id: messageBox
            width: parent.width
            height: 270
            radius: 10
            border.width: 1
            border.color: Colors.searchBarBorder
            color: Colors.darkInputBG

            Flickable {
                id: scroller
                objectName: "messageScroller"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 260
                clip: true
                contentWidth: width
                contentHeight: inputArea.height + 10
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: KtScrollBar {}
                T.ScrollBar.horizontal: KtScrollBarHorizontal { active: false; policy: T.ScrollBar.AlwaysOff }

                // Keeps the cursor in sight while the keys move it.
                function follow(rect) {
                    if (rect.y < contentY)
                        contentY = rect.y
                    else if (rect.y + rect.height > contentY + height)
                        contentY = rect.y + rect.height - height
                }

                TextEdit {
                    id: inputArea
                    objectName: "inputArea"
                    x: 10
                    y: 10
                    width: scroller.width - 20
                    bottomPadding: 25
                    font.family: Style.monte.name
                    font.pixelSize: Math.trunc(14 * Globals.pixelScaleFactor)
                    color: Colors.white
                    selectionColor: Colors.menuMouseHover
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    textFormat: TextEdit.PlainText
                    selectByMouse: true
                    cursorVisible: activeFocus
                    focus: true
                    onCursorRectangleChanged: scroller.follow(cursorRectangle)
                    onTextChanged: {
                        popup.sigDataInput = inputArea.text
                        popup._signDisabled = false
                    }
                }
            }

            Image {
                id: pasteIcon
                objectName: "pasteIcon"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 10
                width: 22 * Globals.pixelScaleFactor
                height: width
                sourceSize: Qt.size(width, height)
                source: "image://icons/paste#" + String(Colors.searchBarText)
                visible: KtApplication.clipboard !== "" && inputArea.length === 0

                MakeClickable {
                    id: pasteMouse
                    onClicked: inputArea.text = KtApplication.clipboard
                }
                KtTooltip {
                    anchorTo: pasteMouse
                    direction: topDirection
                    showCondition: pasteMouse.containsMouse
                    context: qsTr("Paste")
                }
            }
        }
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: column.bottom
        anchors.topMargin: 20
        property alias btnDisabled: buttons.btnDisabled

        PopupStandardButtonWithCancel {
            id: buttons
            objectName: "signButtons"
            popupRoot: popup
            btnText: qsTr("Sign")
            btnDisabled: popup._signDisabled
            btnDisabledTooltip: qsTr("This is not valid hex data!")
            onClicked: popup.sign()
        }
    }
}
