import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The firmware check at the hand-over, inside the real root window on the device emulator (firmware
// 3.3.0, global PIN "1234") and a view-only copy of it (made at the start, which reports the
// library's own version), each chosen on the locked screen and unlocked with its password while the
// update service's firmware release is the device's own, a newer or an older one. The hardware
// device is checked (the alerts and the release) and offered "Update available" only for a newer
// release; the view-only copy has no firmware to update: the service is never asked for its
// firmware's release or alerts, no offer comes, and it shows the device's wallet. Screenshots of the
// offer and of the copy opened with a newer release out, in both themes.
TestCase {
    id: testCase
    name: "FirmwareAtTheHandOver"
    when: windowShown

    property var screens: null
    property int hardware: -1
    property int copy: -1
    property string bitcoinAddress: ""

    Component { id: mainComponent; Main {} }

    SignalSpy { id: checkedSpy; target: KtApplication; signalName: "updateChecked" }
    SignalSpy { id: alertSpy; target: KtApplication; signalName: "alert" }
    SignalSpy { id: createdSpy; target: KtDevices; signalName: "viewOnlyDeviceCreated" }

    function popup(id) { return Globals.popups[id] }
    function shownPopup(id) { return popup(id) !== undefined && popup(id).state === "Shown" }

    function rowOf(device) { return KtDevices.findById(device) }
    function versionOf(device) { return KtDevices.dataFromRow(rowOf(device), "version") }

    // The release of the row's kind, against the device's own version.
    function release(version, kind) {
        var major = Number(version.major), minor = Number(version.minor), revision = Number(version.revision)
        if (kind === "newer")
            return [major, minor + 1, 0]
        if (kind === "older")
            return revision > 0 ? [major, minor, revision - 1] : minor > 0 ? [major, minor - 1, 0] : [major - 1, 0, 0]
        return [major, minor, revision]
    }

    // Locks from the unlocked screen (the menu's log out) and waits until the halves are closed.
    function logOut() {
        UT.dismissPopups(testCase)
        Globals.switchView("locked")
        tryCompare(Globals, "isLocaked", true, 20000)
        tryVerify(function () { return !screens.unlocked.visible && screens.locked.visible }, 10000, "the locked screen up")
        tryVerify(function () { return emulator.run("locked") === "yes" }, 20000, "the PIN forgotten at the lock")
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        updateService.offer(3, 3, 0)
        compare(emulator.run("pin 1234"), "ok")
        compare(emulator.run("name Firmware Kettara"), "ok")
        bitcoinAddress = emulator.run("addwallet BitCoin1 0 Savings")
        verify(bitcoinAddress.length > 20, bitcoinAddress)
        screens = UT.openWindow(testCase, mainComponent)
        hardware = screens.locked.inputArea.selectedDevice
        verify(hardware >= 0)
        compare(Globals.parseVersion(versionOf(hardware)), "3.3.0")
        // The copy, made from the unlocked device.
        UT.unlockWithPin(testCase, screens, "1234")
        createdSpy.clear()
        KtDevices.createViewOnly("handover copy", "copy password")
        tryCompare(createdSpy, "count", 1, 60000)
        compare(createdSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        UT.waitUntil(testCase, function () { return KtDevices.rowCount() === 2 }, 20000, function () {
            var rows = []
            for (var r = 0; r < KtDevices.rowCount(); ++r)
                rows.push(KtDevices.dataFromRow(r, "id") + (KtDevices.dataFromRow(r, "viewOnly") ? " (view only)" : ""))
            return "the copy listed: [" + rows.join(", ") + "]"
        })
        for (var row = 0; row < KtDevices.rowCount(); ++row) {
            if (KtDevices.dataFromRow(row, "viewOnly") === true)
                copy = KtDevices.dataFromRow(row, "id")
        }
        verify(copy >= 0 && copy !== hardware)
        logOut()
        // From now on every unlock asks, as the preference says by default.
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", true)
    }

    function cleanupTestCase() {
        DV.setTheme("dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        if (!Globals.isLocaked)
            logOut()
    }

    // The theme of each row's unlock, so that the offer's card is shown (and saved) in both.
    function test_handOver_data() {
        return [
            { tag: "hardware device, the same release", viewOnly: false, kind: "same", offered: false, theme: "dark" },
            { tag: "hardware device, a newer release, light", viewOnly: false, kind: "newer", offered: true, theme: "light" },
            { tag: "hardware device, a newer release, dark", viewOnly: false, kind: "newer", offered: true, theme: "dark" },
            { tag: "hardware device, an older release", viewOnly: false, kind: "older", offered: false, theme: "dark" },
            { tag: "view-only copy, the same release", viewOnly: true, kind: "same", offered: false, theme: "dark" },
            { tag: "view-only copy, a newer release, light", viewOnly: true, kind: "newer", offered: false, theme: "light" },
            { tag: "view-only copy, a newer release, dark", viewOnly: true, kind: "newer", offered: false, theme: "dark" },
            { tag: "view-only copy, an older release", viewOnly: true, kind: "older", offered: false, theme: "dark" }
        ]
    }

    function test_handOver(data) {
        DV.setTheme(data.theme)
        var device = data.viewOnly ? copy : hardware
        var offered = release(versionOf(device), data.kind)
        updateService.offer(offered[0], offered[1], offered[2])
        checkedSpy.clear()
        alertSpy.clear()
        var firmwareAsked = updateService.firmwareRequests()
        UT.unlockChosen(testCase, screens, device, data.viewOnly ? "copy password" : "1234")

        if (data.viewOnly) {
            // Nothing to check: a request of the program's own, asked now, reaches the service after
            // anything the hand-over would have asked, and the firmware's requests stay as they were.
            var programAsked = updateService.programRequests()
            KtApplication.alertsCheck(KtInfo.UC_app)
            tryVerify(function () { return updateService.programRequests() > programAsked }, 20000, "the program's alerts asked")
            wait(500)
            compare(updateService.firmwareRequests(), firmwareAsked, "no firmware check for a view-only copy")
            compare(checkedSpy.count, 0)
            compare(alertSpy.count, 0)
        } else {
            tryCompare(checkedSpy, "count", 1, 20000)
            compare(checkedSpy.signalArguments[0][2], "tamber_fmwr_TamberUSB")
            compare(checkedSpy.signalArguments[0][0], data.offered ? KtInfo.EC_DATA_MUST_BE_UPDATED : KtInfo.EC_NO_ERROR)
            // The release and the alerts.
            tryVerify(function () { return updateService.firmwareRequests() >= firmwareAsked + 2 }, 20000,
                      "the firmware's release and alerts asked")
            compare(updateService.firmwareRequests(), firmwareAsked + 2)
        }

        if (data.offered) {
            tryVerify(function () { return shownPopup("updateAvailable") && Globals.allowAnyKtButtons }, 10000,
                      "the offer shown: " + UT.shownPopups())
            compare(popup("updateAvailable").query.version, offered.join("."))
            compare(popup("updateAvailable").query.notes[0], "Firmware " + offered.join("."))
            UT.shot(testCase, screens.window, "handover-offer-" + data.theme)
        } else {
            wait(500)
            verify(!shownPopup("updateAvailable"), "no offer: " + UT.shownPopups())
            verify(!Globals.popupActive, "nothing up: " + UT.shownPopups())
            compare(Globals.popupQueue.length, 0)
        }
        if (data.viewOnly) {
            // The copy shows the device's wallet.
            tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoinAddress) >= 0 }, 30000,
                      "the copy's wallet listed")
            if (data.kind === "newer")
                UT.shot(testCase, screens.window, "handover-view-only-" + data.theme)
        }
    }
}
