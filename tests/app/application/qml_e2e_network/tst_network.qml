import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The network line in the menu on the left, over the device emulator holding a Bitcoin wallet and
// the fixture server as the backend: while the backend drops every request unanswered the line
// reads a red "Disconnected"; once it answers as its recorded routes do, the balance comes and the
// line reads a green "Connected" within 65 s (the failures leave the last minute by themselves,
// with no further request needed to push them out). An answer that came, however bad (a page of
// 500, the backend's refusal), leaves the line as it was; no answer turns it, and the first good
// answer after that turns it "Connected" at once. A view-only copy of the device (its Bitcoin
// wallet) lists every currency the library knows, and Cardano's staking services, which it asks
// for that currency, fail: its line counts only the networks it holds wallets of and stays a green
// "Connected" naming no network; once Bitcoin's balances fail, it names Bitcoin (and still not
// Cardano). The window is saved in both themes in each state.
TestCase {
    id: testCase
    name: "NetworkLine"
    when: windowShown

    readonly property string bitcoinKey: "8888888888888888888888888888888888888888888888888888888888888888"
    // The backend's paths the unlocked program asks, answered as recorded.
    readonly property var recordedPaths: ["rates/SupportedCrypto", "rates/SupportedFiat", "rates/CryptoFiatValueBatch",
        "rates/CryptoInfoBatch", "rates/feeRecommendation", "blockChain/application/endpointsInfo",
        "blockChain/application/bannersInfo", "blockChain/application/eventsInfo"]
    property string bitcoinAddress: ""
    property var screens: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: createdSpy; target: KtDevices; signalName: "viewOnlyDeviceCreated" }

    // The network entry of the menu, and the text it shows.
    function nets() {
        return UT.find(screens.unlocked, function (c) {
            return typeof c.failed === "function" && typeof c.setTitleText === "function"
        })
    }
    function titleText() {
        return UT.find(nets(), function (c) { return c.text !== undefined && c.text === nets().title })
    }

    function shownAs(title, colour, other) {
        var text = titleText()
        verify(text && text.visible && text.width > 0, "the title is shown")
        compare(text.text, title)
        verify(quickFrames.next(text))
        verify(UT.pixelsOf(testCase, screens.window, text, colour) > 20, title + " in its colour")
        compare(UT.pixelsOf(testCase, screens.window, text, other), 0, title + " without the other colour")
    }

    function balance() {
        var row = KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoinAddress)
        return row < 0 ? "" : KtApplication.amountToString(KtWallets.dataFromRow(row, "fullAmount"), 10)
    }

    function failedNetwork(type) {
        var failures = KtApplication.failedCurrencies
        for (var i = 0; i < failures.length; ++i)
            if (failures[i].walletType === type)
                return true
        return false
    }
    function bitcoinFailed() { return failedNetwork(KtInfo.WT_bitCoin) }

    function logOut() {
        UT.dismissPopups(testCase)
        Globals.switchView("locked")
        tryCompare(Globals, "isLocaked", true, 20000)
        tryVerify(function () { return !screens.unlocked.visible && screens.locked.visible }, 10000, "the locked screen up")
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        bitcoinAddress = emulator.run("wallet BitCoin1 " + bitcoinKey)
        verify(bitcoinAddress.indexOf("1") === 0, bitcoinAddress)
        compare(emulator.run("pin 1234"), "ok")
        backend.faultRoute("*", 200, "", "close")
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_1_disconnected() {
        // The balance asked for among them, and the Bitcoin network named in the line's tooltip.
        UT.waitUntil(testCase, function () {
            return nets().title === "Disconnected" && bitcoinFailed()
                && backend.requests("/api-live/blockChain/BTC/getBalances") > 0
        }, 60000, function () {
            return "title " + nets().title + ", failed " + JSON.stringify(KtApplication.failedCurrencies)
                + ", balances asked " + backend.requests("/api-live/blockChain/BTC/getBalances")
        })
        shownAs("Disconnected", Colors.red, Colors.green)
        DV.shotBothThemes(testCase, screens.window.contentItem, "disconnected")
    }

    function test_2_connectedWithinAMinuteOfTheLastFailure() {
        backend.clear()
        for (var i = 0; i < recordedPaths.length; ++i)
            verify(backend.recorded("emulator-run.json", "/api-live/" + recordedPaths[i]), recordedPaths[i])
        backend.route("blockChain/BTC/getBalances", 200, backend.envelope(JSON.stringify([
            { "address": bitcoinAddress, "totalBalance": "150000", "availableBalance": "150000" } ])))
        var switched = Date.now()
        UT.waitUntil(testCase, function () { return nets().title === "Connected" }, 120000,
                     function () { return "title " + nets().title + ", failed " + JSON.stringify(KtApplication.failedCurrencies) })
        var took = Date.now() - switched
        verify(took <= 65000, "Connected " + took + " ms after the good replies")
        compare(KtApplication.failedCurrencies, [])
        verify(backend.requests("/api-live/blockChain/BTC/getBalances") > 0, "the balance asked again")
        tryVerify(function () { return balance() === "150000" }, 30000, "balance " + balance())
        shownAs("Connected", Colors.green, Colors.red)
        DV.shotBothThemes(testCase, screens.window.contentItem, "connected")
    }

    function balancesAnswer() {
        return backend.envelope(JSON.stringify([
            { "address": bitcoinAddress, "totalBalance": "150000", "availableBalance": "150000" } ]))
    }

    // The balances asked once more and their answer handled (the request logged, the line told).
    function askBalances() {
        var asked = backend.requests("/api-live/blockChain/BTC/getBalances")
        KtWallets.updateAllBalances()
        UT.waitUntil(testCase, function () {
            return backend.requests("/api-live/blockChain/BTC/getBalances") > asked && !KtWallets.refreshingBalance
        }, 30000, function () { return "balances asked " + backend.requests("/api-live/blockChain/BTC/getBalances") })
    }

    // A state that must not change, watched for two seconds after the answer was handled (the
    // line hears of it in the same turn as the balance's end, or not at all).
    function staysConnected(why) {
        var until = Date.now() + 2000
        while (Date.now() < until) {
            compare(nets().title, "Connected", why)
            verify(!bitcoinFailed(), why + ": " + JSON.stringify(KtApplication.failedCurrencies))
            compare(KtCurrencies.currencyObject(KtInfo.WT_bitCoin).networkStatus, KtInfo.NS_OK, why)
            wait(100)
        }
    }

    function test_2b_onlyNoAnswerBlamesTheConnection() {
        tryVerify(function () { return nets().title === "Connected" }, 65000, "title " + nets().title)
        // A page of 500 and the backend's refusal: answers that came, the line stays as it was.
        var answered = [{ "status": 500, "body": "<html><body>Internal Server Error</body></html>", "fault": "" },
                        { "status": 200, "body": JSON.stringify({ "errorCode": 3000, "errorMessage": "refused",
                                                                 "responseBody": "transaction underpriced" }), "fault": "" },
                        { "status": 200, "body": "", "fault": "badjson" }]
        for (var i = 0; i < answered.length; ++i) {
            backend.faultRoute("blockChain/BTC/getBalances", answered[i].status, answered[i].body, answered[i].fault)
            askBalances()
            staysConnected(answered[i].body)
        }
        shownAs("Connected", Colors.green, Colors.red)
        DV.shotBothThemes(testCase, screens.window.contentItem, "answered-connected")
        // No answer at all: the line blames the connection and names the network.
        backend.faultRoute("blockChain/BTC/getBalances", 200, "", "close")
        KtWallets.updateAllBalances()
        UT.waitUntil(testCase, function () { return nets().title !== "Connected" && bitcoinFailed() }, 60000, function () {
            return "title " + nets().title + ", failed " + JSON.stringify(KtApplication.failedCurrencies)
        })
        verify(KtCurrencies.currencyObject(KtInfo.WT_bitCoin).networkStatus !== KtInfo.NS_OK)
        DV.shotBothThemes(testCase, screens.window.contentItem, "no-answer")
        // The first good answer: "Connected" at once, not when the failure leaves the minute.
        backend.route("blockChain/BTC/getBalances", 200, balancesAnswer())
        var answeredAt = Date.now()
        askBalances()
        UT.waitUntil(testCase, function () { return nets().title === "Connected" && !bitcoinFailed() }, 20000, function () {
            return "title " + nets().title + ", failed " + JSON.stringify(KtApplication.failedCurrencies)
        })
        verify(Date.now() - answeredAt < 20000)
        compare(KtCurrencies.currencyObject(KtInfo.WT_bitCoin).networkStatus, KtInfo.NS_OK)
        shownAs("Connected", Colors.green, Colors.red)
    }

    function test_3_aViewOnlyCopyCountsItsOwnNetworks() {
        backend.faultRoute("rates/StakePoolInfo", 200, "", "close")
        backend.faultRoute("rates/DrepInfo", 200, "", "close")
        createdSpy.clear()
        KtDevices.createViewOnly("network copy", "copy password")
        tryCompare(createdSpy, "count", 1, 60000)
        compare(createdSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        var copy = createdSpy.signalArguments[0][2]
        verify(copy >= 0)
        logOut()
        UT.unlockChosen(testCase, screens, copy, "copy password")
        UT.dismissPopups(testCase)
        // The copy lists Cardano, whose staking services were asked and failed (the currency shows
        // it), and its Bitcoin balance came.
        var cardanoStatus = function () {
            var cardano = KtCurrencies.currencyObject(KtInfo.WT_cardano)
            return cardano ? cardano.networkStatus : "not listed"
        }
        UT.waitUntil(testCase, function () {
            return backend.requests("/api-live/rates/StakePoolInfo") > 0 && backend.requests("/api-live/rates/DrepInfo") > 0
                && !KtCurrencies.refreshingStakePools && cardanoStatus() === KtInfo.NS_Failed && balance() === "150000"
        }, 60000, function () {
            return "pools asked " + backend.requests("/api-live/rates/StakePoolInfo") + ", representatives asked "
                + backend.requests("/api-live/rates/DrepInfo") + ", refreshing " + KtCurrencies.refreshingStakePools
                + ", Cardano's status " + cardanoStatus() + ", balance " + balance()
        })
        compare(nets().title, "Connected")
        compare(KtApplication.failedCurrencies, [])
        compare(nets().failed(), "")
        shownAs("Connected", Colors.green, Colors.red)
        DV.shotBothThemes(testCase, screens.window.contentItem, "copy-connected")

        // Its own network failing: named.
        backend.faultRoute("blockChain/BTC/getBalances", 200, "", "close")
        KtWallets.updateAllBalances()
        UT.waitUntil(testCase, function () { return nets().title !== "Connected" && bitcoinFailed() }, 60000, function () {
            return "title " + nets().title + ", failed " + JSON.stringify(KtApplication.failedCurrencies)
        })
        verify(!failedNetwork(KtInfo.WT_cardano), JSON.stringify(KtApplication.failedCurrencies))
        var tip = nets().failed()
        verify(tip.indexOf(KtCurrencies.currencyName(KtInfo.WT_bitCoin)) > 0, tip)
        verify(tip.indexOf(KtCurrencies.currencyName(KtInfo.WT_cardano)) < 0, tip)
        // The tooltip shows as the pointer rests on the line.
        mouseMove(nets(), nets().width / 2, nets().height / 2)
        wait(1500)
        DV.shotBothThemes(testCase, screens.window.contentItem, "copy-own-network-failed")
        mouseMove(screens.window.contentItem, 5, 5)
        backend.route("blockChain/BTC/getBalances", 200, backend.envelope(JSON.stringify([
            { "address": bitcoinAddress, "totalBalance": "150000", "availableBalance": "150000" } ])))
        logOut()
    }
}
