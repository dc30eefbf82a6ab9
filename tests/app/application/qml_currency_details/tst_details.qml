import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../LanguageTesting.js" as LT

// The currency details screen inside the real root window over the scripted device, with the fixture
// server as the maker's backend: the change rule, the refresh and its axes, the range bar, the market
// data texts, the hover read-out by real mouse moves, the market page's address, the customized
// network's marker, a long network title elided with its tooltip, and screenshots of Bitcoin and Ether in both themes and at every duration, the
// chosen duration drawn as selected once the pointer has left it; Ether's provider credit in German.
TestCase {
    id: testCase
    name: "CurrencyDetails"
    when: windowShown

    property var screens: null
    readonly property string batchPath: "/api-live/rates/CryptoFiatValueBatch"

    Component { id: mainComponent; Main {} }

    // A currency details object of chosen values, standing in for Globals.currentCurrency.
    Component {
        id: standInComponent
        QtObject {
            property double changePercent24h: 0
            property double changePercentBtc24h: 0
            property double btcValue: NaN
            property var currentValue: Globals.zero.number
            property var min24h: Globals.zero.number
            property var max24h: Globals.zero.number
            property var marketCap: Globals.zero.number
            property var tradingVol24h: Globals.zero.number
            property var dilutedValuation: Globals.zero.number
            property double totalSupply: 0
            property double circulatingSupply: 0
            property var lastUpdate: new Date(NaN)
        }
    }
    Component { id: valueComponent; KtValue {} }
    SignalSpy { id: settingsSpy; signalName: "showSettings" }

    function screen() { return UT.ofType(screens.unlocked, "History") }
    function part(test) { return UT.find(screen(), test) }
    function series() { return part(function (c) { return c.vLineWidth !== undefined }) }
    function axisX() { return part(function (c) { return c.tickCount !== undefined && c.tickCount !== 7 }) }
    function axisY() { return part(function (c) { return c.tickCount === 7 }) }
    function chart() { return part(function (c) { return c.localizeNumbers !== undefined }) }
    function chartCard() { return part(function (c) { return c.baseId === "gradientItem" }) }
    function placeholder() { return part(function (c) { return c.baseId === "History" }) }
    function track() { return part(function (c) { return c.curvalue !== undefined }) }
    function bar() { return UT.find(track(), function (c) { return c.longest !== undefined }) }
    function changeIcon(size) {
        return part(function (c) { return c.changeIcon !== undefined && c.sourceSize.width === size * Globals.pixelScaleFactor })
    }
    function textOf(test) { return part(function (c) { return c.text !== undefined && c.pixelSize !== undefined && test(c.text) }) }
    function tableValue(title) { return part(function (c) { return c.tableText === title }).tableValue }
    function tooltip() { return part(function (c) { return c.context !== undefined && c.shadowColor !== undefined }) }
    function dot() { return UT.find(chart(), function (c) { return c.radius !== undefined && c.color !== undefined && c.width === 5 * Globals.pixelScaleFactor }) }

    // The pointer over an empty part of the window, away from the screen's buttons and tooltips.
    function awayFromScreen() {
        mouseMove(screens.window.contentItem, 700, 900)
        wait(50)
    }

    function select(type) {
        Globals.selectWallet(type)
        tryCompare(Globals, "selectedWalletType", type)
        tryVerify(function () { return screen().updateTime !== "N/A" && screen().updateTime !== "" }, 30000, "market data")
    }

    // Runs body with a stand-in currency object of the given values, then puts the real one back.
    function withStandIn(values, body) {
        var real = Globals.currentCurrency
        var standIn = standInComponent.createObject(testCase, values)
        Globals.currentCurrency = standIn
        try {
            body(standIn)
        } finally {
            Globals.currentCurrency = real
            standIn.destroy()
        }
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        marketBackend.clear()
        marketBackend.serve(0)
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        UT.askRates(testCase, function () { return marketBackend.requests(batchPath) > 0 })
        screens.unlocked.switchView("wallets")
        select(KtInfo.WT_bitCoin)
        settingsSpy.target = Globals
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_change_data() {
        return [
            { tag: "rise", c: 2.36, text: "+2.4%", icon: "down", colour: "green" },
            { tag: "fall", c: -3.14, text: "-3.1%", icon: "up", colour: "red" },
            { tag: "small rise", c: 0.04, text: "+0.0%", icon: "minus", colour: "disabled" },
            { tag: "small fall", c: -0.04, text: "-0.0%", icon: "minus", colour: "disabled" },
            { tag: "half way", c: 0.25, text: "+0.3%", icon: "down", colour: "green" },
            { tag: "none", c: 0, text: "N/A", icon: "minus", colour: "disabled" },
            { tag: "not a number", c: NaN, text: "N/A", icon: "minus", colour: "disabled" },
        ]
    }

    function test_change(data) {
        withStandIn({ "changePercent24h": data.c, "changePercentBtc24h": data.c }, function () {
            compare(screen().change(), data.text)
            var icon = changeIcon(24)
            compare(icon.changeIcon, data.icon)
            compare(String(icon.changeColor), String(Colors[data.colour]))
            compare(icon.source.toString(), "image://icons/" + data.icon + "#" + String(Colors[data.colour]))
            compare(screen().changeBTC(), data.text)
            compare(changeIcon(10).changeIcon, data.icon)
            compare(String(changeIcon(10).changeColor), String(Colors[data.colour]))
        })
        // Shown only while there is a change; the text takes the rule's colour.
        var shown = textOf(function (t) { return /%$/.test(t) })
        compare(shown.text, "+2.4%")
        compare(String(shown.color), String(Colors.green))
    }

    function test_refreshCompleteGraph_data() {
        return [
            { tag: "empty", what: "", list: "historyDay", stored: "1" },
            { tag: "day", what: "1", list: "historyDay", stored: "1" },
            { tag: "week", what: "2", list: "historyWeek", stored: "2" },
            { tag: "month", what: "3", list: "historyMonth", stored: "3" },
            { tag: "year", what: "4", list: "historyYear", stored: "4" },
            { tag: "other", what: "7", list: "historyDay", stored: "1" },
        ]
    }

    function test_refreshCompleteGraph(data) {
        screen().refreshCompleteGraph(data.what)
        compare(screen().selectedButton, data.list)
        compare(screen().active, data.stored)
        compare(KtSettings.readSetting("AppSettings.graphDuration", KtInfo.ST_String), data.stored)
        var points = Globals[data.list]
        compare(series().count, points.length)
        verify(points.length >= 24)
        var area = series().pointsArea()
        compare(axisX().min, area.left)
        compare(axisX().max, area.right)
        var margin = (area.bottom - area.top) * 0.1
        fuzzyCompare(axisY().min, area.top - margin, 1e-9)
        fuzzyCompare(axisY().max, area.bottom + margin, 1e-9)
        // Exactly the button of that list is drawn as selected.
        for (var d = 1; d <= 4; ++d) {
            var button = part(function (c) { return c.objectName === "duration" + d })
            compare(button.selected, String(d) === data.stored, "button " + d)
            var caption = UT.find(button, function (c) { return c.text === button.title && c.color !== undefined })
            compare(String(caption.color), String(button.selected ? Colors.favoritesButton : Colors.buttonText), "caption " + d)
        }
    }

    // A refresh fits the axes to the new list before the series takes its points: the series lays
    // the points out, and starts their animation, in the range the axes have then. Another
    // currency's range would start the curve far outside the plot, where its animation draws
    // nothing to be seen.
    function test_axesBeforePoints() {
        var real = Globals.historyDay
        var ranges = []
        var record = function () { ranges.push([axisY().min, axisY().max]) }
        try {
            Globals.historyDay = [Qt.point(1, 0.5), Qt.point(2, 0.6), Qt.point(3, 0.55)]
            screen().refreshCompleteGraph("1")
            Globals.historyDay = real
            series().pointAdded.connect(record)
            screen().refreshCompleteGraph("1")
        } finally {
            series().pointAdded.disconnect(record)
            Globals.historyDay = real
            screen().refreshCompleteGraph("1")
        }
        compare(ranges.length, real.length)
        for (var i = 0; i < ranges.length; ++i)
            compare(ranges[i], [axisY().min, axisY().max], "point " + i)
    }

    function test_axes_data() {
        return [
            { tag: "empty", points: [], x: [0, 0], y: [0, 0] },
            { tag: "equal prices", points: [Qt.point(10, 5), Qt.point(20, 5)], x: [10, 20], y: [5, 5] },
            { tag: "100 to 200", points: [Qt.point(1, 100), Qt.point(2, 200), Qt.point(3, 150)], x: [1, 3], y: [90, 210] },
        ]
    }

    function test_axes(data) {
        var real = Globals.historyDay
        Globals.historyDay = data.points
        try {
            screen().refreshCompleteGraph("1")
            compare(series().count, data.points.length)
            compare([axisX().min, axisX().max], data.x)
            fuzzyCompare(axisY().min, data.y[0], 1e-9)
            fuzzyCompare(axisY().max, data.y[1], 1e-9)
        } finally {
            Globals.historyDay = real
            screen().refreshCompleteGraph("1")
        }
    }

    function test_updateProgress_data() {
        return [
            { tag: "middle", args: [100, 200, 150], shown: true, width: 199.4, stop: 400 / 199.4 },
            { tag: "above the high", args: [100, 200, 250], shown: true, width: 398.8 },
            { tag: "just above the low", args: [100, 200, 100.001], shown: true, width: 6 },
            { tag: "at the low", args: [100, 200, 100], shown: false },
            { tag: "below the low", args: [100, 200, 50], shown: false },
            { tag: "equal low and high", args: [100, 100, 150], shown: true, width: 398.8 },
            { tag: "nothing known", args: [0, 0, 0], shown: false },
        ]
    }

    function test_updateProgress(data) {
        var container = track().parent
        var was = Globals.pixelScaleFactor
        Globals.pixelScaleFactor = 1
        container.width = 400
        AppSettings.animationSpeedMultiplier = 0.05
        try {
            container.updateProgress(data.args[0], data.args[1], data.args[2])
            compare(track().curvalue, data.args[2])
            compare(track().minimum, data.args[0])
            compare(track().maximum, data.args[1])
            compare(bar().visible, data.shown)
            if (data.shown) {
                tryVerify(function () { return Math.abs(bar().width - data.width) < 1e-6 }, 5000, "width " + bar().width)
                var stops = bar().gradient.stops
                compare(String(stops[0].color), String(Colors.rangeGraphStart))
                compare(String(stops[1].color), String(Colors.rangeGraphEnd))
                fuzzyCompare(stops[1].position, 400 / data.width, 1e-9)
            }
        } finally {
            AppSettings.animationSpeedMultiplier = 0
            container.width = Qt.binding(function () { return screen().width })
            Globals.pixelScaleFactor = was
            screen().refreshCompleteGraph(screen().active)
        }
    }

    function test_btcText_data() {
        return [
            { tag: "small", b: 0.000123, text: "0.000123 BTC" },
            { tag: "whole", b: 2, text: "2 BTC" },
            { tag: "zero", b: 0, text: "? BTC" },
            { tag: "none", b: NaN, text: "? BTC" },
        ]
    }

    function test_btcText(data) {
        withStandIn({ "btcValue": data.b }, function () {
            verify(textOf(function (t) { return t === data.text }) !== null, data.text)
        })
    }

    // Ether's total supply is not known ("∞"), Bitcoin's is; a supply of 0 after a known one shows 0;
    // the trading volume is shown in whole euros.
    function test_marketData() {
        select(KtInfo.WT_ethereum)
        compare(tableValue("Fully diluted valuation"), "∞")
        compare(tableValue("Total supply"), "∞")
        compare(tableValue("Circulating supply"), "120,000,000 ETH")
        compare(tableValue("24 hour trading volume").indexOf("€"), 0)
        select(KtInfo.WT_bitCoin)
        compare(tableValue("Total supply"), "21,000,000 BTC")
        compare(tableValue("Circulating supply"), "19,500,000 BTC")
        verify(tableValue("Fully diluted valuation") !== "∞")
        var volume = valueComponent.createObject(testCase)
        volume.number64 = 12345678900000
        var empty = valueComponent.createObject(testCase)
        withStandIn({ "totalSupply": 0, "tradingVol24h": volume.number, "marketCap": empty.number }, function () {
            compare(tableValue("Total supply"), "0 BTC")
            compare(tableValue("24 hour trading volume"), "€12,345,678.90")
            compare(tableValue("Market cap"), "N/A")
        })
        volume.destroy()
        empty.destroy()
    }

    // Supply counts above 2^53 are shown digit for digit; only all 64 bits set is "∞" (Ether's,
    // test_marketData).
    function test_exactTotalSupply_data() {
        return [
            { tag: "2^53 + 1", type: KtInfo.WT_liteCoin, text: "9,007,199,254,740,993 LTC", circulating: "75,000,000 LTC" },
            { tag: "2^64 - 2", type: KtInfo.WT_dogeCoin, text: "18,446,744,073,709,551,614 DOGE",
              circulating: "146,000,000,000 DOGE" },
        ]
    }

    function test_exactTotalSupply(data) {
        try {
            select(data.type)
            tryCompare(part(function (c) { return c.tableText === "Total supply" }), "tableValue", data.text, 20000)
            verify(tableValue("Fully diluted valuation") !== "∞")
            compare(tableValue("Circulating supply"), data.circulating)
            UT.shot(testCase, screens.window, "total-supply-" + Globals.selectedWalletTicker)
        } finally {
            select(KtInfo.WT_bitCoin)
        }
    }

    // Real mouse moves over the chart: the time, a line break and the price with four decimals; the
    // tooltip never starts left of the chart; leaving the plot hides the dot and the tooltip.
    // Moves the pointer along the chart's middle row from x0 towards x1 until the read-out shows.
    function hoverAlong(view, x0, x1) {
        var tip = tooltip()
        var step = x1 > x0 ? 3 : -3
        for (var x = x0; (step > 0 ? x <= x1 : x >= x1) && !tip.visible; x += step) {
            mouseMove(view, x, view.height / 2)
            wait(20)
        }
        return tip.visible
    }

    function test_hover() {
        select(KtInfo.WT_bitCoin)
        screen().refreshCompleteGraph("3")
        // The chart's animations (1000 ms) end before the pointer comes.
        wait(1300)
        var view = chart()
        var tip = tooltip()
        var spy = Qt.createQmlObject("import QtTest; SignalSpy { signalName: 'hoveredVLine' }", testCase)
        spy.target = series()
        verify(hoverAlong(view, view.width / 2, view.width / 2 + 60), "read-out shown")
        verify(spy.count > 0)
        var args = spy.signalArguments[spy.count - 1]
        var value = args[1]
        var time = new Date(value.x * 1000).toLocaleString(Qt.locale(), Locale.ShortFormat)
        var price = Number(value.y).toLocaleString(Qt.locale(), "f", 4) + " €"
        compare(tip.context, time + "<br>" + price)
        verify(/^\d{1,3}(,\d{3})*\.\d{4} €$/.test(price), price)
        verify(value.y > axisY().min && value.y < axisY().max)
        verify(dot().visible)
        fuzzyCompare(dot().x, args[0].x - dot().radius, 1e-6)
        fuzzyCompare(tip.x, args[0].x - tip.childrenRect.width / 2, 1e-6)
        UT.shot(testCase, screens.window, "details-hover-middle")

        // Out of the plot (the price labels' strip at the chart's left), then in again at its left end.
        mouseMove(view, 10, view.height / 2)
        tryVerify(function () { return !tip.visible }, 5000, "read-out hidden")
        verify(!dot().visible)
        compare(tip.context, "")
        verify(hoverAlong(view, 12, view.width / 2), "read-out at the left end")
        var left = spy.signalArguments[spy.count - 1][0]
        verify(left.x < view.width / 4, "near the left end: " + left.x)
        compare(tip.x, Math.max(0, left.x - tip.childrenRect.width / 2))
        // A crossing closer to the edge than half the tooltip: the tooltip starts at the chart's edge.
        series().hoveredVLine(Qt.point(4, left.y), spy.signalArguments[spy.count - 1][1], true)
        compare(tip.x, 0)
        verify(tip.visible)
        UT.shot(testCase, screens.window, "details-hover-left")

        mouseMove(view, 10, view.height / 2)
        tryVerify(function () { return !tip.visible }, 5000, "read-out hidden again")
        verify(!dot().visible)
        compare(tip.context, "")
        spy.destroy()
    }

    function test_marketPage_data() {
        return [
            { tag: "plain", ticker: null, language: "", currency: "BTC", lang: "en" },
            { tag: "space", ticker: "A B", language: "/translations/kettara_fr.qm", currency: "A B", lang: "fr" },
            { tag: "hash", ticker: "%23", language: "kettara_de", currency: "%23", lang: "en" },
        ]
    }

    function test_marketPage(data) {
        select(KtInfo.WT_bitCoin)
        var ticker = Globals.selectedWalletTicker
        var language = AppSettings.selectedLanguage
        linkCatcher.clear()
        if (data.ticker !== null)
            Globals.selectedWalletTicker = data.ticker
        AppSettings.selectedLanguage = data.language
        try {
            var info = part(function (c) { return c.source !== undefined && String(c.source).indexOf("image://icons/info") === 0 })
            mouseClick(info, info.width / 2, info.height / 2)
            tryVerify(function() { return linkCatcher.opened().length === 1 }, 5000, "linkCatcher.opened() has one entry")
            var parts = marketBackend.pageParts(linkCatcher.opened()[0])
            compare(parts.scheme, "https")
            compare(parts.host, marketBackend.host())
            compare(parts.path, "/thirdParty/itbvalues")
            compare(parts.keys, ["currency", "theme", "bgColor", "lang"])
            compare(parts.query.currency, [data.currency])
            compare(parts.query.bgColor, [String(Colors.sideMenuBG)])
            compare(parts.query.lang, [data.lang])
            compare(parts.query.theme, [String(KtSettings.readSetting("AppSettings.theme"))])
        } finally {
            Globals.selectedWalletTicker = ticker
            AppSettings.selectedLanguage = language
        }
    }

    // The marker of a customized network leads to its settings page, the wallet type stored first.
    function test_marker() {
        select(KtInfo.WT_ethereum)
        var marker = part(function (c) { return c.source !== undefined && String(c.source).indexOf("image://icons/byronfix") === 0 })
        verify(!marker.visible)
        compare(KtCustomNetworks.changeNetwork(KtInfo.WT_ethereum, KtInfo.WT_ethereum, "Ethereum",
                                               "https://rpc.example.org", "ETH", 1, "", "", 18), KtInfo.EC_NO_ERROR)
        verify(KtCustomNetworks.isCustomizedNetwork(KtInfo.WT_ethereum))
        // The marker follows the change at once.
        tryVerify(function () { return marker.visible }, 5000, "marker shown")
        awayFromScreen()
        verify(KtThemes.selectKey("light"))
        UT.shot(testCase, screens.window, "details-ether-marker-light")
        verify(KtThemes.selectKey("dark"))
        UT.shot(testCase, screens.window, "details-ether-marker-dark")

        var realSwitch = Globals.switchView
        var seen = []
        Globals.switchView = function (view, query) { seen.push([view, Globals.editNetwork]) }
        settingsSpy.clear()
        try {
            mouseClick(marker, marker.width / 2, marker.height / 2)
            compare(seen, [["settings", KtInfo.WT_ethereum]])
            compare(settingsSpy.count, 1)
            compare(settingsSpy.signalArguments[0][0], 5)
            // A currency the model does not know: nothing happens.
            Globals.editNetwork = -1
            var type = Globals.selectedWalletType
            Globals.selectedWalletType = 0x7ABCDE
            UT.find(marker, function (c) { return c.containsMouse !== undefined }).clicked(null)
            Globals.selectedWalletType = type
            compare(seen.length, 1)
            compare(settingsSpy.count, 1)
            compare(Globals.editNetwork, -1)
        } finally {
            Globals.switchView = realSwitch
            Globals.editNetwork = -1
            KtCustomNetworks.removeNetwork(KtInfo.WT_ethereum)
            select(KtInfo.WT_bitCoin)
        }
    }

    // A network title too long for its place is elided and shown whole in its tooltip while the
    // pointer is on it: a name of the user's as written, Markdown's marks escaped for the tooltip.
    // Beside a name that leaves it no room the title is not drawn (over the name) at all.
    function shotBothThemes(name) {
        verify(KtThemes.selectKey("light"))
        UT.shot(testCase, screens.window, name + "-light")
        verify(KtThemes.selectKey("dark"))
        UT.shot(testCase, screens.window, name + "-dark")
    }

    function test_networkTitle_data() {
        return [{ tag: "elided", name: "My *own* chain_[a]", chainId: 777003,
                  tooltip: "My \\*own\\* chain\\_\\[a\\] network" },
                { tag: "no room", name: "My *own* chain_with [a] long name", chainId: 777004, tooltip: "" }]
    }

    function test_networkTitle(data) {
        compare(KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, data.name, "https://127.0.0.1:9/rpc", "MOC", data.chainId,
                                            "", "", 18), KtInfo.EC_NO_ERROR)
        var type = KtCustomNetworks.dataFromRow(KtCustomNetworks.rowCount() - 1, "type")
        try {
            Globals.selectWallet(type)
            tryCompare(Globals, "selectedWalletType", type)
            var title = part(function (c) { return c.objectName === "netTextTitle" })
            var tip = part(function (c) { return c.objectName === "netTextTooltip" })
            compare(title.text, data.name + " network")
            // The pointer on the market page's icon and away again: an earlier test's click there
            // left it hovered, and its tooltip up.
            var info = part(function (c) { return c.source !== undefined && String(c.source).indexOf("image://icons/info") === 0 })
            mouseMove(info, info.width / 2, info.height / 2)
            awayFromScreen()
            shotBothThemes("details-network-title-" + data.chainId)
            if (data.tooltip === "") {
                tryVerify(function () { return !title.visible }, 5000, "the title hidden")
                return
            }
            tryVerify(function () { return title.visible && title.truncated }, 5000, "the title elided")
            mouseMove(title, title.width / 2, title.height / 2)
            tryVerify(function () { return tip.visible && tip.opened }, 5000, "the tooltip")
            compare(tip.context, data.tooltip)
            shotBothThemes("details-network-title-tooltip")
            awayFromScreen()
            tryVerify(function () { return !tip.visible }, 5000, "the tooltip gone")
        } finally {
            KtCustomNetworks.removeNetwork(type)
            select(KtInfo.WT_bitCoin)
        }
    }

    // Whether any pixel of the window's picture inside item is within 0.16 of colour c in each
    // channel.
    function drawsColour(picture, item, c) {
        var box = item.mapToItem(screens.window.contentItem, 0, 0, item.width, item.height)
        for (var y = Math.floor(box.y); y < box.y + box.height; ++y) {
            for (var x = Math.floor(box.x); x < box.x + box.width; ++x) {
                var p = picture.pixel(x, y)
                if (Math.abs(p.r - c.r) < 0.16 && Math.abs(p.g - c.g) < 0.16 && Math.abs(p.b - c.b) < 0.16)
                    return true
            }
        }
        return false
    }

    // Duration button d, with the pointer away, is drawn in the window's picture as selected (its
    // caption in the selected colour, on the selected background) or as a plain one.
    function verifyDrawnAs(picture, d, selected) {
        var button = part(function (c) { return c.objectName === "duration" + d })
        var area = UT.find(button, function (c) { return c.containsMouse !== undefined })
        verify(!area.containsMouse, "button " + d + " hovered")
        compare(button.selected, selected, "button " + d)
        var caption = UT.find(button, function (c) { return c.text === button.title && c.color !== undefined })
        compare(String(caption.color), String(selected ? Colors.favoritesButton : Colors.buttonText), "caption " + d)
        compare(String(button.color), String(selected ? button.bgSelectedColor : Colors.buttonBG), "background " + d)
        compare(drawsColour(picture, caption, Colors.favoritesButton), selected, "caption " + d + " drawn in the selected colour")
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        try {
            select(KtInfo.WT_bitCoin)
            // Bitcoin's own screen has no Bitcoin line; Ether's names the provider.
            var credit = textOf(function (t) { return t === "Provided By " + KtBuildInfo.marketDataProvider })
            verify(credit)
            verify(!credit.parent.visible)
            var names = ["day", "week", "month", "year"]
            for (var d = 1; d <= 4; ++d) {
                var button = part(function (c) { return c.objectName === "duration" + d })
                UT.click(testCase, button)
                compare(screen().active, String(d))
                // The pointer leaves the button, which shows its selected colour.
                awayFromScreen()
                tryCompare(button, "selected", true)
                wait(1100)
                var picture = grabImage(screens.window.contentItem)
                for (var other = 1; other <= 4; ++other)
                    verifyDrawnAs(picture, other, other === d)
                UT.shot(testCase, screens.window, "details-bitcoin-" + names[d - 1] + "-" + data.theme)
            }
            select(KtInfo.WT_ethereum)
            awayFromScreen()
            wait(1100)
            // The chart shows Ether's own year.
            compare(series().count, Globals.currentCurrency.historyYear.length)
            verify(axisY().max < 10000, "Ether's prices: " + axisY().max)
            verify(credit.parent.visible)
            UT.shot(testCase, screens.window, "details-ether-" + data.theme)
        } finally {
            verify(KtThemes.selectKey("dark"))
            select(KtInfo.WT_bitCoin)
        }
    }

    // The credit line says who provides the market data in the language chosen.
    function test_creditInGerman_data() {
        return [
            { tag: "light", theme: "light" },
            { tag: "dark", theme: "dark" },
        ]
    }

    function test_creditInGerman(data) {
        verify(KtThemes.selectKey(data.theme))
        try {
            LT.storeLanguage(testCase, "de")
            select(KtInfo.WT_ethereum)
            var german = "Bereitgestellt von " + KtBuildInfo.marketDataProvider
            var credit = textOf(function (t) { return t === german })
            verify(credit, "the credit in German")
            verify(credit.parent.visible)
            verify(!textOf(function (t) { return t.indexOf("Provided By") >= 0 }), "the credit in English")
            // Whole, at the screen's right edge.
            compare(credit.truncated, false)
            verify(credit.contentWidth <= credit.width, credit.contentWidth + " in " + credit.width)
            awayFromScreen()
            wait(1100)
            UT.shot(testCase, screens.window, "details-ether-de-" + data.theme)
        } finally {
            LT.storeLanguage(testCase, "en")
            verify(KtThemes.selectKey("dark"))
            select(KtInfo.WT_bitCoin)
        }
    }
}
