import QtQuick

// An Image's picture drawn over this item's rectangle with rounded corners, placed as the Image's fill
// mode places it over an item of this size, in one draw: the picture's own texture, no layers.
// source is an Image (hidden: this effect draws it).
ShaderEffect {
    property Image source: null
    property real radius: 0

    readonly property size size: Qt.size(width, height)
    readonly property size textureScale: source && source.paintedWidth > 0 && source.paintedHeight > 0
        ? Qt.size(width / source.paintedWidth, height / source.paintedHeight) : Qt.size(1, 1)
    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2, height / 2))

    fragmentShader: Qt.resolvedUrl("KtRoundedImageEffect.frag.qsb")
}
