import QtQuick
import com.halvern.kettara

// A red bar with a title, registered for the data view's Test entry type; the data view itself shows
// its fallback row for that type.
Item {
    id: root

    property string title: ""

    width: 400
    height: 40

    Rectangle {
        anchors.fill: parent
        color: Colors.red

        VorevOvov {
            anchors.centerIn: parent
            pixelSize: 20
            color: Colors.white
            text: root.title
        }
    }
}
