import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "NetworksTesting.js" as NT

// The form of a new network: the field checks in their order, the chain id's blanks and its upper
// bound, the answers of the endpoint check (scripted, and the library's own against the local
// nodes), the adds that the model refuses, and what a check still on its way stores after an edit,
// a second Save or Cancel.
TestCase {
    id: testCase
    name: "CustomNetworksForm"
    when: windowShown

    property var screens: null
    property var p: null

    Component { id: mainComponent; Main {} }

    function f(name) { return NT.item(testCase, p, name) }
    function stored(chainId) { return KtCustomNetworks.indexOf("chainId", chainId) }
    function removeStored(chainId) {
        var row = stored(chainId)
        if (row >= 0)
            compare(KtCustomNetworks.removeNetwork(KtCustomNetworks.dataFromRow(row, "type")), KtInfo.EC_NO_ERROR)
    }
    function valid() {
        return { "chainId": "777001", "name": "Form chain", "rpc": networkCheck.levelUrl(), "symbol": "FRM",
                 "decimals": "18", "explorer": "", "apiKey": "" }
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
        networkCheck.release()
        networkCheck.script(-1, 0)
        p = NT.open(testCase, screens)
        NT.addNew(testCase, p)
    }

    function cleanup() {
        networkCheck.release()
        NT.closePopups(testCase)
        removeStored(777001)
        removeStored(1337)
        removeStored(1338)
    }

    // The first failing check marks its field and stops; nothing is asked of the endpoints.
    function test_1_checks_data() {
        return [
            { tag: "empty chain id", change: { "chainId": "", "name": "", "rpc": "", "symbol": "", "apiKey": "key" },
              field: "chainID", message: "Chain ID shouldn't be empty!" },
            { tag: "empty name", change: { "name": "", "rpc": "", "symbol": "" },
              field: "networkNameField", message: "Network name shouldn't be empty!" },
            { tag: "empty RPC URL", change: { "rpc": "", "symbol": "", "decimals": "" },
              field: "rpcUrlField", message: "RPC URL shouldn't be empty!" },
            { tag: "empty symbol", change: { "symbol": "", "decimals": "" },
              field: "symbolField", message: "Symbol shouldn't be empty!" },
            { tag: "empty decimals", change: { "decimals": "" },
              field: "decimalPlacesField", message: "Decimal places shouldn't be empty!" },
            { tag: "78 decimals", change: { "decimals": "78" },
              field: "decimalPlacesField", message: "Decimal places shouldn't be more than 77!" },
            { tag: "99 decimals", change: { "decimals": "99" },
              field: "decimalPlacesField", message: "Decimal places shouldn't be more than 77!" },
            { tag: "2^53", change: { "chainId": "9007199254740992" },
              field: "chainID", message: "Chain ID is too large!" },
            { tag: "20 digits", change: { "chainId": "18446744073709551616" },
              field: "chainID", message: "Chain ID is too large!" },
        ]
    }

    function test_1_checks(data) {
        var values = valid()
        for (var k in data.change)
            values[k] = data.change[k]
        NT.fill(testCase, p, values)
        var calls = networkCheck.calls()
        NT.save(testCase, p)
        var fields = ["chainID", "networkNameField", "rpcUrlField", "symbolField", "decimalPlacesField", "explorerField", "apiKeyField"]
        for (var i = 0; i < fields.length; ++i)
            compare(NT.bad(f(fields[i])), fields[i] === data.field ? data.message : "", fields[i])
        compare(networkCheck.calls(), calls)
        compare(Globals.popupActive, false)
        // The form keeps what was typed.
        compare(f("networkNameField").value, values.name)
        if (data.field === "decimalPlacesField") {
            var flick = f("sv").contentItem
            compare(flick.contentY, Math.max(0, flick.contentHeight - flick.height))
        }
    }

    // 77 decimals and the largest exact chain id pass the form and go to the check; the model
    // then refuses 77 decimals.
    function test_2_limitsPass() {
        networkCheck.script(KtInfo.EC_NO_ERROR, 0)
        var values = valid()
        values.decimals = "77"
        values.chainId = "9007199254740991"
        NT.fill(testCase, p, values)
        var calls = networkCheck.calls()
        NT.save(testCase, p)
        tryCompare(f("decimalPlacesField"), "badInputString", "Invalid number of decimals.", 10000)
        compare(networkCheck.calls(), calls + 1)
        compare(f("saveToken").btnDisabled, true)
        compare(NT.bad(f("chainID")), "")
        compare(stored(9007199254740991), -1)
    }

    // Blanks in the chain id are dropped.
    function test_3_chainIdBlanks() {
        var chain = f("chainID")
        chain.value = "77 70 01"
        compare(chain.value, "777001")
        chain.value = " 13\t37 "
        compare(chain.value, "1337")
        compare(f("saveToken").btnDisabled, false)
    }

    // Each answer of the check as the form shows it.
    function test_4_answers_data() {
        var warn = "Warning: explorer URL is invalid! Only basic wallet info will be available."
        return [
            { tag: "0x6A89", code: 0x6A89, field: "chainID", message: "Network with this chain ID already exists!" },
            { tag: "0x6AF0", code: 0x6AF0, field: "decimalPlacesField", message: "Invalid number of decimals." },
            { tag: "0x911C", code: 0x911C, field: "apiKeyField", message: "API key is invalid!" },
            { tag: "0x6602 http to another host", code: -1, rpc: "http://192.0.2.7:8545", field: "rpcUrlField",
              message: "RPC URL is invalid!" },
            { tag: "0x9302 from the node", code: -1, chainId: "1338", field: "chainID",
              message: "Chain ID is invalid! RPC returned ID 1337." },
            { tag: "0x9789 stores with the warning", code: 0x9789, stores: true,
              body: "Network successfully added.<br><br>" + warn },
            // Without an explorer the library reports the explorer as not available.
            { tag: "the node agrees", code: -1, chainId: "1337", stores: true,
              body: "Network successfully added.<br><br>" + warn },
            { tag: "another code resets", code: 0x6F00, resets: true },
        ]
    }

    function test_4_answers(data) {
        networkCheck.script(data.code, 0)
        var values = valid()
        if (data.rpc)
            values.rpc = data.rpc
        if (data.chainId)
            values.chainId = data.chainId
        NT.fill(testCase, p, values)
        NT.save(testCase, p)
        var chainId = Number(values.chainId)
        if (data.stores) {
            var a = NT.alert(testCase)
            compare(a.title, "SUCCESS")
            compare(a.body, data.body)
            verify(stored(chainId) >= 0)
            compare(KtCustomNetworks.dataFromRow(stored(chainId), "name"), "Form chain")
            compare(KtCustomNetworks.dataFromRow(stored(chainId), "rpcUrl"), values.rpc)
            compare(f("buttonBar").visible, false)
            compare(f("networkNameField").value, "")
        } else if (data.resets) {
            tryCompare(f("buttonBar"), "visible", false, 10000)
            compare(f("networkNameField").value, "")
            compare(Globals.popupActive, false)
            compare(stored(chainId), -1)
        } else {
            tryCompare(f(data.field), "badInputString", data.message, 20000)
            compare(stored(chainId), -1)
            compare(f("networkNameField").value, "Form chain")
            compare(Globals.popupActive, false)
        }
    }

    // A chain id that a listed network has (Ethereum's, and a custom network's) is refused by the
    // add: the field is marked and Save disabled until the id changes.
    function test_5_chainIdTaken_data() {
        return [ { tag: "built-in", chainId: "1", first: false }, { tag: "custom", chainId: "777001", first: true } ]
    }

    function test_5_chainIdTaken(data) {
        networkCheck.script(KtInfo.EC_NO_ERROR, 0)
        if (data.first) {
            compare(KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, "First", networkCheck.levelUrl(), "FST", 777001, "", "", 18),
                    KtInfo.EC_NO_ERROR)
        }
        var rows = KtCustomNetworks.rowCount()
        var values = valid()
        values.chainId = data.chainId
        NT.fill(testCase, p, values)
        NT.save(testCase, p)
        tryCompare(f("chainID"), "badInputString", "Network with this chain ID already exists!", 10000)
        compare(f("saveToken").btnDisabled, true)
        compare(KtCustomNetworks.rowCount(), rows)
        compare(Globals.popupActive, false)
        f("chainID").value = "777002"
        compare(f("saveToken").btnDisabled, false)
        compare(NT.bad(f("chainID")), "")
    }

    // An add that the model refuses with a code of its own: the "ERROR" alert with the code, and the
    // form keeps its values.
    function test_5b_addRefused() {
        networkCheck.script(KtInfo.EC_NO_ERROR, 0)
        var values = valid()
        values.symbol = "NOPE"
        NT.fill(testCase, p, values)
        NT.save(testCase, p)
        var a = NT.alert(testCase)
        compare(a.title, "ERROR")
        compare(a.body, "An error has occured, please contact support and give them this information: 0x6f00")
        compare(stored(777001), -1)
        compare(f("buttonBar").visible, true)
        compare(f("networkNameField").value, "Form chain")
        compare(f("symbolField").value, "NOPE")
        compare(f("chainID").value, "777001")
    }

    // The values stored are those that were checked, whatever the form holds when the answer comes.
    function test_6_editDuringTheCheck() {
        networkCheck.script(KtInfo.EC_NO_ERROR, 0)
        networkCheck.hold()
        NT.fill(testCase, p, valid())
        var calls = networkCheck.calls()
        NT.save(testCase, p)
        tryVerify(function() { return networkCheck.calls() === calls + 1 }, 10000)
        f("networkNameField").value = "Typed later"
        f("symbolField").value = "LTR"
        networkCheck.release()
        var a = NT.alert(testCase)
        compare(a.title, "SUCCESS")
        var row = stored(777001)
        verify(row >= 0)
        compare(KtCustomNetworks.dataFromRow(row, "name"), "Form chain")
        compare(KtCustomNetworks.dataFromRow(row, "ticker"), "FRM")
    }

    // Only the newest Save stores, with its own values; it is asked once the check on its way has
    // answered, so that each answer pairs with its own request.
    function test_7_secondSave() {
        networkCheck.script(KtInfo.EC_NO_ERROR, 0)
        networkCheck.hold()
        NT.fill(testCase, p, valid())
        var calls = networkCheck.calls()
        NT.save(testCase, p)
        tryVerify(function() { return networkCheck.calls() === calls + 1 }, 10000)
        f("networkNameField").value = "Second"
        NT.save(testCase, p)
        wait(300)
        compare(networkCheck.calls(), calls + 1)
        networkCheck.release()
        tryVerify(function() { return networkCheck.calls() === calls + 2 }, 10000)
        var a = NT.alert(testCase)
        compare(a.title, "SUCCESS")
        wait(300)
        var row = stored(777001)
        verify(row >= 0)
        compare(KtCustomNetworks.dataFromRow(row, "name"), "Second")
        compare(KtCustomNetworks.allIndexesOf("chainId", 777001).length, 1)
    }

    // Two Saves with different chain ids, the first check answered while the second waits (one
    // RPC, or the two nodes of different chains): what is stored is the chain the newest Save's
    // node serves, under its values, or nothing with the newest Save refuted; a success for another
    // chain id than the one asked stores nothing.
    function test_7b_secondSaveOtherChain_data() {
        return [
            { tag: "refuted, then the node's chain", code: -1, first: "1338", second: "1337", stores: 1337 },
            { tag: "the node's chain, then refuted", code: -1, first: "1337", second: "1338", returned: "1337" },
            // The two nodes of different chains, each Save with its node's chain, in both orders.
            { tag: "node 1337, then node 1338", code: -1, first: "1337", second: "1338", secondNode: "other", stores: 1338 },
            { tag: "node 1338, then node 1337", code: -1, first: "1338", firstNode: "other", second: "1337", stores: 1337 },
            { tag: "a success for another chain id", code: KtInfo.EC_NO_ERROR, answered: 1338, first: "1337", second: "1337",
              returned: "1338" },
        ]
    }

    function test_7b_secondSaveOtherChain(data) {
        networkCheck.script(data.code, data.answered || 0)
        networkCheck.hold()
        var node = function (name) { return name === "other" ? networkCheck.otherUrl() : networkCheck.levelUrl() }
        var values = valid()
        values.chainId = data.first
        values.rpc = node(data.firstNode)
        NT.fill(testCase, p, values)
        var calls = networkCheck.calls()
        NT.save(testCase, p)
        tryVerify(function() { return networkCheck.calls() === calls + 1 }, 10000)
        f("chainID").value = data.second
        f("rpcUrlField").value = node(data.secondNode)
        f("networkNameField").value = "Second"
        NT.save(testCase, p)
        networkCheck.release()
        tryVerify(function() { return networkCheck.calls() === calls + 2 }, 10000)
        if (data.stores) {
            var a = NT.alert(testCase)
            compare(a.title, "SUCCESS")
            wait(300)
            var row = stored(data.stores)
            verify(row >= 0)
            compare(KtCustomNetworks.dataFromRow(row, "name"), "Second")
            compare(KtCustomNetworks.dataFromRow(row, "rpcUrl"), node(data.secondNode))
            compare(stored(data.stores === 1337 ? 1338 : 1337), -1)
            return
        }
        tryCompare(f("chainID"), "badInputString", "Chain ID is invalid! RPC returned ID %1.".arg(data.returned), 20000)
        compare(f("chainID").value, data.second)
        wait(300)
        compare(Globals.popupActive, false)
        compare(stored(1337), -1)
        compare(stored(1338), -1)
    }

    // Cancel while the check runs: its answer stores nothing.
    function test_8_cancelDuringTheCheck() {
        networkCheck.script(KtInfo.EC_NO_ERROR, 0)
        networkCheck.hold()
        NT.fill(testCase, p, valid())
        var calls = networkCheck.calls()
        NT.save(testCase, p)
        tryVerify(function() { return networkCheck.calls() === calls + 1 }, 10000)
        mouseClick(f("cancelButton"))
        compare(f("buttonBar").visible, false)
        networkCheck.release()
        wait(500)
        compare(Globals.popupActive, false)
        compare(stored(777001), -1)
    }

    // Pictures of the form in error and of the add's success alert.
    function test_9_pictures_data() { return [ { tag: "light", theme: "light" }, { tag: "dark", theme: "dark" } ] }

    function test_9_pictures(data) {
        var values = valid()
        values.decimals = "99"
        NT.fill(testCase, p, values)
        NT.save(testCase, p)
        NT.shot(testCase, screens, "form-error-decimals", data.theme)
        networkCheck.script(KtInfo.EC_COMMAND_NOT_ALLOWED, 0)
        f("decimalPlacesField").value = "18"
        f("apiKeyField").value = "wrong key"
        NT.save(testCase, p)
        tryCompare(f("apiKeyField"), "badInputString", "API key is invalid!", 10000)
        NT.shot(testCase, screens, "form-error-apikey", data.theme)
        networkCheck.script(KtInfo.EC_SERVICE_NOT_AVAILABLE, 0)
        NT.save(testCase, p)
        NT.alert(testCase)
        NT.shot(testCase, screens, "form-success-warning", data.theme)
    }
}
