import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// One NFT (the token view) or one collection (the collection view, query.categoryShow true) of the
// device's wallets (popup id "nft"): picture, name, token id, network, owning wallet and its name,
// collection, description, project link and the service that gave the data. The token view looks
// the item up by its token id, collection hash and owner, so that items of two collections that
// share a token id stay apart, and offers Send, which hands the item to the send dialog ("send2").
// Texts from outside are shown as plain text; the project link opens only as an https link.
KtPopup {
    id: popup

    property string categoryHash: ""
    property bool categoryShow: false
    property var nftData
    property string wallet: !categoryShow && nftData && nftData.itemOwner ? String(nftData.itemOwner) : ""
    property real fontSizeCalculated: 15 * Globals.pixelScaleFactor
    property real fontSizeCalculatedBig: 20 * Globals.pixelScaleFactor
    property var avilableFunds: allowedAmountKtValue.number
    property bool readyToSend: false
    property string tokenID: !categoryShow && nftData && nftData.itemTokenId ? String(nftData.itemTokenId) : ""

    readonly property string placeholderPicture: "qrc:/Common/Images/Zimble2.png"

    popupWidth: 820

    Component.onCompleted: Globals.popupAvailable("nft", popup)

    function field(name) {
        return nftData && nftData[name] !== undefined && nftData[name] !== null ? String(nftData[name]) : ""
    }

    function walletName() {
        return Globals.findUserData(popup.wallet, Globals.selectedWalletParentWalletType)
    }

    function ownerWallet() {
        if (!nftData || nftData.walletType === undefined)
            return -1
        return Globals.findWallet(nftData.walletType, field("itemOwner"))
    }

    function takeAmount() {
        var found = ownerWallet()
        allowedAmountKtValue.number = found === -1 || !found ? Globals.zero.number : found.availableAmount
        allowedAmountKtValue.multiplier = nftData && nftData.walletType !== undefined
                ? Globals.findCurrency(nftData.walletType).multiplier : Globals.one.number
    }

    function opened() {
        readyToSend = false
        var q = popup.query ? popup.query : {}
        categoryHash = q.categoryHash !== undefined && q.categoryHash !== null ? String(q.categoryHash) : ""
        categoryShow = q.categoryShow === true
        if (categoryShow)
            nftData = Globals.findNFTCategoryData(categoryHash)
        else
            nftData = Globals.findNFTData(categoryHash, q.collectionHash, q.itemOwner)
        var picture = field(categoryShow ? "collectionImageUrl" : "itemImageUrl")
        imageField.source = picture === "" ? placeholderPicture : picture
        projectURL.goToURL = field("collectionProjectUrl")
        takeAmount()
        if (!categoryShow)
            loadCurrency.input()
    }

    function step() {
        if (!nftData)
            return
        if (nftData.walletType !== undefined && (Globals.selectedWalletType === -1 || Globals.selectedWalletType != nftData.walletType))
            Globals.selectWallet(nftData.walletType, true)
        allowedAmountKtValue.refresh()
        readyToSend = true
        if (imageField.source.toString() === "")
            imageField.source = placeholderPicture
    }

    function send() {
        var name = walletName()
        if (!readyToSend || !nftData || nftData.shared === true)
            return
        var config = {
            "query": {
                "userData": name,
                "delegating": false,
                "walletName": name,
                "sendAll": false,
                "nft": true,
                "nftURL": field("collectionProjectUrl"),
                "tokenId": field("itemTokenId"),
                "nftname": field("itemName"),
                "contractAddress": field("collectionHash"),
                "reason": "NFT",
                "amount": "0"
            },
            "queryAddress": popup.wallet,
            "queryAmount": allowedAmountKtValue.stringMultiplied,
            "contextualHelpUrl": popup.contextualHelpUrl
        }
        popup.hide(function () { Globals.popupGeneric("send2", config) })
    }

    // Each opening, once the frame has taken its configuration.
    function beforeShow() {
        opened()
        return true
    }

    Item {
        visible: false

        KtValueCrypto {
            id: allowedAmountKtValue
            objectName: "allowedAmount"
            number: Globals.zero.number
            multiplier: Globals.one.number

            function refresh() {
                if (!KtNFTs.refreshing)
                    popup.takeAmount()
            }
        }

        Debounce {
            id: loadCurrency
            objectName: "loadCurrency"
            interval: 100
            onOutput: popup.step()
        }
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        titleText: qsTr("NFT %1 details").arg(popup.categoryShow ? qsTr("collection") : qsTr("token"))
        seperator: true
        inverted: popup.inverted
    }

    Row {
        id: centerStage
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        spacing: 15

        Column {
            id: leviStolpec
            width: (centerStage.width - centerStage.spacing) / 2

            KtImage {
                id: imageField
                objectName: "imageField"
                width: leviStolpec.width - 10
                height: width
                smooth: true
                fitImage: true
                borderRadius: 0
                borderWidth: 0
            }
        }

        Column {
            id: desniStolpec
            width: (centerStage.width - centerStage.spacing) / 2
            spacing: 5
            clip: true

            KtTextEdit {
                id: tokenNameField
                objectName: "tokenNameField"
                font.family: Style.monte.font.family
                width: desniStolpec.width
                text: popup.field(popup.categoryShow ? "collectionName" : "itemName")
                textFormat: Text.PlainText
                font.capitalization: Font.AllUppercase
                font.pixelSize: popup.fontSizeCalculatedBig
                color: Colors.white
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                visible: !isEmpty
                height: isEmpty ? 0 : implicitHeight
            }

            KtTextEdit {
                id: tokenIdField
                objectName: "tokenIdField"
                font.family: Style.monte.font.family
                property string prefix: Globals.isEthereumLike ? "0x" : ""
                width: desniStolpec.width
                text: "<font color=" + String(Colors.white) + ">ID:</font> " + prefix + Globals.escapedPlainText(popup.tokenID)
                font.pixelSize: popup.fontSizeCalculated
                color: Colors.white
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }

            VorevOvov {
                id: network
                objectName: "networkText"
                width: desniStolpec.width
                text: qsTr("Network: %1").arg(Globals.findCurrency(Globals.selectedWalletParentWalletType).name)
                pixelSize: popup.fontSizeCalculated
                color: Colors.white
            }

            VorevOvov {
                id: walletText
                objectName: "walletText"
                width: desniStolpec.width
                text: qsTr("Wallet: ") + (Globals.isEthereumLike ? "0x" : "") + popup.wallet
                textFormat: Text.PlainText
                visible: popup.wallet !== ""
                pixelSize: popup.fontSizeCalculated
                color: Colors.white
                elide: Text.ElideMiddle

                MouseArea {
                    id: waletMouseArea
                    anchors.fill: parent
                    hoverEnabled: true

                    KtTooltip {
                        anchorTo: walletText
                        context: walletText.text
                        showCondition: waletMouseArea.containsMouse
                        direction: topDirection
                    }
                }
            }

            VorevOvov {
                id: walletNameText
                objectName: "walletNameText"
                width: desniStolpec.width
                text: popup.wallet !== "" ? qsTr("Wallet name: ") + popup.walletName() : ""
                textFormat: Text.PlainText
                visible: text !== ""
                pixelSize: popup.fontSizeCalculated
                color: Colors.white
                elide: Text.ElideMiddle
            }

            VorevOvov {
                id: categoryTitile
                objectName: "categoryTitile"
                width: desniStolpec.width
                text: {
                    if (!popup.nftData)
                        return ""
                    var name = popup.field("collectionName")
                    return name !== "" ? qsTr("Collection name: ") + name : qsTr("Collection ID: ") + popup.field("collectionHash")
                }
                textFormat: Text.PlainText
                pixelSize: popup.fontSizeCalculated
                color: Colors.white
                elide: Text.ElideRight
            }

            Item {
                id: spacer3
                width: 1
                height: 3
            }

            Rectangle {
                id: seperator
                width: sv2.width - 10
                height: 1
                color: Colors.popupSeperatorColor
            }

            Item {
                id: spacer4
                width: 1
                height: 3
            }

            Flickable {
                id: sv2
                objectName: "descriptionArea"
                width: desniStolpec.width
                height: desc.text === "" ? 0 : Math.min(180 - seperator.implicitHeight, desc.contentHeight)
                contentWidth: width
                contentHeight: desc.contentHeight
                flickableDirection: Flickable.VerticalFlick
                clip: true
                T.ScrollBar.vertical: KtScrollBar {}

                KtTextEdit {
                    id: desc
                    objectName: "descriptionText"
                    font.family: Style.monte.font.family
                    width: sv2.width
                    text: popup.nftData ? popup.field(popup.categoryShow ? "collectionDescription" : "itemDescription")
                                        : qsTr("No details available.")
                    textFormat: Text.PlainText
                    font.pixelSize: popup.fontSizeCalculated
                    color: Colors.white
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }
            }

            Item {
                id: spacer
                width: 1
                height: 20
            }

            KtTextEdit {
                id: projectURL
                objectName: "projectURL"
                font.family: Style.monte.font.family
                // Set at each opening.
                property string goToURL: ""
                width: desniStolpec.width
                text: Globals.limitLength(goToURL, 50, "end")
                textFormat: Text.PlainText
                font.pixelSize: popup.fontSizeCalculated
                color: Colors.menuMouseHover
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                height: goToURL === "" ? 0 : contentHeight

                MakeClickable {
                    id: mouseArea
                    objectName: "projectLinkArea"
                    target: projectURL
                    onClicked: {
                        if (projectURL.goToURL !== "")
                            LinkOpener.openHttps(projectURL.goToURL)
                    }
                }
            }
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: centerStage.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20

        PopupStandardButtonWithCancel {
            id: okButton
            objectName: "sendButton"
            visible: !popup.categoryShow
            popupRoot: popup
            btnText: qsTr("Send")
            btnCancelText: qsTr("Close")
            okVisible: !Globals.isViewOnlyMode
            btnDisabled: Globals.zero.compare(popup.avilableFunds) === 0 || !popup.readyToSend || Globals.isViewOnlyMode
                         || (popup.nftData !== undefined && popup.nftData !== null && popup.nftData.shared === true)
            btnDisabledTooltip: Globals.isViewOnlyMode ? qsTr("Not available in View only mode")
                                                       : qsTr("No funds available for this transaction or wallet not loaded yet.")
            onClicked: popup.send()
        }

        PopupStandardButton {
            id: okButton2
            objectName: "closeButton"
            visible: popup.categoryShow
            btnText: qsTr("Close")
            onClicked: popup.actionConfirm()
        }
    }

    VorevOvov {
        id: providedBy
        objectName: "providedBy"
        anchors.top: formButtons.top
        anchors.right: formButtons.right
        // No words without the provider's name.
        readonly property string provider: popup.nftData ? String(popup.field(popup.categoryShow ? "collectionSourceInfo" : "itemSourceInfo")) : ""
        text: provider !== "" ? qsTr("Details provided by") + " " + provider : ""
        textFormat: Text.PlainText
        pixelSize: 10
        color: Colors.scrollBarBGColor
        height: text === "" ? 0 : contentHeight
    }
}
