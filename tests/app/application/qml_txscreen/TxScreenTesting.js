// What the transactions screen's test files share: the screen and its parts inside the root window,
// the hashes it lists, and the records fed to the transaction list.
.import QtQuick as QQ
.import com.halvern.kettara as Kt
.import "../UnlockedTesting.js" as UT

var ethAddress = "52908400098527886E0F7030069857D2E4169EE7"
var btcAddress = "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"

function screen(screens) {
    return UT.ofType(screens.unlocked, "BigTransactionsList")
}

function part(item, id) {
    return UT.find(item, function (c) { return c.objectName === id })
}

function view(screens) {
    return UT.withProperty(screen(screens), "filter_showSpam")
}

function proxy(screens) {
    return view(screens).model
}

function search(screens) {
    return UT.withProperty(screen(screens), "placeholder")
}

// The hashes the screen lists, in its order (lower case).
function listed(screens) {
    var model = proxy(screens)
    var hashes = []
    for (var i = 0; i < model.rowCount(); ++i)
        hashes.push(String(model.dataFromRow(i, "hash")).toLowerCase())
    return hashes
}

// The screen's "Status" or "Types" menu button.
function menu(screens, title) {
    return UT.find(screen(screens), function (c) { return c.opensUp !== undefined && c.btnText === title })
}

// The menu entry with that text (the entries live in the menus' panels).
function checkbox(screens, text) {
    var titles = ["Status", "Types"]
    for (var i = 0; i < titles.length; ++i) {
        var entries = menu(screens, titles[i]).contents
        for (var j = 0; j < entries.length; ++j) {
            if (entries[j].text === text)
                return entries[j]
        }
    }
    return null
}

function header(screens, key) {
    return part(screen(screens), key + "Item")
}

// The row delegate of the record with that hash, scrolled into view.
function row(screens, hash) {
    var list = view(screens)
    var index = listed(screens).indexOf(hash.toLowerCase())
    if (index < 0)
        return null
    list.positionViewAtIndex(index, QQ.ListView.Contain)
    list.forceLayout()
    return list.itemAtIndex(index)
}

// Every menu entry on, the search text empty, the sort of a new screen.
function reset(testCase, screens) {
    var texts = ["Finished", "Pending", "Rejected", "Sent", "Received", "Network action"]
    for (var i = 0; i < texts.length; ++i)
        checkbox(screens, texts[i]).checked = true
    checkbox(screens, "Spam").checked = false
    search(screens).changeValueTo("")
    var s = screen(screens)
    s.sortBy = "null"
    s.sortAsc = false
    s.sortRole = Kt.KtTransactions.roleForName("time")
    var keys = ["type", "amount", "fee", "from", "to", "hash", "date"]
    for (var k = 0; k < keys.length; ++k)
        header(screens, keys[k]).asc = false
    // Composition A at once; the search query's composition B 200 ms later.
    testCase.wait(300)
    view(screens).onAnyFilterParameterChanged()
}
