import QtQuick
import QtTest
import com.halvern.kettara

// The rich text view: its menu (Copy alone by default, Cut above and Paste below when enabled, open
// also while read-only), the pointer over links, isEmpty, the scaled default size, and links: only
// web and mail links reach the desktop, and an escaped outside text that names a picture on a server
// shows as text and fetches nothing.
TestCase {
    id: testCase
    name: "KtTextEdit"
    width: 600
    height: 400
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
        Globals.scaleRatio = 1
    }

    Component {
        id: viewComponent
        Rectangle {
            x: 20
            y: 20
            width: 500
            height: 300
            color: Colors.bg
            property alias view: view
            KtTextEdit {
                id: view
                color: Colors.white
            }
        }
    }

    function makeView(props) {
        var stage = createTemporaryObject(viewComponent, testCase)
        verify(stage)
        for (var key in props)
            stage.view[key] = props[key]
        return stage.view
    }

    function menuOf(view) {
        var menu = findChild(view, "moreMenu")
        verify(menu)
        return menu
    }

    function entry(view, name) {
        var item = findChild(menuOf(view), name)
        verify(item, name)
        return item
    }

    function openMenu(view, x, y) {
        mouseClick(view, x, y, Qt.RightButton)
        var menu = menuOf(view)
        tryCompare(menu, "opened", true)
        waitForItemPolished(entry(view, "copy").parent)
        return menu
    }

    function init() {
        failOnWarning(/.*/)
        linkCatcher.clear()
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
        mouseMove(testCase, 1, 1)
    }

    function test_menuEntries_data() {
        return [
            { tag: "default", props: {}, shown: ["copy"] },
            { tag: "all", props: { enableCut: true, enablePaste: true }, shown: ["cut", "copy", "paste"] },
            { tag: "editable", props: { readOnly: false }, shown: ["copy"] },
        ]
    }

    function test_menuEntries(data) {
        var view = makeView(data.props)
        view.text = "Release notes"
        var menu = openMenu(view, 30, 10)
        var names = ["cut", "copy", "paste"]
        var shown = names.filter(function (n) { return entry(view, n).visible })
        compare(shown, data.shown)
        for (var i = 1; i < shown.length; ++i)
            verify(entry(view, shown[i]).y > entry(view, shown[i - 1]).y, "in the order " + shown)
        var widest = Math.max.apply(null, names.map(function (n) { return entry(view, n).implicitWidth }))
        compare(findChild(menu, "menuPanel").width, widest + 4, "hidden entries count")
        compare(entry(view, "copy").text, "Copy " + KtApplication.shortcutName(StandardKey.Copy))
        if (data.tag === "all")
            testCase.grabImage(testCase).save(ktTest.screenshotPath("text-view-menu"))
    }

    function test_copySelection() {
        desktopPeers.writeClipboard("before")
        tryCompare(KtApplication, "clipboard", "before", 5000)
        var view = makeView({ text: "<b>Bold</b> words here" })
        // Nothing selected: nothing copied.
        openMenu(view, 30, 10)
        mouseClick(entry(view, "copy"), 20, 5)
        tryCompare(menuOf(view), "visible", false)
        compare(desktopPeers.readClipboard(), "before")

        view.select(0, 4)
        openMenu(view, 30, 10)
        mouseClick(entry(view, "copy"), 20, 5)
        tryCompare(menuOf(view), "visible", false)
        compare(desktopPeers.readClipboard(), "Bold")
    }

    function test_cursor() {
        var view = makeView({ text: "plain <a href=\"https://example.org/\">a link</a>" })
        var area = findChild(view, "msarea")
        verify(area)
        mouseMove(view, 5, view.height / 2)
        compare(area.cursorShape, Qt.ArrowCursor)
        view.readOnly = false
        compare(area.cursorShape, Qt.IBeamCursor)
        var linkX = view.positionToRectangle(8).x + 5
        mouseMove(view, linkX, view.height / 2)
        tryVerify(function () { return view.hoveredLink !== "" })
        compare(area.cursorShape, Qt.PointingHandCursor)
        view.readOnly = true
        compare(area.cursorShape, Qt.PointingHandCursor)
    }

    function test_isEmpty_data() {
        return [
            { tag: "empty", text: "", empty: true },
            { tag: "one character", text: "x", empty: false },
            { tag: "markup only", text: "<b></b>", empty: true },
            { tag: "an entity", text: "&amp;", empty: false },
        ]
    }

    function test_isEmpty(data) {
        var view = makeView({ text: data.text })
        compare(view.isEmpty, data.empty)
    }

    function test_scaledSize() {
        var view = makeView({})
        compare(view.font.pixelSize, 18)
        Globals.pixelScaleFactor = 1.25
        compare(view.font.pixelSize, 22)
        compare(view.font.bold, false)
        view.bold = true
        compare(view.font.bold, true)
    }

    function test_links_data() {
        return [
            { tag: "https", href: "https://example.org/notes", opened: ["https://example.org/notes"] },
            { tag: "mailto", href: "mailto:help@example.org", opened: ["mailto:help@example.org"] },
            { tag: "mail with an attachment", href: "mailto:a@example.org?attach=/etc/passwd", opened: [] },
            { tag: "file", href: "file:///etc/passwd", opened: [] },
            { tag: "own scheme", href: "kettara://wc?uri=x", opened: [] },
            { tag: "relative", href: "notes.html", opened: [] },
        ]
    }

    function test_links(data) {
        var view = makeView({ text: "<a href=\"" + data.href + "\">open the link</a>" })
        var r = view.positionToRectangle(3)
        mouseClick(view, r.x + 2, r.y + r.height / 2)
        wait(50)
        compare(linkCatcher.opened(), data.opened)
    }

    function test_escapedOutsideTextFetchesNothing() {
        fixtureServer.servePicture("/nft-picture.png")
        var picture = fixtureServer.url("plain", "/nft-picture.png")
        var securePicture = fixtureServer.url("good", "/nft-picture-tls.png")
        var description = "Rare <img src=\"" + picture + "\"> and <img src=\"" + securePicture + "\"> art"
        var view = makeView({ text: Globals.filterHTMLUserInput(description) })
        verify(quickFrames.next(view))
        wait(500)
        compare(view.getText(0, view.length), description, "shown as the text it is")
        compare(fixtureServer.requests(), [])
        testCase.grabImage(testCase).save(ktTest.screenshotPath("text-view-escaped"))

        // The picture unescaped would reach the server: the check above can see a fetch.
        var unescaped = makeView({ text: "Rare <img src=\"" + picture + "\"> art" })
        tryVerify(function () { return fixtureServer.requests().indexOf("/nft-picture.png") >= 0 }, 10000)
    }
}
