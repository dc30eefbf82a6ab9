// What the stake-pool screen's and popup's tests share: the fixture backend's stake-pool list (pools of
// every status at epoch 500, empty and saturated ones), the two emulated Cardano wallets' balances and
// staking state (one delegated to the pool "pool1hotel"), and the road to the unlocked root window with
// Cardano selected and its pools listed. Included by the test files of qml_screens_stakepools and
// qml_popup_stakepool; every function takes the test case that runs it (and the shared helpers
// of UnlockedTesting.js as UT, which an included file cannot import itself).

var epoch = 500
var delegatedHash = "d4e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0c1d2e3f4a5b6c7d8e9f0a1"

// id, name, description, ticker, hash, fixed cost, margin, pledge, announced, effective, active stake,
// saturation. Retired at epoch 500: bravo (at 500) and charlie (at 1); retiring: delta (at 501); the
// others announced no retirement. golf holds no stake; echo is full and foxtrot over full.
var pools = [
    { id: "pool1alpha", name: "Alpha <b>ABC1</b>", description: "The first pool & <i>its</i> friends", ticker: "ALP",
      hash: "abc1a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5", fixedCost: "340000000", margin: 1234,
      pledge: "500000000000", announced: 0, effective: 0, activeStake: "12345678901234", saturation: 90999 },
    { id: "pool1bravo", name: "Bravo", description: "Retired at the current epoch", ticker: "BRV",
      hash: "b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0c1d2e3f4a5b6c7d8e9", fixedCost: "340000000", margin: 500,
      pledge: "1000000", announced: 490, effective: 500, activeStake: "2000000", saturation: 91000 },
    { id: "pool1charlie", name: "Charlie", description: "Retired long ago", ticker: "CHR",
      hash: "c3d4e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0c1d2e3f4a5b6c7d8e9f0", fixedCost: "345000000", margin: 2000,
      pledge: "1000000", announced: 1, effective: 1, activeStake: "3000000", saturation: 10000 },
    { id: "pool1delta", name: "Delta", description: "Retiring soon, def", ticker: "DLT",
      hash: "e4f5a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b1", fixedCost: "340500000", margin: 3500,
      pledge: "1000000", announced: 495, effective: 501, activeStake: "4000000", saturation: 99999 },
    { id: "pool1echo", name: "Echo", description: "Full", ticker: "ECH",
      hash: "f5a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b1c2", fixedCost: "340000000", margin: 100,
      pledge: "1000000", announced: 0, effective: 0, activeStake: "5000000", saturation: 100000 },
    { id: "pool1foxtrot", name: "Foxtrot", description: "Over full", ticker: "FOX",
      hash: "a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b1c2d3", fixedCost: "340000000", margin: 4000,
      pledge: "1000000", announced: 0, effective: 0, activeStake: "6000000", saturation: 100001 },
    { id: "pool1golf", name: "Golf DEF", description: "Nobody here", ticker: "GLF",
      hash: "97b8c9d0e1f2a3b4c5d6e7f8a9b0c1d2e3f4a5b6c7d8e9f0a1b2c3d4", fixedCost: "340000000", margin: 250,
      pledge: "0", announced: 0, effective: 0, activeStake: "0", saturation: 0 },
    { id: "pool1hotel", name: "Hotel", description: "The delegated wallet's pool", ticker: "HTL",
      hash: delegatedHash, fixedCost: "340000000", margin: 3000,
      pledge: "1000000", announced: 0, effective: 0, activeStake: "7000000", saturation: 50000 }
]

function poolById(id) {
    for (var i = 0; i < pools.length; ++i)
        if (pools[i].id === id)
            return pools[i]
    return null
}

function poolsAnswer() {
    var entries = []
    for (var i = 0; i < pools.length; ++i) {
        var p = pools[i]
        entries.push({ "currency": "ADA", "details": {
            "id": p.id, "name": p.name, "description": p.description, "ticker": p.ticker, "hash": p.hash,
            "fixedCost": p.fixedCost, "margin": p.margin, "pledge": p.pledge,
            "retirement": { "announced": p.announced, "effectiveFrom": p.effective },
            "activeStake": p.activeStake, "saturationLevel": p.saturation } })
    }
    return backend.envelope(JSON.stringify(entries))
}

// The routes the library asks at the unlock: the pools, the current epoch and Cardano's fee levels.
function routeChain() {
    backend.route("rates/StakePoolInfo", 200, poolsAnswer())
    backend.route("rates/CryptoInfoBatch", 200, backend.envelope(JSON.stringify([
        { "currency": "ADA", "headBlockNumber": 1, "keyDeposit": 2000000, "poolDeposit": 500000000,
          "minPoolCost": 340000000, "curEpoch": epoch }])))
    backend.route("blockChain/ADA/getStakingInfo", 200, backend.envelope("[]"))
    backend.route("blockChain/ADA/getTransactions", 200, backend.envelope("[]"))
    backend.route("blockChain/ADA/getUnspent", 200, backend.envelope("[]"))
    backend.route("rates/feeRecommendation", 200, backend.envelope(JSON.stringify([
        { "tag": "ADA", "fees": { "min": "40", "avg": "44", "max": "60" } }])))
}

