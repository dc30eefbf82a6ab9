import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// One Cardano stake pool (popup id "stakePoolDetails"): name, description, identifier, hash and
// ticker, costs, margin, saturation, stake and pledge, the date of a retiring pool, and, when opened
// for a staked wallet, that wallet with its rewards and its next pool. Opened from the stake-pool list
// it offers Delegate, which hands the pool to the send dialog ("send2"), at once for the wallet the
// list was opened for or after the wallet picker ("walletSelect"). Pool texts come from the chain and
// anyone can write them: they are shown as plain text, and as escaped Markdown in tooltips.
KtPopup {
    id: root

    property var name: query.name
    property var hash: query.hash
    // The pool identifier (the query member "id", which a property cannot be named).
    property var poolId: query.id
    property var description: query.description
    property var ticker: query.ticker
    property var fixedCost: query.fixedCost
    property var margin: query.margin
    property var pledge: query.pledge
    property var activeStake: query.activeStake
    property var saturationLevel: query.saturationLevel
    property var stakeReward: query.stakeReward
    property var retirementAnnounced: query.retirementAnnounced
    property var retirementEffective: query.retirementEffective
    property var retirementAnnouncedTime: query.retirementAnnouncedTime
    property var retirementEffectiveTime: query.retirementEffectiveTime
    property var retirementAnnouncedLocalTime: retirementAnnouncedTime ? retirementAnnouncedTime.toLocaleString() : "N/A"
    property var retirementEffectiveLocalTime: retirementEffectiveTime ? retirementEffectiveTime.toLocaleString() : "N/A"
    property var curEpoch: Globals.selectedCurencyStakePoolEpoch
    property color textColor: Colors.white
    property string statusText: ""
    property var walletID: query.walletID ? query.walletID : "N/A"
    property bool isWalletSelected: !!query.isWalletSelected || !!Globals.isWalletSelected
    property real bottomMargin: 0
    property real topMargin: -5
    property real tabMargin: 10
    property var registered: query.registered
    property var curDelegatedEpoch: query.curDelegatedEpoch
    property var nextDelegatedEpoch: query.nextDelegatedEpoch
    property var curDelegatedPoolHash: Globals.decorateAddress(query.curDelegatedPoolHash)
    property var nextDelegatedPoolHash: Globals.decorateAddress(query.nextDelegatedPoolHash)
    property bool showDelaegateButton: query.showDelaegateButton ? true : false
    property string walletName: query.walletName ? query.walletName : ""

    // The pool status: "none", "retired" or "retiring"; the state the status rules set last.
    property string poolStatus: "none"
    // Set by the status rules of this pool: a retired or retiring pool cannot be delegated to.
    property bool statusDisabled: false
    property var status: root.statusRules(retirementEffective, retirementAnnounced, curEpoch)

    readonly property bool retiring: poolStatus === "retiring"
    readonly property string idText: idLabel.text
    readonly property string nameText: nameLabel.text

    popupWidth: 1100

    Component.onCompleted: Globals.popupAvailable("stakePoolDetails", root)

    // The bindings on the query follow it; the wallet-selection state is taken again at each opening.
    function beforeShow() {
        root.isWalletSelected = Qt.binding(function () { return !!root.query.isWalletSelected || !!Globals.isWalletSelected })
        root.statusRules(root.retirementEffective, root.retirementAnnounced, root.curEpoch)
        return true
    }

    // The status of the pool by its retirement epoch against the current epoch (a missing epoch counts
    // as 0); a pool whose retirement was not announced has none.
    function statusRules(effective, announced, epoch) {
        var current = epoch === null ? 0 : epoch
        var disabled = false
        if (effective <= current && effective !== 0 && effective !== undefined && effective !== null) {
            root.statusText = qsTr("RETIRED")
            root.textColor = Colors.red
            root.poolStatus = "retired"
            disabled = true
        } else if (effective > current) {
            root.statusText = qsTr("RETIRING")
            root.textColor = Colors.yellow
            root.poolStatus = "retiring"
            disabled = true
        }
        if (announced === 0) {
            root.statusText = ""
            root.textColor = Colors.menuMouseHover
            root.poolStatus = "none"
        }
        root.statusDisabled = disabled
        return disabled
    }

    function percentText(value) {
        if (value === undefined || value === null || value === "" || isNaN(Number(value)))
            return "N/A"
        return String(Number(value) / 1000) + "%"
    }

    // The row of KtWallets of the selected type whose display name is the given one, or undefined.
    function walletRow(displayName) {
        return Globals.findRowIndexByMatchingArray(KtWallets, ["walletType", "displayName"],
                                                   [Globals.selectedWalletType, displayName])
    }

    function extraOf(row) {
        var x = KtWallets.dataFromRow(row, "extraBalances")
        return x ? x : {}
    }

    // The opening check of a wallet chosen before the list was shown: already delegated to this pool.
    function openingCheck() {
        delegateButton.disabledTooltip = ""
        delegateButton.checkDisabled = false
        if (!root.isWalletSelected)
            return
        var row = root.walletRow(root.query.walletAddress)
        if (row !== undefined && root.extraOf(row).nextDelegatedPoolHash === root.hash) {
            delegateButton.checkDisabled = true
            delegateButton.disabledTooltip = qsTr("This wallet is already delegated to this pool!")
        }
    }

    function sendConfig(walletAddress, destination, displayAddress, userName, queryAddress, publicDisplay) {
        return {
            "query": {
                "reason": "Delegating",
                "delegating": true,
                "delegatingAction": "delegating",
                "poolID": root.idText,
                "selectedPoolName": root.nameText,
                "poolName": root.nameText,
                "PoolHash": root.hash,
                "queryAmount": delegateButton.currentBalance.stringMultiplied,
                "walletDesc": userName,
                "userData": userName,
                "walletName": userName,
                "walletAddress": walletAddress,
                "destinationAddress": destination,
                "queryDisplayAddress": displayAddress
            },
            "queryAddress": queryAddress,
            "queryAmount": delegateButton.currentBalance.stringMultiplied,
            "queryDisplayAddress": publicDisplay
        }
    }

    // The wallet picker's answer: the chosen wallet goes on to the send dialog unless it is busy
    // delegating or already delegated to this pool, which an alert says at once.
    function walletChosen(selectedAddress, queryAddress, selectedWalletName) {
        var idx = KtWallets.findAddress(Globals.selectedWalletType, selectedAddress)
        if (idx === -1)
            return
        delegateButton.currentBalance.number = KtWallets.dataFromRow(idx, "availableAmount")
        var x = root.extraOf(idx)
        var refusal = ""
        if (x.delegationBusy === true)
            refusal = qsTr("This wallet is currently busy delegating! Please try again later!")
        else if (x.nextDelegatedPoolHash === root.hash)
            refusal = qsTr("This wallet is already delegated to selected pool!")
        if (refusal !== "") {
            Globals.popupAlert({ "titleText": qsTr("ERROR"), "bodyText": refusal })
            return
        }
        Globals.popupGeneric("send2", root.sendConfig(selectedAddress, queryAddress, queryAddress, selectedWalletName,
                                                      queryAddress, selectedAddress))
    }

    function delegate() {
        var walletAddress = root.query.walletAddress
        var row = root.walletRow(walletAddress)
        var publicAddress = ""
        var userName = ""
        if (row !== undefined) {
            delegateButton.currentBalance.number = KtWallets.dataFromRow(row, "availableAmount")
            publicAddress = KtWallets.dataFromRow(row, "publicAddress")
            userName = KtWallets.dataFromRow(row, "userData")
        }
        root.hide(function () {
            if (Globals.isWalletSelected) {
                if (row === undefined)
                    return
                Globals.popupGeneric("send2", root.sendConfig(walletAddress, walletAddress, publicAddress, userName,
                                                              publicAddress, publicAddress))
            } else {
                Globals.popupGeneric("walletSelect", {
                    "query": { "walletType": Globals.selectedWalletType, "walletAddress": "" },
                    "confirmCallback": root.walletChosen
                })
            }
        }, true)
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        titleText: root.statusText !== "" ? root.statusText + " " + qsTr("Stake pool details") : qsTr("Stake pool details")
        inverted: root.inverted
        normalColor: root.textColor
    }

    // The pool information between title and footer. The three values under the tab groups are
    // assigned by the tabs, not bound: each keeps what its tab set at the last click.
    RowLayout {
        id: grid
        objectName: "grid"
        anchors.top: title.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 0

        KtValueCrypto {
            id: fixedCostKtValue
            number64: root.fixedCost ? root.fixedCost : 0
            multiplier: Globals.selectedWalletMultiplier
            decimals: Math.min(8, multPlaces)
            trim: true
        }
        KtValueCrypto {
            id: activestakeKtValue
            number64: root.activeStake ? root.activeStake : 0
            multiplier: Globals.selectedWalletMultiplier
            decimals: 2
            trim: true
        }
        KtValueCrypto {
            id: pledgeKtValue
            number64: root.pledge ? root.pledge : 0
            multiplier: Globals.selectedWalletMultiplier
            decimals: 2
            trim: true
        }
        KtValueCrypto {
            id: rewardKtValue
            number: root.stakeReward ? root.stakeReward : Globals.zero.number
            multiplier: Globals.selectedWalletMultiplier
            decimals: Math.min(8, multPlaces)
            trim: true
        }

        ColumnLayout {
            id: secondCol
            objectName: "secondCol"
            Layout.preferredWidth: grid.width
            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
            spacing: 0

            VorevOvov {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin + 2
                text: qsTr("Name")
                color: Colors.buttonDarkText
                textFormat: Text.PlainText
            }
            VorevOvov {
                id: nameLabel
                objectName: "nameLabel"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 600
                Layout.topMargin: root.topMargin
                Layout.bottomMargin: root.bottomMargin
                horizontalAlignment: Text.AlignHCenter
                clip: true
                text: root.name ? String(root.name) : "N/A"
                textFormat: Text.PlainText
                font.weight: Font.ExtraBold
                color: Colors.white

                MouseArea {
                    id: mouseAreaName
                    objectName: "mouseAreaName"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }
                KtTooltip {
                    objectName: "nameTooltip"
                    anchorTo: nameLabel
                    direction: topDirection
                    showCondition: mouseAreaName.containsMouse && root.name !== "N/A"
                    context: root.name ? Globals.escapedMarkdown(String(root.name)) : ""
                }
            }

            VorevOvov {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                text: qsTr("Description")
                color: Colors.buttonDarkText
                textFormat: Text.PlainText
            }
            VorevOvov {
                id: descriptionText
                objectName: "descriptionText"
                readonly property string shortened: Globals.limitLength(root.description ? String(root.description) : "", 100, "end")
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 800
                Layout.topMargin: root.topMargin
                Layout.bottomMargin: root.bottomMargin
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideNone
                text: shortened !== "" ? shortened : "N/A"
                textFormat: Text.PlainText
                font.weight: Font.ExtraBold
                color: Colors.white

                MouseArea {
                    id: mouseArea
                    objectName: "mouseAreaDescription"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }
                KtTooltip {
                    objectName: "descriptionTooltip"
                    anchorTo: descriptionText
                    direction: topDirection
                    showCondition: mouseArea.containsMouse && root.description !== "N/A"
                    context: root.description ? Globals.escapedMarkdown(String(root.description)) : ""
                }
            }

            PopupTabControl {
                id: poolIDtab
                objectName: "poolIDtab"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                Layout.bottomMargin: root.tabMargin
                tabBgColor: Colors.bg
                animationEnabled: false
                onVisibleChanged: {
                    if (visible)
                        idLabelTab.clicked()
                }

                TabControlRoundedButton {
                    id: idLabelTab
                    objectName: "idLabelTab"
                    text: qsTr("ID")
                    tooltip: qsTr("Show stake pool ID")
                    setZ: 30
                    margin: 0
                    onClicked: {
                        randomItem.text = root.poolId !== undefined && root.poolId !== null ? String(root.poolId) : ""
                        poolIDtab.selected(0)
                    }
                }
                TabControlRoundedButton {
                    id: hashLabel
                    objectName: "hashLabel"
                    text: qsTr("Hash")
                    tooltip: qsTr("Show stake pool hash")
                    setZ: 20
                    onClicked: {
                        randomItem.text = root.hash !== undefined && root.hash !== null ? String(root.hash) : ""
                        poolIDtab.selected(1)
                    }
                }
                TabControlRoundedButton {
                    id: tickerTab
                    objectName: "tickerTab"
                    text: qsTr("Ticker")
                    tooltip: ""
                    setZ: 10
                    onClicked: {
                        randomItem.text = root.ticker !== undefined && root.ticker !== null ? String(root.ticker) : ""
                        poolIDtab.selected(2)
                    }
                }
            }

            VorevOvov {
                id: randomItem
                objectName: "randomItem"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: root.topMargin
                Layout.bottomMargin: root.bottomMargin
                text: ""
                textFormat: Text.PlainText
                font.weight: Font.ExtraBold
                color: Colors.white

                MouseArea {
                    id: copyText
                    objectName: "copyText"
                    property bool copiedIsLastAction: false
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        copiedIsLastAction = true
                        KtApplication.clipboard = randomItem.text
                    }
                }
                KtTooltip {
                    id: copyTooltip
                    objectName: "copyTooltip"
                    anchorTo: randomItem
                    direction: topDirection
                    showCondition: copyText.containsMouse
                    context: copyText.copiedIsLastAction ? qsTr("Copied!") : qsTr("Click here to copy value to clipboard")
                    onShowConditionChanged: {
                        if (showCondition)
                            copyText.copiedIsLastAction = false
                    }
                }
            }

            VorevOvov {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                text: qsTr("Fixed Cost")
                color: Colors.buttonDarkText
                textFormat: Text.PlainText
            }
            VorevOvov {
                objectName: "fixedCostText"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: root.topMargin
                Layout.bottomMargin: root.bottomMargin
                text: fixedCostKtValue.string + " " + Globals.selectedWalletTicker
                textFormat: Text.PlainText
                font.weight: Font.ExtraBold
                color: Colors.white
            }

            VorevOvov {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                text: qsTr("Margin")
                color: Colors.buttonDarkText
                textFormat: Text.PlainText
            }
            VorevOvov {
                objectName: "marginText"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: root.topMargin
                Layout.bottomMargin: root.bottomMargin
                text: root.percentText(root.margin)
                textFormat: Text.PlainText
                font.weight: Font.ExtraBold
                color: Colors.white
            }

            PopupTabControl {
                id: secundTab
                objectName: "secundTab"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                Layout.bottomMargin: root.tabMargin
                tabBgColor: Colors.bg
                animationEnabled: false
                onVisibleChanged: {
                    if (visible)
                        saturationTab.clicked()
                }

                TabControlRoundedButton {
                    id: saturationTab
                    objectName: "saturationTab"
                    text: qsTr("Saturation")
                    tooltip: qsTr("Saturation")
                    setZ: 30
                    margin: 0
                    onClicked: {
                        randomItem2.text = root.percentText(root.saturationLevel)
                        secundTab.selected(0)
                    }
                }
                TabControlRoundedButton {
                    id: activeStakeTab
                    objectName: "activeStakeTab"
                    text: qsTr("Active Stake")
                    tooltip: qsTr("The stake that is currently used by the pool. The state was snapshotted in the previous epoch.")
                    setZ: 20
                    onClicked: {
                        randomItem2.text = activestakeKtValue.string + " " + Globals.selectedWalletTicker
                        secundTab.selected(1)
                    }
                }
                TabControlRoundedButton {
                    id: pledgeTab
                    objectName: "pledgeTab"
                    text: qsTr("Pledge")
                    tooltip: qsTr("Pledge")
                    setZ: 10
                    onClicked: {
                        randomItem2.text = pledgeKtValue.string + " " + Globals.selectedWalletTicker
                        secundTab.selected(2)
                    }
                }
            }

            VorevOvov {
                id: randomItem2
                objectName: "randomItem2"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: root.topMargin
                text: ""
                textFormat: Text.PlainText
                font.weight: Font.ExtraBold
                color: Colors.white
            }

            VorevOvov {
                objectName: "retiringLabel"
                visible: root.retiring
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 2 * Globals.popUpBlockMargin
                text: qsTr("Retiring date")
                color: Colors.buttonDarkText
                textFormat: Text.PlainText
            }
            VorevOvov {
                id: retDate
                objectName: "retDate"
                visible: root.retiring
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: root.topMargin
                Layout.bottomMargin: 20
                text: root.retirementEffectiveLocalTime
                textFormat: Text.PlainText
                font.weight: Font.ExtraBold
                color: Colors.white

                MouseArea {
                    id: retDateMmouseArea
                    objectName: "retDateMmouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }
                KtTooltip {
                    id: retDateToolTip
                    objectName: "retDateToolTip"
                    anchorTo: retDate
                    direction: topDirection
                    showCondition: retDateMmouseArea.containsMouse
                    // A line each: a Markdown hard break, as the tooltip's Markdown joins plain line breaks.
                    context: Globals.escapedMarkdown(qsTr("Retirement was announced on %1\nRetirement will be effective on %2")
                                                     .arg(root.retirementAnnouncedLocalTime).arg(retDate.text)).split("\n").join("  \n")
                }
            }

            Rectangle {
                id: seperator
                objectName: "walletSeperator"
                visible: root.walletID !== "N/A"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: root.retiring ? 0 : 20
                Layout.bottomMargin: 0
                Layout.preferredWidth: title.width
                Layout.preferredHeight: 1
                color: Colors.popupSeperatorColor
            }

            VorevOvov {
                id: titleWallet
                objectName: "titleWallet"
                visible: root.walletID !== "N/A"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                Layout.bottomMargin: 0
                text: qsTr("Delegated wallet")
                pixelSize: 20
                color: Colors.menuMouseHover
                textFormat: Text.PlainText
            }

            PopupTabControl {
                id: walletTab
                objectName: "walletTab"
                visible: root.walletID !== "N/A"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                Layout.bottomMargin: root.tabMargin
                tabBgColor: Colors.transparent
                animationEnabled: false
                onVisibleChanged: {
                    if (visible)
                        walletIDTab.clicked()
                }

                TabControlRoundedButton {
                    id: walletIDTab
                    objectName: "walletIDTab"
                    property string shortWalletID: Globals.limitLength(String(root.walletID))
                    text: qsTr("Wallet ID")
                    tooltip: qsTr("Wallet ID")
                    setZ: 30
                    margin: 0
                    onClicked: {
                        randomItem3.text = shortWalletID !== "" ? shortWalletID : "N/A"
                        randomItem3ToolTip.context = String(root.walletID)
                        walletTab.selected(0)
                    }
                }
                TabControlRoundedButton {
                    id: stakeRewardsTab
                    objectName: "stakeRewardsTab"
                    text: qsTr("Stake rewards")
                    tooltip: qsTr("Stake rewards")
                    setZ: 20
                    onClicked: {
                        randomItem3.text = rewardKtValue.string + " " + Globals.selectedWalletTicker
                        randomItem3ToolTip.context = ""
                        walletTab.selected(1)
                    }
                }
                TabControlRoundedButton {
                    id: nexcDelegatedTab
                    objectName: "nexcDelegatedTab"
                    text: qsTr("Next delegated")
                    tooltip: qsTr("Next delegated pool ID")
                    setZ: 10
                    onClicked: {
                        var next = root.query.nextDelegatedPoolID
                        randomItem3.text = next ? String(next) : "N/A"
                        randomItem3ToolTip.context = ""
                        walletTab.selected(2)
                    }
                }
            }

            VorevOvov {
                id: randomItem3
                objectName: "randomItem3"
                visible: root.walletID !== "N/A"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 200
                Layout.topMargin: root.topMargin
                horizontalAlignment: Text.AlignHCenter
                text: ""
                textFormat: Text.PlainText
                font.weight: Font.ExtraBold
                color: Colors.white

                MouseArea {
                    id: walledIDItemmouseArea
                    objectName: "walledIDItemmouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }
                KtTooltip {
                    id: randomItem3ToolTip
                    objectName: "randomItem3ToolTip"
                    anchorTo: randomItem3
                    direction: topDirection
                    showCondition: walledIDItemmouseArea.containsMouse && root.walletID !== "N/A"
                    context: ""
                }
            }
        }
    }

    VorevOvov {
        id: idLabel
        objectName: "idLabel"
        visible: false
        text: root.poolId !== undefined && root.poolId !== null ? String(root.poolId) : ""
    }

    PopupFooter {
        id: formButtons
        popupRoot: root
        anchors.top: grid.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50

        Item {
            id: debugButtonsContainer
            objectName: "debugButtonsContainer"
            visible: root.query.delegate !== false
            width: childrenRect.width
            height: childrenRect.height

            PopupStandardButton {
                id: delegateButton
                objectName: "delegateButton"

                property bool checkDisabled: false
                property alias currentBalance: currentBalanceValue

                btnText: qsTr("Delegate")
                iconText: ""
                z: 2
                enabled: root.statusText === "" && root.query.delegate !== false
                btnDisabled: root.statusDisabled || checkDisabled
                disabledTooltip: ""

                onVisibleChanged: {
                    if (visible) {
                        root.openingCheck()
                    } else {
                        checkDisabled = false
                        root.isWalletSelected = false
                    }
                }
                onClicked: root.delegate()

                KtValue {
                    id: currentBalanceValue
                    number: Globals.zero.number
                    multiplier: Globals.selectedWalletMultiplier
                }
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                btnText: qsTr("Cancel")
                iconText: ""
                underlapTarget: delegateButton
                z: 1
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                onClicked: root.actionCancel()
            }
        }

        Item {
            id: okButtonContainer
            objectName: "okButtonContainer"
            visible: root.query.delegate === false
            width: childrenRect.width
            height: childrenRect.height

            PopupStandardButton {
                id: ok
                objectName: "okButton"
                btnText: qsTr("OK")
                iconText: ""
                z: 2
                onClicked: root.actionCancel()
            }
        }
    }
}
