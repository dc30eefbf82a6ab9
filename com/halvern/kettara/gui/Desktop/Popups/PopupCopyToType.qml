import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// Copies a wallet of the main view's network (query.publicAddress, named query.walletName) to another
// network of the same key family: the same key, password and PIN. The list offers the enabled
// networks of the family (no tokens, not the source's own; a user-added EVM network's wallet goes to
// the built-in EVM networks only); a network where the wallet already exists is explained in yellow
// and cannot be chosen for the copy. The copy asks for the wallet's password and is confirmed on the
// device; the answer is reported in an alert. The password is taken at the click and the field is
// emptied whenever the popup hides.
KtPopup {
    id: popup

    readonly property string biometricWindow: "copyToType"
    property string newWalletName: ""
    property string newWalletType: ""
    readonly property string sourceAddress: popup.query && typeof popup.query.publicAddress === "string"
                                            ? popup.query.publicAddress : ""

    Component.onCompleted: Globals.popupAvailable("copyToType", popup)

    function initPopup() {
        networkList.resetHint()
    }

    // The layered filter of the target list for the main view's network.
    function targetFilter() {
        var base = Number(Globals.selectedWallletBaseType)
        var allowed = base === KtInfo.BT_ethereumCustom ? [KtInfo.BT_ethereum]
                    : base === KtInfo.BT_ethereum ? [KtInfo.BT_ethereum, KtInfo.BT_ethereumCustom] : [base]
        var bases = []
        for (var i = 0; i < allowed.length; ++i)
            bases.push({ "baseType": String(allowed[i]) })
        return { "type": "AND", "filter": [{ "type": "OR", "filter": bases },
                                           { "parentType": "!=" + String(Number(Globals.selectedWalletParentWalletType)) },
                                           { "hasParent": false },
                                           { "isEnabled": true }] }
    }

    onVisibleChanged: {
        if (!visible) {
            passwordInput.value = ""
            return
        }
        networkList.hint = qsTr("Select target network")
        copyButton.btnDisabled = true
        copyButton.disabledTooltip = ""
        popup.newWalletName = ""
        popup.newWalletType = ""
        passwordRow.shown = false
        note.visible = false
        popup.targets.multiFilter = popup.targetFilter()
    }

    function chooseTarget(row) {
        var name = popup.targets.dataFromRow(row, "name")
        var shortName = popup.targets.dataFromRow(row, "shortName")
        var type = popup.targets.dataFromRow(row, "type")
        if (type === undefined)
            return
        if (!KtWallets.walletExists(Number(type), popup.sourceAddress)) {
            copyButton.disabledTooltip = ""
            passwordRow.shown = true
            passwordInput.forceFocus()
            popup.newWalletType = String(type)
            popup.newWalletName = String(name)
            note.color = Colors.white
            note.text = qsTr("New %1 wallet will be created with the same password, pin and private key.").arg(name)
            note.visible = true
            copyButton.btnDisabled = false
        } else {
            copyButton.btnDisabled = true
            passwordRow.shown = false
            note.color = Colors.yellow
            note.text = qsTr("%2 (%1) wallet with this address already exists!").arg(shortName).arg(name)
            note.visible = true
            copyButton.disabledTooltip = note.text
            popup.newWalletName = ""
        }
        if (Handlers.storeMode() !== 0)
            Handlers.biometryStatus(popup.biometricWindow, Globals.selectedDevice, Globals.selectedWalletType, popup.sourceAddress)
    }

    function copy() {
        if (popup.newWalletName === "" || popup.newWalletType === "")
            return
        var target = Number(popup.newWalletType)
        var source = popup.sourceAddress
        var password = passwordInput.value
        popup.hide(function() {
            Handlers.unclosableSetDataPopup = Globals.popupAlert({
                "inverted": true,
                "closable": false,
                "titleText": qsTr("Device action required"),
                "bodyText": qsTr("Confirm wallet copy on your Kettara!")
            })
            KtWallets.copyWalletToType(Globals.selectedWalletParentWalletType, source, password, target)
            KtApplication.wipe(password)
            password = ""
        }, true)
    }

    // The networks offered, filtered for the main view's network when the popup shows.
    property KtSortMultiLayerFilterProxyModel targets: KtSortMultiLayerFilterProxyModel {
        sourceModel: KtCurrencies
        filterCaseSensitivity: Qt.CaseInsensitive
        dynamicSortFilter: true
        updatesDisabled: !popup.visible
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Copy %1 wallet").arg(Globals.selectedWalletParentWalletTicker)
        inverted: popup.inverted
    }

    GridLayout {
        id: grid
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 2
        rowSpacing: 15
        columnSpacing: 10

        VorevOvov {
            pixelSize: 16
            color: Colors.white
            text: qsTr("From:")
        }
        VorevOvov {
            objectName: "sourceText"
            pixelSize: 14
            color: Colors.white
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            Layout.fillWidth: true
            text: popup.query && popup.query.walletName ? popup.query.walletName
                  : Globals.decorateAddress(popup.sourceAddress, false, Globals.selectedWalletType)
        }

        VorevOvov {
            pixelSize: 16
            color: Colors.scrollBar
            text: qsTr("To network") + ":"
        }
        KtComboBoxNew {
            id: networkList
            objectName: "networkList"
            setting: "typeOfNetwork"
            showString: "name"
            textRole: "name"
            inputModel: popup.targets
            showStickyElement: false
            visible: popup.visible
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            onSettingApplied: function(setting, value, row) { popup.chooseTarget(row) }
        }

        VorevOvov {
            id: passwordRow
            property bool shown: false
            visible: passwordRow.shown
            pixelSize: 16
            color: Colors.scrollBar
            text: qsTr("Current wallet password:")
        }
        KtTextInputContainer {
            id: passwordInput
            objectName: "passwordInput"
            visible: passwordRow.shown
            password: true
            forceWidth: true
            inputPrompt: ""
            Layout.fillWidth: true
        }
    }

    VorevOvov {
        id: note
        objectName: "note"
        visible: false
        anchors.top: grid.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: note.visible ? note.bottom : grid.bottom

        Item {
            width: cancelButton.x + cancelButton.width
            height: copyButton.height

            PopupStandardButton {
                id: copyButton
                objectName: "copyButton"
                btnText: qsTr("Copy")
                iconText: ""
                btnDisabled: true
                onClicked: popup.copy()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: -1
                btnText: qsTr("Cancel")
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                underlapTarget: copyButton
                onClicked: popup.actionCancel()
            }
        }
    }

    Item {
        Connections {
            target: Handlers
            function onBioPassIsAvailable(window, stored) {
                if (window === popup.biometricWindow)
                    Handlers.getPass(popup.biometricWindow, Globals.selectedDevice, Globals.selectedWalletType, popup.sourceAddress)
            }
            function onBioQueryComplete(window, walletType, walletAddress, password) {
                if (window === popup.biometricWindow && popup.state === "Shown")
                    passwordInput.value = password
            }
        }

        Connections {
            target: KtWallets
            function onWalletCopied(err, device, walletType, newWalletType, sourcePublicID, userData) {
                var alert = Handlers.unclosableSetDataPopup
                if (Number(device) !== Number(Globals.selectedDevice) || Number(walletType) !== Number(Globals.selectedWalletType) || !alert)
                    return
                var ok = err === KtInfo.EC_NO_ERROR
                var titleText = ok ? qsTr("SUCCESS") : qsTr("ERROR")
                var bodyText = ok ? qsTr("Wallet successfully copied.") : Globals.parseError(err, "onWalletCopied")
                Handlers.unclosableSetDataPopup = null
                var report = function() { Globals.popupAlert({ "titleText": titleText, "bodyText": bodyText }) }
                if (typeof alert.hide === "function")
                    alert.hide(report, true)
                else
                    report()
                popup.actionConfirm(true)
            }
        }
    }
}
