import QtQuick
import QtTest
import Qt.labs.platform as Platform
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../SettingsPagesTesting.js" as SP

// The settings import page from a file, in the real root window on the device emulator: the kinds a
// file holds are offered ticked and the others disabled (nothing usable: "No suitable data
// detected"); a file too large, with a text too long or that is no settings file is refused with
// the reason; with every box unticked Continue asks for one; without the view-only box the import
// runs at once and makes no view-only device, with it the password comes first (cancelled: nothing
// is imported, back to the choice; given: the copy is made); a failed import shows "(File 0x6a80)"
// and returns to the choice. The preferences of an export come back key by key after they were
// removed, and a hand-made file's settings outside the allow-list are not written. An imported
// language is the one in use, the status line says so in it, and the preferences page names it.
// The file dialog opens in Documents, not in the program's working folder.
TestCase {
    id: testCase
    name: "ImportFile"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property string folder: ""
    property var fileData: null
    property int fileAnswers: 0
    property var imported: []

    Component { id: mainComponent; Main {} }

    Connections {
        target: KtApplication
        function onDeviceDataFinished(err, data) {
            testCase.fileData = err === KtInfo.EC_NO_ERROR ? data : null
            testCase.fileAnswers += 1
        }
        function onDeviceDataImported(err) {
            testCase.imported = testCase.imported.concat([err])
        }
    }

    function page() { return SP.page(testCase, screens) }
    function item(name) { return findChild(page(), name) }
    function openPage() { return SP.openPage(testCase, screens, Settings.DialogType.Import, "KtImportSettings") }
    readonly property var boxNames: ["pref", "tokens", "nets", "shCurs", "wallets"]

    // A settings file of those kinds, written by the application; its path.
    function exportFile(flags, name) {
        var before = fileAnswers
        KtApplication.generateDeviceData(flags)
        tryVerify(function() { return fileAnswers > before }, 20000)
        verify(fileData !== null)
        var path = folder + "/" + name
        verify(KtApplication.writeToFile("file://" + path, fileData))
        return path
    }

    // The file card, its dialog answered with the path: the kinds view.
    function chooseFile(path) {
        mouseClick(item("fileTile"))
        var dialog = item("fileDialogOpenFile")
        tryVerify(function() { return dialog.visible }, 5000, "open dialog")
        dialog.selectedFile = "file://" + path
        dialog.accepted()
        dialog.close()
        tryCompare(page(), "page", 2, 5000)
    }

    function enabledBoxes() {
        return boxNames.filter(function(n) { return item(n).enabled })
    }
    function tickedBoxes() {
        return boxNames.filter(function(n) { return item(n).checked })
    }

    function waitImported(count) {
        tryVerify(function() { return imported.length >= count }, 30000, "import answers: " + imported)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        verify(emulator.run("addwallet BitCoin1 0 Imported").indexOf("error") !== 0)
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
        testCase.imported = []
        openPage()
    }

    function cleanup() {
        var dialog = page() ? item("fileDialogOpenFile") : null
        if (dialog && dialog.visible)
            dialog.reject()
        UT.dismissPopups(testCase)
        var copies = SP.viewOnlyDevices()
        for (var i = 0; i < copies.length; ++i)
            KtDevices.removeViewOnly(copies[i])
    }

    function test_1_choiceView() {
        verify(item("page1").visible)
        verify(!item("toFile").visible)
        verify(!item("cancelButton").visible)
        SP.shotBothThemes(testCase, screens.window, "import-choice")
    }

    function test_2_kindsOfAFile_data() {
        return [
            { tag: "preferences only", flags: 8, enabled: ["pref"] },
            // This profile has no custom tokens or networks: the file holds none.
            { tag: "all but the view-only device", flags: 30, enabled: ["pref", "shCurs"] },
            { tag: "all five", flags: 31, enabled: ["pref", "shCurs", "wallets"], shot: true },
            { tag: "device data of no kind", text: "{\"id\": \"x\"}", enabled: [] }
        ]
    }

    function test_2_kindsOfAFile(data) {
        var path = data.text === undefined ? exportFile(data.flags, "kinds-" + data.flags + ".kettaraSettings")
                                           : folder + "/" + data.tag.replace(/ /g, "-") + ".kettaraSettings"
        if (data.text !== undefined)
            verify(ktTest.writeFile(path, data.text))
        chooseFile(path)
        compare(enabledBoxes(), data.enabled)
        compare(tickedBoxes(), data.enabled)
        compare(item("toFile").btnDisabled, data.enabled.length === 0)
        if (data.enabled.length === 0)
            compare(item("toFile").disabledTooltip, "No suitable data detected")
        for (var i = 0; i < boxNames.length; ++i)
            compare(item(boxNames[i]).disabledTooltip, "Import file doesn't contain data of this setting type")
        if (data.enabled.length === 0 || data.shot)
            SP.shotBothThemes(testCase, screens.window, "import-kinds-" + (data.shot ? "all" : "none"))
        // Nothing usable: Continue starts nothing.
        if (data.enabled.length === 0) {
            mouseClick(item("toFile"))
            wait(200)
            compare(page().page, 2)
        }
        mouseClick(item("cancelButton"))
        tryCompare(page(), "page", 0, 3000)
    }

    function test_3_everyBoxUnticked() {
        chooseFile(exportFile(30, "untick.kettaraSettings"))
        var names = enabledBoxes()
        for (var i = 0; i < names.length; ++i)
            mouseClick(item(names[i]))
        tryVerify(function() { return tickedBoxes().length === 0 }, 3000)
        verify(item("toFile").btnDisabled)
        compare(item("toFile").disabledTooltip, "Select at leat one setting type to import")
        // A disabled box takes no click.
        mouseClick(item("wallets"))
        verify(!item("wallets").checked)
        mouseClick(item("shCurs"))
        tryCompare(item("shCurs"), "checked", true, 3000)
        verify(!item("toFile").btnDisabled)
    }

    function test_4_withoutTheWalletBoxAtOnce() {
        var devices = KtDevices.rowCount()
        chooseFile(exportFile(31, "no-wallets.kettaraSettings"))
        mouseClick(item("wallets"))
        tryCompare(item("wallets"), "checked", false, 3000)
        mouseClick(item("toFile"))
        verify(!SP.shown("newGlobalPin"))
        waitImported(1)
        compare(imported, [KtInfo.EC_NO_ERROR])
        tryCompare(page(), "page", 3, 5000)
        compare(item("page3").text, "Your settings were imported successfully!")
        compare(KtDevices.rowCount(), devices)
        compare(SP.viewOnlyDevices(), [])
        verify(!item("toFile").visible)
        SP.shotBothThemes(testCase, screens.window, "import-done")
    }

    function test_5_passwordCancelledImportsNothing() {
        chooseFile(exportFile(31, "cancelled.kettaraSettings"))
        mouseClick(item("toFile"))
        SP.waitShown(testCase, "newGlobalPin", "New password")
        compare(SP.popup("newGlobalPin").bodyText,
                "Enter your new password for View only device. This password will be used to unlock your View only device.")
        SP.popup("newGlobalPin").actionCancel()
        tryCompare(page(), "page", 0, 5000)
        wait(500)
        compare(imported, [])
        compare(SP.viewOnlyDevices(), [])
    }

    function test_6_passwordGivenMakesTheCopy() {
        chooseFile(exportFile(31, "copy.kettaraSettings"))
        mouseClick(item("toFile"))
        SP.enterPasswords(testCase, "copy password", "copy password")
        waitImported(1)
        compare(imported, [KtInfo.EC_NO_ERROR])
        tryCompare(item("page3"), "text", "Your settings were imported successfully!", 5000)
        tryVerify(function() { return SP.viewOnlyDevices().length === 1 }, 20000, "SP.viewOnlyDevices() has one entry")
    }

    // The wallet section of the file names an identifier that is no Base58: its import fails, and the
    // other kinds are not applied.
    function test_7_failedImportShowsTheCode() {
        var path = exportFile(31, "bad-id.kettaraSettings")
        var fixed = SP.python("import json, sys\n"
                              + "data = open(sys.argv[1], 'rb').read()[28:]\n"
                              + "doc = json.loads(data)\n"
                              + "doc['id'] = '0OIl'\n"
                              + "doc['idEncoding'] = 'base58'\n"
                              + "open(sys.argv[1], 'w').write(json.dumps(doc))\n"
                              + "print('ok')", [path])
        compare(fixed, "ok")
        chooseFile(path)
        verify(item("wallets").checked)
        mouseClick(item("toFile"))
        SP.enterPasswords(testCase, "", "")
        compare(SP.alertBody(testCase, "ERROR"), "Error importing settings data. (File 0x6a80)")
        SP.shotBothThemes(testCase, screens.window, "import-error")
        compare(page().page, 3)
        SP.popup("alert").actionConfirm()
        tryCompare(page(), "page", 0, 5000)
        compare(SP.viewOnlyDevices(), [])
    }

    // The user's choices among the portable settings, exported and then removed, come back key by
    // key with their values and types.
    function test_8_preferencesComeBackKeyByKey() {
        var chosen = { "AppSettings.ShowSpam": true, "AppSettings.sortCurrencyBy": "name",
                       "AppSettings.graphDuration": "3", "AppSettings.showFiatValues": false,
                       "programSettings.countHiddenWalletBalance": true,
                       "programSettings.confirmationsForConfirmed": 3 }
        for (var c in chosen)
            verify(KtSettings.writeSetting(c, chosen[c]), c)
        var path = exportFile(8, "preferences.kettaraSettings")
        var exported = SP.documentOf(SP.partsOracle([SP.fileHex(path)]).payload).document.preferences
        for (c in chosen) {
            var dot = c.indexOf(".")
            compare(JSON.stringify(exported[c.substring(0, dot)][c.substring(dot + 1)]), JSON.stringify(chosen[c]), c + " exported")
            KtSettings.removeSetting(c)
            verify(JSON.stringify(KtSettings.readSetting(c)) !== JSON.stringify(chosen[c]), c + " removed")
        }
        chooseFile(path)
        compare(tickedBoxes(), ["pref"])
        mouseClick(item("toFile"))
        waitImported(1)
        compare(imported, [KtInfo.EC_NO_ERROR])
        for (c in chosen)
            compare(JSON.stringify(KtSettings.readSetting(c)), JSON.stringify(chosen[c]), c + " restored")
    }

    function test_9_settingsOutsideTheAllowListStayOut() {
        var forbidden = {
            "programSettings.writableLocation": "/tmp/elsewhere",
            "programSettings.customEndpoints.backend": "https://attacker.example/api",
            "programSettings.managedCredentials.backend": "stolen",
            "AppSettings.nested.name": "dotted"
        }
        var preferences = { "AppSettings": { "nested.name": "dotted" },
                            "programSettings": { "writableLocation": "/tmp/elsewhere",
                                                 "customEndpoints.backend": "https://attacker.example/api",
                                                 "managedCredentials.backend": "stolen" } }
        var path = folder + "/hand-made.kettaraSettings"
        verify(ktTest.writeFile(path, JSON.stringify({ "preferences": preferences })))
        var before = {}
        for (var key in forbidden)
            before[key] = JSON.stringify(KtSettings.readSetting(key))
        chooseFile(path)
        compare(enabledBoxes(), ["pref"])
        mouseClick(item("toFile"))
        waitImported(1)
        compare(imported, [KtInfo.EC_NO_ERROR])
        for (key in forbidden)
            compare(JSON.stringify(KtSettings.readSetting(key)), before[key], key)
    }

    // A file too large, one with a text too long (each with the right header and checksums) and one
    // that is no settings file: refused at once with words saying why, back to the choice, nothing
    // imported.
    function test_92_refusedFiles_data() {
        return [
            { tag: "50 MB", text: 50 * 1000 * 1000, header: true,
              words: "The file is larger than 4 MB: it is not a settings file.", shot: "large" },
            { tag: "a text of 300 KB", text: 300 * 1000, header: true,
              words: "The file holds a text longer than 256 KB: it is not a settings file." },
            { tag: "not device data", plain: "customNetworks: all of them",
              words: "This file is not a settings file.", shot: "garbage" },
            { tag: "garbage bytes", garbage: 4096, words: "This file is not a settings file." },
            { tag: "an empty file", plain: "", words: "This file is not a settings file." }
        ]
    }

    function test_92_refusedFiles(data) {
        var path = folder + "/refused-" + data.tag.replace(/ /g, "-") + ".kettaraSettings"
        if (data.plain !== undefined) {
            verify(ktTest.writeFile(path, data.plain))
        } else {
            compare(SP.python("import hashlib, json, os, struct, sys\n"
                              + "size = int(sys.argv[2])\n"
                              + "if sys.argv[3] == 'garbage':\n"
                              + "    open(sys.argv[1], 'wb').write(os.urandom(size))\n"
                              + "else:\n"
                              + "    doc = {'preferences': {'AppSettings': {'theme': 'x' * size}}}\n"
                              + "    payload = json.dumps(doc, separators=(',', ':')).encode()\n"
                              + "    check = hashlib.sha256(hashlib.sha256(payload).digest()).digest()[:4]\n"
                              + "    head = b'KETTARA\\x00' + struct.pack('<III', 2, 1, 1) + check + check\n"
                              + "    open(sys.argv[1], 'wb').write(head + payload)\n"
                              + "print('ok')",
                              [path, String(data.garbage !== undefined ? data.garbage : data.text),
                               data.garbage !== undefined ? "garbage" : "part"]), "ok")
        }
        var theme = KtSettings.readSetting("AppSettings.theme")
        chooseFile(path)
        compare(SP.alertBody(testCase, "ERROR"), data.words)
        compare(enabledBoxes(), [])
        if (data.shot)
            SP.shotBothThemes(testCase, screens.window, "import-refused-" + data.shot)
        SP.popup("alert").actionConfirm()
        tryCompare(page(), "page", 0, 5000)
        verify(item("page1").visible)
        compare(imported, [])
        compare(KtSettings.readSetting("AppSettings.theme"), theme)
    }

    function test_90_dialogStartsInDocuments() {
        var documents = String(Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation))
        mouseClick(item("fileTile"))
        var dialog = item("fileDialogOpenFile")
        tryVerify(function() { return dialog.visible }, 5000, "open dialog")
        compare(String(dialog.currentFolder), documents)
        verify(quickFrames.next(screens.window.contentItem))
        SP.shotBothThemes(testCase, screens.window, "import-file-dialog-documents")
    }

    // The dialog Qt draws itself: the highlighted file's name stands out from its background as much as
    // any other name does (not white on the highlight's pale tint).
    function test_91_highlightedNameReadable() {
        verify(ktTest.writeFile(folder + "/readable.kettaraSettings", "{}"))
        mouseClick(item("fileTile"))
        var dialog = item("fileDialogOpenFile")
        dialog.currentFolder = "file://" + folder
        tryVerify(function() { return dialog.visible }, 5000, "open dialog")
        var entry = null
        tryVerify(function() {
            entry = UT.find(screens.window.contentItem, function(c) {
                return String(c.objectName).indexOf("fileDialogDelegate") === 0 && c.highlighted === true
            })
            return entry !== null
        }, 5000, "a highlighted entry")
        wait(100)
        var shot = grabImage(screens.window.contentItem)
        var at = entry.mapToItem(screens.window.contentItem, 0, 0)
        shot.save(ktTest.screenshotPath("import-file-dialog-" + KtThemes.selectedKey()))
        // The entry's name and its background, as the palette gives them.
        var name = entry.icon.color
        var back = entry.background.color
        function luminance(c) {
            function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }
        var a = luminance(name), b = luminance(back)
        var contrast = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
        verify(contrast >= 4.5, "name " + name + " on " + back + ": contrast " + contrast.toFixed(2) + " at " + at.x + "," + at.y)
    }

    // The language of an imported file is the one in use at once: the language model and the
    // interface's setting switch to it, the import's status line is in it, and the preferences page
    // names it (the store alone held it
    // before, the page still named the language the run had started with). Back in English by the
    // page's own list.
    function test_93_importedLanguageIsInUse() {
        var english = KtLanguages.selectedLanguage()
        var german = ""
        for (var i = 0; i < KtLanguages.rowCount(); ++i) {
            if (String(KtLanguages.dataFromRow(i, "name")) === "Deutsch")
                german = String(KtLanguages.dataFromRow(i, "path"))
        }
        verify(german !== "" && german !== english, german + " beside " + english)
        verify(KtSettings.writeSetting("AppSettings.selectedLanguage", german))
        var path = exportFile(8, "language.kettaraSettings")
        verify(KtSettings.writeSetting("AppSettings.selectedLanguage", english))
        var switched = 0
        var count = function() { switched++ }
        AppSettings.afterLanguageSwitch.connect(count)
        chooseFile(path)
        mouseClick(item("toFile"))
        waitImported(1)
        AppSettings.afterLanguageSwitch.disconnect(count)
        compare(imported, [KtInfo.EC_NO_ERROR])
        compare(KtSettings.readSetting("AppSettings.selectedLanguage"), german)
        compare(KtLanguages.selectedLanguage(), german)
        compare(AppSettings.selectedLanguage, german)
        compare(switched, 1)
        // The status line says so in the language imported.
        verify(item("page3").visible)
        compare(item("page3").text, "Ihre Einstellungen wurden erfolgreich importiert!")
        SP.shotBothThemes(testCase, screens.window, "import-language-done")
        var preferences = SP.openPage(testCase, screens, Settings.DialogType.Preferences, "KtPreferences")
        var combo = findChild(preferences, "lng")
        compare(combo.hint, "Deutsch")
        compare(combo.displayText, "Deutsch")
        SP.shotBothThemes(testCase, screens.window, "import-language-preferences")
        var at = combo.find("American English")
        verify(at >= 0, "English in the list")
        combo.activated(at)
        compare(KtLanguages.selectedLanguage(), english)
        compare(KtSettings.readSetting("AppSettings.selectedLanguage"), english)
        compare(combo.hint, "American English")
    }
}
