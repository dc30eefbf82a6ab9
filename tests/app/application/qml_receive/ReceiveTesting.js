// What the receive popup's tests share: opening it for a wallet of the emulated device as the wallet
// picker does, and reading the QR codes it shows and prints with both readers. Every function takes
// the test case that runs it.

// The wallet's address forms in address-type order, as the picker hands them on.
function forms(test, walletType, address) {
    test.tryVerify(function () { return KtWallets.findAddress(walletType, address) >= 0 }, 20000)
    var wallet = Globals.findWallet(walletType, address)
    var list = []
    for (var i = 0; i < wallet.allAddresses.length; ++i)
        list.push({ "address": wallet.allAddresses[i].address, "type": wallet.allAddresses[i].type })
    list.sort(function (a, b) { return Number(a.type) - Number(b.type) })
    return { "originalAddress": wallet.displayName, "allAddresses": list }
}

// Selects the wallet's currency and shows the popup for it, settled.
function open(test, popup, walletType, address) {
    Globals.selectWallet(walletType, true)
    var query = forms(test, walletType, address)
    Globals.popupGeneric("receive", { "query": query })
    test.tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 10000)
    return query
}

// The text of the code in a picture file as both readers read it; they must agree.
function readFile(test, path) {
    var read = pictureReaders.readCodes(path)
    test.compare(read.zbar, read.zxing, path)
    return read.zbar
}

// The code the popup shows, cut from a picture of the window and turned dark on light. A frame taken
// while a new code is still being drawn holds none: the window is pictured again until the readers
// agree on a text or 20 s have passed.
function readShown(test, popup, name) {
    var qrcode = test.findChild(popup, "qrcode")
    var grabbed = ktTest.screenshotPath(name + "-window")
    var framed = ktTest.screenshotPath(name + "-read")
    var read = { "zbar": "", "zxing": "" }
    for (var attempt = 0; attempt < 40; ++attempt) {
        test.tryVerify(function () { return qrcode.status === Image.Ready }, 10000)
        test.verify(quickFrames.next(popup))
        test.wait(50)
        test.grabImage(test).save(grabbed)
        var at = qrcode.mapToItem(test, 0, 0)
        test.verify(pictureReaders.darkOnLight(grabbed, framed, 40, Qt.rect(at.x - 8, at.y - 8, qrcode.width + 16, qrcode.height + 16)))
        read = pictureReaders.readCodes(framed)
        if (read.zbar !== "" && read.zbar === read.zxing)
            break
        test.wait(500)
    }
    test.compare(read.zbar, read.zxing, framed)
    return read.zbar
}

// The printable page as the popup captures it, saved under the name; its path.
function capturePage(test, popup, name) {
    var printable = test.findChild(popup, "qrcodePrintable")
    test.tryVerify(function () { return printable.status === Image.Ready }, 10000)
    var saved = []
    popup.screenshot(function (result) { saved.push(result.saveToFile(ktTest.screenshotPath(name))) })
    test.tryCompare(saved, "length", 1, 20000)
    test.verify(saved[0])
    return ktTest.screenshotPath(name)
}

// The window in both themes, saved as <name>-dark and <name>-light; the theme stays light. The popup
// shows itself again in each theme (its background is a picture of the window taken as it shows);
// after() restores what a showing resets.
function shootBoth(test, popup, name, after) {
    var themes = ["dark", "light"]
    for (var i = 0; i < themes.length; ++i) {
        test.verify(KtThemes.selectKey(themes[i]))
        popup.hide(undefined, true)
        test.tryVerify(function () { return !popup.visible && Globals.allowAnyKtButtons }, 10000)
        popup.show(false)
        test.tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 10000)
        if (after)
            after()
        var qrcode = test.findChild(popup, "qrcode")
        if (qrcode)
            test.tryVerify(function () { return qrcode.status === Image.Ready }, 10000)
        test.verify(quickFrames.next(popup))
        test.wait(100)
        test.grabImage(test).save(ktTest.screenshotPath(name + "-" + themes[i]))
    }
}
