import QtQuick
import com.halvern.kettara

// A settings-style button entry: the standard button in the settings colours, its glyph and text
// reached as textIcon and textLabel.
StandardButton {
    id: background

    property alias textIcon: background.iconText
    property alias textLabel: background.btnText

    widthPadding: 50
    heightPadding: 9
    pointSize: 12
    btnText: ""
    iconText: ""
    bgColorGradTop: Colors.settingsButtonColor
    bgColorGradBottom: Colors.settingsButtonColorGrad
    iconColor: Colors.settingsButtonIcon
    textColor: Colors.settingsButtonColorText
    iconSpacing: 10
}
