import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The large wallet table inside the real root window over the scripted device: every wallet of the
// selected type, hidden ones too; the column clicks from a first visit; the search's "0x" rule and
// its address-then-name order; a new visit clearing the search; a rename from a table row; and
// screenshots in both themes.
TestCase {
    id: testCase
    name: "BigAddressList"
    when: windowShown

    property var screens: null
    readonly property string btcAddress: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"

    Component { id: mainComponent; Main {} }

    function screen() { return UT.ofType(screens.unlocked, "BigAddressList") }
    function part(name) { return UT.find(screen(), function (c) { return c.objectName === name }) }
    function proxy() { return part("bigFilteredWallets") }

    function typeLayer(type) { return { "type": "OR", "filter": [{ "walletType": String(type) }] } }

    // The filter map as text with its keys in order, its values as the proxy keeps them (texts).
    function filterText(map) {
        var canonical = function (v) {
            if (Array.isArray(v))
                return v.map(canonical)
            if (v !== null && typeof v === "object") {
                var out = {}
                Object.keys(v).sort().forEach(function (k) { out[k] = canonical(v[k]) })
                return out
            }
            return typeof v === "number" ? String(v) : v
        }
        return JSON.stringify(canonical(map))
    }

    function showTable() {
        screens.unlocked.switchView("portfolio")
        // (Selected once the device's currencies are listed.)
        tryVerify(function () {
            Globals.selectWallet(KtInfo.WT_bitCoin)
            return Globals.selectedWalletType === KtInfo.WT_bitCoin
        }, 20000)
        screens.unlocked.switchView("addresses")
        tryVerify(function () { return screen().visible })
        tryVerify(function () { return proxy().rowCount() === 1 }, 20000)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        showTable()
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    // From the first visit: "Address" flips false to true (the order already ascending), then to
    // descending; "Wallet name" keeps the direction; "Icon" and "More" keep role and direction.
    function test_aHeaderClicks() {
        compare(screen().sortRole, "publicAddress")
        compare(screen().sortAsc, false)
        compare(proxy().sortOrders, [Qt.AscendingOrder])
        var steps = [
            { key: "sortByAddress", role: "publicAddress", asc: true, orders: [Qt.AscendingOrder] },
            { key: "sortByAddress", role: "publicAddress", asc: false, orders: [Qt.DescendingOrder] },
            { key: "sortByDescription", role: "userData", asc: false, orders: [Qt.DescendingOrder] },
            { key: "sortByDescription", role: "userData", asc: true, orders: [Qt.AscendingOrder] },
            { key: "sortBySecured", role: "userData", asc: true, orders: [Qt.AscendingOrder] },
            { key: "sortByStake", role: "userData", asc: true, orders: [Qt.AscendingOrder] },
            { key: "sortByAmount", role: "fullAmount", asc: true, orders: [Qt.AscendingOrder] },
            { key: "sortByAmountFiat", role: "fullFiat", asc: true, orders: [Qt.AscendingOrder] },
            { key: "", role: "fullFiat", asc: true, orders: [Qt.AscendingOrder] },
        ]
        for (var i = 0; i < steps.length; ++i) {
            part("walletTable").sortSignal(steps[i].key, false)
            compare(screen().sortRole, steps[i].role, steps[i].key)
            compare(screen().sortAsc, steps[i].asc, steps[i].key)
            compare(proxy().sortRoles, [steps[i].role], steps[i].key)
            compare(proxy().sortOrders, steps[i].orders, steps[i].key)
        }
    }

    // Every wallet of the selected type, hidden or not: the type is the only condition.
    function test_listsHiddenWallets() {
        compare(filterText(proxy().multiFilter), filterText({ "type": "AND", "filter": [typeLayer(KtInfo.WT_bitCoin)] }))
        compare(proxy().dataFromRow(0, "publicAddress"), btcAddress)
    }

    function test_search_data() {
        return [
            { tag: "0x removed", query: "0xAB12", pattern: "AB12" },
            { tag: "plain", query: "AB12", pattern: "AB12" },
            { tag: "0X kept", query: "0XAB12", pattern: "0XAB12" },
            { tag: "only 0x", query: "0x", pattern: "" },
        ]
    }

    function test_search(data) {
        screen().search(data.query)
        var layers = [typeLayer(KtInfo.WT_bitCoin)]
        if (data.pattern !== "")
            layers.push({ "type": "OR", "filter": [{ "publicAddress": data.pattern }, { "displayName": data.pattern },
                                                   { "userData": data.pattern }] })
        compare(filterText(proxy().multiFilter), filterText({ "type": "AND", "filter": layers }))
        compare(proxy().sortRoles, ["publicAddress", "userData"])
        compare(proxy().rowCount(), data.pattern === "" ? 1 : 0)
    }

    // The name and the address match in any letter case, typed into the field.
    function test_searchField() {
        var field = part("walletSearch")
        field.value = "SAVINGS"
        tryVerify(function () { return filterText(proxy().multiFilter).indexOf("SAVINGS") >= 0 }, 3000)
        compare(proxy().rowCount(), 1)
        field.value = "0xnothing"
        tryVerify(function () { return proxy().rowCount() === 0 }, 3000)
        // A new visit shows every wallet of the type again, the field empty.
        screens.unlocked.switchView("wallets")
        showTable()
        compare(field.value, "")
        compare(filterText(proxy().multiFilter), filterText({ "type": "AND", "filter": [typeLayer(KtInfo.WT_bitCoin)] }))
        compare(proxy().rowCount(), 1)
    }

    // A rename from a row goes through the address list: notice, then the result for that row.
    function test_renameFromRow() {
        var name = String(proxy().dataFromRow(0, "userData"))
        var addresses = UT.ofType(screens.unlocked, "AddressList")
        addresses.setUserData(0, name, true)
        var alert = Globals.popups["alert"]
        tryCompare(alert, "titleText", "SUCCESS", 10000)
        compare(Handlers.unclosableSetDataPopup, null)
        alert.hide(undefined, true)
        tryVerify(function () { return !alert.visible }, 10000)
    }

    function test_screenshots_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        showTable()
        wait(300)
        UT.shot(testCase, screens.window, "bigtable-" + data.theme)
    }
}
