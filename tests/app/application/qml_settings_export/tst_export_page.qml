import QtQuick
import QtTest
import Qt.labs.platform as Platform
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../SettingsPagesTesting.js" as SP

// The settings export page in the real root window, on the device emulator: the kinds ticked give
// the flags the QR popup is opened with; with none ticked neither button does anything; a saved file
// takes ".kettaraSettings" when its name has none and holds one device-data part (kind 2, part 1 of
// 1, its series id and check the double SHA-256, read by tests/oracles/data_parts.py) over a compact
// key-sorted document (Python's json); an unreadable wallet list fails the export with
// "(DD 0x6a80)"; a target that cannot be written (a folder in its way, a full disk, a read-only
// folder) is reported with the path and the reason, and the file there stays as it was. The save
// dialog as Qt draws it, in German: its own words are German, its filter shows whole, a full path
// typed outside the folder shown is taken at once and Enter saves there, a file in a folder that
// does not exist is refused with words and Save stays off; a name from the home folder ("~/") is
// saved there, a name ending in a slash and a path through a file are refused with German words.
// Opened again after saves, the dialog shows Documents, then the folder the user saved in last, with
// no name proposed; never the working folder; that folder is kept in the settings. A save over a
// file that exists asks first, and Cancel keeps the file's bytes; another user's file in a shared
// folder is not replaced, with words that say so.
TestCase {
    id: testCase
    name: "ExportPage"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property string folder: ""

    Component { id: mainComponent; Main {} }

    function page() { return SP.page(testCase, screens) }
    function item(name) { return findChild(page(), name) }
    function openPage() { return SP.openPage(testCase, screens, Settings.DialogType.Export, "KtExportSettings") }

    function untick(names) {
        for (var i = 0; i < names.length; ++i) {
            mouseClick(item(names[i]))
            tryCompare(item(names[i]), "checked", false, 3000)
        }
    }

    // Save to file up to the save dialog, then answers it with the URL.
    function saveTo(url) {
        var dialog = item("fileDialogSaveToFile")
        mouseClick(item("toFile"))
        tryVerify(function() { return dialog.visible }, 20000, "save dialog")
        compare(item("toFile").busy, false)
        dialog.selectedFile = url
        dialog.accepted()
        dialog.close()
    }

    // The save dialog's parts as Qt draws them: its popup's items below the window.
    function dialogPart(test) {
        return UT.find(screens.window.contentItem, function(c) { return c.visible === true && test(c) })
    }
    function dialogText(text) { return dialogPart(function(c) { return String(c.text) === text }) }

    // The language with that code, as the preferences apply a choice.
    function storeLanguage(code) {
        var path = ""
        for (var i = 0; i < KtLanguages.rowCount(); ++i) {
            if (String(KtLanguages.dataFromRow(i, "locale")) === code)
                path = String(KtLanguages.dataFromRow(i, "path"))
        }
        verify(path !== "", code)
        verify(KtSettings.writeSetting("AppSettings.selectedLanguage", path))
        AppSettings.reloadLanguage()
        compare(KtLanguages.selectedLanguage(), path)
    }

    // The keyboard at the item, in the active root window.
    function focusOn(target) {
        var window = screens.window
        window.requestActivate()
        target.forceActiveFocus()
        tryVerify(function() {
            var at = window.activeFocusItem
            while (at && at !== target)
                at = at.parent
            return at === target
        }, 5000, "the keyboard is at " + window.activeFocusItem)
    }

    // Keys as a user types them, into the item with the focus.
    function typeKeys(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Save to file up to the save dialog, shown.
    function openSaveDialog() {
        var dialog = item("fileDialogSaveToFile")
        mouseClick(item("toFile"))
        tryVerify(function() { return dialog.visible }, 20000, "save dialog")
        var field = null
        tryVerify(function() { field = dialogPart(function(c) { return c.objectName === "fileNameTextField" }); return field !== null },
                  5000, "the name field")
        verify(quickFrames.next(screens.window.contentItem))
        return field
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        compare(emulator.run("name Export Test"), "ok")
        verify(emulator.run("addwallet BitCoin1 0 Reserve").indexOf("error") !== 0)
        verify(emulator.run("addwallet Ethereum 4 Daily").indexOf("error") !== 0)
        testCase.screens = SP.openUnlocked(testCase, UT, mainComponent, "1234")
        testCase.folder = qrPages.newFolder()
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        openPage()
    }

    function cleanup() {
        var dialog = page() ? item("fileDialogSaveToFile") : null
        if (dialog && dialog.visible)
            dialog.reject()
        emulator.run("ask 07 off")
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 6982")
        UT.dismissPopups(testCase)
    }

    function test_1_page() {
        compare(item("toFile").btnText, "Save to file")
        compare(item("saveQR").btnText, "Generate QRs")
        var names = ["pref", "tokens", "nets", "shCurs", "wallets"]
        for (var i = 0; i < names.length; ++i)
            verify(item(names[i]).checked, names[i])
        SP.shotBothThemes(testCase, screens.window, "export-page")
    }

    function test_2_flagsOfTheTickedKinds_data() {
        return [
            { tag: "all five", untick: [], flags: 31 },
            { tag: "only custom networks", untick: ["pref", "tokens", "shCurs", "wallets"], flags: 2 },
            { tag: "all but the view-only device", untick: ["wallets"], flags: 30 },
            { tag: "preferences and shown currencies", untick: ["tokens", "nets", "wallets"], flags: 24 }
        ]
    }

    function test_2_flagsOfTheTickedKinds(data) {
        untick(data.untick)
        mouseClick(item("saveQR"))
        SP.waitShown(testCase, "exportSettingsQR")
        compare(SP.popup("exportSettingsQR").query.dataType, data.flags)
        tryVerify(function() { return SP.popup("exportSettingsQR").numItems > 0 }, 20000)
    }

    function test_3_noKindTickedOffersNothing() {
        untick(["pref", "tokens", "nets", "shCurs", "wallets"])
        var buttons = ["toFile", "saveQR"]
        for (var i = 0; i < buttons.length; ++i) {
            compare(item(buttons[i]).disabledTooltip, "Select at leat one setting type to export")
            mouseClick(item(buttons[i]))
        }
        wait(200)
        verify(!item("fileDialogSaveToFile").visible)
        verify(!SP.shown("exportSettingsQR"))
        compare(item("toFile").busy, false)
        SP.shotBothThemes(testCase, screens.window, "export-page-none")
        // One kind ticked again offers both.
        mouseClick(item("nets"))
        tryCompare(item("nets"), "checked", true, 3000)
        mouseClick(item("saveQR"))
        SP.waitShown(testCase, "exportSettingsQR")
        compare(SP.popup("exportSettingsQR").query.dataType, 2)
    }

    function test_4_savedFile() {
        var path = folder + "/all-settings"
        saveTo("file://" + path)
        compare(SP.alertBody(testCase, "SUCCESS"), "Settings file has been saved.")
        // No extension typed: the dialog's is added.
        compare(qrPages.files(folder).indexOf("all-settings.kettaraSettings") >= 0, true, qrPages.files(folder))
        var oracle = SP.partsOracle([SP.fileHex(path + ".kettaraSettings")])
        var size = oracle.payload.length / 2
        verify(size > 100, size)
        compare(oracle.summary, "kind=2 count=1 numbers=1 sizes=" + size + " magic=ok checks=ok set=ok")
        var read = SP.documentOf(oracle.payload)
        verify(read.canonical, "not compact with sorted keys")
        var keys = Object.keys(read.document).sort()
        for (var k of ["customNetworks", "customTokens", "enabledCurrencies", "id", "preferences", "userData", "walletData"])
            verify(keys.indexOf(k) >= 0, k + " in " + keys)
        compare(read.document.userData, "Export Test")
        compare(read.document.walletData.length > 0, true)
    }

    function test_5_onlyTheKindsTicked() {
        untick(["tokens", "nets", "wallets"])
        var path = folder + "/two-kinds.kettaraSettings"
        saveTo("file://" + path)
        compare(SP.alertBody(testCase, "SUCCESS"), "Settings file has been saved.")
        var read = SP.documentOf(SP.partsOracle([SP.fileHex(path)]).payload)
        compare(Object.keys(read.document).sort(), ["enabledCurrencies", "preferences"])
    }

    function test_6_walletListUnreadable() {
        compare(emulator.run("ask 07 on"), "ok")
        mouseClick(item("toFile"))
        tryCompare(item("toFile"), "busy", true, 3000)
        // Every listing of the wallets (the export's and any other) is refused.
        tryVerify(function() {
            while (Number(emulator.run("pending")) > 0)
                emulator.run("refuse 6982")
            return SP.shown("alert")
        }, 30000, "alert")
        compare(SP.alertBody(testCase, "ERROR"), "Error creating export data. (DD 0x6a80)")
        compare(item("toFile").busy, false)
        verify(!item("fileDialogSaveToFile").visible)
        SP.shotBothThemes(testCase, screens.window, "export-error")
    }

    function test_7_unwritableTargetKeepsTheOldFile() {
        var path = folder + "/kept.kettaraSettings"
        verify(ktTest.writeFile(path, "the settings of yesterday"))
        verify(ktTest.blockFile(path))
        saveTo("file://" + path)
        compare(SP.alertBody(testCase, "ERROR"), "Saving settings file has failed.<br>" + path + "<br>Is a directory")
        verify(ktTest.unblockFile(path))
        compare(ktTest.readText(path), "the settings of yesterday")
    }

    // A full disk and a read-only folder: never "SUCCESS", the reason shown, the file there as it was.
    function test_8_fullOrReadOnlyFolder_data() {
        return [
            { tag: "full disk", how: "full", reason: "No space left on the device" },
            { tag: "read-only folder", how: "read-only", reason: "The folder is read-only" },
        ]
    }

    function test_8_fullOrReadOnlyFolder(data) {
        var small = folder + "/small-" + data.how.replace("-", "")
        verify(ktTest.mountSmallFolder(small, 64 * 1024), "a tmpfs (the tests run as root)")
        var path = small + "/kept.kettaraSettings"
        verify(ktTest.writeFile(path, "the settings of yesterday"))
        if (data.how === "full")
            verify(ktTest.fillSmallFolder(small))
        else
            verify(ktTest.smallFolderReadOnly(small, true))
        saveTo("file://" + path)
        compare(SP.alertBody(testCase, "ERROR"), "Saving settings file has failed.<br>" + path + "<br>" + data.reason)
        SP.shotBothThemes(testCase, screens.window, "export-" + data.how)
        compare(ktTest.readText(path), "the settings of yesterday")
        verify(ktTest.unmountSmallFolder(small))
    }

    function test_90_germanSaveDialog() {
        storeLanguage("de")
        try {
            var elsewhere = folder + "/elsewhere"
            compare(SP.python("import os, sys\nos.makedirs(sys.argv[1], exist_ok=True)\nprint('ok')", [elsewhere]), "ok")
            var field = openSaveDialog()
            // Qt's words, the program's title and button.
            var words = ["Bitte wählen Sie eine Datei", "Dateiname", "Filter", "Speichern", "Abbrechen"]
            for (var w = 0; w < words.length; ++w)
                verify(dialogText(words[w]) !== null, words[w])
            verify(dialogText("File name") === null && dialogText("Cancel") === null && dialogText("Save") === null)
            // The filter list shows its whole text.
            var filters = dialogPart(function(c) { return c.displayText !== undefined && c.indicator !== undefined })
            verify(filters !== null, "the filter list")
            compare(filters.displayText, "Kettara-Einstellungen (*.kettaraSettings)")
            var shown = filters.contentItem
            verify(shown.contentWidth <= shown.width - shown.leftPadding - shown.rightPadding + 1,
                   "the filter cut: " + shown.contentWidth + " in " + shown.width)
            var save = dialogText("Speichern")
            compare(save.enabled, false)

            // A file in a folder that does not exist: refused with words, Save stays off, Enter stays.
            focusOn(field)
            var missing = folder + "/missing/settings.kettaraSettings"
            typeKeys(missing)
            compare(field.text, missing)
            compare(save.enabled, false)
            var refusal = "Der Ordner " + folder + "/missing existiert nicht."
            tryVerify(function() { return dialogText(refusal) !== null }, 5000, "the refusal's words")
            verify(quickFrames.next(screens.window.contentItem))
            SP.shotBothThemes(testCase, screens.window, "export-dialog-de-refused")
            keyClick(Qt.Key_Return)
            wait(100)
            verify(item("fileDialogSaveToFile").visible)
            verify(!SP.shown("alert"))

            // A full path in another existing folder than the one shown: taken as typed, and Enter saves.
            field.selectAll()
            var path = elsewhere + "/typed.kettaraSettings"
            typeKeys(path)
            compare(field.text, path)
            tryCompare(save, "enabled", true, 5000)
            tryVerify(function() { return dialogText(refusal) === null }, 5000, "the words gone")
            verify(quickFrames.next(screens.window.contentItem))
            SP.shotBothThemes(testCase, screens.window, "export-dialog-de-typed")
            keyClick(Qt.Key_Return)
            compare(SP.alertBody(testCase, "ERFOLG"), "Die Einstellungsdatei wurde gespeichert.")
            verify(qrPages.files(elsewhere).indexOf("typed.kettaraSettings") >= 0, qrPages.files(elsewhere))
        } finally {
            storeLanguage("en")
        }
    }

    function test_91_reopenedWhereTheUserSaved() {
        var dialog = item("fileDialogSaveToFile")
        var documents = String(Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation))
        var field = openSaveDialog()
        compare(String(dialog.currentFolder), documents)
        compare(field.text, "")

        // Into another folder, a name typed there and Enter.
        var chosen = folder + "/chosen"
        compare(SP.python("import os, sys\nos.makedirs(sys.argv[1], exist_ok=True)\nprint('ok')", [chosen]), "ok")
        dialog.currentFolder = "file://" + chosen
        tryCompare(dialog, "currentFolder", "file://" + chosen, 5000)
        focusOn(field)
        typeKeys("chosen.kettaraSettings")
        keyClick(Qt.Key_Return)
        compare(SP.alertBody(testCase, "SUCCESS"), "Settings file has been saved.")
        verify(qrPages.files(chosen).indexOf("chosen.kettaraSettings") >= 0, qrPages.files(chosen))
        // Kept for the next start, which sweeps what a save cut short left there.
        compare(KtSettings.readSetting("programSettings.lastSaveFolder"), chosen)
        UT.dismissPopups(testCase)

        // Again: that folder, no name proposed, Save off.
        field = openSaveDialog()
        compare(String(dialog.currentFolder), "file://" + chosen)
        compare(field.text, "")
        compare(dialogText("Save").enabled, false)
        SP.shotBothThemes(testCase, screens.window, "export-dialog-reopened")
    }

    // A folder of the standard locations as a path.
    function standardFolder(location) {
        return String(Platform.StandardPaths.writableLocation(location)).replace(/^file:\/\//, "")
    }

    function test_92_germanNames_data() {
        return [
            { tag: "from the home folder", typed: "~/home-typed.kettaraSettings", words: "" },
            { tag: "ending in a slash", typed: "named/",
              words: "%2/named/ endet mit einem Schrägstrich und bezeichnet damit einen Ordner: Geben Sie einen Dateinamen ein." },
            { tag: "through a file", typed: "%1/plain.kettaraSettings/inner.kettaraSettings",
              words: "%1/plain.kettaraSettings ist eine Datei, kein Ordner." },
        ]
    }

    function test_92_germanNames(data) {
        var home = standardFolder(Platform.StandardPaths.HomeLocation)
        var documents = standardFolder(Platform.StandardPaths.DocumentsLocation)
        verify(ktTest.writeFile(folder + "/plain.kettaraSettings", "a file, not a folder"))
        var fill = function(text) { return text.replace("%1", folder).replace("%2", documents) }
        storeLanguage("de")
        try {
            var field = openSaveDialog()
            compare(String(item("fileDialogSaveToFile").currentFolder), "file://" + documents)
            var save = dialogText("Speichern")
            focusOn(field)
            var typed = fill(data.typed)
            typeKeys(typed)
            compare(field.text, typed)
            var shot = "export-dialog-de-" + data.tag.replace(/ /g, "-")
            if (data.words === "") {
                tryCompare(save, "enabled", true, 5000)
                verify(quickFrames.next(screens.window.contentItem))
                SP.shotBothThemes(testCase, screens.window, shot)
                keyClick(Qt.Key_Return)
                compare(SP.alertBody(testCase, "ERFOLG"), "Die Einstellungsdatei wurde gespeichert.")
                verify(qrPages.files(home).indexOf("home-typed.kettaraSettings") >= 0, qrPages.files(home))
                return
            }
            var refusal = fill(data.words)
            tryVerify(function() { return dialogText(refusal) !== null }, 5000, "the refusal's words: " + refusal)
            compare(save.enabled, false)
            verify(quickFrames.next(screens.window.contentItem))
            SP.shotBothThemes(testCase, screens.window, shot)
            keyClick(Qt.Key_Return)
            wait(100)
            verify(item("fileDialogSaveToFile").visible)
            verify(!SP.shown("alert"))
        } finally {
            storeLanguage("en")
        }
    }

    // A save over a file that exists asks first, over the save dialog, naming the file: Enter
    // takes the default, Cancel, as Escape does, back to the dialog at the name typed, and the
    // file keeps its bytes; Replace (clicked, or Tab to it and Enter) writes the new export. In
    // German the question and its buttons are German.
    function test_93_replaceQuestion_data() {
        return [
            { tag: "Enter, the default Cancel", language: "en", keys: [Qt.Key_Return], replaced: false,
              words: "%1 already exists. Replace it?", buttons: ["Replace", "Cancel"] },
            { tag: "Escape", language: "en", keys: [Qt.Key_Escape], replaced: false,
              words: "%1 already exists. Replace it?", buttons: ["Replace", "Cancel"] },
            { tag: "Replace clicked", language: "en", keys: [], replaced: true,
              words: "%1 already exists. Replace it?", buttons: ["Replace", "Cancel"] },
            { tag: "German, Tab to Replace and Enter", language: "de", keys: [Qt.Key_Tab, Qt.Key_Return], replaced: true,
              words: "%1 existiert bereits. Soll die Datei ersetzt werden?", buttons: ["Ersetzen", "Abbrechen"] },
        ]
    }

    function test_93_replaceQuestion(data) {
        var shot = "export-replace-" + data.tag.replace(/[ ,]+/g, "-")
        var path = folder + "/" + shot + ".kettaraSettings"
        var old = "the settings of yesterday"
        verify(ktTest.writeFile(path, old))
        var named = function(name) { return dialogPart(function(c) { return c.objectName === name }) }
        if (data.language !== "en")
            storeLanguage(data.language)
        try {
            var field = openSaveDialog()
            focusOn(field)
            typeKeys(path)
            keyClick(Qt.Key_Return)

            // The question over the dialog; its default, Cancel, has the keyboard and shows so.
            var words = null
            tryVerify(function() { words = named("replaceQuestionText"); return words !== null }, 5000, "the question")
            compare(words.text, data.words.replace("%1", path))
            var replace = named("replaceButton")
            var keep = named("keepButton")
            verify(replace !== null && keep !== null)
            compare(replace.text, data.buttons[0])
            compare(keep.text, data.buttons[1])
            tryVerify(function() { return keep.activeFocus }, 5000, "the keyboard at " + data.buttons[1])
            verify(keep.highlighted && !replace.highlighted)
            verify(item("fileDialogSaveToFile").visible)
            compare(field.text, path)
            verify(quickFrames.next(screens.window.contentItem))
            SP.shotBothThemes(testCase, screens.window, shot)
            verify(!SP.shown("alert"))
            compare(ktTest.readText(path), old)

            if (data.keys.length === 0)
                mouseClick(replace)
            for (var k = 0; k < data.keys.length; ++k) {
                keyClick(data.keys[k])
                if (data.keys[k] === Qt.Key_Tab) {
                    tryVerify(function() { return replace.activeFocus && replace.highlighted && !keep.highlighted },
                              5000, "the default moved to " + data.buttons[0])
                    verify(quickFrames.next(screens.window.contentItem))
                    SP.shotBothThemes(testCase, screens.window, shot + "-moved")
                }
            }
            if (data.replaced) {
                compare(SP.alertBody(testCase, data.language === "de" ? "ERFOLG" : "SUCCESS"),
                        data.language === "de" ? "Die Einstellungsdatei wurde gespeichert." : "Settings file has been saved.")
                verify(!item("fileDialogSaveToFile").visible)
                var oracle = SP.partsOracle([SP.fileHex(path)])
                verify(oracle.summary.indexOf("kind=2 count=1") === 0, oracle.summary)
                return
            }
            // Back in the dialog at the name, nothing written.
            tryVerify(function() { return named("replaceQuestionText") === null }, 5000, "the question gone")
            verify(item("fileDialogSaveToFile").visible)
            compare(field.text, path)
            tryVerify(function() { return field.activeFocus }, 5000, "the keyboard at the name")
            wait(100)
            verify(!SP.shown("alert"))
            compare(ktTest.readText(path), old)
            verify(quickFrames.next(screens.window.contentItem))
            SP.shotBothThemes(testCase, screens.window, shot + "-kept")
        } finally {
            if (data.language !== "en")
                storeLanguage("en")
        }
    }

    // Another user's file in a shared folder (writable by all, with the sticky bit, as /tmp; the
    // tests run as root, whom the system would let replace it): the save says whose file it is,
    // and the file stays as it was.
    function test_94_anotherUsersFileInASharedFolder() {
        var shared = folder + "/shared"
        var path = shared + "/theirs.kettaraSettings"
        verify(ktTest.writeFile(path, "the settings of another user"))
        compare(SP.python("import os, sys\n"
                          + "os.chown(sys.argv[2], 65534, 65534)\nos.chmod(sys.argv[2], 0o666)\n"
                          + "os.chown(sys.argv[1], 65533, 65533)\nos.chmod(sys.argv[1], 0o1777)\nprint('ok')",
                          [shared, path]), "ok", "the tests run as root")
        saveTo("file://" + path)
        compare(SP.alertBody(testCase, "ERROR"),
                "Saving settings file has failed.<br>" + path + "<br>The file belongs to another user")
        SP.shotBothThemes(testCase, screens.window, "export-another-users-file")
        compare(ktTest.readText(path), "the settings of another user")
        compare(qrPages.files(shared), ["theirs.kettaraSettings"])
    }
}
