import QtQuick
import QtTest
import com.halvern.kettara

// The licence gate of the root window, declined: the agreement in a popup 800 wide with its text at
// 12 px in a view 600 high, "I DECLINE" in red beside "I ACCEPT", Escape does nothing, and "I
// DECLINE" ends the program at once without storing anything. Pictures in both themes.
TestCase {
    id: testCase
    name: "LicenceGateDecline"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function licences() { return Globals.popups["showLicenses"] }

    function shot(window, name) {
        wait(400)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function() { return done }, 3000)
    }

    function test_decline() {
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1366, height: 900, maximized: false }))
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        window.requestActivate()
        tryCompare(window, "active", true, 5000)
        tryVerify(function() { return licences() && licences().state === "Shown" }, 5000)
        var popup = licences()
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
        compare(popup.popupWidth, 800)
        compare(popup.acceptRequired, true)
        compare(popup.bodyText, Globals.eula)
        compare(findChild(popup, "licenceBody").height, 600)
        compare(findChild(popup, "eulaText").font.pixelSize, Math.trunc(12 * Globals.pixelScaleFactor))
        var reject = findChild(popup, "rejectButton")
        var accept = findChild(popup, "acceptButton")
        verify(reject.visible && accept.visible)
        compare(reject.btnText, "I DECLINE")
        compare(accept.btnText, "I ACCEPT")
        verify(Qt.colorEqual(reject.bgColor, Colors.red), reject.bgColor + " " + Colors.red)
        // Side by side, the decline first.
        var rejectAt = reject.mapToItem(null, 0, 0)
        var acceptAt = accept.mapToItem(null, 0, 0)
        compare(rejectAt.y, acceptAt.y)
        verify(rejectAt.x < acceptAt.x)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        wait(400)
        compare(popup.state, "Shown")
        shot(window, "licence-dark")
        verify(KtThemes.selectKey("light"))
        shot(window, "licence-light")
        KtThemes.selectKey("dark")
        compare(ktTest.quitRequests(), 0)
        mouseClick(reject)
        tryVerify(function() { return ktTest.quitRequests() === 1 }, 3000)
        // Not hidden first, and nothing stored.
        compare(popup.state, "Shown")
        verify(KtSettings.readSetting("AppSettings.IsEULAAccepted", KtInfo.ST_Bool) !== true)
        window.visible = false
        wait(50)
    }
}
