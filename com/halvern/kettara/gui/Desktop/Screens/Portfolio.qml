import QtQuick
import com.halvern.kettara

// The overview of the device's holdings; for now a titled area.
Item {
    id: portfolio

    MonteMedium {
        text: qsTr("Portfolio")
        pixelSize: 24
    }
}
