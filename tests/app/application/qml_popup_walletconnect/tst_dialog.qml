import QtQuick
import QtTest
import com.halvern.kettara

// The WalletConnect dialog's own rules over the real facade: the rows of every connection and site
// state the engine may report (reported here as the facade would), the pairing-link field (typed
// key by key, a used and a refused link, other text, the length limit, the clipboard, QR codes in
// the camera's frames), the proposal's permission list (a wallet type both required and optional,
// a second proposal, the required-wallet messages, the version-1 one-currency rule), the site
// warning before wallets are exposed, and screenshots of its states in both themes.
WalletConnectCase {
    id: testCase
    name: "WalletConnectDialog"

    function initTestCase() { setUpDevice() }
    function cleanupTestCase() { restoreTheme() }
    function init() { reset() }
    function cleanup() { reset() }

    function cameraArea() { return findChild(dialog, "camLoader").item }

    function test_connectionStates_data() {
        return [
            { tag: "0 Disconnected", state: 0, word: "Disconnected", closable: true, camera: true, connected: false, faze: "A", area: false },
            { tag: "1 StartConnecting", state: 1, word: "Connecting", closable: false, camera: false, connected: false, faze: "", area: false },
            { tag: "2 Handshake", state: 2, word: "Connecting", closable: false, camera: false, connected: false, faze: "", area: false },
            { tag: "3 Approving", state: 3, word: "Approving", closable: false, camera: false, connected: false, faze: "", area: true },
            { tag: "4 Connected", state: 4, word: "Connected", closable: false, camera: false, connected: true, faze: "", area: false },
            { tag: "7 unknown", state: 7, word: "Unknown", closable: true, camera: true, connected: false, faze: "", area: false }
        ]
    }

    function test_connectionStates(data) {
        openDialog()
        tryVerify(function() { return findChild(dialog, "camLoader").active }, 5000)
        field().value = "some text"
        compare(field().value, "some text")
        KtWalletConnect.connectionStateChanged(data.state)
        compare(dialog.connectionStatus, data.word)
        compare(dialog.connectionStatusTranslated, data.word)
        verify(findChild(dialog, "connStatus").text.indexOf(data.word) > 0)
        compare(field().value, "")
        compare(dialog.closable, data.closable)
        compare(findChild(dialog, "camLoader").active, data.camera)
        compare(Globals.wcConnected, data.connected)
        compare(findChild(dialog, "connectButton").faze, data.faze)
        compare(findChild(dialog, "permitWalletSelectArea").visible, data.area)
        compare(field().visible, data.word === "Disconnected")
        compare(button("cancelButton").visible, data.word !== "Connected")
        compare(button("connectButton").btnDisabled, data.word === "Disconnected")
        compare(trays.length, data.state === 3 ? 1 : 0)
    }

    function test_siteStates_data() {
        return [
            { tag: "0 Checking", state: 0, text: "Checking", colour: Colors.textlowkey },
            { tag: "1 matched", state: 1, text: "Verified - Domain matched", colour: Colors.green },
            { tag: "2 unverified", state: 2, text: "Unverified", colour: Colors.yellow },
            { tag: "3 mismatch", state: 3, text: "WARNING - Domain mismatch!!!", colour: Colors.red },
            { tag: "4 malicious", state: 4, text: "WARNING - Known malicious!!!", colour: Colors.red },
            { tag: "5 network", state: 5, text: "Network error", colour: Colors.textlowkey },
            { tag: "9 other", state: 9, text: "Unverified", colour: Colors.yellow }
        ]
    }

    function test_siteStates(data) {
        openDialog()
        var line = findChild(dialog, "siteStatusLine")
        KtWalletConnect.connectionStateChanged(KtInfo.WC_ApproveConnecting)
        verify(!line.visible)
        KtWalletConnect.siteCheckState(KtInfo.WCSS_Unverified, "https://app.example")
        KtWalletConnect.siteCheckState(data.state, "https://app.example")
        compare(dialog.siteStatusEnum, data.state)
        compare(dialog.siteStatus, data.text)
        verify(Qt.colorEqual(dialog.siteStatusColor, data.colour))
        verify(line.visible)
        verify(line.text.indexOf(String(data.colour).substring(0, 7)) > 0)
        // A disconnection empties it and hides the row again.
        KtWalletConnect.connectionStateChanged(KtInfo.WC_Disconnected)
        compare(dialog.siteStatus, "")
        compare(dialog.siteStatusEnum, -1)
        verify(!line.visible)
    }

    function test_typedKeyByKeyConnectsAtTheFirstValidText() {
        var link = v2Link()
        var first = -1
        for (var n = 1; n <= link.length && first < 0; ++n) {
            if (KtWalletConnect.addressValid(link.substring(0, n)))
                first = n
        }
        verify(first > 0)
        // Typed up to the last key before the link is valid: nothing starts.
        openDialog()
        field().value = link.substring(0, first - 1)
        compare(states.count, 0)
        compare(field().value, link.substring(0, first - 1))
        // The next key connects at once; the rest of the link is not needed.
        findChild(field(), "inputArea").forceFocus()
        keyClick(Qt.Key_End)
        keyClick(link.charAt(first - 1))
        tryVerify(function() { return states.count > 0 }, 5000)
        compare(states.signalArguments[0][0], KtInfo.WC_StartConnecting)
        compare(dialog.connectionStatus, "Connecting")
        verify(!field().visible)
        compare(KtWalletConnect.protocolVersion(), 2)
        compare(dialog.globalError, "")
    }

    function test_fieldRules_data() {
        return [
            { tag: "other text stays", text: "https://app.example/?wc", kept: true, error: "" },
            { tag: "almost a link stays", text: "wc:abc@2?relay-protocol=irn", kept: true, error: "" },
            { tag: "a used link", used: true, kept: false,
              error: "ERROR: This URL is expired or invalid! \nRefresh your client app, to get new URL (QR code)!" },
            { tag: "a refused link", refusingRelay: true, kept: false, remembered: true,
              error: "Can't connect to WalletConnect, wrong or expired URL!" }
        ]
    }

    function test_fieldRules(data) {
        var text = data.text !== undefined ? data.text : v2Link()
        if (data.used)
            Globals.wcURL = text
        if (data.refusingRelay)
            useRelay("ws://relay.example.com")
        openDialog()
        field().value = text
        wait(100)
        compare(field().value, data.kept ? text : "")
        compare(dialog.globalError, data.error)
        compare(states.count, 0)
        compare(dialog.connectionStatus, "Disconnected")
        if (data.remembered) {
            compare(Globals.wcURL, text)
            // The same link again is refused as expired, without asking the facade.
            useRelay(wcPeers.relayUrl())
            field().value = text
            compare(field().value, "")
            verify(dialog.globalError.indexOf("expired or invalid") > 0)
            compare(states.count, 0)
        }
    }

    function test_noCharacterPast512() {
        openDialog()
        var text = "x".repeat(511)
        field().value = text
        var input = findChild(field(), "inputArea")
        input.forceFocus()
        keyClick(Qt.Key_End)
        keyClick("y")
        keyClick("z")
        compare(field().value.length, 512)
        compare(field().value, text + "y")
    }

    function test_clipboardLinkUsedOnce() {
        var link = v2Link()
        openDialog()
        KtApplication.clipboard = "not a link"
        wait(100)
        compare(states.count, 0)
        KtApplication.clipboard = link
        tryVerify(function() { return states.count > 0 }, 5000)
        compare(Globals.wcURL, link)
        compare(dialog.connectionStatus, "Connecting")
        button("cancelButton").clicked()
        tryVerify(function() { return KtWalletConnect.connectionState === KtInfo.WC_Disconnected }, 10000)
        tryVerify(function() { return !dialog.visible }, 5000)
        openDialog()
        tryCompare(dialog, "connectionStatus", "Disconnected", 5000)
        states.clear()
        // Copied again: the field takes it as the link already used.
        KtApplication.clipboard = ""
        KtApplication.clipboard = link
        wait(200)
        compare(states.count, 0)
        verify(dialog.globalError.indexOf("expired or invalid") > 0)
        // While the dialog is hidden the clipboard is not looked at.
        dialog.hide(undefined, true)
        tryVerify(function() { return !dialog.visible }, 5000)
        KtApplication.clipboard = v2Link()
        wait(200)
        compare(states.count, 0)
    }

    // The top and bottom of an item of the dialog in the card's coordinates.
    function span(item) {
        var top = item.mapToItem(dialog.contentRect, 0, 0).y
        return { "top": top, "bottom": top + item.height }
    }

    // The camera area made while its row is not on screen: by a disconnection while the dialog is
    // hidden, by the end of the show before the frame has put the dialog on screen, or by the
    // dialog shown again while connected (Disconnect then brings the row). Once the row shows, the
    // no-camera note takes its room: it lies above the link field, the field above the footer,
    // all inside the card.
    function test_cameraAreaMadeOffScreen_data() {
        return [
            { tag: "disconnection while hidden", how: "disconnection" },
            { tag: "fully shown before on screen", how: "fullyShown" },
            { tag: "shown again while connected, then Disconnect", how: "connected" }
        ]
    }

    function test_cameraAreaMadeOffScreen(data) {
        var loader = findChild(dialog, "camLoader")
        loader.active = false
        verify(!dialog.visible)
        if (data.how === "disconnection")
            KtWalletConnect.connectionStateChanged(KtInfo.WC_Disconnected)
        else if (data.how === "fullyShown")
            dialog.fullyShown()
        if (data.how === "connected") {
            openDialog()
            KtWalletConnect.connectionStateChanged(KtInfo.WC_Connected)
            verify(!loader.active)
            dialog.hide(undefined, true)
            tryVerify(function() { return !dialog.visible }, 5000)
            openDialog()
            verify(!loader.visible)
            verify(loader.item !== null)
            button("connectButton").clicked()
            compare(dialog.connectionStatus, "Disconnected")
        } else {
            verify(loader.item !== null)
            openDialog()
        }
        verify(quickFrames.next(testCase))
        var note = findChild(dialog, "cameraContainer")
        verify(note.visible)
        verify(note.height > 50)
        compare(loader.height, loader.item.height)
        verify(loader.height >= note.height)
        var noteSpan = span(note)
        var fieldSpan = span(field())
        var footerSpan = span(findChild(dialog, "footerContainer"))
        verify(noteSpan.bottom <= fieldSpan.top, "note " + JSON.stringify(noteSpan) + " over field " + JSON.stringify(fieldSpan))
        verify(fieldSpan.bottom <= footerSpan.top, "field " + JSON.stringify(fieldSpan) + " over footer " + JSON.stringify(footerSpan))
        verify(footerSpan.bottom <= dialog.contentRect.height, "footer " + JSON.stringify(footerSpan) + " out of the card")
        // A click at the middle of the field, where it is seen, takes the keys there.
        mouseClick(testCase, field().mapToItem(testCase, field().width / 2, 0).x,
                   field().mapToItem(testCase, 0, field().height / 2).y)
        keyClick("w")
        compare(field().value, "w")
    }

    function test_qrFrames() {
        openDialog()
        tryVerify(function() { return cameraArea() !== null && cameraArea().output.videoSink !== null }, 5000)
        verify(findChild(dialog, "noCameraText").visible)
        var sink = cameraArea().output.videoSink
        verify(qrParts.showTextOnSink(sink, "https://app.example/not-a-link"))
        verify(qrParts.showTextOnSink(sink, "wc:abc@2?relay-protocol=irn"))
        wait(1500)
        compare(states.count, 0)
        compare(field().value, "")
        verify(qrParts.showTextOnSink(sink, v2Link()))
        tryVerify(function() { return states.count > 0 }, 10000)
        compare(dialog.connectionStatus, "Connecting")
        // Connecting stops the camera.
        compare(findChild(dialog, "camLoader").active, false)
    }

    function test_linkOfTheOpener() {
        var link = v2Link()
        openDialog({ "info": "", "id": "WC", "url": link })
        tryVerify(function() { return states.count > 0 }, 5000)
        compare(dialog.query.url, undefined)
        compare(dialog.connectionStatus, "Connecting")
    }

    // A proposal as the facade hands it over.
    function propose(id, required, optional) {
        var ns = function(list) {
            if (list.length === 0)
                return {}
            var entries = []
            for (var i = 0; i < list.length; ++i)
                entries.push({ "currency": list[i], "wallets": [] })
            return { "eip155": { "wallets": entries, "methods": ["personal_sign"], "events": ["chainChanged"] } }
        }
        KtWalletConnect.connectionStateChanged(KtInfo.WC_ApproveConnecting)
        KtWalletConnect.sessionProposeRequest(id, "topic-" + id, "Example dApp", "https://app.example",
                                              ["https://app.example/icon.png"], ns(required), ns(optional))
    }

    function test_requiredAndOptionalOneSwitch() {
        openDialog()
        propose(11, [KtInfo.WT_ethereum], [KtInfo.WT_ethereum])
        compare(dialog.sessionId, 11)
        compare(dialog.topic, "topic-11")
        compare(dialog.closable, false)
        compare(button("connectButton").btnText, "Continue")
        compare(dialog.permitedWallets, [{ "currency": KtInfo.WT_ethereum, "wallets": [] },
                                         { "currency": KtInfo.WT_ethereum, "wallets": [] }])
        compare(dialog.requiredCurrencies, [KtInfo.WT_ethereum])
        tryVerify(function() { return walletSwitch(etherAddress) !== null }, 5000)
        // Only the requested type is listed.
        compare(findChild(dialog, "walletRow_" + bitcoinAddress), null)
        var sw = walletSwitch(etherAddress)
        verify(!sw.checked)
        sw.checked = true
        compare(dialog.permitedWallets[0].wallets, [etherAddress])
        compare(dialog.permitedWallets[1].wallets, [etherAddress])
        sw.checked = false
        compare(dialog.permitedWallets[0].wallets, [])
        compare(dialog.permitedWallets[1].wallets, [])
        // Continue without a wallet: the message, nothing sent.
        button("connectButton").clicked()
        compare(dialog.globalError, "You must select at least one wallet for Ethereum!")
        compare(button("connectButton").faze, "C")
        verify(findChild(dialog, "warning").visible)
        sw.checked = true
        button("connectButton").clicked()
        compare(dialog.globalError, "")
        compare(button("connectButton").faze, "D")
        compare(dialog.requiredNS.eip155.wallets[0].wallets, [etherAddress])
        compare(dialog.optionalNS.eip155.wallets[0].wallets, [etherAddress])
        compare(dialog.requiredNS.eip155.methods, ["personal_sign"])
        compare(button("connectButton").btnText, "Disconnect")
        // With the approval sent the button disconnects.
        button("connectButton").clicked()
        compare(dialog.connectionStatus, "Disconnected")
        compare(dialog.closable, true)
    }

    function test_secondProposalAppends() {
        openDialog()
        propose(21, [KtInfo.WT_ethereum], [])
        propose(22, [KtInfo.WT_bitCoin], [KtInfo.WT_ethereum])
        compare(dialog.sessionId, 22)
        compare(dialog.permitedWallets.length, 3)
        compare(dialog.requiredCurrencies, [KtInfo.WT_bitCoin])
        tryVerify(function() { return walletSwitch(bitcoinAddress) !== null && walletSwitch(etherAddress) !== null }, 5000)
        compare(findChild(dialog, "filteredWallets").rowCount(), 2)
    }

    function test_checkRequiredWallets_data() {
        return [
            { tag: "no list", list: undefined, required: [], ok: false, error: "You must select at least one wallet for each required currency!" },
            { tag: "empty list", list: [], required: [KtInfo.WT_ethereum], ok: false, error: "You must select at least one wallet for each required currency!" },
            { tag: "required without wallet", list: [{ "currency": KtInfo.WT_ethereum, "wallets": [] }], required: [KtInfo.WT_ethereum],
              ok: false, error: "You must select at least one wallet for Ethereum!" },
            { tag: "second required without wallet",
              list: [{ "currency": KtInfo.WT_ethereum, "wallets": ["a"] }, { "currency": String(KtInfo.WT_bitCoin), "wallets": [] }],
              required: [KtInfo.WT_ethereum, KtInfo.WT_bitCoin], ok: false, error: "You must select at least one wallet for Bitcoin!" },
            { tag: "required type with no entry passes", list: [{ "currency": KtInfo.WT_ethereum, "wallets": ["a"] }],
              required: [KtInfo.WT_ethereum, KtInfo.WT_bitCoin], ok: true, error: "" },
            { tag: "optional without wallet passes", list: [{ "currency": KtInfo.WT_ethereum, "wallets": ["a"] }, { "currency": KtInfo.WT_bitCoin, "wallets": [] }],
              required: [KtInfo.WT_ethereum], ok: true, error: "" }
        ]
    }

    function test_checkRequiredWallets(data) {
        dialog.globalError = "earlier"
        dialog.requiredCurrencies = data.required
        compare(findChild(dialog, "signalHandlerContainer").checkRequiredWallets(data.list), data.ok)
        compare(dialog.globalError, data.error)
    }

    function test_versionOneOneCurrency() {
        openDialog()
        field().value = v1Link()
        tryVerify(function() { return states.count > 0 }, 5000)
        compare(KtWalletConnect.protocolVersion(), 1)
        tryVerify(function() { return KtWalletConnect.connectionState === KtInfo.WC_Disconnected }, 10000)
        propose(31, [KtInfo.WT_ethereum, KtInfo.WT_bitCoin], [])
        tryVerify(function() { return walletSwitch(bitcoinAddress) !== null && walletSwitch(etherAddress) !== null }, 5000)
        var ether = walletSwitch(etherAddress)
        var bitcoin = walletSwitch(bitcoinAddress)
        ether.checked = true
        compare(dialog.selectedCurrencyWC1, KtInfo.WT_ethereum)
        verify(ether.enabled)
        verify(!bitcoin.enabled)
        // A click on the address of a locked row changes nothing.
        findChild(dialog, "walletRow_" + bitcoinAddress).toggle()
        verify(!bitcoin.checked)
        // Two required types can never both be on.
        button("connectButton").clicked()
        compare(dialog.globalError, "You must select at least one wallet for Bitcoin!")
        ether.checked = false
        compare(dialog.selectedCurrencyWC1, -1)
        verify(bitcoin.enabled)
        findChild(dialog, "walletRow_" + bitcoinAddress).toggle()
        verify(bitcoin.checked)
        verify(!ether.enabled)
    }

    function test_versionTwoAllSwitchesEnabled() {
        openDialog()
        field().value = v2Link()
        tryVerify(function() { return states.count > 0 }, 5000)
        compare(KtWalletConnect.protocolVersion(), 2)
        propose(41, [KtInfo.WT_ethereum], [KtInfo.WT_bitCoin])
        tryVerify(function() { return walletSwitch(bitcoinAddress) !== null && walletSwitch(etherAddress) !== null }, 5000)
        walletSwitch(etherAddress).checked = true
        verify(walletSwitch(bitcoinAddress).enabled)
        walletSwitch(bitcoinAddress).checked = true
        compare(dialog.permitedWallets, [{ "currency": KtInfo.WT_ethereum, "wallets": [etherAddress] },
                                         { "currency": KtInfo.WT_bitCoin, "wallets": [bitcoinAddress] }])
    }

    function test_siteWarning_data() {
        return [
            { tag: "mismatch, Cancel", state: KtInfo.WCSS_DomainMismatched, confirm: false },
            { tag: "malicious, Confirm", state: KtInfo.WCSS_KnownMalicious, confirm: true },
            { tag: "still checking, Cancel", state: KtInfo.WCSS_Checking, confirm: false },
            { tag: "still checking, Confirm", state: KtInfo.WCSS_Checking, confirm: true }
        ]
    }

    function test_siteWarning(data) {
        openDialog()
        propose(51, [KtInfo.WT_ethereum], [])
        KtWalletConnect.siteCheckState(data.state, "https://app.example")
        tryVerify(function() { return walletSwitch(etherAddress) !== null }, 5000)
        walletSwitch(etherAddress).checked = true
        button("connectButton").clicked()
        settled(confirmPopup)
        verify(!dialog.visible)
        compare(confirmPopup.titleText, "Warning")
        compare(confirmPopup.bodyText, "Site check returned " + dialog.siteStatus + "<br>Are you sure you want to proceed?")
        verify(confirmPopup.timedConfirm)
        if (data.confirm) {
            confirmPopup.actionConfirm()
            settled(dialog)
            compare(button("connectButton").faze, "D")
            compare(dialog.requiredNS.eip155.wallets[0].wallets, [etherAddress])
        } else {
            confirmPopup.actionCancel()
            settled(dialog)
            compare(dialog.connectionStatus, "Disconnected")
            compare(button("connectButton").faze, "C")
            compare(dialog.closable, true)
        }
    }

    function test_unflaggedSiteNeedsNoWarning_data() {
        return [
            { tag: "matched", state: KtInfo.WCSS_DomainMatched },
            { tag: "unverified", state: KtInfo.WCSS_Unverified },
            { tag: "network error", state: KtInfo.WCSS_NetworkError }
        ]
    }

    function test_unflaggedSiteNeedsNoWarning(data) {
        openDialog()
        propose(52, [KtInfo.WT_ethereum], [])
        KtWalletConnect.siteCheckState(data.state, "https://app.example")
        tryVerify(function() { return walletSwitch(etherAddress) !== null }, 5000)
        walletSwitch(etherAddress).checked = true
        button("connectButton").clicked()
        compare(button("connectButton").faze, "D")
        verify(confirmPopup.state !== "Shown")
    }

    function test_closeWhileApprovingEndsIt() {
        var closed = []
        Globals.popupGeneric("walletConnect", {
            "closable": true, "query": { "info": "", "id": "WC" },
            "closeCallback": function() { closed.push("close") }
        })
        settled(dialog)
        field().value = v2Link()
        tryVerify(function() { return states.count > 0 }, 5000)
        propose(61, [KtInfo.WT_ethereum], [])
        button("cancelButton").clicked()
        tryVerify(function() { return !dialog.visible }, 5000)
        tryVerify(function() { return KtWalletConnect.connectionState === KtInfo.WC_Disconnected }, 10000)
        compare(closed, [])
    }

    function test_viewOnlyRefuses() {
        Globals.isViewOnlyMode = true
        Globals.popupGeneric("walletConnect", { "closable": true, "query": { "info": "", "id": "WC" } })
        settled(alertPopup)
        Globals.isViewOnlyMode = false
        compare(alertPopup.titleText, "ERROR")
        compare(alertPopup.bodyText, "This function is not available in View only mode!")
        verify(!dialog.visible)
    }

    function test_walletLineAndSiteTexts() {
        openDialog({ "info": "", "id": "WC", "publicAddress": etherAddress })
        var line = findChild(dialog, "addressFrom")
        verify(line.visible)
        verify(line.height > 0)
        verify(line.text.indexOf(Globals.decorateAddress(etherAddress)) > 0)
        // Site name and URL are plain text: markup in them is shown as written.
        KtWalletConnect.connectionStateChanged(KtInfo.WC_ApproveConnecting)
        KtWalletConnect.sessionProposeRequest(71, "t", "<b>Bold</b> dApp", "https://app.example/<i>x</i>", [], {}, {})
        compare(findChild(dialog, "siteName").textFormat, Text.PlainText)
        compare(findChild(dialog, "siteName").text, "<b>Bold</b> dApp")
        compare(findChild(dialog, "siteUrl").textFormat, Text.PlainText)
        dialog.hide(undefined, true)
        tryVerify(function() { return !dialog.visible }, 5000)
        KtWalletConnect.connectionStateChanged(KtInfo.WC_Disconnected)
        openDialog()
        verify(!findChild(dialog, "addressFrom").visible)
        // The hidden line takes no room: its column is as tall as its shown rows.
        var column = findChild(dialog, "col1")
        var shown = 0
        var rows = 0
        for (var i = 0; i < column.children.length; ++i) {
            var child = column.children[i]
            if (child.visible && child.height > 0 && child.width > 0) {
                shown += child.height
                ++rows
            }
        }
        compare(column.height, shown + column.spacing * Math.max(0, rows - 1))
    }

    // A broadcast the facade made for a send-after request: its result alert, whose button brings
    // the dialog back, not closable and without the old warning.
    function test_broadcastResult_data() {
        return [
            { tag: "sent", err: KtInfo.EC_NO_ERROR, title: "SUCCESS", body: "Transaction generated successfully!" },
            { tag: "failed", err: KtInfo.EC_WRONG_PARAMETER_VALUE, title: "Error",
              body: Globals.parseError(KtInfo.EC_WRONG_PARAMETER_VALUE, "onTransactionSent") }
        ]
    }

    function test_broadcastResult(data) {
        openDialog()
        dialog.globalError = "an older warning"
        KtWalletConnect.transactionSent(data.err, KtInfo.WT_ethereum, "aa")
        settled(alertPopup)
        verify(!dialog.visible)
        compare(alertPopup.titleText, data.title)
        compare(alertPopup.bodyText, data.body)
        compare(dialog.globalError, "")
        alertPopup.actionConfirm()
        settled(dialog)
        compare(dialog.closable, false)
        compare(dialog.query.error, "")
    }

    function test_showWalletConnectWindow() {
        Globals.showWalletConnectWindow(true)
        wait(500)
        verify(!dialog.visible)
        Globals.wcConnected = true
        Globals.showWalletConnectWindow(true)
        settled(dialog)
        compare(dialog.closable, false)
        Globals.wcConnected = false
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" }
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        openDialog()
        var image = shot("walletconnect-nocamera")
        verify(findChild(dialog, "noCameraText").visible)
        var card = dialog.contentRect
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))

        field().value = "not a link yet"
        Globals.wcURL = "wc:used"
        field().value = "wc:used"
        shot("walletconnect-error")

        propose(81, [KtInfo.WT_ethereum], [KtInfo.WT_bitCoin])
        KtWalletConnect.siteCheckState(KtInfo.WCSS_DomainMatched, "https://app.example")
        tryVerify(function() { return walletSwitch(bitcoinAddress) !== null && walletSwitch(etherAddress) !== null }, 5000)
        walletSwitch(etherAddress).checked = true
        shot("walletconnect-approving")

        KtWalletConnect.siteCheckState(KtInfo.WCSS_DomainMismatched, "https://app.example")
        button("connectButton").clicked()
        settled(confirmPopup)
        shot("walletconnect-sitewarning")
        confirmPopup.actionCancel()
        settled(dialog)

        propose(82, [KtInfo.WT_ethereum], [])
        KtWalletConnect.siteCheckState(KtInfo.WCSS_DomainMatched, "https://app.example")
        tryVerify(function() { return walletSwitch(etherAddress) !== null }, 5000)
        walletSwitch(etherAddress).checked = true
        button("connectButton").clicked()
        compare(button("connectButton").faze, "D")
        KtWalletConnect.connectionStateChanged(KtInfo.WC_Connected)
        shot("walletconnect-connected")
        compare(button("connectButton").btnText, "Disconnect")
        // Connected, nothing but the site rows lies between the title and the footer.
        var col1 = findChild(dialog, "col1")
        compare(col1.height, findChild(dialog, "siteData").height)
        compare(findChild(dialog, "footerContainer").y, col1.y + col1.height)
    }
}
