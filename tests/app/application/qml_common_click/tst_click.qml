import QtQuick
import QtTest
import com.halvern.kettara

// Click areas, the debounce item and the link opener.
TestCase {
    id: testCase
    name: "ClickAreas"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Component {
        id: debounceComponent
        Item {
            property alias debounce: debounce
            property var outputs: []
            Debounce {
                id: debounce
                interval: 200
                onOutput: outputs.push(Date.now())
            }
        }
    }

    Component {
        id: clickableComponent
        Rectangle {
            property alias area: area
            property int clicks: 0
            x: 50
            y: 50
            width: 100
            height: 40
            color: "grey"
            MakeClickable {
                id: area
                onClicked: ++clicks
            }
        }
    }

    Component {
        id: ownCursorComponent
        Rectangle {
            property alias area: area
            property int shape: Qt.ArrowCursor
            x: 50
            y: 50
            width: 100
            height: 40
            MakeClickable { id: area; cursorShape: shape }
        }
    }

    Component {
        id: movingComponent
        Item {
            property alias area: area
            property alias first: first
            property alias second: second
            width: 200
            height: 200
            Rectangle { id: first; width: 100; height: 40; MakeClickable { id: area } }
            Rectangle { id: second; y: 50; width: 60; height: 30 }
        }
    }

    Component {
        id: siblingComponent
        Item {
            property alias area: area
            width: 200
            height: 200
            Rectangle { id: glyph; x: 120; y: 10; width: 30; height: 20 }
            MakeClickable { id: area; target: glyph }
        }
    }

    Component {
        id: stackComponent
        Rectangle {
            property int lowerClicks: 0
            property int tapClicks: 0
            property int upperClicks: 0
            property alias tap: tap
            width: 100
            height: 100
            MouseArea { anchors.fill: parent; onClicked: ++lowerClicks }
            Item {
                anchors.fill: parent
                MakeTap { id: tap; onClicked: ++tapClicks }
            }
        }
    }

    Component {
        id: passingComponent
        Rectangle {
            property int lowerClicks: 0
            width: 100
            height: 100
            MouseArea { anchors.fill: parent; onClicked: ++lowerClicks }
            Item {
                anchors.fill: parent
                MakeClickable { onClicked: (mouse) => { mouse.accepted = false } }
            }
        }
    }

    function init() {
        linkCatcher.clear()
    }

    function test_debounceBurstGivesOneOutput() {
        var holder = createTemporaryObject(debounceComponent, testCase)
        var last = 0
        for (var i = 0; i < 10; ++i) {
            if (i > 0)
                wait(50)
            holder.debounce.input()
            last = Date.now()
            compare(holder.outputs.length, 0, "nothing inside the burst")
        }
        wait(120)
        compare(holder.outputs.length, 0, "nothing before the interval")
        tryCompare(holder.outputs, "length", 1, 2000)
        verify(holder.outputs[0] - last >= 195, "after " + (holder.outputs[0] - last) + " ms")
        wait(400)
        compare(holder.outputs.length, 1, "one output, no repeat")
    }

    function test_debounceOnceAndDefaultInterval() {
        var holder = createTemporaryObject(debounceComponent, testCase)
        holder.debounce.interval = 300
        var start = Date.now()
        holder.debounce.input()
        tryCompare(holder.outputs, "length", 1, 2000)
        verify(holder.outputs[0] - start >= 295)
        var plain = createTemporaryQmlObject("import com.halvern.kettara; Debounce {}", testCase)
        compare(plain.interval, 1000)
        compare(plain.visible, false)
        compare(plain.width, 0)
        compare(plain.opacity, 0)
    }

    function test_debounceCancelledByItsOwnVisible() {
        var holder = createTemporaryObject(debounceComponent, testCase)
        holder.debounce.visible = true
        holder.debounce.input()
        wait(50)
        holder.debounce.visible = false
        wait(400)
        compare(holder.outputs.length, 0)
        // A hidden parent leaves the item's own visibility alone: the output still comes.
        holder.debounce.input()
        holder.visible = false
        tryCompare(holder.outputs, "length", 1, 2000)
    }

    function test_debounceOneMillisecondWaitsForTheLoop() {
        var holder = createTemporaryObject(debounceComponent, testCase)
        holder.debounce.interval = 1
        holder.debounce.input()
        var spin = Date.now()
        while (Date.now() - spin < 20) {}
        compare(holder.outputs.length, 0, "not inside input() nor before the loop turns")
        tryCompare(holder.outputs, "length", 1, 1000)
    }

    function test_clickableCursorAndClicks() {
        var item = createTemporaryObject(clickableComponent, testCase)
        compare(item.area.width, 100)
        compare(item.area.cursorShape, Qt.ArrowCursor)
        mouseMove(item, 10, 10)
        tryVerify(function() { return item.area.containsMouse })
        compare(item.area.cursorShape, Qt.PointingHandCursor)
        mouseClick(item, 10, 10)
        compare(item.clicks, 1)
        item.area.enabled = false
        compare(item.area.cursorShape, Qt.ArrowCursor)
        mouseClick(item, 10, 10)
        compare(item.clicks, 1)
        mouseMove(testCase, 5, 5)
    }

    function test_clickableWithoutHoverShowsTheHandWhilePressed() {
        var item = createTemporaryObject(clickableComponent, testCase)
        item.area.hoverEnabled = false
        mouseMove(item, 10, 10)
        wait(20)
        verify(!item.area.containsMouse)
        compare(item.area.cursorShape, Qt.ArrowCursor)
        mousePress(item, 10, 10)
        verify(item.area.containsMouse)
        compare(item.area.cursorShape, Qt.PointingHandCursor)
        mouseRelease(item, 10, 10)
        compare(item.area.cursorShape, Qt.ArrowCursor)
        compare(item.clicks, 1)
        mouseMove(testCase, 5, 5)
    }

    // A caller's cursor shape replaces the hand rule, hovered or not, enabled or not; reset, the rule
    // is back.
    function test_clickableCallerCursorWins_data() {
        return [
            { tag: "arrow", shape: Qt.ArrowCursor },
            { tag: "hand", shape: Qt.PointingHandCursor },
            { tag: "text beam", shape: Qt.IBeamCursor },
        ]
    }

    function test_clickableCallerCursorWins(data) {
        var item = createTemporaryObject(ownCursorComponent, testCase, { shape: data.shape })
        compare(item.area.cursorShape, data.shape)
        mouseMove(item, 10, 10)
        tryVerify(function() { return item.area.containsMouse })
        compare(item.area.cursorShape, data.shape, "hovered")
        item.area.enabled = false
        compare(item.area.cursorShape, data.shape, "disabled")
        item.area.enabled = true
        mouseMove(testCase, 5, 5)
        tryVerify(function() { return !item.area.containsMouse })
        compare(item.area.cursorShape, data.shape, "left")
        // A script assignment wins too, and a reset hands the shape back to the rule.
        item.area.cursorShape = Qt.CrossCursor
        item.shape = Qt.WaitCursor
        compare(item.area.cursorShape, Qt.CrossCursor)
        item.area.cursorShape = undefined
        compare(item.area.cursorShape, Qt.ArrowCursor)
        mouseMove(item, 10, 10)
        tryCompare(item.area, "cursorShape", Qt.PointingHandCursor)
        mouseMove(testCase, 5, 5)
        tryCompare(item.area, "cursorShape", Qt.ArrowCursor)
    }

    // The target follows the parent item until a caller names one; reset, it follows again.
    function test_clickableTargetFollowsTheParent() {
        var item = createTemporaryObject(movingComponent, testCase)
        var spy = createTemporaryObject(signalSpy, testCase, { target: item.area, signalName: "targetChanged" })
        compare(item.area.target, item.first)
        compare(item.area.width, 100)
        item.area.parent = item.second
        compare(item.area.target, item.second)
        compare(spy.count, 1)
        compare(item.area.width, 60)
        compare(item.area.height, 30)
        item.area.parent = item
        compare(item.area.target, item)
        compare(spy.count, 2)
        compare(item.area.width, 200)
        // Named (a sibling), it stays named when the area moves into it.
        item.area.target = item.second
        compare(spy.count, 3)
        compare(item.area.width, 60)
        compare(item.area.y, 50)
        item.area.parent = item.second
        compare(item.area.target, item.second)
        compare(spy.count, 3)
        item.area.target = null
        compare(item.area.target, null)
        compare(spy.count, 4)
        item.area.parent = item.first
        compare(item.area.target, null)
        compare(spy.count, 4)
        item.area.target = undefined
        compare(item.area.target, item.first)
        compare(spy.count, 5)
        compare(item.area.width, 100)
    }

    Component { id: signalSpy; SignalSpy {} }

    function test_clickableCoversANamedSibling() {
        var item = createTemporaryObject(siblingComponent, testCase)
        compare(item.area.x, 120)
        compare(item.area.y, 10)
        compare(item.area.width, 30)
        compare(item.area.height, 20)
    }

    function test_tapKeepsItsClicksAndClickablePassesThemOn() {
        var stack = createTemporaryObject(stackComponent, testCase)
        verify(!stack.tap.hoverEnabled)
        mouseClick(stack, 50, 50)
        compare(stack.tapClicks, 1)
        compare(stack.lowerClicks, 0)
        var passing = createTemporaryObject(passingComponent, testCase)
        mouseClick(passing, 50, 50)
        compare(passing.lowerClicks, 1)
    }

    function test_linkOpener_data() {
        var cases = JSON.parse(ktTest.readText(Qt.resolvedUrl("links.json")))
        return cases
    }

    function test_linkOpener(data) {
        compare(LinkOpener.isAllowed(data.link), data.allowed)
        compare(LinkOpener.open(data.link), data.allowed)
        if (data.allowed) {
            compare(linkCatcher.opened().length, 1)
            // The handler gets the link as given, in Qt's URL form (scheme and host in small letters).
            if (data.opened !== undefined)
                compare(linkCatcher.opened()[0], data.opened)
        } else {
            compare(linkCatcher.opened().length, 0)
            compare(LinkOpener._refusalText(data.link), data.logged)
            compare(ktTest.loggedLevel(data.logged), KtInfo.DL_Verbose)
            // The log names the scheme at most, never what follows it.
            if (data.link.length > 12)
                compare(ktTest.loggedLevel(data.link.substring(8)), -1)
        }
    }

    function test_linkOpenerRefusesWhatIsNotText() {
        var values = [undefined, null, 42, { "toString": function() { return "https://example.com" } }]
        for (var i = 0; i < values.length; ++i) {
            verify(!LinkOpener.isAllowed(values[i]), "value " + i)
            verify(!LinkOpener.open(values[i]), "value " + i)
        }
        compare(linkCatcher.opened().length, 0)
    }

    // Only an https link with a host goes out through openHttps; anything else is refused and its
    // scheme logged as open logs it.
    function test_httpsLinkOpener_data() {
        return [
            { tag: "https with a host", link: "https://circles.example.com/a?b=c#d", opened: true },
            { tag: "https with a port", link: "https://127.0.0.1:8443/", opened: true },
            { tag: "capitals", link: "HTTPS://Circles.Example.com/", opened: true },
            { tag: "http", link: "http://circles.example.com/", logged: "Link refused: scheme http:" },
            { tag: "javascript", link: "javascript:alert(1)", logged: "Link refused: scheme javascript:" },
            { tag: "file", link: "file:///etc/passwd", logged: "Link refused: scheme file:" },
            { tag: "mail", link: "mailto:a@example.com", logged: "Link refused: scheme mailto:" },
            { tag: "no host", link: "https:///etc/passwd", logged: "Link refused: scheme https:" },
            { tag: "nothing after the scheme", link: "https://", logged: "Link refused: scheme https:" },
            { tag: "user part", link: "https://circles.example.com@evil.example.net/", logged: "Link refused: scheme https:" },
            { tag: "blank in the host", link: "https://circles .example.com/", logged: "Link refused: scheme https:" },
            { tag: "backslash", link: "https://circles.example.com\\@evil.example.net/", logged: "Link refused: scheme https:" },
            { tag: "no scheme", link: "circles.example.com", logged: "Link refused: no scheme" },
            // Only what a web address may hold after the host, so that the handler gets it unchanged.
            { tag: "escapes and sub-delimiters", link: "https://a.example.com/p%20q;r=s?t=u&v=(w)*x~#y/z?", opened: true },
            { tag: "grave accent", link: "https://a?b=`", logged: "Link refused: scheme https:" },
            { tag: "quote", link: "https://a.example.com/\"x", logged: "Link refused: scheme https:" },
            { tag: "angle brackets", link: "https://a.example.com/<x>", logged: "Link refused: scheme https:" },
            { tag: "braces", link: "https://a.example.com/{x}", logged: "Link refused: scheme https:" },
            { tag: "percent without an escape", link: "https://a.example.com/%zz", logged: "Link refused: scheme https:" },
            { tag: "second fragment", link: "https://a.example.com/#b#c", logged: "Link refused: scheme https:" },
            { tag: "non-ASCII", link: "https://a.example.com/\u00e9", logged: "Link refused: scheme https:" },
            { tag: "line feed", link: "https://a.example.com/\nx", logged: "Link refused: scheme https:" },
        ]
    }

    function test_httpsLinkOpener(data) {
        linkCatcher.clear()
        compare(LinkOpener.openHttps(data.link), data.opened === true)
        compare(linkCatcher.opened().length, data.opened === true ? 1 : 0)
        if (data.opened !== true) {
            compare(ktTest.loggedLevel(data.logged), KtInfo.DL_Verbose)
            // The log names the scheme at most, never what follows it.
            if (data.link.length > 12)
                compare(ktTest.loggedLevel(data.link.substring(8)), -1)
        }
    }
}
