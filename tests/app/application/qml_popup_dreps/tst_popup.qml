import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DrepsTesting.js" as DT

// The DRep popup inside the real root window, opened from the DRep list's rows over the backend's
// DReps (../qml_screens_dreps/QuickSetupRoot.cpp): what each record shows (metadata, picture served,
// failing or refused, nothing), an empty identifier, the footer over enableVoting and view-only mode,
// the copy prompt over three clicks, "Delegate" without a wallet (the picker, then the send dialog
// with the reward) and with one (the send dialog's configuration, nothing for an empty wallet), the
// way in through the address list after the wallet menu's, and screenshots in both themes. The
// picker (but in one case) and the send dialog are caught where the registry hands them their
// configuration.
TestCase {
    id: testCase
    name: "PopupDReps"
    when: windowShown

    property var screens: null
    // The requests the caught popups received, oldest first.
    property var caught: ({ "walletSelect": [], "send2": [] })
    property var saved: ({})

    Component { id: mainComponent; Main {} }

    function screen() { return DT.screen(screens) }
    function popup() { return Globals.popups["dReps"] }
    function inPopup(name) { return UT.find(popup(), function (c) { return c.objectName === name }) }

    function shown() {
        UT.waitUntil(testCase, function () { return popup().visible && popup().state === "Shown" },
                     10000, function () { return "dReps shown, " + UT.shownPopups() })
        // Its buttons answer once it is fully shown.
        tryVerify(function () { return Globals.allowAnyKtButtons }, 5000)
        return popup()
    }

    function hidden() {
        UT.waitUntil(testCase, function () { return !popup().visible },
                     10000, function () { return "dReps hidden, " + UT.shownPopups() })
    }

    // The registry's entry for id replaced by one that records each request.
    function catchPopup(id) {
        saved[id] = Globals.popups[id]
        var list = caught
        Globals.popups[id] = { "request": function (config) { list[id].push(config); return null } }
    }

    function wallet(address) { return KtWallets.findAddress(KtInfo.WT_cardano, address) }

    // The wallet menu's "Delegate to DRep" writes the wallet into the screen and switches to it.
    function enterFromMenu(address) {
        var row = wallet(address)
        Globals.switchView("wallets")
        tryVerify(function () { return !screen().visible })
        screen().selectedWallet = KtWallets.dataFromRow(row, "displayName")
        screen().selectedpublicAddress = KtWallets.dataFromRow(row, "publicAddress")
        screen().enableVoting = true
        Globals.switchView("stakedRepsList")
        tryVerify(function () { return screen().visible })
    }

    // Through the address list's DReps button (the wallet cards' view).
    function enterFromAddressList() {
        Globals.switchView("stakedRepsList")
        Globals.switchView("wallets")
        var button = UT.find(screens.unlocked, function (c) { return c.objectName === "drepBtn" })
        tryVerify(function () { return button.visible })
        button.buttonClicked()
        tryVerify(function () { return screen().visible })
    }

    function openRow(name) {
        var row = null
        tryVerify(function () { row = DT.rowOf(screens, name); return row !== null }, 5000, "row " + name)
        mouseClick(row, row.width / 2, row.height / 2)
        return shown()
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        DT.selectCardano(testCase)
        var row = wallet(drepPeer.potAddress())
        tryVerify(function () {
            return KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) !== 0
        }, 20000, "the pot's balance")
        catchPopup("walletSelect")
        catchPopup("send2")
    }

    function cleanupTestCase() {
        Globals.popups["walletSelect"] = saved["walletSelect"]
        Globals.popups["send2"] = saved["send2"]
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        KtThemes.selectKey("dark")
        Globals.isViewOnlyMode = false
        UT.dismissPopups(testCase)
        caught.walletSelect.length = 0
        caught.send2.length = 0
        // (A picker that was cancelled cleared the selected currency.)
        if (Globals.selectedWalletType !== KtInfo.WT_cardano)
            DT.selectCardano(testCase)
        DT.visit(testCase, screens)
        screen().filter_showAttive = false
        mouseMove(screens.window.contentItem, 5, 5)
    }

    function test_records_data() {
        var meta = ["nameHeading", "objectivesHeading", "motivationsHeading", "qualificationsHeading"]
        return [
            { tag: "metadata and picture", name: "Delta", headings: meta, picture: true, active: "Yes",
              power: "2 ADA", id: "drep1ab12qqq" },
            { tag: "failing picture", name: "DELTA GROUP", headings: ["nameHeading"], picture: false, active: "Yes",
              power: "7 ADA", id: "drep1xy34" },
            { tag: "inactive", name: "Omega", headings: ["nameHeading"], picture: false, active: "No",
              power: "0.5 ADA", id: "drep1alpha9" },
            { tag: "no metadata", name: "", headings: [], picture: false, active: "Yes", power: "4 ADA", id: "drep1nn00" },
        ]
    }

    // Each record's lines; the headings of missing texts and a picture that does not load take no room.
    function test_records(data) {
        var p = openRow(data.name)
        compare(inPopup("idTetxt").text, data.id)
        var all = ["nameHeading", "objectivesHeading", "motivationsHeading", "qualificationsHeading"]
        for (var i = 0; i < all.length; ++i)
            compare(inPopup(all[i]).visible, data.headings.indexOf(all[i]) >= 0, all[i])
        verify(inPopup("powerHeading").visible)
        compare(inPopup("powerValue").text, data.power)
        compare(inPopup("activeValue").text, data.active)
        compare(String(inPopup("activeValue").color), String(data.active === "Yes" ? Colors.green : Colors.red))
        compare(inPopup("depositValue").text, "500 ADA")
        var image = inPopup("imageField")
        if (data.picture) {
            tryCompare(image, "status", Image.Ready, 15000)
            verify(image.visible)
            compare(image.width, inPopup("detailsColumn").width / 2)
        } else {
            tryVerify(function () { return !image.visible && image.width === 0 }, 15000, "picture hidden")
        }
        if (data.name === "Delta")
            compare(inPopup("objectivesValue").text, "Open budgets for every treasury withdrawal.")
        if (data.name === "DELTA GROUP")
            verify(backend.requests("/pictures/missing.png") > 0)
    }

    function test_queries_data() {
        return [
            { tag: "empty id", query: { "id": "", "givenName": "Nobody", "enableVoting": true }, shows: false },
            { tag: "missing id", query: { "givenName": "Nobody" }, shows: false },
            // A missing text is empty, a missing amount 0.
            { tag: "only an id", query: { "id": "drep1only" }, shows: true, power: "0 ADA", deposit: "0 ADA" },
            { tag: "picture not https", query: { "id": "drep1plain", "imageUrl": "http://127.0.0.1:9/p.png", "power": 2000000 },
              shows: true, power: "2 ADA", deposit: "0 ADA" },
            // Texts from the record stay text.
            { tag: "markup", query: { "id": "<b>drep1</b>", "givenName": "<i>x</i>", "power": 1 }, shows: true,
              power: "0.000001 ADA", deposit: "0 ADA" },
        ]
    }

    function test_queries(data) {
        Globals.popupGeneric("dReps", { "query": data.query })
        if (!data.shows) {
            hidden()
            wait(300)
            verify(!popup().visible)
            return
        }
        shown()
        compare(inPopup("idTetxt").text, data.query.id)
        compare(inPopup("idTetxt").textFormat, Text.PlainText)
        compare(inPopup("nameValue").textFormat, Text.PlainText)
        compare(inPopup("powerValue").text, data.power)
        compare(inPopup("depositValue").text, data.deposit)
        verify(!inPopup("imageField").visible)
        compare(inPopup("imageField").width, 0)
    }

    function test_footer_data() {
        return [
            { tag: "voting", voting: true, viewOnly: false, delegate: true, close: true, ok: false },
            { tag: "voting view-only", voting: true, viewOnly: true, delegate: false, close: true, ok: false },
            { tag: "no voting", voting: false, viewOnly: false, delegate: false, close: false, ok: true },
            { tag: "no voting view-only", voting: false, viewOnly: true, delegate: false, close: false, ok: true },
            { tag: "missing", voting: undefined, viewOnly: false, delegate: false, close: false, ok: false },
            { tag: "missing view-only", voting: undefined, viewOnly: true, delegate: false, close: false, ok: false },
        ]
    }

    function test_footer(data) {
        Globals.isViewOnlyMode = data.viewOnly
        var query = { "id": "drep1ab12qqq", "walletAddress": "", "power": 1 }
        if (data.voting !== undefined)
            query.enableVoting = data.voting
        Globals.popupGeneric("dReps", { "query": query })
        shown()
        var pair = inPopup("delegateButton")
        compare(pair.visible && pair.okVisible, data.delegate, "Delegate")
        compare(pair.visible, data.close, "Close")
        compare(inPopup("okButton").visible, data.ok, "OK")
        if (data.ok) {
            inPopup("okButton").clicked()
            hidden()
        } else if (data.close) {
            var close = UT.find(pair, function (c) { return c.btnText === "Close" })
            verify(close !== null)
            close.clicked()
            hidden()
        } else {
            // A click outside still closes it.
            mouseClick(screens.window.contentItem, 20, screens.window.contentItem.height / 2)
            hidden()
        }
        compare(caught.walletSelect.length + caught.send2.length, 0)
    }

    // Three clicks 400 ms apart: "Copied!" until 1 s after the last, the identifier on the clipboard
    // (as another program reads it).
    function test_copy() {
        var p = openRow("Delta")
        var text = inPopup("idTetxt")
        var tip = inPopup("copyTooltip")
        compare(tip.context, "Copy ID")
        var last = 0
        for (var i = 0; i < 3; ++i) {
            if (i > 0)
                wait(400)
            mouseClick(text, text.width / 2, text.height / 2)
            last = Date.now()
            compare(tip.context, "Copied!")
        }
        // Over 1 s after the first click, within 1 s of the last.
        wait(500)
        if (Date.now() - last < 950)
            compare(tip.context, "Copied!")
        tryCompare(tip, "context", "Copy ID", 5000)
        // (A coarse timer may end up to 5 % early.)
        verify(Date.now() - last >= 950, "prompt back after " + (Date.now() - last) + " ms")
        var read = ""
        tryVerify(function () {
            read = ktTest.runServing("xclip", ["-o", "-selection", "clipboard"])
            return read === "drep1ab12qqq"
        }, 10000, "clipboard: " + read)
    }

    // Without a wallet: the picker, then the send dialog for the wallet picked, whatever its balance,
    // with the reward the staking answers gave; a pick the list lacks opens nothing.
    function test_wayA_data() {
        return [
            { tag: "pot", address: drepPeer.potAddress(), reward: true, amount: "5000000" },
            { tag: "empty", address: drepPeer.emptyAddress(), reward: false, amount: "0" },
            { tag: "unknown", address: "addr1unknown", reward: false, amount: "" },
        ]
    }

    function test_wayA(data) {
        var row = data.address === "addr1unknown" ? -1 : wallet(data.address)
        if (row >= 0)
            verify(drepPeer.setExtraBalance(KtWallets, row, "stakeReward", data.reward
                                            ? KtWallets.dataFromRow(wallet(drepPeer.potAddress()), "availableAmount")
                                            : Globals.zero.number))
        enterFromAddressList()
        screen().enableVoting = true
        var p = openRow("Delta")
        mouseClick(UT.find(inPopup("delegateButton"), function (c) { return c.btnText === "Delegate" }))
        hidden()
        tryCompare(caught.walletSelect, "length", 1, 5000)
        var picker = caught.walletSelect[0]
        compare(picker.query.delegating, false)
        compare(picker.query.returnAfterSelection, true)
        compare(picker.query.from, "menuDReps")
        compare(picker.query.curWasSelected, true)
        compare(picker.query.amountCanBeZero, false)
        compare(picker.query.walletType, KtInfo.WT_cardano)
        var display = row >= 0 ? KtWallets.dataFromRow(row, "displayName") : data.address
        picker.confirmCallback(data.address, display, "name")
        if (row < 0) {
            wait(300)
            compare(caught.send2.length, 0)
            return
        }
        compare(caught.send2.length, 1)
        var send = caught.send2[0]
        compare(send.queryAddress, display)
        compare(send.queryDisplayAddress, display)
        compare(send.queryAmount, data.amount)
        compare(send.query.queryDisplayAddress, display)
        compare(send.query.walletAddress, display)
        compare(send.query.drepId, "drep1ab12qqq")
        compare(send.query.delegatedRepresentativeName, "Delta")
        compare(send.query.delegatedRepresentative, "00" + "aa" + "0".repeat(54))
        compare(KtApplication.compare256(send.query.rewardAmt,
                                         data.reward ? KtWallets.dataFromRow(wallet(drepPeer.potAddress()), "availableAmount")
                                                     : Globals.zero.number), 0)
    }

    // The real picker: its pick of a wallet reaches the send dialog.
    function test_wayA_picker() {
        Globals.popups["walletSelect"] = saved["walletSelect"]
        try {
            enterFromAddressList()
            screen().enableVoting = true
            openRow("Delta")
            mouseClick(UT.find(inPopup("delegateButton"), function (c) { return c.btnText === "Delegate" }))
            var picker = saved["walletSelect"]
            UT.waitUntil(testCase, function () { return picker.visible && picker.state === "Shown" },
                         10000, function () { return "picker, " + UT.shownPopups() })
            tryVerify(function () { return Globals.allowAnyKtButtons }, 5000)
            var list = findChild(picker, "walletsList")
            var at = -1
            tryVerify(function () {
                for (var i = 0; i < list.count; ++i) {
                    if (list._entryText(i) === "Ada pot")
                        at = i
                }
                return at >= 0
            }, 10000, "the pot offered")
            list.activated(at)
            tryCompare(caught.send2, "length", 1, 10000)
            var row = wallet(drepPeer.potAddress())
            compare(caught.send2[0].queryAddress, KtWallets.dataFromRow(row, "displayName"))
            compare(caught.send2[0].query.userData, "Ada pot")
            compare(caught.send2[0].query.drepId, "drep1ab12qqq")
        } finally {
            catchPopup("walletSelect")
            UT.dismissPopups(testCase)
        }
    }

    // With the wallet the menu chose: the send dialog's whole configuration; nothing for an empty wallet.
    function test_wayB_data() {
        return [
            { tag: "pot", address: drepPeer.potAddress(), opens: true },
            { tag: "empty", address: drepPeer.emptyAddress(), opens: false },
        ]
    }

    function test_wayB(data) {
        var row = wallet(data.address)
        enterFromMenu(data.address)
        var p = openRow("Delta")
        var publicAddress = KtWallets.dataFromRow(row, "publicAddress")
        // What the row handed on: the wallet chosen, the row's fields, delegation on.
        var given = {
            "reason": "Delegating", "delegating": true, "walletAddress": publicAddress,
            "destinationAddress": publicAddress, "queryAddress": publicAddress, "delegatingAction": "dRep",
            "id": "drep1ab12qqq", "paymentAddress": "", "givenName": "Delta",
            "objectives": "Open budgets for every treasury withdrawal.", "motivations": "Ten years of stake-pool operation.",
            "qualifications": "Auditor, ledger specialist.", "imageUrl": backend.url("/pictures/delta.png"),
            "deposit": 500000000, "power": 2000000, "active": true, "delegatedRepresentative": "00aa" + "0".repeat(54),
            "enableVoting": true
        }
        for (var key in given)
            compare(p.query[key], given[key], key)
        compare(Object.keys(p.query).sort(), Object.keys(given).sort())
        compare(p.queryAddress, publicAddress)
        compare(p.queryDisplayAddress, KtWallets.dataFromRow(row, "displayName"))
        mouseClick(UT.find(inPopup("delegateButton"), function (c) { return c.btnText === "Delegate" }))
        hidden()
        wait(300)
        compare(caught.walletSelect.length, 0)
        if (!data.opens) {
            compare(caught.send2.length, 0)
            verify(!Globals.popupActive || UT.shownPopups().indexOf("dReps") < 0)
            return
        }
        compare(caught.send2.length, 1)
        var send = caught.send2[0]
        var name = KtWallets.dataFromRow(row, "userData")
        var expected = {
            "reason": "Delegating", "delegating": true, "walletAddress": publicAddress,
            "destinationAddress": publicAddress, "queryAddress": publicAddress, "toCurrency": true,
            "delegatingAction": "dRep", "userData": name, "walletName": name, "queryDisplayAddress": publicAddress,
            "delegatedRepresentative": "00aa" + "0".repeat(54), "delegatedRepresentativeName": "Delta",
            "drepId": "drep1ab12qqq"
        }
        for (var key in expected)
            compare(send.query[key], expected[key], key)
        // (No reward on this way.)
        compare(Object.keys(send.query).sort(), Object.keys(expected).sort())
        compare(send.queryAddress, publicAddress)
        compare(send.queryAmount, "5000000")
        compare(send.queryDisplayAddress, publicAddress)
        compare(name, "Ada pot")
    }

    // The wallet menu's entry, leaving, then the address list's: no wallet, only "OK".
    function test_staleWallet() {
        enterFromMenu(drepPeer.potAddress())
        var p = openRow("Delta")
        verify(inPopup("delegateButton").visible)
        UT.dismissPopups(testCase)
        Globals.switchView("wallets")
        enterFromAddressList()
        compare(screen().enableVoting, false)
        p = openRow("Delta")
        compare(p.query.walletAddress, "")
        compare(p.query.queryAddress, "")
        compare(p.queryAddress, "")
        compare(p.queryDisplayAddress, "")
        compare(p.query.enableVoting, false)
        verify(!inPopup("delegateButton").visible)
        verify(inPopup("okButton").visible)
    }

    function test_screenshots_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        enterFromMenu(drepPeer.potAddress())
        openRow("Delta")
        tryCompare(inPopup("imageField"), "status", Image.Ready, 15000)
        var text = inPopup("idTetxt")
        mouseMove(text, text.width / 2, text.height / 2)
        tryVerify(function () { return inPopup("copyTooltip").visible }, 5000)
        UT.shot(testCase, screens.window, "drep-popup-metadata-" + data.theme)
        var flick = inPopup("detailsView").contentItem
        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
        UT.shot(testCase, screens.window, "drep-popup-metadata-end-" + data.theme)
        UT.dismissPopups(testCase)
        mouseMove(screens.window.contentItem, 5, 5)
        openRow("")
        UT.shot(testCase, screens.window, "drep-popup-bare-" + data.theme)
    }
}
