import QtQuick
import Qt5Compat.GraphicalEffects

// The source drawn where the mask has alpha and cut away where the mask is transparent (the reverse
// with maskInverted). Effects are used only through the wrappers of this folder.
OpacityMask {
    property bool maskInverted: false

    invert: maskInverted
}
