import QtQuick
import QtTest
import com.halvern.kettara

// Theme selection at loadSettings() over the real theme model: the built-in themes written onto the
// colour singleton, a stored theme that does not exist, and the user's own themes with their faults.
TestCase {
    id: testCase
    name: "Themes"
    when: windowShown
    visible: true
    width: swatches.width
    height: swatches.height

    // What the screens do with the colours: bind to them.
    readonly property var swatchNames: ["bg", "sideMenuBG", "accent", "white", "button", "popup", "inputBG",
                                        "green", "red", "neoBlue"]
    Row {
        id: swatches
        Repeater {
            model: swatchNames
            Rectangle {
                width: 40
                height: 40
                color: Colors[modelData]
            }
        }
    }

    // Every colour-like property of the colour singleton, by name.
    // The contrast ratio of two opaque colours (relative luminances, 1 to 21).
    function contrast(a, b) {
        var luminance = function(c) {
            var channel = function(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }
        var la = luminance(Qt.color(a)), lb = luminance(Qt.color(b))
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function colourValues() {
        var values = {}
        for (var key in Colors) {
            var value = Colors[key]
            if (typeof value === "function" || key === "objectName" || key.indexOf("Changed") > 0)
                continue
            values[key] = String(value)
        }
        return values
    }

    function selectStored(theme) {
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = null
        verify(KtSettings.writeSetting("AppSettings.theme", theme))
        AppSettings.loadSettings()
    }

    function writeUserTheme(file, text) {
        verify(ktTest.writeFile(ktTest.dataFolder() + "/Themes/" + file, text))
    }

    function initTestCase() {
        // Before the first theme: the singleton's own values.
        compare(Colors.accent, Qt.color("#ff00ff"))
        compare(Colors.bg, Qt.color("#222222"))
        compare(Colors.radiusMultiplier, 1)
        compare(Colors.popupinvertedfg, Colors.bg)
        compare(Colors.currencyColor["btc"], "#F7931A")
        compare(Colors.currencyColor["default"], "#b1d4e5")
        compare(Colors.currencyColor["tokens"].length, 10)
        compare(Colors.portfolioColors.length, 30)
        compare(Colors.portfolioColors[29], "#cde6a0")
        compare(References.expandedRight, false)
        compare(References.nftScreen, undefined)
        compare(References.graf, undefined)
        // The user's themes, picked up by the model's watcher.
        writeUserTheme("broken.json", "{ \"themeId\": \"broken\", \"style\": { ")
        writeUserTheme("wrongtype.json", JSON.stringify({ "themeName": "Wrong", "themeId": "wrongtype", "themeBaseId": "",
                                                          "style": { "accent": 5 } }))
        writeUserTheme("onlyaccent.json", JSON.stringify({ "themeName": "Accent", "themeId": "onlyaccent", "themeBaseId": "",
                                                           "style": { "accent": "#123456", "noSuchColour": "#654321" } }))
        writeUserTheme("garbage.json", "\u0001\u0002 not a theme")
        tryVerify(function() { return KtThemes.indexOfKey("onlyaccent") >= 0 && KtThemes.indexOfKey("wrongtype") >= 0 }, 10000)
    }

    function test_builtInThemes_data() {
        return [
            { tag: "classic", theme: "classic", accent: "#DE6F00" },
            { tag: "dark", theme: "dark", accent: "#DE6F00" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_builtInThemes(data) {
        selectStored(data.theme)
        compare(AppSettings.selectedTheme, data.theme)
        compare(KtThemes.selectedKey(), data.theme)
        compare(KtSettings.readSetting("AppSettings.theme"), data.theme)
        if (data.accent)
            compare(Colors.accent, Qt.color(data.accent))
        // What the themes leave alone.
        compare(Colors.neoBlue, Qt.color("#4454FC"))
        compare(Colors.radiusMultiplier, 1)
        compare(Colors.portfolioColors.length, 30)
        // Every colour the theme names is the theme's.
        var style = JSON.parse(ktTest.readText(":/Themes/Common/Themes/" + data.theme + ".json")).style
        for (var key in style) {
            if (typeof style[key] === "string")
                verify(Qt.colorEqual(Colors[key], style[key]), key + ": " + Colors[key] + " is not " + style[key])
            else
                compare(Colors[key], style[key], key)
        }
        compare(Globals._waitingForPopup, "")
        // The accent (popup titles, links, pill buttons, selected tabs) stands out on a popup card
        // and on the window, and an inverted card's text on its background.
        verify(contrast(Colors.menuMouseHover, Colors.popup) >= 3, "accent on a popup: " + Colors.menuMouseHover)
        verify(contrast(Colors.menuMouseHover, Colors.bg) >= 3, "accent on the window: " + Colors.menuMouseHover)
        verify(contrast(Colors.popupinvertedfg, Colors.popupinvertedbg) >= 7, "inverted text: " + Colors.popupinvertedfg)
        // What is drawn on the accent: highlighted entries and selected tabs, popup button texts.
        verify(contrast(Colors.activeMenuColor, Colors.menuMouseHover) >= 3, "highlighted text: " + Colors.activeMenuColor)
        verify(contrast(Colors.black, Colors.menuMouseHover) >= 3, "button text: " + Colors.black)

        // The items bound to the colours follow the switch.
        var image
        tryVerify(function() {
            image = grabImage(swatches)
            for (var i = 0; i < swatchNames.length; ++i) {
                if (!Qt.colorEqual(image.pixel(i * 40 + 20, 20), Colors[swatchNames[i]]))
                    return false
            }
            return true
        }, 5000)
        image.save(ktTest.screenshotPath("theme-" + data.theme))
    }

    function test_aThemeThatDoesNotExist() {
        selectStored("nosuchtheme")
        var text = "The selected theme: 'nosuchtheme' was not found. Reverting to default theme."
        compare(AppSettings.selectedTheme, "classic")
        compare(KtThemes.selectedKey(), "classic")
        compare(KtSettings.readSetting("AppSettings.theme"), "classic")
        compare(Colors.accent, Qt.color("#DE6F00"))
        compare(Globals._waitingForPopup, "alert")
        compare(Globals._waitingForPopupConfig.titleText, "ERROR")
        compare(Globals._waitingForPopupConfig.bodyText, text)
        tryVerify(function() { return ktTest.currentLog().indexOf(text) >= 0 }, 5000)
        compare(ktTest.loggedLevel(text), KtInfo.DL_Error)
    }

    function test_userThemeWithOnlyAnAccent() {
        selectStored("dark")
        var before = colourValues()
        selectStored("onlyaccent")
        compare(AppSettings.selectedTheme, "onlyaccent")
        compare(Colors.accent, Qt.color("#123456"))
        var now = colourValues()
        for (var key in before) {
            if (key !== "accent")
                compare(now[key], before[key], key)
        }
        compare(Globals._waitingForPopup, "")
    }

    function test_userThemeOfWrongMemberTypeReverts() {
        selectStored("dark")
        selectStored("wrongtype")
        compare(AppSettings.selectedTheme, "classic")
        compare(KtSettings.readSetting("AppSettings.theme"), "classic")
        compare(Colors.accent, Qt.color("#DE6F00"))
        compare(Globals._waitingForPopup, "alert")
        compare(Globals._waitingForPopupConfig.titleText, "THEME ERROR")
        var body = Globals._waitingForPopupConfig.bodyText
        verify(body.indexOf("Theme 'wrongtype' contains an error of type WrongMemberType on property ") === 0, body)
        verify(/\. Reverting theme\.$/.test(body), body)
        compare(ktTest.loggedLevel("Theme 'wrongtype' contains an error of type WrongMemberType"), KtInfo.DL_Error)
    }

    // Files that do not read are not offered: no row of theirs, no "Wrong ID" key, and their key
    // stored by an earlier run is a theme that does not exist.
    function test_userThemesThatDoNotReadAreLeftOut() {
        var folder = ktTest.dataFolder() + "/Themes/"
        for (var row = 0; row < KtThemes.rowCount(); ++row) {
            var path = String(KtThemes.dataFromRow(row, "path"))
            verify(path !== folder + "broken.json" && path !== folder + "garbage.json", path)
            verify(String(KtThemes.dataFromRow(row, "key")).indexOf("Wrong ID") !== 0)
        }
        compare(KtThemes.indexOfKey(""), -1)
        compare(KtThemes.indexOfKey("broken"), -1)
        selectStored("")
        compare(AppSettings.selectedTheme, "classic")
        compare(KtThemes.selectedKey(), "classic")
        compare(KtSettings.readSetting("AppSettings.theme"), "classic")
    }

    function test_parseThemeError() {
        compare(AppSettings.parseThemeError(KtInfo.THE_NoError), "NoError")
        compare(AppSettings.parseThemeError(KtInfo.THE_DuplicateThemeID), "DuplicateThemeID")
        compare(AppSettings.parseThemeError(KtInfo.THE_MissingBaseClass), "MissingBaseClass")
        compare(AppSettings.parseThemeError(KtInfo.THE_BaseClassLoop), "BaseClassLoop")
        compare(AppSettings.parseThemeError(KtInfo.THE_ParseError), "ParseError")
        compare(AppSettings.parseThemeError(KtInfo.THE_WrongMemberType), "WrongMemberType")
    }

    function test_setThemeToDefault() {
        selectStored("light")
        AppSettings.setThemeToDefault()
        compare(KtThemes.selectedKey(), "classic")
        compare(KtSettings.readSetting("AppSettings.theme"), "classic")
        compare(Colors.accent, Qt.color("#DE6F00"))
    }
}
