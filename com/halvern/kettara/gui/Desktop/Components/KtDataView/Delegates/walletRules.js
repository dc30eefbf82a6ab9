.pragma library

// What the wallet card and the wallet row decide alike: the flagged address, the trade rule, the
// status icons' tooltip texts, the address copy with its warning and the wallet menu's staking rule. A library script sees none of
// the module's singletons: the callers hand in Globals (g) and KtApplication (app).

// The address that must not be copied without a warning nor traded from; empty when there is none.
function flaggedAddress(g) {
    var list = g.flaggedAddresses
    return list && list.length > 0 ? String(list[0]) : ""
}

function isFlagged(g, text) {
    var flagged = flaggedAddress(g)
    return flagged !== "" && text === flagged
}

function canBuy(g) {
    var data = g.selectedWalletExchangeData
    return !!data && data.canBuy === true
}

// Trading needs a full amount above the minimum balance (or a fiat purchase), the device's exchange
// signatures, exchange pairs, and an address other than the flagged one.
function tradingEnabled(g, tooLowAmount, publicAddress) {
    var data = g.selectedWalletExchangeData
    if (tooLowAmount && !canBuy(g))
        return false
    if (g.selectedDeviceExchangeSignatureTypes.length === 0)
        return false
    if (data && data.isEmpty === true)
        return false
    return !isFlagged(g, publicAddress)
}

// Why there is nothing to trade while the exchange data has no pairs; empty while it has some.
function noPairsText(g, refreshing) {
    var data = g.selectedWalletExchangeData
    if (!data || data.isEmpty !== true)
        return ""
    return refreshing ? qsTr("Fetching exchange data, please wait...")
                      : qsTr("No pairs are available for %1").arg(g.selectedWalletTicker)
}

function stakingTip(g, extra) {
    if (extra === undefined || extra === null)
        return ""
    if (extra.curDelegatedPoolID === "")
        return qsTr("Stake redelegated to pool with ID %1").arg(g.escapedMarkdown(g.decorateAddress(extra.nextDelegatedPoolID)))
    return qsTr("Stake delegated to pool with ID %1").arg(g.escapedMarkdown(g.decorateAddress(extra.curDelegatedPoolID)))
}

function governanceTip() {
    return qsTr("To be able to spend rewards you must perform a Staking->Governance action!")
}

function drepTip(g, voted, extra) {
    if (!voted)
        return governanceTip()
    var id = extra && extra.delegatedRepresentativeId ? String(extra.delegatedRepresentativeId) : ""
    return qsTr("Delegated to DRep ID %1").arg(g.escapedMarkdown(id))
}

function byronTip(byronAmount) {
    return byronAmount ? qsTr("There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.").arg(byronAmount.stringMinFormatted) : ""
}

function rewardTip(g, rewardAmount) {
    return rewardAmount ? qsTr("Staking rewards amount: ") + rewardAmount.stringMinFormatted + " " + g.selectedWalletTicker : ""
}

// Copies the displayed address; the flagged address only after the user confirms a timed warning,
// and then with the sentence that says what it is. The confirmation reads the host's displayName
// as it is then.
function copyAddress(g, app, host) {
    if (isFlagged(g, host.displayName)) {
        g.popupConfirm({
                           "titleText": qsTr("WARNING"),
                           "bodyText": qsTr("You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!"),
                           "timedConfirm": true,
                           "confirmCallback": function () {
                               app.clipboard = "THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: "
                                       + g.decorateAddress(host.displayName)
                           }
                       })
    } else {
        app.clipboard = g.decorateAddress(host.displayName)
    }
}

// The body of the alert shown instead of the send dialog of a token whose parent wallet at the same
// address holds nothing: which network lacks funds, the parent wallet's name and the address, and a
// link to the help page. The card names the parent currency's ticker in its sentence, the row the
// network; names are escaped, the link is closed.
function unfundedParentText(g, card, parentUserData, displayName, link) {
    var network = "<b>" + g.filterHTMLUserInput(g.selectedWalletParentWalletName) + "</b>"
    var help
    var sentence
    if (card) {
        var parentCurrency = g.findCurrency(g.selectedWalletParentWalletType)
        var ticker = g.filterHTMLUserInput(parentCurrency && parentCurrency.shortName ? parentCurrency.shortName : "")
        sentence = qsTr("This wallet's parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:")
        sentence = sentence.replace(/%([12])/g, function (all, n) { return n === "1" ? network : ticker })
        help = qsTr("For more information please consult ") + "<a href=\"" + link + "\">" + qsTr("this article") + "</a>."
    } else {
        sentence = qsTr("This wallet's parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:")
        sentence = sentence.replace(/%1/g, function () { return network })
        help = qsTr("For more information please consult %1").replace("%1", function () {
            return "<a href=\"" + link + "\">" + qsTr("this article") + "</a>"
        }) + "."
    }
    return sentence + "<br><br>" + g.filterHTMLUserInput(parentUserData)
            + "<br>(" + g.filterHTMLUserInput(g.decorateAddress(displayName)) + ")" + "<br><br>" + help
}

