import QtQuick
import QtTest
import com.halvern.kettara

// The interface's resources as the screens use them: every icon the screens ask the "icons" provider
// for, drawn in two colours (and one checked against rsvg-convert), the icon glyphs of the solid face,
// the text faces and the pictures.
TestCase {
    id: testCase
    name: "Resources"
    when: windowShown
    visible: true
    width: sheet.width
    height: sheet.height + glyphRow.height + logoRow.height

    readonly property var icons: [
        "arrangehorizontal", "arrow", "arrowdown", "backedup", "byronfix", "copy", "down", "dreps", "finger",
        "gallery", "info", "notbackedup", "pikice", "play", "reward", "right", "search", "secured", "staking",
        "star", "unlock", "up", "uparrow", "wifi1", "wifi2", "wifi3", "wifi4"
    ]
    readonly property var colours: ["#e5484d", "#3b82f6"]
    readonly property int cell: 48
    readonly property color background: "#14161f"
    // The glyphs the screens draw in the solid face.
    readonly property var glyphs: ["\uf0fe", "\uf058", "\uf071", "\uf070", "\uf141"]

    Rectangle {
        id: sheet
        width: icons.length * cell
        height: colours.length * cell
        color: background

        Repeater {
            model: colours.length * icons.length
            Image {
                x: (index % icons.length) * cell
                y: Math.floor(index / icons.length) * cell
                width: cell
                height: cell
                sourceSize: Qt.size(cell, cell)
                source: "image://icons/" + icons[index % icons.length] + "#" + colours[Math.floor(index / icons.length)]
            }
        }
    }

    Rectangle {
        id: glyphRow
        anchors.top: sheet.bottom
        width: glyphs.length * 60
        height: 60
        color: "#ffffff"

        Row {
            Repeater {
                model: glyphs
                Text {
                    width: 60
                    height: 60
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: Style.faSolid.font.family
                    font.weight: Style.faSolid.font.weight
                    font.styleName: Style.faSolid.font.styleName
                    font.pixelSize: 40
                    text: modelData
                    color: "#000000"
                }
            }
        }
    }

    // Currency logos of the "cryptoIcons" provider: a coin, and a token of its network cut by the token mask.
    // The last four are our own, for the currencies the icon set has no logo for.
    readonly property var logos: ["btc", "eth", "eth_token", "bsc", "vlx", "ftm", "cro", "crorg"]
    Rectangle {
        id: logoRow
        anchors.top: glyphRow.bottom
        width: logos.length * 64
        height: 64
        color: background

        Row {
            Repeater {
                model: logos
                Image {
                    width: 64
                    height: 64
                    sourceSize: Qt.size(64, 64)
                    source: "image://cryptoIcons/" + modelData + "#" + "#e5484d"
                }
            }
        }
    }

    // Pixels of one cell: those of the wanted colour (or of a blend of it with the background),
    // grey ones (the unlit arcs), and any other.
    function cellPixels(image, column, row, wanted, size) {
        var target = Qt.color(wanted)
        var counts = { "lit": 0, "grey": 0, "other": 0, "top": size, "topLeft": size, "topRight": -1 }
        for (var y = 0; y < size; ++y) {
            for (var x = 0; x < size; ++x) {
                var px = column * size + x
                var py = row * size + y
                var r = image.red(px, py) / 255, g = image.green(px, py) / 255, b = image.blue(px, py) / 255
                var dr = r - background.r, dg = g - background.g, db = b - background.b
                if (Math.abs(dr) + Math.abs(dg) + Math.abs(db) < 0.06)
                    continue
                // How far along the line from the background to the colour, and how far off it.
                var tr = target.r - background.r, tg = target.g - background.g, tb = target.b - background.b
                var t = (dr * tr + dg * tg + db * tb) / (tr * tr + tg * tg + tb * tb)
                var off = Math.abs(dr - t * tr) + Math.abs(dg - t * tg) + Math.abs(db - t * tb)
                if (off < 0.12) {
                    if (t > 0.8) {
                        ++counts.lit
                        if (y < counts.top) {
                            counts.top = y
                            counts.topLeft = x
                            counts.topRight = x
                        } else if (y === counts.top) {
                            counts.topRight = x
                        }
                    }
                } else if (Math.abs(r - g) < 0.06 && Math.abs(g - b) < 0.06) {
                    ++counts.grey
                } else {
                    ++counts.other
                }
            }
        }
        return counts
    }

    function test_iconsInTwoColours() {
        tryVerify(function() {
            for (var i = 0; i < sheet.children.length; ++i) {
                var item = sheet.children[i]
                if (item.status !== undefined && item.status !== Image.Ready)
                    return false
            }
            return true
        }, 10000)
        verify(quickFrames.next(sheet))
        var image = grabImage(sheet)
        image.save(ktTest.screenshotPath("icon-sheet"))
        var lit = {}
        for (var row = 0; row < colours.length; ++row) {
            for (var column = 0; column < icons.length; ++column) {
                var name = icons[column]
                var counts = cellPixels(image, column, row, colours[row], cell)
                var what = name + " in " + colours[row] + ": " + JSON.stringify(counts)
                // The smallest, wifi1's dot, has some ten pixels of full colour.
                verify(counts.lit >= 8, what)
                verify(counts.other <= 4, what)
                if (/^wifi[123]$/.test(name))
                    verify(counts.grey >= 10, what)
                else
                    verify(counts.grey <= 4, what)
                lit[name + row] = counts.lit
                // The glyph named "down" is a chevron pointing up (a rise, an ascending sort) and the
                // one named "up" a chevron pointing down (a combo box, an open drawer).
                if (name === "down") {
                    // Its top is a point in the middle.
                    verify(Math.abs((counts.topLeft + counts.topRight) / 2 - cell / 2) <= 3, what)
                    verify(counts.topRight - counts.topLeft <= cell / 6, what)
                    verify(counts.top < cell / 2, what)
                }
                if (name === "up")
                    // Its top is its two ends, wide apart.
                    verify(counts.topRight - counts.topLeft >= cell / 3, what)
            }
            // More arcs lit, more of the colour.
            verify(lit["wifi1" + row] < lit["wifi2" + row] && lit["wifi2" + row] < lit["wifi3" + row]
                   && lit["wifi3" + row] < lit["wifi4" + row])
        }
    }

    function test_providerMatchesRsvg_data() {
        return [
            { tag: "secured red", name: "secured", colour: "#e5484d" },
            { tag: "wifi2 blue", name: "wifi2", colour: "#3b82f6" },
            { tag: "up translucent", name: "up", colour: "#803b82f6" },
        ]
    }

    function test_providerMatchesRsvg(data) {
        var difference = ktTest.rsvgDifference(data.name, data.colour, 96)
        verify(difference >= 0)
        verify(difference <= 48, difference)
    }

    function test_fonts() {
        var loaders = [Style.faSolid, Style.faRegular, Style.faLight, Style.monte, Style.monteLight, Style.monteThin,
                       Style.monteMedium]
        for (var i = 0; i < loaders.length; ++i) {
            tryCompare(loaders[i], "status", FontLoader.Ready)
            verify(loaders[i].name.length > 0)
        }
        compare(Style.faSolid.name, "Font Awesome 5 Free")
        compare(Style.faRegular.name, "Font Awesome 5 Free")
        compare(Style.faSolid.font.weight, Font.Black)
        compare(Style.faRegular.font.weight, Font.Normal)
        compare(Style.faLight.font.weight, Font.Normal)
        verify(Style.monte.name.indexOf("Montserrat") === 0, Style.monte.name)
        verify(Style.monteThin.name.indexOf("Montserrat") === 0, Style.monteThin.name)
    }

    function test_glyphs() {
        verify(quickFrames.next(glyphRow))
        var image = grabImage(glyphRow)
        image.save(ktTest.screenshotPath("glyphs"))
        var shapes = []
        for (var g = 0; g < glyphs.length; ++g) {
            var ink = 0
            var shape = ""
            for (var y = 0; y < 60; y += 2) {
                for (var x = 0; x < 60; x += 2) {
                    var dark = image.red(g * 60 + x, y) < 128
                    if (dark)
                        ++ink
                    shape += dark ? "1" : "0"
                }
            }
            verify(ink > 40, "glyph " + g + " is drawn: " + ink)
            verify(shapes.indexOf(shape) < 0, "glyph " + g + " differs from the others")
            shapes.push(shape)
        }
    }

    function test_currencyLogos() {
        var image
        tryVerify(function() {
            image = grabImage(logoRow)
            return Qt.colorEqual(image.pixel(32, 4), "#e5484d")
        }, 5000)
        image.save(ktTest.screenshotPath("currency-logos"))
        var red = Qt.color("#e5484d")
        for (var i = 0; i < logos.length; ++i) {
            // The disc's top edge is the colour; its logo is cut out of the middle.
            verify(Qt.colorEqual(image.pixel(i * 64 + 32, 4), red), logos[i])
            var counts = cellPixels(image, i, 0, "#e5484d", 64)
            verify(counts.lit > 400, logos[i] + ": " + JSON.stringify(counts))
            compare(counts.other, 0, logos[i])
        }
        // The coin is drawn at the lower right, where the token mask cuts a notch.
        verify(Qt.colorEqual(image.pixel(64 + 52, 52), red))
        verify(Qt.colorEqual(image.pixel(2 * 64 + 52, 52), background))
    }

    function test_pictures_data() {
        return [
            { tag: "logo", source: "qrc:/Common/Images/logoZida.png" },
            { tag: "inverted logo", source: "qrc:/Common/Images/logoZida_inverted.png" },
            { tag: "dorvik", source: "qrc:/Common/Images/dorvik.png" },
            { tag: "quelby", source: "qrc:/Common/Images/quelby.png" },
            { tag: "zimble", source: "qrc:/Common/Images/zimble-space.png" },
            { tag: "zimble2", source: "qrc:/Common/Images/Zimble2.png" },
            { tag: "icon", source: "qrc:/Desktop/Images/Kettara.png" },
        ]
    }

    function test_pictures(data) {
        var picture = Qt.createQmlObject("import QtQuick\nImage { asynchronous: false }", testCase)
        picture.source = data.source
        compare(picture.status, Image.Ready)
        verify(picture.sourceSize.width >= 64 && picture.sourceSize.height >= 64)
        picture.destroy()
    }
}
