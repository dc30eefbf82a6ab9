import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The portfolio's pie and total over rows of chosen fiat amounts (a list model in place of the
// currency list, in the proxy the screen keeps): the 5 % threshold, one currency, no rows and an
// invalid amount, the "OTHER" palette colour, the debounced refresh, the search's refresh at once,
// hover from the list and from the chart (the slice darkened on screen, the row marked), and a
// screenshot of a pie with "OTHER" and a darkened slice in both themes.
TestCase {
    id: testCase
    name: "PortfolioPie"
    width: 1500
    height: 760
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: Colors.bg
    }

    Portfolio {
        id: screen
        width: 1450
        height: 720
        visible: false
    }

    KtValue { id: calculator }
    KtValueFiat { id: expected }
    Component { id: portfolioComponent; Portfolio { width: 1450; height: 720; visible: false } }

    ListModel {
        id: rows
        dynamicRoles: true
    }

    SignalSpy { id: refreshSpy; signalName: "output" }

    function part(name) { return UT.find(screen, function (c) { return c.objectName === name }) }
    function proxy() { return UT.find(screen, function (c) { return c.multiFilter !== undefined && c.refreshPieSeries !== undefined }) }
    function pie() { return part("pieSeries") }
    function chart() { return part("portfolioChart") }
    function total() { return part("totalValueNumber").text }
    function debouncer() { return UT.find(screen, function (c) { return c.interval === 1000 && typeof c.input === "function" }) }

    // The total's text for a sum in millionths of the fiat unit, "N/A" for null.
    function fiatText(millionths) {
        expected.number = millionths === null ? Globals.undefzero.number : amount(millionths)
        var text = expected.stringNullFiatFormatted
        verify(millionths === null ? text === "N/A" : /[0-9]/.test(text), text)
        return text
    }

    function labels() {
        var out = []
        for (var i = 0; i < pie().count; ++i)
            out.push(pie().at(i).label)
        return out
    }

    // Fiat amounts in millionths of the fiat unit.
    function amount(millionths) {
        calculator.num32 = millionths
        return calculator.number
    }

    // Rows of the given amounts (null for one not known: no exchange rate), named A, B, C... with
    // Bitcoin's type for A; each holds one unit of its coin, or nothing where held says 0.
    function fill(amounts, held) {
        rows.clear()
        for (var i = 0; i < amounts.length; ++i) {
            var ticker = String.fromCharCode(65 + i)
            rows.append({ "used": true, "isEnabled": true, "favorite": false, "name": "Coin " + ticker,
                          "shortName": ticker, "fontTicker": i === 0 ? "btc" : "eth", "parentName": "Net",
                          "parentType": 1, "changePercent24h": 0,
                          "type": i === 0 ? KtInfo.WT_bitCoin : KtInfo.WT_ethereum + i,
                          "totalFullAmount": amount(held !== undefined && held[i] === 0 ? 0 : 100000000),
                          "fiatFullAmount": amounts[i] === null ? Globals.undefzero.number : amount(amounts[i]) })
        }
        // The proxy learns the roles when its model is set.
        proxy().sourceModel = null
        proxy().sourceModel = rows
        screen.search("")
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        KtSettings.writeSetting("AppSettings.showListView", 1)
        screen.visible = true
        refreshSpy.target = debouncer()
    }

    function init() {
        DV.setTheme("dark")
    }

    function test_slices_data() {
        return [
            { tag: "exactly 5 % is OTHER", amounts: [95000000, 5000000],
              labels: ["A: 95%", "<center>OTHER 5%</center>"], total: 100000000 },
            { tag: "just above 5 % is a slice", amounts: [94999999, 5000001],
              labels: ["A: 95%", "B: 5%"], total: 100000000 },
            { tag: "one currency", amounts: [40000000], labels: ["A: 100%"], total: 40000000 },
            { tag: "small ones merged", amounts: [90000000, 4000000, 3000000, 3000000],
              labels: ["A: 90%", "<center>OTHER 10%</center>"], total: 100000000 },
            { tag: "no rows", amounts: [], labels: [], total: null },
            // An amount not known (a currency held without an exchange rate) leaves the total unknown,
            // never the known part alone; a currency of which nothing is held adds nothing.
            { tag: "one unknown amount", amounts: [40000000, null], labels: ["A: 100%"], total: null },
            { tag: "every amount unknown", amounts: [null, null], labels: [], total: null },
            { tag: "nothing held of the unknown one", amounts: [40000000, null], held: [1, 0], labels: ["A: 100%"],
              total: 40000000 },
            { tag: "all zero", amounts: [0, 0], labels: [], total: 0 },
        ]
    }

    function test_slices(data) {
        fill(data.amounts, data.held)
        compare(labels(), data.labels)
        compare(total(), fiatText(data.total))
        compare(screen.totalRowsinPieaChart, data.amounts.length)
    }

    // A ticker is markup-free in the rich-text label.
    function test_tickerEscaped() {
        fill([50000000, 50000000])
        rows.setProperty(0, "shortName", "<b>X</b>")
        screen.search("")
        compare(pie().at(0).label, "&lt;b&gt;X&lt;/b&gt;: 50%")
    }

    // "OTHER" takes the palette colour of the row count modulo (palette size - 1).
    function test_otherColour_data() {
        return [ { tag: "3 rows", n: 3 }, { tag: "9 rows", n: 9 }, { tag: "14 rows", n: 14 } ]
    }

    function test_otherColour(data) {
        var amounts = [900000000]
        for (var i = 1; i < data.n; ++i)
            amounts.push(1000000)
        fill(amounts)
        var palette = Colors.portfolioColors
        verify(palette.length > 2)
        var other = pie().at(pie().count - 1)
        compare(other.objectName, "OTHER")
        verify(Qt.colorEqual(other.color, palette[data.n % (palette.length - 1)]), other.color)
        compare(screen.getColor(data.n), palette[data.n % (palette.length - 1)])
    }

    // Ten changes in a burst make one refresh, a second after the last of them.
    function test_debouncedRefresh() {
        fill([60000000, 40000000])
        refreshSpy.clear()
        var last = 0
        for (var i = 0; i < 10; ++i) {
            rows.setProperty(1, "fiatFullAmount", amount(40000000 + (i + 1) * 2000000))
            last = Date.now()
        }
        // Not refreshed yet: the labels still show the old shares.
        compare(labels(), ["A: 60%", "B: 40%"])
        tryCompare(refreshSpy, "count", 1, 10000)
        verify(Date.now() - last >= 990, Date.now() - last)
        compare(labels(), ["A: 50%", "B: 50%"])
        compare(total(), fiatText(120000000))
        wait(1300)
        compare(refreshSpy.count, 1)
    }

    // A search refreshes the pie and the total at once, without the debouncer.
    function test_searchRefreshesAtOnce() {
        fill([60000000, 40000000])
        refreshSpy.clear()
        screen.search("Coin B")
        compare(labels(), ["B: 100%"])
        compare(total(), fiatText(40000000))
        compare(refreshSpy.count, 0)
    }

    // The colour on screen at a point of the ring at the given angle (degrees clockwise from twelve).
    function ringColour(degrees) {
        var area = chart().plotArea
        var radius = 0.7 * Math.min(area.width, area.height) / 2
        var r = radius * 0.87
        var a = degrees * Math.PI / 180
        var x = area.x + area.width / 2 + r * Math.sin(a)
        var y = area.y + area.height / 2 - r * Math.cos(a)
        wait(50)
        // (The window is grabbed: the chart's point mapped into it.)
        var image = grabImage(testCase)
        var inWindow = chart().mapToItem(testCase, x, y)
        return { "colour": image.pixel(Math.round(inWindow.x), Math.round(inWindow.y)), "x": x, "y": y }
    }

    // Waits until the ring shows the colour at that angle (each look grabs the whole window, which
    // takes long on a loaded machine).
    function waitColour(degrees, colour, what) {
        var seen = ringColour(degrees)
        var end = Date.now() + 20000
        while (!near(seen.colour, colour) && Date.now() < end)
            seen = ringColour(degrees)
        var area = chart().plotArea
        verify(near(seen.colour, colour), what + ": " + seen.colour + " at " + Math.round(seen.x) + "," + Math.round(seen.y)
               + " of " + [area.x, area.y, area.width, area.height] + ", wanted " + colour)
    }

    function near(a, b) {
        var ca = Qt.color(a)
        var cb = Qt.color(b)
        return Math.abs(ca.r - cb.r) < 0.05 && Math.abs(ca.g - cb.g) < 0.05 && Math.abs(ca.b - cb.b) < 0.05
    }

    // Moves the pointer over the chart at point (a pixel either way, again and again) until done()
    // holds or 15 s have passed; whether it holds.
    function hoverUntil(point, done) {
        var end = Date.now() + 15000
        for (var i = 0; !done() && Date.now() < end; ++i) {
            mouseMove(chart(), point.x + (i % 2), point.y)
            wait(100)
        }
        return done()
    }

    // Hover from the list darkens that currency's slice by 1.8 on screen; the pointer over the slice
    // marks the currency's row; leaving it unmarks the row.
    function test_hoverBothWays() {
        refreshSpy.clear()
        fill([70000000, 30000000])
        var btc = Globals.getCurrencyColor("btc")
        // The fill's own refresh, which builds the slices anew, is over before the pointer comes.
        tryCompare(refreshSpy, "count", 1, 10000)
        waitColour(90, btc, "the slice drawn")
        part("portfolioDataView").selectGraph(KtInfo.WT_bitCoin)
        waitColour(90, Qt.darker(btc, 1.8), "the slice darkened")
        // The other slice stays as it was.
        verify(near(ringColour(300).colour, Globals.getCurrencyColor("eth")))
        part("portfolioDataView").deSelectGraph()
        waitColour(90, btc, "the slice back")

        // The real pointer over the slice marks Bitcoin's row.
        var items = DV.list(part("portfolioDataView"))
        var row = null
        tryVerify(function () { row = DV.entryAt(items, 0); return row !== null })
        verify(!row.active)
        // On a loaded machine the first move can come before the chart takes hover events: the
        // pointer moves by a pixel again until the row answers (read again, should the list have
        // made it anew).
        var point = ringColour(90)
        verify(hoverUntil(point, function () {
            var r = DV.entryAt(items, 0)
            return r !== null && r.active
        }), "the row marked")
        waitColour(90, Qt.darker(btc, 1.8), "hovered slice darkened")
        var other = ringColour(300)
        verify(hoverUntil(other, function () {
            var r = DV.entryAt(items, 0)
            return r !== null && !r.active
        }), "the row unmarked")
        mouseMove(testCase, 5, testCase.height - 5)
    }

    // A refresh while a row's hover darkens its slice builds the slices anew and darkens that one
    // again; the other stays in its own colour.
    function test_refreshKeepsTheDarkenedSlice() {
        refreshSpy.clear()
        fill([70000000, 30000000])
        var btc = Globals.getCurrencyColor("btc")
        var eth = Globals.getCurrencyColor("eth")
        // The fill's own refresh is over before the slice is darkened.
        tryCompare(refreshSpy, "count", 1, 10000)
        waitColour(90, btc, "the slice drawn")
        part("portfolioDataView").selectGraph(KtInfo.WT_bitCoin)
        waitColour(90, Qt.darker(btc, 1.8), "the slice darkened")
        refreshSpy.clear()
        rows.setProperty(1, "fiatFullAmount", amount(20000000))
        tryCompare(refreshSpy, "count", 1, 10000)
        compare(labels(), ["A: 78%", "B: 22%"])
        waitColour(90, Qt.darker(btc, 1.8), "the slice darkened after the refresh")
        verify(near(ringColour(330).colour, eth), "the other slice: " + ringColour(330).colour)
        part("portfolioDataView").deSelectGraph()
        waitColour(90, btc, "the slice back")
    }

    // With the animations on: the currencies change while the screen is hidden (another screen
    // shown, its pie animating or not), and once it is shown again the pie is drawn whole, in the
    // slices' own colours, within the animation's time.
    function test_changedWhileHiddenIsDrawnWhenShown_data() {
        return [
            { tag: "hidden at rest", hideAfter: 1500 },
            { tag: "hidden as it animates", hideAfter: 300 },
            { tag: "hidden at once", hideAfter: 0 }
        ]
    }

    function test_changedWhileHiddenIsDrawnWhenShown(data) {
        AppSettings.animationSpeedMultiplier = 1
        try {
            fill([70000000, 30000000])
            var btc = Globals.getCurrencyColor("btc")
            var eth = Globals.getCurrencyColor("eth")
            waitColour(90, btc, "the first slice drawn")
            rows.setProperty(1, "fiatFullAmount", amount(35000000))
            wait(data.hideAfter)
            screen.visible = false
            rows.setProperty(1, "fiatFullAmount", amount(40000000))
            rows.append({ "used": true, "isEnabled": true, "favorite": false, "name": "Coin C",
                          "shortName": "C", "fontTicker": "eth", "parentName": "Net", "parentType": 1,
                          "changePercent24h": 0, "type": KtInfo.WT_ethereum + 9,
                          "fiatFullAmount": amount(1000000) })
            wait(400)
            screen.visible = true
            // The refresh at showing, the debounced one after it, and their animations.
            wait(2600)
            waitColour(90, btc, "the first slice after showing")
            waitColour(300, eth, "the second slice after showing")
        } finally {
            AppSettings.animationSpeedMultiplier = 0
        }
    }

    // Runs the steps of a sequence over rows of the given amounts (kept up to date): "hide", "show",
    // "wait" ms, "set" a row's amount, "scale" every amount (as a change of fiat does), "remove" a
    // row, "theme" by name.
    function play(steps, amounts) {
        for (var i = 0; i < steps.length; ++i) {
            var step = steps[i]
            if (step.op === "hide" || step.op === "show") {
                screen.visible = step.op === "show"
            } else if (step.op === "wait") {
                wait(step.ms)
            } else if (step.op === "set") {
                amounts[step.row] = step.amount
                rows.setProperty(step.row, "fiatFullAmount", amount(step.amount))
            } else if (step.op === "scale") {
                for (var r = 0; r < amounts.length; ++r) {
                    amounts[r] = Math.round(amounts[r] * step.factor)
                    rows.setProperty(r, "fiatFullAmount", amount(amounts[r]))
                }
            } else if (step.op === "remove") {
                amounts.splice(step.row, 1)
                rows.remove(step.row)
            } else if (step.op === "theme") {
                DV.setTheme(step.name)
            }
        }
    }

    function shotName(tag, theme) {
        return tag.replace(/[^a-z]+/g, "-") + "-" + theme
    }

    // The chart's picture as drawn in the window.
    function chartPicture(view) {
        wait(50)
        var image = grabImage(testCase)
        var origin = view.mapToItem(testCase, 0, 0)
        return { "image": image, "x": Math.round(origin.x), "y": Math.round(origin.y),
                 "width": Math.floor(view.width), "height": Math.floor(view.height) }
    }

    // How many pixels (every second one in both directions) differ by more than a small tolerance.
    function differingPixels(a, b) {
        var count = 0
        for (var y = 0; y < a.height; y += 2) {
            for (var x = 0; x < a.width; x += 2) {
                if (!near(a.image.pixel(a.x + x, a.y + y), b.image.pixel(b.x + x, b.y + y)))
                    ++count
            }
        }
        return count
    }

    // With the animations on: whatever the currencies, the theme and the showing of the screen did
    // (several changes inside and outside the refresh's debounce, a currency gone, the theme
    // switched, every amount changed by another fiat, the screen shown and hidden as the pie
    // animates), once it has settled the pie is drawn as a pie freshly made for the same rows.
    function test_hiddenChangesEndAsAFreshPie_data() {
        return [
            { tag: "theme and fiat switched while hidden", steps: [
                { op: "hide" }, { op: "theme", name: "light" }, { op: "wait", ms: 300 },
                { op: "theme", name: "dark" }, { op: "wait", ms: 300 }, { op: "scale", factor: 1.1 },
                { op: "wait", ms: 500 }, { op: "scale", factor: 0.9 }, { op: "wait", ms: 1200 },
                { op: "show" } ] },
            { tag: "changes in and out of the debounce, a currency gone", steps: [
                { op: "hide" }, { op: "set", row: 1, amount: 35000000 }, { op: "wait", ms: 300 },
                { op: "set", row: 1, amount: 40000000 }, { op: "wait", ms: 1200 },
                { op: "remove", row: 2 }, { op: "wait", ms: 300 },
                { op: "set", row: 0, amount: 55000000 }, { op: "show" } ] },
            { tag: "hidden as it animates, changed, shown, hidden again", steps: [
                { op: "set", row: 1, amount: 45000000 }, { op: "wait", ms: 300 }, { op: "hide" },
                { op: "theme", name: "light" }, { op: "set", row: 1, amount: 20000000 },
                { op: "wait", ms: 200 }, { op: "show" }, { op: "wait", ms: 400 }, { op: "hide" },
                { op: "remove", row: 0 }, { op: "wait", ms: 100 }, { op: "scale", factor: 1.3 },
                { op: "show" } ] },
            { tag: "changed again inside the debounce after showing", steps: [
                { op: "hide" }, { op: "scale", factor: 1.2 }, { op: "theme", name: "light" },
                { op: "show" }, { op: "wait", ms: 500 }, { op: "theme", name: "dark" },
                { op: "scale", factor: 0.5 }, { op: "wait", ms: 300 }, { op: "remove", row: 1 } ] },
        ]
    }

    function test_hiddenChangesEndAsAFreshPie(data) {
        AppSettings.animationSpeedMultiplier = 1
        var fresh = null
        try {
            var amounts = [50000000, 30000000, 20000000]
            fill(amounts)
            waitColour(90, Globals.getCurrencyColor("btc"), "the first slice drawn")
            play(data.steps, amounts)
            var theme = KtSettings.readSetting("AppSettings.theme", KtInfo.ST_String)
            // The refresh at showing, the debounced one after it, and their animations.
            wait(3500)
            var shown = chartPicture(chart())
            shown.image.save(ktTest.screenshotPath("portfolio-pie-settled-" + shotName(data.tag, theme)))

            AppSettings.animationSpeedMultiplier = 0
            screen.visible = false
            fresh = createTemporaryObject(portfolioComponent, testCase)
            var freshProxy = UT.find(fresh, function (c) { return c.multiFilter !== undefined && c.refreshPieSeries !== undefined })
            freshProxy.sourceModel = rows
            fresh.visible = true
            fresh.search("")
            var freshChart = UT.find(fresh, function (c) { return c.objectName === "portfolioChart" })
            wait(1500)
            var made = chartPicture(freshChart)
            made.image.save(ktTest.screenshotPath("portfolio-pie-fresh-" + shotName(data.tag, theme)))
            compare(shown.width, made.width)
            compare(shown.height, made.height)
            var differing = differingPixels(shown, made)
            verify(differing < 10, differing + " pixels differ from a fresh pie")
        } finally {
            if (fresh !== null) {
                fresh.visible = false
                fresh.destroy()
                wait(0)
                References.graf = pie()
            }
            AppSettings.animationSpeedMultiplier = 0
            DV.setTheme("dark")
            screen.visible = true
        }
    }

    // A currency switched off stays out through a search and through the star.
    function test_disabledStaysOut() {
        fill([60000000, 40000000])
        rows.setProperty(1, "isEnabled", false)
        screen.search("Coin")
        compare(proxy().rowCount(), 1)
        screen.favorite = true
        compare(proxy().rowCount(), 0)
        screen.favorite = false
        compare(proxy().rowCount(), 1)
        screen.search("")
        compare(labels(), ["A: 100%"])
    }

    // A start with stored choices: favourites only, grouping (which stores "sortByCurrency" in place of
    // the stored key and keeps the stored direction), the table; the first showing sorts grouped.
    function test_restartWithStoredChoices() {
        screen.visible = false
        KtSettings.writeSetting("AppSettings.showOnlyFavoritesPortfolio", true)
        KtSettings.writeSetting("AppSettings.groupNetworks", true)
        KtSettings.writeSetting("AppSettings.sortCurrencyBy", "sortByValue")
        KtSettings.writeSetting("AppSettings.portfolioSortASC", false)
        KtSettings.writeSetting("AppSettings.showListView", 1)
        var again = createTemporaryObject(portfolioComponent, testCase)
        try {
            var p = UT.find(again, function (c) { return c.multiFilter !== undefined && c.refreshPieSeries !== undefined })
            var view = UT.find(again, function (c) { return c.objectName === "portfolioDataView" })
            verify(again.favorite)
            compare(String(p.multiFilter.favorite), "true")
            compare(KtSettings.readSetting("AppSettings.sortCurrencyBy", KtInfo.ST_String), "sortByCurrency")
            compare(KtSettings.readSetting("AppSettings.portfolioSortASC", KtInfo.ST_Bool), false)
            compare(again.sortAsc, false)
            compare(again.sortRole, "name")
            verify(view.sectionVisible)
            compare(view.sectionField, "parentType")
            compare(p.sortRoles, ["parentName", "name"])
            compare(view.windowType, KtDataView.DisplayWindowType.KtListView)
            again.visible = true
            compare(p.sortRoles, ["parentName", "name"])
            compare(p.sortOrders, [Qt.AscendingOrder, Qt.DescendingOrder])
        } finally {
            again.visible = false
            again.destroy()
            wait(0)
            References.graf = pie()
            KtSettings.writeSetting("AppSettings.showOnlyFavoritesPortfolio", false)
            KtSettings.writeSetting("AppSettings.groupNetworks", false)
            KtSettings.writeSetting("AppSettings.portfolioSortASC", true)
            screen.visible = true
        }
    }

    function test_screenshots() {
        fill([50000000, 30000000, 3000000, 2000000, 15000000])
        part("portfolioDataView").selectGraph(KtInfo.WT_bitCoin)
        DV.shotBothThemes(testCase, testCase, "portfolio-pie-other-darkened", function () {
            screen.search("")
            part("portfolioDataView").selectGraph(KtInfo.WT_bitCoin)
            verify(quickFrames.next(chart(), 3000))
        })
        part("portfolioDataView").deSelectGraph()
    }
}
