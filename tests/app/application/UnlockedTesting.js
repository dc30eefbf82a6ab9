// What the tests of the unlocked screen share: finding the screens and their parts in the root
// window, unlocking through the locked screen, and saving screenshots. Included by the test files
// of the suites below this folder; every function takes the test case that runs it.

// The type name of a QML item ("Portfolio" of "Portfolio_QMLTYPE_12(0x...)").
function typeName(item) {
    var text = String(item)
    var cut = text.search(/_QMLTYPE_|_QML_|\(/)
    return cut < 0 ? text : text.substring(0, cut)
}

// The first object below `item` (depth first, in declaration order; the objects that are no items,
// tooltips among them, too) for which `test` holds.
function find(item, test) {
    var children = item.data !== undefined ? item.data : item.children
    if (children === undefined || children === null)
        return null
    for (var i = 0; i < children.length; ++i) {
        var child = children[i]
        if (child === null || child === undefined)
            continue
        if (test(child))
            return child
        var below = find(child, test)
        if (below)
            return below
    }
    return null
}

function ofType(item, name) {
    return find(item, function(child) { return typeName(child) === name })
}

function withProperty(item, property) {
    return find(item, function(child) { return child[property] !== undefined })
}

// The menu entry (a MenuItem) with that title.
function entry(item, title) {
    return find(item, function(child) { return typeName(child) === "MenuItem" && child.title === title })
}

// Every menu entry of the left panel, in declaration order.
function entries(item) {
    var found = []
    var walk = function(parent) {
        for (var i = 0; i < parent.children.length; ++i) {
            var child = parent.children[i]
            if (typeName(child) === "MenuItem")
                found.push(child)
            else
                walk(child)
        }
    }
    walk(item)
    return found
}

// Opens the root window at 1920 x 1080 and hands back { window, locked, unlocked } once the locked
// screen has chosen a device. No update check at start: its answer (an alert when the check fails)
// would come at a time of its own, in the middle of a test.
function openWindow(testCase, component) {
    KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
    KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
    KtSettings.writeSetting("AppSettings.ScreenDimensions",
                            JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
    var window = component.createObject(testCase)
    // The unlocked screen is made ahead of the unlock here, and the popups that follow it load in the
    // background: every one is there before a test asks for one. They load before the window is
    // shown: each item they add to a shown window has all of it drawn again.
    var unlocked = window.makeUnlocked()
    testCase.tryVerify(function() { return Object.keys(Globals.popups).length >= 36 }, 30000, "popups loaded")
    window.visible = true
    var scaler = Globals.mainWindowScaler
    var locked = find(scaler, function(child) { return typeof child.unlockAction === "function" })
    testCase.verify(locked !== null && unlocked !== null)
    testCase.tryVerify(function() { return locked.inputArea.selectedDevice >= 0 }, 20000)
    return { "window": window, "locked": locked, "unlocked": unlocked }
}

// Unlocks with the global password and waits until the locked screen is out of sight. After a
// lock it waits first until the locked screen covers the unlocked one again.
function unlock(testCase, screens, password) {
    testCase.tryVerify(function() { return !screens.unlocked.visible }, 5000)
    testCase.tryVerify(function() { return screens.locked.inputArea.selectedDevice >= 0 }, 20000)
    screens.locked.inputArea.value = password
    screens.locked.pass = password
    screens.locked.unlockAction()
    testCase.tryCompare(Globals, "isLocaked", false, 20000)
    testCase.tryVerify(function() { return !screens.locked.visible && screens.unlocked.visible }, 5000)
    // (Waited here rather than by tryVerify, so a failure names what is still up at its end.)
    var end = Date.now() + 10000
    while (Globals.popupActive && Date.now() < end)
        testCase.wait(50)
    testCase.verify(!Globals.popupActive, "popups still up: " + shownPopups())
}

// The root window unlocked with the device emulator's PIN: its alerts after the unlock (its
// firmware is older than the newest the program knows) dismissed.
function unlockWithPin(testCase, screens, pin) {
    screens.locked.inputArea.value = pin
    screens.locked.pass = pin
    screens.locked.unlockAction()
    testCase.tryCompare(Globals, "isLocaked", false, 30000)
    testCase.tryVerify(function () { return !screens.locked.visible && screens.unlocked.visible }, 10000)
    dismissPopups(testCase)
}

// The device chosen in the locked screen's list of every device and its password given, as the
// unlock button does; the attempt starts in the same turn, so no later choice of the list's own gets
// between. Returns once the device is current and unlocked.
function unlockChosen(testCase, screens, device, password) {
    testCase.tryVerify(function () { return !screens.unlocked.visible }, 10000, "the unlocked screen covered")
    var list = find(screens.locked, function (child) { return typeof child.manageTutorialWindow === "function" })
    testCase.verify(list !== null)
    testCase.tryVerify(function () { return list.visible && list.itemCount > 1 && list.itemCount === KtDevices.rowCount() },
                       20000, "every device listed")
    var row = KtDevices.findById(device)
    var position = -1
    for (var i = 0; i < list.itemCount; ++i) {
        if (screens.locked.rowAt(i) === row)
            position = i
    }
    testCase.verify(position >= 0, "the device listed")
    list.setIndex(position)
    testCase.compare(screens.locked.currentRow(), row)
    screens.locked.inputArea.selectedDevice = device
    screens.locked.inputArea.value = password
    screens.locked.pass = password
    screens.locked.unlockAction()
    testCase.tryCompare(Globals, "isLocaked", false, 30000)
    testCase.tryCompare(Globals, "selectedDevice", device, 10000)
}

// The ids of the popups shown (with their titles and texts) and the number of requests waiting, for
// a failure's message.
function shownPopups() {
    var shown = []
    for (var id in Globals.popups) {
        if (Globals.popups[id] && Globals.popups[id].state === "Shown")
            shown.push(id + " (" + Globals.popups[id].titleText
                       + (Globals.popups[id].bodyText ? ": " + Globals.popups[id].bodyText : "") + ")")
    }
    return "[" + shown.join(", ") + "], " + Globals.popupQueue.length + " waiting"
}

// Waits for condition() as TestCase.tryVerify does (timeout counted in its 50 ms steps, which a
// loaded machine stretches); on failure the message is describe() as it reads then (a message
// computed before the wait tells what was true at its start), followed by its callers' places, which
// the failure's own location (this function) does not give.
function waitUntil(testCase, condition, timeout, describe) {
    if (!condition())
        testCase.wait(0)
    for (var waited = 0; waited < timeout && !condition(); waited += 50)
        testCase.wait(50)
    if (condition())
        return
    var message = describe()
    // Two callers (a test's own helper, then the line that called it), QtTest's own left out.
    var frames = String(new Error().stack).split("\n").slice(1, 3).map(function (frame) { return frame.replace(/^.*\//, "") })
                                                     .filter(function (frame) { return frame.indexOf("TestCase.qml") !== 0 })
    if (frames.length > 0)
        message += " (waited at " + frames.join(", called from ") + ")"
    testCase.verify(false, message)
}

// Waits until a shown popup is drawn (once its picture of the window behind it is taken) and past
// its settle period: what a click or a key on it needs. A popup is made visible only when that
// picture is ready, which on a loaded machine can come after the settle period has ended.
function drawnAndSettled(testCase, popup, what) {
    testCase.tryVerify(function() { return popup.visible && Globals.allowAnyKtButtons }, 15000, what + " drawn and settled")
}

// Clicks item at its centre as a user does: the pointer moves onto it first. A press that comes
// without a move (TestCase.mouseClick from elsewhere) leaves a hovering area hovered after the
// pointer has gone: the press marks the area as hovered, but the window has not seen the pointer
// over it, so no later move tells it that the pointer left.
function click(testCase, item) {
    testCase.mouseMove(item, item.width / 2, item.height / 2)
    testCase.mouseClick(item, item.width / 2, item.height / 2)
}

// Saves the window once what it shows has settled.
function shot(testCase, window, name) {
    testCase.wait(150)
    var done = false
    window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
    testCase.tryVerify(function() { return done }, 3000)
}

// How many pixels of the window's picture inside item are within 0.16 of colour c in each channel.
function pixelsOf(testCase, window, item, c) {
    var picture = testCase.grabImage(window.contentItem)
    var box = item.mapToItem(window.contentItem, 0, 0, item.width, item.height)
    var found = 0
    for (var y = Math.max(0, Math.floor(box.y)); y < box.y + box.height; ++y) {
        for (var x = Math.max(0, Math.floor(box.x)); x < box.x + box.width; ++x) {
            var p = picture.pixel(x, y)
            if (Math.abs(p.r - c.r) < 0.16 && Math.abs(p.g - c.g) < 0.16 && Math.abs(p.b - c.b) < 0.16)
                ++found
        }
    }
    return found
}

// Alt held down (or let go) on the display, where the program reads the keyboard's state, as a user
// holds it.
function holdAlt(testCase, down) {
    var out = ktTest.runPython("import subprocess, sys\n"
                               + "subprocess.run(['xdotool', sys.argv[1], 'Alt_L'], check=True)\n"
                               + "print('ok')", [down ? "keydown" : "keyup"])
    testCase.compare(out.trim(), "ok")
    testCase.tryVerify(function() { return ((KtApplication.keyboardModifiers() & Qt.AltModifier) !== 0) === down }, 3000)
}

// Asks for the fiat values again (a request is due 5 s after the last) until asked() holds: the
// first request, made while the device's currencies load, may fail before it reaches the backend.
function askRates(testCase, asked) {
    var end = Date.now() + 60000
    while (!asked() && Date.now() < end) {
        KtFiatCurrencies.selectFiat(KtFiatCurrencies.fiatCurrency(), true)
        var next = Date.now() + 6000
        while (!asked() && Date.now() < next)
            testCase.wait(200)
    }
    testCase.verify(asked(), "fiat values asked for")
}

// Hides every popup shown, closable or not, and empties the queue. A popup shown while the others
// go (an answer that comes as they are hidden: a device action's success alert once its own alert
// has gone) is hidden too.
function dismissPopups(testCase) {
    var hideShown = function () {
        for (var id in Globals.popups) {
            var p = Globals.popups[id]
            if (p && p.state === "Shown") {
                p.closable = true
                p.hide(undefined, true)
            }
        }
    }
    hideShown()
    waitUntil(testCase, function () {
        hideShown()
        for (var id in Globals.popups) {
            if (Globals.popups[id] && Globals.popups[id].visible)
                return false
        }
        return true
    }, 10000, function () { return "popups hidden: " + shownPopups() })
    Globals.popupQueue = []
    Globals.popupActive = false
    Globals.popupActiveOwner = null
}

// The root window at this size, once its content has followed.
function resizeWindow(testCase, window, width, height) {
    window.width = width
    window.height = height
    testCase.tryVerify(function () { return window.contentItem.width === width && window.contentItem.height === height }, 5000)
}
