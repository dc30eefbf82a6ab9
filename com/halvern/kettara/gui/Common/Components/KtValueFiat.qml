import QtQuick
import com.halvern.kettara

// An amount in the selected fiat currency: 2 decimals, a less-than-0.01 form for an amount above zero
// below a cent, and a form with the currency's symbol that says "N/A" while no amount is known (with
// wholeOnly, also while only a part of it is). The form with the symbol is the fiat currencies' one
// text of an amount, rounded to the cent: every place that shows the amount shows that text.
KtValue {
    id: root

    multiplier: AppSettings.selectedFiatMultiplier
    decimals: 2

    property int _refresh: 1
    property bool stringMinFormattedHTML: true
    // A sum of which a part is not known (a currency without an exchange rate) is not known either.
    property bool wholeOnly: false
    property string lessThanSymbol: stringMinFormattedHTML ? "&lt;" : "<"
    property string stringMinFormatted: calculateStringMinFormatted(number64)
    property string stringNullFiatFormatted: {
        void _refresh
        if (!isValid && (!isPartial || wholeOnly))
            return qsTr("N/A")
        return KtFiatCurrencies.amountText(number)
    }

    function reevaluateValue() {
        _refresh += 1
    }

    function calculateStringMinFormatted(num) {
        if ((isCutMsd || string === "0" + Globals.localizedDecimal + "0") && num != 0)
            return lessThanSymbol + "0" + Globals.localizedDecimal + "01"
        return string
    }
}
