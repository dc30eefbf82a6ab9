import QtQuick
import com.halvern.kettara

// The interface's spinner: ten dots in busyColor turning while isBusy, size x size, fading in over
// 250 ms when it starts. Its users bind isBusy and visible to the same flag.
KtQuickBusyIndicator {
    id: control

    property bool isBusy: false
    property int size: 48
    property color busyColor: "white"

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    fill: busyColor
    pen: Colors.transparent
    running: isBusy
    // The item's running state follows its visibility, which the running flag changes after it has
    // announced the change: the opacity reads both, so it is 1 once the spinner is shown and running.
    opacity: isBusy && visible ? 1 : 0
    transformOrigin: Item.TopLeft

    Behavior on opacity {
        OpacityAnimator { duration: 250 }
    }
}
