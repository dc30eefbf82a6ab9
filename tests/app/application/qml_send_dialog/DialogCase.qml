import QtQuick
import QtTest
import com.halvern.kettara

// The send dialog's test case: the dialog with the alert and confirmation popups it hands over to,
// over the root's fake window, a cleanup that leaves every popup hidden and every peer answering,
// and the helpers that open the dialog as a screen does, find its items, type into its fields and
// take pictures.
TestCase {
    id: testCase
    width: 1920
    height: 1080
    visible: true
    when: windowShown

    readonly property string btcAddress: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
    readonly property string ethAddress: "52908400098527886E0F7030069857D2E4169EE7"
    readonly property string dogeAddress: "DH5yaieqoZN36fDVciNyRueRGvGLR3mr7L"
    readonly property string tronAddress: "TLsV52sRDL79HXGGm9yzwKibb6BeruhUzy"
    readonly property string stellarAddress: "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H"
    // The wallets the dialog's set-up adds (QuickSetupRoot.cpp).
    readonly property string rippleAddress: dialogPeer.rippleAddress()
    readonly property string cardanoAddress: dialogPeer.cardanoAddress()
    property string savedTheme: ""
    property var savedVersion: null

    property alias dialog: sendDialog
    property alias alert: alertPopup
    property alias confirm: confirmPopup
    property alias unspentSpy: unspentAnswers
    // Popups of a derived case that the cleanup hides as well.
    property var extraPopups: []
    // The popups of the steps that a derived case holds besides these, hidden by the cleanup too.
    property var otherPopups: []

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

    PopupSend3 { id: sendDialog; anchors.fill: parent }
    PopupAlertGeneric { id: alertPopup; anchors.fill: parent }
    PopupConfirmGeneric { id: confirmPopup; anchors.fill: parent }

    TransactionGenerator { id: generator }

    SignalSpy { id: unspentAnswers; target: KtTransactions; signalName: "unspentTransactionsFilled" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        AppSettings.animationSpeedMultiplier = 0
        Globals.selectedDevice = 1
        // The version the unlock screen takes from the device (the scripted firmware 3.3.0).
        if (!Globals.selectedDeviceVersion)
            Globals.selectedDeviceVersion = { "major": 3, "minor": 3, "revision": 0 }
        Globals.transactionGenerator = generator
        tryVerify(function () {
            return Globals.findCurrencyIndex(KtInfo.WT_dogeCoin) >= 0 && Globals.findCurrencyIndex(KtInfo.WT_tron) >= 0
                    && KtWallets.findAddress(KtInfo.WT_bitCoin, btcAddress) >= 0
                    && KtWallets.findAddress(KtInfo.WT_ripple, rippleAddress) >= 0
                    && KtWallets.findAddress(KtInfo.WT_cardano, cardanoAddress) >= 0
        }, 60000)
        // The library's own device (the emulator behind the scripted one) answers the address
        // checks: without it every address is refused, so a file whose library did not open it
        // ends here, with what the library logged of devices, rather than in every test.
        var known = function () { return KtApplication.isInputValid(KtInfo.WT_bitCoin, KtInfo.IT_address, btcAddress) }
        for (var i = 0; i < 300 && !known(); ++i)
            wait(100)
        if (!known()) {
            var lines = String(ktTest.currentLog()).split("\n").filter(function (l) { return /device|channel/i.test(l) })
            fail("the library has no device: " + lines.slice(-20).join(" | "))
        }
    }

    function init() {
        savedVersion = Globals.selectedDeviceVersion
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    // The networks of the dialog's wallets.
    readonly property var walletNetworks: [KtInfo.WT_bitCoin, KtInfo.WT_ethereum, KtInfo.WT_dogeCoin, KtInfo.WT_tron,
        KtInfo.WT_stellar, KtInfo.WT_ripple, KtInfo.WT_cardano, KtInfo.WT_solana]

    function anyFeeFailed() {
        return walletNetworks.some(function (type) { return KtCurrencies.feeFetchFailed(type) })
    }

    function cleanup() {
        dialogPeer.failUnspent(false)
        dialogPeer.failFees(false)
        dialogPeer.feesWithout(-1)
        // A fee failure a test left behind ends with a good answer, as the next fee update brings it.
        if (anyFeeFailed()) {
            verify(dialogPeer.askFees(KtCurrencies))
            tryVerify(function () { return !anyFeeFailed() }, 20000, "the good fee answer after the test")
        }
        dialogPeer.answerExchange(KtInfo.EC_NO_ERROR)
        dialogPeer.holdExchange(false)
        // Answers a test left held on the backend (a suite without one has none).
        if (typeof backend !== "undefined")
            backend.release()
        dialogPeer.holdAccounts(false)
        dialogPeer.forgetAccounts()
        Globals.transactionGenerator = generator
        AppSettings.resetNeverShowAgain()
        Globals.isViewOnlyMode = false
        Globals.selectedDevice = 1
        Globals.tooOldFirmware = false
        Globals.selectedDeviceVersion = savedVersion
        KtTransactionParameters.resetAll()
        AppSettings.advancedMode = false
        AppSettings.addressDomainLookup = false
        sendDialog.inTheMidleOfTransaction = false
        dialogPeer.scriptTransactions(false)
        for (var p of [sendDialog, alertPopup, confirmPopup].concat(extraPopups).concat(otherPopups)) {
            p.closable = true
            p.forceVisible = true
            if (p.state === "Shown")
                p.hide(undefined, true)
            else if (p.visible)
                p.visible = false
        }
        tryVerify(function () { return !sendDialog.visible && !alertPopup.visible && !confirmPopup.visible }, 10000)
        tryVerify(function () { return otherPopups.every(function (p) { return !p.visible }) }, 10000)
        // Requests of popups a case does not hold wait for a loader that is not there.
        Globals._parkedRequests = []
        Globals.popupQueue = []
        Globals._parkedRequests = []
        Globals.popupActive = false
        Globals.popupActiveOwner = null
        testCase.width = 1920
        testCase.height = 1080
    }

    function item(name) {
        var found = findChild(sendDialog, name)
        verify(found, name)
        return found
    }

    function errorOf(field) {
        return field.badInput ? findChild(field, "errorField").text : ""
    }

    // Opens the dialog as a screen does, on the wallet of the type, and waits until it is shown.
    function open(type, address, query, extra) {
        Globals.selectWallet(type, true, true)
        unspentAnswers.clear()
        var config = { "queryAddress": address, "queryDisplayAddress": address, "queryAmount": "800000000", "query": query }
        for (var key in extra)
            config[key] = extra[key]
        Globals.popupGeneric("send2", config)
        tryVerify(function () { return sendDialog.visible && sendDialog.state === "Shown" && sendDialog.isFullyShown
                                        && sendDialog.isWindowInitialized }, 20000, "the dialog shown")
    }

    function waitForUnspent() {
        tryVerify(function () { return unspentAnswers.count > 0 }, 20000, "the unspent outputs answered")
    }

    // Opens the dialog and waits until its fee levels are in.
    function openWithFees(type, address, query, extra) {
        open(type, address, query, extra)
        waitForUnspent()
        tryVerify(function () { return item("feeMapCalculator").hasUnspent }, 20000, "the fee levels")
    }

    // Types the text key by key into the field, as a user does (the field's validator sees each key).
    function typeInto(field, text) {
        field.forceFocus()
        var input = findChild(field, "searchField")
        tryVerify(function () { return input && input.activeFocus }, 5000, "the field's focus")
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function shot(name) {
        verify(quickFrames.next(testCase))
        wait(300)
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath(name))
        return image
    }
}
