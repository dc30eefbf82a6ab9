import QtQuick
import com.halvern.kettara

// The page shown instead of a feature that needs the advanced mode, with the way to the preferences.
Item {
    id: root

    anchors.fill: parent
    anchors.margins: 40

    Column {
        width: root.width
        spacing: 10

        VorevOvov {
            width: parent.width
            text: qsTr("You must enable Advanced mode to use this feature.")
            color: Colors.amount
            pixelSize: 16
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
        }

        KtButtonNew {
            objectName: "openPreferences"
            title: qsTr("Open Preferences")
            bgColor: Colors.menuMouseHover
            hoverBGColor: Colors.menuMouseHover
            useFixedMinWidth: true
            onButtonClicked: {
                Globals.switchView("settings")
                Globals.showSettings(Settings.DialogType.Preferences)
            }
        }
    }
}
