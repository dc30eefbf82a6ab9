import QtQuick
import QtTest
import com.halvern.kettara

// Declining the licence agreement ends the program, and the acceptance is not stored.
TestCase {
    id: testCase
    name: "LicenceDecline"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function test_declineQuits() {
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        tryVerify(function() { return Globals.popups["showLicenses"] && Globals.popups["showLicenses"].state === "Shown" }, 3000)
        var licences = Globals.popups["showLicenses"]
        tryVerify(function() { return Globals.allowAnyKtButtons }, 2000)
        compare(ktTest.quitRequests(), 0)
        // What "I DECLINE" does.
        licences.decline()
        tryVerify(function() { return ktTest.quitRequests() === 1 }, 3000)
        verify(KtSettings.readSetting("AppSettings.IsEULAAccepted", KtInfo.ST_Bool) !== true)
        window.visible = false
        wait(50)
    }
}
