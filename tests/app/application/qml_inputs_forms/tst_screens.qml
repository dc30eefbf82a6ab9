import QtQuick
import QtTest
import com.halvern.kettara

// Search fields in their states and a form of labelled rows, drawn on the program's background and
// saved; the border colours and the icons are checked in the picture.
TestCase {
    id: testCase
    name: "InputScreens"
    width: 900
    height: 560
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
    }

    Component {
        id: fieldsComponent
        Rectangle {
            width: 420
            height: 360
            color: Colors.bg
            property alias search: search
            property alias password: password
            property alias error: error
            Column {
                x: 20
                y: 20
                spacing: 14
                KtSearch { id: search; width: 380; height: 33; placeholder: "Search currencies" }
                KtSearch { id: typed; width: 380; height: 33 }
                KtSearch { id: password; width: 380; height: 40; pass: true }
                KtSearch { id: shown; width: 380; height: 40; pass: true }
                KtSearch { id: error; width: 380; height: 33; showLupeIcon: false }
                KtSearch { id: warned; width: 380; height: 33; showLupeIcon: false; showWarning: true }
                KtSearch { id: disabled; width: 380; height: 33; enabled: false; showCopyIcon: true }
                Component.onCompleted: {
                    typed.value = "bitcoin"
                    password.value = "correct horse"
                    shown.value = "battery staple"
                    error.value = "0xnot-an-address"
                    error.showBadInput("Invalid address")
                    warned.value = "addr with space"
                    disabled.value = "locked value"
                    findChild(shown, "showPasswordButton").isActive = true
                }
            }
        }
    }

    Component {
        id: formComponent
        Rectangle {
            width: 440
            height: 360
            color: Colors.bg
            property alias chain: chain
            Column {
                x: 20
                y: 20
                spacing: 12
                KtTextInputContainer { width: 400; inputPrompt: "Network name"; hint: "My network" }
                KtTextInputContainer { id: chain; width: 400; inputPrompt: "Chain id"; value: "abc" }
                KtTextInputContainer { width: 400; inputPrompt: "RPC URL"; reduceWidth: 40; readOnly: true
                                       value: "https://rpc.example.org" }
                KtTextInputContainer { width: 400; forceWidth: true; password: true; hint: "Wallet password" }
                MobileInput {
                    width: 400
                    inputPrompt: "Amount"
                    auxillaryString: "BTC"
                    hint: "0.00"
                    checkboxActive: true
                    checkboxLabel: "Send all"
                    showPasteIcon: false
                }
            }
            Component.onCompleted: chain.showBadInput("Must be a number")
        }
    }

    function waitForIcons(root) {
        tryVerify(function () {
            var pending = 0
            function walk(item) {
                for (var i = 0; i < item.children.length; ++i) {
                    var child = item.children[i]
                    if (child.source !== undefined && child.status !== undefined && child.visible
                            && String(child.source).indexOf("image://icons/") === 0 && child.status !== Image.Ready)
                        ++pending
                    walk(child)
                }
            }
            walk(root)
            return pending === 0
        })
        verify(quickFrames.next(root))
    }

    function pixelAt(image, item, x, y) {
        var p = item.mapToItem(testCase, x, y)
        return image.pixel(Math.round(p.x), Math.round(p.y))
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_searchFields() {
        var fields = createTemporaryObject(fieldsComponent, testCase)
        verify(fields)
        waitForIcons(fields)
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("search-fields"))
        // The frames: the normal border and the error border, at the middle of the top edge.
        compare(pixelAt(image, fields.search, 190, 0), Colors.searchBarBorder)
        compare(pixelAt(image, fields.error, 190, 0), Colors.red)
        // The eye of the password field is drawn in the icons' colour somewhere in its square.
        var eye = findChild(fields.password, "showPasswordButton")
        var drawn = false
        for (var x = 0; x < eye.width && !drawn; ++x)
            for (var y = 0; y < eye.height && !drawn; ++y)
                drawn = String(pixelAt(image, eye, x, y)) !== String(Colors.darkInputBG)
        verify(drawn, "the eye icon is drawn")
    }

    function test_form() {
        var form = createTemporaryObject(formComponent, testCase)
        verify(form)
        waitForIcons(form)
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("form"))
        var input = findChild(form.chain, "inputArea")
        compare(pixelAt(image, input, input.width / 2, 0), Colors.red)
    }
}
