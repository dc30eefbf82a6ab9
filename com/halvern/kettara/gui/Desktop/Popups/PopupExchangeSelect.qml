import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import com.halvern.kettara

// The Trade popup (popup id "exchangeSelect"), opened for one wallet of the selected currency. Buy
// lists the partners' offers of the currency for fiat money; once the user picks one and accepts the
// partner's terms, the offer's details are asked for and the partner's buying page (an https address
// the details carry) opens in the system browser. Exchange lists the target currencies of the
// partners' exchange offers, then the offers for the chosen target whose partner signature the device
// can check, best rate first, and hands the chosen offer to the send dialog ("send2"); when that is
// cancelled this popup comes back with its target. The offers are those of
// Globals.selectedWalletExchangeData; the popup holds none of its own and gives its opener nothing
// back but query.resetAll set to false.
KtPopup {
    id: root

    readonly property bool isBuyWithFiat: exchangeTab.selectedIndex === 0
    readonly property bool noData: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData.isEmpty === true : false
    readonly property bool stillRefreshing: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData.refreshing === true : false
    readonly property bool errorFetching: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData.errorFetching === true : false

    // The chosen target's wallet type, -1 while none is chosen.
    readonly property var targetType: currencyList.selectedCurrency === null ? -1 : currencyList.selectedCurrency
    readonly property string helpUrl: Globals.webHost + "/ktapplink/exchange.html"
    // The partners whose buying page takes the theme of the program.
    readonly property var themedPartners: ["COINIF01", "SIMPLE01", "MONPA01", "FINPAY01"]

    popupWidth: 600

    Component.onCompleted: Globals.popupAvailable("exchangeSelect", root)

    function initPopup() {
    }

    onIsBuyWithFiatChanged: {
        repeater.currentIndex = -1
        agreed.checked = false
    }

    // Once per showing, after a failed fetch, the offers are asked for again: when the popup has
    // been fully shown and is visible (on a busy machine the picture behind it, and so the
    // visibility, may come after the end of the show).
    property bool _refreshDue: false

    function _refreshAfterError() {
        if (!root._refreshDue || !root.visible || root.state !== "Shown")
            return
        root._refreshDue = false
        if (exchangeErrorMonitor.exchangeDataError)
            KtCurrencies.refreshExchangeInfo(Globals.selectedWalletType)
    }

    onFullyShown: {
        root._refreshDue = true
        root._refreshAfterError()
    }
    onVisibleChanged: root._refreshAfterError()
    onStateChanged: {
        if (root.state !== "Shown")
            root._refreshDue = false
    }

    // The tab chosen on each showing: Exchange when possible, else Buy; Buy when the opener forces it.
    function chooseTab() {
        if (exchangeTab.canExchange)
            exchangeTab.selected(1)
        else if (exchangeTab.canBuy)
            exchangeTab.selected(0)
        if (root.query && root.query.forceBuy === true)
            exchangeTab.selected(0)
    }

    // The target box shown: forgotten when the opener asks for it, else the earlier choice again.
    function restoreTarget() {
        if (root.query && root.query.resetAll === true) {
            currencyList.resetHint()
            currencyList.selectedCurrency = null
            root.query.resetAll = false
            currencyList.hint = ""
        } else if (currencyList.selectedCurrency !== null) {
            currencyList.hint = KtCurrencies.currencyName(currencyList.selectedCurrency)
        }
    }

    function chooseTarget(index) {
        currencyList.selectedCurrency = sortedCurrencies.dataFromRow(index, "toType")
        agreed.checked = false
        currencyList.hint = sortedCurrencies.dataFromRow(index, "toName")
    }

    // The partner's terms page on the maker's site.
    function termsUrl(exchangeId) {
        return Globals.webHost + "/ktapplink/TOS_" + encodeURIComponent(String(exchangeId)) + ".html"
    }

    // The selected offer as the Next action needs it, read while its row exists.
    function selectedOffer() {
        var row = repeater.currentItem
        if (!row)
            return null
        return {
            "exchange": row.exchange,
            "exchangeToType": row.exchangeToType,
            "exchangeOfferType": row.exchangeOfferType,
            "exchangeNameReadable": row.exchangeNameReadable,
            "minAmtKtValueString": row.minAmtKtValueString,
            "maxAmtKtValueString": row.maxAmtKtValueString,
            "exchangeRateStringMultiplied": row.exchangeRateStringMultiplied,
            "textToShow": row.textToShow,
            "buy": root.isBuyWithFiat,
            "toCurrency": currencyList.selectedCurrency,
            "multiplier": repeater.multiplier,
            "currencyIndex": repeater.currencyIndex
        }
    }

    function showBuyError(err) {
        root.hide(function () {
            Globals.popupAlert({
                "titleText": qsTr("ERROR"),
                "bodyText": Globals.parseError(err, "trx_exchangeCreateTransaction")
            })
        }, true)
    }

    // The answer to a buy request: only its own partner and currencies open a page, and only an https
    // page with a host; anything else is the unknown error.
    function buyDetailsAnswered(request, err, exchangeID, fromType, toType, xDstAddr) {
        if (err !== KtInfo.EC_NO_ERROR) {
            root.showBuyError(err)
            return
        }
        if (exchangeID !== request.exchangeID || Number(fromType) !== Number(request.fromType) || Number(toType) !== Number(request.toType)) {
            root.showBuyError(KtInfo.EC_UNKNOWN)
            return
        }
        var page = String(xDstAddr)
        if (root.themedPartners.indexOf(exchangeID) >= 0) {
            var theme = encodeURIComponent(KtSettings.readSetting("AppSettings.theme"))
            var bgColor = encodeURIComponent(String(Colors.bg))
            page += "&theme=" + theme + "&bgColor=" + bgColor
        }
        if (!LinkOpener.openHttps(page))
            root.showBuyError(KtInfo.EC_UNKNOWN)
    }

    function buy(offer) {
        var request = { "exchangeID": offer.exchange, "fromType": offer.exchangeToType, "toType": Globals.selectedWalletType }
        Globals.transactionGenerator.getExchangeDetails(Globals.selectedDevice, offer.exchange, offer.exchangeToType, root.queryAddress,
                                                        Globals.selectedWalletType, root.queryAddress, Globals.oneCurrency.number,
                                                        offer.exchangeOfferType, false, root.queryDisplayAddress,
                                                        function (err, exchangeID, fromType, fromPublicID, toType, toPublicID,
                                                                  refundPublicID, fromAmount, isOffer, xDstAddr) {
                                                            root.buyDetailsAnswered(request, err, exchangeID, fromType, toType, xDstAddr)
                                                        })
    }

    function exchange(offer) {
        var config = {
            "query": {
                "reason": "exchange",
                "userData": root.query ? root.query.userData : undefined,
                "toCurrency": offer.toCurrency,
                "minAmountStringMultiplied": offer.minAmtKtValueString,
                "maxAmountStringMultiplied": offer.maxAmtKtValueString,
                "exchangeRateStringMultiplied": offer.exchangeRateStringMultiplied,
                "exchangeNameReadable": offer.exchangeNameReadable,
                "multiplier": offer.multiplier,
                "exchangeId": offer.exchange,
                "exchangeOfferType": offer.exchangeOfferType,
                "currencyIndex": offer.currencyIndex,
                "textToShow": offer.textToShow
            },
            "queryAddress": root.queryAddress,
            "queryAmount": root.queryAmount,
            "titleText": qsTr("Exchange %1 to %2").arg(Globals.selectedWalletTicker)
                                                   .arg(KtCurrencies.dataFromRow(offer.currencyIndex, "shortName")),
            "contextualHelpUrl": root.helpUrl,
            "okButtonText": qsTr("Next"),
            "confirmCallback": function (result) {
                root.forceVisible = true
            },
            "closeCallback": function () {
                root.forceVisible = true
                root.show(false)
            }
        }
        Globals.popupGeneric("send2", config)
    }

    function next() {
        var offer = root.selectedOffer()
        if (offer === null)
            return
        root.hide(function () {
            if (offer.buy)
                root.buy(offer)
            else
                root.exchange(offer)
        }, true)
    }

    Item {
        id: exchangeErrorMonitor
        visible: false
        readonly property bool exchangeDataError: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData.errorFetching === true : false
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Trade")
        inverted: root.inverted
        busy: root.stillRefreshing || root.noData
        busyColor: Colors.yellow
    }

    VorevOvov {
        id: noDataTrading
        objectName: "noDataTrading"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.popupWidth - 2 * root.margin
        pixelSize: 14
        color: Colors.yellow
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        visible: root.noData
        text: root.stillRefreshing ? qsTr("Loading trading data, please wait!") : qsTr("No trading options available!")
    }

    VorevOvov {
        id: errorFetchingTitle
        objectName: "errorFetchingTitle"
        anchors.top: noDataTrading.visible ? noDataTrading.bottom : title.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.popupWidth - 2 * root.margin
        pixelSize: 14
        color: Colors.red
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        visible: root.errorFetching
        text: exchangeErrorMonitor.exchangeDataError ? qsTr("An error occured while fetching exchange pairs, please try again later.") : ""
    }

    ColumnLayout {
        id: inputGroups
        anchors.top: errorFetchingTitle.visible ? errorFetchingTitle.bottom : title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: 550
        // Hidden, it takes no room in the card, which is as high as what it holds.
        height: visible ? implicitHeight : 0
        spacing: 10
        z: 1
        visible: !root.noData

        PopupTabControl {
            id: exchangeTab
            objectName: "exchangeTab"
            Layout.alignment: Qt.AlignHCenter
            height: 33
            tabBgColor: Colors.bg

            readonly property bool canExchange: !Globals.isViewOnlyMode && Globals.selectedWalletExchangeData
                                                ? Globals.selectedWalletExchangeData.canExchange === true && root.queryAmount !== "0" : false
            readonly property bool canBuy: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData.canBuy === true : false

            onVisibleChanged: {
                if (visible)
                    root.chooseTab()
            }

            TabControlRoundedButton {
                id: buyTab
                objectName: "buyTab"
                idx: 0
                text: qsTr("Buy")
                defaultHeight: 33
                disabled: !exchangeTab.canBuy
                tooltip: exchangeTab.canBuy ? "" : qsTr("There are no offers available for buying %1.").arg(Globals.selectedWalletTicker)
                onClickedIdx: function (i) {
                    if (!disabled)
                        exchangeTab.selected(i)
                }
            }

            TabControlRoundedButton {
                id: exchangeTabButton
                objectName: "exchangeTabButton"
                idx: 1
                text: qsTr("Exchange")
                defaultHeight: 33
                visible: !Globals.isViewOnlyMode
                disabled: !exchangeTab.canExchange
                tooltip: exchangeTab.canExchange ? ""
                         : root.queryAmount === "0" ? qsTr("You do not have enough %1 in this wallet to use it as a source.").arg(Globals.selectedWalletTicker)
                         : Globals.isViewOnlyMode ? qsTr("Unavailable in View only mode.")
                         : qsTr("There are no exchange pairs available for %1.").arg(Globals.selectedWalletTicker)
                onClickedIdx: function (i) {
                    if (!disabled)
                        exchangeTab.selected(i)
                }
            }
        }

        Item { implicitHeight: 10 }

        VorevOvov {
            objectName: "sourceLabel"
            Layout.alignment: Qt.AlignHCenter
            pixelSize: 14
            color: Colors.white
            text: exchangeTab.selectedIndex === 1 ? qsTr("Converting from:") : qsTr("Buying with:")
        }

        KtComboBoxNew {
            id: sourceBox
            objectName: "sourceBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            enabled: false
            useExistingModel: false
            inputModel: []
            showString: "name"
            searchEnabled: true
            hint: root.isBuyWithFiat ? AppSettings.selectedFiatTicker : Globals.selectedWalletName
        }

        Item { implicitHeight: 10 }

        VorevOvov {
            objectName: "targetLabel"
            Layout.alignment: Qt.AlignHCenter
            pixelSize: 14
            color: Colors.white
            text: exchangeTab.selectedIndex === 1 ? qsTr("Converting to:") : qsTr("Crypto currency to buy:")
        }

        Item {
            visible: false

            KtSortMultiFilterProxyModel {
                id: firstLayer
                objectName: "firstLayer"
                sourceModel: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData : empty
                multiFilter: ({ "direction": KtInfo.ED_Sell })
                updatesDisabled: !root.visible
            }

            KtGroupProxyModel {
                id: filteredCurrencies
                objectName: "filteredCurrencies"
                sourceModel: firstLayer
                groupRole: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData.roleForName("toType") : 0
            }

            KtSortMultiFilterProxyModel {
                id: sortedCurrencies
                objectName: "sortedCurrencies"
                sourceModel: filteredCurrencies
                sortRoles: Globals.selectedWalletExchangeData ? ["toName"] : []
                sortAscending: true
                dynamicSortFilter: true
                updatesDisabled: !root.visible
            }
        }

        KtComboBoxNew {
            id: currencyList
            objectName: "currencyList"

            property var selectedCurrency: null

            Layout.fillWidth: true
            Layout.preferredHeight: 33
            darker: true
            visible: !root.isBuyWithFiat
            useExistingModel: true
            inputModel: sortedCurrencies
            showString: "toName"
            showString2: "toType"
            searchEnabled: true
            setting: "exchangeTarget"
            decoratedString2: function (value) {
                var currency = Globals.findCurrency(Number(value))
                var parent = currency ? currency.parentType : undefined
                var name = parent !== undefined && parent !== null ? KtCurrencies.currencyName(parent) : ""
                return String(name).toUpperCase() + " " + qsTr("NETWORK")
            }
            onVisibleChanged: {
                if (visible)
                    root.restoreTarget()
            }
            onSettingApplied: function (setting, value, index) {
                if (index >= 0)
                    root.chooseTarget(index)
            }
        }

        KtComboBoxNew {
            id: destWalletField
            objectName: "destWalletField"
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            darker: true
            enabled: false
            visible: root.isBuyWithFiat
            showStickyElement: false
            useExistingModel: false
            inputModel: []
            showString: "name"
            searchEnabled: true
            hint: Globals.selectedWalletName
        }

        Item { implicitHeight: 10 }

        VorevOvov {
            id: inputHint
            objectName: "inputHint"
            Layout.alignment: Qt.AlignHCenter
            pixelSize: 14
            color: Colors.white
            text: root.isBuyWithFiat ? qsTr("Available exchanges and rates for 1.0 %1:").arg(AppSettings.selectedFiatSymbol)
                  : currencyList.selectedCurrency !== null ? qsTr("Available exchanges and rates for 1.0 %1:").arg(Globals.selectedWalletTicker)
                  : qsTr("Please select a target currency.")
        }

        ListModel { id: empty }

        KtSortMultiFilterProxyModel {
            id: repeaterModel
            objectName: "repeaterModel"

            // The filter below reads the box itself: this model's own signals are silent while the
            // popup is hidden, and a filter bound to them would miss a target forgotten on showing.
            property var totype: root.targetType

            sourceModel: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData : empty
            sortRoles: Globals.selectedWalletExchangeData ? ["value"] : []
            sortAscending: false
            multiFilter: root.isBuyWithFiat ? { "direction": KtInfo.ED_Buy }
                                            : { "toType": root.targetType, "direction": KtInfo.ED_Sell,
                                                "exchangeSigType": "!=" + KtInfo.EST_unknown }
            updatesDisabled: !root.visible
        }

        ListView {
            id: repeater
            objectName: "offerList"

            readonly property var multiplier: root.isBuyWithFiat ? Globals.selectedWalletMultiplier
                                              : currencyList.selectedCurrency === null ? Globals.one.number
                                              : KtCurrencies.dataFromRow(currencyIndex, "multiplier")
            readonly property var currencyIndex: Globals.findRowIndexByMatching(KtCurrencies, "type",
                                                  root.isBuyWithFiat ? Globals.selectedWalletType : currencyList.selectedCurrency)

            Layout.fillWidth: true
            Layout.preferredHeight: height
            height: Math.min(250, count * (50 + inputGroups.spacing))
            visible: currencyList.selectedCurrency !== null || root.isBuyWithFiat
            model: repeaterModel
            clip: true
            snapMode: ListView.SnapToItem
            interactive: false
            spacing: 10
            highlightFollowsCurrentItem: false
            currentIndex: -1
            T.ScrollBar.vertical: KtScrollBar { id: sb }

            Behavior on height {
                NumberAnimation { duration: 200 * AppSettings.animationSpeedMultiplier; easing.type: Easing.Linear }
            }

            onVisibleChanged: {
                if (visible)
                    currentIndex = -1
            }

            WheelHandler {
                onWheel: function (event) {
                    repeater.flick(0, event.angleDelta.y * 10)
                }
            }

            delegate: Rectangle {
                id: offerRow

                required property int index
                required property var toType
                required property var toName
                required property var value
                required property var minAmount
                required property var maxAmount
                required property var exchangeId
                required property var exchangeName
                required property var offerType

                readonly property var exchange: exchangeId
                readonly property bool isApprox: root.isBuyWithFiat && toName !== AppSettings.selectedFiatTicker
                readonly property bool selected: repeater.currentIndex === index
                readonly property bool exchangeFixed: offerType === KtInfo.EOT_Fixed
                readonly property string leftComparator: "1 %1 %2 ".arg(root.isBuyWithFiat ? AppSettings.selectedFiatSymbol : Globals.selectedWalletTicker)
                                                                    .arg(exchangeFixed ? "=" : "≈")
                readonly property string additionalInfo: isApprox ? qsTr("(%1 not available, showing calculated value)").arg(AppSettings.selectedFiatTicker) : ""
                readonly property string exchangeNameReadable: exchangeName ? String(exchangeName) : "unknown"
                readonly property var exchangeToType: toType
                readonly property var exchangeOfferType: offerType
                // A rate that could not be calculated (no prices of the currency in both fiat
                // currencies) is not known, rather than 0.
                readonly property string rateText: KtApplication.isValidAmount(value) ? exchangeCrypto.string : qsTr("N/A")
                readonly property string textToShow: leftComparator + " " + rateText + " "
                                                     + KtCurrencies.dataFromRow(repeater.currencyIndex, "shortName") + "\n"
                readonly property string minAmtKtValueString: minAmtKtValue.stringMultiplied
                readonly property string maxAmtKtValueString: maxAmtKtValue.stringMultiplied
                readonly property string exchangeRateStringMultiplied: exchangeCrypto.stringMultiplied

                width: repeater.contentHeight > repeater.height ? repeater.width - 10 : repeater.width
                height: 50
                radius: 7
                // The selected row stands out by its background and its line: the theme's row
                // colours are too close to the border of the others to mark it alone.
                color: selected ? Colors.exchangeRowBGSelected : Colors.bg
                border.width: 1
                border.color: selected ? Colors.exchangeRowBGSelectedLine : Colors.searchBarBorder

                KtValueCrypto { id: minAmtKtValue; number: offerRow.minAmount }
                KtValueCrypto { id: maxAmtKtValue; number: offerRow.maxAmount }
                KtValueCrypto { id: exchangeCrypto; number: offerRow.value; multiplier: repeater.multiplier }

                MakeClickable {
                    id: mouseArea
                    anchors.fill: parent
                    onClicked: repeater.currentIndex = offerRow.index
                }

                Row {
                    width: parent.width
                    height: parent.height

                    Item {
                        width: 163
                        height: parent.height

                        Image {
                            id: logo
                            objectName: "logo"
                            anchors.fill: parent
                            anchors.margins: 8
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            source: offerRow.exchangeId ? Globals.getExchangeIconURL(offerRow.exchangeId, true, Colors.invertedExchangeLogo) : ""
                        }

                        // Where the partner's logo cannot be had, its name stands in.
                        MonteMedium {
                            objectName: "logoName"
                            anchors.fill: parent
                            anchors.margins: 8
                            visible: logo.status !== Image.Ready
                            text: offerRow.exchangeNameReadable
                            pixelSize: 13
                            color: Colors.white
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    MonteMedium {
                        id: leftText
                        objectName: "leftText"
                        width: offerRow.width - 163 - fixedLabel.width
                        height: parent.height
                        // Without a note, the rate alone stands on the row's centre.
                        text: offerRow.additionalInfo !== "" ? offerRow.textToShow + offerRow.additionalInfo : offerRow.textToShow.trim()
                        pixelSize: 12
                        color: Colors.white
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    MonteMedium {
                        id: fixedLabel
                        objectName: "fixedLabel"
                        width: offerRow.width / 5
                        height: parent.height
                        text: offerRow.exchangeFixed ? qsTr("FIXED") : qsTr("FLOATING")
                        pixelSize: 12
                        color: Colors.white
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        Item {
            implicitHeight: 20
            visible: repeater.currentIndex !== -1
        }
    }

    Row {
        id: agreeRow
        objectName: "agreeRow"
        anchors.top: inputGroups.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        height: visible ? implicitHeight : 0
        visible: repeater.currentIndex !== -1 && !noDataTrading.visible

        CustomCheckbox {
            id: agreed
            objectName: "agreed"
            labelColor: Colors.white
            padding: 0
            anchors.verticalCenter: parent.verticalCenter
            onVisibleChanged: {
                if (visible)
                    checked = false
            }
        }

        VorevOvov {
            id: termsText
            objectName: "termsText"
            pixelSize: 12
            color: Colors.white
            textFormat: Text.RichText
            text: repeater.currentItem
                  ? qsTr("I have read and understood the %1 <a style='color:%2' href=\"#\">Terms&amp;Conditions</a><br>and I understand that Kettara is in no way liable.")
                    .arg(Globals.escapedPlainText(repeater.currentItem.exchangeNameReadable)).arg(Colors.menuMouseHover)
                  : ""

            MouseArea {
                id: termsArea
                anchors.fill: parent
                z: 600
                cursorShape: Qt.PointingHandCursor
                onClicked: function (mouse) {
                    if (termsText.linkAt(mouse.x, mouse.y) !== "") {
                        if (repeater.currentItem)
                            LinkOpener.open(root.termsUrl(repeater.currentItem.exchange))
                        return
                    }
                    agreed.chgChecked()
                }
            }
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: root
        anchors.top: agreeRow.visible ? agreeRow.bottom : inputGroups.visible ? inputGroups.bottom
                     : errorFetchingTitle.visible ? errorFetchingTitle.bottom : noDataTrading.bottom
        anchors.topMargin: 10

        PopupStandardButtonWithCancel {
            id: nextButton
            objectName: "nextButton"

            readonly property bool canExchange: Globals.selectedWalletExchangeData
                                                ? Globals.selectedWalletExchangeData.canExchange === true && root.queryAmount !== "0" : false
            readonly property bool canBuy: Globals.selectedWalletExchangeData ? Globals.selectedWalletExchangeData.canBuy === true : false

            popupRoot: root
            btnText: qsTr("Next")
            btnDisabled: (!canExchange && !canBuy) || !agreed.checked || (!root.isBuyWithFiat && currencyList.selectedCurrency === null)
                         || repeater.currentIndex === -1
            btnDisabledTooltip: !canExchange && !canBuy ? qsTr("You can not trade this currency at the moment!")
                                : !root.isBuyWithFiat && currencyList.selectedCurrency === null ? qsTr("Please select a target currency.")
                                : !agreed.checked ? qsTr("You must agree to the terms and understand that Kettara is in no way liable.")
                                : qsTr("Please select an exchange rate.")
            onClicked: root.next()
        }
    }
}
