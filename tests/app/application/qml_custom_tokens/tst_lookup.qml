import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "TokensTesting.js" as TT

// The contract lookup of a new token against the fixture backend: several records, none or a
// failure asking for hand entry; a record without a ticker; a deprecated token's timed warning; an
// answer for an address typed earlier ignored; a Solana token of a kind the program does not
// support. The device's check of what is typed, the typing itself and a BNB Beacon Chain symbol
// are in tst_emulated_contract.qml.
TestCase {
    id: testCase
    name: "CustomTokensLookup"
    when: windowShown

    property var screens: null
    property var p: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: answers; target: KtCurrencies; signalName: "tokenSearchFilled" }

    function f(name) { return TT.item(testCase, p, name) }
    function contract(digit) { return "0x" + new Array(41).join(digit) }
    function searchesOf(address) {
        var plain = address.replace(/^0x/, "")
        return backend.searches().filter(function(b) { return b.toLowerCase().indexOf(plain.toLowerCase()) >= 0 }).length
    }
    function label() { return TT.lookupLabel(testCase, p) }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        tryVerify(function() { return TT.row(KtInfo.WT_tron) >= 0 && TT.row(KtInfo.WT_bnb) >= 0 }, 20000)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    // The lookup's states as they changed, oldest first.
    property var labels: []
    function noteLabel() { labels.push(f("contractLoader").searching) }

    function init() {
        p = TT.open(testCase, screens)
        answers.clear()
        labels = []
        f("contractLoader").searchingChanged.connect(noteLabel)
    }

    function cleanup() {
        TT.closePopups(testCase)
    }

    // The answers that leave the fields to the user.
    function test_1_answers_data() {
        return [
            { tag: "several records", digit: "2", label: "Could not fetch contract data, please enter information manually." },
            { tag: "no record", digit: "3", label: "Could not fetch contract data, please enter information manually." },
            { tag: "a failure", digit: "4", label: "Could not fetch contract data, please enter information manually." },
            { tag: "no ticker", digit: "7", name: "NOTICK token", decimals: "4",
              label: "Some fields could not be auto-obtained, please enter that information manually." },
        ]
    }

    function test_1_answers(data) {
        TT.startAdding(testCase, p, "Ethereum")
        f("contractAddressField").value = contract(data.digit)
        tryCompare(answers, "count", 1, 20000)
        compare(labels[0], KtCustomTokens.SearchStatus.Started)
        compare(label(), data.label)
        compare(f("fullNameField").value, data.name !== undefined ? data.name : "")
        compare(f("shortNameField").value, "")
        compare(f("decimalPlacesField").value, data.decimals !== undefined ? data.decimals : "")
        compare(f("fullNameField").enabled, true)
        compare(f("shortNameField").enabled, true)
        compare(f("decimalPlacesField").enabled, true)
        TT.shot(testCase, screens, "lookup-" + data.tag.replace(/ /g, "-"), "light")
        TT.shot(testCase, screens, "lookup-" + data.tag.replace(/ /g, "-"), "dark")
        if (data.name === undefined)
            return
        // Save asks for the ticker the lookup did not give.
        TT.save(testCase, p)
        compare(TT.bad(f("shortNameField")), "Please enter the short name")
        compare(f("saveToken").btnDisabled, true)
        f("shortNameField").value = "NTK"
        compare(TT.bad(f("shortNameField")), "")
        compare(f("saveToken").btnDisabled, false)
    }

    // A deprecated token: a confirmation that counts down, with the help page; the form stays.
    function test_2_deprecated_data() {
        return [ { tag: "confirmed", confirm: true }, { tag: "declined", confirm: false } ]
    }

    function test_2_deprecated(data) {
        TT.startAdding(testCase, p, "Ethereum")
        f("contractAddressField").value = contract("5")
        var warning = TT.shown(testCase, "confirm")
        compare(warning.titleText, "Token deprecated!")
        compare(warning.timedConfirm, true)
        verify(warning.contextualHelpUrl.indexOf("/ktapplink/deprecated_erc20.html") > 0, warning.contextualHelpUrl)
        verify(warning.bodyText.indexOf("It seems this token is deprecated") === 0, warning.bodyText)
        verify(warning.bodyText.indexOf(">Click here</a> for more information.<br><br>Would you like to continue regardless?") > 0,
               warning.bodyText)
        var counting = UT.find(warning, function(c) { return c.btnText !== undefined && /^Confirm \([123]\)$/.test(c.btnText) })
        verify(counting !== null, "the confirm button counts down")
        compare(counting.btnDisabled, true)
        TT.shot(testCase, screens, "lookup-deprecated", "light")
        TT.shot(testCase, screens, "lookup-deprecated", "dark")
        if (data.confirm)
            TT.confirm(testCase, "confirm")
        else
            TT.cancel(testCase, "confirm")
        compare(f("fullNameField").value, "OLD token")
        compare(f("shortNameField").value, "OLD")
        compare(f("decimalPlacesField").value, "8")
        compare(f("saveToken").btnDisabled, false)
        compare(p.readyToApply, true)
    }

    // The answer for an address typed before the present one fills nothing in, whichever comes first.
    function test_3_lateAnswer() {
        TT.startAdding(testCase, p, "Ethereum")
        var late = contract("6")
        var sent = searchesOf(late)
        f("contractAddressField").value = late
        tryVerify(function() { return searchesOf(late) === sent + 1 }, 10000)
        compare(label(), "Searching for contract information...")
        TT.shot(testCase, screens, "lookup-searching", "light")
        TT.shot(testCase, screens, "lookup-searching", "dark")
        f("contractAddressField").value = contract("1")
        tryCompare(f("fullNameField"), "value", "TENLETTERS toke", 10000)
        // The earlier address's answer (held 3 s by the server) may come before or after it.
        tryCompare(answers, "count", 2, 20000)
        wait(100)
        compare(f("fullNameField").value, "TENLETTERS toke")
        compare(f("decimalPlacesField").value, "18")
        compare(label(), "The following information was auto-obtained from the blockchain:")

        // A failure for the present address while the earlier one is still on its way: it fails once
        // that one has answered too.
        answers.clear()
        f("contractAddressField").value = late
        tryVerify(function() { return searchesOf(late) === sent + 2 }, 10000)
        f("contractAddressField").value = contract("3")
        tryCompare(answers, "count", 1, 20000)
        compare(label(), "Searching for contract information...")
        tryCompare(answers, "count", 2, 20000)
        compare(label(), "Could not fetch contract data, please enter information manually.")
        compare(f("fullNameField").value, "")
    }

    // A Solana token of an unsupported kind: said so, and Save stays off until a field changes.
    function test_4_unsupported() {
        TT.startAdding(testCase, p, "Solana")
        compare(f("contractAddressField").inputPrompt, "Token address:")
        f("contractAddressField").value = "Unsupported11111111111111111111111111111111"
        tryCompare(answers, "count", 1, 20000)
        var a = TT.alert(testCase)
        compare(a.title, "Custom token definitions")
        compare(a.body, "This token type is not supported.")
        compare(label(), "Unsupported token type.")
        compare(f("saveToken").btnDisabled, true)
        compare(f("fullNameField").value, "")
        TT.confirm(testCase, "alert")
        TT.shot(testCase, screens, "lookup-unsupported", "light")
        TT.shot(testCase, screens, "lookup-unsupported", "dark")
        f("fullNameField").value = "Odd token"
        compare(f("saveToken").btnDisabled, false)
    }
}
