import QtQuick
import com.halvern.kettara

// The main screen under the locked screen: for now the background and the two hooks the root window
// uses (the lock request and the call once the locked screen is out of sight).
Rectangle {
    id: unlockedScreen

    property bool isUnlocked: false

    signal lock()

    function unlocked() {
        unlockedScreen.isUnlocked = true
    }

    width: Globals.renderWidth
    height: 980
    color: Colors.bg
    visible: false
}
