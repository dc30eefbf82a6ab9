import QtQuick
import com.halvern.kettara

// The settings export page: the kinds of data to export (all ticked on every visit), then either a
// settings file (the application builds the one-part document, the user picks the file, and
// writeToFile replaces it whole or leaves it as it was) or the QR codes of the popup
// "exportSettingsQR". With no kind ticked neither route is offered.
Item {
    id: root

    // The export of the last successful answer, kept for the save dialog.
    property var _byteData: undefined

    anchors.fill: parent
    anchors.margins: 40

    Column {
        spacing: 15
        anchors.top: parent.top
        anchors.left: parent.left

        VorevOvov {
            text: qsTr("Please choose which settings do you wish to export:")
        }

        CustomCheckbox {
            id: pref
            objectName: "pref"
            label: qsTr("Preferences")
            checked: true
        }

        CustomCheckbox {
            id: tokens
            objectName: "tokens"
            label: qsTr("Custom tokens")
            checked: true
        }

        CustomCheckbox {
            id: nets
            objectName: "nets"
            label: qsTr("Custom networks")
            checked: true
        }

        CustomCheckbox {
            id: shCurs
            objectName: "shCurs"
            label: qsTr("Shown/Hidden currencies")
            checked: true
        }

        CustomCheckbox {
            id: wallets
            objectName: "wallets"
            label: qsTr("View only device")
            checked: true
        }
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"

        readonly property bool noneChecked: !pref.checked && !tokens.checked && !nets.checked && !wallets.checked
                                            && !shCurs.checked

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.left: parent.left

        // The flags of the ticked kinds.
        function returnDataType() {
            var type = 0
            if (pref.checked)
                type |= KtInfo.MDDT_PreferencesData
            if (tokens.checked)
                type |= KtInfo.MDDT_CustomTokensData
            if (nets.checked)
                type |= KtInfo.MDDT_CustomNetworksData
            if (wallets.checked)
                type |= KtInfo.MDDT_WalletData
            if (shCurs.checked)
                type |= KtInfo.MDDT_EnabledCurrenciesData
            return type
        }

        PopupStandardButton {
            id: toFile
            objectName: "toFile"
            z: 4
            btnText: qsTr("Save to file")
            iconText: ""
            btnDisabled: buttonBar.noneChecked
            disabledTooltip: qsTr("Select at leat one setting type to export")
            onClicked: {
                KtApplication.generateDeviceData(buttonBar.returnDataType())
                toFile.busy = true
            }
        }

        PopupStandardButton {
            id: saveQR
            objectName: "saveQR"
            z: 3
            btnText: qsTr("Generate QRs")
            iconText: ""
            underlapTarget: toFile
            btnDisabled: buttonBar.noneChecked
            disabledTooltip: qsTr("Select at leat one setting type to export")
            onClicked: Globals.popupGeneric("exportSettingsQR", { "query": { "dataType": buttonBar.returnDataType() } })
        }

        Connections {
            target: KtApplication
            function onDeviceDataFinished(err, data) {
                toFile.busy = false
                if (err === KtInfo.EC_NO_ERROR) {
                    root._byteData = data
                    fileDialogSaveToFile.selectedFile = ""
                    fileDialogSaveToFile.open()
                    return
                }
                Globals.popupAlert({
                    "inverted": false,
                    "closable": true,
                    "titleText": qsTr("ERROR"),
                    "bodyText": qsTr("Error creating export data. (DD %1)").arg(Globals.toHex(err))
                })
            }
        }

        KtQuickFileDialog {
            id: fileDialogSaveToFile
            objectName: "fileDialogSaveToFile"
            title: qsTr("Please choose a file")
            fileMode: KtQuickFileDialog.SaveFile
            defaultSuffix: "kettaraSettings"
            nameFilters: [qsTr("Kettara Settings (*.kettaraSettings)")]
            onAccepted: {
                var file = String(fileDialogSaveToFile.selectedFile)
                var saved = KtApplication.writeToFile(file, root._byteData)
                Globals.popupAlert({
                    "inverted": false,
                    "closable": true,
                    "titleText": saved ? qsTr("SUCCESS") : qsTr("ERROR"),
                    "bodyText": saved ? qsTr("Settings file has been saved.")
                                      : qsTr("Saving settings file has failed.") + "<br>" + Globals.escapedPlainText(KtApplication.shownPath(file))
                                        + "<br>" + Globals.escapedPlainText(KtApplication.writeFailure())
                })
            }
        }
    }
}
