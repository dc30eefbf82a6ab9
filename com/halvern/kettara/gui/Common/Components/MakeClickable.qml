import QtQuick

// The standard click area: covers its target (the parent unless told), tracks hovering, shows the
// pointing hand while it can be clicked, and lets clicks it does not accept go on to the areas below.
MouseArea {
    id: mouseArea

    property Item target: parent

    anchors.fill: target
    cursorShape: containsMouse && enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    hoverEnabled: true
    propagateComposedEvents: true
}
