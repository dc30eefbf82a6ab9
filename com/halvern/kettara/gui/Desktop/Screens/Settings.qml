import QtQuick
import com.halvern.kettara

// The settings screen: a header with the program's and the device's versions, a menu of five groups
// of which at most one is open, and a panel showing one page at a time under a title strip. Any part
// of the program opens a page by switching to the settings view and then emitting
// Globals.showSettings with a DialogType value. Showing or hiding the screen reloads the application
// settings and returns to the preferences.
//
// The screen also runs the device operations that have no page of their own (renaming the device,
// changing the global PIN, formatting the card, a firmware image from a file), its window-wide
// shortcuts, and the capture of the printable QR pages of a backup (modelSrc, printScreen and
// capturePage, which the backup page reaches by name). Each device operation takes only the answer
// of its own request, for its own device.
Item {
    id: settings

    enum DialogType {
        None,
        Preferences,
        ShowCurrencies,
        UpdateSoftware,
        ResetAllWarnings,
        AddCustomNetworks,
        AddCustomTokens,
        RenameDevice,
        UpdateFIrmware,
        ChangeGlobalPin,
        RestoreDevice,
        FormatSDCard,
        BackupDevice,
        EULA,
        Licences,
        Help,
        Warning,
        Viewonly,
        Export,
        Import,
        RemoveBackups
    }

    property int dialogType: Settings.DialogType.Preferences
    // The request handle of the device alert on screen while the device works.
    property var unclosablePopup: null
    // The device whose rename, card scan, format or firmware file waits for its answer; -1 for none.
    property int renamePendingDevice: -1
    property int scanDevice: -1
    property int formatPendingDevice: -1
    property var firmwareAlert: null
    property int firmwareDevice: -1
    // How long a page of the printable QR pages may take to load before the capture gives up.
    property int captureTimeoutMs: 30000
    property real outerMargin: 0

    // The selected device's firmware, read from its own row.
    readonly property var deviceVersion: KtDevices.dataFromRow(KtDevices.findById(Globals.selectedDevice), "version")

    function updateWindowTitle(title, icon) {
        windowTitle.text = title
        windowIcon.ikona = icon
    }

    // The firmware page asks for a firmware file (Alt held on its check button).
    function openFirmwareFileDialog() {
        fileDialogForUpdateBinary.open()
    }

    function firmwareFileChosen(file) {
        settings.firmwareAlert = Globals.popupAlert({
            "inverted": true,
            "closable": false,
            "titleText": qsTr("Update in progress"),
            "bodyText": qsTr("Check your device for further instructions.")
        })
        settings.unclosablePopup = settings.firmwareAlert
        settings.firmwareDevice = Globals.selectedDevice
        Globals.logIfDebug(file)
        KtApplication.updateFirmware(Globals.selectedDevice, file)
    }

    // Hides the held device alert (the queue does not advance), then runs next.
    function hideUnclosable(next) {
        var held = settings.unclosablePopup
        if (held && typeof held.hide === "function")
            held.hide(next, true)
        else
            next()
    }

    function selectedDeviceRow() {
        return Globals.findRowIndexByMatching(KtDevices, "id", Globals.selectedDevice)
    }

    function renameDevice() {
        var current = KtDevices.dataFromRow(settings.selectedDeviceRow(), "userData")
        Globals.popupInput({
            "titleText": qsTr("Change device name"),
            "queryString": qsTr("Device name"),
            "query": current === undefined || current === null ? "" : String(current),
            "confirmCallback": function(text) {
                settings.unclosablePopup = Globals.popupAlert({
                    "inverted": true,
                    "closable": false,
                    "titleText": qsTr("Device action required"),
                    "bodyText": qsTr("Confirm the new device name on your Kettara")
                })
                settings.renamePendingDevice = Globals.selectedDevice
                // Stored as typed: every place that shows the name escapes it. (The edit role of a
                // device's row is its user data.)
                KtDevices.setData(KtDevices.index(settings.selectedDeviceRow(), 0), String(text))
            }
        })
    }

    function changeGlobalPin() {
        if (Globals.versionToInt(Globals.selectedDeviceVersion) < 1002000) {
            Globals.popupAlert({
                "titleText": qsTr("Not supported"),
                "bodyText": qsTr("Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.")
            })
            return
        }
        Globals.popupConfirm({
            "sequenced": true,
            "titleText": qsTr("WARNING"),
            "bodyText": qsTr("Changing the global PIN is a sensitive operation!") + "<br><b>"
                        + qsTr("IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!")
                        + "<br><br>" + qsTr(" CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!") + "</b>",
            "confirmCallback": function() {
                Globals.popupGeneric("newGlobalPin", {
                    "query": { "deviceId": Globals.selectedDevice },
                    "sequenced": true,
                    "titleText": qsTr("Change global password/PIN")
                })
            }
        })
    }

    function formatSDCard() {
        availableBackupsListener.availableBackupsListening = true
        settings.scanDevice = Globals.selectedDevice
        settings.unclosablePopup = Globals.popupAlert({
            "inverted": true,
            "closable": false,
            "titleText": qsTr("Device working"),
            "bodyText": qsTr("Reading SD card...")
        })
        KtApplication.rescanBackups(Globals.selectedDevice)
    }

    function confirmFormat(device, holdsBackups) {
        var count = KtApplication.availableBackups ? KtApplication.availableBackups.length : 0
        Globals.popupConfirm({
            "titleText": qsTr("Confirm"),
            "timedConfirm": true,
            "bodyText": holdsBackups
                        ? qsTr("WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?",
                               "number of backups on the card", count).arg(count)
                        : qsTr("Are you sure you want to format (erase) this SD card?"),
            "confirmCallback": function() {
                settings.unclosablePopup = Globals.popupAlert({
                    "inverted": true,
                    "closable": false,
                    "titleText": qsTr("Device action required"),
                    "bodyText": qsTr("Please confirm the formatting on your Kettara.")
                })
                settings.formatPendingDevice = device
                KtApplication.formatSDCard(device)
            }
        })
    }

    // Captures page pageNum of printScreen once its images have loaded: saved as the PNG file
    // saveToFolder/imageFileName_<pageNum>-<pageCount>.png, or appended to the print list; then the
    // next page when toEnd, and doneCallback after the last. A page with an image that fails, a
    // page that does not load within captureTimeoutMs, or a file that cannot be written ends the
    // run: failCallback(text) when given, else the failure alert.
    function capturePage(pageNum, pageCount, toEnd, saveToImage, imageFileName, saveToFolder, doneCallback, failCallback) {
        var fail = function(text) {
            captureWatchdog.stop()
            printScreen.allImagesLoaded = function() {}
            if (typeof failCallback === "function")
                failCallback(text)
            else
                Globals.popupAlert({ "titleText": qsTr("Backup Failed"), "bodyText": qsTr("Your backup failed with an error: %1").arg(text) })
        }
        captureWatchdog.failure = function() {
            fail(Globals.parseError(KtInfo.EC_WRONG_DATA, "onBackupDataFinished"))
        }
        printScreen.allImagesLoaded = function() {
            printScreen.allImagesLoaded = function() {}
            captureWatchdog.stop()
            printScreen.grabToImage(function(result) {
                if (saveToImage) {
                    var folder = settings.localFolder(saveToFolder)
                    // A separator in the name would put the file outside the chosen folder.
                    var base = String(imageFileName).replace(/[\/\\]/g, "_")
                    var path = folder + "/" + base + "_" + pageNum + "-" + printScreen.pageCount + ".png"
                    if (!result.saveToFile(path)) {
                        fail(qsTr("The QR pages could not be saved in %1.").arg(folder))
                        return
                    }
                } else {
                    KtApplication.appendToImageArray(result.image)
                }
                if (pageNum + 1 === printScreen.pageCount) {
                    if (typeof doneCallback === "function")
                        doneCallback()
                } else if (toEnd) {
                    settings.capturePage(pageNum + 1, pageCount, toEnd, saveToImage, imageFileName, saveToFolder,
                                         doneCallback, failCallback)
                }
            })
        }
        Globals.logIfDebug("Grabbing page " + pageNum + "/" + (pageCount - 1))
        printScreen.setPage(pageNum)
        printScreen.printTime = new Date().toLocaleString(undefined)
        captureWatchdog.restart()
    }

    // A folder as a local path: a file URL is decoded, a path is taken as it is.
    function localFolder(folder) {
        var text = String(folder)
        if (text.indexOf("file://") === 0)
            text = decodeURIComponent(text.substring(7))
        while (text.length > 1 && text.charAt(text.length - 1) === "/")
            text = text.substring(0, text.length - 1)
        return text
    }

    function confirmResetWarnings() {
        Globals.popupConfirm({
            "titleText": qsTr("Confirm"),
            "bodyText": qsTr("Are you sure you want to reset all \"Don't show this again\" confirmation windows?"),
            "confirmCallback": function() { AppSettings.resetNeverShowAgain() }
        })
    }

    // The next theme of the theme list, wrapping to the first, kept as the user's choice.
    function switchTheme() {
        var count = KtThemes.rowCount()
        if (count === 0)
            return
        var key = KtThemes.dataFromRow((KtThemes.indexOfKey(KtThemes.selectedKey()) + 1) % count, "key")
        if (KtThemes.selectKey(key))
            KtSettings.writeSetting("AppSettings.theme", key)
    }

    function openHelp() {
        LinkOpener.open(Globals.supportHost + "/ktapplink/help.html")
    }

    readonly property var menus: [setingsMenu, setingsMenu2, backupMenu, setingsMenu3, setingsMenu4]

    // Opening a group closes the others.
    function groupOpened(group) {
        if (!group.opened)
            return
        for (var i = 0; i < settings.menus.length; ++i) {
            if (settings.menus[i] !== group)
                settings.menus[i].opened = false
        }
    }

    Component.onCompleted: AppSettings.loadSettings()
    onVisibleChanged: {
        AppSettings.loadSettings()
        settings.dialogType = Settings.DialogType.Preferences
    }

    Connections {
        target: Globals
        function onShowSettings(what) {
            settings.dialogType = what
            switch (what) {
            case Settings.DialogType.BackupDevice:
                backupMenu.opened = true
                break
            case Settings.DialogType.Preferences:
                backupMenu.opened = false
                setingsMenu.opened = true
                break
            case Settings.DialogType.Export:
                backupMenu.opened = false
                setingsMenu.opened = false
                backupMenu.opened = true
                break
            }
        }
    }

    Column {
        id: header
        anchors.top: parent.top
        anchors.topMargin: 50
        anchors.left: parent.left
        anchors.leftMargin: settings.outerMargin

        VorevOvov {
            text: qsTr("Kettara settings")
            color: Colors.white
            pixelSize: 40
            horizontalAlignment: Text.AlignLeft
            leftPadding: -3
        }

        Item { width: 1; height: 4 }

        Row {
            spacing: 10
            MonteMedium {
                text: qsTr("Application version") + ":"
                color: Colors.white
                pixelSize: 15
            }
            MonteMedium {
                objectName: "applicationVersion"
                text: Globals.parseAppVersion(Globals.version)
                color: Colors.menuMouseHover
                pixelSize: 15
            }
        }

        Row {
            objectName: "firmwareRow"
            spacing: 10
            visible: !Globals.isViewOnlyMode
            MonteMedium {
                text: qsTr("Device firmware") + ":"
                color: Colors.white
                pixelSize: 15
            }
            MonteMedium {
                objectName: "firmwareVersion"
                text: Globals.parseVersion(settings.deviceVersion)
                color: Colors.menuMouseHover
                pixelSize: 15
            }
        }

        MonteMedium {
            objectName: "advancedMode"
            text: "Advanced/debug mode: ON"
            color: Colors.yellow
            pixelSize: 15
            visible: Globals.showHiddenSettings
        }
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: 26
        anchors.left: parent.left
        anchors.leftMargin: settings.outerMargin
        anchors.right: parent.right
        anchors.rightMargin: settings.outerMargin
        anchors.bottom: parent.bottom

        Column {
            id: menu
            objectName: "menu"
            spacing: 25

            KtCollapsableMenu {
                id: setingsMenu
                objectName: "setingsMenu"
                title: qsTr("Application settings")
                width: 348
                icon: opened ? "up" : "right"
                opened: true
                onOpenedChanged: settings.groupOpened(setingsMenu)

                KtCollapsableMenuItem {
                    title: qsTr("Preferences")
                    icon: "candle2"
                    uid: "preferences"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.Preferences
                    onClicked: settings.dialogType = Settings.DialogType.Preferences
                }
                KtCollapsableMenuItem {
                    title: qsTr("Show/Hide currencies")
                    icon: "coin"
                    uid: "showCurrencies"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.ShowCurrencies
                    onClicked: settings.dialogType = Settings.DialogType.ShowCurrencies
                }
                KtCollapsableMenuItem {
                    title: qsTr("Update software")
                    icon: "arrowrotateright"
                    uid: "updateSoftware"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.UpdateSoftware
                    onClicked: settings.dialogType = Settings.DialogType.UpdateSoftware
                }
                KtCollapsableMenuItem {
                    title: qsTr("Reset all warnings")
                    icon: "warning2"
                    uid: "resetWarnings"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.ResetAllWarnings
                    onClicked: {
                        settings.dialogType = Settings.DialogType.ResetAllWarnings
                        settings.confirmResetWarnings()
                    }
                }
                KtCollapsableMenuItem {
                    title: qsTr("Add/Modify custom networks")
                    icon: "kybernetwork"
                    uid: "customNetworks"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.AddCustomNetworks
                    onClicked: settings.dialogType = AppSettings.advancedMode === true
                               ? Settings.DialogType.AddCustomNetworks : Settings.DialogType.Warning
                }
                KtCollapsableMenuItem {
                    title: qsTr("Add/Modify custom tokens")
                    icon: "celo"
                    uid: "customTokens"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.AddCustomTokens
                    onClicked: settings.dialogType = AppSettings.advancedMode === true
                               ? Settings.DialogType.AddCustomTokens : Settings.DialogType.Warning
                }
            }

            KtCollapsableMenu {
                id: setingsMenu2
                objectName: "setingsMenu2"
                title: qsTr("Device settings")
                width: 348
                icon: opened ? "up" : "right"
                opened: false
                onOpenedChanged: settings.groupOpened(setingsMenu2)

                KtCollapsableMenuItem {
                    title: qsTr("Rename device")
                    icon: "brush2"
                    uid: "renameDevice"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.RenameDevice
                    onClicked: {
                        settings.dialogType = Settings.DialogType.RenameDevice
                        settings.renameDevice()
                    }
                }
                KtCollapsableMenuItem {
                    title: qsTr("Update firmware")
                    icon: "arrowcircleup"
                    uid: "updateFirmware"
                    width: parent.width
                    height: 34
                    visible: !Globals.isViewOnlyMode
                    isActive: settings.dialogType === Settings.DialogType.UpdateFIrmware
                    onClicked: settings.dialogType = Settings.DialogType.UpdateFIrmware
                }
                KtCollapsableMenuItem {
                    title: qsTr("Change global Pin/Pass")
                    icon: "passwordcheck"
                    uid: "changeGlobalPin"
                    width: parent.width
                    height: 34
                    visible: !Globals.isViewOnlyMode
                    isActive: settings.dialogType === Settings.DialogType.ChangeGlobalPin
                    onClicked: {
                        settings.dialogType = Settings.DialogType.ChangeGlobalPin
                        settings.changeGlobalPin()
                    }
                }
                KtCollapsableMenuItem {
                    title: qsTr("View only mode")
                    icon: "viewonly"
                    uid: "viewOnly"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.Viewonly
                    onClicked: settings.dialogType = Settings.DialogType.Viewonly
                }
            }

            KtCollapsableMenu {
                id: backupMenu
                objectName: "backupMenu"
                title: qsTr("Back up & restore")
                width: 348
                icon: opened ? "up" : "right"
                opened: false
                onOpenedChanged: settings.groupOpened(backupMenu)

                KtCollapsableMenuItem {
                    title: qsTr("Back up device")
                    icon: "emercoin"
                    uid: "backup"
                    width: parent.width
                    height: 34
                    visible: !Globals.isViewOnlyMode
                    isActive: settings.dialogType === Settings.DialogType.BackupDevice
                    onClicked: settings.dialogType = Settings.DialogType.BackupDevice
                }
                KtCollapsableMenuItem {
                    title: qsTr("Restore device")
                    icon: "arrowrotateleft"
                    uid: "restore"
                    width: parent.width
                    height: 34
                    visible: !Globals.isViewOnlyMode
                    isActive: settings.dialogType === Settings.DialogType.RestoreDevice
                    onClicked: settings.dialogType = Settings.DialogType.RestoreDevice
                }
                KtCollapsableMenuItem {
                    title: qsTr("Erase backups")
                    icon: "removebackup"
                    uid: "removeBackups"
                    width: parent.width
                    height: 34
                    visible: !Globals.isViewOnlyMode && Globals.versionToInt(settings.deviceVersion) >= 3002000
                    isActive: settings.dialogType === Settings.DialogType.RemoveBackups
                    onClicked: settings.dialogType = Settings.DialogType.RemoveBackups
                }
                KtCollapsableMenuItem {
                    title: qsTr("Format SD card")
                    icon: "simcard"
                    uid: "formatSDCard"
                    width: parent.width
                    height: 34
                    visible: !Globals.isViewOnlyMode
                    isActive: settings.dialogType === Settings.DialogType.FormatSDCard
                    onClicked: {
                        settings.dialogType = Settings.DialogType.FormatSDCard
                        settings.formatSDCard()
                    }
                }
                KtCollapsableMenuItem {
                    title: qsTr("Export settings")
                    icon: "export"
                    uid: "exportImport"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.Export
                    onClicked: settings.dialogType = Settings.DialogType.Export
                }
                KtCollapsableMenuItem {
                    title: qsTr("Import settings")
                    icon: "import"
                    uid: "exportImport"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.Import
                    onClicked: settings.dialogType = Settings.DialogType.Import
                }
            }

            KtCollapsableMenu {
                id: setingsMenu3
                objectName: "setingsMenu3"
                title: qsTr("Licenses")
                width: 348
                icon: opened ? "up" : "right"
                opened: false
                onOpenedChanged: settings.groupOpened(setingsMenu3)

                KtCollapsableMenuItem {
                    title: qsTr("EULA")
                    icon: "clipboardtick"
                    uid: "eula"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.EULA
                    onClicked: settings.dialogType = Settings.DialogType.EULA
                }
                KtCollapsableMenuItem {
                    title: qsTr("OSS licenses")
                    icon: "clipboardtext"
                    uid: "licences"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.Licences
                    onClicked: settings.dialogType = Settings.DialogType.Licences
                }
            }

            KtCollapsableMenu {
                id: setingsMenu4
                objectName: "setingsMenu4"
                title: qsTr("Help")
                width: 348
                icon: opened ? "up" : "right"
                opened: false
                onOpenedChanged: settings.groupOpened(setingsMenu4)

                KtCollapsableMenuItem {
                    title: qsTr("Online help")
                    icon: "help"
                    uid: "help"
                    width: parent.width
                    height: 34
                    isActive: settings.dialogType === Settings.DialogType.Help
                    onClicked: {
                        settings.dialogType = Settings.DialogType.Help
                        settings.openHelp()
                    }
                }
            }
        }

        KtShadedRect {
            id: dataWindow
            objectName: "dataWindow"
            color: Colors.settingsRightPanelBG
            radius: 20
            anchors.top: menu.top
            anchors.left: menu.right
            anchors.leftMargin: 80
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            Loader {
                id: pageLoader
                objectName: "pageLoader"

                // The page of the current dialogType; a value with a title sets the title strip.
                property var izberiKomponento: function() {
                    var pages = settings.pageTable
                    var entry = pages[settings.dialogType]
                    if (entry === undefined || entry === null)
                        return defaultView
                    if (entry.title !== undefined)
                        settings.updateWindowTitle(entry.title, entry.icon)
                    return entry.page
                }
                property Component delegateItem: izberiKomponento()

                anchors.fill: parent
                sourceComponent: delegateItem
            }

            Connections {
                target: pageLoader.item
                ignoreUnknownSignals: true
                function onOpenFileDialog() { settings.openFirmwareFileDialog() }
            }
        }

        Item {
            id: titleStrip
            anchors.right: parent.right
            anchors.rightMargin: dataWindow.radius
            anchors.bottom: parent.top
            anchors.bottomMargin: 5
            width: dataWindow.width - 10
            height: 40 * Globals.pixelScaleFactor

            VorevOvov {
                id: windowTitle
                objectName: "windowTitle"
                text: ""
                color: Colors.menuMouseHover
                pixelSize: 36
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, titleStrip.width - windowIcon.width - 10)
            }

            Image {
                id: windowIcon
                objectName: "windowIcon"

                property string ikona: "pikice"

                anchors.right: windowTitle.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                sourceSize.width: 36 * Globals.pixelScaleFactor
                sourceSize.height: 36 * Globals.pixelScaleFactor
                source: "image://icons/" + ikona + "#" + String(Colors.menuMouseHover)
                visible: windowTitle.text !== ""
            }
        }
    }

    Connections {
        target: KtDevices
        function onDeviceUserDataSet(err, device, walletType, sourcePublicID, userData) {
            // A device name's answer carries no wallet type and no source; wallet names are not ours.
            if (settings.renamePendingDevice === -1 || device !== settings.renamePendingDevice
                    || walletType !== KtInfo.WT_err_walletType || String(sourcePublicID) !== "")
                return
            settings.renamePendingDevice = -1
            var ok = err === KtInfo.EC_NO_ERROR
            var title = ok ? qsTr("SUCCESS") : qsTr("ERROR")
            var body = ok ? qsTr("Device name successfully changed.") : Globals.parseError(err, "onWalletUserDataSet")
            settings.hideUnclosable(function() { Globals.popupAlert({ "titleText": title, "bodyText": body }) })
            settings.unclosablePopup = null
        }
    }

    Connections {
        id: availableBackupsListener
        target: KtApplication

        property bool availableBackupsListening: false

        function onAvailableBackupsDone(err, device) {
            if (!availableBackupsListener.availableBackupsListening || device !== settings.scanDevice)
                return
            availableBackupsListener.availableBackupsListening = false
            settings.scanDevice = -1
            settings.hideUnclosable(function() {
                if (err === KtInfo.EC_CONDITIONS_NOT_SATISFIED) {
                    Globals.popupAlert({ "titleText": qsTr("Error"), "bodyText": qsTr("An SD card was not detected") })
                } else if (err === KtInfo.EC_NO_ERROR || err === KtInfo.EC_FILE_INVALID) {
                    var backups = KtApplication.availableBackups
                    settings.confirmFormat(device, err !== KtInfo.EC_FILE_INVALID && backups && backups.length > 0)
                } else {
                    Globals.popupAlert({
                        "titleText": qsTr("Error"),
                        "bodyText": qsTr("An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1")
                                    .arg(Number(err).toString(16))
                    })
                }
            })
        }

        function onFormatSDCardFinished(err, device) {
            if (settings.formatPendingDevice === -1 || device !== settings.formatPendingDevice)
                return
            settings.formatPendingDevice = -1
            settings.hideUnclosable(function() {
                if (err === KtInfo.EC_NO_ERROR)
                    Globals.popupAlert({ "titleText": qsTr("Success"), "bodyText": qsTr("The SD card was formatted successfully, you may now use it for backups.") })
                else
                    Globals.popupAlert({ "titleText": qsTr("Error"), "bodyText": Globals.parseError(err, "onFormatSDCardFinished") })
            })
        }

        // The firmware file's alert ends with its device's answer; the result alert that the
        // unlocked screen asks for waits behind it in the queue and follows.
        function onFirmwareUpdated(err, device) {
            if (!settings.firmwareAlert || device !== settings.firmwareDevice)
                return
            var alert = settings.firmwareAlert
            settings.firmwareAlert = null
            settings.firmwareDevice = -1
            if (settings.unclosablePopup === alert)
                settings.unclosablePopup = null
            alert.hide()
        }
    }

    KtQuickFileDialog {
        id: fileDialogForUpdateBinary
        objectName: "fileDialogForUpdateBinary"
        title: qsTr("Please choose a file")
        fileMode: KtQuickFileDialog.OpenFile
        nameFilters: [qsTr("Kettara firmware (*.bin)")]
        onAccepted: {
            settings.firmwareFileChosen(String(fileDialogForUpdateBinary.selectedFile))
            fileDialogForUpdateBinary.selectedFile = ""
        }
    }

    Timer {
        id: captureWatchdog
        property var failure: function() {}
        interval: settings.captureTimeoutMs
        repeat: false
        onTriggered: captureWatchdog.failure()
    }

    ListModel {
        id: modelSrc
        objectName: "modelSrc"
        ListElement { imgPath: "" }
    }

    QRPrintableScreenManager {
        id: printScreen
        objectName: "printScreen"
        visible: false
        anchors.centerIn: parent
        z: 500
        model: modelSrc
        printTime: new Date().toLocaleString(undefined)
        // An image that fails stops its page: the run ends at once rather than at the time-out.
        onFailedImagesChanged: {
            if (printScreen.failedImages > 0 && captureWatchdog.running) {
                captureWatchdog.stop()
                captureWatchdog.failure()
            }
        }
    }

    Shortcut {
        sequence: "Alt+F1"
        enabled: Globals.isDebugBuild
        onActivated: settings.switchTheme()
    }
    Shortcut {
        sequence: "Alt+F2"
        enabled: Globals.isDebugBuild
        onActivated: Globals.showDebugInfo = Globals.isDebugBuild && !Globals.showDebugInfo
    }
    Shortcut {
        sequence: "Alt+F3"
        enabled: Globals.isDebugBuild
        onActivated: fileDialogForUpdateBinary.visible = true
    }
    Shortcut {
        objectName: "exportWalletsShortcut"
        sequence: "Alt+F8"
        enabled: !Globals.isLocaked
        onActivated: Globals.popupGeneric("exportWalletsMobile", { "query": "" })
    }

    // The pages by DialogType: the component and, where the value has one, the title strip's text
    // and icon. Values missing here (None, Help, anything outside the table) show the default view
    // and leave the title strip as it is.
    readonly property var pageTable: {
        var t = {}
        t[Settings.DialogType.Preferences] = { "page": preferencesPage, "title": qsTr("Preferences"), "icon": "candle2" }
        t[Settings.DialogType.ShowCurrencies] = { "page": showCurrenciesPage, "title": qsTr("Show/Hide Currencies"), "icon": "coin" }
        t[Settings.DialogType.UpdateSoftware] = { "page": updateSoftwarePage, "title": qsTr("Update Software"), "icon": "arrowrotateright" }
        t[Settings.DialogType.ResetAllWarnings] = { "page": defaultView, "title": qsTr("Reset All Warinings"), "icon": "warning2" }
        t[Settings.DialogType.AddCustomNetworks] = { "page": customNetworksPage, "title": qsTr("Add/Modify Custom Networks"), "icon": "kybernetwork" }
        t[Settings.DialogType.AddCustomTokens] = { "page": customTokensPage, "title": qsTr("Add/Modify Custom Tokens"), "icon": "celo" }
        t[Settings.DialogType.RenameDevice] = { "page": defaultView, "title": qsTr("Rename Device"), "icon": "brush2" }
        t[Settings.DialogType.UpdateFIrmware] = { "page": updateFirmwarePage, "title": qsTr("Update Firmware"), "icon": "arrowcircleup" }
        t[Settings.DialogType.ChangeGlobalPin] = { "page": defaultView, "title": qsTr("Change Global Pass/PIN"), "icon": "emercoin" }
        t[Settings.DialogType.RestoreDevice] = { "page": restorePage, "title": qsTr("Restore Device"), "icon": "arrowrotateleft" }
        t[Settings.DialogType.FormatSDCard] = { "page": defaultView, "title": qsTr("Format SD Card"), "icon": "simcard" }
        t[Settings.DialogType.BackupDevice] = { "page": backupPage, "title": qsTr("Back up Device"), "icon": "emercoin" }
        t[Settings.DialogType.EULA] = { "page": eulaPage, "title": qsTr("EULA"), "icon": "clipboardtick" }
        t[Settings.DialogType.Licences] = { "page": licencesPage, "title": qsTr("Licences"), "icon": "clipboardtext" }
        t[Settings.DialogType.Warning] = { "page": warningPage, "title": qsTr("Stop right there"), "icon": "byronfix" }
        t[Settings.DialogType.Viewonly] = { "page": viewOnlyPage, "title": qsTr("View only mode"), "icon": "viewonly" }
        t[Settings.DialogType.Export] = { "page": exportPage, "title": qsTr("Export settings"), "icon": "export" }
        t[Settings.DialogType.Import] = { "page": importPage, "title": qsTr("Import settings"), "icon": "import" }
        t[Settings.DialogType.RemoveBackups] = { "page": removeBackupsPage, "title": qsTr("Remove backups"), "icon": "removebackup" }
        return t
    }

    Component {
        id: defaultView
        Item {
            objectName: "defaultView"
            VorevOvov {
                anchors.centerIn: parent
                text: qsTr("Choose one of the <b>settings</b> on the left side.")
                textFormat: Text.RichText
                color: Colors.white
                pixelSize: 20
            }
        }
    }

    Component { id: preferencesPage; KtPreferences {} }
    Component { id: showCurrenciesPage; KtShowHideCurrency {} }
    Component { id: updateSoftwarePage; KtUpdateSoftware {} }
    Component { id: customNetworksPage; KtCustomNetworksSettings {} }
    Component { id: customTokensPage; KtCustomTokens {} }
    Component { id: updateFirmwarePage; KtUpdateFirmware {} }
    Component { id: restorePage; KtRestore {} }
    Component { id: backupPage; KtBackup {} }
    Component { id: eulaPage; KtEULA {} }
    Component { id: licencesPage; KtLicences {} }
    Component { id: warningPage; KtWarningWindow {} }
    Component { id: viewOnlyPage; KtViewOnly {} }
    Component { id: exportPage; KtExportSettings {} }
    Component { id: importPage; KtImportSettings {} }
    Component { id: removeBackupsPage; KtRemoveBackup {} }
}
