// What the tests of the settings pages that transfer data share: a fresh page of the settings
// screen, the popups by registry id, shown and waited for, screenshots in both themes, and Python
// on files. Included beside UnlockedTesting.js; every function takes the test case that runs it.

function settingsScreen(screens) {
    return UT.ofType(screens.unlocked, "Settings")
}

function page(testCase, screens) {
    return testCase.findChild(settingsScreen(screens), "pageLoader").item
}

// A fresh page of that dialog type (the page before it destroyed), of that type name.
function openPage(testCase, screens, dialogType, typeName) {
    screens.unlocked.switchView("settings")
    testCase.tryCompare(settingsScreen(screens), "visible", true, 3000)
    Globals.showSettings(dialogType === Settings.DialogType.Preferences ? Settings.DialogType.EULA
                                                                          : Settings.DialogType.Preferences)
    Globals.showSettings(dialogType)
    testCase.tryVerify(function() {
        var shown = page(testCase, screens)
        return shown && UT.typeName(shown) === typeName
    }, 3000, typeName)
    // Clicks count once no popup is up or on its way out.
    UT.waitUntil(testCase, function() { return !Globals.popupActive && Globals.allowAnyKtButtons },
                 10000, function () { return "popups gone: " + UT.shownPopups() })
    return page(testCase, screens)
}

// The root window (UT.openWindow of UnlockedTesting.js) unlocked with the PIN. A device this process
// already knows by its name is chosen at once, and the locked screen would offer it the first-use
// tutorial: device initialisation is held off until the window is unlocked.
function openUnlocked(testCase, UT, component, pin) {
    Globals.temporaryDisableDeviceInit = true
    var screens = UT.openWindow(testCase, component)
    UT.unlock(testCase, screens, pin)
    Globals.temporaryDisableDeviceInit = false
    // The wallet list read after the unlock has come in: the device answers nothing else meanwhile.
    testCase.tryVerify(function() { return !KtWallets.fetchingWallets }, 30000, "wallets read")
    return screens
}

function popup(id) {
    return Globals.popups[id]
}

function shown(id) {
    return popup(id) !== undefined && popup(id).state === "Shown"
}

// Waits until the popup shows (with that title when given) and takes clicks.
function waitShown(testCase, id, title) {
    UT.waitUntil(testCase, function() { return shown(id) && (title === undefined || popup(id).titleText === title) },
                       30000, function () { return id + " " + title + " (up: " + UT.shownPopups() + ")" })
    UT.drawnAndSettled(testCase, popup(id), id)
}

// Waits for the alert of that title and gives its body.
function alertBody(testCase, title) {
    waitShown(testCase, "alert", title)
    return popup("alert").bodyText
}

function shotBothThemes(testCase, window, name) {
    var theme = KtThemes.selectedKey()
    var keys = ["dark", "light"]
    for (var i = 0; i < keys.length; ++i) {
        KtThemes.selectKey(keys[i])
        testCase.wait(50)
        UT.shot(testCase, window, name + "-" + keys[i])
    }
    KtThemes.selectKey(theme)
}

function python(code, args) {
    return ktTest.runPython(code, args).trim()
}

// A file's bytes as hexadecimal (empty when it is missing).
function fileHex(path) {
    return python("import os, sys\np = sys.argv[1]\nprint(open(p, 'rb').read().hex() if os.path.exists(p) else '')", [path])
}

// data_parts.py on the parts (hex): { summary, payload (hex) }.
function partsOracle(parts) {
    var lines = ktTest.runOracle("data_parts.py", [parts.join(",")])
    return { "summary": lines[0], "payload": lines[1] }
}

// The JSON document of a payload (hex), and whether it is written compact with sorted keys, as
// Python's json writes it.
function documentOf(payloadHex) {
    var answer = python("import json, sys\n"
                        + "text = bytes.fromhex(sys.argv[1]).decode('utf-8')\n"
                        + "doc = json.loads(text)\n"
                        + "canonical = json.dumps(doc, sort_keys=True, separators=(',', ':'), ensure_ascii=False)\n"
                        + "print(json.dumps({'canonical': canonical == text, 'document': doc}))", [payloadHex])
    return JSON.parse(answer)
}

// Answers the view-only password popup ("newGlobalPin") with the two entries and its Confirm.
function enterPasswords(testCase, first, second) {
    waitShown(testCase, "newGlobalPin", "New password")
    var pin = popup("newGlobalPin")
    testCase.compare(pin.query.isForReadOnly, true)
    testCase.findChild(pin, "newPasswordField").changeValueTo(first)
    testCase.findChild(pin, "passwordConfirmField").changeValueTo(second)
    testCase.mouseClick(testCase.findChild(pin, "confirm"))
}

// The ids of the view-only devices listed.
function viewOnlyDevices() {
    var ids = []
    for (var r = 0; r < KtDevices.rowCount(); ++r) {
        if (KtDevices.dataFromRow(r, "viewOnly") === true)
            ids.push(KtDevices.dataFromRow(r, "id"))
    }
    return ids
}
