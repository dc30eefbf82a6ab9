import QtQuick

// A covering click area without hovering, keeping every click it gets.
MouseArea {
    id: mouseArea

    property Item target: parent

    anchors.fill: target
    hoverEnabled: false
    propagateComposedEvents: false
}
