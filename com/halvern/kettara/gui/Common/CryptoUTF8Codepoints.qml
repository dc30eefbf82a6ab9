pragma Singleton
import QtQuick

// Lower-case currency tickers to their characters in the private-use area of a currency icon font.
// The screens draw currency icons through the "cryptoIcons" image provider; this table is for text
// that wants the icon as a character.
QtObject {
    property var codepoints: ({
        "token": "\uE900",
        "ada": "\uE901",
        "ada_token": "\uE902",
        "avax": "\uE903",
        "avax_token": "\uE904",
        "bbank": "\uE905",
        "bch": "\uE906",
        "bnb": "\uE907",
        "bnb_token": "\uE908",
        "bsc": "\uE909",
        "bsc_token": "\uE90A",
        "btc": "\uE90B",
        "cnd": "\uE90C",
        "cro": "\uE90D",
        "cro_token": "\uE90E",
        "crorg": "\uE90F",
        "cxo": "\uE910",
        "dash": "\uE911",
        "doge": "\uE912",
        "dot": "\uE913",
        "eos": "\uE914",
        "eth": "\uE915",
        "eth_token": "\uE916",
        "ftm": "\uE917",
        "ftm_token": "\uE918",
        "grs": "\uE919",
        "ht": "\uE91A",
        "ht_token": "\uE91B",
        "ksm": "\uE91C",
        "ltc": "\uE91D",
        "matic": "\uE91E",
        "matic_token": "\uE91F",
        "omg": "\uE920",
        "poly": "\uE921",
        "salt": "\uE922",
        "sol": "\uE923",
        "sol_token": "\uE924",
        "token_only": "\uE925",
        "trac": "\uE926",
        "trx": "\uE927",
        "vib": "\uE928",
        "vlx": "\uE929",
        "vlx_token": "\uE92A",
        "wst": "\uE92B",
        "xlm": "\uE92C",
        "xrp": "\uE92D",
        "zrx": "\uE92E"
    })

    // The character of a ticker ("-T" marks a test-network ticker and is dropped); a ticker without
    // one gets Ethereum's.
    function getUtf8Codepoint(cryptoTicker) {
        var key = String(cryptoTicker).replace("-T", "").toLowerCase()
        return codepoints.hasOwnProperty(key) ? codepoints[key] : codepoints["eth"]
    }
}
