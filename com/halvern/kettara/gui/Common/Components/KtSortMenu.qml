import QtQuick
import com.halvern.kettara

// A pill button that opens a drop-down panel holding the items declared inside it. The panel opens
// 2 pixels below the button when it fits in the window from the pointer's last position (and
// opensUp is false), else above it with its top kept inside the window; opensLeft aligns right
// edges. A press that closes the panel does not open it again: the button's area is off from the
// opening until 100 ms after the closing began. menuOpened() and menuClosed() report the panel.
Item {
    id: moreButton

    property alias btnText: besedilo.text
    property string icon: ""
    property real iconSize: 0
    property color iconColor: Colors.white
    property int textSize: 16
    property color buttonBgColor: enabled ? Colors.button : Colors.disabled
    property color backColorHover: Qt.lighter(buttonBgColor, 1.2)
    property bool selected: false
    property color backColor: rectangleMoreButtonBg.color
    property bool showBorder: false
    property color borderColor: Colors.white
    property alias spacing: columnLayout.spacing
    property bool opensUp: false
    property bool _opensUpUsed: false
    property bool opensLeft: false
    property real curPos: 0
    default property alias contents: columnLayout.children
    property alias color: buttonBack.color

    signal open(real x, real y)
    signal menuOpened()
    signal menuClosed()

    function closeMenu() {
        moreMenu.close()
    }

    height: 33 * Globals.pixelScaleFactor
    width: line1.width + (height - line1.height)
    clip: false

    onOpen: function(x, y) {
        moreMenu.open()
        menuOpened()
    }

    Rectangle {
        id: buttonBack
        width: moreButton.width
        height: moreButton.height
        radius: 30
        color: backMa.containsMouse || moreButton.selected ? moreButton.backColorHover : moreButton.buttonBgColor

        Row {
            id: line1
            anchors.centerIn: parent
            spacing: 5 * Globals.pixelScaleFactor

            Image {
                id: ikona
                anchors.verticalCenter: parent.verticalCenter
                visible: moreButton.icon !== ""
                source: moreButton.icon !== "" ? "image://icons/" + moreButton.icon + "#" + String(moreButton.iconColor) : ""
                sourceSize.width: moreButton.iconSize
                sourceSize.height: moreButton.iconSize
                width: moreButton.icon !== "" ? moreButton.iconSize : 0
                height: moreButton.iconSize
            }

            VorevOvov {
                id: besedilo
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: moreButton.textSize
                color: moreButton.iconColor
            }
        }

        Debounce {
            id: dbcHide
            interval: 100
            onOutput: {
                backMa.enabled = true
                moreButton.selected = false
            }
        }

        MouseArea {
            id: backMa
            anchors.fill: parent
            anchors.margins: -10
            hoverEnabled: !KtApplication.isMobile()
            enabled: moreButton.enabled
            onPositionChanged: function(mouse) {
                if (Globals.mainWindow)
                    moreButton.curPos = backMa.mapToItem(Globals.mainWindow.contentItem, mouse.x, mouse.y).y
            }
            onClicked: {
                moreMenu.open()
                moreButton.selected = true
            }
        }

        KtQuickPopup {
            id: moreMenu
            parent: moreButton
            padding: 0
            scale: Globals.scaleRatio
            transformOrigin: Item.TopLeft
            implicitWidth: 100 * Globals.pixelScaleFactor
            width: rectangleMoreButtonBg.width
            height: rectangleMoreButtonBg.height
            clip: false
            background: Rectangle {
                color: moreButton.backColor
                radius: 5
            }

            function fixHorizontalPosition() {
                if (moreButton.opensLeft)
                    x = -width + moreButton.width
            }

            function fixVerticalPosition() {
                var windowHeight = Globals.mainWindow ? Globals.mainWindow.height : 0
                var panelHeight = rectangleMoreButtonBg.height
                var total = moreButton.curPos + panelHeight
                moreButton._opensUpUsed = total > windowHeight && !moreButton.opensUp ? true : moreButton.opensUp
                if (moreButton._opensUpUsed) {
                    var up = -panelHeight - 10
                    // The panel's top stays inside the window.
                    if (Globals.mainWindow) {
                        var top = moreButton.mapToItem(Globals.mainWindow.contentItem, 0, 0).y
                        up = Math.max(up, -top)
                    }
                    y = up
                } else {
                    y = 2 + moreButton.height
                }
            }

            onWidthChanged: fixHorizontalPosition()
            onHeightChanged: fixVerticalPosition()

            onAboutToShow: {
                backMa.enabled = false
                fixHorizontalPosition()
                fixVerticalPosition()
                if (!visible)
                    moreButton.iconColor = Qt.binding(function() { return Colors.white })
                moreButton.menuOpened()
            }

            onAboutToHide: {
                moreButton.selected = false
                dbcHide.input()
                moreButton.menuClosed()
            }

            Rectangle {
                id: rectangleMoreButtonBg
                radius: 5
                color: Colors.inputMobile
                border.color: moreButton.borderColor
                border.width: moreButton.showBorder ? 1 : 0
                width: columnLayout.width + 2 * border.width
                height: columnLayout.height + 2 * radius + 20
                // Against the popup's bottom edge while it opens upwards, its top edge otherwise (set
                // as a position: switching anchors would leave the height to the anchors).
                y: moreButton._opensUpUsed ? parent.height - height : 0
                opacity: 1

                Column {
                    id: columnLayout
                    anchors.verticalCenter: parent.verticalCenter
                    x: rectangleMoreButtonBg.border.width
                    spacing: 10
                    layer.enabled: true
                    opacity: 1
                }
            }

            KtShadowEffect {
                id: moreButtonShadow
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

    KtShadowEffect {
        id: mainButtonShadow
        anchors.fill: buttonBack
        source: buttonBack
        z: -1
        shadowEnabled: true
        shadowColor: Colors.shadowColor10
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
        shadowBlur: 0.5
    }
}
