import QtQuick
import com.halvern.kettara

// A 400 x 200 tile with the faint diagonal text of the view-only mode.
Rectangle {
    width: 400
    height: 200
    color: Colors.transparent

    VorevOvov {
        anchors.fill: parent
        text: qsTr("VIEW ONLY MODE")
        color: Colors.white
        pixelSize: 50
        rotation: -45
        opacity: 0.07
    }
}
