import QtQuick
import com.halvern.kettara

// The backup page: two tiles side by side. The microSD tile asks for a backup name and has the
// device write an encrypted backup to its card. The QR tile asks where the pages go (popup
// "saveQR": the printer, or PNG files under a base name in a chosen folder), has the device hand
// its encrypted backup over, and lays the QR codes out twelve to a page on the settings screen's
// printable page (modelSrc, printScreen and capturePage, found by name in the screen). After a
// backup, an existing view-only device may be brought up to date. The page takes the answer of its
// own request only, and a run never stops under "GENERATING BACKUP": a page that fails to render
// or to be saved ends it with "Backup Failed".
Item {
    id: root

    property bool saveToImage: false
    property string imageFileName: ""
    property string saveToFolder: ""
    property int backupType: 0
    // The device of the backup the page waits for; -1 while it waits for none.
    property int pendingDevice: -1

    anchors.centerIn: parent

    KtQuickFolderDialog {
        id: fileDialog
        objectName: "fileDialog"
        title: "Please choose a folder"
        currentFolder: KtApplication.picturesFolder()
        onAccepted: {
            root.saveToFolder = String(fileDialog.currentFolder)
            root.startBackup(KtInfo.BT_host, "")
        }
    }

    function showDeviceAction() {
        Handlers.internalUnclosablePopup = Globals.popupAlert({
            "inverted": true,
            "closable": false,
            "titleText": qsTr("DEVICE ACTION REQUIRED"),
            "bodyText": qsTr("Please follow the instructions on your device to continue the backup.")
        })
    }

    function startBackup(type, name) {
        root.showDeviceAction()
        root.pendingDevice = Globals.selectedDevice
        if (type === KtInfo.BT_microSD)
            KtApplication.backup(Globals.selectedDevice, type, name)
        else
            KtApplication.backup(Globals.selectedDevice, type)
    }

    // Hides the alert the page holds, then runs next.
    function hideHeld(next) {
        var held = Handlers.internalUnclosablePopup
        if (held && typeof held.hide === "function")
            held.hide(next, true)
        else
            next()
    }

    function showFailure(text) {
        Globals.popupAlert({
            "titleText": qsTr("Backup Failed"),
            "bodyText": qsTr("Your backup failed with an error: %1").arg(text)
        })
    }

    function offerViewOnlyUpdate() {
        Globals.popupConfirm({
            "sequenced": false,
            "titleText": qsTr("Update View only device?"),
            "bodyText": qsTr("View only device was detected. Do you want to update it to reflect current backup?"),
            "confirmCallback": function() {
                Globals.popupGeneric("newGlobalPin", {
                    "closable": true,
                    "sequenced": false,
                    "query": { "oldPasswordEmpty": true, "deviceId": Globals.selectedDeviceID, "isForReadOnly": true },
                    "titleText": qsTr("New password"),
                    "bodyText": qsTr("Enter your new password for View only mode. This password will be used to unlock your device in View only mode."),
                    "confirmCallback": function(password, query) {
                        KtDevices.createViewOnly("deviceSnapShot", password)
                    }
                })
            }
        })
    }

    function chooseCard() {
        root.backupType = KtInfo.BT_microSD
        Globals.popupInput({
            "titleText": qsTr("Backup name"),
            "bodyText": qsTr("Please pick a name for your backup"),
            "confirmCallback": function(name) {
                root.startBackup(KtInfo.BT_microSD, name === undefined || name === null ? "" : String(name))
            }
        })
    }

    function chooseQR() {
        root.backupType = KtInfo.BT_host
        root.saveToImage = false
        Globals.popupGeneric("saveQR", {
            "confirmCallback": function(toImage, fileName) {
                if (toImage) {
                    root.saveToImage = true
                    root.imageFileName = String(fileName)
                    fileDialog.open()
                } else {
                    root.startBackup(KtInfo.BT_host, "")
                }
            }
        })
    }

    function generatePages(numImages) {
        Handlers.internalUnclosablePopup = Globals.popupAlert({
            "inverted": true,
            "closable": false,
            "titleText": qsTr("GENERATING BACKUP"),
            "bodyText": qsTr("Please wait ... ")
        })
        modelSrc.clear()
        for (var i = 0; i < numImages; ++i)
            modelSrc.append({ "imgPath": "image://backup/" + i })
        printScreen.visible = false
        KtApplication.clearImageArray()
        capturePage(0, printScreen.pageCount, true, root.saveToImage, root.imageFileName, root.saveToFolder,
                    root.pagesDone, root.pagesFailed)
    }

    function pagesDone() {
        Globals.logIfDebug("Saved all " + printScreen.pageCount + " pages...")
        if (!root.saveToImage) {
            KtApplication.printImageArray()
            KtApplication.clearImageArray()
        }
        root.hideHeld(function() {
            if (Globals.viewOnlyDeviceID !== -1)
                root.offerViewOnlyUpdate()
            Globals.popupAlert({ "titleText": qsTr("Backup Successful"), "bodyText": qsTr("Your backup completed successfully.") })
        })
    }

    function pagesFailed(text) {
        KtApplication.clearImageArray()
        root.hideHeld(function() { root.showFailure(text) })
    }

    Connections {
        target: KtApplication
        function onBackupDataFinished(err, device, type, numImages) {
            if (root.pendingDevice === -1 || device !== root.pendingDevice)
                return
            root.pendingDevice = -1
            // A host backup without images has nothing to print: it did not succeed.
            var code = err === KtInfo.EC_NO_ERROR && root.backupType === KtInfo.BT_host && numImages <= 0
                       ? KtInfo.EC_WRONG_DATA : err
            root.hideHeld(function() {
                if (code !== KtInfo.EC_NO_ERROR) {
                    root.showFailure(Globals.parseError(code, "onBackupDataFinished"))
                    return
                }
                if (root.backupType === KtInfo.BT_microSD) {
                    Globals.popupAlert({
                        "titleText": qsTr("Backup Successful"),
                        "bodyText": qsTr("Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!")
                    })
                    if (Globals.viewOnlyDeviceID !== -1)
                        root.offerViewOnlyUpdate()
                    return
                }
                root.generatePages(numImages)
            })
        }
    }

    Grid {
        id: multipleChoice
        columns: 2
        columnSpacing: 50
        rowSpacing: 10
        width: root.width - 2 * columnSpacing
        anchors.centerIn: parent
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        SettingsChoiceTile {
            id: leftButton
            objectName: "backupSDTile"
            width: multipleChoice.width / 2 - multipleChoice.columnSpacing / 2
            height: width * Globals.pixelScaleFactor
            iconSource: "qrc:/Common/Images/micro-sd.png"
            label: qsTr("SD Card")
            onClicked: root.chooseCard()

            VorevOvov {
                color: Colors.white
                horizontalAlignment: Text.AlignHCenter
                pixelSize: 12
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                width: parent.width
                padding: 10
                text: qsTr("Backs up your ENCRYPTED wallet data to an <b>SD card</b>. Before you backup, make sure your Kettara has an SD card inserted.")
            }

            VorevOvov {
                color: Colors.white
                horizontalAlignment: Text.AlignHCenter
                pixelSize: 12
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                width: parent.width
                padding: 10
                text: qsTr("This <b>WILL</b> mark your wallets as backed up.")
            }
        }

        SettingsChoiceTile {
            id: rightButton
            objectName: "backupQRTile"
            width: leftButton.width
            height: leftButton.height
            iconSource: "qrc:/Common/Images/qrcode.png"
            label: qsTr("PaperQR")
            onClicked: root.chooseQR()

            VorevOvov {
                color: Colors.white
                horizontalAlignment: Text.AlignHCenter
                pixelSize: 12
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                width: parent.width
                padding: 10
                text: qsTr("Backs up your ENCRYPTED wallet data to a series of <b>QR codes</b>. Once printed these can be stored in a secure location.")
            }

            VorevOvov {
                id: readMore
                objectName: "readMore"
                color: Colors.white
                horizontalAlignment: Text.AlignHCenter
                pixelSize: 12
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                linkColor: Colors.white
                width: parent.width
                padding: 10
                text: qsTr("This <b>WILL NOT</b> mark your wallets as backed up. ")
                      + "<a href=\"" + Globals.webHost + "/ktapplink/qrcodebackupstatus.html\">" + qsTr("Read more") + "</a>"
                onLinkActivated: function(link) { LinkOpener.open(link) }

                HoverHandler {
                    cursorShape: readMore.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }

    Rectangle {
        id: seperator
        width: 1
        height: multipleChoice.height
        anchors.centerIn: multipleChoice
        color: Colors.graphLine
    }
}
