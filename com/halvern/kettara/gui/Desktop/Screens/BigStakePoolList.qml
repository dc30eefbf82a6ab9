import QtQuick
import com.halvern.kettara

// The stake pools of the selected currency; for now a titled area with its way back to the wallets.
Item {
    id: bigStakePoolList

    MonteMedium {
        text: qsTr("Stake pools")
        pixelSize: 24

        MakeClickable {
            onClicked: Globals.switchView("wallets")
        }
    }
}
