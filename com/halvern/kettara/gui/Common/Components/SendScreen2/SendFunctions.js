// The send dialog's step sequence. Not a library script: each importing component has its own
// instance, which reaches the send dialog's objects (init, vars) by name.

// Whether a token's parent (fee-paying) wallet holds more than the account-creation fee; stores that
// wallet's available amount in vars.parentWalletAmount. A coin wallet answers false. A parent missing
// from the wallet list counts as holding nothing.
function checkParentWalletBalance(address) {
    if (!init.isToken)
        return false
    var parent = Globals.findWallet(Globals.selectedWalletParentWalletType, address)
    var available = parent === -1 || !parent.availableAmount ? Globals.zero.number : parent.availableAmount
    vars.parentWalletAmount.number = available
    return KtApplication.compare256(vars.parentWalletAmount.number, vars.accountCreationFee.number) >= 1
}
