import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "HeaderTesting.js" as HT

// The header bar over the root window's composition root and the scripted device: twelve chains with
// a wallet each and two of Ethereum's tokens switched on give fourteen used currencies, one of which
// (Dogecoin) is then hidden from the shown ones through its settings flag. How many icons fit, when
// the more button shows, what a pick does to the order, and the drop-down's opening, closing and
// height; screenshots of the top of the unlocked screen at two window sizes and a zoom of 1.5.
TestCase {
    id: testCase
    name: "Header"
    when: windowShown
    width: 1400
    height: 800
    visible: true

    property var screens: null
    property bool ready: false
    // The order the set-up stamps (oldest first); the tokens are added at the end.
    property var stampOrder: [KtInfo.WT_dogeCoin, KtInfo.WT_bitCoin, KtInfo.WT_bitCoinCash, KtInfo.WT_liteCoin,
        KtInfo.WT_dash, KtInfo.WT_groestlCoin, KtInfo.WT_ripple, KtInfo.WT_stellar, KtInfo.WT_ethereum,
        KtInfo.WT_polkadot, KtInfo.WT_cardano, KtInfo.WT_solana]
    property var tokens: []

    Component { id: mainComponent; Main {} }

    // A header of its own in a parent of the width a test gives.
    Component {
        id: holderComponent
        Item {
            property alias header: inner
            height: 83 * Globals.pixelScaleFactor
            Header { id: inner }
        }
    }

    SignalSpy { id: homeSpy; signalName: "homeClicked" }

    function mainHeader() { return UT.ofType(screens.unlocked, "Header") }

    function makeHeader(width) {
        var holder = createTemporaryObject(holderComponent, testCase, { "width": width })
        verify(holder !== null)
        return holder.header
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        nothingUsedBeforeTheUnlock()
    }

    function cleanupTestCase() {
        Globals.pixelScaleFactor = 1
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
    }

    // Unlocks once, waits for the wallets, switches the two tokens on, stamps the order and hides
    // Dogecoin. Used: tokens[1], tokens[0], Solana ... Bitcoin, Dogecoin; shown: the same less Dogecoin.
    function ensureReady() {
        if (ready)
            return
        UT.unlock(testCase, screens, "any password")
        verify(lastUsedClock.install(KtCurrencies))
        var used = function(type) { return KtCurrencies.dataFromRow(HT.currencyRow(type), "used") === true }
        tryVerify(function() { return stampOrder.every(used) }, 30000, "wallets of the twelve chains")
        var newEnabled = KtCurrencies.roleForName("newEnabled")
        for (var row = 0; row < KtCurrencies.rowCount() && tokens.length < 2; ++row) {
            if (KtCurrencies.dataFromRow(row, "customType") === KtInfo.CCT_Erc20
                    && KtCurrencies.dataFromRow(row, "parentType") === KtInfo.WT_ethereum) {
                verify(KtCurrencies.setData(KtCurrencies.index(row, 0), true, newEnabled))
                tokens.push(KtCurrencies.dataFromRow(row, "type"))
            }
        }
        compare(tokens.length, 2)
        KtCurrencies.applyNewEnabled()
        tryVerify(function() { return tokens.every(used) }, 30000, "the tokens' wallets")
        var order = stampOrder.concat(tokens)
        for (var i = 0; i < order.length; ++i)
            Globals.selectWallet(order[i], true)
        HT.setShown(testCase, KtInfo.WT_dogeCoin, false)
        tryVerify(function() { return HT.part(mainHeader(), "sortedCurrencies").rowCount() === 13 }, 5000)
        ready = true
    }

    // Most recent first.
    function usedOrder() { return stampOrder.concat(tokens).reverse() }
    function shownOrder() { return usedOrder().filter(function(t) { return t !== KtInfo.WT_dogeCoin }) }

    // Before the unlock nothing is used: no icon, no button, whatever the room. Checked as the case
    // starts, before any test function unlocks, whatever functions are run and in which order.
    function nothingUsedBeforeTheUnlock() {
        verify(!ready)
        var widths = [ { tag: "maxCount -2", width: 359 }, { tag: "maxCount -1", width: 429 },
                       { tag: "maxCount 0", width: 499 }, { tag: "wide", width: 1920 } ]
        for (var i = 0; i < widths.length; ++i) {
            var header = makeHeader(widths[i].width)
            compare(HT.part(header, "sortedCurrencies").rowCount(), 0, widths[i].tag)
            compare(HT.part(header, "cryptoIcons").count, 0, widths[i].tag)
            compare(HT.part(header, "moreButton").visible, false, widths[i].tag)
        }
        compare(HT.part(mainHeader(), "moreButton").visible, false)
    }

    // maxCount = floor((W - 50s - logo - 20s) / 70s) - 4; the logo is 22s high at the picture's ratio.
    // (A scale of 0 is tried in tst_cryptoicon.qml, without the root window's pictures.)
    function test_2_maxCount_data() {
        return [
            { tag: "-2", width: 359, scale: 1, maxCount: -2 },
            { tag: "-1", width: 429, scale: 1, maxCount: -1 },
            { tag: "0", width: 499, scale: 1, maxCount: 0 },
            { tag: "1", width: 569, scale: 1, maxCount: 1 },
            { tag: "all", width: 1920, scale: 1, maxCount: 20 },
            { tag: "-2 at 1.5", width: 538, scale: 1.5, maxCount: -2 },
            { tag: "-1 at 1.5", width: 643, scale: 1.5, maxCount: -1 },
            { tag: "0 at 1.5", width: 748, scale: 1.5, maxCount: 0 },
            { tag: "1 at 1.5", width: 853, scale: 1.5, maxCount: 1 },
            { tag: "all at 1.5", width: 2400, scale: 1.5, maxCount: 16 },
        ]
    }

    function test_2_maxCount(data) {
        ensureReady()
        Globals.pixelScaleFactor = data.scale
        var header = makeHeader(data.width)
        compare(header.width, data.width)
        compare(header.maxCount, data.maxCount)
        var moreButton = HT.part(header, "moreButton")
        compare(moreButton.startPos, data.maxCount + 1)
        var shown = Math.max(0, Math.min(data.maxCount + 1, 13))
        compare(HT.part(header, "cryptoIcons").count, shown)
        compare(HT.types(HT.part(header, "limitedCurrencies")), shownOrder().slice(0, shown))
        compare(moreButton.visible, shown < 13)
        // The drop-down lists the used currencies (Dogecoin too) from startPos on.
        compare(HT.types(HT.part(moreButton, "limitedCurrencies")), usedOrder().slice(Math.max(0, data.maxCount + 1)))
        // The row ends at the button, or at the header's right edge without it.
        var row = HT.part(header, "cryptoIcons")
        compare(row.x + row.width, moreButton.visible ? moreButton.x : header.width)
        compare(moreButton.x + moreButton.width, header.width)
    }

    // maxCount 12 (W 1339) fits all thirteen shown currencies; 11 (W 1269) leaves one over.
    function test_3_moreButton_data() {
        return [
            { tag: "exactly maxCount + 1", width: 1339, change: "", icons: 13, visible: false },
            { tag: "one more", width: 1339, change: "showDogecoin", icons: 13, visible: true },
            { tag: "narrowing the window", width: 1339, change: "narrow", icons: 12, visible: true },
            { tag: "reset at the same row width", width: 1269, change: "resetWithOneHidden", icons: 12, visible: false },
            { tag: "used and hidden", width: 1339, change: "", icons: 13, visible: false, drawerHasDoge: true },
        ]
    }

    function test_3_moreButton(data) {
        ensureReady()
        var header = makeHeader(data.width)
        var moreButton = HT.part(header, "moreButton")
        var sorted = HT.part(header, "sortedCurrencies")
        var restore = null
        if (data.change === "showDogecoin") {
            compare(moreButton.visible, false)
            HT.setShown(testCase, KtInfo.WT_dogeCoin, true)
            restore = function() { HT.setShown(testCase, KtInfo.WT_dogeCoin, false) }
            // The least recently used one left the row for the drop-down.
            tryCompare(HT.part(header, "cryptoIcons"), "count", 13)
            compare(HT.types(HT.part(header, "limitedCurrencies")), usedOrder().slice(0, 13))
            compare(HT.types(HT.part(moreButton, "limitedCurrencies")), [KtInfo.WT_dogeCoin])
        } else if (data.change === "narrow") {
            compare(moreButton.visible, false)
            header.parent.width = 1269
            compare(header.maxCount, 11)
            compare(HT.types(HT.part(header, "limitedCurrencies")), shownOrder().slice(0, 12))
        } else if (data.change === "resetWithOneHidden") {
            // Twelve of thirteen shown, the button up; a hidden currency while the list sends nothing,
            // then its reset: twelve shown still, at the same width, and none left over.
            compare(moreButton.visible, true)
            var row = HT.part(header, "cryptoIcons")
            var width = row.width
            sorted.updatesDisabled = true
            HT.setShown(testCase, KtInfo.WT_bitCoin, false)
            restore = function() { HT.setShown(testCase, KtInfo.WT_bitCoin, true) }
            compare(moreButton.visible, true)
            sorted.updatesDisabled = false
            compare(sorted.rowCount(), 12)
            compare(row.width, width)
        }
        compare(HT.part(header, "cryptoIcons").count, data.icons)
        compare(moreButton.visible, data.visible)
        if (data.drawerHasDoge) {
            // Hidden from the row and the button's count, yet used: the drop-down lists it.
            compare(HT.types(HT.part(moreButton, "limitedCurrencies")), [KtInfo.WT_dogeCoin])
            verify(HT.types(HT.part(header, "limitedCurrencies")).indexOf(KtInfo.WT_dogeCoin) < 0)
        }
        if (restore) {
            restore()
            compare(moreButton.visible, data.width === 1269)
        }
    }

    // An icon's click selects its currency, stamps it (read back from the settings) and puts it first.
    function test_4_pickIcon() {
        ensureReady()
        var header = mainHeader()
        var icons = HT.icons(header)
        compare(icons.length, 13)
        var last = icons[12]
        compare(last.itemWalletType, KtInfo.WT_bitCoin)
        KtSettings.removeSetting("curDevice.currencies." + KtInfo.WT_bitCoin)
        mouseClick(last)
        compare(Globals.selectedWalletType, KtInfo.WT_bitCoin)
        compare(Globals.activeView, "wallets")
        var stamp = KtCurrencies.dataFromRow(HT.currencyRow(KtInfo.WT_bitCoin), "lastUsed")
        compare(KtSettings.readSetting("curDevice.currencies." + KtInfo.WT_bitCoin, KtInfo.ST_String),
                Qt.formatDateTime(stamp, "yyyy-MM-dd HH:mm:ss"))
        tryCompare(HT.icons(header)[0], "itemWalletType", KtInfo.WT_bitCoin)
        compare(HT.types(HT.part(header, "limitedCurrencies"))[0], KtInfo.WT_bitCoin)
        compare(HT.icons(header)[0].isSelected, true)
        compare(HT.icons(header)[1].isSelected, false)
        // The logo leads home.
        homeSpy.target = header
        homeSpy.clear()
        mouseClick(HT.part(header, "logoText"))
        compare(homeSpy.count, 1)
        compare(Globals.activeView, "portfolio")
    }

    // The drop-down: another currency closes it and goes first; the selected one leaves it open; a
    // press on the open button closes it and keeps it closed, a click after the pause opens it.
    function test_5_drawer() {
        ensureReady()
        var header = makeHeader(569)
        compare(header.maxCount, 1)
        var moreButton = HT.part(header, "moreButton")
        var curPopup = HT.popup(header)
        var drawer = HT.inPopup(header, "drawer")
        var listView = HT.inPopup(header, "listView")
        verify(moreButton.visible)
        compare(moreButton.state, "")
        // The third row's currency is the selected one (set first: a new selection closes the list).
        var third = HT.part(moreButton, "limitedCurrencies").dataFromRow(2, "type")
        Globals.selectedWalletType = third
        mouseClick(moreButton)
        compare(moreButton.state, "DrawerOpen")
        tryCompare(curPopup, "opened", true)
        // Twelve used currencies from position 2: ten rows high, scrolling.
        compare(listView.count, 12)
        compare(drawer.height, 500)
        compare(curPopup.height, 500)
        compare(drawer.width, 240)
        verify(listView.contentHeight > listView.height)
        verify(HT.part(moreButton, "dirImage").source.toString().indexOf("image://icons/down##") === 0)
        mouseWheel(listView, 100, 250, 0, -120)
        tryVerify(function() { return listView.contentY > 0 })

        // The selected currency's row: the list stays open, the currency goes first.
        listView.cancelFlick()
        tryVerify(function() { return !listView.moving }, 10000)
        listView.contentY = 0
        listView.forceLayout()
        tryCompare(listView, "contentY", 0)
        var rows = HT.drawerRows(header)
        compare(rows[2].type, third)
        mouseClick(HT.part(rows[2], "smallCurrencyButton"))
        compare(Globals.selectedWalletType, third)
        compare(HT.types(HT.part(header, "sortedCurrencies"))[0], third)
        compare(HT.icons(header)[0].itemWalletType, third)
        compare(curPopup.opened, true)
        compare(moreButton.state, "DrawerOpen")

        // Another currency's row closes it.
        rows = HT.drawerRows(header)
        var other = rows[0].type
        verify(other !== third)
        mouseClick(HT.part(rows[0], "smallCurrencyButton"))
        compare(Globals.selectedWalletType, other)
        tryCompare(curPopup, "opened", false)
        compare(moreButton.state, "DrawerClosed")
        compare(drawer.height, 0)
        compare(HT.icons(header)[0].itemWalletType, other)
        verify(HT.part(moreButton, "dirImage").source.toString().indexOf("image://icons/up##") === 0)

        // A press on the open button closes it; the same click does not open it again.
        var mouseArea = HT.part(moreButton, "mouseArea")
        tryCompare(mouseArea, "enabled", true)
        mouseClick(moreButton)
        tryCompare(curPopup, "opened", true)
        compare(mouseArea.enabled, false)
        mouseClick(moreButton)
        tryCompare(curPopup, "opened", false)
        compare(moreButton.state, "DrawerClosed")
        tryCompare(mouseArea, "enabled", true, 5000)
        compare(curPopup.opened, false)
        compare(moreButton.state, "DrawerClosed")
        mouseClick(moreButton)
        tryCompare(curPopup, "opened", true)
        compare(moreButton.state, "DrawerOpen")
        moreButton.retract()
        tryCompare(curPopup, "opened", false)
        tryCompare(mouseArea, "enabled", true, 5000)
    }

    // The open height follows min(count, 10) x 50 x s; a zoom of 1.5 scales it.
    function test_6_drawerHeight_data() {
        return [
            { tag: "two rows", width: 1269, scale: 1, rows: 2 },
            { tag: "eleven rows", width: 639, scale: 1, rows: 11 },
            { tag: "zoom 1.5", width: 853, scale: 1.5, rows: 12 },
        ]
    }

    function test_6_drawerHeight(data) {
        ensureReady()
        Globals.pixelScaleFactor = data.scale
        var header = makeHeader(data.width)
        var moreButton = HT.part(header, "moreButton")
        var listView = HT.inPopup(header, "listView")
        mouseClick(moreButton)
        tryCompare(HT.popup(header), "opened", true)
        compare(listView.count, data.rows)
        compare(HT.inPopup(header, "drawer").height, Math.min(data.rows, 10) * 50 * data.scale)
        compare(HT.inPopup(header, "drawer").width, 240 * data.scale)
        compare(moreButton.width, 50 * data.scale)
        moreButton.retract()
        tryCompare(HT.popup(header), "opened", false)
    }

    // The top of the unlocked screen: the full row at 1920 x 1080 and at 1366 x 768 (the screen keeps
    // its 1920 units and is drawn smaller), then, with Dogecoin shown again and a zoom of 1.5, the
    // overflow: a hovered icon, the selected one hovered and not, and the open drop-down; last twelve
    // rows in the drop-down of a narrow header of the suite's own window. One round per theme.
    function screenshotRound(theme) {
        DV.setTheme(theme)
        var window = screens.window
        var header = mainHeader()
        var shot = function(name) { UT.shot(testCase, window, name + "-" + theme) }
        Globals.switchView("portfolio")
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        compare(header.width, screens.unlocked.width)
        compare(HT.icons(header).length, 13)
        shot("header-1920")

        window.width = 1366
        window.height = 768
        tryCompare(Globals, "scaleRatio", 1366 / 1920)
        compare(header.width, screens.unlocked.width)
        compare(header.maxCount, 20)
        compare(HT.part(header, "moreButton").visible, false)
        shot("header-1366")

        HT.setShown(testCase, KtInfo.WT_dogeCoin, true)
        Globals.pixelScaleFactor = 1.5
        tryCompare(header, "height", 83 * 1.5)
        compare(header.maxCount, 11)
        var moreButton = HT.part(header, "moreButton")
        tryVerify(function() { return moreButton.visible && HT.icons(header).length === 12 })
        // Nothing past the window's right edge.
        compare(moreButton.mapToItem(null, moreButton.width, 0).x, window.width)
        var icons = HT.icons(header)
        var hovered = icons[3]
        mouseMove(hovered, hovered.width / 2, hovered.height / 2)
        tryCompare(HT.part(hovered, "bottomSpacerHover"), "height", 2)
        compare(HT.part(hovered, "bottomSpacer").height, 0)
        shot("header-1366-zoom-overflow-hovered")
        // Selected and hovered: the hover bar covers the selection bar.
        var selected = icons[0]
        compare(selected.itemWalletType, KtInfo.WT_ethereum)
        verify(selected.isSelected)
        mouseMove(selected, selected.width / 2, selected.height / 2)
        tryCompare(HT.part(selected, "bottomSpacerHover"), "height", 2)
        compare(HT.part(selected, "bottomSpacer").height, 2)
        shot("header-1366-zoom-selected-hovered")
        mouseMove(selected, selected.width / 2, -10)
        tryCompare(HT.part(selected, "bottomSpacerHover"), "height", 0)
        shot("header-1366-zoom-selected")

        tryVerify(function() { return HT.part(moreButton, "mouseArea").enabled })
        mouseClick(moreButton)
        tryCompare(HT.popup(header), "opened", true)
        compare(HT.inPopup(header, "listView").count, 2)
        compare(HT.popup(header).scale, Globals.scaleRatio)
        shot("header-1366-zoom-drawer")
        moreButton.retract()
        tryCompare(HT.popup(header), "opened", false)
        Globals.pixelScaleFactor = 1
        window.width = 1920
        window.height = 1080
        HT.setShown(testCase, KtInfo.WT_dogeCoin, false)
        tryCompare(Globals, "scaleRatio", 1)

        var narrow = makeHeader(569)
        mouseClick(HT.part(narrow, "moreButton"))
        tryCompare(HT.popup(narrow), "opened", true)
        compare(HT.inPopup(narrow, "listView").count, 12)
        UT.shot(testCase, testCase.Window.window, "header-drawer-twelve-" + theme)
        HT.part(narrow, "moreButton").retract()
        tryCompare(HT.popup(narrow), "opened", false)
    }

    function test_7_screenshots() {
        ensureReady()
        screenshotRound("light")
        screenshotRound("dark")
    }
}
