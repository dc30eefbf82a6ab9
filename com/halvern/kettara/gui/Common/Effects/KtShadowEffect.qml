import QtQuick
import Qt5Compat.GraphicalEffects

// The drop shadow of controls and panels: the source drawn over its blurred, offset shadow (without
// the shadow while shadowEnabled is false). The settings are those of a shadow effect with a blur
// from 0 to 1, which is 0 to 32 pixels of radius.
// Effects are used only through the three wrappers of this folder, so the choice of effect lives here.
DropShadow {
    id: shadow

    property bool shadowEnabled: true
    property real shadowBlur: 0.5
    property real shadowHorizontalOffset: 0
    property real shadowVerticalOffset: 4
    property color shadowColor: "#3f000000"

    color: shadowEnabled ? shadowColor : "transparent"
    radius: Math.round(Math.max(0, Math.min(1, shadowBlur)) * 32)
    samples: 2 * radius + 1
    horizontalOffset: shadowHorizontalOffset
    verticalOffset: shadowVerticalOffset
    transparentBorder: true
}
