import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "TokensTesting.js" as TT

// What is typed as a new token's contract, checked by the device (the emulator behind the real
// library) on each network that carries tokens: a contract the device takes is looked up and Save
// stays on; one it refuses is marked 500 ms later, Save goes off and nothing is sent, whatever its
// shape (a mixed-case Ethereum address with a wrong checksum, a Tron address with a wrong checksum
// or a TRC10 number too short, a BNB Beacon Chain symbol without its suffix, a Solana text that is
// no key). Also the contract typed key by key, and a BNB Beacon Chain symbol saved without decimals.
TestCase {
    id: testCase
    name: "CustomTokensContractCheck"
    when: windowShown

    property var screens: null
    property var p: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: answers; target: KtCurrencies; signalName: "tokenSearchFilled" }

    KtValue { id: places; multiplier: Globals.one.number }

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
        UT.unlock(testCase, screens, "1234")
        tryVerify(function() { return TT.row(KtInfo.WT_ethereum) >= 0 && TT.row(KtInfo.WT_tron) >= 0
                               && TT.row(KtInfo.WT_bnb) >= 0 && TT.row(KtInfo.WT_solana) >= 0 }, 30000,
                  "the device's networks listed")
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
        TT.removeTokens(KtInfo.WT_bnb, ["Beacon token"])
    }

    // A network chosen (and on Tron a kind) with the adding entry picked.
    function startOn(network, kind) {
        TT.pick(testCase, p, "TYPEOFNETWORK", network)
        if (kind !== undefined)
            TT.pick(testCase, p, "TYPEOFTOKEN", kind)
        TT.addNew(testCase, p)
    }

    // The device's verdicts; "shaped" marks the texts a check of the shape alone would judge the
    // other way.
    function test_1_device_data() {
        return [
            { tag: "Ethereum lower case", network: "Ethereum", text: "0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed", valid: true },
            { tag: "Ethereum checksum", network: "Ethereum", text: "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", valid: true },
            { tag: "Ethereum wrong checksum", network: "Ethereum", text: "0x5AAeb6053F3E94C9b9A09f33669435E7Ef1BeAed",
              valid: false, shaped: true, message: "That is not a valid Ethereum Contract address." },
            { tag: "Ethereum without 0x", network: "Ethereum", text: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed", valid: true },
            { tag: "Ethereum too short", network: "Ethereum", text: "0x1234", valid: false,
              message: "That is not a valid Ethereum Contract address." },
            { tag: "Ethereum emptied", network: "Ethereum", text: "", valid: false,
              message: "That is not a valid Ethereum Contract address." },
            { tag: "Ethereum not hexadecimal", network: "Ethereum", text: "0x" + new Array(41).join("g"), valid: false,
              message: "That is not a valid Ethereum Contract address." },
            { tag: "TRC20 address", network: "Tron", kind: "TRC20", text: "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t", valid: true },
            { tag: "TRC20 wrong checksum", network: "Tron", kind: "TRC20", text: "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6u",
              valid: false, shaped: true },
            { tag: "TRC20 in hexadecimal", network: "Tron", kind: "TRC20", text: "41a614f803b6fd780986a42c78ec9c7f77e6ded13c",
              valid: true, shaped: true },
            { tag: "TRC10 number", network: "Tron", kind: "TRC10", text: "1002000", valid: true },
            { tag: "TRC10 number too short", network: "Tron", kind: "TRC10", text: "1002", valid: false, shaped: true },
            { tag: "BEP2 symbol", network: "BNB Beacon Chain", text: "BCN-0A1", valid: true },
            { tag: "BEP2 symbol without suffix", network: "BNB Beacon Chain", text: "BNB", valid: false, shaped: true,
              message: "That is not a valid BNB Beacon Chain Symbol." },
            { tag: "BEP2 suffix too long", network: "BNB Beacon Chain", text: "BCN-0A1B2", valid: false },
            { tag: "Solana mint", network: "Solana", text: "EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v", valid: true },
            { tag: "Solana not a key", network: "Solana", text: new Array(44).join("1"), valid: false, shaped: true,
              message: "That is not a valid Solana Token address." },
        ]
    }

    function test_1_device(data) {
        startOn(data.network, data.kind)
        var sent = backend.searches().length
        // Another text first, so that the one under test is a change whichever it is.
        f("contractAddressField").value = "x"
        f("contractAddressField").value = data.text
        var field = f("contractAddressField")
        if (data.valid) {
            tryVerify(function() { return labels.length > 0 }, 5000, "a lookup started")
            compare(labels[0], KtCustomTokens.SearchStatus.Started)
            compare(field.badInput, false)
            compare(f("saveToken").btnDisabled, false)
            return
        }
        tryCompare(field, "badInput", true, 5000)
        compare(field.badInputString, data.message !== undefined ? data.message
                : "That is not a valid " + p.selectedParentName + " " + field.description + ".")
        compare(f("saveToken").btnDisabled, true)
        wait(300)
        compare(backend.searches().length, sent)
        compare(answers.count, 0)
        compare(labels.length, 0)
        compare(label(), "")
        if (data.shaped && data.network === "Ethereum") {
            TT.shot(testCase, screens, "device-refused", "light")
            TT.shot(testCase, screens, "device-refused", "dark")
        }
    }

    // Typed key by key: one search, once the typing has stopped; each key empties the other fields;
    // the next address, still being typed, is marked.
    function test_2_typing() {
        startOn("Ethereum")
        var address = contract("1")
        var before = searchesOf(address)
        TT.focus(testCase, f("contractAddressField"))
        for (var i = 0; i < address.length; ++i) {
            f("fullNameField").value = "typed"
            keyClick(address.charAt(i))
            compare(f("fullNameField").value, "", "emptied at key " + i)
        }
        compare(f("contractAddressField").value, address)
        compare(f("saveToken").btnDisabled, false)
        tryCompare(answers, "count", 1, 20000)
        compare(searchesOf(address), before + 1)
        compare(f("fullNameField").value, "TENLETTERS toke")
        compare(f("shortNameField").value, "TENLETTE")
        compare(f("decimalPlacesField").value, "18")
        compare(label(), "The following information was auto-obtained from the blockchain:")
        compare(f("fullNameField").enabled, false)
        compare(f("shortNameField").enabled, false)
        compare(f("decimalPlacesField").enabled, false)
        compare(f("saveToken").btnDisabled, false)
        compare(f("currencyListHolder").enabled, false)
        TT.shot(testCase, screens, "device-lookup-success", "light")
        TT.shot(testCase, screens, "device-lookup-success", "dark")
        f("contractAddressField").value = "0x12"
        tryCompare(f("contractAddressField"), "badInputString", "That is not a valid Ethereum Contract address.", 5000)
        compare(f("fullNameField").value, "")
        compare(f("fullNameField").enabled, false)
        compare(f("saveToken").btnDisabled, true)
        compare(label(), "The following information was auto-obtained from the blockchain:")
    }

    // BNB Beacon Chain: a symbol, no decimal places field, saved with the model's 8 decimals.
    function test_3_bep2() {
        startOn("BNB Beacon Chain")
        compare(f("decimalPlacesField").visible, false)
        compare(f("contractAddressField").inputPrompt, "Symbol:")
        f("contractAddressField").value = "BCN-0A1"
        tryVerify(function() { return labels.length > 0 }, 5000)
        compare(labels[0], KtCustomTokens.SearchStatus.Started)
        compare(f("contractAddressField").badInput, false)
        f("fullNameField").value = "Beacon token"
        f("shortNameField").value = "BCN"
        TT.save(testCase, p)
        var a = TT.alert(testCase)
        compare(a.title, "Success")
        compare(a.body, "Custom token created successfully.")
        var row = KtCurrencies.indexOf("name", "Beacon token")
        verify(row >= 0)
        compare(KtCurrencies.dataFromRow(row, "parentType"), KtInfo.WT_bnb)
        places.number = KtCurrencies.dataFromRow(row, "decimalPlaces")
        compare(places.stringMultiplied, "8")
        compare(p.selectedParentType, null)
    }
}
