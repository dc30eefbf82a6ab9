import QtQuick
import QtTest
import com.halvern.kettara

// The send steps' test case: the send dialog's case with a click on Send as the user gives it,
// the program's debug lines (the steps' traces and errors), and the alert and confirmation the
// steps open over the parked dialog.
DialogCase {
    id: stepsCase

    readonly property string solanaAddress: dialogPeer.solanaAddress()
    property alias accountAnswers: accountSpy
    property alias checkAnswers: checkSpy

    SignalSpy { id: accountSpy; target: KtTransactions; signalName: "addressExistsFilled" }
    SignalSpy { id: checkSpy; target: KtTransactions; signalName: "transactionCheckStatus" }

    // The base's own preparation (the saved firmware version) with the steps' lookup setting off.
    function init() {
        savedVersion = Globals.selectedDeviceVersion
        AppSettings.addressDomainLookup = false
        // The steps write their traces and errors in a debug build's way.
        Globals.isRelease = false
        dialogPeer.clearDebugLog()
        // Balances a test answered for Ethereum and its tokens are the library's again.
        dialogPeer.answerBalance(KtInfo.WT_ethereum, -1, true)
        dialogPeer.answerTokenBalance(-1)
        dialogPeer.answerBalance(KtInfo.WT_solana, -1, false)
    }

    // The chains' reserves and account-creation fees in the currency model.
    function withChainInfo() {
        dialogPeer.chainInfo(true)
        verify(dialogPeer.askFees(KtCurrencies))
        tryVerify(function () {
            var xrp = KtCurrencies.currencyObject(KtInfo.WT_ripple)
            var tron = KtCurrencies.currencyObject(KtInfo.WT_tron)
            return xrp && tron && String(xrp.minAccountBalance) !== "0" && String(tron.accountCreationFee) !== "0"
        }, 20000, "the chains' information")
    }

    // Clicks Send; a step that failed raises its error out of the click, which the test ignores.
    function send() {
        dialogPeer.clearDebugLog()
        try {
            item("sendButton").clicked()
        } catch (e) {
            // the transaction was aborted: the tests look at what it left
        }
    }

    function logged(text) {
        var lines = dialogPeer.debugLog()
        for (var i = 0; i < lines.length; ++i) {
            if (String(lines[i]).indexOf(text) >= 0)
                return true
        }
        return false
    }

    function countLogged(text) {
        var lines = dialogPeer.debugLog()
        var n = 0
        for (var i = 0; i < lines.length; ++i) {
            if (String(lines[i]).indexOf(text) >= 0)
                ++n
        }
        return n
    }

    function waitLogged(text, what) {
        tryVerify(function () { return logged(text) }, 20000, what ? what : text)
    }

    // Past the fee checks, outside an exchange the steps pass the exchange steps on to the password
    // step, which parks the dialog for its prompt.
    function waitForStepSix() {
        waitLogged("trx_4 reached")
        waitLogged("trx_a7 reached", "the exchange steps passed")
        waitLogged("trx_a8 reached", "the password step after the fee check")
        tryVerify(function () { return dialog.state === "Hidden" && !dialog.forceVisible }, 10000, "the parked dialog hidden")
    }

    // Whether the password prompt is up, or asked for where the window has none.
    function passwordAsked() {
        var prompt = Globals.popups["sendPassword"]
        if (prompt && prompt.visible && prompt.state === "Shown")
            return true
        for (var i = 0; i < Globals._parkedRequests.length; ++i) {
            if (Globals._parkedRequests[i].id === "sendPassword")
                return true
        }
        return false
    }

    function waitAlert(title) {
        tryVerify(function () { return alert.visible && alert.state === "Shown" }, 20000, "the alert")
        compare(alert.titleText, title)
    }

    function waitConfirm(title) {
        tryVerify(function () { return confirm.visible && confirm.state === "Shown" }, 20000, "the confirmation")
        compare(confirm.titleText, title)
    }

    // The first ERC-20 token of Ethereum shown, so that the Ethereum wallet's address has a token
    // wallet; its balance is the one answered for tokens. The token's wallet type.
    function tokenWallet(balance) {
        dialogPeer.answerTokenBalance(balance)
        var token = -1
        var newEnabled = KtCurrencies.roleForName("newEnabled")
        for (var row = 0; row < KtCurrencies.rowCount() && token === -1; ++row) {
            if (KtCurrencies.dataFromRow(row, "customType") === KtInfo.CCT_Erc20
                    && KtCurrencies.dataFromRow(row, "parentType") === KtInfo.WT_ethereum) {
                verify(KtCurrencies.setData(KtCurrencies.index(row, 0), true, newEnabled))
                token = KtCurrencies.dataFromRow(row, "type")
            }
        }
        verify(token !== -1, "an ERC-20 token")
        KtCurrencies.applyNewEnabled()
        tryVerify(function () { return KtWallets.findAddress(token, ethAddress) >= 0 }, 30000, "the token's wallet")
        KtWallets.updateBalance(token, [ethAddress])
        var row2 = KtWallets.findAddress(token, ethAddress)
        tryVerify(function () {
            return KtApplication.compare256(KtWallets.dataFromRow(row2, "fullAmount"),
                                            KtApplication.add256(Globals.zero.number, balance)) === 0
        }, 20000, "the token's balance")
        return token
    }

    // An SPL token of Solana (added once for the run), so that the Solana wallet's address has a token
    // wallet whose balance, asked for its associated token account, is the one answered for tokens.
    // The token's wallet type.
    function splWallet(mint, balance) {
        dialogPeer.answerTokenBalance(balance)
        var token = KtCurrencies.findCurrency(KtInfo.WT_solana, mint)
        if (token === KtInfo.WT_err_walletType) {
            compare(KtCurrencies.addCustomCurrency(KtInfo.WT_solana, KtInfo.CCT_Spl, "Test mint", "TMT", mint, 6),
                    KtInfo.EC_NO_ERROR)
            token = KtCurrencies.findCurrency(KtInfo.WT_solana, mint)
        }
        tryVerify(function () { return KtWallets.findAddress(token, solanaAddress) >= 0 }, 30000, "the token's wallet")
        KtWallets.updateBalance(token, [solanaAddress])
        var row = KtWallets.findAddress(token, solanaAddress)
        tryVerify(function () {
            return KtApplication.amountToString(KtWallets.dataFromRow(row, "availableAmount"), 10) === String(balance)
        }, 20000, "the token's balance")
        return token
    }

    // A wallet's balance (decimal base units, below 2^53) as the wallet model holds it, for the
    // test (each test starts on the library's own answers again for Ethereum and the tokens), in
    // the big layout (EVM) or the simple one.
    function walletHolds(walletType, address, amount, big) {
        dialogPeer.answerBalance(walletType, Number(amount), big)
        KtWallets.updateBalance(walletType, [address])
        var row = KtWallets.findAddress(walletType, address)
        tryVerify(function () { return KtApplication.amountToString(KtWallets.dataFromRow(row, "availableAmount"), 10) === amount },
                  20000, "the wallet's balance")
    }

    function waitForm() {
        tryVerify(function () { return dialog.visible && dialog.state === "Shown" && dialog.forceVisible }, 20000, "the form back")
    }
}
