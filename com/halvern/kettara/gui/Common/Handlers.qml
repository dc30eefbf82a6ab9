import QtQuick
import com.halvern.kettara

// The password handling the screens share: the remembered-password store as the windows see it
// (status queries, fetches and stores, each answer relayed with the name of the window that asked),
// the slots in which a screen keeps the unclosable alert shown while the device waits for the user,
// the result of a message signing started from the wallet menu, and the "verify wallet" flow.
//
// A status query describes the last query (window, device, wallet type, address) and the next
// availability answer continues it. A fetch or a store keeps its own window and wallet until the
// store answers it: its answer names that window, whatever was asked since, and an answer that
// matches no request still waiting is dropped.
Item {
    id: handlers

    property var unclosableSetDataPopup: null
    property var internalUnclosablePopup: null
    property var unclosablePopup: null
    property bool bioPassAvailable: false
    property bool availabilityBio: false
    property string sourceWindow: ""
    property int device: 0
    property int wt: KtInfo.WT_bitCoin
    property var addr
    property bool handleDataSignHere: false

    // The store's last availability answer.
    property int _availability: KtInfo.BA_Unavailable
    // Fetches and stores waiting for their answers, oldest first: {kind, window, device, wt, addr}.
    property var _pendingRequests: []
    // The number of the request being handed to the store (an answer given during that call is
    // its own; 0: none), and the number of the last request made.
    property int _calling: 0
    property int _lastRequest: 0

    signal disableBio()
    signal bioPassIsAvailable(string window, bool a)
    signal bioQueryComplete(string window, int walletType, string walletAddress, string pass)
    signal bioQueryFailed(string window, string errCode, int walletType, string walletAddress)
    signal bioPassStored(string window, string walletType, string walletAddress)
    signal showReceiveWindow()

    function storeMode() {
        return Number(AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0))
    }

    // Starts a status query for a window's wallet (the global password: WT_bitCoin, no address).
    function biometryStatus(fromWindow, forDevice, forWT, forAddr) {
        bioPassAvailable = false
        sourceWindow = fromWindow
        device = forDevice
        wt = forWT
        addr = forAddr
        if (storeMode() !== 0) {
            KtPassMan.biometricsAvailability()
            return
        }
        availabilityBio = false
        disableBio()
    }

    // The second half of a status query, run on every availability answer.
    function proccessBiomery() {
        if (storeMode() === 0) {
            availabilityBio = false
            return
        }
        if (sourceWindow === "")
            return
        if (_availability !== KtInfo.BA_Available) {
            availabilityBio = false
            return
        }
        availabilityBio = true
        if (KtPassMan.isPassAvailable(device, wt, addressText(addr))) {
            bioPassAvailable = true
            bioPassIsAvailable(sourceWindow, true)
        } else {
            bioPassAvailable = false
            bioPassIsAvailable(sourceWindow, false)
        }
    }

    // Asks the store for the password remembered for the wallet; the answer names the window.
    function getPass(window, device, wt, addr) {
        sourceWindow = window
        var request = { "kind": "fetch", "window": window, "device": device, "wt": wt, "addr": addressText(addr) }
        _hand(request, function () { KtPassMan.requestPassword(device, wt, addressText(addr)) })
    }

    // Has the store remember the password for the wallet; the answer names the current window.
    function biometrySavePassword(device, wt, addr, pass, presist) {
        var request = { "kind": "store", "window": sourceWindow, "device": device, "wt": wt, "addr": addressText(addr) }
        _hand(request, function () { KtPassMan.storePassword(device, wt, addressText(addr), pass, presist) })
    }

    function _hand(request, call) {
        var pending = _pendingRequests.slice()
        request.number = ++_lastRequest
        pending.push(request)
        _pendingRequests = pending
        _calling = request.number
        try {
            call()
        } finally {
            _calling = 0
        }
    }

    function addressText(address) {
        return address === undefined || address === null ? "" : String(address)
    }

    // Takes the request an answer of these kinds belongs to: the one being handed over, else the
    // oldest waiting one of the same wallet; null when none.
    function _takeRequest(kinds, walletType, address) {
        var matches = function (request) {
            return kinds.indexOf(request.kind) >= 0 && Number(request.wt) === Number(walletType)
                    && request.addr === addressText(address)
        }
        var found = -1
        for (var i = 0; i < _pendingRequests.length; ++i) {
            if (_pendingRequests[i].number === _calling && matches(_pendingRequests[i])) {
                found = i
                break
            }
        }
        if (found < 0) {
            for (var j = 0; j < _pendingRequests.length; ++j) {
                if (_pendingRequests[j].number !== _calling && matches(_pendingRequests[j])) {
                    found = j
                    break
                }
            }
        }
        if (found < 0)
            return null
        var pending = _pendingRequests.slice()
        var request = pending.splice(found, 1)[0]
        _pendingRequests = pending
        return request
    }

    // The verify-wallet flow: the wallet password, then the wallet PIN on the device.
    function verifyPassword(address, fromWindow) {
        if (fromWindow === undefined)
            fromWindow = ""
        Globals.popupPassword({
            "query": { "type": Globals.selectedWalletType, "address": address, "hint": qsTr("Wallet password") },
            "bodyText": qsTr("Enter the password to verify that the wallet password and pin are correct."),
            "titleText": qsTr("Verify wallet"),
            "sequenced": false,
            "confirmCallback": function (password) {
                handlers.unclosableSetDataPopup = Globals.popupAlert({
                    "inverted": true,
                    "closable": false,
                    "titleText": qsTr("Device action required"),
                    "bodyText": qsTr("Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.")
                })
                if (typeof KtWallets.checkWalletPassword === "function")
                    KtWallets.checkWalletPassword(Globals.selectedWalletType, address, password)
                else
                    console.warn("The wallet list cannot check wallet passwords yet")
                KtApplication.wipe(password)
                password = null
            },
            "closeCallback": function () {
                if (fromWindow === "receiveWindow")
                    handlers.showReceiveWindow()
            }
        })
    }

    function findMatchingAddress(allAddresses, type) {
        if (!allAddresses)
            return undefined
        for (var i = 0; i < allAddresses.length; ++i) {
            if (allAddresses[i].type == type)
                return allAddresses[i].address
        }
        return undefined
    }

    Connections {
        target: KtPassMan
        function onPassAvailable(walletType, walletAddress, password) {
            var request = handlers._takeRequest(["fetch"], walletType, walletAddress)
            if (request)
                handlers.bioQueryComplete(request.window, walletType, walletAddress, password)
        }
        function onPassCancelled(errorCode, walletType, walletAddress) {
            var request = handlers._takeRequest(["fetch", "store"], walletType, walletAddress)
            if (request)
                handlers.bioQueryFailed(request.window, String(errorCode), walletType, walletAddress)
        }
        function onPassStored(walletType, walletAddress) {
            var request = handlers._takeRequest(["store"], walletType, walletAddress)
            if (request)
                handlers.bioPassStored(request.window, String(walletType), walletAddress)
        }
        function onBioAvailability(availability) {
            handlers.bioPassAvailable = false
            handlers._availability = availability
            handlers.availabilityBio = availability === KtInfo.BA_Available
            handlers.proccessBiomery()
        }
    }

    // The result of a message signing started from the wallet menu.
    Connections {
        target: KtWallets
        enabled: handlers.handleDataSignHere
        function onDataSigned(err, device, walletType, signedData, pubKey, sourcePublicID, dataType) {
            var encoding = Globals.isSolana || Globals.isBitcoin ? KtInfo.TET_Base64 : KtInfo.TET_Hex
            var signature = KtApplication.arrayToString(signedData, encoding)
            var publicKey = Globals.isCardano ? KtApplication.arrayToString(pubKey, KtInfo.TET_Hex) : undefined
            var report = function () {
                if (err !== KtInfo.EC_NO_ERROR) {
                    Globals.popupAlert({ "titleText": qsTr("ERROR"), "bodyText": Globals.parseError(err, "onDataSign") })
                    return
                }
                Globals.popupGeneric("signMessageResult", { "query": { "pubKey": publicKey, "signature": signature } })
            }
            var held = handlers.unclosableSetDataPopup
            if (held && typeof held.hide === "function")
                held.hide(report, true)
            else
                report()
            handlers.unclosableSetDataPopup = null
            handlers.handleDataSignHere = false
        }
    }
}
