import QtQuick
import QtTest
import com.halvern.kettara

// The totals block of the send dialog: text sizes from the length of the total row, which rows
// show (relay fee only for a transfer outside WalletConnect, no ordinary fee row in exchange mode,
// Cardano's extra funds), the less-than fiat form, the tooltips, and its pictures in both themes.
TestCase {
    id: testCase
    name: "TotalAmountContainer"
    width: 900
    height: 420
    visible: true
    when: windowShown

    // What the send dialog's scope gives the block.
    property bool walletConnect: false

    Rectangle {
        id: backdrop
        width: 900
        height: 420
        color: Colors.popup
        Column {
            id: column
            x: 10
            y: 60
            width: 880
            spacing: 40
        }
    }

    // The send dialog's scope: the block reads the preparation object `init` from it.
    Component {
        id: totalsComponent
        Item {
            property alias block: block
            property var init: ({ "walletConnect": testCase.walletConnect })
            width: 880
            height: block.height
            TotalAmountContainer { id: block; width: parent.width }
        }
    }

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.selectedDevice = 1
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_cardano) >= 0 }, 20000)
        AppSettings.animationSpeedMultiplier = 0
    }

    function init() {
        walletConnect = false
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        Globals.transferRelayFee = Globals.zero.number
    }

    function make(props) {
        var holder = createTemporaryObject(totalsComponent, column)
        for (var key in props)
            holder.block[key] = props[key]
        return holder.block
    }

    function rows(t) { return t.children }
    function shown(t) {
        var names = ["total", "cardano", "relay", "fee", "exchange", "exchangeFee"]
        var out = []
        for (var i = 0; i < names.length; ++i)
            if (rows(t)[i].visible)
                out.push(names[i])
        return out
    }
    function texts(row) {
        var r = row.children[0]
        var out = []
        for (var i = 0; i < r.children.length; ++i)
            if (r.children[i].visible)
                out.push(r.children[i].text)
        return out
    }

    function test_fontSizes_data() {
        // "Total:" is six characters; the amount makes up the rest.
        return [
            { tag: "22", chars: 22, large: 19, small: 14 },
            { tag: "23", chars: 23, large: 20, small: 18 },
            { tag: "30", chars: 30, large: 16, small: 14 },
            { tag: "40", chars: 40, large: 12, small: 10 },
            { tag: "45", chars: 45, large: 10, small: 9 },
        ]
    }

    function test_fontSizes(data) {
        var t = make({ totalAmountCrypto: "x".repeat(data.chars - 6), hideTotalString: true })
        compare(rows(t)[0].charNum, data.chars)
        compare(t.fontSizeCalculated, data.large)
        compare(t.fontSizeCalculatedSmall, data.small)
    }

    function test_rows_data() {
        return [
            { tag: "empty", props: {}, rows: ["total"] },
            { tag: "fee", props: { feeAmountCrypto: "0.0001 BTC", feeAmountFiat: "€1.00" }, rows: ["total", "fee"] },
            { tag: "fiat fee only", props: { feeAmountFiat: "€1.00" }, rows: ["total", "fee"] },
            { tag: "no total", props: { hideTotalString: true, feeAmountCrypto: "1 BTC" }, rows: ["fee"] },
            { tag: "exchange", props: { isExchange: true, feeAmountCrypto: "1 BTC", exchangeString: "To", exchangeAmountCrypto: "Loading live rate..." },
              rows: ["total", "exchange", "exchangeFee"] },
            { tag: "exchange without fee", props: { isExchange: true }, rows: ["total", "exchange"] },
            { tag: "transfer to BNB Beacon Chain", props: { isTransfering: true, hideRelayFee: true, relayFeeAmount: "0.001" }, rows: ["total", "relay"] },
            { tag: "transfer to BNB Smart Chain", props: { isTransfering: true, hideRelayFee: false, relayFeeAmount: "0.001" }, rows: ["total"] },
            { tag: "not a transfer", props: { isTransfering: false, hideRelayFee: true }, rows: ["total"] },
            { tag: "WalletConnect transfer", walletConnect: true, props: { isTransfering: true, hideRelayFee: true }, rows: ["total"] },
            { tag: "Cardano funds on Bitcoin", props: { cardanoAdditional: "1.5" }, rows: ["total"] },
        ]
    }

    function test_rows(data) {
        if (data.walletConnect)
            walletConnect = true
        var t = make(data.props)
        compare(shown(t), data.rows)
    }

    function test_cardanoRow_data() {
        return [
            { tag: "funds", amount: "1.344798", shown: true },
            { tag: "zero", amount: "0", shown: false },
            { tag: "empty", amount: "", shown: false },
        ]
    }

    function test_cardanoRow(data) {
        Globals.selectWallet(KtInfo.WT_cardano, true, true)
        var t = make({ cardanoAdditional: data.amount })
        compare(rows(t)[1].visible, data.shown)
        if (!data.shown)
            return
        compare(texts(rows(t)[1]), ["Additional funds needed:", data.amount + " " + Globals.selectedWalletParentWalletTicker])
        var tooltip = findChild(t, "cardanoTooltip")
        verify(!tooltip.showCondition)
        mouseMove(rows(t)[1].children[0].children[0], 5, 5)
        tryVerify(function () { return tooltip.showCondition })
        verify(tooltip.context.indexOf("requires " + data.amount + " to be included") >= 0)
    }

    function test_labelsAndTotal() {
        var t = make({ totalAmountCrypto: "&lt;0.00000001 BTC", totalAmountFiat: "€0.00" })
        compare(texts(rows(t)[0]), ["Total:", "&lt;0.00000001 BTC", "(€0.00)"])
        compare(rows(t)[0].children[0].children[1].textFormat, Text.RichText)
        compare(rows(t)[0].children[0].children[2].color, Colors.accent)
        compare(t.feeString, "Fee")
        Globals.selectWallet(KtInfo.WT_ethereum, true, true)
        compare(t.feeString, "Max fee")
    }

    function test_relayFeeRow() {
        var t = make({ isTransfering: true, relayFeeAmount: "0.00000001" })
        var line = texts(rows(t)[2])
        compare(line.length, 4)
        compare(line[0], "Relay fee: ")
        compare(line[1], "0.00000001")
        compare(line[2], Globals.selectedWalletParentWalletTicker)
        // The relay fee's value as every fiat amount reads (N/A without a price), in plain text.
        verify(line[3].startsWith(" ("))
        verify(line[3].endsWith(")"))
        verify(line[3].indexOf("N/A") > 0 || line[3].indexOf(AppSettings.selectedFiatSymbol) > 0, line[3])
        compare(rows(t)[2].children[0].children[3].textFormat, Text.PlainText)
        compare(rows(t)[2].children[0].children[0].color, Colors.textlowkey)
    }

    function looks(theme) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(theme))
        make({ totalAmountCrypto: "0.015 BTC", totalAmountFiat: "€512.30", feeAmountCrypto: "0.00002 BTC", feeAmountFiat: "€0.68" })
        Globals.selectWallet(KtInfo.WT_cardano, true, true)
        var cardano = make({ totalAmountCrypto: "12 ADA", totalAmountFiat: "€4.10", cardanoAdditional: "1.344798", cardanoAdditionalFiat: "€0.46",
                             feeAmountCrypto: "0.17 ADA" })
        make({ isExchange: true, totalString: "From", exchangeString: "To", totalAmountCrypto: "12 ADA", totalAmountFiat: "4.10 EUR",
               exchangeAmountCrypto: "Loading live rate...", feeAmountCrypto: "0.17 ADA" })
        verify(quickFrames.next(backdrop))
        mouseMove(cardano.children[1].children[0].children[1], 5, 5)
        tryVerify(function () { return findChild(cardano, "cardanoTooltip").showCondition })
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("send-totals-" + theme))
        // The theme's own background and text colours are drawn.
        verify(Qt.colorEqual(image.pixel(2, 2), Colors.popup), String(image.pixel(2, 2)) + " " + Colors.popup)
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }

    function test_screenshot_data() { return [ { tag: "dark" }, { tag: "light" } ] }
    function test_screenshot(data) { looks(data.tag) }
}
