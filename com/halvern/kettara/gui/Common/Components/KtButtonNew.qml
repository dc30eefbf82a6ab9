import QtQuick
import com.halvern.kettara

// The pill button of the screens: an optional icon, a one-line label and an optional spinner on a
// fully rounded background with a soft shadow; hover, selected and disabled looks and two tooltips.
// A click emits clicked() then buttonClicked() unless btnDisabled; a press held 300 ms emits
// longPressed() (also while disabled) and no click. It does not wait for popups to settle.
Item {
    id: root

    property string title: ""
    property string icon: ""
    property alias btnText: besedilo.text
    property alias btnDisabled: ma.disabled
    property string disabledTooltip: ""
    property color iconColor: "white"
    property color selectedTextColor: "white"
    property color bgDisabledColor: Colors.disabled
    property color bgColor: Colors.menuMouseHover
    property color bgSelectedColor: Colors.portfolioItemHovered
    property color hoverBGColor: Qt.lighter(bgColor, 1.2)
    property real textSize: 16 * Globals.pixelScaleFactor
    property int iconSize: Math.trunc(textSize)
    property bool selected: false
    property string tooltipText: ""
    property bool busy: false
    property bool showShadow: true
    property bool alignLeft: false
    property bool useFixedMinWidth: KtApplication.isMobile()
    property alias color: bgRect.color
    property alias radius: bgRect.radius
    property real internalWidth: {
        if (!KtApplication.isMobile())
            return besedilo.contentWidth + 20 + ikona.width + indicator.width * indicator.scale
        var w = line1.width + (root.height - line1.height)
        return useFixedMinWidth ? Math.max(w, 152) : w
    }

    signal buttonClicked()
    signal clicked()
    signal longPressed()

    width: internalWidth
    height: 33 * Globals.pixelScaleFactor
    clip: false

    // Drawn behind the background; it draws the background once more under the real one. Kept until
    // the background changes: blurred again at every frame, the shadows of a row of buttons cost a
    // software rasterizer more than the rest of a card around them.
    KtShadowEffect {
        id: shadow
        anchors.fill: bgRect
        source: bgRect
        cached: true
        z: -1
        visible: root.showShadow
        enabled: root.showShadow
        shadowEnabled: true
        shadowColor: Colors.shadowColor10
        shadowBlur: 0.5
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
    }

    Rectangle {
        id: bgRect
        anchors.fill: parent
        radius: 30
        clip: false
        color: ma.containsMouse ? root.hoverBGColor
             : root.selected ? root.bgSelectedColor
             : root.btnDisabled ? root.bgDisabledColor
             : root.bgColor

        Row {
            id: line1
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: root.alignLeft ? undefined : parent.horizontalCenter
            spacing: 5 * Globals.pixelScaleFactor

            Image {
                id: ikona
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                source: root.icon !== "" ? "image://icons/" + root.icon + "#" + String(root.iconColor) : ""
                sourceSize.width: root.iconSize
                sourceSize.height: root.iconSize
                width: root.icon !== "" ? root.iconSize : 0
                height: root.iconSize
            }

            VorevOvov {
                id: besedilo
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                pixelSize: root.textSize
                color: root.selected && !ma.containsMouse ? root.selectedTextColor : root.iconColor
                textFormat: Text.PlainText
                elide: Text.ElideRight
                width: KtApplication.isMobile() && implicitWidth >= 152 ? 132 : implicitWidth
                horizontalAlignment: root.alignLeft ? Text.AlignLeft : Text.AlignHCenter
                leftPadding: indicator.visible ? 20 : 0
            }

            KtBusyIndicator {
                id: indicator
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                width: visible ? 48 : 0
                isBusy: root.busy
                busyColor: root.iconColor
                visible: root.busy
                scale: 1.5
                z: 90000
            }
        }

        MakeClickable {
            id: ma
            property bool disabled: false
            target: bgRect
            hoverEnabled: !KtApplication.isMobile()
            pressAndHoldInterval: 300
            cursorShape: disabled ? Qt.ForbiddenCursor : containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (disabled)
                    return
                root.clicked()
                root.buttonClicked()
            }
            // Accepting the hold keeps the release from counting as a click.
            onPressAndHold: function(mouse) {
                mouse.accepted = true
                root.longPressed()
            }
        }

        KtTooltip {
            id: tooltip
            anchorTo: bgRect
            direction: topDirection
            showCondition: ma.containsMouse && root.disabledTooltip === ""
            context: root.tooltipText
        }

        KtTooltip {
            id: tooltipDisabled
            anchorTo: bgRect
            direction: topDirection
            showCondition: ma.containsMouse && root.disabledTooltip !== ""
            context: root.disabledTooltip
        }
    }
}
