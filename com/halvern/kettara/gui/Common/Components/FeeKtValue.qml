import QtQuick
import com.halvern.kettara

// Turns a fee map ("low", "recommended", "high", optionally "base") into amount objects, with a
// scale from the lowest fee to twice the highest and the place of each fee on it.
Item {
    id: feeKtValue

    property var feeMap: ({})
    property bool feeHasError: false
    // Set by the send dialog while the network's fee levels are on their way: the levels hold
    // nothing that anyone chose yet.
    property bool feeLevelsAwaited: false
    // Set by the send dialog once the source's unspent outputs have arrived.
    property bool hasUnspent: false

    readonly property alias low: lowValue
    readonly property alias recommended: recommendedValue
    readonly property alias high: highValue
    readonly property alias base: baseline
    readonly property alias lowest: lowestValue
    // A speed-up whose network's levels all lie below the least replacement: one level to choose.
    readonly property bool oneLevel: !!feeMap && feeMap["oneLevel"] === true
    readonly property alias highest: highestValue

    property real lowRatio: 0
    property real recommendedRatio: 0
    property real highRatio: 0

    visible: false

    onFeeMapChanged: refresh()

    function refresh() {
        if (!feeMap || !("high" in feeMap) || !("low" in feeMap) || !("recommended" in feeMap))
            return
        lowestValue.number = feeMap["low"]
        highestValue.number = feeMap["high"]
        highestValue.number = KtApplication.add256(highestValue.number, highestValue.number)
        recommendedValue.number = feeMap["recommended"]
        highValue.number = feeMap["high"]
        lowValue.number = feeMap["low"]
        baseline.number = ("base" in feeMap) ? feeMap["base"] : Globals.zero.number
        lowRatio = ratioCalculator.calculatePositionInRange(lowestValue, highestValue, lowValue) / 100
        highRatio = ratioCalculator.calculatePositionInRange(lowestValue, highestValue, highValue) / 100
        recommendedRatio = ratioCalculator.calculatePositionInRange(lowestValue, highestValue, recommendedValue) / 100
    }

    Item {
        id: internalValues
        KtValueCrypto { id: lowValue }
        KtValueCrypto { id: recommendedValue }
        KtValueCrypto { id: highValue }
    }

    KtValueCrypto { id: lowestValue }
    KtValueCrypto { id: highestValue }
    KtValueCrypto { id: baseline }

    KtValueCrypto {
        id: ratioCalculator

        // The place of value between rangeStart and rangeEnd in whole hundredths; a fee below the
        // start of the range or a range of no width gives 0.
        function calculatePositionInRange(rangeStart, rangeEnd, value) {
            calculatorHelper.number = value.number
            if (calculatorHelper.compare(rangeStart.number) < 0)
                return 0
            var offset = calculatorHelper.sub(rangeStart.number)
            calculatorHelper.number = rangeEnd.number
            var span = calculatorHelper.sub(rangeStart.number)
            calculatorHelper.number = span
            if (calculatorHelper.isZero)
                return 0
            ratioCalculator.number = offset
            calculatorHelper.number = ratioCalculator.mul(100)
            calculatorHelper.number = calculatorHelper.div(span)
            return calculatorHelper.number64
        }
    }

    KtValueCrypto { id: calculatorHelper }
}
