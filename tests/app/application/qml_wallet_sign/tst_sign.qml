import QtQuick
import QtTest
import com.halvern.kettara

// The message-signing popup over the device emulator: the hex check, the signature kinds offered per
// chain with the library's address forms, and the whole road the wallet menu opens it for (the
// popup, the password prompt, the unclosable device alert, the device's confirmation and the result
// popup): text and hex give one signature that ethers recovers to the wallet, EIP-712 is recovered
// from its digest, the Bitcoin request carries its kind and the message's bytes, a refusal on the
// device ends in an alert. Screenshots in both themes.
TestCase {
    id: mainWindow
    name: "SignMessage"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    readonly property string etherKey: "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318"
    readonly property string bitcoinKey: "1111111111111111111111111111111111111111111111111111111111111111"
    property string etherAddress: ""
    property string bitcoinAddress: ""
    property string savedTheme: ""

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Colors.bg }
        }
    }

    PopupSignMessage { id: signPopup }
    PopupPasswordGeneric { id: prompt }
    PopupAlertGeneric { id: alert }
    PopupSignMessageResult { id: resultPopup }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: signedSpy; target: KtWallets; signalName: "dataSigned" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        var ether = emulator.run("wallet Ethereum " + etherKey)
        var bitcoin = emulator.run("wallet BitCoin1 " + bitcoinKey)
        verify(ether.indexOf("error") !== 0, ether)
        verify(bitcoin.indexOf("error") !== 0, bitcoin)
        tryVerify(function () { return KtDevices.rowCount() === 1 }, 20000)
        var id = KtDevices.dataFromRow(0, "id")
        compare(emulator.run("pin 1234"), "ok")
        pinSpy.clear()
        KtDevices.enterGlobalPin(id, "1234")
        tryCompare(pinSpy, "count", 1, 20000)
        compare(pinSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        Globals.selectedDevice = id
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, ether) >= 0 }, 20000)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoin) >= 0 }, 20000)
        etherAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, ether), "publicAddress")
        bitcoinAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoin), "publicAddress")
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        Globals.selectedWalletType = KtInfo.WT_ethereum
        KtApplication.clipboard = ""
        signedSpy.clear()
    }

    function cleanup() {
        if (Handlers.unclosableSetDataPopup) {
            emulator.run("refuse 9E01")
            tryVerify(function () { return Handlers.unclosableSetDataPopup === null }, 20000)
        }
        var popups = [signPopup, prompt, alert, resultPopup]
        for (var i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(undefined, true)
        }
        tryVerify(function () { return !signPopup.visible && !prompt.visible && !alert.visible && !resultPopup.visible }, 5000)
        Globals.popupQueue = []
        Globals.popupActive = false
        Handlers.handleDataSignHere = false
    }

    function settled(popup) {
        tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 5000)
    }

    function gone(popup) {
        tryVerify(function () { return !popup.visible }, 5000)
    }

    function editor() { return findChild(signPopup, "inputArea") }
    function selector() { return findChild(signPopup, "typeSelector") }
    function signButton() { return findChild(signPopup, "signButtons").children[0] }

    function clickSign() {
        var button = signButton()
        mouseClick(button, 20, button.height / 2)
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function open(address, got) {
        Globals.popupGeneric("signMessage", {
            "queryAddress": address,
            "queryString": "Savings",
            "confirmCallback": function (x, retData, retType, isHex) { got.push([x, retData, retType, isHex]) }
        })
        settled(signPopup)
    }

    function rows() {
        var list = []
        for (var i = 0; i < signPopup.signatureTypes.count; ++i) {
            var row = signPopup.signatureTypes.get(i)
            list.push({ "name": row.name, "addr": row.addr, "type": row.type })
        }
        return list
    }

    // The wallet menu's callback: the password prompt, then the device alert and the request.
    function menuCallback(address) {
        return function (x, retData, retType, isHex) {
            Globals.popupPassword({
                "query": { "type": Globals.selectedWalletType, "address": address, "hint": "Wallet password:" },
                "bodyText": "To sign message with this wallet you will need to enter its password.",
                "titleText": "Sign message",
                "sequenced": true,
                "confirmCallback": function (password, passedQuery) {
                    Handlers.unclosableSetDataPopup = Globals.popupAlert({
                        "inverted": true, "closable": false, "titleText": "Device action required",
                        "bodyText": "Please enter the Wallet PIN on your Kettara to sign the data."
                    })
                    Handlers.handleDataSignHere = true
                    KtWallets.signData(Globals.selectedWalletType,
                                       KtApplication.stringToArray(retData, isHex ? KtInfo.TET_Hex : KtInfo.TET_Utf8),
                                       address, password, retType)
                    password = ""
                }
            })
        }
    }

    // The road up to the device's question: the popup filled and signed, the empty password given.
    function startSigning(address, message, hex, row) {
        Globals.popupGeneric("signMessage", { "queryAddress": address, "confirmCallback": menuCallback(address) })
        settled(signPopup)
        if (row !== undefined)
            selector().activated(row)
        if (hex)
            Globals.moveSliderToPosition(1, "stringInputSelector")
        compare(signPopup.isHex, hex)
        editor().text = message
        clickSign()
        settled(prompt)
        keyClick(Qt.Key_Return)
        settled(alert)
        compare(alert.titleText, "Device action required")
        verify(Handlers.handleDataSignHere)
        compare(emulator.run("wait 1 30000"), "ok")
    }

    // The device confirms; the result popup's signature.
    function confirmedSignature() {
        compare(emulator.run("confirm"), "ok")
        settled(resultPopup)
        compare(signedSpy.count, 1)
        compare(signedSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        verify(!Handlers.handleDataSignHere)
        compare(Handlers.unclosableSetDataPopup, null)
        var signature = resultPopup.query.signature
        resultPopup.hide(undefined, true)
        gone(resultPopup)
        signedSpy.clear()
        return signature
    }

    function test_isValidHex_data() {
        return [
            { tag: "digits", input: "48656c6c6f", valid: true },
            { tag: "pairs with spaces", input: "48 65 6c 6c 6f", valid: true },
            { tag: "mixed case", input: "4F6a", valid: true },
            { tag: "lower-case prefix", input: "0x48656c6c6f", valid: true },
            { tag: "spaces around", input: "  0x48 65\n", valid: true },
            { tag: "upper-case prefix", input: "0X48656c6c6f", valid: false },
            { tag: "three digits", input: "486", valid: false },
            { tag: "pair and a digit", input: "48 6", valid: false },
            { tag: "split pair", input: "4 86c", valid: false },
            { tag: "bare prefix", input: "0x", valid: false },
            { tag: "g", input: "4g", valid: false },
            { tag: "empty", input: "", valid: false },
            { tag: "blanks", input: "   ", valid: false },
            { tag: "null", input: null, valid: false },
            { tag: "undefined", input: undefined, valid: false },
        ]
    }

    function test_isValidHex(data) {
        compare(signPopup.isValidHex(data.input), data.valid)
    }

    // The kinds per chain, in order, with the library's address forms for the Bitcoin family.
    function test_typeRows() {
        var got = []
        Globals.selectedWalletType = KtInfo.WT_bitCoin
        open(bitcoinAddress, got)
        var bitcoin = rows()
        compare(bitcoin.length, 3)
        compare([bitcoin[0].name, bitcoin[1].name, bitcoin[2].name],
                ["Legacy (P2PKH)", "Compatibility Segwit (P2SH/P2WPKH)", "Native Segwit Pubkey Hash (P2WPKH)"])
        compare([bitcoin[0].type, bitcoin[1].type, bitcoin[2].type],
                [KtInfo.SDT_BtcPKH, KtInfo.SDT_BtcPSH, KtInfo.SDT_BtcWPKH])
        var forms = [KtInfo.AT_PKH, KtInfo.AT_PSH, KtInfo.AT_P2WPKH]
        var starts = ["1", "3", "bc1"]
        for (var i = 0; i < 3; ++i) {
            compare(bitcoin[i].addr, KtWallets.addressToType(KtInfo.WT_bitCoin, bitcoinAddress, forms[i]))
            compare(bitcoin[i].addr.indexOf(starts[i]), 0, bitcoin[i].addr)
        }
        compare(signPopup.sigType, String(KtInfo.SDT_BtcPKH))
        verify(selector().visible)
        compare(selector().displayText, "Legacy (P2PKH)")
        compare(findChild(signPopup, "typeSelector").showString2, "addr")
        signPopup.hide(undefined, true)
        gone(signPopup)

        Globals.selectedWalletType = KtInfo.WT_cardano
        open("addr1qxcardano", got)
        var cardano = rows()
        compare([cardano[0].name, cardano[1].name], ["Cardano Shelly", "Cardano Staking"])
        compare([cardano[0].type, cardano[1].type], [KtInfo.SDT_CardanoShelley, KtInfo.SDT_CardanoStaking])
        signPopup.hide(undefined, true)
        gone(signPopup)

        Globals.selectedWalletType = KtInfo.WT_ethereum
        open(etherAddress, got)
        compare(rows(), [{ "name": "Default", "addr": "", "type": KtInfo.SDT_Default },
                         { "name": "EIP712", "addr": "", "type": KtInfo.SDT_Eip712 }])
        compare(findChild(signPopup, "typeSelector").showString2, "")
        // A row chosen sets the kind.
        selector().activated(1)
        compare(signPopup.sigType, String(KtInfo.SDT_Eip712))
        signPopup.hide(undefined, true)
        gone(signPopup)

        // Solana: no choice, and the default kind even after another chain chose another.
        Globals.selectedWalletType = KtInfo.WT_solana
        open("So1anaAddress", got)
        compare(rows(), [{ "name": "Default", "addr": "", "type": KtInfo.SDT_Default }])
        verify(!selector().visible)
        compare(signPopup.sigType, String(KtInfo.SDT_Default))
        clickSign()
        gone(signPopup)
        compare(got.length, 1)
        compare(got[0], ["", "", String(KtInfo.SDT_Default), false])
    }

    // Addresses in the drop-down: longer than 64 characters shortened in the middle to 32 and 32.
    function test_addressShortened() {
        var seventy = "a".repeat(30) + "MIDDLE0123" + "z".repeat(30)
        compare(seventy.length, 70)
        var decorate = selector().decoratedString2
        compare(decorate(seventy), "a".repeat(30) + "MI" + "..." + "23" + "z".repeat(30))
        var sixtyFour = "b".repeat(64)
        compare(decorate(sixtyFour), sixtyFour)
    }

    // What the callback gets: the text as typed in text mode (spaces and the empty text included),
    // hex without its prefix; a refused hex text disables Sign until the text or the mode changes.
    function test_callbackValues() {
        var got = []
        open(etherAddress, got)
        typeText(" Hi there ")
        keyClick(Qt.Key_Return)
        typeText("x")
        compare(signPopup.state, "Shown")
        compare(editor().text, " Hi there \nx")
        clickSign()
        gone(signPopup)
        compare(got, [["", " Hi there \nx", String(KtInfo.SDT_Default), false]])

        open(etherAddress, got)
        compare(editor().text, "")
        compare(signPopup.isHex, false)
        Globals.moveSliderToPosition(1, "stringInputSelector")
        verify(signPopup.isHex)
        typeText("0X48")
        clickSign()
        verify(findChild(signPopup, "signButtons").btnDisabled)
        compare(signPopup.state, "Shown")
        typeText("6")
        verify(!findChild(signPopup, "signButtons").btnDisabled)
        clickSign()
        verify(findChild(signPopup, "signButtons").btnDisabled)
        Globals.moveSliderToPosition(0, "stringInputSelector")
        verify(!findChild(signPopup, "signButtons").btnDisabled)
        Globals.moveSliderToPosition(1, "stringInputSelector")
        editor().text = " 0x48 65"
        clickSign()
        gone(signPopup)
        compare(got[1], ["", "48 65", String(KtInfo.SDT_Default), true])

        // Cancel and Escape ask nothing.
        open(etherAddress, got)
        keyClick(Qt.Key_Escape)
        gone(signPopup)
        compare(got.length, 2)
    }

    // The paste icon shows while the clipboard holds text and the editor is empty.
    function test_pasteIcon() {
        var got = []
        KtApplication.clipboard = "pasted text"
        open(etherAddress, got)
        var icon = findChild(signPopup, "pasteIcon")
        verify(icon.visible)
        mouseClick(icon, icon.width / 2, icon.height / 2)
        compare(editor().text, "pasted text")
        verify(!icon.visible)
        editor().text = ""
        verify(icon.visible)
        KtApplication.clipboard = ""
        tryVerify(function () { return !icon.visible }, 3000)
    }

    // Text "Hello" and the same bytes in hex sign alike; ethers recovers the wallet from it.
    function test_evmTextAndHexOnTheDevice() {
        startSigning(etherAddress, "Hello", false)
        compare(emulator.run("lastsigning"), "SDTDefau 48656c6c6f")
        var fromText = confirmedSignature()
        startSigning(etherAddress, "0x48656c6c6f", true)
        compare(emulator.run("lastsigning"), "SDTDefau 48656c6c6f")
        var fromHex = confirmedSignature()
        verify(/^[0-9a-f]{130}$/.test(fromText), fromText)
        compare(fromHex, fromText)
        var recovered = ktTest.runOracle("evm.js", ["verify 48656c6c6f " + fromText])
        compare(recovered.length, 1)
        compare(recovered[0].toLowerCase(), etherAddress.toLowerCase().replace(/^0x/, ""))
    }

    function test_eip712OnTheDevice() {
        var data = "aa".repeat(32) + "0123456789abcdef".repeat(4)
        startSigning(etherAddress, data, true, 1)
        compare(emulator.run("lastsigning"), "SDTEi712 " + data)
        var signature = confirmedSignature()
        var recovered = ktTest.runOracle("evm.js", ["recover712 " + data + " " + signature])
        compare(recovered.length, 1)
        compare(recovered[0].toLowerCase(), etherAddress.toLowerCase().replace(/^0x/, ""))
    }

    // Bitcoin: the legacy kind and the UTF-8 bytes reach the device; the result is Base64.
    function test_bitcoinOnTheDevice() {
        Globals.selectedWalletType = KtInfo.WT_bitCoin
        startSigning(bitcoinAddress, "Grüße", false)
        compare(emulator.run("lastsigning"), "SDTBTPKH 4772c3bcc39f65")
        var signature = confirmedSignature()
        verify(/^[A-Za-z0-9+\/]+={0,2}$/.test(signature), signature)
        compare(KtApplication.arrayToString(KtApplication.stringToArray(signature, KtInfo.TET_Base64), KtInfo.TET_Hex).length, 130)
    }

    // A refusal on the device: the device alert goes, "ERROR" comes, no result popup.
    function test_refusedOnTheDevice() {
        startSigning(etherAddress, "Hello", false)
        compare(emulator.run("refuse 9E01"), "ok")
        tryVerify(function () { return alert.state === "Shown" && alert.titleText === "ERROR" }, 20000)
        compare(alert.bodyText, "You cancelled the action on your device.")
        compare(signedSpy.count, 1)
        compare(signedSpy.signalArguments[0][0], KtInfo.EC_USER_CANCELLED_AUTH)
        verify(!Handlers.handleDataSignHere)
        compare(Handlers.unclosableSetDataPopup, null)
        wait(400)
        compare(resultPopup.state, "Hidden")
        verify(!resultPopup.visible)
    }

    function shot(name) {
        verify(quickFrames.next(mainWindow))
        wait(300)
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath(name))
        return image
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        mouseMove(mainWindow, 5, 5)
        var got = []
        // Bitcoin: the drop-down open with the address forms.
        Globals.selectedWalletType = KtInfo.WT_bitCoin
        open(bitcoinAddress, got)
        typeText("Hello from Kettara")
        selector().popup.open()
        tryVerify(function () { return selector().popup.opened }, 3000)
        var image = shot("sign-bitcoin-rows-" + data.tag)
        var card = signPopup.contentRect
        compare(card.width, 700)
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        var box = findChild(signPopup, "messageScroller").parent
        compare(box.height, 270)
        selector().popup.close()
        tryVerify(function () { return !selector().popup.visible }, 3000)
        selector().activated(2)
        shot("sign-bitcoin-text-" + data.tag)
        compare(selector().displayText, "Native Segwit Pubkey Hash (P2WPKH)")
        signPopup.hide(undefined, true)
        gone(signPopup)

        // EVM: the signature kinds open.
        Globals.selectedWalletType = KtInfo.WT_ethereum
        open(etherAddress, got)
        selector().popup.open()
        tryVerify(function () { return selector().popup.opened }, 3000)
        shot("sign-evm-rows-" + data.tag)
        selector().popup.close()
        tryVerify(function () { return !selector().popup.visible }, 3000)

        // The hex refusal, its tooltip under the pointer.
        Globals.moveSliderToPosition(1, "stringInputSelector")
        editor().text = "0x48 65 6"
        clickSign()
        verify(findChild(signPopup, "signButtons").btnDisabled)
        mouseMove(signButton(), 30, signButton().height / 2)
        shot("sign-hex-refused-" + data.tag)
        // The footer lies inside the card.
        var footer = findChild(signPopup, "signButtons").mapToItem(mainWindow, 0, 0)
        verify(footer.y + findChild(signPopup, "signButtons").height < card.y + card.height)
    }
}
