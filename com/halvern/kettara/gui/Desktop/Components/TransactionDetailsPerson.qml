import QtQuick
import com.halvern.kettara
import "../../Common/transactionRules.js" as TransactionRules

// One party of a transaction in the transaction details: a large status icon with the party's role
// under it, and a box with the wallet label, the address with its copy action, the name the address
// resolves to and, for an exchange, that leg's transaction ID. The sending party's panel
// (isOrangeBox) is drawn in the sender colour and shows no status.
//
// The host provides trxSent (the user sent the transaction) and delegating (a staking record) by
// name in the scope the panel is created in.
Item {
    id: root

    enum DestinationTypeE {
        Person = 0,
        Pool = 1
    }

    property bool isOutside: false
    property bool isOrangeBox: false
    property string address: ""
    property string exchangeCurrency: ""
    property string userData: ""
    property real maxRadius: avatarRectangle.radius + descriptionBox.radius
    property color selectedColor: isOrangeBox ? Colors.yellow : Colors.white
    property alias descriptionHeight: descriptionBox.height
    property alias descriptionImplicitHeight: descriptionBox.calculatedHeight
    property int destType: TransactionDetailsPerson.DestinationTypeE.Person
    property alias domain: domainTitle.text
    property string statusToolTip: ""
    property bool isExchange: false
    required property var query
    property bool failedTrans: {
        if (!root.isExchange)
            return root.query.status == KtInfo.TS_Rejected
        var state = root._exchangeStatus()
        return state == KtInfo.ETS_Failed || state == KtInfo.ETS_Expired
    }
    property bool pendingTrans: {
        if (!root.isExchange)
            return root.query.status == KtInfo.TS_Pending
        var state = root._exchangeStatus()
        return state == KtInfo.ETS_Confirming || state == KtInfo.ETS_Exchanging
                || state == KtInfo.ETS_Waiting || state == KtInfo.ETS_Sending
    }

    // A name that arrived for the address stands on the domain line until one of the line's inputs
    // changes; then the line is computed again.
    property bool _answered: false
    readonly property var _domainInputs: [address, isOutside, visible, delegating, AppSettings.addressDomainLookup,
                                          Globals.selectedWalletType]

    on_DomainInputsChanged: {
        if (!root._answered)
            return
        root._answered = false
        domainTitle.text = Qt.binding(function() { return root.resolveAddress(root.address, root.isOutside) })
    }

    readonly property string _copyPrompt: qsTr("COPY ADDRESS")
    readonly property string _flaggedAddress: Globals.flaggedAddresses && Globals.flaggedAddresses.length > 0
                                              ? String(Globals.flaggedAddresses[0]) : ""

    function _exchangeStatus() {
        var info = root.query.exchangeInfo
        return info === undefined || info === null ? undefined : info.status
    }

    function showIcon() {
        if (root.query.status == KtInfo.TS_Finished && !root.isOrangeBox) {
            root.statusToolTip = qsTr("Confirmed transaction")
            return "image://icons/cudekOK#" + String(root.selectedColor)
        }
        var course = TransactionRules.sendCourse(root.query.extraInfo)
        if (root.failedTrans && !root.isOrangeBox) {
            root.statusToolTip = course === "notSent" ? qsTr("Not sent: the network does not have this transaction, so nothing was paid")
                               : TransactionRules.isReplaced(root.query.extraInfo)
                    ? qsTr("Replaced by another transaction of the same nonce: nothing was paid") : qsTr("Rejected transaction")
            return "image://icons/cudekfailed#" + String(Colors.red)
        }
        if (root.pendingTrans && !root.isOrangeBox) {
            var gap = TransactionRules.waitsForNonce(root.query.extraInfo)
            root.statusToolTip = course === "unanswered"
                    ? qsTr("Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells")
                    : gap >= 0 ? qsTr("Waits for nonce %1 of this account, which the network does not have: the next send takes it").arg(gap)
                               : qsTr("Pending transaction")
            return "image://icons/cudekpending#" + String(Colors.yellow)
        }
        root.statusToolTip = ""
        return "image://icons/cudek#" + String(root.selectedColor)
    }

    // The name an address resolves to. A foreign address is looked up and its name arrives later
    // (addressResolved); an own wallet's names come from the wallet list.
    function resolveAddress(addr, isOutside) {
        if (!root.visible || delegating || !addr)
            return ""
        var bare = String(addr)
        if (bare.indexOf("0x") === 0)
            bare = bare.substring(2)
        if (AppSettings.addressDomainLookup !== true)
            return ""
        if (isOutside) {
            KtWallets.resolveAddress(Globals.selectedWalletType, bare)
            return ""
        }
        var wallet = Globals.findWallet(Globals.selectedWalletType, bare)
        if (wallet === -1 || !wallet || !wallet.domainName || wallet.domainName.length === 0)
            return ""
        return Globals.limitLength(String(wallet.domainName[0].name), 50, "middle")
    }

    // Puts the address on the clipboard in its display form; the flagged address only after the
    // user confirmed the warning, and with it. An empty address copies nothing, and says nothing
    // was copied by keeping the prompt.
    function _copyAddress(tooltip) {
        if (root.address === "")
            return
        tooltip.context = qsTr("COPIED!")
        var shown = Globals.decorateAddress(root.address)
        if (root._flaggedAddress !== "" && root.address === root._flaggedAddress) {
            Globals.popupConfirm({
                "titleText": qsTr("WARNING"),
                "bodyText": qsTr("You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!"),
                "timedConfirm": true,
                "confirmCallback": function() {
                    KtApplication.clipboard = qsTr("THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: ") + shown
                }
            })
            return
        }
        KtApplication.clipboard = shown
    }

    width: descriptionBox.width
    height: avatarRectangle.height + descriptionBox.height - maxRadius

    Rectangle {
        id: avatarRectangle
        width: icon.width + 2 * root.maxRadius
        height: icon.height + whoIsIt.height + 45
        radius: 20
        color: Colors.transparent
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 40
        z: 1

        Image {
            id: icon
            anchors.top: parent.top
            anchors.topMargin: 15
            anchors.horizontalCenter: parent.horizontalCenter
            sourceSize.width: 178
            sourceSize.height: 193
            width: 178
            height: 193
            source: root.showIcon()

            MouseArea {
                id: iconMa
                anchors.fill: parent
                hoverEnabled: true
                enabled: root.statusToolTip !== ""
                cursorShape: Qt.PointingHandCursor
            }

            KtTooltip {
                anchorTo: icon
                direction: topDirection
                context: root.statusToolTip
                showCondition: iconMa.containsMouse
            }
        }

        MonteMedium {
            id: whoIsIt

            function returnColor() {
                if (root.failedTrans && !root.isOrangeBox)
                    return Colors.red
                if (root.pendingTrans && !root.isOrangeBox)
                    return Colors.yellow
                return root.selectedColor
            }

            anchors.top: icon.bottom
            anchors.topMargin: 4
            width: avatarRectangle.width
            horizontalAlignment: Text.AlignHCenter
            pixelSize: 20
            color: returnColor()
            text: {
                if (root.exchangeCurrency !== "")
                    return root.exchangeCurrency
                if (root.query.transactionType == KtInfo.TT_Unknown && root.isOutside)
                    return "Contract"
                if (root.isOutside)
                    return root.isOrangeBox ? qsTr("Sender") : qsTr("Recipient")
                if (root.destType === TransactionDetailsPerson.DestinationTypeE.Pool)
                    return qsTr("Pool")
                return qsTr("You")
            }
        }

        Connections {
            target: KtWallets
            function onAddressResolved(err, walletType, address, resolved) {
                if (err != KtInfo.EC_NO_ERROR || !resolved || resolved.length === 0)
                    return
                if (Globals.decorateAddress(address) !== root.address)
                    return
                root._answered = true
                root.domain = Globals.limitLength(String(resolved[0].name), 50, "middle")
            }
        }
    }

    Rectangle {
        id: descriptionBox

        property real marginBetween: 13
        property real calculatedHeight: column.height + root.maxRadius + 3 * marginBetween

        width: avatarRectangle.width
        height: calculatedHeight
        radius: 30
        color: Colors.transparent
        border.width: 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: avatarRectangle.bottom
        anchors.topMargin: -root.maxRadius

        Item {
            id: centerer
            width: descriptionBox.width - root.maxRadius
            height: descriptionBox.height
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter

            Column {
                id: column
                width: centerer.width
                spacing: 10
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 25

                MonteMedium {
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    pixelSize: 12
                    color: Colors.white
                    text: root.query.transactionType == KtInfo.TT_Unknown && !root.isOrangeBox
                          ? qsTr("Contract address") : root.userData
                }

                Row {
                    id: line3
                    spacing: 5
                    anchors.horizontalCenter: parent.horizontalCenter

                    Image {
                        id: addressCopyToClipboard
                        source: "image://icons/copy#" + String(Colors.white)
                        sourceSize.width: 20
                        sourceSize.height: 20
                        width: 20
                        height: 20

                        MakeClickable {
                            id: addressCopyToClipboardMouseArea
                            target: addressCopyToClipboard
                            onClicked: root._copyAddress(addressCopyTooltip)
                            onContainsMouseChanged: addressCopyTooltip.context = root._copyPrompt
                        }

                        KtTooltip {
                            id: addressCopyTooltip
                            anchorTo: addressCopyToClipboard
                            direction: topDirection
                            context: root._copyPrompt
                            showCondition: addressCopyToClipboardMouseArea.containsMouse
                            onVisibleChanged: context = root._copyPrompt
                            onShowConditionChanged: {
                                if (showCondition)
                                    context = root._copyPrompt
                            }
                        }
                    }

                    MonteMedium {
                        id: addressText
                        text: root.address
                        pixelSize: 12
                        color: Colors.menuTextWhiteDark
                        elide: Text.ElideMiddle
                        width: Math.min(implicitWidth, column.width - addressCopyToClipboard.width - line3.spacing)

                        MakeClickable {
                            id: addressCopyToClipboardMouseArea1
                            target: addressText
                            onClicked: root._copyAddress(addressCopyTooltip1)
                            onContainsMouseChanged: addressCopyTooltip1.context = root._copyPrompt
                        }

                        KtTooltip {
                            id: addressCopyTooltip1
                            anchorTo: addressText
                            direction: topDirection
                            context: root._copyPrompt
                            showCondition: addressCopyToClipboardMouseArea1.containsMouse
                            onVisibleChanged: context = root._copyPrompt
                            onShowConditionChanged: {
                                if (showCondition)
                                    context = root._copyPrompt
                            }
                        }
                    }
                }

                MonteMedium {
                    id: domainTitle
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    pixelSize: 12
                    color: Colors.transactionIn
                    visible: AppSettings.addressDomainLookup === true && text !== ""
                    text: root.resolveAddress(root.address, root.isOutside)
                }

                TransactionDetailsTxHash {
                    id: leftHash
                    width: column.width
                    exchangeInfo: root.query.exchangeInfo
                    isRight: root.isOrangeBox
                    isTrxSent: trxSent
                    visible: root.isExchange
                }
            }
        }
    }
}
