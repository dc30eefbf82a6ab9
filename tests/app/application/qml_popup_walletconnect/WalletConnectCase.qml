import QtQuick
import QtTest
import com.halvern.kettara

// The shared frame of the dialog's test files: the window's popups (the dialog, the alert, the
// confirmation, the password prompt and a stand-in of the send dialog that records its request),
// the emulator's wallets (an Ethereum wallet of a known key and a Bitcoin one) on the unlocked
// device, the WalletConnect settings on the local relay and a verify service that is not there,
// and the web application's side: a session settled through the dialog, its requests and answers.
TestCase {
    id: testCase
    width: 1000
    height: 860
    visible: true
    when: windowShown

    readonly property string etherKey: "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318"
    readonly property string bitcoinKey: "1111111111111111111111111111111111111111111111111111111111111111"
    property string etherAddress: ""
    property string bitcoinAddress: ""
    property string savedTheme: ""
    property alias dialog: dialogItem
    property alias sendStandIn: sendItem
    property alias alertPopup: alertItem
    property alias confirmPopup: confirmItem
    property alias prompt: promptItem
    property var trays: []

    Item {
        id: fakeRoot
        width: testCase.width
        height: testCase.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Colors.bg }
        }
    }

    PopupWalletConnect2 { id: dialogItem }
    PopupAlertGeneric { id: alertItem }
    PopupConfirmGeneric { id: confirmItem }
    PopupSendPasswordPrompt { id: promptItem }
    PopupPlaceholder { id: sendItem; registryId: "send2" }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: stateSpy; target: KtWalletConnect; signalName: "connectionStateChanged" }
    property alias states: stateSpy

    Connections {
        target: Globals
        function onShowTrayMessage(title, message) { testCase.trays.push(title) }
    }

    // The run shares one emulator: the first file adds the wallets, the later ones find them there.
    function setUpDevice() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        emulator.run("wallet Ethereum " + etherKey)
        emulator.run("wallet BitCoin1 " + bitcoinKey)
        unlockDevice()
        etherAddress = Globals.findWalletByType(KtInfo.WT_ethereum)[0]
        bitcoinAddress = Globals.findWalletByType(KtInfo.WT_bitCoin)[0]
        useRelay(wcPeers.relayUrl())
        KtSettings.writeSetting("programSettings.walletConnect.verifyUrl", "https://127.0.0.1:9")
    }

    // The plugged device unlocked with its PIN and its wallets listed.
    function unlockDevice() {
        tryVerify(function () { return KtDevices.rowCount() === 1 }, 20000)
        var id = KtDevices.dataFromRow(0, "id")
        compare(emulator.run("pin 1234"), "ok")
        pinSpy.clear()
        KtDevices.enterGlobalPin(id, "1234")
        tryCompare(pinSpy, "count", 1, 20000)
        Globals.selectedDevice = id
        tryVerify(function () {
            return Globals.findWalletByType(KtInfo.WT_ethereum) !== -1 && Globals.findWalletByType(KtInfo.WT_bitCoin) !== -1
        }, 20000)
    }

    function useRelay(address) {
        KtSettings.writeSetting("programSettings.walletConnect.relayUrl", address)
    }

    // The end of a file: every popup down and a frame drawn, so no window picture a popup asked
    // for is still under way when the window goes.
    function restoreTheme() {
        reset()
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        verify(quickFrames.next(testCase))
        wait(300)
    }

    // Every popup down, the session ended and the dialog back in its first state.
    function reset() {
        KtWalletConnect.endSession()
        tryVerify(function() { return KtWalletConnect.connectionState === KtInfo.WC_Disconnected }, 10000)
        var popups = [dialogItem, alertItem, confirmItem, promptItem, sendItem]
        for (var i = 0; i < popups.length; ++i) {
            popups[i].forceVisible = true
            if (popups[i].state === "Shown") {
                popups[i].closable = true
                popups[i].hide(undefined, true)
            } else if (popups[i].visible) {
                // Hidden while it could not go (the dialog behind the send dialog).
                popups[i].visible = false
            }
        }
        tryVerify(function() {
            for (var j = 0; j < popups.length; ++j) {
                if (popups[j].visible)
                    return false
            }
            return true
        }, 5000)
        KtWalletConnect.connectionStateChanged(KtInfo.WC_Disconnected)
        Globals.popupQueue = []
        Globals.popupActive = false
        Globals.wcURL = "not set yet"
        dialogItem.globalError = ""
        dialogItem.query = ({})
        findChild(dialogItem, "connectButton").faze = ""
        KtApplication.clipboard = ""
        useRelay(wcPeers.relayUrl())
        trays = []
        stateSpy.clear()
        mouseMove(testCase, 5, 5)
    }

    function settled(popup) {
        tryVerify(function() { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 10000)
    }

    function openDialog(query) {
        Globals.popupGeneric("walletConnect", {
            "closable": true,
            "query": query === undefined ? { "info": "", "id": "WC" } : query,
            "contextualHelpUrl": Globals.webHost + "/ktapplink/walletconnect.html"
        })
        settled(dialogItem)
    }

    function field() { return findChild(dialogItem, "walletconnectInput") }
    function button(name) { return findChild(dialogItem, name) }

    // A version-2 link over the relay of the settings; a fresh topic each time.
    property int linkSerial: 0
    function v2Link() {
        ++linkSerial
        var hex = ("0000000" + linkSerial.toString(16)).slice(-8)
        var topic = ""
        for (var i = 0; i < 8; ++i)
            topic += hex
        return "wc:" + topic + "@2?relay-protocol=irn&symKey=" + "7f6e5d4c3b2a1908".repeat(4)
    }

    // A version-1 link to a bridge on a closed loopback port.
    function v1Link() {
        ++linkSerial
        return "wc:" + String(linkSerial) + "-4f1c-4a8e-9b1d-7c2e3f4a5b6c@1?bridge=https%3A%2F%2F127.0.0.1%3A9&key="
               + "a1b2c3d4e5f60718".repeat(4)
    }

    // The session of the last settle(): what the dApp reported.
    property var session: null

    function account() { return "0x" + etherAddress.replace(/^0x/, "").toLowerCase() }

    function walletSwitch(address) {
        var row = findChild(dialog, "walletRow_" + address)
        return row === null ? null : findChild(row, "walletSwitch")
    }

    function dapp(command, ms) {
        var answer = wcPeers.answer(wcPeers.send(JSON.stringify(command)), ms === undefined ? 60000 : ms)
        verify(answer !== "", "no answer to " + command.cmd)
        return JSON.parse(answer)
    }

    // The dApp pairs through the link field; the user permits the Ethereum wallet.
    function settle() {
        openDialog()
        var uri = dapp({ "cmd": "connect", "name": "Road dApp", "url": "https://road.example",
                         "optionalNamespaces": { "eip155": { "chains": ["eip155:1"],
                             "methods": ["personal_sign", "eth_signTypedData_v4", "eth_sendTransaction", "eth_signTransaction"],
                             "events": ["accountsChanged"] } } }).uri
        verify(uri.indexOf("wc:") === 0, uri)
        field().value = uri
        tryCompare(dialog, "connectionStatus", "Approving", 30000)
        compare(dialog.wc_name, "Road dApp")
        compare(dialog.providerURL, "https://road.example")
        // The verify service is not there: the check ends in a network error, not a warning.
        tryCompare(dialog, "siteStatusEnum", KtInfo.WCSS_NetworkError, 30000)
        tryVerify(function() { return walletSwitch(etherAddress) !== null }, 10000)
        walletSwitch(etherAddress).checked = true
        button("connectButton").clicked()
        var approved = wcPeers.event("approved", 60000)
        verify(approved !== "", "no settlement")
        session = JSON.parse(approved)
        compare(session.namespaces.eip155.accounts.map(function(a) { return a.toLowerCase() }), ["eip155:1:" + account()])
        tryCompare(dialog, "connectionStatus", "Connected", 30000)
        verify(Globals.wcConnected)
        settled(dialog)
        trays = []
    }

    function request(method, params) {
        return wcPeers.send(JSON.stringify({ "cmd": "request", "chainId": "eip155:1", "method": method, "params": params }))
    }

    function answerOf(tag, ms) {
        var text = wcPeers.answer(tag, ms === undefined ? 60000 : ms)
        verify(text !== "", "no answer")
        return JSON.parse(text)
    }

    function deviceAlertUp() {
        tryVerify(function() { return dialog.unclosablePopup !== null && alertPopup.state === "Shown" }, 20000)
        compare(alertPopup.titleText, "DEVICE ACTION REQUIRED")
        compare(alertPopup.closable, false)
        compare(emulator.run("wait 1 30000"), "ok")
    }

    function shot(name) {
        verify(quickFrames.next(testCase))
        wait(300)
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath(name + "-" + KtThemes.selectedKey()))
        return image
    }
}
