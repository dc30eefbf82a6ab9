import QtQuick
import com.halvern.kettara

// The bar across the top of the main screen. For now it holds the logo only, which leads back to
// the portfolio; the icons of the currencies in use come with the header proper.
Rectangle {
    id: header

    signal homeClicked()

    height: 83 * Globals.pixelScaleFactor

    Image {
        id: logo
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        height: 28 * Globals.pixelScaleFactor
        fillMode: Image.PreserveAspectFit
        source: Colors.invertedLogo ? "qrc:/Common/Images/logoZida_inverted.png" : "qrc:/Common/Images/logoZida.png"

        MakeClickable {
            onClicked: header.homeClicked()
        }
    }
}
