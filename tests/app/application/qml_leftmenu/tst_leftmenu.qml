import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The left menu of the unlocked screen inside the real root window, over the scripted device (id 1):
// the entries shown with and without view-only mode, folding, the picker flows through the popups'
// stand-ins, the new-wallet flow and its EOS alert, WalletConnect switched off and on, the settings
// and network entries with and without Alt (held on the X server, as a user holds it), the network
// state's title, colour, animation and failure list, the external links, and "Log out".
TestCase {
    id: testCase
    name: "LeftMenu"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: lockSpy; signalName: "lock" }

    function unl() { return screens.unlocked }
    function panel() { return UT.withProperty(unl(), "extendLeftMenu") }
    function item(title) { return UT.entry(panel(), title) }
    function nets() { return UT.find(panel(), function(c) { return typeof c.failed === "function" }) }
    function popup(id) { return Globals.popups[id] }
    function settingsScreen() { return UT.ofType(unl(), "Settings") }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        lockSpy.target = unl()
        UT.unlock(testCase, screens, "any password")
    }

    function cleanupTestCase() {
        holdAlt(false)
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    // A click as the user gives it: the pointer comes over the target first, so that the window
    // tracks its hover and takes it away again when the pointer leaves (a click alone leaves the
    // entry's hover mark on).
    function userClick(target) {
        mouseMove(target)
        mouseClick(target)
    }

    function init() {
        if (Globals.isLocaked)
            UT.unlock(testCase, screens, "any password")
        unl().expanded = true
        linkCatcher.clear()
    }

    function cleanup() {
        setWindowSize(1920, 1080)
        // The pointer leaves the menu, so no entry stays hovered in the next picture.
        mouseMove(unl(), unl().width / 2, 10)
        for (var id in Globals.popups) {
            var p = Globals.popups[id]
            if (p && p.state === "Shown")
                p.hide(undefined, true)
        }
        tryVerify(function() { return !Globals.popupActive }, 3000)
        Globals.popupQueue = []
    }

    // Alt held down (or let go) on the display, where the program reads the keyboard's state.
    function holdAlt(down) {
        UT.holdAlt(testCase, down)
    }

    function shownTitles() {
        var list = UT.entries(panel())
        var shown = []
        for (var i = 0; i < list.length; ++i) {
            if (list[i].visible)
                shown.push({ "title": list[i].title, "y": list[i].mapToItem(panel(), 0, 0).y })
        }
        shown.sort(function(a, b) { return a.y - b.y })
        return shown.map(function(e) { return e.title })
    }

    function test_1_entries_data() {
        return [
            { tag: "device", viewOnly: false,
              titles: ["Portfolio", "Send", "Receive", "Buy", "Exchange", "My NFTs", "Add wallet", "WalletConnect",
                       "Export to mobile", "Backed up", "Connected", "Settings", "Help", "Log out"] },
            { tag: "view-only", viewOnly: true,
              titles: ["View only mode", "Portfolio", "Receive", "Buy", "My NFTs", "Export to mobile", "Connected",
                       "Settings", "Help", "Log out"] },
        ]
    }

    function test_1_entries(data) {
        Globals.stateOfEndpoints = KtInfo.NS_OK
        Globals.isViewOnlyMode = data.viewOnly
        unl().switchView("portfolio")
        compare(shownTitles(), data.titles)
        var marker = item("View only mode")
        compare(marker.enabled, false)
        compare(marker.hoverVisible, false)
        compare(marker.textColor, Colors.yellow)
        var lower = ["Settings", "Help", "Log out"]
        for (var i = 0; i < lower.length; ++i)
            compare(item(lower[i]).textColor, Colors.menuTextWhiteDarker)
        // Only the portfolio entry is lit on the portfolio.
        var list = UT.entries(panel())
        for (var j = 0; j < list.length; ++j)
            compare(list[j].isActive, list[j].title === "Portfolio", list[j].title)
        UT.shot(testCase, screens.window, "menu-" + data.tag)
        Globals.isViewOnlyMode = false
        Globals.stateOfEndpoints = Qt.binding(function() { return KtApplication.networkStatus })
    }

    // Folded, every title goes at once; the entries keep their order and place.
    function test_2_folding() {
        var before = shownTitles()
        unl().expanded = false
        tryCompare(panel(), "width", 90, 1000)
        var list = UT.entries(panel())
        for (var i = 0; i < list.length; ++i)
            compare(list[i].showText, false, list[i].title)
        compare(shownTitles(), before)
        UT.shot(testCase, screens.window, "menu-folded")
        // A folded entry names itself in a tooltip under the pointer.
        mouseMove(item("Receive"), 20, 20)
        var tip = UT.find(item("Receive"), function(c) { return c.context === "Receive" })
        tryCompare(tip, "visible", true, 2000)
        mouseMove(unl(), unl().width / 2, 10)
        unl().expanded = true
        compare(item("Receive").showText, true)
    }

    function test_3_pickers_data() {
        return [
            { tag: "Send", from: "menuSend", resetAll: false },
            { tag: "Receive", from: "menuReceive", resetAll: false },
            { tag: "Buy", from: "menuBuy", resetAll: true },
            { tag: "Exchange", from: "menuExchange", resetAll: true },
        ]
    }

    // The currency picker, then (with the currency chosen, the view unchanged) the wallet picker.
    function test_3_pickers(data) {
        unl().switchView("portfolio")
        userClick(item(data.tag))
        tryCompare(popup("currencySelect"), "state", "Shown", 3000)
        compare(popup("currencySelect").query, { "delegating": false, "returnAfterSelection": true, "from": data.from })
        popup("currencySelect").actionConfirm(KtInfo.WT_bitCoin)
        tryCompare(popup("walletSelect"), "state", "Shown", 3000)
        compare(Globals.selectedWalletType, KtInfo.WT_bitCoin)
        compare(Globals.activeView, "portfolio")
        var expected = { "delegating": false, "returnAfterSelection": true, "from": data.from, "curWasSelected": true }
        if (data.resetAll)
            expected.resetAll = true
        compare(popup("walletSelect").query, expected)
    }

    function test_4_newWallet_data() {
        return [
            { tag: "Bitcoin", type: KtInfo.WT_bitCoin, eos: false },
            { tag: "EOS", type: KtInfo.WT_eos, eos: true },
        ]
    }

    function test_4_newWallet(data) {
        unl().switchView("portfolio")
        var selected = Globals.selectedWalletType
        userClick(item("Add wallet"))
        tryCompare(popup("currencySelect"), "state", "Shown", 3000)
        compare(popup("currencySelect").query, { "delegating": false, "useParentWallet": true,
                    "returnAfterSelection": true, "resetAll": true, "from": "menuAddWallet" })
        compare(Globals.findCurrency(data.type).shortName === "EOS", data.eos)
        popup("currencySelect").actionConfirm(data.type)
        if (data.eos) {
            tryCompare(popup("alert"), "state", "Shown", 3000)
            compare(popup("alert").titleText, "Error")
            compare(popup("alert").bodyText, "Kettara is deprecating EOS support, and will remove it in next release!")
            wait(300)
            compare(popup("newWallet").visible, false)
            popup("alert").actionConfirm()
        } else {
            tryCompare(popup("newWallet"), "state", "Shown", 3000)
            compare(popup("newWallet").query, { "walletType": data.type })
            compare(popup("newWallet").contextualHelpUrl, Globals.webHost + "/ktapplink/passwordlength.html")
            tryCompare(popup("newWallet"), "selectedCurrency", data.type, 3000)
            wait(300)
            popup("newWallet").actionCancel()
        }
        tryVerify(function() { return !Globals.popupActive }, 3000)
        compare(Globals.selectedWalletType, selected)
    }

    // Off: the explanation, and the preferences page on "Open settings". On: the WalletConnect dialog.
    function test_5_walletConnect() {
        unl().switchView("portfolio")
        AppSettings.walletConnectEnabled = false
        userClick(item("WalletConnect"))
        tryCompare(popup("confirm"), "state", "Shown", 3000)
        compare(popup("confirm").titleText, "ERROR")
        compare(popup("confirm").bodyText, "You must enable WalletConnect in \"Settings/Application Settings/Preferences\" first!")
        compare(popup("confirm").okButtonText, "Open settings")
        compare(popup("confirm").timedConfirm, false)
        UT.shot(testCase, screens.window, "walletconnect-off")
        popup("confirm").actionConfirm()
        tryCompare(Globals, "activeView", "settings", 3000)
        compare(settingsScreen().visible, true)
        compare(settingsScreen().dialogType, Settings.DialogType.Preferences)
        tryVerify(function() { return !Globals.popupActive }, 3000)
        AppSettings.walletConnectEnabled = true
        userClick(item("WalletConnect"))
        tryCompare(popup("walletConnect"), "state", "Shown", 3000)
        var config = popup("walletConnect")
        compare(config.closable, true)
        compare(config.query.info, "")
        compare(config.query.id, "WC")
        compare(config.contextualHelpUrl, Globals.webHost + "/ktapplink/walletconnect.html")
        config.actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 3000)
        AppSettings.walletConnectEnabled = false
    }

    // The settings pages the menu opens, each asked for after the screen is shown; the NFTs of every
    // network.
    function test_6_pages_data() {
        return [
            { tag: "Export to mobile", view: "settings", page: Settings.DialogType.Export },
            { tag: "Not backed up", view: "settings", page: Settings.DialogType.BackupDevice, notBackedUp: true },
            { tag: "Backed up", view: "portfolio", notBackedUp: false },
            { tag: "Settings", view: "settings", page: Settings.DialogType.Preferences },
            { tag: "My NFTs", view: "NTFs" },
        ]
    }

    function test_6_pages(data) {
        unl().switchView("portfolio")
        var nft = References.nftScreen
        nft.initDisplay(KtInfo.WT_ethereum, "52908400098527886E0F7030069857D2E4169EE7")
        if (data.notBackedUp !== undefined)
            Globals.selectedDeviceContainsNonBackedupWallets = data.notBackedUp
        var entry = item(data.tag)
        compare(entry.enabled, data.notBackedUp !== false)
        userClick(entry)
        compare(Globals.activeView, data.view)
        if (data.page !== undefined)
            compare(settingsScreen().dialogType, data.page)
        if (data.view === "NTFs") {
            compare(nft.currency, -1)
            compare(nft.wallet, "")
        }
        if (data.notBackedUp !== undefined) {
            compare(entry.textColor, data.notBackedUp ? Colors.red : Colors.green)
            compare(entry.icon, data.notBackedUp ? "notbackedup" : "backedup")
            Globals.selectedDeviceContainsNonBackedupWallets = Qt.binding(function() { return !KtWallets.allBackedUp })
        }
    }

    // Alt on Settings shows the hidden settings; a plain click hides them again. Only the settings
    // entry is lit on the settings screen.
    function test_7_settingsAlt() {
        unl().switchView("portfolio")
        holdAlt(true)
        userClick(item("Settings"))
        holdAlt(false)
        compare(Globals.showHiddenSettings, true)
        compare(Globals.activeView, "settings")
        compare(settingsScreen().dialogType, Settings.DialogType.Preferences)
        compare(item("Settings").isActive, true)
        compare(item("Portfolio").isActive, false)
        UT.shot(testCase, screens.window, "settings-hidden")
        unl().switchView("portfolio")
        userClick(item("Settings"))
        compare(Globals.showHiddenSettings, false)
        compare(item("Settings").isActive, true)
        unl().switchView("NTFs")
        compare(item("Settings").isActive, false)
        compare(item("My NFTs").isActive, false)
    }

    function test_8_networkState_data() {
        return [
            { tag: "ok", status: KtInfo.NS_OK, title: "Connected", colour: Colors.green },
            { tag: "limited", status: KtInfo.NS_Limited, title: "Delay", colour: Colors.yellow },
            { tag: "failed", status: KtInfo.NS_Failed, title: "Disconnected", colour: Colors.red },
            { tag: "other", status: 7, title: "Unknown", colour: Colors.red },
        ]
    }

    function test_8_networkState(data) {
        Globals.stateOfEndpoints = data.status
        compare(nets().title, data.title)
        compare(nets().textColor, data.colour)
        compare(nets().icon, "wifi4")
        compare(nets().animatedIcons, ["wifi1", "wifi2", "wifi3", "wifi4"])
        compare(nets().hoverVisible, false)
        compare(nets().forceTooltipShow, true)
        Globals.stateOfEndpoints = Qt.binding(function() { return KtApplication.networkStatus })
    }

    // The application's own status report reaches the title.
    function test_8b_networkStateReported() {
        verify(ktMenu.advanceNetworkClock(KtApplication, 120))
        // No answer (an answer that came, such as a refusal, blames nothing).
        KtApplication.onNetworkStatus(KtInfo.NS_Failed, KtInfo.EC_SERVICE_NOT_AVAILABLE, "", KtInfo.WT_bitCoin)
        tryCompare(nets(), "title", "Disconnected", 3000)
        verify(ktMenu.advanceNetworkClock(KtApplication, 120))
        KtApplication.onNetworkStatus(KtInfo.NS_OK, KtInfo.EC_NO_ERROR, "", KtInfo.WT_err_walletType)
        tryCompare(nets(), "title", "Connected", 3000)
        compare(nets().failed(), "")
    }

    function test_9_failed_data() {
        var token1 = KtInfo.WT_ethErc20Custom + 1
        var token2 = KtInfo.WT_ethErc20Custom + 2
        var eth = function() { return KtCurrencies.currencyName(KtInfo.WT_ethereum) }
        var btc = function() { return KtCurrencies.currencyName(KtInfo.WT_bitCoin) }
        return [
            { tag: "none", records: [], lines: function() { return null } },
            { tag: "tokens of one network", records: [[KtInfo.WT_ethereum, KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED],
                                                      [token1, KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED],
                                                      [token2, KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED]],
              lines: function() { return [eth() + " - Certificate error"] } },
            { tag: "kinds of one network", records: [[KtInfo.WT_ethereum, KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED],
                                                     [token1, KtInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED],
                                                     [token2, KtInfo.EC_SERVICE_NOT_AVAILABLE]],
              lines: function() { return [eth() + " - Certificate error", eth() + " - API rate limit reached", eth()] } },
            { tag: "two networks", records: [[KtInfo.WT_bitCoin, KtInfo.EC_SERVICE_NOT_AVAILABLE],
                                             [KtInfo.WT_ethereum, KtInfo.EC_SERVICE_NOT_AVAILABLE],
                                             [token1, KtInfo.EC_SERVICE_NOT_AVAILABLE]],
              lines: function() { return [btc(), eth()] } },
        ]
    }

    // The failure list of the network tooltip: one line per resulting text.
    function test_9_failed(data) {
        compare(KtApplication.parentType(KtInfo.WT_ethErc20Custom + 1), KtInfo.WT_ethereum)
        verify(ktMenu.advanceNetworkClock(KtApplication, 120))
        KtApplication.onNetworkStatus(KtInfo.NS_OK, KtInfo.EC_NO_ERROR, "", KtInfo.WT_err_walletType)
        for (var i = 0; i < data.records.length; ++i)
            KtApplication.onNetworkStatus(KtInfo.NS_Failed, data.records[i][1], "", data.records[i][0])
        compare(KtApplication.failedCurrencies.length, data.records.length)
        var lines = data.lines()
        var expected = lines === null ? "" : "### Networks with issues:\n\n" + lines.join("\n\n")
        verify(lines === null || lines.every(function(l) { return l !== "" && l.indexOf("undefined") < 0 }))
        compare(nets().failed(), expected)
        compare(nets().toolTip, expected)
        // Unfolded, with the title whole, the tooltip shows only when there is a failure to list.
        mouseMove(nets(), 20, 20)
        var tip = UT.find(nets(), function(c) { return c.context !== undefined && c.showCondition !== undefined })
        tryCompare(tip, "visible", lines !== null, 2000)
        if (data.tag === "kinds of one network")
            UT.shot(testCase, screens.window, "network-failures")
        mouseMove(unl(), unl().width / 2, 10)
    }

    // Alt on the network entry: balances, theme events and, with a currency chosen, the transaction
    // list's update as well (the selection's history, or the balances again while the selection has
    // no wallets): more requests than without a currency. Without Alt: the support article only.
    property int requestsWithoutCurrency: -1

    function test_a_networkClick_data() {
        return [
            { tag: "Alt, no currency", alt: true, currency: -1 },
            { tag: "Alt, Bitcoin", alt: true, currency: KtInfo.WT_bitCoin },
            { tag: "plain", alt: false, currency: KtInfo.WT_bitCoin },
        ]
    }

    // Waits until the counted requests have stood still for a second: those of an earlier click or
    // of a selection can reach the library late on a loaded machine.
    function settle(requests) {
        var n = requests()
        var still = 0
        for (var i = 0; i < 60 && still < 2; ++i) {
            wait(500)
            still = requests() === n ? still + 1 : 0
            n = requests()
        }
        verify(still === 2, "the requests never stood still for a second")
    }

    function test_a_networkClick(data) {
        unl().switchView("portfolio")
        if (data.currency !== -1)
            Globals.selectWallet(data.currency, true)
        compare(Globals.selectedWalletType, data.currency)
        var events = ktMenu.calls("events")
        var requests = function() { return ktMenu.calls("balance") + ktMenu.calls("history") }
        settle(requests)
        var before = requests()
        if (data.alt)
            holdAlt(true)
        userClick(nets())
        if (data.alt)
            holdAlt(false)
        if (data.alt) {
            tryVerify(function() { return ktMenu.calls("events") === events + 1 }, 5000)
            tryVerify(function() { return requests() > before }, 5000)
            settle(requests)
            compare(linkCatcher.opened(), [])
            if (data.currency === -1)
                testCase.requestsWithoutCurrency = requests() - before
            else
                verify(requests() - before > testCase.requestsWithoutCurrency, requests() - before)
        } else {
            compare(linkCatcher.opened(), [Globals.supportHost + "/support/solutions/articles/43000730924"])
            wait(1000)
            compare(requests(), before)
            compare(ktMenu.calls("events"), events)
        }
    }

    // The network icon runs while any of the five refreshes runs, through the four signal icons.
    function test_a_networkAnimation() {
        var running = function() {
            return KtNFTs.refreshing || KtTransactions.refreshingTransactions || KtWallets.refreshingBalance
                    || KtWallets.fetchingWallets || KtFiatCurrencies.refreshingFiats
        }
        var image = UT.find(nets(), function(c) { return String(c.source).indexOf("image://icons/wifi") === 0 })
        // The frames are looked at while the refreshes neither start nor end (a refresh that fails
        // for want of an explorer ends when it will): a change starts the look again.
        for (var attempt = 0; attempt < 20; ++attempt) {
            var was = running()
            compare(nets().animated, was)
            var frames = {}
            var steady = true
            for (var i = 0; i < 30 && steady; ++i) {
                frames[String(image.source).replace(/^image:\/\/icons\/(wifi\d)#.*$/, "$1")] = true
                wait(50)
                steady = running() === was
            }
            if (!steady)
                continue
            compare(Object.keys(frames).sort(), was ? ["wifi1", "wifi2", "wifi3", "wifi4"] : ["wifi4"])
            return
        }
        fail("the refreshes never stood still for a second and a half")
    }

    // The window at a size of its own; waits until the scaled layout and the left panel follow.
    function setWindowSize(width, height) {
        if (screens.window.width === width && screens.window.height === height)
            return
        screens.window.width = width
        screens.window.height = height
        var ratio = Math.min(1, width / 1920, height / 900)
        tryVerify(function() { return Math.abs(Globals.scaleRatio - ratio) < 1e-6 }, 5000, "scale of " + width)
        var laidOut = Math.max(height / ratio, 900)
        tryVerify(function() { return Math.abs(Globals.mainWindowScaler.height - laidOut) < 1 }, 5000)
        wait(50)
    }

    function menuScroll() { return UT.find(panel(), function(c) { return c.neededHeight !== undefined }) }

    // The shown entries' rectangles in the scrolled content, top to bottom.
    function entryRects() {
        var list = UT.entries(panel())
        var rects = []
        for (var i = 0; i < list.length; ++i) {
            if (!list[i].visible)
                continue
            var at = list[i].mapToItem(menuScroll().contentItem, 0, 0)
            rects.push({ "title": list[i].title, "x": at.x, "y": at.y, "width": list[i].width,
                         "height": list[i].height })
        }
        rects.sort(function(a, b) { return a.y - b.y })
        return rects
    }

    // The three columns never meet: at the design size (1920 x 900, where the panel is too low for
    // the columns' places) and at two smaller windows (scaled down, so laid out taller), folded and
    // unfolded, no two entries overlap, every entry keeps at least its own height of pitch, the
    // order stays, and the lowest entry can be scrolled to.
    function test_b_geometry_data() {
        var rows = []
        var sizes = [[1920, 900], [1366, 768], [1280, 720]]
        for (var i = 0; i < sizes.length; ++i) {
            rows.push({ tag: sizes[i][0] + "x" + sizes[i][1], width: sizes[i][0], height: sizes[i][1], folded: false })
            rows.push({ tag: sizes[i][0] + "x" + sizes[i][1] + "-folded", width: sizes[i][0], height: sizes[i][1],
                        folded: true })
        }
        return rows
    }

    function test_b_geometry(data) {
        Globals.stateOfEndpoints = KtInfo.NS_OK
        unl().switchView("portfolio")
        setWindowSize(data.width, data.height)
        unl().expanded = !data.folded
        tryCompare(panel(), "width", data.folded ? 90 : 240, 1000)
        var scroll = menuScroll()
        scroll.contentY = 0
        // The pointer passes over every entry and leaves the panel, so no entry keeps a hover marker
        // (or a folded entry its tooltip) from an earlier click in the pictures.
        var all = UT.entries(panel())
        for (var k = 0; k < all.length; ++k) {
            if (all[k].visible) {
                mouseMove(all[k], 5, 5)
                mouseMove(unl(), unl().width / 2, 10)
            }
        }
        var rects = entryRects()
        compare(rects.map(function(r) { return r.title }),
                ["Portfolio", "Send", "Receive", "Buy", "Exchange", "My NFTs", "Add wallet", "WalletConnect",
                 "Export to mobile", "Backed up", "Connected", "Settings", "Help", "Log out"])
        for (var i = 0; i < rects.length; ++i) {
            verify(rects[i].height >= 51, rects[i].title)
            for (var j = i + 1; j < rects.length; ++j) {
                var a = rects[i], b = rects[j]
                // (Edges that touch, up to rounding, do not meet.)
                var meet = a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5
                           && b.y < a.y + a.height - 0.5
                verify(!meet, a.title + " [" + a.y + ", " + (a.y + a.height) + "] meets " + b.title + " ["
                       + b.y + ", " + (b.y + b.height) + "] at " + data.tag)
            }
        }
        // The lower columns stand apart as at the taller sizes: 25 between the middle and the lower one.
        var connected = rects[10], settings = rects[11]
        verify(settings.y - (connected.y + connected.height) >= 25 - 0.5, "gap " + (settings.y - connected.y))
        var last = rects[rects.length - 1]
        verify(last.y + last.height + 10 <= scroll.contentHeight + 0.5)
        verify(rects[0].y >= 10)
        UT.shot(testCase, screens.window, "menu-size-" + data.tag)
        KtThemes.selectKey("light")
        UT.shot(testCase, screens.window, "menu-size-" + data.tag + "-light")
        KtThemes.selectKey("dark")
        if (scroll.contentHeight > scroll.height + 0.5) {
            // Too low for the columns: the panel scrolls, down to "Log out" in full view.
            verify(scroll.interactive)
            scroll.contentY = scroll.contentHeight - scroll.height
            var bottom = item("Log out").mapToItem(scroll, 0, 0).y + item("Log out").height
            verify(bottom <= scroll.height + 0.5, "Log out ends at " + bottom + " of " + scroll.height)
            UT.shot(testCase, screens.window, "menu-size-" + data.tag + "-scrolled")
            scroll.contentY = 0
        } else {
            verify(!scroll.interactive)
        }
        unl().expanded = true
        Globals.stateOfEndpoints = Qt.binding(function() { return KtApplication.networkStatus })
    }

    function test_b_help() {
        userClick(item("Help"))
        compare(linkCatcher.opened(), [Globals.webHost + "/ktapplink/help.html"])
        verify(Globals.webHost.indexOf("https://") === 0)
    }

    // "Log out": the device is let go and the locked screen shows, with no device selected.
    function test_c_logOut() {
        lockSpy.clear()
        compare(Globals.selectedDevice, 1)
        userClick(item("Log out"))
        compare(lockSpy.count, 1)
        compare(Globals.selectedDevice, -1)
        compare(Globals.isLocaked, true)
        compare(Globals.activeView, "none")
        compare(screens.locked.locked, true)
        tryCompare(unl(), "visible", false, 3000)
        UT.shot(testCase, screens.window, "logged-out")
    }
}
