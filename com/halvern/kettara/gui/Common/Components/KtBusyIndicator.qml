import QtQuick
import com.halvern.kettara

// The interface's spinner: ten dots in busyColor turning while isBusy, size x size, fading in over
// 250 ms when it starts; a scale set by a user grows it right and down from its top-left corner. Its
// users bind isBusy and visible to the same flag.
KtQuickBusyIndicator {
    id: control

    property bool isBusy: false
    property int size: 48
    property color busyColor: "white"

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    palette.text: busyColor
    palette.dark: busyColor
    fill: control.palette.dark
    pen: Colors.transparent
    running: isBusy
    // Held, drawing nothing, while the popup that is up covers it with its still backdrop.
    coveredBy: Globals.coveringPopup
    // The item's running state follows its visibility, which the running flag changes only after it
    // has announced the change, and its users switch visible from the same flag as isBusy: the
    // opacity follows isBusy itself, so it is 1 whenever the spinner runs, whatever order the two
    // changes come in.
    opacity: isBusy ? 1 : 0
    transformOrigin: Item.TopLeft

    Behavior on opacity {
        OpacityAnimator { duration: 250 }
    }
}
