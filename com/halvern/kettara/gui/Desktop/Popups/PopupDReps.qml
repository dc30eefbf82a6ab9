import QtQuick
import com.halvern.kettara

// One Cardano delegated representative (popup id "dReps"): identifier (a click copies it), picture,
// name, status, voting power, its stated objectives, motivations and qualifications, and deposit.
// With query.enableVoting true it offers "Delegate", which hands the delegation of a wallet's voting
// power to the send dialog ("send2"), first asking for the wallet ("walletSelect") when the opener
// gave none; with it false only "OK". The record is written by whoever registered the DRep: its texts
// stay plain text, and its picture is loaded only from an https address.
KtPopup {
    id: popup

    property string drepId: ""
    property string wallet: ""
    property string givenName: ""
    property string objectives: ""
    property string motivations: ""
    property string qualifications: ""
    property string imageUrl: ""
    property string delegatedRepresentative: ""

    readonly property bool _pictureAllowed: imageUrl.toLowerCase().indexOf("https:") === 0

    Component.onCompleted: Globals.popupAvailable("dReps", popup)

    // The column's texts: a heading, and a value line as wide as the column.
    component Heading: VorevOvov {
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Colors.buttonDarkText
        pixelSize: 13
    }

    component Value: VorevOvov {
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        color: Colors.white
        pixelSize: 15
    }

    // Before a group of lines, shown with it, so that missing texts leave even gaps.
    component Spacer: Item {
        width: 1
        height: 5
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _amount(value) {
        var number = Number(value)
        return isFinite(number) && number > 0 ? number : 0
    }

    // Run by Globals.popupGeneric after the show; a request that only queued is set up when the
    // frame shows it (beforeShow), with its own configuration. A request without an identifier
    // closes at once: nothing can be delegated from it.
    function popupInit() {
        if (popup.state !== "Shown")
            return
        popup._init()
        if (popup.drepId === "")
            popup.actionCancel()
    }

    function beforeShow() {
        popup._init()
        return popup.drepId !== ""
    }

    function _init() {
        var q = popup.query ? popup.query : {}
        popup.drepId = popup._text(q.id)
        popup.wallet = popup._text(q.walletAddress)
        popup.givenName = popup._text(q.givenName)
        popup.objectives = popup._text(q.objectives)
        popup.motivations = popup._text(q.motivations)
        popup.qualifications = popup._text(q.qualifications)
        popup.imageUrl = popup._text(q.imageUrl)
        depo.number64 = popup._amount(q.deposit)
        votePowerr.number64 = popup._amount(q.power)
        popup.delegatedRepresentative = popup._text(q.delegatedRepresentative)
        // The same address again keeps its loading state (and no status change says it).
        imageField.failed = imageField.status === Image.Error
    }

    function copyId() {
        tt.context = qsTr("Copied!")
        timer.input()
        KtApplication.clipboard = popup.drepId
    }

    function _send(queryAddress, userData, rewardAmt) {
        var query = {
            "reason": "Delegating",
            "delegating": true,
            "walletAddress": queryAddress,
            "destinationAddress": queryAddress,
            "queryAddress": queryAddress,
            "toCurrency": true,
            "delegatingAction": "dRep",
            "userData": userData,
            "walletName": userData,
            "queryDisplayAddress": popup.wallet,
            "delegatedRepresentative": popup.delegatedRepresentative,
            "delegatedRepresentativeName": popup.givenName,
            "drepId": popup.drepId
        }
        if (rewardAmt !== undefined)
            query.rewardAmt = rewardAmt
        Globals.popupGeneric("send2", {
                                 "query": query,
                                 "queryAddress": queryAddress,
                                 "queryAmount": currentBalance.stringMultiplied,
                                 "queryDisplayAddress": popup.wallet
                             })
    }

    // The wallet the picker answered with: its display address.
    function _picked(selectedAddress, queryAddress, selectedWalletName) {
        var idx = KtWallets.findAddress(Globals.selectedWalletType, queryAddress)
        if (idx === -1)
            return
        popup.wallet = queryAddress
        currentBalance.number = KtWallets.dataFromRow(idx, "availableAmount")
        var userData = KtWallets.dataFromRow(idx, "userData")
        var extraBalances = KtWallets.dataFromRow(idx, "extraBalances")
        var reward = extraBalances && extraBalances.stakeReward !== undefined && extraBalances.stakeReward !== null
                ? extraBalances.stakeReward : Globals.zero.number
        popup._send(queryAddress, userData, reward)
    }

    function _delegate() {
        if (popup.wallet === "") {
            Globals.popupGeneric("walletSelect", {
                                     "query": {
                                         "delegating": false,
                                         "returnAfterSelection": true,
                                         "from": "menuDReps",
                                         "curWasSelected": Globals.selectedWalletType != -1,
                                         "amountCanBeZero": false,
                                         "walletType": Globals.selectedWalletType
                                     },
                                     "confirmCallback": popup._picked
                                 })
            return
        }
        var idx = KtWallets.findAddress(Globals.selectedWalletType, popup.wallet)
        if (idx === -1)
            return
        currentBalance.number = KtWallets.dataFromRow(idx, "availableAmount")
        var queryAddress = KtWallets.dataFromRow(idx, "publicAddress")
        var userData = KtWallets.dataFromRow(idx, "userData")
        if (currentBalance.compare(Globals.zero.number) === 0)
            return
        popup._send(queryAddress, userData, undefined)
    }

    Item {
        visible: false

        KtValueCrypto {
            id: votePowerr
            objectName: "votePowerr"
        }

        KtValueCrypto {
            id: depo
            objectName: "depo"
        }

        KtValueCrypto {
            id: currentBalance
            objectName: "currentBalance"
        }

        Debounce {
            id: timer
            objectName: "copyTimer"
            interval: 1000
            onOutput: tt.context = qsTr("Copy ID")
        }
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        titleText: qsTr("DRep details")
        seperator: true
        inverted: popup.inverted
    }

    KtScrollView {
        id: sv
        objectName: "detailsView"
        anchors.top: title.bottom
        anchors.topMargin: 15 * Globals.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: Globals.mobileScreenPadding
        anchors.right: parent.right
        anchors.rightMargin: Globals.mobileScreenPadding
        height: 450
        clip: true
        contentHeight: detailsColumn.height
        contentWidth: availableWidth - 10

        Column {
            id: detailsColumn
            objectName: "detailsColumn"
            width: sv.contentWidth
            spacing: 5
            anchors.horizontalCenter: parent.horizontalCenter

            Heading {
                text: qsTr("ID")
            }

            Value {
                id: idTetxt
                objectName: "idTetxt"
                text: popup.drepId

                MakeClickable {
                    id: ma
                    objectName: "copyArea"
                    onClicked: popup.copyId()
                }

                KtTooltip {
                    id: tt
                    objectName: "copyTooltip"
                    anchorTo: idTetxt
                    direction: topDirection
                    showCondition: ma.containsMouse
                    context: qsTr("Copy ID")
                }
            }

            Spacer {
                visible: imageField.visible
            }

            Image {
                id: imageField
                objectName: "imageField"

                // Set when the picture of this opening could not be loaded.
                property bool failed: false
                readonly property bool wanted: popup.imageUrl !== "" && popup._pictureAllowed

                anchors.horizontalCenter: parent.horizontalCenter
                source: wanted ? popup.imageUrl : ""
                smooth: true
                fillMode: Image.PreserveAspectFit
                visible: wanted && !failed
                width: visible ? detailsColumn.width / 2 : 0
                height: width
                onStatusChanged: failed = status === Image.Error
            }

            Spacer {
                visible: popup.givenName !== ""
            }

            Heading {
                objectName: "nameHeading"
                text: qsTr("Name")
                visible: popup.givenName !== ""
            }

            Value {
                objectName: "nameValue"
                text: popup.givenName
                visible: popup.givenName !== ""
            }

            Spacer {}

            Heading {
                text: qsTr("Active")
            }

            Value {
                objectName: "activeValue"
                text: popup.query && popup.query.active === true ? qsTr("Yes") : qsTr("No")
                color: popup.query && popup.query.active === true ? Colors.green : Colors.red
            }

            Spacer {}

            Heading {
                objectName: "powerHeading"
                text: qsTr("Power")
            }

            Value {
                objectName: "powerValue"
                text: votePowerr.stringMinFormatted + " " + Globals.selectedWalletParentWalletTicker
            }

            Spacer {
                visible: popup.objectives !== ""
            }

            Heading {
                objectName: "objectivesHeading"
                text: qsTr("Objectives")
                visible: popup.objectives !== ""
            }

            Value {
                objectName: "objectivesValue"
                text: popup.objectives
                visible: popup.objectives !== ""
            }

            Spacer {
                visible: popup.motivations !== ""
            }

            Heading {
                objectName: "motivationsHeading"
                text: qsTr("Motivations")
                visible: popup.motivations !== ""
            }

            Value {
                objectName: "motivationsValue"
                text: popup.motivations
                visible: popup.motivations !== ""
            }

            Spacer {
                visible: popup.qualifications !== ""
            }

            Heading {
                objectName: "qualificationsHeading"
                text: qsTr("Qualifications")
                visible: popup.qualifications !== ""
            }

            Value {
                objectName: "qualificationsValue"
                text: popup.qualifications
                visible: popup.qualifications !== ""
            }

            Spacer {}

            Heading {
                text: qsTr("Deposit")
            }

            Value {
                objectName: "depositValue"
                text: depo.string + " " + Globals.selectedWalletTicker
                wrapMode: Text.NoWrap
            }
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: sv.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20

        PopupStandardButtonWithCancel {
            id: okButton
            objectName: "delegateButton"
            visible: popup.query ? popup.query.enableVoting === true : false
            popupRoot: popup
            btnText: qsTr("Delegate")
            btnCancelText: qsTr("Close")
            okVisible: !Globals.isViewOnlyMode
            onClicked: popup.hide(function () { popup._delegate() }, true)
        }

        PopupStandardButton {
            id: ok
            objectName: "okButton"
            visible: popup.query ? popup.query.enableVoting === false : false
            btnText: qsTr("OK")
            z: 2
            onClicked: popup.actionCancel()
        }
    }
}
