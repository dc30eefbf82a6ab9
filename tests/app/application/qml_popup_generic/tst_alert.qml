import QtQuick
import QtTest
import com.halvern.kettara

// The generic alert and confirm popups, reached as callers reach them (Globals.popupAlert and
// Globals.popupConfirm): the never-show-again switch with its store read back from the settings
// file, the skip of a hidden id with a request waiting, the switch starting off at each show, the
// countdown, rich and plain titles, the styled body link and its opening, query on confirm.
TestCase {
    id: mainWindow
    name: "GenericPopups"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#1d3557" }
                    GradientStop { position: 1; color: "#457b9d" }
                }
            }
            Repeater {
                model: 6
                Text { x: 40; y: 40 + index * 110; text: "Wallet " + (index + 1); font.pixelSize: 48; color: "white" }
            }
        }
    }

    PopupAlertGeneric { id: alert }
    PopupConfirmGeneric { id: confirm }
    KtPopup { id: other }

    function initTestCase() {
        AppSettings.loadTheme()
    }

    // Any warning (a binding loop, a binding error) fails the test.
    function init() {
        failOnWarning(/.*/)
        AppSettings.resetNeverShowAgain()
        Globals.popupQueue = []
        linkCatcher.clear()
    }

    function cleanup() {
        mouseMove(mainWindow, 1, 1)
        var popups = [alert, confirm, other]
        for (var i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(undefined, true)
        }
        tryVerify(function() { return !alert.visible && !confirm.visible && !other.visible }, 2000)
        Globals.popupQueue = []
        Globals.allowAnyKtButtons = true
    }

    function part(popup, i) { return popup.contents[i] }
    function titleOf(popup) { return part(popup, 0) }
    // The alert's body text lies in its scrolling view.
    function bodyOf(popup) { return popup === alert ? findChild(part(alert, 1), "body") : part(popup, 1) }
    function switchOf(popup) { return part(popup, 2) }
    function footerOf(popup) { return part(popup, 3) }
    function okOf() { return footerOf(alert).contents[0] }
    function pairOf() { return footerOf(confirm).contents[0] }

    function settled(popup) {
        tryVerify(function() { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 2000)
        wait(50)
    }

    function gone(popup) {
        tryVerify(function() { return !popup.visible && !Globals.popupActive }, 2000)
    }

    function clickOk() {
        var ok = okOf()
        mouseClick(ok, ok.width / 2, 12)
    }

    function clickConfirm() {
        var pair = pairOf()
        mouseClick(pair, 20, 12)
    }

    function storedList() {
        var text = ktTest.readText(ktTest.settingsFile())
        var at = text.indexOf("HiddenConfirmPopups")
        return at < 0 ? "" : text.substring(at, text.indexOf("}", at))
    }

    // Switch on and OK stores the id under "AppSettings.HiddenConfirmPopups"; the next alert of that
    // id is confirmed at once without showing, and the request waiting behind it is shown.
    function test_neverShowAgainAndSkip() {
        var log = []
        Globals.popupAlert({ "popupId": "lowfee", "titleText": "Low fee", "bodyText": "The fee is low.",
                             "confirmCallback": function() { log.push("ok") } })
        settled(alert)
        verify(switchOf(alert).visible)
        compare(switchOf(alert).label, "Never show again")
        switchOf(alert).chgChecked()
        clickOk()
        gone(alert)
        compare(log, ["ok"])
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["lowfee"])
        tryVerify(function() { return storedList().indexOf("lowfee") >= 0 }, 3000, storedList())
        // Skipped with a request waiting: other is up, the alert and a confirm wait behind it.
        other.show({ "titleText": "holder" })
        settled(other)
        Globals.popupAlert({ "popupId": "lowfee", "confirmCallback": function(a) { log.push("skipped " + a) },
                             "anyCallback": function() { log.push("any") } })
        Globals.popupConfirm({ "titleText": "next one" })
        compare(Globals.popupQueue.length, 2)
        other.hide()
        settled(confirm)
        compare(confirm.titleText, "next one")
        compare(log, ["ok", "skipped undefined", "any"])
        verify(!alert.visible)
        compare(Globals.popupQueue.length, 0)
        verify(Globals.popupActiveOwner === confirm)
    }

    // A switch ticked and left by Escape stores nothing; the switch is off again at the next show, so
    // the next popup's OK does not silence its id.
    function test_switchStartsOff() {
        Globals.popupAlert({ "popupId": "first" })
        settled(alert)
        switchOf(alert).chgChecked()
        keyClick(Qt.Key_Escape)
        gone(alert)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, [])
        Globals.popupAlert({ "popupId": "highfee" })
        settled(alert)
        verify(!switchOf(alert).checked)
        clickOk()
        gone(alert)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, [])
        // No id: no switch, never skipped.
        Globals.popupAlert({ "titleText": "plain" })
        settled(alert)
        verify(!switchOf(alert).visible)
        compare(footerOf(alert).y, part(alert, 1).y + part(alert, 1).height)
    }

    // neverShowWithoutConfirm stores each change at once: on then off leaves the list as it was, other
    // ids staying; the reset at the next show is no change.
    function test_neverShowWithoutConfirm() {
        AppSettings.setNeverShowAgain("kept")
        var closes = 0
        Globals.popupConfirm({ "popupId": "confirmMarkAsSpam", "neverShowWithoutConfirm": true, "closeCallback": function() { ++closes } })
        settled(confirm)
        switchOf(confirm).chgChecked()
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["kept", "confirmMarkAsSpam"])
        tryVerify(function() { return storedList().indexOf("confirmMarkAsSpam") >= 0 }, 3000, storedList())
        switchOf(confirm).chgChecked()
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["kept"])
        switchOf(confirm).chgChecked()
        // Cancelled, the choice holds.
        keyClick(Qt.Key_Escape)
        gone(confirm)
        compare(closes, 1)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["kept", "confirmMarkAsSpam"])
        // Another id: the switch starts off and the stored list is untouched by that reset.
        Globals.popupConfirm({ "popupId": "other", "neverShowWithoutConfirm": true })
        settled(confirm)
        verify(!switchOf(confirm).checked)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["kept", "confirmMarkAsSpam"])
        verify(storedList().indexOf("other") < 0)
    }

    // The confirm hands query to the caller; its cancel reads cancelButtonText and takes the cancel path.
    function test_confirmAnswers() {
        var got = []
        var query = { "wallet": 3 }
        Globals.popupConfirm({ "titleText": "Delete?", "query": query, "cancelButtonText": "Keep",
                               "confirmCallback": function(q) { got.push(q) }, "closeCallback": function() { got.push("closed") } })
        settled(confirm)
        compare(confirm.okButtonText, "Confirm")
        compare(pairOf().btnCancelText, "Keep")
        clickConfirm()
        gone(confirm)
        verify(got[0] === query)
        Globals.popupConfirm({ "closeCallback": function() { got.push("closed") } })
        settled(confirm)
        var cancel = pairOf().children[1]
        mouseClick(cancel, cancel.width - 25, 12)
        gone(confirm)
        compare(got.length, 2)
        compare(got[1], "closed")
        // noButtons hides the pair; the footer shows only its line.
        Globals.popupConfirm({ "noButtons": true })
        settled(confirm)
        verify(!pairOf().visible)
        tryCompare(footerOf(confirm), "height", 30)
    }

    function test_countdown_data() {
        return [
            { tag: "alert", confirm: false },
            { tag: "confirm", confirm: true },
        ]
    }

    // timedConfirm: three seconds of countdown during which neither a click nor Return confirms, at
    // every showing (a popup stays visible while hidden, so its second showing counts down too).
    function test_countdown(data) {
        var confirms = 0
        var config = { "timedConfirm": true, "okButtonText": "Send", "confirmCallback": function() { ++confirms } }
        for (var showing = 1; showing <= 2; ++showing) {
            if (data.confirm)
                Globals.popupConfirm(config)
            else
                Globals.popupAlert(config)
            var popup = data.confirm ? confirm : alert
            settled(popup)
            var label = data.confirm ? pairOf().children[0] : okOf()
            compare(label.children[0].btnText, "Send (3)", "showing " + showing)
            keyClick(Qt.Key_Return)
            if (data.confirm)
                clickConfirm()
            else
                clickOk()
            wait(300)
            compare(popup.state, "Shown")
            tryCompare(label.children[0], "btnText", "Send", 4000)
            keyClick(Qt.Key_Return)
            gone(popup)
            compare(confirms, showing)
        }
    }

    // Markup in the title renders in the alert and shows literally in the confirm popup.
    function test_richTitle() {
        var text = "<font color=\"red\">CRITICAL ALERT</font>"
        Globals.popupAlert({ "titleText": text })
        settled(alert)
        var alertTitle = titleOf(alert).children[0].children[2]
        compare(alertTitle.textFormat, Text.RichText)
        var rendered = alertTitle.implicitWidth
        alert.hide()
        gone(alert)
        Globals.popupConfirm({ "titleText": text })
        settled(confirm)
        var confirmTitle = titleOf(confirm).children[0].children[2]
        compare(confirmTitle.textFormat, Text.PlainText)
        verify(confirmTitle.implicitWidth > rendered * 1.5, confirmTitle.implicitWidth + " vs " + rendered)
    }

    function test_bodyLink_data() {
        return [
            { tag: "https", href: "https://example.org/help", opened: true },
            { tag: "javascript", href: "javascript:alert(1)", opened: false },
            { tag: "file", href: "file:///etc/passwd", opened: false },
            { tag: "program scheme", href: "kettara:wallet", opened: false },
        ]
    }

    // A link of the body is drawn in the accent colour and opens only as a web or mail address; an
    // upper-case element is not restyled.
    function test_bodyLink(data) {
        Globals.popupAlert({ "bodyText": "<a href=\"" + data.href + "\">HERE HERE HERE</a> <A href=\"x\">B</A>" })
        settled(alert)
        var body = bodyOf(alert)
        verify(body.text.indexOf("<a style=\"color: " + Colors.menuMouseHover + "\" href=") === 0, body.text)
        verify(body.text.indexOf("<A href") > 0)
        var x = body.width / 2 - 20
        mouseMove(body, x, body.height / 2)
        tryVerify(function() { return body.hoveredLink !== "" }, 1000)
        mouseClick(body, x, body.height / 2)
        compare(linkCatcher.opened(), data.opened ? [data.href] : [])
        compare(alert.state, "Shown")
    }

    // A body taller than the window's room (a network's long refusal) scrolls within the card, which
    // stays inside the window with its OK button; the last line can be scrolled to. A short body
    // takes its own height and does not scroll.
    function test_longBody_data() {
        return [
            { tag: "short", words: 8, scrolls: false },
            { tag: "long", words: 400, scrolls: true }
        ]
    }

    function test_longBody(data) {
        var words = []
        for (var i = 0; i < data.words; ++i)
            words.push("word" + i)
        Globals.popupAlert({ "titleText": "Error", "bodyText": "The network refused the transaction, so nothing was paid or replaced: " + words.join(" ") })
        settled(alert)
        var view = part(alert, 1)
        var body = bodyOf(alert)
        compare(view.interactive, data.scrolls)
        if (!data.scrolls) {
            compare(view.height, body.height)
            compare(view.contentHeight, body.height)
            return
        }
        verify(view.height < body.height, view.height + " " + body.height)
        var card = alert.contentRect
        verify(card.y >= 0 && card.y + card.height <= mainWindow.height, "the card in the window: " + card.y + " " + card.height)
        var ok = okOf()
        var okAt = ok.mapToItem(mainWindow, 0, 0)
        verify(okAt.y + ok.height <= mainWindow.height, "OK in the window: " + okAt.y)
        // Scrolled to its end, the view shows the body's last line at its bottom.
        view.contentY = view.contentHeight - view.height
        verify(quickFrames.next(alert))
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("alert-long-body"))
        var top = view.mapToItem(mainWindow, 0, 0)
        var drawn = 0
        for (var y = Math.round(top.y + view.height - 24); y < top.y + view.height; ++y) {
            for (var x = Math.round(top.x); x < top.x + view.width; x += 2) {
                var p = image.pixel(x, y)
                if (Math.abs(p.r - body.color.r) < 0.1 && Math.abs(p.g - body.color.g) < 0.1 && Math.abs(p.b - body.color.b) < 0.1)
                    ++drawn
            }
        }
        verify(drawn > 10, "the last line's pixels " + drawn)
    }

    // The popups as the user sees them.
    function test_screenshots_data() {
        return [
            { tag: "alert", confirm: false },
            { tag: "confirm", confirm: true },
        ]
    }

    function test_screenshots(data) {
        var config = { "popupId": "screenshot", "titleText": data.confirm ? "Remove wallet?" : "Firmware update",
                       "bodyText": data.confirm ? "The wallet and its history are removed from this computer. <a href=\"https://example.org/\">Learn more</a>"
                                                : "A new firmware is available for your device." }
        if (data.confirm)
            Globals.popupConfirm(config)
        else
            Globals.popupAlert(config)
        var popup = data.confirm ? confirm : alert
        settled(popup)
        verify(quickFrames.next(popup))
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath(data.tag))
        var card = popup.contentRect
        verify(Qt.colorEqual(image.pixel(card.x + 10, card.y + card.height / 2), Colors.popup))
        // The title is drawn in the accent colour somewhere on its row.
        var title = titleOf(popup)
        var at = title.mapToItem(mainWindow, 0, title.children[0].height / 2)
        var accent = 0
        for (var x = card.x; x < card.x + card.width; ++x) {
            var p = image.pixel(x, Math.round(at.y))
            if (Math.abs(p.r - Colors.menuMouseHover.r) < 0.1 && Math.abs(p.g - Colors.menuMouseHover.g) < 0.1 && Math.abs(p.b - Colors.menuMouseHover.b) < 0.1)
                ++accent
        }
        verify(accent > 10, "title pixels " + accent)
    }
}