// The parent wallet of a token wallet at the same address when it holds nothing to pay fees with:
// { "userData": its name } ("" without a parent row), or null while it has funds (and for a coin).
function unfundedParent(g, wallets, app, publicAddress) {
    if (g.selectedWalletParentWalletType == g.selectedWalletType)
        return null
    var row = g.findRowIndexByMatchingArray(wallets, ["walletType", "publicAddress"],
                                            [g.selectedWalletParentWalletType, publicAddress])
    var funds = row === undefined ? undefined : wallets.dataFromRow(row, "availableAmount")
    if (funds !== undefined && app.compare256(funds, g.zero.number) !== 0)
        return null
    return { "userData": row === undefined ? "" : String(wallets.dataFromRow(row, "userData")) }
}

// The "dReps" request for the wallet shown as addressFull, whose extra balances name its DRep: the
// wallet model's addresses of the wallet and the DRep's fields from the selected currency's list; an
// id the list lacks gives the id alone.
function dRepRequest(g, wallets, addressFull, extra) {
    var row = wallets.findAddress(g.selectedWalletType, addressFull)
    var rowAddress = wallets.dataFromRow(row, "publicAddress")
    var rowDisplay = wallets.dataFromRow(row, "displayName")
    var id = extra ? extra.delegatedRepresentativeId : undefined
    var reps = g.selectedCurencydRepsData
    var found = -1
    var count = reps ? reps.rowCount() : 0
    for (var i = 0; i < count; ++i) {
        if (reps.dataFromRow(i, "id") == id) {
            found = i
            break
        }
    }
    var query = { "reason": "Delegating", "delegating": true, "walletAddress": rowDisplay,
                  "destinationAddress": rowDisplay, "queryAddress": rowDisplay,
                  "delegatingAction": "dRep", "id": id }
    var fields = ["paymentAddress", "givenName", "objectives", "motivations", "qualifications",
                  "imageUrl", "deposit", "power", "active", "delegatedRepresentative"]
    for (var f = 0; f < fields.length; ++f)
        query[fields[f]] = found >= 0 ? reps.dataFromRow(found, fields[f]) : undefined
    query.enableVoting = false
    return { "query": query, "queryAddress": rowAddress, "queryDisplayAddress": rowDisplay }
}

// The tooltip `name` above `anchor`, made from `component` (HoverTip.qml) when first needed and kept
// (a tooltip is not destroyed while it shows): shown while shown() holds, saying what text() gives.
function hoverTip(component, anchor, name, shown, text) {
    return component.createObject(anchor, { "objectName": name, "anchorTo": anchor,
                                            "showCondition": Qt.binding(shown), "context": Qt.binding(text) })
}

// The wallet menu's staking rule over its host (a card or row): "disabled", "noShelley" (disabled,
// every coin on Byron addresses with the stake address unregistered) or "enabled". For Cardano the
// withdrawable reward is not part of the balance that can be staked.
function stakingState(g, app, host) {
    if (!host || host.isHidden)
        return "disabled"
    if (host.amount && host.amount.isZero)
        return "disabled"
    var extra = host.extraBalances
    if (!extra)
        return "disabled"
    if (extra.delegationBusy === undefined || extra.delegationBusy)
        return "disabled"
    var balance = host.amount ? host.amount.number : g.zero.number
    if (g.isCardano)
        balance = app.sub256(balance, extra.stakeReward)
    if (app.compare256(balance, g.zero.number) === 0 || app.isNegative256(balance))
        return "disabled"
    if (g.selectedCurencyStakePoolData !== null && extra.byronAmount !== undefined && host.amount
            && app.compare256(extra.byronAmount, host.amount.number) === 0 && !extra.registered)
        return "noShelley"
    return "enabled"
}
