import QtQuick
import com.halvern.kettara

// Draws source, over this item's area, only where maskSource is opaque (only where it is transparent
// when inverted). Both items are captured with their children and no longer drawn in their own place;
// the capture follows them live unless cached, and freezes at what it last captured while cached.
Item {
    id: root

    property Item source: null
    property Item maskSource: null
    property bool inverted: false
    property bool cached: false

    ShaderEffectSource {
        id: sourceTexture
        sourceItem: root.source
        hideSource: true
        // Not recursive: the captured items never hold this mask, and a recursive live capture
        // keeps the window drawing every frame.
        recursive: false
        live: !root.cached
        visible: false
    }

    ShaderEffectSource {
        id: maskTexture
        sourceItem: root.maskSource
        hideSource: true
        recursive: false
        live: !root.cached
        visible: false
    }

    KtMaskEffect {
        anchors.fill: parent
        source: sourceTexture
        maskSource: maskTexture
        maskInverted: root.inverted
    }
}
