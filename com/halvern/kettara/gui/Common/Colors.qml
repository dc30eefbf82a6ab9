pragma Singleton
import QtQuick

// The interface's colours by name. The theme model writes the selected theme's "style" members onto
// these properties (the names are those of a theme file, letter for letter), so everything bound to
// a colour follows a theme switch. A colour a theme must set starts as magenta.
// A colour joined to a text (an icon's "#rrggbb", a link's style) is written String(colour): the
// compiled form of text + colour makes the colour's text through an object that the engine's
// collector does not see, and a collection during that call crashed the program.
QtObject {
    // General
    property real radiusMultiplier: 1
    property color speedupIconColor: "#ff00ff"
    property color accent: "#ff00ff"
    property real switchPadding: 1
    property color black: "#ff00ff"
    property color disabled: "#D9D9D9"
    property color settingspanebg: "#ff00ff"
    property color inputBorder: "#ff00ff"
    property color moreButtonHover: "#ff00ff"
    property color capslockWarningIndicator: "#ff00ff"
    property color exchangeRowBGSelected: "#ff00ff"
    property color exchangeRowBGSelectedLine: "#ff00ff"
    property color popupinvertedbg: "#ff00ff"
    // The text over popupinvertedbg. The built-in themes leave it out: an inverted card takes the
    // window's background colour for its text, which stands out on it in every one of them.
    property color popupinvertedfg: bg
    property color settingsRightPanelBG: "#1B1E2E"
    property color settingsButtonColor: "#ff00ff"
    property color settingsButtonColorGrad: "#ff00ff"
    property color settingsButtonColorText: "#ff00ff"
    property color settingsButtonIcon: "#ff00ff"
    property bool invertedLogo: false
    property bool invertedExchangeLogo: false
    property color buttonText: "#FFFFFF"
    property color toolTipText: "#FFFFFF"
    property color toolTipBG: "#FFFFFF"

    // Palette
    property color sideMenuBG: "#272727"
    property color headerBGColor: "#ff00ff"
    property color bg: "#222222"
    property color darkInputBG: "#161616"
    property color shadowColor10: "#3f000000"
    property color shadowColor25: "#3f000000"
    property color progressBarBG: "#454444"
    property color menuTextWhite: "#ffffff"
    property color menuTextWhiteDarker: "#959595"
    property color menuTextWhiteDark: "#7A7A7A"
    property color menuMouseHover: "#7AA7FE"
    property color transparent: "#00000000"
    property color green: "#6CD977"
    property color coolgreen: "#3DDC97"
    property color red: "#E84142"
    property color yellow: "#F7931A"
    // The figures of small statistics.
    property color primaryColor: "#ff00ff"
    property color yellowAlert: "#FF9B25"
    property color yellowBright: "#F7D41C"
    property color violet: "#8D63ED"
    property color blue: "#4174D6"
    property color white: "#FFFFFF"
    property color whiteDisabled: "#545454"
    property color transactionIn: "#7AA7FE"
    property color transactionAmount: "#757575"
    property color transactionOut: "#FF9B25"
    property color transactionFeeText: "#B0B0B0"
    property color transactionLightText: "#C9C9C9"
    property color transactionDarkText: "#757575"
    property color transactionBG: "#1F1F1F"
    property color transactionBGExtended: "#171717"
    property color scrollBar: "#D9D9D9"
    property color buttonBG: "#2C2B2B"
    property color network: "#949494"
    property color button: "#373737"
    property color graphLine: "#323232"
    property color rangeGraphStart: "#FEC807"
    property color rangeGraphEnd: "#B2D77E"
    property color portfolioItemHovered: "#343434"
    property color searchBarBorder: "#393939"
    property color searchBarText: "#5E5E5E"
    property color favoritesButton: "#FFC700"
    property color listViewBG: "#282828"
    property color listViewText: "#969696"
    property color switchEnabledColor: "#7AA7FE"
    property color switchDisabledColor: "#222222"
    property color switchHandleColor: "#ffffff"
    property color transaprentMenu: "#f2343434"
    property color lockScreenText: "#737373"
    property color lockScreenText2: "#AEAEAE"
    property color scrollBarBGColor: "#3A3A3A"
    property color popup: "#323232"
    property color sliderHandle: "#3f323232"
    property color buttonDark: "#202020"
    property color buttonDarkText: "#737373"
    property color buttonBorder: "#737373"
    property color textlowkey: "#979797"
    property color popupSeperatorColor: "#3d3d3d"
    property color missingSegmentBorder: "#F2994A"
    property color inputBG: "#1F1F1F"
    property color settingsTopMenuCOlor: "#1F1F1F"
    property color settingsSubMenuCOlor: "#222222"
    property color settingsTopMenuHoveredCOlor: "#373737"
    property color walletNameText: "#7A7A7A"
    property color cryptoIcon: "#fff"
    property color amount: "#D9D9D9"
    property color amountFiat: "#7A7A7A"
    property color sliderHandleColor: "#FFFFFF"
    property color gradientStartColor: "#1F1F1F"
    property color gradientStopColor: "#2C2B2B"
    property color buttonGray: "#E2E2E2"
    property color buttonGrayColor: "#737373"
    property color portfolioBG: "#FBFBFB"
    property color ttIcon: "#4454FC"
    property color activeMenuColor: "#FFFFFF"
    property color transactionDetailsYellow: "#FEC807"
    property color transactionDetailsRed: "#F44848"
    property color transactionDetailsOrange: "#F7931A"
    property color transactionDetailsBlue: "#4454FC"
    property color pikiceMenuBG: "#272727"
    property color comboIndicator: "#D9D9D9"

    // Named for the mobile layout; neoBlue is used on the desktop too.
    property color popupMobile: "#272727"
    property color bgMobile: "#222222"
    property color drawerMobile: "#272727"
    property color whiteMobile: "#FFFFFF"
    property color buttonBGMobile: "#2C2B2B"
    property color gradientStopColorMobile: "#272727"
    property color lockScreenPasswordHintColor: "#272727"
    property color delegateBGMobile: "#282828"
    property color inputMobile: "#282828"
    property color inputMobileBorder: "#282828"
    property color inputMobileIcon: "#424868"
    property color neoBlue: "#4454FC"
    property color popupInvertedMobile: "#222222"

    // Lower-case ticker to colour; "tokens" are the colours handed out to tokens in turn.
    property var currencyColor: ({
        "btc": "#F7931A", "eth": "#627EEA", "xrp": "#00AAE4", "xlm": "#003870", "eos": "#6C5C8F",
        "bnb": "#F3BA2F", "trx": "#EF0027", "bch": "#8DC351", "ltc": "#345D9D", "dash": "#008CE7",
        "doge": "#C3A634", "grs": "#377E96", "vlx": "#0037C1", "velanNative": "#0BFFB7", "ada": "#0B76FF",
        "dot": "#E6007A", "ksm": "#760742", "pol": "#6F41D8", "bsc": "#F49352", "ht": "#2A3069",
        "ftm": "#2AB6F6", "cro": "#627EEA", "avax": "#FF4A4A", "sol": "#24DD7B", "crorg": "#2D4692",
        "salt": "#2DCED2", "poly": "#5A6FC9", "zrx": "#949494", "cnd": "#F4AE95", "cxo": "#58BF00",
        "vib": "#B5152F", "trac": "#00E6A0", "omg": "#347FFB", "bbank": "#E95D0F", "default": "#b1d4e5",
        "tokens": ["#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5",
                   "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5", "#b1d4e5"]
    })

    // The portfolio chart's slice colours, in order.
    property var portfolioColors: [
        "#D60000", "#FF530D", "#FFC801", "#93C700", "#0E99DA", "#8f7bcd", "#cd8f7b", "#7bcd8f", "#b87bcd",
        "#7b90cd", "#cdb87b", "#cd7b90", "#7bb9cd", "#b9cd7b", "#817fa0", "#9ea07f", "#ccc7b9", "#b9becc",
        "#7abdb8", "#bd7a7f", "#bdb87a", "#6497b1", "#b17e64", "#dec0b7", "#b7d5de", "#ded4b7", "#deb7c2",
        "#c39eba", "#b9a0e6", "#cde6a0"
    ]
}
