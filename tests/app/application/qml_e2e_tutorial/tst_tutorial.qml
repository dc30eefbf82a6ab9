import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The first-use tutorial in the root window with the emulated device: a device without a global PIN
// at firmware 1.2.0 gets "WELCOME" from the locked screen; "Next" leads to "SECURITY", whose "Back"
// (or Escape) returns to "WELCOME"; its "Next" opens "newGlobalPin" (a recording popup here) with no
// old password; closing that returns to "SECURITY", its success ends the tutorial. Unplugging the
// device at any step ends the step with "Error"; another device's removal, and a change of the list
// that still holds the device, change nothing; a "WELCOME" waiting behind another alert is withdrawn
// and the alert stays. A device at firmware 1.1.9 gets no tutorial. A device that asks for its global
// PIN gets none either, whatever its identifier answer (this one gives it while locked, as no set-up
// device does): neither when it is chosen nor at the unlock form, where its PIN request goes out
// and unlocks it. A tutorial under way for a device that turns out to have a global PIN (set while
// the tutorial ran; the set-PIN popup, the real one here, refused) ends with words, at the locked
// screen, where the device now asks for its PIN, gets no tutorial again, and unlocks. A first PIN
// set through the tutorial (confirmed on the device) ends it for good: its row read again, the
// device, chosen again after a second device, gets no "WELCOME", and its new PIN unlocks it.
//
// The test functions run in the order of their names, each from where the one before it left off.
TestCase {
    id: testCase
    name: "Tutorial"
    when: windowShown

    property var screens: null
    property var tutorial: null
    // The program's own set-PIN popup (the recording one stands in for it but in the last test).
    property var realPin: null

    readonly property string disconnected: "You disconnected the device being configured."

    Component { id: mainComponent; Main {} }

    // The set-PIN popup's stand-in: it records each request and hands back a handle of the same kind
    // as the popups' (state, hide).
    QtObject {
        id: pinRecorder

        property var requests: []
        property var last: null
        property var handle: null

        function request(config) {
            var list = requests.slice()
            list.push(config)
            requests = list
            last = config
            var h = { "state": "Shown" }
            h.hide = function(callback, ignoreStackPop) {
                h.state = "Hidden"
                if (typeof callback === "function")
                    callback()
            }
            handle = h
            return h
        }

        function clear() {
            requests = []
            last = null
            handle = null
        }
    }

    function alert() { return Globals.popups["alert"] }
    function confirmPopup() { return Globals.popups["confirm"] }

    function deviceNumber() {
        var connections = UT.find(tutorial, function(c) { return c !== null && typeof c === "object" && "tutorialDeviceID" in c })
        return connections.tutorialDeviceID
    }

    function waitShown(popup, title) {
        UT.waitUntil(testCase, function() { return popup.state === "Shown" && popup.titleText === title },
                     20000, function () { return title + " shown; up: " + UT.shownPopups() })
        UT.drawnAndSettled(testCase, popup, title)
        wait(50)
    }

    function button(popup, text) {
        var find = function() {
            return UT.find(popup, function(c) { return UT.typeName(c) === "PopupStandardButton" && c.btnText === text
                                                       && c.visible })
        }
        // The card shows once its still picture of the window is taken.
        UT.waitUntil(testCase, function() { return find() !== null }, 5000, function () {
            return "button " + text + " on " + popup.titleText + "; up: " + UT.shownPopups()
        })
        return find()
    }

    function press(popup, text) {
        mouseClick(button(popup, text))
    }

    // Escape pressed on the display, where the root window has the keyboard.
    function pressEscape() {
        screens.window.requestActivate()
        tryVerify(function() { return screens.window.active }, 5000, "the root window active")
        var out = ktTest.runPython("import subprocess\nsubprocess.run(['xdotool', 'key', 'Escape'], check=True)\nprint('ok')", [])
        compare(out.trim(), "ok")
    }

    function welcomeShown() {
        return alert().state === "Shown" && alert().titleText === "WELCOME"
    }

    // The device plugged in again: the locked screen meets it and starts the tutorial on its own.
    function replug() {
        compare(emulator.run("replug"), "ok")
        waitShown(alert(), "WELCOME")
        verify(tutorial.currentActivePopup !== null)
        compare(tutorial.currentActivePopup.state, "Shown")
    }

    function unplugShowsTheError() {
        compare(emulator.run("unplug"), "ok")
        waitShown(alert(), "Error")
        compare(alert().bodyText, disconnected)
        compare(alert().okButtonText, "OK")
        compare(tutorial.currentActivePopup, null)
        press(alert(), "OK")
        tryVerify(function() { return !Globals.popupActive }, 5000)
    }

    function toSecurity() {
        waitShown(alert(), "WELCOME")
        press(alert(), "Next")
        waitShown(confirmPopup(), "SECURITY")
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        testCase.tutorial = UT.find(screens.locked, function(c) { return typeof c.showSecurityPopup === "function" })
        verify(tutorial)
        realPin = Globals.popups["newGlobalPin"]
        verify(realPin)
        Globals.popupAvailable("newGlobalPin", pinRecorder)
    }

    function init() {
        // Over the real set-PIN popup, whenever it registered.
        Globals.popupAvailable("newGlobalPin", pinRecorder)
    }

    function run(command) {
        compare(emulator.run(command), "ok", command)
    }

    // The locked screen's device list.
    function deviceList() {
        return UT.find(screens.locked, function(c) { return typeof c.manageTutorialWindow === "function" })
    }

    // The device unplugged, set up with the commands, and plugged in again; its number once listed.
    function plugInAs(commands) {
        run("unplug")
        tryVerify(function() { return KtDevices.rowCount() === 0 && screens.locked.listedCount() === 0 }, 20000)
        for (var i = 0; i < commands.length; ++i)
            run(commands[i])
        run("replug")
        tryVerify(function() { return KtDevices.rowCount() === 1 && screens.locked.listedCount() === 1 }, 20000)
        var d = KtDevices.dataFromRow(0, "id")
        tryVerify(function() { return screens.locked.inputArea.selectedDevice === d }, 20000)
        return d
    }

    // The device chosen in the list by the user (as its entry's click applies it); no popup comes.
    function chosenWithoutTutorial() {
        deviceList().settingApplied("userData", "", 0)
        wait(1500)
        verify(!Globals.popupActive, UT.shownPopups())
        compare(tutorial.currentActivePopup, null)
    }

    // The device chosen in the list by the user, the list showing more than one (as choosing its
    // entry in the open list does); no popup comes.
    function chooseWithoutTutorial(device) {
        var list = deviceList()
        var at = -1
        for (var i = 0; i < screens.locked.listedCount(); ++i) {
            if (KtDevices.dataFromRow(screens.locked.rowAt(i), "id") === device)
                at = i
        }
        verify(at >= 0, "device " + device + " listed")
        list.activated(at)
        compare(screens.locked.inputArea.selectedDevice, device)
        wait(1500)
        verify(!Globals.popupActive, UT.shownPopups())
        compare(tutorial.currentActivePopup, null)
    }

    function cleanupTestCase() {
        DV.setTheme("dark")
    }

    function test_1_welcomeAtTheLockedScreen() {
        waitShown(alert(), "WELCOME")
        var d = deviceNumber()
        verify(d >= 0)
        verify(KtDevices.deviceID(d) !== -1)
        compare(alert().closable, false)
        compare(alert().sequenced, true)
        compare(alert().okButtonText, "Next")
        verify(alert().bodyText.indexOf("Thank you for your purchase of Kettara.") === 0)
        compare(tutorial.currentActivePopup.state, "Shown")
        compare(tutorial.currentActivePopup.thisObj, alert())
        // Nothing dismisses it but "Next".
        pressEscape()
        wait(400)
        verify(welcomeShown())
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            wait(400)
            UT.shot(testCase, screens.window, "welcome-" + themes[i])
        }
    }

    function test_2_stepsForwardAndBack() {
        var d = deviceNumber()
        press(alert(), "Next")
        waitShown(confirmPopup(), "SECURITY")
        var security = confirmPopup()
        compare(security.okButtonText, "Next")
        compare(security.cancelButtonText, "Back")
        compare(security.sequenced, true)
        compare(security.closable, true)
        verify(security.bodyText.indexOf("<a href=\"" + Globals.webHost + "/ktapplink/passwordhints.html\">CLICK HERE</a>.") > 0)
        verify(security.bodyText.indexOf("WITHOUT THEM NO RECOVERY IS POSSIBLE!") > 0)
        compare(tutorial.currentActivePopup.thisObj, security)
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            wait(400)
            UT.shot(testCase, screens.window, "security-" + themes[i])
        }
        // Back, and Escape as well, return one step.
        press(security, "Back")
        waitShown(alert(), "WELCOME")
        press(alert(), "Next")
        waitShown(confirmPopup(), "SECURITY")
        pressEscape()
        waitShown(alert(), "WELCOME")
        press(alert(), "Next")
        waitShown(confirmPopup(), "SECURITY")
        pinRecorder.clear()
        press(confirmPopup(), "Next")
        tryVerify(function() { return pinRecorder.requests.length === 1 }, 5000, "set-PIN requests")
        var asked = pinRecorder.last
        compare([asked.query.oldPasswordEmpty, asked.query.deviceId], [true, d])
        // A refusal because the device has a password already ends the tutorial (the last test).
        compare(typeof asked.query.alreadySetCallback, "function")
        compare(asked.titleText, "Set global password and PIN")
        compare(asked.closable, true)
        compare(asked.sequenced, true)
        compare(tutorial.currentActivePopup, pinRecorder.handle)
        // Closed: back to the security page, and on to the popup again.
        asked.closeCallback()
        waitShown(confirmPopup(), "SECURITY")
        press(confirmPopup(), "Next")
        tryVerify(function() { return pinRecorder.requests.length === 2 }, 5000, "set-PIN requests")
        compare([pinRecorder.last.query.oldPasswordEmpty, pinRecorder.last.query.deviceId], [true, d])
        // The device took the new password and PIN: the tutorial is over.
        pinRecorder.last.confirmCallback()
        compare(tutorial.currentActivePopup, null)
        wait(300)
        verify(!Globals.popupActive)
        // A removal now shows nothing.
        compare(emulator.run("unplug"), "ok")
        wait(1500)
        verify(alert().state !== "Shown", UT.shownPopups())
        replug()
    }

    function test_3_unplugAtEachStep() {
        // Welcome.
        unplugShowsTheError()
        replug()
        // Security.
        press(alert(), "Next")
        waitShown(confirmPopup(), "SECURITY")
        unplugShowsTheError()
        verify(confirmPopup().state !== "Shown")
        replug()
        // Set PIN: its request is ended by its handle.
        toSecurity()
        pinRecorder.clear()
        press(confirmPopup(), "Next")
        tryVerify(function() { return pinRecorder.requests.length === 1 }, 5000, "set-PIN requests")
        var handle = pinRecorder.handle
        unplugShowsTheError()
        compare(handle.state, "Hidden")
        replug()
    }

    function test_4_otherChangesAreIgnored() {
        var d = deviceNumber()
        waitShown(alert(), "WELCOME")
        // Another device's removal (as the device model tells it): nothing changes.
        KtDevices.deviceConnectionChange(KtInfo.DCC_Removed, d + 1)
        KtDevices.deviceConnectionChange(KtInfo.DCC_Added, d + 1)
        wait(800)
        verify(welcomeShown(), UT.shownPopups())
        compare(tutorial.currentActivePopup.state, "Shown")
        // A change of the list that still holds the device (the library's list-changed notice).
        KtDevices.deviceConnectionChange(KtInfo.DCC_Changed, 0xFF)
        wait(800)
        verify(welcomeShown(), UT.shownPopups())
        compare(tutorial.currentActivePopup.state, "Shown")
        // A device that is not there: its welcome is skipped, yet the step is pending, and a list
        // change without it ends the step.
        alert().hide(undefined, true)
        tryVerify(function() { return !Globals.popupActive }, 5000)
        tutorial.showTutorial(77)
        wait(600)
        verify(alert().state !== "Shown")
        verify(tutorial.currentActivePopup !== null)
        KtDevices.deviceConnectionChange(KtInfo.DCC_Changed, 0xFF)
        waitShown(alert(), "Error")
        compare(alert().bodyText, disconnected)
        compare(tutorial.currentActivePopup, null)
        press(alert(), "OK")
        tryVerify(function() { return !Globals.popupActive }, 5000)
    }

    // The welcome waits behind another alert when the device goes (the removal as the device model
    // tells it, so that no popup hides for the current device): the welcome leaves the queue, the
    // alert ahead stays and the error waits behind it.
    function test_5_queuedWelcomeIsWithdrawn() {
        var d = deviceNumber()
        var ahead = Globals.popupAlert({ "titleText": "Another notice", "bodyText": "It was here first." })
        waitShown(alert(), "Another notice")
        tutorial.showTutorial(d)
        var queued = tutorial.currentActivePopup
        compare(queued.state, "Queued")
        KtDevices.deviceConnectionChange(KtInfo.DCC_Removed, d)
        compare(tutorial.currentActivePopup, null)
        compare(queued.state, "Hidden")
        compare(ahead.state, "Shown")
        compare(alert().titleText, "Another notice")
        compare(Globals.popupQueue.length, 1)
        compare(Globals.popupQueue[0].paramObject.titleText, "Error")
        press(alert(), "OK")
        waitShown(alert(), "Error")
        compare(alert().bodyText, disconnected)
        press(alert(), "OK")
        tryVerify(function() { return !Globals.popupActive }, 5000)
        wait(500)
        verify(alert().state !== "Shown", UT.shownPopups())
    }

    function test_6_olderFirmwareGetsNone() {
        compare(emulator.run("unplug"), "ok")
        tryVerify(function() { return KtDevices.rowCount() === 0 }, 20000)
        wait(1000)
        verify(!Globals.popupActive, UT.shownPopups())
        compare(emulator.run("version 1.1.9"), "ok")
        compare(emulator.run("replug"), "ok")
        tryVerify(function() { return KtDevices.rowCount() === 1 }, 20000)
        tryVerify(function() { return screens.locked.inputArea.selectedDevice >= 0 }, 20000)
        wait(3000)
        verify(alert().state !== "Shown", UT.shownPopups())
        compare(tutorial.currentActivePopup, null)
        compare(emulator.run("version 1.2.0"), "ok")
    }

    // A device that asks for its global PIN, and gives its identifier while locked all the same:
    // chosen, it gets no tutorial; at the unlock form its PIN request goes out, also at firmware
    // 1.1.9, and its PIN unlocks it.
    function test_7_setUpDevicesGetNone_data() {
        return [
            { tag: "firmware 1.2.0", version: "1.2.0" },
            { tag: "firmware 1.1.9", version: "1.1.9" },
        ]
    }
    function test_7_setUpDevicesGetNone(data) {
        var d = plugInAs(["version " + data.version, "pin 1234", "idlocked on"])
        verify(KtDevices.deviceID(d) !== -1)
        verify(KtDevices.pinRequired(d))
        chosenWithoutTutorial()
        run("requests clear")
        UT.unlockWithPin(testCase, screens, "1234")
        compare(emulator.run("requests 51"), "1")
        compare(emulator.run("locked"), "no")
        Globals.switchView("locked")
        tryCompare(Globals, "isLocaked", true, 20000)
        tryVerify(function() { return emulator.run("locked") === "yes" }, 20000, "the PIN forgotten at the lock")
        chosenWithoutTutorial()
    }

    // A welcome asked for while the device's row still read it as new (no PIN asked), which asks
    // for its PIN by the time the welcome comes to show: skipped, the tutorial is over, and a later
    // change of the device list (a firmware install's restart, another device) shows no error.
    function test_7b_aWelcomeSkippedForASetUpDeviceEndsTheTutorial() {
        var d = plugInAs(["version 3.3.0", "pin 1234"])
        tryVerify(function() { return KtDevices.pinRequired(d) }, 20000, "the device asks for its PIN")
        chosenWithoutTutorial()
        tutorial.showTutorial(d)
        wait(600)
        verify(alert().state !== "Shown", UT.shownPopups())
        compare(tutorial.currentActivePopup, null)
        KtDevices.deviceConnectionChange(KtInfo.DCC_Changed, 0xFF)
        KtDevices.deviceConnectionChange(KtInfo.DCC_Removed, d)
        wait(800)
        verify(!Globals.popupActive, UT.shownPopups())
        compare(Globals.popupQueue.length, 0)
    }

    // A set-up device that asks for its PIN: once its PIN unlocks it, it gives its identifier and
    // asks for no PIN, as a new device does; the locked screen, while the halves open and once they
    // have, offers it no tutorial when its list is read again.
    function test_7c_theDeviceBeingUnlockedGetsNone() {
        var d = plugInAs(["version 3.3.0", "pin 1234", "idlocked on"])
        chosenWithoutTutorial()
        UT.unlockWithPin(testCase, screens, "1234")
        compare(emulator.run("locked"), "no")
        tryVerify(function() { return KtDevices.deviceID(d) !== -1 && !KtDevices.pinRequired(d) }, 20000, "the row read unlocked")
        deviceList().manageTutorialWindow(0)
        wait(800)
        compare(tutorial.currentActivePopup, null)
        verify(!Globals.popupActive, UT.shownPopups())
        compare(Globals.popupQueue.length, 0)
        Globals.switchView("locked")
        tryCompare(Globals, "isLocaked", true, 20000)
        tryVerify(function() { return emulator.run("locked") === "yes" }, 20000, "the PIN forgotten at the lock")
    }

    // The device without a PIN gets its tutorial; its PIN is set while the tutorial runs (behind
    // the back of its row). The real set-PIN popup is refused (the device has a password now): the
    // tutorial ends with its words, no step comes back, and at the locked screen the device, its
    // row read again, asks for its PIN, is offered no tutorial when chosen, and its PIN unlocks it.
    function test_8_aTutorialForASetUpDeviceEnds() {
        var d = plugInAs(["pin", "idlocked off", "version 1.2.0"])
        waitShown(alert(), "WELCOME")
        compare(deviceNumber(), d)
        run("pin 4711")
        press(alert(), "Next")
        waitShown(confirmPopup(), "SECURITY")
        Globals.popupAvailable("newGlobalPin", realPin)
        press(confirmPopup(), "Next")
        waitShown(realPin, "Set global password and PIN")
        findChild(realPin, "newPasswordField").changeValueTo("new-Pin")
        findChild(realPin, "passwordConfirmField").changeValueTo("new-Pin")
        findChild(realPin, "confirm").forceClick()
        waitShown(alert(), "Device already set up")
        compare(alert().bodyText, "This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.")
        compare(tutorial.currentActivePopup, null)
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            wait(400)
            UT.shot(testCase, screens.window, "already-set-up-" + themes[i])
        }
        press(alert(), "OK")
        tryVerify(function() { return !Globals.popupActive }, 5000)
        wait(1500)
        verify(!Globals.popupActive, UT.shownPopups())
        verify(screens.locked.locked)
        tryVerify(function() { return KtDevices.pinRequired(d) }, 20000, "the row read again")
        compare(KtDevices.deviceID(d), -1)
        chosenWithoutTutorial()
        run("requests clear")
        UT.unlockWithPin(testCase, screens, "4711")
        compare(emulator.run("requests 51"), "1")
    }

    // The tutorial's set-PIN popup, the real one, sets the device's first global password and PIN,
    // confirmed on the device: "Success", and the tutorial is over. With a second device plugged in
    // (one that asks for its PIN), choosing that one and then this one again brings no "WELCOME":
    // this device's row, read again, says it asks for its PIN now. Its new PIN unlocks it.
    function test_9_aFirstPinSetEndsTheTutorialForGood() {
        Globals.switchView("locked")
        tryCompare(Globals, "isLocaked", true, 20000)
        // Firmware 3, so that the second device can share the bus.
        var d = plugInAs(["pin", "idlocked off", "version 3.3.0"])
        toSecurity()
        compare(deviceNumber(), d)
        Globals.popupAvailable("newGlobalPin", realPin)
        press(confirmPopup(), "Next")
        waitShown(realPin, "Set global password and PIN")
        findChild(realPin, "newPasswordField").changeValueTo("first-Pin")
        findChild(realPin, "passwordConfirmField").changeValueTo("first-Pin")
        // The device asks its user (the password change, 0x0A), who confirms.
        run("ask 0a on")
        findChild(realPin, "confirm").forceClick()
        // The request goes out once the popup has hidden: the event loop runs meanwhile.
        tryVerify(function() { return emulator.run("pending") === "1" }, 20000, "the device asks its user")
        run("confirm")
        run("ask 0a off")
        waitShown(alert(), "Success")
        compare(alert().bodyText, "Global PIN and password changed successfully.")
        compare(tutorial.currentActivePopup, null)
        compare(emulator.run("locked"), "yes")
        press(alert(), "OK")
        tryVerify(function() { return !Globals.popupActive }, 5000)

        run("on 2 replug")
        tryVerify(function() { return KtDevices.rowCount() === 2 && screens.locked.listedCount() === 2 }, 20000,
                  "both devices listed")
        var second = KtDevices.dataFromRow(0, "id") === d ? KtDevices.dataFromRow(1, "id") : KtDevices.dataFromRow(0, "id")
        // Named while it waits for its PIN, but keeping its identifier to itself: no new device.
        tryVerify(function() { return KtDevices.dataFromRow(KtDevices.findById(second), "userData") === "Second Kettara" },
                  20000, "the second device's row")
        compare(KtDevices.deviceID(second), -1)
        wait(1500)
        verify(!Globals.popupActive, UT.shownPopups())
        chooseWithoutTutorial(second)
        chooseWithoutTutorial(d)
        verify(KtDevices.pinRequired(d), "the row read again")
        compare(KtDevices.deviceID(d), -1)
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            wait(400)
            UT.shot(testCase, screens.window, "first-pin-set-two-devices-" + themes[i])
        }
        run("requests clear")
        UT.unlockWithPin(testCase, screens, "first-Pin")
        compare(emulator.run("requests 51"), "1")
        compare(emulator.run("locked"), "no")
        compare(Globals.selectedDevice, d)
        run("on 2 unplug")
        tryVerify(function() { return KtDevices.rowCount() === 1 }, 20000, "the second device gone")
    }
}
