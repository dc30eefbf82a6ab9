import QtQuick
import QtTest
import com.halvern.kettara

// The licence gate: 200 ms after completion the agreement is shown, not closable, with the accept
// pair; accepting stores the acceptance, and the next start shows nothing.
TestCase {
    id: testCase
    name: "LicenceGate"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function test_acceptOnce() {
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        var licences = Globals.popups["showLicenses"]
        wait(100)
        verify(!licences || licences.state !== "Shown")
        tryVerify(function() { return Globals.popups["showLicenses"] && Globals.popups["showLicenses"].state === "Shown" }, 3000)
        licences = Globals.popups["showLicenses"]
        compare(licences.closable, false)
        compare(licences.acceptRequired, true)
        compare(licences.bodyText, Globals.eula)
        tryVerify(function() { return Globals.allowAnyKtButtons }, 2000)
        wait(50)
        keyClick(Qt.Key_Escape)
        wait(400)
        compare(licences.state, "Shown")
        var image = grabImage(window.contentItem)
        image.save(ktTest.screenshotPath("licence"))
        licences.actionConfirm(licences.query)
        tryVerify(function() { return KtSettings.readSetting("AppSettings.IsEULAAccepted", KtInfo.ST_Bool) === true }, 3000)
        tryCompare(licences, "visible", false)
        window.visible = false
        wait(50)
        window.destroy()
        wait(50)
        var again = createTemporaryObject(mainComponent, testCase)
        // The new window does not ask again: the licence popup is not even made while locked.
        wait(600)
        var p = Globals.popups["showLicenses"]
        verify(!p || p.state !== "Shown")
    }
}
