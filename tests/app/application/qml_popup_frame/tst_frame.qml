import QtQuick
import QtTest
import com.halvern.kettara

// The popup frame over a stand-in of the root window (the ids mainWindow, fakeRoot and
// fakeRootScaler, reached by name as in the program): configuration and its defaults, the shared
// queue, the confirm and cancel paths with their callbacks and guards, the 275 ms settle period, the
// owner of Globals.popupActive, the dim layer and keys during a hide, the screenshot, the help link
// and the card's geometry.
TestCase {
    id: mainWindow
    name: "PopupFrame"
    width: 900
    height: 600
    visible: true
    when: windowShown

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            scale: 1
            // Something to blur: coloured stripes.
            Repeater {
                model: 9
                Rectangle {
                    x: index * 100
                    width: 100
                    height: fakeRoot.height
                    color: ["#e04040", "#40c040", "#4060e0"][index % 3]
                }
            }
        }
    }

    Component {
        id: popupComponent
        KtPopup {
            id: popup
            property alias body: body
            property int shownCount: 0
            property int hiddenCount: 0
            property var shownTitles: []
            onFullyShown: {
                ++shownCount
                shownTitles = shownTitles.concat([titleText])
            }
            onFullyHidden: ++hiddenCount
            Rectangle {
                id: body
                width: parent.width
                height: 120
                color: "#808080"
            }
        }
    }

    Component {
        id: spinnerComponent
        KtBusyIndicator {
            isBusy: true
            visible: isBusy
        }
    }

    // The frames the window draws over the time, or until it has drawn more than `enough`.
    function framesOver(ms, enough) {
        var frames = 0
        var onFrame = function() { ++frames }
        mainWindow.Window.window.frameSwapped.connect(onFrame)
        var end = Date.now() + ms
        while ((enough === undefined || frames <= enough) && Date.now() < end)
            wait(Math.min(50, Math.max(0, end - Date.now())))
        mainWindow.Window.window.frameSwapped.disconnect(onFrame)
        return frames
    }

    // Whether the window keeps drawing: more than five frames within a few seconds (a loaded machine
    // draws a turning spinner at a few frames a second; a held one draws none).
    function keepsDrawing() {
        return framesOver(5000, 5) > 5
    }

    function makePopup() {
        return createTemporaryObject(popupComponent, mainWindow)
    }

    function init() {
        Globals.popupQueue = []
        Globals.popupActive = false
        Globals.popupActiveOwner = null
        Globals.currentPopup = null
        Globals.allowAnyKtButtons = true
        linkCatcher.clear()
    }

    function cleanup() {
        mouseMove(mainWindow, 1, 1)
    }

    function waitShown(popup) {
        var before = popup.shownCount
        tryVerify(function() { return popup.shownCount > before || (popup.state === "Shown" && Globals.allowAnyKtButtons) }, 2000)
    }

    function showAndSettle(popup, config) {
        var before = popup.shownCount
        popup.show(config)
        tryVerify(function() { return popup.shownCount > before }, 2000)
    }

    function settledHidden(popup, count) {
        tryVerify(function() { return popup.hiddenCount >= count }, 2000)
    }

    // Outside the card: the top left corner of the window.
    function clickDim() {
        mouseClick(mainWindow, 10, 10)
    }

    // The settle period is 275 ms on both sides, and the buttons are held meanwhile.
    function test_settlePeriod() {
        var popup = makePopup()
        var start = Date.now()
        popup.show({ "titleText": "A" })
        compare(popup.state, "Shown")
        compare(popup.opacity, 1)
        verify(Globals.popupActive)
        verify(!Globals.allowAnyKtButtons)
        verify(Globals.currentPopup.thisObj === popup)
        tryCompare(popup, "shownCount", 1, 2000)
        var took = Date.now() - start
        verify(took >= 270 && took < 1000, "shown after " + took + " ms")
        verify(Globals.allowAnyKtButtons)
        verify(popup.visible)
        start = Date.now()
        popup.hide()
        compare(popup.state, "Hidden")
        compare(popup.opacity, 0)
        verify(Globals.currentPopup === null)
        verify(Globals.popupActive)
        verify(popup.visible, "still taking input until the end")
        tryCompare(popup, "hiddenCount", 1, 2000)
        took = Date.now() - start
        verify(took >= 270 && took < 1000, "hidden after " + took + " ms")
        verify(!popup.visible)
        verify(!Globals.popupActive)
        verify(Globals.allowAnyKtButtons)
    }

    // Requests made while a popup is up are shown one after another in the order they came, each with
    // its own configuration.
    function test_queueOrder() {
        var a = makePopup()
        var b = makePopup()
        var c = makePopup()
        var order = []
        var record = function(p) { return function() { order.push(p.titleText) } }
        a.fullyShown.connect(record(a))
        b.fullyShown.connect(record(b))
        c.fullyShown.connect(record(c))
        showAndSettle(a, { "titleText": "first" })
        compare(b.show({ "titleText": "second" }), true)
        compare(c.show({ "titleText": "third" }), true)
        compare(b.show({ "titleText": "fourth" }), true)
        compare(Globals.popupQueue.length, 3)
        a.actionConfirm()
        tryVerify(function() { return order.length === 2 }, 2000)
        b.actionConfirm()
        tryVerify(function() { return order.length === 3 }, 2000)
        c.actionCancel()
        tryVerify(function() { return order.length === 4 }, 2000)
        compare(order, ["first", "second", "third", "fourth"])
        compare(Globals.popupQueue.length, 0)
        // A sequenced confirm starts nothing.
        b.actionConfirm()
        settledHidden(b, 2)
        showAndSettle(b, { "sequenced": true, "titleText": "x" })
        var d = makePopup()
        compare(d.show({ "titleText": "waiting" }), true)
        b.actionConfirm()
        wait(500)
        compare(d.state, "Hidden")
        compare(Globals.popupQueue.length, 1)
    }

    function test_callbackOrder_data() {
        return [
            { tag: "confirm", confirm: true, expected: ["confirm 1 2", "any", "hidden", "fullyHidden", "buttons on", "next"] },
            { tag: "cancel", confirm: false, expected: ["own", "close x", "any", "hidden", "fullyHidden", "buttons on", "next"] },
        ]
    }

    function test_callbackOrder(data) {
        var popup = makePopup()
        var next = makePopup()
        var log = []
        var recording = true
        var buttons = function() { if (recording && Globals.allowAnyKtButtons) log.push("buttons on") }
        Globals.allowAnyKtButtonsChanged.connect(buttons)
        next.stateChanged.connect(function() { if (next.state === "Shown") { log.push("next"); recording = false } })
        popup.fullyHidden.connect(function() { log.push("fullyHidden") })
        showAndSettle(popup, {
            "confirmCallback": function(a, b) { log.push("confirm " + a + " " + b) },
            "closeCallback": function(a) { log.push("close " + a) },
            "anyCallback": function() { log.push("any") },
            "hiddenCallback": function() { log.push("hidden") }
        })
        log = []
        next.show({})
        if (data.confirm)
            popup.actionConfirm(1, 2)
        else
            popup.actionCancel(function() { log.push("own") }, false, "x")
        tryVerify(function() { return log.indexOf("next") >= 0 }, 2000)
        Globals.allowAnyKtButtonsChanged.disconnect(buttons)
        compare(log, data.expected)
    }

    // A second click, or a confirm after a cancel, answers nothing; the callback runs once.
    function test_secondClickIgnored() {
        var popup = makePopup()
        var confirms = 0
        var closes = 0
        showAndSettle(popup, { "confirmCallback": function() { ++confirms }, "closeCallback": function() { ++closes } })
        popup.actionConfirm()
        popup.actionConfirm()
        popup.actionCancel()
        settledHidden(popup, 1)
        wait(100)
        compare(confirms, 1)
        compare(closes, 0)
        showAndSettle(popup, { "confirmCallback": function() { ++confirms }, "closeCallback": function() { ++closes } })
        popup.actionCancel()
        popup.actionConfirm()
        settledHidden(popup, 2)
        compare(confirms, 1)
        compare(closes, 1)
    }

    // Not closable: Escape, Return, Enter and a click outside do nothing; a confirm still works.
    function test_notClosable() {
        var popup = makePopup()
        var returns = 0
        var closes = 0
        var confirms = 0
        showAndSettle(popup, { "closable": false, "closeCallback": function() { ++closes }, "confirmCallback": function() { ++confirms } })
        popup.onReturn = function() { ++returns }
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        clickDim()
        wait(400)
        compare(popup.state, "Shown")
        compare(returns, 0)
        compare(closes, 0)
        popup.actionConfirm()
        settledHidden(popup, 1)
        compare(confirms, 1)
        // Closable: Return calls onReturn, Escape cancels.
        showAndSettle(popup, { "closeCallback": function() { ++closes } })
        popup.onReturn = function() { ++returns }
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(returns, 2)
        keyClick(Qt.Key_Escape)
        settledHidden(popup, 2)
        compare(closes, 1)
    }

    // A click on the card's empty area emits clickedBackground and does not cancel; a click outside
    // cancels.
    function test_clicks() {
        var popup = makePopup()
        var background = 0
        var closes = 0
        popup.clickedBackground.connect(function() { ++background })
        showAndSettle(popup, { "closeCallback": function() { ++closes } })
        var card = popup.contentRect
        mouseClick(card, 10, card.height - 10)
        compare(background, 1)
        wait(300)
        compare(popup.state, "Shown")
        clickDim()
        settledHidden(popup, 1)
        compare(closes, 1)
    }

    // A configuration without confirmCallback after one with it: a confirm runs only anyCallback.
    function test_confirmCallbackUndefined() {
        var popup = makePopup()
        var log = []
        showAndSettle(popup, { "confirmCallback": function() { log.push("first") } })
        popup.actionConfirm()
        settledHidden(popup, 1)
        showAndSettle(popup, { "anyCallback": function() { log.push("any") } })
        compare(popup.confirmCallback, undefined)
        popup.actionConfirm()
        settledHidden(popup, 2)
        compare(log, ["first", "any"])
    }

    function test_defaults_data() {
        return [
            { tag: "closable, no noButtons", config: {}, noButtons: false },
            { tag: "not closable, no noButtons", config: { "closable": false }, noButtons: true },
            { tag: "not closable, noButtons false", config: { "closable": false, "noButtons": false }, noButtons: false },
            { tag: "closable, noButtons true", config: { "noButtons": true }, noButtons: true },
        ]
    }

    // Keys left out take their defaults; noButtons follows closable unless given.
    function test_defaults(data) {
        var popup = makePopup()
        showAndSettle(popup, { "titleText": "T", "bodyText": "B", "okButtonText": "Go", "inverted": true, "queryString": "q",
                               "timedConfirm": true, "surviveDisconnect": true, "contextualHelpUrl": "https://example.org/" })
        popup.hide()
        settledHidden(popup, 1)
        popup.show(data.config)
        compare(popup.noButtons, data.noButtons)
        compare(popup.titleText, "")
        compare(popup.bodyText, "")
        compare(popup.okButtonText, "Confirm")
        compare(popup.cancelButtonText, "Cancel")
        compare(popup.inverted, false)
        compare(popup.queryString, "")
        compare(popup.timedConfirm, false)
        compare(popup.surviveDisconnect, false)
        compare(popup.contextualHelpUrl, "")
        compare(popup.confirmCallback, undefined)
        verify(popup.showConditionFunction())
        // A configuration cannot be applied while shown.
        var thrown = ""
        try {
            popup.setParamObject({})
        } catch (e) {
            thrown = String(e)
        }
        compare(thrown, "KtPopup already shown, wait for it to close! This should never happen! What are you doing?!")
        // true: every key at its default, the default confirm callback included.
        popup.hide()
        settledHidden(popup, 2)
        showAndSettle(popup, { "titleText": "again", "closable": false })
        popup.actionConfirm()
        settledHidden(popup, 3)
        popup.show(true)
        compare(popup.titleText, "")
        compare(popup.closable, true)
        compare(popup.noButtons, false)
        compare(typeof popup.confirmCallback, "function")
    }

    // A dialog's write into query (the caller gave none) is not seen by a later request.
    function test_queryWriteUnseen() {
        var popup = makePopup()
        showAndSettle(popup, { "titleText": "write" })
        popup.query.written = "secret"
        popup.queryArgument.other = 1
        popup.actionConfirm()
        settledHidden(popup, 1)
        showAndSettle(popup, { "titleText": "read" })
        compare(popup.query.written, undefined)
        compare(popup.queryArgument.other, undefined)
        verify(popup.queryObject_default_private.query.written === undefined)
        // A caller's own query is handed over as it is.
        popup.hide()
        settledHidden(popup, 2)
        var mine = { "name": "x" }
        popup.show({ "query": mine })
        verify(popup.query === mine)
    }

    // show(false) keeps the configuration and answers again.
    function test_showFalseAnswers() {
        var popup = makePopup()
        var confirms = 0
        showAndSettle(popup, { "titleText": "kept", "confirmCallback": function() { ++confirms } })
        popup.actionConfirm()
        settledHidden(popup, 1)
        showAndSettle(popup, false)
        compare(popup.titleText, "kept")
        verify(!popup.hasBeenClicked)
        popup.actionConfirm()
        settledHidden(popup, 2)
        compare(confirms, 2)
    }

    function test_throwingCallbacks_data() {
        return [
            { tag: "closeCallback", config: { "closeCallback": function() { throw new Error("close") } }, confirm: false },
            { tag: "hiddenCallback on cancel", config: { "hiddenCallback": function() { throw new Error("hidden") } }, confirm: false },
            { tag: "hiddenCallback on confirm", config: { "hiddenCallback": function() { throw new Error("hidden") } }, confirm: true },
            { tag: "confirmCallback", config: { "confirmCallback": function() { throw new Error("confirm") } }, confirm: true },
            { tag: "anyCallback on cancel", config: { "anyCallback": function() { throw new Error("any") } }, confirm: false },
        ]
    }

    // A throwing callback is logged; fullyHidden, the buttons and the next request still follow.
    function test_throwingCallbacks(data) {
        var popup = makePopup()
        var next = makePopup()
        var answer = function() {
            if (data.confirm)
                popup.actionConfirm()
            else
                popup.actionCancel()
        }
        showAndSettle(popup, data.config)
        answer()
        settledHidden(popup, 1)
        verify(Globals.allowAnyKtButtons)
        verify(!Globals.popupActive)
        showAndSettle(popup, data.config)
        next.show({ "titleText": "next" })
        answer()
        settledHidden(popup, 2)
        tryCompare(next, "shownCount", 1, 2000)
        verify(Globals.allowAnyKtButtons)
        compare(next.state, "Shown")
    }

    // Every instance hides when the device goes; a survivor that is up keeps the flag, so the next
    // show waits behind it.
    function test_disconnectBesideSurvivor() {
        var survivor = makePopup()
        var hidden = makePopup()
        var other = makePopup()
        showAndSettle(survivor, { "surviveDisconnect": true })
        KtDevices.currentRemoved()
        Globals.killPopups()
        verify(Globals.popupActive)
        compare(survivor.state, "Shown")
        compare(other.show({ "titleText": "after" }), true)
        compare(other.state, "Hidden")
        survivor.actionConfirm()
        tryCompare(other, "shownCount", 1, 2000)
        // A popup that is not a survivor goes, and the waiting request outlives the kill.
        hidden.show({ "titleText": "waits" })
        Globals.killPopups()
        settledHidden(other, 1)
        tryCompare(hidden, "shownCount", 1, 2000)
        compare(hidden.titleText, "waits")
    }

    // A refused show releases the flag and starts the oldest waiting request, once.
    function test_refusedShowStartsOne() {
        var holder = makePopup()
        var refused = makePopup()
        var first = makePopup()
        var second = makePopup()
        showAndSettle(holder, {})
        first.show({ "titleText": "first" })
        second.show({ "titleText": "second" })
        holder.hide(undefined, true)
        settledHidden(holder, 1)
        compare(Globals.popupQueue.length, 2)
        compare(refused.show({ "showConditionFunction": function() { return false } }), undefined)
        compare(refused.state, "Hidden")
        verify(!refused.visible)
        tryCompare(first, "shownCount", 1, 2000)
        compare(second.state, "Hidden")
        compare(Globals.popupQueue.length, 1)
        verify(Globals.popupActiveOwner === first)
        // A refusal whose own hook opened a popup starts none.
        first.hide(undefined, true)
        settledHidden(first, 1)
        var opener = makePopup()
        var opened = makePopup()
        opener.show({ "showConditionFunction": function() {
            opener.hide(function() { opened.show({ "titleText": "opened" }) })
            return false
        } })
        verify(Globals.popupActiveOwner === opened)
        tryCompare(opened, "shownCount", 1, 2000)
        compare(second.state, "Hidden")
        compare(Globals.popupQueue.length, 1)
    }

    // From a hide on, the dim layer and the keys answer nothing.
    function test_clicksDuringHide() {
        var popup = makePopup()
        var closes = 0
        var returns = 0
        showAndSettle(popup, { "closeCallback": function() { ++closes } })
        popup.onReturn = function() { ++returns }
        popup.hide()
        clickDim()
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        verify(popup.visible)
        settledHidden(popup, 1)
        compare(closes, 0)
        compare(returns, 0)
        verify(!popup.hasBeenClicked)
    }

    // The picture of the main content is taken at the show and dropped at the end of the hide.
    function test_screenshotLifetime() {
        var popup = makePopup()
        showAndSettle(popup, {})
        verify(String(popup.screenshotSource) !== "")
        popup.hide()
        settledHidden(popup, 1)
        compare(String(popup.screenshotSource), "")
    }

    // The blurred backdrop exists only while its picture does: made for each showing, dropped with
    // its textures on the hide, made anew on the next showing.
    function test_blurLifetime() {
        var popup = makePopup()
        var blur = null
        for (var i = 0; i < popup.children.length && !blur; ++i) {
            var c = popup.children[i]
            if (c.sourceComponent !== undefined && c.item !== undefined)
                blur = c
        }
        verify(blur, "the backdrop's loader")
        compare(blur.item, null)
        for (var round = 0; round < 2; ++round) {
            showAndSettle(popup, {})
            tryVerify(function() { return blur.item !== null }, 3000)
            verify(blur.item.visible)
            compare(blur.item.width, popup.width)
            popup.hide()
            settledHidden(popup, round + 1)
            compare(blur.item, null)
        }
    }

    function test_helpLink_data() {
        return [
            { tag: "https", link: "https://help.example.org/page?x=1", opened: true },
            { tag: "mailto", link: "mailto:support@example.org", opened: true },
            { tag: "javascript", link: "javascript:alert(1)", opened: false },
            { tag: "file", link: "file:///etc/passwd", opened: false },
            { tag: "program scheme", link: "kettara:pair?key=1", opened: false },
            { tag: "https without a host", link: "https:///path", opened: false },
            { tag: "mailto without an address", link: "mailto:", opened: false },
        ]
    }

    // The help button shows for a help address, and opens only a web or mail address.
    function test_helpLink(data) {
        var popup = makePopup()
        showAndSettle(popup, { "contextualHelpUrl": data.link })
        var help = popup.contentRect.children[1]
        verify(help.visible)
        compare(help.x, popup.contentRect.width - 25 - 20)
        compare(help.y, 25)
        mouseClick(help, 10, 10)
        compare(linkCatcher.opened().length, data.opened ? 1 : 0)
        if (data.opened)
            compare(linkCatcher.opened()[0], data.link)
        popup.hide()
        settledHidden(popup, 1)
        popup.show({})
        verify(!help.visible)
    }

    // The card: 700 wide, 50 higher than its content of 650, centred, the content centred in it.
    function test_geometry() {
        var popup = makePopup()
        showAndSettle(popup, {})
        compare(popup.width, mainWindow.width)
        compare(popup.height, mainWindow.height)
        var card = popup.contentRect
        compare(card.width, 700)
        compare(popup.body.width, 650)
        compare(card.height, 120 + 50)
        compare(card.x, (popup.width - 700) / 2)
        compare(card.y, (popup.height - 170) / 2)
        var origin = popup.body.mapToItem(card, 0, 0)
        compare(origin.x, 25)
        compare(origin.y, 25)
        popup.popupWidth = 900
        popup.margin = 40
        compare(popup.body.width, 820)
        fakeRootScaler.scale = 0.5
        compare(card.scale, 0.5)
        fakeRootScaler.scale = 1
    }

    // The card's shadows among the popup's items: the one put together from pieces (no source) and
    // the shadow effect (which blurs its source), or null where there is none.
    function cardShadows(popup) {
        var found = { "pieces": null, "effect": null }
        for (var i = 0; i < popup.children.length; ++i) {
            var child = popup.children[i]
            if (child.shadowBlur !== undefined)
                found[child.source !== undefined ? "effect" : "pieces"] = child
        }
        return found
    }

    // A hidden popup draws nothing, so once its hide has ended it has no size and its layer keeps no
    // picture of the window, nor its card's shadow a picture of the card or a blur of its own size;
    // the next show covers the window again and draws its card and shadow. The opaque card's shadow
    // is drawn in pieces, and the shadow effect, which would blur the card's outline, keeps no size.
    function test_noSizeWhileHidden() {
        var popup = makePopup()
        compare(popup.width, mainWindow.width, "sized before the first show")
        showAndSettle(popup, {})
        verify(quickFrames.next(popup))
        popup.hide()
        compare(popup.width, mainWindow.width, "sized during the hide")
        settledHidden(popup, 1)
        compare(popup.width, 0)
        compare(popup.height, 0)
        var shadows = cardShadows(popup)
        verify(shadows.pieces !== null)
        verify(shadows.effect !== null)
        compare(shadows.pieces.width, 0)
        compare(shadows.pieces.height, 0)
        compare(shadows.effect.width, 0)
        compare(shadows.effect.source.width, 0)
        popup.show({ "titleText": "again" })
        compare(popup.width, mainWindow.width)
        compare(popup.height, mainWindow.height)
        tryCompare(popup, "shownCount", 2, 2000)
        compare(shadows.pieces.width, popup.contentRect.width)
        compare(shadows.pieces.height, popup.contentRect.height)
        verify(shadows.pieces.visible)
        verify(!shadows.effect.visible)
        compare(shadows.effect.width, 0)
        compare(shadows.effect.source.width, 0)
        verify(quickFrames.next(popup))
        var card = popup.contentRect
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("frame-shown-again"))
        verify(Qt.colorEqual(image.pixel(card.x + 10, card.y + card.height - 10), Colors.popup), "card drawn again")
        // Just below the card's bottom edge its shadow darkens the dim layer; further down it is gone.
        var below = image.pixel(card.x + card.width / 2, card.y + card.height + 3)
        var away = image.pixel(card.x + card.width / 2, card.y + card.height + 40)
        verify(below.r + below.g + below.b < away.r + away.g + away.b - 0.02, "shadow drawn: " + below + " " + away)
        popup.hide()
        settledHidden(popup, 2)
        compare(popup.width, 0)
        compare(shadows.pieces.width, 0)
    }

    // The two shadows draw the same: the card's shadow in pieces beside the shadow effect's, each
    // below an opaque card of the same size, compared along the card's bottom and side edges.
    function test_shadowPiecesAsEffect() {
        var popup = makePopup()
        showAndSettle(popup, {})
        verify(quickFrames.next(popup))
        var card = popup.contentRect
        var pieces = grabImage(mainWindow)
        // A see-through card keeps the effect: the same colour a hair from opaque.
        var opaque = String(Colors.popup)
        var colour = Colors.popup
        var shadows = cardShadows(popup)
        var effect = null
        Colors.popup = Qt.rgba(colour.r, colour.g, colour.b, 0.998)
        try {
            tryVerify(function() { return shadows.effect.visible && shadows.effect.width === card.width })
            verify(!shadows.pieces.visible)
            verify(quickFrames.next(mainWindow))
            effect = grabImage(mainWindow)
        } finally {
            Colors.popup = opaque
        }
        pieces.save(ktTest.screenshotPath("frame-shadow-pieces"))
        effect.save(ktTest.screenshotPath("frame-shadow-effect"))
        var worst = 0
        var points = []
        for (var d = 1; d <= 24; d += 2) {
            points.push([card.x + card.width / 2, card.y + card.height + d])
            points.push([card.x - d, card.y + card.height / 2])
            points.push([card.x + card.width + d, card.y + card.height / 2])
            points.push([card.x + card.width + d * 0.7, card.y + card.height + d * 0.7])
        }
        for (var i = 0; i < points.length; ++i) {
            var a = pieces.pixel(points[i][0], points[i][1])
            var b = effect.pixel(points[i][0], points[i][1])
            worst = Math.max(worst, Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
        }
        verify(worst <= 3 / 255, "the shadows differ by " + Math.round(worst * 255) + " of 255")
    }

    function dominant(image, x, y) {
        var p = image.pixel(x, y)
        return p.r > p.g && p.r > p.b ? "r" : (p.g > p.b ? "g" : "b")
    }

    function test_screenshot_data() {
        return [
            { tag: "card", inverted: false, colour: "popup" },
            { tag: "inverted card", inverted: true, colour: "popupinvertedbg" },
        ]
    }

    // The card over the dimmed, blurred content: the stripes' hard edges are soft behind the popup.
    function test_screenshot(data) {
        var popup = makePopup()
        showAndSettle(popup, { "inverted": data.inverted })
        verify(quickFrames.next(popup))
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("frame-" + data.tag.replace(" ", "-")))
        var card = popup.contentRect
        verify(Qt.colorEqual(image.pixel(card.x + 10, card.y + card.height - 10), Colors[data.colour]), "card colour")
        // Beside the stripe edge at x = 100, a sharp picture would hold pure stripe colours; the blur
        // mixes them.
        var left = image.pixel(97, 20)
        var right = image.pixel(103, 20)
        verify(left.g > 0.3 && right.r > 0.3, "edge blurred: " + left + " " + right)
        // Away from the edges the stripes keep their colours.
        compare(dominant(image, 50, 20), "r")
        compare(dominant(image, 150, 20), "g")
        compare(dominant(image, 250, 20), "b")
    }

    // A turning spinner under the popup's still backdrop is held while the popup is up: it draws
    // nothing and the window draws no frames; one on the popup's card turns on; once the popup hides,
    // the covered one turns again.
    function test_coveredSpinnerHeld() {
        ktTest.turnSpinners(true)
        try {
            var under = createTemporaryObject(spinnerComponent, fakeRootScaler, { "x": 20, "y": 20 })
            var popup = makePopup()
            verify(!under.held)
            verify(keepsDrawing(), "the spinner turns")
            showAndSettle(popup, {})
            tryVerify(function() { return popup.covering }, 3000, "the backdrop up")
            verify(Globals.coveringPopup === popup)
            verify(under.held)
            wait(300)
            var frames = framesOver(2000)
            verify(frames <= 1, frames + " frames under the backdrop")
            var onCard = createTemporaryObject(spinnerComponent, popup.body)
            verify(!onCard.held)
            verify(keepsDrawing(), "the card's spinner turns")
            onCard.destroy()
            popup.hide()
            compare(Globals.coveringPopup, null)
            verify(!under.held)
            settledHidden(popup, 1)
            verify(keepsDrawing(), "the uncovered spinner turns again")
        } finally {
            ktTest.turnSpinners(false)
        }
    }

    // A popup parked aside (hidden with forceVisible off) stays visible at no opacity: the spinner on
    // its card is held until the popup shows again.
    function test_parkedSpinnerHeld() {
        ktTest.turnSpinners(true)
        try {
            var popup = makePopup()
            var onCard = createTemporaryObject(spinnerComponent, popup.body)
            showAndSettle(popup, {})
            verify(!onCard.held)
            popup.forceVisible = false
            popup.hide()
            settledHidden(popup, 1)
            verify(popup.visible)
            verify(onCard.visible && onCard.held)
            wait(300)
            var frames = framesOver(1000)
            verify(frames <= 1, frames + " frames with the popup parked")
            showAndSettle(popup, false)
            verify(!onCard.held)
            verify(keepsDrawing(), "the card's spinner turns again")
        } finally {
            ktTest.turnSpinners(false)
        }
    }
}
