import QtQuick
import com.halvern.kettara

// The choice window's button: a standard button without an icon.
StandardButton {
    iconText: ""
    bgColorGradTop: Colors.popup
    bgColorGradBottom: Colors.popup
    btnTextFont: Style.monte.name
    pointSize: 15
    widthPadding: 60
    heightPadding: 15
}
