import QtQuick
import com.halvern.kettara

// An amount of the selected currency: at most 8 decimals, and a less-than form for an amount above
// zero too small to show with them.
KtValue {
    multiplier: Globals.selectedWalletMultiplier
    decimals: Math.min(8, multPlaces)
    trim: true

    property bool isOffset: isCutMsd && number64 > 0
    // calculateStringMinFormatted(number64) written out (isOffset is its first test): with the typed
    // repeatZeroes the binding is compiled ahead of time and runs no script, which counts in long
    // value lists.
    property string stringMinFormatted: isOffset
                                        ? "&lt;0" + Globals.localizedDecimal + repeatZeroes(Math.min(8, multPlaces) - 1) + "1"
                                        : string

    function repeatZeroes(times: int): string {
        var zeroes = ""
        for (var i = 0; i < times; ++i)
            zeroes += "0"
        return zeroes
    }

    function calculateStringMinFormatted(num) {
        if (isCutMsd && num > 0)
            return "&lt;0" + Globals.localizedDecimal + repeatZeroes(Math.min(8, multPlaces) - 1) + "1"
        return string
    }
}
