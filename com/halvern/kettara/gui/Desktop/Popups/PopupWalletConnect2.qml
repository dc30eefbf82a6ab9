import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The WalletConnect dialog (popup id "walletConnect"): the pairing link typed, pasted, taken from
// the clipboard or read by the camera; the proposing site with its origin check; the wallets the
// user lets the site see; and the site's signature and transaction requests, which run through the
// password prompt, the device and the send dialog. Every answer goes back through KtWalletConnect
// with the id and topic of the request it answers. The engine holds one waiting request at a time,
// so every request that reaches this dialog is answered, with a refusal when it cannot be served.
KtPopup {
    id: root

    // The untranslated state word every rule compares with, and the shown one.
    property string connectionStatus: "Disconnected"
    property string connectionStatusTranslated: qsTr("Disconnected")
    property var sessionId
    property var topic
    property var requiredNS
    property var optionalNS
    property var wc_name
    property var wc_icons
    property var url
    property string providerURL: ""
    property var permitedWallets: []
    property var requiredCurrencies: []
    property string globalError: ""
    property bool sendAfter: false
    property var unclosablePopup: null
    property var selectedCurrencyWC1: -1
    property var selectedWalletsWC1: []
    property bool cameraExists: false
    property string siteStatus: ""
    property color siteStatusColor: Colors.textlowkey
    property int siteStatusEnum: -1
    // The data signature the device alert waits for: wallet type, wallet and data type.
    property var pendingSignature: null
    // The handle of the dialog's last return (showAgain) while it may still wait in the queue.
    property var returnRequest: null

    readonly property alias linkText: walletconnectInput.value
    readonly property string helpUrl: Globals.webHost + "/ktapplink/walletconnect.html"
    readonly property bool disconnected: connectionStatus === "Disconnected"

    popupWidth: 650
    margin: 40

    Component.onCompleted: Globals.popupAvailable("walletConnect", root)

    function checkURL(link) {
        return KtWalletConnect.addressValid(link)
    }

    // Hands the data to the device once the dialog is out of the way; the password is wiped after
    // the call. The address goes before the password.
    function signData(currency, toSign, returnedPassword, dataType, walletID) {
        root.hide(function() {
            root.pendingSignature = { "currency": currency, "walletId": walletID, "dataType": dataType }
            root.unclosablePopup = Globals.popupAlert({
                "inverted": true,
                "closable": false,
                "titleText": qsTr("DEVICE ACTION REQUIRED"),
                "bodyText": qsTr("Please enter your PIN to sign the data.")
            })
            KtWallets.signData(currency, toSign, walletID, returnedPassword, dataType)
            KtApplication.wipe(returnedPassword)
        }, true)
    }

    function beforeHide() {
        root.cameraExists = false
        KtApplication.suspendInactiveTimeout(false)
        camLoader.active = false
        return true
    }

    // Shows the dialog again with the configuration it has.
    function showAgain() {
        root.returnRequest = root.request(false, function() { root.forceVisible = true })
    }

    function reopenConfig() {
        return { "closable": false, "query": { "error": "" }, "contextualHelpUrl": root.helpUrl }
    }

    function setStatus(word, translated) {
        root.connectionStatus = word
        root.connectionStatusTranslated = translated
    }

    onVisibleChanged: {
        if (!visible)
            return
        if (Globals.isViewOnlyMode) {
            root.hide(function() {
                Globals.popupAlert({
                    "titleText": qsTr("ERROR"),
                    "bodyText": qsTr("This function is not available in View only mode!")
                })
            }, true)
            return
        }
        root.permitedWallets = []
        root.selectedWalletsWC1 = []
        root.selectedCurrencyWC1 = -1
        if (root.query && typeof root.query.error === "string" && root.query.error !== "")
            root.globalError = root.query.error
        if (root.connectionStatus === "Connected")
            root.closable = false
        if (root.query && typeof root.query.url === "string" && root.query.url !== "")
            openExistingURL.input()
    }

    onFullyShown: {
        KtApplication.suspendInactiveTimeout(true)
        KtApplication.requestCameraPermision()
        camLoader.active = true
    }

    Item {
        id: signalHandlerContainer
        objectName: "signalHandlerContainer"
        visible: false
        height: 0
        width: 0

        function removeWalletFromAllowList(walletAddress, currency, url) {
            var list = root.permitedWallets
            for (var i = 0; i < list.length; ++i) {
                if (list[i].currency !== currency)
                    continue
                list[i].wallets = list[i].wallets.filter(function(address) { return address !== walletAddress })
            }
            root.permitedWallets = list
        }

        function checkIfWalletIsOnAllowList(publicAddress, walletType, url) {
            return false
        }

        function checkIfCurrencyIsonAllowList(currency) {
            for (var i = 0; i < root.permitedWallets.length; ++i) {
                if (root.permitedWallets[i].currency == currency)
                    return true
            }
            return false
        }

        function loadStoredData(url) {
        }

        function contains(list, value) {
            if (!list)
                return false
            for (var i = 0; i < list.length; ++i) {
                if (list[i] == value)
                    return true
            }
            return false
        }

        function checkRequiredWallets(list) {
            if (!list || list.length === 0) {
                root.globalError = qsTr("You must select at least one wallet for each required currency!")
                return false
            }
            for (var i = 0; i < root.requiredCurrencies.length; ++i) {
                var type = root.requiredCurrencies[i]
                for (var j = 0; j < list.length; ++j) {
                    if (list[j].currency == type && list[j].wallets.length === 0) {
                        root.globalError = qsTr("You must select at least one wallet for %1!").arg(Globals.findCurrency(type).name)
                        return false
                    }
                }
            }
            root.globalError = ""
            return true
        }

        function fillNamespaces(map) {
            for (var key in map) {
                var entries = map[key].wallets
                for (var i = 0; i < entries.length; ++i) {
                    for (var j = 0; j < root.permitedWallets.length; ++j) {
                        if (root.permitedWallets[j].currency == entries[i].currency)
                            entries[i].wallets = root.permitedWallets[j].wallets.slice()
                    }
                }
            }
        }

        function prepareAndSendReply() {
            fillNamespaces(root.requiredNS)
            fillNamespaces(root.optionalNS)
            KtWalletConnect.sessionProposeReply(root.sessionId, root.topic, true, root.requiredNS, root.optionalNS)
        }

        Debounce {
            id: openExistingURL
            interval: 1000
            onOutput: {
                walletconnectInput.value = root.query.url
                root.query.url = undefined
            }
        }

        Debounce {
            id: showSuccWindow
            interval: 200
            onOutput: {
                root.hide(function() {
                    Globals.popupAlert({
                        "sequenced": true,
                        "titleText": qsTr("SUCCESS"),
                        "bodyText": qsTr("Transaction successfully signed!"),
                        "anyCallback": function() { Globals.showWalletConnectWindow(true) }
                    })
                })
            }
        }

        KtSortMultiFilterProxyModel {
            id: filteredWallets
            objectName: "filteredWallets"
            sourceModel: KtWallets
            updatesDisabled: !root.visible
            filterCaseSensitivity: Qt.CaseInsensitive
            sortAscending: false
            dynamicSortFilter: true
            sortRole: KtWallets.roleForName("walletType")
            orFilter: true
            onMultiFilterChanged: invalidate()
        }

        KtValue {
            id: queryAmount
        }

        Connections {
            target: Globals

            function onFinnishWCTransaction(cur, data) {
                KtWalletConnect.generateTransactionReply(root.sessionId, root.topic, cur, data, root.sendAfter)
                if (!root.sendAfter)
                    showSuccWindow.input()
            }

            function onCancelWalletConnectAction(tip) {
                if (tip === "sign")
                    KtWalletConnect.signDataReply(root.sessionId, root.topic, Globals.selectedWalletType, null)
                else
                    KtWalletConnect.generateTransactionReply(root.sessionId, root.topic, Globals.selectedWalletType, null, true)
            }

            function onShowWalletConnectWindow(show) {
                if (!Globals.wcConnected)
                    return
                root.forceVisible = true
                root.visible = true
                root.globalError = ""
                Globals.popupGeneric("walletConnect", { "closable": false, "contextualHelpUrl": root.helpUrl })
            }
        }

        Connections {
            target: KtWalletConnect

            function getWalletsForCurrency(currency) {
                var addresses = []
                for (var row = 0; row < filteredWallets.rowCount(); ++row) {
                    var address = filteredWallets.dataFromRow(row, "publicAddress")
                    if (filteredWallets.dataFromRow(row, "walletType") === currency && address !== null && address !== undefined)
                        addresses.push(address)
                }
                return addresses
            }

            function onConnectionStateChanged(state) {
                walletconnectInput.value = ""
                switch (state) {
                case KtInfo.WC_Disconnected:
                    root.setStatus("Disconnected", qsTr("Disconnected"))
                    connectButton.faze = "A"
                    Globals.wcConnected = false
                    permitWalletSelectArea.visible = false
                    root.closable = true
                    root.siteStatus = ""
                    root.siteStatusEnum = -1
                    camLoader.active = true
                    break
                case KtInfo.WC_StartConnecting:
                case KtInfo.WC_ConnectionHadshake:
                    root.setStatus("Connecting", qsTr("Connecting"))
                    camLoader.active = false
                    root.closable = false
                    break
                case KtInfo.WC_ApproveConnecting:
                    root.setStatus("Approving", qsTr("Approving"))
                    camLoader.active = false
                    Globals.showTrayMessage(qsTr("ATTENTION"), qsTr("Please approve access to your wallets in Kettara!"))
                    permitWalletSelectArea.visible = true
                    root.closable = false
                    break
                case KtInfo.WC_Connected:
                    root.setStatus("Connected", qsTr("Connected"))
                    camLoader.active = false
                    Globals.wcConnected = true
                    permitWalletSelectArea.visible = false
                    root.closable = false
                    break
                default:
                    root.setStatus("Unknown", qsTr("Unknown"))
                    break
                }
            }

            function onSessionError(reason) {
                root.globalError = reason
            }

            function onSessionProposeRequest(sessionId, topic, name, url, icons, requiredNS, optionalNS) {
                root.globalError = ""
                root.sessionId = sessionId
                root.wc_name = name
                root.url = url
                root.wc_icons = icons
                root.providerURL = url
                connectButton.faze = "C"
                root.closable = false
                var required = []
                var filters = []
                var permitted = root.permitedWallets.slice()
                var collect = function(map, isRequired) {
                    for (var key in map) {
                        var entries = map[key].wallets
                        for (var i = 0; i < entries.length; ++i) {
                            var currency = entries[i].currency
                            if (isRequired)
                                required.push(currency)
                            filters.push({ "walletType": currency })
                            entries[i].wallets = getWalletsForCurrency(currency)
                            permitted.push({ "currency": currency, "wallets": [] })
                        }
                    }
                }
                collect(requiredNS, true)
                collect(optionalNS, false)
                root.requiredCurrencies = required
                root.permitedWallets = permitted
                filteredWallets.multiFilterList = filters
                signalHandlerContainer.loadStoredData(url)
                root.topic = topic
                root.requiredNS = requiredNS
                root.optionalNS = optionalNS
            }

            function onSiteCheckState(state, url) {
                root.siteStatusEnum = state
                var rows = {}
                rows[KtInfo.WCSS_Checking] = [qsTr("Checking"), Colors.textlowkey]
                rows[KtInfo.WCSS_DomainMatched] = [qsTr("Verified - Domain matched"), Colors.green]
                rows[KtInfo.WCSS_Unverified] = [qsTr("Unverified"), Colors.yellow]
                rows[KtInfo.WCSS_DomainMismatched] = [qsTr("WARNING - Domain mismatch!!!"), Colors.red]
                rows[KtInfo.WCSS_KnownMalicious] = [qsTr("WARNING - Known malicious!!!"), Colors.red]
                rows[KtInfo.WCSS_NetworkError] = [qsTr("Network error"), Colors.textlowkey]
                var row = rows[state]
                if (row === undefined)
                    return
                root.siteStatus = row[0]
                root.siteStatusColor = row[1]
            }

            function onGenerateTransactionRequest(sessionId, topic, currency, walletId, sendAfter) {
                var refuse = function() {
                    KtWalletConnect.generateTransactionReply(sessionId, topic, currency, null, sendAfter)
                }
                if (!root.visible) {
                    refuse()
                    return
                }
                root.globalError = ""
                root.sendAfter = sendAfter
                root.sessionId = sessionId
                root.topic = topic
                if (currency === 0 || walletId === "") {
                    KtApplication.debugLog(KtInfo.DL_Error, "WC error: currency and wallet must be set before this step!")
                    refuse()
                    return
                }
                Globals.selectWallet(currency, true)
                queryAmount.multiplier = Globals.selectedWalletMultiplier
                var p = KtTransactionParameters
                var destination, amount, gasPrice, gasLimit, callFunction, multiplier
                switch (KtApplication.baseType(currency)) {
                case KtInfo.BT_ethereum:
                case KtInfo.BT_ethereumCustom:
                    destination = "0x" + p.ethereum.destination
                    amount = p.ethereum.amount
                    gasPrice = p.ethereum.gasPrice
                    gasLimit = p.ethereum.gasLimit
                    callFunction = p.ethereum.callFunction
                    multiplier = p.ethereum.multiplier
                    break
                case KtInfo.BT_tron:
                    destination = p.tron.destination
                    amount = p.tron.amount
                    callFunction = p.tron.callFunction
                    multiplier = p.tron.multiplier
                    break
                case KtInfo.BT_solana:
                    destination = p.solana.destination
                    amount = p.solana.amount
                    multiplier = p.solana.multiplier
                    break
                }
                var transfering = callFunction === KtInfo.ETHC_Approve ? "APPROVE" : false
                if (destination === undefined || destination === "") {
                    KtApplication.debugLog(KtInfo.DL_Error, "Destination address for currency " + Globals.findCurrency(currency).name
                                           + " is empty, exiting.")
                    refuse()
                    return
                }
                Globals.showTrayMessage(transfering === "APPROVE" ? qsTr("WalletConnect approval request received.")
                                                                  : qsTr("WalletConnect transaction request received."),
                                        qsTr("Please continue in the application."))
                if (Globals.zero.compare(multiplier) === 0)
                    multiplier = Globals.one.number
                var abandoned = false
                root.forceVisible = false
                root.hide(function() {
                    var reason = p.ethereum.currencyType === KtInfo.CCT_Erc721 ? "NFT" : "WalletConnect"
                    var wallet = Globals.findWallet(currency, walletId)
                    if (wallet === -1) {
                        queryAmount.number = Globals.zero.number
                        KtApplication.debugLog(KtInfo.DL_Error, "WC error: can not calculate amount, invalid wallletId!")
                    } else {
                        queryAmount.number = wallet.availableAmount
                    }
                    var walletName = wallet === -1 ? undefined : wallet.name
                    Globals.popupGeneric("send2", {
                        "query": {
                            "reason": reason,
                            "delegating": false,
                            "walletAddress": walletId,
                            "sendToAddress": destination,
                            "toCurrency": true,
                            "userData": walletName,
                            "walletName": walletName,
                            "walletConnect": true,
                            "WC_amount": amount,
                            "WC_gasPrice": gasPrice,
                            "WC_gasLimit": gasLimit,
                            "wc_name": root.wc_name,
                            "wc_url": root.url,
                            "transfering": transfering,
                            "sendToNwtworkName": destination,
                            "currentMultiplier": multiplier,
                            "currencyIndex": KtCurrencies.indexOf("parentType", currency)
                        },
                        "queryAddress": walletId,
                        "queryAmount": queryAmount.stringMultiplied,
                        "sequenced": true,
                        "closeCallback": function() {
                            KtWalletConnect.signDataReply(sessionId, topic, currency, null)
                            KtTransactionParameters.resetAll()
                            abandoned = true
                        },
                        "hiddenCallback": function() {
                            if (abandoned)
                                root.showAgain()
                        },
                        "confirmCallback": function() {
                            root.showAgain()
                            KtTransactionParameters.resetAll()
                        }
                    })
                }, true)
            }

            function onTransactionSent(err, walletType, txData) {
                // The return after the send dialog may still wait behind the popups that close
                // with it: the result alert goes first (its buttons bring the dialog back), or it
                // would wait behind the dialog unseen.
                if (root.returnRequest && root.returnRequest.state === "Queued")
                    root.returnRequest.cancel()
                root.returnRequest = null
                root.globalError = ""
                var ok = err === KtInfo.EC_NO_ERROR
                root.hide(function() {
                    Globals.popupAlert({
                        "titleText": ok ? qsTr("SUCCESS") : Titles.errorTitle,
                        "bodyText": ok ? qsTr("Transaction generated successfully!") : Globals.parseError(err, "onTransactionSent"),
                        "anyCallback": function() { Globals.popupGeneric("walletConnect", root.reopenConfig()) }
                    })
                }, true)
            }

            function onSignDataRequest(sessionId, topic, currency, walletId, toSign, dataType, messageStatus, message) {
                if (!root.visible) {
                    KtWalletConnect.signDataReply(sessionId, topic, currency, null)
                    return
                }
                Globals.showTrayMessage(qsTr("WalletConnect signature request received."), qsTr("Please continue in the application."))
                root.sessionId = sessionId
                root.topic = topic
                root.globalError = ""
                var warning = ""
                switch (messageStatus) {
                case KtInfo.WCMS_NonText:
                    warning = "BINARY"
                    break
                case KtInfo.WCMS_WarnSignIn:
                    warning = qsTr("Non standard login!")
                    break
                case KtInfo.WCMS_MismatchedDomain:
                    warning = qsTr("This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!")
                    break
                }
                root.hide(function() {
                    Globals.popupGeneric("sendPassword", {
                        "query": {
                            "delegatingAction": "sign",
                            "msg": message,
                            "warning": warning,
                            "warningType": messageStatus,
                            "publicAddress": walletId
                        },
                        "queryDisplayAddress": walletId,
                        "queryAddress": Globals.decorateAddress(walletId),
                        "sequenced": true,
                        "confirmCallback": function(password) {
                            root.signData(currency, toSign, password, dataType, walletId)
                            root.showAgain()
                        },
                        "closeCallback": function() {
                            root.showAgain()
                            KtWalletConnect.signDataReply(root.sessionId, root.topic, currency, null)
                        }
                    })
                }, true)
            }
        }

        Connections {
            target: KtWallets

            function onDataSigned(err, device, walletType, signedData, pubKey, sourcePublicID, dataType) {
                if (Handlers.handleDataSignHere)
                    return
                var pending = root.pendingSignature
                if (device !== Globals.selectedDevice || root.unclosablePopup === null || pending === null)
                    return
                // Only the result of the signature asked for answers the site.
                if (walletType !== pending.currency || sourcePublicID !== pending.walletId || dataType !== pending.dataType)
                    return
                root.globalError = ""
                var title, body
                if (err === KtInfo.EC_NO_ERROR) {
                    KtWalletConnect.signDataReply(root.sessionId, root.topic, walletType, signedData)
                    title = qsTr("SUCCESS")
                    body = qsTr("Data successfully signed.")
                } else {
                    KtWalletConnect.signDataReply(root.sessionId, root.topic, walletType, null)
                    title = qsTr("ERROR")
                    body = Globals.parseError(err, "onDataSign")
                }
                var alert = root.unclosablePopup
                root.unclosablePopup = null
                root.pendingSignature = null
                alert.hide(function() {
                    Globals.popupAlert({ "titleText": title, "bodyText": body })
                }, true)
            }
        }

        // A broadcast of the send flow while the device alert is up belongs to nobody here: taking
        // it would leave the alert up and drop the signature the alert waits for. The facade
        // reports the broadcasts of this dialog's requests itself (transactionSent above).

        Connections {
            target: KtDevices

            function onCurrentRemoved() {
                root.globalError = ""
                KtWalletConnect.endSession()
                root.closable = true
                root.hide()
            }
        }

        Connections {
            target: KtApplication

            function onClipboardChanged() {
                if (!root.visible)
                    return
                var text = KtApplication.clipboard
                if (!root.checkURL(text))
                    return
                walletconnectInput.value = ""
                walletconnectInput.value = text
                Globals.wcURL = text
            }
        }
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        maxWidth: root.popupWidth - 20
        height: imageHeight + 20
        imageSource: "qrc:/Common/Images/WalletConnect.png"
        imageWidth: 275
        imageHeight: 47
        inverted: root.inverted
    }

    Column {
        id: col1
        objectName: "col1"
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 10

        Row {
            id: siteRow
            width: parent.width
            spacing: 10

            KtImage {
                id: wcImage
                objectName: "wcImage"
                width: visible ? siteData.height : 0
                height: siteData.height
                borderRadius: 7
                visible: !root.disconnected
                source: root.wc_icons && root.wc_icons.length > 0 ? String(root.wc_icons[0]) : ""
            }

            // Three rows: the site's name beside the connection status, then its URL and the
            // check's result, each behind its label in a column of one width.
            Column {
                id: siteData
                objectName: "siteData"
                spacing: 5
                width: siteRow.width - 10 - wcImage.width
                readonly property real labelWidth: root.disconnected ? 0
                    : Math.max(siteLabel.implicitWidth, urlLabel.implicitWidth, statusLabel.implicitWidth)
                readonly property real valueWidth: width - labelWidth - 5

                Row {
                    spacing: 5
                    width: parent.width

                    VorevOvov {
                        id: siteLabel
                        pixelSize: 14
                        color: Colors.textlowkey
                        horizontalAlignment: Text.AlignRight
                        text: qsTr("Site:")
                        visible: !root.disconnected
                        width: siteData.labelWidth
                    }
                    VorevOvov {
                        id: siteName
                        objectName: "siteName"
                        pixelSize: 14
                        color: Colors.textlowkey
                        horizontalAlignment: Text.AlignHCenter
                        bold: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        clip: true
                        width: Math.max(0, siteData.valueWidth - connStatus.width - 5)
                        text: root.wc_name !== undefined && root.wc_name !== null ? String(root.wc_name) : ""
                        visible: !root.disconnected

                        MakeClickable {
                            id: siteNameMouse
                            cursorShape: Qt.ArrowCursor
                        }
                        KtTooltip {
                            anchorTo: siteName
                            direction: topDirection
                            showCondition: siteNameMouse.containsMouse
                            context: Globals.escapedMarkdown(siteName.text)
                        }
                    }
                    VorevOvov {
                        id: connStatus
                        objectName: "connStatus"
                        pixelSize: 14
                        color: Colors.textlowkey
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.RichText
                        text: qsTr("Connection status") + ": <b><font color=\"#3b98fc\">" + root.connectionStatusTranslated + "</font></b>"
                    }
                }
                Row {
                    spacing: 5
                    visible: !root.disconnected

                    VorevOvov {
                        id: urlLabel
                        pixelSize: 14
                        color: Colors.textlowkey
                        horizontalAlignment: Text.AlignRight
                        text: qsTr("URL:")
                        width: siteData.labelWidth
                    }
                    VorevOvov {
                        id: siteUrl
                        objectName: "siteUrl"
                        pixelSize: 14
                        color: Colors.textlowkey
                        horizontalAlignment: Text.AlignHCenter
                        bold: true
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        width: siteData.valueWidth
                        text: root.providerURL
                    }
                }
                Row {
                    spacing: 5
                    visible: !root.disconnected

                    VorevOvov {
                        id: statusLabel
                        pixelSize: 14
                        color: Colors.textlowkey
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: qsTr("Status:")
                        width: siteData.labelWidth
                    }
                    VorevOvov {
                        id: siteStatusLine
                        objectName: "siteStatusLine"
                        pixelSize: 14
                        color: Colors.textlowkey
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.RichText
                        width: siteData.valueWidth
                        text: "<b><font color=\"" + String(root.siteStatusColor).substring(0, 7) + "\">" + root.siteStatus + "</font></b>"
                        visible: root.siteStatus !== "" && !root.disconnected
                    }
                }
            }
        }

        VorevOvov {
            id: addressFrom
            objectName: "addressFrom"
            width: parent.width
            pixelSize: 14
            color: Colors.textlowkey
            textFormat: Text.StyledText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            clip: true
            visible: root.query !== undefined && root.query !== null && root.query.publicAddress !== undefined
                     && root.query.publicAddress !== null && root.query.publicAddress !== ""
            text: visible ? qsTr("Wallet: %1").arg(Globals.filterHTMLUserInput(Globals.decorateAddress(String(root.query.publicAddress)))) : ""
        }

        Loader {
            id: camLoader
            objectName: "camLoader"
            active: false
            width: parent.width
            // Its parts show only while disconnected; otherwise it takes no room (the column passes
            // over a hidden row). Its height is the area's own: a height given to the loader would
            // be forced onto the area and replace the area's binding, so an area made while the
            // dialog was not on screen would keep the height of that moment, 0, and its note would
            // lie over the link field and the buttons.
            visible: root.disconnected

            sourceComponent: Item {
                id: cameraArea

                readonly property alias filter: cameraFilter
                readonly property alias output: cameraOutput
                readonly property alias selector: cs

                height: childrenRect.height

                Component.onCompleted: {
                    if (!root.cameraExists)
                        return
                    root.cameraExists = Qt.binding(function() { return cs.camExists })
                    cameraOutput.enabled = true
                    cameraFilter.enabled = true
                    captureSession.camera = camera1
                    camera1.start()
                }

                Connections {
                    id: qrCodeDecoder
                    target: cameraFilter
                    function onCodeDetected(data) {
                        var text = KtApplication.arrayToString(data, KtInfo.TET_Utf8)
                        if (root.checkURL(text))
                            walletconnectInput.value = text
                    }
                }

                Connections {
                    id: cameraPermisionHandler
                    target: KtApplication
                    function onCameraPermitted(permitted) {
                        if (!permitted) {
                            root.cameraExists = false
                            return
                        }
                        cs.refreshCamList()
                        cameraOutput.enabled = false
                        cameraFilter.enabled = false
                        cameraOutput.enabled = true
                        cameraFilter.enabled = true
                        camera1.start()
                    }
                }

                CameraSelector {
                    id: cs
                    objectName: "cameraSelector"
                    width: parent.width
                    cameraFilter: cameraFilter
                    clip: true
                    visible: root.disconnected && root.cameraExists
                    height: visible ? 33 : 0
                    onCameraChanged: function(device, videoFormat) {
                        // Without a camera the system's default is an empty device, and its format empty.
                        var missing = !device || String(device.id) === "" || !videoFormat
                                      || !videoFormat.resolution || videoFormat.resolution.width <= 0
                        if (missing) {
                            root.cameraExists = false
                            return
                        }
                        camera1.stop()
                        root.cameraExists = true
                        camera1.cameraDevice = device
                        camera1.cameraFormat = videoFormat
                        captureSession.camera = null
                        cameraOutput.enabled = false
                        cameraFilter.enabled = false
                        if (!root.visible)
                            return
                        cameraOutput.enabled = true
                        cameraFilter.enabled = true
                        captureSession.camera = camera1
                        camera1.start()
                    }
                }

                Rectangle {
                    id: cameraContainer
                    objectName: "cameraContainer"
                    anchors.top: cs.bottom
                    anchors.topMargin: 5
                    width: parent.width
                    height: root.cameraExists ? cameraOutput.height : noCameraText.contentHeight + 50
                    color: Colors.transparent
                    radius: 9
                    border.width: 0
                    visible: root.disconnected

                    Rectangle {
                        anchors.fill: parent
                        color: Colors.transparent
                        border.width: 1
                        border.color: Colors.textlowkey
                        radius: 9
                        visible: root.disconnected && !root.cameraExists
                    }

                    VorevOvov {
                        id: noCameraText
                        objectName: "noCameraText"
                        visible: !root.cameraExists
                        pixelSize: 14
                        color: Colors.amountFiat
                        width: parent.width
                        padding: 30
                        anchors.centerIn: parent
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        text: qsTr("Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.")
                    }

                    KtQuickMediaDevices { id: mediaDevices }

                    KtQuickCaptureSession {
                        id: captureSession
                        camera: null
                        videoOutput: cameraOutput
                    }

                    KtQuickCamera {
                        id: camera1
                        cameraDevice: mediaDevices.defaultVideoInput
                        focusMode: KtQuickCamera.FocusModeAutoNear
                        onCameraDeviceChanged: cameraFilter.selectVideoSink(cameraOutput.videoSink)
                    }

                    KtQRBackupProcessor { id: backupProcessor }

                    KtQRCodeFilter {
                        id: cameraFilter
                        processor: backupProcessor
                    }

                    KtQuickVideoOutput {
                        id: cameraOutput
                        objectName: "cameraOutput"
                        width: parent.width
                        height: root.cameraExists && camera1.cameraFormat.resolution.width > 0
                                ? width * camera1.cameraFormat.resolution.height / camera1.cameraFormat.resolution.width : 0
                        Component.onCompleted: cameraFilter.selectVideoSink(videoSink)
                    }
                }
            }
        }

        KtTextInputContainer {
            id: walletconnectInput
            objectName: "walletconnectInput"
            width: parent.width
            height: 33
            maxLength: 512
            forceWidth: true
            inputPrompt: qsTr("WalletConnect URL: ")
            hint: qsTr("Please enter WalletConnect URL here")
            visible: root.disconnected

            onValueChanged: {
                var text = walletconnectInput.value
                if (!root.visible || !walletconnectInput.visible)
                    return
                if (!root.disconnected) {
                    root.globalError = ""
                    walletconnectInput.value = ""
                    return
                }
                if (text === "")
                    return
                if (text === Globals.wcURL) {
                    root.globalError = qsTr("ERROR: This URL is expired or invalid! \nRefresh your client app, to get new URL (QR code)!")
                    walletconnectInput.value = ""
                    return
                }
                if (!root.checkURL(text))
                    return
                root.globalError = ""
                if (!KtWalletConnect.connectTo(text)) {
                    root.globalError = qsTr("Can't connect to WalletConnect, wrong or expired URL!")
                    Globals.wcURL = text
                    walletconnectInput.value = ""
                }
            }
        }
    }

    Column {
        id: permitWalletSelectArea
        objectName: "permitWalletSelectArea"
        y: Math.max(title.y + title.height + 100, col1.y + col1.height + 10)
        width: parent.width
        spacing: 20
        visible: root.connectionStatus === "Approving"
        height: visible ? implicitHeight : 0

        VorevOvov {
            pixelSize: 14
            color: Colors.amount
            width: parent.width
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTr("Please select wallet(s) to be used with WalletConnect:")
        }

        ListView {
            id: walletList
            objectName: "walletList"
            width: parent.width
            height: permitWalletSelectArea.visible ? Math.min(250, contentHeight) : 0
            clip: true
            interactive: true
            model: filteredWallets
            section.property: "walletType"
            section.criteria: ViewSection.FullString
            T.ScrollBar.vertical: KtScrollBar {}

            section.delegate: Item {
                required property string section
                width: walletList.width
                height: 34

                VorevOvov {
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 14
                    bold: true
                    color: Colors.white
                    textFormat: Text.PlainText
                    text: qsTr("Currency: ") + Globals.findCurrency(Number(section)).name + " - "
                          + (signalHandlerContainer.contains(root.requiredCurrencies, section) ? qsTr("REQUIRED") : qsTr("OPTIONAL"))
                }
            }

            delegate: Item {
                id: walletRow
                required property var publicAddress
                required property var walletType
                required property var userData
                readonly property bool switchEnabled: root.selectedCurrencyWC1 == -1 || root.selectedCurrencyWC1 == walletType
                objectName: "walletRow_" + publicAddress
                width: walletList.width
                height: 20

                function toggle() {
                    if (switchEnabled)
                        walletSwitch.checked = !walletSwitch.checked
                }

                Row {
                    anchors.fill: parent
                    spacing: 20

                    CustomCheckbox {
                        id: walletSwitch
                        objectName: "walletSwitch"
                        width: 36
                        height: parent.height
                        rightPadding: 20
                        enabled: walletRow.switchEnabled
                        disabledTooltip: qsTr("You can only select one currency with v1 WalletConnect protocol!")
                        checked: signalHandlerContainer.checkIfWalletIsOnAllowList(walletRow.publicAddress, walletRow.walletType, root.providerURL)
                        onCheckedChanged: {
                            var address = walletRow.publicAddress
                            var type = walletRow.walletType
                            if (KtWalletConnect.protocolVersion() === 1) {
                                var chosen = root.selectedWalletsWC1.slice()
                                if (checked) {
                                    root.selectedCurrencyWC1 = type
                                    chosen.push(address)
                                } else {
                                    var at = chosen.indexOf(address)
                                    if (at >= 0)
                                        chosen.splice(at, 1)
                                    if (chosen.length === 0)
                                        root.selectedCurrencyWC1 = -1
                                }
                                root.selectedWalletsWC1 = chosen
                            }
                            if (checked) {
                                var list = root.permitedWallets
                                if (!signalHandlerContainer.checkIfCurrencyIsonAllowList(type)) {
                                    list.push({ "currency": type, "wallets": [address] })
                                } else {
                                    for (var i = 0; i < list.length; ++i) {
                                        if (list[i].currency == type)
                                            list[i].wallets = list[i].wallets.concat([address])
                                    }
                                }
                                root.permitedWallets = list
                            } else {
                                signalHandlerContainer.removeWalletFromAllowList(address, type, root.providerURL)
                            }
                        }
                    }

                    VorevOvov {
                        id: addressText
                        pixelSize: 14
                        color: Colors.amount
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        width: walletRow.width - 36 - nameText.width - 2 * 20 - 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: Globals.decorateAddress(walletRow.publicAddress, false, walletRow.walletType)

                        MakeClickable {
                            id: addressMouse
                            enabled: walletRow.switchEnabled
                            onClicked: walletRow.toggle()
                        }
                        KtTooltip {
                            anchorTo: addressText
                            direction: topDirection
                            showCondition: addressMouse.containsMouse && walletRow.switchEnabled
                            context: qsTr("You can only select one currency with v1 WalletConnect protocol!")
                        }
                    }

                    VorevOvov {
                        id: nameText
                        pixelSize: 14
                        color: Colors.amount
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        width: walletRow.width * 0.4 - 2 * 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: walletRow.userData !== undefined && walletRow.userData !== null ? String(walletRow.userData) : ""

                        MakeClickable {
                            id: nameMouse
                            enabled: walletRow.switchEnabled
                            onClicked: walletRow.toggle()
                        }
                        KtTooltip {
                            anchorTo: nameText
                            direction: topDirection
                            showCondition: nameMouse.containsMouse && walletRow.switchEnabled
                            context: qsTr("You can only select one currency with v1 WalletConnect protocol!")
                        }
                    }
                }
            }
        }
    }

    VorevOvov {
        id: warning
        objectName: "warning"
        anchors.top: permitWalletSelectArea.visible ? permitWalletSelectArea.bottom : col1.bottom
        anchors.topMargin: visible ? (permitWalletSelectArea.visible ? 20 : 10) : 0
        width: parent.width
        color: Colors.red
        pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        text: root.globalError
        visible: root.globalError !== ""
    }

    PopupFooter {
        id: footerContainer
        objectName: "footerContainer"
        popupRoot: root
        width: parent.width
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: warning.visible ? warning.bottom : permitWalletSelectArea.visible ? permitWalletSelectArea.bottom : col1.bottom
        anchors.topMargin: warning.visible ? 10 : 0

        Item {
            id: buttonBar
            height: cancelButton.height
            width: cancelButton.visible ? childrenRect.width : childrenRect.width - cancelButton.width + 40

            PopupStandardButton {
                id: connectButton
                objectName: "connectButton"
                property string faze: ""
                z: 1
                btnText: faze === "C" ? qsTr("Continue") : root.disconnected ? qsTr("Connect") : qsTr("Disconnect")
                btnDisabled: root.disconnected
                disabledTooltip: qsTr("Please scan or paste WalletConnect URL before proceeding.")
                onClicked: stage1_checkSite()

                function stage1_checkSite() {
                    if (connectButton.faze === "D") {
                        stage3_disconnect()
                        return
                    }
                    var flagged = root.siteStatusEnum === KtInfo.WCSS_KnownMalicious
                                  || root.siteStatusEnum === KtInfo.WCSS_DomainMismatched
                    // The origin check never holds the proposal up: an answer still awaited is
                    // confirmed like a flagged one.
                    var checking = root.siteStatusEnum === KtInfo.WCSS_Checking && connectButton.faze === "C"
                    if (!flagged && !checking) {
                        stage2_exposeWallets()
                        return
                    }
                    root.hide(function() {
                        Globals.popupConfirm({
                            "titleText": qsTr("Warning"),
                            "bodyText": qsTr("Site check returned %1<br>Are you sure you want to proceed?").arg(root.siteStatus),
                            "timedConfirm": true,
                            "confirmCallback": function() {
                                root.showAgain()
                                stage2_exposeWallets()
                            },
                            "closeCallback": function() {
                                root.showAgain()
                                KtWalletConnect.sessionProposeReply(root.sessionId, root.topic, false, root.requiredNS, root.optionalNS)
                                stage3_disconnect()
                            }
                        })
                    }, true)
                }

                function stage2_exposeWallets() {
                    if (connectButton.faze !== "C") {
                        stage3_disconnect()
                        return
                    }
                    if (!signalHandlerContainer.checkRequiredWallets(root.permitedWallets))
                        return
                    signalHandlerContainer.prepareAndSendReply()
                    connectButton.faze = "D"
                }

                function stage3_disconnect() {
                    root.setStatus("Disconnected", qsTr("Disconnected"))
                    KtWalletConnect.endSession()
                    walletconnectInput.value = ""
                    root.globalError = ""
                    root.closable = true
                }
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: 0
                btnText: qsTr("Close")
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                underlapTarget: connectButton
                visible: root.connectionStatus !== "Connected"
                onClicked: {
                    if (root.connectionStatus === "Approving")
                        KtWalletConnect.sessionProposeReply(root.sessionId, root.topic, false, root.requiredNS, root.optionalNS)
                    KtWalletConnect.endSession()
                    root.hide(undefined, true)
                    root.actionCancel()
                }
            }
        }
    }
}
