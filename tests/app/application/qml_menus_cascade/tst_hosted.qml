import QtQuick
import QtTest
import com.halvern.kettara

// Entries and cascading entries inside the image menu: closing the host closes an open cascade at
// once, the host's lowest entry takes a press on its last row, and how it all looks in the dark and
// the light theme at text scales 1 and 1.5.
TestCase {
    id: testCase
    name: "HostedMenus"
    width: 800
    height: 460
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: Colors.bg
    }

    property var savedWindow: null
    property string savedTheme: ""

    function initTestCase() {
        AppSettings.loadTheme()
        savedWindow = Globals.mainWindow
        savedTheme = KtThemes.selectedKey()
    }

    function init() {
        failOnWarning(/.*/)
        Globals.pixelScaleFactor = 1
        Globals.mainWindow = { height: 460, contentItem: testCase }
    }

    function cleanup() {
        Globals.mainWindow = savedWindow
        Globals.pixelScaleFactor = 1
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        mouseMove(testCase, 799, 459)
        wait(150)
    }

    Component {
        id: hostComponent
        KtMenuImage {
            id: menu
            x: 300
            y: 20
            opensUp: false
            backColor: Colors.transaprentMenu
            property alias plain: plain
            property alias disabled: disabled
            property alias sub: sub
            property alias nested: nested
            property alias leftSub: leftSub
            property alias last: last
            MoreButtonMenuButton {
                id: plain
                text: "Reveal private key"
                leftOffset: 9
                onMouseOver: { sub.closeSubMenu(); leftSub.closeSubMenu() }
            }
            MoreButtonMenuButton {
                id: disabled
                text: "Rename wallet"
                leftOffset: 9
                btnDisabled: true
                disabledTooltip: "Enable the wallet to enable this button"
            }
            MoreButtonMenuButton {
                text: "Pool details"
                leftOffset: 9
                forceBackgroundColor: true
            }
            MoreButtonMenuButton {
                text: "Transfer out"
                leftOffset: 9
                rightIcon: true
            }
            MoreButtonSubMenu {
                id: sub
                text: "Staking"
                MoreButtonMenuButton { text: "Delegate"; leftOffset: 9 }
                MoreButtonSubMenu {
                    id: nested
                    text: "Governance"
                    MoreButtonMenuButton { text: "Vote"; leftOffset: 9 }
                    MoreButtonMenuButton { text: "Abstain"; leftOffset: 9; forceBackgroundColor: true }
                }
                MoreButtonMenuButton { text: "Withdraw rewards"; leftOffset: 9 }
            }
            MoreButtonSubMenu {
                id: leftSub
                text: "Export"
                opensLeft: true
                MoreButtonMenuButton { text: "Public key"; leftOffset: 9 }
                MoreButtonMenuButton { text: "All addresses"; leftOffset: 9 }
            }
            MoreButtonMenuButton {
                id: last
                text: "Remove wallet"
                leftOffset: 9
                property int activations: 0
                onActivated: ++activations
            }
        }
    }

    // The cascade's popup, or the image menu's.
    function popupOf(entry) {
        var popup = findChild(entry, entry.closeSubMenu !== undefined ? "popup" : "")
        if (entry.closeSubMenu === undefined) {
            // The image menu's, in the panel it makes as it first opens.
            for (var i = 0; i < entry.data.length; ++i) {
                var made = entry.data[i].item
                for (var k = 0; made && k < made.data.length; ++k)
                    if (made.data[k].opened !== undefined)
                        popup = made.data[k]
            }
        }
        verify(popup && popup.opened !== undefined, "no popup")
        return popup
    }

    function openHost() {
        var menu = createTemporaryObject(hostComponent, testCase)
        verify(menu)
        menu.open(0, 0)
        var popup = popupOf(menu)
        tryVerify(function() { return popup.opened })
        verify(quickFrames.next(testCase))
        return menu
    }

    function test_closingTheHostClosesTheCascade() {
        var menu = openHost()
        var host = popupOf(menu)
        var sub = popupOf(menu.sub)
        var nested = popupOf(menu.nested)
        sub.open()
        nested.open()
        tryVerify(function() { return sub.opened && nested.opened })
        menu.closeMenu()
        tryCompare(host, "visible", false)
        compare(sub.visible, false)
        compare(nested.visible, false)
    }

    // The image menu's panel starts the icon's height + 4 below its popup's top; its last entry's
    // last row lies beyond the popup's own box and still takes the press.
    function test_lowestEntryOfTheHost() {
        var menu = openHost()
        var host = popupOf(menu)
        var p = menu.last.mapToItem(testCase, 20, menu.last.height - 1)
        var hostTop = host.contentItem.mapToItem(testCase, 0, 0).y
        verify(p.y > hostTop + host.height, "the row lies below the popup's box")
        mouseMove(testCase, p.x, p.y)
        tryCompare(menu.last, "containsMouse", true)
        mouseClick(testCase, p.x, p.y)
        compare(menu.last.activations, 1)
        verify(host.visible)
        menu.closeMenu()
    }

    function test_screenshots_data() {
        return [
            { tag: "dark, scale 1", theme: "dark", scale: 1 },
            { tag: "dark, scale 1.5", theme: "dark", scale: 1.5 },
            { tag: "light, scale 1", theme: "light", scale: 1 },
            { tag: "light, scale 1.5", theme: "light", scale: 1.5 },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        Globals.pixelScaleFactor = data.scale
        var menu = openHost()
        var sub = popupOf(menu.sub)
        var nested = popupOf(menu.nested)
        var left = popupOf(menu.leftSub)
        sub.open()
        nested.open()
        left.open()
        tryVerify(function() { return sub.opened && nested.opened && left.opened })
        var p = menu.plain.mapToItem(testCase, 20, menu.plain.height / 2)
        mouseMove(testCase, p.x, p.y)
        tryCompare(menu.plain, "containsMouse", true)
        verify(quickFrames.next(testCase))
        var shot = grabImage(testCase)
        shot.save(ktTest.screenshotPath("menus-" + data.theme + "-" + data.scale))
        // The nested menu lies right of the first cascade, the left one left of the host.
        var leftBox = left.contentItem.mapToItem(testCase, 0, 0)
        verify(leftBox.x < menu.x)
        verify(nested.contentItem.mapToItem(testCase, 0, 0).x > sub.contentItem.mapToItem(testCase, 0, 0).x)
        menu.closeMenu()
        tryCompare(sub, "visible", false)
    }
}
