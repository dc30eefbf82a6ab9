import QtQuick
import QtTest
import com.halvern.kettara

// The selected currency's heading: the total and its fiat value ("N/A" while unknown, the partial
// marker), the network-issue line with its numbered tooltip, a custom network's way into its
// settings, and its pictures in both themes.
TestCase {
    id: testCase
    name: "CurrencyAmount"
    width: 620
    height: 330
    visible: true
    when: windowShown

    property var savedCurrency
    property var switched: []
    property var savedSwitchView

    Rectangle {
        id: backdrop
        width: 620
        height: 330
        color: Colors.bg
    }

    Component { id: headingComponent; CurrencyAmount { x: 20; width: 560 } }

    // A currency's details as the heading reads them.
    Component {
        id: detailsComponent
        QtObject {
            property var totalFullAmount
            property var fiatFullAmount
            property int networkStatus: KtInfo.NS_OK
        }
    }

    SignalSpy { id: settingsSpy; target: Globals; signalName: "showSettings" }

    function amount(n, partial) {
        var v = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", testCase)
        v.number64 = n
        if (partial)
            v.number = KtApplication.add256(v.number, Globals.undefzero.number)
        // A copy that does not refer back to the object.
        var a = KtApplication.add256(v.number, 0)
        v.destroy()
        return a
    }

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.selectedDevice = 1
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_cardano) >= 0 }, 20000)
        AppSettings.animationSpeedMultiplier = 0
    }

    function init() {
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        savedSwitchView = Globals.switchView
        switched = []
        Globals.switchView = function (view) { testCase.switched = testCase.switched.concat([view]) }
        settingsSpy.clear()
    }

    function cleanup() {
        Globals.switchView = savedSwitchView
        Globals.editNetwork = -1
        networkFeed.setOutcomes(KtCurrencies, KtInfo.WT_bitCoin, [])
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
    }

    function make(y) {
        return createTemporaryObject(headingComponent, backdrop, { y: y === undefined ? 10 : y })
    }

    function fake(total, fiat, status) {
        var d = createTemporaryObject(detailsComponent, testCase)
        d.totalFullAmount = total
        d.fiatFullAmount = fiat
        d.networkStatus = status === undefined ? KtInfo.NS_OK : status
        Globals.currentCurrency = d
        return d
    }

    function test_totals_data() {
        return [
            { tag: "unknown", total: function () { return Globals.undefzero.number }, na: true, partial: false },
            { tag: "valid", total: function () { return amount(150000000) }, na: false, partial: false },
            { tag: "partial", total: function () { return amount(150000000, true) }, na: false, partial: true },
        ]
    }

    function test_totals(data) {
        var h = make()
        fake(data.total(), data.total())
        var total = findChild(h, "totalText")
        var fiat = findChild(h, "fiatText")
        if (data.na) {
            compare(total.text, "N/A")
            compare(fiat.text, "N/A")
        } else {
            compare(total.text, "1" + Globals.localizedDecimal + "5 " + Globals.selectedWalletTicker + " ")
            verify(fiat.text !== "N/A")
        }
        compare(findChild(h, "partialMarker").visible, data.partial)
        compare(total.color, Colors.white)
        compare(fiat.color, Colors.neoBlue)
        verify(!findChild(h, "networkIssueText").visible)
    }

    function test_networkTooltip_data() {
        return [
            { tag: "limited, numbered", outcomes: [[KtInfo.NS_OK, KtInfo.EC_NO_ERROR], [KtInfo.NS_Failed, KtInfo.EC_WRONG_CHECKSUM],
                                                   [KtInfo.NS_Failed, KtInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED], [KtInfo.NS_Failed, 0x6A80]],
              text: "Connection issues, data is limited \n\nError(s):\n\n1 - Incomplete data\n\n2 - API rate limit reached\n\n3 - Unknown error\n\n" },
            { tag: "failed, certificate", outcomes: [[KtInfo.NS_Failed, KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED]],
              text: "Connection issues, data is not available \n\nError(s):\n\n1 - Certificate error\n\n" },
            // A request that got no answer at all is told from one whose answer did not read.
            { tag: "failed, no answer", outcomes: [[KtInfo.NS_Failed, KtInfo.EC_SERVICE_NOT_AVAILABLE], [KtInfo.NS_Failed, KtInfo.EC_WRONG_CHECKSUM]],
              text: "Connection issues, data is not available \n\nError(s):\n\n1 - Server not reached\n\n2 - Incomplete data\n\n" },
        ]
    }

    function test_networkTooltip(data) {
        verify(networkFeed.setOutcomes(KtCurrencies, KtInfo.WT_bitCoin, data.outcomes))
        var h = make()
        var issue = findChild(h, "networkIssueText")
        verify(issue.visible)
        verify(findChild(h, "networkIssueIcon").visible)
        compare(issue.text, "Network issues")
        var tooltip = findChild(h, "networkTooltip")
        compare(tooltip.context, data.text)
        verify(!tooltip.showCondition)
        mouseMove(issue, 5, 5)
        tryVerify(function () { return tooltip.showCondition })
        // A built-in currency's click opens nothing.
        mouseClick(issue, 5, 5)
        compare(settingsSpy.count, 0)
        compare(switched, [])
    }

    function test_emptyErrorListEndsInBlank() {
        var h = make()
        fake(amount(1), amount(1), KtInfo.NS_Failed)
        compare(findChild(h, "networkTooltip").context, "Connection issues, data is not available ")
    }

    function test_customNetworkOpensItsSettings() {
        var err = KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, "My *chain*", "https://127.0.0.1:9/rpc", "MYC", 777, "", "", 18)
        compare(err, KtInfo.EC_NO_ERROR)
        var type = KtCustomNetworks.dataFromRow(KtCustomNetworks.rowCount() - 1, "type")
        Globals.selectWallet(type, true, true)
        verify(networkFeed.setOutcomes(KtCurrencies, type, [[KtInfo.NS_Failed, KtInfo.EC_UNKNOWN]]))
        var h = make()
        var tooltip = findChild(h, "networkTooltip")
        verify(tooltip.context.endsWith("\n\n\n\nClick to edit " + Globals.escapedMarkdown(Globals.selectedWalletName) + " network settings!"))
        verify(tooltip.context.indexOf("My \\*chain\\*") >= 0)
        mouseClick(findChild(h, "networkIssueText"), 5, 5)
        compare(Globals.editNetwork, type)
        compare(switched, ["settings"])
        compare(settingsSpy.count, 1)
        compare(settingsSpy.signalArguments[0][0], 5)
        KtCustomNetworks.removeNetwork(type)
    }

    function test_screenshot_data() { return [ { tag: "dark" }, { tag: "light" } ] }

    function test_screenshot(data) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(data.tag))
        var normal = make(10)
        fake(amount(150000000), amount(6123456))
        verify(quickFrames.next(backdrop))
        grabImage(backdrop).save(ktTest.screenshotPath("currency-heading-" + data.tag))
        fake(amount(150000000, true), amount(6123456, true))
        mouseMove(findChild(normal, "partialMarker"), 5, 5)
        tryVerify(function () { return findChild(normal, "partialTooltip").showCondition })
        verify(quickFrames.next(backdrop))
        grabImage(backdrop).save(ktTest.screenshotPath("currency-heading-partial-" + data.tag))
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        verify(networkFeed.setOutcomes(KtCurrencies, KtInfo.WT_bitCoin, [[KtInfo.NS_OK, 0], [KtInfo.NS_Failed, KtInfo.EC_WRONG_CHECKSUM]]))
        var issues = make(10)
        mouseMove(findChild(issues, "networkIssueText"), 5, 5)
        tryVerify(function () { return findChild(issues, "networkTooltip").showCondition })
        verify(quickFrames.next(backdrop))
        grabImage(backdrop).save(ktTest.screenshotPath("currency-heading-network-" + data.tag))
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }
}
