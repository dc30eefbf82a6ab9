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
}
