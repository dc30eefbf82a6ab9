import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "NetworksTesting.js" as NT

// The chain picker and the RPC menu: test networks only with "Include Testnets", the search, the
// marks of test, deprecated and incubating chains with their tooltips; a pick with one, several or
// no endpoints; while editing only the edited chain. The RPC menu over the real probes of two local
// nodes (one ten blocks behind) and a closed port, a pick from it, and its rebuild once per burst.
TestCase {
    id: testCase
    name: "CustomNetworksPicker"
    when: windowShown

    property var screens: null
    property var p: null

    Component { id: mainComponent; Main {} }
    SignalSpy { id: rebuilds; signalName: "rowsRemoved" }

    function f(name) { return NT.item(testCase, p, name) }
    function chains() {
        var list = f("evmList")
        var names = []
        for (var i = 0; i < list.count; ++i)
            names.push(list.model.dataFromRow(i, "name"))
        return names
    }
    function delegates(list) {
        var found = []
        var items = list.contentItem.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].index !== undefined && items[i].visible)
                found.push(items[i])
        }
        return found
    }
    function chainRow(name) {
        var found = null
        tryVerify(function() {
            var rows = delegates(f("evmList"))
            for (var i = 0; i < rows.length; ++i) {
                if (rows[i].name === name)
                    found = rows[i]
            }
            return found !== null
        }, 3000, "chain row " + name)
        return found
    }
    function rpcRow(url) {
        var rows = delegates(f("evmRPCList"))
        for (var i = 0; i < rows.length; ++i) {
            if (findChild(rows[i], "rpcLine").text === url)
                return rows[i]
        }
        return null
    }
    function openPicker() {
        mouseClick(f("popupEVM"))
        tryCompare(f("evmList"), "visible", true, 3000)
        verify(quickFrames.next(f("evmList")))
    }
    function pick(name) {
        tryVerify(function() { return chains().indexOf(name) >= 0 }, 3000)
        var row = chainRow(name)
        mouseClick(row)
    }
    function removeStored(chainId) {
        var row = KtCustomNetworks.indexOf("chainId", chainId)
        if (row >= 0)
            compare(KtCustomNetworks.removeNetwork(KtCustomNetworks.dataFromRow(row, "type")), KtInfo.EC_NO_ERROR)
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
        p = NT.open(testCase, screens)
    }

    function cleanup() {
        f("popupEVM").closeMenu()
        f("popupRPC").closeMenu()
        NT.closePopups(testCase)
        removeStored(1337)
        removeStored(5151)
    }

    function test_1_testnetsAndSearch() {
        NT.addNew(testCase, p)
        openPicker()
        compare(chains(), ["Local chain", "Single chain", "Old chain", "Young chain"])
        compare(f("testNetCheckBox").visible, true)
        f("testNetCheckBox").chgChecked()
        compare(chains(), ["Local chain", "Single chain", "Testing chain", "Old chain", "Young chain"])
        f("srch").value = "young"
        tryVerify(function() { return String(chains()) === "Young chain" }, 3000)
        f("srch").value = "51"
        tryVerify(function() { return String(chains()) === "Testing chain" }, 3000)
        // An expression that does not compile lists nothing.
        f("srch").value = "chain["
        tryCompare(f("evmList"), "count", 0, 3000)
        f("srch").value = ""
        tryCompare(f("evmList"), "count", 5, 3000)
    }

    // The marks of a chain and their tooltips.
    function test_2_marks_data() {
        return [
            { tag: "test network", chain: "Testing chain", test: true, partial: false, mark: "testMark",
              tooltip: "testTooltip", text: "Test network" },
            { tag: "deprecated", chain: "Old chain", test: false, partial: true, colour: "red", mark: "partialMark",
              tooltip: "partialTooltip", text: "Deprecated network" },
            { tag: "incubating", chain: "Young chain", test: false, partial: true, colour: "capslockWarningIndicator",
              mark: "partialMark", tooltip: "partialTooltip", text: "Incubating network" },
            { tag: "active", chain: "Local chain", test: false, partial: false },
        ]
    }

    function test_2_marks(data) {
        NT.addNew(testCase, p)
        openPicker()
        f("testNetCheckBox").checked = true
        tryCompare(f("evmList"), "count", 5, 3000)
        var row = chainRow(data.chain)
        mouseMove(row, 2, 2)
        compare(findChild(row, "testMark").visible, data.test)
        compare(findChild(row, "partialMark").visible, data.partial)
        if (data.colour)
            verify(Qt.colorEqual(findChild(row, "partialMark").color, Colors[data.colour]))
        if (!data.mark)
            return
        var mark = findChild(row, data.mark)
        compare(mark.text, data.test ? "T" : "\uf071")
        var tooltip = findChild(row, data.tooltip)
        compare(tooltip.visible, false)
        mouseMove(mark, mark.width / 2, mark.height / 2)
        tryCompare(tooltip, "visible", true, 3000)
        compare(tooltip.context, data.text)
    }

    // A pick fills the form; the RPC menu opens for several endpoints.
    function test_3_pick_data() {
        return [
            { tag: "one endpoint", chain: "Single chain", id: "4242", symbol: "ONE", decimals: "12",
              explorer: "https://one.example", rpc: "level", menu: false },
            { tag: "several endpoints", chain: "Local chain", id: "1337", symbol: "LOC", decimals: "18",
              explorer: "https://scan.local.example", rpc: "", menu: true },
            { tag: "none", chain: "Old chain", id: "6161", symbol: "OLD", decimals: "18", explorer: "", rpc: "", menu: false },
        ]
    }

    function test_3_pick(data) {
        NT.addNew(testCase, p)
        openPicker()
        pick(data.chain)
        tryCompare(f("evmList"), "visible", false, 3000)
        compare(f("networkNameField").value, data.chain)
        compare(f("chainID").value, data.id)
        compare(f("symbolField").value, data.symbol)
        compare(f("decimalPlacesField").value, data.decimals)
        compare(f("explorerField").value, data.explorer)
        compare(f("rpcUrlField").value, data.rpc === "level" ? networkCheck.levelUrl() : "")
        if (data.menu)
            tryCompare(f("evmRPCList"), "visible", true, 3000)
        else
            compare(f("evmRPCList").visible, false)
        compare(f("saveToken").btnDisabled, false)
    }

    // While editing the picker lists the edited chain alone, test network or not.
    function test_4_editingListsItsChain_data() {
        return [ { tag: "test network", chainId: 5151, name: "Testing chain" },
                 { tag: "main network", chainId: 1337, name: "Local chain" } ]
    }

    function test_4_editingListsItsChain(data) {
        compare(KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, "Mine " + data.chainId, networkCheck.levelUrl(), "MNE",
                                            data.chainId, "", "", 18), KtInfo.EC_NO_ERROR)
        NT.choose(testCase, p, "Mine " + data.chainId)
        openPicker()
        tryCompare(f("evmList"), "count", 1, 3000)
        compare(chains(), [data.name])
        compare(f("testNetCheckBox").visible, false)
        compare(f("srch").enabled, false)
        tryCompare(f("srch"), "value", String(data.chainId), 3000)
    }

    // The RPC menu follows the probes: level green, behind yellow with its tooltip, the closed
    // port red and unreachable; a pick fills the whole URL and enables Save.
    function test_5_rpcMenu() {
        NT.addNew(testCase, p)
        openPicker()
        pick("Local chain")
        var menu = f("evmRPCList")
        tryCompare(menu, "visible", true, 3000)
        tryVerify(function() {
            var level = rpcRow(networkCheck.levelUrl()), behind = rpcRow(networkCheck.behindUrl())
            return level !== null && behind !== null && findChild(level, "rpcPing").text !== "Unreachable"
                    && findChild(behind, "rpcPing").text !== "Unreachable"
        }, 30000, "both nodes answered")
        var level = rpcRow(networkCheck.levelUrl())
        var behind = rpcRow(networkCheck.behindUrl())
        var closed = rpcRow(networkCheck.closedUrl())
        verify(closed !== null)
        verify(Qt.colorEqual(findChild(level, "statusIcon").color, Colors.green))
        verify(Qt.colorEqual(findChild(behind, "statusIcon").color, Colors.yellow))
        verify(Qt.colorEqual(findChild(closed, "statusIcon").color, Colors.red))
        compare(findChild(closed, "rpcPing").text, "Unreachable")
        verify(/^[0-9]+ ms$/.test(findChild(level, "rpcPing").text), findChild(level, "rpcPing").text)
        // Ranked: level, behind, unreachable.
        compare(f("rpcList").get(0).urlForRPC, networkCheck.levelUrl())
        compare(f("rpcList").get(2).urlForRPC, networkCheck.closedUrl())

        var tip = findChild(behind, "behindTooltip")
        mouseMove(behind, 100, 13)
        tryCompare(tip, "visible", true, 3000)
        compare(tip.context, "RPC blockheight not up to date.")
        mouseMove(level, 100, 13)
        tryCompare(tip, "visible", false, 3000)
        compare(findChild(level, "behindTooltip").visible, false)

        f("rpcUrlField").showBadInput("old error")
        mouseClick(behind, 100, 13)
        tryCompare(menu, "visible", false, 3000)
        compare(f("rpcUrlField").value, networkCheck.behindUrl())
        compare(NT.bad(f("rpcUrlField")), "")
        compare(f("saveToken").btnDisabled, false)
    }

    // A burst of chain-list changes rebuilds the endpoint list once, 200 ms after its last change.
    function test_6_oneRebuildPerBurst() {
        NT.addNew(testCase, p)
        openPicker()
        pick("Local chain")
        tryCompare(f("rpcList"), "count", 3, 3000)
        // The first probes answered (the list rebuilt after them), then no more probes.
        tryVerify(function() {
            var answered = 0
            for (var i = 0; i < f("rpcList").count; ++i)
                answered += f("rpcList").get(i).latency >= 0 ? 1 : 0
            return answered === 2
        }, 30000)
        KtChainList.autoRefreshRpcInfo(1337, false)
        wait(400)
        rebuilds.target = f("rpcList")
        rebuilds.clear()
        var row = KtChainList.index(0, 0)
        for (var i = 0; i < 5; ++i) {
            KtChainList.dataChanged(row, row, [])
            wait(50)
        }
        compare(rebuilds.count, 0)
        tryCompare(rebuilds, "count", 1, 3000)
        wait(400)
        compare(rebuilds.count, 1)
        compare(f("rpcList").count, 3)
    }

    function test_7_pictures_data() { return [ { tag: "light", theme: "light" }, { tag: "dark", theme: "dark" } ] }

    function test_7_pictures(data) {
        NT.addNew(testCase, p)
        openPicker()
        f("testNetCheckBox").checked = true
        tryCompare(f("evmList"), "count", 5, 3000)
        var mark = findChild(chainRow("Old chain"), "partialMark")
        mouseMove(mark, mark.width / 2, mark.height / 2)
        NT.shot(testCase, screens, "picker", data.theme)
        pick("Local chain")
        tryCompare(f("evmRPCList"), "visible", true, 3000)
        tryVerify(function() {
            var b = rpcRow(networkCheck.behindUrl())
            return b !== null && findChild(b, "rpcPing").text !== "Unreachable"
        }, 30000)
        var behind = rpcRow(networkCheck.behindUrl())
        mouseMove(behind, 300, 13)
        tryCompare(findChild(behind, "behindTooltip"), "visible", true, 3000)
        NT.shot(testCase, screens, "rpc-menu", data.theme)
    }
}
