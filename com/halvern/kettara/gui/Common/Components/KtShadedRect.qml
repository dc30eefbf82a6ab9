import QtQuick
import com.halvern.kettara

// A plain rectangle with a soft shadow below it, the panel of list delegates, menus and tab buttons.
// An opaque panel without a border and large enough is drawn from the shared picture of a small one
// with the same corner, colours and shadow, stretched along its edges (away from the corners a
// straight edge and its blurred shadow are the same all along it): every such panel shows the same
// picture, so they are drawn together and a new one costs no drawing of its own. A smaller,
// see-through or bordered one keeps the shadow effect, which draws the rectangle over its shadow and
// keeps the result until something of either changes; without a shadow it is the plain rectangle.
Item {
    id: root

    property alias color: rect.color
    property alias radius: rect.radius
    property alias border: rect.border
    property color shadowColor: Colors.shadowColor10
    property real shadowVerticalOffset: 4
    property bool shadowEnabled: true

    // The shadow's reach in pixels (the effect's blur of 0.5) and the corner in whole pixels.
    readonly property int shadowReach: 16
    readonly property int corner: Math.ceil(Math.max(0, rect.radius))
    readonly property bool shadowShown: shadowEnabled && shadowColor.a > 0
    // A rectangle's border shows once a width or a colour is given; the picture has none, so a
    // panel with one (other than the unset one pixel of black) keeps the effect.
    readonly property bool bordered: rect.border.width !== 1 ? rect.border.width > 0 : !Qt.colorEqual(rect.border.color, "#000000")
    // The picture has one texel a pixel of a screen of ratio 1.
    readonly property bool fromPicture: rect.color.a >= 0.999 && !bordered && Screen.devicePixelRatio === 1
                                        && width >= 2 * (corner + shadowReach) && height >= 2 * (corner + shadowReach)
                                        && shadowVerticalOffset >= 0 && shadowVerticalOffset <= shadowReach
                                        && Math.round(shadowVerticalOffset) === shadowVerticalOffset

    function digits(colour) {
        return String(colour).slice(1)
    }

    // The picture's layout (panelImage): the rectangle at (reach, reach), its corner slices edge
    // pixels wide (and the lower ones edge pixels tall, the upper ones the offset taller), between them
    // one column and one row that a larger panel's straight edges repeat.
    readonly property bool inPieces: shadowShown && fromPicture
    readonly property int edge: corner + 2 * shadowReach
    readonly property int upperEdge: edge + shadowVerticalOffset
    // Where the stretched middle starts on the panel: past its corner and the reach inside its edge.
    readonly property int inset: corner + shadowReach
    readonly property string pictureSource: inPieces ? "image://panels/" + rect.radius + "/" + shadowReach + "/" + shadowVerticalOffset
                                                       + "/" + digits(shadowColor) + "/" + digits(rect.color) : ""

    // A part of the picture, in its pixels, drawn one texel a pixel (stretched only along an edge).
    component Piece: Image {
        property Item panel
        property rect slice
        visible: panel ? panel.inPieces : false
        source: panel && panel.pictureSource !== "" ? panel.pictureSource + "/" + slice.x + "," + slice.y + "," + slice.width + ","
                                                      + slice.height : ""
        smooth: false
    }
    // A part of the panel's inside, where the picture shows the fill alone.
    component Inside: Rectangle {
        property Item panel
        visible: panel ? panel.inPieces : false
        color: panel ? panel.color : "transparent"
        antialiasing: false
    }

    // Drawn as the picture stretched over the panel and its shadow would be, in pieces that leave the
    // inside alone: the four corners and the shadow along the edges from the picture, the inside as two
    // opaque rectangles. What lies on the panel then overlaps none of its see-through pieces, and the
    // same things on many panels are drawn together.
    Piece {
        panel: root
        x: -root.shadowReach; y: -root.shadowReach; width: root.edge; height: root.upperEdge
        slice: Qt.rect(0, 0, root.edge, root.upperEdge)
    }
    Piece {
        panel: root
        x: root.width - root.edge + root.shadowReach; y: -root.shadowReach; width: root.edge; height: root.upperEdge
        slice: Qt.rect(root.edge + 1, 0, root.edge, root.upperEdge)
    }
    Piece {
        panel: root
        x: -root.shadowReach; y: root.height - root.edge + root.shadowReach + root.shadowVerticalOffset
        width: root.edge; height: root.edge
        slice: Qt.rect(0, root.upperEdge + 1, root.edge, root.edge)
    }
    Piece {
        panel: root
        x: root.width - root.edge + root.shadowReach; y: root.height - root.edge + root.shadowReach + root.shadowVerticalOffset
        width: root.edge; height: root.edge
        slice: Qt.rect(root.edge + 1, root.upperEdge + 1, root.edge, root.edge)
    }
    Piece {
        panel: root
        x: root.inset; y: -root.shadowReach
        width: root.width - 2 * x; height: root.shadowReach + 1
        slice: Qt.rect(root.edge, 0, 1, root.shadowReach + 1)
    }
    Piece {
        panel: root
        x: root.inset; y: root.height - 1
        width: root.width - 2 * x; height: root.shadowReach + 1 + root.shadowVerticalOffset
        slice: Qt.rect(root.edge, 2 * root.edge - root.shadowReach, 1, root.shadowReach + 1 + root.shadowVerticalOffset)
    }
    Piece {
        panel: root
        x: -root.shadowReach; y: root.inset + root.shadowVerticalOffset
        width: root.shadowReach + 1; height: root.height - 2 * root.inset
        slice: Qt.rect(0, root.upperEdge, root.shadowReach + 1, 1)
    }
    Piece {
        panel: root
        x: root.width - 1; y: root.inset + root.shadowVerticalOffset
        width: root.shadowReach + 1; height: root.height - 2 * root.inset
        slice: Qt.rect(2 * root.edge - root.shadowReach, root.upperEdge, root.shadowReach + 1, 1)
    }
    Inside {
        panel: root
        x: root.inset; y: 1
        width: root.width - 2 * x; height: root.height - 2
    }
    Inside {
        panel: root
        x: 1; y: root.inset + root.shadowVerticalOffset
        width: root.width - 2; height: root.height - 2 * root.inset
    }

    Rectangle {
        id: rect
        width: root.width
        height: root.height
        visible: !effect.active && !root.inPieces
    }

    Loader {
        id: effect
        anchors.fill: rect
        active: root.shadowShown && !root.fromPicture

        sourceComponent: KtShadowEffect {
            source: rect
            cached: true
            shadowColor: root.shadowColor
            shadowBlur: root.shadowReach / 32
            shadowHorizontalOffset: 0
            shadowVerticalOffset: root.shadowVerticalOffset
        }
    }
}
