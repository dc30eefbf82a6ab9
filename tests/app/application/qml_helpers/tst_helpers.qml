import QtQuick
import QtTest
import com.halvern.kettara

// The formatting and lookup functions every screen shares, over the tables of helpers.json: address
// type names by network, version texts and numbers, length limits, icon-font code points and
// address decoration (a Velas legacy address among them), and the currency colours, markup, escaping
// and row searches.
TestCase {
    id: testCase
    name: "Helpers"
    when: windowShown
    visible: true
    width: 600
    height: 900

    readonly property var table: JSON.parse(ktTest.readText(Qt.resolvedUrl("helpers.json")))

    function tagged(rows, tagOf) {
        var out = []
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i]
            if (row.tag === undefined)
                row.tag = tagOf(row)
            out.push(row)
        }
        return out
    }

    function init() {
        Globals.selectedWalletType = -1
    }

    function test_addressTypeName_data() {
        return tagged(table.addressTypes, function (row) { return row.type + " on " + row.parent.toString(16) })
    }

    function test_addressTypeName(data) {
        Globals.selectedWalletType = data.parent
        compare(Globals.selectedWalletParentWalletType, data.parent)
        compare(Globals.translateAddressType(data.type), data.text)
    }

    function test_versionTextsAndNumbers_data() {
        return tagged(table.versions, function (row) { return row.text })
    }

    function test_versionTextsAndNumbers(data) {
        compare(Globals.parseVersion(data.record), data.text)
        compare(Globals.versionToInt(data.record), data.number)
        if (data.record !== null)
            compare(Globals.intToVersion(data.number), data.record)
        // Texts split from a version text still make the number.
        var fromText = Globals.stringToVersion(data.text)
        compare(typeof fromText.major, "string")
        compare(Globals.versionToInt(fromText), data.number)
    }

    function test_previousVersion_data() {
        return tagged(table.previousVersions, function (row) { return Globals.parseVersion(row.record) })
    }

    function test_previousVersion(data) {
        compare(Globals.previousVersion(data.record), data.previous)
    }

    function test_appVersion_data() {
        return tagged(table.appVersions, function (row) { return row.text })
    }

    function test_appVersion(data) {
        compare(Globals.parseAppVersion(data.text), data.version)
    }

    function test_limitLength_data() {
        return table.limitLength
    }

    function test_limitLength(data) {
        var result = data.length === undefined ? Globals.limitLength(data.text)
                                               : Globals.limitLength(data.text, data.length, data.where)
        compare(result, data.result)
    }

    function test_codepoint_data() {
        return tagged(table.codepoints, function (row) { return row.ticker === "" ? "empty" : row.ticker })
    }

    function test_codepoint(data) {
        compare(CryptoUTF8Codepoints.getUtf8Codepoint(data.ticker), String.fromCharCode(data.codepoint))
        compare(CryptoUTF8Codepoints.codepoints[data.key], String.fromCharCode(data.codepoint))
    }

    function test_codepointTable() {
        var keys = Object.keys(CryptoUTF8Codepoints.codepoints)
        compare(keys.length, 47)
        for (var i = 0; i < keys.length; ++i)
            compare(CryptoUTF8Codepoints.codepoints[keys[i]].charCodeAt(0), 0xE900 + i, keys[i])
    }

    function test_decorateAddress_data() {
        return table.decorations
    }

    function test_decorateAddress(data) {
        Globals.selectedWalletType = data.selected
        compare(Globals.decorateAddress(data.address, data.force === true, data.other), data.result)
        compare(Globals.stripAddress(data.result), data.result)
    }

    function test_textHelpers() {
        compare(Globals.toHex(255), "0xff")
        compare(Globals.toHex(0x9E01), "0x9e01")
        compare(Globals.filterHTMLUserInput("<b>Tom & \"Jerry\"</b>"), "&lt;b&gt;Tom & \"Jerry\"&lt;/b&gt;")
        compare(Globals.filterHTMLUserInput(""), "")
        compare(Globals.filterHTMLUserInput(null), null)
        compare(Globals.filterHTMLUserInput(undefined), undefined)
        compare(Globals.replaceAll("a.b.c", ".", "-"), "-----")
        compare(Globals.replaceAll("a.b.c", "\\.", "-"), "a-b-c")
        compare(Globals.getFontedString("Montserrat", "x"), "<span style=\"font-family: 'Montserrat'\">x</span>")
        compare(Globals.icon("Font Awesome 5 Free", "\uf00c"),
                "<span style=\"font-family: 'Font Awesome 5 Free'; font-weight: 900\">\uf00c</span>")
        compare(Globals.icon("Montserrat", "y"), Globals.getFontedString("Montserrat", "y"))
        compare(Globals.getExchangeIconURL("changelly", true, true), Globals.assetHost + "/assets/exchange/changelly_i_inline.png")
        compare(Globals.getExchangeIconURL("changelly", false, false), Globals.assetHost + "/assets/exchange/changelly_title.png")
        compare(Globals.parentNetwork(KtInfo.WT_kusama), "AssetHub Kusama")
        compare(Globals.parentNetwork(KtInfo.WT_polkadot), "AssetHub Polkadot")
    }

    // The icon font's two faces share one family name: a span of weight 900 draws the solid face
    // (a filled heart), one without it the regular face (its outline).
    function test_solidIconDrawn() {
        var solid = createTemporaryObject(iconText, testCase, { "text": Globals.icon(Style.faSolid.font.family, "\uf004") })
        var regular = createTemporaryObject(iconText, testCase, {
            "x": 80, "text": "<span style=\"font-family: '" + Style.faSolid.font.family + "'\">\uf004</span>" })
        verify(quickFrames.next(solid))
        var solidImage = grabImage(solid)
        var regularImage = grabImage(regular)
        solidImage.save(ktTest.screenshotPath("solid-heart"))
        regularImage.save(ktTest.screenshotPath("regular-heart"))
        var solidInk = ink(solidImage)
        var regularInk = ink(regularImage)
        verify(regularInk > 50, regularInk)
        verify(solidInk > regularInk * 1.5, solidInk + " " + regularInk)
    }

    // The number of dark pixels of a grabbed picture.
    function ink(image) {
        var count = 0
        for (var y = 0; y < image.height; ++y) {
            for (var x = 0; x < image.width; ++x) {
                var c = image.pixel(x, y)
                if (c.a > 0.5 && c.r < 0.5)
                    ++count
            }
        }
        return count
    }

    Component {
        id: iconText
        Rectangle {
            property alias text: label.text
            width: 64
            height: 64
            color: "white"
            Text {
                id: label
                anchors.centerIn: parent
                textFormat: Text.RichText
                font.pixelSize: 48
                color: "black"
            }
        }
    }

    // The credited parts in order, each with its licence text; nothing else is read as a licence.
    function test_licenceTexts() {
        var names = ["Qt", "OpenSSL", "Libevent", "HIDAPI", "RapidJSON", "libsecp256k1", "zxing-cpp", "ZBar", "libqrencode",
                     "zlib", "Montserrat", "Font Awesome Free", "Tabler Icons", "cryptocurrency-icons"]
        var texts = ["GNU LESSER GENERAL PUBLIC LICENSE", "Apache License", "Redistribution and use in source and binary forms",
                     "Redistribution and use in source and binary forms", "Permission is hereby granted", "Permission is hereby granted",
                     "Apache License", "GNU LESSER GENERAL PUBLIC LICENSE", "GNU LESSER GENERAL PUBLIC LICENSE",
                     "This software is provided 'as-is'", "SIL OPEN FONT LICENSE", "Font Awesome Free License",
                     "MIT License", "CC0 1.0 Universal"]
        var html = Globals.licenses
        var at = 0
        for (var i = 0; i < names.length; ++i) {
            var name = html.indexOf("<b>" + names[i] + "</b>", at)
            verify(name >= at, names[i])
            var text = html.indexOf(texts[i], name)
            verify(text > name, names[i] + ": " + texts[i])
            var next = i + 1 < names.length ? html.indexOf("<b>" + names[i + 1] + "</b>", name + 1) : html.length
            verify(text < next, names[i] + " carries its own text")
            at = name + 1
        }
        // The texts are escaped for rich text.
        verify(html.indexOf("&lt;https://fsf.org/&gt;") > 0)
        compare(KtBuildInfo.licenceText(":/Licenses/MIT.txt").indexOf("Permission is hereby granted"), 0)
        compare(KtBuildInfo.licenceText(":/Licenses/../com/halvern/kettara/gui/Common/Globals.qml"), "")
        compare(KtBuildInfo.licenceText(":/com/halvern/kettara/gui/Common/Globals.qml"), "")
        compare(KtBuildInfo.licenceText(":/Licenses/None.txt"), "")
        compare(KtBuildInfo.licenceText("/etc/passwd"), "")

        var sections = ["<h1>", "Summary", "Agreement", "Licence", "Restrictions", "Privacy notices", "Open-source notices",
                        "Intellectual property notices", "Disclaimers and limitations of liability", "Miscellaneous"]
        var from = 0
        for (var j = 0; j < sections.length; ++j) {
            var found = Globals.eula.indexOf(sections[j], from)
            verify(found >= from, sections[j])
            from = found
        }
        var page = createTemporaryObject(textPage, testCase, { "text": Globals.eula })
        verify(quickFrames.next(page))
        verify(page.contentHeight > 400, page.contentHeight)
        grabImage(page).save(ktTest.screenshotPath("eula"))
        page.text = Globals.licenses.substring(0, 6000)
        verify(quickFrames.next(page))
        grabImage(page).save(ktTest.screenshotPath("licences"))
    }

    Component {
        id: textPage
        Text {
            width: 600
            height: 900
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: "black"
            font.pixelSize: 12
            Rectangle { anchors.fill: parent; color: "white"; z: -1 }
        }
    }

    function test_currencyColours() {
        var saved = Colors.currencyColor
        try {
            Colors.currencyColor = { "default": "#010203", "btc": "#F7931A", "tokens": ["#111111", "#222222", "#333333"] }
            compare(String(Globals.getCurrencyColor("btc")).toLowerCase(), "#f7931a")
            compare(Globals.getCurrencyColor("xyz"), "#010203")
            compare(Globals.getCurrencyColor(""), "#010203")
            compare(Globals.getCurrencyColor(undefined), "#010203")
            var tokens = ["#111111", "#222222", "#333333"]
            var first = Globals.getCurrencyColor("first_token")
            var at = tokens.indexOf(first)
            verify(at >= 0, first)
            compare(Globals.getCurrencyColor("second_token"), tokens[(at + 1) % 3])
            compare(Globals.getCurrencyColor("first_token"), first)
            // A theme that broke the table still gives a colour.
            Colors.currencyColor = "broken"
            compare(Globals.getCurrencyColor("btc"), "#b1d4e5")
            compare(Globals.getCurrencyColor("third_token"), "#b1d4e5")
            Colors.currencyColor = {}
            compare(Globals.getCurrencyColor("btc"), "#b1d4e5")
        } finally {
            Colors.currencyColor = saved
        }
    }

    function test_decorationsWithoutEvent() {
        if (KtThemes.indexOfKey(KtThemes.selectedKey()) < 0) {
            // No theme selected yet: nothing to decorate with.
            compare(Globals.getDecorations("mainLogo"), undefined)
        }
        AppSettings.loadSettings()
        tryVerify(function () { return KtThemes.indexOfKey(KtThemes.selectedKey()) >= 0 }, 10000)
        compare(Globals.getDecorations("mainLogo"),
                { "imagePath": "", "rotation": 0, "marginTop": 0, "marginLeft": 0, "marginRight": 0, "marginBottom": 0 })
        compare(Globals.getDecorations(), Globals.getDecorations("mainLogo"))
    }

    // A model's rows as the row searches read them.
    function rowModel(rows) {
        return {
            "rowCount": function () { return rows.length },
            "dataFromRow": function (row, role) { return rows[row] ? rows[row][role] : undefined }
        }
    }

    function test_rowSearchesAreStrict() {
        var model = rowModel([{ "n": 5, "s": "a" }, { "n": "5", "s": "b" }, { "n": 5, "s": "b" }])
        compare(Globals.findRowIndexByMatching(model, "n", "5"), 1)
        compare(Globals.findRowIndexByMatching(model, "n", 5), 0)
        compare(Globals.findRowIndexByMatchingArray(model, ["n", "s"], [5, "b"]), 2)
        compare(Globals.findRowIndexByMatchingArray(model, ["n", "s"], [6, "b"]), undefined)
        var loose = function (a, b) { return a == b }
        compare(Globals.findRowIndexByMatchingArray(rowModel([{ "n": 5 }]), ["n"], ["5"]), undefined)
        compare(Globals.findRowIndexByMatchingArray(rowModel([{ "n": 5 }]), ["n"], ["5"], [loose]), 0)
        verify(Globals.equalByComparator(1, 1))
        verify(!Globals.equalByComparator(1, "1"))
        verify(Globals.equalByComparator(1, "1", loose))
        compare(Handlers.findMatchingAddress([{ "type": 0, "address": "a" }, { "type": "4", "address": "b" }], 4), "b")
        compare(Handlers.findMatchingAddress([{ "type": 0, "address": "a" }], 3), undefined)
    }

    function test_validators() {
        var field = createTemporaryObject(inputComponent, testCase)
        var cases = [
            [Globals.globalRegexIntegerValidator, "0", true], [Globals.globalRegexIntegerValidator, "120", true],
            [Globals.globalRegexIntegerValidator, "012", false], [Globals.globalRegexBase58Validator, "", true],
            [Globals.globalRegexBase58Validator, "3J98t1Wp", true], [Globals.globalRegexBase58Validator, "0OIl", false],
            [Globals.globalRegexDecimalValidator, "12", true],
            [Globals.globalRegexDecimalValidator, "12" + Globals.localizedDecimal + "5", true],
            [Globals.globalRegexDecimalValidator, "12" + Globals.localizedDecimal, false]
        ]
        for (var i = 0; i < cases.length; ++i) {
            field.validator = cases[i][0]
            field.text = cases[i][1]
            compare(field.acceptableInput, cases[i][2], cases[i][1])
        }
        verify(Globals.localizedDecimal.length === 1)
    }

    Component {
        id: inputComponent
        TextInput {}
    }
}
