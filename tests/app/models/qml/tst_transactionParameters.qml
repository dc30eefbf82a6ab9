import QtQuick
import QtTest
import com.halvern.kettara

TestCase {
    name: "TransactionParameters"

    SignalSpy {
        id: destinationSpy
        target: KtTransactionParameters.ethereum
        signalName: "destinationChanged"
    }

    function test_theSendFlowWritesThroughTheProperties() {
        var e = KtTransactionParameters.ethereum
        verify(e !== null)
        destinationSpy.clear()
        e.destination = "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
        e.destination = "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
        compare(destinationSpy.count, 1)
        e.chainId = 1337
        e.currencyTicker = "ETH"
        compare(e.chainId, 1337)
        e.reset()
        compare(e.destination, "")
        compare(e.currencyTicker, "")
        compare(destinationSpy.count, 2)
    }

    function test_everyFamilyHasItsObject() {
        var names = ["bitcoin", "stellar", "ripple", "ethereum", "eos", "bnb", "tron", "cardano", "polkadot",
                     "solana", "cryptoOrg"]
        for (var i = 0; i < names.length; ++i) {
            var tp = KtTransactionParameters[names[i]]
            verify(tp !== null && tp !== undefined, names[i])
            verify(tp.destination !== undefined, names[i])
        }
        KtTransactionParameters.bitcoin.changeAddress = "bc1qchange"
        compare(KtTransactionParameters.bitcoin.changeAddress, "bc1qchange")
        KtTransactionParameters.bitcoin.reset()
        compare(KtTransactionParameters.bitcoin.changeAddress, "")
    }

    KtValue {
        id: dialogFee
        num32: 170000
    }

    KtValue {
        id: readBack
    }

    function test_amountsComeFromTheDialogsValues() {
        var c = KtTransactionParameters.cardano
        c.fee = dialogFee.number
        readBack.number = c.fee
        compare(readBack.number64, 170000)
        verify(readBack.isValid)
        c.reset()
        readBack.number = c.fee
        compare(readBack.number64, 0)
    }

    function test_enumerationsReadAsTheirKtInfoValues() {
        var e = KtTransactionParameters.ethereum
        verify(KtInfo.ETHC_Transfer < 0)
        e.callFunction = KtInfo.ETHC_Transfer
        verify(e.callFunction === KtInfo.ETHC_Transfer)
        e.reset()
        verify(e.callFunction === KtInfo.ETHC_None)
        verify(KtTransactionParameters.bnb.callFunction === KtInfo.BNBC_Transfer)
        verify(KtTransactionParameters.polkadot.type === KtInfo.DF_BalanceSendKeepAlive)
    }

    function test_theObjectsAreNotMadeInQml() {
        var names = ["TPBitcoin", "TPStellar", "TPRipple", "TPEthereum", "TPEos", "TPBnb", "TPTron", "TPCardano",
                     "TPPolkadot", "TPSolana", "TPCryptoOrg"]
        for (var i = 0; i < names.length; ++i) {
            var message = ""
            var made = null
            try {
                made = Qt.createQmlObject("import com.halvern.kettara; " + names[i] + " {}", this, "made" + i)
            } catch (err) {
                message = err.qmlErrors.length > 0 ? err.qmlErrors[0].message : String(err)
            }
            compare(made, null, names[i])
            verify(message.indexOf("held by KtTransactionParameters") >= 0, names[i] + ": " + message)
        }
    }
}
