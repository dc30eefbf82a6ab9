import QtQuick
import QtTest
import com.halvern.kettara

// The currency picker over the scripted device's currencies (a funded Bitcoin wallet, empty
// Ethereum, Velas EVM and Stellar wallets, EOS withdrawn): which currencies each caller is offered,
// the preselection of the wallets view, choosing, Cancel and Escape, and its screenshots.
TestCase {
    id: mainWindow
    name: "CurrencySelection"
    width: 1000
    height: 700
    visible: true
    when: windowShown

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

    PopupCurrencySelect { id: picker }

    KtSortMultiFilterProxyModel {
        id: funded
        sourceModel: KtCurrencies
        multiFilter: { "used": true, "totalAvailableAmount": ">0" }
    }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        Globals.selectedDevice = 1
        tryVerify(function () { return KtDevices.findById(1) >= 0 }, 20000)
        // The funded wallet's balance has reached the currency model.
        tryVerify(function () { return funded.rowCount() === 1 }, 30000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        Globals.activeView = "portfolio"
        Globals.selectedWalletType = -1
        Globals.currencyIsRemoved = false
        Globals.isViewOnlyMode = false
    }

    function cleanup() {
        if (picker.state === "Shown")
            picker.hide(undefined, true)
        tryVerify(function () { return !picker.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
        Globals.activeView = ""
        Globals.selectedWalletType = -1
        Globals.isViewOnlyMode = false
    }

    function settled() {
        tryVerify(function () { return picker.visible && picker.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function gone() {
        tryVerify(function () { return !picker.visible }, 5000)
    }

    function list() { return picker.contents[1].children[0] }
    function warn() { return picker.contents[2] }
    function buttons() { return picker.contents[3].contents[0] }
    function continueButton() { return buttons().children[0] }
    function cancelButton() { return buttons().children[1] }

    // The types the list offers, in its order.
    function offered() {
        var model = picker.listModel
        var types = []
        for (var row = 0; row < model.rowCount(); ++row)
            types.push(Number(model.dataFromRow(row, "type")))
        return types
    }

    function names() {
        var model = picker.listModel
        var shown = []
        for (var row = 0; row < model.rowCount(); ++row)
            shown.push(model.dataFromRow(row, "name"))
        return shown
    }

    // Switches a currency on or off as the settings screen does.
    function setEnabled(type, on) {
        var row = Globals.findCurrencyIndex(type)
        verify(KtCurrencies.setData(KtCurrencies.index(row, 0), on, KtCurrencies.roleForName("newEnabled")))
        KtCurrencies.applyNewEnabled()
        tryVerify(function () { return KtCurrencies.dataFromRow(row, "isEnabled") === on }, 5000)
    }

    // A token of the Ethereum network, switched on.
    function ethereumToken() {
        for (var row = 0; row < KtCurrencies.rowCount(); ++row) {
            var type = Number(KtCurrencies.dataFromRow(row, "type"))
            if (Number(KtCurrencies.dataFromRow(row, "parentType")) === KtInfo.WT_ethereum && type !== KtInfo.WT_ethereum) {
                if (KtCurrencies.dataFromRow(row, "isEnabled") !== true)
                    setEnabled(type, true)
                return type
            }
        }
        return -1
    }

    function open(from, extra) {
        var got = { "confirmed": [], "closed": [] }
        var query = { "delegating": false, "returnAfterSelection": true }
        if (from !== undefined)
            query.from = from
        for (var key in extra)
            query[key] = extra[key]
        Globals.popupGeneric("currencySelect", {
            "query": query,
            "confirmCallback": function (type) { got.confirmed.push(type) },
            "closeCallback": function (a) { got.closed.push(a) }
        })
        settled()
        return got
    }

    // Every enabled currency that is still supported, as the model has them.
    function supported(onlyUsed) {
        var types = []
        for (var row = 0; row < KtCurrencies.rowCount(); ++row) {
            var role = function (name) { return KtCurrencies.dataFromRow(row, name) }
            if (role("isEnabled") === true && role("isRemoved") !== true && String(role("name")) !== ""
                    && (!onlyUsed || role("used") === true))
                types.push(Number(role("type")))
        }
        return types.sort()
    }

    function test_filter_data() {
        return [
            { tag: "send", from: "menuSend", viewOnly: false, expect: "funded" },
            { tag: "exchange", from: "menuExchange", viewOnly: false, expect: "funded" },
            { tag: "no caller", from: undefined, viewOnly: false, expect: "funded" },
            { tag: "receive", from: "menuReceive", viewOnly: false, expect: "all" },
            { tag: "buy", from: "menuBuy", viewOnly: false, expect: "all" },
            { tag: "add wallet", from: "menuAddWallet", viewOnly: false, expect: "all" },
            { tag: "receive, view-only", from: "menuReceive", viewOnly: true, expect: "used" },
            { tag: "buy, view-only", from: "menuBuy", viewOnly: true, expect: "used" },
        ]
    }

    // Sending and exchanging offer the funded currencies only; receiving, buying and adding a wallet
    // every supported one (not the withdrawn EOS); view-only mode only those with a wallet.
    function test_filter(data) {
        Globals.isViewOnlyMode = data.viewOnly
        open(data.from, {})
        var types = offered().slice().sort()
        if (data.expect === "funded")
            compare(types, [KtInfo.WT_bitCoin])
        else if (data.expect === "all")
            compare(types, supported(false))
        else
            compare(types, supported(true))
        verify(types.indexOf(KtInfo.WT_eos) < 0)
        verify(!warn().visible)
        verify(list().visible)
        // Sorted by name, case-insensitively.
        var shown = names()
        var sorted = shown.slice().sort(function (a, b) { return a.toLowerCase().localeCompare(b.toLowerCase()) })
        compare(shown, sorted)
        verify(buttons().btnDisabled)
        compare(buttons().btnDisabledTooltip, "Select currency first to continue.")
    }

    // No currency passes the filter: the warning in place of the list, Continue disabled with the
    // warning as its tooltip; Cancel still answers.
    function test_noWallets() {
        // The funded currency switched off: nothing is left to send.
        setEnabled(KtInfo.WT_bitCoin, false)
        var got = open("menuSend", {})
        setEnabled(KtInfo.WT_bitCoin, true)
        verify(warn().visible)
        verify(!list().visible)
        compare(warn().text, "You do not have any wallets at the moment.\nPlease create a wallet first.")
        verify(Qt.colorEqual(warn().color, Colors.yellow))
        verify(buttons().btnDisabled)
        compare(buttons().btnDisabledTooltip, warn().text)
        // The state stays for the showing, though the model changed.
        wait(300)
        verify(warn().visible)
        mouseClick(cancelButton(), cancelButton().width - 20, cancelButton().height / 2)
        gone()
        compare(got.closed, [false])
        compare(got.confirmed.length, 0)
    }

    function test_preselection_data() {
        return [
            { tag: "wallets view", view: "wallets", removed: false, parent: false, preselected: true, expect: KtInfo.WT_bitCoin },
            { tag: "token, network", view: "transactions", removed: false, parent: true, token: true, preselected: true, expect: KtInfo.WT_ethereum },
            { tag: "portfolio", view: "portfolio", removed: false, parent: false, preselected: false },
            { tag: "removed currency", view: "wallets", removed: true, parent: true, preselected: false },
        ]
    }

    // The wallets view's currency comes preselected: its name is the hint and Continue returns it
    // at once; not on the portfolio, nor for a withdrawn currency.
    function test_preselection(data) {
        Globals.activeView = data.view
        Globals.selectedWalletType = data.token ? ethereumToken() : KtInfo.WT_bitCoin
        verify(Globals.selectedWalletType !== -1)
        Globals.currencyIsRemoved = data.removed
        var got = open(data.parent ? "menuAddWallet" : "menuReceive", data.parent ? { "useParentWallet": true } : {})
        compare(picker.wasCurrencyAlreadySelected, data.preselected)
        compare(buttons().btnDisabled, !data.preselected)
        if (!data.preselected) {
            compare(list().hint, "")
            compare(picker.selectedParentType, -1)
            mouseClick(cancelButton(), cancelButton().width - 20, cancelButton().height / 2)
            gone()
            compare(got.closed, [false])
            return
        }
        compare(list().hint, Globals.findCurrency(data.expect).name)
        mouseClick(continueButton(), 20, continueButton().height / 2)
        gone()
        compare(got.confirmed, [data.expect])
        compare(got.closed.length, 0)
    }

    function rowOf(type) {
        var model = picker.listModel
        for (var row = 0; row < model.rowCount(); ++row) {
            if (Number(model.dataFromRow(row, "type")) === type)
                return row
        }
        return -1
    }

    // Choosing the preselected entry does not close the popup; another entry does, with its type (or,
    // with useParentWallet, its network's).
    function test_choosing() {
        Globals.activeView = "wallets"
        Globals.selectedWalletType = KtInfo.WT_bitCoin
        var got = open("menuReceive", {})
        list().settingApplied("currency", "Bitcoin", rowOf(KtInfo.WT_bitCoin))
        wait(300)
        compare(picker.state, "Shown")
        compare(got.confirmed.length, 0)
        list().settingApplied("currency", "Stellar", rowOf(KtInfo.WT_stellar))
        gone()
        compare(got.confirmed, [KtInfo.WT_stellar])

        Globals.activeView = "portfolio"
        got = open("menuAddWallet", { "useParentWallet": true })
        var token = rowOf(ethereumToken())
        verify(token >= 0)
        list().settingApplied("currency", "token", token)
        gone()
        compare(got.confirmed, [KtInfo.WT_ethereum])
    }

    function test_dismissals_data() {
        return [
            { tag: "cancel, preselected", preselected: true, key: false, closed: [true] },
            { tag: "cancel", preselected: false, key: false, closed: [false] },
            { tag: "escape, preselected", preselected: true, key: true, closed: [undefined] },
        ]
    }

    // Cancel answers whether the showing was preselected; Escape answers nothing.
    function test_dismissals(data) {
        if (data.preselected) {
            Globals.activeView = "wallets"
            Globals.selectedWalletType = KtInfo.WT_bitCoin
        }
        var got = open("menuReceive", {})
        if (data.key)
            keyClick(Qt.Key_Escape)
        else
            mouseClick(cancelButton(), cancelButton().width - 20, cancelButton().height / 2)
        gone()
        compare(got.closed, data.closed)
        compare(got.confirmed.length, 0)
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    // The list searching for "co" with its drop-down open, and the no-wallets state.
    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        open("menuReceive", {})
        compare(picker.contentRect.width, 600)
        compare(list().height, 33)
        mouseClick(list(), list().width / 2, list().height / 2)
        tryVerify(function () { return list().popup.opened }, 5000)
        keyClick(Qt.Key_C)
        keyClick(Qt.Key_O)
        tryVerify(function () { return list().numberOfItems() > 0 && list().numberOfItems() < offered().length }, 5000)
        verify(quickFrames.next(picker))
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("currency-search-" + data.tag))
        keyClick(Qt.Key_Escape)
        picker.hide(undefined, true)
        gone()

        setEnabled(KtInfo.WT_bitCoin, false)
        open("menuSend", {})
        setEnabled(KtInfo.WT_bitCoin, true)
        verify(warn().visible)
        verify(quickFrames.next(picker))
        image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath("currency-nowallets-" + data.tag))
        var w = warn().mapToItem(mainWindow, warn().width / 2, 0)
        verify(w.y > picker.contentRect.y && w.y < picker.contentRect.y + picker.contentRect.height)
    }
}
