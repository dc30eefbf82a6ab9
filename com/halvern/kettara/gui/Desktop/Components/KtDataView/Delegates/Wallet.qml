import QtQuick
import com.halvern.kettara
import "walletRules.js" as Rules

// One wallet of the selected currency as a card of the data view's grid: status icons, the wallet
// menu (or the removed-currency menu), the name, the address with its copy action, the domain name,
// the balance with its fiat value and reward marker, and the send, trade and receive icons. The card
// keeps no wallet data of its own: the data view binds its properties and answers walletClicked.
// From the surroundings that created it the card reads allowedAmountKtValue (the trade rule).
KtShadedRect {
    id: root

    property var rewardAmountKtValue
    property var byronAmount
    property var availableAmountKtValue
    property bool secured: false
    property bool hasNFT: false
    property bool shouldFixByron: false
    property bool hasRewards: false
    property bool isStaked: false
    property bool sendEnabled: false
    property string walletDescription: ""
    property string addressFull: ""
    property KtValueCrypto amount
    property var amountFiat: Globals.zero.number
    property string domains: ""
    property bool hasDrep: false
    property bool voted: false
    property var extraBalances
    property string publicAddress: ""
    property string displayName: ""
    property bool isHidden: false

    // Set by the data view for its bindings; the card does not read them.
    property var rewardAmount: Globals.zero.number
    property string address: ""
    property bool valid: false
    property bool exists: false

    // The address that must not be copied without a warning nor traded from.
    readonly property string flaggedAddress: Rules.flaggedAddress(Globals)
    readonly property real s: Globals.pixelScaleFactor

    signal walletClicked(string what)
    signal erasing(string erasingTarget)

    function copyAddress(tooltip) {
        Rules.copyAddress(Globals, KtApplication, root)
        tooltip.context = qsTr("COPIED!")
    }

    width: 266 * s
    height: 146 * s
    color: Colors.sideMenuBG
    radius: 20

    // Beneath everything: right clicks anywhere on the card open the menu the card shows.
    MouseArea {
        id: rightClickArea
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: function (mouse) {
            if (moreButton.visible)
                moreButton.open(mouse.x, mouse.y)
            else
                sub.open(mouse.x, mouse.y)
        }
    }

    Item {
        id: wallet
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.leftMargin: 15 * root.s
        anchors.topMargin: 5 * root.s
        anchors.rightMargin: 15 * root.s

        // ---- line 1: status icons ----
        Row {
            id: line1
            width: parent.width
            anchors.top: parent.top
            anchors.topMargin: 5 * root.s
            height: 20 * root.s
            spacing: 5

            WalletStatusIcon {
                id: sec
                objectName: "sec"
                iconName: "secured"
                tint: root.secured ? Colors.green : Colors.red
                size: 16
                tip: qsTr("This wallet is") + " " + (root.secured ? qsTr("secure!") : qsTr("NOT secure!"))
            }
            WalletStatusIcon {
                id: nft
                objectName: "nft"
                iconName: "gallery"
                tint: Colors.violet
                size: 16
                visible: root.hasNFT
                tip: qsTr("NFTs")
                onClicked: root.walletClicked("NFT")
            }
            WalletStatusIcon {
                id: staking
                objectName: "staking"
                iconName: "staking"
                tint: Colors.blue
                size: 18
                visible: root.isStaked
                // Layered only while shown: a layer is made with its item, and most wallets show
                // neither icon.
                layer.enabled: visible
                clip: true
                tip: Rules.stakingTip(Globals, root.extraBalances)
                onClicked: {
                    Globals.isWalletSelected = false
                    root.walletClicked("staking")
                }
            }
            WalletStatusIcon {
                id: drep
                objectName: "stakingMADrep"
                iconName: "dreps"
                tint: Colors.yellow
                size: 18
                visible: Globals.isCardano && root.hasDrep && root.hasRewards
                // Layered only while shown: a layer is made with its item, and most wallets show
                // neither icon.
                layer.enabled: visible
                clip: true
                tip: Rules.drepTip(Globals, root.voted, root.extraBalances)
                onClicked: root.walletClicked("dRep")
            }
            WalletStatusIcon {
                id: noGoverence
                objectName: "noGoverence"
                iconName: "byronfix"
                tint: Colors.yellow
                size: 16
                visible: Globals.isCardano && !root.voted && root.hasRewards
                tip: Rules.governanceTip()
            }
            WalletStatusIcon {
                id: byronFix
                objectName: "byronFix"
                iconName: "byronfix"
                tint: Colors.transactionOut
                size: 16
                atTop: true
                visible: root.shouldFixByron && !Globals.isViewOnlyMode
                tip: Rules.byronTip(root.byronAmount)
                onClicked: root.walletClicked("fixByron")
            }
        }

        // ---- menus ----
        WalletSubMenu {
            id: sub
            objectName: "sub"
            parentRef: root
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10
            visible: !Globals.isEOS && !Globals.currencyIsRemoved
        }

        KtMenuImage {
            id: moreButton
            objectName: "moreButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10
            visible: Globals.isEOS || Globals.currencyIsRemoved
            icon: "pikice"
            iconColor: Colors.white
            iconWidth: Math.trunc(16 * root.s)
            iconHeight: Math.trunc(4 * root.s)
            opensUp: false
            opensLeft: false
            backColor: sub.backColor

            MoreButtonMenuButton {
                objectName: "revealRemoved"
                text: qsTr("Reveal private key")
                leftOffset: moreButton.leftMargin
                bgColorHover: moreButton.backColorHover
                visible: !Globals.isViewOnlyMode
                onActivated: {
                    moreButton.closeMenu()
                    sub.revealPrivateKey(root.publicAddress)
                }
            }
        }

        // ---- line 2: name ----
        VorevOvov {
            id: line2
            objectName: "line2"
            anchors.left: parent.left
            anchors.top: line1.bottom
            anchors.topMargin: 8 * root.s
            text: root.walletDescription
            textFormat: Text.PlainText
            color: Colors.walletNameText
            pixelSize: 12
            // Never elided: a name wider than the card is cut at the card's inner edge instead of
            // running out over the background.
            width: Math.min(implicitWidth, wallet.width)
            clip: true

            MakeClickable {
                id: userDataMA
                objectName: "userDataMA"
                anchors.fill: parent
                enabled: !Globals.currencyIsRemoved
                acceptedButtons: Qt.LeftButton
                onClicked: root.walletClicked("userData")
            }
            KtTooltip {
                id: disabledTooltipObject
                anchorTo: line2
                direction: topDirection
                showCondition: userDataMA.containsMouse
                context: qsTr("Click here to edit wallet name")
            }
        }

        // ---- line 3: address ----
        Row {
            id: line3
            width: parent.width
            anchors.left: parent.left
            anchors.top: line2.bottom
            anchors.topMargin: 8 * root.s
            spacing: 5

            Image {
                id: addressCopyToClipboard
                objectName: "addressCopyToClipboard"
                source: "image://icons/copy#" + String(Colors.amount)
                sourceSize.width: Math.trunc(20 * root.s)
                sourceSize.height: Math.trunc(20 * root.s)

                MakeClickable {
                    id: addressCopyToClipboardMouseArea
                    objectName: "addressCopyToClipboardMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: root.copyAddress(addressCopyTooltip)
                    onContainsMouseChanged: addressCopyTooltip.rest()
                }
                KtTooltip {
                    id: addressCopyTooltip
                    objectName: "addressCopyTooltip"
                    function rest() {
                        context = Globals.isEOS ? qsTr("Click here to copy account name") : qsTr("Click here to copy address")
                    }
                    anchorTo: addressCopyToClipboard
                    direction: topDirection
                    showCondition: addressCopyToClipboardMouseArea.containsMouse
                    onShowConditionChanged: rest()
                    onVisibleChanged: rest()
                    Component.onCompleted: rest()
                }
            }

            VorevOvov {
                id: addressText
                objectName: "addressText"
                text: Globals.decorateAddress(root.displayName)
                textFormat: Text.PlainText
                pixelSize: 14
                color: Colors.amount
                elide: Text.ElideMiddle
                width: line3.width - 5 - addressCopyToClipboard.width

                MakeClickable {
                    id: addressCopyToClipboardMouseArea1
                    objectName: "addressCopyToClipboardMouseArea1"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: root.copyAddress(addressCopyTooltip1)
                    onContainsMouseChanged: addressCopyTooltip1.rest()
                }
                KtTooltip {
                    id: addressCopyTooltip1
                    objectName: "addressCopyTooltip1"
                    function rest() {
                        context = qsTr("Click here to copy address")
                    }
                    anchorTo: addressText
                    direction: topDirection
                    showCondition: addressCopyToClipboardMouseArea1.containsMouse
                    onShowConditionChanged: rest()
                    onVisibleChanged: rest()
                    Component.onCompleted: rest()
                }
            }
        }

        // ---- line 4: domain ----
        Row {
            id: line4
            width: parent.width
            anchors.left: parent.left
            anchors.leftMargin: 25 * root.s
            anchors.top: line3.bottom
            height: 15

            VorevOvov {
                id: domainText
                objectName: "domainText"
                text: root.domains
                textFormat: Text.PlainText
                pixelSize: 12
                color: Colors.transactionIn
            }
            Text {
                id: sy
                objectName: "sy"
                text: "\uf141"
                font: Style.faSolid.font
                color: Colors.transactionIn
                width: 16 * root.s
                height: 16 * root.s
                visible: root.domains !== ""
            }
        }

        // ---- line 5: amounts ----
        Row {
            id: line5
            anchors.left: parent.left
            anchors.top: line4.bottom
            anchors.topMargin: (reward.visible ? 5 : 8) * root.s
            height: 20 * root.s
            spacing: 5

            Column {
                spacing: 2 * root.s
                VorevOvov {
                    id: amountText
                    objectName: "amountText"
                    text: {
                        var a = root.amount
                        if (!a)
                            return qsTr("N/A")
                        a.number // follow the number as well
                        return a.isValid ? a.stringMinFormatted + " " + Globals.selectedWalletTicker : qsTr("N/A")
                    }
                    textFormat: Text.StyledText
                    pixelSize: 12
                    color: Colors.amount
                }
                MonteMedium {
                    id: fiatText
                    objectName: "fiatText"
                    text: String(root.amountFiat)
                    // Plain: a fiat text below a cent starts with "<".
                    textFormat: Text.PlainText
                    pixelSize: 11
                    color: Colors.amountFiat
                }
            }

            Image {
                id: reward
                objectName: "reward"
                source: "image://icons/reward#" + String(Colors.yellowBright)
                sourceSize.width: Math.trunc(14 * root.s)
                sourceSize.height: Math.trunc(14 * root.s)
                visible: root.hasRewards && !!root.rewardAmountKtValue && !root.rewardAmountKtValue.isZero

                MakeClickable {
                    id: rewardMA
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                }
                KtTooltip {
                    id: rewardTooltip
                    objectName: "rewardTooltip"
                    anchorTo: reward
                    direction: topDirection
                    showCondition: rewardMA.containsMouse
                    context: reward.visible ? Rules.rewardTip(Globals, root.rewardAmountKtValue) : ""
                }
            }
        }

        // ---- actions ----
        Row {
            id: amtField
            objectName: "amtField"
            anchors.bottom: line5.bottom
            anchors.right: parent.right
            spacing: 7

            Image {
                id: snd
                objectName: "snd"
                source: "image://icons/uparrow#" + String(root.sendEnabled ? Colors.yellowAlert : Colors.disabled)
                sourceSize.width: Math.trunc(17 * root.s)
                sourceSize.height: Math.trunc(17 * root.s)
                visible: !Globals.isViewOnlyMode && !Globals.currencyIsRemoved

                MakeClickable {
                    id: sendMA
                    objectName: "sendMA"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: {
                        if (root.sendEnabled)
                            root.walletClicked("send")
                    }
                }
                KtTooltip {
                    id: sendTooltip
                    objectName: "sendTooltip"
                    anchorTo: snd
                    direction: topDirection
                    showCondition: sendMA.containsMouse
                    context: root.sendEnabled ? qsTr("SEND") : qsTr("You do not have enough funds in this wallet to preform this action")
                }
            }

            Image {
                id: exc
                objectName: "exc"
                source: "image://icons/arrangehorizontal#" + String(Colors.amount)
                sourceSize.width: Math.trunc(17 * root.s)
                sourceSize.height: Math.trunc(17 * root.s)
                visible: !Globals.currencyIsRemoved

                function tradingEnabled() {
                    return Rules.tradingEnabled(Globals, allowedAmountKtValue.tooLowAmount, root.publicAddress)
                }

                function setTooltip() {
                    var noPairs = Rules.noPairsText(Globals, KtCurrencies.refreshingExchangeDetails)
                    return noPairs !== "" ? noPairs : qsTr("TRADE")
                }

                MakeClickable {
                    id: exchangeButtonMA
                    objectName: "exchangeButtonMA"
                    property bool canClick: false
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: {
                        if (canClick)
                            root.walletClicked("exchange")
                    }
                    // The rule reads names of the surroundings that may be missing: keep the last
                    // value then.
                    function evaluate() {
                        try {
                            canClick = exc.tradingEnabled()
                        } catch (e) {}
                    }
                    Component.onCompleted: evaluate()
                    Connections {
                        target: Globals
                        function onSelectedWalletExchangeDataChanged() { exchangeButtonMA.evaluate() }
                        function onSelectedDeviceExchangeSignatureTypesChanged() { exchangeButtonMA.evaluate() }
                    }
                    Connections {
                        target: root
                        function onPublicAddressChanged() { exchangeButtonMA.evaluate() }
                        function onFlaggedAddressChanged() { exchangeButtonMA.evaluate() }
                    }
                    Connections {
                        target: typeof allowedAmountKtValue !== "undefined" ? allowedAmountKtValue : null
                        ignoreUnknownSignals: true
                        function onTooLowAmountChanged() { exchangeButtonMA.evaluate() }
                    }
                    Connections {
                        // Only an object that tells its changes (the data may be a plain record).
                        target: Globals.selectedWalletExchangeData && Globals.selectedWalletExchangeData.canBuyChanged !== undefined
                                ? Globals.selectedWalletExchangeData : null
                        ignoreUnknownSignals: true
                        function onCanBuyChanged() { exchangeButtonMA.evaluate() }
                        function onIsEmptyChanged() { exchangeButtonMA.evaluate() }
                    }
                }
                KtTooltip {
                    id: exchangeTooltip
                    objectName: "exchangeTooltip"
                    anchorTo: exc
                    direction: topDirection
                    showCondition: exchangeButtonMA.containsMouse
                    context: {
                        exchangeButtonMA.canClick
                        Globals.selectedWalletExchangeData
                        if (Globals.selectedWalletExchangeData)
                            Globals.selectedWalletExchangeData.isEmpty
                        KtCurrencies.refreshingExchangeDetails
                        Globals.selectedWalletTicker
                        return exc.setTooltip()
                    }
                }
            }

            Item {
                id: itm
                objectName: "itm"
                width: rec.width
                height: rec.height
                visible: !Globals.currencyIsRemoved

                Image {
                    id: rec
                    source: "image://icons/arrowdown#" + String(Colors.neoBlue)
                    sourceSize.width: Math.trunc(17 * root.s)
                    sourceSize.height: Math.trunc(17 * root.s)
                }
                MakeClickable {
                    id: receiveMA
                    objectName: "receiveMA"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: root.walletClicked("receive")
                }
                KtTooltip {
                    id: receivedTooltip
                    objectName: "receivedTooltip"
                    anchorTo: itm
                    direction: topDirection
                    showCondition: receiveMA.containsMouse
                    context: qsTr("RECEIVE")
                }
            }
        }
    }
}
