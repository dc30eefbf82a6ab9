import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The wallets' balances at every unlock, in the root window over the device emulator holding a
// Bitcoin wallet (with a global PIN): the first unlock shows its amount from the backend; so does
// the unlock after the device was unplugged and plugged in again, and the one after the inactivity
// lock, each as soon as the first did (the backend's amount changes between them, so each unlock
// reads it anew). Then a Litecoin wallet with a password of its own joins the device, and the
// Bitcoin balance still arrives at the next unlock; and the inactivity lock set through its
// setting locks once and leaves the locked screen alone after it. The unlocked window is saved
// after each. The backend answers the fiat rates as its recorded routes do (Bitcoin at 60000
// euros, no rate of Litecoin's): each unlock shows the Bitcoin balance's euro value too.
TestCase {
    id: testCase
    name: "BalancesAcrossLocks"
    when: windowShown

    readonly property string bitcoinKey: "6666666666666666666666666666666666666666666666666666666666666666"
    readonly property string litecoinKey: "7777777777777777777777777777777777777777777777777777777777777777"
    property string bitcoinAddress: ""
    property string litecoinAddress: ""
    property var screens: null
    // The amounts the backend answers now (satoshi, litoshi).
    property int round: 0

    Component { id: mainComponent; Main {} }
    SignalSpy { id: inactiveSpy; target: KtApplication; signalName: "appInactiveTimeout" }

    function bitcoinAmount() { return 120000 + round }
    function litecoinAmount() { return 340000 + round }

    function amountsNow() {
        return amounts.full(KtWallets, KtInfo.WT_bitCoin, bitcoinAddress)
    }
    // The Bitcoin balance's value in thousandths of a euro.
    function fiatNow() {
        return amounts.fiat(KtCurrencies, KtInfo.WT_bitCoin)
    }

    // The backend's balances of both wallets for this round.
    function routeBalances() {
        backend.route("blockChain/BTC/getBalances", 200, backend.envelope(JSON.stringify([
            { "address": bitcoinAddress, "totalBalance": String(bitcoinAmount()),
              "availableBalance": String(bitcoinAmount()) } ])))
        if (litecoinAddress !== "")
            backend.route("blockChain/LTC/getBalances", 200, backend.envelope(JSON.stringify([
                { "address": litecoinAddress, "totalBalance": String(litecoinAmount()),
                  "availableBalance": String(litecoinAmount()) } ])))
    }

    // What the wallet list holds and what the backend was asked, for a failure's message.
    function state() {
        return "rows " + KtWallets.rowCount() + ", fetching " + KtWallets.fetchingWallets
            + ", refreshing " + KtWallets.refreshingBalance + ", asked BTC " + backend.requests("BTC/getBalances")
            + ", LTC " + backend.requests("LTC/getBalances") + ", currencies " + KtCurrencies.rowCount()
    }

    // The Bitcoin amount of this round shown within 45 s (a first unlock takes about 3 s; the rest
    // is room for a loaded machine), below the minute after which failed requests are asked again.
    function balancesArrive(name) {
        var expected = String(bitcoinAmount())
        tryVerify(function () { return amountsNow() === expected }, 45000,
                  name + ": amounts " + amountsNow() + ", expected " + expected + "; " + state())
        var euros = String(Math.floor(bitcoinAmount() * 6 / 10))
        tryVerify(function () { return fiatNow() === euros }, 45000,
                  name + ": euro value " + fiatNow() + ", expected " + euros + "; asked rates "
                  + backend.bodies("CryptoFiatValueBatch").join(" | "))
        UT.dismissPopups(testCase)
        var done = false
        screens.window.contentItem.grabToImage(function (r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function () { return done }, 5000)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        bitcoinAddress = emulator.run("wallet BitCoin1 " + bitcoinKey)
        verify(bitcoinAddress.indexOf("1") === 0, bitcoinAddress)
        compare(emulator.run("pin 1234"), "ok")
        for (var path of ["SupportedCrypto", "SupportedFiat", "CryptoFiatValueBatch"])
            verify(backend.recorded("emulator-run.json", "/api-live/rates/" + path), path)
        routeBalances()
        screens = UT.openWindow(testCase, mainComponent)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_1_firstUnlock() {
        UT.unlock(testCase, screens, "1234")
        balancesArrive("first-unlock")
    }

    function test_2_afterReplug() {
        round = 1
        routeBalances()
        compare(emulator.run("unplug"), "ok")
        tryCompare(Globals, "isLocaked", true, 20000)
        compare(emulator.run("replug"), "ok")
        UT.unlock(testCase, screens, "1234")
        balancesArrive("after-replug")
    }

    function test_3_afterInactivityLock() {
        round = 2
        routeBalances()
        KtApplication.appInactiveTimeout()
        tryCompare(Globals, "isLocaked", true, 20000)
        UT.unlock(testCase, screens, "1234")
        balancesArrive("after-inactivity-lock")
    }

    // A Litecoin wallet with a password of its own added to the device: the Bitcoin wallet's
    // balance arrives at the next unlock as before.
    function test_4_withALitecoinWallet() {
        round = 3
        litecoinAddress = emulator.run("wallet LiteCoi1 " + litecoinKey + " litepass")
        verify(litecoinAddress.indexOf("L") === 0, litecoinAddress)
        routeBalances()
        KtApplication.appInactiveTimeout()
        tryCompare(Globals, "isLocaked", true, 20000)
        UT.unlock(testCase, screens, "1234")
        balancesArrive("with-litecoin")
    }

    // The inactivity lock through the setting, from the settings view (the inactivity minute is
    // two seconds here): the program locks once and then stays locked as it is, with no second
    // timeout while nobody is unlocked (the popups the lock closes must not start the timer
    // again); the unlock after it shows the balance.
    function test_5_inactivityLockThroughTheSetting() {
        round = 5
        routeBalances()
        Globals.switchView("settings")
        inactiveSpy.clear()
        KtSettings.writeSetting("programSettings.inactivityTimeoutMinutes", "1.00")
        tryCompare(Globals, "isLocaked", true, 30000)
        compare(inactiveSpy.count, 1)
        wait(3 * inactivityMinuteMs)
        compare(inactiveSpy.count, 1, "timeouts on the locked screen")
        verify(Globals.isLocaked)
        KtSettings.writeSetting("programSettings.inactivityTimeoutMinutes", "0.00")
        UT.unlock(testCase, screens, "1234")
        balancesArrive("after-setting-lock")
    }
}
