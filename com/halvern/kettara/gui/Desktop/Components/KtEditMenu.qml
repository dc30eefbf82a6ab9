import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// The Cut / Copy / Paste menu of a text item (its parent and `target`), opened at a point of the
// target with openAt(). Each entry reads its action and the platform's shortcut; choosing one closes
// the menu first and then runs the target's own cut(), copy() or paste(). The panel is as wide as the
// widest entry, hidden ones included; the whole menu is scaled about the click point.
KtQuickPopup {
    id: moreMenu

    property Item target: parent
    property color panelColor: Colors.bg
    property color panelBorderColor: Colors.searchBarBorder
    property color entryColor: Colors.sideMenuBG
    property color entryTextColor: Colors.white
    property color entryHoverColor: Colors.menuMouseHover
    property bool showCut: true
    property bool showCopy: true
    property bool showPaste: true

    // The menu closes before the edit runs.
    function run(edit) {
        moreMenu.close()
        edit()
    }

    function openAt(x, y) {
        moreMenu.x = x
        moreMenu.y = y
        moreMenu.open()
    }

    // The panel is made when the menu first opens: most text fields never show their menu, and its
    // entries cost more to make than the field itself.
    property bool _panelWanted: false
    onAboutToShow: _panelWanted = true

    background: Item {}
    padding: 0
    scale: Globals.scaleRatio
    transformOrigin: Item.TopLeft
    implicitWidth: 100
    height: panelLoader.item ? panelLoader.item.height : 0

    Loader {
        id: panelLoader
        active: moreMenu._panelWanted
        sourceComponent: panelComponent
    }

    Component {
        id: panelComponent

        Rectangle {
            id: rectangleMoreButtonBg
            objectName: "menuPanel"
            radius: 5
            color: moreMenu.panelColor
            border.width: 2
            border.color: moreMenu.panelBorderColor
            width: columnLayout.width + 4
            height: columnLayout.implicitHeight + 2 * radius

            ColumnLayout {
                id: columnLayout
                width: Math.max(cut.implicitWidth, copy.implicitWidth, paste.implicitWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: rectangleMoreButtonBg.radius
                anchors.bottom: parent.bottom
                anchors.bottomMargin: rectangleMoreButtonBg.radius
                spacing: 0

                MoreButtonMenuButton {
                    id: cut
                    objectName: "cut"
                    visible: moreMenu.showCut
                    text: qsTr("Cut %1").arg(KtApplication.shortcutName(StandardKey.Cut))
                    bgColor: moreMenu.entryColor
                    fgColor: moreMenu.entryTextColor
                    bgColorHover: moreMenu.entryHoverColor
                    Layout.preferredWidth: columnLayout.width
                    leftOffset: 3 * rectangleMoreButtonBg.radius
                    onActivated: moreMenu.run(function () { moreMenu.target.cut() })
                }
                MoreButtonMenuButton {
                    id: copy
                    objectName: "copy"
                    visible: moreMenu.showCopy
                    text: qsTr("Copy %1").arg(KtApplication.shortcutName(StandardKey.Copy))
                    bgColor: moreMenu.entryColor
                    fgColor: moreMenu.entryTextColor
                    bgColorHover: moreMenu.entryHoverColor
                    Layout.preferredWidth: columnLayout.width
                    leftOffset: 3 * rectangleMoreButtonBg.radius
                    onActivated: moreMenu.run(function () { moreMenu.target.copy() })
                }
                MoreButtonMenuButton {
                    id: paste
                    objectName: "paste"
                    visible: moreMenu.showPaste
                    text: qsTr("Paste %1").arg(KtApplication.shortcutName(StandardKey.Paste))
                    bgColor: moreMenu.entryColor
                    fgColor: moreMenu.entryTextColor
                    bgColorHover: moreMenu.entryHoverColor
                    Layout.preferredWidth: columnLayout.width
                    leftOffset: 3 * rectangleMoreButtonBg.radius
                    onActivated: moreMenu.run(function () { moreMenu.target.paste() })
                }
            }
        }
    }
}
