import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "HeaderTesting.js" as HT

// The header's currency icons and the drop-down's rows on their own: the token dot and badge from a
// row's types, the selection by loose equality, the bars, the name's tooltip (only while the name is
// cut, 10 below it) and names with markup characters, shown as they are on the label, in the
// tooltip and in the drop-down. The rows come from a list model of the test's own.
TestCase {
    id: testCase
    name: "CryptoIcon"
    when: windowShown
    width: 1400
    height: 800
    visible: true

    readonly property string longName: "An extraordinarily long currency name"

    Component {
        id: iconComponent
        Item {
            property alias icon: inner
            width: 70 * Globals.pixelScaleFactor
            height: 83 * Globals.pixelScaleFactor
            CryptoIcon { id: inner; ticker: "btc"; text: "Bitcoin"; itemWalletType: KtInfo.WT_bitCoin }
        }
    }

    Component {
        id: headerComponent
        Item {
            property alias header: inner
            width: 1300
            height: 83
            Header { id: inner }
        }
    }

    Component { id: looseComponent; CryptoIcon { ticker: "btc" } }

    ListModel { id: rows }

    // The plain and the Markdown form of a text at the tooltip's size, to compare what they draw.
    MonteMedium { id: plainProbe; pixelSize: 12; visible: false }
    MonteMedium { id: markdownProbe; pixelSize: 12; visible: false; textFormat: Text.MarkdownText }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        DV.setTheme("dark")
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
        Globals.selectedWalletType = -1
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        rows.clear()
    }

    function makeIcon(properties) {
        var holder = createTemporaryObject(iconComponent, testCase, { "x": 300, "y": 100 })
        verify(holder !== null)
        for (var key in properties)
            holder.icon[key] = properties[key]
        return holder.icon
    }

    // A header (and its drop-down, open) over the test's rows.
    function makeHeader(list) {
        rows.clear()
        for (var i = 0; i < list.length; ++i)
            rows.append(list[i])
        var header = createTemporaryObject(headerComponent, testCase).header
        HT.part(header, "cryptoIcons").model = rows
        var moreButton = HT.part(header, "moreButton")
        // The header shows the button only for rows of its own list; these rows are the test's.
        moreButton.visible = true
        HT.inPopup(header, "listView").model = rows
        moreButton.state = "DrawerOpen"
        tryCompare(HT.popup(header), "opened", true)
        tryCompare(HT.inPopup(header, "listView"), "count", list.length)
        tryVerify(function() { return HT.icons(header).length === list.length && HT.drawerRows(header).length === list.length })
        return header
    }

    function row(type, parentType, customType, name, ticker) {
        return { "type": type, "parentType": parentType, "customType": customType, "name": name || "Coin",
                 "fontTicker": ticker || (customType !== KtInfo.CCT_None ? "salt" : "eth") }
    }

    // The dot (header) and the badge (drop-down) only for a type of its own on another chain with a
    // custom kind.
    function test_tokenMarks_data() {
        return [
            { tag: "chain's own coin", row: row(KtInfo.WT_ethereum, KtInfo.WT_ethereum, KtInfo.CCT_None), token: false },
            { tag: "token", row: row(KtInfo.WT_ethErc20Custom, KtInfo.WT_ethereum, KtInfo.CCT_Erc20), token: true },
            { tag: "other chain, no kind", row: row(KtInfo.WT_polygon, KtInfo.WT_ethereum, KtInfo.CCT_None), token: false },
            { tag: "own chain with a kind", row: row(KtInfo.WT_cardano, KtInfo.WT_cardano, KtInfo.CCT_Native), token: false },
        ]
    }

    function test_tokenMarks(data) {
        var header = makeHeader([data.row])
        var icon = HT.icons(header)[0]
        compare(icon.isToken, data.token)
        compare(icon.customToken, data.row.customType)
        compare(icon.itemWalletType, data.row.type)
        compare(icon.iconNumber, data.row.type)
        compare(HT.part(icon, "erc20Icon").visible, data.token)
        compare(HT.part(icon, "erc20Icon").color, Colors.yellow)
        var drawerRow = HT.drawerRows(header)[0]
        compare(HT.part(drawerRow, "erc20Icon").visible, data.token)
        compare(HT.part(drawerRow, "erc20Icon").color, Colors.accent)
        compare(HT.part(drawerRow, "smallCurrencyButton").color, Colors.transactionBG)
        compare(HT.part(drawerRow, "smallCurrencyButton").height, 50)
        compare(drawerRow.width, 240)
    }

    // isSelected compares loosely: any numeric form of the selected type matches.
    function test_selection_data() {
        return [
            { tag: "number", item: 7, selected: 7, is: true },
            { tag: "text", item: "7", selected: 7, is: true },
            { tag: "real", item: 7.0, selected: 7, is: true },
            { tag: "other type", item: 8, selected: 7, is: false },
            { tag: "nothing selected", item: 7, selected: -1, is: false },
            { tag: "no type, nothing selected", item: undefined, selected: -1, is: false },
        ]
    }

    function test_selection(data) {
        Globals.selectedWalletType = data.selected
        var icon = makeIcon({ "itemWalletType": data.item })
        compare(icon.isSelected, data.is)
        compare(HT.part(icon, "nameOfCurrency").color, data.is ? Colors.white : Colors.cryptoIcon)
        compare(HT.part(icon, "bottomSpacer").height, data.is ? 2 : 0)
        compare(HT.part(icon, "bottomSpacer").color, data.is ? Colors.menuTextWhite : Colors.transparent)
        // The selection follows the program's, wherever it is made.
        Globals.selectedWalletType = data.is ? -1 : Number(data.item)
        compare(icon.isSelected, !data.is && data.item !== undefined)
    }

    // Hovering shows the hover bar (over the selection bar) and a click only emits picked().
    function test_hoverAndPick() {
        Globals.selectedWalletType = KtInfo.WT_bitCoin
        var icon = makeIcon({})
        var picks = 0
        icon.picked.connect(function() { ++picks })
        var hoverBar = HT.part(icon, "bottomSpacerHover")
        compare(hoverBar.height, 0)
        mouseMove(icon, 35, 70)
        tryCompare(hoverBar, "height", 2)
        compare(hoverBar.color, Colors.menuMouseHover)
        compare(hoverBar.width, 24)
        compare(hoverBar.y, icon.height)
        verify(hoverBar.z >= HT.part(icon, "bottomSpacer").z)
        mouseClick(icon, 35, 75)
        compare(picks, 1)
        compare(Globals.selectedWalletType, KtInfo.WT_bitCoin)
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        tryCompare(hoverBar, "height", 0)
        compare(HT.part(icon, "bottomSpacer").height, 2)
    }

    // Sizes follow the zoom; the bars and the radius do not.
    function test_geometry_data() {
        return [ { tag: "1", scale: 1 }, { tag: "1.5", scale: 1.5 } ]
    }

    function test_geometry(data) {
        Globals.pixelScaleFactor = data.scale
        var s = data.scale
        var icon = makeIcon({})
        compare(icon.width, 70 * s)
        compare(icon.height, 83 * s)
        compare(icon.radius, 10)
        var image = HT.part(icon, "image")
        compare(image.width, 32 * s)
        compare(image.sourceSize.width, 32 * s)
        compare(image.sourceSize.height, 32 * s)
        // (The URL's host, the provider's name, reads in lower case.)
        verify(image.source.toString().indexOf("image://cryptoicons/btc##") === 0, image.source)
        compare(image.mapToItem(icon, 0, 0).y, 15 * s)
        var dot = HT.part(icon, "erc20Icon")
        compare(dot.width, 14 * s)
        compare(dot.radius, 7 * s)
        compare(dot.y - image.y, -4 * s)
        compare(dot.x + dot.width - (image.x + image.width), 4 * s)
        var label = HT.part(icon, "nameOfCurrency")
        compare(label.font.pixelSize, Math.trunc(10 * s))
        compare(label.width, 70 * s / 1.1)
        compare(HT.part(icon, "bottomSpacer").width, 24)
        // Without a parent a button has no height.
        var loose = looseComponent.createObject(null)
        compare(loose.height, 0)
        loose.destroy()
    }

    // A scale of 0 leaves no room to count in: maxCount is 0.
    function test_maxCountScaleZero_data() {
        return [ { tag: "wide", width: 1300 }, { tag: "no width", width: 0 } ]
    }

    function test_maxCountScaleZero(data) {
        Globals.pixelScaleFactor = 0
        var header = createTemporaryObject(headerComponent, testCase, { "width": data.width }).header
        compare(header.width, data.width)
        compare(header.maxCount, 0)
        compare(HT.part(header, "moreButton").startPos, 1)
        Globals.pixelScaleFactor = 1
        compare(header.maxCount, data.width === 0 ? -7 : 11)
    }

    // The tooltip shows the whole name 10 below the label, only while the name is cut.
    function test_tooltip_data() {
        return [
            { tag: "cut", text: longName, shown: true },
            { tag: "fits", text: "BTC", shown: false },
            { tag: "empty", text: "", shown: false },
        ]
    }

    function test_tooltip(data) {
        var icon = makeIcon({ "text": data.text })
        var label = HT.part(icon, "nameOfCurrency")
        var tooltip = HT.part(icon, "nameTooltip")
        compare(label.truncated, data.shown)
        compare(tooltip.visible, false)
        mouseMove(icon, 35, 20)
        if (data.shown) {
            tryCompare(tooltip, "visible", true)
            compare(tooltip.parent, label)
            compare(tooltip.y, Math.round(label.height + 10))
            compare(tooltip.x, Math.round(label.width / 2 - tooltip.width / 2))
        } else {
            wait(50)
            compare(tooltip.visible, false)
        }
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        tryCompare(tooltip, "visible", false)
    }

    // Names are shown as they are: on the plain label, in the Markdown tooltip (escaped for it, so it
    // draws the same characters as the plain text) and on the drop-down's plain row.
    function test_literalNames_data() {
        return [
            { tag: "less than", name: "A<B coin of a rather long name", markup: false },
            { tag: "ampersand", name: "Tom & Jerry &amp; a long token name", markup: true },
            { tag: "asterisks", name: "*not bold* and **not strong** either", markup: true },
            { tag: "image tag", name: "<img src=\"qrc:/Common/Images/logoZida.png\"> token", markup: true },
        ]
    }

    function test_literalNames(data) {
        var icon = makeIcon({ "text": data.name })
        var label = HT.part(icon, "nameOfCurrency")
        compare(label.text, data.name)
        compare(label.textFormat, Text.PlainText)
        verify(label.truncated)
        var tooltip = HT.part(icon, "nameTooltip")
        mouseMove(icon, 35, 20)
        tryCompare(tooltip, "visible", true)
        compare(tooltip.context, Globals.escapedMarkdown(data.name))
        plainProbe.text = data.name
        markdownProbe.text = tooltip.context
        verify(Math.abs(markdownProbe.contentWidth - plainProbe.contentWidth) <= 2,
               markdownProbe.contentWidth + " drawn, " + plainProbe.contentWidth + " as plain text")
        // Where the name holds markup, the unescaped name would draw otherwise: the check tells them apart.
        markdownProbe.text = data.name
        if (data.markup)
            verify(Math.abs(markdownProbe.contentWidth - plainProbe.contentWidth) > 2)
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)

        var header = makeHeader([row(KtInfo.WT_ethereum, KtInfo.WT_ethereum, KtInfo.CCT_None, data.name)])
        compare(HT.part(HT.icons(header)[0], "nameOfCurrency").text, data.name)
        var name = HT.part(HT.drawerRows(header)[0], "currencyName")
        compare(name.text, data.name)
        compare(name.textFormat, Text.PlainText)
        compare(name.font.pixelSize, 12)
        compare(name.color, Colors.cryptoIcon)
    }

    // A cut name's tooltip, a token's dot and the drop-down's badges, for a person to look at.
    function test_screenshots() {
        Globals.selectedWalletType = KtInfo.WT_ethereum
        var header = makeHeader([
            row(KtInfo.WT_ethereum, KtInfo.WT_ethereum, KtInfo.CCT_None, "Ethereum"),
            row(KtInfo.WT_ethErc20Custom, KtInfo.WT_ethereum, KtInfo.CCT_Erc20, "A<B & *c* <img src=x>"),
            row(KtInfo.WT_bitCoin, KtInfo.WT_bitCoin, KtInfo.CCT_None, longName, "btc"),
        ])
        HT.shotBothThemes(testCase, testCase.Window.window, "icons-drawer")
        var moreButton = HT.part(header, "moreButton")
        moreButton.retract()
        tryCompare(HT.popup(header), "opened", false)
        var icons = HT.icons(header)
        HT.shotBothThemes(testCase, testCase.Window.window, "icons-tooltip", function() {
            mouseMove(icons[2], 35, 20)
            tryCompare(HT.part(icons[2], "nameTooltip"), "visible", true)
        })
    }
}
