import QtQuick
import com.halvern.kettara

// A captioned button that opens a floating panel holding the items declared inside it, stacked in a
// column as wide as the widest of them. Every click opens the panel (it never toggles); it closes
// through closeMenu() or a press outside it, never on a click of an entry. The panel opens below the
// button, above it, or over it from its top edge down (opensUp with loadOwer), with its left edges
// or, with opensLeft, its right edges aligned with the button's.
KtButtonNew {
    id: root

    // Takes the place of the base's caption alias; shown through the base's title.
    property string btnText: ""
    property bool opensUp: true
    property bool opensLeft: false
    property bool loadOwer: false
    property int padding: 10
    // Offered to entries; writing it leaves the panel's own colour alone.
    property color backColor: rectangleMoreButtonBg.color
    property color backColorHover: Colors.moreButtonHover
    default property alias contents: columnLayout.children

    function closeMenu() {
        moreMenu.close()
    }

    title: btnText
    iconColor: "#FFFFFF"

    onButtonClicked: moreMenu.open()

    KtQuickPopup {
        id: moreMenu
        objectName: "moreMenu"
        parent: root
        padding: 0
        background: Item {}
        scale: Globals.scaleRatio
        transformOrigin: Item.TopLeft
        width: rectangleMoreButtonBg.width
        height: rectangleMoreButtonBg.height
        x: root.opensLeft ? root.width - width : 0
        // Up over the button (loadOwer): -h + b + h, the panel then lies from the button's top down.
        y: !root.opensUp ? root.height : (root.loadOwer ? -height + root.height + height : root.height - height)

        Rectangle {
            id: rectangleMoreButtonBg
            objectName: "rectangleMoreButtonBg"
            color: Colors.portfolioBG
            radius: 7
            opacity: 0.9
            border.color: Colors.network
            border.width: 0
            width: columnLayout.width + 2 * border.width
            height: columnLayout.height + 2 * root.padding
            anchors.top: root.opensUp ? undefined : parent.top
            anchors.bottom: root.opensUp ? parent.bottom : undefined
            anchors.bottomMargin: root.opensUp ? root.height : 0

            Column {
                id: columnLayout
                objectName: "columnLayout"
                anchors.top: parent.top
                anchors.topMargin: root.padding
                x: rectangleMoreButtonBg.border.width
                spacing: 0
                layer.enabled: true
            }
        }

        KtShadowEffect {
            anchors.fill: rectangleMoreButtonBg
            source: rectangleMoreButtonBg
            z: -1
            shadowEnabled: true
            shadowColor: Colors.shadowColor10
            shadowHorizontalOffset: 0
            shadowVerticalOffset: 4
            shadowBlur: 0.5
        }
    }
}
