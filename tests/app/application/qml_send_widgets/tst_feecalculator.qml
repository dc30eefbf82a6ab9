import QtQuick
import QtTest
import com.halvern.kettara

// The fee calculator: the three fees, the base fee, the scale up to twice the high fee and the place
// of each fee on it; incomplete maps change nothing, all-zero fees and fees below the scale give 0.
TestCase {
    id: testCase
    name: "FeeCalculator"
    when: windowShown

    Component { id: calculatorComponent; FeeKtValue {} }

    function amount(n) {
        var v = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", testCase)
        v.number64 = n
        // A copy that does not refer back to the object.
        var a = KtApplication.add256(v.number, 0)
        v.destroy()
        return a
    }

    function map(low, recommended, high, base) {
        var m = { "low": amount(low), "recommended": amount(recommended), "high": amount(high), "valid": 1 }
        if (base !== undefined)
            m["base"] = amount(base)
        return m
    }

    function state(c) {
        return [c.low.number64, c.recommended.number64, c.high.number64, c.lowest.number64, c.highest.number64, c.base.number64,
                c.lowRatio, c.recommendedRatio, c.highRatio]
    }

    function test_maps_data() {
        return [
            { tag: "10/20/30", maps: [map(10, 20, 30)], expected: [10, 20, 30, 10, 60, 0, 0, 0.2, 0.4] },
            { tag: "all zero", maps: [map(10, 20, 30, 4), map(0, 0, 0)], expected: [0, 0, 0, 0, 0, 0, 0, 0, 0] },
            { tag: "base then none", maps: [map(10, 20, 30, 5), map(10, 20, 30)], expected: [10, 20, 30, 10, 60, 0, 0, 0.2, 0.4] },
            { tag: "base kept", maps: [map(1, 2, 3, 5)], expected: [1, 2, 3, 1, 6, 5, 0, 0.2, 0.4] },
            { tag: "empty map keeps", maps: [map(10, 20, 30), {}], expected: [10, 20, 30, 10, 60, 0, 0, 0.2, 0.4] },
            { tag: "no recommended keeps", maps: [map(10, 20, 30), { "low": amount(1), "high": amount(2), "base": amount(7) }],
              expected: [10, 20, 30, 10, 60, 0, 0, 0.2, 0.4] },
            { tag: "undefined keeps", maps: [map(10, 20, 30), undefined], expected: [10, 20, 30, 10, 60, 0, 0, 0.2, 0.4] },
            { tag: "recommended below low", maps: [map(10, 5, 30)], expected: [10, 5, 30, 10, 60, 0, 0, 0, 0.4] },
        ]
    }

    function test_maps(data) {
        var c = createTemporaryObject(calculatorComponent, testCase)
        for (var i = 0; i < data.maps.length; ++i)
            c.feeMap = data.maps[i]
        compare(state(c), data.expected)
    }
}
