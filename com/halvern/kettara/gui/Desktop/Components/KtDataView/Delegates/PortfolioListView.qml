import QtQuick
import com.halvern.kettara

// The portfolio's table row for one currency: icon, name, network, 24-hour change and value, each
// cell as wide as its column header. The data view fills every property from the currency's row; the
// row lights up under the pointer and while the portfolio's pie (pieSeries of the hosting screen)
// reports this currency's slice as covered.
Item {
    id: root

    property bool active: false
    property bool isIconView: false
    property string ticker: ""
    property string currencyName: ""
    property string network: ""
    property color textColor: Colors.red
    property string amountFiat: ""
    property string change: ""
    property color changeColor: Colors.disabled
    property string changeIcon: ""
    property int currencyType: 0
    property string icon: ""
    property var headersModel
    property real headerWidth: 0
    property string totalAmount: ""
    property bool showFiat: true

    signal currencyHovered(string ticker)
    signal currencyNotHovered()
    signal currencyClicked()

    // The column's entry of the header model, an empty one while there is none.
    function column(i) {
        var entry = headersModel && typeof headersModel.get === "function" ? headersModel.get(i) : undefined
        return entry ? entry : {}
    }
    function columnWidth(i) {
        var size = column(i).tableSize
        return size === undefined ? 0 : size
    }
    function columnAlign(i) {
        // A header model without the role gives nothing or 0 for it.
        var align = column(i).cellAlign
        return align ? align : Text.AlignLeft
    }

    width: 750
    height: 31
    visible: true

    Connections {
        target: typeof pieSeries !== "undefined" ? pieSeries : null
        ignoreUnknownSignals: true
        function onSliceCovered(type) {
            root.active = type === root.currencyType
        }
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 5
        color: ma.containsMouse || root.active ? Colors.portfolioItemHovered : Colors.listViewBG

        MakeClickable {
            id: ma
            z: 100
            acceptedButtons: Qt.LeftButton
            onContainsMouseChanged: {
                if (containsMouse)
                    root.currencyHovered(root.ticker)
                else
                    root.currencyNotHovered()
            }
            onClicked: root.currencyClicked()
        }
    }

    Row {
        id: cells
        anchors.centerIn: parent
        width: parent.width - 40
        height: root.columnWidth(0)
        spacing: 10

        Image {
            id: img
            width: root.columnWidth(0)
            height: width
            sourceSize.width: width
            sourceSize.height: height
            // Nothing is asked for while the column has no width (no header model).
            source: root.icon !== "" && width > 0 ? "image://cryptoIcons/" + root.icon + "#" + String(root.textColor) : ""
        }

        VorevOvov {
            id: cur
            width: root.columnWidth(1)
            height: cells.height
            pixelSize: 15
            color: root.textColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: root.columnAlign(1)
            text: root.currencyName
        }

        VorevOvov {
            id: net
            width: root.columnWidth(2)
            height: cells.height
            pixelSize: 11
            color: Colors.network
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: root.columnAlign(2)
            text: root.network
        }

        Item {
            id: changeCell
            width: root.columnWidth(3)
            height: cells.height

            Row {
                id: changeGroup
                height: parent.height
                spacing: 5

                Image {
                    id: changeGlyph
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    sourceSize.width: 12
                    sourceSize.height: 12
                    source: "image://icons/" + root.changeIcon + "#" + String(root.changeColor)
                }

                VorevOvov {
                    id: changeText
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 12
                    color: root.changeColor
                    text: root.change
                }
            }
        }

        VorevOvov {
            id: value
            width: root.columnWidth(4)
            height: cells.height
            pixelSize: 15
            color: Colors.amount
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: root.columnAlign(4)
            text: root.showFiat ? root.amountFiat : root.totalAmount
        }
    }
}
