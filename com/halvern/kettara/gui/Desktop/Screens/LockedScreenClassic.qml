import QtQuick
import com.halvern.kettara

Rectangle {
    id: mainWindow

    property bool locked: true

    signal unlock()
    signal totallyHidden()
    signal totallyOpaque()

    function lock() {
        visible = true
        locked = true
        Globals.isLocaked = true
    }

    width: 1920
    height: 910
    color: Colors.bg
}
