import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// One font over the interface: every text item (texts, labels, fields and editors, their placeholders,
// shown or not) of the locked screen, the unlocked screen, the settings screen and the send popup, in
// the real root window over the scripted device, is set in the module's Montserrat faces; only the icon
// faces (Font Awesome) stand apart.
TestCase {
    id: testCase
    name: "Fonts"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function allowedFamilies() {
        return [Style.monte.name, Style.monteLight.name, Style.monteThin.name, Style.monteMedium.name,
                Style.faSolid.name, Style.faRegular.name, Style.faLight.name]
    }

    // A text item draws text in a font of its own: Text and Label, TextInput and TextField, TextEdit and
    // TextArea (a control such as a button hands its text to one of these).
    function isTextItem(item) {
        return item.font !== undefined && item.font !== null && typeof item.text === "string"
               && (item.lineCount !== undefined || item.cursorPosition !== undefined)
    }

    // The text items below `root` ({ texts, stray }), the stray ones (whose family is none of the
    // module's) as "Type 'text': family".
    function walkTexts(root) {
        var allowed = allowedFamilies()
        var found = []
        var texts = []
        var seen = []
        var walk = function(item) {
            if (item === null || item === undefined || seen.indexOf(item) >= 0)
                return
            seen.push(item)
            if (isTextItem(item)) {
                texts.push(item)
                if (allowed.indexOf(item.font.family) < 0) {
                    var words = String(item.text || item.placeholderText || "").substring(0, 40)
                    found.push(UT.typeName(item) + " '" + words + "': " + item.font.family)
                }
            }
            var children = item.children
            if (children === undefined || children === null)
                return
            for (var i = 0; i < children.length; ++i)
                walk(children[i])
        }
        walk(root)
        return { "texts": texts, "stray": found }
    }

    // Checks the text items below root; hands them back.
    function check(root, what) {
        verify(root !== null && root !== undefined, what)
        var result = walkTexts(root)
        verify(result.texts.length > 0, what + ": no text item found")
        verify(result.stray.length === 0, what + ": " + result.stray.length + " text items in another font: "
               + result.stray.join("; "))
        return result.texts
    }

    function test_0_theModulesFaces() {
        // The walk's reference: the module's faces are loaded and are Montserrat.
        tryVerify(function() { return Style.monte.status === FontLoader.Ready }, 5000)
        compare(Style.monte.name, "Montserrat")
    }

    function test_1_locked() {
        verify(screens.locked.visible)
        UT.shot(testCase, screens.window, "fonts-locked")
        var texts = check(screens.locked, "the locked screen")
        // Among them the password field, masked, with its placeholder.
        var fields = texts.filter(function(item) { return item.echoMode === TextInput.Password })
        verify(fields.length >= 1, "the password field was walked")
    }

    function test_2_unlocked() {
        UT.unlock(testCase, screens, "any password")
        screens.unlocked.switchView("portfolio")
        UT.shot(testCase, screens.window, "fonts-unlocked")
        check(screens.unlocked, "the unlocked screen")
    }

    function test_3_settings() {
        screens.unlocked.switchView("settings")
        Globals.showSettings(Settings.DialogType.Preferences)
        var settings = UT.ofType(screens.unlocked, "Settings")
        tryCompare(settings, "visible", true, 3000)
        UT.shot(testCase, screens.window, "fonts-settings")
        check(settings, "the settings screen")
        screens.unlocked.switchView("portfolio")
    }

    function test_4_send() {
        var request = Globals.popupGeneric("send2", { "titleText": "Send BTC" })
        var send = Globals.popups["send2"]
        tryCompare(send, "state", "Shown", 5000)
        UT.shot(testCase, screens.window, "fonts-send")
        check(send, "the send popup")
        request.hide(undefined, true)
        tryVerify(function() { return !Globals.popupActive }, 5000)
    }
}
