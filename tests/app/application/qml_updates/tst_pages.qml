import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The firmware and application update pages over the real application object, with the fixture
// server as the update service: the version lines, one firmware check for two clicks (the page waits
// for the answer), Alt on the firmware page asks for a file and checks nothing, two application
// checks for two clicks, and Alt on the application page asks as if the release below were installed.
TestCase {
    id: testCase
    name: "UpdatePages"
    when: windowShown
    visible: true
    width: 900
    height: 400

    Component { id: firmwareComponent; Item { width: 800; height: 300; KtUpdateFirmware {} } }
    Component { id: softwareComponent; Item { width: 800; height: 300; KtUpdateSoftware {} } }

    SignalSpy { id: checkedSpy; target: KtApplication; signalName: "updateChecked" }

    function page(host) { return host.children[0] }
    function button(host) { return findChild(host, "updateStatus") }

    function initTestCase() {
        // The theme switch needs the themes applied once, as the program does at start.
        AppSettings.loadTheme()
    }

    function init() {
        updateService.clear()
        updateService.route({ "method": "POST", "path": "/", "reply": { "status": 200, "body": "[]" } })
        checkedSpy.clear()
        Globals.showUpToDateOnSoftwareUpdateCheck = false
        Globals.showUpToDateOnFirmwareUpdateCheck = false
    }

    function cleanup() {
        UT.holdAlt(testCase, false)
    }

    function test_versionLines() {
        var firmware = createTemporaryObject(firmwareComponent, testCase)
        compare(findChild(firmware, "versionLine").text, "Current device firmware: 0.0.0")
        compare(button(firmware).title, "Check for firmware update")
        var software = createTemporaryObject(softwareComponent, testCase)
        compare(findChild(software, "versionLine").text,
                "Current application version: " + Globals.parseAppVersion(Globals.version))
        compare(button(software).title, "Check for software update")
    }

    function test_firmwareChecksOnce() {
        var host = createTemporaryObject(firmwareComponent, testCase)
        var asked = createTemporaryObject(spyComponent, testCase, { "target": page(host), "signalName": "openFileDialog" })
        mouseClick(button(host))
        mouseClick(button(host))
        compare(Globals.showUpToDateOnFirmwareUpdateCheck, true)
        tryCompare(checkedSpy, "count", 1, 20000)
        compare(checkedSpy.signalArguments[0][2], "tamber_fmwr_TamberUSB")
        wait(500)
        compare(checkedSpy.count, 1)
        compare(updateService.bodies("/").length, 1)
        // Alt while the check is unanswered: nothing either.
        UT.holdAlt(testCase, true)
        mouseClick(button(host))
        compare(asked.count, 0)
        compare(updateService.bodies("/").length, 1)
    }

    function test_firmwareAlt() {
        var host = createTemporaryObject(firmwareComponent, testCase)
        var asked = createTemporaryObject(spyComponent, testCase, { "target": page(host), "signalName": "openFileDialog" })
        UT.holdAlt(testCase, true)
        mouseClick(button(host))
        compare(asked.count, 1)
        compare(Globals.showUpToDateOnFirmwareUpdateCheck, false)
        wait(500)
        compare(checkedSpy.count, 0)
        compare(updateService.requests("/"), 0)
    }

    function test_softwareChecksEachClick() {
        var host = createTemporaryObject(softwareComponent, testCase)
        mouseClick(button(host))
        mouseClick(button(host))
        compare(Globals.showUpToDateOnSoftwareUpdateCheck, true)
        tryCompare(checkedSpy, "count", 2, 20000)
        compare(checkedSpy.signalArguments[0][2], "tamber_appl_TamberUSB")
        compare(updateService.bodies("/").length, 2)
        var installed = Globals.parseAppVersion(Globals.version)
        verify(updateService.bodies("/")[0].indexOf("\"version\":\"" + installed + "\"") >= 0, updateService.bodies("/")[0])
    }

    function test_softwareAlt() {
        var host = createTemporaryObject(softwareComponent, testCase)
        UT.holdAlt(testCase, true)
        mouseClick(button(host))
        compare(Globals.showUpToDateOnSoftwareUpdateCheck, true)
        tryCompare(checkedSpy, "count", 1, 20000)
        var below = Globals.parseVersion(Globals.previousVersion(Globals.stringToVersion(Globals.parseAppVersion(Globals.version))))
        verify(below !== Globals.parseAppVersion(Globals.version))
        var body = updateService.bodies("/")[0]
        verify(body.indexOf("\"version\":\"" + below + "\"") >= 0, body)
        // The step below a .0 release goes back a minor version.
        compare(Globals.parseVersion(Globals.previousVersion(Globals.stringToVersion("3.3.0"))), "3.2.999")
    }

    function test_pictures_data() { return [ { tag: "dark" }, { tag: "light" } ] }

    function test_pictures(data) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(data.tag))
        var backdrop = createTemporaryObject(backdropComponent, testCase)
        var firmware = firmwareComponent.createObject(backdrop.column)
        var software = softwareComponent.createObject(backdrop.column)
        firmware.height = 120
        software.height = 120
        verify(quickFrames.next(backdrop))
        grabImage(backdrop).save(ktTest.screenshotPath("update-pages-" + data.tag))
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }

    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: backdropComponent
        Rectangle {
            property alias column: column
            width: 820; height: 260; color: Colors.settingsRightPanelBG
            Column { id: column; spacing: 0 }
        }
    }
}
