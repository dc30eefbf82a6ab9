import QtQuick
import QtTest
import com.halvern.kettara

// The crypto and fiat value texts over the real amount type, in en_US: the strings, the less-than
// forms, the fiat text with its symbol and "N/A", and the multipliers they follow.
TestCase {
    id: testCase
    name: "ValueTexts"

    Component { id: amountComponent; KtValue {} }
    Component { id: cryptoComponent; KtValueCrypto {} }
    Component { id: fiatComponent; KtValueFiat {} }

    function amount(value) {
        var holder = createTemporaryObject(amountComponent, testCase)
        holder.number64 = value
        return holder.number
    }

    // An amount past the exact integers of a double, from its decimal digits.
    function amountOfText(digits) {
        var holder = createTemporaryObject(amountComponent, testCase)
        holder.multiplier = Globals.one.number
        holder.string = digits
        return holder.number
    }

    function tenTo(places) {
        return amount(Math.pow(10, places))
    }

    function cleanup() {
        Globals.selectedWalletMultiplier = Globals.zero.number
        AppSettings.selectedFiatMultiplier = Globals.one.number
    }

    function test_texts_data() {
        return JSON.parse(ktTest.readText(Qt.resolvedUrl("values.json")))
    }

    function test_texts(data) {
        var value
        if (data.kind === "crypto") {
            Globals.selectedWalletMultiplier = tenTo(data.places)
            value = createTemporaryObject(cryptoComponent, testCase)
            compare(value.decimals, Math.min(8, data.places))
        } else {
            AppSettings.selectedFiatMultiplier = tenTo(data.places)
            value = createTemporaryObject(fiatComponent, testCase)
            compare(value.decimals, 2)
        }
        compare(value.multPlaces, data.places)
        value.number = data.numberText !== undefined ? amountOfText(data.numberText) : amount(data.number)
        compare(value.string, data.string)
        compare(value.isCutMsd, data.isCutMsd)
        if (data.kind === "crypto")
            compare(value.isOffset, data.isOffset)
        compare(value.stringMinFormatted, data.min)
        if (data.kind === "fiat") {
            value.stringMinFormattedHTML = false
            compare(value.lessThanSymbol, "<")
            compare(value.stringMinFormatted, data.plainMin)
        }
    }

    function test_cryptoFollowsTheSelectedCurrency() {
        Globals.selectedWalletMultiplier = tenTo(8)
        var value = createTemporaryObject(cryptoComponent, testCase)
        value.number = amount(5000000000)
        compare(value.stringMinFormatted, "50")
        Globals.selectedWalletMultiplier = tenTo(18)
        compare(value.stringMinFormatted, "&lt;0.00000001")
        verify(value.isOffset)
        // No currency selected: the amount type's own text for a zero multiplier, no less-than form.
        Globals.selectedWalletMultiplier = Globals.zero.number
        compare(value.string, "Illegal multiplier")
        compare(value.stringMinFormatted, value.string)
    }

    Component { id: signalSpy; SignalSpy {} }
    Component {
        id: cryptoDelegate
        Item {
            property alias value: value
            property real units: 0
            property string shown: value.stringMinFormatted
            property bool offset: value.isOffset
            KtValueCrypto { id: value; number64: units }
        }
    }
    Component { id: ownCryptoComponent; KtValueCrypto { decimals: 2; multiplier: Globals.tenpow8.number } }

    // Bound while the value is made (as in a list delegate), the texts are those of the amount set;
    // afterwards they follow it, each signalling a change of its own only.
    function test_cryptoTextsFollowTheAmount() {
        Globals.selectedWalletMultiplier = tenTo(18)
        var item = createTemporaryObject(cryptoDelegate, testCase, { units: 5000000000 })
        compare(item.shown, "&lt;0.00000001")
        verify(item.offset)
        var texts = createTemporaryObject(signalSpy, testCase, { target: item.value, signalName: "stringMinFormattedChanged" })
        var offsets = createTemporaryObject(signalSpy, testCase, { target: item.value, signalName: "isOffsetChanged" })
        item.units = 7
        compare(texts.count, 0, "the same less-than text")
        compare(offsets.count, 0)
        item.units = 0
        compare(item.shown, "0")
        verify(!item.offset)
        compare(texts.count, 1)
        compare(offsets.count, 1)
        item.units = 123450000000000
        compare(item.shown, "0.00012345")
        compare(texts.count, 2)
        compare(offsets.count, 1)
        // The currency's multiplier and the separator changed under it.
        Globals.selectedWalletMultiplier = tenTo(8)
        compare(item.shown, "1,234,500")
        compare(texts.count, 3)
        item.value.separator = ","
        item.value.groupSeparator = "."
        compare(item.shown, "1.234.500")
        item.units = 1
        compare(item.shown, "0,00000001")
        Globals.selectedWalletMultiplier = tenTo(18)
        compare(item.shown, "&lt;0,00000001")
        verify(item.offset)
        // With the set-up texts of one made in one go.
        var made = createTemporaryObject(cryptoComponent, testCase, { number: amount(1) })
        compare(made.stringMinFormatted, "&lt;0.00000001")
        verify(made.isOffset)
        compare(made.calculateStringMinFormatted(0), "0.0")
    }

    // A caller's decimals and multiplier replace the selected currency's, set in the declaration or
    // later; until then the decimals follow the multiplier.
    function test_cryptoCallerSettingsWin() {
        Globals.selectedWalletMultiplier = tenTo(18)
        var value = createTemporaryObject(ownCryptoComponent, testCase)
        compare(value.multPlaces, 8)
        compare(value.decimals, 2)
        value.number = amount(123456789)
        compare(value.string, "1.23")
        compare(value.stringMinFormatted, "1.23")
        value.number = amount(999999)
        verify(value.isCutMsd)
        compare(value.stringMinFormatted, "&lt;0.00000001")
        Globals.selectedWalletMultiplier = tenTo(6)
        compare(value.multPlaces, 8)
        compare(value.decimals, 2)
        var following = createTemporaryObject(cryptoComponent, testCase)
        var decimals = createTemporaryObject(signalSpy, testCase, { target: following, signalName: "decimalsChanged" })
        compare(following.decimals, 6)
        following.number = amount(1234567)
        Globals.selectedWalletMultiplier = tenTo(9)
        compare(following.decimals, 8)
        compare(decimals.count, 1)
        compare(following.stringMinFormatted, "0.00123456")
        following.decimals = 3
        compare(following.stringMinFormatted, "0.001")
        Globals.selectedWalletMultiplier = tenTo(18)
        compare(following.decimals, 3)
        compare(following.stringMinFormatted, "&lt;0.00000001")
        compare(decimals.count, 2)
    }

    function test_repeatZeroes() {
        var value = createTemporaryObject(cryptoComponent, testCase)
        compare(value.repeatZeroes(3), "000")
        compare(value.repeatZeroes(0), "")
        compare(value.repeatZeroes(-2), "")
    }

    function test_fiatWithSymbol() {
        KtFiatCurrencies.selectFiat(KtInfo.FT_USDollar)
        AppSettings.selectedFiatMultiplier = tenTo(6)
        var value = createTemporaryObject(fiatComponent, testCase)
        // Nothing known yet: "N/A".
        verify(!value.isValid && !value.isPartial)
        compare(value.stringNullFiatFormatted, "N/A")
        value.number = amount(1234560000)
        compare(value.stringNullFiatFormatted, "$1,234.56")
        // A partial amount (a known part and an unknown one) still shows a currency text.
        var known = createTemporaryObject(amountComponent, testCase)
        known.number64 = 1500000
        value.number = known.add(Globals.undefzero.number)
        verify(value.isPartial)
        compare(value.stringNullFiatFormatted, "$1.50")
        // With no fiat row selected the currency text is empty; reevaluateValue() reads it again.
        KtFiatCurrencies.selectFiat(KtInfo.FT_unknown)
        var refreshes = value._refresh
        value.reevaluateValue()
        compare(value._refresh, refreshes + 1)
        compare(value.stringNullFiatFormatted, "")
        KtFiatCurrencies.selectFiat(KtInfo.FT_USDollar)
        value.reevaluateValue()
        compare(value.stringNullFiatFormatted, "$1.50")
    }

    function test_fiatZeroMultiplier() {
        AppSettings.selectedFiatMultiplier = Globals.zero.number
        var value = createTemporaryObject(fiatComponent, testCase)
        value.number = amount(4000)
        compare(value.string, "Illegal multiplier")
        compare(value.stringMinFormatted, value.string)
    }
}
