import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The portfolio screen inside the real root window over the scripted device, valued by the fixture
// backend (40.00 EUR of Bitcoin, 1.00 EUR of Ether): the defaults of a first start, the filter
// maps, favourites during a search, the sort keys by menu, header and stored key, grouping, the
// sliders while hidden, the pie and the total from the real rows, hover and click, and screenshots
// in both themes at two window sizes.
TestCase {
    id: testCase
    name: "Portfolio"
    when: windowShown

    property var screens: null
    property var firstStart: ({})
    readonly property string batchPath: "/api-live/rates/CryptoFiatValueBatch"

    Component { id: mainComponent; Main {} }

    function screen() { return UT.ofType(screens.unlocked, "Portfolio") }
    function part(name) { return UT.find(screen(), function (c) { return c.objectName === name }) }
    function proxy() { return UT.find(screen(), function (c) { return c.multiFilter !== undefined && c.refreshPieSeries !== undefined }) }
    function pie() { return part("pieSeries") }
    function dataView() { return part("portfolioDataView") }
    function total() { return part("totalValueNumber").text }

    // A map as text with its keys in order, for comparing maps.
    function sorted(map) {
        return JSON.stringify(Object.keys(map).sort().map(function (k) { return [k, String(map[k])] }))
    }

    // An entry of the "Sort By" menu (they live in the menu's panel).
    function sortEntry(name) {
        var entries = part("sortMenu").contents
        for (var i = 0; i < entries.length; ++i)
            if (entries[i].objectName === name)
                return entries[i]
        return null
    }

    function rowNames() {
        var p = proxy()
        var names = []
        for (var i = 0; i < p.rowCount(); ++i)
            names.push(p.dataFromRow(i, "shortName"))
        return names
    }

    function labels() {
        var out = []
        for (var i = 0; i < pie().count; ++i)
            out.push(pie().at(i).label)
        return out
    }

    function showPortfolio() {
        screens.unlocked.switchView("wallets")
        screens.unlocked.switchView("portfolio")
        tryVerify(function () { return screen().visible })
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        portfolioBackend.serve()
        testCase.screens = UT.openWindow(testCase, mainComponent)
        // Before the first showing the screen stores nothing of its own yet.
        compare(KtSettings.readSetting("AppSettings.sortCurrencyBy", KtInfo.ST_String), undefined)
        UT.unlock(testCase, screens, "any password")
        UT.askRates(testCase, function () { return portfolioBackend.requests(batchPath) > 0 })
        showPortfolio()
        firstStart = {
            "stored": ktTest.runPython("import json, sys\n"
                                       + "d = json.load(open(sys.argv[1]))\n"
                                       + "print(json.dumps([d.get('AppSettings/' + k) for k in sys.argv[2:]]))",
                                       [ktTest.settingsFile(), "portfolioSortASC", "showFiatValues", "sortCurrencyBy"]),
            "windowType": dataView().windowType, "sortRole": screen().sortRole, "sortAsc": screen().sortAsc,
            "showFiat": part("fiatSlider").showFiat, "grouped": part("groupNetworkButton").isSelected,
            "favorite": screen().favorite,
            "active": ["sortByCurrency", "sortByNetwork", "sortByChange", "sortByValue"].filter(function (n) {
                return sortEntry(n).active }).join()
        }
        // Both values known: 41.00 EUR listed.
        var ready = function () {
            screen().search("")
            return rowNames().indexOf("BTC") >= 0 && rowNames().indexOf("ETH") >= 0 && total() === "€41.00"
        }
        var end = Date.now() + 30000
        while (!ready() && Date.now() < end)
            wait(200)
        verify(ready(), "rows " + rowNames() + ", total " + total())
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        KtThemes.selectKey("dark")
        if (screen().favorite)
            part("favoritesButton").buttonClicked()
        if (part("groupNetworkButton").isSelected)
            part("groupNetworkButton").isSelected = false
        screen().search("")
    }

    // First start: grid view once shown, ascending by name, fiat amounts, no grouping, the three
    // defaults stored, read back from the settings file with Python's json (as the first showing left
    // them, before any test chose).
    function test_firstStartDefaults() {
        compare(JSON.parse(firstStart.stored), [{ "type": "bool", "value": true }, { "type": "bool", "value": true },
                                                { "type": "string", "value": "sortByCurrency" }])
        compare(firstStart.windowType, KtDataView.DisplayWindowType.KtIconView)
        compare(firstStart.sortRole, "name")
        compare(firstStart.sortAsc, true)
        verify(firstStart.showFiat)
        verify(!firstStart.grouped)
        verify(!firstStart.favorite)
        compare(firstStart.active, "sortByCurrency")
    }

    // The filter maps for each occasion, favourites choice and empty-currency setting; every map keeps
    // "isEnabled", so a currency switched off stays out.
    // A choice stored while the screen was away (as a settings import stores it) is the one shown
    // when it comes back.
    function test_storedFiatChoiceOnReturn() {
        screens.unlocked.switchView("wallets")
        tryVerify(function () { return !screen().visible })
        KtSettings.writeSetting("AppSettings.showFiatValues", false)
        showPortfolio()
        compare(part("fiatSlider").showFiat, false)
        screens.unlocked.switchView("wallets")
        tryVerify(function () { return !screen().visible })
        KtSettings.writeSetting("AppSettings.showFiatValues", true)
        showPortfolio()
        compare(part("fiatSlider").showFiat, true)
    }

    function test_filterMaps_data() {
        return [
            { tag: "favourite on, empty shown", fav: true, empty: true,
              change: { "used": true, "isEnabled": true, "favorite": true },
              search: { "used": true, "isEnabled": true, "favorite": true, "name": "bit" } },
            { tag: "favourite on, empty hidden", fav: true, empty: false,
              change: { "used": true, "isEnabled": true, "fiatFullAmount": ">0", "favorite": true },
              search: { "used": true, "isEnabled": true, "fiatFullAmount": ">0", "favorite": true, "name": "bit" } },
            { tag: "favourite off, empty shown", fav: false, empty: true,
              change: { "used": true, "isEnabled": true },
              search: { "used": true, "isEnabled": true, "name": "bit" } },
            { tag: "favourite off, empty hidden", fav: false, empty: false,
              change: { "used": true, "isEnabled": true, "fiatFullAmount": ">0" },
              search: { "used": true, "isEnabled": true, "fiatFullAmount": ">0", "name": "bit" } },
        ]
    }

    function test_filterMaps(data) {
        var wasEmpty = AppSettings.showEmptyCurrenciesInPortfolio
        AppSettings.showEmptyCurrenciesInPortfolio = data.empty
        try {
            // A change of the choice sets the map of the change row.
            screen().favorite = !data.fav
            screen().favorite = data.fav
            compare(sorted(proxy().multiFilter), sorted(data.change))
            screen().search("bit")
            compare(sorted(proxy().multiFilter), sorted(data.search))
        } finally {
            AppSettings.showEmptyCurrenciesInPortfolio = wasEmpty
            screen().favorite = false
        }
    }

    // Favourites toggled while a search is in force: the list drops the search, the field keeps its text.
    function test_favouritesDuringSearch() {
        var field = part("portfolioSearch")
        field.value = "ethereum"
        tryVerify(function () { return proxy().multiFilter.name === "ethereum" }, 3000)
        compare(rowNames(), ["ETH"])
        part("favoritesButton").buttonClicked()
        compare(KtSettings.readSetting("AppSettings.showOnlyFavoritesPortfolio", KtInfo.ST_Bool), true)
        verify(proxy().multiFilter.name === undefined)
        compare(String(proxy().multiFilter.favorite), "true")
        compare(field.value, "ethereum")
        part("favoritesButton").buttonClicked()
        compare(KtSettings.readSetting("AppSettings.showOnlyFavoritesPortfolio", KtInfo.ST_Bool), false)
        verify(rowNames().length > 1)
        compare(field.value, "ethereum")
        field.value = ""
        tryVerify(function () { return proxy().multiFilter.name === "" }, 3000)
    }

    // Sort keys from the menu: every click reverses the direction and stores the key.
    function test_sortMenu_data() {
        return [
            { tag: "currency", entry: "sortByCurrency", role: "name" },
            { tag: "network", entry: "sortByNetwork", role: "parentName" },
            { tag: "change", entry: "sortByChange", role: "changePercent24h" },
            { tag: "value", entry: "sortByValue", role: "fiatFullAmount" },
        ]
    }

    function test_sortMenu(data) {
        screen().setView(0)
        var before = screen().sortAsc
        sortEntry(data.entry).clicked()
        compare(screen().sortRole, data.role)
        compare(screen().sortAsc, !before)
        compare(proxy().sortRoles, [data.role])
        compare(proxy().sortOrders, [before ? Qt.DescendingOrder : Qt.AscendingOrder])
        compare(KtSettings.readSetting("AppSettings.sortCurrencyBy", KtInfo.ST_String), data.entry)
        compare(KtSettings.readSetting("AppSettings.portfolioSortASC", KtInfo.ST_Bool), !before)
        var active = ["sortByCurrency", "sortByNetwork", "sortByChange", "sortByValue"].filter(function (n) {
            return sortEntry(n).active
        })
        compare(active, [data.entry])
        screen().sortDataBy("sortByCurrency", true)
    }

    // Sorting by value in the real rows puts Ether's 1.00 EUR before Bitcoin's 40.00 EUR.
    function test_sortByValueOrdersRows() {
        screen().sortDataBy("sortByValue", true)
        var names = rowNames()
        verify(names.indexOf("ETH") < names.indexOf("BTC"), names)
        screen().sortDataBy("sortByValue", false)
        names = rowNames()
        compare(names[0], "BTC")
        screen().sortDataBy("sortByCurrency", true)
    }

    // The table's icon column sends the empty key: the role stays, no entry active, the key stored and
    // applied again at the next showing.
    function test_emptyKeyFromHeader() {
        screen().setView(1)
        screen().sortDataBy("sortByNetwork", true)
        dataView().sortSignal("", false)
        compare(screen().sortRole, "parentName")
        compare(screen().sortAsc, false)
        compare(KtSettings.readSetting("AppSettings.sortCurrencyBy", KtInfo.ST_String), "")
        verify(!sortEntry("sortByCurrency").active && !sortEntry("sortByNetwork").active)
        showPortfolio()
        compare(screen().sortRole, "parentName")
        verify(!sortEntry("sortByNetwork").active)
        compare(screen().sortAsc, false)
        // A real column key from the header reaches the same sort.
        dataView().sortSignal("sortByChange", true)
        compare(screen().sortRole, "changePercent24h")
        verify(sortEntry("sortByChange").active)
        screen().sortDataBy("sortByCurrency", true)
    }

    // Grouping forces "sortByCurrency", keeps the direction, groups ascending after a sort.
    function test_grouping_data() {
        return [
            { tag: "ascending", asc: true, orders: [Qt.AscendingOrder, Qt.AscendingOrder] },
            { tag: "descending", asc: false, orders: [Qt.AscendingOrder, Qt.DescendingOrder] },
        ]
    }

    function test_grouping(data) {
        screen().setView(1)
        screen().sortDataBy("sortByValue", data.asc)
        var group = part("groupNetworkButton")
        verify(group.visible)
        group.buttonClicked()
        verify(group.isSelected)
        compare(KtSettings.readSetting("AppSettings.groupNetworks", KtInfo.ST_Bool), true)
        compare(KtSettings.readSetting("AppSettings.sortCurrencyBy", KtInfo.ST_String), "sortByCurrency")
        compare(screen().sortAsc, data.asc)
        compare(KtSettings.readSetting("AppSettings.portfolioSortASC", KtInfo.ST_Bool), data.asc)
        compare(proxy().sortRoles, ["parentName", "name"])
        verify(dataView().sectionVisible)
        compare(dataView().sectionField, "parentType")
        // The next sort keeps the groups ascending.
        screen().sortDataBy("sortByCurrency", data.asc)
        compare(proxy().sortOrders, data.orders)
        group.buttonClicked()
        verify(!dataView().sectionVisible)
        compare(proxy().sortRoles, ["name"])
        compare(KtSettings.readSetting("AppSettings.groupNetworks", KtInfo.ST_Bool), false)
        screen().sortDataBy("sortByCurrency", true)
    }

    // A slider moved while the screen is hidden changes neither the view nor the settings.
    function test_slidersWhileHidden() {
        screen().setView(0)
        verify(part("fiatSlider").showFiat)
        screens.unlocked.switchView("wallets")
        verify(!screen().visible)
        Globals.moveSliderToPosition(1, "listViewSlider")
        Globals.moveSliderToPosition(1, "fiatSlider")
        wait(100)
        compare(dataView().windowType, KtDataView.DisplayWindowType.KtIconView)
        compare(KtSettings.readSetting("AppSettings.showListView", KtInfo.ST_Bool), false)
        verify(part("fiatSlider").showFiat)
        compare(KtSettings.readSetting("AppSettings.showFiatValues", KtInfo.ST_Bool), true)
        Globals.moveSliderToPosition(0, "listViewSlider")
        Globals.moveSliderToPosition(0, "fiatSlider")
        showPortfolio()
        // Shown, the sliders act.
        Globals.moveSliderToPosition(1, "listViewSlider")
        tryCompare(dataView(), "windowType", KtDataView.DisplayWindowType.KtListView)
        compare(KtSettings.readSetting("AppSettings.showListView", KtInfo.ST_Bool), true)
        Globals.moveSliderToPosition(1, "fiatSlider")
        tryVerify(function () { return !part("fiatSlider").showFiat })
        compare(KtSettings.readSetting("AppSettings.showFiatValues", KtInfo.ST_Bool), false)
        Globals.moveSliderToPosition(0, "fiatSlider")
        tryVerify(function () { return part("fiatSlider").showFiat })
        Globals.moveSliderToPosition(0, "listViewSlider")
        tryCompare(dataView(), "windowType", KtDataView.DisplayWindowType.KtIconView)
    }

    // The pie of the real rows: Bitcoin's slice and the rest, the total of both.
    function test_pieOfRealRows() {
        screen().search("")
        compare(labels(), ["BTC: 98%", "<center>OTHER 2%</center>"])
        compare(total(), "€41.00")
        compare(screen().totalRowsinPieaChart, proxy().rowCount())
        // A search narrows the pie and the total at once.
        screen().search("bitcoin$")
        compare(rowNames(), ["BTC"])
        compare(labels(), ["BTC: 100%"])
        compare(total(), "€40.00")
        screen().search("nothing matches this")
        compare(pie().count, 0)
        compare(screen().totalRowsinPieaChart, 0)
        compare(total(), "N/A")
    }

    // Hover from the list darkens the slice of that wallet type; the series reports its slice back.
    function test_hoverAndClick() {
        screen().search("")
        var slice = pie().at(0)
        var colour = Globals.getCurrencyColor("btc")
        dataView().selectGraph(KtInfo.WT_bitCoin)
        verify(Qt.colorEqual(slice.color, Qt.darker(colour, 1.8)), slice.color)
        dataView().deSelectGraph()
        verify(Qt.colorEqual(slice.color, colour), slice.color)
        var covered = []
        var record = function (type) { covered.push(type) }
        pie().sliceCovered.connect(record)
        pie().hovered(slice, true)
        pie().hovered(slice, false)
        pie().hovered(pie().at(1), true)
        pie().sliceCovered.disconnect(record)
        compare(covered, [KtInfo.WT_bitCoin, -1, -1])
        // Clicking "OTHER" does nothing; Bitcoin's slice opens its wallets.
        screens.unlocked.switchView("portfolio")
        pie().clicked(pie().at(1))
        compare(Globals.activeView, "portfolio")
        pie().clicked(slice)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_bitCoin)
        tryCompare(Globals, "activeView", "wallets")
        showPortfolio()
    }

    function dismissPopups() {
        for (var id in Globals.popups) {
            var popup = Globals.popups[id]
            if (popup && popup.state === "Shown") {
                popup.closable = true
                popup.hide(undefined, true)
            }
        }
        UT.waitUntil(testCase, function () {
            for (var id in Globals.popups)
                if (Globals.popups[id] && Globals.popups[id].visible)
                    return false
            return true
        }, 10000, function () { return "popups gone: " + UT.shownPopups() })
    }

    function shownPopup(id) {
        var popup = Globals.popups[id]
        UT.waitUntil(testCase, function () { return popup && popup.visible && popup.state === "Shown" },
                     10000, function () { return id + " shown, " + UT.shownPopups() })
        return popup
    }

    // "Add New Wallet": the currency picker, then EOS's alert or the new-wallet popup for the choice.
    function test_addNewWallet_data() {
        return [
            { tag: "bitcoin", type: KtInfo.WT_bitCoin, next: "newWallet" },
            { tag: "eos", type: KtInfo.WT_eos, next: "alert" },
        ]
    }

    function test_addNewWallet(data) {
        var button = part("addNewCurrencyButton")
        verify(button.visible)
        button.buttonClicked()
        var picker = shownPopup("currencySelect")
        compare(picker.query.from, "menuAddWallet")
        compare(picker.query.useParentWallet, true)
        compare(picker.query.returnAfterSelection, true)
        compare(picker.query.delegating, false)
        var confirm = picker.confirmCallback
        dismissPopups()
        confirm(data.type)
        var next = shownPopup(data.next)
        if (data.next === "alert") {
            compare(next.titleText, "Error")
            compare(next.bodyText, "Kettara is deprecating EOS support, and will remove it in next release!")
            verify(!Globals.popups["newWallet"].visible)
        } else {
            compare(next.query.walletType, data.type)
        }
        dismissPopups()
        // In view-only mode the button is absent.
        Globals.isViewOnlyMode = true
        verify(!button.visible)
        Globals.isViewOnlyMode = false
    }

    function test_screenshots_data() {
        return [
            { tag: "dark 1920", theme: "dark", width: 1920, height: 1080 },
            { tag: "light 1920", theme: "light", width: 1920, height: 1080 },
            { tag: "dark 1366", theme: "dark", width: 1366, height: 768 },
            { tag: "light 1366", theme: "light", width: 1366, height: 768 },
            { tag: "dark 1920 zoom 1.5", theme: "dark", width: 1920, height: 1080, zoom: 1.5 },
            { tag: "light 1366 zoom 1.5", theme: "light", width: 1366, height: 768, zoom: 1.5 },
            { tag: "dark 1366 zoom 1.5", theme: "dark", width: 1366, height: 768, zoom: 1.5 },
        ]
    }

    // The scene rectangle of a named part of the screen.
    function sceneRect(name) {
        var it = part(name)
        var p = it.mapToItem(null, 0, 0)
        var q = it.mapToItem(null, it.width, it.height)
        return Qt.rect(p.x, p.y, q.x - p.x, q.y - p.y)
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        var zoom = data.zoom === undefined ? 1 : data.zoom
        var suffix = zoom === 1 ? "" : "-zoom" + zoom
        screens.window.width = data.width
        screens.window.height = data.height
        Globals.pixelScaleFactor = zoom
        try {
            showPortfolio()
            screen().setView(0)
            wait(300)
            // The right column keeps room for its search field, and its title, total and button
            // stand apart.
            var search = sceneRect("portfolioSearch")
            verify(search.width >= 200 * zoom * Globals.scaleRatio, "search field " + search.width)
            var title = sceneRect("portfolioTitle")
            var label = sceneRect("totalValueLabel")
            var button = sceneRect("addNewCurrencyButton")
            verify(!overlaps(title, label), "title " + title + " over total " + label)
            verify(!overlaps(label, button) && !overlaps(title, button), "button " + button)
            UT.shot(testCase, screens.window, "portfolio-grid-" + data.width + suffix + "-" + data.theme)
            verify(search.x + search.width <= screens.window.contentItem.width,
                   "search field past the window: " + search + " in " + screens.window.contentItem.width)
            screen().setView(1)
            part("groupNetworkButton").buttonClicked()
            dataView().selectGraph(KtInfo.WT_bitCoin)
            wait(300)
            UT.shot(testCase, screens.window, "portfolio-grouped-" + data.width + suffix + "-" + data.theme)
            dataView().deSelectGraph()
            part("groupNetworkButton").buttonClicked()
        } finally {
            Globals.pixelScaleFactor = 1
            screens.window.width = 1920
            screens.window.height = 1080
        }
    }
}
