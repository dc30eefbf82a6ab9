import QtQuick
import QtTest
import com.halvern.kettara

TestCase {
    id: root
    name: "KtValue"

    property string typed: ""
    property ktAmount saved

    KtValue {
        id: amount
        separator: "."
        groupSeparator: ","
    }

    KtValue {
        id: other
        separator: "."
        groupSeparator: ","
    }

    // Follows the text a field would hold.
    KtValue {
        id: bound
        separator: "."
        groupSeparator: ","
        string: root.typed
    }

    // Shows another object's amount with two places.
    KtValue {
        id: shown
        separator: "."
        groupSeparator: ","
        decimals: 2
        number: amount.number
    }

    function init() {
        amount.number64 = 0
        other.number64 = 0
        root.typed = ""
    }

    function test_defaults() {
        var fresh = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", root)
        verify(!fresh.isValid)
        verify(!fresh.isPartial)
        verify(fresh.isZero)
        compare(fresh.multPlaces, 8)
        compare(fresh.decimals, -1)
        compare(fresh.string, "0")
        compare(fresh.hexString, "00")
        compare(fresh.stringMultiplied, "0")
        fresh.destroy()
    }

    function test_writeString() {
        amount.string = "1,234.5"
        compare(amount.number64, 123450000000)
        compare(amount.stringMultiplied, "123450000000")
        compare(amount.string, "1,234.5")
        verify(amount.isValid)
        amount.string = "12abc"
        verify(amount.isZero)
        verify(amount.isValid)
        compare(amount.string, "0")
    }

    function test_bindings() {
        root.typed = "0.5"
        compare(bound.number64, 50000000)
        root.typed = "2"
        compare(bound.number64, 200000000)
        compare(bound.string, "2")

        amount.number64 = 123456789
        compare(shown.string, "1.23")
        verify(shown.number == amount.number)
        amount.string = "0.009"
        compare(shown.string, "0.0")
        verify(shown.isCutMsd)
    }

    function test_divisionByZeroIsEmpty() {
        amount.number64 = 10
        other.number = amount.div(0)
        verify(!other.isValid)
        verify(!other.isPartial)
        verify(other.isZero)
        other.number = amount.div(2)
        compare(other.number64, 5)
        verify(other.isValid)
    }

    function test_compare() {
        amount.number64 = 5
        compare(amount.compare(5), 0)
        compare(amount.compare(6), -1)
        compare(amount.compare(4), 1)
        other.number64 = 7
        compare(amount.compare(other.number), -1)
        compare(other.compare(amount.number), 1)
    }

    function test_amountEquality() {
        amount.number64 = 0
        var fresh = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", root)
        // A valid zero is not the empty amount.
        verify(amount.number != fresh.number)
        verify(!(amount.number == fresh.number))
        other.number64 = 0
        verify(amount.number == other.number)
        // Same value, other state.
        other.number = amount.add(fresh.number)
        verify(other.isPartial)
        compare(other.number64, 0)
        verify(amount.number != other.number)
        fresh.destroy()
    }

    function test_amountsInProperties() {
        amount.number64 = 42
        root.saved = amount.number
        amount.number64 = 1
        other.number = root.saved
        compare(other.number64, 42)
        verify(other.number == root.saved)
    }

    function test_arithmetic() {
        amount.number64 = 100
        other.number = amount.sub(101)
        verify(other.isNegative)
        compare(other.hexString, "ff".repeat(32))
        other.number = amount.mul(amount.number)
        compare(other.number64, 10000)
        other.number = amount.add64(5)
        compare(other.string, "0.00000105")
    }
}
