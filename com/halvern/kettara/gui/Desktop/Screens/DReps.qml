import QtQuick
import com.halvern.kettara

// The delegated representatives of the selected currency; for now a titled area with its way back
// to the wallets.
Item {
    id: dReps

    MonteMedium {
        text: qsTr("DReps")
        pixelSize: 24

        MakeClickable {
            onClicked: Globals.switchView("wallets")
        }
    }
}
