import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "TxDetailsTesting.js" as TD

// The transaction details popup over records the real library made: the device emulator's Bitcoin
// wallet, and the backend's recorded history of its address (a send with change, a receipt, one
// still waiting for its block), read by the library and opened from the history screen's compact
// list: the direction, the partner and the wallet, the whole id, the amount moved, the fee paid,
// the time and the confirmations as the history gave them.
TestCase {
    id: testCase
    name: "TransactionDetailsHistory"
    when: windowShown

    property var screens: null
    property string address: ""

    readonly property string partner: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
    readonly property string sender: "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"

    Component { id: mainComponent; Main {} }

    function popup() { return Globals.popups["transactionDetails"] }
    function part(name) {
        var found = UT.find(popup(), function (c) { return c.objectName === name })
        verify(found !== null, name)
        return found
    }

    // One input or output of a recorded transaction.
    function io(address, amount, vOut) { return { "address": address, "amount": String(amount), "vOut": vOut, "type": 16 } }

    // The recorded history of the wallet, newest first (times in seconds, amounts in satoshis).
    function history() {
        return [
            { "id": "c3".repeat(32), "time": "1765900000", "size": 225, "confirmations": 0,
              "inputs": [io(address, 3000000, 0)],
              "outputs": [io(partner, 250000, 0), io(address, 2740000, 1)] },
            { "id": "a1".repeat(32), "time": "1765800000", "size": 225, "confirmations": 12,
              "inputs": [io(address, 4000000, 0)],
              "outputs": [io(partner, 100000, 0), io(address, 3895000, 1)] },
            { "id": "b2".repeat(32), "time": "1765774800", "size": 225, "confirmations": 40,
              "inputs": [io(sender, 9000000, 1)],
              "outputs": [io(address, 1234500, 0), io(sender, 7760000, 1)] },
        ]
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        compare(emulator.run("version 3.3.0"), "ok")
        compare(emulator.run("savedtypes"), "ok")
        address = emulator.run("addwallet BitCoin1 6 Savings")
        verify(address !== "" && address.indexOf("error") !== 0, address)
        compare(emulator.run("pin 1234"), "ok")
        var recorded = ["blockChain/BTC/getBalances", "blockChain/BTC/getUnspent", "rates/SupportedCrypto",
                        "rates/SupportedFiat", "rates/CryptoFiatValueBatch", "rates/feeRecommendation"]
        for (var i = 0; i < recorded.length; ++i)
            verify(backend.recorded("emulator-run.json", "/api-live/" + recorded[i]), recorded[i])
        backend.route("blockChain/BTC/getTransactions", 200, backend.envelope(JSON.stringify(history())), "")
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlockWithPin(testCase, screens, "1234")
        tryVerify(function () { return Globals.indexOfWallet(KtInfo.WT_bitCoin, address) >= 0 }, 30000,
                  "the device's wallet listed")
        tryVerify(function () {
            Globals.selectWallet(KtInfo.WT_bitCoin, true)
            return Globals.selectedWalletType === KtInfo.WT_bitCoin
        }, 20000)
        screens.unlocked.switchView("wallets")
    }

    function cleanupTestCase() {
        UT.dismissPopups(testCase)
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        UT.dismissPopups(testCase)
    }

    // Each record as the library made it from the history: the amount moved is what left the
    // wallet to others (a send's change is no payment) or what reached it; the fee is the inputs
    // less the outputs.
    function test_recorded_data() {
        return [
            { tag: "sent, change back", hash: "a1".repeat(32), type: "Sent to", right: partner, amount: "0.001",
              fee: "0.00005", time: "12/15/25 12:00 PM", confirmations: "Confirmations: 12" },
            { tag: "received", hash: "b2".repeat(32), type: "Received from", right: sender, amount: "0.012345",
              fee: "0.000055", time: "12/15/25 5:00 AM", confirmations: "Confirmations: 40" },
            { tag: "waiting for its block", hash: "c3".repeat(32), type: "Sent to", right: partner, amount: "0.0025",
              fee: "0.0001", time: "12/16/25 3:46 PM", confirmations: "Confirmations: 0/" + AppSettings.confirmationsForConfirmed },
        ]
    }

    function test_recorded(data) {
        var finder = TD.openFromHistory(testCase, screens, data.hash, 30000)
        compare(part("typeText").text, data.type)
        compare(part("rightPerson").address, data.right)
        compare(part("leftPerson").address, address)
        compare(part("txIDText").text.toLowerCase(), data.hash)
        verify(part("amountText").visible)
        verify(part("amountText").text.indexOf(data.amount + "<br>") === 0, part("amountText").text)
        compare(part("feeTitle").text, "Transaction fee (BTC)")
        verify(part("feeText").text.indexOf(data.fee) === 0, part("feeText").text)
        compare(part("timeText").text, data.time)
        compare(part("confirmationsTooltip").context, data.confirmations)
        finder.list.currentIndex = -1
    }

    function test_screenshots_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        var finder = TD.openFromHistory(testCase, screens, "a1".repeat(32), 30000)
        tryVerify(function () { return part("typeIcon").status === Image.Ready }, 5000, "type icon drawn")
        UT.shot(testCase, screens.window, "txdetails-history-" + data.theme)
        finder.list.currentIndex = -1
    }
}
