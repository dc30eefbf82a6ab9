import QtQuick
import com.halvern.kettara

// An icon that opens a drop-down panel holding the items declared inside it, stacked in a column
// on a coloured background with a soft shadow. The panel opens below the icon when it fits in the
// window from the pointer's last position, above it otherwise, its top kept inside the window; the
// icon takes the hover colour while a click holds it open. A press that closes the panel does not
// open it again: the icon's area is off from the opening until 100 ms after the closing began.
// Entries close the panel with closeMenu(). The panel is made when the menu first opens and kept: a
// list holds one menu per row, and most never open; until then the entries wait in their column
// outside the scene.
Image {
    id: moreButton

    property string icon: "pikice"
    property color iconColor: Colors.white
    property int iconHeight: 20
    property int iconWidth: 20
    property real curPos: 0
    property bool opensUp: true
    property bool opensLeft: false
    property int leftMargin: 18
    property color backColor: Colors.red
    property color backColorHover: Colors.menuMouseHover
    default property alias contents: columnLayout.children

    signal open(real x, real y)
    // Raised as the popup is about to show, before it is placed: entries made then lay themselves out
    // at once (a Column's forceLayout()), as the panel is placed by its height.
    signal opening()

    // Colours are bound, not frozen, so that a theme switch recolours the icon.
    function _setIconColor(role) {
        iconColor = Qt.binding(function() { return Colors[role] })
    }

    // The panel's popup, made first if need be.
    function _popup() {
        panel.active = true
        return panel.item.popup
    }

    // What a left click on the icon does: the panel opens and the icon takes the hover colour while
    // it stays open.
    function openFromIcon() {
        moreButton._popup().open()
        moreButton._setIconColor("menuMouseHover")
    }

    function closeMenu() {
        if (panel.item)
            panel.item.popup.close()
        _setIconColor("white")
    }

    width: iconWidth
    height: iconHeight
    sourceSize.width: iconWidth
    sourceSize.height: iconHeight
    source: icon !== "" ? "image://icons/" + icon + "#" + String(iconColor) : ""

    onOpen: function(x, y) { moreButton._popup().open() }

    // A timer, not a Debounce: a list holds one menu per row.
    Timer {
        id: dbcHide
        interval: 100
        onTriggered: {
            backMa.enabled = true
            moreButton._setIconColor("white")
        }
    }

    MakeClickable {
        id: backMa
        anchors.margins: -10
        onPositionChanged: function(mouse) {
            if (Globals.mainWindow)
                moreButton.curPos = backMa.mapToItem(Globals.mainWindow.contentItem, mouse.x, mouse.y).y
        }
        onClicked: moreButton.openFromIcon()
    }

    // The entries' column; the panel takes it when it is made. Until then its entries are hidden, as
    // those of a closed panel are.
    property Column _entries: Column {
        id: columnLayout
        y: 5
        width: childrenRect.width
        spacing: 0
        visible: parent !== null
        layer.enabled: parent !== null
    }

    Loader {
        id: panel
        active: false
        sourceComponent: Item {
            readonly property alias popup: moreMenu

            KtQuickPopup {
                id: moreMenu
                parent: moreButton
                padding: 0
                background: Item {}
                scale: Globals.scaleRatio
                transformOrigin: Item.TopLeft
                width: rectangleMoreButtonBg.width
                height: rectangleMoreButtonBg.height
                clip: false

                onAboutToShow: {
                    moreButton.opening()
                    // Entries made just now are laid out at once: the panel is placed by its height.
                    columnLayout.forceLayout()
                    moreButtonShadow.active = true
                    backMa.enabled = false
                    var windowHeight = Globals.mainWindow ? Globals.mainWindow.height : 0
                    var total = moreButton.curPos + height
                    if (moreButton.opensLeft)
                        x = -width + moreButton.width
                    if (total > windowHeight) {
                        var up = -height - moreButton.height - 10
                        // The panel's top stays inside the window.
                        if (Globals.mainWindow) {
                            var top = moreButton.mapToItem(Globals.mainWindow.contentItem, 0, 0).y
                            var offset = (moreButton.opensUp ? -moreButton.height : moreButton.height + 4) * Globals.scaleRatio
                            up = Math.max(up, -top - offset)
                        }
                        y = up
                    } else {
                        y = 5
                    }
                    if (!visible)
                        moreButton._setIconColor("white")
                }
                onAboutToHide: dbcHide.restart()

                Rectangle {
                    id: rectangleMoreButtonBg
                    radius: 5
                    color: moreButton.backColor
                    border.width: 0
                    width: columnLayout.width + 2 * border.width
                    height: columnLayout.height + 2 * radius
                    // Up: its bottom the icon's height above the popup's bottom; down: its top the icon's
                    // height + 4 below the popup's top (positions, so that a switch leaves the height alone).
                    y: moreButton.opensUp ? parent.height - height - moreButton.height : moreButton.height + 4

                    Component.onCompleted: columnLayout.parent = rectangleMoreButtonBg
                }

                // Made as the panel first opens and kept.
                Loader {
                    id: moreButtonShadow
                    anchors.fill: rectangleMoreButtonBg
                    z: -1
                    active: false
                    sourceComponent: KtShadowEffect {
                        source: rectangleMoreButtonBg
                        shadowEnabled: true
                        shadowColor: Colors.shadowColor10
                        shadowHorizontalOffset: 0
                        shadowVerticalOffset: 4
                        shadowBlur: 0.5
                    }
                }
            }
        }
    }
}
