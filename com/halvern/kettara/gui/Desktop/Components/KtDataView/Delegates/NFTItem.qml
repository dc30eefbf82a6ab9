import QtQuick
import com.halvern.kettara

// The NFT grid's tile for one item: its picture in a circle and, beside it, the name, the token id
// and the network. The picture is decoded at the size it is drawn. Hovering reports the item after a
// short rest and an empty report after leaving; a click reports the item.
KtShadedRect {
    id: root

    property string icon: "qrc:/Common/Images/Zimble2.png"
    property string nftName: ""
    property string nftID: ""
    property var wt: -1
    property bool active: false
    property bool isIconView: true
    property bool busy: img.busy

    signal nftHovered(string nftID, string nftName, string icon, bool busy)
    signal nftClicked(string nftID, int walletType)

    width: 234 * Globals.pixelScaleFactor
    height: 112 * Globals.pixelScaleFactor
    radius: 20
    color: ma.containsMouse || active ? Colors.portfolioItemHovered : Colors.sideMenuBG

    KtImage {
        id: img
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 64 * Globals.pixelScaleFactor
        height: width
        borderRadius: width / 2
        iconWidth: width
        iconHeight: height
        imageURL: root.icon
    }

    Column {
        id: stolpec
        anchors.left: img.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        VorevOvov {
            id: nameLine
            width: parent.width
            height: visible ? implicitHeight : 0
            visible: root.nftName.length > 0
            pixelSize: 15
            color: Colors.amount
            elide: Text.ElideRight
            text: root.nftName
        }

        VorevOvov {
            id: nid
            width: parent.width
            pixelSize: 11
            color: Colors.amount
            elide: Text.ElideMiddle
            text: root.nftID
        }

        VorevOvov {
            id: net
            width: parent.width
            pixelSize: 11
            color: Colors.network
            elide: Text.ElideRight
            text: qsTr("%1 network").arg(Globals.parentNetwork(root.wt))
        }
    }

    MouseArea {
        id: ma
        anchors.fill: parent
        z: root.z + 2
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: {
            if (containsMouse)
                sNFT.input()
            else
                sNFTreset.input()
        }
        onClicked: root.nftClicked(root.nftID, parseInt(root.wt))

        Debounce {
            id: sNFT
            interval: 200
            onOutput: root.nftHovered(root.nftID, root.nftName, root.icon, img.busy)
        }

        Debounce {
            id: sNFTreset
            interval: 100
            onOutput: root.nftHovered("", "", "", false)
        }
    }
}
