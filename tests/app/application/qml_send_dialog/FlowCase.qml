import QtQuick
import QtTest
import com.halvern.kettara

// The send steps' case from the password on: the password prompt and the details popup beside the
// dialog, generation, signing and broadcast answered by the set-up (scriptTransactions), and the
// helpers that fill a form, give the password and follow the device wait, "Sending" and the end.
StepsCase {
    id: flowCase

    readonly property string ethTarget: "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
    // 50 ETH in wei, the Ethereum wallet's balance here.
    readonly property string ethBalance: "50000000000000000000"
    readonly property string btcTarget: "bc1qxy2kgdygjrsqtzq2n0yrf2493p83kkfjhx0wlh"
    readonly property string englishPath: ":/Translations/Kettara_en.qm"
    property alias password: passwordPrompt
    property alias details: detailsPopup

    otherPopups: [passwordPrompt, detailsPopup]

    PopupSendPasswordPrompt { id: passwordPrompt; anchors.fill: parent }
    PopupSendTransactionDetails { id: detailsPopup; anchors.fill: parent }

    SignalSpy { id: finishedSpy; target: Globals; signalName: "finnishWCTransaction" }
    SignalSpy { id: cancelledSpy; target: Globals; signalName: "cancelWalletConnectAction" }
    property alias walletConnectFinished: finishedSpy
    property alias walletConnectCancelled: cancelledSpy

    // The steps' preparation with the transactions answered here.
    function init() {
        savedVersion = Globals.selectedDeviceVersion
        AppSettings.addressDomainLookup = false
        Globals.isRelease = false
        dialogPeer.clearDebugLog()
        dialogPeer.scriptTransactions(true)
        // The details name each fact once, in English.
        if (AppSettings.selectedLanguage !== englishPath)
            AppSettings.switchLanguage(englishPath)
        finishedSpy.clear()
        cancelledSpy.clear()
    }

    // The case's window in the dark and the light theme, the current one again after.
    function shotBothThemes(name) {
        var theme = KtThemes.selectedKey()
        for (var key of ["dark", "light"]) {
            KtThemes.selectKey(key)
            shot(name + "-" + key)
        }
        KtThemes.selectKey(theme)
    }

    function shown(popup) {
        return popup.visible && popup.state === "Shown"
    }

    // An Ethereum transfer of the amount, filled in the form.
    function fillEthereum(amount) {
        openWithFees(KtInfo.WT_ethereum, ethAddress, { "reason": "Send" }, { "queryAmount": ethBalance })
        item("toField").value = ethTarget
        item("amtField").value = amount === undefined ? "0.01" : amount
    }

    function fillBitcoin(amount) {
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("toField").value = btcTarget
        item("amtField").value = amount === undefined ? "0.1" : amount
    }

    // Clicks Send and waits for the password prompt over the parked dialog.
    function sendToPassword() {
        send()
        tryVerify(function () { return shown(passwordPrompt) && Globals.allowAnyKtButtons }, 20000, "the password prompt")
        verify(dialog.state === "Hidden" && !dialog.forceVisible, "the dialog parked")
    }

    // Types the password and confirms it as the user does.
    function givePassword(text) {
        var field = findChild(passwordPrompt, "passwordField")
        verify(field, "the password field")
        field.value = text
        findChild(passwordPrompt, "continueButton").forceClick()
    }

    // Send, the password, and the details up while the device waits.
    function sendToDevice(passwordText) {
        sendToPassword()
        givePassword(passwordText === undefined ? "wallet pass" : passwordText)
        tryVerify(function () { return shown(detailsPopup) }, 20000, "the details while the device waits")
    }
}
