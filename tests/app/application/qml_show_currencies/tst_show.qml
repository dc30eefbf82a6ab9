import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The show and hide currencies page in the real root window over the real currency model: the
// headings of every group, the rows in group order, the search (any case, an invalid expression,
// "!=" inverting), a chain whose token is shown locked with its tooltip, the lock following the
// chain's tokens while the page shows, a token of a hidden chain showing the chain too, marks never
// applied dropped on showing, and each switch writing one setting while showing the page writes none.
TestCase {
    id: testCase
    name: "ShowHideCurrencies"
    when: windowShown

    property var screens: null
    property var p: null
    readonly property string tronToken: "Tron shown test"
    readonly property string ethToken: "Eth shown test"

    Component { id: mainComponent; Main {} }

    function screen() { return UT.ofType(screens.unlocked, "Settings") }
    function f(name) {
        var found = findChild(p, name)
        verify(found !== null, name)
        return found
    }
    function row(type) { return KtCurrencies.indexOf("type", type) }
    function shownIn(type) { return KtCurrencies.dataFromRow(row(type), "isEnabled") }
    function typeNamed(name) { return KtCurrencies.dataFromRow(KtCurrencies.indexOf("name", name), "type") }
    function setShown(type, shown) {
        KtCurrencies.setData(KtCurrencies.index(row(type), 0), shown, KtCurrencies.roleForName("newEnabled"))
        KtCurrencies.applyNewEnabled()
    }

    function open() {
        screens.unlocked.switchView("settings")
        tryCompare(screen(), "visible", true, 3000)
        Globals.showSettings(Settings.DialogType.Preferences)
        Globals.showSettings(Settings.DialogType.ShowCurrencies)
        p = findChild(screen(), "pageLoader").item
        compare(UT.typeName(p), "KtShowHideCurrency")
        tryVerify(function() { return f("list").count === f("filteredCurrencies").rowCount() && f("list").count > 0 }, 5000)
    }

    // The row of the list showing a currency, scrolled into view.
    function delegateOf(name) {
        var list = f("list")
        var proxy = f("filteredCurrencies")
        var index = -1
        for (var i = 0; i < proxy.rowCount(); ++i) {
            if (proxy.dataFromRow(i, "name") === name)
                index = i
        }
        verify(index >= 0, name + " listed")
        list.positionViewAtIndex(index, ListView.Center)
        var found = null
        tryVerify(function() {
            found = UT.find(list.contentItem, function(c) { return c.objectName === "del" && c.name === name })
            return found !== null
        }, 3000)
        return found
    }

    function checkboxOf(name) { return findChild(delegateOf(name), "elementCheckbox") }

    // The shown states stored, by key.
    function stored() {
        var keys = KtSettings.enumerateKeys("programSettings.availableCurrencies")
        var values = {}
        for (var i = 0; i < keys.length; ++i)
            values[keys[i]] = String(KtSettings.readSetting("programSettings.availableCurrencies." + keys[i]))
        return values
    }

    function changedKeys(before, after) {
        var changed = []
        for (var k in after) {
            if (before[k] !== after[k])
                changed.push(k)
        }
        return changed
    }

    function search(text) {
        f("searchField").value = text
        tryVerify(function() {
            var filter = f("filteredCurrencies").multiFilter
            return text === "" ? filter.name === undefined || filter.name === "" : filter.name === text
        }, 5000)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        tryVerify(function() { return row(KtInfo.WT_tron) >= 0 && row(KtInfo.WT_ethereum) >= 0 }, 20000)
        compare(KtCurrencies.addCustomCurrency(KtInfo.WT_tron, KtInfo.CCT_Trc10, tronToken, "TST", "1002000", 6),
                KtInfo.EC_NO_ERROR)
        compare(KtCurrencies.addCustomCurrency(KtInfo.WT_ethereum, KtInfo.CCT_Erc20, ethToken, "EST",
                                               new Array(41).join("f"), 6), KtInfo.EC_NO_ERROR)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        setShown(KtInfo.WT_tron, true)
        setShown(typeNamed(tronToken), true)
        setShown(typeNamed(ethToken), true)
        open()
    }

    function test_1_headings_data() {
        var headings = ["Core Currencies", "Core Ethereum Tokens", "Ethereum Custom Tokens", "Ethereum Test Custom Tokens",
            "Polygon Custom Tokens", "Polygon Test Custom Tokens", "BNB Smart Chain Custom Tokens",
            "BNB Smart Chain Test Custom Tokens", "Huobi Custom Tokens", "Huobi Test Custom Tokens",
            "Fantom Custom Tokens", "Fantom Test Custom Tokens", "Cronos Custom Tokens", "Cronos Test Custom Tokens",
            "Avalanche C-Chain Custom Tokens", "Avalanche C-Chain Test Custom Tokens", "BNB Beacon Chain Custom Tokens",
            "BNB Beacon Chain Test Custom Tokens", "Cardano Custom Tokens", "Cardano Test Custom Tokens",
            "Solana Custom Tokens", "Solana Test Custom Tokens", "Velas Custom Tokens", "Velas Test Custom Tokens",
            "Velas Native Custom Tokens", "Velas Native Test Custom Tokens", "Tron Custom Tokens", "Tron Test Custom Tokens",
            "Custom Networks", "Custom Networks Tokens"]
        var cases = []
        for (var i = 0; i < headings.length; ++i)
            cases.push({ tag: String(i), section: String(i), heading: headings[i] })
        cases.push({ tag: "-1", section: "-1", heading: "UNKNOWN (-1)" })
        cases.push({ tag: "30", section: "30", heading: "UNKNOWN (30)" })
        return cases
    }

    function test_1_headings(data) {
        compare(p.sectionHeading(data.section), data.heading)
    }

    // Rows by group, then by name; each group one section under its heading. Ethereum's custom
    // tokens (2) come before Tron's (26).
    function test_2_order() {
        var proxy = f("filteredCurrencies")
        compare(proxy.rowCount(), KtCurrencies.rowCount())
        for (var i = 1; i < proxy.rowCount(); ++i) {
            var g0 = proxy.dataFromRow(i - 1, "group"), g1 = proxy.dataFromRow(i, "group")
            verify(g0 <= g1, "group order at " + i)
            if (g0 === g1)
                verify(String(proxy.dataFromRow(i - 1, "name")) <= String(proxy.dataFromRow(i, "name")), "name order at " + i)
        }
        var eth = KtCurrencies.indexOf("name", ethToken), tron = KtCurrencies.indexOf("name", tronToken)
        compare(KtCurrencies.dataFromRow(eth, "group"), KtInfo.WG_EthCustom)
        compare(KtCurrencies.dataFromRow(tron, "group"), KtInfo.WG_TronCustom)
        var at = function(name) {
            for (var j = 0; j < proxy.rowCount(); ++j)
                if (proxy.dataFromRow(j, "name") === name)
                    return j
            return -1
        }
        verify(at(ethToken) < at(tronToken))
        var list = f("list")
        list.positionViewAtBeginning()
        wait(50)
        var first = UT.find(list.contentItem, function(c) { return c.objectName === "delegateText" && c.visible })
        verify(first !== null)
        compare(first.text, "Core Currencies")
        compare(checkboxOf(tronToken).label, tronToken)
        verify(KtThemes.selectKey("light"))
        UT.shot(testCase, screens.window, "show-list-light")
        verify(KtThemes.selectKey("dark"))
        UT.shot(testCase, screens.window, "show-list-dark")
        delegateOf(tronToken)
        verify(KtThemes.selectKey("light"))
        UT.shot(testCase, screens.window, "show-custom-light")
        verify(KtThemes.selectKey("dark"))
        UT.shot(testCase, screens.window, "show-custom-dark")
    }

    function test_3_search_data() {
        return [
            { tag: "eth", text: "eth" }, { tag: "ETH", text: "ETH" }, { tag: "eTh", text: "eTh" },
            { tag: "an invalid expression", text: "(", none: true },
            { tag: "not eth", text: "!=eth", inverted: true },
        ]
    }

    function test_3_search(data) {
        var all = KtCurrencies.rowCount()
        var withEth = 0
        for (var i = 0; i < all; ++i) {
            if (String(KtCurrencies.dataFromRow(i, "name")).toLowerCase().indexOf("eth") >= 0)
                ++withEth
        }
        verify(withEth > 1)
        search(data.text)
        var proxy = f("filteredCurrencies")
        tryCompare(f("list"), "count", data.none ? 0 : data.inverted ? all - withEth : withEth, 3000)
        for (var r = 0; r < proxy.rowCount(); ++r) {
            var has = String(proxy.dataFromRow(r, "name")).toLowerCase().indexOf("eth") >= 0
            compare(has, !data.inverted, proxy.dataFromRow(r, "name"))
        }
        search("")
        tryCompare(f("list"), "count", all, 3000)
    }

    // A chain with a shown token: its switch is locked and says why; clicks change nothing.
    function test_4_lockedChain() {
        verify(shownIn(typeNamed(tronToken)))
        var box = checkboxOf("Tron")
        compare(box.enabled, false)
        compare(box.disabledTooltip, "You must disable Tron tokens first!")
        var line = findChild(delegateOf("Tron"), "ma")
        compare(line.cursorShape, Qt.ForbiddenCursor)
        mouseMove(box, 10, box.height / 2)
        var text = "You must disable Tron tokens first!"
        tryVerify(function() {
            return UT.find(delegateOf("Tron"), function(c) { return c.context === text && c.visible }) !== null
        }, 3000, "the tooltip shows")
        verify(KtThemes.selectKey("light"))
        UT.shot(testCase, screens.window, "show-locked-light")
        verify(KtThemes.selectKey("dark"))
        UT.shot(testCase, screens.window, "show-locked-dark")
        mouseClick(line, line.width / 2, line.height / 2)
        mouseClick(box, 10, box.height / 2)
        wait(100)
        compare(shownIn(KtInfo.WT_tron), true)
        compare(checkboxOf("Tron").checked, true)
        // A token's switch is never locked.
        compare(checkboxOf(tronToken).enabled, true)
    }

    // Showing a token of a hidden chain shows the chain too.
    function test_5_tokenOfHiddenChain() {
        setShown(typeNamed(tronToken), false)
        setShown(KtInfo.WT_tron, false)
        open()
        compare(shownIn(KtInfo.WT_tron), false)
        compare(checkboxOf("Tron").enabled, true)
        var line = findChild(delegateOf(tronToken), "ma")
        compare(checkboxOf(tronToken).checked, false)
        mouseClick(line, line.width / 2, line.height / 2)
        tryCompare(checkboxOf(tronToken), "checked", true, 3000)
        compare(shownIn(typeNamed(tronToken)), true)
        compare(shownIn(KtInfo.WT_tron), true)
        // Hidden again by its switch.
        mouseClick(checkboxOf(tronToken), 10, checkboxOf(tronToken).height / 2)
        tryVerify(function() { return shownIn(typeNamed(tronToken)) === false }, 3000)
        compare(shownIn(KtInfo.WT_tron), true)
    }

    // The chain's lock follows its tokens while the page shows: hiding the chain's only shown token
    // by its switch unlocks the chain's switch at once, showing it again locks it.
    function test_5_lockFollowsTheTokens() {
        var token = typeNamed(tronToken)
        compare(checkboxOf("Tron").enabled, false)
        mouseClick(checkboxOf(tronToken), 10, checkboxOf(tronToken).height / 2)
        tryVerify(function() { return shownIn(token) === false }, 3000)
        tryCompare(checkboxOf("Tron"), "enabled", true, 3000)
        var line = findChild(delegateOf(tronToken), "ma")
        mouseClick(line, line.width / 2, line.height / 2)
        tryVerify(function() { return shownIn(token) === true }, 3000)
        tryCompare(checkboxOf("Tron"), "enabled", false, 3000)
        compare(checkboxOf("Tron").disabledTooltip, "You must disable Tron tokens first!")
    }

    // A mark staged and never applied goes when the page shows again.
    function test_6_marksDropped() {
        var doge = row(KtInfo.WT_dogeCoin)
        verify(shownIn(KtInfo.WT_dogeCoin))
        KtCurrencies.setData(KtCurrencies.index(doge, 0), false, KtCurrencies.roleForName("newEnabled"))
        compare(KtCurrencies.dataFromRow(doge, "newEnabled"), false)
        p.visible = false
        p.visible = true
        compare(KtCurrencies.dataFromRow(doge, "newEnabled"), true)
        compare(shownIn(KtInfo.WT_dogeCoin), true)
        tryVerify(function() { return f("list").count > 0 }, 3000)
        compare(checkboxOf("Dogecoin").checked, true)
    }

    // Each switch writes one setting; making the page writes none.
    function test_7_oneSettingPerSwitch() {
        var before = stored()
        open()
        checkboxOf("Dogecoin")
        checkboxOf(ethToken)
        compare(changedKeys(before, stored()), [])
        var box = checkboxOf("Dogecoin")
        mouseClick(box, 10, box.height / 2)
        tryVerify(function() { return shownIn(KtInfo.WT_dogeCoin) === false }, 3000)
        var after = stored()
        var changed = changedKeys(before, after)
        compare(changed.length, 1, changed.join(", "))
        compare(after[changed[0]], "false")
        mouseClick(checkboxOf("Dogecoin"), 10, box.height / 2)
        tryVerify(function() { return shownIn(KtInfo.WT_dogeCoin) === true }, 3000)
        var back = stored()
        compare(back[changed[0]], before[changed[0]] !== undefined ? before[changed[0]] : "true")
    }
}
