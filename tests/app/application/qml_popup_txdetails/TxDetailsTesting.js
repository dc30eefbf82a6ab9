// What the transaction details suites share: a history row of the selected wallet opened from the
// history screen's compact list by its details button. The including test file imports
// UnlockedTesting.js as UT; every function takes the test case that runs it.

// The compact list of the history panel, and a finder of the row showing the record of that hash
// (null while it is not listed); the finder's `at` is the row's index once found.
function historyRow(testCase, screens, hash) {
    var panel = UT.ofType(screens.unlocked, "TransactionsList")
    var list = UT.withProperty(panel, "cacheBuffer")
    var finder = { "panel": panel, "list": list, "at": -1 }
    finder.row = function () {
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            var item = list.itemAtIndex(i)
            var loader = item ? UT.find(item, function (c) { return c.isExpanded !== undefined }) : null
            var found = loader ? loader.item : null
            if (found && found.modelData && String(found.modelData.hash).toUpperCase() === hash.toUpperCase()) {
                finder.at = i
                return found
            }
        }
        return null
    }
    return finder
}

// The row of hash expanded and its details button clicked, once it is listed; the popup shown.
function openFromHistory(testCase, screens, hash, timeout) {
    var finder = historyRow(testCase, screens, hash)
    testCase.tryVerify(function () { return finder.panel.visible && finder.row() !== null }, timeout,
                       "the row " + hash + " listed")
    // The details button is the expanded row's.
    finder.list.currentIndex = finder.at
    var dots = null
    testCase.tryVerify(function () {
        var row = finder.row()
        dots = row ? UT.find(row, function (c) { return String(c.source).indexOf("image://icons/pikice#") === 0 }) : null
        return dots !== null && dots.visible && dots.width > 0
    }, 5000, "the expanded row")
    testCase.mouseClick(dots, dots.width / 2, dots.height / 2)
    testCase.tryCompare(Globals.popups["transactionDetails"], "visible", true, 5000)
    return finder
}
