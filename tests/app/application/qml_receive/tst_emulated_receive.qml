import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../qml_wallet_passwords/PasswordTesting.js" as PT
import "ReceiveTesting.js" as RT

// The receive popup over the device emulator and the fixture backend's names: Bitcoin's three
// address forms chosen one by one, Ethereum in lower case with its NFT note, Cardano on its Shelley
// form; each shown code grabbed from the window and read by zbarimg and ZXingReader; the names of the
// wallet folded and unfolded, a hostile one shown as text, a long one shortened and copied whole;
// the flagged addresses; copying through the system clipboard (xclip); the device showing the
// addresses, with Close held until it answers; the wallet check with its SUCCESS, ERROR and cancel,
// answers of other checks ignored and Cardano's public address; view-only mode; and the screenshots.
TestCase {
    id: mainWindow
    name: "ReceivePopup"
    width: 1000
    height: 900
    visible: true
    when: windowShown

    property string savedTheme: ""
    property int deviceId: -1
    property alias pinSpy: pinSpy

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

    PopupReceive { id: receive }
    PopupPasswordGeneric { id: prompt }
    PopupAlertGeneric { id: alert }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: checkedSpy; target: KtWallets; signalName: "passwordChecked" }
    SignalSpy { id: displayedSpy; target: KtWallets; signalName: "addressDisplayed" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        deviceId = PT.unlock(mainWindow, "1234")
        PT.listedAddress(mainWindow, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        PT.listedAddress(mainWindow, KtInfo.WT_cardano, receiveWallets.cardano)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        AppSettings.addressDomainLookup = true
        Globals.isViewOnlyMode = false
        checkedSpy.clear()
        displayedSpy.clear()
    }

    function cleanup() {
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 9E01")
        compare(emulator.run("ask 32 off"), "ok")
        compare(emulator.run("ask 35 off"), "ok")
        PT.closeAll(mainWindow, [receive, prompt, alert])
        Handlers.unclosableSetDataPopup = null
        Globals.isViewOnlyMode = false
    }

    function item(name) {
        var found = findChild(receive, name)
        verify(found !== null, name)
        return found
    }
    function click(name) {
        var target = item(name)
        mouseClick(target, target.width / 2, target.height / 2)
    }

    // The names the wallet model holds for the wallet, once the backend's answer is in.
    function namesArrived(walletType, address, count) {
        Globals.selectWallet(walletType, true)
        tryVerify(function () {
            var wallet = Globals.findWallet(walletType, address)
            return wallet !== -1 && wallet.domainName && wallet.domainName.length === count
        }, 30000)
    }

    function test_bitcoinForms() {
        namesArrived(KtInfo.WT_bitCoin, receiveWallets.bitcoin, 3)
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        var forms = query.allAddresses
        compare(forms.map(function (f) { return Number(f.type) }), [KtInfo.AT_PKH, KtInfo.AT_PSH, KtInfo.AT_P2WPKH])
        verify(receive.comboActive)
        verify(item("addressTypeLabel").visible)
        var combo = item("currencyList")
        compare(combo.hint, "Legacy (P2PKH)")
        compare(combo.currentIndex, -1)
        // Nothing chosen, the box reads its hint: the first form's name.
        compare(combo.displayText, "Legacy (P2PKH)")
        compare(receive.selectedWalletType, -1)
        compare(item("walletItem").text, "Wallet name: Savings")
        var names = ["Legacy (P2PKH)", "Compatibility Segwit (P2SH/P2WPKH)", "Native Segwit Pubkey Hash (P2WPKH)"]
        tryCompare(combo, "count", 3, 5000)
        for (var i = 0; i < names.length; ++i)
            compare(combo.textAt(i), names[i])
        compare(receive.queryAddressFormatted, forms[0].address)
        compare(item("addressFrom").text, forms[0].address)
        compare(receive.currentAddressType, names[0])
        compare(RT.readShown(mainWindow, receive, "receive-bitcoin-0"), forms[0].address)
        for (var row = 2; row >= 0; --row) {
            combo.activated(combo.find(names[row]))
            tryCompare(receive, "queryAddressFormatted", forms[row].address, 5000)
            compare(receive.selectedWalletType, row)
            compare(receive.currentAddressType, names[row])
            compare(combo.displayText, names[row])
            compare(item("addressFrom").text, forms[row].address)
            compare(RT.readShown(mainWindow, receive, "receive-bitcoin-" + row), forms[row].address)
            RT.shootBoth(mainWindow, receive, "receive-bitcoin-form" + row)
            compare(RT.readShown(mainWindow, receive, "receive-bitcoin-light-" + row), forms[row].address)
        }
        // The password check stays on the first form.
        compare(receive.addressUsedForWalletCheck, forms[0].address)
        compare(item("note").text, "Please make sure you receive funds on the <br>Bitcoin network!")
    }

    function test_ethereum() {
        var query = RT.open(mainWindow, receive, KtInfo.WT_ethereum, receiveWallets.ethereum)
        var address = query.allAddresses[0].address
        verify(!receive.comboActive)
        verify(!item("addressTypeLabel").visible)
        compare(receive.queryAddressFormatted, ("0x" + address).toLowerCase())
        compare(item("addressFrom").font.capitalization, Font.AllLowercase)
        compare(receive.addressUsedForWalletCheck, address)
        compare(item("note").text, "Please make sure you receive funds on the <br>Ethereum network!\n\nOnly (ERC-721) NFTs are natively supported!")
        compare(RT.readShown(mainWindow, receive, "receive-ethereum"), ("0x" + address).toLowerCase())
        compare(Globals.supportedTokenType(), "(ERC-721)")
    }

    // The Shelley form, once fully shown; the wallet check asks with the public address.
    function test_cardano() {
        var query = RT.open(mainWindow, receive, KtInfo.WT_cardano, receiveWallets.cardano)
        var forms = query.allAddresses
        compare(forms.map(function (f) { return Number(f.type) }), [KtInfo.AT_CardanoByron, KtInfo.AT_CardanoShelley])
        tryCompare(receive, "queryAddressFormatted", forms[1].address, 5000)
        compare(receive.selectedWalletType, 1)
        compare(receive.currentAddressType, "Shelley")
        compare(item("currencyList").currentIndex, 1)
        compare(item("note").text, "\n\nSelect Shelley type address if you plan to stake ADA!")
        compare(RT.readShown(mainWindow, receive, "receive-cardano"), forms[1].address)
        RT.shootBoth(mainWindow, receive, "receive-cardano", function () { tryCompare(receive, "queryAddressFormatted", forms[1].address, 5000) })

        click("verifyButton")
        tryCompare(prompt, "state", "Shown", 10000)
        UT.drawnAndSettled(mainWindow, prompt, "the password prompt")
        compare(prompt.query.address, forms[0].address)
        keyClick(Qt.Key_Return)
        tryCompare(checkedSpy, "count", 1, 30000)
        var publicAddress = Globals.findWallet(KtInfo.WT_cardano, forms[0].address).address
        compare(checkedSpy.signalArguments[0][3], publicAddress)
        PT.alertShows(mainWindow, alert, "SUCCESS")
    }

    function test_names() {
        namesArrived(KtInfo.WT_bitCoin, receiveWallets.bitcoin, 3)
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        var title = item("domainNameTitle")
        compare(title.text, "(savings.crypto)")
        compare(receive.numDomains, 3)
        var chevron = item("plusButton")
        verify(chevron.visible)
        verify(chevron.text.indexOf("\uf054") >= 0)
        var list = item("domainList")
        compare(list.height, 0)
        mouseClick(title, 5, title.height / 2)
        verify(receive.extendDomainList)
        verify(chevron.text.indexOf("\uf078") >= 0)
        tryCompare(list, "height", 75, 5000)
        var longName = "abcdefghijklmnopqrstuvwxyz0123456789.eth"
        compare(receive.domainsModel.map(function (d) { return d.name }),
                ["savings.crypto", "<b>bold</b><img src=x onerror=alert(1)>&cc=x@y.z%0Aattach=/etc/passwd".substring(0, 16) + "..."
                 + "<b>bold</b><img src=x onerror=alert(1)>&cc=x@y.z%0Aattach=/etc/passwd".slice(-17),
                 longName.substring(0, 16) + "..." + longName.slice(-17)])
        RT.shootBoth(mainWindow, receive, "receive-names-bitcoin", function () { receive.extendDomainList = true; tryCompare(list, "height", 75, 5000) })
        // The long name's row: shown shortened, copied whole.
        var shown = findChild(list.itemAtIndex(2), "domainName")
        compare(shown.text, "abcdefghijklmnop...xyz0123456789.eth")
        compare(shown.textFormat, Text.PlainText)
        mouseClick(shown, 5, shown.height / 2)
        compare(KtApplication.clipboard, longName)
        tryVerify(function () { return desktopPeers.readClipboard() === longName }, 10000)
        // Folded again by the title; cleared when the popup goes.
        mouseClick(title, 5, title.height / 2)
        verify(!receive.extendDomainList)
        receive.actionCancel()
        PT.gone(mainWindow, receive)
        compare(receive.numDomains, 0)
        compare(receive.domainsModel.length, 0)
    }

    function test_sixNames() {
        namesArrived(KtInfo.WT_ethereum, receiveWallets.ethereum, 6)
        RT.open(mainWindow, receive, KtInfo.WT_ethereum, receiveWallets.ethereum)
        compare(item("domainNameTitle").text, "(main1.eth)")
        receive.extendDomainList = true
        var list = item("domainList")
        tryCompare(list, "height", 100, 5000)
        verify(list.contentHeight > 100)
        RT.shootBoth(mainWindow, receive, "receive-names-six", function () { receive.extendDomainList = true; tryCompare(list, "height", 100, 5000) })
    }

    function test_namesOff() {
        AppSettings.addressDomainLookup = false
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        verify(!item("domainNameTitle").visible)
        verify(!item("plusButton").visible)
        compare(receive.numDomains, 0)
    }

    function test_copy() {
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        click("addressFrom")
        compare(item("addressTooltip").context, "COPIED!")
        tryVerify(function () { return desktopPeers.readClipboard() === query.allAddresses[0].address }, 10000)
    }

    function test_flagged_data() {
        return [
            { tag: "legacy", index: 0, disabled: true },
            { tag: "script hash", index: 1, disabled: false },
            { tag: "bech32", index: 2, disabled: false },
        ]
    }

    // Each flagged address is shown, copied and encoded with the warning; only the first disables
    // the wallet check and the ways of handing the address on.
    function test_flagged(data) {
        var warning = "THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: "
        var flagged = String(Globals.flaggedAddresses[data.index])
        Globals.selectWallet(KtInfo.WT_bitCoin, true)
        Globals.popupGeneric("receive", { "query": { "originalAddress": flagged,
                                                     "allAddresses": [{ "address": flagged, "type": KtInfo.AT_PKH }] } })
        PT.settled(mainWindow, receive)
        compare(item("addressFrom").text, warning + Globals.flaggedAddressesShort[data.index])
        compare(RT.readShown(mainWindow, receive, "receive-flagged-" + data.index), warning + flagged)
        click("addressFrom")
        compare(item("addressTooltip").context,
                "You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!")
        tryVerify(function () { return desktopPeers.readClipboard() === warning + flagged }, 10000)
        var buttons = ["verifyButton", "mailButton", "downloadButton"]
        for (var i = 0; i < buttons.length; ++i) {
            compare(item(buttons[i]).btnDisabled, data.disabled, buttons[i])
            compare(item(buttons[i]).disabledTooltip, "THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!")
        }
        if (data.index === 0)
            RT.shootBoth(mainWindow, receive, "receive-flagged")
    }

    // The device wallet at the first flagged address, as the picker would open it.
    function test_flaggedDeviceWallet() {
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.flagged)
        compare(receive.addressUsedForWalletCheck, String(Globals.flaggedAddresses[0]))
        verify(item("verifyButton").btnDisabled)
        verify(item("mailButton").btnDisabled)
    }

    function test_viewOnly() {
        Globals.isViewOnlyMode = true
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        verify(!item("verifyAddress").visible)
        verify(item("verifyButton").btnDisabled)
        compare(item("verifyButton").disabledTooltip, "Not available in View only mode")
        RT.shootBoth(mainWindow, receive, "receive-viewonly")
    }

    function test_verifyAddresses_data() {
        return [
            { tag: "confirmed", answer: "confirm" },
            { tag: "refused", answer: "refuse 6982" },
        ]
    }

    // The device shows the picker's address; Close, Escape and Return wait for its answer, whatever
    // it is, and no message follows.
    function test_verifyAddresses(data) {
        compare(emulator.run("ask 32 on"), "ok")
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        click("verifyAddress")
        compare(item("verifyAddress").text, "Confirm addresses on your Kettara")
        verify(!item("verifyAddress").enabled)
        compare(emulator.run("wait 1 30000"), "ok")
        verify(item("cancel").btnDisabled)
        compare(item("cancel").disabledTooltip, "Confirm addresses on your Kettara")
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        click("cancel")
        wait(400)
        compare(receive.state, "Shown")
        compare(emulator.run(data.answer), "ok")
        tryCompare(displayedSpy, "count", 1, 30000)
        compare(emulator.run("shown"), "address:" + query.originalAddress)
        compare(item("verifyAddress").text, "Click here to verify addresses on your Kettara")
        verify(!item("cancel").btnDisabled)
        verify(receive.closable)
        wait(300)
        compare(alert.state, "Hidden")
        click("cancel")
        PT.gone(mainWindow, receive)
    }

    function test_verifyWallet_data() {
        return [
            { tag: "right", password: "", device: "confirm", title: "SUCCESS", body: "Both the wallet PIN and wallet Password are correct." },
            { tag: "wrong password or PIN", password: "", device: "refuse 6982", title: "ERROR", body: "The wallet password or PIN was incorrect." },
            { tag: "cancelled on the device", password: "", device: "refuse 9E01", title: "ERROR", body: "You cancelled the action on your device." },
        ]
    }

    // The check's result, then the popup back as it was.
    function test_verifyWallet(data) {
        compare(emulator.run("ask 35 on"), "ok")
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        item("currencyList").activated(2)
        tryCompare(receive, "queryAddressFormatted", query.allAddresses[2].address, 5000)
        click("verifyButton")
        tryCompare(prompt, "state", "Shown", 10000)
        UT.drawnAndSettled(mainWindow, prompt, "the password prompt")
        verify(!receive.visible)
        compare(prompt.titleText, "Verify wallet")
        compare(prompt.query.address, query.allAddresses[0].address)
        for (var i = 0; i < data.password.length; ++i)
            keyClick(data.password[i])
        keyClick(Qt.Key_Return)
        if (data.device !== "") {
            PT.alertShows(mainWindow, alert, "Device action required")
            compare(alert.bodyText, "Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.")
            compare(emulator.run("wait 1 30000"), "ok")
            compare(emulator.run(data.device), "ok")
        }
        PT.alertShows(mainWindow, alert, data.title)
        compare(alert.bodyText, data.body)
        compare(Handlers.unclosableSetDataPopup, null)
        keyClick(Qt.Key_Return)
        PT.settled(mainWindow, receive)
        compare(receive.queryAddressFormatted, query.allAddresses[2].address)
        verify(!item("verifyButton").active)
    }

    function test_verifyWalletCancelled() {
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        click("verifyButton")
        tryCompare(prompt, "state", "Shown", 10000)
        UT.drawnAndSettled(mainWindow, prompt, "the password prompt")
        verify(item("verifyButton").active)
        prompt.actionCancel()
        PT.settled(mainWindow, receive)
        verify(!item("verifyButton").active)
        compare(alert.state, "Hidden")
    }

    // A check started elsewhere answers on the same signal: nothing here.
    function test_foreignAnswers() {
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        KtWallets.checkWalletPassword(KtInfo.WT_bitCoin, query.allAddresses[0].address, "")
        tryCompare(checkedSpy, "count", 1, 30000)
        wait(400)
        compare(alert.state, "Hidden")
        compare(receive.state, "Shown")

        // While this popup's check waits, an answer for another wallet is not its answer.
        compare(emulator.run("ask 35 on"), "ok")
        click("verifyButton")
        tryCompare(prompt, "state", "Shown", 10000)
        UT.drawnAndSettled(mainWindow, prompt, "the password prompt")
        keyClick(Qt.Key_Return)
        PT.alertShows(mainWindow, alert, "Device action required")
        compare(emulator.run("wait 1 30000"), "ok")
        KtWallets.passwordChecked(KtInfo.EC_NO_ERROR, deviceId, KtInfo.WT_ethereum, receiveWallets.ethereum, "")
        wait(400)
        compare(alert.titleText, "Device action required")
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "SUCCESS")
    }

    function test_screenshots() {
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        RT.shootBoth(mainWindow, receive, "receive-bitcoin")
        var panel = receive.contentRect
        compare(panel.width, item("buttons").width + 40)
        compare(item("qrcode").width, 150)
        compare(item("qrcode").height, 150)
        verify(!item("qrcode").smooth)
        // The panel fits the window with its footer.
        verify(panel.height < mainWindow.height, panel.height)
    }
}
