// What the wallet suites share: wallet rows with the roles the wallet model gives, Cardano extra
// balances, and data views of cards or rows over them. Included as WT by the test files of the
// qml_wallet_row and qml_dataview_wallets suites, which include UnlockedTesting.js as UT and
// DataViewTesting.js as DV too. `scratch` is a KtValueCrypto of the test file that makes amounts.

var btcAddress = "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
var ethAddress = "52908400098527886E0F7030069857D2E4169EE7"

// The wallet list's columns (icon, address, name, status, amount, fiat, actions).
var headerSizes = [20, 310, 200, 150, 150, 120, 100]

function amount(scratch, text) {
    return scratch.multipliedFromMultipliedString(text)
}

function merged(defaults, fields) {
    for (var key in fields)
        defaults[key] = fields[key]
    return defaults
}

// A wallet row with the roles the wallet model gives; fields override the defaults.
function row(scratch, fields) {
    return merged({ "publicAddress": btcAddress, "displayName": btcAddress, "userData": "Savings", "secure": true,
                    "valid": true, "exists": true, "hidden": false, "domainNames": [],
                    "fullAmount": amount(scratch, "150000000"), "availableAmount": amount(scratch, "150000000"),
                    "fullFiat": amount(scratch, "0"), "extraBalances": null }, fields)
}

function cardanoExtra(scratch, fields) {
    return merged({ "stakeReward": amount(scratch, "2000000"), "byronAmount": amount(scratch, "0"), "nftItemsCount": 0,
                    "nextDelegatedPoolHash": "pool1hash", "curDelegatedPoolID": "pool1current",
                    "nextDelegatedPoolID": "pool1next", "delegatedRepresentativeType": KtInfo.DRT_KeyHash,
                    "delegatedRepresentativeId": "drep1<b>x</b>" }, fields)
}

function select(testCase, type) {
    Globals.selectWallet(type, true)
    testCase.tryCompare(Globals, "selectedWalletType", type, 5000)
}

// A fresh data view made of `component` showing `rows` (in `wallets`, a ListModel behind the proxy
// `proxy`) as cards or as rows under `headers`, once it has made every entry; hands back
// { view, entries, items } with the cards or the rows (WalletsListView) in entries. Without
// `wallets` and `rows` it shows the rows of `proxy` as they are.
function show(testCase, component, wallets, proxy, rows, asRows, headers) {
    var count = rows ? rows.length : proxy.rowCount()
    if (wallets) {
        wallets.clear()
        for (var i = 0; i < rows.length; ++i)
            wallets.append({ "userData": rows[i].userData })
    }
    var view = component.createObject(testCase)
    if (asRows) {
        view.tableHeaders = headers
        view.inputModel = proxy
        view.windowType = KtDataView.DisplayWindowType.KtListView
        view.delegateType = KtDataView.UseDelegateType.WalletsListView
    } else {
        view.elementWidth = Qt.binding(function () { return 266 * Globals.pixelScaleFactor })
        view.elementHight = Qt.binding(function () { return 146 * Globals.pixelScaleFactor })
        view.inputModel = proxy
        view.windowType = KtDataView.DisplayWindowType.KtIconView
        view.delegateType = KtDataView.UseDelegateType.WalletsView
    }
    var items = asRows ? DV.list(view) : DV.grid(view)
    testCase.tryVerify(function () { return items.count === count && (count === 0 || DV.entryAt(items, count - 1) !== null) }, 5000)
    // The entries read the row by the name `model`: each gets the wallet model's roles as the
    // wallet list gives them (amounts as KtAmount, which a ListModel cannot hold).
    var made = []
    for (var j = 0; j < count; ++j) {
        if (rows)
            DV.loaderAt(items, j).model = rows[j]
        var entry = DV.entryAt(items, j)
        made.push(asRows ? entry.row : entry)
    }
    testCase.verify(quickFrames.next(view, 5000))
    return { "view": view, "entries": made, "items": items }
}

// The allowed amount of a card or row: a value object of the entry's scope.
function allowed(entry) {
    var holders = [entry, entry.parent]
    for (var h = 0; h < holders.length; ++h) {
        var data = holders[h] ? holders[h].data : []
        for (var i = 0; i < data.length; ++i) {
            if (data[i].objectName === "allowedAmount")
                return data[i]
        }
    }
    return null
}
