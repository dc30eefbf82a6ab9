import QtQuick
import Qt5Compat.GraphicalEffects

// The source blurred: blur from 0 to 1 of at most blurMax pixels of radius. Effects are used only
// through the wrappers of this folder.
FastBlur {
    property real blur: 0
    property real blurMax: 32

    radius: Math.round(Math.max(0, Math.min(1, blur)) * blurMax)
}
