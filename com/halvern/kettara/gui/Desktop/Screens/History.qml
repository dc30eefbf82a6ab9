import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import com.halvern.kettara
import com.halvern.kettara.ktcharts

// The selected currency's details: its name with a link to the market page, its network (with a
// marker when the user customized the network), the price with the 24-hour change, the Bitcoin line,
// the 24-hour range bar, the market data card and the price chart with its duration buttons. Without
// a market update time a placeholder card stands in for the market parts.
Item {
    id: root

    // The chart duration in use: "1" day, "2" week, "3" month, "4" year.
    property string active: {
        var stored = KtSettings.readSetting("AppSettings.graphDuration", KtInfo.ST_String)
        return stored ? String(stored) : "1"
    }
    // The name of the history list on the chart; its duration button is drawn as selected.
    property string selectedButton: ""
    // The time of the newest price point, or "N/A" when the currency has none.
    property string updateTime: ""

    // Counts the changes of the custom networks, so the customized-network marker follows them.
    property int networksRevision: 0

    anchors.topMargin: 38

    // Puts the history list of the duration what into the chart with the axes fitted to it, sets the
    // range bar, the update time and the saved duration.
    function refreshCompleteGraph(what) {
        var currency = Globals.currentCurrency
        if (!currency)
            return
        root.change()
        progressBarContainer.updateProgress(min24h.number64, max24h.number64, currentValue.number64)
        var lists = { "2": "historyWeek", "3": "historyMonth", "4": "historyYear" }
        var name = lists[what] !== undefined ? lists[what] : "historyDay"
        var digit = lists[what] !== undefined ? what : "1"
        var points = Globals[name] ? Globals[name] : []
        // The axes first: the series lays its new points out, and starts their animation, in the
        // range the axes have when it gets them; another currency's prices would start far outside
        // the plot.
        var area = mySeries.areaOf(points)
        // Each range in one step: a step per end would lay the axis and its labels out twice.
        axisX.setRange(area.left, area.right)
        var margin = (area.bottom - area.top) * 0.1
        axisY.setRange(area.top - margin, area.bottom + margin)
        mySeries.set(points)
        root.selectedButton = name
        // Storing the setting writes the settings file: only a changed duration is written.
        if (String(KtSettings.readSetting("AppSettings.graphDuration", KtInfo.ST_String)) !== digit)
            KtSettings.writeSetting("AppSettings.graphDuration", digit)
        root.active = String(KtSettings.readSetting("AppSettings.graphDuration", KtInfo.ST_String))
        var last = currency.lastUpdate
        root.updateTime = last instanceof Date && !isNaN(last.getTime())
                ? String(last.toLocaleString(Qt.locale(), Locale.ShortFormat)) : "N/A"
    }

    // The change c in percent as its text with one decimal, its icon and colour set on icon and text.
    function changeRule(c, icon, text) {
        if (c === 0 || isNaN(c)) {
            icon.changeIcon = "minus"
            icon.changeColor = Colors.disabled
            text.color = Colors.disabled
            return qsTr("N/A")
        }
        var tenths = Math.round(Math.abs(c) * 10)
        var p = (c < 0 ? "-" : "") + Math.floor(tenths / 10) + "." + (tenths % 10)
        if (tenths > 0 && c > 0) {
            icon.changeIcon = "down"
            icon.changeColor = Colors.green
            text.color = Colors.green
        } else if (tenths > 0) {
            icon.changeIcon = "up"
            icon.changeColor = Colors.red
            text.color = Colors.red
        } else {
            icon.changeIcon = "minus"
            icon.changeColor = Colors.disabled
            text.color = Colors.disabled
        }
        return p + "%" === "-0.0%" ? p + "%" : (c > 0 ? "+" : "") + p + "%"
    }

    function change() {
        var currency = Globals.currentCurrency
        return changeRule(currency ? currency.changePercent24h : 0, ikona, changeText)
    }

    function changeBTC() {
        var currency = Globals.currentCurrency
        return changeRule(currency ? currency.changePercentBtc24h : 0, ikonaBTC, changeTextBTC)
    }

    // The market-information page of the selected currency, every value encoded.
    function marketPageUrl() {
        var language = String(AppSettings.selectedLanguage)
        var code = "en"
        var underscore = language.indexOf("_")
        var dot = underscore >= 0 ? language.indexOf(".", underscore + 1) : -1
        if (underscore >= 0 && dot >= 0)
            code = language.substring(underscore + 1, dot)
        var theme = KtSettings.readSetting("AppSettings.theme")
        return KtBuildInfo.backendHost + "/thirdParty/itbvalues"
                + "?currency=" + encodeURIComponent(Globals.selectedWalletTicker)
                + "&theme=" + encodeURIComponent(theme === undefined ? "" : String(theme))
                + "&bgColor=" + encodeURIComponent(String(Colors.sideMenuBG))
                + "&lang=" + encodeURIComponent(code)
    }

    function openNetworkSettings() {
        var index = KtCurrencies.indexOf("type", Globals.selectedWalletType)
        if (index === -1)
            return
        Globals.editNetwork = Globals.selectedWalletType
        Globals.switchView("settings")
        Globals.showSettings(5)
    }

    KtValueFiat {
        id: min24h
        number: Globals.currentCurrency && Globals.currentCurrency.min24h ? Globals.currentCurrency.min24h : Globals.zero.number
    }
    KtValueFiat {
        id: max24h
        number: Globals.currentCurrency && Globals.currentCurrency.max24h ? Globals.currentCurrency.max24h : Globals.zero.number
    }
    KtValueFiat {
        id: currentValue
        number: Globals.currentCurrency && Globals.currentCurrency.currentValue ? Globals.currentCurrency.currentValue : Globals.zero.number
    }

    // Market data that arrives after the selection (the first rates answer) replaces the placeholder:
    // the selection's copies of the lists are taken again from the currency, then the chart refreshed.
    Connections {
        target: Globals.currentCurrency
        ignoreUnknownSignals: true
        function onLastUpdateChanged() {
            var currency = Globals.currentCurrency
            Globals.historyDay = currency.historyDay
            Globals.historyWeek = currency.historyWeek
            Globals.historyMonth = currency.historyMonth
            Globals.historyYear = currency.historyYear
            root.refreshCompleteGraph(root.active)
        }
    }

    Connections {
        target: KtCustomNetworks
        function onDataChanged() { ++root.networksRevision }
        function onRowsInserted() { ++root.networksRevision }
        function onRowsRemoved() { ++root.networksRevision }
        function onModelReset() { ++root.networksRevision }
    }

    Column {
        id: currencyData
        anchors.top: root.top
        anchors.left: root.left
        width: root.width
        spacing: 0
        clip: true

        Row {
            property color col: "#FF9B25"
            spacing: 0

            VorevOvov {
                id: currencyWallet
                text: Globals.selectedWalletName
                pixelSize: 40
                color: parent.col
            }

            Image {
                id: moreInfoLabel
                source: "image://icons/info#" + String(Colors.menuMouseHover)
                sourceSize.width: 16 * Globals.pixelScaleFactor
                sourceSize.height: 16 * Globals.pixelScaleFactor
                anchors.top: currencyWallet.top
                anchors.topMargin: 5 * Globals.pixelScaleFactor

                MakeClickable {
                    id: mouseArea
                    onClicked: function (mouse) { LinkOpener.open(root.marketPageUrl()) }
                }
                KtTooltip {
                    anchorTo: moreInfoLabel
                    context: qsTr("Click here for more info about %1").arg(Globals.selectedWalletTicker)
                    direction: rightDirection
                    showCondition: mouseArea.containsMouse
                }
            }

            Item { width: 10; height: 1 }

            VorevOvov {
                id: netTextTitle
                objectName: "netTextTitle"
                text: qsTr("%1 network").arg(Globals.parentNetwork(Globals.selectedWalletParentWalletType))
                pixelSize: 20
                color: Colors.white
                elide: Text.ElideRight
                width: Math.min(implicitWidth, Math.max(0, root.width - currencyWallet.width - moreInfoLabel.width - 28
                                                         - (networkChanged.visible ? networkChanged.width : 0)))
                // A text of no width is not elided but drawn whole: with no room left beside a long
                // name the title is not shown, rather than over the name.
                visible: width > 0
                anchors.baseline: currencyWallet.baseline

                MakeClickable {
                    id: maForNetwork
                    objectName: "maForNetwork"
                    enabled: netTextTitle.truncated
                }
                // The title is plain text (a user's network is named as the user likes); the tooltip
                // is Markdown, so the title is escaped for it.
                KtTooltip {
                    objectName: "netTextTooltip"
                    anchorTo: netTextTitle
                    context: Globals.escapedMarkdown(netTextTitle.text)
                    direction: topDirection
                    showCondition: maForNetwork.containsMouse
                }
            }

            Item { width: 2; height: 1 }

            Image {
                id: networkChanged
                source: "image://icons/byronfix#" + String(Colors.yellow)
                sourceSize.width: 16 * Globals.pixelScaleFactor
                sourceSize.height: 16 * Globals.pixelScaleFactor
                visible: root.networksRevision >= 0 && KtCustomNetworks.isCustomizedNetwork(Globals.selectedWalletType)
                anchors.top: currencyWallet.top
                anchors.topMargin: 15 * Globals.pixelScaleFactor

                MakeClickable {
                    id: maForNetworkChange
                    onClicked: function (mouse) { root.openNetworkSettings() }
                }
                KtTooltip {
                    anchorTo: networkChanged
                    context: qsTr("Customized %1 network settings!").arg(Globals.parentNetwork(Globals.selectedWalletParentWalletType))
                    direction: topDirection
                    showCondition: maForNetworkChange.containsMouse
                }
            }
        }

        Row {
            spacing: 5

            VorevOvov {
                id: curValue
                text: cv.stringNullFiatFormatted
                pixelSize: 20
                color: Colors.white
            }
            KtValueFiat {
                id: cv
                number: Globals.currentCurrency && Globals.currentCurrency.currentValue ? Globals.currentCurrency.currentValue : Globals.zero.number
            }
            Image {
                id: ikona
                property string changeIcon: "minus"
                property color changeColor: "#FFF"
                visible: cv.isValid
                source: "image://icons/" + changeIcon + "#" + String(changeColor)
                sourceSize.width: 24 * Globals.pixelScaleFactor
                sourceSize.height: 24 * Globals.pixelScaleFactor
                width: 24 * Globals.pixelScaleFactor
                height: 24 * Globals.pixelScaleFactor
                anchors.verticalCenter: curValue.verticalCenter
            }
            VorevOvov {
                id: changeText
                // No change beside an unknown price.
                text: Globals.currentCurrency && Globals.currentCurrency.changePercent24h && cv.isValid ? root.change() : ""
                pixelSize: 14
                anchors.verticalCenter: curValue.verticalCenter
            }
        }
    }

    // Nothing known of the currency's market.
    KtRectangleLinearGradient {
        id: placeholder
        baseId: "History"
        width: root.width
        height: 551
        anchors.top: currencyData.bottom
        anchors.topMargin: 40 * Globals.pixelScaleFactor
        visible: root.updateTime === "N/A"

        VorevOvov {
            text: qsTr("Details not available.")
            color: Colors.white
            pixelSize: 20
            x: 20
            y: 20
        }
        Image {
            id: img
            source: "qrc:/Common/Images/astro.png"
            width: 426
            height: 559
            sourceSize.width: 426
            sourceSize.height: 559
            anchors.centerIn: parent
        }
    }

    RowLayout {
        id: bitcoinData
        anchors.top: currencyData.bottom
        anchors.topMargin: 10 * Globals.pixelScaleFactor
        anchors.left: root.left
        width: root.width
        visible: Globals.selectedWalletParentWalletName !== "Bitcoin" && root.updateTime !== "N/A"

        VorevOvov {
            id: btcValue
            pixelSize: 10
            color: Colors.white
            text: {
                var b = Globals.currentCurrency ? Globals.currentCurrency.btcValue : NaN
                return b === 0 || isNaN(b) ? "? BTC" : String(b) + " BTC"
            }
        }
        Image {
            id: ikonaBTC
            property string changeIcon: "minus"
            property color changeColor: "#FFF"
            source: "image://icons/" + changeIcon + "#" + String(changeColor)
            sourceSize.width: 10 * Globals.pixelScaleFactor
            sourceSize.height: 10 * Globals.pixelScaleFactor
            Layout.preferredWidth: 10 * Globals.pixelScaleFactor
            Layout.preferredHeight: 10 * Globals.pixelScaleFactor
        }
        VorevOvov {
            id: changeTextBTC
            pixelSize: 10
            text: {
                var c = Globals.currentCurrency ? Globals.currentCurrency.changePercentBtc24h : 0
                return c === 0 || isNaN(c) ? "" : root.changeBTC()
            }
        }
        VorevOvov {
            pixelSize: 11
            color: Colors.transactionDarkText
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignRight
            text: qsTr("Provided By %1").arg(KtBuildInfo.marketDataProvider)
        }
    }

    Item {
        id: progressBarContainer
        visible: root.updateTime !== "N/A"
        width: root.width
        height: 40 * Globals.pixelScaleFactor
        anchors.top: bitcoinData.bottom
        anchors.topMargin: 15 * Globals.pixelScaleFactor

        function updateProgress(min, max, value) {
            progressBarBackground.curvalue = value
            progressBarBackground.minimum = min
            progressBarBackground.maximum = max
        }

        Rectangle {
            id: progressBarBackground
            property double maximum: 10
            property double curvalue: 0
            property double minimum: 0
            width: progressBarContainer.width
            height: 6 * Globals.pixelScaleFactor
            color: Colors.progressBarBG
            radius: 3

            Rectangle {
                id: progressColor
                readonly property real longest: progressBarBackground.width - 0.2 * progressBarBackground.height
                x: 0
                y: 0
                visible: progressBarBackground.curvalue > progressBarBackground.minimum
                width: Math.max(progressBarBackground.height,
                                Math.min((progressBarBackground.curvalue - progressBarBackground.minimum)
                                         / (progressBarBackground.maximum - progressBarBackground.minimum) * longest, longest))
                height: progressBarBackground.height
                radius: progressBarBackground.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Colors.rangeGraphStart }
                    GradientStop { position: progressBarBackground.width / progressColor.width; color: Colors.rangeGraphEnd }
                }

                Behavior on width {
                    NumberAnimation { duration: 1000 * AppSettings.animationSpeedMultiplier; easing.type: Easing.OutCubic }
                }
            }
        }

        RowLayout {
            visible: root.updateTime !== "N/A"
            anchors.top: progressBarBackground.bottom
            anchors.topMargin: 4 * Globals.pixelScaleFactor
            anchors.left: progressBarContainer.left
            anchors.leftMargin: -5 * Globals.pixelScaleFactor
            height: 12 * Globals.pixelScaleFactor
            width: progressBarContainer.width

            VorevOvov {
                text: min24h.stringNullFiatFormatted
                pixelSize: 12
                color: Colors.white
                leftPadding: 10 * Globals.pixelScaleFactor
                Layout.alignment: Qt.AlignLeft
            }
            VorevOvov {
                text: qsTr("24H range")
                pixelSize: 12
                color: Colors.white
                leftPadding: 10 * Globals.pixelScaleFactor
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            VorevOvov {
                text: max24h.stringNullFiatFormatted
                pixelSize: 12
                color: Colors.white
                leftPadding: 10 * Globals.pixelScaleFactor
                Layout.alignment: Qt.AlignRight
            }
        }
    }

    KtScrollView {
        id: sv
        width: root.width + 20
        anchors.left: root.left
        anchors.top: progressBarContainer.bottom
        anchors.topMargin: 15 * Globals.pixelScaleFactor
        anchors.bottom: root.bottom
        clip: true
        contentHeight: detailsColumn.height
        contentWidth: root.width
        T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff

        // Together with the view's own handlers, one press moves two steps.
        Keys.onUpPressed: T.ScrollBar.vertical.decrease()
        Keys.onDownPressed: T.ScrollBar.vertical.increase()

        Column {
            id: detailsColumn
            spacing: 10 * Globals.pixelScaleFactor
            width: sv.contentWidth

            KtRectangleLinearGradient {
                id: markjetCap
                visible: root.updateTime !== "N/A"
                width: detailsColumn.width
                height: 158 * Globals.pixelScaleFactor
                baseId: "markjetCap"

                // All 64 bits set: the model knows no total supply.
                readonly property bool noTotalSupply: totalSupply.stringMultiplied === "18446744073709551615"

                // A supply count of the currency, exact: the details object's 64-bit count reaches a
                // script as a double (exact only up to 2^53), the model's role holds it as an amount.
                function exactCount(details, name) {
                    if (!details || !details[name])
                        return Globals.zero.number
                    var row = details.type !== undefined ? Globals.findCurrencyIndex(details.type) : -1
                    var held = row >= 0 ? KtCurrencies.dataFromRow(row, name) : undefined
                    return held !== undefined && held !== null ? held : KtApplication.add256(Globals.zero.number, details[name])
                }

                KtValueFiat { id: marketCap; number: Globals.currentCurrency ? Globals.currentCurrency.marketCap : Globals.zero.number }
                KtValue {
                    id: multiMilion
                    Component.onCompleted: number64 = 1000000
                }
                KtValueFiat {
                    id: tradingVol24h
                    number: Globals.currentCurrency ? Globals.currentCurrency.tradingVol24h : Globals.zero.number
                    multiplier: multiMilion.number
                }
                KtValueFiat {
                    id: dilutedValuation
                    number: Globals.currentCurrency ? Globals.currentCurrency.dilutedValuation : Globals.zero.number
                }
                KtValue {
                    id: totalSupply
                    multiplier: Globals.one.number
                    number: markjetCap.exactCount(Globals.currentCurrency, "totalSupply")
                }
                KtValue {
                    id: circulatingSupply
                    multiplier: Globals.one.number
                    number: markjetCap.exactCount(Globals.currentCurrency, "circulatingSupply")
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.topMargin: 10 * Globals.pixelScaleFactor
                    anchors.bottomMargin: 10 * Globals.pixelScaleFactor
                    anchors.leftMargin: 17 * Globals.pixelScaleFactor
                    anchors.rightMargin: 17 * Globals.pixelScaleFactor

                    KtTableItem {
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("Market cap")
                        tableValue: marketCap.stringNullFiatFormatted
                    }
                    Rectangle { Layout.preferredWidth: parent.width; Layout.preferredHeight: 1; color: Colors.graphLine }
                    KtTableItem {
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("24 hour trading volume")
                        tableValue: tradingVol24h.stringNullFiatFormatted
                    }
                    Rectangle { Layout.preferredWidth: parent.width; Layout.preferredHeight: 1; color: Colors.graphLine }
                    KtTableItem {
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("Fully diluted valuation")
                        tableValue: markjetCap.noTotalSupply ? "∞" : dilutedValuation.stringNullFiatFormatted
                    }
                    Rectangle { Layout.preferredWidth: parent.width; Layout.preferredHeight: 1; color: Colors.graphLine }
                    KtTableItem {
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("Circulating supply")
                        tableValue: circulatingSupply.string + " " + Globals.selectedWalletTicker
                    }
                    Rectangle { Layout.preferredWidth: parent.width; Layout.preferredHeight: 1; color: Colors.graphLine }
                    KtTableItem {
                        Layout.preferredWidth: parent.width
                        Layout.fillHeight: true
                        tableText: qsTr("Total supply")
                        tableValue: markjetCap.noTotalSupply ? "∞" : totalSupply.string + " " + Globals.selectedWalletTicker
                    }
                }
            }

            KtRectangleLinearGradient {
                id: gradientItem
                visible: root.updateTime !== "N/A"
                width: detailsColumn.width
                height: width / 1.7
                baseId: "gradientItem"

                Connections {
                    target: Globals
                    function onSelectedWallet() { root.refreshCompleteGraph(root.active) }
                }

                VorevOvov {
                    id: s2
                    text: qsTr("%1 price chart (%2)").arg(Globals.selectedWalletName).arg(Globals.selectedWalletTicker)
                    pixelSize: 13
                    color: Colors.white
                    leftPadding: 10 * Globals.pixelScaleFactor
                    width: gradientItem.width
                    anchors.top: gradientItem.top
                    anchors.topMargin: 10 * Globals.pixelScaleFactor
                    anchors.left: gradientItem.left
                }
                VorevOvov {
                    id: s3
                    text: qsTr("Last updated %2. Currency %1").arg(AppSettings.selectedFiatTicker).arg(root.updateTime)
                    pixelSize: 11
                    color: Colors.white
                    leftPadding: 10 * Globals.pixelScaleFactor
                    width: gradientItem.width
                    anchors.top: s2.bottom
                    anchors.topMargin: 5 * Globals.pixelScaleFactor
                    anchors.left: gradientItem.left
                }
                Row {
                    id: buttons
                    spacing: 9 * Globals.pixelScaleFactor
                    anchors.left: gradientItem.left
                    anchors.leftMargin: 10 * Globals.pixelScaleFactor
                    width: gradientItem.width - 10
                    anchors.top: s3.bottom
                    anchors.topMargin: 10 * Globals.pixelScaleFactor
                    height: 20 * Globals.pixelScaleFactor

                    Repeater {
                        model: [
                            { "caption": qsTr("24h"), "digit": "1", "list": "historyDay" },
                            { "caption": qsTr("Week"), "digit": "2", "list": "historyWeek" },
                            { "caption": qsTr("Month"), "digit": "3", "list": "historyMonth" },
                            { "caption": qsTr("Year"), "digit": "4", "list": "historyYear" }
                        ]
                        delegate: KtButtonNew {
                            required property var modelData
                            objectName: "duration" + modelData.digit
                            height: 22 * Globals.pixelScaleFactor
                            title: modelData.caption
                            textSize: 11
                            bgColor: Colors.buttonBG
                            iconColor: Colors.buttonText
                            selectedTextColor: Colors.favoritesButton
                            selected: root.selectedButton === modelData.list
                            onClicked: root.refreshCompleteGraph(modelData.digit)
                        }
                    }
                }

                KtChartView {
                    id: myChart
                    anchors.top: buttons.bottom
                    anchors.topMargin: 10 * Globals.pixelScaleFactor
                    width: gradientItem.width
                    height: gradientItem.height - s2.height - s3.height - buttons.height - 30
                    antialiasing: true
                    animationOptions: KtChartInfo.AllAnimations
                    localizeNumbers: true
                    onVisibleChanged: {
                        if (visible)
                            root.refreshCompleteGraph(root.active)
                    }

                    KtValueAxis {
                        id: axisX
                        visible: false
                    }
                    KtValueAxis {
                        id: axisY
                        visible: root.updateTime !== "N/A"
                        labelFormat: "%.2f " + AppSettings.selectedFiatSymbol
                        lineVisible: false
                        labelsFont: Qt.font({ "pointSize": 10, "family": Style.monte.name })
                        tickCount: 7
                        extendedGrid: true
                        labelsAlignment: Qt.AlignTop
                        gridLineColor: Colors.graphLine
                        labelsColor: Colors.amount
                    }

                    Rectangle {
                        id: tt
                        width: 5 * Globals.pixelScaleFactor
                        height: width
                        radius: width / 2
                        color: Colors.white
                        visible: false
                    }

                    KtShadedRect {
                        id: tooltip
                        property alias context: innerText.text
                        color: Colors.transactionBGExtended
                        radius: 5
                        width: innerText.contentWidth + 2 * innerText.leftPadding
                        height: innerText.contentHeight + 10
                        anchors.bottom: myChart.bottom
                        anchors.bottomMargin: -10 * Globals.pixelScaleFactor
                        visible: false
                        onXChanged: {
                            if (x < 0)
                                x = 0
                        }

                        MonteMedium {
                            id: innerText
                            anchors.centerIn: parent
                            leftPadding: 5 * Globals.pixelScaleFactor
                            rightPadding: 5 * Globals.pixelScaleFactor
                            pixelSize: 11
                            textFormat: Text.RichText
                            color: Colors.white
                        }
                    }

                    KtSplineSeries {
                        id: mySeries
                        axisX: axisX
                        axisY: axisY
                        color: Colors.menuMouseHover
                        vLineWidth: 0.5
                        vLineColor: Colors.network
                        onHoveredVLine: function (point, value, state) {
                            if (state) {
                                var time = new Date(value.x * 1000).toLocaleString(Qt.locale(), Locale.ShortFormat)
                                var price = Number(value.y).toLocaleString(Qt.locale(), "f", 4) + " " + AppSettings.selectedFiatSymbol
                                tt.visible = true
                                tooltip.visible = true
                                tooltip.context = time + "<br>" + price
                                tt.x = point.x - tt.radius
                                tt.y = point.y - tt.radius
                                tooltip.x = point.x - tooltip.childrenRect.width / 2
                            } else {
                                tt.visible = false
                                tooltip.context = ""
                                tooltip.visible = false
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 20 * Globals.pixelScaleFactor }
        }
    }
}
