import QtQuick
import com.halvern.kettara

// One switch of the send dialog's advanced options: shown (and counted as an option that applies)
// while deployed, 13-pixel white label, the column's width; hint shows under the pointer, whether the
// switch can be used or not.
CustomCheckbox {
    id: option

    property bool deployed: false
    property string hint: ""

    width: parent ? parent.width : 0
    visible: deployed
    padding: 9
    labelSize: 13 * Globals.pixelScaleFactor
    labelColor: enabled ? Colors.white : Colors.disabled
    disabledTooltip: hint
    tooltipDescription: enabled ? hint : ""
}
