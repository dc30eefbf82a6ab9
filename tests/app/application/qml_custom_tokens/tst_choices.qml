import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "TokensTesting.js" as TT

// The upper half of the custom tokens page: the names, descriptions and auto detect of every wallet
// type that carries tokens, the networks offered (enabled, holding wallets, with token kinds), Tron's
// two kinds, a network with one kind going straight to its tokens, a choice made before the second
// reset undone, no networks at all, and an existing token edited (also after the adding entry).
TestCase {
    id: testCase
    name: "CustomTokensChoices"
    when: windowShown

    property var screens: null
    property var p: null
    readonly property string editAddress: "abababababababababababababababababababab"

    Component { id: mainComponent; Main {} }

    function f(name) { return TT.item(testCase, p, name) }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        tryVerify(function() { return TT.row(KtInfo.WT_tron) >= 0 && TT.row(KtInfo.WT_bnb) >= 0 }, 20000)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        p = TT.open(testCase, screens)
    }

    function cleanup() {
        TT.closePopups(testCase)
        TT.removeTokens(KtInfo.WT_ethereum, ["Edit me"])
    }

    function test_1_kinds_data() {
        var erc = KtInfo.CCT_Erc20
        return [
            { tag: "Avalanche C-Chain", wt: KtInfo.WT_avalanche, kind: erc, name: "ERC20", auto: false },
            { tag: "BNB Beacon Chain", wt: KtInfo.WT_bnb, kind: KtInfo.CCT_Bep2, name: "BEP2", auto: true,
              description: "Symbol" },
            { tag: "BNB Smart Chain", wt: KtInfo.WT_bsc, kind: erc, name: "BEP20", auto: false },
            { tag: "Cardano", wt: KtInfo.WT_cardano, kind: KtInfo.CCT_Native, name: "Native", auto: true,
              nice: "Native", description: "Token address" },
            { tag: "Cronos", wt: KtInfo.WT_cronos, kind: erc, name: "CRC20", auto: true },
            { tag: "Ethereum", wt: KtInfo.WT_ethereum, kind: erc, name: "ERC20", auto: true },
            { tag: "Fantom", wt: KtInfo.WT_fantom, kind: erc, name: "ERC20", auto: false },
            { tag: "Huobi Eco Chain", wt: KtInfo.WT_huobi, kind: erc, name: "HRC20", auto: false },
            { tag: "Polygon", wt: KtInfo.WT_polygon, kind: erc, name: "ERC20", auto: false },
            { tag: "Solana", wt: KtInfo.WT_solana, kind: KtInfo.CCT_Spl, name: "SPL", auto: true, nice: "SPL",
              description: "Token address" },
            { tag: "Tron TRC20", wt: KtInfo.WT_tron, kind: erc, name: "TRC20", auto: true },
            { tag: "Tron TRC10", wt: KtInfo.WT_tron, kind: KtInfo.CCT_Trc10, name: "TRC10", auto: true, nice: "TRC10",
              description: "Token address" },
            { tag: "Velas EVM", wt: KtInfo.WT_velas, kind: erc, name: "ERC20", auto: true },
            { tag: "Velas Native", wt: KtInfo.WT_velasNative, kind: erc, name: "ERC20", auto: true },
            { tag: "a custom EVM network", wt: KtInfo.WT_ethereum + 0x20000 + 0x1000, kind: erc, name: "ERC20",
              auto: false },
            { tag: "a kind as text", wt: KtInfo.WT_bsc, kind: String(erc), name: "BEP20", auto: false },
            { tag: "an unknown kind", wt: KtInfo.WT_ethereum, kind: KtInfo.CCT_Erc721, name: "ERC20", auto: true,
              enumValue: erc, nice: "ERC20", description: "Token address" },
        ]
    }

    function test_1_kinds(data) {
        p.findTokenName(data.kind, data.wt)
        compare(p.tokenTypeName, data.name)
        compare(p.tokenTypeEnum, data.enumValue !== undefined ? data.enumValue : Number(data.kind))
        compare(p.isAutoDetectEnabled(data.wt), data.auto)
        compare(p.isTron(data.wt), data.wt === KtInfo.WT_tron)
        compare(p.niceTokenType(data.kind), data.nice !== undefined ? data.nice
                                          : Number(data.kind) === KtInfo.CCT_Erc20 ? "TRC20" : "ERC20")
        compare(p.findContractDescription(data.kind, true),
                data.description !== undefined ? data.description : "Contract address")
        compare(p.findContractDescription(data.kind, false), p.findContractDescription(data.kind, true))
    }

    // Nothing chosen: auto detect offered nowhere, the functions without a network.
    function test_1_noNetwork() {
        compare(p.isAutoDetectEnabled(null), false)
        compare(p.isTron(null), false)
        compare(p.isAutoDetectEnabled(KtInfo.WT_bitCoin), false)
    }

    // A fresh page: the networks that hold wallets and offer token kinds, by name; only their row.
    function test_2_fresh() {
        compare(p.tokenTypeName, "ERC20")
        compare(p.tokenTypeEnum, KtInfo.CCT_Trc10)
        compare(p.selectedParentType, null)
        compare(TT.entries(f("TYPEOFNETWORK")), ["BNB Beacon Chain", "Cronos", "Ethereum", "Solana", "Tron", "Velas EVM"])
        compare(f("TYPEOFNETWORK").enabled, true)
        compare(f("tokenListHolder").visible, false)
        compare(f("currencyListHolder").visible, false)
        compare(f("buttonBar").visible, false)
        compare(p.readyToApply, false)
        compare(f("animatedDrawer").height, 0)
    }

    // Tron offers two kinds: the kind list first; the last kind's name until one is chosen.
    function test_3_tron() {
        TT.pick(testCase, p, "TYPEOFNETWORK", "Tron")
        compare(p.selectedParentType, KtInfo.WT_tron)
        compare(p.selectedParentName, "Tron")
        compare(f("tokenListHolder").visible, true)
        compare(f("currencyListHolder").visible, false)
        compare(f("buttonBar").visible, true)
        tryCompare(f("TYPEOFTOKEN"), "itemCount", 2, 3000)
        compare(TT.entries(f("TYPEOFTOKEN")), ["TRC20", "TRC10"])
        compare(p.tokenTypeName, "TRC10")
        compare(p.tokenTypeEnum, KtInfo.CCT_Trc10)
        compare(f("autoDetectTokens").btnDisabled, false)
        TT.shot(testCase, screens, "tron-kinds", "light")
        TT.shot(testCase, screens, "tron-kinds", "dark")

        TT.pick(testCase, p, "TYPEOFTOKEN", "TRC20")
        compare(p.tokenTypeName, "TRC20")
        compare(p.tokenTypeEnum, KtInfo.CCT_Erc20)
        compare(p.tokenType, String(KtInfo.CCT_Erc20))
        compare(f("TYPEOFNETWORK").enabled, false)
        compare(f("TYPEOFTOKEN").enabled, true)
        compare(f("currencyListHolder").visible, true)
        tryCompare(f("CURRENTTOKEN"), "itemCount", 1, 3000)
        verify(TT.entries(f("CURRENTTOKEN"))[0].indexOf("Add new custom TRC20 token") > 0)

        TT.pick(testCase, p, "TYPEOFTOKEN", "TRC10")
        compare(p.tokenTypeName, "TRC10")
        compare(p.tokenType, String(KtInfo.CCT_Trc10))
        tryVerify(function() { return TT.entries(f("CURRENTTOKEN"))[0].indexOf("Add new custom TRC10 token") > 0 }, 3000)
        // Cancel keeps the kind's name until the next network is chosen.
        mouseClick(f("resetBotton"))
        compare(p.tokenTypeName, "TRC10")
        compare(p.selectedParentType, null)
        compare(f("buttonBar").visible, false)
    }

    // One kind: straight to the token list, whose sticky entry names it; the bar's auto detect
    // follows the network.
    function test_4_oneKind_data() {
        return [
            { tag: "Ethereum", network: "Ethereum", name: "ERC20", auto: true },
            { tag: "BNB Beacon Chain", network: "BNB Beacon Chain", name: "BEP2", auto: true, decimals: false,
              prompt: "Symbol:" },
            { tag: "Velas EVM", network: "Velas EVM", name: "ERC20", auto: true },
            { tag: "Cronos", network: "Cronos", name: "CRC20", auto: true },
        ]
    }

    function test_4_oneKind(data) {
        TT.pick(testCase, p, "TYPEOFNETWORK", data.network)
        compare(f("tokenListHolder").visible, false)
        compare(f("currencyListHolder").visible, true)
        compare(f("currencyListHolder").enabled, true)
        compare(p.tokenTypeName, data.name)
        compare(f("CURRENTTOKEN").addNewTokenString, "Add new custom " + data.name + " token")
        compare(f("autoDetectTokens").btnDisabled, !data.auto)
        compare(f("TYPEOFNETWORK").enabled, true)
        TT.addNew(testCase, p)
        compare(f("editingNote").text, "Adding new token")
        compare(f("editingNote").visible, true)
        compare(f("TYPEOFNETWORK").enabled, false)
        compare(f("CURRENTTOKEN").enabled, true)
        compare(f("autoDetectTokens").visible, false)
        compare(f("decimalPlacesField").visible, data.decimals !== false)
        compare(f("contractAddressField").inputPrompt, data.prompt !== undefined ? data.prompt : "Contract address:")
        compare(f("contractAddressField").enabled, true)
        compare(f("removeCustomToken").visible, false)
    }

    // A network chosen before the page's second reset is undone by it.
    function test_5_choiceBeforeSecondReset() {
        screens.unlocked.switchView("settings")
        Globals.showSettings(Settings.DialogType.Preferences)
        Globals.showSettings(Settings.DialogType.AddCustomTokens)
        // Made at once: the choice below comes in the same turn of the event loop.
        p = TT.page(testCase, screens)
        var second = UT.find(f("lateNetworks"), function(c) { return c.running !== undefined })
        TT.pick(testCase, p, "TYPEOFNETWORK", "Ethereum")
        compare(p.selectedParentType, KtInfo.WT_ethereum)
        verify(second.running, "chosen before the second reset")
        tryCompare(p, "selectedParentType", null, 3000)
        compare(f("buttonBar").visible, false)
        compare(f("currencyListHolder").visible, false)
    }

    // No network holds wallets with token kinds: an empty, disabled list that says so.
    function test_6_noWallets() {
        var types = [KtInfo.WT_ethereum, KtInfo.WT_tron, KtInfo.WT_velas, KtInfo.WT_bnb, KtInfo.WT_cronos, KtInfo.WT_solana]
        for (var i = 0; i < types.length; ++i)
            TT.setShown(types[i], false)
        try {
            p = TT.open(testCase, screens)
            compare(f("TYPEOFNETWORK").itemCount, 0)
            compare(f("TYPEOFNETWORK").enabled, false)
            compare(f("TYPEOFNETWORK").displayText, "No wallets detected")
            verify(UT.find(f("networkListHolder"), function(c) { return c.text === "Selected network:" }) !== null)
            TT.shot(testCase, screens, "noWallets", "light")
            TT.shot(testCase, screens, "noWallets", "dark")
        } finally {
            for (var j = 0; j < types.length; ++j)
                TT.setShown(types[j], true)
        }
    }

    // An existing token: its fields from the model, the address with "0x", all choices locked.
    function test_7_editing_data() {
        return [ { tag: "from the token list" }, { tag: "after the adding entry", adding: true } ]
    }

    function test_7_editing(data) {
        compare(KtCurrencies.addCustomCurrency(KtInfo.WT_ethereum, KtInfo.CCT_Erc20, "Edit me", "EDT", editAddress, 18),
                KtInfo.EC_NO_ERROR)
        p = TT.open(testCase, screens)
        TT.pick(testCase, p, "TYPEOFNETWORK", "Ethereum")
        if (data.adding) {
            TT.addNew(testCase, p)
            compare(p.addingNewCurrency, true)
        }
        TT.pick(testCase, p, "CURRENTTOKEN", "Edit me")
        compare(p.addingNewCurrency, false)
        compare(p.selectedCurrencyName, "Edit me")
        compare(p.selectedCurrencyType, KtCurrencies.dataFromRow(KtCurrencies.indexOf("name", "Edit me"), "type"))
        compare(f("editingNote").text, "Editing: Edit me")
        compare(f("contractAddressField").value, "0x" + editAddress)
        compare(f("decimalPlacesField").value, "18")
        compare(f("fullNameField").value, "Edit me")
        compare(f("shortNameField").value, "EDT")
        compare(f("TYPEOFNETWORK").enabled, false)
        compare(f("CURRENTTOKEN").enabled, false)
        compare(f("removeCustomToken").visible, true)
        compare(f("autoDetectTokens").visible, true)
        compare(f("contractInfoLabel").text, "")
        // No lookup while editing.
        wait(700)
        compare(f("contractInfoLabel").text, "")
        compare(f("fullNameField").value, "Edit me")
        TT.shot(testCase, screens, "editing" + (data.adding ? "-afterAdding" : ""), "light")
        TT.shot(testCase, screens, "editing" + (data.adding ? "-afterAdding" : ""), "dark")
    }
}
