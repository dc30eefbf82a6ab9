import QtQuick
import QtTest
import com.halvern.kettara

// The framed picture against a local HTTPS server: a good picture in its rounded frame, the spinner
// while it loads, one warning and the placeholder for a failure (bad certificate, 404, undecodable,
// an address of another kind), a failing placeholder that stops, crop and fit, and the ring.
TestCase {
    id: testCase
    name: "KtImage"
    width: 460
    height: 200
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        width: 460
        height: 200
        color: "#000000"
    }

    function initTestCase() {
        AppSettings.loadTheme()
    }

    Component {
        id: imageComponent
        KtImage {
            x: 20
            y: 20
            width: 100
            height: 100
        }
    }

    readonly property string warning: "NFT or Image load - SSL handshake failed for URL: "

    function linesAbout(address) {
        var lines = ktTest.currentLog().split("\n")
        return lines.filter(function(l) { return l.indexOf(warning + address) >= 0 && l.endsWith(address) })
    }

    function inner(image) {
        for (var i = 0; i < image.children.length; ++i)
            if (image.children[i].fillMode !== undefined && image.children[i].status !== undefined)
                return image.children[i]
        return null
    }
    function maskOf(image) {
        for (var i = 0; i < image.children.length; ++i)
            if (image.children[i].cornerRadius !== undefined)
                return image.children[i]
        return null
    }
    function spinnerOf(image) {
        for (var i = 0; i < image.children.length; ++i)
            if (image.children[i].isBusy !== undefined)
                return image.children[i]
        return null
    }

    function test_goodPicture() {
        var address = imageServer.url("good", "/red.png")
        var image = createTemporaryObject(imageComponent, testCase, { imageURL: address, borderRadius: 50 })
        tryVerify(function() { return inner(image).status === Image.Ready }, 10000)
        verify(!image.busy)
        compare(image.source.toString(), address)
        compare(imageServer.requests("/red.png"), 1)
        compare(linesAbout(address).length, 0)
        tryVerify(function() { return Qt.colorEqual(grabImage(backdrop).pixel(70, 70), "#ff0000") }, 3000)
        var shot = grabImage(backdrop)
        shot.save(ktTest.screenshotPath("image-circle"))
        // A circle: centre and edge midpoints red, corners the black behind it.
        verify(Qt.colorEqual(shot.pixel(70, 22), "#ff0000"))
        verify(Qt.colorEqual(shot.pixel(22, 22), "#000000"))
        verify(Qt.colorEqual(shot.pixel(118, 118), "#000000"))
    }

    // Every failure logs one warning ending with the address, then shows the placeholder.
    function test_failures_data() {
        return [
            { tag: "expired certificate", kind: "expired", path: "/red.png", reaches: false },
            { tag: "other host's certificate", kind: "wronghost", path: "/red.png", reaches: false },
            { tag: "unknown authority", kind: "selfsigned", path: "/red.png", reaches: false },
            { tag: "404", kind: "good", path: "/missing.png", reaches: true },
            { tag: "not a picture", kind: "good", path: "/broken.png", reaches: true },
            { tag: "plain http", kind: "plain", path: "/never.png", reaches: false },
        ]
    }

    function test_failures(data) {
        var address = imageServer.url(data.kind, data.path)
        var before = linesAbout(address).length
        var image = createTemporaryObject(imageComponent, testCase, { imageURL: address })
        tryVerify(function() { return image.imageURL.toString() === image.errorImagePlaceholder }, 10000)
        tryVerify(function() { return inner(image).status === Image.Ready }, 5000)
        compare(linesAbout(address).length, before + 1)
        compare(ktTest.loggedLevel(warning + address), KtInfo.DL_Warning)
        compare(image.source.toString(), image.errorImagePlaceholder)
        if (data.reaches)
            verify(imageServer.requests(data.path, data.kind) >= 1)
        else
            compare(imageServer.requests(data.path, data.kind), 0)
        verify(!image.busy)
    }

    function test_otherSchemes_data() {
        return [
            { tag: "file", address: "file:///etc/hostname" },
            { tag: "data", address: "data:image/png;base64,iVBORw0KGgo=" },
            { tag: "ftp", address: "ftp://localhost/picture.png" },
        ]
    }

    function test_otherSchemes(data) {
        var before = linesAbout(data.address).length
        var image = createTemporaryObject(imageComponent, testCase, { imageURL: data.address })
        compare(image.imageURL.toString(), image.errorImagePlaceholder)
        compare(linesAbout(data.address).length, before + 1)
        tryVerify(function() { return inner(image).status === Image.Ready }, 5000)
    }

    // A placeholder that fails too is tried once: one more line, then nothing.
    function test_brokenPlaceholder() {
        var address = imageServer.url("good", "/missing.png")
        var placeholder = imageServer.url("good", "/broken.png")
        var before = imageServer.requests("/broken.png")
        var placeholderLines = linesAbout(placeholder).length
        var addressLines = linesAbout(address).length
        var image = createTemporaryObject(imageComponent, testCase, { errorImagePlaceholder: placeholder, imageURL: address })
        tryVerify(function() { return linesAbout(placeholder).length === placeholderLines + 1 }, 10000)
        tryCompare(image, "imageURL", "")
        wait(500)
        compare(imageServer.requests("/broken.png"), before + 1)
        compare(linesAbout(placeholder).length, placeholderLines + 1)
        compare(linesAbout(address).length, addressLines + 1)
        compare(inner(image).status, Image.Null)
        // A new address starts again.
        image.imageURL = imageServer.url("good", "/red.png")
        tryVerify(function() { return inner(image).status === Image.Ready }, 10000)
    }

    // While the picture loads the spinner turns in the centre at three quarters of the height.
    function test_spinnerWhileLoading() {
        var image = createTemporaryObject(imageComponent, testCase, { imageURL: imageServer.url("good", "/slow.png") })
        var spinner = spinnerOf(image)
        tryVerify(function() { return image.busy }, 3000)
        verify(spinner.visible)
        verify(spinner.isBusy)
        compare(spinner.size, 75)
        fuzzyCompare(spinner.x + spinner.width / 2, 50, 0.5)
        tryVerify(function() { return !image.busy }, 10000)
        verify(!spinner.visible)
        var empty = createTemporaryObject(imageComponent, testCase, {})
        verify(!empty.busy)
    }

    // A frame with no address draws nothing of its own; given one, it shows the picture.
    function test_emptyFrameDrawsNothing() {
        var empty = createTemporaryObject(imageComponent, testCase, { x: 200 })
        verify(!maskOf(empty).visible)
        compare(grabImage(backdrop).pixel(250, 70), Qt.rgba(0, 0, 0, 1))
        empty.imageURL = imageServer.url("good", "/red.png")
        tryVerify(function() { return Qt.colorEqual(grabImage(backdrop).pixel(250, 70), "#ff0000") }, 10000)
        verify(maskOf(empty).visible)
        empty.imageURL = ""
        verify(!maskOf(empty).visible)
    }

    Component {
        id: plainImage
        Image {
            y: 20
            width: 100
            height: 100
        }
    }

    // The picture lands where a plain Image of the same fill mode puts it, pixel for pixel away from
    // the edges: crop shows the middle two bands over the whole frame, fit all four in a band across
    // the middle; a frame with corners cuts them and leaves the rest as it is.
    function test_placedAsAnImage_data() {
        return [
            { tag: "crop", fitImage: true, mode: Image.PreserveAspectCrop, radius: 0 },
            { tag: "fit", fitImage: false, mode: Image.PreserveAspectFit, radius: 0 },
            { tag: "crop, round corners", fitImage: true, mode: Image.PreserveAspectCrop, radius: 30 },
        ]
    }

    function test_placedAsAnImage(data) {
        var address = imageServer.url("good", "/bands.png")
        var framed = createTemporaryObject(imageComponent, testCase, { imageURL: address, borderRadius: data.radius, fitImage: data.fitImage })
        var plain = createTemporaryObject(plainImage, testCase, { x: 240, source: address, fillMode: data.mode })
        tryVerify(function() { return inner(framed).status === Image.Ready && plain.status === Image.Ready }, 10000)
        tryVerify(function() { return Qt.colorEqual(grabImage(backdrop).pixel(70, 70), grabImage(backdrop).pixel(290, 70)) }, 3000)
        var shot = grabImage(backdrop)
        shot.save(ktTest.screenshotPath("image-placed-" + data.tag.replace(/[ ,]+/g, "-")))
        var differing = []
        for (var y = 22; y < 118; y += 3) {
            for (var x = 22; x < 118; x += 3) {
                // Inside the rounded corners only (a circle of the radius at each corner, one pixel in).
                var cx = Math.min(Math.max(x, 20 + data.radius), 120 - data.radius)
                var cy = Math.min(Math.max(y, 20 + data.radius), 120 - data.radius)
                if (Math.hypot(x - cx, y - cy) > data.radius - 1.5)
                    continue
                var ours = shot.pixel(x, y)
                var theirs = shot.pixel(x + 220, y)
                if (!Qt.colorEqual(ours, theirs))
                    differing.push(x + "," + y + ": " + ours + " against " + theirs)
            }
        }
        compare(differing.length, 0, differing.slice(0, 5).join("; "))
        if (data.fitImage) {
            verify(Qt.colorEqual(shot.pixel(40, 70), "#00ff00"), "crop: the second band on the left")
            verify(Qt.colorEqual(shot.pixel(100, 70), "#0000ff"), "crop: the third on the right")
        } else {
            verify(Qt.colorEqual(shot.pixel(30, 70), "#ff0000"), "fit: the first band on the left")
            verify(Qt.colorEqual(shot.pixel(110, 70), "#ffff00"), "fit: the last on the right")
            verify(Qt.colorEqual(shot.pixel(70, 30), "#000000"), "fit: a band of the background above")
        }
        if (data.radius > 0) {
            verify(Qt.colorEqual(shot.pixel(22, 22), "#000000"), "a corner cut")
            verify(Qt.colorEqual(shot.pixel(117, 117), "#000000"), "the opposite corner cut")
        }
    }

    // Crop fills the frame; fit leaves bands; a ring of the gradient runs over the edge.
    function test_fillModesAndRing() {
        var cropped = createTemporaryObject(imageComponent, testCase, { x: 140, imageURL: imageServer.url("good", "/wide.png"), borderRadius: 0 })
        var fitted = createTemporaryObject(imageComponent, testCase, { x: 250, imageURL: imageServer.url("good", "/wide.png"), borderRadius: 0, fitImage: false })
        var ringed = createTemporaryObject(imageComponent, testCase, { x: 360, imageURL: imageServer.url("good", "/red.png"), borderRadius: 0, borderWidth: 6 })
        tryVerify(function() { return inner(cropped).status === Image.Ready && inner(fitted).status === Image.Ready && inner(ringed).status === Image.Ready }, 10000)
        compare(inner(cropped).fillMode, Image.PreserveAspectCrop)
        compare(inner(fitted).fillMode, Image.PreserveAspectFit)
        tryVerify(function() { return Qt.colorEqual(grabImage(backdrop).pixel(190, 25), "#0000ff") }, 3000)
        wait(100)
        var shot = grabImage(backdrop)
        shot.save(ktTest.screenshotPath("image-fill-modes"))
        verify(Qt.colorEqual(shot.pixel(190, 25), "#0000ff"), "cropped covers the frame")
        verify(Qt.colorEqual(shot.pixel(300, 25), "#000000"), "fitted leaves a band")
        verify(Qt.colorEqual(shot.pixel(300, 70), "#0000ff"))
        // The ring: not red at the edge, red inside.
        var edge = shot.pixel(362, 70)
        verify(!Qt.colorEqual(edge, "#ff0000"), "ring over the edge")
        verify(edge.b > 0.3 || edge.r > 0.5, "a gradient colour")
        verify(Qt.colorEqual(shot.pixel(410, 70), "#ff0000"))
    }
}
