import QtQuick
import com.halvern.kettara

// The NFTs of the device's wallets, of one network (currency) or of one wallet; for now a titled
// area that keeps the filter it was last given. Other screens reach it through References.nftScreen.
Item {
    id: root

    property var avilableFunds
    property int currency: -1
    property string wallet: ""

    // currency -1: every network; an empty wallet: every wallet.
    function initDisplay(currency, wallet) {
        root.currency = currency
        root.wallet = wallet
    }

    Component.onCompleted: References.nftScreen = root

    MonteMedium {
        text: qsTr("My NFTs")
        pixelSize: 24
    }
}
