import QtQuick
import QtTest
import com.halvern.kettara

// The rectangles: the gradient ring of KtRectangle, the shadow of KtShadedRect, and the gradient panel
// (its image in the application's store: per baseId, redrawn on colour, visibility and theme changes,
// not on a resize; refused for a box of one row), each in both themes.
TestCase {
    id: testCase
    name: "Rectangles"
    width: 640
    height: 480
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "#202020"
    }

    Gradient {
        id: redToBlue
        GradientStop { position: 0; color: "#ff0000" }
        GradientStop { position: 1; color: "#0000ff" }
    }

    Component {
        id: ringComponent
        KtRectangle {
            x: 20
            y: 20
            width: 120
            height: 80
            radius: 10
            color: "#00ff00"
            borderGradient: redToBlue
            borderWidth: 6
        }
    }

    Component {
        id: plainComponent
        Rectangle {
            x: 160
            y: 20
            width: 120
            height: 80
            radius: 10
            color: "#00ff00"
            border.width: 3
            border.color: "#ffff00"
        }
    }

    Component {
        id: shadedComponent
        KtShadedRect {
            x: 20
            y: 140
            width: 120
            height: 60
            color: "#ffffff"
            shadowColor: "#ff000000"
        }
    }

    Component {
        id: panelComponent
        KtRectangleLinearGradient {
            x: 300
            y: 20
            width: 200
            height: 100
            baseId: "testPanel"
        }
    }

    // What the application's store holds under a name, loaded as the panels load it.
    Component {
        id: storedComponent
        Image {
            x: 520
            y: 20
            cache: false
        }
    }

    function near(colour, expected, tolerance) {
        var a = Qt.color(colour)
        var b = Qt.color(expected)
        var step = (tolerance || 1.5) / 255
        return Math.abs(a.r - b.r) < step && Math.abs(a.g - b.g) < step && Math.abs(a.b - b.b) < step
    }

    function brightness(colour) {
        var c = Qt.color(colour)
        return c.r + c.g + c.b
    }

    // What the window shows now (grabbing renders the scene, the effects' sources included).
    function grabbed(item) {
        return grabImage(backdrop)
    }

    // The stored image under a name: its size and its colour in the middle (undefined when none).
    function stored(name) {
        var image = createTemporaryObject(storedComponent, testCase, { source: "image://gradients/" + name })
        tryVerify(function() { return image.status !== Image.Loading })
        if (image.status !== Image.Ready || image.implicitWidth <= 0) {
            image.destroy()
            return undefined
        }
        var result = { width: image.implicitWidth, height: image.implicitHeight }
        var shot = grabImage(image)
        result.centre = shot.pixel(Math.floor(Math.min(image.width, 100) / 2), Math.floor(Math.min(image.height, 100) / 2))
        image.destroy()
        return result
    }

    function test_gradientRing() {
        var ring = createTemporaryObject(ringComponent, testCase)
        tryVerify(function() {
            var image = grabbed(ring)
            // Top edge reddish, bottom edge bluish, the fill green inside the ring.
            var top = Qt.color(image.pixel(80, 22))
            var bottom = Qt.color(image.pixel(80, 97))
            var inside = image.pixel(80, 60)
            return top.r > 0.7 && top.b < 0.3 && bottom.b > 0.7 && bottom.r < 0.3 && near(inside, "#00ff00")
        })
        var image = grabbed(ring)
        verify(near(image.pixel(80, 28), "#00ff00"), "inside the ring " + image.pixel(80, 28))
        // Without width, no ring.
        ring.borderWidth = 0
        tryVerify(function() { return near(grabbed(ring).pixel(80, 22), "#00ff00") })
    }

    function test_unsetGradientDrawsAsARectangle() {
        var ring = createTemporaryObject(ringComponent, testCase, { borderGradient: null, x: 160 })
        ring.border.width = 3
        ring.border.color = "#ffff00"
        var shot = grabbed(ring)
        ring.visible = false
        var plain = createTemporaryObject(plainComponent, testCase)
        var reference = grabbed(plain)
        var points = [[162, 22], [161, 60], [220, 21], [220, 60], [278, 98], [170, 30]]
        for (var i = 0; i < points.length; ++i) {
            var p = points[i]
            compare(String(shot.pixel(p[0], p[1])), String(reference.pixel(p[0], p[1])), "at " + p)
        }
    }

    function test_shadow_data() {
        return [
            { tag: "shadow below the edge", enabled: true, offset: 4, shadowBelow: true },
            { tag: "no shadow when off", enabled: false, offset: 4, shadowBelow: false },
            { tag: "a larger offset moves only the shadow", enabled: true, offset: 14, shadowBelow: true },
        ]
    }

    function test_shadow(data) {
        var shaded = createTemporaryObject(shadedComponent, testCase, { shadowEnabled: data.enabled,
                                                                         shadowVerticalOffset: data.offset })
        var image
        tryVerify(function() {
            image = grabbed(shaded)
            return near(image.pixel(80, 170), "#ffffff")
        })
        // The rectangle where it is, its top edge included.
        verify(near(image.pixel(80, 140), "#ffffff"), "top " + image.pixel(80, 140))
        verify(near(image.pixel(80, 199), "#ffffff"), "bottom " + image.pixel(80, 199))
        var below = image.pixel(80, 200 + data.offset)
        if (data.shadowBelow)
            verify(brightness(below) < brightness("#202020") - 0.05, "shadow " + below)
        else
            verify(near(below, "#202020"), "no shadow " + below)
        // Above the rectangle the shadow (moved down) leaves the backdrop nearly alone.
        if (data.offset > 10)
            verify(brightness(image.pixel(80, 137)) > brightness(image.pixel(80, 200 + data.offset)))
    }

    function test_halfTransparentFillShowsItsAlphaOnce() {
        var shaded = createTemporaryObject(shadedComponent, testCase, { color: "#80ffffff",
                                                                         shadowColor: "transparent" })
        var image
        tryVerify(function() { image = grabbed(shaded); return !near(image.pixel(80, 170), "#202020") })
        // Half white over #202020: about #8f8f8f; drawn twice it would be about #c7c7c7.
        var c = Qt.color(image.pixel(80, 170))
        verify(Math.abs(c.r - (0.5 + 0.5 * 0x20 / 255)) < 0.03, "fill " + image.pixel(80, 170))
    }

    function test_panelImagesPerBaseId() {
        var a = createTemporaryObject(panelComponent, testCase, { baseId: "apart A", gradientStartColor: "#ff0000", gradientStopColor: "#ff0000" })
        var b = createTemporaryObject(panelComponent, testCase, { baseId: "apart B", y: 140, gradientStartColor: "#0000ff", gradientStopColor: "#0000ff" })
        verify(near(stored("apart A").centre, "#ff0000", 3))
        verify(near(stored("apart B").centre, "#0000ff", 3))
        // A shared name: the panel that draws last decides.
        var c = createTemporaryObject(panelComponent, testCase, { baseId: "shared", gradientStartColor: "#ff0000", gradientStopColor: "#ff0000" })
        var d = createTemporaryObject(panelComponent, testCase, { baseId: "shared", y: 140, gradientStartColor: "#00ff00", gradientStopColor: "#00ff00" })
        verify(near(stored("shared").centre, "#00ff00", 3))
        c.visible = false
        verify(near(stored("shared").centre, "#ff0000", 3))
    }

    function test_panelRedraws() {
        var panel = createTemporaryObject(panelComponent, testCase, { baseId: "redraws", gradientStartColor: "#ff0000", gradientStopColor: "#ff0000" })
        compare(stored("redraws").width, 200)
        // A colour change draws again.
        panel.gradientStartColor = "#0000ff"
        panel.gradientStopColor = "#0000ff"
        verify(near(stored("redraws").centre, "#0000ff", 3))
        // A resize does not: the stored size stays until the panel is hidden or shown.
        panel.width = 300
        panel.height = 150
        compare(stored("redraws").width, 200)
        panel.visible = false
        compare(stored("redraws").width, 300)
        compare(stored("redraws").height, 150)
        // The theme signal reaches a hidden panel too.
        var other = createTemporaryObject(panelComponent, testCase, { baseId: "redraws", gradientStartColor: "#00ff00", gradientStopColor: "#00ff00" })
        verify(near(stored("redraws").centre, "#00ff00", 3))
        other.destroy()
        wait(0)
        Globals.themeChanged()
        verify(near(stored("redraws").centre, "#0000ff", 3))
        panel.visible = true
    }

    function test_hidingAndShowingRedrawsTwice() {
        var panel = createTemporaryObject(panelComponent, testCase, { baseId: "twice" })
        var image = panel.children[0].children[0]
        compare(String(image.source), "image://gradients/twice")
        var loads = 0
        image.sourceChanged.connect(function() { if (String(image.source) !== "") ++loads })
        panel.visible = false
        panel.visible = true
        compare(loads, 2)
        panel.width = 250
        compare(loads, 2)
    }

    function test_themeColoursFollowTheTheme() {
        var panel = createTemporaryObject(panelComponent, testCase, { baseId: "themed" })
        KtThemes.selectKey("light")
        compare(panel.gradientStartColor, Colors.gradientStartColor)
        verify(near(stored("themed").centre, Qt.tint(Colors.gradientStartColor, Qt.rgba(Colors.gradientStopColor.r, Colors.gradientStopColor.g, Colors.gradientStopColor.b, 0.5)), 12))
        KtThemes.selectKey("dark")
        verify(near(stored("themed").centre, Qt.tint(Colors.gradientStartColor, Qt.rgba(Colors.gradientStopColor.r, Colors.gradientStopColor.g, Colors.gradientStopColor.b, 0.5)), 12))
    }

    function test_zeroSizeAndOneRowDrawNothing() {
        var panel = createTemporaryObject(panelComponent, testCase, { baseId: "late", width: 0, height: 0 })
        compare(stored("late"), undefined)
        panel.width = 120
        panel.height = 60
        compare(stored("late"), undefined)
        panel.gradientStartColor = "#ff0000"
        compare(stored("late").width, 120)
        // One row along the gradient: refused, the panel keeps its image.
        panel.direction = 0
        panel.height = 1
        panel.visible = false
        compare(stored("late").height, 60)
        verify(!KtApplication.makeGradient(120, 1, 0, "#ff0000", "#0000ff", true, "late"))
    }

    function test_dropShadowOff() {
        var panel = createTemporaryObject(panelComponent, testCase, { baseId: "flat", y: 300, dropShaddow: false,
                                                                     gradientStartColor: "#ff0000", gradientStopColor: "#ff0000" })
        var image
        tryVerify(function() { image = grabbed(panel); return near(image.pixel(400, 350), "#ff0000", 3) })
        verify(near(image.pixel(400, 403), "#202020"), "below " + image.pixel(400, 403))
        panel.dropShaddow = true
        tryVerify(function() { image = grabbed(panel); return brightness(image.pixel(400, 404)) < brightness("#202020") - 0.02 })
        verify(near(image.pixel(400, 350), "#ff0000", 3))
        // The rounded corner stays clear.
        verify(!near(image.pixel(301, 301), "#ff0000", 60), "corner " + image.pixel(301, 301))
    }

    // The largest difference of a channel in 1/255 steps between two areas of one grab.
    function largestDifference(image, ax, ay, bx, by, w, h) {
        var largest = 0
        for (var y = 0; y < h; ++y)
            for (var x = 0; x < w; ++x) {
                var a = Qt.color(image.pixel(ax + x, ay + y))
                var b = Qt.color(image.pixel(bx + x, by + y))
                largest = Math.max(largest, Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
            }
        return Math.round(largest * 255)
    }

    // The largest difference of a channel in 1/255 steps between two areas of one grab, apart and on
    // the antialiased edge of a rounded rectangle's corners (of the corner radius, at x, y of the first
    // area, which is of its size).
    function differencesOffCorners(image, ax, ay, bx, by, w, h, rx, ry, rw, rh, radius) {
        var result = { elsewhere: 0, corners: 0 }
        for (var y = 0; y < h; ++y)
            for (var x = 0; x < w; ++x) {
                var a = Qt.color(image.pixel(ax + x, ay + y))
                var b = Qt.color(image.pixel(bx + x, by + y))
                var d = Math.round(255 * Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b)))
                var px = ax + x + 0.5 - rx
                var py = ay + y + 0.5 - ry
                var cx = px < radius ? radius : px > rw - radius ? rw - radius : px
                var cy = py < radius ? radius : py > rh - radius ? rh - radius : py
                var onCorner = cx !== px && cy !== py && Math.abs(Math.hypot(px - cx, py - cy) - radius) < 1
                if (onCorner)
                    result.corners = Math.max(result.corners, d)
                else
                    result.elsewhere = Math.max(result.elsewhere, d)
            }
        return result
    }

    // Between opaque colours the panel is drawn in pieces (its middle rows as the image's gradient,
    // its shadow from a small one); with a colour short of opaque by one step the shadow effect draws
    // it over its shadow. Both look the same, shadow and corners included, in both themes; a panel
    // too small for the pieces keeps the effect.
    function test_panelPiecesLookLikeTheEffect_data() {
        return [
            { tag: "card", width: 200, height: 110, radius: 20, shadow: true, pieces: true },
            { tag: "small corners", width: 120, height: 70, radius: 6, shadow: true, pieces: true },
            { tag: "no shadow", width: 160, height: 90, radius: 20, shadow: false, pieces: true },
            { tag: "too small", width: 40, height: 40, radius: 20, shadow: true, pieces: false },
        ]
    }

    function test_panelPiecesLookLikeTheEffect(data) {
        var themes = ["dark", "light"]
        for (var t = 0; t < themes.length; ++t) {
            KtThemes.selectKey(themes[t])
            backdrop.color = Colors.bg
            var settings = { y: 30, width: data.width, height: data.height, radius: data.radius,
                             dropShaddow: data.shadow, direction: 30 }
            settings.x = 30
            settings.baseId = "opaque " + data.tag
            settings.gradientStartColor = "#ff3060c0"
            settings.gradientStopColor = "#ffc06030"
            var opaque = createTemporaryObject(panelComponent, testCase, settings)
            settings.x = 30 + data.width + 60
            settings.baseId = "translucent " + data.tag
            settings.gradientStartColor = "#fe3060c0"
            settings.gradientStopColor = "#fec06030"
            var translucent = createTemporaryObject(panelComponent, testCase, settings)
            compare(opaque.inPieces, data.pieces)
            verify(!translucent.inPieces)
            var image
            tryVerify(function() {
                image = grabbed(opaque)
                return near(image.pixel(30 + data.width / 2, 30 + data.height / 2), "#786078", 20)
                    && near(image.pixel(90 + 1.5 * data.width, 30 + data.height / 2), "#786078", 20)
            })
            wait(50)
            image = grabbed(opaque)
            if (t === 0 && data.tag === "card")
                image.save(ktTest.screenshotPath("panel-pieces-and-effect"))
            // The panel with its shadow's reach around it.
            var difference = largestDifference(image, 8, 8, 68 + data.width, 8, data.width + 44, data.height + 44)
            verify(difference <= 2, themes[t] + ": " + difference + " steps apart")
            // The shadow is there below the panel (or not).
            var below = image.pixel(30 + data.width / 2, 30 + data.height + 2)
            if (data.shadow)
                verify(brightness(below) < brightness(Colors.bg) - 0.02, themes[t] + " shadow " + below)
            else
                verify(near(below, Colors.bg), themes[t] + " no shadow " + below)
            opaque.destroy()
            translucent.destroy()
            wait(0)
        }
        KtThemes.selectKey("dark")
        backdrop.color = "#202020"
    }

    // The panel as the shadow effect alone draws it: the rectangle over its blurred shadow.
    Component {
        id: effectPanelComponent
        Item {
            id: effectPanel
            property alias color: effectRect.color
            property alias radius: effectRect.radius
            property alias border: effectRect.border
            property color shadowColor: Colors.shadowColor10
            property real shadowVerticalOffset: 4
            property bool shadowEnabled: true
            Rectangle {
                id: effectRect
                width: effectPanel.width
                height: effectPanel.height
                visible: false
            }
            KtShadowEffect {
                anchors.fill: effectRect
                source: effectRect
                cached: true
                shadowEnabled: effectPanel.shadowEnabled
                shadowColor: effectPanel.shadowColor
                shadowBlur: 0.5
                shadowVerticalOffset: effectPanel.shadowVerticalOffset
            }
        }
    }

    // A shaded panel beside the effect's own drawing of it, in both themes: large enough, opaque and
    // without a border it shows the shared picture, which looks as the effect (its shadow, a colour
    // change and no shadow at all included) but for the antialiased edge of its corners, a few steps
    // apart (more against a black shadow); smaller than the picture's pieces, see-through or with a
    // border it keeps the effect.
    function test_shadedPanelLooksLikeTheEffect_data() {
        return [
            { tag: "tile", width: 234, height: 112, radius: 20, picture: true },
            { tag: "row", width: 220, height: 64, radius: 8, picture: true },
            { tag: "twice the reach", width: 32, height: 32, radius: 0, picture: true },
            { tag: "small corners", width: 60, height: 44, radius: 5, picture: true },
            { tag: "too small", width: 60, height: 40, radius: 5, picture: false },
            { tag: "bordered", width: 160, height: 80, radius: 12, picture: false, border: 2 },
            { tag: "larger offset", width: 160, height: 80, radius: 12, picture: true, offset: 10 },
            { tag: "no shadow", width: 160, height: 80, radius: 12, picture: true, disabled: true },
            { tag: "see-through", width: 160, height: 80, radius: 12, picture: false, alpha: 0.8 },
            { tag: "black shadow", width: 234, height: 112, radius: 20, picture: true, shadow: "#ff000000", cornerSteps: 24 },
            { tag: "half black shadow", width: 120, height: 70, radius: 6, picture: true, shadow: "#80000000", cornerSteps: 12 },
        ]
    }

    function test_shadedPanelLooksLikeTheEffect(data) {
        var themes = ["dark", "light"]
        for (var t = 0; t < themes.length; ++t) {
            KtThemes.selectKey(themes[t])
            backdrop.color = Colors.bg
            var fill = Qt.rgba(Colors.sideMenuBG.r, Colors.sideMenuBG.g, Colors.sideMenuBG.b, data.alpha || 1)
            var settings = { x: 30, y: 30, width: data.width, height: data.height, radius: data.radius, color: fill,
                             shadowColor: data.shadow || Colors.shadowColor10, shadowEnabled: !data.disabled, shadowVerticalOffset: data.offset || 4 }
            var shaded = createTemporaryObject(shadedComponent, testCase, settings)
            settings.x = 30 + data.width + 60
            var effect = createTemporaryObject(effectPanelComponent, testCase, settings)
            if (data.border) {
                shaded.border.width = data.border
                shaded.border.color = Colors.menuMouseHover
                effect.border.width = data.border
                effect.border.color = Colors.menuMouseHover
            }
            compare(shaded.fromPicture, data.picture)
            var image
            var compared = function(what) {
                tryVerify(function() {
                    image = grabbed(shaded)
                    var drawn = image.pixel(30 + data.width / 2, 30 + data.height / 2)
                    var drawnByEffect = image.pixel(90 + 1.5 * data.width, 30 + data.height / 2)
                    return !near(drawnByEffect, Colors.bg) && near(drawn, drawnByEffect, 2)
                })
                wait(50)
                image = grabbed(shaded)
                if (data.tag === "tile" || data.tag === "bordered" || data.tag === "black shadow")
                    image.save(ktTest.screenshotPath("shaded-panel-and-effect-" + data.tag + "-" + what + "-" + themes[t]))
                // The panel with its shadow's reach around it (the offset below included); the
                // antialiased edge of its corners is drawn a little apart.
                var reach = 16 + (data.offset || 4)
                var difference = differencesOffCorners(image, 30 - reach, 30 - reach, 90 + data.width - reach, 30 - reach,
                                                       data.width + 2 * reach, data.height + 2 * reach,
                                                       30, 30, data.width, data.height, data.radius)
                verify(difference.elsewhere <= 2, themes[t] + " " + what + ": " + difference.elsewhere + " steps apart")
                verify(difference.corners <= (data.cornerSteps || 5), themes[t] + " " + what + ": corners "
                       + difference.corners + " steps apart")
            }
            compared("first")
            // A colour change: the hovered colour of the tiles.
            shaded.color = Colors.portfolioItemHovered
            effect.color = Colors.portfolioItemHovered
            compared("hovered")
            var below = image.pixel(30 + data.width / 2, 30 + data.height + 3)
            if (data.disabled)
                verify(near(below, Colors.bg), themes[t] + " no shadow " + below)
            shaded.destroy()
            effect.destroy()
            wait(0)
        }
        KtThemes.selectKey("dark")
        backdrop.color = "#202020"
    }

    // The panel's picture as one nine-patch over the panel and its shadow (its corners whole, the
    // middle column and row stretched), as it draws in one piece.
    Component {
        id: nineComponent
        BorderImage {
            property real radius: 0
            property int offset: 4
            property color fill
            readonly property int corner: Math.ceil(radius)
            smooth: false
            border.left: corner + 32
            border.right: corner + 32
            border.top: corner + 32 + offset
            border.bottom: corner + 32
            source: "image://panels/" + radius + "/16/" + offset + "/" + String(Colors.shadowColor10).slice(1) + "/" + String(fill).slice(1)
        }
    }

    // Drawn in pieces (the corners and the edges' shadow from the picture, the inside as opaque
    // rectangles), the panel shows what the picture stretched over it shows, pixel for pixel, the
    // shadow's reach around it included, in both themes and hovered.
    function test_piecesDrawTheNinePatch_data() {
        return [
            { tag: "tile", width: 234, height: 112, radius: 20 },
            { tag: "row", width: 220, height: 64, radius: 8 },
            { tag: "twice the reach", width: 32, height: 32, radius: 0 },
            { tag: "a little larger", width: 35, height: 33, radius: 0 },
            { tag: "larger offset", width: 160, height: 80, radius: 12, offset: 10 },
            { tag: "fractional corner", width: 150, height: 90, radius: 9.5 },
        ]
    }

    function test_piecesDrawTheNinePatch(data) {
        var themes = ["dark", "light"]
        var offset = data.offset || 4
        for (var t = 0; t < themes.length; ++t) {
            KtThemes.selectKey(themes[t])
            backdrop.color = Colors.bg
            var colours = [Colors.sideMenuBG, Colors.portfolioItemHovered]
            for (var c = 0; c < colours.length; ++c) {
                var shaded = createTemporaryObject(shadedComponent, testCase, { x: 30, y: 30, width: data.width, height: data.height,
                    radius: data.radius, color: colours[c], shadowColor: Colors.shadowColor10, shadowVerticalOffset: offset })
                var nine = createTemporaryObject(nineComponent, testCase, { x: 90 + data.width - 16, y: 30 - 16,
                    width: data.width + 32, height: data.height + 32 + offset, radius: data.radius, offset: offset, fill: colours[c] })
                verify(shaded.inPieces)
                tryVerify(function() { return nine.status === Image.Ready })
                var image
                var apart = []
                tryVerify(function() {
                    image = grabbed(shaded)
                    apart = []
                    for (var y = 0; y < data.height + 32 + offset; ++y)
                        for (var x = 0; x < data.width + 32; ++x) {
                            var ours = image.pixel(30 - 16 + x, 30 - 16 + y)
                            var theirs = image.pixel(90 + data.width - 16 + x, 30 - 16 + y)
                            if (!Qt.colorEqual(ours, theirs) && apart.length < 5)
                                apart.push((x - 16) + "," + (y - 16) + ": " + ours + " against " + theirs)
                        }
                    return apart.length === 0
                }, 3000)
                compare(apart.length, 0, themes[t] + " " + apart.join("; "))
                if (data.tag === "tile" && c === 0)
                    image.save(ktTest.screenshotPath("shaded-panel-pieces-" + themes[t]))
                shaded.destroy()
                nine.destroy()
                wait(0)
            }
        }
        KtThemes.selectKey("dark")
        backdrop.color = "#202020"
    }

    function test_screenshots() {
        var themes = ["dark", "light"]
        for (var t = 0; t < themes.length; ++t) {
            KtThemes.selectKey(themes[t])
            backdrop.color = Colors.bg
            var ring = createTemporaryObject(ringComponent, testCase)
            var shaded = createTemporaryObject(shadedComponent, testCase, { shadowColor: Colors.shadowColor10, color: Colors.inputBG, radius: 8 })
            var panel = createTemporaryObject(panelComponent, testCase, { baseId: "look" })
            wait(100)
            var image = grabbed(backdrop)
            image.save(ktTest.screenshotPath("rectangles-" + themes[t]))
            verify(near(image.pixel(80, 60), "#00ff00"))
            verify(near(image.pixel(80, 170), Colors.inputBG, 2), "shaded " + image.pixel(80, 170))
            verify(near(image.pixel(400, 70), Qt.tint(Colors.gradientStartColor, Qt.rgba(Colors.gradientStopColor.r, Colors.gradientStopColor.g, Colors.gradientStopColor.b, 0.5)), 12), "panel " + image.pixel(400, 70))
            ring.destroy(); shaded.destroy(); panel.destroy()
            wait(0)
        }
        KtThemes.selectKey("dark")
        backdrop.color = "#202020"
    }
}
