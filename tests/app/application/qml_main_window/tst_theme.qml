import QtQuick
import QtTest
import com.halvern.kettara
import "WindowTesting.js" as WT

// The selected theme's file changes under the running window: when the theme is gone (its file now
// holds another theme), the "THEME ERROR" alert says why, and the colours and
// the stored theme go back to "classic"; a sound edit is applied again.
TestCase {
    id: testCase
    name: "ThemeModified"
    when: windowShown

    Component { id: mainComponent; Main {} }

    property int round: 0

    // The body of every request shown.
    property var shownBodies: []

    Connections {
        target: Globals
        function onCurrentPopupChanged() {
            var current = Globals.currentPopup
            if (current && current.paramObject)
                testCase.shownBodies = testCase.shownBodies.concat([String(current.paramObject.bodyText)])
        }
    }

    // Waits until the request of this title is up. The window's own alerts (an update check that
    // fails here) may come first: each is closed.
    function waitShown(title) {
        tryVerify(function() {
            var current = Globals.currentPopup
            if (!current || !current.paramObject || current.thisObj.state !== "Shown")
                return false
            if (current.paramObject.titleText === title)
                return true
            if (Globals.allowAnyKtButtons)
                current.thisObj.hide()
            return false
        }, 15000, title)
    }

    // No update check at the window's start: its failing answer here would be one more alert,
    // coming whenever the check gives up.
    function initTestCase() {
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
    }

    // Before the test's window is taken down (its temporary objects go after this).
    function cleanup() {
        WT.closeAll(testCase, 10000)
    }

    function escaped(text) { return text.replace(/</g, "&lt;").replace(/>/g, "&gt;") }

    // A theme file's id (and so the selected key) carrying a picture of a local listener: each alert
    // about the theme shows the id as text, and nothing is fetched. The first row shows that a body
    // with the picture as markup would be fetched, so the listener is the one the text would reach.
    function test_markupInThemeId_data() {
        return [
            // First, while no earlier window has left its popups registered.
            { tag: "wrong member at start", atStart: true, change: "",
              body: "Theme '%1' contains an error of type WrongMemberType on property style.accent. Reverting theme." },
            { tag: "markup fetches (control)", control: true },
            { tag: "gone", change: "someoneelse",
              body: "The selected theme: '%1' was not found. Reverting to default theme." },
            { tag: "wrong member", change: "wrong",
              body: "Theme '%1' contains an error of type WrongMemberType on property style.accent. Reverting to default theme" },
            { tag: "missing base", change: "base",
              body: "Theme '%1' contains an error of type MissingBaseClass on property %2. Reverting to default theme" },
        ]
    }

    function test_markupInThemeId(data) {
        testCase.round += 1
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        var port = ktTest.listen()
        verify(port > 0)
        var before = ktTest.listenerConnections()
        var key = "<img src=\"http://127.0.0.1:" + port + "/theme" + testCase.round + ".png\">"
        var wrong = JSON.stringify({ "themeName": "Mine", "themeId": key, "themeBaseId": "", "style": { "accent": 7 } })
        var base = key.replace(".png", "-base.png")
        var baseless = JSON.stringify({ "themeName": "Mine", "themeId": key, "themeBaseId": base, "style": { "accent": "#345678" } })
        var file = ktTest.dataFolder() + "/Themes/markup" + testCase.round + ".json"
        verify(ktTest.writeFile(file, data.atStart ? wrong : themeText(key, "#123456")))
        tryVerify(function() { return KtThemes.indexOfKey(key) >= 0 }, 10000)
        verify(KtSettings.writeSetting("AppSettings.theme", key))
        testCase.shownBodies = []
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        // The alert is made once the window's first frame is on screen.
        tryCompare(window, "firstFrameShown", true, 20000)
        var alert = Globals.popups["alert"]
        if (data.control) {
            Globals.popupAlert({ "titleText": "Markup", "bodyText": key })
            waitShown("Markup")
            tryVerify(function() { return ktTest.listenerConnections() > before }, 10000)
            alert.hide()
            WT.closeAll(testCase, 5000)
            return
        }
        if (data.change !== "") {
            compare(AppSettings.selectedTheme, key)
            wait(1100)
            var changed = { "wrong": wrong, "base": baseless }[data.change]
            verify(ktTest.writeFile(file, changed !== undefined ? changed : themeText(data.change, "#345678")))
        }
        waitShown("THEME ERROR")
        verify(Globals.currentPopup.thisObj === alert)
        compare(alert.titleText, "THEME ERROR")
        compare(alert.bodyText, data.body.replace("%1", escaped(key)).replace("%2", escaped(base)))
        tryCompare(alert, "visible", true, 5000)
        // Long enough for a picture in the body to be asked for (the control row sees it at once).
        wait(1500)
        compare(ktTest.listenerConnections(), before)
        compare(KtThemes.selectedKey(), "classic")
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath("theme-markup-" + testCase.round)); done = true })
        tryVerify(function() { return done }, 3000)
        // Whatever else the change asked for comes after it, as text as well.
        WT.closeAll(testCase, 10000)
        compare(ktTest.listenerConnections(), before)
        verify(testCase.shownBodies.length > 0)
        for (var i = 0; i < testCase.shownBodies.length; ++i)
            verify(testCase.shownBodies[i].indexOf("<img") < 0, testCase.shownBodies[i])
    }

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
        var alertBefore = Globals.popups["alert"]
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        compare(AppSettings.selectedTheme, key)
        compare(Colors.accent, Qt.color("#123456"))
        // The window makes its alert at its first frame: until then the registry still names the
        // alert of the window before (gone, without a state).
        tryCompare(window, "firstFrameShown", true, 20000)
        var alert = Globals.popups["alert"]
        verify(alert !== alertBefore, "the window's own alert")
        // A second later, so that the file's time differs.
        wait(1100)
        verify(ktTest.writeFile(file, data.text.replace("%1", key)))
        if (data.body === "") {
            tryCompare(Colors, "accent", Qt.color("#654321"), 10000)
            compare(alert.state, "Hidden")
            compare(KtThemes.selectedKey(), key)
            return
        }
        waitShown("THEME ERROR")
        verify(Globals.currentPopup.thisObj === alert)
        compare(alert.titleText, "THEME ERROR")
        compare(alert.bodyText, data.body.replace("%1", key))
        compare(KtThemes.selectedKey(), "classic")
        compare(KtSettings.readSetting("AppSettings.theme"), "classic")
        verify(!Qt.colorEqual(Colors.accent, "#123456"))
        alert.hide()
        tryCompare(alert, "visible", false)
    }
}
