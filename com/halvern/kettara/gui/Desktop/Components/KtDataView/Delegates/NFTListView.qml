import QtQuick
import com.halvern.kettara

// The NFT table's row for one item: its picture in a small circle, the name (the token id when it has
// none) and the network, each cell as wide as its column header. The picture is decoded at the size
// it is drawn. Hovering reports the item after a short rest and an empty report at once on leaving; a
// click reports the item.
Item {
    id: root

    property string icon: "qrc:/Common/Images/Zimble2.png"
    property string nftName: ""
    property string nftID: ""
    property var wt: -1
    property var headersModel
    property string owner: ""
    property bool active: false
    property bool isIconView: false
    property bool busy: img.busy

    signal nftHovered(string nftID, string nftName, string icon)
    signal nftClicked(string nftID, int walletType)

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

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 5
        color: ma.containsMouse || root.active ? Colors.portfolioItemHovered : Colors.listViewBG

        MakeClickable {
            id: ma
            onContainsMouseChanged: {
                if (containsMouse)
                    sNFT.input()
                else
                    root.nftHovered("", "", "")
            }
            onClicked: root.nftClicked(root.nftID, parseInt(root.wt))

            Debounce {
                id: sNFT
                interval: 100
                onOutput: root.nftHovered(root.nftID, root.nftName, root.icon)
            }
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        width: parent.width - 40
        // As high as the picture, or as the name where a larger scale makes it taller, so that
        // the clip cuts only what overflows at the right.
        height: Math.max(img.height, nftNameLabel.implicitHeight)
        spacing: 10
        clip: true

        KtImage {
            id: img
            // Centred on the name where a larger text zoom makes the name taller than the picture.
            anchors.verticalCenter: parent.verticalCenter
            width: root.columnWidth(0)
            height: width
            borderRadius: width / 2
            iconWidth: width
            iconHeight: height
            imageURL: root.icon
        }

        VorevOvov {
            id: nftNameLabel
            width: root.columnWidth(1)
            height: row.height
            pixelSize: 15
            color: Colors.amount
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: root.columnAlign(1)
            text: root.nftName !== "" ? root.nftName : root.nftID
        }

        VorevOvov {
            id: networkLabel
            // What the row has left, so that the network ends at the row's right edge under its title
            // even where the row is narrower than the columns' widths.
            width: Math.max(0, Math.min(root.columnWidth(2), row.width - img.width - nftNameLabel.width - 2 * row.spacing))
            height: row.height
            pixelSize: 11
            color: Colors.network
            elide: Text.ElideMiddle
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: root.columnAlign(2)
            text: Globals.parentNetwork(root.wt)
        }
    }
}
