import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The settings screen inside the real root window, unlocked on the scripted device: the pages that
// Globals.showSettings and the menu select, with the title strip and the groups they open; the
// accordion of the groups; a visit that starts at the preferences again; view-only mode; the
// firmware rule of "Erase backups" read from the selected device's own row; the warning page; the
// reset of the silenced confirmations; the online help; the restore page's tiles; and pictures of
// the screen at two window sizes in both themes.
TestCase {
    id: testCase
    name: "SettingsScreen"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function unl() { return screens.unlocked }
    function screen() { return UT.ofType(unl(), "Settings") }
    function popup(id) { return Globals.popups[id] }
    function group(name) { return findChild(screen(), name) }
    function groups() { return ["setingsMenu", "setingsMenu2", "backupMenu", "setingsMenu3", "setingsMenu4"] }
    function openGroups() { return groups().filter(function(g) { return group(g).opened }) }
    function entry(title) {
        return UT.find(screen(), function(c) { return UT.typeName(c) === "KtCollapsableMenuItem" && c.title === title })
    }
    function activeEntries() {
        var found = []
        var walk = function(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (UT.typeName(c) === "KtCollapsableMenuItem" && c.isActive)
                    found.push(c.title)
                walk(c)
            }
        }
        walk(screen())
        return found
    }
    // Waits until the menu's columns have laid out what changed.
    function settle() {
        var columns = [findChild(screen(), "menu")]
        var names = groups()
        for (var i = 0; i < names.length; ++i)
            columns.push(findChild(group(names[i]), "subItems"))
        tryVerify(function() {
            for (var j = 0; j < columns.length; ++j) {
                if (isPolishScheduled(columns[j]))
                    return false
            }
            return true
        }, 3000)
    }
    function click(item, x, y) {
        settle()
        if (x === undefined)
            mouseClick(item)
        else
            mouseClick(item, x, y)
        settle()
    }
    function page() { return findChild(screen(), "pageLoader").item }
    function title() { return findChild(screen(), "windowTitle").text }
    function icon() { return findChild(screen(), "windowIcon").ikona }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        compare(Globals.selectedDevice, 1)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        AppSettings.advancedMode = false
        Globals.isViewOnlyMode = false
        linkCatcher.clear()
        unl().switchView("settings")
        tryCompare(screen(), "visible", true, 3000)
    }

    function cleanup() {
        mouseMove(unl(), unl().width / 2, 5)
        for (var id in Globals.popups) {
            var p = Globals.popups[id]
            if (p && p.state === "Shown")
                p.hide(undefined, true)
        }
        tryVerify(function() { return !Globals.popupActive }, 3000)
        Globals.popupQueue = []
        unl().switchView("portfolio")
    }

    // The page each showSettings value gives, the title strip and the groups afterwards (the groups
    // are set first as the case says).
    function test_1_showSettings_data() {
        return [
            { tag: "BackupDevice", value: Settings.DialogType.BackupDevice, before: "setingsMenu",
              open: ["backupMenu"], page: "KtBackup", title: "Back up Device", icon: "emercoin", active: ["Back up device"] },
            { tag: "Preferences", value: Settings.DialogType.Preferences, before: "backupMenu",
              open: ["setingsMenu"], page: "KtPreferences", title: "Preferences", icon: "candle2", active: ["Preferences"] },
            { tag: "Export", value: Settings.DialogType.Export, before: "setingsMenu3",
              open: ["backupMenu"], page: "KtExportSettings", title: "Export settings", icon: "export", active: ["Export settings"] },
            { tag: "Import keeps the groups", value: Settings.DialogType.Import, before: "setingsMenu3",
              open: ["setingsMenu3"], page: "KtImportSettings", title: "Import settings", icon: "import", active: ["Import settings"] },
            { tag: "AddCustomNetworks, advanced mode off", value: Settings.DialogType.AddCustomNetworks, before: "setingsMenu2",
              open: ["setingsMenu2"], page: "KtCustomNetworksSettings", title: "Add/Modify Custom Networks",
              icon: "kybernetwork", active: ["Add/Modify custom networks"] },
            { tag: "21", value: 21, before: "setingsMenu4", open: ["setingsMenu4"], page: "default",
              title: "Preferences", icon: "candle2", active: [] },
            { tag: "-1", value: -1, before: "setingsMenu", open: ["setingsMenu"], page: "default",
              title: "Preferences", icon: "candle2", active: [] }
        ]
    }

    function test_1_showSettings(data) {
        compare(screen().dialogType, Settings.DialogType.Preferences)
        group(data.before).opened = true
        compare(openGroups(), [data.before])
        Globals.showSettings(data.value)
        compare(screen().dialogType, data.value)
        compare(openGroups(), data.open)
        if (data.page === "default")
            compare(page().objectName, "defaultView")
        else
            compare(UT.typeName(page()), data.page)
        compare(title(), data.title)
        compare(icon(), data.icon)
        compare(activeEntries(), data.active)
        group("setingsMenu").opened = true
    }

    // Leaving the screen and coming back shows the preferences with the groups as they were left.
    function test_2_visitStartsAtPreferences() {
        group("setingsMenu3").opened = true
        click(entry("EULA"))
        compare(UT.typeName(page()), "KtEULA")
        unl().switchView("portfolio")
        tryCompare(screen(), "visible", false, 3000)
        compare(screen().dialogType, Settings.DialogType.Preferences)
        unl().switchView("settings")
        compare(screen().dialogType, Settings.DialogType.Preferences)
        compare(UT.typeName(page()), "KtPreferences")
        compare(openGroups(), ["setingsMenu3"])
        group("setingsMenu").opened = true
    }

    // One group open at a time; closing the open one leaves all closed.
    function test_3_accordion() {
        compare(openGroups(), ["setingsMenu"])
        var bar = findChild(group("setingsMenu2"), "gumb")
        click(bar)
        compare(openGroups(), ["setingsMenu2"])
        click(bar)
        compare(openGroups(), [])
        compare(group("setingsMenu2").icon, "right")
        click(findChild(group("setingsMenu"), "gumb"))
        compare(openGroups(), ["setingsMenu"])
        compare(group("setingsMenu").icon, "up")
    }

    // The entries that need the advanced mode show the warning page instead, and its button leads
    // to the preferences.
    function test_4_warningPage() {
        click(entry("Add/Modify custom networks"))
        compare(screen().dialogType, Settings.DialogType.Warning)
        compare(UT.typeName(page()), "KtWarningWindow")
        compare(title(), "Stop right there")
        compare(icon(), "byronfix")
        compare(activeEntries(), [])
        UT.shot(testCase, screens.window, "warning-page-dark")
        verify(KtThemes.selectKey("light"))
        UT.shot(testCase, screens.window, "warning-page-light")
        KtThemes.selectKey("dark")
        click(entry("Add/Modify custom tokens"))
        compare(screen().dialogType, Settings.DialogType.Warning)
        group("setingsMenu2").opened = true
        click(findChild(page(), "openPreferences"))
        tryCompare(screen(), "dialogType", Settings.DialogType.Preferences, 3000)
        compare(openGroups(), ["setingsMenu"])
        AppSettings.advancedMode = true
        click(entry("Add/Modify custom tokens"))
        compare(UT.typeName(page()), "KtCustomTokens")
        compare(activeEntries(), ["Add/Modify custom tokens"])
    }

    // The popup an entry's device operation opened, closed again.
    function dismissShown() {
        tryVerify(function() { return Globals.popupActive }, 5000)
        for (var id in Globals.popups) {
            var p = Globals.popups[id]
            if (p && p.state === "Shown")
                p.hide(undefined, true)
        }
        tryVerify(function() { return !Globals.popupActive }, 3000)
        Globals.popupQueue = []
    }

    // Pages without their own view keep one default view; "Online help" keeps the title strip and
    // opens the help page.
    function test_5_defaultView() {
        group("setingsMenu2").opened = true
        click(entry("Rename device"))
        dismissShown()
        var view = page()
        compare(view.objectName, "defaultView")
        compare(title(), "Rename Device")
        click(entry("Change global Pin/Pass"))
        dismissShown()
        verify(page() === view)
        compare(title(), "Change Global Pass/PIN")
        compare(icon(), "emercoin")
        group("setingsMenu4").opened = true
        click(entry("Online help"))
        compare(screen().dialogType, Settings.DialogType.Help)
        verify(page() === view)
        compare(title(), "Change Global Pass/PIN")
        compare(activeEntries(), ["Online help"])
        compare(linkCatcher.opened(), [Globals.supportHost + "/ktapplink/help.html"])
        group("setingsMenu").opened = true
    }

    function test_6_resetWarnings() {
        AppSettings.settingsNeverShowAgainConfirmPopups = ["someWarning"]
        AppSettings.storeHiddenPopups()
        click(entry("Reset all warnings"))
        compare(title(), "Reset All Warinings")
        tryCompare(popup("confirm"), "state", "Shown", 3000)
        compare(popup("confirm").titleText, "Confirm")
        compare(popup("confirm").bodyText,
                "Are you sure you want to reset all \"Don't show this again\" confirmation windows?")
        // Cancelling keeps the list.
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
        popup("confirm").actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 3000)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["someWarning"])
        click(entry("Reset all warnings"))
        tryCompare(popup("confirm"), "state", "Shown", 3000)
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
        popup("confirm").actionConfirm()
        tryVerify(function() { return !Globals.popupActive }, 3000)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, [])
        compare(JSON.parse(KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String)), [])
    }

    // The entries a group shows (an entry of a closed group counts as hidden, so it is opened).
    function shownIn(name) {
        group(name).opened = true
        settle()
        var shown = []
        var walk = function(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (UT.typeName(c) === "KtCollapsableMenuItem") {
                    if (c.visible)
                        shown.push(c.title)
                } else {
                    walk(c)
                }
            }
        }
        walk(group(name))
        return shown
    }

    // View-only mode hides the firmware line and six entries; the others stay, and the groups take
    // the hidden entries' room off.
    function test_7_viewOnly() {
        compare(shownIn("setingsMenu2"), ["Rename device", "Update firmware", "Change global Pin/Pass", "View only mode"])
        compare(shownIn("backupMenu"), ["Back up device", "Restore device", "Erase backups", "Format SD card",
                                        "Export settings", "Import settings"])
        verify(findChild(screen(), "firmwareRow").visible)
        Globals.isViewOnlyMode = true
        verify(!findChild(screen(), "firmwareRow").visible)
        compare(shownIn("setingsMenu2"), ["Rename device", "View only mode"])
        tryCompare(group("setingsMenu2"), "height", 63 + 44 * 2, 3000)
        compare(shownIn("backupMenu"), ["Export settings", "Import settings"])
        tryCompare(group("backupMenu"), "height", 63 + 44 * 2, 3000)
        compare(shownIn("setingsMenu").length, 6)
        Globals.isViewOnlyMode = false
        compare(shownIn("setingsMenu2").length, 4)
        tryCompare(group("setingsMenu2"), "height", 63 + 44 * 4, 3000)
        group("setingsMenu").opened = true
    }

    // "Erase backups" follows the selected device's own firmware: 3.3.0 (the first device) and 3.2.0
    // shown, 3.1.4 hidden, whichever device comes first in the list.
    function test_8_eraseBackupsRule_data() {
        return [
            { tag: "3.1.4", device: 2, version: "3.1.4", shown: false },
            { tag: "3.2.0", device: 3, version: "3.2.0", shown: true },
            { tag: "3.3.0", device: 1, version: "3.3.0", shown: true }
        ]
    }

    function test_8_eraseBackupsRule(data) {
        verify(KtDevices.findById(data.device) >= 0)
        Globals.selectedDevice = data.device
        compare(findChild(screen(), "firmwareVersion").text, data.version)
        compare(shownIn("backupMenu").indexOf("Erase backups") >= 0, data.shown)
        Globals.selectedDevice = 1
        compare(shownIn("backupMenu").indexOf("Erase backups") >= 0, true)
        group("setingsMenu").opened = true
    }

    // Each restore tile opens its popup, with the callback that takes the outcome.
    function test_9_restoreTiles_data() {
        return [ { tag: "SD card", tile: "restoreSDTile", id: "restoreSD" },
                 { tag: "QR codes", tile: "restoreQRTile", id: "restoreQR" } ]
    }

    function test_9_restoreTiles(data) {
        Globals.showSettings(Settings.DialogType.RestoreDevice)
        compare(UT.typeName(page()), "KtRestore")
        compare(openGroups(), ["setingsMenu"])
        var tile = findChild(page(), data.tile)
        verify(tile.width > 300)
        compare(tile.height, tile.width)
        click(tile, 10, 10)
        tryCompare(popup(data.id), "state", "Shown", 3000)
        compare(typeof popup(data.id).confirmCallback, "function")
        var other = data.id === "restoreSD" ? "restoreQR" : "restoreSD"
        compare(popup(other).state, "Hidden")
        popup(data.id).closable = true
        popup(data.id).hide(undefined, true)
        tryCompare(popup(data.id), "state", "Hidden", 3000)
    }

    // Pictures: both window sizes, both themes, with the preferences entry active and another one
    // under the pointer; the restore page in both themes.
    function test_pictures_data() {
        return [
            { tag: "1920x1080 dark", width: 1920, height: 1080, theme: "dark" },
            { tag: "1920x1080 light", width: 1920, height: 1080, theme: "light" },
            { tag: "1366x768 dark", width: 1366, height: 768, theme: "dark" },
            { tag: "1366x768 light", width: 1366, height: 768, theme: "light" }
        ]
    }

    function test_pictures(data) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(data.theme))
        screens.window.width = data.width
        screens.window.height = data.height
        tryCompare(screens.window, "width", data.width, 3000)
        group("backupMenu").opened = true
        Globals.showSettings(Settings.DialogType.BackupDevice)
        var hovered = entry("Restore device")
        settle()
        mouseMove(hovered, hovered.width / 2, hovered.height / 2)
        wait(200)
        var name = data.width + "x" + data.height + "-" + data.theme
        UT.shot(testCase, screens.window, "settings-" + name)
        // The panel lies 80 right of the menu, the menu fits the window.
        var panel = findChild(screen(), "dataWindow")
        var menuRight = group("backupMenu").mapToItem(screen(), group("backupMenu").width, 0).x
        compare(panel.mapToItem(screen(), 0, 0).x - menuRight, 80)
        var menuBottom = group("setingsMenu4").mapToItem(null, 0, group("setingsMenu4").height).y
        verify(menuBottom <= screens.window.height, "menu ends at " + menuBottom)
        Globals.showSettings(Settings.DialogType.RestoreDevice)
        UT.shot(testCase, screens.window, "restore-" + name)
        screens.window.width = 1920
        screens.window.height = 1080
        group("setingsMenu").opened = true
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }

    // How long switching to the settings takes to reach the screen, beside switching to an empty view:
    // the time from the switch to the first frame drawn after it, in 60 Hz frames (the median of
    // seven). The figures are printed; a switch that freezes the window for a second fails.
    function framesToShow(view) {
        var times = []
        for (var round = 0; round < 7; ++round) {
            unl().switchView("portfolio")
            verify(quickFrames.next(screens.window.contentItem))
            wait(50)
            var swapped = false
            var onSwap = function() { swapped = true }
            screens.window.frameSwapped.connect(onSwap)
            var started = Date.now()
            unl().switchView(view)
            tryVerify(function() { return swapped }, 5000)
            times.push(Date.now() - started)
            screens.window.frameSwapped.disconnect(onSwap)
        }
        times.sort(function(a, b) { return a - b })
        return times[3] / (1000 / 60)
    }

    function test_switchFrames() {
        var empty = framesToShow("none")
        var settingsFrames = framesToShow("settings")
        console.log("switch to the settings: " + settingsFrames.toFixed(2) + " frames; to an empty view: "
                    + empty.toFixed(2) + " frames (60 Hz, median of 7)")
        verify(settingsFrames < 60, settingsFrames + " frames")
    }
}
