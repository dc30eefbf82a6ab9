// The custom networks page inside the real root window, unlocked on the scripted device, with
// advanced mode on: opening it through the settings screen, its fields and buttons by name, the
// network combo box's choices, and pictures in the light and the dark theme.
.import com.halvern.kettara 1.0 as K
.import "../UnlockedTesting.js" as UT

function screen(screens) { return UT.ofType(screens.unlocked, "Settings") }

function page(testCase, screens) { return testCase.findChild(screen(screens), "pageLoader").item }

// The settings screen shows the page (a fresh one), with the chain list loaded.
function open(testCase, screens) {
    K.AppSettings.advancedMode = true
    screens.unlocked.switchView("settings")
    testCase.tryCompare(screen(screens), "visible", true, 3000)
    K.Globals.showSettings(K.Settings.DialogType.Preferences)
    K.Globals.showSettings(K.Settings.DialogType.AddCustomNetworks)
    var p = page(testCase, screens)
    testCase.compare(UT.typeName(p), "KtCustomNetworksSettings")
    testCase.tryVerify(function() { return K.KtChainList.rowCount() === 5 && !K.KtChainList.refreshing }, 20000)
    return p
}

// Hides every popup that shows and empties the queue.
function closePopups(testCase) {
    for (var id in K.Globals.popups) {
        var p = K.Globals.popups[id]
        if (p && p.state === "Shown")
            p.hide(undefined, true)
    }
    testCase.tryVerify(function() { return !K.Globals.popupActive && K.Globals.allowAnyKtButtons }, 3000)
    K.Globals.popupQueue = []
}

function item(testCase, p, name) {
    var found = testCase.findChild(p, name)
    testCase.verify(found !== null, name)
    return found
}

// The position in the combo box of the network with this name (its plain name), once it is listed
// (the combo box copies its source 100 ms after a change).
function comboPosition(testCase, p, name) {
    var combo = item(testCase, p, "currencyList")
    var position = function() {
        for (var i = 0; i < combo.model.count; ++i) {
            var e = combo.model.get(i)
            if (e.originalIndex >= 0 && e[combo.textRole] === name)
                return i
        }
        return -1
    }
    testCase.tryVerify(function() { return position() >= 0 }, 5000, "network " + name + " listed")
    return position()
}

function addNew(testCase, p) {
    var combo = item(testCase, p, "currencyList")
    testCase.tryVerify(function() { return combo.numberOfItems() > 1 }, 5000)
    combo.activated(0)
    testCase.tryCompare(p, "extendedOptionsVisible", true, 3000)
}

function choose(testCase, p, name) {
    var combo = item(testCase, p, "currencyList")
    combo.activated(comboPosition(testCase, p, name))
    testCase.compare(p.editing, true)
}

// The alert's title and body once it shows.
function alert(testCase) {
    var a = K.Globals.popups["alert"]
    var end = Date.now() + 10000
    while (a.state !== "Shown" && Date.now() < end)
        testCase.wait(50)
    var shown = []
    for (var id in K.Globals.popups) {
        if (K.Globals.popups[id] && K.Globals.popups[id].state === "Shown")
            shown.push(id + " (" + K.Globals.popups[id].titleText + ")")
    }
    testCase.verify(a.state === "Shown", "alert shown; up: [" + shown.join(", ") + "]")
    return { "title": a.titleText, "body": a.bodyText }
}

function bad(field) { return field.badInput ? field.badInputString : "" }

// Fills the form of a new network.
function fill(testCase, p, values) {
    var names = { "chainID": "chainId", "networkNameField": "name", "rpcUrlField": "rpc", "symbolField": "symbol",
                  "decimalPlacesField": "decimals", "explorerField": "explorer", "apiKeyField": "apiKey" }
    for (var field in names) {
        if (values[names[field]] !== undefined)
            item(testCase, p, field).value = values[names[field]]
    }
}

function save(testCase, p) {
    var button = item(testCase, p, "saveToken")
    testCase.verify(!button.btnDisabled, "Save enabled")
    // Buttons answer while no popup is coming or going.
    testCase.tryVerify(function() { return K.Globals.allowAnyKtButtons }, 5000)
    testCase.mouseClick(button)
}

// Saves the window in a theme.
function shot(testCase, screens, name, theme) {
    testCase.verify(K.KtThemes.selectKey(theme))
    UT.shot(testCase, screens.window, name + "-" + theme)
}
