import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "NetworksTesting.js" as NT

// Editing: a network handed over through Globals.editNetwork, the rows of Tron, Solana and Ripple,
// a built-in network's endpoints changed and reset to its defaults, a custom network changed and
// removed with its tokens after its confirmation (or at once once "Never show again" was chosen), and Cancel.
TestCase {
    id: testCase
    name: "CustomNetworksEditing"
    when: windowShown

    property var screens: null
    property var p: null

    Component { id: mainComponent; Main {} }

    function f(name) { return NT.item(testCase, p, name) }
    function removeStored(chainId) {
        var row = KtCustomNetworks.indexOf("chainId", chainId)
        if (row >= 0 && KtCustomNetworks.dataFromRow(row, "isInternal") !== true)
            compare(KtCustomNetworks.removeNetwork(KtCustomNetworks.dataFromRow(row, "type")), KtInfo.EC_NO_ERROR)
    }
    function addMine() {
        compare(KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, "Mine", networkCheck.levelUrl(), "MNE", 1337,
                                            "https://scan.local.example", "key1", 0), KtInfo.EC_NO_ERROR)
        return KtCustomNetworks.dataFromRow(KtCustomNetworks.indexOf("chainId", 1337), "type")
    }
    // The built-in network of a base type: its row.
    function builtIn(baseType) {
        for (var i = 0; i < KtCustomNetworks.rowCount(); ++i) {
            if (KtCustomNetworks.dataFromRow(i, "isInternal") === true
                    && KtApplication.baseType(KtCustomNetworks.dataFromRow(i, "type")) === baseType)
                return i
        }
        fail("no built-in network of " + baseType)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        networkCheck.script(-1, 0)
        Globals.editNetwork = -1
    }

    function cleanup() {
        NT.closePopups(testCase)
        removeStored(1337)
        Globals.editNetwork = -1
    }

    // A type set before the page shows opens that network 200 ms later and goes back to -1.
    function test_1_editNetwork() {
        var type = addMine()
        Globals.editNetwork = type
        p = NT.open(testCase, screens)
        compare(p.editing, false)
        tryCompare(p, "editing", true, 3000)
        compare(Globals.editNetwork, -1)
        compare(f("editingNote").text, "Editing Mine")
        compare(f("editingNote").visible, true)
        compare(f("buttonBar").visible, true)
        compare(f("chainID").value, "1337")
        compare(f("networkNameField").value, "Mine")
        compare(f("rpcUrlField").value, networkCheck.levelUrl())
        compare(f("symbolField").value, "MNE")
        compare(f("apiKeyField").value, "key1")
        // Stored with 0 decimal places: shown as 18.
        compare(f("decimalPlacesField").value, "18")
        compare(f("currencyList").enabled, false)
        compare(f("chainID").readOnly, true)
        compare(f("saveToken").btnText, "Update network")
        compare(f("removeCustomNetwork").btnText, "Remove")
        compare(f("removeCustomNetwork").visible, true)
        tryCompare(f("rpcList"), "count", 3, 3000)

        // With -1 nothing opens.
        mouseClick(f("cancelButton"))
        p = NT.open(testCase, screens)
        wait(400)
        compare(p.editing, false)
        compare(f("buttonBar").visible, false)
    }

    // The rows each family shows.
    function test_2_rows_data() {
        return [
            { tag: "Tron", bt: KtInfo.BT_tron, chain: false, rpc: false, chooser: false, explorer: false, apiKey: true,
              hint: "Please enter TronGrid API key here, if you have it" },
            { tag: "Solana", bt: KtInfo.BT_solana, chain: false, rpc: true, chooser: false, explorer: false, apiKey: false },
            { tag: "Ripple", bt: KtInfo.BT_ripple, chain: false, rpc: true, chooser: false, explorer: false, apiKey: false },
            { tag: "Ethereum", bt: KtInfo.BT_ethereum, chain: true, rpc: true, chooser: true, explorer: true, apiKey: true,
              hint: "Please enter API key here, if you have it" },
        ]
    }

    function test_2_rows(data) {
        p = NT.open(testCase, screens)
        var name = KtCustomNetworks.dataFromRow(builtIn(data.bt), "name")
        NT.choose(testCase, p, name)
        compare(f("editingNote").text, "Editing " + name + " (predefined)")
        compare(f("chainIDRow").visible, data.chain)
        compare(f("rpcRow").visible, data.rpc)
        compare(f("popupRPC").visible, data.chooser)
        compare(f("explorerField").visible, data.explorer)
        compare(f("apiKeyField").visible, data.apiKey)
        if (data.hint)
            compare(f("apiKeyField").hint, data.hint)
        if (data.rpc && !data.chooser)
            compare(f("rpcUrlField").width, f("rpcRow").width)
        compare(f("rpcUrlField").hint, "Leave empty to use default RPC URL")
        compare(f("networkNameField").readOnly, true)
        compare(f("symbolField").readOnly, true)
        compare(f("decimalPlacesField").readOnly, true)
        compare(f("saveToken").btnText, "Update network")
        compare(f("removeCustomNetwork").btnText, "Reset to defaults")
        if (data.bt === KtInfo.BT_tron) {
            NT.shot(testCase, screens, "tron", "light")
            NT.shot(testCase, screens, "tron", "dark")
        }
        // After Cancel, a new network shows the chain-ID row again.
        mouseClick(f("cancelButton"))
        NT.addNew(testCase, p)
        compare(f("chainIDRow").visible, true)
        compare(f("explorerField").visible, true)
    }

    // A built-in network's RPC URL changed, then reset: the row stays, with empty endpoints.
    function test_3_builtInChangedAndReset() {
        p = NT.open(testCase, screens)
        var row = builtIn(KtInfo.BT_ethereum)
        var name = KtCustomNetworks.dataFromRow(row, "name")
        var type = KtCustomNetworks.dataFromRow(row, "type")
        NT.choose(testCase, p, name)
        networkCheck.script(KtInfo.EC_NO_ERROR, 0)
        f("rpcUrlField").value = networkCheck.levelUrl()
        // Left empty on a built-in network, the decimal places are no error.
        f("decimalPlacesField").value = ""
        NT.save(testCase, p)
        var a = NT.alert(testCase)
        compare(a.title, "SUCCESS")
        compare(a.body, "Network successfully updated.<br><br>")
        NT.closePopups(testCase)
        row = KtCustomNetworks.indexOf("type", type)
        compare(KtCustomNetworks.dataFromRow(row, "rpcUrl"), networkCheck.levelUrl())
        compare(KtCustomNetworks.dataFromRow(row, "isCustomized"), true)

        NT.choose(testCase, p, name)
        compare(f("editingNote").text, "Editing " + name + " (modified)")
        compare(f("rpcUrlField").value, networkCheck.levelUrl())
        var rows = KtCustomNetworks.rowCount()
        mouseClick(f("removeCustomNetwork"))
        a = NT.alert(testCase)
        compare(a.title, "SUCCESS")
        compare(a.body, "Network settings successfully reset.<br><br>")
        compare(KtCustomNetworks.rowCount(), rows)
        row = KtCustomNetworks.indexOf("type", type)
        verify(row >= 0)
        compare(KtCustomNetworks.dataFromRow(row, "rpcUrl"), "")
        compare(KtCustomNetworks.dataFromRow(row, "explorerUrl"), "")
        compare(KtCustomNetworks.dataFromRow(row, "isCustomized"), false)
        compare(f("buttonBar").visible, false)
    }

    // A custom network changed with the checked values.
    function test_4_customChanged() {
        addMine()
        p = NT.open(testCase, screens)
        NT.choose(testCase, p, "Mine")
        networkCheck.script(KtInfo.EC_NO_ERROR, 0)
        f("networkNameField").value = "Mine renamed"
        f("decimalPlacesField").value = "9"
        NT.save(testCase, p)
        var a = NT.alert(testCase)
        compare(a.title, "SUCCESS")
        compare(a.body, "Network successfully updated.<br><br>")
        var row = KtCustomNetworks.indexOf("chainId", 1337)
        compare(KtCustomNetworks.dataFromRow(row, "name"), "Mine renamed")
        compare(KtCustomNetworks.dataFromRow(row, "decimalPlaces"), 9)
    }

    // Remove asks first with the network's name; "Never show again" removes at once the next time.
    function test_5_remove() {
        AppSettings.resetNeverShowAgain()
        var type = addMine()
        compare(KtCurrencies.addCustomCurrency(type, KtInfo.CCT_Erc20, "Mine token", "MTK",
                                               "0x52908400098527886e0f7030069857d2e4169ee7", 6), KtInfo.EC_NO_ERROR)
        tryVerify(function() { return KtCurrencies.indexOf("name", "Mine token") >= 0 }, 3000)
        p = NT.open(testCase, screens)
        NT.choose(testCase, p, "Mine")
        mouseClick(f("removeCustomNetwork"))
        var confirm = Globals.popups["confirm"]
        tryCompare(confirm, "state", "Shown", 5000)
        compare(confirm.titleText, "Remove Mine Network")
        compare(confirm.bodyText, "Are you sure you want to remove this network? This will also remove all custom token definitions on this network.")
        NT.shot(testCase, screens, "remove-confirm", "light")
        NT.shot(testCase, screens, "remove-confirm", "dark")
        verify(KtCustomNetworks.indexOf("type", type) >= 0)
        var never = UT.ofType(confirm, "NeverShowAgainSwitch")
        verify(never !== null && never.visible)
        never.chgChecked()
        var buttons = UT.ofType(confirm, "PopupStandardButtonWithCancel")
        // Buttons answer once the popup has fully shown.
        tryVerify(function() { return Globals.allowAnyKtButtons }, 5000)
        mouseClick(buttons, 20, buttons.height / 2)
        tryVerify(function() { return KtCustomNetworks.indexOf("type", type) < 0 }, 5000, "removed on Confirm")
        var a = NT.alert(testCase)
        compare(a.title, "SUCCESS")
        compare(a.body, "Network successfully removed.<br><br>")
        compare(KtCustomNetworks.indexOf("type", type), -1)
        // Its token went with it.
        tryVerify(function() { return KtCurrencies.indexOf("name", "Mine token") < 0 }, 3000)
        compare(f("buttonBar").visible, false)
        NT.closePopups(testCase)

        type = addMine()
        NT.choose(testCase, p, "Mine")
        mouseClick(f("removeCustomNetwork"))
        a = NT.alert(testCase)
        compare(a.body, "Network successfully removed.<br><br>")
        compare(KtCustomNetworks.indexOf("type", type), -1)
        AppSettings.resetNeverShowAgain()
    }

    // Cancel adds, changes and removes nothing.
    function test_6_cancel() {
        addMine()
        p = NT.open(testCase, screens)
        var rows = KtCustomNetworks.rowCount()
        NT.choose(testCase, p, "Mine")
        f("networkNameField").value = "Not kept"
        mouseClick(f("cancelButton"))
        compare(f("buttonBar").visible, false)
        compare(p.editing, false)
        compare(f("currencyList").enabled, true)
        compare(f("networkNameField").value, "")
        compare(f("decimalPlacesField").value, "18")
        compare(KtCustomNetworks.rowCount(), rows)
        compare(KtCustomNetworks.dataFromRow(KtCustomNetworks.indexOf("chainId", 1337), "name"), "Mine")
        // While adding, Cancel follows Save directly.
        NT.addNew(testCase, p)
        compare(f("saveToken").btnDisabled, true)
        compare(f("saveToken").btnText, "Save network")
        compare(f("removeCustomNetwork").visible, false)
        NT.shot(testCase, screens, "adding", "light")
        NT.shot(testCase, screens, "adding", "dark")
    }
}
