import QtQuick
import QtQuick.Layouts
import com.halvern.kettara
import com.halvern.kettara.ktcharts 1.0

// The overview of the device's holdings: on the left the currencies in use as tiles or as a table
// (favourites only, a search, four sort keys, grouping by network in the table), on the right the
// search field, the pie of the fiat value per currency with the total in its hole, and the button
// that creates a new wallet. Every choice is stored at once under "AppSettings." keys; the rows come
// from KtCurrencies through one proxy that stops following it while the screen is hidden.
Item {
    id: portfolio

    property bool favorite: KtSettings.readSetting("AppSettings.showOnlyFavoritesPortfolio", KtInfo.ST_Bool) === true
    property string sortRole: "name"
    property bool sortAsc: AppSettings.loadSettingOrDefault("AppSettings.portfolioSortASC", true)
    property real outerMargin: 0.055 * width
    property int totalRowsinPieaChart: 0

    // What the pie keeps of each slice beside the chart's own members, in the series' order:
    // { ticker, type, tickerColor } (no tickerColor on "OTHER").
    property var sliceInfo: []

    // The sort keys: their role and their "Sort By" entry.
    readonly property var sortKeys: ({
        "sortByCurrency": "name",
        "sortByNetwork": "parentName",
        "sortByChange": "changePercent24h",
        "sortByValue": "fiatFullAmount"
    })

    function sortEntry(what) {
        switch (what) {
        case "sortByCurrency": return sortByCurrency
        case "sortByNetwork": return sortByNetwork
        case "sortByChange": return sortByChange
        case "sortByValue": return sortByValue
        }
        return null
    }

    function deselectAll() {
        sortByCurrency.active = false
        sortByNetwork.active = false
        sortByChange.active = false
        sortByValue.active = false
    }

    function order(asc) {
        return asc ? Qt.AscendingOrder : Qt.DescendingOrder
    }

    function sortDataBy(what, asc) {
        deselectAll()
        KtSettings.writeSetting("AppSettings.sortCurrencyBy", what)
        Globals.setSortOrder(what)
        var entry = sortEntry(what)
        if (entry) {
            sortRole = sortKeys[what]
            entry.active = true
        }
        sortAsc = asc
        if (g5.isSelected) {
            activeCurrencies.sortRoles = ["parentName", sortRole]
            activeCurrencies.sortOrders = [Qt.AscendingOrder, order(sortAsc)]
        } else {
            activeCurrencies.sortRoles = [sortRole]
            activeCurrencies.sortOrders = [order(sortAsc)]
        }
        g4.closeMenu()
    }

    // The filter map on a change of the favourites-only choice: no "name", whatever the search holds.
    // Like every map it keeps "isEnabled", so a currency switched off never comes back through the star.
    function favoriteFilter() {
        var map = { "used": true, "isEnabled": true }
        if (!AppSettings.showEmptyCurrenciesInPortfolio)
            map.fiatFullAmount = ">0"
        if (favorite)
            map.favorite = true
        return map
    }

    // The filter map for a search text. Every map keeps "isEnabled", as the start binding does, so a
    // currency switched off never comes back through a search.
    function searchFilter(query) {
        var map = { "used": true, "isEnabled": true }
        if (!AppSettings.showEmptyCurrenciesInPortfolio)
            map.fiatFullAmount = ">0"
        if (favorite)
            map.favorite = true
        map.name = query
        return map
    }

    function search(query) {
        activeCurrencies.multiFilter = searchFilter(query)
        activeCurrencies.sortRoles = g5.isSelected ? ["parentName", "name"] : [sortRole]
        activeCurrencies.refreshPieSeries()
        totalValueNumber.refreshFiat()
    }

    function getColor(index) {
        var palette = Colors.portfolioColors
        var size = palette ? palette.length : 0
        if (size < 2)
            return Colors.white
        var colour = palette[index % (size - 1)]
        return colour ? colour : Colors.white
    }

    function setView(s) {
        if (s === 1) {
            dw.windowType = KtDataView.DisplayWindowType.NoneView
            dw.windowType = KtDataView.DisplayWindowType.KtListView
            dw.delegateType = KtDataView.UseDelegateType.None
            dw.delegateType = KtDataView.UseDelegateType.PortfolioListView
        } else {
            dw.windowType = KtDataView.DisplayWindowType.KtIconView
            dw.delegateType = KtDataView.UseDelegateType.PortfolioIconView
        }
        KtSettings.writeSetting("AppSettings.showListView", s)
    }

    function addNewWallet() {
        Globals.popupGeneric("currencySelect", {
            "id": "menuAddWallet",
            "query": { "delegating": false, "useParentWallet": true, "returnAfterSelection": true,
                       "from": "menuAddWallet" },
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
            },
            "closeCallback": function() {}
        })
    }

    onFavoriteChanged: activeCurrencies.multiFilter = favoriteFilter()

    onSortAscChanged: {
        activeCurrencies.sortOrders = [order(sortAsc)]
        KtSettings.writeSetting("AppSettings.portfolioSortASC", sortAsc)
    }

    onVisibleChanged: {
        if (!visible)
            return
        activeCurrencies.refreshPieSeries()
        totalValueNumber.refreshFiat()
        if (KtSettings.readSetting("AppSettings.showListView", KtInfo.ST_Bool) === true) {
            dw.windowType = KtDataView.DisplayWindowType.KtListView
            dw.delegateType = KtDataView.UseDelegateType.PortfolioListView
        } else {
            dw.windowType = KtDataView.DisplayWindowType.KtIconView
            dw.delegateType = KtDataView.UseDelegateType.PortfolioIconView
        }
        sortDataBy(AppSettings.loadSettingOrDefault("AppSettings.sortCurrencyBy", "sortByCurrency"),
                   AppSettings.loadSettingOrDefault("AppSettings.portfolioSortASC", true))
    }

    Component.onCompleted: {
        Globals.moveSliderToPosition(g2.showListView ? 1 : 0, "listViewSlider")
        Globals.moveSliderToPosition(g6.showFiat ? 0 : 1, "fiatSlider")
    }

    KtSortMultiFilterProxyModel {
        id: activeCurrencies
        sourceModel: KtCurrencies
        multiFilter: AppSettings.showEmptyCurrenciesInPortfolio ? { "used": true, "isEnabled": true }
                                                                 : { "used": true, "isEnabled": true, "fiatFullAmount": ">0" }
        sortRoles: [portfolio.sortRole]
        sortOrders: [portfolio.sortAsc ? Qt.AscendingOrder : Qt.DescendingOrder]
        updatesDisabled: !portfolio.visible
        sortCaseSensitivity: Qt.CaseInsensitive
        filterCaseSensitivity: Qt.CaseInsensitive

        onRowsInserted: currencyChangedDebouncer.input()
        onRowsRemoved: currencyChangedDebouncer.input()
        onDataChanged: currencyChangedDebouncer.input()

        // The fiat amount of a proxy row as a plain number (for proportions only), or null.
        function amountAt(row) {
            var amount = dataFromRow(row, "fiatFullAmount")
            if (amount === null || amount === undefined)
                return null
            fiatAmountCalculator.number = amount
            return fiatAmountCalculator.number64
        }

        function getFullAmount() {
            var total = 0
            for (var i = 0; i < rowCount(); ++i) {
                var amount = amountAt(i)
                if (amount !== null)
                    total += amount
            }
            return total
        }

        function commonSettings(slice) {
            slice.borderColor = Qt.binding(function() { return Colors.bg })
            slice.borderWidth = 1
            slice.labelVisible = true
            slice.labelColor = Colors.amount
            slice.labelArmColor = Colors.amount
            slice.labelPosition = KtChartInfo.LabelOutside
            slice.labelFont = Qt.font({ "family": Style.monte.name })
        }

        function refreshPieSeries() {
            pieSeries.clear()
            var info = []
            var total = getFullAmount()
            var threshold = total * 5 / 100
            var rows = rowCount()
            portfolio.totalRowsinPieaChart = rows
            var other = 0
            for (var i = 0; i < rows; ++i) {
                var amount = amountAt(i)
                if (amount === null)
                    continue
                if (amount > threshold) {
                    var fontTicker = dataFromRow(i, "fontTicker")
                    var slice = pieSeries.append("", amount)
                    if (!slice)
                        continue
                    slice.color = Globals.getCurrencyColor(fontTicker)
                    commonSettings(slice)
                    slice.objectName = String(dataFromRow(i, "name"))
                    info.push({ "ticker": String(dataFromRow(i, "shortName")), "type": dataFromRow(i, "type"),
                                "tickerColor": fontTicker })
                } else {
                    other += amount
                }
            }
            if (other > 0) {
                var rest = pieSeries.append("OTHER", other)
                if (rest) {
                    rest.color = portfolio.getColor(rows)
                    commonSettings(rest)
                    rest.objectName = "OTHER"
                    info.push({ "ticker": qsTr("OTHER"), "type": -1 })
                }
            }
            portfolio.sliceInfo = info
            pieSeries.markHighlighted()
            for (var j = 0; j < rows; ++j) {
                var s = pieSeries.at(j)
                if (!s)
                    continue
                var p = Math.round(s.percentage * 100)
                if (s.objectName === "OTHER")
                    s.label = "<center>" + qsTr("OTHER") + " " + p + "%</center>"
                else
                    s.label = Globals.escapedPlainText(info[j].ticker) + ": " + p + "%"
            }
        }
    }

    KtValue {
        id: fiatAmountCalculator
    }

    Debounce {
        id: currencyChangedDebouncer
        interval: 1000
        onOutput: {
            activeCurrencies.refreshPieSeries()
            totalValueNumber.refreshFiat()
        }
    }

    ListModel {
        id: headerModel
        // The titles in the language shown, by column name.
        function titles() {
            return { "Currency": qsTr("Currency "), "Network": qsTr("Network "), "Change": qsTr("Change "),
                     "Value": qsTr("Value ") }
        }
        Component.onCompleted: {
            var t = titles()
            append({ "name": "Icon", "translation": "", "tableSize": 20, "sort": "", "cellAlign": Text.AlignLeft })
            append({ "name": "Currency", "translation": t.Currency, "tableSize": 200, "sort": "sortByCurrency",
                     "cellAlign": Text.AlignLeft })
            append({ "name": "Network", "translation": t.Network, "tableSize": 200, "sort": "sortByNetwork",
                     "cellAlign": Text.AlignLeft })
            append({ "name": "Change", "translation": t.Change, "tableSize": 50, "sort": "sortByChange",
                     "cellAlign": Text.AlignLeft })
            append({ "name": "Value", "translation": t.Value, "tableSize": 200, "sort": "sortByValue",
                     "cellAlign": Text.AlignRight })
        }
    }

    RowLayout {
        id: mainRow
        anchors.fill: parent
        anchors.leftMargin: Math.round(portfolio.outerMargin)
        anchors.rightMargin: portfolio.outerMargin
        spacing: 0

        Item {
            id: leva
            // 770 at the design zoom; at a larger text zoom on a narrow screen no wider than leaves
            // the right column its 320 (scaled), so that its search field, chart and button keep
            // their room.
            Layout.preferredWidth: Math.max(0, Math.min(770 * Globals.pixelScaleFactor,
                                                        mainRow.width - spacer.Layout.preferredWidth - 320 * Globals.pixelScaleFactor))
            Layout.preferredHeight: portfolio.height
            Layout.alignment: Qt.AlignTop

            Item {
                id: buttonsdArea
                width: parent.width
                height: 35 * Globals.pixelScaleFactor

                KtButtonNew {
                    id: g1
                    objectName: "favoritesButton"
                    property bool fav: portfolio.favorite
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "star"
                    title: qsTr("Favorites only")
                    iconSize: 16 * Globals.pixelScaleFactor
                    textSize: 14 * Globals.pixelScaleFactor
                    iconColor: fav ? Colors.favoritesButton : Colors.buttonText
                    bgColor: Colors.buttonBG
                    onButtonClicked: {
                        fav = !fav
                        KtSettings.writeSetting("AppSettings.showOnlyFavoritesPortfolio", fav)
                        portfolio.favorite = fav
                    }
                }

                PopupSliderNew {
                    id: g2
                    objectName: "listViewSlider"
                    property bool showListView: KtSettings.readSetting("AppSettings.showListView", KtInfo.ST_Bool) === true
                    anchors.top: undefined
                    anchors.left: g1.right
                    anchors.leftMargin: 10 * Globals.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: 33 * Globals.pixelScaleFactor
                    from: 0
                    to: 1
                    frozen: false
                    lowText: qsTr("Icon")
                    normalText: qsTr("List")
                    instanceName: "listViewSlider"
                    radius: 30
                    fontSize: 14
                    showShadow: true
                    leftTextColor: Colors.buttonText
                    rightTextColor: Colors.buttonText
                    centerTextColor: Colors.buttonText
                    handleColor: Colors.buttonBG
                    onUpdate: function(pos) {
                        if (portfolio.visible)
                            portfolio.setView(g2.sliderPos)
                    }
                    onShowListViewChanged: {
                        Globals.moveSliderToPosition(showListView ? 1 : 0, "listViewSlider")
                        portfolio.setView(showListView ? 1 : 0)
                    }
                }

                PopupSliderNew {
                    id: g6
                    objectName: "fiatSlider"
                    property bool showFiat: AppSettings.loadSettingOrDefault("AppSettings.showFiatValues", true)
                    anchors.top: undefined
                    anchors.left: g2.right
                    anchors.leftMargin: 10 * Globals.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: 33 * Globals.pixelScaleFactor
                    from: 0
                    to: 1
                    frozen: false
                    lowText: qsTr("Fiat")
                    normalText: qsTr("Crypto")
                    instanceName: "fiatSlider"
                    radius: 30
                    fontSize: 14
                    showShadow: true
                    leftTextColor: Colors.buttonText
                    rightTextColor: Colors.buttonText
                    centerTextColor: Colors.buttonText
                    handleColor: Colors.buttonBG
                    onUpdate: function(pos) {
                        if (portfolio.visible)
                            g6.showFiat = g6.sliderPos !== 1
                    }
                    onShowFiatChanged: {
                        Globals.moveSliderToPosition(showFiat ? 0 : 1, "fiatSlider")
                        KtSettings.writeSetting("AppSettings.showFiatValues", showFiat)
                    }

                    // The stored choice may have changed while the screen was away (a settings
                    // import writes it): read again on each showing.
                    Connections {
                        target: portfolio
                        function onVisibleChanged() {
                            if (portfolio.visible)
                                g6.showFiat = AppSettings.loadSettingOrDefault("AppSettings.showFiatValues", true)
                        }
                    }
                }

                KtSortMenu {
                    id: g4
                    objectName: "sortMenu"
                    anchors.left: g6.right
                    anchors.leftMargin: 10 * Globals.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dw.windowType === KtDataView.DisplayWindowType.KtIconView
                    btnText: qsTr("Sort By")
                    opensUp: false
                    buttonBgColor: Colors.buttonBG
                    backColorHover: Colors.buttonBG
                    backColor: Colors.buttonBG
                    iconColor: Colors.buttonText
                    textSize: 14 * Globals.pixelScaleFactor
                    z: 100

                    KtSortMenuItem {
                        id: sortByCurrency
                        objectName: "sortByCurrency"
                        title: qsTr("Currency")
                        width: 152 * Globals.pixelScaleFactor
                        active: true
                        asc: portfolio.sortAsc
                        layer.enabled: true
                        onClicked: portfolio.sortDataBy("sortByCurrency", !portfolio.sortAsc)
                    }
                    KtSortMenuItem {
                        id: sortByNetwork
                        objectName: "sortByNetwork"
                        title: qsTr("Network")
                        asc: portfolio.sortAsc
                        layer.enabled: true
                        onClicked: portfolio.sortDataBy("sortByNetwork", !portfolio.sortAsc)
                    }
                    KtSortMenuItem {
                        id: sortByChange
                        objectName: "sortByChange"
                        title: qsTr("Change")
                        asc: portfolio.sortAsc
                        layer.enabled: true
                        onClicked: portfolio.sortDataBy("sortByChange", !portfolio.sortAsc)
                    }
                    KtSortMenuItem {
                        id: sortByValue
                        objectName: "sortByValue"
                        title: qsTr("Value")
                        asc: portfolio.sortAsc
                        layer.enabled: true
                        onClicked: portfolio.sortDataBy("sortByValue", !portfolio.sortAsc)
                    }
                }

                KtButtonNew {
                    id: g5
                    objectName: "groupNetworkButton"
                    property bool isSelected: KtSettings.readSetting("AppSettings.groupNetworks", KtInfo.ST_Bool) === true
                    anchors.left: g6.right
                    anchors.leftMargin: 10 * Globals.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dw.windowType !== KtDataView.DisplayWindowType.KtIconView
                    title: qsTr("Group network")
                    textSize: 14 * Globals.pixelScaleFactor
                    iconColor: isSelected ? Colors.favoritesButton : Colors.buttonText
                    bgColor: Colors.buttonBG
                    onButtonClicked: isSelected = !isSelected
                    onIsSelectedChanged: {
                        var itWas = portfolio.sortAsc
                        if (isSelected) {
                            activeCurrencies.sortRoles = ["parentName", "name"]
                            dw.sectionVisible = true
                            dw.sectionField = "parentType"
                            KtSettings.writeSetting("AppSettings.groupNetworks", true)
                            portfolio.sortDataBy("sortByCurrency", itWas)
                        } else {
                            activeCurrencies.sortRoles = [portfolio.sortRole]
                            dw.sectionVisible = false
                            KtSettings.writeSetting("AppSettings.groupNetworks", false)
                        }
                        portfolio.sortAsc = !itWas
                        portfolio.sortAsc = itWas
                    }
                }
            }

            KtDataView {
                id: dw
                objectName: "portfolioDataView"
                property alias sortAsc: portfolio.sortAsc
                anchors.top: buttonsdArea.bottom
                anchors.topMargin: 20 * Globals.pixelScaleFactor
                width: leva.width
                height: portfolio.height - buttonsdArea.height
                inputModel: activeCurrencies
                tableHeaders: headerModel
                windowType: KtDataView.DisplayWindowType.KtListView
                delegateType: KtDataView.UseDelegateType.PortfolioListView
                onSortSignal: function(sort, a) { portfolio.sortDataBy(sort, a) }
                onSelectGraph: function(type) { pieSeries.select(type) }
                onDeSelectGraph: pieSeries.deSelect()
            }
        }

        Item {
            id: spacer
            Layout.preferredWidth: 80 * Globals.pixelScaleFactor
            Layout.fillHeight: true
        }

        Column {
            id: rightColumn
            spacing: 10
            Layout.preferredWidth: Math.round(mainRow.width - leva.Layout.preferredWidth - spacer.Layout.preferredWidth)
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 55 * Globals.pixelScaleFactor

            KtSearch {
                id: searchField
                objectName: "portfolioSearch"
                width: rightColumn.width
                height: 33 * Globals.pixelScaleFactor
                placeholder: qsTr("Type here to search currency...")
                onSearchQuery: function(query) { portfolio.search(query) }
            }

            KtRectangleLinearGradient {
                id: chartPanel
                objectName: "portfolioPanel"
                baseId: "portofolio"
                width: rightColumn.width
                height: chart.height + portTitle.anchors.topMargin + portTitle.height

                VorevOvov {
                    id: portTitle
                    objectName: "portfolioTitle"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.topMargin: 20 * Globals.pixelScaleFactor
                    anchors.leftMargin: 20 * Globals.pixelScaleFactor
                    text: qsTr("My Portfolio")
                    color: Colors.menuMouseHover
                    pixelSize: 20
                }

                KtChartView {
                    id: chart
                    objectName: "portfolioChart"
                    anchors.top: portTitle.bottom
                    width: chartPanel.width
                    height: Math.min(chartPanel.width, 400)
                    antialiasing: true
                    animationOptions: KtChartInfo.AllAnimations
                    animationDuration: Math.max(1, Math.round(1000 * AppSettings.animationSpeedMultiplier))

                    KtPieSeries {
                        id: pieSeries
                        objectName: "pieSeries"
                        property real verticalOffsetRatio: 0.5
                        // The wallet type whose slice its hovered row darkens, undefined when none: a
                        // refresh builds the slices anew and darkens that one again.
                        property var highlightedType: undefined
                        signal sliceCovered(int type)

                        startAngle: 0
                        endAngle: 360
                        holeSize: 0.5
                        size: 0.7
                        verticalPosition: verticalOffsetRatio

                        function infoOf(slice) {
                            for (var i = 0; i < count; ++i)
                                if (at(i) === slice)
                                    return portfolio.sliceInfo[i]
                            return null
                        }

                        // A slice's currency colour, darkened by 1.8 where it is highlighted.
                        function colourOf(info, darkened) {
                            var col = Globals.getCurrencyColor(info ? info.tickerColor : undefined)
                            return darkened ? Qt.darker(col, 1.8) : col
                        }

                        function paint(type) {
                            for (var i = 0; i < portfolio.totalRowsinPieaChart; ++i) {
                                var slice = at(i)
                                if (!slice)
                                    continue
                                var info = portfolio.sliceInfo[i]
                                slice.color = colourOf(info, type !== undefined && info && info.type == type)
                            }
                        }

                        function select(type) {
                            highlightedType = type
                            paint(type)
                        }

                        function deSelect() {
                            highlightedType = undefined
                            paint(undefined)
                        }

                        // After a refresh: the highlighted type's slice darkened again, the others
                        // left as the refresh made them.
                        function markHighlighted() {
                            if (highlightedType === undefined)
                                return
                            for (var i = 0; i < count; ++i) {
                                var info = portfolio.sliceInfo[i]
                                var slice = at(i)
                                if (slice && info && info.type == highlightedType)
                                    slice.color = colourOf(info, true)
                            }
                        }

                        onHovered: function(slice, state) {
                            var info = infoOf(slice)
                            if (!state) {
                                sliceCovered(-1)
                                chart.cursorShape = Qt.ArrowCursor
                            } else {
                                sliceCovered(info ? info.type : -1)
                                chart.cursorShape = Qt.PointingHandCursor
                            }
                            slice.color = colourOf(info, state)
                        }

                        onClicked: function(slice) {
                            var info = infoOf(slice)
                            if (info && info.type !== -1)
                                Globals.selectWallet(info.type)
                        }

                        onVisibleChanged: sliceCovered(-1)

                        Component.onCompleted: References.graf = pieSeries
                    }

                    property int cursorShape: Qt.ArrowCursor

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: chart.cursorShape
                    }

                    Column {
                        anchors.centerIn: parent

                        VorevOvov {
                            id: totalValueLabel
                            objectName: "totalValueLabel"
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            width: 0.3 * chart.width
                            text: qsTr("YOUR TOTAL VALUE")
                            color: Colors.network
                            pixelSize: 10
                            fontSizeMode: Text.HorizontalFit
                            // Qt's own lower bound (12) lies above this size and would keep a longer
                            // translation from shrinking at all.
                            minimumPixelSize: 6 * Globals.pixelScaleFactor
                        }

                        // A currency without an exchange rate leaves the total unknown, as its card.
                        KtValueFiat {
                            id: totalValue
                            wholeOnly: true
                        }

                        VorevOvov {
                            id: totalValueNumber
                            objectName: "totalValueNumber"
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            width: 0.4 * chart.width
                            text: totalValue.stringNullFiatFormatted
                            color: Colors.white
                            font.family: Style.monteMedium.name
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9 * Globals.pixelScaleFactor
                            clip: true
                            pixelSize: 24

                            // A currency of which nothing is held adds nothing, known rate or not;
                            // any other without a known value leaves the total unknown.
                            function refreshFiat() {
                                var rows = activeCurrencies.rowCount()
                                var sum = rows > 0 ? Globals.zero.number : Globals.undefzero.number
                                for (var i = 0; i < rows; ++i) {
                                    var fiat = activeCurrencies.dataFromRow(i, "fiatFullAmount")
                                    var held = activeCurrencies.dataFromRow(i, "totalFullAmount")
                                    if (!KtApplication.isValidAmount(fiat) && held !== undefined && held !== null
                                            && KtApplication.isValidAmount(held) && KtApplication.compare256(held, 0) === 0)
                                        continue
                                    sum = KtApplication.add256(sum, fiat)
                                }
                                totalValue.number = sum
                                totalValue.reevaluateValue()
                            }
                        }
                    }
                }
            }

            KtButtonNew {
                id: addNewCurrencyButton
                objectName: "addNewCurrencyButton"
                width: rightColumn.width
                height: 40 * Globals.pixelScaleFactor
                visible: !Globals.isViewOnlyMode
                title: qsTr("Add New Wallet")
                icon: "cardadd"
                bgColor: Colors.buttonBG
                iconColor: Colors.buttonText
                onButtonClicked: portfolio.addNewWallet()
            }
        }
    }
}
