import QtQuick
import QtTest
import com.halvern.kettara

// The transaction details popup over the composition root: the rows of each kind of transaction
// from the real transaction parameters, the English suffix with an English and another
// translation, the offer's countdown and its expiry ending a request the device emulator holds
// (the device keeps nothing of it, and the next signing gets the user's confirm),
// the terms agreement and its link, the device-wait role that cannot be closed, hostile outside
// values that show literally and fetch nothing, and screenshots in both themes.
TestCase {
    id: mainWindow
    name: "SendTransactionDetails"
    width: 1000
    height: 900
    visible: true
    when: windowShown

    readonly property string etherKey: "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318"
    readonly property string englishPath: ":/Translations/Kettara_en.qm"
    readonly property real fixedNow: 1800000000000
    property string etherAddress: ""
    property string savedTheme: ""

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Colors.bg }
        }
    }

    PopupSendTransactionDetails { id: details }
    PopupAlertGeneric { id: alert }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: signedSpy; target: KtWallets; signalName: "dataSigned" }

    Component {
        id: richText
        Text { textFormat: Text.RichText }
    }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        var ether = emulator.run("wallet Ethereum " + etherKey)
        verify(ether.indexOf("error") !== 0, ether)
        tryVerify(function () { return KtDevices.rowCount() === 1 }, 20000)
        var id = KtDevices.dataFromRow(0, "id")
        compare(emulator.run("pin 1234"), "ok")
        KtDevices.enterGlobalPin(id, "1234")
        tryCompare(pinSpy, "count", 1, 20000)
        compare(pinSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        Globals.selectedDevice = id
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, ether) >= 0 }, 20000)
        etherAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, ether), "publicAddress")
        english()
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        details.clock = function () { return Date.now() }
        KtTransactionParameters.resetAll()
        select(KtInfo.WT_ethereum)
        linkCatcher.clear()
    }

    function cleanup() {
        var popups = [details, alert]
        for (var i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(undefined, true)
        }
        tryVerify(function () { return !details.visible && !alert.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
        KtTransactionParameters.resetAll()
    }

    function english() {
        AppSettings.switchLanguage(englishPath)
        compare(AppSettings.selectedLanguage, englishPath)
    }

    function settled(popup) {
        tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    // An amount of that many base units.
    function amount(units) {
        return KtApplication.add256(Globals.zero.number, units)
    }

    // The shown rows as "heading value" lines (with " | subtext" when there is one), top to bottom.
    function shownRows() {
        var column = findChild(details, "detailRows")
        var lines = []
        for (var i = 0; i < column.children.length; ++i) {
            var row = column.children[i]
            if (row.showDvopicje === undefined || !row.visible)
                continue
            var line = row.children[0].text + (row.value !== "" ? " " + row.value : "")
            if (row.subtext !== "")
                line += " | " + row.subtext
            lines.push(line)
        }
        return lines
    }

    function deviceWait(query) {
        var handle = Globals.popupGeneric("sendDetails", { "inverted": true, "closable": false, "noButtons": true, "query": query })
        settled(details)
        return handle
    }

    function exchangeQuery(extra) {
        var q = {
            "isExchange": true, "exchangeHumanName": "ChangeNOW", "exchangeID": "changenow",
            "fromTypeExchange": "eth", "toTypeExchange": "btc", "exchangeTargetCurrencyTicker": "BTC",
            "queryDisplayAddress": etherAddress, "destinationAddress": "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq",
            "sendAmtSubtractedMinFormattted": "0.5", "exchangeToAmountStringFormatted": "0.0123",
            "exchangeExpirationTime": new Date(fixedNow + 125000), "exchangeKYCRequired": true,
            "exchangeKYCAddress": "kyc@changenow.io", "exchangeFeeTotal": "0.00042 ETH", "exchangeFeeTotalFiat": "1,20 €"
        }
        for (var key in extra)
            q[key] = extra[key]
        return q
    }

    function confirmation(query, got) {
        details.clock = function () { return fixedNow }
        Globals.popupGeneric("sendDetails", {
            "titleText": "Exchange transaction", "bodyText": "Please check the offer.", "noButtons": false, "query": query,
            "confirmCallback": function () { got.push("confirm") },
            "closeCallback": function () { got.push("close") }
        })
        settled(details)
    }

    // {T}: the selected ticker, {P}: the parent chain's, {A}: the sending address as decorated.
    function expand(lines) {
        var out = []
        for (var i = 0; i < lines.length; ++i)
            out.push(lines[i].replace(/\{T\}/g, Globals.selectedWalletTicker)
                             .replace(/\{P\}/g, Globals.selectedWalletParentWalletTicker)
                             .replace(/\{A\}/g, Globals.decorateAddress(etherAddress)))
        return out
    }

    function test_rows_data() {
        var evm = { "queryDisplayAddress": "ADDR", "destinationAddress": "0x1111111111111111111111111111111111111111",
                    "sendAmtSubtractedMinFormattted": "0.5", "isEthereum": true, "hasGas": true,
                    "gweiCostString": "21", "transactionFeeCountString": "21000" }
        function withKeys(base, extra) {
            var q = {}
            for (var k in base) q[k] = base[k]
            for (var e in extra) q[e] = extra[e]
            return q
        }
        var evmRows = ["From: {A}", "To: 0x1111111111111111111111111111111111111111", "Amount: 0.5 {T}",
                       "Gas limit: 21000", "Gas price: 21 Gwei"]
        return [
            { tag: "EVM send", type: KtInfo.WT_ethereum, query: evm, rows: evmRows },
            { tag: "EVM unknown call", type: KtInfo.WT_ethereum, query: evm, ethCall: KtInfo.ETHC_Unknown,
              rows: ["From: {A}", "To: 0x1111111111111111111111111111111111111111", "Amount: 0.5 {T}",
                     "Contains unknown data provided by 3rd party!", "Gas limit: 21000", "Gas price: 21 Gwei"] },
            { tag: "EVM NFT", type: KtInfo.WT_ethereum, ethContract: "06012c8cf97bead5deae237070f9587f8e7a266d",
              query: withKeys(evm, { "isNFT": true, "nftTokenAddress": "1f" }),
              rows: ["Contract address: 0x06012c8cf97bead5deae237070f9587f8e7a266d", "From: {A}",
                     "To: 0x1111111111111111111111111111111111111111", "Token ID: 0x1f",
                     "Gas limit: 21000", "Gas price: 21 Gwei"] },
            { tag: "EVM no destination nor gas limit", type: KtInfo.WT_ethereum,
              query: { "isEthereum": true, "sendAmtSubtractedMinFormattted": "1", "totalTransactionFee": "0.001",
                       "targetWalletTicker": "ETH" },
              rows: ["From: N/A", "To: /", "Amount: 1 {T}", "Gas limit: /", "Fee: 0.001 ETH"] },
            { tag: "Tron unknown call", type: KtInfo.WT_tron, tronCall: KtInfo.ETHC_Unknown,
              query: { "queryDisplayAddress": "TLsV52sRDL79HXGGm9yzwKibb6BeruhUzy", "destinationAddress": "TXYZ",
                       "sendAmtSubtractedMinFormattted": "3", "totalTransactionFee": "1" },
              rows: ["From: TLsV52sRDL79HXGGm9yzwKibb6BeruhUzy", "Contains unknown data provided by 3rd party!"] },
            { tag: "Solana custom", type: KtInfo.WT_solana, solanaType: KtInfo.SF_CustomInstructions,
              query: { "queryDisplayAddress": "So1Address", "destinationAddress": "So1Dest", "sendAmtSubtractedMinFormattted": "2",
                       "totalTransactionFee": "0.000005", "targetWalletTicker": "SOL" },
              rows: ["From: So1Address", "Contains unknown data provided by 3rd party!", "Fee: 0.000005 SOL"] },
            { tag: "Solana NFT and token account", type: KtInfo.WT_solana, solanaMint: "MintAddress111",
              query: { "queryDisplayAddress": "So1Address", "destinationAddress": "So1Dest", "isNFT": true,
                       "nftTokenAddress": "aa", "generateTokenFor": "So1Dest", "solanaCreateAccount": true,
                       "totalTransactionFee": "0.000005", "targetWalletTicker": "SOL" },
              rows: ["Token address: MintAddress111", "From: So1Address", "Generate token account for: So1Dest",
                     "To: So1Dest", "Fee: 0.000005 SOL"] },
            { tag: "Cardano register and delegate (flags 5)", type: KtInfo.WT_cardano, delegation: 5, cardanoFee: 170000,
              query: { "queryDisplayAddress": "addr1qx", "delegating": true, "delegatingAction": "delegating",
                       "registerAddress": "stake1u9", "poolInfo": "pool1abc", "targetWalletTicker": "ADA" },
              rows: ["From: addr1qx", "Register address: stake1u9", "Delegate to pool: pool1abc", "Fee: 0.17 ADA"] },
            { tag: "Cardano withdraw (flag 8)", type: KtInfo.WT_cardano, delegation: 8, cardanoFee: 180000,
              query: { "queryDisplayAddress": "addr1qx", "delegating": true, "delegatingAction": "withdraw",
                       "destinationAddress": "addr1qx", "rewardAmt": "12.5", "sendAmtSubtractedMinFormattted": "0",
                       "targetWalletTicker": "ADA" },
              rows: ["From: addr1qx", "To: addr1qx", "Withdraw rewards: 12.5 {T}", "Amount: 0 {T}", "Fee: 0.18 ADA"] },
            { tag: "Cardano send with user data", type: KtInfo.WT_cardano, cardanoFee: 168801,
              query: { "queryDisplayAddress": "addr1qx", "fromUserData": "Savings", "destinationAddress": "addr1qy",
                       "destinationUserData": "Bob", "sendAmtSubtractedMinFormattted": "10", "targetWalletTicker": "ADA" },
              rows: ["From: addr1qx | (Savings)", "To: addr1qy | (Bob)", "Amount: 10 {T}", "Fee: 0.168801 ADA"] },
            { tag: "relay fee to BNB Beacon", type: KtInfo.WT_bsc,
              query: withKeys(evm, { "transfering": "TRANSFER", "transferingToNetworkName": "BNB Beacon\r\nChain",
                                     "relayFee": "0.0005", "destinationAddress": "bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2" }),
              rows: ["From: {A}", "Transfer to: BNB BeaconChain", "Recipient: bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2",
                     "Amount: 0.5 {T}", "Relay fee: 0.0005{T}", "Gas limit: 21000", "Gas price: 21 Gwei"] },
            { tag: "transfer elsewhere has no relay fee", type: KtInfo.WT_bsc,
              query: withKeys(evm, { "transfering": "TRANSFER", "transferingToNetworkName": "Ethereum",
                                     "relayFee": "0.0005" }),
              rows: ["From: {A}", "Transfer to: Ethereum", "Recipient: 0x1111111111111111111111111111111111111111",
                     "Amount: 0.5 {T}", "Gas limit: 21000", "Gas price: 21 Gwei"] },
            { tag: "exchange with KYC address", type: KtInfo.WT_ethereum, exchange: {},
              rows: ["Verified exchange transaction by: ChangeNOW", "From {T} (eth): {A}", "From amount {T} (eth): 0.5 ",
                     "To BTC (btc): bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "To amount BTC (btc):  Approx. 0.0123 ",
                     "KYC status: You might be required to submit additional information to kyc@changenow.io.",
                     "Max fee: 0.00042 ETH (1,20 €)", "Offer valid until: 2:05"] },
            { tag: "exchange without KYC address, fixed, no fee", type: KtInfo.WT_ethereum,
              exchange: { "exchangeKYCAddress": "", "exchangeIsFixed": true, "exchangeFeeTotal": "" },
              rows: ["Verified exchange transaction by: ChangeNOW", "From {T} (eth): {A}", "From amount {T} (eth): 0.5 ",
                     "To BTC (btc): bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "To amount BTC (btc):  0.0123 ",
                     "KYC status: You might be required to submit additional information to ChangeNOW.",
                     "Offer valid until: 2:05"] },
            { tag: "exchange without KYC", type: KtInfo.WT_ethereum, exchange: { "exchangeKYCRequired": false },
              rows: ["Verified exchange transaction by: ChangeNOW", "From {T} (eth): {A}", "From amount {T} (eth): 0.5 ",
                     "To BTC (btc): bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "To amount BTC (btc):  Approx. 0.0123 ",
                     "Max fee: 0.00042 ETH (1,20 €)", "Offer valid until: 2:05"] }
        ]
    }

    readonly property var chains: ({
        "917504": { "ticker": "ADA", "units": 1000000 },
        "655360": { "ticker": "TRX", "units": 1000000 },
        "1179648": { "ticker": "SOL", "units": 1000000000 },
        "16789504": { "ticker": "BNB", "units": 1000000000000000000 },
        "524288": { "ticker": "BNB", "units": 100000000 }
    })

    // Selects the currency as the wallet list does; a chain the device has no wallet of gets its
    // ticker and base units from the wallet-type table.
    function select(type) {
        Globals.selectWallet(type, true, true)
        if (Globals.selectedWalletType === type)
            return
        var chain = chains[String(type)]
        verify(chain !== undefined, "no chain " + type)
        Globals.selectedWalletType = type
        Globals.selectedWalletTicker = chain.ticker
        Globals.selectedWalletMultiplier = amount(chain.units)
        Globals.selectedWalletParentMultiplier = amount(chain.units)
    }

    function test_rows(data) {
        select(data.type)
        var tp = KtTransactionParameters
        if (data.ethCall !== undefined)
            tp.ethereum.callFunction = data.ethCall
        if (data.ethContract !== undefined)
            tp.ethereum.currencyAddress = data.ethContract
        if (data.tronCall !== undefined)
            tp.tron.callFunction = data.tronCall
        if (data.solanaType !== undefined)
            tp.solana.type = data.solanaType
        if (data.solanaMint !== undefined)
            tp.solana.currencyAddress = data.solanaMint
        if (data.delegation !== undefined)
            tp.cardano.delegation = data.delegation
        if (data.cardanoFee !== undefined)
            tp.cardano.fee = amount(data.cardanoFee)
        var query = data.query
        if (data.exchange !== undefined) {
            query = exchangeQuery(data.exchange)
            details.clock = function () { return fixedNow }
        } else if (query.queryDisplayAddress === "ADDR") {
            var q = {}
            for (var k in query) q[k] = query[k]
            q.queryDisplayAddress = etherAddress
            query = q
        }
        deviceWait(query)
        compare(shownRows(), expand(data.rows))
        // Readable on the inverted card, whose background is the theme's text colour.
        var heading = findChild(details, "detailRows").children[0].children[0]
        verify(Qt.colorEqual(heading.color, Colors.popup))
        verify(Qt.colorEqual(findChild(details, "description").color, Colors.popup))
    }

    // Compiles a translation of the popup's texts into the user's translation folder and makes it
    // the interface's language.
    function switchToTranslation(file, texts) {
        var body = ""
        for (var source in texts)
            body += "<message><source>" + source + "</source><translation>" + texts[source] + "</translation></message>"
        var ts = ktTest.dataFolder() + "/fixture/" + file + ".ts"
        verify(ktTest.writeFile(ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">"
                                    + "<context><name>PopupSendTransactionDetails</name>" + body + "</context></TS>\n"))
        var qm = ktTest.dataFolder() + "/Translations/" + file + ".qm"
        var made = ktTest.runPython("import os, subprocess, sys\n"
                                    + "os.makedirs(os.path.dirname(sys.argv[3]), exist_ok=True)\n"
                                    + "subprocess.run([sys.argv[1], '-silent', sys.argv[2], '-qm', sys.argv[3]], check=True)\n"
                                    + "print('made')", [lrelease, ts, qm])
        compare(made.trim(), "made")
        tryVerify(function () { return Globals.findRowIndexByMatching(KtLanguages, "path", qm) !== undefined }, 20000)
        AppSettings.switchLanguage(qm)
        compare(AppSettings.selectedLanguage, qm)
    }

    function test_translatedLabels() {
        var evm = { "queryDisplayAddress": etherAddress, "destinationAddress": "0x22", "sendAmtSubtractedMinFormattted": "1",
                    "isEthereum": true, "hasGas": true, "gweiCostString": "3", "transactionFeeCountString": "21000",
                    "isToken": true, "cardanoTokenFee": "1.2" }
        switchToTranslation("Fixture_de", { "From": "Von", "Amount": "Betrag", "Gas price": "Gaspreis",
                                            "Included in the transaction:": "In der Transaktion enthalten:" })
        deviceWait(evm)
        var rows = shownRows()
        compare(rows[0], "Von/From: " + Globals.decorateAddress(etherAddress))
        compare(rows[1], "To/To: 0x22")
        verify(rows.indexOf("Betrag/Amount: 1 " + Globals.selectedWalletParentWalletTicker) >= 0, rows)
        verify(rows.indexOf("In der Transaktion enthalten: 1.2 " + Globals.selectedWalletParentWalletTicker) >= 0, rows)
        verify(rows.indexOf("Gaspreis/Gas price: 3 Gwei") >= 0, rows)
        compare(findChild(details, "description").text.indexOf("Please confirm or reject"), 0)
        details.hide(undefined, true)
        tryVerify(function () { return !details.visible }, 5000)

        english()
        deviceWait(evm)
        rows = shownRows()
        compare(rows[0], "From: " + Globals.decorateAddress(etherAddress))
        verify(rows.indexOf("In der Transaktion enthalten: 1.2 " + Globals.selectedWalletParentWalletTicker) < 0, rows)
        verify(rows.indexOf("Included in the transaction: 1.2 " + Globals.selectedWalletParentWalletTicker) >= 0, rows)
    }

    function test_countdown_data() {
        return [
            { tag: "125 s", seconds: 125, shown: "2:05" },
            { tag: "59 s", seconds: 59, shown: "0:59" },
            { tag: "3600 s", seconds: 3600, shown: "60:00" },
            { tag: "5 s", seconds: 5, shown: "0:05" }
        ]
    }

    function test_countdown(data) {
        var got = []
        confirmation(exchangeQuery({ "exchangeExpirationTime": new Date(fixedNow + data.seconds * 1000) }), got)
        var row = findChild(details, "validUntil")
        compare(row.value, data.shown)
        compare(row.validSeconds, data.seconds)
        verify(row.validUntilTimer.running)
        // One second later by the popup's clock: the next tick counts down.
        details.clock = function () { return fixedNow + 1000 }
        row.validUntilTimer.triggered()
        compare(row.validSeconds, data.seconds - 1)
        compare(got, [])
        compare(row.lpad2("7"), "07")
        compare(row.lpad2("42"), "42")
    }

    // The offer runs out while the device waits for the user: the device's request ends, the
    // popup goes without showing what is queued, and the opener hears of it once.
    function test_expiryEndsTheDeviceRequest() {
        var closes = 0
        signedSpy.clear()
        KtWallets.signData(KtInfo.WT_ethereum, KtApplication.stringToArray("offer", KtInfo.TET_Utf8), etherAddress, "", KtInfo.SDT_Default)
        compare(emulator.run("wait 1 30000"), "ok")
        details.clock = function () { return fixedNow }
        Globals.popupGeneric("sendDetails", {
            "inverted": true, "closable": false, "noButtons": true,
            "query": exchangeQuery({ "exchangeExpirationTime": new Date(fixedNow + 2000) }),
            "closeCallback": function () { closes += 1 }
        })
        settled(details)
        Globals.popupAlert({ "titleText": "Queued", "bodyText": "waits" })
        compare(Globals.popupQueue.length, 1)
        compare(findChild(details, "validUntil").value, "0:02")
        // The offer's time runs out: the countdown's next tick sees it.
        details.clock = function () { return fixedNow + 2001 }
        tryVerify(function () { return !details.visible }, 20000)
        compare(closes, 1)
        // The library stops waiting for the device: the request ends with an error and no poll
        // follows.
        tryCompare(signedSpy, "count", 1, 20000)
        verify(signedSpy.signalArguments[0][0] !== KtInfo.EC_NO_ERROR)
        var polls = emulator.run("requests 40")
        wait(1500)
        compare(emulator.run("requests 40"), polls)
        compare(closes, 1)
        verify(!alert.visible)
        compare(Globals.popupQueue.length, 1)
        // The device holds nothing of it any more: the next signing is the one the user's confirm
        // on the device answers, with a signature of its own message.
        compare(emulator.run("unanswered"), "0")
        KtWallets.signData(KtInfo.WT_ethereum, KtApplication.stringToArray("next", KtInfo.TET_Utf8), etherAddress, "", KtInfo.SDT_Default)
        compare(emulator.run("wait 1 30000"), "ok")
        compare(emulator.run("confirm"), "ok")
        tryCompare(signedSpy, "count", 2, 20000)
        compare(signedSpy.signalArguments[1][0], KtInfo.EC_NO_ERROR)
        var signature = KtApplication.arrayToString(signedSpy.signalArguments[1][3], KtInfo.TET_Hex)
        var recovered = ktTest.runOracle("evm.js", ["verify " + KtApplication.arrayToString(KtApplication.stringToArray("next", KtInfo.TET_Utf8), KtInfo.TET_Hex) + " " + signature])
        compare(recovered.length, 1, "the signature of the next message: " + signature)
        compare(recovered[0].toLowerCase(), etherAddress.toLowerCase().replace(/^0x/, ""))
        compare(emulator.run("unanswered"), "0")
    }

    function test_confirmationExpiryClosesOnce() {
        var got = []
        confirmation(exchangeQuery({ "exchangeExpirationTime": new Date(fixedNow + 3000) }), got)
        details.clock = function () { return fixedNow + 3001 }
        var row = findChild(details, "validUntil")
        row.validUntilTimer.triggered()
        compare(row.value, "0:00")
        verify(!row.validUntilTimer.running)
        // A key press during the hide answers nothing more.
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !details.visible }, 5000)
        compare(got, ["close"])
    }

    function linkPoint(text) {
        for (var y = 2; y < text.height; y += 3)
            for (var x = 2; x < text.width; x += 3)
                if (text.linkAt(x, y) !== "")
                    return Qt.point(x, y)
        return null
    }

    function test_agreement() {
        var got = []
        confirmation(exchangeQuery({ "exchangeID": "change now/1?x", "exchangeHumanName": "Change & Co" }), got)
        var box = findChild(details, "agreed")
        var text = findChild(details, "agreeText")
        var button = findChild(details, "confirmButton")
        verify(findChild(details, "agreeRow").visible)
        verify(!box.checked)
        verify(button.btnDisabled)
        keyClick(Qt.Key_Return)
        wait(400)
        compare(details.state, "Shown")
        compare(got, [])

        var link = linkPoint(text)
        verify(link !== null)
        mouseClick(text, link.x, link.y)
        compare(linkCatcher.opened(), [Globals.webHost + "/ktapplink/TOS_change%20now%2F1%3Fx.html"])
        verify(!box.checked)
        compare(text.font.pixelSize, 12 * Globals.pixelScaleFactor)
        verify(text.text.indexOf("color:" + Colors.menuMouseHover) > 0)

        mouseClick(text, 3, 3)
        verify(box.checked)
        mouseClick(text, 3, 3)
        verify(!box.checked)
        mouseClick(text, 3, 3)
        verify(!button.btnDisabled)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return !details.visible }, 5000)
        compare(got, ["confirm"])

        // The next opening starts unticked.
        confirmation(exchangeQuery({}), got)
        verify(!findChild(details, "agreed").checked)
        verify(findChild(details, "confirmButton").btnDisabled)
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !details.visible }, 5000)
        compare(got, ["confirm", "close"])
    }

    function test_deviceWaitCannotBeClosed() {
        var closes = 0
        Globals.popupGeneric("sendDetails", {
            "inverted": true, "closable": false, "noButtons": true,
            "query": { "queryDisplayAddress": etherAddress, "sendAmtSubtractedMinFormattted": "1" },
            "closeCallback": function () { closes += 1 }
        })
        settled(details)
        verify(!findChild(details, "formButtons").visible)
        verify(!findChild(details, "agreeRow").visible)
        compare(findChild(details, "description").text,
                "Please confirm or reject the transaction on your Kettara.<br> Here is the transaction data for reference:")
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        mouseClick(mainWindow, 10, 10)
        wait(500)
        compare(details.state, "Shown")
        verify(details.visible)
        compare(closes, 0)
        // The send flow closes it itself.
        var ended = false
        details.hide(function () { ended = true }, true)
        tryVerify(function () { return ended && !details.visible }, 5000)
        compare(closes, 0)
    }

    function test_hostileValuesShowLiterally() {
        var picture = imageServer.url("good", "/hostile.png")
        var img = "<img src=\"" + picture + "\">"
        var anchor = "<a href=\"" + picture + "\">click</a>"
        select(KtInfo.WT_bnb)
        deviceWait({
            "queryDisplayAddress": img, "destinationAddress": anchor, "hasMemo": true, "destinationTag": img,
            "sendAmtSubtractedMinFormattted": "1", "totalTransactionFee": "0.1", "targetWalletTicker": "BNB",
            "transfering": "", "delegatingAction": "dRep", "drepId": img
        })
        var column = findChild(details, "detailRows")
        var seen = 0
        for (var i = 0; i < column.children.length; ++i) {
            var row = column.children[i]
            if (row.showDvopicje === undefined || !row.visible)
                continue
            verify(row.value.indexOf("<img") < 0 && row.value.indexOf("<a ") < 0, row.value)
            if (row.value.indexOf("&lt;img src=") >= 0 || row.value.indexOf("&lt;a href=") >= 0)
                ++seen
        }
        compare(seen, 4)
        verify(quickFrames.next(mainWindow))
        // The same picture in a rich text of our own is fetched: the server would have seen it.
        var control = richText.createObject(mainWindow, { "text": img })
        tryVerify(function () { return imageServer.requests("/hostile.png") > 0 }, 20000)
        control.destroy()
        var before = imageServer.requests("/hostile.png")
        details.hide(undefined, true)
        tryVerify(function () { return !details.visible }, 5000)
        deviceWait({ "queryDisplayAddress": img, "destinationAddress": anchor })
        verify(quickFrames.next(mainWindow))
        wait(1000)
        compare(imageServer.requests("/hostile.png"), before)
        compare(linkCatcher.opened(), [])
    }

    function shot(name) {
        verify(quickFrames.next(mainWindow))
        wait(300)
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath(name))
        return image
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" }
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        mouseMove(mainWindow, 5, 5)
        deviceWait({ "queryDisplayAddress": etherAddress, "destinationAddress": "0x1111111111111111111111111111111111111111",
                     "sendAmtSubtractedMinFormattted": "0.5", "isEthereum": true, "hasGas": true,
                     "gweiCostString": "21", "transactionFeeCountString": "21000" })
        var image = shot("details-evm-wait-" + data.tag)
        var card = details.contentRect
        compare(card.width, 700)
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popupinvertedbg))
        details.hide(undefined, true)
        tryVerify(function () { return !details.visible }, 5000)

        select(KtInfo.WT_cardano)
        KtTransactionParameters.cardano.delegation = 5
        KtTransactionParameters.cardano.fee = amount(170000)
        deviceWait({ "queryDisplayAddress": "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x",
                     "delegating": true, "delegatingAction": "delegating",
                     "registerAddress": "stake1u9ylzsgxaa6xctf4juup682ar3juj85n8tx3hthnljg47zctvm3rc",
                     "poolInfo": "pool1pu5jlj4q9w9jlxeu370a3c9myx47md5j5m2str0naunn2q3lkdy", "targetWalletTicker": "ADA" })
        shot("details-cardano-delegation-" + data.tag)
        details.hide(undefined, true)
        tryVerify(function () { return !details.visible }, 5000)

        KtTransactionParameters.resetAll()
        select(KtInfo.WT_ethereum)
        var got = []
        confirmation(exchangeQuery({}), got)
        image = shot("details-exchange-unticked-" + data.tag)
        verify(Qt.colorEqual(findChild(details, "validUntil").children[0].color, Colors.white))
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        mouseClick(findChild(details, "agreeText"), 3, 3)
        verify(findChild(details, "agreed").checked)
        mouseMove(mainWindow, 5, 5)
        shot("details-exchange-ticked-" + data.tag)
    }
}
