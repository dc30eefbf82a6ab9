import QtQuick
import QtTest
import com.halvern.kettara

// The wallet-status alert of the root window: reading the device's wallets ends with a status; a
// corrupted wallet (0x6581) and any other failure (0x6A80, shown in decimal) raise a timed "ERROR"
// alert, success (0x9000) none.
TestCase {
    id: testCase
    name: "WalletStatusAlert"
    when: windowShown

    property var window: null

    Component { id: mainComponent; Main {} }

    function alert() { return Globals.popups["alert"] }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        tryVerify(function() { return alert() !== undefined }, 5000)
        KtDevices.selectDevice(1)
    }

    function cleanupTestCase() {
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    function hideAlert() {
        if (alert().state === "Shown")
            alert().hide(undefined, true)
        tryVerify(function() { return !Globals.popupActive }, 3000)
        Globals.popupQueue = []
    }

    // In this order: each row changes the status the one before left.
    function test_status_data() {
        return [
            { tag: "corrupted wallet 0x6581", status: 0x6581,
              body: "The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support." },
            { tag: "wrong data 0x6A80", status: 0x6A80,
              body: "There was an issue reading the wallets, please contact support with this message: 27264" },
            { tag: "success 0x9000", status: 0x9000, body: "" },
        ]
    }

    function test_status(data) {
        hideAlert()
        ktLocked.setWalletsStatus(data.status)
        var changes = statusSpy.count
        KtWallets.refresh()
        tryVerify(function() { return statusSpy.count > changes }, 5000)
        compare(KtWallets.walletsStatus, data.status)
        if (data.body === "") {
            wait(500)
            verify(alert().state !== "Shown", alert().titleText)
            compare(Globals.popupQueue.length, 0)
            return
        }
        tryCompare(alert(), "state", "Shown", 3000)
        compare(alert().titleText, "ERROR")
        compare(alert().bodyText, data.body)
        compare(alert().timedConfirm, true)
        wait(400)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath("wallet-status-" + data.status.toString(16))); done = true })
        tryVerify(function() { return done }, 3000)
    }

    SignalSpy { id: statusSpy; target: KtWallets; signalName: "walletsStatusChanged" }
}
