import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "TokensTesting.js" as TT
import "../LanguageTesting.js" as LT

// Saving, removing and auto detecting on the custom tokens page over the real currency model: the
// checks of Save in their order (76 decimal places pass, 77 do not, also when the lookup gave them),
// the reaction to every code of the model, a token whose contract is listed already offered for
// showing instead (accepted and declined, its name escaped), removing with and without its
// confirmation, and auto detect finding tokens, finding nothing new, and cancelled while it waits.
TestCase {
    id: testCase
    name: "CustomTokensSave"
    when: windowShown

    property var screens: null
    property var p: null
    readonly property var added: ["Hand token", "Dup token", "Other", "<i>Hid</i>", "Remove me", "Typed token"]

    Component { id: mainComponent; Main {} }

    SignalSpy { id: answers; target: KtCurrencies; signalName: "tokenSearchFilled" }
    SignalSpy { id: missing; target: KtCurrencies; signalName: "missingTokensChanged" }

    function f(name) { return TT.item(testCase, p, name) }
    function contract(digit) { return "0x" + new Array(41).join(digit) }

    // A new Ethereum token with an address the backend knows nothing of, its lookup answered.
    function startByHand(digit) {
        TT.startAdding(testCase, p, "Ethereum")
        answers.clear()
        f("contractAddressField").value = contract(digit)
        tryCompare(answers, "count", 1, 20000)
        compare(TT.lookupLabel(testCase, p), "Could not fetch contract data, please enter information manually.")
    }

    function fill(decimals, name, ticker) {
        f("decimalPlacesField").value = decimals
        f("fullNameField").value = name
        f("shortNameField").value = ticker
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        AppSettings.resetNeverShowAgain()
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        tryVerify(function() { return TT.row(KtInfo.WT_tron) >= 0 }, 20000)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        p = TT.open(testCase, screens)
        missing.clear()
    }

    function cleanup() {
        TT.closePopups(testCase)
        TT.removeTokens(KtInfo.WT_ethereum, added)
        KtCurrencies.clearMissingTokens()
        AppSettings.resetNeverShowAgain()
    }

    function test_1_decimals_data() {
        return [
            { tag: "76 by hand", digit: "3", decimals: "76", stored: true },
            { tag: "0 by hand", digit: "3", decimals: "0", stored: true },
            { tag: "77 by hand", digit: "3", decimals: "77", stored: false },
            { tag: "77 from the lookup", digit: "8", stored: false },
        ]
    }

    function test_1_decimals(data) {
        TT.startAdding(testCase, p, "Ethereum")
        answers.clear()
        f("contractAddressField").value = contract(data.digit)
        tryCompare(answers, "count", 1, 20000)
        if (data.decimals !== undefined)
            fill(data.decimals, "Hand token", "HND")
        else
            compare(f("decimalPlacesField").value, "77")
        TT.save(testCase, p)
        if (!data.stored) {
            compare(TT.bad(f("decimalPlacesField")), "Invalid number of decimal places")
            compare(f("saveToken").btnDisabled, true)
            compare(Globals.popupActive, false)
            compare(KtCurrencies.findCurrencyIdx(KtInfo.WT_ethereum, contract(data.digit).substring(2)), -1)
            return
        }
        var a = TT.alert(testCase)
        compare(a.title, "Success")
        compare(a.body, "Custom token created successfully.")
        var row = KtCurrencies.findCurrencyIdx(KtInfo.WT_ethereum, contract(data.digit).substring(2))
        verify(row >= 0)
        compare(KtCurrencies.dataFromRow(row, "name"), "Hand token")
        compare(p.selectedParentType, null)
        compare(p.readyToApply, false)
    }

    // The empty fields of a token typed in by hand ask in whole sentences, with no label's colon
    // inside them, in English and in German; the contract field names what it wants.
    function test_1_placeholdersReadAsSentences_data() {
        return [
            { tag: "English", code: "en", texts: ["Please enter the number of decimal places", "Please enter the full name",
                                                  "Please enter the short name"] },
            { tag: "German", code: "de", texts: ["Bitte geben Sie die Anzahl der Dezimalstellen ein",
                                                 "Bitte geben Sie den vollständigen Namen ein", "Bitte geben Sie den Kurznamen ein"] }
        ]
    }

    function test_1_placeholdersReadAsSentences(data) {
        var before = KtLanguages.selectedLanguage()
        LT.storeLanguage(testCase, data.code)
        try {
            p = TT.open(testCase, screens)
            TT.startAdding(testCase, p, "Ethereum")
            var fields = ["decimalPlacesField", "fullNameField", "shortNameField"]
            for (var i = 0; i < fields.length; ++i) {
                var shown = findChild(f(fields[i]), "inputArea").placeholder
                compare(shown, data.texts[i], fields[i])
                verify(shown.indexOf(":") < 0, shown)
            }
            var contract = findChild(f("contractAddressField"), "inputArea").placeholder
            verify(contract.indexOf(":") < 0 && contract.indexOf(f("contractAddressField").description) >= 0, contract)
            if (data.code === "en") {
                TT.shot(testCase, screens, "placeholders", "light")
                TT.shot(testCase, screens, "placeholders", "dark")
            }
        } finally {
            verify(KtSettings.writeSetting("AppSettings.selectedLanguage", before))
            AppSettings.reloadLanguage()
        }
    }

    // The checks of Save, in their order; the first that fails marks its field.
    function test_2_checks_data() {
        return [
            { tag: "address not one yet", values: ["", "", ""], address: "0x12", field: "contractAddressField",
              message: "That is not a valid Ethereum Contract address." },
            { tag: "no decimals", values: ["", "Typed token", "TYP"], field: "decimalPlacesField",
              message: "Please enter the number of decimal places" },
            { tag: "no name", values: ["6", "", "TYP"], field: "fullNameField", message: "Please enter the full name" },
            { tag: "no ticker", values: ["6", "Typed token", ""], field: "shortNameField",
              message: "Please enter the short name" },
        ]
    }

    function test_2_checks(data) {
        startByHand("3")
        fill(data.values[0], data.values[1], data.values[2])
        if (data.address !== undefined)
            f("contractAddressField").value = data.address
        TT.save(testCase, p)
        var fields = ["contractAddressField", "decimalPlacesField", "fullNameField", "shortNameField"]
        for (var i = 0; i < fields.length; ++i)
            compare(TT.bad(f(fields[i])), fields[i] === data.field ? data.message : "", fields[i])
        compare(f("saveToken").btnDisabled, true)
        compare(Globals.popupActive, false)
        compare(p.readyToApply, true)
        if (data.field === "fullNameField" || data.field === "shortNameField") {
            var flick = f("sv").contentItem
            compare(flick.contentY, Math.max(0, flick.contentHeight - flick.height))
        }
        if (data.field === "decimalPlacesField") {
            TT.shot(testCase, screens, "save-refused", "light")
            TT.shot(testCase, screens, "save-refused", "dark")
        }
    }

    // Every code of the model: a field marked and the form kept, or an alert and a reset.
    function test_3_codes_data() {
        return [
            { tag: "name taken", code: KtInfo.EC_FILE_ALREADY_EXISTS, field: "fullNameField",
              message: "A token with that name already exists." },
            { tag: "bad decimals", code: KtInfo.EC_WRONG_PARAMETER_VALUE, field: "decimalPlacesField",
              message: "Invalid number of decimals." },
            { tag: "ticker taken", code: KtInfo.EC_WRONG_DATA, field: "shortNameField",
              message: "A token with that Short Name/Ticker already exists." },
            { tag: "success", code: KtInfo.EC_NO_ERROR, title: "Success", body: "Done here." },
            { tag: "bad currency", code: KtInfo.EC_BAD_CURRENCY, title: "Error",
              body: "An unknown error has occured, please contact support and give them this information: 0x9407" },
            { tag: "unknown", code: KtInfo.EC_UNKNOWN, title: "Error",
              body: "An unknown error has occured, please contact support and give them this information: 0x6f00" },
        ]
    }

    function test_3_codes(data) {
        startByHand("3")
        fill("6", "Typed token", "TYP")
        f("formButtons").handleErrorCodes("Done here.", data.code)
        if (data.field !== undefined) {
            compare(TT.bad(f(data.field)), data.message)
            compare(f("saveToken").btnDisabled, true)
            compare(p.readyToApply, true)
            compare(f("fullNameField").value, "Typed token")
            compare(Globals.popupActive, false)
            return
        }
        var a = TT.alert(testCase)
        compare(a.title, data.title)
        compare(a.body, data.body)
        compare(p.readyToApply, false)
        compare(p.selectedParentType, null)
    }

    // The model refuses a second token of the same name and ticker on the network.
    function test_4_nameTaken() {
        compare(KtCurrencies.addCustomCurrency(KtInfo.WT_ethereum, KtInfo.CCT_Erc20, "Dup token", "DUP",
                                               new Array(41).join("d"), 6), KtInfo.EC_NO_ERROR)
        startByHand("3")
        fill("6", "Dup token", "DUP")
        TT.save(testCase, p)
        compare(TT.bad(f("fullNameField")), "A token with that name already exists.")
        compare(f("saveToken").btnDisabled, true)
        compare(KtCurrencies.findCurrencyIdx(KtInfo.WT_ethereum, new Array(41).join("3")), -1)
    }

    // A hidden token has the contract: offered for showing, its name escaped.
    function test_5_enableInstead_data() {
        return [ { tag: "accepted", accept: true }, { tag: "declined", accept: false } ]
    }

    function test_5_enableInstead(data) {
        var address = new Array(41).join("c")
        compare(KtCurrencies.addCustomCurrency(KtInfo.WT_ethereum, KtInfo.CCT_Erc20, "<i>Hid</i>", "HID", address, 6),
                KtInfo.EC_NO_ERROR)
        var type = KtCurrencies.dataFromRow(KtCurrencies.findCurrencyIdx(KtInfo.WT_ethereum, address), "type")
        TT.setShown(type, false)
        compare(KtCurrencies.dataFromRow(TT.row(type), "isEnabled"), false)
        startByHand("c")
        fill("6", "Other", "OTH")
        TT.save(testCase, p)
        var question = TT.shown(testCase, "confirm")
        compare(question.titleText, "Already exists!")
        compare(question.bodyText, "A token with this contract address already exists named '&lt;i&gt;Hid&lt;/i&gt;'.\n\n Would you like to enable it instead?")
        compare(KtCurrencies.dataFromRow(TT.row(type), "newEnabled"), true)
        TT.shot(testCase, screens, "save-exists", "light")
        TT.shot(testCase, screens, "save-exists", "dark")
        if (data.accept) {
            TT.confirm(testCase, "confirm")
            var a = TT.alert(testCase)
            compare(a.title, "Success")
            compare(a.body, "Token &lt;i&gt;Hid&lt;/i&gt; was enabled")
            compare(KtCurrencies.dataFromRow(TT.row(type), "isEnabled"), true)
            compare(p.readyToApply, false)
            compare(p.selectedParentType, null)
        } else {
            TT.cancel(testCase, "confirm")
            var b = TT.alert(testCase)
            compare(b.title, "Info")
            compare(b.body, "Token &lt;i&gt;Hid&lt;/i&gt; was not enabled")
            compare(KtCurrencies.dataFromRow(TT.row(type), "isEnabled"), false)
            compare(KtCurrencies.dataFromRow(TT.row(type), "newEnabled"), false)
            compare(TT.bad(f("contractAddressField")), "A token with this contract address already exists!")
            compare(f("saveToken").btnDisabled, true)
            compare(p.readyToApply, true)
        }
        compare(KtCurrencies.findCurrencyIdx(KtInfo.WT_ethereum, address), TT.row(type))
        compare(KtCurrencies.indexOf("name", "Other"), -1)
    }

    // Remove asks first, unless the user silenced that question.
    function test_6_remove_data() {
        return [ { tag: "confirmed" }, { tag: "never asked again", silenced: true } ]
    }

    function test_6_remove(data) {
        var address = new Array(41).join("e")
        compare(KtCurrencies.addCustomCurrency(KtInfo.WT_ethereum, KtInfo.CCT_Erc20, "Remove me", "RMV", address, 6),
                KtInfo.EC_NO_ERROR)
        if (data.silenced)
            AppSettings.setNeverShowAgain("confirmERC20Remove")
        p = TT.open(testCase, screens)
        TT.pick(testCase, p, "TYPEOFNETWORK", "Ethereum")
        TT.pick(testCase, p, "CURRENTTOKEN", "Remove me")
        compare(f("removeCustomToken").visible, true)
        compare(f("removeCustomToken").btnDisabled, false)
        mouseClick(f("removeCustomToken"))
        if (!data.silenced) {
            var question = TT.shown(testCase, "confirm")
            compare(question.titleText, "Remove Remove me")
            compare(question.bodyText, "Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.")
            compare(question.popupId, "confirmERC20Remove")
            compare(KtCurrencies.findCurrencyIdx(KtInfo.WT_ethereum, address) >= 0, true)
            TT.confirm(testCase, "confirm")
        }
        var a = TT.alert(testCase)
        compare(a.title, "Success")
        compare(a.body, "Token successfully removed.")
        compare(KtCurrencies.findCurrencyIdx(KtInfo.WT_ethereum, address), -1)
        compare(p.selectedParentType, null)
    }

    function clickAutoDetect() {
        var button = f("autoDetectTokens")
        verify(button.visible && !button.btnDisabled)
        tryVerify(function() { return Globals.allowAnyKtButtons }, 5000)
        mouseClick(button)
        compare(p.searchingForTokens, true)
        compare(button.busy, true)
    }

    // The Ethereum wallet holds two tokens the program does not list: the popup offers them.
    function test_7_autoDetectFound() {
        TT.pick(testCase, p, "TYPEOFNETWORK", "Ethereum")
        clickAutoDetect()
        tryVerify(function() { return missing.count > 0 }, 30000)
        var offer = TT.shown(testCase, "addMissingTokens")
        var names = offer.query.tokenNames.map(function(t) { return t.name })
        compare(names.sort(), ["ALPHA token", "BETA token"])
        compare(offer.query.unsuportedTokenNames.length, 0)
        compare(Handlers.internalUnclosablePopup, null)
        compare(f("autoDetectTokens").busy, false)
        compare(p.searchingForTokens, false)
        TT.shot(testCase, screens, "autodetect-found", "light")
        TT.shot(testCase, screens, "autodetect-found", "dark")
        TT.cancel(testCase, "addMissingTokens")
        tryCompare(p, "selectedParentType", null, 5000)
    }

    // Nothing new on Tron: said so; its OK resets the page.
    function test_8_autoDetectNothingNew() {
        TT.pick(testCase, p, "TYPEOFNETWORK", "Tron")
        clickAutoDetect()
        tryVerify(function() { return missing.count > 0 }, 30000)
        tryVerify(function() { return Globals.popups["alert"].titleText === "Custom token definitions" }, 10000)
        var a = TT.alert(testCase)
        compare(a.body, "No new custom token definitions were found.")
        compare(f("autoDetectTokens").busy, false)
        TT.confirm(testCase, "alert")
        tryCompare(p, "selectedParentType", null, 5000)
        compare(Handlers.internalUnclosablePopup, null)
    }

    // Cancel in the wait message (the Cronos wallet's search answers late): the answer shows nothing.
    function test_9_autoDetectCancelled() {
        TT.pick(testCase, p, "TYPEOFNETWORK", "Cronos")
        clickAutoDetect()
        var waiting = TT.shown(testCase, "alert")
        compare(waiting.titleText, "Auto detect")
        compare(waiting.bodyText, "Searching for new token definitions... please wait!")
        compare(waiting.okButtonText, "Cancel")
        TT.confirm(testCase, "alert")
        tryCompare(p, "searchingForTokens", false, 5000)
        compare(f("autoDetectTokens").busy, false)
        compare(missing.count, 0, "the search answered before it was cancelled")
        tryVerify(function() { return missing.count > 0 }, 30000)
        wait(600)
        compare(Globals.popups["addMissingTokens"].visible, false)
        compare(Globals.popupActive, false)
        compare(p.selectedParentType, KtInfo.WT_cronos)
    }
}
