import QtQuick
import com.halvern.kettara
import "walletRules.js" as Rules

// One wallet of the selected currency as a row of the data view's wallet list: the secured icon,
// the address with its copy icon, the name, the status icons (hidden marker first), the amount and
// its fiat value, and at the right end send, trade, receive and the wallet menu (or the
// removed-currency menu). The row keeps no wallet data of its own: the data view binds its
// properties and answers walletClicked. Its five columns take their widths from entries 1 to 5 of
// headersModel. From the surroundings that created it the row reads allowedAmountKtValue (the trade
// rule).
Item {
    id: root

    property var rewardAmountKtValue
    property var byronAmount
    property var availableAmountKtValue
    property bool active: false
    property bool sendEnabled: false
    property var headersModel
    property real headerWidth: 0.8 * width
    property color textColor: Colors.white
    property bool secured: false
    property bool hasNFT: false
    property bool shouldFixByron: false
    property bool hasRewards: false
    property bool isStaked: false
    property string walletDescription: ""
    property string addressFull: ""
    property KtValueCrypto amount
    property var amountFiat: Globals.zero.number
    property bool isHidden: false
    property bool hasDrep: false
    property bool voted: false
    property var extraBalances
    property string publicAddress: ""
    property string displayName: ""

    // Set by the data view for its bindings; the row does not read them.
    property var rewardAmount: Globals.zero.number
    property string address: ""
    property string domains: ""
    property bool valid: false
    property bool exists: false

    readonly property real s: Globals.pixelScaleFactor

    // The tooltips, each made when its part is first hovered: a list shows many rows and few tooltips.
    property var addressCopyTip: null
    property var maAddrTip: null
    property var amtAddrTip: null
    property var sendTip: null
    property var exchangeTip: null

    signal walletClicked(string what)
    signal erasing(string erasingTarget)

    function columnWidth(n) {
        return headersModel.get(n).tableSize
    }

    // A list that keeps its rows hands this one another wallet: nothing of the former one stays.
    function reused() {
        addressCopyToClipboard.copied = false
        sub.forgetWallet()
    }

    // Out of sight, kept for another wallet: its menus close.
    function pooled() {
        sub.closeMenu()
        if (removedMenu.item)
            removedMenu.item.closeMenu()
    }

    width: 1290
    height: 33
    // The trade rule reads the address.
    onPublicAddressChanged: exchangeButtonMA.evaluate()
    anchors.topMargin: 20

    Rectangle {
        id: band
        objectName: "band"
        width: root.headerWidth
        height: root.height
        radius: 5
        color: bandMA.containsMouse || root.active ? Colors.portfolioItemHovered : Colors.listViewBG

        MakeClickable {
            id: bandMA
            objectName: "bandMA"
            anchors.fill: parent
        }
    }

    Item {
        id: rowItem
        objectName: "rowItem"
        width: root.headerWidth
        height: root.height
        anchors.left: parent.left
        anchors.leftMargin: 0
        anchors.verticalCenter: parent.verticalCenter

        Image {
            id: img
            objectName: "img"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * root.s
            height: 18 * root.s
            source: "image://icons/secured#" + String(root.secured ? Colors.green : Colors.red)
            sourceSize.width: Math.trunc(18 * root.s)
            sourceSize.height: Math.trunc(18 * root.s)
        }

        // ---- address column ----
        Item {
            id: copyItem
            objectName: "copyItem"
            anchors.left: img.right
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: root.columnWidth(1)

            Image {
                id: addressCopyToClipboard
                objectName: "addressCopyToClipboard"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 12 * root.s
                height: 12 * root.s
                source: "image://icons/copy#" + String(Colors.scrollBar)
                sourceSize.width: Math.trunc(12 * root.s)
                sourceSize.height: Math.trunc(12 * root.s)

                // What the copy tooltip says: "COPIED!" from a copy until the tooltip hides.
                property bool copied: false
                property string tipText: copied ? qsTr("COPIED!") : qsTr("COPY ADDRESS")

                MakeClickable {
                    id: addressCopyToClipboardMouseArea
                    objectName: "addressCopyToClipboardMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: {
                        Rules.copyAddress(Globals, KtApplication, root)
                        addressCopyToClipboard.copied = true
                    }
                    onContainsMouseChanged: {
                        if (!containsMouse || root.addressCopyTip)
                            return
                        root.addressCopyTip = Rules.hoverTip(Qt.createComponent("HoverTip.qml"), addressCopyToClipboard, "addressCopyTooltip",
                                                             function () { return addressCopyToClipboardMouseArea.containsMouse },
                                                             function () { return addressCopyToClipboard.tipText })
                        root.addressCopyTip.visibleChanged.connect(function () { addressCopyToClipboard.copied = false })
                    }
                }
            }

            VorevOvov {
                id: cur
                objectName: "cur"
                anchors.left: addressCopyToClipboard.right
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                width: copyItem.width - addressCopyToClipboard.width - 20
                text: Globals.decorateAddress(root.displayName)
                pixelSize: 12
                color: root.textColor
                elide: Text.ElideMiddle

                MakeClickable {
                    id: maAddr
                    onContainsMouseChanged: {
                        if (containsMouse && !root.maAddrTip)
                            root.maAddrTip = Rules.hoverTip(Qt.createComponent("HoverTip.qml"), cur, "maAddrTooltip", function () { return maAddr.enabled && maAddr.containsMouse },
                                function () { return Globals.escapedMarkdown(Globals.decorateAddress(root.displayName)) })
                    }
                    objectName: "maAddr"
                    anchors.fill: parent
                    enabled: cur.truncated
                    acceptedButtons: Qt.NoButton
                }
            }
        }

        // ---- name column ----
        VorevOvov {
            id: net
            objectName: "net"
            anchors.left: copyItem.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: root.columnWidth(2)
            text: root.walletDescription
            pixelSize: 12
            color: root.textColor
            elide: Text.ElideMiddle

            MakeClickable {
                id: netAddr
                objectName: "netAddr"
                anchors.fill: parent
                enabled: net.truncated
                acceptedButtons: Qt.NoButton
            }
        }

        // ---- status column ----
        Row {
            id: statusRow
            objectName: "statusRow"
            anchors.left: net.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: root.columnWidth(3)
            height: rowItem.height
            spacing: 5 * root.s

            Text {
                id: isHid
                objectName: "isHid"
                anchors.verticalCenter: parent.verticalCenter
                // Takes no room while empty.
                visible: text !== ""
                text: root.isHidden ? "\uf070" : ""
                font.family: Style.faSolid.font.family
                font.weight: Style.faSolid.font.weight
                font.pixelSize: Math.trunc(17 * root.s)
                color: Colors.red

                MakeClickable {
                    id: isHidMa
                    objectName: "isHidMa"
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                }
            }
            // Each status icon is made only while it shows: a list shows many rows, and most wallets
            // show few of the icons.
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: root.isStaked
                visible: active
                sourceComponent: WalletStatusIcon {
                    id: staking
                    objectName: "staking"
                    iconName: "staking"
                    tint: Colors.blue
                    size: 18
                    layer.enabled: true
                    clip: true
                    tip: Rules.stakingTip(Globals, root.extraBalances)
                    onClicked: {
                        Globals.isWalletSelected = false
                        root.walletClicked("staking")
                    }
                }
            }
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: Globals.isCardano && root.hasDrep && root.hasRewards
                visible: active
                sourceComponent: WalletStatusIcon {
                    id: drep
                    objectName: "stakingMADrep"
                    iconName: "dreps"
                    tint: Colors.yellow
                    size: 18
                    layer.enabled: true
                    clip: true
                    tip: Rules.drepTip(Globals, root.voted, root.extraBalances)
                    onClicked: root.walletClicked("dRep")
                }
            }
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: Globals.isCardano && !root.voted && root.hasRewards
                visible: active
                sourceComponent: WalletStatusIcon {
                    id: noGoverence
                    objectName: "noGoverence"
                    iconName: "byronfix"
                    tint: Colors.yellow
                    size: 16
                    tip: Rules.governanceTip()
                }
            }
            // At the top of the row, as the icon itself stands.
            Loader {
                active: root.shouldFixByron && !Globals.isViewOnlyMode
                visible: active
                sourceComponent: WalletStatusIcon {
                    id: byronFix
                    objectName: "byronFix"
                    iconName: "byronfix"
                    tint: Colors.transactionOut
                    size: 16
                    atTop: true
                    tip: Rules.byronTip(root.byronAmount)
                    onClicked: root.walletClicked("fixByron")
                }
            }
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: root.hasRewards
                visible: active
                sourceComponent: WalletStatusIcon {
                    id: reward
                    objectName: "reward"
                    iconName: "reward"
                    tint: Colors.yellowBright
                    size: 17
                    tip: Rules.rewardTip(Globals, root.rewardAmountKtValue)
                }
            }
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: root.hasNFT
                visible: active
                sourceComponent: WalletStatusIcon {
                    id: nft
                    objectName: "nft"
                    iconName: "gallery"
                    tint: Colors.violet
                    size: 17
                    tip: qsTr("NFTs")
                    onClicked: root.walletClicked("NFT")
                }
            }
        }

        // ---- amount and fiat columns ----
        VorevOvov {
            id: amo
            objectName: "amo"
            anchors.left: statusRow.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: root.columnWidth(4)
            text: root.amount && root.amount.isValid ? root.amount.stringMinFormatted + " " + Globals.selectedWalletTicker : qsTr("N/A")
            textFormat: Text.StyledText
            pixelSize: 12
            color: root.textColor
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight

            MakeClickable {
                id: amtAddr
                onContainsMouseChanged: {
                    if (containsMouse && !root.amtAddrTip)
                        root.amtAddrTip = Rules.hoverTip(Qt.createComponent("HoverTip.qml"), amo, "amtAddrTooltip", function () { return amtAddr.enabled && amtAddr.containsMouse },
                            function () { return root.amount ? root.amount.stringMinFormatted + " " + Globals.selectedWalletTicker : "" })
                }
                objectName: "amtAddr"
                anchors.fill: parent
                enabled: amo.truncated
                acceptedButtons: Qt.NoButton
            }
        }

        VorevOvov {
            id: fiat
            objectName: "fiat"
            anchors.left: amo.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: root.columnWidth(5)
            text: String(root.amountFiat)
            // Plain: a fiat text below a cent starts with "<".
            textFormat: Text.PlainText
            pixelSize: 12
            color: root.textColor
            horizontalAlignment: Text.AlignRight
        }

        // ---- actions ----
        Row {
            id: amtField
            objectName: "amtField"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5 * root.s

            Image {
                id: snd
                objectName: "snd"
                source: "image://icons/uparrow#" + String(root.sendEnabled ? Colors.yellowAlert : Colors.disabled)
                sourceSize.width: Math.trunc(17 * root.s)
                sourceSize.height: Math.trunc(17 * root.s)
                visible: !Globals.currencyIsRemoved && !Globals.isViewOnlyMode

                MakeClickable {
                    id: sendMA
                    onContainsMouseChanged: {
                        if (containsMouse && !root.sendTip)
                            root.sendTip = Rules.hoverTip(Qt.createComponent("HoverTip.qml"), snd, "sendTooltip", function () { return sendMA.containsMouse },
                                function () { return root.sendEnabled ? qsTr("SEND") : qsTr("You do not have enough funds in this wallet to preform this action") })
                    }
                    objectName: "sendMA"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: {
                        if (root.sendEnabled)
                            root.walletClicked("send")
                    }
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

                function disabledTooltip() {
                    var noPairs = Rules.noPairsText(Globals, KtCurrencies.refreshingExchangeDetails)
                    if (noPairs !== "")
                        return noPairs
                    if (!Rules.canBuy(Globals))
                        return qsTr("No fiat exchange is available for this currency and you do not have enough to exchange it.")
                    return qsTr("TRADE")
                }

                MakeClickable {
                    id: exchangeButtonMA
                    objectName: "exchangeButtonMA"
                    // The trade rule; it reads names of the surroundings that may be missing: the
                    // last value stays then.
                    property bool canClick: true
                    // The trade tooltip's text, taken at each change of the rule's outcome.
                    property string tipText: qsTr("TRADE")
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    enabled: canClick
                    onClicked: root.walletClicked("exchange")
                    onEnabledChanged: tipText = exc.disabledTooltip()
                    onContainsMouseChanged: {
                        if (containsMouse && !root.exchangeTip)
                            root.exchangeTip = Rules.hoverTip(Qt.createComponent("HoverTip.qml"), exc, "exchangeTooltip", function () { return exchangeButtonMA.enabled && exchangeButtonMA.containsMouse },
                                function () { return exchangeButtonMA.tipText })
                    }
                    function evaluate() {
                        try {
                            canClick = exc.tradingEnabled()
                        } catch (e) {}
                    }
                    Component.onCompleted: evaluate()
                    // The tooltip's text is taken again in a new language.
                    Connections {
                        target: AppSettings
                        function onAfterLanguageSwitch() { exchangeButtonMA.tipText = exc.disabledTooltip() }
                    }
                    Connections {
                        target: Globals
                        function onSelectedWalletExchangeDataChanged() { exchangeButtonMA.evaluate() }
                        function onSelectedDeviceExchangeSignatureTypesChanged() { exchangeButtonMA.evaluate() }
                        function onFlaggedAddressesChanged() { exchangeButtonMA.evaluate() }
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
            }

            // The wallet menu, made at its first opening: a list shows one per row, and most never
            // open. Until then its icon stands alone with the menu's click area, which follows the
            // pointer as the menu's does so that the first panel opens where the menu would place it.
            Item {
                id: sub
                objectName: "sub"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.trunc(16 * root.s)
                height: Math.trunc(4 * root.s)
                visible: !Globals.currencyIsRemoved

                // The menu once made (null before).
                readonly property var menu: walletMenu.item
                readonly property var entryList: menu ? menu.entryList : []
                property real curPos: 0
                // The staking rule's "no Shelley funds" finding, kept from before the menu was made:
                // the menu's Staking text keeps it as it would have (only checked where staking is).
                property bool noShelleySeen: false
                readonly property bool _noShelleyNow: !walletMenu.item && Globals.selectedCurencyStakePoolData !== null
                                                      && Rules.stakingState(Globals, KtApplication, root) === "noShelley"
                on_NoShelleyNowChanged: {
                    if (_noShelleyNow)
                        noShelleySeen = true
                }

                function make() {
                    walletMenu.active = true
                    return walletMenu.item
                }
                function makeEntries() { return make().makeEntries() }
                function open(x, y) { make().open(x, y) }
                function closeMenu() {
                    if (menu)
                        menu.closeMenu()
                }
                function forgetWallet() {
                    noShelleySeen = _noShelleyNow
                    if (menu)
                        menu.forgetWallet()
                }
                function revealPrivateKey(address) { make().revealPrivateKey(address) }

                Image {
                    objectName: "subIcon"
                    visible: !walletMenu.item
                    anchors.fill: parent
                    source: visible ? "image://icons/pikice#" + String(Colors.white) : ""
                    sourceSize.width: sub.width
                    sourceSize.height: sub.height
                }
                MakeClickable {
                    id: subMA
                    objectName: "subMA"
                    anchors.margins: -10
                    visible: !walletMenu.item
                    onPositionChanged: function (mouse) {
                        if (Globals.mainWindow)
                            sub.curPos = subMA.mapToItem(Globals.mainWindow.contentItem, mouse.x, mouse.y).y
                    }
                    onClicked: {
                        var menu = sub.make()
                        menu.curPos = sub.curPos
                        menu.openFromIcon()
                    }
                }
                Loader {
                    id: walletMenu
                    active: false
                    sourceComponent: WalletSubMenu {
                        objectName: "walletMenu"
                        parentRef: root
                        opensLeft: true
                        Component.onCompleted: {
                            if (sub.noShelleySeen)
                                _noShelleyFunds = true
                        }
                    }
                }
            }

            // The removed-currency menu, made only while the currency is removed: most rows never show it.
            Loader {
                id: removedMenu
                anchors.verticalCenter: parent.verticalCenter
                active: Globals.currencyIsRemoved
                visible: active
                sourceComponent: KtMenuImage {
                    id: moreButton
                    objectName: "moreButton"
                    icon: "pikice"
                    iconColor: Colors.white
                    iconWidth: Math.trunc(16 * root.s)
                    iconHeight: Math.trunc(4 * root.s)
                    opensUp: false
                    opensLeft: true
                    backColor: Colors.pikiceMenuBG
                    backColorHover: Colors.menuMouseHover

                    onOpening: removedEntries.active = true

                    // Made when the menu first opens: a list shows one menu per row, and most never open.
                    Loader {
                        id: removedEntries
                        active: false
                        sourceComponent: MoreButtonMenuButton {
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
                }
            }
        }
    }
}
