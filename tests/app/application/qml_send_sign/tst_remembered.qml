import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_send_dialog"

// The remembered password after a signed send, read back from the suite's own keyring: never in
// mode 0, kept in the settings store in mode 1 and only for the session in mode 2, and only when
// the typed password differs from the one the prompt filled in; nothing remembered when the
// device refused.
FlowCase {
    id: remembered
    name: "SendRemembered"

    readonly property string credentialsRoot: "programSettings.managedCredentials"

    SignalSpy { id: availabilitySpy; target: KtPassMan; signalName: "bioAvailability" }
    SignalSpy { id: storedSpy; target: KtPassMan; signalName: "passStored" }
    SignalSpy { id: availableSpy; target: KtPassMan; signalName: "passAvailable" }
    SignalSpy { id: filledSpy; target: Handlers; signalName: "bioQueryComplete" }

    // How many password records the settings store holds (the leaves below the root).
    function persisted(root) {
        var key = root === undefined ? credentialsRoot : root
        var n = KtSettings.enumerateKeys(key, false).length
        var groups = KtSettings.enumerateKeys(key, true)
        for (var i = 0; i < groups.length; ++i)
            n += persisted(key + "." + groups[i])
        return n
    }

    // The store set to the mode, its availability answered, and the old password (when given)
    // remembered for the Ethereum wallet.
    function storeWith(mode, old) {
        KtPassMan.removeAllStoredPasswords()
        compare(persisted(), 0, "nothing remembered from before")
        KtSettings.writeSetting("AppSettings.storePasswordsMode", mode)
        availabilitySpy.clear()
        Handlers.biometryStatus("sendScreen", 1, KtInfo.WT_ethereum, ethAddress)
        if (mode !== 0)
            tryVerify(function () { return availabilitySpy.count > 0 }, 20000, "the store's availability")
        if (old !== "") {
            Handlers.biometrySavePassword(1, KtInfo.WT_ethereum, ethAddress, old, true)
            tryCompare(storedSpy, "count", 1, 20000)
        }
        storedSpy.clear()
        filledSpy.clear()
    }

    // What the store gives for the wallet now; "" when nothing.
    function rememberedPassword() {
        if (!KtPassMan.isPassAvailable(1, KtInfo.WT_ethereum, ethAddress))
            return ""
        availableSpy.clear()
        KtPassMan.requestPassword(1, KtInfo.WT_ethereum, ethAddress)
        tryVerify(function () { return availableSpy.count > 0 }, 20000, "the remembered password")
        return availableSpy.signalArguments[0][2]
    }

    function test_remembered_data() {
        return [
            { tag: "mode 0", mode: 0, old: "", typed: "fresh", stored: false, persisted: 0 },
            { tag: "mode 1, none yet", mode: 1, old: "", typed: "fresh", stored: true, persisted: 1 },
            { tag: "mode 2, none yet", mode: 2, old: "", typed: "fresh", stored: true, persisted: 0 },
            { tag: "mode 1, the same", mode: 1, old: "same", typed: "same", stored: false, persisted: 1 },
            { tag: "mode 1, another", mode: 1, old: "old", typed: "new", stored: true, persisted: 1 }
        ]
    }

    function test_remembered(data) {
        storeWith(data.mode, data.old)
        fillEthereum()
        sendToPassword()
        if (data.old !== "") {
            tryCompare(filledSpy, "count", 1, 20000)
            compare(findChild(password, "passwordField").value, data.old, "the prompt filled the remembered one")
        }
        dialogPeer.holdSigning(true)
        givePassword(data.typed)
        tryVerify(function () { return shown(details) && dialogPeer.signings() === 1 }, 20000, "the device asked")
        compare(item("sendButton").updateBiometryStoredPass, data.typed !== data.old)
        storedSpy.clear()
        dialogPeer.holdSigning(false)
        tryVerify(function () { return shown(alert) && alert.titleText === "Success" }, 20000, "Success")
        compare(dialogPeer.signingPasswords(), [data.typed])
        if (data.stored)
            tryVerify(function () { return storedSpy.count > 0 }, 20000, "the typed password remembered")
        compare(persisted(), data.persisted, "records in the settings store")
        var expected = data.stored ? data.typed : (data.old !== "" ? data.old : "")
        compare(rememberedPassword(), expected)
    }

    // A refusal on the device remembers nothing, whatever was typed.
    function test_refusedRemembersNothing() {
        storeWith(1, "")
        fillEthereum()
        dialogPeer.answerSigning(KtInfo.EC_USER_CANCELLED_AUTH)
        sendToPassword()
        givePassword("typed")
        waitAlert("Error")
        compare(rememberedPassword(), "")
        compare(persisted(), 0)
    }
}
