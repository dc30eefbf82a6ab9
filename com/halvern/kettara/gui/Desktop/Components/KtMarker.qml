import QtQuick
import com.halvern.kettara

// Outlines its target (by default its parent) with a one-pixel line, red unless told otherwise.
Rectangle {
    id: box

    property alias lineColor: box.border.color
    property Item target: parent

    anchors.fill: target
    color: Colors.transparent
    border.width: 1
    border.color: "red"
}
