import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// A settings file that does not read: the program starts from no settings, the file kept aside
// whole; once the window is up the user is told, in words, that the settings could not be read and
// where the old file is (in English, and in German once that is the language), and the debug log
// says where too, without the file's content.
TestCase {
    id: testCase
    name: "UnreadSettings"
    when: windowShown

    readonly property string unread: "AppSettings/Fiat=USD\nprogramSettings/managedCredentials=secret words\n"

    Component { id: mainComponent; Main {} }

    function alert() { return Globals.popups["alert"] }

    function waitForAlert(words) {
        UT.waitUntil(testCase, function () {
            return alert() && alert().state === "Shown" && String(alert().bodyText).indexOf(words) >= 0
        }, 30000, function () { return "an alert with \"" + words + "\"; up: " + UT.shownPopups() })
    }

    function test_toldAtTheStart() {
        var kept = KtSettings.keptAside
        verify(kept.indexOf("/HALVERN/Kettara.json.unreadable-") > 0, kept)
        compare(ktTest.readText(kept), unread)
        // The store starts from no settings, in a file of its own beside the kept one.
        verify(ktTest.settingsFile() !== kept)
        compare(KtSettings.readSetting("programSettings.managedCredentials"), undefined)
        verify(ktTest.readText(ktTest.settingsFile()).indexOf("secret words") < 0)

        // The licence is accepted, so that the alert is the one popup up.
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        var window = createTemporaryObject(mainComponent, testCase)
        verify(window)
        window.visible = true
        waitForAlert("Your settings could not be read, so the program started with its default settings.")
        verify(String(alert().bodyText).indexOf(kept) >= 0, alert().bodyText)
        compare(alert().titleText, "ERROR")
        DV.shotBothThemes(testCase, window.contentItem, "settings-unread", function () {
            tryVerify(function () { return Globals.coveringPopup === alert() }, 10000, "the alert fully shown")
        })

        var log = ktTest.currentLog()
        verify(log.indexOf("the settings file did not read") >= 0 && log.indexOf(kept) >= 0, log)
        verify(log.indexOf("secret words") < 0)

        // In German, once that is the language.
        var english = KtLanguages.selectedLanguage()
        var german = ""
        for (var i = 0; i < KtLanguages.rowCount(); ++i) {
            if (String(KtLanguages.dataFromRow(i, "name")) === "Deutsch")
                german = String(KtLanguages.dataFromRow(i, "path"))
        }
        verify(german !== "" && german !== english, german)
        UT.dismissPopups(testCase)
        KtLanguages.selectLanguage(german)
        try {
            window.tellUnreadSettings()
            waitForAlert("Ihre Einstellungen konnten nicht gelesen werden")
            verify(String(alert().bodyText).indexOf(kept) >= 0, alert().bodyText)
        } finally {
            UT.dismissPopups(testCase)
            KtLanguages.selectLanguage(english)
        }
    }
}
