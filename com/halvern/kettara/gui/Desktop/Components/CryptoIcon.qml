import QtQuick
import com.halvern.kettara

// One currency button of the header bar: the currency's coloured icon, a yellow dot on it for a token,
// the name under it, a short bar below the button for the selected currency and one in the hover
// colour over it while the mouse is on the button. A name too long for the button ends in an ellipsis
// and shows whole in a tooltip below it while hovered. A click only emits picked(): the selection
// comes back through Globals.selectedWalletType.
KtMenuItem {
    id: cryptoIcon

    property int iconNumber: -1
    property string ticker: ""
    property alias text: nameOfCurrency.text
    property bool isToken: false
    property var customToken
    property var itemWalletType
    // Loose on purpose: a wallet type handed over as any numeric value matches by value.
    property bool isSelected: itemWalletType == Globals.selectedWalletType

    signal picked()

    width: rectangle.width
    height: parent ? parent.height : 0
    radius: 10

    MakeClickable {
        id: mouseArea
        objectName: "mouseArea"
        onClicked: cryptoIcon.picked()
    }

    Item {
        id: rectangle
        objectName: "rectangle"
        width: 70 * Globals.pixelScaleFactor
        height: cryptoIcon.height

        Item {
            id: container
            objectName: "container"
            z: 1
            width: 0
            height: parent.height - 15 * Globals.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 15 * Globals.pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter

            Image {
                id: image
                objectName: "image"
                z: 1
                width: 32 * Globals.pixelScaleFactor
                height: 32 * Globals.pixelScaleFactor
                sourceSize.width: 32 * Globals.pixelScaleFactor
                sourceSize.height: 32 * Globals.pixelScaleFactor
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                source: "image://cryptoIcons/" + cryptoIcon.ticker + "#" + Globals.getCurrencyColor(cryptoIcon.ticker)
            }

            Rectangle {
                id: erc20Icon
                objectName: "erc20Icon"
                width: 14 * Globals.pixelScaleFactor
                height: 14 * Globals.pixelScaleFactor
                radius: width / 2
                color: Colors.yellow
                visible: cryptoIcon.isToken
                anchors.top: image.top
                anchors.topMargin: -4 * Globals.pixelScaleFactor
                anchors.right: image.right
                anchors.rightMargin: -4 * Globals.pixelScaleFactor
            }

            MonteMedium {
                id: nameOfCurrency
                objectName: "nameOfCurrency"
                width: rectangle.width / 1.1
                height: container.height - image.height
                anchors.top: image.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                pixelSize: 10
                color: cryptoIcon.isSelected ? Colors.white : Colors.cryptoIcon
            }

            // The label is plain text; the tooltip is Markdown, so the name is escaped for it.
            KtTooltip {
                id: nameTooltip
                objectName: "nameTooltip"
                anchorTo: nameOfCurrency
                direction: bottomDirection
                context: nameOfCurrency.text !== "" ? Globals.escapedMarkdown(nameOfCurrency.text) : ""
                enabled: nameOfCurrency.truncated && nameOfCurrency.visible
                showCondition: mouseArea.containsMouse && nameOfCurrency.truncated && nameOfCurrency.visible
            }
        }
    }

    Rectangle {
        id: bottomSpacer
        objectName: "bottomSpacer"
        width: 24
        height: cryptoIcon.isSelected ? 2 : 0
        color: cryptoIcon.isSelected ? Colors.menuTextWhite : Colors.transparent
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Rectangle {
        id: bottomSpacerHover
        objectName: "bottomSpacerHover"
        width: 24
        height: mouseArea.containsMouse ? 2 : 0
        radius: 1
        color: mouseArea.containsMouse ? Colors.menuMouseHover : Colors.transparent
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
