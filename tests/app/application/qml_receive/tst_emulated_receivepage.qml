import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_wallet_passwords/PasswordTesting.js" as PT
import "ReceiveTesting.js" as RT

// The receive popup's page, printed, saved and mailed, over the device emulator and the fixture
// backend's names: the page captured at print scale whose code reads as the shown address for each
// form; saving through the save dialog to a name with a space and a name without suffix, to a folder
// that cannot be written, and a cancelled dialog; printing to a PDF file through the print dialog,
// read back with pdfinfo, pdftoppm and pdftotext; the mail link parsed by Python's urllib.parse.
TestCase {
    id: mainWindow
    name: "ReceivePage"
    width: 1000
    height: 900
    visible: true
    when: windowShown

    property string savedTheme: ""
    property alias pinSpy: pinSpy
    readonly property real scaleFactor: 2190 / 700

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Colors.bg }
        }
    }

    PopupReceive { id: receive }
    PopupAlertGeneric { id: alert }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        PT.unlock(mainWindow, "1234")
        PT.listedAddress(mainWindow, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        Globals.selectWallet(KtInfo.WT_bitCoin, true)
        tryVerify(function () {
            var wallet = Globals.findWallet(KtInfo.WT_bitCoin, receiveWallets.bitcoin)
            return wallet !== -1 && wallet.domainName && wallet.domainName.length === 3
        }, 30000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        AppSettings.addressDomainLookup = true
        linkCatcher.clear()
    }

    function cleanup() {
        var dialog = findChild(receive, "exportDialog")
        if (dialog && dialog.visible)
            dialog.reject()
        PT.closeAll(mainWindow, [receive, alert])
    }

    function item(name) {
        var found = findChild(receive, name)
        verify(found !== null, name)
        return found
    }

    function folder(name) {
        var path = ktTest.dataFolder() + "/receive-" + name
        verify(ktTest.writeFile(path + "/.keep", ""))
        return path
    }

    // The page's size follows its content: (the content's height + 50) times the scale, twice.
    function checkPage(path, address) {
        var size = pictureReaders.size(path)
        compare(size.width, 2190)
        var page = item("offscreenPrinter")
        compare(size.height, Math.round(page.height))
        compare(Math.round(page.height), Math.round((page.childrenRect.height + 50) * scaleFactor))
        compare(RT.readFile(mainWindow, path), address)
        var ink = pictureReaders.inkBox(path)
        // The content at the top, white below.
        verify(ink.bottom < size.height / 2, JSON.stringify(ink))
    }

    function test_pageForms() {
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        var combo = item("currencyList")
        for (var row = 0; row < 3; ++row) {
            combo.activated(row)
            tryCompare(receive, "queryAddressFormatted", query.allAddresses[row].address, 5000)
            var path = RT.capturePage(mainWindow, receive, "receive-page-form" + row)
            checkPage(path, query.allAddresses[row].address)
            verify(receive.closable)
        }
    }

    function test_pageOneForm() {
        var query = RT.open(mainWindow, receive, KtInfo.WT_ethereum, receiveWallets.ethereum)
        var path = RT.capturePage(mainWindow, receive, "receive-page-ethereum")
        checkPage(path, ("0x" + query.allAddresses[0].address).toLowerCase())
    }

    // The file name the dialog proposes; the dialog shows the default suffix alone for none.
    function proposedName(dialog) {
        return String(dialog.selectedFile).replace(/\.png$/, "")
    }

    // Opens the save dialog from its button and answers it with the file, as its accept does.
    function saveThrough(path) {
        click("downloadButton")
        var dialog = item("exportDialog")
        tryVerify(function () { return dialog.visible }, 10000)
        compare(proposedName(dialog), "")
        compare(dialog.title, "Please choose a destination")
        compare(dialog.defaultSuffix, "png")
        compare(dialog.acceptLabel, "Save image")
        compare(dialog.nameFilters, ["Image files (*.png)", "All files (*)"])
        compare(dialog.fileMode, KtQuickFileDialog.SaveFile)
        dialog.close()
        receive.exportAccepted("file://" + encodeURI(path))
        compare(proposedName(dialog), "")
    }

    function click(name) {
        var target = item(name)
        mouseClick(target, target.width / 2, target.height / 2)
    }

    function test_save_data() {
        return [
            { tag: "name with a space", file: "my receive page.png" },
            { tag: "non-ASCII name", file: "empfänger seite.png" },
        ]
    }

    function test_save(data) {
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        var path = folder(data.tag.replace(/ /g, "-")) + "/" + data.file
        saveThrough(path)
        tryVerify(function () { return pictureReaders.size(path).width === 2190 }, 20000)
        checkPage(path, query.allAddresses[0].address)
        wait(300)
        compare(receive.state, "Shown")
        compare(alert.state, "Hidden")
    }

    function test_saveUnwritable() {
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        var path = folder("blocked") + "/page.png"
        // A folder in the file's place: it cannot be written.
        verify(ktTest.writeFile(path + "/inside", ""))
        saveThrough(path)
        PT.alertShows(mainWindow, alert, "Error")
        compare(alert.bodyText, "Couldn't write to file: " + path + "<br>Is a directory")
        compare(receive.state, "Hidden")
    }

    function test_saveCancelled() {
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        click("downloadButton")
        var dialog = item("exportDialog")
        tryVerify(function () { return dialog.visible }, 10000)
        dialog.selectedFile = "file://" + folder("cancelled") + "/never.png"
        dialog.reject()
        compare(proposedName(dialog), "")
        wait(300)
        compare(pictureReaders.size(folder("cancelled") + "/never.png").width, 0)
        compare(receive.state, "Shown")
    }

    // Printed to a PDF file: one page, the code reading as the address at 300 dpi, margins of at
    // least 10 mm, the title's dark rows above the code and white below the content.
    function test_print() {
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        var button = item("printButton")
        // No printer here: the button is shown for the test, and the dialog prints to a file.
        button.visible = true
        var pdf = folder("print") + "/page.pdf"
        pictureReaders.printToFileNext(pdf)
        click("printButton")
        tryVerify(function () { return pictureReaders.dialogAnswered() }, 60000)
        tryVerify(function () { return ktTest.runServing("pdfinfo", [pdf]).indexOf("Pages:") >= 0 }, 60000)
        verify(/Pages:\s+1\n/.test(ktTest.runServing("pdfinfo", [pdf])))
        var prefix = folder("print") + "/page"
        ktTest.runServing("pdftoppm", ["-png", "-r", "300", "-singlefile", pdf, prefix])
        var png = prefix + ".png"
        var size = pictureReaders.size(png)
        verify(size.width > 2000, JSON.stringify(size))
        compare(RT.readFile(mainWindow, png), query.allAddresses[0].address)
        var ink = pictureReaders.inkBox(png)
        var tenMm = 300 * 10 / 25.4
        verify(ink.left >= tenMm - 2 && ink.top >= tenMm - 2, JSON.stringify(ink))
        verify(size.width - 1 - ink.right >= tenMm - 2, JSON.stringify(ink))
        // The page's content scaled to the printable width: the title's rows in the top tenth.
        var scale = (ink.right - ink.left) / 2190
        verify(pictureReaders.darkRows(png, ink.left, ink.right, ink.top, ink.top + 60 * scale) > 10 * scale)
        verify(ink.bottom < size.height / 2, JSON.stringify(ink))
        compare(pictureReaders.darkRows(png, 0, size.width, ink.bottom + 1, size.height), 0)
        var text = ktTest.runServing("pdftotext", [pdf, "-"])
        if (text.trim() !== "") {
            verify(text.indexOf("Receive on Bitcoin network") >= 0, text)
            verify(text.indexOf("To this address:") >= 0, text)
            verify(text.indexOf(query.allAddresses[0].address) >= 0, text)
        }
        verify(receive.closable)
    }

    function test_mail_data() {
        return [
            { tag: "with names", lookup: true },
            { tag: "names off", lookup: false },
        ]
    }

    // The mail's body as a mail program reads the link: no recipient, no subject, no copy and no
    // attachment, whatever the names hold.
    function test_mail(data) {
        AppSettings.addressDomainLookup = data.lookup
        var query = RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        click("mailButton")
        tryVerify(function() { return linkCatcher.opened().length === 1 }, 10000, "linkCatcher.opened() has one entry")
        var link = linkCatcher.opened()[0]
        verify(link.indexOf("mailto:?body=") === 0, link)
        var parsed = JSON.parse(ktTest.runPython(
            "import sys, json, urllib.parse\n"
            + "u = urllib.parse.urlsplit(sys.argv[1])\n"
            + "print(json.dumps({'path': u.path, 'query': urllib.parse.parse_qs(u.query, keep_blank_values=True)}))",
            [link]))
        compare(parsed.path, "")
        compare(Object.keys(parsed.query), ["body"])
        compare(parsed.query.body.length, 1)
        var hostile = "<b>bold</b><img src=x onerror=alert(1)>&cc=x@y.z%0Aattach=/etc/passwd"
        var names = data.lookup
                ? ["Unstoppable Domains: savings.crypto", "Unstoppable Domains: " + Globals.limitLength(hostile, 33),
                   "Ethereum Name Service: abcdefghijklmnop...xyz0123456789.eth"] : []
        var expected = ["Please send me:  Bitcoin", "To my address:   " + query.allAddresses[0].address]
                       .concat(names).concat(["", "Please make sure you send funds to Bitcoin network!"])
        compare(parsed.query.body[0].split("\n"), expected)
        compare(receive.state, "Shown")
    }

    function test_screenshots() {
        RT.open(mainWindow, receive, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        item("printButton").visible = true
        RT.shootBoth(mainWindow, receive, "receive-footer-print")
        item("printButton").visible = false
        RT.capturePage(mainWindow, receive, "receive-page-saved")
    }
}
