import QtQuick
import com.halvern.kettara
import "walletRules.js" as Rules

// The per-wallet "more" menu of a wallet card or row (its host, parentRef): NFTs, staking and
// governance, the parent wallet, copying to another network, WalletConnect, password change,
// history, visibility, the secure-now help, renaming, message signing, revealing the private key on
// the device, verification, token detection and erasing. The menu keeps no wallet data of its own:
// it reads the host's properties and writes only the host's isHidden. Every action closes the menu
// first; a device operation shows the unclosable "Device action required" notice until the result
// signal arrives, and a typed password goes straight into the call and is wiped right after it.
KtMenuImage {
    id: moreButton

    required property var parentRef
    property bool searchingForTokens: false
    property color hoveredText: Colors.white
    property color normalText: Colors.network
    property color subMenuBackColor: Colors.pikiceMenuBG

    // What the data view hands a card or row beside the host's own properties: the host may carry
    // them, otherwise they are the names of the surroundings that created the host.
    readonly property var walletModel: moreButton._fromHost("model")
    readonly property var allowedAmount: moreButton._fromHost("allowedAmountKtValue")
    readonly property var stakePoolScreen: moreButton._fromHost("stakeList")
    readonly property var dRepScreen: moreButton._fromHost("stakedRepsList")

    // Set once the staking rule found all funds on Byron addresses; the Staking text keeps it.
    property bool _noShelleyFunds: false

    function _fromHost(name) {
        if (parentRef && parentRef[name] !== undefined)
            return parentRef[name]
        switch (name) {
        case "model":
            return typeof model !== "undefined" ? model : null
        case "allowedAmountKtValue":
            return typeof allowedAmountKtValue !== "undefined" ? allowedAmountKtValue : null
        case "stakeList":
            return typeof stakeList !== "undefined" ? stakeList : null
        case "stakedRepsList":
            return typeof stakedRepsList !== "undefined" ? stakedRepsList : null
        }
        return null
    }

    function _role(name) {
        return walletModel && walletModel[name] !== undefined ? walletModel[name] : ""
    }

    function _helpUrl(topic) {
        return Globals.webHost + "/ktapplink/" + topic + ".html"
    }

    function _firmware() {
        return Globals.versionToInt(Globals.selectedDeviceVersion)
    }

    // The staking rule over the host (walletRules.js).
    function stakingState() {
        return Rules.stakingState(Globals, KtApplication, parentRef)
    }

    // The wallet's row in the wallets model with its available amount loaded into currentBalance.
    function _loadRow() {
        var row = KtWallets.findAddress(Globals.selectedWalletType, parentRef.addressFull)
        if (row < 0)
            return null
        var available = KtWallets.dataFromRow(row, "availableAmount")
        makeEntries().currentBalance.number = available !== undefined ? available : Globals.zero.number
        return { "row": row, "publicAddress": KtWallets.dataFromRow(row, "publicAddress"),
                 "displayName": KtWallets.dataFromRow(row, "displayName") }
    }

    function _closeAll() {
        makeEntries().subMenu.closeSubMenu()
        moreButton.closeMenu()
    }

    // The unclosable notice of a device operation.
    function _deviceNotice(text) {
        return Globals.popupAlert({ "titleText": qsTr("Device action required"), "bodyText": text,
                                    "inverted": true, "closable": false })
    }

    function _vote(action) {
        _closeAll()
        var found = _loadRow()
        var currentBalance = makeEntries().currentBalance
        if (!found || currentBalance.compare(Globals.zero.number) === 0)
            return
        var extra = parentRef.extraBalances
        var address = parentRef.addressFull
        Globals.popupGeneric("send2", {
            "query": { "reason": "Delegating", "delegating": true, "walletAddress": address,
                       "destinationAddress": address, "queryAddress": address,
                       "poolID": extra.nextDelegatedPoolID, "poolName": extra.nextDelegatedPoolID,
                       "toCurrency": true, "delegatingAction": action,
                       "userData": parentRef.walletDescription, "walletName": parentRef.walletDescription,
                       "rewardAmt": extra.stakeReward, "queryDisplayAddress": address },
            "queryAddress": address,
            "queryAmount": currentBalance.stringMultiplied,
            "queryDisplayAddress": found.publicAddress
        })
    }

    // Reveals the private key of the wallet at `address` on the device's own screen.
    function revealPrivateKey(address) {
        moreButton.closeMenu()
        Globals.popupConfirm({
            "titleText": qsTr("Confirm"),
            "bodyText": qsTr("Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet."),
            "timedConfirm": true,
            "confirmCallback": function () {
                Globals.popupPassword({
                    "query": { "type": Globals.selectedWalletType, "address": address, "hint": qsTr("Wallet password:") },
                    "bodyText": qsTr("To reveal the private key of this wallet you will need to enter its password."),
                    "titleText": qsTr("REVEAL WALLET"),
                    "sequenced": true,
                    "confirmCallback": function (password) {
                        Handlers.unclosableSetDataPopup = moreButton._deviceNotice(
                                    qsTr("Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet."))
                        KtWallets.displayPrivateKey(Globals.selectedWalletType, address, password)
                        KtApplication.wipe(password)
                        password = ""
                    }
                })
            }
        })
    }

    function isAutoDetectEnabled(selectedParentType) {
        var types = [KtInfo.WT_solana, KtInfo.WT_ethereum, KtInfo.WT_bnb, KtInfo.WT_cardano, KtInfo.WT_cronos,
                     KtInfo.WT_velas, KtInfo.WT_velasNative, KtInfo.WT_tron]
        return types.indexOf(Number(selectedParentType)) >= 0
    }

    icon: "pikice"
    iconHeight: Math.trunc(4 * Globals.pixelScaleFactor)
    iconWidth: Math.trunc(16 * Globals.pixelScaleFactor)
    iconColor: Colors.white
    opensUp: false
    opensLeft: false
    backColor: Colors.pikiceMenuBG
    backColorHover: Colors.menuMouseHover

    onStakingRuleChanged: {
        if (moreButton.stakingRule === "noShelley")
            moreButton._noShelleyFunds = true
    }
    readonly property string stakingRule: stakingState()
    Component.onCompleted: {
        if (moreButton.stakingRule === "noShelley")
            moreButton._noShelleyFunds = true
    }

    function _votingState(type) {
        var host = parentRef
        if (host.isHidden || !host.extraBalances)
            return false
        return host.extraBalances.delegatedRepresentativeType !== type
    }

    function _hasDrep() {
        var extra = parentRef.extraBalances
        return Globals.isCardano === true && !!extra
                && (extra.delegatedRepresentativeType === KtInfo.DRT_KeyHash
                    || extra.delegatedRepresentativeType === KtInfo.DRT_ScriptHash)
    }

    // The entries are made when the menu first opens: a wallet list holds one menu per wallet, and
    // most are never opened.
    readonly property var entryList: entries.item ? entries.item.children : []

    function makeEntries() {
        entries.active = true
        return entries.item
    }

    onOpening: makeEntries().forceLayout()

    // The host now shows another wallet: the former one's staking finding and pending visibility
    // change are dropped (the device's answer still reaches the wallet model).
    function forgetWallet() {
        _noShelleyFunds = stakingRule === "noShelley"
        if (entries.item)
            entries.item.forgetPending()
    }

    Loader {
        id: entries
        active: false
        sourceComponent: Component {
            Column {
                property alias subMenu: subMenu
                property alias currentBalance: currentBalance

                function forgetPending() {
                    hideEntry._pendingRow = -1
                }

                spacing: 0

                // 1
                MoreButtonMenuButton {
                    objectName: "manageNfts"
                    text: qsTr("Manage NFTs")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: moreButton.parentRef.hasNFT === true
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        var funds = moreButton.allowedAmount ? moreButton.allowedAmount.number : Globals.zero.number
                        References.nftScreen.avilableFunds = funds
                        References.nftScreen.initDisplay(Globals.selectedWalletParentWalletType, moreButton.parentRef.displayName)
                        Globals.switchView("NTFs", { "query": { "reason": "NFT", "wallet": moreButton.parentRef.publicAddress,
                                                                "avilableFunds": funds } })
                    }
                }

                // 2
                Item {
                    width: 0
                    height: 0
                    KtValueCrypto {
                        id: rewardAmt
                    }
                }

                // 3
                MoreButtonSubMenu {
                    id: subMenu
                    objectName: "subMenu"
                    rightIcon: true
                    leftOffset: moreButton.leftMargin
                    opensLeft: moreButton.opensLeft
                    forceBackgroundColor: true
                    visible: Globals.selectedCurencyStakePoolData !== null && Globals.selectedCurencyStakePoolData !== undefined
                    enabled: moreButton.stakingRule === "enabled"
                    btnDisabled: !enabled
                    text: {
                        if (moreButton._noShelleyFunds)
                            return qsTr("Staking (no Shelley funds available)")
                        var extra = moreButton.parentRef.extraBalances
                        if (!extra)
                            return ""
                        if (extra.delegationBusy !== null && extra.delegationBusy !== undefined)
                            return qsTr("Staking")
                        return qsTr("Staking (busy)")
                    }

                    MoreButtonMenuButton {
                        id: poolDetails
                        objectName: "poolDetails"
                        text: qsTr("Pool details")
                        leftOffset: subMenu.leftOffset
                        bgColorHover: Colors.menuMouseHover
                        enabled: {
                            var host = moreButton.parentRef
                            if (host.isHidden || !host.extraBalances || (host.amount && host.amount.isZero))
                                return false
                            return host.extraBalances.nextDelegatedPoolHash !== ""
                        }
                        btnDisabled: !enabled
                        onVisibleChanged: subMenu.forceBackgroundColor = visible
                        onActivated: {
                            moreButton._closeAll()
                            moreButton.parentRef.walletClicked("staking")
                        }
                    }

                    MoreButtonMenuButton {
                        objectName: "delegate"
                        text: qsTr("Delegate")
                        leftOffset: subMenu.leftOffset
                        bgColorHover: Colors.menuMouseHover
                        visible: !Globals.isViewOnlyMode
                        enabled: {
                            var host = moreButton.parentRef
                            if (host.isHidden || !host.extraBalances || (host.amount && host.amount.isZero))
                                return false
                            return host.extraBalances.delegationBusy === false && subMenu.enabled
                        }
                        btnDisabled: !enabled
                        onVisibleChanged: subMenu.forceBackgroundColor = visible
                        onActivated: {
                            moreButton._closeAll()
                            if (Globals.selectedCurencyStakePoolData.isEmpty) {
                                Globals.popupAlert({ "titleText": qsTr("ERROR"),
                                                     "bodyText": qsTr("No stake pools available! Please try again later.") })
                                return
                            }
                            var host = moreButton.parentRef
                            Globals.switchView("stakingPools", {
                                "query": { "reason": "Delegating", "delegating": true, "selectedWallet": host.displayName,
                                           "selectedpublicAddress": host.publicAddress,
                                           "isWalletSelected": Globals.isWalletSelected, "delegatingAction": "delegating",
                                           "walletName": host.walletDescription } })
                            var screen = moreButton.stakePoolScreen
                            screen.selectedWallet = host.displayName
                            screen.selectedWalletDesc = host.walletDescription
                            screen.delegatingAction = "delegating"
                            Globals.isWalletSelected = true
                        }
                    }

                    MoreButtonMenuButton {
                        objectName: "unregister"
                        text: qsTr("Unregister")
                        leftOffset: subMenu.leftOffset
                        bgColorHover: Colors.menuMouseHover
                        visible: !Globals.isViewOnlyMode
                        disabledTooltip: qsTr("You must withdraw rewards first.")
                        enabled: {
                            var host = moreButton.parentRef
                            var extra = host.extraBalances
                            if (extra === null || extra === undefined || (host.amount && host.amount.isZero))
                                return false
                            return extra.registered === true && extra.delegationBusy === false
                                    && Globals.zero.compare(extra.stakeReward) === 0
                        }
                        btnDisabled: !enabled
                        onVisibleChanged: subMenu.forceBackgroundColor = visible

                        KtValueCrypto {
                            id: currentBalance
                        }

                        onActivated: {
                            moreButton._closeAll()
                            var found = moreButton._loadRow()
                            var currentBalance = makeEntries().currentBalance
        if (!found || currentBalance.compare(Globals.zero.number) === 0)
                                return
                            var host = moreButton.parentRef
                            var extra = host.extraBalances
                            Globals.popupGeneric("send2", {
                                "query": { "reason": "Unregister", "delegating": true, "walletAddress": host.addressFull,
                                           "destinationAddress": host.addressFull, "queryAddress": host.addressFull,
                                           "poolID": extra.nextDelegatedPoolID, "poolName": extra.nextDelegatedPoolID,
                                           "toCurrency": true, "delegatingAction": "unregister",
                                           "userData": host.walletDescription, "walletName": host.walletDescription,
                                           "rewardAmt": extra.stakeReward, "queryDisplayAddress": host.addressFull },
                                "queryAddress": host.addressFull,
                                "queryAmount": currentBalance.stringMultiplied,
                                "queryDisplayAddress": found.publicAddress
                            })
                        }
                    }

                    MoreButtonMenuButton {
                        objectName: "withdrawRewards"
                        text: qsTr("Withdraw rewards")
                        leftOffset: subMenu.leftOffset
                        bgColorHover: Colors.menuMouseHover
                        visible: !Globals.isViewOnlyMode
                        enabled: {
                            var extra = moreButton.parentRef.extraBalances
                            return extra !== null && extra !== undefined && moreButton.parentRef.voted === true
                        }
                        btnDisabled: !enabled
                        onVisibleChanged: subMenu.forceBackgroundColor = visible
                        onActivated: {
                            moreButton._closeAll()
                            var host = moreButton.parentRef
                            // A token without a parent row counts as unfunded.
                            var unfunded = Rules.unfundedParent(Globals, KtWallets, KtApplication, host.publicAddress)
                            if (unfunded) {
                                var link = moreButton._helpUrl("unfundedparent")
                                Globals.popupAlert({
                                    "titleText": qsTr("Error"),
                                    "contextualHelpUrl": link,
                                    "bodyText": Rules.unfundedParentText(Globals, false, unfunded.userData, host.displayName, link)
                                })
                                return
                            }
                            var row = KtWallets.findAddress(Globals.selectedWalletType, host.addressFull)
                            var rowAddress = KtWallets.dataFromRow(row, "publicAddress")
                            var rowDisplay = KtWallets.dataFromRow(row, "displayName")
                            Globals.popupGeneric("send2", {
                                "query": { "reason": "Send", "userData": host.walletDescription, "withdrawRewards": true,
                                           "delegating": true, "sendRewardsTo": rowDisplay, "walletName": host.walletDescription,
                                           "rewardAmt": host.rewardAmountKtValue ? host.rewardAmountKtValue.number : Globals.zero.number,
                                           "sendAll": true, "currentMultiplier": Globals.selectedWalletMultiplier },
                                "queryAddress": rowAddress,
                                "queryAmount": moreButton.allowedAmount ? moreButton.allowedAmount.stringMultiplied : "0",
                                "contextualHelpUrl": moreButton._helpUrl("cardano_staking")
                            })
                        }
                    }

                    MoreButtonSubMenu {
                        id: subMenuGov
                        objectName: "subMenuGov"
                        text: qsTr("Governance")
                        rightIcon: true
                        leftOffset: moreButton.leftMargin
                        opensLeft: moreButton.opensLeft

                        MoreButtonMenuButton {
                            id: abstain
                            objectName: "abstain"
                            text: enabled ? qsTr("Abstain from voting") : qsTr("✔ Abstain from voting")
                            leftOffset: subMenu.leftOffset
                            bgColorHover: Colors.menuMouseHover
                            visible: !Globals.isViewOnlyMode
                            disabledTooltip: qsTr("You must register staking address first.")
                            enabled: moreButton._votingState(KtInfo.DRT_Abstain)
                            btnDisabled: !enabled
                            onActivated: moreButton._vote("abstain")
                        }

                        MoreButtonMenuButton {
                            objectName: "noConfidence"
                            text: enabled ? qsTr("No confidence vote") : qsTr("✔ No confidence vote")
                            leftOffset: subMenu.leftOffset
                            bgColorHover: Colors.menuMouseHover
                            visible: !Globals.isViewOnlyMode
                            disabledTooltip: qsTr("You must register staking address first.")
                            enabled: moreButton._votingState(KtInfo.DRT_NoConfidence)
                            btnDisabled: !enabled
                            onActivated: moreButton._vote("noConfidenceVote")
                        }

                        MoreButtonMenuButton {
                            objectName: "delegateDRep"
                            property bool hasDrep: moreButton._hasDrep()
                            text: hasDrep ? qsTr("✔ Delegate to DRep") : qsTr("Delegate to DRep")
                            leftOffset: subMenu.leftOffset
                            bgColorHover: Colors.menuMouseHover
                            visible: !Globals.isViewOnlyMode
                            btnDisabled: !enabled
                            onActivated: {
                                moreButton._closeAll()
                                var found = moreButton._loadRow()
                                var currentBalance = makeEntries().currentBalance
        if (!found || currentBalance.compare(Globals.zero.number) === 0)
                                    return
                                var screen = moreButton.dRepScreen
                                screen.selectedWallet = moreButton.parentRef.addressFull
                                screen.selectedpublicAddress = found.publicAddress
                                screen.enableVoting = true
                                Globals.switchView("stakedRepsList")
                            }
                        }

                        MoreButtonMenuButton {
                            objectName: "dRepDetails"
                            property bool hasDrep: moreButton._hasDrep()
                            text: qsTr("DRep details")
                            leftOffset: subMenu.leftOffset
                            bgColorHover: Colors.menuMouseHover
                            visible: !Globals.isViewOnlyMode && hasDrep
                            btnDisabled: !enabled
                            onActivated: {
                                moreButton._closeAll()
                                // An id missing from the list shows no other DRep's fields.
                                Globals.popupGeneric("dReps", Rules.dRepRequest(Globals, KtWallets, moreButton.parentRef.addressFull,
                                                                                moreButton.parentRef.extraBalances))
                            }
                        }
                    }
                }

                // 4
                MoreButtonMenuButton {
                    objectName: "openParent"
                    text: qsTr("Open parent wallet")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    forceBackgroundColor: true
                    visible: Globals.selectedWalletType != Globals.selectedWalletParentWalletType
                    btnDisabled: !Globals.selectedWalletParentWalletEnabled
                    disabledTooltip: qsTr("Enable %1 to enable this button").arg(Globals.selectedWalletParentWalletName)
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        Globals.selectWallet(Globals.selectedWalletParentWalletType)
                    }
                }

                // 5
                MoreButtonMenuButton {
                    objectName: "copyToNetwork"
                    text: qsTr("Copy to network")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: (Globals.selectedWallletBaseType === KtInfo.BT_ethereum
                              || Globals.selectedWallletBaseType === KtInfo.BT_ethereumCustom
                              || Globals.selectedWallletBaseType === KtInfo.BT_bitcoin)
                             && !Globals.isToken && !Globals.isViewOnlyMode
                    enabled: !moreButton.parentRef.isHidden
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        Globals.popupGeneric("copyToType", {
                            "query": { "info": "Copy to type", "publicAddress": moreButton.parentRef.publicAddress,
                                       "walletName": moreButton._role("userData") } })
                    }
                }

                // 6: no entries; nothing offers transfer targets yet.
                MoreButtonSubMenu {
                    id: subMenu3
                    objectName: "subMenu3"
                    text: qsTr("Transfer out")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: Colors.menuMouseHover
                    visible: Globals.canTransferTo !== null && Globals.canTransferTo !== undefined
                             && Globals.canTransferTo.length !== 0 && !Globals.isViewOnlyMode
                    enabled: !moreButton.parentRef.isHidden
                }

                // 7
                MoreButtonMenuButton {
                    id: itemWalletConnect
                    objectName: "walletConnect"
                    text: qsTr("WalletConnect")
                    leftOffset: subMenu.leftOffset
                    bgColorHover: Colors.menuMouseHover
                    visible: (Globals.isEthereumLike || Globals.isBNB) && !Globals.isViewOnlyMode
                    enabled: !moreButton.parentRef.isHidden
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        if (AppSettings.walletConnectEnabled) {
                            Globals.popupGeneric("walletConnect", {
                                "closable": true,
                                "query": { "info": "", "id": "WC", "publicAddress": moreButton.parentRef.publicAddress,
                                           "walletName": moreButton._role("userData"), "userData": moreButton._role("userData"),
                                           "queryAmount": moreButton.allowedAmount ? String(moreButton.allowedAmount.stringMultiplied) : "0" },
                                "contextualHelpUrl": moreButton._helpUrl("walletconnect")
                            })
                            return
                        }
                        Globals.popupConfirm({
                            "titleText": qsTr("ERROR"),
                            "timedConfirm": false,
                            "bodyText": qsTr("You must enable WalletConnect in Settings/Preferences first!"),
                            "okButtonText": qsTr("Enable"),
                            "confirmCallback": function () { Globals.switchView("settings") }
                        })
                    }

                    MakeClickable {
                        id: mawcma
                        objectName: "mawcma"
                        z: 2
                        enabled: !AppSettings.walletConnectEnabled
                    }

                    KtTooltip {
                        objectName: "walletConnectTooltip"
                        anchorTo: itemWalletConnect
                        direction: topDirection
                        context: qsTr("Turn on WalletConnect to use this feature.")
                        showCondition: mawcma.containsMouse && !AppSettings.walletConnectEnabled
                    }
                }

                // 8
                MoreButtonMenuButton {
                    objectName: "changePassword"
                    text: qsTr("Change password")
                    leftOffset: subMenu.leftOffset
                    bgColorHover: Colors.menuMouseHover
                    visible: Globals.selectedWalletParentWalletType == Globals.selectedWalletType && !Globals.isViewOnlyMode
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        Globals.popupGeneric("newPassword", {
                            "query": { "address": moreButton._role("publicAddress") },
                            "titleText": qsTr("Wallet password"),
                            "sequenced": true,
                            "bodyText": qsTr("Changing Wallet Password for %1\n%2")
                                        .arg(Globals.decorateAddress(moreButton._role("displayName")))
                                        .arg(Globals.filterHTMLUserInput(moreButton._role("userData")))
                        })
                    }
                }

                // 9
                MoreButtonMenuButton {
                    objectName: "transactionList"
                    text: qsTr("Transaction list")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: Globals.selectedWalletShowsTransactionHistory
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        var all = moreButton._role("allAddressesRole")
                        var pieces = []
                        for (var i = 0; all && i < all.length; ++i)
                            pieces.push(all[i].address)
                        var filter = pieces.length > 0 ? pieces.join("|") : moreButton._role("displayName")
                        Globals.switchView("transactions")
                        Globals.showTransactions(filter)
                    }
                }

                // 10
                MoreButtonMenuButton {
                    id: hideEntry
                    objectName: "hideWallet"
                    text: moreButton.parentRef.isHidden ? qsTr("Show wallet") : qsTr("Hide wallet")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    width: parent ? parent.width : implicitWidth
                    visible: Globals.selectedWalletType == Globals.selectedWalletParentWalletType && !Globals.isViewOnlyMode

                    // The row and the hidden state asked of the device, until its answer reaches the model.
                    property int _pendingRow: -1
                    property bool _pendingValue: false
                    property string _pendingAddress: ""

                    // Asks the device to hide or show the wallet in `index`; the host follows once the model row
                    // holds the new state.
                    function hide(index, value) {
                        var wanted = value === undefined ? true : value
                        var role = KtWallets.roleForName("hidden")
                        _pendingRow = index
                        _pendingValue = wanted
                        _pendingAddress = String(KtWallets.dataFromRow(index, "publicAddress"))
                        var accepted = KtWallets.setData(KtWallets.index(index, 0), wanted, role)
                        if (!accepted) {
                            _refused()
                            return
                        }
                        _settle()
                    }

                    function _refused() {
                        _pendingRow = -1
                        Globals.popupAlert({ "titleText": qsTr("ERROR"),
                                             "bodyText": qsTr("The wallet's visibility could not be changed.") })
                    }

                    function _settle() {
                        if (_pendingRow < 0)
                            return
                        if (KtWallets.dataFromRow(_pendingRow, "hidden") === _pendingValue) {
                            moreButton.parentRef.isHidden = _pendingValue
                            _pendingRow = -1
                        }
                    }

                    Connections {
                        target: KtWallets
                        enabled: hideEntry._pendingRow >= 0
                        function onDataChanged() { hideEntry._settle() }
                        // The device's answer comes later than the request: a refusal or a time-out leaves the row.
                        function onWalletStatusFailed(err, device, walletType, address) {
                            if (address === hideEntry._pendingAddress)
                                hideEntry._refused()
                        }
                    }

                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        var row = KtWallets.findAddress(Globals.selectedWalletType, moreButton.parentRef.displayName)
                        if (!moreButton.parentRef.isHidden) {
                            Globals.popupConfirm({
                                "popupId": "confirmChangeHidden",
                                "titleText": qsTr("Confirm"),
                                "bodyText": qsTr("Are you sure you want to hide this wallet?"),
                                "confirmCallback": function () { hideEntry.hide(row, true) }
                            })
                            return
                        }
                        hideEntry.hide(row, false)
                    }
                }

                // 11
                MoreButtonMenuButton {
                    objectName: "secureNow"
                    text: qsTr("Secure now")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: !moreButton.parentRef.secured && !Globals.isViewOnlyMode
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        LinkOpener.open(moreButton._helpUrl("safeimport"))
                    }
                }

                // 12
                MoreButtonMenuButton {
                    objectName: "renameWallet"
                    text: qsTr("Rename wallet")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: !Globals.isViewOnlyMode
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        moreButton.parentRef.walletClicked("userData")
                    }
                }

                // 13
                MoreButtonMenuButton {
                    objectName: "signMessage"
                    text: qsTr("Sign message")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: !Globals.isViewOnlyMode && (Globals.isEthereumLike || Globals.isCardano || Globals.isBitcoin || Globals.isSolana)
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        if (moreButton._firmware() < 3001000) {
                            Globals.popupAlert({ "titleText": qsTr("ERROR"),
                                                 "bodyText": qsTr("Your firmware is too old and should be updated immediately!") })
                            return
                        }
                        var address = moreButton.parentRef.publicAddress
                        Globals.popupGeneric("signMessage", {
                            "queryAddress": address,
                            "queryString": moreButton._role("userData"),
                            "confirmCallback": function (x, retData, retType, isHex) {
                                Globals.popupPassword({
                                    "query": { "type": Globals.selectedWalletType, "address": address, "hint": qsTr("Wallet password:") },
                                    "bodyText": qsTr("To sign message with this wallet you will need to enter its password."),
                                    "titleText": qsTr("Sign message"),
                                    "sequenced": true,
                                    "confirmCallback": function (password) {
                                        Handlers.unclosableSetDataPopup = moreButton._deviceNotice(
                                                    qsTr("Please enter the Wallet PIN on your Kettara to sign the data."))
                                        Handlers.handleDataSignHere = true
                                        var bytes = KtApplication.stringToArray(retData, isHex ? KtInfo.TET_Hex : KtInfo.TET_Utf8)
                                        KtWallets.signData(Globals.selectedWalletType, bytes, moreButton.parentRef.publicAddress,
                                                           password, retType)
                                        KtApplication.wipe(password)
                                        password = ""
                                    }
                                })
                            }
                        })
                    }
                }

                // 14
                MoreButtonMenuButton {
                    objectName: "revealPrivateKey"
                    text: qsTr("Reveal private key")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: AppSettings.advancedMode && moreButton._firmware() > 1003001 && !Globals.isViewOnlyMode
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: moreButton.revealPrivateKey(moreButton.parentRef.publicAddress)
                }

                // 15
                MoreButtonMenuButton {
                    id: verifyWallet
                    objectName: "verifyWallet"
                    text: qsTr("Verify wallet")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: moreButton._firmware() > 1003001 && !Globals.isViewOnlyMode

                    property var internalUnclosablePopup: null
                    property var verifyErrorCode
                    // The wallet of the outstanding check, which its answer has to name.
                    property int _checkType: -1
                    property string _checkAddress: ""

                    function verifyPassword(address, _userData, pubAddr) {
                        Globals.popupPassword({
                            "query": { "type": Globals.selectedWalletType, "address": address, "userData": _userData,
                                       "hint": qsTr("Wallet password: ") },
                            "bodyText": qsTr("Enter the password to verify that the wallet password and pin are correct.<br>")
                                        + qsTr("Wallet address: %1<br>").arg(Globals.decorateAddress(pubAddr))
                                        + qsTr("Wallet name: %2").arg(Globals.filterHTMLUserInput(_userData)),
                            "titleText": qsTr("Verify wallet"),
                            "sequenced": true,
                            "confirmCallback": function (password) {
                                verifyWallet._checkType = Globals.selectedWalletType
                                verifyWallet._checkAddress = String(address)
                                verifyWallet.internalUnclosablePopup = moreButton._deviceNotice(
                                            qsTr("Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet."))
                                KtWallets.checkWalletPassword(Globals.selectedWalletType, address, password)
                                KtApplication.wipe(password)
                                password = ""
                            }
                        })
                    }

                    Connections {
                        target: KtWallets
                        function onPasswordChecked(err, device, walletType, address) {
                            if (!verifyWallet.internalUnclosablePopup)
                                return
                            if (Number(walletType) !== verifyWallet._checkType
                                    || String(address).toLowerCase() !== verifyWallet._checkAddress.toLowerCase())
                                return
                            verifyWallet.verifyErrorCode = err
                            var notice = verifyWallet.internalUnclosablePopup
                            verifyWallet.internalUnclosablePopup = null
                            notice.hide(function () {
                                if (Number(verifyWallet.verifyErrorCode) === KtInfo.EC_NO_ERROR)
                                    Globals.popupAlert({ "titleText": qsTr("SUCCESS"),
                                                         "bodyText": qsTr("Both the wallet PIN and wallet Password are correct.") })
                                else
                                    Globals.popupAlert({ "titleText": qsTr("ERROR"),
                                                         "bodyText": Globals.parseError(verifyWallet.verifyErrorCode, "onPasswordChecked") })
                            }, true)
                        }
                    }

                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        verifyWallet.verifyPassword(moreButton.parentRef.publicAddress, moreButton._role("userData"),
                                                    moreButton._role("displayName"))
                    }
                }

                // 16
                MoreButtonMenuButton {
                    id: detectTokens
                    objectName: "detectTokens"
                    text: qsTr("Detect tokens")
                    leftOffset: moreButton.leftMargin
                    bgColorHover: moreButton.backColorHover
                    visible: AppSettings.advancedMode && !Globals.isViewOnlyMode
                             && moreButton.isAutoDetectEnabled(Globals.selectedWalletParentWalletType)

                    // True during this menu's call of the search.
                    property bool _calling: false

                    function _finish(found) {
                        moreButton.searchingForTokens = false
                        if (!found || found.length === 0) {
                            Globals.popupAlert({ "titleText": qsTr("Custom token definitions"),
                                                 "bodyText": qsTr("No new custom token definitions were found for this wallet.") })
                            return
                        }
                        var tokenNames = []
                        var unsuportedTokenNames = []
                        for (var i = 0; i < found.length; ++i) {
                            if (found[i].supported)
                                tokenNames.push(found[i])
                            else
                                unsuportedTokenNames.push(found[i])
                        }
                        Globals.popupGeneric("addMissingTokens", { "sequenced": false,
                                                                   "query": { "tokenNames": tokenNames,
                                                                              "unsuportedTokenNames": unsuportedTokenNames } })
                    }

                    Connections {
                        target: KtCurrencies
                        function onMissingTokensChanged() {
                            if (moreButton.searchingForTokens)
                                detectTokens._finish(KtCurrencies.missingTokens)
                        }
                        // The currency model refuses this menu's search during the call (no token types, or
                        // nothing to search): it ends with nothing found rather than waiting for a result that
                        // would be another search's.
                        function onTokenSearchFilled(err, parentType) {
                            if (!moreButton.searchingForTokens || !detectTokens._calling)
                                return
                            if (Number(err) !== KtInfo.EC_CONDITIONS_NOT_SATISFIED && Number(err) !== KtInfo.EC_REFERENCED_DATA_NOT_FOUND)
                                return
                            detectTokens._finish([])
                        }
                    }

                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        var wallet = Globals.findWallet(Globals.selectedWalletParentWalletType, moreButton.parentRef.publicAddress)
                        if (wallet === -1)
                            return
                        var addresses = []
                        var all = wallet.allAddresses
                        for (var i = 0; all && i < all.length; ++i) {
                            if (all[i].address !== undefined && all[i].address !== "")
                                addresses.push(all[i].address)
                        }
                        moreButton.searchingForTokens = true
                        detectTokens._calling = true
                        KtCurrencies.findMissingTokens(Globals.selectedWalletParentWalletType, addresses)
                        detectTokens._calling = false
                    }
                }

                // 17
                MoreButtonMenuButton {
                    id: eraseWallet
                    objectName: "eraseWallet"
                    text: qsTr("Erase wallet")
                    leftOffset: subMenu.leftOffset
                    bgColorHover: Colors.menuMouseHover
                    visible: Globals.selectedWalletParentWalletType == Globals.selectedWalletType && !Globals.isViewOnlyMode
                    onMouseOver: subMenu.closeSubMenu()
                    onActivated: {
                        moreButton.closeMenu()
                        var address = moreButton.parentRef.publicAddress
                        moreButton.parentRef.erasing(address)
                        var query = { "type": Globals.selectedWalletType, "address": address }
                        var name = moreButton._role("userData")
                        var block = "<br><br><font color=red>" + Globals.decorateAddress(moreButton._role("displayName")) + "<br>"
                                + (name !== "" ? "(" + Globals.filterHTMLUserInput(name) + ")" : "") + "</font><br><br>"
                        var closing = qsTr(" THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!")
                        var next = function () {
                            Globals.popupConfirm({
                                "query": query,
                                "titleText": qsTr("Confirm"),
                                "timedConfirm": true,
                                "bodyText": qsTr("ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?") + block + closing,
                                "confirmCallback": function () {
                                    Globals.popupPassword({
                                        "query": { "type": Globals.selectedWalletType, "address": address, "hint": qsTr("Wallet password:") },
                                        "bodyText": qsTr("To erase this wallet you will need to enter its password"),
                                        "titleText": qsTr("ERASE WALLET"),
                                        "sequenced": true,
                                        "confirmCallback": function (password) {
                                            Handlers.unclosableSetDataPopup = moreButton._deviceNotice(
                                                        qsTr("Please enter the Wallet PIN on your Kettara to erase the wallet."))
                                            KtWallets.removeWallet(Globals.selectedWalletType, address, password)
                                            KtApplication.wipe(password)
                                            password = ""
                                        }
                                    })
                                }
                            })
                        }
                        var currency = Globals.findCurrency(Globals.selectedWalletParentWalletType)
                        if (currency.type === -1 || !currency.availableCustomTypes)
                            return
                        if (currency.availableCustomTypes.length > 0) {
                            Globals.popupConfirm({
                                "query": query,
                                "titleText": qsTr("Confirm"),
                                "timedConfirm": true,
                                "bodyText": qsTr("DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:")
                                            .arg(Globals.selectedWalletParentWalletTicker) + block + closing,
                                "confirmCallback": next
                            })
                            return
                        }
                        next()
                    }
                }
            }
        }
    }
}
