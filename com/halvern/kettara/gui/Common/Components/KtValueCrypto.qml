import QtQuick
import com.halvern.kettara

// An amount of the selected currency: at most 8 decimals, and a less-than form for an amount above
// zero too small to show with them (the root's decimals, which a caller's replace, isOffset,
// stringMinFormatted, repeatZeroes and calculateStringMinFormatted; it trims the amount's text).
KtQuickValueCrypto {
    multiplier: Globals.selectedWalletMultiplier
}
