import QtQuick
import com.halvern.kettara

// The selected currency's history chart; for now a titled area.
Item {
    id: history

    MonteMedium {
        text: qsTr("History")
        pixelSize: 20
    }
}
