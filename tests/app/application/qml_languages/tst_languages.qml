import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../SettingsPagesTesting.js" as SP
import "../LanguageTesting.js" as LT

// The interface in German and Chinese and back in English, in the real root window over the device
// emulator: the locked screen, the portfolio, the send dialog, the preferences page and the custom
// networks page's form for a new network, each at 1366 x 768 and 1920 x 1080. In each language
// every shown text that is a whole message shows its translation, every character is drawn in a
// glyph (Chinese in the fallback font), no text is drawn over another, none is wider than its
// place without eliding or wrapping and none is cut by the item that clips it; at 1920 x 1080 none
// is elided where its place has a fixed width (the left menu, the settings menu with each of its
// groups open, a field's placeholder); back in English every text is the one it was. The language
// is chosen as a user chooses it: in the preferences' list on the settings screen, and through the
// stored setting where the screen has no list (the locked screen, the portfolio, the send dialog,
// the custom networks page).
// In German and Spanish the send button's tooltip of a refused amount covers none of the dialog's
// controls ("Advanced options" just above the button's row among them), and in every language no
// language's name in the preferences' list is cut by its "AI Translated" tag. A network of the
// user's named as the demo's, with a wallet on the device: in German and English its header button
// and its currency page's network title show their texts whole or elided with the whole text in
// a tooltip on hover.
// Screenshots of each language and size in both themes.
TestCase {
    id: testCase
    name: "Languages"
    when: windowShown

    property var screens: null
    property var tables: ({})
    property int customNetwork: -1
    readonly property var sizes: [[1366, 768], [1920, 1080]]
    // The languages in the order they are shown; the last is English again.
    readonly property var steps: [
        { code: "en", shot: "en" },
        { code: "de", shot: "de" },
        { code: "zh", shot: "zh" },
        { code: "hr", shot: "hr" },
        { code: "sl", shot: "" },
        { code: "es", shot: "" },
        { code: "fr", shot: "" },
        { code: "it", shot: "" },
        { code: "en", shot: "" }
    ]

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        compare(emulator.run("pin 1234"), "ok")
        verify(emulator.run("addwallet Ethereum 0 Savings").indexOf("error") !== 0)
        verify(emulator.run("addwallet BitCoin1 0 Everyday").indexOf("error") !== 0)
        for (var i = 1; i < steps.length; ++i)
            tables[steps[i].code] = LT.translationsOf(steps[i].code)
        verify(Object.keys(tables.de.exact).length > 1000 && Object.keys(tables.zh.exact).length > 1000)
        Globals.temporaryDisableDeviceInit = true
        testCase.screens = UT.openWindow(testCase, mainComponent)
    }

    function cleanupTestCase() {
        LT.storeLanguage(testCase, "en")
        KtThemes.selectKey("dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        var dialog = SP.popup("send2")
        if (dialog && dialog.visible)
            closeSendDialog(dialog)
        UT.resizeWindow(testCase, screens.window, 1920, 1080)
    }

    // Every language of steps on the screen below root, chosen by choose(step); at each size the
    // layout's faults, at 1920 x 1080 the texts elided in fixed-width places (those fixedPlaces()
    // lists, by default the screen's), in each language but English the messages left in English,
    // and in English again the texts that differ from the first English ones. `minimum` messages at
    // least are translated on the screen in each language.
    function checkScreen(key, root, choose, minimum, fixedPlaces) {
        var window = screens.window
        var faults = []
        var english = null
        for (var s = 0; s < steps.length; ++s) {
            var step = steps[s]
            choose(step)
            for (var z = 0; z < sizes.length; ++z) {
                var size = sizes[z][0] + "x" + sizes[z][1]
                UT.resizeWindow(testCase, window, sizes[z][0], sizes[z][1])
                verify(quickFrames.next(window.contentItem))
                wait(50)
                var tag = key + " " + step.code + " " + size + ": "
                var shown = LT.shownTextsOf(root, window)
                verify(shown.length > 3, tag + shown.length + " texts")
                if (s === 0 && z === 0)
                    english = shown
                faults = faults.concat(LT.layoutFaults(root, window).map(function (f) { return tag + f }))
                if (sizes[z][0] === 1920) {
                    var elided = fixedPlaces ? fixedPlaces() : LT.elidedInFixedPlaces(root, window)
                    faults = faults.concat(elided.map(function (f) { return tag + f }))
                }
                if (z === 0 && step.code !== "en") {
                    var result = LT.untranslated(english, shown, tables[step.code])
                    faults = faults.concat(result.faults.map(function (f) { return tag + f }))
                    verify(result.translated >= minimum, tag + result.translated + " messages translated")
                }
                if (z === 0 && s === steps.length - 1)
                    for (var code in tables)
                        faults = faults.concat(LT.differences(english, shown, tables[code]).map(function (f) { return tag + code + " " + f }))
                if (step.shot !== "")
                    SP.shotBothThemes(testCase, window, "languages-" + key + "-" + step.shot + "-" + sizes[z][0])
            }
        }
        verify(faults.length === 0, faults.length + " faults:\n" + faults.join("\n"))
    }

    function test_1_lockedScreen() {
        tryVerify(function () { return screens.locked.visible && !screens.unlocked.visible }, 5000)
        checkScreen("locked", screens.locked, function (step) { LT.storeLanguage(testCase, step.code) }, 3)
    }

    function test_2_portfolio() {
        UT.unlock(testCase, screens, "1234")
        Globals.temporaryDisableDeviceInit = false
        tryVerify(function () { return !KtWallets.fetchingWallets }, 30000, "wallets read")
        UT.dismissPopups(testCase)
        // The backend does not answer here: the network's status has settled once it says so.
        tryCompare(Globals, "stateOfEndpoints", KtInfo.NS_Failed, 30000)
        screens.unlocked.switchView("portfolio")
        var portfolio = UT.ofType(screens.unlocked, "Portfolio")
        verify(portfolio !== null)
        tryVerify(function () { return portfolio.visible }, 5000)
        checkScreen("portfolio", screens.unlocked, function (step) { LT.storeLanguage(testCase, step.code) }, 8)
    }

    // The titles of a list's column headers, left to right.
    function headerTitles(item) {
        var titles = []
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            if (UT.typeName(children[i]) === "KtTableHeaderItem" && children[i].title !== "")
                titles.push(children[i].title)
            titles = titles.concat(headerTitles(children[i]))
        }
        return titles
    }

    // The portfolio's list: its column headers, filled when the screen was made, take each language
    // chosen after.
    function test_2b_portfolioListHeaders() {
        var portfolio = UT.ofType(screens.unlocked, "Portfolio")
        verify(portfolio !== null && portfolio.visible)
        var view = findChild(portfolio, "portfolioDataView")
        var before = view.windowType
        portfolio.setView(1)
        var english = ["Currency ", "Network ", "Change ", "Value "]
        tryVerify(function () { return headerTitles(view).length === english.length }, 5000, "the list's headers")
        var codes = ["de", "zh", "en"]
        for (var c = 0; c < codes.length; ++c) {
            LT.storeLanguage(testCase, codes[c])
            verify(quickFrames.next(screens.window.contentItem))
            var shown = headerTitles(view)
            compare(shown.length, english.length, codes[c] + ": " + shown.join("|"))
            for (var h = 0; h < english.length; ++h) {
                if (codes[c] === "en")
                    compare(shown[h], english[h])
                else
                    verify(tables[codes[c]].exact[english[h]].indexOf(shown[h]) >= 0,
                           codes[c] + ": \"" + shown[h] + "\" for \"" + english[h] + "\"")
            }
            if (codes[c] === "de")
                SP.shotBothThemes(testCase, screens.window, "languages-portfolio-list-de")
        }
        portfolio.setView(before === 2 ? 1 : 0) // the list (2) or the tiles, as it was
    }

    function closeSendDialog(dialog) {
        dialog.closable = true
        dialog.forceVisible = true
        if (dialog.state === "Shown")
            dialog.hide(undefined, true)
        tryVerify(function () { return !dialog.visible }, 10000, "the send dialog closed")
        UT.waitUntil(testCase, function() { return !Globals.popupActive && Globals.allowAnyKtButtons },
                     10000, function () { return "popups gone: " + UT.shownPopups() })
    }

    // The dialog is modal: a user picks the language first and opens the dialog again.
    function test_3_sendDialog() {
        Globals.selectWallet(KtInfo.WT_ethereum, true, true)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum, 5000)
        var dialog = SP.popup("send2")
        verify(dialog)
        tryVerify(function () { return KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum) }, 30000, "the failed fee answer")
        checkScreen("send", dialog, function (step) {
            if (dialog.visible)
                closeSendDialog(dialog)
            LT.storeLanguage(testCase, step.code)
            Globals.popupGeneric("send2", { "queryAddress": "", "queryDisplayAddress": "", "queryAmount": "" })
            UT.waitUntil(testCase, function () { return dialog.visible && dialog.state === "Shown" && dialog.isWindowInitialized },
                         20000, function () { return "the send dialog, " + UT.shownPopups() })
            // The backend does not answer the fee levels here: the gas price is asked for instead,
            // at once, though the failed answer came before the dialog opened.
            verify(findChild(dialog, "transactionCostField").visible, "the gas price field")
        }, 6)
        closeSendDialog(dialog)
    }

    // The entries of a drop-down's list, as it offers them.
    function listOf(combo) {
        var entries = []
        for (var i = 0; i < combo.count; ++i)
            entries.push(combo.textAt(i))
        return entries
    }

    // The settings screen's texts elided in fixed-width places, with each group of its menu open in
    // turn (a group opened closes the others); the first group is open again after.
    function settingsMenuElided() {
        var screen = SP.settingsScreen(screens)
        var column = findChild(screen, "menu")
        var groups = []
        for (var c = 0; c < column.children.length; ++c) {
            if (column.children[c].opened !== undefined)
                groups.push(column.children[c])
        }
        verify(groups.length === 5, groups.length + " groups")
        var found = []
        for (var g = 0; g < groups.length; ++g) {
            groups[g].opened = true
            verify(quickFrames.next(screens.window.contentItem))
            found = found.concat(LT.elidedInFixedPlaces(screen, screens.window).map(function (f) { return "group " + g + ": " + f }))
        }
        groups[0].opened = true
        verify(quickFrames.next(screens.window.contentItem))
        return found.filter(function (f, at) { return found.indexOf(f) === at })
    }

    // On the settings screen the language is picked in the preferences' own list; the lists of the
    // drop-downs (the fiat currencies' names, the Bitcoin address types) follow it.
    function test_4_settings() {
        var page = SP.openPage(testCase, screens, Settings.DialogType.Preferences, "KtPreferences")
        var combo = findChild(page, "lng")
        verify(combo !== null)
        var lists = ["fiatSetting", "btcAddressUses"]
        var english = null
        checkScreen("settings", SP.settingsScreen(screens), function (step) {
            var name = LT.languageData(step.code, "name")
            var at = combo.find(name)
            verify(at >= 0, name)
            combo.activated(at)
            compare(KtLanguages.selectedLanguage(), LT.languageData(step.code, "path"))
            compare(combo.displayText, name)
            var now = function () { return lists.map(function (list) { return listOf(findChild(page, list)) }) }
            if (english === null) {
                english = now()
                return
            }
            // The lists' entries that are not the step's texts, one line each (the lists are made
            // again a moment after their models change).
            var wrong = function () {
                var found = []
                var shown = now()
                for (var l = 0; l < lists.length; ++l) {
                    var translated = 0
                    if (shown[l].length !== english[l].length)
                        found.push(lists[l] + ": " + shown[l].length + " entries")
                    for (var e = 0; e < english[l].length; ++e) {
                        var options = step.code === "en" ? [english[l][e]] : LT.translationsOfText(tables[step.code], english[l][e])
                        if (options.length === 0)
                            continue
                        translated++
                        if (options.indexOf(shown[l][e]) < 0)
                            found.push(lists[l] + ": '" + shown[l][e] + "' for '" + english[l][e] + "', not " + JSON.stringify(options))
                    }
                    if (translated === 0)
                        found.push(lists[l] + ": nothing translated")
                }
                return found
            }
            UT.waitUntil(testCase, function () { return wrong().length === 0 }, 5000,
                         function () { return step.code + ": " + wrong().join("; ") })
        }, 15, settingsMenuElided)
    }

    // An item's rectangle in the window.
    function rectOf(item) {
        return item.mapToItem(null, 0, 0, item.width, item.height)
    }

    function overlaps(a, b) {
        return LT.intersection(a, b).width > 0 && LT.intersection(a, b).height > 0
    }

    // The shown buttons' pills (KtButton) below the item.
    function buttonsOf(item) {
        var found = []
        var walk = function (parent) {
            for (var i = 0; i < parent.children.length; ++i) {
                var child = parent.children[i]
                if (UT.typeName(child) === "KtButton" && child.visible)
                    found.push(child)
                walk(child)
            }
        }
        walk(item)
        return found
    }

    // The pixels of the colour in the rectangle of the image.
    function pixelsOfColour(image, r, colour) {
        var n = 0
        for (var y = Math.max(0, Math.round(r.y)); y < Math.min(image.height, r.y + r.height); ++y) {
            for (var x = Math.max(0, Math.round(r.x)); x < Math.min(image.width, r.x + r.width); ++x) {
                var p = image.pixel(x, y)
                if (Math.abs(p.r - colour.r) < 0.12 && Math.abs(p.g - colour.g) < 0.12 && Math.abs(p.b - colour.b) < 0.12)
                    ++n
            }
        }
        return n
    }

    // The send dialog refuses the amount (the wallet holds nothing): with the pointer on the disabled
    // send button its tooltip tells why, over none of the dialog's controls. The "Advanced options"
    // switch above the button's row keeps every pixel of its text while the tooltip shows.
    function test_5_sendTooltip_data() {
        return [{ tag: "de", code: "de" }, { tag: "es", code: "es" }]
    }

    function test_5_sendTooltip(data) {
        LT.storeLanguage(testCase, data.code)
        Globals.selectWallet(KtInfo.WT_ethereum, true, true)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum, 5000)
        var dialog = SP.popup("send2")
        Globals.popupGeneric("send2", { "queryAddress": "", "queryDisplayAddress": "", "queryAmount": "" })
        UT.waitUntil(testCase, function () { return dialog.visible && dialog.state === "Shown" && dialog.isWindowInitialized
                                                    && dialog.covering && Globals.allowAnyKtButtons },
                     20000, function () { return "the send dialog, " + UT.shownPopups() })
        var advanced = findChild(dialog, "speText")
        verify(advanced.visible, "the advanced options' switch")
        findChild(dialog, "toField").value = "nonsense"
        findChild(dialog, "amtField").value = "1"
        var button = findChild(dialog, "sendButton")
        try {
            button.clicked()
        } catch (e) {
            // the refused send: the test looks at what it left
        }
        tryVerify(function () { return button.btnDisabled && button.btnDisabledTooltip !== "" }, 5000, "the refusal")
        var tooltip = findChild(button, "disabledTooltipObject")
        verify(tooltip)
        verify(quickFrames.next(screens.window.contentItem))
        var before = grabImage(screens.window.contentItem)
        mouseMove(button, 20, button.height / 2)
        tryVerify(function () { return tooltip.visible && tooltip.opened }, 5000, "the tooltip")
        compare(tooltip.context, button.btnDisabledTooltip)
        var tip = rectOf(tooltip.background)
        verify(tip.y >= 0 && tip.y + tip.height <= screens.window.height, "the tooltip in the window")
        // The form's fields and switches by name, and every button's pill (Send and Cancel among them).
        var names = ["toField", "amtField", "feeCountField", "transactionCostField", "sliderFrame", "speText"]
        var controls = names.map(function (name) { return { name: name, item: findChild(dialog, name) } })
        controls = controls.concat(buttonsOf(dialog).map(function (b) { return { name: "button " + b.parent.btnText, item: b } }))
        verify(controls.length > names.length + 1, controls.length + " controls")
        for (var i = 0; i < controls.length; ++i) {
            var control = controls[i].item
            if (control && control.visible && control.width > 0 && control.height > 0)
                verify(!overlaps(tip, rectOf(control)), "the tooltip over " + controls[i].name + ": " + JSON.stringify(tip))
        }
        verify(quickFrames.next(screens.window.contentItem))
        wait(100)
        var after = grabImage(screens.window.contentItem)
        var text = LT.paintedRect(advanced)
        var drawnBefore = pixelsOfColour(before, text, advanced.color)
        verify(drawnBefore > 20, "the switch's text drawn: " + drawnBefore)
        compare(pixelsOfColour(after, text, advanced.color), drawnBefore, "the switch's text under the tooltip")
        SP.shotBothThemes(testCase, screens.window, "languages-send-tooltip-" + data.code)
        mouseMove(screens.window.contentItem, 5, 5)
        closeSendDialog(dialog)
    }

    // In every language the preferences' list of languages shows each name whole, its "AI
    // Translated" tag (translated) right of it; the list lies in the window.
    function test_6_languageList_data() {
        return steps.map(function (step) { return { tag: step.code, code: step.code } }).filter(function (row, at, all) {
            return all.findIndex(function (other) { return other.code === row.code }) === at
        })
    }

    function test_6_languageList(data) {
        LT.storeLanguage(testCase, data.code)
        var page = SP.openPage(testCase, screens, Settings.DialogType.Preferences, "KtPreferences")
        var combo = findChild(page, "lng")
        combo.popup.open()
        tryVerify(function () { return combo.popup.opened }, 5000, "the list open")
        var list = combo.popup.contentItem
        tryCompare(list, "count", KtLanguages.rowCount(), 5000)
        var box = rectOf(combo)
        var shown = rectOf(combo.popup.background)
        verify(shown.x >= 0 && shown.x + shown.width <= screens.window.width, "the list in the window: " + JSON.stringify(shown))
        verify(shown.width >= box.width - 1, "the list as wide as the box at least")
        var faults = []
        var tags = 0
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            var row = list.itemAtIndex(i)
            verify(row, "row " + i)
            var name = findChild(row, "rowText")
            var tag = findChild(row, "rowText2")
            // Rich text is not elided: a name wider than its place is cut by its clip.
            if (name.truncated || name.contentWidth > name.width + 1)
                faults.push("'" + name.text + "' cut (" + Math.round(name.contentWidth) + " in " + Math.round(name.width) + ")")
            if (tag.text !== "") {
                ++tags
                if (LT.paintedRect(name).x + name.contentWidth > rectOf(tag).x + 1)
                    faults.push("'" + name.text + "' under its tag '" + tag.text + "'")
            }
        }
        verify(faults.length === 0, faults.join("; "))
        verify(tags > 0, "the tags shown")
        list.positionViewAtIndex(list.count - 1, ListView.Contain)
        if (data.code === "de" || data.code === "es") {
            // The tagged names at the list's end, as the list scrolled there shows them.
            SP.shotBothThemes(testCase, screens.window, "languages-list-" + data.code)
        }
        combo.popup.close()
        tryVerify(function () { return !combo.popup.visible }, 5000, "the list closed")
    }

    // The custom networks page in advanced mode, its form for a new network open: in every language
    // its texts fit as checkScreen checks them, the fields' placeholders whole at 1920 x 1080 among
    // them (the chain ID's the longest).
    function test_7_customNetworksPage() {
        AppSettings.advancedMode = true
        var page = null
        checkScreen("networks", SP.settingsScreen(screens), function (step) {
            LT.storeLanguage(testCase, step.code)
            page = SP.openPage(testCase, screens, Settings.DialogType.AddCustomNetworks, "KtCustomNetworksSettings")
            var combo = findChild(page, "currencyList")
            tryVerify(function () { return combo.numberOfItems() > 1 }, 5000, "the networks listed")
            combo.activated(0)
            tryCompare(page, "extendedOptionsVisible", true, 3000)
            verify(findChild(page, "chainID").hint !== "", "the chain ID's placeholder")
        }, 10)
        AppSettings.advancedMode = false
    }

    // A label shows its whole text, or elides it and shows the whole in its tooltip while the
    // pointer is on it (on hover), the tooltip inside the window; the faults, one line each.
    // Screenshots of the pointer on it in both themes.
    function wholeOrInTooltip(what, label, tooltip, hover, whole, shot) {
        var faults = []
        if (label.text !== whole)
            faults.push(what + ": '" + label.text + "', not '" + whole + "'")
        mouseMove(hover, hover.width / 2, hover.height / 2)
        if (label.truncated) {
            UT.waitUntil(testCase, function () { return tooltip.visible && tooltip.opened }, 5000,
                         function () { return what + ": elided, no tooltip on hover" })
            if (tooltip.context !== Globals.escapedMarkdown(whole))
                faults.push(what + ": the tooltip says '" + tooltip.context + "'")
            var tip = rectOf(tooltip.background)
            if (tip.x < 0 || tip.y < 0 || tip.x + tip.width > screens.window.width || tip.y + tip.height > screens.window.height)
                faults.push(what + ": the tooltip outside the window: " + JSON.stringify(tip))
        } else {
            wait(100)
            if (tooltip.visible)
                faults.push(what + ": a tooltip for a whole text")
        }
        SP.shotBothThemes(testCase, screens.window, shot)
        mouseMove(screens.window.contentItem, 5, screens.window.height - 5)
        tryVerify(function () { return !tooltip.visible }, 5000, what + ": the tooltip gone")
        return faults
    }

    // The header's button of a network of the user's named as the demo's own, and its currency page's
    // network title, in German and in English, at 1366 x 768 and 1920 x 1080: each shows its name
    // whole or elided with the whole in its tooltip. The network gets a wallet on the device, so
    // that the header lists it.
    function test_8_customNetworkNames_data() {
        return [{ tag: "de", code: "de", title: "Netzwerk Demo Local Chain" },
                { tag: "en", code: "en", title: "Demo Local Chain network" }]
    }

    function test_8_customNetworkNames(data) {
        var name = "Demo Local Chain"
        if (customNetwork < 0) {
            compare(emulator.run("types BitCoin1 Ethereum Ripple01 Stellar1 EthCusto"), "ok")
            var address = emulator.run("wallet EthCusto 4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318")
            verify(/^[0-9a-fA-F]{40}$/.test(address), address)
            compare(KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, name, "https://127.0.0.1:9/rpc", "DLC", 1337, "", "", 18),
                    KtInfo.EC_NO_ERROR)
            customNetwork = KtCustomNetworks.dataFromRow(KtCustomNetworks.rowCount() - 1, "type")
            tryVerify(function () { return KtWallets.findAddress(customNetwork, address) >= 0 }, 60000, "the network's wallet listed")
        }
        LT.storeLanguage(testCase, data.code)
        Globals.selectWallet(customNetwork)
        tryCompare(Globals, "selectedWalletType", customNetwork, 5000)
        var history = UT.ofType(screens.unlocked, "History")
        tryVerify(function () { return history && history.visible }, 10000, "the currency page")
        var faults = []
        for (var z = 0; z < sizes.length; ++z) {
            UT.resizeWindow(testCase, screens.window, sizes[z][0], sizes[z][1])
            verify(quickFrames.next(screens.window.contentItem))
            var tag = data.code + " " + sizes[z][0] + ": "
            var button = null
            tryVerify(function () {
                button = UT.find(screens.window.contentItem, function (item) {
                    return UT.typeName(item) === "CryptoIcon" && item.itemWalletType === customNetwork && item.visible
                })
                return button !== null
            }, 10000, "the header's button")
            faults = faults.concat(wholeOrInTooltip(tag + "header", findChild(button, "nameOfCurrency"),
                                                    findChild(button, "nameTooltip"), button, name,
                                                    "languages-network-header-" + data.code + "-" + sizes[z][0]))
            var title = findChild(history, "netTextTitle")
            faults = faults.concat(wholeOrInTooltip(tag + "network title", title, findChild(history, "netTextTooltip"),
                                                    title, data.title,
                                                    "languages-network-title-" + data.code + "-" + sizes[z][0]))
            faults = faults.concat(LT.layoutFaults(history, screens.window).map(function (f) { return tag + f }))
        }
        verify(faults.length === 0, faults.length + " faults:\n" + faults.join("\n"))
    }
}
