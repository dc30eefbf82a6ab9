import QtQuick
import QtTest
import com.halvern.kettara

// The popup action buttons: the countdown (its texts a second apart, no click from the pointer,
// forceClick or Return meanwhile, reset by hiding), the underlap placement of segmented chains, and
// the footer pair with its cancel button closing the popup through actionCancel().
TestCase {
    id: testCase
    name: "PopupButtons"
    width: 700
    height: 460
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        width: 700
        height: 130
        color: Colors.popup
        Item {
            id: chain
            x: 20
            y: 10
            width: 660
            height: 50
            PopupStandardButton { id: exportSegment; btnText: "EXPORT"; iconText: "\uf058" }
            PopupStandardButton { id: removeSegment; btnText: "REMOVE"; bgColor: Colors.red; color: Colors.white; underlapTarget: exportSegment; z: -1 }
            PopupStandardButton { id: closeSegment; btnText: "CLOSE"; bgColor: Colors.buttonGray; color: Colors.buttonGrayColor; underlapTarget: removeSegment; z: -2 }
        }
        PopupStandardButton { id: countdownShown; x: 20; y: 70; btnText: "OK" }
        PopupStandardButtonWithCancel { id: pairShown; x: 240; y: 70; btnText: "Confirm"; btnDisabled: true }
    }

    Component {
        id: popupComponent
        KtPopup {
            id: popup
            y: 160
            width: 700
            height: 300
            property var log: []
            property alias button: button
            property alias pair: pair
            closeCallback: function() { popup.log = popup.log.concat(["closed"]) }
            PopupStandardButton {
                id: button
                x: 20
                y: 10
                btnText: "OK"
                property int clicks: 0
                onClicked: ++clicks
            }
            PopupStandardButtonWithCancel {
                id: pair
                x: 20
                y: 100
                popupRoot: popup
                btnText: "Confirm"
                property int clicks: 0
                onClicked: ++clicks
                onCancelled: popup.log = popup.log.concat(["cancelled"])
            }
        }
    }

    Component {
        id: chainComponent
        Item {
            x: 20
            y: 200
            width: 600
            height: 50
            property alias first: first
            property alias second: second
            PopupStandardButton { id: first; btnText: "FIRST" }
            PopupStandardButton { id: second; btnText: "SECOND"; z: -1 }
        }
    }

    function inner(button) { return button.children[0] }
    function pill(button) { return inner(button).children[0] }
    function label(button) { return pill(button).children[3].children[1] }
    function actionOf(pair) { return pair.children[0] }
    function cancelOf(pair) { return pair.children[1] }

    function showPopup(popup) {
        popup.visible = true
        popup.opacity = 1
        popup.setState("Shown")
    }

    // Any warning (a binding error, a failed assignment) fails the test.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.allowAnyKtButtons = true
        mouseMove(testCase, 1, 1)
    }

    // "OK (3)", (2), (1), then "OK", about a second apart; meanwhile disabled, and neither a click,
    // nor forceClick, nor Return through the popup's onReturn emits clicked.
    function test_countdown() {
        var popup = createTemporaryObject(popupComponent, testCase)
        showPopup(popup)
        var button = popup.button
        popup.onReturn = button.forceClick
        var seen = []
        var start = Date.now()
        inner(button).btnTextChanged.connect(function() { seen.push({ text: inner(button).btnText, at: Date.now() - start }) })
        button.startTimer(3)
        compare(inner(button).btnText, "OK (3)")
        compare(label(button).text, "OK (3)")
        verify(inner(button).btnDisabled)
        compare(button.btnDisabled, false)
        mouseClick(button, 20, 10)
        button.forceClick()
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(button.clicks, 0)
        tryCompare(inner(button), "btnText", "OK", 5000)
        compare(seen.map(function(s) { return s.text }), ["OK (3)", "OK (2)", "OK (1)", "OK"])
        for (var i = 1; i < seen.length; ++i) {
            var step = seen[i].at - (i > 1 ? seen[i - 1].at : 0)
            verify(step > 700 && step < 1600, "step " + i + ": " + step + " ms")
        }
        verify(!inner(button).btnDisabled)
        keyClick(Qt.Key_Return)
        compare(button.clicks, 1)
        mouseClick(button, 20, 10)
        button.forceClick()
        compare(button.clicks, 3)
        // Return does nothing while the popup is not closable.
        popup.closable = false
        keyClick(Qt.Key_Return)
        compare(button.clicks, 3)
    }

    // A second start counts from its own moment: each of its seconds is a whole one, however far
    // the first count had gone; done, the count's timer stops.
    function test_countdownStartsOver() {
        var popup = createTemporaryObject(popupComponent, testCase)
        showPopup(popup)
        var button = popup.button
        button.startTimer(5)
        wait(600)
        compare(inner(button).btnText, "OK (5)")
        var again = Date.now()
        button.startTimer(2)
        compare(inner(button).btnText, "OK (2)")
        // A coarse timer may fire up to a twentieth of its interval early; the phase of the first
        // count would have brought the step about 400 ms after the second start.
        tryCompare(inner(button), "btnText", "OK (1)", 3000)
        verify(Date.now() - again >= 900, "next step after " + (Date.now() - again) + " ms")
        tryCompare(inner(button), "btnText", "OK", 3000)
        verify(Date.now() - again >= 1800, "enabled after " + (Date.now() - again) + " ms")
        var timer = null
        for (var i = 0; i < inner(button).data.length; ++i) {
            var d = inner(button).data[i]
            if (d.interval === 1000 && d.repeat === true)
                timer = d
        }
        verify(timer !== null, "no countdown timer")
        compare(timer.running, false)
    }

    function test_countdownEndsWhenHidden() {
        var popup = createTemporaryObject(popupComponent, testCase)
        showPopup(popup)
        var button = popup.button
        button.startTimer(5)
        verify(inner(button).btnDisabled)
        popup.visible = false
        compare(inner(button).buttonTimerSeconds, 0)
        popup.visible = true
        compare(inner(button).btnText, "OK")
        verify(!inner(button).btnDisabled)
        wait(1200)
        compare(inner(button).btnText, "OK")
        button.forceClick()
        compare(button.clicks, 1)
        // A zero count starts nothing.
        button.startTimer(0)
        compare(inner(button).btnText, "OK")
        verify(!inner(button).btnDisabled)
        button.forceClick()
        compare(button.clicks, 2)
        // The user's own disabling holds without a countdown.
        button.btnDisabled = true
        button.forceClick()
        compare(button.clicks, 2)
        button.btnDisabled = false
        // A countdown started while hidden runs on unseen and shows what is left once shown.
        popup.visible = false
        button.startTimer(3)
        tryCompare(inner(button), "btnText", "OK (2)", 2000)
        popup.visible = true
        compare(inner(button).btnText, "OK (2)")
        verify(inner(button).btnDisabled)
        tryCompare(inner(button), "btnText", "OK", 3000)
    }

    // Without a target: no anchor, offset 0, padding 60; with one: left edge 60 before the target's
    // right edge, offset 30, padding 120. A user's padding holds in both.
    function test_underlap_data() {
        return [
            { tag: "free", target: false, props: {}, margin: 0, offset: 0, padding: 60 },
            { tag: "under", target: true, props: {}, margin: -60, offset: 30, padding: 120 },
            { tag: "free, user padding", target: false, props: { widthPadding: 80 }, margin: 0, offset: 0, padding: 80 },
            { tag: "under, user padding", target: true, props: { widthPadding: 80 }, margin: -60, offset: 30, padding: 80 },
        ]
    }

    function test_underlap(data) {
        var holder = createTemporaryQmlObject("import QtQuick\nimport com.halvern.kettara\nItem { x: 20; y: 200; width: 600; height: 50\n"
                                           + "property alias first: first\nproperty alias second: second\n"
                                           + "PopupStandardButton { id: first; btnText: \"FIRST\" }\n"
                                           + "PopupStandardButton { id: second; btnText: \"SECOND\"; z: -1; x: 400"
                                           + (data.target ? "; underlapTarget: first" : "")
                                           + (data.props.widthPadding ? "; widthPadding: " + data.props.widthPadding : "")
                                           + " } }", testCase)
        var second = holder.second
        compare(second.anchors.leftMargin, data.margin)
        compare(second.horizontalOffset, data.offset)
        compare(second.widthPadding, data.padding)
        compare(inner(second).horizontalOffset, data.offset)
        if (data.target)
            compare(second.x, holder.first.x + holder.first.width - 60)
        else
            compare(second.x, 400)
        // The content sits centred in the pill, shifted by the offset.
        var content = pill(second).children[3]
        verify(Math.abs(content.x - (pill(second).width - content.width) / 2) <= 0.5)
        compare(content.children[0].x, data.offset + 1)
        // The pill: the text's content height + 12, at the top of a root 50 high.
        compare(second.height, 50)
        compare(pill(second).height, label(second).contentHeight + 12)
        compare(second.width, label(second).contentWidth + 2 + 10 + data.padding)
        compare(second.radius, 30)
    }

    function test_underlapFollowsTheTarget() {
        var holder = createTemporaryObject(chainComponent, testCase)
        holder.second.underlapTarget = holder.first
        compare(holder.second.x, holder.first.width - 60)
        holder.first.btnText = "A MUCH LONGER FIRST TEXT"
        compare(holder.second.x, holder.first.width - 60)
        holder.second.underlapTarget = undefined
        compare(holder.second.horizontalOffset, 0)
        compare(holder.second.widthPadding, 60)
    }

    // The pair's width: action + cancel - 60, or cancel - 60 with the action button hidden.
    function test_pairGeometry() {
        var popup = createTemporaryObject(popupComponent, testCase)
        showPopup(popup)
        var pair = popup.pair
        var action = actionOf(pair)
        var cancel = cancelOf(pair)
        compare(label(cancel).text, "Cancel")
        compare(cancel.z, -1)
        compare(cancel.bgColor, Colors.buttonGray)
        compare(cancel.color, Colors.buttonGrayColor)
        compare(action.bgColor, Colors.menuMouseHover)
        compare(pair.implicitWidth, action.width + cancel.width - 60)
        compare(cancel.x, action.width - 60)
        compare(pair.height, 50)
        compare(pair.cancelWidth, cancel.width)
        pair.btnCancelText = "Close"
        compare(label(cancel).text, "Close")
        compare(pair.implicitWidth, action.width + cancel.width - 60)
        pair.okVisible = false
        compare(cancel.widthPadding, 60)
        compare(cancel.horizontalOffset, 0)
        compare(pair.implicitWidth, cancel.width - 60)
        pair.okVisible = true
        compare(cancel.widthPadding, 120)
        // The aliases reach the action button.
        pair.btnDisabled = true
        pair.btnDisabledTooltip = "Enter an amount"
        pair.busy = true
        verify(inner(action).btnDisabled)
        compare(action.disabledTooltip, "Enter an amount")
        verify(action.busy)
        pair.forceClick()
        compare(pair.clicks, 0)
        pair.btnDisabled = false
        var stored = pair.forceClick
        stored()
        compare(pair.clicks, 1)
        // startTimer reaches the action button.
        pair.startTimer(2)
        compare(label(action).text, "Confirm (2)")
    }

    function clickCancel(pair) {
        var cancel = cancelOf(pair)
        mouseClick(cancel, cancel.width - 25, 12)
    }

    // Cancel emits cancelled, then closes the popup through actionCancel(): no button reacts during the
    // 275 ms hide, so a second click does nothing.
    function test_cancelClosesThePopup() {
        var popup = createTemporaryObject(popupComponent, testCase)
        showPopup(popup)
        var hidden = 0
        popup.fullyHidden.connect(function() { ++hidden })
        var start = Date.now()
        clickCancel(popup.pair)
        compare(popup.log, ["cancelled"])
        verify(!Globals.allowAnyKtButtons)
        compare(popup.state, "Hidden")
        compare(popup.opacity, 0)
        wait(100)
        clickCancel(popup.pair)
        popup.pair.forceClick()
        compare(popup.log, ["cancelled"])
        compare(popup.pair.clicks, 0)
        tryVerify(function() { return !popup.visible }, 1000)
        var took = Date.now() - start
        verify(took >= 250, "hidden after " + took + " ms")
        compare(popup.log, ["cancelled", "closed"])
        compare(hidden, 1)
        verify(Globals.allowAnyKtButtons)
    }

    function test_cancelWithoutClosing_data() {
        return [
            { tag: "cancelTrigger false", trigger: false, closable: true },
            { tag: "popup not closable", trigger: true, closable: false },
        ]
    }

    function test_cancelWithoutClosing(data) {
        var popup = createTemporaryObject(popupComponent, testCase)
        showPopup(popup)
        popup.pair.cancelTrigger = data.trigger
        popup.closable = data.closable
        clickCancel(popup.pair)
        compare(popup.log, ["cancelled"])
        verify(Globals.allowAnyKtButtons)
        wait(400)
        verify(popup.visible)
        compare(popup.state, "Shown")
        compare(popup.log, ["cancelled"])
        clickCancel(popup.pair)
        compare(popup.log, ["cancelled", "cancelled"])
    }

    function test_cancelWithoutAPopup() {
        var pair = createTemporaryQmlObject("import QtQuick\nimport com.halvern.kettara\nPopupStandardButtonWithCancel { x: 20; y: 200; property int cancels: 0; onCancelled: ++cancels }", testCase)
        verify(pair.popupRoot === null)
        clickCancel(pair)
        compare(pair.cancels, 1)
        compare(label(actionOf(pair)).text, "")
    }

    function inkedColour(image, x, y, colour) {
        return Qt.colorEqual(image.pixel(Math.round(x), Math.round(y)), colour)
    }

    // A disabled button (by its owner or by a countdown) is filled in the theme's disabled colour, in
    // every theme; enabled again it takes its own colour back.
    function test_disabledLooksDisabled_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }, { tag: "classic", theme: "classic" }]
    }

    function test_disabledLooksDisabled(data) {
        KtThemes.selectKey(data.theme)
        verify(!Qt.colorEqual(Colors.disabled, Colors.menuMouseHover))
        var action = actionOf(pairShown)
        compare(action.btnDisabled, true)
        var fillAt = function(image, button) {
            var o = button.mapToItem(backdrop, 0, 0)
            return image.pixel(Math.round(o.x + 16), Math.round(o.y + pill(button).height / 2))
        }
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("disabled-" + data.theme))
        verify(Qt.colorEqual(fillAt(image, action), Colors.disabled), "disabled fill " + fillAt(image, action))
        verify(Qt.colorEqual(fillAt(image, exportSegment), Colors.menuMouseHover), "enabled fill")
        pairShown.btnDisabled = false
        verify(quickFrames.next(backdrop))
        image = grabImage(backdrop)
        verify(Qt.colorEqual(fillAt(image, action), Colors.menuMouseHover), "enabled again " + fillAt(image, action))
        countdownShown.startTimer(2)
        verify(quickFrames.next(backdrop))
        image = grabImage(backdrop)
        verify(Qt.colorEqual(fillAt(image, countdownShown), Colors.disabled), "during the countdown")
        tryCompare(label(countdownShown), "text", "OK", 5000)
        verify(quickFrames.next(backdrop))
        image = grabImage(backdrop)
        verify(Qt.colorEqual(fillAt(image, countdownShown), Colors.menuMouseHover), "after the countdown")
        pairShown.btnDisabled = true
        KtThemes.selectKey("dark")
    }

    // A segmented chain reads as one capsule: each later segment shows its colour right of its target
    // and beneath the target's curved end; a running countdown shows its seconds.
    function test_screenshot() {
        countdownShown.startTimer(3)
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("segmented-chain-and-countdown"))
        var segments = [[exportSegment, Colors.menuMouseHover], [removeSegment, Colors.red], [closeSegment, Colors.buttonGray]]
        for (var i = 0; i < segments.length; ++i) {
            var s = segments[i][0]
            var o = s.mapToItem(backdrop, 0, 0)
            var visibleFrom = i === 0 ? 0 : 60
            verify(inkedColour(image, o.x + visibleFrom + (s.width - visibleFrom) / 2, o.y + 2, segments[i][1]), "segment " + i)
            if (i > 0) {
                // Beneath the previous segment's rounded right end, this segment's colour shows.
                var previous = segments[i - 1][0]
                var p = previous.mapToItem(backdrop, 0, 0)
                verify(inkedColour(image, p.x + previous.width - 2, p.y + 2, segments[i][1]), "under the end of " + (i - 1))
                verify(inkedColour(image, p.x + previous.width - 31, p.y + pill(previous).height / 2, segments[i - 1][1]), "end of " + (i - 1))
            }
        }
        // The chain's far ends are round: the backdrop shows at the corners.
        var first = exportSegment.mapToItem(backdrop, 0, 0)
        verify(inkedColour(image, first.x + 1, first.y + 1, Colors.popup), "left corner")
        var last = closeSegment.mapToItem(backdrop, 0, 0)
        verify(inkedColour(image, last.x + closeSegment.width - 2, last.y + 1, Colors.popup), "right corner")
        compare(label(countdownShown).text, "OK (3)")
        // Along the text's middle line, pixels in the text's own colour (whatever the theme makes
        // of it), which the button's fill is not.
        var c = label(countdownShown).mapToItem(backdrop, 0, 0)
        var ink = label(countdownShown).color
        var fill = Colors.menuMouseHover
        var near = function(px, colour) {
            return Math.abs(px.r - colour.r) < 0.15 && Math.abs(px.g - colour.g) < 0.15 && Math.abs(px.b - colour.b) < 0.15
        }
        verify(!near(fill, ink), "the text stands out on the fill")
        var drawn = 0
        for (var x = Math.round(c.x); x < c.x + label(countdownShown).contentWidth; ++x) {
            if (near(image.pixel(x, Math.round(c.y + label(countdownShown).height / 2)), ink))
                ++drawn
        }
        verify(drawn > 5, "countdown text drawn")
    }
}
