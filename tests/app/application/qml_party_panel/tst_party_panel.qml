import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The transaction party panel in a host that provides trxSent and delegating, inside the unlocked
// root window: the status icon, its tooltip and the role label's colour over the record's status,
// the exchange's state and the sending side; the role labels and the wallet-label line; the copy
// action with its tooltips, the warning before the flagged address is copied (3 s, confirm, cancel)
// and the clipboard as another program reads it; the domain line from the user's own wallets (names
// of 50 and 51 characters) and from the backend's naming route for a foreign address (asked without
// "0x"), which ignores failures, empty answers and answers for another address, and asks nothing
// while lookups are off.
TestCase {
    id: testCase
    name: "TransactionDetailsPerson"
    when: windowShown

    property var screens: null
    property var host: null

    readonly property string ownEth: "0x52908400098527886E0F7030069857D2E4169EE7"
    readonly property string ownBtc: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
    readonly property string name50: "a-rather-long-name-of-exactly-fifty-characters.eth"
    readonly property string name51: "b-rather-long-name-of-exactly-fifty-one-characters.eth".substring(0, 47) + ".eth"

    Component { id: mainComponent; Main {} }

    Component {
        id: hostComponent
        Rectangle {
            id: hostRoot
            property bool trxSent: true
            property bool delegating: false
            property var record: ({ "status": KtInfo.TS_Finished, "transactionType": 0 })
            property alias sender: leftPanel
            property alias other: rightPanel
            x: 200
            y: 60
            z: 900
            width: 760
            height: 520
            color: Colors.bg
            TransactionDetailsPerson {
                id: leftPanel
                x: 40
                y: 0
                query: hostRoot.record
                isOrangeBox: hostRoot.trxSent
                descriptionHeight: Math.max(leftPanel.descriptionImplicitHeight, rightPanel.descriptionImplicitHeight)
            }
            TransactionDetailsPerson {
                id: rightPanel
                x: 440
                y: 0
                query: hostRoot.record
                isOrangeBox: !hostRoot.trxSent
                descriptionHeight: Math.max(leftPanel.descriptionImplicitHeight, rightPanel.descriptionImplicitHeight)
            }
        }
    }

    function part(panel, test) { return UT.find(panel, test) }
    function icon(panel) { return part(panel, function(c) { return c.sourceSize !== undefined && c.sourceSize.width === 178 }) }
    function label(panel) { return part(panel, function(c) { return typeof c.returnColor === "function" }) }
    function copyIcon(panel) { return part(panel, function(c) { return c.sourceSize !== undefined && c.sourceSize.width === 20
                                                                      && String(c.source).indexOf("copy") >= 0
                                                                      && UT.typeName(c.parent) === "QQuickRow" }) }
    function addressText(panel) { return part(panel, function(c) { return c.elide === Text.ElideMiddle && c.pixelSize === 12 }) }
    function tooltipOf(panel, anchor) { return part(panel, function(c) { return UT.typeName(c) === "KtTooltip" && c.anchorTo === anchor }) }
    function walletLine(panel) {
        var line = part(panel, function(c) { return UT.typeName(c) === "QQuickColumn" })
        return line.children[0]
    }
    function domainLine(panel) { return part(panel, function(c) { return c.color !== undefined && Qt.colorEqual(c.color, Colors.transactionIn)
                                                                       && c.pixelSize === 12 }) }

    function colourText(c) { return String(c) }

    function near(a, b) {
        var x = Qt.color(a), y = Qt.color(b)
        return Math.abs(x.r - y.r) < 0.08 && Math.abs(x.g - y.g) < 0.08 && Math.abs(x.b - y.b) < 0.08
    }

    function makeHost(properties) {
        var made = createTemporaryObject(hostComponent, Globals.mainWindowScaler, properties || {})
        verify(made)
        testCase.host = made
        // Its rows are laid out when a frame is drawn (the root window under the test's own draws
        // only when asked).
        grabImage(made)
        return made
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        // The own wallets' names, asked for when their currency is selected.
        backend.route("blockChain/CRYPTO/resolveAddress", 200, backend.envelope(JSON.stringify([
            { "name": name50, "address": ownEth.toLowerCase(), "provider": "ENS____1" }])))
        tryVerify(function() { return Globals.findWallet(KtInfo.WT_ethereum, ownEth.substring(2)) !== -1
                               && Globals.findWallet(KtInfo.WT_bitCoin, ownBtc) !== -1 }, 30000, "the wallets")
        // (What the currency model's selection signal runs; the selection from here did not reach it.)
        KtWallets.onSelectedCurrencyChanged(KtInfo.WT_ethereum)
        tryVerify(function() {
            var w = Globals.findWallet(KtInfo.WT_ethereum, ownEth.substring(2))
            return w !== -1 && w.domainName && w.domainName.length > 0
        }, 30000, "the Ethereum wallet's names")
        backend.route("blockChain/CRYPTO/resolveAddress", 200, backend.envelope(JSON.stringify([
            { "name": name51, "address": ownBtc, "provider": "UNSTDOM1" }])))
        KtWallets.onSelectedCurrencyChanged(KtInfo.WT_bitCoin)
        tryVerify(function() {
            var w = Globals.findWallet(KtInfo.WT_bitCoin, ownBtc)
            return w !== -1 && w.domainName && w.domainName.length > 0
        }, 30000, "the Bitcoin wallet's names")
        compare(name50.length, 50)
        compare(name51.length, 51)
    }

    function init() {
        // The pointer inside the window, so that the first move over an item is a hover.
        mouseMove(screens.window.contentItem, 2, 2)
        mouseMove(screens.window.contentItem, 1, 1)
        AppSettings.addressDomainLookup = true
        Globals.selectedWalletType = KtInfo.WT_bitCoin
    }

    function cleanup() {
        mouseMove(screens.window.contentItem, 1, 1)
        DV.setTheme("dark")
        if (Globals.popupActive) {
            for (var id in Globals.popups)
                if (Globals.popups[id].state === "Shown")
                    Globals.popups[id].hide(undefined, true)
            tryVerify(function() { return !Globals.popupActive }, 15000)
        }
    }

    function test_status_data() {
        var P = false, X = true
        return [
            { tag: "finished", ex: P, status: KtInfo.TS_Finished, icon: "cudekOK", tip: "Confirmed transaction", colour: "white", labelColour: "white" },
            { tag: "rejected", ex: P, status: KtInfo.TS_Rejected, icon: "cudekfailed", tip: "Rejected transaction", colour: "red", labelColour: "red" },
            { tag: "pending", ex: P, status: KtInfo.TS_Pending, icon: "cudekpending", tip: "Pending transaction", colour: "yellow", labelColour: "yellow" },
            { tag: "non-existent", ex: P, status: KtInfo.TS_NonExistant, icon: "cudek", tip: "", colour: "white", labelColour: "white" },
            { tag: "sending side rejected", ex: P, orange: true, status: KtInfo.TS_Rejected, icon: "cudek", tip: "", colour: "yellow", labelColour: "yellow" },
            { tag: "sending side finished", ex: P, orange: true, status: KtInfo.TS_Finished, icon: "cudek", tip: "", colour: "yellow", labelColour: "yellow" },
            { tag: "exchange failed", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Failed, icon: "cudekfailed", tip: "Rejected transaction", colour: "red", labelColour: "red" },
            { tag: "exchange expired", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Expired, icon: "cudekfailed", tip: "Rejected transaction", colour: "red", labelColour: "red" },
            { tag: "exchange waiting", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Waiting, icon: "cudekpending", tip: "Pending transaction", colour: "yellow", labelColour: "yellow" },
            { tag: "exchange confirming", ex: X, status: KtInfo.TS_Rejected, state: KtInfo.ETS_Confirming, icon: "cudekpending", tip: "Pending transaction", colour: "yellow", labelColour: "yellow" },
            { tag: "exchange exchanging", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Exchanging, icon: "cudekpending", tip: "Pending transaction", colour: "yellow", labelColour: "yellow" },
            { tag: "exchange sending", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Sending, icon: "cudekpending", tip: "Pending transaction", colour: "yellow", labelColour: "yellow" },
            { tag: "exchange finished", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Finished, icon: "cudek", tip: "", colour: "white", labelColour: "white" },
            { tag: "exchange refunded", ex: X, status: KtInfo.TS_Rejected, state: KtInfo.ETS_Refunded, icon: "cudek", tip: "", colour: "white", labelColour: "white" },
            { tag: "exchange overdue", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Overdue, icon: "cudek", tip: "", colour: "white", labelColour: "white" },
            { tag: "exchange hold", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Hold, icon: "cudek", tip: "", colour: "white", labelColour: "white" },
            { tag: "exchange invalid", ex: X, status: KtInfo.TS_Pending, state: KtInfo.ETS_Invalid, icon: "cudek", tip: "", colour: "white", labelColour: "white" },
            { tag: "exchange finished record, failed", ex: X, status: KtInfo.TS_Finished, state: KtInfo.ETS_Failed, icon: "cudekOK", tip: "Confirmed transaction", colour: "white", labelColour: "red" },
            { tag: "exchange finished record, sending", ex: X, status: KtInfo.TS_Finished, state: KtInfo.ETS_Sending, icon: "cudekOK", tip: "Confirmed transaction", colour: "white", labelColour: "yellow" },
            { tag: "exchange sending side failed", ex: X, orange: true, status: KtInfo.TS_Pending, state: KtInfo.ETS_Failed, icon: "cudek", tip: "", colour: "yellow", labelColour: "yellow" }
        ]
    }

    function test_status(data) {
        var record = { "status": data.status, "transactionType": 0 }
        if (data.ex)
            record.exchangeInfo = { "status": data.state, "payinTxId": "in-" + data.tag, "payoutTxId": "out-" + data.tag }
        var h = makeHost({ "trxSent": data.orange === true, "record": record })
        var panel = h.other
        panel.isOrangeBox = data.orange === true
        panel.isExchange = data.ex
        var wanted = colourText(Colors[data.colour])
        compare(String(icon(panel).source), "image://icons/" + data.icon + "#" + wanted)
        compare(icon(panel).sourceSize.width, 178)
        compare(icon(panel).sourceSize.height, 193)
        compare(panel.statusToolTip, data.tip)
        verify(Qt.colorEqual(label(panel).color, Colors[data.labelColour]), data.tag + ": " + label(panel).color)
        // The icon's tooltip and pointer only with a status to tell.
        var iconArea = part(icon(panel), function(c) { return c.hoverEnabled !== undefined && c.cursorShape !== undefined })
        compare(iconArea.enabled, data.tip !== "")
        if (data.tip !== "") {
            mouseMove(icon(panel), 89, 96)
            var tip = tooltipOf(panel, icon(panel))
            tryVerify(function() { return tip.visible }, 9000)
            compare(tip.context, data.tip)
        }
    }

    function test_roles_data() {
        return [
            { tag: "you", record: 0, outside: false, orange: false, label: "You", line: "Savings" },
            { tag: "pool", record: 0, outside: false, orange: false, pool: true, label: "Pool", line: "Savings" },
            { tag: "recipient", record: 0, outside: true, orange: false, label: "Recipient", line: "Savings" },
            { tag: "sender", record: 0, outside: true, orange: true, label: "Sender", line: "Savings" },
            { tag: "contract", record: KtInfo.TT_Unknown, outside: true, orange: false, label: "Contract", line: "Contract address" },
            { tag: "contract, own receiving panel", record: KtInfo.TT_Unknown, outside: false, orange: false, label: "You", line: "Contract address" },
            { tag: "contract, sending panel", record: KtInfo.TT_Unknown, outside: true, orange: true, label: "Contract", line: "Savings" },
            { tag: "exchange ticker", record: KtInfo.TT_Unknown, outside: true, orange: false, ticker: "ETH", label: "ETH", line: "Contract address" }
        ]
    }

    function test_roles(data) {
        var h = makeHost({ "record": { "status": KtInfo.TS_Finished, "transactionType": data.record } })
        var panel = h.other
        panel.isOutside = data.outside
        panel.isOrangeBox = data.orange
        panel.userData = "Savings"
        if (data.pool)
            panel.destType = TransactionDetailsPerson.DestinationTypeE.Pool
        if (data.ticker)
            panel.exchangeCurrency = data.ticker
        compare(label(panel).text, data.label)
        compare(walletLine(panel).text, data.line)
    }

    function test_geometry() {
        var h = makeHost()
        var panel = h.sender
        compare(panel.width, 278)
        compare(panel.maxRadius, 50)
        compare(icon(panel).width, 178)
        compare(icon(panel).height, 193)
        compare(panel.height, icon(panel).height + label(panel).height + 45 + panel.descriptionHeight - 50)
        // The host gives both boxes the taller natural height.
        h.other.isExchange = true
        h.record = { "status": KtInfo.TS_Finished, "transactionType": 0,
                     "exchangeInfo": { "status": KtInfo.ETS_Finished, "payinTxId": "a1", "payoutTxId": "b2" } }
        // (The column lays its rows out before the next frame.)
        tryVerify(function() { return h.other.descriptionImplicitHeight > h.sender.descriptionImplicitHeight }, 9000)
        compare(h.sender.descriptionHeight, h.other.descriptionImplicitHeight)
        compare(h.other.descriptionHeight, h.other.descriptionImplicitHeight)
    }

    function test_copyAddress() {
        var h = makeHost()
        var panel = h.other
        panel.address = ownBtc
        var copy = copyIcon(panel)
        var text = addressText(panel)
        var copyTip = tooltipOf(panel, copy)
        var textTip = tooltipOf(panel, text)
        compare(text.text, ownBtc)
        mouseMove(text, 5, 5)
        tryVerify(function() { return textTip.visible }, 9000)
        compare(textTip.context, "COPY ADDRESS")
        compare(copyTip.context, "COPY ADDRESS")
        // (The icon's click area reports the click: under the test the row's items may still share
        // their place, the text's area over the icon.)
        var iconArea = part(copy, function(c) { return c.containsMouse !== undefined })
        iconArea.clicked(null)
        compare(copyTip.context, "COPIED!")
        tryCompare(KtApplication, "clipboard", ownBtc, 9000)
        compare(desktopPeers.readClipboard(), ownBtc)
        // The next hover change says it again.
        mouseMove(screens.window.contentItem, 1, 1)
        mouseMove(copy, 10, 10)
        mouseMove(text, 5, 5)
        tryVerify(function() { return textTip.visible }, 9000)
        compare(textTip.context, "COPY ADDRESS")
        desktopPeers.writeClipboard("something of the user's")
        tryCompare(KtApplication, "clipboard", "something of the user's", 15000)
        mouseClick(text, 5, 5)
        compare(textTip.context, "COPIED!")
        tryCompare(KtApplication, "clipboard", ownBtc, 9000)
        // An empty address copies nothing over the user's clipboard, and says it copied nothing.
        desktopPeers.writeClipboard("kept")
        tryCompare(KtApplication, "clipboard", "kept", 15000)
        panel.address = ""
        compare(text.text, "")
        copyTip.context = "COPY ADDRESS"
        iconArea.clicked(null)
        compare(copyTip.context, "COPY ADDRESS")
        wait(300)
        compare(desktopPeers.readClipboard(), "kept")
    }

    function test_flaggedAddress() {
        var flagged = Globals.flaggedAddresses[0]
        verify(flagged !== undefined && flagged !== "")
        var h = makeHost()
        var panel = h.other
        panel.isOutside = true
        panel.address = flagged
        desktopPeers.writeClipboard("before")
        tryCompare(KtApplication, "clipboard", "before", 15000)
        var confirm = Globals.popups["confirm"]
        // Confirmed after the 3 s count: the warning and the address.
        mouseClick(addressText(panel), 5, 5)
        tryVerify(function() { return confirm.state === "Shown" && confirm.titleText === "WARNING" }, 15000)
        var started = Date.now()
        compare(tooltipOf(panel, addressText(panel)).context, "COPIED!")
        compare(confirm.bodyText, "You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!")
        compare(confirm.timedConfirm, true)
        var ok = UT.find(confirm, function(c) { return UT.typeName(c) === "PopupStandardButton" && c.btnText === confirm.okButtonText })
        verify(ok)
        tryVerify(function() { return Globals.allowAnyKtButtons }, 9000)
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            wait(300)
            UT.shot(testCase, screens.window, "flagged-warning-" + themes[i])
        }
        mouseClick(ok)
        wait(200)
        if (Date.now() - started < 2500) {
            verify(confirm.state === "Shown", "the confirm waits for its count")
            compare(desktopPeers.readClipboard(), "before")
        }
        tryVerify(function() {
            mouseClick(ok)
            return confirm.state !== "Shown"
        }, 8000)
        verify(Date.now() - started >= 2500, "the confirm waited for its count")
        tryCompare(KtApplication, "clipboard",
                   "THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: " + flagged, 3000)
        compare(desktopPeers.readClipboard(), "THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: " + flagged)
        tryVerify(function() { return !Globals.popupActive }, 15000)
        // Cancelled: nothing copied, yet the tooltip says it was.
        desktopPeers.writeClipboard("before")
        tryCompare(KtApplication, "clipboard", "before", 15000)
        part(copyIcon(panel), function(c) { return c.containsMouse !== undefined }).clicked(null)
        tryVerify(function() { return confirm.state === "Shown" && confirm.titleText === "WARNING" }, 15000)
        compare(tooltipOf(panel, copyIcon(panel)).context, "COPIED!")
        tryVerify(function() { return Globals.allowAnyKtButtons }, 9000)
        confirm.actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 15000)
        compare(desktopPeers.readClipboard(), "before")
    }

    function test_ownNames() {
        var h = makeHost()
        var panel = h.sender
        // Fifty characters stand whole; 51 lose their middle.
        Globals.selectedWalletType = KtInfo.WT_ethereum
        panel.address = ownEth
        compare(panel.domain, name50)
        verify(domainLine(panel).visible)
        Globals.selectedWalletType = KtInfo.WT_bitCoin
        panel.address = ownBtc
        compare(panel.domain, name51.substring(0, 25) + "..." + name51.substring(26))
        // Not while delegating, nor for an address that is no wallet of the user, nor with lookups off.
        // The hidden line takes no room (the rows are laid out as a frame is drawn).
        var column = domainLine(panel).parent
        grabImage(h)
        var shownHeight = column.height
        h.delegating = true
        compare(panel.domain, "")
        verify(!domainLine(panel).visible)
        grabImage(h)
        compare(column.height, shownHeight - domainLine(panel).height - column.spacing)
        h.delegating = false
        compare(panel.domain.length, 53)
        panel.address = "bc1qxy2kgdygjrsqtzq2n0yrf2493p83kkfjhx0wlh"
        compare(panel.domain, "")
        panel.address = ownBtc
        AppSettings.addressDomainLookup = false
        compare(panel.domain, "")
        verify(!domainLine(panel).visible)
    }

    function test_foreignName_data() {
        return [
            { tag: "found", status: 200, answer: "name", shown: "vault.eth" },
            { tag: "several", status: 200, answer: "two", shown: "first.eth" },
            { tag: "server error", status: 500, answer: "", shown: "" },
            { tag: "empty list", status: 200, answer: "empty", shown: "" },
            { tag: "another address", status: 200, answer: "other", shown: "" }
        ]
    }

    function test_foreignName(data) {
        Globals.selectedWalletType = KtInfo.WT_ethereum
        // A fresh address each time, so that no earlier answer stands for it.
        var hex = ("" + (Date.now() % 100000000)).padStart(8, "0") + "c".repeat(32)
        var address = "0x" + hex
        var body = "busy"
        if (data.answer === "name")
            body = backend.envelope(JSON.stringify([{ "name": "vault.eth", "address": address, "provider": "ENS____1" }]))
        else if (data.answer === "two")
            body = backend.envelope(JSON.stringify([{ "name": "first.eth", "address": address, "provider": "ENS____1" },
                                                    { "name": "second.crypto", "address": address, "provider": "UNSTDOM1" }]))
        else if (data.answer === "empty")
            body = backend.envelope("[]")
        else if (data.answer === "other")
            body = backend.envelope(JSON.stringify([{ "name": "stranger.eth", "address": "0x" + "d".repeat(40), "provider": "ENS____1" }]))
        backend.route("blockChain/CRYPTO/resolveAddress", data.status, body, hex)
        var before = backend.requests("resolveAddress")
        var spy = createTemporaryObject(spyComponent, testCase)
        var h = makeHost()
        var panel = h.other
        panel.isOutside = true
        panel.address = address
        tryVerify(function() { return backend.requests("resolveAddress") > before }, 20000, "asked")
        var asked = backend.bodies("resolveAddress")
        var last = asked[asked.length - 1]
        verify(last.indexOf(hex) >= 0, last)
        verify(last.indexOf("0x" + hex) < 0, "asked without 0x: " + last)
        tryVerify(function() { return spy.count > 0 }, 20000, "answered")
        wait(200)
        compare(panel.domain, data.shown)
        compare(domainLine(panel).visible, data.shown !== "")
        if (data.shown !== "") {
            // The answer stays until an input changes; then the line is computed again.
            AppSettings.addressDomainLookup = false
            compare(panel.domain, "")
            verify(!domainLine(panel).visible)
        }
    }

    Component { id: spyComponent; SignalSpy { target: KtWallets; signalName: "addressResolved" } }

    function test_lookupOffAsksNothing() {
        Globals.selectedWalletType = KtInfo.WT_ethereum
        AppSettings.addressDomainLookup = false
        var asked = function() {
            return backend.bodies("resolveAddress").filter(function(b) { return b.indexOf("e".repeat(40)) >= 0
                                                                                 || b.indexOf("f".repeat(40)) >= 0 }).length
        }
        var before = asked()
        var h = makeHost()
        h.other.isOutside = true
        h.other.address = "0x" + "e".repeat(40)
        h.sender.address = ownEth
        wait(1500)
        compare(asked(), before)
        compare(h.other.domain, "")
        compare(h.sender.domain, "")
        verify(!domainLine(h.other).visible)
        // Hidden panels ask nothing either.
        h.other.visible = false
        h.sender.visible = false
        AppSettings.addressDomainLookup = true
        h.other.address = "0x" + "f".repeat(40)
        wait(1500)
        compare(asked(), before)
        // Shown again, it asks.
        h.other.visible = true
        tryVerify(function() { return asked() === before + 1 }, 20000, "asked once shown")
    }

    function test_screenshots_data() {
        return [
            { tag: "sent", sent: true, record: { "status": KtInfo.TS_Finished, "transactionType": 0 }, right: "Recipient" },
            { tag: "pending", sent: false, record: { "status": KtInfo.TS_Pending, "transactionType": 0 }, right: "Sender" },
            { tag: "rejected", sent: true, record: { "status": KtInfo.TS_Rejected, "transactionType": 0 }, right: "Recipient" },
            { tag: "contract", sent: true, record: { "status": KtInfo.TS_Finished, "transactionType": KtInfo.TT_Unknown }, right: "Contract" },
            { tag: "exchange", sent: true, exchange: true, record: { "status": KtInfo.TS_Pending, "transactionType": KtInfo.TT_Exchange,
                "exchangeInfo": { "status": KtInfo.ETS_Exchanging, "payinTxId": "5f2b9c0d7e1a4b3c8d6e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b1c",
                                  "payoutTxId": "0x9a8b7c6d5e4f3a2b1c0d9e8f7a6b5c4d3e2f1a0b9c8d7e6f5a4b3c2d1e0f9a8b" } }, right: "ETH" }
        ]
    }

    function test_screenshots(data) {
        Globals.selectedWalletType = KtInfo.WT_bitCoin
        var h = makeHost({ "trxSent": data.sent, "record": data.record })
        var own = h.sender
        h.sender.address = ownBtc
        h.sender.userData = "Savings"
        h.sender.isOutside = false
        h.other.address = "bc1qxy2kgdygjrsqtzq2n0yrf2493p83kkfjhx0wlh"
        h.other.isOutside = true
        if (data.exchange) {
            h.sender.isExchange = true
            h.other.isExchange = true
            h.sender.exchangeCurrency = "BTC"
            h.other.exchangeCurrency = "ETH"
        }
        compare(label(h.other).text, data.right)
        compare(label(own).text, data.exchange ? "BTC" : "You")
        compare(own.domain, name51.substring(0, 25) + "..." + name51.substring(26))
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            tryVerify(function() { return icon(h.sender).status === Image.Ready && icon(h.other).status === Image.Ready
                                   && copyIcon(h.other).status === Image.Ready }, 5000, "icons drawn")
            wait(300)
            var image = grabImage(h)
            image.save(ktTest.screenshotPath("panels-" + data.tag + "-" + themes[i]))
            // Each status icon is drawn in its colour: a point on the ring's left side.
            var panels = [h.sender, h.other]
            for (var k = 0; k < panels.length; ++k) {
                var ic = icon(panels[k])
                var source = String(ic.source)
                var wanted = source.substring(source.indexOf("#") + 1)
                var p = ic.mapToItem(h, 9, 89)
                var got = image.pixel(Math.round(p.x), Math.round(p.y))
                verify(near(got, wanted), data.tag + " " + themes[i] + ": " + got + " for " + wanted)
            }
        }
    }
}
