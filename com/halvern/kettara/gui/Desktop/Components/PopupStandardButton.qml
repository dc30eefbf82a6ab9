import QtQuick
import com.halvern.kettara

// The popup footers' action button: a standard button on the accent colour (the disabled colour while
// disabled), with a countdown that holds it disabled and shows the seconds left after its text, and the underlap placement: given a
// neighbour as underlapTarget, it tucks its left end under the neighbour's curved right end, so a
// chain of such buttons (each later one lower in z) forms one segmented capsule.
Item {
    id: root

    property bool inverted: false                           // no effect
    property string btnText: ""
    property bool btnDisabled: false
    property string iconText: ""
    property alias radius: button.radius
    property color bgColor: Colors.menuMouseHover
    property alias iconFont: button.iconFont
    property alias horizontalOffset: button.horizontalOffset
    property alias disabledTooltip: button.disabledTooltip
    property alias disabledTooltipBelow: button.disabledTooltipBelow
    property alias widthPadding: button.widthPadding
    property var underlapTarget: undefined
    property alias color: button.color
    property alias busy: button.busy

    readonly property bool _underlapping: underlapTarget !== undefined && underlapTarget !== null

    signal clicked()

    // Starts a countdown of seconds, its first second from now: a countdown already running starts
    // over, so the button is always held for the whole time asked.
    function startTimer(seconds) {
        button.buttonTimerSeconds = Math.max(0, seconds)
        if (button.buttonTimerSeconds > 0)
            btnDisabledTime.restart()
        else
            btnDisabledTime.stop()
    }

    // By ids only, so that a stored reference works when called without an object.
    function forceClick() {
        button.forceClick()
    }

    width: button.width
    height: button.height
    anchors.left: _underlapping ? underlapTarget.right : undefined
    anchors.leftMargin: _underlapping ? -2 * radius : 0

    StandardButton {
        id: button

        property int buttonTimerSeconds: 0

        colorDisabled: true
        fgColor: Colors.disabled
        // Disabled (by its owner or by a running countdown) it is filled in the theme's disabled
        // colour, so it does not read as a button that can be pressed.
        overrideBGColor: btnDisabled ? Colors.disabled : root.bgColor
        heightPadding: 12
        iconText: root.iconText
        radius: 30
        horizontalOffset: root._underlapping ? root.radius : 0
        widthPadding: root._underlapping ? 60 + 2 * root.radius : 60
        btnText: root.btnText + (buttonTimerSeconds !== 0 ? " (" + buttonTimerSeconds + ")" : "")
        btnDisabled: buttonTimerSeconds !== 0 || root.btnDisabled
        color: Colors.black

        onClicked: {
            if (!button.btnDisabled)
                root.clicked()
        }

        // Hidden (itself or an ancestor, as when its popup closes), the countdown ends.
        onVisibleChanged: {
            if (!visible) {
                btnDisabledTime.stop()
                buttonTimerSeconds = 0
            }
        }

        Timer {
            id: btnDisabledTime
            interval: 1000
            repeat: true
            running: false
            onTriggered: {
                if (button.buttonTimerSeconds > 0)
                    --button.buttonTimerSeconds
                // Done, it stops: a popup that is hidden keeps its buttons shown, and a timer left
                // running would wake the program every second for nothing.
                if (button.buttonTimerSeconds <= 0)
                    stop()
            }
        }
    }
}
