import QtQuick
import QtTest
import com.halvern.kettara

// The auto-detected tokens popup over the real currency model and the fixture backend's token
// search: every entry ticked at each showing, the order of ticking kept (an entry ticked again goes
// last), none ticked disables "Add selected", the outcome alert naming the added tokens (escaped),
// its OK clearing the found tokens and Escape not, names from the chain shown as text, the added
// tokens stored in the settings. Screenshots of ten tokens scrolling in both themes.
TestCase {
    id: mainWindow
    name: "AddMissingTokens"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    readonly property string holder: "52908400098527886E0F7030069857D2E4169EE7"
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

    PopupAddMissingTokens { id: tokensPopup }
    PopupAlertGeneric { id: alert }

    SignalSpy { id: missingSpy; target: KtCurrencies; signalName: "missingTokensChanged" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        Globals.selectedDevice = 1
        tryVerify(function () { return KtDevices.findById(1) >= 0 }, 20000)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, holder) >= 0 }, 20000)
        tryVerify(function () { return KtCurrencies.rowCount() > 10 }, 20000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function cleanup() {
        var popups = [tokensPopup, alert]
        for (var i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(undefined, true)
        }
        tryVerify(function () { return !tokensPopup.visible && !alert.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
    }

    function settled(popup) {
        tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function gone(popup) {
        tryVerify(function () { return !popup.visible }, 5000)
    }

    // The wallet menu's search: the entries found for the Ethereum wallet.
    function search() {
        missingSpy.clear()
        KtCurrencies.findMissingTokens(KtInfo.WT_ethereum, [holder])
        tryVerify(function () { return missingSpy.count > 0 }, 30000)
        return KtCurrencies.missingTokens
    }

    function entryNamed(list, name) {
        for (var i = 0; i < list.length; ++i) {
            if (list[i].name === name)
                return list[i]
        }
        return null
    }

    // A token of the currency list with a contract address: adding it again fails.
    function knownToken(like) {
        for (var i = 0; i < KtCurrencies.rowCount(); ++i) {
            var type = KtCurrencies.dataFromRow(i, "type")
            if (KtCurrencies.dataFromRow(i, "parentType") !== KtInfo.WT_ethereum || type === KtInfo.WT_ethereum)
                continue
            var currency = Globals.findCurrency(type)
            if (currency.currencyAddress && currency.currencyAddress !== "")
                return { "parentType": KtInfo.WT_ethereum, "customType": like.customType, "name": "Known",
                         "shortName": "KNW", "address": currency.currencyAddress, "decimalPlaces": 6, "supported": true }
        }
        return null
    }

    function open(entries, extra) {
        var config = { "sequenced": false, "query": { "tokenNames": entries, "unsuportedTokenNames": [] } }
        for (var key in extra)
            config[key] = extra[key]
        Globals.popupGeneric("addMissingTokens", config)
        settled(tokensPopup)
    }

    function row(index) {
        var list = findChild(tokensPopup, "coinList")
        list.positionViewAtIndex(index, ListView.Contain)
        return list.itemAtIndex(index)
    }

    function toggle(index) {
        var cb = findChild(row(index), "cb")
        mouseClick(cb, cb.width / 2, cb.height / 2)
    }

    function addButton() { return findChild(tokensPopup, "continueButton") }

    function clickAdd() {
        var button = addButton()
        mouseClick(button, 20, button.height / 2)
    }

    // The search finds the three signed records; ticked in the order ALPHA off and on again, the
    // known one fails and the alert names the two added, in the order of ticking. OK on the alert
    // empties the found tokens, which the settings now keep as custom tokens.
    function test_1_addSelected() {
        var found = search()
        compare(found.length, 3)
        var alpha = entryNamed(found, "ALPHA token")
        var beta = entryNamed(found, "BETA token")
        verify(alpha && beta)
        verify(alpha.supported && beta.supported)
        var known = knownToken(alpha)
        verify(known)
        open([alpha, known, beta], {})
        compare(tokensPopup.selectedTokens, [0, 1, 2])
        for (var i = 0; i < 3; ++i)
            verify(findChild(row(i), "cb").checked)
        toggle(0)
        compare(tokensPopup.selectedTokens, [1, 2])
        verify(!findChild(row(0), "cb").checked)
        toggle(0)
        compare(tokensPopup.selectedTokens, [1, 2, 0])
        clickAdd()
        gone(tokensPopup)
        settled(alert)
        compare(alert.titleText, "Custom token definitions")
        compare(alert.bodyText,
                "Added custom token definitions for BETA token and ALPHA token. Other token definitions could not be added.")
        compare(tokensPopup.toBeEnabled.length, 3)
        verify(KtCurrencies.missingTokens.length > 0)
        keyClick(Qt.Key_Return)
        gone(alert)
        compare(KtCurrencies.missingTokens.length, 0)
        var stored = ktTest.readText(ktTest.settingsFile()).toLowerCase()
        verify(stored.indexOf("a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1") >= 0)
        verify(stored.indexOf("b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2") >= 0)
    }

    // The name from the chain is text in the list and escaped in the alert; Escape on the alert
    // leaves the found tokens.
    function test_2_namesAsText() {
        var found = search()
        var markup = entryNamed(found, "<b>x</b> token")
        verify(markup)
        open([markup, knownToken(markup)], {})
        var name = findChild(row(0), "tokenName")
        compare(name.text, "<b>x</b> token")
        compare(name.textFormat, Text.PlainText)
        verify(name.contentWidth > 60)
        clickAdd()
        settled(alert)
        compare(alert.bodyText,
                "Added custom token definitions for &lt;b&gt;x&lt;/b&gt; token. Other token definitions could not be added.")
        keyClick(Qt.Key_Escape)
        gone(alert)
        verify(KtCurrencies.missingTokens.length > 0)
    }

    // Turning every switch off disables "Add selected", one on enables it; a click on a name toggles
    // its switch; the next showing has all ticked again. Cancel adds nothing and answers the caller.
    function test_3_switches() {
        var entries = [{ "parentType": KtInfo.WT_ethereum, "customType": 1, "name": "One", "shortName": "ONE",
                         "address": "0x1111111111111111111111111111111111111111", "decimalPlaces": 2, "supported": true },
                       { "parentType": KtInfo.WT_ethereum, "customType": 1, "name": "Two", "shortName": "TWO",
                         "address": "0x2222222222222222222222222222222222222222", "decimalPlaces": 2, "supported": true }]
        var closed = []
        open(entries, { "closeCallback": function () { closed.push("close") }, "anyCallback": function () { closed.push("any") } })
        toggle(0)
        var name = findChild(row(1), "tokenName")
        mouseClick(name, 5, name.height / 2)
        compare(tokensPopup.selectedTokens, [])
        verify(addButton().btnDisabled)
        toggle(1)
        verify(!addButton().btnDisabled)
        compare(tokensPopup.selectedTokens, [1])
        keyClick(Qt.Key_Return)
        wait(300)
        compare(tokensPopup.state, "Shown")
        var cancel = findChild(tokensPopup, "cancelButton")
        mouseClick(cancel, cancel.width - 20, cancel.height / 2)
        gone(tokensPopup)
        compare(closed, ["close", "any"])
        verify(!tokensPopup.isInit)

        open(entries, {})
        compare(tokensPopup.selectedTokens, [0, 1])
        verify(findChild(row(0), "cb").checked && findChild(row(1), "cb").checked)
        verify(!addButton().btnDisabled)
    }

    // Nothing supported: an empty list, and "Add selected" closes as Cancel does. Entries without a
    // contract address are not sent: nothing added, nothing failed.
    function test_4_emptyAndAddressless() {
        var closed = []
        open([], { "closeCallback": function () { closed.push("close") } })
        verify(!addButton().btnDisabled)
        clickAdd()
        gone(tokensPopup)
        compare(closed, ["close"])
        wait(300)
        verify(!alert.visible)

        open([{ "parentType": KtInfo.WT_ethereum, "customType": 1, "name": "Nowhere", "shortName": "NWH",
                "address": "", "decimalPlaces": 2, "supported": true }], {})
        clickAdd()
        settled(alert)
        compare(alert.bodyText, "All selected custom token definitions were added.")
        compare(tokensPopup.toBeEnabled.length, 0)
    }

    // A request queued behind another popup is set up with its own entries when it shows.
    function test_5_queuedRequest() {
        Globals.popupAlert({ "titleText": "First" })
        settled(alert)
        var entries = [{ "name": "Later", "address": "0x3333333333333333333333333333333333333333", "supported": true }]
        Globals.popupGeneric("addMissingTokens", { "query": { "tokenNames": entries } })
        keyClick(Qt.Key_Return)
        settled(tokensPopup)
        compare(tokensPopup.tokenModel.length, 1)
        compare(tokensPopup.selectedTokens, [0])
        verify(tokensPopup.isInit)
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        var entries = []
        for (var i = 0; i < 10; ++i)
            entries.push({ "parentType": KtInfo.WT_ethereum, "customType": 1, "name": "Detected token number " + (i + 1),
                           "shortName": "T" + i, "address": "0x" + String(i).repeat(40), "decimalPlaces": 18,
                           "supported": true })
        open(entries, {})
        toggle(2)
        var list = findChild(tokensPopup, "coinList")
        compare(list.height, 250)
        verify(list.contentHeight > list.height)
        list.positionViewAtBeginning()
        verify(quickFrames.next(mainWindow))
        wait(300)
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("tokens-ten-" + data.tag))
        var card = tokensPopup.contentRect
        compare(card.width, 700)
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        list.positionViewAtEnd()
        verify(quickFrames.next(mainWindow))
        wait(300)
        grabImage(mainWindow).save(ktTest.screenshotPath("tokens-ten-scrolled-" + data.tag))
    }
}
