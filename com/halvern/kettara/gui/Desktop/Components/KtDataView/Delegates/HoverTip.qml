import QtQuick
import com.halvern.kettara

// The tooltip above a part of a wallet card or row, made when the part is first hovered (see
// hoverTip in walletRules.js): a wallet list holds many such parts and shows few tooltips.
KtTooltip {
    direction: topDirection
}
