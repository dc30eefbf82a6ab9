import QtQuick
import com.halvern.kettara

// A 100 x 100 signal-strength picture lighting one to four arcs at 100 ms steps, once, then keeping
// the fourth. The colour is read as each step runs (a script step, since a running group keeps the
// values its steps had when it started).
Item {
    id: animacija

    property color iconColor: Colors.white

    Image {
        id: logo
        x: 0
        y: 0
        width: 100
        height: 100
        sourceSize.width: 100
        sourceSize.height: 100

        SequentialAnimation {
            running: true
            ScriptAction { script: logo.source = "image://icons/wifi1#" + String(animacija.iconColor) }
            NumberAnimation { target: logo; duration: 100 }
            ScriptAction { script: logo.source = "image://icons/wifi2#" + String(animacija.iconColor) }
            NumberAnimation { target: logo; duration: 100 }
            ScriptAction { script: logo.source = "image://icons/wifi3#" + String(animacija.iconColor) }
            NumberAnimation { target: logo; duration: 100 }
            ScriptAction { script: logo.source = "image://icons/wifi4#" + String(animacija.iconColor) }
            NumberAnimation { target: logo; duration: 100 }
        }
    }
}
