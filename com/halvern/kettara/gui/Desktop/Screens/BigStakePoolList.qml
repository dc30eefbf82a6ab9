import QtQuick
import com.halvern.kettara

// The stake pools of the selected currency; for now a titled area with its way back to the wallets.
Item {
    id: bigStakePoolList

    // The wallet a staking action was started for, which picking a pool hands on.
    property string selectedWallet: ""
    property string selectedWalletDesc: ""
    property string selectedpublicAddress: ""
    property string delegatingAction: "delegating"
    property bool isWalletSelected: Globals.isWalletSelected

    MonteMedium {
        text: qsTr("Stake pools")
        pixelSize: 24

        MakeClickable {
            onClicked: Globals.switchView("wallets")
        }
    }
}
