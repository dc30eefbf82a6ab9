import QtQuick
import com.halvern.kettara

// A square choice tile of the settings pages: an icon drawn in the theme's white through its
// picture's opacity, a security label and the caller's paragraphs under it; the whole tile takes
// the click and lights up while the mouse is over it. The paragraphs sit above the click area, so
// links in them stay live.
Rectangle {
    id: tile

    property string iconSource: ""
    property string label: ""
    default property alias paragraphs: column.data
    readonly property alias hovered: ma.containsMouse

    signal clicked()

    radius: 20
    color: ma.containsMouse ? Colors.portfolioItemHovered : Colors.sideMenuBG

    Column {
        id: column
        z: 501
        spacing: 20
        width: tile.width - 40
        anchors.centerIn: parent

        Item {
            width: 100
            height: 100
            anchors.horizontalCenter: parent.horizontalCenter

            Image {
                id: iconMask
                anchors.fill: parent
                source: tile.iconSource
                fillMode: Image.Stretch
            }
            Rectangle {
                id: iconFill
                anchors.fill: parent
                color: Colors.white
                visible: false
            }
            KtOpacityMask {
                anchors.fill: parent
                source: iconFill
                maskSource: iconMask
            }
        }

        SecurityIndicator {
            text: tile.label
            secure: true
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    MakeClickable {
        id: ma
        z: 500
        onClicked: tile.clicked()
    }
}
