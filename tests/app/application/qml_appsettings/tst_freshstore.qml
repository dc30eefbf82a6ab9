import QtQuick
import QtTest
import com.halvern.kettara

// A first start: the store is empty, and after the first loadSettings() it holds every preference
// with its default (read back from the settings file with Python's json module).
TestCase {
    name: "FreshStore"

    // The settings file as Python reads it: full key ("AppSettings/theme") to value.
    function storedValues() {
        var text = ktTest.runPython("import json, sys\n"
                                    + "entries = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                                    + "print(json.dumps({key: entry['value'] for key, entry in entries.items()}))\n",
                                    [ktTest.settingsFile()])
        return text.length > 0 ? JSON.parse(text) : ({})
    }

    function test_everyPreferenceIsStoredWithItsDefault() {
        verify(KtSettings.enumerateKeys("AppSettings").indexOf("theme") < 0)
        AppSettings.loadSettings()
        var expected = {
            "programSettings/debugLevel": 1,
            "AppSettings/lastVersion": KtApplication.versionNumber,
            "AppSettings/Fiat": "EUR",
            "AppSettings/selectedLanguage": KtLanguages.selectedLanguage(),
            "AppSettings/Animations": 1,
            "AppSettings/ScreenDimensions": "{\"width\":0,\"height\":0,\"x\":0,\"y\":0}",
            "AppSettings/AdvancedMode": false,
            "AppSettings/Biometry": 0,
            "AppSettings/MarkERC20": false,
            "AppSettings/ShowEmptyCurrencies": true,
            "AppSettings/ShowHiddenWallets": false,
            "AppSettings/UpdateCheckOnStart": true,
            "AppSettings/portfolioShowList": false,
            "AppSettings/FeeWarningRatio": 0.5,
            "programSettings/confirmationsForConfirmed": 5,
            "AppSettings/warnNoDaemon2": false,
            "AppSettings/walletConnectEnabled": false,
            "programSettings/countHiddenWalletBalance": true,
            "AppSettings/textZoomRatio": 1,
            "programSettings/addressDomainLookup": true,
            "AppSettings/ShowBanner": true,
            "AppSettings/ShowSpam": false,
            "AppSettings/theme": "dark"
        }
        // The store saves shortly after a change.
        var stored = ({})
        tryVerify(function() { stored = storedValues(); return stored["AppSettings/theme"] !== undefined }, 5000)
        for (var key in expected)
            compare(stored[key], expected[key], key)
        // Hidden confirmations are written only when the user hides one.
        compare(stored["AppSettings/HiddenConfirmPopups"], undefined)

        compare(AppSettings.confirmationsForConfirmed, 5)
        compare(AppSettings.selectedTheme, "dark")
        compare(AppSettings.feeWarningAmt.stringMultiplied, "500000")
        compare(AppSettings.selectedFiatTicker, "EUR")
        compare(AppSettings.selectedFiatSymbol, "€")
        compare(AppSettings.showEmptyCurrenciesInPortfolio, true)
        compare(AppSettings.countHiddenWalletBalance, true)
        compare(AppSettings.addressDomainLookup, true)
        compare(AppSettings.animationSpeedMultiplier, 1)
        compare(AppSettings.screenDimensions, { "width": 0, "height": 0, "x": 0, "y": 0 })
        compare(Globals.pixelScaleFactor, 1)
        compare(KtThemes.selectedKey(), "dark")
        compare(Globals._waitingForPopup, "")
    }
}
