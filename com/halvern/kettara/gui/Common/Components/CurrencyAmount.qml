import QtQuick
import com.halvern.kettara

// The selected currency's amount and its fiat value; for now the currency's name only.
Item {
    id: currencyAmount

    height: title.height

    MonteMedium {
        id: title
        text: qsTr("Amount of %1").arg(Globals.selectedWalletName)
        pixelSize: 24
    }
}
