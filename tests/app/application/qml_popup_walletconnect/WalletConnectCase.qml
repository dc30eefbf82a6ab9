import QtQuick
import QtTest
import com.halvern.kettara

// The shared frame of the dialog's test files: the window's popups (the dialog, the alert, the
// confirmation, the password prompt and a stand-in of the send dialog that records its request),
// the emulator's wallets (an Ethereum wallet of a known key and a Bitcoin one) on the unlocked
// device, and the WalletConnect settings on the local relay and a verify service that is not there.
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

    function setUpDevice() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        if (KtDevices.rowCount() === 0 || etherAddress === "") {
            var ether = emulator.run("wallet Ethereum " + etherKey)
            var bitcoin = emulator.run("wallet BitCoin1 " + bitcoinKey)
            verify(ether.indexOf("error") !== 0, ether)
            verify(bitcoin.indexOf("error") !== 0, bitcoin)
            tryVerify(function () { return KtDevices.rowCount() === 1 }, 20000)
            var id = KtDevices.dataFromRow(0, "id")
            compare(emulator.run("pin 1234"), "ok")
            KtDevices.enterGlobalPin(id, "1234")
            tryCompare(pinSpy, "count", 1, 20000)
            Globals.selectedDevice = id
            tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, ether) >= 0 }, 20000)
            tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoin) >= 0 }, 20000)
            etherAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, ether), "publicAddress")
            bitcoinAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoin), "publicAddress")
        }
        useRelay(wcPeers.relayUrl())
        KtSettings.writeSetting("programSettings.walletConnect.verifyUrl", "https://127.0.0.1:9")
    }

    function useRelay(address) {
        KtSettings.writeSetting("programSettings.walletConnect.relayUrl", address)
    }

    function restoreTheme() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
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

    function shot(name) {
        waitForRendering(testCase)
        wait(300)
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath(name + "-" + KtThemes.selectedKey()))
        return image
    }
}
