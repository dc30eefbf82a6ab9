// What the DRep list's and the DRep popup's suites share (qml_screens_dreps/QuickSetupRoot.cpp gives
// the backend's DReps and the Cardano wallets): the screen and its parts, the currency selected with
// its DReps loaded, a fresh visit, and the rows the list view draws. The including test file imports
// UnlockedTesting.js as UT.

function screen(screens) {
    return UT.ofType(screens.unlocked, "DReps")
}

function part(screens, name) {
    return UT.find(screen(screens), function (c) { return c.objectName === name })
}

// Cardano selected, once the backend's six DReps are in its list and its two wallets are there.
function selectCardano(testCase) {
    testCase.tryVerify(function () {
        Globals.selectWallet(KtInfo.WT_cardano, true)
        return Globals.selectedWalletType === KtInfo.WT_cardano
    }, 20000)
    testCase.tryVerify(function () {
        return Globals.selectedCurencydRepsData && Globals.selectedCurencydRepsData.rowCount() === 6
    }, 30000, "the backend's DReps")
    testCase.tryVerify(function () {
        return KtWallets.findAddress(KtInfo.WT_cardano, drepPeer.potAddress()) >= 0
               && KtWallets.findAddress(KtInfo.WT_cardano, drepPeer.emptyAddress()) >= 0
    }, 20000, "the Cardano wallets")
}

// Away to the wallets and back to the list, as the address list's DReps button goes there.
function visit(testCase, screens) {
    Globals.switchView("wallets")
    testCase.tryVerify(function () { return !screen(screens).visible })
    Globals.switchView("stakedRepsList")
    testCase.tryVerify(function () { return screen(screens).visible })
}

// The rows the list view draws (removed rows wait a while for their end), top first.
function drawnRows(screens) {
    var view = part(screens, "stakePoolsView")
    var rows = []
    for (var i = 0; i < view.contentItem.children.length; ++i) {
        var row = view.contentItem.children[i]
        if (row.objectName === "trxDelegateRoot" && row.visible)
            rows.push(row)
    }
    rows.sort(function (a, b) { return a.y - b.y })
    return rows
}

function rowOf(screens, name) {
    var rows = drawnRows(screens)
    for (var i = 0; i < rows.length; ++i) {
        if (rows[i].givenName === name)
            return rows[i]
    }
    return null
}

// The given names of the list's rows, in its order.
function names(screens) {
    var proxy = part(screens, "filteredStakePools")
    var found = []
    for (var i = 0; i < proxy.rowCount(); ++i)
        found.push(String(proxy.dataFromRow(i, "givenName")))
    return found
}

// The given names of the rows the view draws, top first.
function shownNames(screens) {
    return drawnRows(screens).map(function (r) { return r.givenName })
}
