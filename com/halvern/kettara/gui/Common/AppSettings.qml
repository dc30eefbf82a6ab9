import QtQuick
import com.halvern.kettara

// The interface's preferences: copies of the settings store's values that the screens bind to. A
// preference the store has no value for gets its default, which is written to the store, so the
// store holds every preference the interface has asked for. loadSettings() also selects the fiat
// currency, follows the language and selects and checks the colour theme. The values follow the
// store only when loadSettings() runs.
Item {
    id: appSettings

    property real animationSpeedMultiplier: 1
    property var selectedFiatMultiplier
    property string selectedFiatSymbol: "€"
    property string selectedFiatTicker: "EUR"
    property bool advancedMode: false
    property int biometry: 0
    property bool showEmptyCurrenciesInPortfolio: true
    // Ids of the confirmation popups the user hid with "Never show again", in the order of hiding.
    property var settingsNeverShowAgainConfirmPopups: []
    property bool updateCheckOnStart: true
    property bool markERC20: false
    property real feeWarningRatio: 0
    property var screenDimensions: ({ "width": 0, "height": 0, "x": 0, "y": 0 })
    property var confirmationsForConfirmed: 1
    property string selectedTheme: ""
    property string selectedLanguage: ""
    property bool walletConnectEnabled: false
    property bool countHiddenWalletBalance: false
    property bool addressDomainLookup: false
    property bool showBanners: true
    property real textZoomRatio: 1
    property bool showHiddenWallets: false
    property bool portfolioShowList: false
    property bool showSpam: false
    property bool warnNoDaemon2: false
    // The desktop's colour scheme; the program does not follow it yet.
    property bool systemDarkTheme: false
    // feeWarningRatio as an amount of six decimals.
    property alias feeWarningAmt: feeWarningValue

    signal beforeLanguageSwitch()
    signal afterLanguageSwitch()

    KtValue {
        id: feeWarningMultiplier
        Component.onCompleted: number64 = 1000000
    }
    KtValue {
        id: feeWarningValue
        multiplier: feeWarningMultiplier.number
    }

    Component.onCompleted: {
        selectedFiatMultiplier = Globals.one.number
        KtSettings.writeSetting("programSettings.debugLevel", KtInfo.DL_Error)
        if (KtSettings.enumerateKeys("AppSettings").indexOf("HiddenConfirmPopups") >= 0) {
            var hidden = parsedJson(KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String))
            if (isListOfStrings(hidden))
                settingsNeverShowAgainConfirmPopups = hidden
        }
    }

    // The value of a JSON text, or undefined when it is not one.
    function parsedJson(text) {
        if (typeof text !== "string")
            return undefined
        try {
            return JSON.parse(text)
        } catch (e) {
            return undefined
        }
    }

    function isListOfStrings(value) {
        if (!Array.isArray(value))
            return false
        for (var i = 0; i < value.length; ++i) {
            if (typeof value[i] !== "string")
                return false
        }
        return true
    }

    // A window geometry: an object whose width, height, x and y are numbers.
    function isGeometry(value) {
        if (value === null || typeof value !== "object" || Array.isArray(value))
            return false
        var keys = ["width", "height", "x", "y"]
        for (var i = 0; i < keys.length; ++i) {
            if (typeof value[keys[i]] !== "number" || !isFinite(value[keys[i]]))
                return false
        }
        return true
    }

    function getKtInfoSettingType(val) {
        switch (typeof val) {
        case "string":
            return KtInfo.ST_String
        case "boolean":
            return KtInfo.ST_Bool
        case "number":
            return KtInfo.ST_Double
        default:
            return KtInfo.ST_Default
        }
    }

    // The stored value of the key read as the default's type; the default, written to the store,
    // when the store has none.
    function loadSettingOrDefault(setting, defaultValue) {
        var value = KtSettings.readSetting(setting, getKtInfoSettingType(defaultValue))
        if (value === undefined || value === null) {
            value = defaultValue
            KtSettings.writeSetting(setting, defaultValue)
        }
        return value
    }

    // The first row whose role value is strictly equal to roleValue; undefined when none.
    function findRowIndexByMatching(model, role, roleValue) {
        for (var i = 0; i < model.rowCount(); ++i) {
            if (model.dataFromRow(i, role) === roleValue)
                return i
        }
        return undefined
    }

    function parseThemeError(err) {
        switch (err) {
        case KtInfo.THE_NoError:
            return "NoError"
        case KtInfo.THE_DuplicateThemeID:
            return "DuplicateThemeID"
        case KtInfo.THE_MissingBaseClass:
            return "MissingBaseClass"
        case KtInfo.THE_BaseClassLoop:
            return "BaseClassLoop"
        case KtInfo.THE_ParseError:
            return "ParseError"
        case KtInfo.THE_WrongMemberType:
            return "WrongMemberType"
        default:
            return ""
        }
    }

    function setThemeToDefault() {
        KtThemes.selectKey("classic")
        KtSettings.writeSetting("AppSettings.theme", "classic")
    }

    function loadSettings() {
        KtSettings.writeSetting("AppSettings.lastVersion", Globals.version)
        loadFiat()
        switchLanguage(KtLanguages.selectedLanguage())

        var animations = loadSettingOrDefault("AppSettings.Animations", 1)
        if (!animations)
            animationSpeedMultiplier = 0

        var geometry = parsedJson(KtSettings.readSetting("AppSettings.ScreenDimensions", KtInfo.ST_String))
        if (!isGeometry(geometry)) {
            // Missing or not a geometry: the current one, stored.
            geometry = parsedJson(JSON.stringify(screenDimensions))
            KtSettings.writeSetting("AppSettings.ScreenDimensions", JSON.stringify(geometry))
        }
        screenDimensions = geometry

        advancedMode = loadSettingOrDefault("AppSettings.AdvancedMode", false)
        biometry = loadSettingOrDefault("AppSettings.Biometry", 0)
        markERC20 = loadSettingOrDefault("AppSettings.MarkERC20", false)
        showEmptyCurrenciesInPortfolio = loadSettingOrDefault("AppSettings.ShowEmptyCurrencies", true)
        showHiddenWallets = loadSettingOrDefault("AppSettings.ShowHiddenWallets", false)
        updateCheckOnStart = loadSettingOrDefault("AppSettings.UpdateCheckOnStart", true)
        portfolioShowList = loadSettingOrDefault("AppSettings.portfolioShowList", false)
        feeWarningRatio = loadSettingOrDefault("AppSettings.FeeWarningRatio", 0.5)
        // Rounded: 0.29 * 1000000 is 290000.00000000006.
        feeWarningAmt.stringMultiplied = String(Math.round(feeWarningRatio * 1000000))
        loadSettingOrDefault("programSettings.confirmationsForConfirmed", 5)
        warnNoDaemon2 = loadSettingOrDefault("AppSettings.warnNoDaemon2", false)
        walletConnectEnabled = loadSettingOrDefault("AppSettings.walletConnectEnabled", false)
        countHiddenWalletBalance = loadSettingOrDefault("programSettings.countHiddenWalletBalance", true)
        textZoomRatio = loadSettingOrDefault("AppSettings.textZoomRatio", 1.0)
        Globals.pixelScaleFactor = textZoomRatio
        addressDomainLookup = loadSettingOrDefault("programSettings.addressDomainLookup", true)
        showBanners = Boolean(loadSettingOrDefault("AppSettings.ShowBanner", true))
        showSpam = Boolean(loadSettingOrDefault("AppSettings.ShowSpam", false))

        loadTheme()

        confirmationsForConfirmed = loadSettingOrDefault("programSettings.confirmationsForConfirmed", 1)
    }

    // The stored fiat currency; the euro when no row has the stored name, and the defaults when
    // there is no euro either.
    function loadFiat() {
        var shortName = loadSettingOrDefault("AppSettings.Fiat", "EUR")
        var row = findRowIndexByMatching(KtFiatCurrencies, "shortName", shortName)
        if (row === undefined)
            row = findRowIndexByMatching(KtFiatCurrencies, "shortName", "EUR")
        if (row === undefined)
            return
        selectedFiatSymbol = KtFiatCurrencies.dataFromRow(row, "symbol")
        selectedFiatTicker = KtFiatCurrencies.dataFromRow(row, "shortName")
        selectedFiatMultiplier = KtFiatCurrencies.dataFromRow(row, "multiplier")
        KtFiatCurrencies.selectFiat(KtFiatCurrencies.dataFromRow(row, "type"))
    }

    function loadTheme() {
        KtThemes.setStyleObject(Colors)
        var defaultTheme = (KtApplication.isMobile() && !systemDarkTheme) ? "light" : "dark"
        selectedTheme = loadSettingOrDefault("AppSettings.theme", defaultTheme)

        // The theme's id and member path come from a theme file: the alerts show them as text.
        var index = KtThemes.indexOfKey(selectedTheme)
        if (index < 0) {
            var notFound = qsTr("The selected theme: '%1' was not found. Reverting to default theme.")
            KtApplication.debugLog(KtInfo.DL_Error, notFound.arg(selectedTheme))
            Globals.popupAlert({ "titleText": qsTr("ERROR"), "bodyText": notFound.arg(Globals.filterHTMLUserInput(selectedTheme)) })
            selectedTheme = "classic"
            index = KtThemes.indexOfKey(selectedTheme)
        }

        var error = KtThemes.dataFromRow(index, "error")
        if (error !== undefined && error !== KtInfo.THE_NoError) {
            var info = KtThemes.dataFromRow(index, "errorInfo")
            var text = qsTr("Theme '%1' contains an error of type %2 on property %3")
            KtApplication.debugLog(error > KtInfo.THE_ParseError ? KtInfo.DL_Error : KtInfo.DL_Warning,
                                   text.arg(selectedTheme).arg(parseThemeError(error)).arg(info))
            if (error > KtInfo.THE_ParseError) {
                var shown = text.arg(Globals.filterHTMLUserInput(selectedTheme)).arg(parseThemeError(error))
                    .arg(Globals.filterHTMLUserInput(info))
                selectedTheme = "classic"
                index = KtThemes.indexOfKey(selectedTheme)
                Globals.popupAlert({ "titleText": qsTr("THEME ERROR"), "bodyText": qsTr("%1. Reverting theme.").arg(shown) })
            }
        }

        KtThemes.selectKey(selectedTheme)
        KtSettings.writeSetting("AppSettings.theme", selectedTheme)
    }

    // Makes newLanguage the interface's language when it is not the current one, with a signal
    // before and after.
    function switchLanguage(newLanguage) {
        if (selectedLanguage === newLanguage)
            return
        beforeLanguageSwitch()
        KtLanguages.selectLanguage(newLanguage)
        selectedLanguage = KtLanguages.selectedLanguage()
        KtSettings.writeSetting("AppSettings.selectedLanguage", selectedLanguage)
        afterLanguageSwitch()
    }

    function reloadLanguage() {
        switchLanguage(loadSettingOrDefault("AppSettings.selectedLanguage", "default"))
    }

    function setNeverShowAgain(targetId) {
        setNeverShowAgain2(targetId, true)
    }

    function setNeverShowAgain2(targetId, enable) {
        var list = settingsNeverShowAgainConfirmPopups.slice()
        var at = list.indexOf(targetId)
        if (enable) {
            if (at >= 0)
                return
            list.push(targetId)
        } else {
            if (at < 0)
                return
            list.splice(at, 1)
        }
        settingsNeverShowAgainConfirmPopups = list
        storeHiddenPopups()
    }

    function resetNeverShowAgain() {
        settingsNeverShowAgainConfirmPopups = []
        storeHiddenPopups()
    }

    // The list in memory stays as it is when the store refuses it; the next change writes it again.
    function storeHiddenPopups() {
        var stored = false
        try {
            stored = KtSettings.writeSetting("AppSettings.HiddenConfirmPopups",
                JSON.stringify(settingsNeverShowAgainConfirmPopups))
        } catch (e) {
            stored = false
        }
        if (!stored)
            KtApplication.debugLog(KtInfo.DL_Error, "The hidden confirmation popups could not be stored")
    }
}
