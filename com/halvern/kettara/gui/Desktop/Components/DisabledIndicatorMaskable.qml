import QtQuick

// The item a standard button lays over itself while disabled: it covers its mask source, draws
// nothing and takes no pointer input, so hover and presses reach the button beneath.
Item {
    property Item maskSource: null
    property bool invert: false

    anchors.fill: maskSource
}
