import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// One tab of a PopupTabControl: a rounded box with a centred label, filled in the accent colour while
// selected and greyed while disabled (then it ignores clicks), with an optional tooltip above it.
// Its width is the text + 92 + margin, and the text + 92 - margin after a language switch.
Item {
    id: root

    property string text: ""
    property bool selected: false
    property bool disabled: false
    property color textColor: Colors.amount
    property color bgColor: Colors.sideMenuBG
    property string tooltip: ""
    property int defaultHeight: 33
    property int setZ: 0
    property int margin: -6
    property int idx: 0

    signal clicked()
    signal clickedIdx(int i)

    width: bg.width
    height: bg.height
    z: setZ
    Layout.leftMargin: margin

    Item {
        width: label.width
        height: label.height

        KtShadedRect {
            id: bg
            radius: 5
            height: root.defaultHeight
            width: label.contentWidth + 92 + root.margin
            border.width: 1
            border.color: Colors.menuMouseHover
            shadowColor: Colors.transparent
            shadowVerticalOffset: root.selected ? 3 : 0
            color: root.selected ? Colors.menuMouseHover : (root.disabled ? Colors.disabled : root.bgColor)

            Connections {
                target: AppSettings
                function onAfterLanguageSwitch() {
                    bg.width = Qt.binding(function() { return label.contentWidth + 92 - root.margin })
                }
            }

            MonteMedium {
                id: label
                text: root.text
                anchors.centerIn: parent
                pixelSize: 16
                leftPadding: -root.margin / 2
                color: root.selected ? Colors.activeMenuColor : root.textColor
                Behavior on color {
                    ColorAnimation { duration: 300 * AppSettings.animationSpeedMultiplier; easing.type: Easing.Linear }
                }
            }

            KtTooltip {
                anchorTo: bg
                context: root.tooltip
                direction: topDirection
                showCondition: root.tooltip !== "" && mouseArea.containsMouse
            }
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        z: 100
        hoverEnabled: true
        cursorShape: root.disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: {
            if (root.disabled)
                return
            root.clicked()
            root.clickedIdx(root.idx)
        }
    }
}
