import QtQuick
import com.halvern.kettara

// The title row of the popups about one currency: a large label, a thin bar, the currency's icon
// and, right of it, the ticker in the currency's colour over the network name, with a one-pixel
// line under the row.
Item {
    id: root

    property bool seperator: true
    property string titleText: ""
    property string titleUpperText: ""
    property string titleBottomText: ""
    property string ticker: Globals.fontTicker

    width: parent ? parent.width : 0
    implicitHeight: receiveLabel.height + tickerName.height + networkName.height + seperatorLine.height
                    + seperatorLine.anchors.topMargin

    Item {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: receiveLabel.contentWidth + icon.width + Math.max(networkName.contentWidth, tickerName.contentWidth) + 20 + 10
        height: childrenRect.height

        VorevOvov {
            id: receiveLabel
            text: root.titleText
            anchors.top: parent.top
            anchors.left: parent.left
            pixelSize: 36
            font.capitalization: Font.MixedCase
            color: Colors.menuMouseHover
        }

        MonteThin {
            id: middleSeperator
            text: "|"
            horizontalAlignment: Text.AlignHCenter
            width: contentWidth
            height: contentHeight
            anchors.left: receiveLabel.right
            anchors.leftMargin: 5
            anchors.verticalCenter: receiveLabel.verticalCenter
            anchors.verticalCenterOffset: -2
            pixelSize: 36
            color: Colors.menuMouseHover
        }

        Image {
            id: icon
            source: root.ticker !== "" ? "image://cryptoIcons/" + root.ticker + "#" + Globals.getCurrencyColor(root.ticker) : ""
            width: 36
            height: 36
            sourceSize.width: 36
            sourceSize.height: 36
            anchors.baseline: receiveLabel.baseline
            anchors.baselineOffset: -30 * Globals.pixelScaleFactor
            anchors.left: middleSeperator.right
            anchors.leftMargin: 5
            z: 1
        }

        VorevOvov {
            id: tickerName
            text: root.titleUpperText
            anchors.bottom: networkName.top
            anchors.bottomMargin: -5
            anchors.left: icon.right
            anchors.leftMargin: 5
            pixelSize: 21
            font.capitalization: Font.AllUppercase
            color: Globals.getCurrencyColor(root.ticker)
            leftPadding: 3
        }

        VorevOvov {
            id: networkName
            text: root.titleBottomText
            anchors.baseline: receiveLabel.baseline
            anchors.baselineOffset: 2
            anchors.left: icon.right
            anchors.leftMargin: 5
            pixelSize: 13
            font.capitalization: Font.AllUppercase
            color: Colors.network
            leftPadding: 3
        }
    }

    Rectangle {
        id: seperatorLine
        width: root.width
        height: 1
        anchors.top: title.bottom
        anchors.topMargin: Globals.popUpBlockMargin
        anchors.horizontalCenter: parent.horizontalCenter
        color: Colors.popupSeperatorColor
        visible: root.seperator
    }
}
