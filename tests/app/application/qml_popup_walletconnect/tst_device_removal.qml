import QtQuick
import QtTest
import com.halvern.kettara

// Removing the device while a session is connected: the dialog ends the session (the dApp is told),
// becomes closable and hides. The device comes back locked for the next file.
WalletConnectCase {
    id: testCase
    name: "WalletConnectSessionEnd"

    function initTestCase() { setUpDevice() }
    function cleanupTestCase() { restoreTheme() }
    function init() { reset() }

    function test_deviceRemovalEndsTheSession() {
        settle()
        var deletes = wcPeers.relayPublishes(1112)
        compare(emulator.run("unplug"), "ok")
        tryVerify(function() { return !dialog.visible }, 10000)
        compare(dialog.closable, true)
        // The session's deletion goes to the relay for the dApp.
        tryVerify(function() { return wcPeers.relayPublishes(1112) > deletes }, 10000)
        tryCompare(dialog, "connectionStatus", "Disconnected", 10000)
        verify(!Globals.wcConnected)
        compare(emulator.run("replug"), "ok")
    }
}
