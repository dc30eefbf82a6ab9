import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The new wallet popup over the device emulator: a wallet made without a password, the description's
// limit, a bad private key refused after the debounce and at Create, a fresh key imported as an
// Ethereum wallet (its address checked with ethers), the same key again and a cancel on the device
// ending with the form back and empty, the verification loop, answers of other requests ignored, the
// password store in modes 1 and 0, a description of 32 two-byte characters as the device keeps it,
// the refusals in view-only mode and for EOS, advanced mode off, and the screenshots of the form, its
// errors, the device message and the success confirmation.
TestCase {
    id: mainWindow
    name: "NewWalletPopup"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    property int deviceId: 0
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

    // ready: the popup is up and its settle period over (its buttons answer).
    PopupNewWallet { id: newWallet; property bool ready: false; onFullyShown: ready = true; onStateChanged: ready = false }
    PopupPasswordGeneric { id: prompt; property bool ready: false; onFullyShown: ready = true; onStateChanged: ready = false }
    PopupAlertGeneric { id: alert; property bool ready: false; onFullyShown: ready = true; onStateChanged: ready = false }
    PopupConfirmGeneric { id: confirm; property bool ready: false; onFullyShown: ready = true; onStateChanged: ready = false }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: createdSpy; target: KtWallets; signalName: "walletCreated" }
    SignalSpy { id: checkedSpy; target: KtWallets; signalName: "passwordChecked" }
    SignalSpy { id: storedSpy; target: Handlers; signalName: "bioPassStored" }
    SignalSpy { id: availableSpy; target: Handlers; signalName: "bioPassIsAvailable" }
    SignalSpy { id: fetchedSpy; target: Handlers; signalName: "bioQueryComplete" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        // Creation, import and the password check wait for the user on the device.
        compare(emulator.run("ask 08 on"), "ok")
        compare(emulator.run("ask 30 on"), "ok")
        compare(emulator.run("ask 35 on"), "ok")
        tryVerify(function () { return KtDevices.rowCount() === 1 }, 20000)
        deviceId = KtDevices.dataFromRow(0, "id")
        compare(emulator.run("pin 1234"), "ok")
        pinSpy.clear()
        KtDevices.enterGlobalPin(deviceId, "1234")
        tryCompare(pinSpy, "count", 1, 20000)
        compare(pinSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        Globals.selectedDevice = deviceId
        tryVerify(function () { return Globals.findRowIndexByMatching(KtCurrencies, "type", KtInfo.WT_ethereum) !== undefined }, 20000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        AppSettings.advancedMode = false
        Globals.selectedWalletType = KtInfo.WT_bitCoin
        createdSpy.clear()
        checkedSpy.clear()
        storedSpy.clear()
        availableSpy.clear()
        fetchedSpy.clear()
    }

    function cleanup() {
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 9E01")
        var popups = [newWallet, prompt, alert, confirm]
        for (var i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(undefined, true)
        }
        tryVerify(function () { return prompt.state === "Hidden" && alert.state === "Hidden" && confirm.state === "Hidden" }, 20000)
        if (newWallet.visible) {
            newWallet.forceVisible = true
            newWallet.visible = false
        }
        wait(400)
        Globals.popupQueue = []
        Globals.popupActive = false
        Globals.popupActiveOwner = null
    }

    // ---- helpers ----

    function settled(popup) {
        UT.waitUntil(mainWindow, function () { return popup.visible && popup.state === "Shown" && popup.ready }, 20000,
                     function () { return "visible " + popup.visible + ", " + popup.state + ", active " + Globals.popupActive
                                          + ", queued " + Globals.popupQueue.length + ", force " + popup.forceVisible
                                          + ", owner " + (Globals.popupActiveOwner === popup) + "; " + formState() })
    }

    function item(name) {
        var found = findChild(newWallet, name)
        verify(found !== null, name)
        return found
    }

    // The pair of buttons of a popup (the item with a Cancel text), searched depth first.
    function buttonsOf(root) {
        for (var i = 0; i < root.children.length; ++i) {
            var child = root.children[i]
            if (child.btnCancelText !== undefined && child.popupRoot !== undefined)
                return child
            var inner = buttonsOf(child)
            if (inner)
                return inner
        }
        return null
    }
    // As a user clicks: once the button takes the click (no popup between its show and its end,
    // the button not held).
    function clickAction(root) {
        var buttons = buttonsOf(root)
        UT.waitUntil(mainWindow, function () { return Globals.allowAnyKtButtons && !buttons.btnDisabled }, 20000,
                     function () { return "the action button takes no click: " + formState() })
        var button = buttons.children[0]
        mouseClick(button, 20, button.height / 2)
    }
    // What the form and the popups around it show, for a failed wait's message.
    function formState() {
        var create = findChild(newWallet, "addNewKettara")
        return "form " + newWallet.state + (newWallet.ready ? " ready" : "") + ", buttons " + Globals.allowAnyKtButtons
               + ", create " + (create ? (create.btnDisabled ? "held" : "free") + (create.listenActive ? ", listening" : "") : "-")
               + ", alert " + alert.state + " '" + alert.titleText + "', confirm " + confirm.state + " '" + confirm.titleText
               + "', created " + createdSpy.count + ", up: " + UT.shownPopups()
    }
    function clickCancel(root) {
        var button = buttonsOf(root).children[1]
        mouseClick(button, button.width - 20, button.height / 2)
    }

    function openForm(walletType, extra) {
        var config = { "query": { "walletType": walletType }, "contextualHelpUrl": Globals.webHost + "/ktapplink/passwordlength.html" }
        for (var key in extra)
            config[key] = extra[key]
        Globals.popupNewWallet(false, false, config)
        settled(newWallet)
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }
    // The keys go to the field once it has the focus; what it holds afterwards is checked (up to its
    // length limit), so that keys lost or taken by another field fail here rather than at a later step.
    function typeInto(name, text) {
        var field = item(name)
        var expected = String(field.value) + text
        field.forceFocus()
        typeText(text)
        if (field.maxLength > 0)
            expected = expected.substring(0, field.maxLength)
        compare(String(field.value), expected, name + " typed into")
    }

    // Advanced mode on, the drawer opened and "Import wallet" switched on.
    function switchImportOn() {
        AppSettings.advancedMode = true
        mouseClick(item("advancedOptions"), 10, 5)
        tryVerify(function () { return item("advancedDrawer").deployed }, 5000)
        var box = item("manualMode")
        tryVerify(function () { return box.enabled }, 5000)
        mouseClick(box, 10, box.height / 2)
        tryVerify(function () { return newWallet.privateKeyImport && item("privateKeyField").visible }, 5000)
    }

    // The device message of a creation is up and the device waits for the user.
    function deviceWaits(body) {
        UT.waitUntil(mainWindow, function () { return alert.state === "Shown" && alert.titleText === "Device action required" }, 20000,
                     function () { return "no device message: " + formState() })
        compare(alert.bodyText, body)
        verify(!alert.closable)
        compare(emulator.run("wait 1 20000"), "ok")
    }

    function created(answer) {
        tryCompare(createdSpy, "count", 1, 20000)
        return createdSpy.signalArguments[0]
    }

    // The new wallet among the rows (a check of a wallet the list does not hold is refused at once).
    function listed(walletType, address) {
        tryVerify(function () { return KtWallets.findAddress(walletType, address) >= 0 }, 20000)
    }

    function successShown() {
        tryVerify(function () { return confirm.state === "Shown" && confirm.titleText === "SUCCESS" && confirm.ready }, 20000)
        compare(confirm.okButtonText, "Verify wallet")
        compare(confirm.cancelButtonText, "Finish")
        verify(confirm.bodyText.indexOf("<font color=\"" + Colors.yellow + "\">Keep your wallet password") >= 0, confirm.bodyText)
    }

    // The verification prompt is up with the keyboard in its field.
    function promptReady() {
        tryVerify(function () { return prompt.state === "Shown" && prompt.ready && focusInside(prompt.contents[2]) }, 20000)
    }
    function focusInside(item) {
        for (var at = mainWindow.Window.activeFocusItem; at; at = at.parent) {
            if (at === item)
                return true
        }
        return false
    }

    function alertShown(title) {
        UT.waitUntil(mainWindow, function () { return alert.state === "Shown" && alert.titleText === title && alert.ready }, 60000,
                     function () { return "no alert '" + title + "': " + formState() })
    }

    function formBackEmpty() {
        settled(newWallet)
        // Back in view once the show's callback ran.
        tryVerify(function () { return newWallet.forceVisible }, 5000)
        var names = ["descriptionField", "passwordField", "passwordConfirmField", "privateKeyField"]
        for (var i = 0; i < names.length; ++i)
            compare(item(names[i]).value, "", names[i])
    }

    function randomKey() {
        var hex = ""
        for (var i = 0; i < 64; ++i)
            hex += "0123456789abcdef"[Math.floor(Math.random() * 16)]
        // Below the curve's order whatever the rest.
        return "7" + hex.slice(1)
    }

    function shot(name) {
        verify(quickFrames.next(newWallet))
        wait(300)
        var image = grabImage(mainWindow)
        image.save(ktTest.screenshotPath(name))
        return image
    }

    // ---- tests ----

    // A Bitcoin wallet without password: the device makes it after the user's PIN; "Finish" selects
    // the currency and hands the address (once) to the caller; the popup closes for good.
    function test_createWithoutPassword() {
        var addresses = []
        var anyCalls = 0
        openForm(KtInfo.WT_bitCoin, { "confirmCallback": function (a) { addresses.push(a) }, "anyCallback": function () { ++anyCalls } })
        compare(item("title").titleText, "Create new Bitcoin wallet")
        verify(item("notice").visible)
        compare(String(item("notice").color), String(Colors.yellow))
        compare(item("descriptionField").height, 33)
        typeInto("descriptionField", "Savings")
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        compare(emulator.run("confirm"), "ok")
        var answer = created()
        compare(answer[0], KtInfo.EC_NO_ERROR)
        compare(answer[5], "Savings")
        successShown()
        clickCancel(confirm)
        tryVerify(function () { return addresses.length === 1 }, 20000)
        compare(addresses[0], answer[3])
        compare(anyCalls, 1)
        tryVerify(function () { return !newWallet.visible }, 20000)
        compare(Globals.selectedWalletType, KtInfo.WT_bitCoin)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_bitCoin, answer[3]) >= 0 }, 20000)
        // A later opening starts over.
        openForm(KtInfo.WT_bitCoin, {})
        compare(item("descriptionField").value, "")
    }

    // The description takes 32 characters; the 33rd is refused. Passwords that differ stop Create.
    function test_descriptionLimitAndMismatch() {
        openForm(KtInfo.WT_bitCoin, {})
        typeInto("descriptionField", "abcdefghijklmnopqrstuvwxyzABCDEFG")
        compare(item("descriptionField").value, "abcdefghijklmnopqrstuvwxyzABCDEF")
        typeInto("passwordField", "one")
        typeInto("passwordConfirmField", "two")
        compare(emulator.run("requests clear"), "ok")
        // Return in a field belongs to the field.
        keyClick(Qt.Key_Return)
        wait(300)
        verify(!item("passwordConfirmField").err)
        clickAction(newWallet)
        tryVerify(function () { return item("passwordConfirmField").err }, 5000)
        wait(300)
        compare(newWallet.state, "Shown")
        compare(emulator.run("requests 08"), "0")
    }

    // A bad key: the field's error and the disabled Create follow about 700 ms after the last key;
    // Create pressed before that refuses it at once. Turning import off enables Create again and
    // empties its tooltip; on again, the key row is empty.
    function test_badKeyRefused() {
        openForm(KtInfo.WT_ethereum, {})
        switchImportOn()
        compare(item("title").titleText, "Import Ethereum private key")
        verify(item("advancedArrow").source.toString().indexOf("image://icons/up#") === 0, item("advancedArrow").source)
        compare(emulator.run("requests clear"), "ok")
        typeInto("privateKeyField", "12zz")
        var typed = Date.now()
        tryVerify(function () { return item("addNewKettara").invalidInput }, 5000)
        verify(Date.now() - typed >= 650, Date.now() - typed)
        verify(item("privateKeyField").err)
        verify(item("addNewKettara").btnDisabled)
        compare(item("addNewKettara").btnDisabledTooltip, "Please enter a valid private key")

        mouseClick(item("manualMode"), 10, item("manualMode").height / 2)
        tryVerify(function () { return !newWallet.privateKeyImport }, 5000)
        verify(!item("addNewKettara").btnDisabled)
        compare(item("addNewKettara").btnDisabledTooltip, "")
        compare(item("title").titleText, "Create new Ethereum wallet")
        mouseClick(item("manualMode"), 10, item("manualMode").height / 2)
        tryVerify(function () { return item("privateKeyField").visible }, 5000)
        compare(item("privateKeyField").value, "")
        verify(!item("privateKeyField").err)

        // Create before the debounce has run (the text set at once: typed key by key on a loaded
        // machine, it could take longer than the debounce).
        item("privateKeyField").value = "nokey"
        verify(!item("addNewKettara").invalidInput)
        clickAction(newWallet)
        verify(item("privateKeyField").err)
        verify(item("addNewKettara").invalidInput)
        wait(300)
        compare(newWallet.state, "Shown")
        compare(emulator.run("requests 30"), "0")
        compare(emulator.run("requests 08"), "0")
    }

    // A fresh key imported as an Ethereum wallet has the address ethers computes for it; the same key
    // again is refused by the device and the form comes back, empty.
    function test_importAndDuplicate() {
        var key = randomKey()
        var expected = ktTest.runOracle("evm.js", ["keyaddr " + key])
        compare(expected.length, 1)
        var addresses = []
        openForm(KtInfo.WT_ethereum, { "confirmCallback": function (a) { addresses.push(a) } })
        switchImportOn()
        compare(item("privateKeyField").maxLength, 80)
        typeInto("privateKeyField", key)
        typeInto("descriptionField", "Imported")
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        compare(emulator.run("confirm"), "ok")
        var answer = created()
        compare(answer[0], KtInfo.EC_NO_ERROR)
        compare(answer[3].toLowerCase(), expected[0].toLowerCase())
        successShown()
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return addresses.length === 1 }, 20000)
        compare(addresses[0].toLowerCase(), expected[0].toLowerCase())
        compare(Globals.selectedWalletType, KtInfo.WT_ethereum)

        createdSpy.clear()
        openForm(KtInfo.WT_ethereum, {})
        switchImportOn()
        typeInto("privateKeyField", key)
        typeInto("descriptionField", "Again")
        clickAction(newWallet)
        alertShown("ERROR")
        compare(createdSpy.count, 1)
        compare(alert.bodyText, "A wallet with that private key already exists!")
        keyClick(Qt.Key_Return)
        formBackEmpty()
        verify(newWallet.privateKeyImport)
        verify(item("advancedDrawer").deployed)
        wait(1200)
        verify(!item("privateKeyField").err)
        verify(!item("addNewKettara").btnDisabled)
    }

    // A cancel on the device: "You cancelled the action on your device." and the form back, empty.
    function test_cancelOnDevice() {
        var calls = 0
        openForm(KtInfo.WT_bitCoin, { "confirmCallback": function () { ++calls }, "anyCallback": function () { ++calls } })
        typeInto("descriptionField", "Refused")
        typeInto("passwordField", "pw")
        typeInto("passwordConfirmField", "pw")
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        compare(emulator.run("refuse 9E01"), "ok")
        alertShown("ERROR")
        compare(alert.bodyText, "You cancelled the action on your device.")
        keyClick(Qt.Key_Escape)
        formBackEmpty()
        compare(calls, 0)
        compare(newWallet.pass, "")
    }

    // Verification: a wrong password loops back to the prompt; a cancel on the device ends it.
    function test_verifyLoop() {
        openForm(KtInfo.WT_ethereum, {})
        typeInto("descriptionField", "Checked")
        typeInto("passwordField", "right")
        typeInto("passwordConfirmField", "right")
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        compare(emulator.run("confirm"), "ok")
        var address = created()[3]
        successShown()
        keyClick(Qt.Key_Return)
        promptReady()
        compare(prompt.titleText, "Verify wallet")
        verify(prompt.bodyText.indexOf("Wallet address: 0x" + address) >= 0, prompt.bodyText)
        verify(prompt.bodyText.indexOf("Wallet name: Checked") >= 0, prompt.bodyText)
        tryVerify(function () { return !newWallet.visible }, 20000)
        listed(KtInfo.WT_ethereum, address)
        typeText("wrong")
        keyClick(Qt.Key_Return)
        alertShown("ERROR")
        compare(checkedSpy.count, 1)
        compare(alert.bodyText, "The wallet password or PIN was incorrect.")
        keyClick(Qt.Key_Return)
        promptReady()
        verify(prompt.bodyText.indexOf("Wallet address: 0x" + address) >= 0, prompt.bodyText)
        typeText("right")
        keyClick(Qt.Key_Return)
        deviceWaits("Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.")
        compare(emulator.run("refuse 9E01"), "ok")
        alertShown("ERROR")
        compare(alert.bodyText, "You cancelled the action on your device.")
        keyClick(Qt.Key_Return)
        tryVerify(function () { return alert.state === "Hidden" }, 20000)
        wait(800)
        compare(prompt.state, "Hidden")
        compare(alert.state, "Hidden")
    }

    function test_verifyPasses_data() {
        return [
            { tag: "password", password: "good" },
            { tag: "no password", password: "" },
        ]
    }

    // The right password passes (the empty one for a wallet made without); the success alert says so.
    function test_verifyPasses(data) {
        openForm(KtInfo.WT_bitCoin, {})
        typeInto("passwordField", data.password)
        typeInto("passwordConfirmField", data.password)
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        compare(emulator.run("confirm"), "ok")
        var address = created()[3]
        successShown()
        keyClick(Qt.Key_Return)
        promptReady()
        verify(prompt.bodyText.indexOf("Wallet address: " + address + "<br>") >= 0, prompt.bodyText)
        listed(KtInfo.WT_bitCoin, address)
        typeText(data.password)
        keyClick(Qt.Key_Return)
        deviceWaits("Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.")
        compare(emulator.run("confirm"), "ok")
        alertShown("SUCCESS")
        compare(checkedSpy.count, 1)
        compare(checkedSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        compare(alert.bodyText, "Both the wallet PIN and wallet password are correct.")
    }

    // Answers of requests this popup did not make change nothing: the creation still waits and ends
    // with its own answer.
    function test_foreignAnswersIgnored() {
        openForm(KtInfo.WT_bitCoin, {})
        typeInto("descriptionField", "Mine")
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        KtWallets.walletCreated(KtInfo.EC_NO_ERROR, deviceId, KtInfo.WT_bitCoin, "1Foreign", "1Foreign", "Other", "0:0:Other:1")
        KtWallets.passwordChecked(KtInfo.EC_NO_ERROR, deviceId, KtInfo.WT_bitCoin, "1Foreign", "1Foreign")
        wait(600)
        compare(alert.state, "Shown")
        compare(alert.titleText, "Device action required")
        compare(confirm.state, "Hidden")
        createdSpy.clear()
        compare(emulator.run("confirm"), "ok")
        compare(created()[5], "Mine")
        successShown()
    }

    function test_store_data() {
        return [
            { tag: "mode 1", mode: 1 },
            { tag: "mode 0", mode: 0 },
        ]
    }

    // With the store on, the typed password is kept in the keyring for (device, type, address) once
    // the success message is left; with it off nothing is stored.
    function test_store(data) {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", data.mode)
        openForm(KtInfo.WT_bitCoin, {})
        typeInto("passwordField", "kept-" + data.mode)
        typeInto("passwordConfirmField", "kept-" + data.mode)
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        compare(emulator.run("confirm"), "ok")
        var address = created()[3]
        successShown()
        clickCancel(confirm)
        tryVerify(function () { return !newWallet.visible }, 20000)
        if (data.mode === 0) {
            wait(1000)
            compare(storedSpy.count, 0)
            verify(!KtPassMan.isPassAvailable(deviceId, KtInfo.WT_bitCoin, address))
            return
        }
        tryCompare(storedSpy, "count", 1, 20000)
        compare(newWallet.pass, "")
        verify(KtPassMan.isPassAvailable(deviceId, KtInfo.WT_bitCoin, address))
        Handlers.getPass("genericPassword", deviceId, KtInfo.WT_bitCoin, address)
        tryCompare(fetchedSpy, "count", 1, 20000)
        compare(fetchedSpy.signalArguments[0][3], "kept-1")
    }

    // 32 two-byte characters are typed; the device keeps the 16 that fit in its 32 bytes, whole.
    function test_description32Accents() {
        openForm(KtInfo.WT_bitCoin, {})
        var accents = ""
        for (var i = 0; i < 32; ++i)
            accents += "é"
        item("descriptionField").value = accents
        compare(item("descriptionField").value.length, 32)
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        compare(emulator.run("confirm"), "ok")
        var answer = created()
        successShown()
        clickCancel(confirm)
        tryVerify(function () { return !newWallet.visible }, 20000)
        var row = -1
        tryVerify(function () { row = KtWallets.findAddress(KtInfo.WT_bitCoin, answer[3]); return row >= 0 }, 20000)
        compare(KtWallets.dataFromRow(row, "userData"), accents.slice(0, 16))
    }

    function test_refusals_data() {
        return [
            { tag: "view-only", viewOnly: true, mainType: KtInfo.WT_bitCoin, type: KtInfo.WT_bitCoin,
              title: "ERROR", body: "This function is not available in View only mode!" },
            { tag: "EOS in the main view", viewOnly: false, mainType: KtInfo.WT_eos, type: KtInfo.WT_bitCoin,
              title: "Error", body: "Kettara is deprecating EOS support" },
            { tag: "EOS wallet type", viewOnly: false, mainType: KtInfo.WT_bitCoin, type: KtInfo.WT_eos,
              title: "Error", body: "Kettara is deprecating EOS support" },
        ]
    }

    // Refused before the form: the alert instead, no form, no callback of the caller.
    function test_refusals(data) {
        var calls = 0
        Globals.isViewOnlyMode = data.viewOnly
        Globals.selectedWalletType = data.mainType
        try {
            Globals.popupNewWallet(false, false, { "query": { "walletType": data.type },
                                                  "confirmCallback": function () { ++calls },
                                                  "anyCallback": function () { ++calls },
                                                  "closeCallback": function () { ++calls } })
            alertShown(data.title)
            verify(alert.bodyText.indexOf(data.body) === 0, alert.bodyText)
            if (data.title === "Error")
                verify(alert.bodyText.indexOf("<a href=\"" + Globals.eosDeprecationUrl + "\">") > 0, alert.bodyText)
            verify(!newWallet.visible)
            keyClick(Qt.Key_Return)
            tryVerify(function () { return alert.state === "Hidden" && !Globals.popupActive }, 20000)
            verify(!newWallet.visible)
            compare(calls, 0)
        } finally {
            Globals.isViewOnlyMode = false
            Globals.selectedWalletType = KtInfo.WT_bitCoin
        }
    }

    function test_advancedModeOff_data() {
        return [
            { tag: "cancel", open: false },
            { tag: "open settings", open: true },
        ]
    }

    // Advanced mode off: "Advanced options" gives the "Info" confirmation; "Open settings" asks for the
    // preferences and the popup stays closed; cancelling brings the popup back, its inputs lost.
    function test_advancedModeOff(data) {
        var shown = []
        var connection = function (what) { shown.push(what) }
        Globals.showSettings.connect(connection)
        var calls = 0
        openForm(KtInfo.WT_bitCoin, { "anyCallback": function () { ++calls } })
        typeInto("descriptionField", "Lost")
        mouseClick(item("advancedOptions"), 10, 5)
        tryVerify(function () { return confirm.state === "Shown" && confirm.titleText === "Info" && confirm.ready }, 20000)
        compare(confirm.bodyText, "You must enable Advanced mode in \"Settings/Application Settings/Preferences\" first!")
        compare(confirm.okButtonText, "Open settings")
        verify(!newWallet.visible)
        if (data.open) {
            clickAction(confirm)
            tryVerify(function () { return shown.length === 1 }, 20000)
            compare(shown[0], Settings.DialogType.Preferences)
            wait(600)
            verify(!newWallet.visible)
            compare(calls, 0)
        } else {
            clickCancel(confirm)
            settled(newWallet)
            tryVerify(function () { return newWallet.forceVisible }, 5000)
            compare(item("descriptionField").value, "")
            verify(!item("advancedDrawer").deployed)
        }
        Globals.showSettings.disconnect(connection)
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    // The create form, the import form with its errors, the device message and the success
    // confirmation, in both themes.
    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        openForm(KtInfo.WT_ethereum, {})
        compare(newWallet.contentRect.width, 700)
        typeInto("descriptionField", "My savings")
        var image = shot("newwallet-create-" + data.tag)
        var card = newWallet.contentRect
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        // The notice in yellow: some pixel of its line has the colour.
        var notice = item("notice").mapToItem(mainWindow, 0, 0)
        var yellow = false
        for (var x = notice.x; x < notice.x + item("notice").width && !yellow; x += 1)
            yellow = Qt.colorEqual(image.pixel(x, notice.y + item("notice").height / 2), Colors.yellow)
        verify(yellow)

        switchImportOn()
        typeInto("passwordField", "a")
        typeInto("passwordConfirmField", "b")
        clickAction(newWallet)
        tryVerify(function () { return item("passwordConfirmField").err }, 5000)
        typeInto("privateKeyField", "nonsense")
        tryVerify(function () { return item("privateKeyField").err }, 5000)
        shot("newwallet-import-errors-" + data.tag)
        var form = item("form").mapToItem(mainWindow, 0, 0)
        verify(form.y + item("form").height < card.y + card.height)

        mouseClick(item("manualMode"), 10, item("manualMode").height / 2)
        tryVerify(function () { return !newWallet.privateKeyImport }, 5000)
        item("passwordConfirmField").value = "a"
        clickAction(newWallet)
        deviceWaits("Enter a Wallet PIN on the device that will be used for this new wallet.")
        shot("newwallet-device-" + data.tag)
        compare(emulator.run("confirm"), "ok")
        created()
        successShown()
        verify(quickFrames.next(confirm))
        wait(300)
        grabImage(mainWindow).save(ktTest.screenshotPath("newwallet-success-" + data.tag))
        clickCancel(confirm)
        tryVerify(function () { return !newWallet.visible }, 20000)
    }
}
