import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "AddressListTesting.js" as AT

// The address list inside the real root window over the device emulator's Bitcoin wallets: a
// rename, an erase and a private key's reveal each asked of the device, which the test confirms or
// refuses as its user: the outcome alert the device's answer gives, what the answer changed in the
// wallet list (the new name, the erased wallet gone, the revealed one marked unsecure) or left as it
// was, the notice gone after each, and the view kept while a wallet is listed.
TestCase {
    id: testCase
    name: "AddressListDevice"
    when: windowShown

    property var screens: null
    // The emulator's wallets by name: their addresses as the device gives them.
    property var wallets: ({})

    Component { id: mainComponent; Main {} }

    function screen() { return AT.screen(screens) }
    function proxy() { return AT.part(screens, "filteredWallets") }

    function row(name) { return KtWallets.findAddress(KtInfo.WT_bitCoin, wallets[name]) }
    function proxyRow(name) {
        for (var i = 0; i < proxy().rowCount(); ++i)
            if (String(proxy().dataFromRow(i, "publicAddress")) === String(KtWallets.dataFromRow(row(name), "publicAddress")))
                return i
        return -1
    }

    function shownPopup(id) { return AT.shownPopup(testCase, id) }
    function selectBitcoin() {
        AT.selectBitcoin(testCase, screens, Object.keys(wallets).filter(function (n) { return row(n) >= 0 }).length)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        compare(emulator.run("version 3.3.0"), "ok")
        compare(emulator.run("savedtypes"), "ok")
        var names = ["Savings", "Spare", "Cold"]
        for (var i = 0; i < names.length; ++i) {
            var address = emulator.run("addwallet BitCoin1 6 " + names[i])
            verify(address !== "" && address.indexOf("error") !== 0, names[i] + ": " + address)
            wallets[names[i]] = address
        }
        compare(emulator.run("pin 1234"), "ok")
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlockWithPin(testCase, screens, "1234")
        tryVerify(function () { return row("Savings") >= 0 && row("Spare") >= 0 && row("Cold") >= 0 }, 30000,
                  "the device's wallets listed")
        selectBitcoin()
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        KtThemes.selectKey("dark")
        if (Globals.activeView !== "wallets" || Globals.selectedWalletType !== KtInfo.WT_bitCoin)
            selectBitcoin()
    }

    function cleanup() {
        for (var code of ["0C", "09", "33"])
            compare(emulator.run("ask " + code + " off"), "ok")
        UT.dismissPopups(testCase)
        Handlers.unclosableSetDataPopup = null
    }

    // Each action with each answer of the device gives its alert; the notice is gone after it.
    function test_results_data() {
        var cancelled = "You cancelled the action on your device."
        return [
            { tag: "rename ok", action: "rename", wallet: "Savings", answer: "confirm",
              title: "SUCCESS", text: "Wallet info successfully changed." },
            { tag: "rename refused", action: "rename", wallet: "Cold", answer: "refuse 9E01",
              title: "ERROR", text: cancelled },
            { tag: "erase refused", action: "erase", wallet: "Cold", answer: "refuse 9E01",
              title: "Erase failed", text: cancelled },
            { tag: "erase ok", action: "erase", wallet: "Spare", answer: "confirm",
              title: "Wallet erased", text: "The wallet was successfully erased" },
            { tag: "reveal refused", action: "reveal", wallet: "Cold", answer: "refuse 9E01",
              title: "Reveal failed", text: cancelled },
            { tag: "reveal not supported", action: "reveal", wallet: "Cold", answer: "refuse 6D00",
              title: "Reveal failed", text: "Cannot reveal private key, please read the support article <a href=\""
                                            + Globals.webHost + "/ktapplink/privatekey.html\">here</a> for more information." },
            { tag: "reveal ok", action: "reveal", wallet: "Savings", answer: "confirm",
              title: "Reveal success", text: "The wallet private key was revealed successfully. The wallet is now marked as unsecure." },
        ]
    }

    function test_results(data) {
        var address = String(KtWallets.dataFromRow(row(data.wallet), "publicAddress"))
        var name = String(KtWallets.dataFromRow(row(data.wallet), "userData"))
        var secure = KtWallets.dataFromRow(row(data.wallet), "secure")
        var codes = { "rename": "0C", "erase": "09", "reveal": "33" }
        compare(emulator.run("ask " + codes[data.action] + " on"), "ok")
        if (data.action === "rename") {
            screen().setUserData(proxyRow(data.wallet), "New name", false)
        } else {
            AT.holdNotice(testCase)
            if (data.action === "erase")
                KtWallets.removeWallet(KtInfo.WT_bitCoin, address, "")
            else
                KtWallets.displayPrivateKey(KtInfo.WT_bitCoin, address, "")
        }
        compare(emulator.run("wait 1 30000"), "ok")
        compare(shownPopup("alert").titleText, "Device action required")
        compare(emulator.run(data.answer), "ok")
        var alert = shownPopup("alert")
        tryCompare(alert, "titleText", data.title, 30000)
        compare(alert.bodyText, data.text)
        compare(Handlers.unclosableSetDataPopup, null)
        var ok = data.answer === "confirm"
        if (data.action === "erase") {
            compare(screen().err, ok ? KtInfo.EC_NO_ERROR : KtInfo.EC_USER_CANCELLED_AUTH)
            tryVerify(function () { return (row(data.wallet) < 0) === ok }, 20000, data.wallet + " listed")
        } else if (data.action === "rename") {
            tryVerify(function () {
                return String(KtWallets.dataFromRow(row(data.wallet), "userData")) === (ok ? "New name" : name)
            }, 20000, data.wallet + "'s name: " + KtWallets.dataFromRow(row(data.wallet), "userData"))
        } else {
            tryVerify(function () {
                return KtWallets.dataFromRow(row(data.wallet), "secure") === (ok ? false : secure)
            }, 20000, data.wallet + " secure: " + KtWallets.dataFromRow(row(data.wallet), "secure"))
        }
        // Wallets still listed: the view stays.
        compare(Globals.activeView, "wallets")
    }
}
