import QtQuick
import com.halvern.kettara

// The portfolio's tile for one currency: icon, name and network above, the value and the 24-hour
// change below. The data view fills every property from the currency's row; the tile lights up under
// the pointer and while the portfolio's pie reports this currency's slice as covered.
KtShadedRect {
    id: root

    property bool active: false
    property bool isIconView: true
    property string ticker: ""
    property string currencyName: ""
    property string network: ""
    property color textColor: Colors.red
    property string amountFiat: ""
    property string change: ""
    property color changeColor: Colors.disabled
    property string changeIcon: ""
    property string icon: "vector"
    property int currencyType: 0
    property string totalAmount: ""
    property bool showFiat: true

    signal currencyHovered(int currencyType)
    signal currencyNotHovered()
    signal currencyClicked()

    width: 234 * Globals.pixelScaleFactor
    height: 112 * Globals.pixelScaleFactor
    radius: 20
    color: ma.containsMouse || active ? Colors.portfolioItemHovered : Colors.portfolioBG

    Connections {
        target: References.graf ? References.graf : null
        ignoreUnknownSignals: true
        function onSliceCovered(type) {
            root.active = type === root.currencyType
        }
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.margins: 15 * Globals.pixelScaleFactor

        Row {
            id: vrstica1
            width: parent.width
            anchors.top: parent.top
            spacing: 5 * Globals.pixelScaleFactor

            Item {
                width: img.width
                height: stolpec.height

                Image {
                    id: img
                    property string iconTicker: root.icon !== "" ? "image://cryptoIcons/" + root.icon + "#" + String(root.textColor) : ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * Globals.pixelScaleFactor
                    height: 32 * Globals.pixelScaleFactor
                    sourceSize.width: width
                    sourceSize.height: height
                    source: iconTicker
                }
            }

            Column {
                id: stolpec
                width: vrstica1.width - img.width - vrstica1.spacing
                spacing: 0

                VorevOvov {
                    id: nameLine
                    width: parent.width
                    pixelSize: 15
                    color: root.textColor
                    elide: Text.ElideRight
                    text: root.currencyName
                }

                VorevOvov {
                    id: networkLine
                    width: parent.width
                    pixelSize: 11
                    color: Colors.network
                    elide: Text.ElideRight
                    text: qsTr("%1 network").arg(root.network)
                }
            }
        }

        Row {
            id: line2
            width: parent.width
            anchors.bottom: parent.bottom
            spacing: 0

            MonteMedium {
                id: amt
                pixelSize: 18
                color: Colors.amount
                text: root.showFiat ? root.amountFiat : root.totalAmount
            }

            Item {
                id: spacer
                width: Math.max(0, line2.width - amt.implicitWidth - vrstica2.width)
                height: 1
            }

            Row {
                id: vrstica2
                anchors.bottom: amt.bottom
                visible: amt.implicitWidth + width <= line2.width

                Image {
                    id: changeGlyph
                    anchors.verticalCenter: changeText.verticalCenter
                    width: 20 * Globals.pixelScaleFactor
                    height: 20 * Globals.pixelScaleFactor
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "image://icons/" + root.changeIcon + "#" + String(root.changeColor)
                }

                MonteMedium {
                    id: changeText
                    pixelSize: 15
                    color: root.changeColor
                    text: root.change
                }
            }
        }
    }

    MouseArea {
        id: ma
        anchors.fill: parent
        z: root.z + 2
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton
        onContainsMouseChanged: {
            if (containsMouse)
                root.currencyHovered(root.currencyType)
            else
                root.currencyNotHovered()
        }
        onClicked: root.currencyClicked()
    }
}
