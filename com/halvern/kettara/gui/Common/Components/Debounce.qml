import QtQuick

// Turns a burst of input() calls into one output() an interval after the last of them. Hidden by its
// own setting, so hiding what holds it leaves a pending output; only turning its own visible to false
// (after a caller made it true) drops it.
Item {
    id: root

    property alias interval: timerMain.interval

    signal output()

    function input() {
        timerMain.restart()
    }

    visible: false
    width: 0
    height: 0
    opacity: 0

    onVisibleChanged: {
        if (!visible)
            timerMain.stop()
    }

    Timer {
        id: timerMain
        repeat: false
        running: false
        onTriggered: root.output()
    }
}
