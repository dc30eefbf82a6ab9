import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The banner strip in the root window, its banner sets served signed by the fixture server: the
// first start stores "notSet" and then the set's id, and shows; a closed strip stays closed for the
// same set (also over a restart) and shows again for a new one; a new set without banners hides it
// and stops the rotation; other views hide it, and a return starts at the first banner; two banners
// alternate every 5 s; nothing happens while a fetch runs; a click hands the banner's link to the
// desktop; a description's pictures stay text and load nothing; the unlocked portfolio shows the
// strip and its "Notice"; "Never show again" skips the notice, whose callback still runs.
//
// The test functions run in the order of their names, each from where the one before it left off.
TestCase {
    id: testCase
    name: "Banner"
    when: windowShown

    property var screens: null
    property var strip: null
    property int setNumber: 0

    Component { id: mainComponent; Main {} }

    Component {
        id: bannerComponent
        Banner {
            x: 40
            y: 120
            z: 900
        }
    }

    SignalSpy { id: settingSpy; target: KtSettings; signalName: "settingChanged" }

    function setting(key) {
        return KtSettings.readSetting(key, KtInfo.ST_Default)
    }

    function part(item, test) {
        return UT.find(item, test)
    }

    function rotation(banner) {
        return part(banner, function(c) { return c.interval === 5000 && c.repeat === true })
    }

    function indicator(banner) {
        return part(banner, function(c) { return UT.typeName(c) === "QQuickPageIndicator" })
    }

    function slider(banner) {
        return part(banner, function(c) { return UT.typeName(c) === "KtSwipeView" })
    }

    function closeArea(banner) {
        return part(banner, function(c) { return c.target !== undefined && c.target !== null && c.target.radius === 9 })
    }

    // A banner set of its own each time (another name gives another id).
    function serve(count, extra) {
        ++testCase.setNumber
        var colours = ["#3B82F6", "#10B981", "#EF4444"]
        var list = []
        for (var i = 0; i < count; ++i) {
            var b = { "name": "Set " + testCase.setNumber + " banner " + (i + 1),
                      "description": "Banner number " + (i + 1), "link": "https://halvern.test/banner/" + (i + 1),
                      "color": colours[i % colours.length] }
            if (extra && extra[i])
                for (var key in extra[i])
                    b[key] = extra[i][key]
            list.push(b)
        }
        backend.banners(list)
        var before = KtBanners.blockId
        verify(bannerFetch.start())
        tryVerify(function() { return KtBanners.blockId !== before && !KtBanners.refreshing }, 20000, "a new set")
        compare(KtBanners.rowCount(), count)
    }

    function alert() { return Globals.popups["alert"] }

    function waitAlert(title) {
        tryVerify(function() { return alert().state === "Shown" && alert().titleText === title }, 5000, title)
        UT.drawnAndSettled(testCase, alert(), title)
    }

    function confirmAlert() {
        alert().onReturn()
        tryVerify(function() { return alert().state === "Hidden" && !Globals.popupActive }, 5000)
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
    }

    function lastVersionWrites() {
        var n = 0
        for (var i = 0; i < settingSpy.count; ++i)
            if (settingSpy.signalArguments[i][0] === "AppSettings.lastVersion")
                ++n
        return n
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        Globals.activeView = "portfolio"
    }

    function cleanupTestCase() {
        DV.setTheme("dark")
    }

    function cleanup() {
        mouseMove(screens.window.contentItem, 1, 1)
    }

    function test_1_firstStart() {
        // No set yet: the strip stored "notSet" when it first looked.
        compare(KtBanners.blockId, "")
        compare(setting("AppSettings.BannerID"), "notSet")
        testCase.strip = bannerComponent.createObject(Globals.mainWindowScaler)
        verify(!strip.visible)
        compare(strip.height, 0)
        compare(strip._availableBanners, false)
        serve(2)
        tryVerify(function() { return strip.visible }, 5000)
        compare(strip.width, 840)
        compare(strip.height, 100)
        compare(setting("AppSettings.BannerID"), KtBanners.blockId)
        compare(setting("AppSettings.ShowBanner"), true)
        verify(rotation(strip).running)
        compare(indicator(strip).currentIndex, 0)
    }

    function test_2_closedStaysClosed() {
        var id = KtBanners.blockId
        mouseClick(closeArea(strip))
        verify(!strip.visible)
        compare(strip.height, 0)
        compare(indicator(strip).currentIndex, 0)
        compare(setting("AppSettings.ShowBanner"), false)
        waitAlert("Notice")
        compare(alert().bodyText, "Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings->Preferences.")
        compare(alert().popupId, "bannersAlwaysVisible")
        compare(alert().okButtonText, "OK")
        confirmAlert()
        // A restart: the settings read again, the same set fetched again, a new strip.
        strip.destroy()
        AppSettings.loadSettings()
        verify(bannerFetch.start())
        tryVerify(function() { return KtBanners.refreshing }, 5000)
        tryVerify(function() { return !KtBanners.refreshing }, 20000)
        compare(KtBanners.blockId, id)
        testCase.strip = bannerComponent.createObject(Globals.mainWindowScaler)
        wait(200)
        verify(!strip.visible)
        compare(AppSettings.showBanners, false)
        compare(setting("AppSettings.BannerID"), id)
        // Another set shows it again.
        serve(1)
        tryVerify(function() { return strip.visible }, 5000)
        compare(setting("AppSettings.ShowBanner"), true)
        compare(setting("AppSettings.BannerID"), KtBanners.blockId)
        // One banner: no rotation to see.
        wait(5600)
        compare(indicator(strip).currentIndex, 0)
    }

    function test_3_newSetWithoutBanners() {
        serve(0)
        tryVerify(function() { return !strip.visible }, 5000)
        compare(strip.height, 0)
        compare(strip._availableBanners, false)
        verify(!rotation(strip).running)
        compare(setting("AppSettings.BannerID"), KtBanners.blockId)
    }

    function test_4_otherViewsHideIt() {
        serve(2)
        tryVerify(function() { return strip.visible }, 5000)
        tryCompare(indicator(strip), "currentIndex", 1, 8000)
        var views = ["transactions", "settings", "stakingPools", "addresses", "NTFs"]
        for (var i = 0; i < views.length; ++i) {
            Globals.activeView = views[i]
            verify(!strip.visible, views[i])
            compare(strip.height, 0)
            verify(!rotation(strip).running)
            compare(indicator(strip).currentIndex, 0)
            Globals.activeView = "portfolio"
            verify(strip.visible)
            tryCompare(indicator(strip), "currentIndex", 1, 8000)
        }
        // Between the two main views the strip stays as it is.
        Globals.activeView = "wallets"
        verify(strip.visible)
        compare(indicator(strip).currentIndex, 1)
        verify(rotation(strip).running)
        Globals.activeView = "transactions"
        Globals.activeView = "wallets"
        compare(indicator(strip).currentIndex, 0)
        verify(rotation(strip).running)
        Globals.activeView = "portfolio"
    }

    // The strip hidden and shown again starts at the first banner.
    function showAgain() {
        Globals.activeView = "settings"
        verify(!strip.visible)
        Globals.activeView = "portfolio"
        verify(strip.visible)
        compare(indicator(strip).currentIndex, 0)
    }

    function test_5_twoBannersAlternate() {
        serve(2)
        tryVerify(function() { return strip.visible }, 5000)
        showAgain()
        var seen = [0]
        for (var step = 0; step < 3; ++step) {
            var want = (step + 1) % 2
            tryCompare(indicator(strip), "currentIndex", want, 8000)
            seen.push(indicator(strip).currentIndex)
            tryCompare(slider(strip), "currentIndex", want, 3000)
        }
        compare(seen, [0, 1, 0, 1])
    }

    function test_6_nothingWhileRefreshing() {
        var id = KtBanners.blockId
        backend.banners([{ "name": "Set " + testCase.setNumber + " banner 1", "description": "Banner number 1",
                           "link": "https://halvern.test/banner/1", "color": "#3B82F6" },
                         { "name": "Set " + testCase.setNumber + " banner 2", "description": "Banner number 2",
                           "link": "https://halvern.test/banner/2", "color": "#10B981" }], 3000)
        verify(bannerFetch.start())
        tryVerify(function() { return KtBanners.refreshing }, 5000)
        KtSettings.writeSetting("AppSettings.BannerID", "elsewhere")
        wait(1000)
        verify(KtBanners.refreshing, "the fetch still runs")
        compare(setting("AppSettings.BannerID"), "elsewhere")
        tryVerify(function() { return !KtBanners.refreshing }, 20000)
        compare(KtBanners.blockId, id)
        // The end of the fetch looked again.
        tryVerify(function() { return setting("AppSettings.BannerID") === id }, 3000)
    }

    function test_7_clickOpensTheLink() {
        serve(2, [{ "link": "https://halvern.test/offer?id=7" }, { "link": "http://halvern.test/plain" }])
        tryVerify(function() { return strip.visible }, 5000)
        linkCatcher.clear()
        showAgain()
        mouseClick(strip, 300, 50)
        tryVerify(function() { return linkCatcher.opened().length === 1 }, 3000, "linkCatcher.opened() has one entry")
        compare(linkCatcher.opened()[0], "https://halvern.test/offer?id=7")
        // The model drops a link that is not https: a click on that banner opens nothing.
        tryCompare(indicator(strip), "currentIndex", 1, 8000)
        tryVerify(function() { return slider(strip).contentItem.contentX === slider(strip).width }, 3000)
        mouseClick(strip, 300, 50)
        wait(300)
        compare(linkCatcher.opened().length, 1)
    }

    function test_8_descriptionStaysText() {
        var picture = backend.url("/banner-picture.png")
        var description = "See <img src=\"" + picture + "\"> and ![x](" + picture + ") *now*"
        serve(1, [{ "description": description }])
        tryVerify(function() { return strip.visible }, 5000)
        var tooltip = part(strip, function(c) { return UT.typeName(c) === "KtTooltip" && c.myMouse !== null
                                                       && c.myMouse !== undefined })
        verify(tooltip)
        mouseMove(strip, 200, 40)
        tryVerify(function() { return tooltip.visible }, 3000)
        compare(tooltip.context, Globals.escapedMarkdown(description))
        wait(500)
        var image = grabImage(screens.window.contentItem)
        image.save(ktTest.screenshotPath("banner-description-" + (Colors.bg.r > 0.5 ? "light" : "dark")))
        compare(backend.requests("banner-picture"), 0)
        mouseMove(screens.window.contentItem, 1, 1)
        tryVerify(function() { return !tooltip.visible }, 3000)
    }

    function test_9_portfolioShowsTheStrip() {
        strip.destroy()
        testCase.strip = null
        serve(2)
        UT.unlock(testCase, screens, "any password")
        var unlocked = screens.unlocked
        unlocked.switchView("portfolio")
        var own = part(unlocked, function(c) { return UT.typeName(c) === "Banner" })
        verify(own)
        tryVerify(function() { return own.visible }, 5000)
        compare(own.height, 100)
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            indicator(own).currentIndex = 0
            wait(600)
            UT.shot(testCase, screens.window, "portfolio-banner-" + themes[i])
        }
        mouseClick(closeArea(own))
        verify(!own.visible)
        waitAlert("Notice")
        for (var j = 0; j < themes.length; ++j) {
            DV.setTheme(themes[j])
            wait(300)
            UT.shot(testCase, screens.window, "portfolio-notice-" + themes[j])
        }
        confirmAlert()
        compare(own.height, 0)
    }

    function test_z_neverShowAgain() {
        var own = part(screens.unlocked, function(c) { return UT.typeName(c) === "Banner" })
        serve(1)
        tryVerify(function() { return own.visible }, 5000)
        settingSpy.clear()
        mouseClick(closeArea(own))
        waitAlert("Notice")
        var never = part(alert(), function(c) { return UT.typeName(c) === "NeverShowAgainSwitch" })
        verify(never.visible)
        never.checked = true
        confirmAlert()
        // The close read the settings, and so did the notice's callback.
        compare(lastVersionWrites(), 2)
        verify(AppSettings.settingsNeverShowAgainConfirmPopups.indexOf("bannersAlwaysVisible") >= 0)
        // Next time the notice is skipped; its callback runs all the same.
        serve(1)
        tryVerify(function() { return own.visible }, 5000)
        settingSpy.clear()
        mouseClick(closeArea(own))
        verify(!own.visible)
        wait(800)
        verify(alert().state !== "Shown")
        verify(!Globals.popupActive)
        compare(lastVersionWrites(), 2)
        compare(setting("AppSettings.ShowBanner"), false)
    }
}
