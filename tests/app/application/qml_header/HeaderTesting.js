// What the header's test files share: its parts by name, the order of its lists, the set-up of the
// suite's currencies and the screenshots. Included as HT beside UnlockedTesting.js (UT) and
// DataViewTesting.js (DV).

function part(item, name) {
    return UT.find(item, function(c) { return c.objectName === name })
}

// The more button's drop-down and the parts inside it (the popup's content is no child of the button).
function popup(header) {
    return part(part(header, "moreButton"), "curPopup")
}

function inPopup(header, name) {
    return part(popup(header).contentItem, name)
}

// The delegates a list view shows, in the order they stand (left to right, top to bottom); the ones it
// let go of are left out.
function delegates(view, typeName) {
    var found = []
    var children = view.contentItem.children
    for (var i = 0; i < children.length; ++i) {
        var child = children[i]
        if (!child.visible || child.parent !== view.contentItem)
            continue
        if (UT.typeName(child) === typeName || (typeName === "" && child.type !== undefined))
            found.push(child)
    }
    found.sort(function(a, b) { return a.x - b.x || a.y - b.y })
    return found
}

function icons(header) {
    return delegates(part(header, "cryptoIcons"), "CryptoIcon")
}

function drawerRows(header) {
    return delegates(inPopup(header, "listView"), "")
}

// The wallet types of a proxy model's rows, in its order.
function types(model) {
    var list = []
    for (var row = 0; row < model.rowCount(); ++row)
        list.push(model.dataFromRow(row, "type"))
    return list
}

function currencyRow(type) {
    for (var row = 0; row < KtCurrencies.rowCount(); ++row) {
        if (KtCurrencies.dataFromRow(row, "type") === type)
            return row
    }
    return -1
}

// The settings names of the types the tests hide.
var settingsNames = { 0: "BitCoin1", 5: "DogeCoi1" }

// Shows or hides a currency the way a settings change from elsewhere (an import, another window)
// does: the shown flag changes, its wallets stay, so it stays used.
function setShown(testCase, type, shown) {
    testCase.verify(settingsNames[type] !== undefined)
    testCase.verify(KtSettings.writeSetting("programSettings.availableCurrencies." + settingsNames[type], shown))
    testCase.tryVerify(function() { return KtCurrencies.dataFromRow(currencyRow(type), "isEnabled") === shown }, 5000)
}

// Saves the window as <name>-light and <name>-dark (popups included), after prepare() (if given) has
// run in each theme; the dark theme stays on.
function shotBothThemes(testCase, window, name, prepare) {
    var themes = ["light", "dark"]
    for (var i = 0; i < themes.length; ++i) {
        DV.setTheme(themes[i])
        if (prepare)
            prepare()
        UT.shot(testCase, window, name + "-" + themes[i])
    }
}
