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

    // The picture: the rectangle at (reach, reach), the pieces' borders its corner and the reach on
    // both sides of its edge, the lower ones below its shadow's middle row.
    BorderImage {
        id: picture
        x: -root.shadowReach
        y: -root.shadowReach
        width: root.width + 2 * root.shadowReach
        height: root.height + 2 * root.shadowReach + root.shadowVerticalOffset
        visible: root.shadowShown && root.fromPicture
        border.left: root.corner + 2 * root.shadowReach
        border.right: root.corner + 2 * root.shadowReach
        border.top: root.corner + 2 * root.shadowReach + root.shadowVerticalOffset
        border.bottom: root.corner + 2 * root.shadowReach
        // One texel a pixel (stretched only along an edge, where it does not change).
        smooth: false
        source: visible ? "image://panels/" + rect.radius + "/" + root.shadowReach + "/" + root.shadowVerticalOffset
                          + "/" + root.digits(root.shadowColor) + "/" + root.digits(rect.color) : ""
    }

    Rectangle {
        id: rect
        width: root.width
        height: root.height
        visible: !effect.active && !picture.visible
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
