import QtQuick
import com.halvern.kettara

// A wallet row's root as its wallet menu sees it: the members a card or row offers the menu, set by
// the test, and the menu at its right end (opening to the right).
Rectangle {
    id: hostRoot

    property bool isHidden: false
    property alias amount: hostAmount
    property var extraBalances: null
    property bool hasNFT: false
    property string displayName: ""
    property string publicAddress: ""
    property string addressFull: ""
    property string walletDescription: ""
    property alias rewardAmountKtValue: hostReward
    property alias availableAmountKtValue: hostAmount
    property bool voted: false
    property bool secured: true
    property var model: ({})
    property alias allowedAmountKtValue: hostAllowed
    property var stakeList: null
    property var stakedRepsList: null
    property alias menu: walletMenu

    signal walletClicked(string what)
    signal erasing(string erasingTarget)

    width: 420
    height: 33
    radius: 5
    color: Colors.listViewBG

    KtValueCrypto { id: hostAmount }
    KtValueCrypto { id: hostReward }
    KtValueCrypto { id: hostAllowed }

    MonteMedium {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        pixelSize: 12
        color: Colors.amount
        text: hostRoot.walletDescription + "  " + hostRoot.displayName.substring(0, 18) + "…"
    }

    WalletSubMenu {
        id: walletMenu
        parentRef: hostRoot
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 14
    }
}
