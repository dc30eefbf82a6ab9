import QtQuick
import QtQuick.Templates as T
import Qt.labs.platform as Platform
import com.halvern.kettara

// Where the selected wallet receives (popup id "receive"): its name, its address as text and as a QR
// code, the names the naming services give it, and for wallets of several address forms a list of
// the forms. From here the user copies the address or a name, has the device show the addresses for
// comparison, checks the wallet's password and PIN, and hands the address on: by mail, printed, or
// saved as a picture of the printable page (offscreenPrinter, laid out at print scale out of sight).
//
// The flagged addresses (Globals.flaggedAddresses, the first of them the bounty wallet) are never
// shown, copied or encoded bare: each carries the warning; the first also disables the wallet check
// and the three ways of handing the address on.
KtPopup {
    id: popup

    property string queryAddressFormatted: ""
    property string addressUsedForWalletCheck: ""
    // The index into query.allAddresses of the chosen address form; -1: none chosen.
    property int selectedWalletType: 0
    property string currentAddressType: ""
    property bool comboActive: false
    property string walletName: ""
    property bool extendDomainList: false
    property var domainsModel: []
    property int numDomains: 0
    property color pureBlack: "#000000"

    readonly property string bountyWarning: qsTr("THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!")
    readonly property string _bountyPrefix: qsTr("THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1")
    readonly property var _flagged: Globals.flaggedAddresses ? Globals.flaggedAddresses : []
    readonly property var _flaggedShort: Globals.flaggedAddressesShort ? Globals.flaggedAddressesShort : []
    readonly property bool _isBountyWallet: popup._flagged.length > 0 && popup.addressUsedForWalletCheck === String(popup._flagged[0])
    readonly property real scaleFactor: (4380 / 2) / 700
    readonly property bool _printerAvailable: KtApplication.printerAvailable()

    popupWidth: buttons.childrenRect.width + 40
    closable: true

    Component.onCompleted: {
        popup.onReturn = popup.actionCancel
        Globals.popupAvailable("receive", popup)
    }

    onQueryChanged: popup.refreshQuery()
    onQueryAddressFormattedChanged: popup.refreshQr()
    onQueryAddressChanged: popup.refreshQr()
    onSelectedWalletTypeChanged: popup._showChosen()
    onFullyShown: {
        if (!Globals.isCardano)
            return
        currencyList.setIndex(-1)
        popup.refreshQuery()
    }

    function _entries() {
        return popup.query && popup.query.allAddresses ? popup.query.allAddresses : null
    }

    function _isFlagged(text) {
        for (var i = 0; i < popup._flagged.length; ++i) {
            if (text === String(popup._flagged[i]))
                return true
        }
        return false
    }

    function _withoutHexPrefix(text) {
        return text.indexOf("0x") === 0 ? text.substring(2) : text
    }

    function refreshQuery() {
        popup.comboActive = false
        currencyList.resetHint()
        currencyList.updateModel()
        var list = popup._entries()
        if (!list)
            return
        if (list.length > 0) {
            var formatted = Globals.decorateAddress(String(list[0].address))
            if (Globals.isEthereumLike)
                formatted = formatted.toLowerCase()
            popup.queryAddressFormatted = formatted
            popup.addressUsedForWalletCheck = String(list[0].address)
        }
        if (list.length < 2)
            return
        addressTypes.clear()
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i].type) !== KtInfo.AT_XRipple)
                addressTypes.append({ "type": Number(list[i].type), "name": Globals.translateAddressType(Number(list[i].type)) })
        }
        popup.comboActive = addressTypes.count > 1
        addressFromLabel2.text = ""
        if (Globals.isCardano && !Globals.isToken) {
            currencyList.hint = Globals.translateAddressType(Number(list[1].type))
            addressFromLabel2.text = "\n\n" + qsTr("Select Shelley type address if you plan to stake %1!").arg(Globals.selectedWalletTicker)
            popup.selectedWalletType = 1
            currencyList.setIndex(1)
        } else {
            currencyList.hint = Globals.translateAddressType(Number(list[0].type))
        }
    }

    // Every showing, a return from stepping aside too.
    function _prepare() {
        popup.selectedWalletType = -1
        var text = qsTr("Please make sure you receive funds on the <br>%1 network!").arg(Globals.parentNetwork(Globals.selectedWalletParentWalletType))
        if (Globals.isEthereumLike && Globals.selectedWalletType !== KtInfo.WT_velas
                && KtApplication.baseType(Globals.selectedWalletParentWalletType) !== KtInfo.BT_ethereumCustom && !Globals.isToken)
            text += "\n\n" + qsTr("Only %1 NFTs are natively supported!").arg(Globals.supportedTokenType())
        addressFromLabel2.text = text
        var list = popup._entries()
        if (!list || list.length < 1) {
            popup.walletName = ""
            return
        }
        popup.currentAddressType = Globals.translateAddressType(Number(list[0].type))
        popup.addressUsedForWalletCheck = String(list[0].address)
        var row = KtWallets.findAddress(Globals.selectedWalletType, String(list[0].address))
        var name = row >= 0 ? KtWallets.dataFromRow(row, "userData") : ""
        popup.walletName = name === undefined || name === null ? "" : String(name)
        if (Globals.isCardano && !Globals.isToken && list.length > 1) {
            currencyList.hint = Globals.translateAddressType(Number(list[1].type))
            popup.currentAddressType = currencyList.hint
            addressFromLabel2.text += "\n" + qsTr("Select Shelley type address if you plan to stake %1!").arg(Globals.selectedWalletTicker)
        }
        currencyList.updateModel()
    }

    function _showChosen() {
        if (popup.selectedWalletType < 0)
            return
        var list = popup._entries()
        var entry = list && popup.selectedWalletType < list.length ? list[popup.selectedWalletType] : null
        if (entry && Number(entry.type) !== KtInfo.AT_VelasLegacy)
            popup.queryAddressFormatted = Globals.decorateAddress(String(entry.address))
        else if (entry)
            popup.queryAddressFormatted = String(entry.address)
    }

    function _qrText() {
        var text = popup.queryAddressFormatted
        if (popup._isFlagged(text))
            return popup._bountyPrefix.arg(Globals.decorateAddress(text))
        return text
    }

    function refreshQr() {
        var text = popup._qrText()
        KtApplication.makeQRCode(text, Colors.white, 0)
        KtApplication.makeQRCode(text, popup.pureBlack, 1)
        qrcode.source = ""
        qrcode.source = "image://qr/0"
        qrcodePrintable.source = ""
        qrcodePrintable.source = "image://qr/1"
    }

    function copyAddress() {
        if (popup._isFlagged(popup.queryAddressFormatted)) {
            addressTooltip.context = qsTr("You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!")
            KtApplication.clipboard = popup._bountyPrefix.arg(Globals.decorateAddress(popup.queryAddressFormatted))
            return
        }
        KtApplication.clipboard = addressFrom.text
        addressTooltip.context = qsTr("COPIED!")
    }

    // The domain names of the wallet, as the wallet model holds them.
    function _domainNames() {
        var wallet = Globals.findWallet(Globals.selectedWalletType, popup._withoutHexPrefix(popup.queryAddressFormatted))
        if (wallet === -1 || !wallet || !wallet.domainName)
            return null
        return wallet.domainName
    }

    function _refreshDomains() {
        popup.extendDomainList = false
        var names = popup._domainNames()
        if (!names) {
            domainNameTitle.text = ""
            return
        }
        popup.numDomains = names.length
        popup.domainsModel = []
        if (names.length < 1) {
            domainNameTitle.text = ""
            return
        }
        domainNameTitle.text = "(" + String(names[0].name) + ")"
        var entries = []
        for (var i = 0; i < names.length; ++i)
            entries.push({ "provider": names[i].provider, "name": Globals.limitLength(String(names[i].name), 33),
                           "fullName": String(names[i].name) })
        popup.domainsModel = entries
        sv.model = popup.domainsModel
    }

    function _clearDomains() {
        popup.extendDomainList = false
        popup.numDomains = 0
        if (popup.domainsModel.length > 0) {
            popup.domainsModel = []
            sv.model = []
        }
    }

    // The resolved-name lines of the printable page and the mail, each ending with a line break.
    function resolvedNameLines() {
        if (AppSettings.addressDomainLookup !== true)
            return ""
        var names = popup._domainNames()
        if (!names || names.length < 1)
            return ""
        var text = ""
        for (var i = 0; i < names.length; ++i)
            text += String(names[i].provider) + ": " + Globals.limitLength(String(names[i].name), 33) + "\n"
        return text
    }

    function verifyAddresses() {
        popup.closable = false
        verifyAddress.waiting = true
        KtWallets.displayAddress(Globals.selectedWalletType, popup.query.originalAddress)
    }

    function verifyWallet() {
        verifyButton.active = false
        popup.hide(function () {
            verifyButton.active = true
            Globals.popupPassword({
                "query": { "type": Globals.selectedWalletType, "address": popup.addressUsedForWalletCheck, "hint": qsTr("Wallet password") },
                "bodyText": qsTr("Enter the password to verify that the wallet password and pin are correct."),
                "titleText": qsTr("Verify wallet"),
                "sequenced": false,
                "confirmCallback": function (password, query) {
                    Handlers.unclosableSetDataPopup = Globals.popupAlert({
                        "inverted": true,
                        "closable": false,
                        "titleText": qsTr("Device action required"),
                        "bodyText": qsTr("Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.")
                    })
                    if (Globals.isCardano) {
                        var wallet = Globals.findWallet(Globals.selectedWalletType, popup.addressUsedForWalletCheck)
                        if (wallet !== -1 && wallet)
                            popup.addressUsedForWalletCheck = String(wallet.address)
                    }
                    KtWallets.checkWalletPassword(Globals.selectedWalletType, popup.addressUsedForWalletCheck, password)
                    KtApplication.wipe(password)
                    password = null
                },
                "closeCallback": function () {
                    verifyButton.active = false
                    Handlers.unclosableSetDataPopup = null
                    popup.show(false)
                }
            })
        }, true)
    }

    // Captures the printable page; the popup cannot be closed meanwhile.
    function screenshot(callback) {
        popup.closable = false
        var started = offscreenPrinter.grabToImage(function (result) {
            popup.closable = true
            callback(result)
        }, Qt.size(offscreenPrinter.width, offscreenPrinter.height))
        if (!started)
            popup.closable = true
    }

    function mailLink() {
        var names = popup.resolvedNameLines()
        var closing = qsTr("Please make sure you send funds to %1 network!").arg(Globals.parentNetwork(Globals.selectedWalletParentWalletType))
        return "mailto:?body=" + encodeURIComponent(qsTr("Please send me")) + "%3A%20%20"
               + encodeURIComponent(Globals.selectedWalletName) + "%0A" + encodeURIComponent(qsTr("To my address"))
               + "%3A%20%20%20" + encodeURIComponent(popup.queryAddressFormatted) + "%0A" + encodeURIComponent(names)
               + "%0A" + encodeURIComponent(closing)
    }

    // The local path of a file link, as the alert names it.
    function localPath(link) {
        return KtApplication.shownPath(String(link))
    }

    // The save dialog's answer: the page written to the chosen file, and no name proposed next time.
    function exportAccepted(link) {
        popup.saveTo(link)
        exportDialog.selectedFile = ""
    }

    function saveTo(link) {
        var path = popup.localPath(link)
        var dot = path.lastIndexOf(".")
        var slash = path.lastIndexOf("/")
        var suffix = dot > slash + 1 ? path.substring(dot + 1).toLowerCase() : "png"
        popup.screenshot(function (result) {
            var data = KtApplication.imageToFileData(result.image, suffix)
            if (data.byteLength > 0 && KtApplication.writeToFile(link, data))
                return
            var why = data.byteLength > 0 ? KtApplication.writeFailure() : qsTr("The picture could not be made")
            popup.hide(function () {
                Globals.popupAlert({ "titleText": qsTr("Error"),
                                     "bodyText": qsTr("Couldn't write to file: ") + Globals.filterHTMLUserInput(path)
                                                 + "<br>" + Globals.filterHTMLUserInput(why) })
            }, true)
        })
    }

    PopupTitleModern {
        id: title
        objectName: "title"
        anchors.top: parent.top
        titleText: qsTr("Receive")
        titleUpperText: qsTr("%1").arg(Globals.selectedWalletTicker)
        titleBottomText: qsTr("%1").arg(Globals.parentNetwork(Globals.selectedWalletParentWalletType))
        onVisibleChanged: {
            if (visible)
                popup._prepare()
        }
    }

    VorevOvov {
        id: walletItem
        objectName: "walletItem"
        anchors.top: title.bottom
        anchors.topMargin: -30
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        visible: popup.walletName !== ""
        pixelSize: 15
        color: Colors.textlowkey
        elide: Text.ElideMiddle
        text: qsTr("Wallet name: %1").arg(popup.walletName)
    }

    VorevOvov {
        id: addressFromLabel
        anchors.top: walletItem.visible ? walletItem.bottom : title.bottom
        anchors.topMargin: walletItem.visible ? 10 : -30
        anchors.horizontalCenter: parent.horizontalCenter
        pixelSize: 15
        color: Colors.textlowkey
        text: qsTr("Wallet address:")
    }

    VorevOvov {
        id: addressFrom
        objectName: "addressFrom"
        property string cleanBountyWallet: popup.queryAddressFormatted
        anchors.top: addressFromLabel.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        pixelSize: 15
        color: Colors.textlowkey
        font.capitalization: Globals.isEthereumLike ? Font.AllLowercase : Font.MixedCase
        text: {
            var shown = addressFrom.cleanBountyWallet
            for (var i = 0; i < popup._flagged.length; ++i) {
                var flagged = String(popup._flagged[i])
                if (flagged !== "" && shown.indexOf(flagged) >= 0)
                    shown = shown.replace(flagged, qsTr("THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: ")
                                                   + String(popup._flaggedShort[i] !== undefined ? popup._flaggedShort[i] : ""))
            }
            return shown
        }

        MouseArea {
            id: addressMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: popup.copyAddress()
            onEntered: addressTooltip.context = qsTr("COPY ADDRESS")
            onExited: addressTooltip.context = qsTr("COPY ADDRESS")
        }
        KtTooltip {
            id: addressTooltip
            objectName: "addressTooltip"
            anchorTo: addressFrom
            direction: topDirection
            showCondition: addressMouse.containsMouse
            context: qsTr("COPY ADDRESS")
        }
    }

    VorevOvov {
        id: verifyAddress
        objectName: "verifyAddress"
        property bool waiting: false
        anchors.top: addressFrom.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        visible: !Globals.isViewOnlyMode
        enabled: !verifyAddress.waiting
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        pixelSize: 15
        bold: true
        color: Colors.menuMouseHover
        text: verifyAddress.waiting ? qsTr("Confirm addresses on your Kettara") : qsTr("Click here to verify addresses on your Kettara")

        MakeClickable {
            enabled: verifyAddress.visible && verifyAddress.enabled
            onClicked: popup.verifyAddresses()
        }
    }

    Item {
        id: domainRow
        anchors.top: verifyAddress.visible ? verifyAddress.bottom : addressFrom.bottom
        anchors.topMargin: domainNameTitle.visible && domainNameTitle.text !== "" ? 10 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: domainNameTitle.width + (plusButton.visible ? plusButton.width + 10 : 0)
        height: domainNameTitle.height

        VorevOvov {
            id: domainNameTitle
            objectName: "domainNameTitle"
            anchors.left: parent.left
            width: Math.min(implicitWidth, popup.popupWidth - 100)
            height: text === "" ? 0 : implicitHeight
            visible: AppSettings.addressDomainLookup && popup.visible
            pixelSize: 15
            color: Colors.textlowkey
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            onVisibleChanged: {
                if (visible)
                    popup._refreshDomains()
                else
                    popup._clearDomains()
            }
        }

        Text {
            id: plusButton
            objectName: "plusButton"
            anchors.left: domainNameTitle.right
            anchors.leftMargin: 10
            anchors.top: domainNameTitle.top
            topPadding: 3
            visible: popup.numDomains > 0 && domainNameTitle.visible
            textFormat: Text.RichText
            font.pixelSize: 13
            color: Colors.textlowkey
            text: Globals.getFontedString(Style.faRegular.name, popup.extendDomainList ? "\uf078" : "\uf054")
        }

        MakeClickable {
            anchors.fill: parent
            enabled: popup.numDomains > 0 && domainNameTitle.visible
            onClicked: popup.extendDomainList = !popup.extendDomainList
        }
    }

    ListView {
        id: sv
        objectName: "domainList"
        anchors.top: domainRow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(600, parent.width)
        height: popup.extendDomainList ? Math.min(100, contentHeight) : 0
        visible: popup.extendDomainList
        clip: true
        model: []
        T.ScrollBar.vertical: KtScrollBar {
            policy: sv.contentHeight > sv.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }

        delegate: Item {
            id: domainDelegate
            required property var modelData
            width: sv.width
            height: 25

            VorevOvov {
                id: providerText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.42
                horizontalAlignment: Text.AlignRight
                pixelSize: 14
                lineHeight: 15
                lineHeightMode: Text.FixedHeight
                color: Colors.textlowkey
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                text: domainDelegate.modelData.provider ? String(domainDelegate.modelData.provider) + ": " : ""
            }
            VorevOvov {
                id: nameText
                objectName: "domainName"
                anchors.left: providerText.right
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.58
                pixelSize: 14
                lineHeight: 15
                lineHeightMode: Text.FixedHeight
                color: Colors.textlowkey
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                text: domainDelegate.modelData.name ? String(domainDelegate.modelData.name) : ""

                MouseArea {
                    id: nameMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    // The whole name: a shortened one would not resolve.
                    onClicked: {
                        nameTooltip.context = qsTr("COPIED!")
                        KtApplication.clipboard = domainDelegate.modelData.fullName ? String(domainDelegate.modelData.fullName) : ""
                    }
                    onEntered: nameTooltip.context = qsTr("COPY ADDRESS")
                    onExited: nameTooltip.context = qsTr("COPY ADDRESS")
                }
                KtTooltip {
                    id: nameTooltip
                    anchorTo: nameText
                    direction: topDirection
                    showCondition: nameMouse.containsMouse
                    context: qsTr("COPY ADDRESS")
                }
            }
        }
    }

    VorevOvov {
        id: addressTypeLabel
        objectName: "addressTypeLabel"
        anchors.top: sv.visible ? sv.bottom : domainRow.bottom
        anchors.topMargin: sv.visible ? 25 : 15
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.comboActive
        pixelSize: 15
        color: Colors.textlowkey
        text: qsTr("Address type:")
    }

    KtComboBoxNew {
        id: currencyList
        objectName: "currencyList"
        anchors.top: addressTypeLabel.bottom
        anchors.topMargin: visible ? 15 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        // Half the width, or what the longest form's name needs.
        width: Math.min(parent.width, Math.max(parent.width / 2, 340))
        height: visible ? 33 : 0
        visible: popup.comboActive
        darker: true
        opacity: 0.8
        inputModel: addressTypes
        showString: "name"
        useExistingModel: false
        showStickyElement: false
        setting: "currentAddrType"
        onSettingApplied: function (setting, value, row) {
            var list = popup._entries()
            popup.selectedWalletType = row
            if (list && row >= 0 && row < list.length)
                popup.currentAddressType = Globals.translateAddressType(Number(list[row].type))
        }
    }

    Image {
        id: qrcode
        objectName: "qrcode"
        anchors.top: popup.comboActive ? currencyList.bottom : (sv.visible ? sv.bottom : domainRow.bottom)
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 150
        cache: false
        asynchronous: true
        smooth: false
        antialiasing: false
        mipmap: false
        fillMode: Image.PreserveAspectFit
        onStatusChanged: {
            if (status === Image.Error)
                source = ""
        }
    }

    VorevOvov {
        id: addressFromLabel2
        objectName: "note"
        anchors.top: qrcode.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(popup.width * 0.8, parent.width)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.RichText
        pixelSize: 15
        color: Colors.textlowkey
    }
    VorevOvov {
        id: verifyWalletText
        anchors.top: addressFromLabel2.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(popup.width * 0.8, parent.width)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        pixelSize: 15
        color: Colors.textlowkey
        text: qsTr("As a good practice, we recommend you to verify wallet before receiving funds.")
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        topOffset: 5
        anchors.top: verifyWalletText.bottom

        Item {
            id: buttons
            objectName: "buttons"
            width: childrenRect.width
            height: childrenRect.height

            PopupStandardButton {
                id: verifyButton
                objectName: "verifyButton"
                property bool active: false
                z: 0
                btnText: qsTr("Verify wallet")
                iconText: ""
                btnDisabled: popup._isBountyWallet || Globals.isViewOnlyMode
                disabledTooltip: Globals.isViewOnlyMode ? qsTr("Not available in View only mode") : popup.bountyWarning
                onClicked: popup.verifyWallet()
            }

            PopupStandardButton {
                id: mailButton
                objectName: "mailButton"
                z: -1
                btnText: qsTr("Email")
                iconText: ""
                underlapTarget: verifyButton.visible ? verifyButton : undefined
                btnDisabled: popup._isBountyWallet
                disabledTooltip: popup.bountyWarning
                onClicked: LinkOpener.open(popup.mailLink())
            }

            PopupStandardButton {
                id: printButton
                objectName: "printButton"
                z: -2
                btnText: qsTr("Print")
                iconText: ""
                visible: popup._printerAvailable
                underlapTarget: mailButton
                btnDisabled: popup._isBountyWallet
                disabledTooltip: popup.bountyWarning
                onClicked: popup.screenshot(function (result) { KtApplication.print(result.image) })
            }

            PopupStandardButton {
                id: downloadButton
                objectName: "downloadButton"
                z: -3
                btnText: qsTr("Save")
                iconText: ""
                underlapTarget: printButton.visible ? printButton : mailButton
                btnDisabled: popup._isBountyWallet
                disabledTooltip: popup.bountyWarning
                onClicked: {
                    // A dialog made before its popup was in a window has none to open over.
                    if (!exportDialog.parentWindow)
                        exportDialog.parentWindow = downloadButton.Window.window
                    exportDialog.visible = true
                    exportDialog.selectedFile = ""
                }

                KtQuickFileDialog {
                    id: exportDialog
                    objectName: "exportDialog"
                    title: qsTr("Please choose a destination")
                    fileMode: KtQuickFileDialog.SaveFile
                    defaultSuffix: "png"
                    nameFilters: [qsTr("Image files (*.png)"), qsTr("All files (*)")]
                    acceptLabel: qsTr("Save image")
                    currentFolder: {
                        var folders = Platform.StandardPaths.standardLocations(Platform.StandardPaths.PicturesLocation)
                        return folders.length > 0 ? folders[0] : ""
                    }
                    visible: false
                    onAccepted: popup.exportAccepted(String(exportDialog.selectedFile))
                    onRejected: exportDialog.selectedFile = ""
                }
            }

            PopupStandardButton {
                id: cancel
                objectName: "cancel"
                z: -4
                btnText: qsTr("Close")
                iconText: ""
                underlapTarget: downloadButton
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                btnDisabled: verifyAddress.waiting
                disabledTooltip: verifyAddress.text
                onClicked: popup.actionCancel()
            }
        }
    }

    // The printable receive page: laid out with the popup, at print scale, never inside the window.
    Item {
        x: 5000000
        width: 0
        height: 0

        Rectangle {
            id: offscreenPrinter
            objectName: "offscreenPrinter"
            width: 700 * popup.scaleFactor
            height: (childrenRect.height + 50) * popup.scaleFactor

            PopupTitle {
                id: fakeTitle
                anchors.top: parent.top
                width: parent.width
                maxWidth: parent.width
                titleText: qsTr("%1 on %2 network").arg(title.titleText).arg(Globals.findCurrency(Globals.selectedWalletType).name)
                normalColor: "#000000"
                seperatorColor: "#000000"
            }

            VorevOvov {
                id: fakeAddressFromLabel
                anchors.top: fakeTitle.bottom
                anchors.topMargin: 25 * popup.scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                pixelSize: 15 * popup.scaleFactor
                color: "#000000"
                text: qsTr("To this address:")
            }

            VorevOvov {
                id: fakeAddressFrom
                anchors.top: fakeAddressFromLabel.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.95
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                pixelSize: 15 * popup.scaleFactor
                color: "#000000"
                text: popup.queryAddressFormatted
            }

            VorevOvov {
                id: fakeAddressDomain
                anchors.top: fakeAddressFrom.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.95
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.PlainText
                pixelSize: 15 * popup.scaleFactor
                color: "#000000"
                text: popup.visible && popup.queryAddressFormatted !== "" && popup.numDomains >= 0 ? popup.resolvedNameLines() : ""
            }

            VorevOvov {
                id: fakeAddressTypeLabel
                anchors.top: fakeAddressDomain.bottom
                anchors.topMargin: 25 * popup.scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                opacity: popup.comboActive ? 1 : 0
                pixelSize: 15 * popup.scaleFactor
                color: "#000000"
                text: qsTr("Address type:")
            }

            VorevOvov {
                id: hintText
                anchors.top: fakeAddressTypeLabel.bottom
                anchors.topMargin: 5 * popup.scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                z: 1
                textFormat: Text.RichText
                bold: true
                pixelSize: 12 * popup.scaleFactor
                color: "#000000"
                text: popup.currentAddressType
            }

            Image {
                id: qrcodePrintable
                objectName: "qrcodePrintable"
                anchors.top: fakeAddressTypeLabel.bottom
                anchors.topMargin: 25 * popup.scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150 * popup.scaleFactor
                height: 150 * popup.scaleFactor
                cache: false
                asynchronous: true
                smooth: false
                antialiasing: false
                mipmap: false
                fillMode: Image.PreserveAspectFit
                onStatusChanged: {
                    if (status === Image.Error)
                        source = ""
                }
            }
        }
    }

    Item {
        ListModel {
            id: addressTypes
        }
        // The shown code is drawn in the theme's colour: a new theme draws it again.
        Connections {
            target: Colors
            function onWhiteChanged() {
                if (popup.queryAddressFormatted !== "")
                    popup.refreshQr()
            }
        }
        Connections {
            target: KtWallets
            // Nothing else starts an address display: every answer ends the wait.
            function onAddressDisplayed(err, device, walletType, publicID) {
                verifyAddress.waiting = false
                popup.closable = true
            }
            function onPasswordChecked(err, device, walletType, address, displayName) {
                if (!verifyButton.active)
                    return
                if (Number(walletType) !== Number(Globals.selectedWalletType)
                        || popup._withoutHexPrefix(String(address)).toLowerCase()
                           !== popup._withoutHexPrefix(popup.addressUsedForWalletCheck).toLowerCase())
                    return
                var alert = Handlers.unclosableSetDataPopup
                Handlers.unclosableSetDataPopup = null
                var report = function () {
                    if (Number(err) === KtInfo.EC_NO_ERROR)
                        Globals.popupAlert({ "titleText": qsTr("SUCCESS"), "bodyText": qsTr("Both the wallet PIN and wallet Password are correct.") })
                    else
                        Globals.popupAlert({ "titleText": qsTr("ERROR"), "bodyText": Globals.parseError(err, "onPasswordChecked") })
                }
                if (alert && typeof alert.hide === "function")
                    alert.hide(report, true)
                else
                    report()
                popup.show(false)
                verifyButton.active = false
            }
        }
    }
}
