import QtQuick
import com.halvern.kettara

// The settings screen: a header with the program's and the device's versions, a menu of five groups
// of which at most one is open, and a panel showing one page at a time under a title strip. Any part
// of the program opens a page by switching to the settings view and then emitting
// Globals.showSettings with a DialogType value. Showing or hiding the screen reloads the application
// settings and returns to the preferences.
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
    property KtPopup unclosablePopup: null
    property real outerMargin: 0

    // The selected device's firmware, read from its own row.
    readonly property var deviceVersion: KtDevices.dataFromRow(KtDevices.findById(Globals.selectedDevice), "version")

    function updateWindowTitle(title, icon) {
        windowTitle.text = title
        windowIcon.ikona = icon
    }

    // The firmware page asks for a firmware file (Alt held on its check button).
    function openFirmwareFileDialog() {
        Globals.logIfDebug("Firmware file requested")
    }

    function confirmResetWarnings() {
        Globals.popupConfirm({
            "titleText": qsTr("Confirm"),
            "bodyText": qsTr("Are you sure you want to reset all \"Don't show this again\" confirmation windows?"),
            "confirmCallback": function() { AppSettings.resetNeverShowAgain() }
        })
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
                    onClicked: settings.dialogType = Settings.DialogType.RenameDevice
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
                    onClicked: settings.dialogType = Settings.DialogType.ChangeGlobalPin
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
                    onClicked: settings.dialogType = Settings.DialogType.FormatSDCard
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
                source: "image://icons/" + ikona + "#" + Colors.menuMouseHover
                visible: windowTitle.text !== ""
            }
        }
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
