import QtQuick
import Qt5Compat.GraphicalEffects

// The drop shadow of controls and panels: the source drawn over its blurred, offset shadow (without
// the shadow while shadowEnabled is false). The settings are those of a shadow effect with a blur
// from 0 to 1, which is 0 to 32 pixels of radius.
// With sourceShown false it draws the shadow alone.
// Effects are used only through the wrappers of this folder, so the choice of effect lives here.
DropShadow {
    id: shadow

    property bool shadowEnabled: true
    property bool sourceShown: true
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

    // A cached shadow is shown from the effect's copy, of one texel a pixel: sampled unfiltered it
    // has the same pixels, and a software rasterizer draws it a third faster than filtered. The copy
    // is the texture source among the children of the effect's base (Qt 6.4's graphical effects); the
    // blur's own sources below it keep their filtering. The source is drawn over the shadow by the
    // blur's child that shows the blur's copy of the source (the blur passes have a direction).
    Component.onCompleted: {
        for (var i = 0; i < shadow.children.length; ++i) {
            var base = shadow.children[i]
            for (var j = 0; j < base.children.length; ++j) {
                var copy = base.children[j]
                if (copy.sourceItem !== undefined && copy.hideSource !== undefined)
                    copy.smooth = false
                if (copy._output === undefined)
                    continue
                for (var k = 0; k < copy.children.length; ++k) {
                    var drawn = copy.children[k]
                    if (drawn.source === copy._output && drawn.dirstep === undefined)
                        drawn.visible = Qt.binding(function() { return shadow.sourceShown })
                }
            }
        }
    }
}
