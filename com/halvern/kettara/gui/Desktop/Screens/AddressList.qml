import QtQuick
import com.halvern.kettara

// The wallets of the selected currency in the view "wallets"; for now a titled area with its two
// requests: the full wallet table, and the transactions of one wallet.
Item {
    id: addressList

    signal viewAddressesClicked()
    signal viewTransactionsForWalletClicked(string wallet)

    // Two wallet cards wide.
    width: 570 * Globals.pixelScaleFactor

    MonteMedium {
        text: qsTr("Wallets")
        pixelSize: 20

        MakeClickable {
            onClicked: addressList.viewAddressesClicked()
        }
    }
}
