import QtQuick
import QtTest
import com.halvern.kettara

// The password handlers over the real password manager on a Secret Service of the test's own and
// the scripted device: no platform call while remembered passwords are off, an unusable store, a
// global password stored and released, answers that keep the window of their own request, the
// message-signing result (handlers.json) and the verify-wallet flow.
TestCase {
    id: testCase
    name: "PasswordHandlers"

    readonly property var table: JSON.parse(ktTest.readText(Qt.resolvedUrl("handlers.json")))
    readonly property string etherAddress: "52908400098527886E0F7030069857D2E4169EE7"
    readonly property string globalPassword: "global-PIN-4711"
    property var alert
    property var passwordPopup
    property var resultPopup

    Component {
        id: popupComponent
        Item {
            property var shownWith: []
            property var hides: []
            function show(config) { shownWith.push(config) }
            // Hides at once: the callback runs, and whether the queue was left alone is kept.
            function hide(callback, ignoreStackPop) {
                hides.push(ignoreStackPop === true)
                if (callback)
                    callback()
            }
        }
    }

    SignalSpy { id: disableSpy; target: Handlers; signalName: "disableBio" }
    SignalSpy { id: availableSpy; target: Handlers; signalName: "bioPassIsAvailable" }
    SignalSpy { id: completeSpy; target: Handlers; signalName: "bioQueryComplete" }
    SignalSpy { id: failedSpy; target: Handlers; signalName: "bioQueryFailed" }
    SignalSpy { id: storedSpy; target: Handlers; signalName: "bioPassStored" }
    SignalSpy { id: receiveSpy; target: Handlers; signalName: "showReceiveWindow" }
    SignalSpy { id: platformSpy; target: KtPassMan; signalName: "bioAvailability" }

    // The arguments of a spy's call as a list.
    function call(spy, index) {
        return Array.prototype.slice.call(spy.signalArguments[index])
    }

    function spies() {
        return [disableSpy, availableSpy, completeSpy, failedSpy, storedSpy, receiveSpy, platformSpy]
    }

    function initTestCase() {
        alert = popupComponent.createObject(testCase)
        passwordPopup = popupComponent.createObject(testCase)
        resultPopup = popupComponent.createObject(testCase)
        Globals.popupAvailable("alert", alert)
        Globals.popupAvailable("password", passwordPopup)
        Globals.popupAvailable("signMessageResult", resultPopup)
        Globals.selectedDevice = 1
        tryVerify(function () { return KtDevices.findById(1) >= 0 }, 20000)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress) >= 0 }, 20000)
    }

    function init() {
        var all = spies()
        for (var i = 0; i < all.length; ++i)
            all[i].clear()
        alert.shownWith = []
        alert.hides = []
        passwordPopup.shownWith = []
        resultPopup.shownWith = []
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 1)
    }

    // Runs a status query and waits for the store's availability answer.
    function statusQuery(window, walletType, address) {
        var before = platformSpy.count
        Handlers.biometryStatus(window, 1, walletType, address)
        tryVerify(function () { return platformSpy.count > before }, 20000)
    }

    function test_1_switchedOffMakesNoPlatformCall() {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        Handlers.biometryStatus("lockWindow", 1, KtInfo.WT_bitCoin, "")
        compare(disableSpy.count, 1)
        verify(!Handlers.availabilityBio)
        verify(!Handlers.bioPassAvailable)
        compare(Handlers.sourceWindow, "lockWindow")
        wait(300)
        compare(platformSpy.count, 0)
        compare(availableSpy.count, 0)
    }

    function test_2_storeNotSetUp() {
        Handlers.biometryStatus("sendScreen", 1, KtInfo.WT_bitCoin, "")
        tryVerify(function () { return platformSpy.count > 0 }, 20000)
        availableSpy.clear()
        // The platform's answer that it is not set up.
        KtPassMan.bioAvailability(KtInfo.BA_NotSetUp)
        verify(!Handlers.availabilityBio)
        compare(availableSpy.count, 0)
        // Available again, nothing remembered for this wallet yet.
        statusQuery("sendScreen", KtInfo.WT_ethereum, etherAddress)
        verify(Handlers.availabilityBio)
        tryCompare(availableSpy, "count", 1)
        compare(availableSpy.signalArguments[0][0], "sendScreen")
        compare(availableSpy.signalArguments[0][1], false)
        verify(!Handlers.bioPassAvailable)
    }

    function test_3_globalPasswordStoredAndReleased() {
        statusQuery("newGlobalPIN", KtInfo.WT_bitCoin, "")
        verify(Handlers.availabilityBio)
        Handlers.biometrySavePassword(1, KtInfo.WT_bitCoin, "", globalPassword, true)
        tryCompare(storedSpy, "count", 1, 20000)
        compare(failedSpy.count, 0)
        compare(call(storedSpy, 0), ["newGlobalPIN", "0", ""])

        statusQuery("lockWindow", KtInfo.WT_bitCoin, null)
        tryVerify(function () { return availableSpy.count > 0 })
        compare(call(availableSpy, availableSpy.count - 1), ["lockWindow", true])
        verify(Handlers.bioPassAvailable)

        Handlers.getPass("lockWindow", 1, KtInfo.WT_bitCoin, null)
        tryCompare(completeSpy, "count", 1, 20000)
        compare(call(completeSpy, 0), ["lockWindow", 0, "", globalPassword])
    }

    // A status query of another window while a fetch is waiting: the password goes to the window
    // that asked for it, and the status answer to the other.
    function test_4_answersKeepTheirWindow() {
        statusQuery("lockWindow", KtInfo.WT_bitCoin, "")
        Handlers.getPass("lockWindow", 1, KtInfo.WT_bitCoin, "")
        Handlers.biometryStatus("sendScreen", 1, KtInfo.WT_ethereum, etherAddress)
        compare(Handlers.sourceWindow, "sendScreen")
        tryCompare(completeSpy, "count", 1, 20000)
        compare(call(completeSpy, 0), ["lockWindow", 0, "", globalPassword])
        tryVerify(function () {
            for (var i = 0; i < availableSpy.count; ++i)
                if (availableSpy.signalArguments[i][0] === "sendScreen")
                    return true
            return false
        }, 20000)
        compare(call(availableSpy, availableSpy.count - 1), ["sendScreen", false])
        wait(200)
        compare(completeSpy.count, 1)
        compare(failedSpy.count, 0)
    }

    function test_5_refusedAndUnmatchedAnswers() {
        statusQuery("genericPassword", KtInfo.WT_ethereum, etherAddress)
        // Nothing remembered for the wallet: refused at once, for the window that asked.
        Handlers.getPass("genericPassword", 1, KtInfo.WT_ethereum, etherAddress)
        compare(failedSpy.count, 1)
        compare(call(failedSpy, 0), ["genericPassword", String(KtInfo.BE_DontUse), KtInfo.WT_ethereum, etherAddress])
        // Answers no request waits for are dropped.
        KtPassMan.passAvailable(KtInfo.WT_bitCoin, "", "stray")
        KtPassMan.passStored(KtInfo.WT_bitCoin, "")
        KtPassMan.passCancelled(KtInfo.BE_Cancelled, KtInfo.WT_bitCoin, "")
        compare(completeSpy.count, 0)
        compare(storedSpy.count, 0)
        compare(failedSpy.count, 1)
    }

    // The converse: a wallet's password fetched for the send screen while the locked screen asks
    // about the global password reaches the send screen only.
    function test_6_walletPasswordStaysWithItsWindow() {
        statusQuery("sendScreen", KtInfo.WT_ethereum, etherAddress)
        Handlers.biometrySavePassword(1, KtInfo.WT_ethereum, etherAddress, "wallet-secret", true)
        tryCompare(storedSpy, "count", 1, 20000)
        compare(call(storedSpy, 0), ["sendScreen", String(KtInfo.WT_ethereum), etherAddress])

        Handlers.getPass("sendScreen", 1, KtInfo.WT_ethereum, etherAddress)
        Handlers.biometryStatus("lockWindow", 1, KtInfo.WT_bitCoin, "")
        tryCompare(completeSpy, "count", 1, 20000)
        compare(call(completeSpy, 0), ["sendScreen", KtInfo.WT_ethereum, etherAddress, "wallet-secret"])
        tryVerify(function () {
            return availableSpy.count > 0 && call(availableSpy, availableSpy.count - 1)[0] === "lockWindow"
        }, 20000)
        compare(call(availableSpy, availableSpy.count - 1), ["lockWindow", true])
        wait(200)
        compare(completeSpy.count, 1)
    }

    function test_signature_data() {
        return table.signatures
    }

    function test_signature(data) {
        Globals.selectedWalletType = data.type
        Handlers.unclosableSetDataPopup = alert
        Handlers.handleDataSignHere = true
        KtWallets.dataSigned(KtInfo.EC_NO_ERROR, 1, data.type, new Uint8Array([1, 2, 3, 250]).buffer,
                             new Uint8Array([0xa0, 0xb1, 0xc2]).buffer, "", 0)
        compare(alert.hides, [true])
        compare(resultPopup.shownWith.length, 1)
        compare(resultPopup.shownWith[0].query.signature, data.signature)
        compare(resultPopup.shownWith[0].query.pubKey, data.pubKey === null ? undefined : data.pubKey)
        compare(Handlers.unclosableSetDataPopup, null)
        verify(!Handlers.handleDataSignHere)
        // Not asked for: the next result is left to others.
        KtWallets.dataSigned(KtInfo.EC_NO_ERROR, 1, data.type, new Uint8Array([1]).buffer, new Uint8Array([]).buffer, "", 0)
        compare(resultPopup.shownWith.length, 1)
        Globals.selectedWalletType = -1
    }

    function test_failedSignature_data() {
        return table.failures
    }

    function test_failedSignature(data) {
        Globals.selectedWalletType = KtInfo.WT_ethereum
        Handlers.unclosableSetDataPopup = alert
        Handlers.handleDataSignHere = true
        KtWallets.dataSigned(data.err, 1, KtInfo.WT_ethereum, new Uint8Array([]).buffer, new Uint8Array([]).buffer, "", 0)
        compare(resultPopup.shownWith.length, 0)
        compare(alert.shownWith.length, 1)
        compare(alert.shownWith[0].titleText, "ERROR")
        compare(alert.shownWith[0].bodyText, data.body)
        verify(!Handlers.handleDataSignHere)
        Globals.selectedWalletType = -1
    }

    function test_verifyPassword_data() {
        return [{ "tag": "from the receive window", "window": "receiveWindow", "receive": 1 },
                { "tag": "from elsewhere", "window": "addresses", "receive": 0 },
                { "tag": "no window", "window": undefined, "receive": 0 }]
    }

    function test_verifyPassword(data) {
        Globals.selectWallet(KtInfo.WT_ethereum, true, true)
        Handlers.verifyPassword(etherAddress, data.window)
        compare(passwordPopup.shownWith.length, 1)
        var config = passwordPopup.shownWith[0]
        compare(config.query, { "type": KtInfo.WT_ethereum, "address": etherAddress, "hint": "Wallet password" })
        compare(config.titleText, "Verify wallet")
        compare(config.bodyText, "Enter the password to verify that the wallet password and pin are correct.")
        compare(config.sequenced, false)

        var password = "wallet-pass-" + data.tag
        config.confirmCallback(password, config.query)
        compare(alert.shownWith.length, 1)
        compare(alert.shownWith[0].titleText, "Device action required")
        compare(alert.shownWith[0].inverted, true)
        compare(alert.shownWith[0].closable, false)
        compare(Handlers.unclosableSetDataPopup, alert)
        // The device checks the password, when the wallet list can ask it to.
        if (typeof KtWallets.checkWalletPassword === "function") {
            tryVerify(function () {
                var checked = scriptedDevice.checkedPasswords()
                return checked.length > 0 && checked[checked.length - 1] === password
            }, 20000)
        }

        config.closeCallback()
        compare(receiveSpy.count, data.receive)
        Handlers.unclosableSetDataPopup = null
        Globals.resetWallet(true, true)
    }
}
