import QtQuick
import QtTest
import com.halvern.kettara

// The agreement and licences pages: the keyboard scrolls the text at once (the scroll view takes
// the focus when the page is made), Page Up at the top and Page Down at the end change nothing, and
// the licences page shows the licence texts. The popup asked with acceptRequired that is not the
// boolean true shows no answer buttons and closes like any popup.
TestCase {
    id: testCase
    name: "LicencePages"
    when: windowShown
    visible: true
    width: 900
    height: 700

    Component { id: eulaComponent; Item { width: 800; height: 200; KtEULA { } } }
    Component { id: licencesComponent; Item { width: 800; height: 200; KtLicences { } } }
    Component { id: mainComponent; Main {} }

    function scrollOf(host) { return findChild(host.children[0], "mainBody") }

    function test_pageKeys_data() {
        return [ { tag: "EULA", component: eulaComponent, text: "eula" },
                 { tag: "licences", component: licencesComponent, text: "licenses" } ]
    }

    function test_pageKeys(data) {
        var host = createTemporaryObject(data.component, testCase)
        var view = scrollOf(host)
        verify(view.activeFocus)
        // The page shows the text (as its plain text: the editor gives its own markup back).
        var shown = findChild(view, "eulaText")
        var plain = shown.getText(0, shown.length)
        verify(plain.length > 1000)
        compare(plain.indexOf("Tabler Icons") >= 0, data.text === "licenses")
        var flick = view.contentItem
        verify(flick.contentHeight > view.height * 2)
        compare(flick.contentY, 0)
        keyClick(Qt.Key_PageUp)
        compare(flick.contentY, 0)
        keyClick(Qt.Key_PageDown)
        verify(flick.contentY > 0)
        var once = flick.contentY
        keyClick(Qt.Key_Down)
        verify(flick.contentY > once)
        keyClick(Qt.Key_Up)
        fuzzyCompare(flick.contentY, once, 1)
        for (var i = 0; i < 200 && flick.contentY < flick.contentHeight - flick.height - 1; ++i)
            keyClick(Qt.Key_PageDown)
        var end = flick.contentY
        verify(end > 0)
        keyClick(Qt.Key_PageDown)
        compare(flick.contentY, end)
    }

    function test_popupWithoutAcceptance_data() {
        return [ { tag: "text", value: "true" }, { tag: "number", value: 1 }, { tag: "missing", value: undefined } ]
    }

    property var window: null

    function cleanupTestCase() {
        if (testCase.window) {
            testCase.window.visible = false
            wait(50)
            testCase.window.destroy()
            wait(50)
        }
    }

    function test_popupWithoutAcceptance(data) {
        if (testCase.window === null) {
            KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
            testCase.window = mainComponent.createObject(testCase)
            testCase.window.visible = true
        }
        testCase.window.requestActivate()
        tryCompare(testCase.window, "active", true, 5000)
        var closed = 0
        var query = data.value === undefined ? {} : { "acceptRequired": data.value }
        Globals.popupGeneric("showLicenses", { "titleText": "Licences", "bodyText": Globals.licenses, "query": query,
                                               "closeCallback": function() { ++closed } })
        var popup = Globals.popups["showLicenses"]
        tryCompare(popup, "state", "Shown", 3000)
        compare(popup.acceptRequired, false)
        verify(!findChild(popup, "rejectButton").visible)
        verify(!findChild(popup, "acceptButton").visible)
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "state", "Hidden", 3000)
        tryVerify(function() { return closed === 1 }, 3000)
    }
}
