import QtQuick
import com.halvern.kettara

// A shadow for an input: the source item redrawn over its blurred, offset shadow, the result kept
// only inside the item's shape (only outside it with inverted). radius is in pixels (blur =
// min(1, radius / 50)). cached captures the item once and keeps the result in a layer; otherwise
// both follow the item live. The item is drawn only through the effect.
Item {
    id: root

    property Item source: null
    property color shadowColor: "black"
    property real radius: 8
    property real horizontalOffset: 0
    property real verticalOffset: 4
    property bool cached: true
    property bool inverted: false
    property real blur: Math.min(1, radius / 50)

    // Room around the item for the shadow, so that the inverted form has something to keep.
    readonly property real _pad: Math.ceil(radius + Math.max(Math.abs(horizontalOffset), Math.abs(verticalOffset))) + 1
    readonly property rect _area: Qt.rect(-_pad, -_pad, width + 2 * _pad, height + 2 * _pad)

    anchors.fill: source
    visible: source !== null

    ShaderEffectSource {
        id: srcTex
        width: root._area.width
        height: root._area.height
        visible: false
        sourceRect: root._area
        sourceItem: root.source
        hideSource: true
        recursive: true
        live: !root.cached
    }

    ShaderEffectSource {
        id: maskTex
        width: root._area.width
        height: root._area.height
        visible: false
        sourceRect: root._area
        sourceItem: root.source
        hideSource: true
        recursive: true
        live: !root.cached
    }

    KtShadowEffect {
        id: shaded
        x: root._area.x
        y: root._area.y
        width: root._area.width
        height: root._area.height
        source: srcTex
        visible: false
        shadowEnabled: true
        shadowColor: root.shadowColor
        shadowBlur: root.blur
        shadowHorizontalOffset: root.horizontalOffset
        shadowVerticalOffset: root.verticalOffset
    }

    KtMaskEffect {
        id: effect
        x: root._area.x
        y: root._area.y
        width: root._area.width
        height: root._area.height
        source: shaded
        maskSource: maskTex
        maskInverted: root.inverted
        layer.enabled: root.cached
    }
}
