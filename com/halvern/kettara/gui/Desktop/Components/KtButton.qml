import QtQuick
import com.halvern.kettara

// The plain clickable surface: hover colouring, the pointing hand (the forbidden cursor while
// disabled), and one activation rule for pointer clicks and forceClick(): clicked is emitted only
// while the button is enabled and clickable (by default, while no popup is being shown or hidden).
// Disabled with a tooltip text, it explains itself above (or, with disabledTooltipBelow, below) while
// hovered and swallows presses; disabled without one, presses go through to what lies beneath.
Rectangle {
    id: button

    property string disabledTooltip: ""
    property bool disabledTooltipBelow: false
    property real mouseOverrideWidth: 0
    property real mouseOverrideHeight: 0
    property bool btnDisabled: false
    property bool clickable: Globals.allowAnyKtButtons
    property bool disabledTooltipActive: disabledTooltip !== "" && btnDisabled
    readonly property alias mouseArea: mouseArea
    readonly property alias containsMouse: mouseArea.containsMouse

    // The mouse areas' size: an override counts when it is neither 0 nor NaN.
    readonly property real _areaWidth: mouseOverrideWidth !== 0 && !isNaN(mouseOverrideWidth) ? mouseOverrideWidth : width
    readonly property real _areaHeight: mouseOverrideHeight !== 0 && !isNaN(mouseOverrideHeight) ? mouseOverrideHeight : height
    readonly property int _cursor: btnDisabled ? Qt.ForbiddenCursor : Qt.PointingHandCursor

    signal clicked()

    // By ids only, so that a stored reference works when called without an object.
    function forceClick() {
        if (!button.btnDisabled && button.clickable)
            button.clicked()
    }

    color: mouseArea.containsMouse ? Colors.portfolioItemHovered : Colors.transparent

    MouseArea {
        id: mouseArea
        width: button._areaWidth
        height: button._areaHeight
        z: 5
        hoverEnabled: true
        enabled: !button.btnDisabled
        cursorShape: button._cursor
        onClicked: button.forceClick()
    }

    MouseArea {
        id: disabledMouseArea
        width: button._areaWidth
        height: button._areaHeight
        z: button.disabledTooltipActive ? 5 : -1
        hoverEnabled: true
        enabled: button.disabledTooltipActive
        cursorShape: button._cursor
    }

    KtTooltip {
        id: disabledTooltipObject
        anchorTo: disabledMouseArea
        objectName: "disabledTooltipObject"
        showCondition: button.disabledTooltipActive && disabledMouseArea.containsMouse
        direction: button.disabledTooltipBelow ? bottomDirection : topDirection
        context: button.disabledTooltip
    }
}
