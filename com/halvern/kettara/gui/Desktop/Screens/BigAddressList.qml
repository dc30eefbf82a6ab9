import QtQuick
import com.halvern.kettara

// The full wallet table of the selected wallet type; for now a titled area.
Item {
    id: bigAddressList

    property var parentList

    signal viewTransactionsForWalletClicked(string wallet)

    MonteMedium {
        text: qsTr("All wallets")
        pixelSize: 24
    }
}
