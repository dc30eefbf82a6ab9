// The custom tokens page inside the real root window, unlocked on the scripted device: opening it
// through the settings screen, its parts by name, the three choices as a user makes them, the
// fields typed, the alerts, and pictures in the light and the dark theme. The settings pages'
// helpers of the custom networks suite (closing popups, items by name) serve here too.
.import com.halvern.kettara 1.0 as K
.import "../UnlockedTesting.js" as UT
.import "../qml_custom_networks/NetworksTesting.js" as NT

function screen(screens) { return UT.ofType(screens.unlocked, "Settings") }

function page(testCase, screens) { return testCase.findChild(screen(screens), "pageLoader").item }

// A fresh page, past its second reset (500 ms after it was made), with the networks listed.
function open(testCase, screens) {
    screens.unlocked.switchView("settings")
    testCase.tryCompare(screen(screens), "visible", true, 3000)
    K.Globals.showSettings(K.Settings.DialogType.Preferences)
    K.Globals.showSettings(K.Settings.DialogType.AddCustomTokens)
    var p = page(testCase, screens)
    testCase.compare(UT.typeName(p), "KtCustomTokens")
    var second = UT.find(item(testCase, p, "lateNetworks"), function(c) { return c.running !== undefined })
    testCase.tryVerify(function() { return !second.running }, 10000, "the second reset ran")
    return p
}

// Hides every popup that shows, empties the queue and the waiting notice's slot.
function closePopups(testCase) {
    NT.closePopups(testCase)
    K.Handlers.internalUnclosablePopup = null
}

function item(testCase, p, name) { return NT.item(testCase, p, name) }

// The entries a combo box lists, as it shows them.
function entries(combo) {
    var list = []
    for (var i = 0; i < combo.model.count; ++i)
        list.push(String(combo.model.get(i)[combo.textRole]))
    return list
}

// Picks the entry of that text (after the combo box copied its source, 100 ms after a change).
function pick(testCase, p, comboName, text) {
    var combo = item(testCase, p, comboName)
    var position = function() {
        for (var i = 0; i < combo.model.count; ++i) {
            if (String(combo.model.get(i)[combo.textRole]) === text)
                return i
        }
        return -1
    }
    testCase.tryVerify(function() { return position() >= 0 }, 5000, text + " listed in " + comboName
                       + ": " + entries(combo).join(", "))
    combo.activated(position())
}

// The sticky entry of the token list: adding a new token.
function addNew(testCase, p) {
    var combo = item(testCase, p, "CURRENTTOKEN")
    testCase.tryVerify(function() { return combo.visible && combo.enabled && combo.numberOfItems() > 0 }, 5000)
    combo.activated(0)
    testCase.compare(p.addingNewCurrency, true)
    testCase.tryCompare(p, "extendedOptionsVisible", true, 3000)
}

// A network chosen and the adding entry picked.
function startAdding(testCase, p, network) {
    pick(testCase, p, "TYPEOFNETWORK", network)
    addNew(testCase, p)
}

// The popups that show, with their titles.
function shownPopups() {
    var shown = []
    for (var id in K.Globals.popups) {
        if (K.Globals.popups[id] && K.Globals.popups[id].state === "Shown")
            shown.push(id + " (" + K.Globals.popups[id].titleText + ")")
    }
    return "[" + shown.join(", ") + "], " + K.Globals.popupQueue.length + " waiting"
}

// The popup with that id once it shows and buttons answer.
function shown(testCase, id) {
    var p = K.Globals.popups[id]
    testCase.tryVerify(function() { return p && p.visible && p.state === "Shown" && K.Globals.allowAnyKtButtons },
                       20000, id + " shown")
    return p
}

function alert(testCase) {
    var a = shown(testCase, "alert")
    return { "title": a.titleText, "body": a.bodyText }
}

// Answers the popup shown under that id as its confirm (or cancel) button does, and waits until
// it has gone.
function confirm(testCase, id) {
    var p = shown(testCase, id)
    var before = p.titleText + "|" + p.bodyText
    p.actionConfirm(p.query)
    testCase.tryVerify(function() { return !p.visible || p.state !== "Shown" || p.titleText + "|" + p.bodyText !== before },
                       5000)
}

function cancel(testCase, id) {
    var p = shown(testCase, id)
    var before = p.titleText + "|" + p.bodyText
    p.actionCancel()
    testCase.tryVerify(function() { return !p.visible || p.state !== "Shown" || p.titleText + "|" + p.bodyText !== before },
                       5000)
}

function bad(field) { return field.badInput ? field.badInputString : "" }

// Types a text into a field key by key, as a user does.
function type(testCase, p, fieldName, text) {
    var field = item(testCase, p, fieldName)
    focus(testCase, field)
    for (var i = 0; i < text.length; ++i)
        testCase.keyClick(text.charAt(i))
    testCase.compare(field.value, text)
}

// Gives a field the keyboard, as a click into it does, once the window is active.
function focus(testCase, field) {
    var input = testCase.findChild(field, "inputArea")
    testCase.verify(input !== null)
    var window = testCase.screens.window
    window.requestActivate()
    input.forceFocus()
    testCase.tryVerify(function() {
        var item = window.activeFocusItem
        while (item && item !== input)
            item = item.parent
        return item === input
    }, 5000, "the keyboard is at " + window.activeFocusItem)
}

function save(testCase, p) {
    var button = item(testCase, p, "saveToken")
    testCase.verify(!button.btnDisabled, "Save enabled")
    testCase.tryVerify(function() { return K.Globals.allowAnyKtButtons }, 5000)
    testCase.mouseClick(button)
}

function lookupLabel(testCase, p) { return item(testCase, p, "contractInfoLabel").text }

// The shown currency row of a wallet type in the currency model, -1 when there is none.
function row(type) { return K.KtCurrencies.indexOf("type", type) }

// Shows or hides a currency through the model, as the show and hide page does.
function setShown(type, shown) {
    K.KtCurrencies.setData(K.KtCurrencies.index(row(type), 0), shown, K.KtCurrencies.roleForName("newEnabled"))
    K.KtCurrencies.applyNewEnabled()
}

// Removes every custom token that a test added on a network.
function removeTokens(parentType, names) {
    for (var i = K.KtCurrencies.rowCount() - 1; i >= 0; --i) {
        if (K.KtCurrencies.dataFromRow(i, "parentType") !== parentType)
            continue
        if (names.indexOf(String(K.KtCurrencies.dataFromRow(i, "name"))) >= 0)
            K.KtCurrencies.removeCustomCurrency(K.KtCurrencies.dataFromRow(i, "type"))
    }
}

// Saves the window in a theme.
function shot(testCase, screens, name, theme) {
    testCase.verify(K.KtThemes.selectKey(theme))
    UT.shot(testCase, screens.window, name + "-" + theme)
}
