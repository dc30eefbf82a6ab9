import QtQuick
import com.halvern.kettara

// The delegated representatives of the selected currency; for now a titled area with its way back
// to the wallets.
Item {
    id: dReps

    // The wallet a vote was started for, which picking a DRep hands on.
    property string selectedWallet: ""
    property string selectedpublicAddress: ""
    property bool enableVoting: false

    MonteMedium {
        text: qsTr("DReps")
        pixelSize: 24

        MakeClickable {
            onClicked: Globals.switchView("wallets")
        }
    }
}
