import QtQuick
import com.halvern.kettara

// The settings screen; for now a titled area that keeps the page it was asked to open. It reloads
// the application settings when it is made and whenever it is shown or hidden, and then returns to
// the preferences, so a page is asked for after the screen was made visible.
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

    property int currentPage: Settings.DialogType.Preferences

    Component.onCompleted: AppSettings.loadSettings()
    onVisibleChanged: {
        AppSettings.loadSettings()
        settings.currentPage = Settings.DialogType.Preferences
    }

    Connections {
        target: Globals
        function onShowSettings(what) {
            settings.currentPage = what
        }
    }

    MonteMedium {
        text: Globals.showHiddenSettings ? qsTr("Settings (hidden settings shown)") : qsTr("Settings")
        pixelSize: 24
    }
}
