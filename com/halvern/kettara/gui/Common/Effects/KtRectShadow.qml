import QtQuick
import com.halvern.kettara

// The drop shadow of an opaque rounded rectangle of this item's size, as the shadow effect draws it
// below such a rectangle, put together from the shadow of a small rectangle with the same corner
// radius: its four corners as they are and the middles of its edges stretched along the card's edges
// (away from the corners a straight edge's blurred shadow is the same all along it). The middle,
// which the rectangle covers, is not drawn. On a screen of ratio 1 the small shadow is the shared
// picture of the panels' provider (its shadow alone), so every such card shows parts of one picture
// and they are drawn together; elsewhere the shadow effect draws the small shadow once (again when a
// setting changes). A large card keeps no picture of its own size for its shadow. Nothing is drawn
// while the rectangle is smaller than the small one (fits false): such a card keeps the shadow effect.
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
    readonly property bool shown: fits && visible
    // The shared picture has one texel a pixel of a screen of ratio 1, for the corners it can draw.
    readonly property bool fromPicture: Screen.devicePixelRatio === 1 && radius >= 0 && radius <= 64
    // The picture: the small rectangle's shadow at (reach, reach), without an offset of its own.
    readonly property string pictureSource: "image://panels/" + radius + "/" + reach + "/0/"
                                            + String(shadowColor).slice(1) + "/00000000"

    // Where the pieces of a column (or row) 0, 1, 2 start in the small shadow, how wide they are
    // there, and where they start on this item of the given size.
    function pieceStart(piece) { return piece === 0 ? -reach : piece === 1 ? middle : middle + 1 }
    function pieceSpan(piece) { return piece === 1 ? 1 : middle + reach }
    function placeStart(piece, size) { return piece === 0 ? -reach : piece === 1 ? middle : size - middle }
    function placeSpan(piece, size) { return piece === 1 ? size - 2 * middle : middle + reach }

    // The eight pieces around the middle, by column and row (the middle, 4, left out).
    component Piece: Item {
        required property int modelData
        readonly property int column: modelData % 3
        readonly property int row: Math.floor(modelData / 3)

        x: root.placeStart(column, root.width) + root.shadowHorizontalOffset
        y: root.placeStart(row, root.height) + root.shadowVerticalOffset
        width: root.placeSpan(column, root.width)
        height: root.placeSpan(row, root.height)
    }

    Repeater {
        model: root.shown && root.fromPicture ? [0, 1, 2, 3, 5, 6, 7, 8] : []

        Piece {
            id: piece
            Image {
                anchors.fill: parent
                // The picture has the small rectangle at (reach, reach).
                source: root.pictureSource + "/" + (root.pieceStart(piece.column) + root.reach) + ","
                        + (root.pieceStart(piece.row) + root.reach) + "," + root.pieceSpan(piece.column) + ","
                        + root.pieceSpan(piece.row)
                // One texel a pixel (stretched only along an edge, where it does not change).
                smooth: false
            }
        }
    }

    Loader {
        active: root.shown && !root.fromPicture

        sourceComponent: Item {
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
                // The pieces keep what it draws (a kept copy of its own inside them would be drawn as
                // well as the blur it keeps).
                cached: false
                sourceShown: false
                visible: false
                shadowBlur: root.shadowBlur
                shadowColor: root.shadowColor
                shadowHorizontalOffset: 0
                shadowVerticalOffset: 0
            }

            Repeater {
                model: [0, 1, 2, 3, 5, 6, 7, 8]

                Piece {
                    id: piece
                    ShaderEffectSource {
                        anchors.fill: parent
                        sourceItem: tileShadow
                        sourceRect: Qt.rect(root.pieceStart(piece.column), root.pieceStart(piece.row),
                                            root.pieceSpan(piece.column), root.pieceSpan(piece.row))
                        smooth: false
                    }
                }
            }
        }
    }
}
