import QtQuick
import com.halvern.kettara

// A rounded, shadowed panel whose title bar opens and closes the column of entries declared inside
// it; the height follows the visible entries and is animated. Users that want an accordion react to
// openedChanged.
KtShadedRect {
    id: menu

    property string icon: "pikice"
    property color iconColor: Colors.white
    property alias title: titleText.text
    property real iconHeight: 24
    property real iconWidth: 24
    property bool opened: true
    property bool collapsingEnabled: true
    default property alias contents: subItems.children

    // Declared for users that connect to it; the title bar reports through openedChanged.
    signal clicked()

    width: 348
    height: menu.opened ? gumb.height + subItems.implicitHeight + subItems.anchors.topMargin + subItems.bottomMargin
                        : gumb.height
    color: Colors.settingsSubMenuCOlor
    shadowColor: Colors.shadowColor25
    radius: 20

    Behavior on height {
        NumberAnimation { duration: 200 * AppSettings.animationSpeedMultiplier; easing.type: Easing.OutCubic }
    }

    KtShadedRect {
        id: gumb
        objectName: "gumb"
        width: menu.width
        height: 33
        radius: menu.radius
        color: ma.containsMouse && menu.collapsingEnabled ? Colors.settingsTopMenuHoveredCOlor : Colors.settingsTopMenuCOlor

        Row {
            id: titleRow
            width: gumb.width
            height: 33
            spacing: 10

            MonteMedium {
                id: titleText
                objectName: "titleText"
                color: Colors.white
                pixelSize: 16
                leftPadding: 14
                width: titleRow.width - iconTitle.implicitWidth - titleRow.spacing - spacer.width
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
            }

            Image {
                id: iconTitle
                width: menu.iconWidth
                height: menu.iconHeight
                sourceSize.width: menu.iconWidth
                sourceSize.height: menu.iconHeight
                anchors.verticalCenter: parent.verticalCenter
                source: "image://icons/" + menu.icon + "#" + String(menu.iconColor)
            }

            Item {
                id: spacer
                width: 10
                height: 33
            }
        }
    }

    MakeClickable {
        id: ma
        target: gumb
        enabled: menu.collapsingEnabled
        onClicked: menu.opened = !menu.opened
    }

    KtTooltip {
        anchorTo: titleText
        direction: rightDirection
        context: menu.title
        showCondition: ma.containsMouse && menu.collapsingEnabled && titleText.truncated
    }

    Column {
        id: subItems
        objectName: "subItems"

        readonly property real bottomMargin: 20

        visible: menu.opened
        width: menu.width
        anchors.top: gumb.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        spacing: 10
        layer.enabled: true
    }
}
