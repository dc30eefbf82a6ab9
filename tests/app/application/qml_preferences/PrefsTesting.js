.import QtQuick as QQ
.import QtTest as QT
.import com.halvern.kettara as Kt
.import "../UnlockedTesting.js" as UT

// The preferences page as the settings screen shows it, shared by the suite's files.

function settings(screens) { return UT.ofType(screens.unlocked, "Settings") }

// A fresh page: the settings screen shown again (which selects the preferences and makes the page
// anew), the page handed back once its column has laid out.
function openPage(testCase, screens) {
    screens.unlocked.switchView("settings")
    var screen = settings(screens)
    testCase.tryCompare(screen, "visible", true, 3000)
    // Another page first: the loader makes a page only when the choice changes.
    Kt.Globals.showSettings(Kt.Settings.DialogType.EULA)
    testCase.tryVerify(function() {
        var item = testCase.findChild(screen, "pageLoader").item
        return item && UT.typeName(item) !== "KtPreferences"
    }, 5000)
    Kt.Globals.showSettings(Kt.Settings.DialogType.Preferences)
    var page = null
    testCase.tryVerify(function() {
        page = testCase.findChild(screen, "pageLoader").item
        return page && UT.typeName(page) === "KtPreferences"
    }, 5000)
    settle(testCase, page)
    return page
}

// Waits until the page's column has laid out what changed.
function settle(testCase, page) {
    testCase.tryVerify(function() { return !testCase.isPolishScheduled(testCase.findChild(page, "column")) }, 3000)
    testCase.wait(20)
}

// The root window made the active one, so that keys and the focus reach it.
function activate(testCase, screens) {
    screens.window.requestActivate()
    testCase.tryVerify(function() { return screens.window.active }, 5000)
}

function stored(key) { return Kt.KtSettings.readSetting(key) }

// Hides every popup that is up and waits until none is.
function closePopups(testCase) {
    for (var id in Kt.Globals.popups) {
        var p = Kt.Globals.popups[id]
        if (p && p.state === "Shown") {
            p.closable = true
            p.hide(undefined, true)
        }
    }
    testCase.tryVerify(function() { return !Kt.Globals.popupActive }, 5000)
    Kt.Globals.popupQueue = []
}

// Waits for the popup of this id to be shown and its buttons to take clicks.
function shown(testCase, id) {
    var p = Kt.Globals.popups[id]
    testCase.tryVerify(function() { return p.state === "Shown" && Kt.Globals.allowAnyKtButtons
                                    && Kt.Globals.popupActiveOwner === p }, 10000, "popup " + id + " shown")
    testCase.wait(50)
    return p
}

// Scrolls the page so that the item is in sight.
function reveal(testCase, page, item) {
    var sv = testCase.findChild(page, "sv")
    var flick = sv.contentItem
    var top = item.mapToItem(flick.contentItem, 0, 0).y
    if (top < flick.contentY || top + item.height > flick.contentY + sv.height)
        flick.contentY = Math.max(0, Math.min(top - sv.height / 2, flick.contentHeight - sv.height))
    settle(testCase, page)
}

// Chooses a theme through the page's own drop-down, as a user does.
function chooseTheme(testCase, page, key) {
    var combo = testCase.findChild(page, "themeCombo")
    for (var i = 0; i < Kt.KtThemes.rowCount(); ++i) {
        if (String(Kt.KtThemes.dataFromRow(i, "key")) === key) {
            combo.activated(i)
            testCase.compare(Kt.AppSettings.selectedTheme, key)
            return
        }
    }
    testCase.fail("no theme " + key)
}
