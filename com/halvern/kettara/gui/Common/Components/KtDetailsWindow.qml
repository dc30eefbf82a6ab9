import QtQuick
import com.halvern.kettara

// A collapsible section: the items declared inside stack in a column; retracted it is 0 high and
// shows nothing, deployed it is the column's height + 15 and keeps 15 pixels from the item its top
// is anchored to. No animation.
Item {
    id: animatedDrawer

    property bool deployed: false
    default property alias content: col.data

    clip: true
    state: deployed ? "deployed" : "retracted"

    Column {
        id: col
        width: animatedDrawer.width
        spacing: 15
    }

    states: [
        State {
            name: "retracted"
            PropertyChanges {
                target: animatedDrawer
                height: 0
                opacity: 1
                anchors.topMargin: 0
            }
        },
        State {
            name: "deployed"
            PropertyChanges {
                target: animatedDrawer
                height: col.height + 15
                opacity: 1
                anchors.topMargin: 15
            }
        }
    ]
}
