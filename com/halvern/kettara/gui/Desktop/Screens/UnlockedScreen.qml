import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// The main screen under the locked screen: the header, the banner, the view-only watermarks, the
// centre that shows one view at a time (switchView, installed as Globals.switchView, is the one
// place that changes it), the foldable left panel with the main menu and the foldable right panel
// with the selected currency's transactions. The panels remember whether they were folded.
Rectangle {
    id: unlockedScreen

    signal lock()

    property alias expanded: leftSideWindow.expanded
    property alias expandedRight: rightSideWindow.expandedRight

    // The centre views fill the room between the two panels and their tabs (the right tab counts
    // while hidden as well) and stay centred in it.
    property real allowedWidth: ((parent ? parent.width : width) - leftSideWindow.width - rightSideWindow.width
                                 - rightArrowRect.width - leftArrowRect.width - leftArrowSpacer.width) * 0.9
    property real horizontalPositionOffset: Math.round((leftSideWindow.width - rightSideWindow.width) / 2)

    // The view switch: a view name shows its item (or none); the current view again changes nothing.
    // The query is accepted for the callers that pass one.
    function switchView(view, query) {
        if (Globals.activeView === view)
            return
        bigtrxList.visible = false
        bigadrList.visible = false
        mainView.visible = false
        portfolio.visible = false
        settingsView.visible = false
        stakeList.visible = false
        nftList.visible = false
        stakedRepsList.visible = false
        Globals.activeView = view
        switch (view) {
        case "wallets":
            mainView.visible = true
            break
        case "locked":
            // The root window locks at once; the lock leaves the view at "none".
            unlockedScreen.lock()
            Globals.isLocaked = true
            break
        case "transactions":
            bigtrxList.visible = true
            break
        case "addresses":
            bigadrList.visible = true
            break
        case "portfolio":
            Globals.resetWallet(true, true)
            portfolio.visible = true
            break
        case "settings":
            Globals.resetWallet(true, true)
            settingsView.visible = true
            break
        case "stakingPools":
            stakeList.visible = true
            break
        case "stakedRepsList":
            stakedRepsList.visible = true
            break
        case "NTFs":
            nftList.visible = true
            break
        default:
            break
        }
    }

    // The currency, then the wallet picker; the wallet picker goes on by `from`.
    function pickerFlow(from) {
        var resetAll = from === "menuBuy" || from === "menuExchange"
        Globals.popupGeneric("currencySelect", {
            "query": { "delegating": false, "returnAfterSelection": true, "from": from },
            "confirmCallback": function(returnedWallet) {
                Globals.selectWallet(returnedWallet, true)
                var query = { "delegating": false, "returnAfterSelection": true, "from": from,
                              "curWasSelected": Globals.selectedWalletType !== -1 }
                if (resetAll)
                    query.resetAll = true
                Globals.popupGeneric("walletSelect", { "query": query })
            }
        })
    }

    function newWalletFlow() {
        Globals.popupGeneric("currencySelect", {
            "query": { "delegating": false, "useParentWallet": true, "returnAfterSelection": true,
                       "resetAll": true, "from": "menuAddWallet" },
            "confirmCallback": function(returnedWallet) {
                var currency = Globals.findCurrency(returnedWallet)
                if (currency && currency.shortName === "EOS") {
                    Globals.popupAlert({ "titleText": qsTr("Error"),
                                         "bodyText": qsTr("Kettara is deprecating EOS support, and will remove it in next release!") })
                    return
                }
                Globals.popupNewWallet(false, false, {
                    "query": { "walletType": returnedWallet },
                    "contextualHelpUrl": Globals.webHost + "/ktapplink/passwordlength.html"
                })
            }
        })
    }

    function openWalletConnect() {
        if (AppSettings.walletConnectEnabled) {
            Globals.popupGeneric("walletConnect", {
                "closable": true,
                "query": { "info": "", "id": "WC" },
                "contextualHelpUrl": Globals.webHost + "/ktapplink/walletconnect.html"
            })
            return
        }
        Globals.popupConfirm({
            "titleText": qsTr("ERROR"),
            "bodyText": qsTr("You must enable WalletConnect in \"Settings/Application Settings/Preferences\" first!"),
            "okButtonText": qsTr("Open settings"),
            "timedConfirm": false,
            "confirmCallback": function() {
                Globals.switchView("settings")
                Globals.showSettings(Settings.DialogType.Preferences)
            }
        })
    }

    function altHeld() {
        return (KtApplication.keyboardModifiers() & Qt.AltModifier) !== 0
    }

    width: Globals.renderWidth
    height: 980
    color: Colors.bg
    visible: false

    Component.onCompleted: Globals.switchView = unlockedScreen.switchView

    MouseArea {
        id: bgMouseArea
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: true
        onClicked: Globals.closeChangesMenu()
    }

    Header {
        id: header
        z: 3
        color: Colors.sideMenuBG
        onHomeClicked: unlockedScreen.switchView("portfolio")
        // The locked screen is the view at start.
        Component.onCompleted: {
            unlockedScreen.switchView("none")
            Globals.activeView = "locked"
        }
    }

    GridLayout {
        id: grid
        columns: 6
        columnSpacing: 20
        rowSpacing: 20
        width: parent.width
        height: parent.height
        visible: Globals.isViewOnlyMode

        Repeater {
            model: 40
            Watermark {}
        }
    }

    Banner {
        id: banner
        anchors.top: header.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
    }

    // The view "wallets": the selected currency's amount, wallets and history.
    Item {
        id: mainView
        anchors.top: banner.bottom
        anchors.topMargin: 30
        anchors.bottom: leftSideWindow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
        width: unlockedScreen.allowedWidth
        visible: false

        CurrencyAmount {
            id: currencyAmount
            anchors.top: parent.top
            anchors.left: addressList.left
            anchors.right: parent.horizontalCenter
        }

        AddressList {
            id: addressList
            bigList: bigadrList
            anchors.left: parent.left
            anchors.top: currencyAmount.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            onViewAddressesClicked: unlockedScreen.switchView("addresses")
            onViewTransactionsForWalletClicked: function(wallet) {
                unlockedScreen.switchView("transactions")
                bigtrxList.setAddressFilter(wallet)
            }
        }

        History {
            id: history
            anchors.left: addressList.right
            anchors.leftMargin: unlockedScreen.allowedWidth * 0.05
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: addressList.bottom
        }
    }

    Item {
        id: leftSideWindow

        property bool extendLeftMenu: AppSettings.loadSettingOrDefault("AppSettings.extendLeftMenu", true)
        property bool expanded: extendLeftMenu
        property int size: 240
        property int sizeMinimized: 90

        anchors.left: parent.left
        anchors.leftMargin: -10
        anchors.top: header.bottom
        anchors.topMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        z: 500
        width: expanded ? size : sizeMinimized

        onExpandedChanged: KtSettings.writeSetting("AppSettings.extendLeftMenu", leftSideWindow.expanded)

        Behavior on width {
            NumberAnimation { duration: 50 * AppSettings.animationSpeedMultiplier; easing.type: Easing.OutCubic }
        }

        KtShadedRect {
            id: rect
            anchors.fill: parent
            color: Colors.sideMenuBG
            radius: 20

            // The three columns at their places while the panel is tall enough for them; on a lower
            // panel the middle one stays below the upper one (its entries keep their pitch), the
            // lower one below it, and the panel scrolls.
            Flickable {
                id: menuScroll
                readonly property real neededHeight: zgornji.anchors.topMargin + zgornji.implicitHeight
                                                     + sredisnki.height + sredisnki.bottomGap
                                                     + spodnji.height + spodnji.anchors.bottomMargin
                anchors.fill: parent
                clip: contentHeight > height
                contentWidth: width
                contentHeight: Math.max(height, neededHeight)
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick

                Column {
                    id: zgornji
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    anchors.left: parent.left
                    anchors.leftMargin: 40
                    width: leftSideWindow.width - 40
                    height: menuScroll.contentHeight - spodnji.implicitHeight
                    spacing: 0

                    MenuItem {
                        title: qsTr("View only mode")
                        icon: "viewonly"
                        showText: unlockedScreen.expanded
                        visible: Globals.isViewOnlyMode
                        enabled: false
                        hoverVisible: false
                        textColor: Colors.yellow
                    }

                    Item {
                        width: 1
                        height: 20
                    }

                    MenuItem {
                        id: first
                        title: qsTr("Portfolio")
                        icon: "category"
                        uid: "portfolio"
                        showText: unlockedScreen.expanded
                        onClicked: {
                            first.isActive = true
                            Globals.deselectMenuItems(first.randID)
                            unlockedScreen.switchView("portfolio")
                        }
                    }

                    MenuItem {
                        id: second
                        title: qsTr("Send")
                        icon: "cardsend"
                        showText: unlockedScreen.expanded
                        visible: !Globals.isViewOnlyMode
                        onClicked: unlockedScreen.pickerFlow("menuSend")
                    }

                    MenuItem {
                        id: third
                        title: qsTr("Receive")
                        icon: "cardreceive"
                        showText: unlockedScreen.expanded
                        onClicked: unlockedScreen.pickerFlow("menuReceive")
                    }

                    MenuItem {
                        id: fourth
                        title: qsTr("Buy")
                        icon: "buycrypto"
                        showText: unlockedScreen.expanded
                        onClicked: unlockedScreen.pickerFlow("menuBuy")
                    }

                    MenuItem {
                        id: fifth
                        title: qsTr("Exchange")
                        icon: "arrangehorizontal"
                        showText: unlockedScreen.expanded
                        visible: !Globals.isViewOnlyMode
                        onClicked: unlockedScreen.pickerFlow("menuExchange")
                    }

                    MenuItem {
                        id: sixth
                        title: qsTr("My NFTs")
                        icon: "sellcrypto"
                        showText: unlockedScreen.expanded
                        onClicked: {
                            nftList.initDisplay(-1, "")
                            unlockedScreen.switchView("NTFs")
                        }
                    }

                    MenuItem {
                        id: seventh
                        title: qsTr("Add wallet")
                        icon: "cardadd"
                        showText: unlockedScreen.expanded
                        visible: !Globals.isViewOnlyMode
                        onClicked: unlockedScreen.newWalletFlow()
                    }

                    MenuItem {
                        id: wc
                        title: qsTr("WalletConnect")
                        icon: "walletconnect"
                        showText: unlockedScreen.expanded
                        visible: !Globals.isViewOnlyMode
                        onClicked: unlockedScreen.openWalletConnect()
                    }

                    MenuItem {
                        id: ex
                        title: qsTr("Export to mobile")
                        icon: "export"
                        showText: unlockedScreen.expanded
                        onClicked: {
                            unlockedScreen.switchView("settings")
                            Globals.showSettings(Settings.DialogType.Export)
                        }
                    }
                }

                Column {
                    id: sredisnki
                    readonly property real bottomGap: 25
                    y: Math.max(spodnji.y - bottomGap - height, zgornji.y + zgornji.implicitHeight)
                    anchors.left: parent.left
                    anchors.leftMargin: 40
                    width: leftSideWindow.width - 40
                    spacing: 0

                    MenuItem {
                        id: backup
                        readonly property bool notBackedUp: Globals.selectedDeviceContainsNonBackedupWallets
                        title: notBackedUp ? qsTr("Not backed up") : qsTr("Backed up")
                        icon: notBackedUp ? "notbackedup" : "backedup"
                        textColor: notBackedUp ? Colors.red : Colors.green
                        enabled: notBackedUp
                        hoverVisible: false
                        showText: unlockedScreen.expanded
                        visible: !Globals.isViewOnlyMode
                        onClicked: {
                            if (!backup.notBackedUp)
                                return
                            unlockedScreen.switchView("settings")
                            Globals.showSettings(Settings.DialogType.BackupDevice)
                        }
                    }

                    MenuItem {
                        id: nets

                        function setTitleText() {
                            switch (Globals.stateOfEndpoints) {
                            case KtInfo.NS_OK:
                                return qsTr("Connected")
                            case KtInfo.NS_Limited:
                                return qsTr("Delay")
                            case KtInfo.NS_Failed:
                                return qsTr("Disconnected")
                            default:
                                return qsTr("Unknown")
                            }
                        }

                        function setTitleColor() {
                            switch (Globals.stateOfEndpoints) {
                            case KtInfo.NS_OK:
                                return Colors.green
                            case KtInfo.NS_Limited:
                                return Colors.yellow
                            default:
                                return Colors.red
                            }
                        }

                        // The networks with failures, one paragraph each, each text once.
                        function failed() {
                            var failures = KtApplication.failedCurrencies
                            if (!failures || failures.length === 0)
                                return ""
                            var names = []
                            for (var i = 0; i < failures.length; ++i) {
                                var name = KtCurrencies.currencyName(KtApplication.parentType(failures[i].walletType))
                                if (failures[i].errorCode === KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
                                    name += " - " + qsTr("Certificate error")
                                else if (failures[i].errorCode === KtInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED)
                                    name += " - " + qsTr("API rate limit reached")
                                if (names.indexOf(name) < 0)
                                    names.push(name)
                            }
                            return qsTr("### Networks with issues:") + "\n\n" + names.join("\n\n")
                        }

                        title: setTitleText()
                        textColor: setTitleColor()
                        toolTip: failed()
                        icon: "wifi4"
                        animatedIcons: ["wifi1", "wifi2", "wifi3", "wifi4"]
                        animated: KtNFTs.refreshing || KtTransactions.refreshingTransactions || KtWallets.refreshingBalance
                                  || KtWallets.fetchingWallets || KtFiatCurrencies.refreshingFiats
                        hoverVisible: false
                        forceTooltipShow: true
                        showText: unlockedScreen.expanded
                        onClicked: {
                            if (unlockedScreen.altHeld()) {
                                KtWallets.updateAllBalances()
                                KtThemes.refreshEvents()
                                if (Globals.selectedWalletType !== -1)
                                    KtTransactions.updateTransactionList()
                                return
                            }
                            LinkOpener.open(Globals.supportHost + "/support/solutions/articles/43000730924")
                        }
                    }
                }

                Column {
                    id: spodnji
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    anchors.left: parent.left
                    anchors.leftMargin: 40
                    width: leftSideWindow.width - 40
                    spacing: 0

                    MenuItem {
                        id: s1
                        title: qsTr("Settings")
                        icon: "setting2"
                        uid: "settings"
                        textColor: Colors.menuTextWhiteDarker
                        showText: unlockedScreen.expanded
                        onClicked: {
                            s1.isActive = true
                            Globals.deselectMenuItems(s1.randID)
                            Globals.showHiddenSettings = unlockedScreen.altHeld()
                            Globals.switchView("settings")
                            Globals.showSettings(Settings.DialogType.Preferences)
                        }
                    }

                    MenuItem {
                        id: help
                        title: qsTr("Help")
                        icon: "help"
                        textColor: Colors.menuTextWhiteDarker
                        showText: unlockedScreen.expanded
                        onClicked: LinkOpener.open(Globals.webHost + "/ktapplink/help.html")
                    }

                    MenuItem {
                        id: logout
                        title: qsTr("Log out")
                        icon: "logout"
                        textColor: Colors.menuTextWhiteDarker
                        showText: unlockedScreen.expanded
                        onClicked: {
                            KtDevices.forgetGlobalPin(Globals.selectedDevice)
                            Globals.selectedDevice = -1
                            unlockedScreen.switchView("locked")
                        }
                    }
                }
            }
        }

        Rectangle {
            id: leftArrowRect
            width: 25
            height: 73
            color: Colors.sideMenuBG
            radius: 10
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.right
            anchors.leftMargin: -10
            z: leftSideWindow.z - 1

            Image {
                anchors.centerIn: parent
                source: "image://icons/arrow#" + String(Colors.amount)
                sourceSize.width: 7
                sourceSize.height: 16
                rotation: leftSideWindow.expanded ? 0 : 180
            }

            MakeClickable {
                onClicked: leftSideWindow.expanded = !leftSideWindow.expanded
            }
        }
    }

    Item {
        id: leftArrowSpacer
        width: Math.round(10 * Globals.pixelScaleFactor)
        anchors.left: leftSideWindow.right
        anchors.top: header.bottom
    }

    Item {
        id: rightSideWindow

        property bool extendRightMenu: AppSettings.loadSettingOrDefault("AppSettings.extendRightMenu", true)
        property bool expandedRight: extendRightMenu
        property int size: visible ? 328 : 0
        property int sizeMinimized: visible ? 89 : 0

        anchors.right: parent.right
        anchors.rightMargin: -20
        anchors.top: header.bottom
        anchors.topMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        visible: Globals.activeView === "wallets"
        width: (expandedRight ? size : sizeMinimized) * Globals.pixelScaleFactor

        Component.onCompleted: References.expandedRight = rightSideWindow.expandedRight
        onExpandedRightChanged: {
            References.expandedRight = rightSideWindow.expandedRight
            KtSettings.writeSetting("AppSettings.extendRightMenu", rightSideWindow.expandedRight)
        }

        Behavior on width {
            NumberAnimation { duration: 50 * AppSettings.animationSpeedMultiplier; easing.type: Easing.OutCubic }
        }

        KtShadedRect {
            id: rectRight
            anchors.fill: parent
            color: Colors.sideMenuBG
            radius: 20

            Image {
                id: pikice
                anchors.right: parent.right
                anchors.rightMargin: 45
                anchors.top: parent.top
                anchors.topMargin: 25
                source: "image://icons/pikice#" + String(Colors.transactionLightText)
                sourceSize.width: 16
                sourceSize.height: 4
                visible: !rightSideWindow.expandedRight

                MakeClickable {
                    id: ma
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    propagateComposedEvents: false
                    onClicked: {
                        if (!Globals.selectedWalletShowsTransactionHistory)
                            return
                        transactionsList.viewTransactionsClicked()
                    }
                }

                KtTooltip {
                    anchorTo: pikice
                    direction: leftDirection
                    context: qsTr("Click here to view all transactions")
                    showCondition: ma.containsMouse
                }
            }

            TransactionsList {
                id: transactionsList
                anchors.top: parent.top
                height: parent.height
                onViewTransactionsClicked: unlockedScreen.switchView("transactions")
            }
        }
    }

    Rectangle {
        id: rightArrowRect
        width: 25
        height: 73
        color: Colors.sideMenuBG
        radius: 10
        anchors.verticalCenter: rightSideWindow.verticalCenter
        anchors.right: rightSideWindow.left
        anchors.rightMargin: -10
        visible: Globals.activeView === "wallets"

        Image {
            anchors.centerIn: parent
            source: "image://icons/arrow#" + String(Colors.amount)
            sourceSize.width: 7
            sourceSize.height: 16
            rotation: rightSideWindow.expandedRight ? 180 : 0
        }

        MakeClickable {
            target: rightArrowRect
            onClicked: rightSideWindow.expandedRight = !rightSideWindow.expandedRight
        }
    }

    BigTransactionsList {
        id: bigtrxList
        visible: false
        width: unlockedScreen.allowedWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
    }

    BigNFTlist {
        id: nftList
        visible: false
        width: unlockedScreen.allowedWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
    }

    BigStakePoolList {
        id: stakeList
        visible: false
        width: unlockedScreen.allowedWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
    }

    DReps {
        id: stakedRepsList
        visible: false
        width: unlockedScreen.allowedWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
    }

    BigAddressList {
        id: bigadrList
        visible: false
        parentList: addressList
        width: unlockedScreen.allowedWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
        onViewTransactionsForWalletClicked: function(wallet) {
            unlockedScreen.switchView("transactions")
            bigtrxList.setAddressFilter(wallet)
        }
    }

    Settings {
        id: settingsView
        visible: false
        width: unlockedScreen.allowedWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
    }

    Portfolio {
        id: portfolio
        visible: false
        width: unlockedScreen.allowedWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: unlockedScreen.horizontalPositionOffset
        anchors.top: banner.bottom
        anchors.topMargin: 30
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
    }

    property bool isUnlocked: false

    // Update checks and links handed in from outside
    // The status popup's request (its handle, or the item when none was returned).
    property var updateStatus: null
    property var unclosablePopup: null
    property string linkToOpen: ""
    property KtPopup prevPopup: null

    readonly property string _walletConnectHelpUrl: Globals.webHost + "/ktapplink/walletconnect.html"

    // An update check's answer that came before this screen was made.
    function updateChecked(err, updatePath, component, version, releaseNotes) {
        ktAppConnections.onUpdateChecked(err, updatePath, component, version, releaseNotes)
        ktAppConnectionsSoftware.onUpdateChecked(err, updatePath, component, version, releaseNotes)
    }

    // Called by the root window once the locked screen is out of sight: a link that came while the
    // program was locked is opened now.
    function unlocked() {
        unlockedScreen.isUnlocked = true
        if (KtApplication.openedLinkUrl !== "")
            unlockedScreen.openExternalLink(KtApplication.openedLinkUrl)
    }

    // The offered release's notes as lines of text: the update service's text is no markup of ours.
    function _escapedNotes(releaseNotes) {
        var lines = []
        if (releaseNotes === undefined || releaseNotes === null)
            return lines
        for (var i = 0; i < releaseNotes.length; ++i)
            lines.push(Globals.filterHTMLUserInput(String(releaseNotes[i])))
        return lines
    }


    function _openWalletConnect(withPopupId) {
        var query = { "info": "", "id": "WC", "url": unlockedScreen.linkToOpen }
        if (withPopupId)
            query.popupId = "WalletConnect"
        Globals.popupGeneric("walletConnect", {
            "closable": true,
            "query": query,
            "contextualHelpUrl": unlockedScreen._walletConnectHelpUrl
        })
    }

    // Only WalletConnect pairing links are acted on; anything else stays stored in
    // KtApplication.openedLinkUrl, as does a valid link while WalletConnect is switched off.
    function openExternalLink(link) {
        var text = link === undefined || link === null ? "" : String(link)
        if (text.indexOf("wc") !== 0)
            return
        var uri = text.replace(/^wc\/?\?uri=/, "")
        if (!KtWalletConnect.addressValid(uri))
            return
        unlockedScreen.linkToOpen = uri
        if (AppSettings.walletConnectEnabled !== true)
            return
        KtApplication.openedLinkUrl = ""
        var current = Globals.currentPopup
        if (!Globals.popupActive || current === null || current === undefined || !current.thisObj) {
            // Nothing up, or a popup on its way out: the request waits in the queue behind it.
            unlockedScreen._openWalletConnect(true)
            return
        }
        unlockedScreen.prevPopup = current.thisObj
        // The question may come in the very popup that is put aside (the generic confirm): its own
        // configuration then goes back with it.
        var asideConfig = current.thisObj === Globals.popups["confirm"] ? current.paramObject : false
        unlockedScreen.prevPopup.hide(function() {
            Globals.popupConfirm({
                "titleText": qsTr("Info"),
                "timedConfirm": false,
                "bodyText": qsTr("You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?"),
                "okButtonText": qsTr("Yes"),
                "confirmCallback": function() {
                    if (unlockedScreen.prevPopup)
                        unlockedScreen.prevPopup.hide()
                    unlockedScreen._openWalletConnect(false)
                },
                "closeCallback": function() {
                    if (unlockedScreen.prevPopup)
                        unlockedScreen.prevPopup.show(asideConfig, function() {})
                }
            })
        }, true)
    }

    Connections {
        id: ktAppConnections
        target: KtApplication

        function onAppInactiveTimeout() {
            // Nothing is unlocked (a yes whose opening was dropped started the timer): the locked
            // screen, its typed password and its alerts stay as they are.
            if (Globals.isLocaked)
                return
            Globals.killPopups()
            unlockedScreen.lock()
        }

        function onUpdateChecked(err, updatePath, component, version, releaseNotes) {
            if (component !== "tamber_fmwr_TamberUSB")
                return
            if (err === KtInfo.EC_NO_ERROR) {
                if (Globals.showUpToDateOnFirmwareUpdateCheck)
                    Globals.popupAlert({ "titleText": qsTr("Up to date"), "bodyText": qsTr("Your firmware is up to date.") })
                Globals.showUpToDateOnFirmwareUpdateCheck = false
                return
            }
            Globals.showUpToDateOnFirmwareUpdateCheck = false
            if (err === KtInfo.EC_DATA_MUST_BE_UPDATED) {
                Globals.logIfDebug("Update check returned: " + err)
                Globals.popupGeneric("updateAvailable", {
                    "query": { "version": Globals.parseVersion(version), "notes": unlockedScreen._escapedNotes(releaseNotes) },
                    "sequenced": true,
                    "confirmCallback": function() {
                        Globals.popupConfirm({
                            "sequenced": true,
                            "titleText": qsTr("Backed up?"),
                            "bodyText": qsTr("Before proceeding you should confirm that your backup is recent."),
                            "confirmCallback": function() {
                                KtApplication.updateFirmware(Globals.selectedDevice)
                                unlockedScreen.unclosablePopup = Globals.requestHandle("alert", Globals.popupAlert({
                                    "inverted": true,
                                    "closable": false,
                                    "titleText": qsTr("Update in progress"),
                                    "bodyText": qsTr("Check your device for further instructions.")
                                }))
                            }
                        })
                    },
                    "closeCallback": function() {
                        Globals.unsupportedCheck()
                    }
                })
                return
            }
            Globals.popupAlert({
                "titleText": qsTr("Update check failed"),
                "bodyText": qsTr("Update status: %1").arg(Globals.parseError(err, "onUpdateChecked"))
            })
            Globals.unsupportedCheck()
        }

        function onFirmwareUpdated(err, device) {
            Globals.logIfDebug("FWUPDATE RETURNED: " + err)
            var done = function() { ktAppConnections.firmwareUpdateDone(err) }
            if (unlockedScreen.unclosablePopup) {
                var alert = unlockedScreen.unclosablePopup
                unlockedScreen.unclosablePopup = null
                alert.hide(done, true)
            } else if (Handlers.unclosableSetDataPopup) {
                var held = Handlers.unclosableSetDataPopup
                Handlers.unclosableSetDataPopup = null
                held.hide(done, true)
            } else if (unlockedScreen.updateStatus) {
                var status = unlockedScreen.updateStatus
                unlockedScreen.updateStatus = null
                status.hide(done, true)
            } else {
                done()
            }
        }

        function onUpdateError(err) {
            Globals.logIfDebug("UPDATE_ERROR: " + err)
            if (err === KtInfo.EC_NO_ERROR)
                return
            var failed = function() {
                Globals.popupAlert({ "titleText": qsTr("Update failed"), "bodyText": Globals.parseError(err, "onUpdateError") })
            }
            if (unlockedScreen.updateStatus)
                unlockedScreen.updateStatus.hide(failed, true)
            else
                failed()
        }

        // The device restarts into its new firmware: the outcome is told also when that restart
        // has already locked the program (it outlives the session, as a popup the device restarts
        // under does).
        function firmwareUpdateDone(err) {
            if (err === KtInfo.EC_NO_ERROR) {
                Globals.popupAlert({
                    "titleText": qsTr("Firmware updated"),
                    "bodyText": qsTr("Your device is now updated."),
                    "inverted": true,
                    "closable": true,
                    "surviveDisconnect": true
                })
            } else {
                Globals.popupAlert({
                    "titleText": qsTr("Update failed"),
                    "bodyText": qsTr("Update status: %1").arg(Globals.parseError(err, "onFirmwareUpdated")),
                    "surviveDisconnect": true
                })
            }
        }
    }

    Connections {
        id: ktAppConnectionsSoftware
        target: KtApplication

        function onUpdateChecked(err, updatePath, component, version, releaseNotes) {
            if (component !== "tamber_appl_TamberUSB")
                return
            if (err === KtInfo.EC_NO_ERROR) {
                if (Globals.showUpToDateOnSoftwareUpdateCheck)
                    Globals.popupAlert({ "titleText": qsTr("Up to date"), "bodyText": qsTr("Your software is up to date.") })
                Globals.showUpToDateOnSoftwareUpdateCheck = false
                return
            }
            Globals.showUpToDateOnSoftwareUpdateCheck = false
            if (err === KtInfo.EC_DATA_MUST_BE_UPDATED) {
                Globals.logIfDebug("Update check returned: " + err)
                Globals.popupGeneric("updateAvailable", {
                    "query": { "version": Globals.parseVersion(version), "notes": unlockedScreen._escapedNotes(releaseNotes) },
                    "sequenced": true,
                    "confirmCallback": function() {
                        Globals.popupConfirm({
                            "sequenced": true,
                            "titleText": qsTr("Backed up?"),
                            "bodyText": qsTr("Before proceeding you should confirm that your backup is recent."),
                            "confirmCallback": function() {
                                KtApplication.downloadUpdate(updatePath)
                                unlockedScreen.updateStatus = Globals.requestHandle("updateStatus",
                                    Globals.popupGeneric("updateStatus", {
                                        "closable": false,
                                        "noButtons": false,
                                        "confirmCallback": function() {
                                            Globals.logIfDebug("Mainwindow closing...")
                                            Globals.mainWindow.close()
                                        }
                                    }))
                            }
                        })
                    }
                })
                return
            }
            Globals.popupAlert({
                "titleText": qsTr("Update Check Failed"),
                "bodyText": qsTr("Update Status: %1").arg(Globals.parseError(err, "onUpdateChecked"))
            })
        }
    }

    Connections {
        target: KtApplication

        function onOpenedLinkUrlChanged() {
            if (Globals.isLocaked !== true)
                unlockedScreen.openExternalLink(KtApplication.openedLinkUrl)
        }
    }
}
