// What the address list's suites share: the screen and its parts, a popup waited for, the device's
// notice held as a device action holds it, and Bitcoin selected. The including test file imports
// UnlockedTesting.js as UT; every function takes the test case that runs it.

function screen(screens) {
    return UT.ofType(screens.unlocked, "AddressList")
}

function part(screens, name) {
    return UT.find(screen(screens), function (c) { return c.objectName === name })
}

function shownPopup(testCase, id) {
    var popup = Globals.popups[id]
    UT.waitUntil(testCase, function () { return popup && popup.visible && popup.state === "Shown" },
                 10000, function () { return id + " shown, " + UT.shownPopups() })
    return popup
}

// The "Device action required" notice a device action holds while it runs.
function holdNotice(testCase) {
    Handlers.unclosableSetDataPopup = Globals.popupAlert({ "inverted": true, "closable": false,
                                                           "titleText": "Device action required",
                                                           "bodyText": "Confirm on your Kettara" })
    testCase.verify(Handlers.unclosableSetDataPopup)
    testCase.tryCompare(shownPopup(testCase, "alert"), "titleText", "Device action required")
}

// Bitcoin selected from the portfolio, once its list shows rows wallets.
function selectBitcoin(testCase, screens, rows) {
    screens.unlocked.switchView("portfolio")
    // (Selected once the device's currencies are listed.)
    testCase.tryVerify(function () {
        Globals.selectWallet(KtInfo.WT_bitCoin)
        return Globals.selectedWalletType === KtInfo.WT_bitCoin
    }, 20000)
    testCase.tryCompare(Globals, "activeView", "wallets")
    testCase.tryVerify(function () { return part(screens, "filteredWallets").rowCount() === rows }, 20000)
}
