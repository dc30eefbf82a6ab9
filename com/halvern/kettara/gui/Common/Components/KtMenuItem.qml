import QtQuick
import com.halvern.kettara

// The transparent base of the header bar's items: 100 wide, as high as its parent (or baseHeight
// with useBaseHeight), vertically centred in it.
Rectangle {
    id: menuItem

    property bool useBaseHeight: false
    property real baseHeight: 125

    color: Colors.transparent
    width: 100
    height: useBaseHeight ? baseHeight : (parent ? parent.height : 0)
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    Rectangle {
        id: spacer
        width: 1
        height: menuItem.height
        color: Colors.transparent
        anchors.left: parent.left
        anchors.leftMargin: 0
    }
}
