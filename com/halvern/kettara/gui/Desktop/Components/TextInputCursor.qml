import QtQuick

// Shows the I-beam over its target while the mouse is there; clicks go on as a mouse area's do.
MouseArea {
    property Item target: null

    anchors.fill: target
    cursorShape: Qt.IBeamCursor
    hoverEnabled: true
}