// The Shelley address of a listed Cardano wallet.
function shelley(row) {
    var all = KtWallets.dataFromRow(row, "allAddressesRole")
    for (var i = 0; all && i < all.length; ++i)
        if (Number(all[i].type) === KtInfo.AT_CardanoShelley)
            return String(all[i].address)
    return ""
}

// Balances of 25 ADA for both wallets and the delegated wallet's staking state, then the balances
// asked again, until the delegated wallet names its pool.
function routeWallets(testCase, wallets) {
    var rows = [KtWallets.findAddress(KtInfo.WT_cardano, wallets.delegated), KtWallets.findAddress(KtInfo.WT_cardano, wallets.busy)]
    var balances = []
    var addresses = []
    for (var i = 0; i < rows.length; ++i) {
        var address = shelley(rows[i])
        testCase.verify(address !== "", "the Shelley address of row " + rows[i])
        addresses.push(address)
        balances.push({ "address": address, "totalBalance": "25000000", "availableBalance": "25000000" })
    }
    backend.route("blockChain/ADA/getBalances", 200, backend.envelope(JSON.stringify(balances)))
    backend.route("blockChain/ADA/getStakingInfo", 200, backend.envelope(JSON.stringify([
        { "address": addresses[0], "stakeAddressRegistered": true, "stakeReward": "1500000",
          "currentlyDelegatedTo": { "poolHash": delegatedHash, "epoch": 498 },
          "nextDelegatedTo": { "poolHash": delegatedHash, "epoch": 499 },
          "delegatedRepresentative": { "type": 0, "hash": "" } },
        { "address": addresses[1], "stakeAddressRegistered": true, "stakeReward": "0",
          "currentlyDelegatedTo": { "poolHash": "", "epoch": 0 }, "nextDelegatedTo": { "poolHash": "", "epoch": 0 },
          "delegatedRepresentative": { "type": 0, "hash": "" } }])))
    var end = Date.now() + 60000
    while (Date.now() < end) {
        var x = KtWallets.dataFromRow(rows[0], "extraBalances")
        if (x && x.nextDelegatedPoolHash === delegatedHash && x.nextDelegatedPoolID === "pool1hotel")
            break
        KtWallets.updateBalance(KtInfo.WT_cardano, [wallets.delegated, wallets.busy])
        testCase.wait(1000)
    }
    var extra = KtWallets.dataFromRow(rows[0], "extraBalances")
    testCase.compare(extra.nextDelegatedPoolHash, delegatedHash)
    testCase.verify(stakeTools.setDelegationBusy(KtWallets, KtInfo.WT_cardano, wallets.busy, true))
}

// The emulator's answer to a command that makes a wallet: its address.
function added(testCase, command) {
    var address = emulator.run(command)
    testCase.verify(address !== "" && address.indexOf("error") !== 0, command + ": " + address)
    return address
}

// The emulator's two Cardano wallets: { delegated, busy }, their addresses as the device gives them.
// The wallet list reads them at the unlock.
function setUpDevice(testCase) {
    return { "delegated": added(testCase, "addwallet Cardano1 6 Delegated"), "busy": added(testCase, "addwallet Cardano1 6 Busy") }
}

// The root window unlocked with the emulator's PIN, Cardano selected with its epoch and every pool
// listed; { window, locked, unlocked, wallets }.
function openUnlocked(testCase, component, UT) {
    var wallets = setUpDevice(testCase)
    routeChain()
    var screens = UT.openWindow(testCase, component)
    UT.unlockWithPin(testCase, screens, "1234")
    testCase.tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_cardano, wallets.delegated) >= 0
                                            && KtWallets.findAddress(KtInfo.WT_cardano, wallets.busy) >= 0 }, 30000)
    routeWallets(testCase, wallets)
    testCase.tryVerify(function () {
        var c = KtCurrencies.currencyObject(KtInfo.WT_cardano)
        return c && c.stakePoolData && c.stakePoolData.rowCount() === pools.length
               && c.extraInfo && Number(c.extraInfo.curEpoch) === epoch
    }, 60000, "the pools and the epoch")
    Globals.selectWallet(KtInfo.WT_cardano, true)
    testCase.tryCompare(Globals, "selectedCurencyStakePoolEpoch", epoch, 10000)
    testCase.verify(Globals.selectedCurencyStakePoolData !== null)
    UT.dismissPopups(testCase)
    screens.wallets = wallets
    return screens
}
