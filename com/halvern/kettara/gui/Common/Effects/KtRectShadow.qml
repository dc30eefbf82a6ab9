import QtQuick

// The drop shadow of an opaque rounded rectangle of this item's size, as the shadow effect draws it
// below such a rectangle, put together from the shadow of a small rectangle with the same corner
// radius: its four corners as they are and the middles of its edges stretched along the card's edges
// (away from the corners a straight edge's blurred shadow is the same all along it). The middle,
// which the rectangle covers, is not drawn. The small shadow is drawn once (again when a setting
// changes), so a large card keeps no picture of its own size for its shadow. Nothing is drawn while
// the rectangle is smaller than the small one (fits false): such a card keeps the shadow effect.
Item {
    id: root

    property real radius: 0
    property real shadowBlur: 0.5
    property real shadowHorizontalOffset: 0
    property real shadowVerticalOffset: 4
    property color shadowColor: "#3f000000"

    // The blur's reach in pixels (as the shadow effect takes the blur) and the corner in whole pixels.
    readonly property int reach: Math.round(Math.max(0, Math.min(1, shadowBlur)) * 32)
    readonly property int corner: Math.ceil(Math.max(0, radius))
    // The small rectangle's side, and its middle column and row: the pieces of the edges.
    readonly property int middle: corner + reach
    readonly property int side: 2 * middle + 1
    readonly property bool fits: width >= side - 1 && height >= side - 1

    // Where the pieces of a column (or row) 0, 1, 2 start in the small shadow, how wide they are
    // there, and where they start on this item of the given size.
    function pieceStart(piece) { return piece === 0 ? -reach : piece === 1 ? middle : middle + 1 }
    function pieceSpan(piece) { return piece === 1 ? 1 : middle + reach }
    function placeStart(piece, size) { return piece === 0 ? -reach : piece === 1 ? middle : size - middle }
    function placeSpan(piece, size) { return piece === 1 ? size - 2 * middle : middle + reach }

    Rectangle {
        id: tile
        width: root.side
        height: root.side
        radius: root.radius
        color: "#ffffff"
        visible: false
    }

    KtShadowEffect {
        id: tileShadow
        anchors.fill: tile
        source: tile
        // The pieces keep what it draws (a kept copy of its own inside them would be drawn as well
        // as the blur it keeps).
        cached: false
        sourceShown: false
        visible: false
        shadowBlur: root.shadowBlur
        shadowColor: root.shadowColor
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 0
    }

    // The eight pieces around the middle, by column and row (the middle, 4, left out).
    Repeater {
        model: root.fits && root.visible ? [0, 1, 2, 3, 5, 6, 7, 8] : []

        ShaderEffectSource {
            required property int modelData
            readonly property int column: modelData % 3
            readonly property int row: Math.floor(modelData / 3)

            sourceItem: tileShadow
            sourceRect: Qt.rect(root.pieceStart(column), root.pieceStart(row), root.pieceSpan(column), root.pieceSpan(row))
            x: root.placeStart(column, root.width) + root.shadowHorizontalOffset
            y: root.placeStart(row, root.height) + root.shadowVerticalOffset
            width: root.placeSpan(column, root.width)
            height: root.placeSpan(row, root.height)
            // One texel a pixel (stretched only along an edge, where it does not change).
            smooth: false
        }
    }
}
