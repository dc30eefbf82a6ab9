import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The licence gate of the root window, accepted with "I ACCEPT": the popup goes, the acceptance is
// stored, the program does not end, and the next start shows no gate.
TestCase {
    id: testCase
    name: "LicenceGateAccept"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function licences() { return Globals.popups["showLicenses"] }

    function test_accept() {
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        tryVerify(function() { return licences() && licences().state === "Shown" }, 5000)
        UT.drawnAndSettled(testCase, licences(), "the licences")
        var accept = findChild(licences(), "acceptButton")
        mouseClick(accept)
        // A second click changes nothing.
        mouseClick(accept)
        tryCompare(licences(), "state", "Hidden", 3000)
        tryVerify(function() { return KtSettings.readSetting("AppSettings.IsEULAAccepted", KtInfo.ST_Bool) === true }, 3000)
        compare(ktTest.quitRequests(), 0)
        window.visible = false
        wait(50)
        window.destroy()
        wait(50)
        var again = createTemporaryObject(mainComponent, testCase)
        again.visible = true
        wait(800)
        verify(!licences() || licences().state !== "Shown")
        again.visible = false
        wait(50)
    }
}
