import QtQuick
import QtTest
import com.halvern.kettara

// The selected theme's file changes under the running window: when the theme is gone (its file now
// holds another theme), the "THEME ERROR" alert says why, and the colours and
// the stored theme go back to "classic"; a sound edit is applied again.
TestCase {
    id: testCase
    name: "ThemeModified"
    when: windowShown

    Component { id: mainComponent; Main {} }

    property int round: 0

    function themeText(id, accent) {
        return JSON.stringify({ "themeName": "Mine", "themeId": id, "themeBaseId": "", "style": { "accent": accent } })
    }

    function test_modified_data() {
        return [
            { tag: "gone", text: themeText("someoneelse", "#345678"),
              body: "The selected theme: '%1' was not found. Reverting to default theme." },
            { tag: "sound edit", text: themeText("%1", "#654321"), body: "" },
        ]
    }

    function test_modified(data) {
        testCase.round += 1
        var key = "mine" + testCase.round
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        var file = ktTest.dataFolder() + "/Themes/" + key + ".json"
        verify(ktTest.writeFile(file, themeText(key, "#123456")))
        tryVerify(function() { return KtThemes.indexOfKey(key) >= 0 }, 10000)
        verify(KtSettings.writeSetting("AppSettings.theme", key))
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        compare(AppSettings.selectedTheme, key)
        compare(Colors.accent, Qt.color("#123456"))
        // A second later, so that the file's time differs.
        wait(1100)
        verify(ktTest.writeFile(file, data.text.replace("%1", key)))
        var alert = Globals.popups["alert"]
        if (data.body === "") {
            tryCompare(Colors, "accent", Qt.color("#654321"), 10000)
            compare(alert.state, "Hidden")
            compare(KtThemes.selectedKey(), key)
            return
        }
        tryCompare(alert, "state", "Shown", 10000)
        compare(alert.titleText, "THEME ERROR")
        compare(alert.bodyText, data.body.replace("%1", key))
        compare(KtThemes.selectedKey(), "classic")
        compare(KtSettings.readSetting("AppSettings.theme"), "classic")
        verify(!Qt.colorEqual(Colors.accent, "#123456"))
        alert.hide()
        tryCompare(alert, "visible", false)
    }
}
