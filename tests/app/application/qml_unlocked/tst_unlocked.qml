import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The unlocked screen inside the real root window, over the scripted device (id 1): the view switch
// and what each view shows, the lock through the view "locked", the widths of the two panels and of
// the centre views, the folded state kept in the settings file over a restart, the watermarks of the
// view-only mode, the three dots of the folded right panel and the requests of the centre views.
TestCase {
    id: testCase
    name: "UnlockedScreen"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: lockSpy; signalName: "lock" }
    SignalSpy { id: closeMenusSpy; target: Globals; signalName: "closeChangesMenu" }

    function unl() { return screens.unlocked }
    function leftPanel() { return UT.withProperty(unl(), "extendLeftMenu") }
    function rightPanel() { return UT.withProperty(unl(), "extendRightMenu") }
    function mainView() { return UT.ofType(unl(), "CurrencyAmount").parent }
    function view(name) { return name === "mainView" ? mainView() : UT.ofType(unl(), name) }
    // The fold tabs: the 25 x 73 rectangles, the left one inside its panel, the right one beside its.
    function leftTab() {
        return UT.find(leftPanel(), function(c) { return c.width === 25 && c.height === 73 })
    }
    function rightTab() {
        return UT.find(unl(), function(c) { return c.parent === unl() && c.width === 25 && c.height === 73 })
    }

    readonly property var centreViews: ["BigTransactionsList", "BigAddressList", "mainView", "Portfolio",
                                        "Settings", "BigStakePoolList", "BigNFTlist", "DReps"]

    function shownViews() {
        var shown = []
        for (var i = 0; i < centreViews.length; ++i) {
            if (view(centreViews[i]).visible)
                shown.push(centreViews[i])
        }
        return shown
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        lockSpy.target = unl()
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function ensureUnlocked() {
        if (Globals.isLocaked)
            UT.unlock(testCase, screens, "any password")
    }

    // Before the first unlock: the locked screen is the view, nothing in the centre shows, the one
    // view switch is the screen's. The unlock opens on the portfolio.
    function test_1_startThenUnlock() {
        compare(Globals.activeView, "locked")
        compare(shownViews(), [])
        compare(unl().visible, false)
        compare(References.expandedRight, true)
        compare(References.nftScreen, view("BigNFTlist"))
        UT.unlock(testCase, screens, "any password")
        compare(Globals.activeView, "portfolio")
        compare(shownViews(), ["Portfolio"])
        // Globals' switch is the screen's: a view set through it shows here.
        Globals.switchView("settings")
        compare(shownViews(), ["Settings"])
        compare(Globals.activeView, "settings")
    }

    // Opened and settled with nothing moving: nothing in the window runs, the locked screen's slide
    // show hidden under it neither; only the refresh entry turns while a refresh is on.
    function test_1z_idleWhenSettled() {
        ensureUnlocked()
        Globals.switchView("portfolio")
        var expected = function() {
            var refreshing = KtNFTs.refreshing || KtTransactions.refreshingTransactions || KtWallets.refreshingBalance
            return refreshing ? "QQuickNumberAnimation MenuItem.qml" : ""
        }
        tryVerify(function() { return ktTest.runningClocks(screens.window).join("; ") === expected() }, 10000)
        compare(ktTest.runningClocks(screens.window).join("; "), expected())
    }

    function test_2_switchView_data() {
        return [
            { tag: "wallets", view: "wallets", shown: ["mainView"], right: true },
            { tag: "transactions", view: "transactions", shown: ["BigTransactionsList"], right: false },
            { tag: "addresses", view: "addresses", shown: ["BigAddressList"], right: false },
            { tag: "portfolio", view: "portfolio", shown: ["Portfolio"], right: false },
            { tag: "settings", view: "settings", shown: ["Settings"], right: false },
            { tag: "stakingPools", view: "stakingPools", shown: ["BigStakePoolList"], right: false },
            { tag: "stakedRepsList", view: "stakedRepsList", shown: ["DReps"], right: false },
            { tag: "NTFs", view: "NTFs", shown: ["BigNFTlist"], right: false },
            { tag: "none", view: "none", shown: [], right: false },
            { tag: "case matters", view: "ntfs", shown: [], right: false },
            { tag: "unknown", view: "Wallets", shown: [], right: false },
        ]
    }

    function test_2_switchView(data) {
        ensureUnlocked()
        // From every other view as well: the wallets first, so that something is shown before.
        unl().switchView(data.view === "wallets" ? "transactions" : "wallets")
        unl().switchView(data.view, { "ignored": true })
        compare(Globals.activeView, data.view)
        compare(shownViews(), data.shown)
        compare(rightPanel().visible, data.right)
        compare(rightTab().visible, data.right)
        compare(leftTab().visible, true)
        compare(leftPanel().visible, true)
        compare(lockSpy.count, 0)
    }

    // The current view again changes nothing: the wallet chosen on the portfolio stays chosen.
    function test_3_sameViewChangesNothing() {
        ensureUnlocked()
        unl().switchView("portfolio")
        Globals.selectWallet(KtInfo.WT_bitCoin, true)
        compare(Globals.selectedWalletType, KtInfo.WT_bitCoin)
        Globals.switchView("portfolio")
        compare(Globals.selectedWalletType, KtInfo.WT_bitCoin)
        compare(shownViews(), ["Portfolio"])
        // Another view that resets does reset.
        Globals.switchView("settings")
        compare(Globals.selectedWalletType, -1)
    }

    // "locked" asks the root window to lock; the lock leaves the view at "none", and the lock state
    // is set after that.
    function test_4_lockedView() {
        ensureUnlocked()
        lockSpy.clear()
        var views = []
        var lockedAtLock = null
        var watchView = function() { views.push(Globals.activeView) }
        var watchLock = function() { lockedAtLock = screens.locked.locked }
        Globals.activeViewChanged.connect(watchView)
        unl().lock.connect(watchLock)
        Globals.switchView("locked")
        Globals.activeViewChanged.disconnect(watchView)
        unl().lock.disconnect(watchLock)
        compare(lockSpy.count, 1)
        // The root window's answer to lock ran first: the locked screen was locked by then.
        compare(lockedAtLock, true)
        compare(views, ["locked", "none"])
        compare(Globals.activeView, "none")
        compare(Globals.isLocaked, true)
        compare(screens.locked.locked, true)
        compare(shownViews(), [])
        tryCompare(unl(), "visible", false, 3000)
        UT.unlock(testCase, screens, "any password")
        compare(Globals.activeView, "portfolio")
    }

    function test_5_layout_data() {
        return [
            { tag: "both unfolded, wallets", left: true, right: true, view: "wallets", l: 240, r: 328, allowed: 1162.8, offset: -44 },
            { tag: "right folded, wallets", left: true, right: false, view: "wallets", l: 240, r: 89, allowed: 1377.9, offset: 76 },
            { tag: "left folded, wallets", left: false, right: true, view: "wallets", l: 90, r: 328, allowed: 1297.8, offset: -119 },
            { tag: "both folded, wallets", left: false, right: false, view: "wallets", l: 90, r: 89, allowed: 1512.9, offset: 1 },
            { tag: "unfolded, portfolio", left: true, right: true, view: "portfolio", l: 240, r: 0, allowed: 1458, offset: 120 },
            { tag: "left folded, settings", left: false, right: false, view: "settings", l: 90, r: 0, allowed: 1593, offset: 45 },
        ]
    }

    function test_5_layout(data) {
        ensureUnlocked()
        unl().switchView(data.view)
        unl().expanded = data.left
        unl().expandedRight = data.right
        tryCompare(leftPanel(), "width", data.l, 1000)
        tryCompare(rightPanel(), "width", data.r, 1000)
        // On the 1920 wide screen: (1920 - left - right - 25 - 25 - 10) x 0.9, and half the
        // difference of the panels, halves upwards.
        var screenWidth = unl().width
        compare(screenWidth, 1920)
        fuzzyCompare(unl().allowedWidth, data.allowed, 0.0001)
        compare(unl().horizontalPositionOffset, data.offset)
        compare(References.expandedRight, data.right)
        compare(KtSettings.readSetting("AppSettings.extendLeftMenu", KtInfo.ST_Bool), data.left)
        compare(KtSettings.readSetting("AppSettings.extendRightMenu", KtInfo.ST_Bool), data.right)
        // The centre view is allowedWidth wide and centred between the panels.
        var centre = data.view === "wallets" ? mainView() : view(data.view === "portfolio" ? "Portfolio" : "Settings")
        compare(centre.width, unl().allowedWidth)
        var mid = centre.mapToItem(unl(), centre.width / 2, 0).x
        compare(Math.round(mid - screenWidth / 2), unl().horizontalPositionOffset)
        UT.shot(testCase, screens.window, "layout-" + data.tag.replace(/[ ,]+/g, "-"))
    }

    // A click on a fold tab folds its panel and stores it; a second click unfolds it again.
    function test_6_foldTabs() {
        ensureUnlocked()
        unl().switchView("wallets")
        unl().expanded = true
        unl().expandedRight = true
        mouseClick(leftTab())
        compare(unl().expanded, false)
        compare(KtSettings.readSetting("AppSettings.extendLeftMenu", KtInfo.ST_Bool), false)
        mouseClick(rightTab())
        compare(unl().expandedRight, false)
        compare(References.expandedRight, false)
        compare(KtSettings.readSetting("AppSettings.extendRightMenu", KtInfo.ST_Bool), false)
        tryCompare(rightPanel(), "width", 89, 1000)
        UT.shot(testCase, screens.window, "folded-panels-wallets")
        mouseClick(leftTab())
        mouseClick(rightTab())
        compare(unl().expanded, true)
        compare(unl().expandedRight, true)
    }

    // The three dots of the folded right panel: nothing while the currency shows no history, the
    // full list otherwise. Their tooltip shows while the pointer is on them.
    function test_7_threeDots() {
        ensureUnlocked()
        unl().switchView("wallets")
        unl().expandedRight = false
        tryCompare(rightPanel(), "width", 89, 1000)
        var dots = UT.find(rightPanel(), function(c) { return String(c.source).indexOf("image://icons/pikice#") === 0 })
        verify(dots.visible)
        var before = Globals.selectedWalletShowsTransactionHistory
        Globals.selectedWalletShowsTransactionHistory = false
        mouseClick(dots)
        compare(Globals.activeView, "wallets")
        Globals.selectedWalletShowsTransactionHistory = true
        mouseMove(dots, dots.width / 2, dots.height / 2)
        var tip = UT.find(dots, function(c) { return c.context === "Click here to view all transactions" })
        tryCompare(tip, "visible", true, 2000)
        mouseClick(dots)
        compare(Globals.activeView, "transactions")
        Globals.selectedWalletShowsTransactionHistory = before
        unl().expandedRight = true
        unl().switchView("wallets")
        compare(UT.find(rightPanel(), function(c) { return String(c.source).indexOf("image://icons/pikice#") === 0 }).visible, false)
    }

    // The requests of the centre views and the header, and a click on the background.
    function test_8_requests() {
        ensureUnlocked()
        unl().switchView("wallets")
        UT.ofType(unl(), "AddressList").viewTransactionsForWalletClicked("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")
        compare(Globals.activeView, "transactions")
        compare(UT.withProperty(view("BigTransactionsList"), "placeholder").value, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")
        unl().switchView("wallets")
        UT.ofType(unl(), "AddressList").viewAddressesClicked()
        compare(Globals.activeView, "addresses")
        compare(view("BigAddressList").parentList, UT.ofType(unl(), "AddressList"))
        view("BigAddressList").viewTransactionsForWalletClicked("GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H")
        compare(Globals.activeView, "transactions")
        compare(UT.withProperty(view("BigTransactionsList"), "placeholder").value, "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H")
        unl().switchView("wallets")
        UT.ofType(unl(), "TransactionsList").viewTransactionsClicked()
        compare(Globals.activeView, "transactions")
        UT.ofType(unl(), "Header").homeClicked()
        compare(Globals.activeView, "portfolio")
        closeMenusSpy.clear()
        mouseClick(unl(), unl().width / 2, unl().height - 10)
        compare(closeMenusSpy.count, 1)
    }

    // View-only mode: 40 watermarks over the whole screen, above the background's click area and
    // below the header, the banner, the views and the panels.
    function test_9_watermarks() {
        ensureUnlocked()
        var grid = UT.ofType(unl(), "QQuickGridLayout")
        compare(grid.visible, false)
        Globals.isViewOnlyMode = true
        compare(grid.visible, true)
        var marks = 0
        for (var i = 0; i < grid.children.length; ++i)
            marks += UT.typeName(grid.children[i]) === "Watermark" ? 1 : 0
        compare(marks, 40)
        compare(grid.width, unl().width)
        compare(grid.height, unl().height)
        var order = unl().children
        var at = function(item) { for (var j = 0; j < order.length; ++j) if (order[j] === item) return j; return -1 }
        verify(at(grid) > at(UT.ofType(unl(), "QQuickMouseArea")))
        verify(at(grid) < at(UT.ofType(unl(), "Banner")))
        verify(at(grid) < at(leftPanel()))
        verify(at(grid) < at(view("Portfolio")))
        verify(UT.ofType(unl(), "Header").z > grid.z)
        unl().switchView("portfolio")
        UT.shot(testCase, screens.window, "view-only-portfolio")
        Globals.isViewOnlyMode = false
        compare(grid.visible, false)
    }

    function test_a_screenshots_data() {
        return [
            { tag: "portfolio", view: "portfolio" },
            { tag: "wallets", view: "wallets" },
            { tag: "settings", view: "settings" },
        ]
    }

    function test_a_screenshots(data) {
        ensureUnlocked()
        unl().expanded = true
        unl().expandedRight = true
        unl().switchView("none")
        if (data.view === "wallets")
            Globals.selectWallet(KtInfo.WT_bitCoin, true)
        unl().switchView(data.view)
        UT.shot(testCase, screens.window, "view-" + data.tag)
        // The centre view's title is drawn where the view is: inside the window, right of the panel.
        var shown = view(data.view === "wallets" ? "mainView" : data.view === "portfolio" ? "Portfolio" : "Settings")
        var x = shown.mapToItem(unl(), 0, 0).x
        verify(x > leftPanel().width, x)
        verify(x + shown.width < unl().width - rightPanel().width, x)
    }

    // A restart on the same settings file: both panels open folded, and the right one's state is in
    // References before anything is clicked.
    function test_z_restart() {
        ensureUnlocked()
        unl().expanded = false
        unl().expandedRight = false
        Globals.switchView("locked")
        var stored = ktTest.readText(ktTest.settingsFile())
        verify(stored.indexOf("extendLeftMenu") >= 0, stored)
        // The restart starts from a quiet screen: a popup shown when its window goes would hold the
        // popup flag past it.
        tryVerify(function() { return !Globals.popupActive }, 10000)
        screens.window.visible = false
        screens.window.destroy()
        wait(100)
        References.expandedRight = true
        testCase.screens = UT.openWindow(testCase, mainComponent)
        compare(References.expandedRight, false)
        compare(unl().expanded, false)
        compare(unl().expandedRight, false)
        compare(leftPanel().width, 90)
        compare(Globals.activeView, "locked")
        UT.unlock(testCase, screens, "any password")
        unl().switchView("wallets")
        tryCompare(rightPanel(), "width", 89, 1000)
        UT.shot(testCase, screens.window, "restart-folded")
    }
}
