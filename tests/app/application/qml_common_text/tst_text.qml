import QtQuick
import QtTest
import com.halvern.kettara

// The three text styles: the size follows the text zoom truncated to whole pixels, each takes the
// face its loader registered, and markup shows literally unless the caller asks for a format.
TestCase {
    id: testCase
    name: "TextStyles"
    width: 480
    height: 200
    visible: true
    when: windowShown

    // The program's dark theme onto Colors, as at start.
    function initTestCase() {
        AppSettings.loadTheme()
    }

    Component { id: regular; VorevOvov { text: "Kettara 0.00000001" } }
    Component { id: medium; MonteMedium { text: "Kettara 0.00000001" } }
    Component { id: thin; MonteThin { text: "Kettara 0.00000001" } }
    Component { id: directBold; VorevOvov { text: "Secure"; font.bold: true } }

    Rectangle {
        id: faces
        width: 470
        height: column.height + 8
        color: Colors.bg

    Column {
        id: column
        x: 4
        y: 4
        spacing: 4
        VorevOvov { id: shownRegular; text: "Regular: Send 1,234.5678 BTC"; pixelSize: 22 }
        MonteMedium { id: shownMedium; text: "Medium: Send 1,234.5678 BTC"; pixelSize: 22 }
        MonteThin { id: shownThin; text: "Thin: Send 1,234.5678 BTC"; pixelSize: 22 }
        VorevOvov { id: shownMarkup; text: "<b>markup</b> as typed"; pixelSize: 22 }
    }
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
    }

    function test_pixelSize_data() {
        return [
            { tag: "13 at 1.5 truncates 19.5", size: 13, factor: 1.5, pixels: 19 },
            { tag: "12.9 at 1 truncates", size: 12.9, factor: 1, pixels: 12 },
            { tag: "default 18", size: undefined, factor: 1, pixels: 18 },
            { tag: "15 at 0.75 truncates 11.25", size: 15, factor: 0.75, pixels: 11 },
            { tag: "10 at 2", size: 10, factor: 2, pixels: 20 },
        ]
    }

    function test_pixelSize(data) {
        var components = [regular, medium, thin]
        for (var i = 0; i < components.length; ++i) {
            var text = createTemporaryObject(components[i], testCase)
            if (data.size !== undefined)
                text.pixelSize = data.size
            Globals.pixelScaleFactor = data.factor
            compare(text.font.pixelSize, data.pixels, "style " + i)
            // A later zoom change re-sizes the text at once.
            Globals.pixelScaleFactor = data.factor * 2
            compare(text.font.pixelSize, Math.trunc(text.pixelSize * data.factor * 2), "style " + i + " zoomed")
        }
    }

    function test_faces_data() {
        return [
            { tag: "regular", component: regular, loader: Style.monte, style: "Regular" },
            { tag: "medium", component: medium, loader: Style.monteMedium, style: "Medium" },
            { tag: "thin", component: thin, loader: Style.monteThin, style: "Thin" },
        ]
    }

    function test_faces(data) {
        tryCompare(data.loader, "status", FontLoader.Ready)
        var text = createTemporaryObject(data.component, testCase)
        compare(text.font.family, data.loader.font.family)
        compare(text.font.weight, data.loader.font.weight)
        compare(text.fontInfo.weight, data.loader.font.weight)
        // The face the text resolves to is the one the loader registered, not a fallback.
        compare(text.fontInfo.family, data.loader.font.family)
        compare(text.fontInfo.styleName, data.style)
        compare(text.textFormat, Text.PlainText)
        compare(text.renderType, Text.NativeRendering)
        compare(text.color, Colors.white)
    }

    function test_facesDifferInWidth() {
        // The same text drawn in the three faces takes three widths: each face is really in use.
        verify(shownRegular.implicitWidth !== shownThin.implicitWidth)
        verify(shownMedium.implicitWidth !== shownThin.implicitWidth)
        verify(shownRegular.implicitWidth !== shownMedium.implicitWidth)
    }

    function test_markupLiteralUnlessAsked() {
        var plain = createTemporaryObject(regular, testCase, { text: "<b>bold</b> **word**" })
        var rich = createTemporaryObject(regular, testCase, { text: "<b>bold</b> **word**", textFormat: Text.RichText })
        var markdown = createTemporaryObject(medium, testCase, { text: "**word**", textFormat: Text.MarkdownText })
        var literal = createTemporaryObject(medium, testCase, { text: "**word**" })
        // Plain text keeps the tags and asterisks on screen; the caller's format takes them away.
        verify(plain.implicitWidth > rich.implicitWidth)
        verify(literal.implicitWidth > markdown.implicitWidth)
        compare(markdown.textFormat, Text.MarkdownText)
    }

    function test_boldItalicAndColour() {
        var text = createTemporaryObject(regular, testCase)
        verify(!text.font.bold)
        verify(!text.font.italic)
        text.bold = true
        text.italic = true
        verify(text.font.bold)
        verify(text.font.italic)
        // Set on the instance, the font's own flag overrides the binding.
        var direct = createTemporaryObject(directBold, testCase)
        verify(direct.font.bold)
        // Drawn bold: heavier than a plain text of the same style.
        var plainText = createTemporaryObject(regular, testCase)
        verify(direct.fontInfo.weight > plainText.fontInfo.weight, direct.fontInfo.weight + " " + plainText.fontInfo.weight)
        verify(text.fontInfo.weight > plainText.fontInfo.weight)
        var thinText = createTemporaryObject(thin, testCase, { italic: true })
        verify(thinText.font.italic)
        var coloured = createTemporaryObject(medium, testCase, { color: "#123456" })
        compare(coloured.color, Qt.color("#123456"))
    }

    Component { id: signalSpy; SignalSpy {} }
    Component { id: ownRendering; VorevOvov { text: "Kettara"; renderType: Text.QtRendering; textFormat: Text.StyledText } }

    // The flags are the font's: set either way, each reads the same and signals its own change once.
    function test_boldItalicSignals() {
        var text = createTemporaryObject(regular, testCase)
        var bold = createTemporaryObject(signalSpy, testCase, { target: text, signalName: "boldChanged" })
        var italic = createTemporaryObject(signalSpy, testCase, { target: text, signalName: "italicChanged" })
        text.font.bold = true
        verify(text.bold)
        compare(bold.count, 1)
        compare(italic.count, 0)
        text.italic = true
        verify(text.font.italic)
        compare(italic.count, 1)
        compare(bold.count, 1)
        // Another font change leaves the flags and their signals alone.
        text.pixelSize = 30
        text.font.letterSpacing = 2
        compare(bold.count, 1)
        compare(italic.count, 1)
        text.bold = false
        verify(!text.font.bold)
        compare(bold.count, 2)
        compare(text.pixelSize, 30)
        compare(text.font.pixelSize, 30)
    }

    // A caller's rendering and format replace the preset ones.
    function test_callerRenderingWins() {
        var text = createTemporaryObject(ownRendering, testCase)
        compare(text.renderType, Text.QtRendering)
        compare(text.textFormat, Text.StyledText)
        compare(text.renderTypeQuality, Text.VeryHighRenderTypeQuality)
    }

    function test_screenshotOfFaces() {
        verify(quickFrames.next(faces))
        var image = grabImage(faces)
        image.save(ktTest.screenshotPath("faces"))
        // Every line is drawn, light over the dark background (the thin face only in grey).
        var lines = [shownRegular, shownMedium, shownThin, shownMarkup]
        for (var i = 0; i < lines.length; ++i) {
            var inked = 0
            for (var x = 4; x < 4 + lines[i].width; x += 1) {
                for (var y = lines[i].y + 4; y < lines[i].y + 4 + lines[i].height; y += 2) {
                    var c = image.pixel(x, y)
                    if (c.r > Colors.bg.r + 0.3 && c.g > Colors.bg.g + 0.3 && c.b > Colors.bg.b + 0.3)
                        ++inked
                }
            }
            verify(inked > 20, "line " + i + ": " + inked)
        }
    }
}
