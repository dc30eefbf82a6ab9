import QtQuick
import QtTest
import com.halvern.kettara

// The drop-down chooser over a real item model (the program's proxy over a list, the fiat list) and
// over a plain ListModel: the private copy and its rebuilds, filtering, the sticky entry, the choice
// and what it reports, the remembered row after a search, the drop-down's height, and the search
// field.
TestCase {
    id: testCase
    name: "KtComboBoxNew"
    width: 520
    height: 420
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: Colors.bg
    }

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
    }

    property var savedWindow
    function cleanup() {
        Globals.mainWindow = savedWindow
        mouseMove(testCase, 1, 1)
    }

    ListModel {
        id: coins
        ListElement { name: "Bitcoin"; ticker: "BTC" }
        ListElement { name: "Ethereum"; ticker: "ETH" }
        ListElement { name: "Tether USDT (ETH)"; ticker: "USDT" }
        ListElement { name: "Litecoin"; ticker: "LTC" }
        ListElement { name: "Solana"; ticker: "SOL" }
        ListElement { name: "Cardano"; ticker: "ADA" }
        ListElement { name: "Stellar"; ticker: "XLM" }
        ListElement { name: "Velas"; ticker: "VLX" }
        ListElement { name: "Ripple"; ticker: "XRP" }
    }

    ListModel { id: gappy }

    Component {
        id: proxyComponent
        KtSortFilterLimitProxyModel { endPos: 100000 }
    }

    Component {
        id: listComponent
        ListModel {}
    }

    Component {
        id: comboComponent
        KtComboBoxNew {
            x: 40
            y: 40
            width: 260
            showString: "name"
        }
    }

    SignalSpy { id: appliedSpy; signalName: "settingApplied" }

    function proxyOver(list) {
        var proxy = createTemporaryObject(proxyComponent, testCase)
        proxy.sourceModel = list
        return proxy
    }

    function makeCombo(props) {
        var c = createTemporaryObject(comboComponent, testCase, props)
        appliedSpy.target = c
        appliedSpy.clear()
        return c
    }

    function entries(c) {
        var out = []
        for (var i = 0; i < c.model.count; ++i)
            out.push(c.model.get(i)[c.textRole])
        return out
    }

    function searchField(c) { return c.contentItem.children[0] }
    function displayLabel(c) { return c.contentItem.children[1] }
    function typeSearch(c, text) {
        searchField(c).children[0].text = text
    }

    function test_copyOfAModel() {
        var c = makeCombo({ inputModel: proxyOver(coins), hint: "Choose" })
        compare(entries(c).length, 9)
        compare(c.itemCount, 9)
        compare(c.model.get(1).originalIndex, 1)
        compare(c.currentIndex, -1)
        compare(c.displayText, "Choose")
        compare(displayLabel(c).text, "Choose")
        compare(c.indicator.source.toString(), "image://icons/up#" + Colors.comboIndicator)
        // The glyph "up" is the downward chevron itself (the icon sheet of qml_resources checks its
        // direction): drawn as it is, not turned.
        compare(c.indicator.rotation, 0)
    }

    // The filter keeps entries containing the text in any case; itemCount keeps the rebuilt count.
    function test_filter_data() {
        return [
            { tag: "eth", filter: "eth", kept: ["Ethereum", "Tether USDT (ETH)"] },
            { tag: "ETH", filter: "ETH", kept: ["Ethereum", "Tether USDT (ETH)"] },
            { tag: "inside the name", filter: "COIN", kept: ["Bitcoin", "Litecoin"] },
            { tag: "nothing", filter: "zzz", kept: [] },
            { tag: "empty", filter: "", kept: ["Bitcoin", "Ethereum", "Tether USDT (ETH)", "Litecoin", "Solana", "Cardano", "Stellar", "Velas", "Ripple"] },
        ]
    }

    function test_filter(data) {
        var c = makeCombo({ inputModel: proxyOver(coins) })
        c.filterModel(data.filter)
        compare(entries(c), data.kept)
        compare(c.numberOfItems(), data.kept.length)
        compare(c.itemCount, 9)
    }

    // With stickyText the first entry is protected from filtering; without it even the sticky entry
    // may go.
    function test_stickyProtection_data() {
        return [
            { tag: "sticky shown, text", show: true, text: "Add network", kept: ["\uf0fe Add network", "Solana"] },
            { tag: "text only", show: false, text: "Add network", kept: ["Bitcoin", "Solana"] },
            { tag: "sticky shown, no text", show: true, text: "", kept: ["Solana"] },
        ]
    }

    function test_stickyProtection(data) {
        var c = makeCombo({ inputModel: proxyOver(coins), showStickyElement: data.show, stickyText: data.text })
        c.filterModel("sol")
        compare(entries(c), data.kept)
    }

    // Empty display values are skipped for a model, kept for a plain list.
    function test_emptyRows() {
        var rows = createTemporaryObject(listComponent, testCase)
        rows.append({ name: "A" })
        rows.append({ name: "" })
        rows.append({ name: "C" })
        var fromModel = makeCombo({ inputModel: proxyOver(rows) })
        compare(entries(fromModel), ["A", "C"])
        compare(fromModel.model.get(1).originalIndex, 2)
        var fromList = makeCombo({ inputModel: rows, useExistingModel: false })
        compare(entries(fromList), ["A", "", "C"])
        compare(fromList.model.get(2).originalIndex, 2)
    }

    function test_noSource() {
        var c = makeCombo({ hint: "Nothing", showStickyElement: true, stickyText: "New" })
        compare(entries(c), ["\uf0fe New"])
        compare(c.model.get(0).originalIndex, -2)
        var empty = makeCombo({ hint: "Nothing" })
        compare(empty.numberOfItems(), 0)
        compare(empty.displayText, "Nothing")
    }

    // A choice reports the source row; the hint takes the decorated text.
    function test_choice_data() {
        return [
            { tag: "model", existing: true, sticky: false, pos: 2, value: "Tether USDT (ETH)", idx: 2 },
            { tag: "model with sticky", existing: true, sticky: true, pos: 3, value: "Tether USDT (ETH)", idx: 2 },
            { tag: "list", existing: false, sticky: false, pos: 4, value: "Solana", idx: 4 },
        ]
    }

    function test_choice(data) {
        var c = makeCombo({ inputModel: data.existing ? proxyOver(coins) : coins, useExistingModel: data.existing,
                            showStickyElement: data.sticky, stickyText: data.sticky ? "Add" : "", setting: "network",
                            decoratedString: function(v, i) { return v + " #" + i } })
        c.activated(data.pos)
        compare(appliedSpy.count, 1)
        compare(appliedSpy.signalArguments[0][0], "network")
        compare(appliedSpy.signalArguments[0][1], data.value)
        compare(appliedSpy.signalArguments[0][2], data.idx)
        compare(c.originalIndex, data.idx)
        compare(c.currentIndex, data.pos)
        compare(c.hint, data.value + " #" + data.idx)
        compare(c.displayText, data.value + " #" + data.idx)
        compare(c.selectedValue.name, data.value)
    }

    // Choosing the sticky entry of a model source reports undefined and -2 and empties the hint.
    function test_stickyChoice() {
        var c = makeCombo({ inputModel: proxyOver(coins), showStickyElement: true, stickyText: "Add", setting: "s", hint: "Pick" })
        c.activated(0)
        compare(appliedSpy.count, 1)
        compare(appliedSpy.signalArguments[0][1], undefined)
        compare(appliedSpy.signalArguments[0][2], -2)
        compare(c.hint, "")
        compare(c.originalIndex, -2)
        compare(c.displayText, "\uf0fe Add")
        // A search typed and cleared shows the sticky entry again.
        c.popup.open()
        tryVerify(function() { return searchField(c).visible })
        typeSearch(c, "sol")
        tryVerify(function() { return c.numberOfItems() === 2 }, 1000)
        typeSearch(c, "")
        tryVerify(function() { return c.numberOfItems() === 10 }, 1000)
        compare(c.currentIndex, 0)
        c.popup.close()
    }

    function test_emptyValueChoiceIsSilent() {
        var rows = createTemporaryObject(listComponent, testCase)
        rows.append({ name: "A" })
        rows.append({ name: "" })
        var c = makeCombo({ inputModel: rows, useExistingModel: false, hint: "Pick" })
        c.activated(1)
        compare(appliedSpy.count, 0)
        compare(c.currentIndex, 1)
        compare(c.hint, "Pick")
        compare(c.originalIndex, -1)
    }

    // A cleared search shows the entry of the remembered source row again: row 7 is at position 7,
    // or 8 behind a sticky entry, and stays the right entry when earlier rows were skipped.
    function test_restoredAfterSearch_data() {
        return [
            { tag: "plain", sticky: false, skip: false, pos: 7, restored: 7 },
            { tag: "sticky", sticky: true, skip: false, pos: 8, restored: 8 },
            { tag: "rows skipped", sticky: false, skip: true, pos: 6, restored: 6 },
        ]
    }

    function test_restoredAfterSearch(data) {
        var rows = createTemporaryObject(listComponent, testCase)
        for (var i = 0; i < coins.count; ++i)
            rows.append({ name: data.skip && i === 3 ? "" : coins.get(i).name })
        var c = makeCombo({ inputModel: proxyOver(rows), showStickyElement: data.sticky, stickyText: data.sticky ? "Add" : "" })
        c.activated(data.pos)
        compare(c.originalIndex, 7)
        compare(c.displayText, "Velas")
        c.popup.open()
        tryVerify(function() { return searchField(c).visible })
        typeSearch(c, "vel")
        tryVerify(function() { return c.numberOfItems() === (data.sticky ? 2 : 1) }, 1000)
        typeSearch(c, "")
        tryVerify(function() { return c.numberOfItems() === c.itemCount }, 1000)
        compare(c.currentIndex, data.restored)
        compare(c.displayText, "Velas")
        c.popup.close()
        // resetHint keeps the remembered row: a search typed and cleared selects it again.
        c.resetHint()
        compare(c.currentIndex, -1)
        c.popup.open()
        tryVerify(function() { return searchField(c).visible })
        typeSearch(c, "x")
        typeSearch(c, "")
        tryCompare(c, "currentIndex", data.restored, 1000)
        c.popup.close()
    }

    // The source's changes rebuild the copy 100 ms after the last one; a replaced source is no longer
    // listened to.
    function test_sourceTracking() {
        var first = createTemporaryObject(listComponent, testCase)
        first.append({ name: "One" })
        var second = createTemporaryObject(listComponent, testCase)
        second.append({ name: "Two" })
        second.append({ name: "Three" })
        var c = makeCombo({ inputModel: proxyOver(first) })
        first.append({ name: "Uno" })
        compare(c.itemCount, 1)
        tryCompare(c, "itemCount", 2, 1000)
        var proxy2 = proxyOver(second)
        c.inputModel = proxy2
        // Assigning does not rebuild by itself.
        compare(entries(c), ["One", "Uno"])
        c.updateModel()
        compare(entries(c), ["Two", "Three"])
        c.filterModel("thr")
        compare(entries(c), ["Three"])
        first.append({ name: "Eins" })
        wait(300)
        compare(entries(c), ["Three"])
        second.append({ name: "Four" })
        tryCompare(c, "itemCount", 3, 1000)
        compare(entries(c), ["Two", "Three", "Four"])
    }

    // A wallet balance is listed as its decimal integer text.
    function test_availableAmountInDecimal() {
        var row = -1
        for (var i = 0; i < KtFiatCurrencies.rowCount(); ++i) {
            if (KtFiatCurrencies.dataFromRow(i, "shortName") === "USD")
                row = i
        }
        verify(row >= 0)
        var c = makeCombo({ inputModel: KtFiatCurrencies, showString: "shortName", showString2: "multiplier",
                            secondTextRole: "availableAmount" })
        var position = -1
        for (var j = 0; j < c.model.count; ++j) {
            if (c.model.get(j).originalIndex === row)
                position = j
        }
        var text = c.model.get(position).availableAmount
        compare(text, KtApplication.amountToString(KtFiatCurrencies.dataFromRow(row, "multiplier"), 10))
        verify(/^[0-9]+$/.test(text), text)
        var plain = makeCombo({ inputModel: KtFiatCurrencies, showString: "shortName", showString2: "nosuchrole" })
        compare(plain.model.get(0).nosuchrole, "undefined")
    }

    // fullHeight sizes the list from the room below the field, or above it with 200 or less below.
    function test_fullHeight_data() {
        return [
            { tag: "room below", y: 300, window: 700, max: 318 },
            { tag: "exactly 200 below", y: 500, window: 700, max: 418 },
        ]
    }

    function test_fullHeight(data) {
        savedWindow = Globals.mainWindow
        Globals.mainWindow = { height: data.window, contentItem: testCase }
        var c = makeCombo({ inputModel: proxyOver(coins), fullHeight: true, y: data.y })
        c.popup.open()
        compare(c.maxHeight, data.max)
        c.popup.close()
        var fixed = makeCombo({ inputModel: proxyOver(coins), y: data.y })
        fixed.popup.open()
        compare(fixed.maxHeight, 200)
        tryCompare(fixed.popup, "height", 200)
        fixed.popup.close()
    }

    // Open: the search field instead of the text, the rows from the copy, a click on a row chooses it.
    function test_rowClick() {
        var c = makeCombo({ inputModel: proxyOver(coins), showString2: "ticker", setting: "coin", hint: "Choose",
                            decoratedString2: function(v) { return "[" + v + "]" } })
        mouseClick(c, c.width / 2, c.height / 2)
        tryVerify(function() { return c.popup.opened })
        verify(searchField(c).visible)
        verify(!displayLabel(c).visible)
        var list = c.popup.contentItem
        tryVerify(function() { return list.count === 9 })
        verify(quickFrames.next(list))
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("combo-box-open"))
        var row = list.itemAtIndex(1)
        compare(row.contentItem.children[0].text, "Ethereum")
        compare(row.contentItem.children[1].text, "[ETH]")
        compare(row.height, 33)
        // The list is exactly as high as the rows allow, at most maxHeight.
        compare(c.popup.height, 200)
        var p = row.mapToItem(testCase, 20, row.height / 2)
        mouseMove(testCase, p.x, p.y)
        mouseClick(testCase, p.x, p.y)
        compare(appliedSpy.count, 1)
        compare(appliedSpy.signalArguments[0][1], "Ethereum")
        compare(appliedSpy.signalArguments[0][2], 1)
        tryVerify(function() { return !c.popup.visible })
        verify(displayLabel(c).visible)
        compare(displayLabel(c).text, "Ethereum")
        verify(quickFrames.next(testCase))
        grabImage(testCase).save(ktTest.screenshotPath("combo-box-chosen"))
    }

    // The list's shadow is made when the list first opens, not with the box: open, it darkens what
    // lies just below the list (in either theme); closed, it is hidden and kept for the next opening.
    function test_shadowMadeOnFirstOpen() {
        var c = makeCombo({ inputModel: proxyOver(coins) })
        var shadow = findChild(c.popup.background, "listShadow")
        verify(shadow, "the list's shadow")
        compare(shadow.item, null, "no shadow before the list opens")
        var themes = ["dark", "light"]
        for (var t = 0; t < themes.length; ++t) {
            KtThemes.selectKey(themes[t])
            mouseClick(c, c.width / 2, c.height / 2)
            tryVerify(function() { return c.popup.opened })
            verify(shadow.item !== null && shadow.visible)
            compare(shadow.item.shadowColor, Colors.shadowColor10, "the theme's shadow colour (" + themes[t] + ")")
            var list = c.popup.contentItem
            tryVerify(function() { return list.count === 9 })
            var bottom = c.popup.background.mapToItem(testCase, c.popup.background.width / 2, c.popup.background.height)
            tryVerify(function() {
                var image = grabImage(testCase)
                return !Qt.colorEqual(image.pixel(bottom.x, bottom.y + 2), image.pixel(bottom.x, bottom.y + 40))
            }, 5000, "the shadow darkens what lies just below the open list (" + themes[t] + ")")
            grabImage(testCase).save(ktTest.screenshotPath("combo-list-shadow-" + themes[t]))
            var made = shadow.item
            c.popup.close()
            tryVerify(function() { return !c.popup.visible })
            verify(!shadow.visible)
            compare(shadow.item, made, "kept for the next opening")
            verify(quickFrames.next(testCase))
            var closed = grabImage(testCase)
            verify(Qt.colorEqual(closed.pixel(bottom.x, bottom.y + 2), closed.pixel(bottom.x, bottom.y + 40)),
                   "no shadow while the list is closed (" + themes[t] + ")")
        }
        KtThemes.selectKey("dark")
    }

    function test_hintsAndIndexes() {
        var c = makeCombo({ inputModel: proxyOver(coins), hint: "Solana" })
        compare(c.currentIndex, 4)
        c.resetHint()
        compare(c.hint, "")
        compare(c.currentIndex, -1)
        c.setHint("Velas")
        compare(c.currentIndex, 7)
        c.setHint("Nope")
        compare(c.currentIndex, -1)
        compare(c.displayText, "Nope")
        c.setIndex(1)
        compare(c.displayText, "Ethereum")
        c.setIndex(40)
        compare(c.displayText, "Nope")
        compare(c.getComponentAt(2).name, "Tether USDT (ETH)")
    }

    function test_backgroundsAndBadInput() {
        var c = makeCombo({})
        compare(c.background.color, Colors.inputBG)
        compare(c.background.border.width, 0)
        c.darker = true
        compare(c.background.color, Colors.darkInputBG)
        compare(c.background.border.width, 1)
        c.lighter = true
        compare(c.background.color, Colors.pikiceMenuBG)
        c.hideBadInput()
        c.darker = false
        c.darker = true
        compare(c.background.border.width, 0)
        c.showBadInput()
        compare(c.background.border.width, 1)
        c.enabled = false
        compare(c.indicator.source.toString(), "image://icons/up#" + Colors.disabled)
        compare(displayLabel(c).color, Colors.disabled)
    }

    // setOrAppend replaces an entry whole.
    function test_setOrAppend() {
        var c = makeCombo({ inputModel: coins, useExistingModel: false, showString2: "ticker" })
        c.setOrAppend(1, { name: "Ether", originalIndex: 1 })
        compare(c.model.get(1).name, "Ether")
        compare(c.model.get(1).ticker, "")
        c.setOrAppend(20, { name: "Extra", ticker: "EXT", originalIndex: 9 })
        compare(c.model.count, 10)
        compare(c.model.get(9).name, "Extra")
    }

    Component {
        id: searchComponent
        KtComboBoxSearch {
            x: 40
            y: 300
            width: 200
            height: 33
        }
    }

    SignalSpy { id: querySpy; signalName: "searchQuery" }

    function test_searchField() {
        var s = createTemporaryObject(searchComponent, testCase, { visible: false })
        querySpy.target = s
        querySpy.clear()
        var field = s.children[0]
        s.visible = true
        compare(querySpy.count, 0)
        verify(field.activeFocus)
        compare(field.placeholderText, "Type here to search")
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Backspace)
        compare(querySpy.count, 2)
        compare(querySpy.signalArguments[0][0], "a")
        compare(querySpy.signalArguments[1][0], "")
        keyClick(Qt.Key_B)
        querySpy.clear()
        s.visible = false
        compare(querySpy.count, 1)
        compare(querySpy.signalArguments[0][0], "")
        compare(s.border.color, Colors.searchBarBorder)
        s.err = true
        compare(s.border.color, Colors.red)
        s.enabled = false
        compare(s.color.a.toFixed(2), "0.30")
        var quiet = createTemporaryObject(searchComponent, testCase, { visible: false, autoFocus: false })
        quiet.visible = true
        verify(!quiet.children[0].activeFocus)
    }
}
