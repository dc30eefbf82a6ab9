// Shared steps of the send-state tests: a scope over a selected wallet, amounts from integers.
.pragma library

// An amount (KtAmount) of n base units; n a number or decimal text.
function units(testCase, n) {
    var v = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", testCase)
    v.multiplier = v.stringToMultiplied("1")
    v.stringMultiplied = String(n)
    var a = v.number
    v.destroy()
    return a
}

// 10^places as an amount.
function multiplierOf(testCase, places) {
    var text = "1"
    for (var i = 0; i < places; ++i)
        text += "0"
    return units(testCase, text)
}
