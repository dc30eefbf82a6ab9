.pragma library

// What the wallet card and the wallet row decide alike: the flagged address, the trade rule, the
// status icons' tooltip texts and the address copy with its warning. A library script sees none of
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
