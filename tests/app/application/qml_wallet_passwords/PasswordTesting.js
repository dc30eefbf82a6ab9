// What the password change and copy tests share: the emulator's device unlocked with a known global
// PIN, waiting for popups, the remembered-password store's answers, and screenshots. Every function
// takes the test case that runs it.

// Sets the emulator's global PIN, enters it and selects the device; the device's id. A device that
// was plugged in again may still be listed under its old id for a moment: its id is read again.
function unlock(test, pin) {
    test.compare(emulator.run("pin " + pin), "ok")
    var spy = test.pinSpy
    var id = -1
    test.tryVerify(function () {
        if (KtDevices.rowCount() !== 1)
            return false
        id = KtDevices.dataFromRow(0, "id")
        spy.clear()
        KtDevices.enterGlobalPin(id, pin)
        test.tryCompare(spy, "count", 1, 20000)
        return spy.signalArguments[0][0] === KtInfo.EC_NO_ERROR
    }, 30000)
    Globals.selectedDevice = id
    return id
}

// Adds a wallet of that key (empty password) to the emulator; its address as the device gives it.
// The wallet list reads it when the device is next unlocked.
function addWallet(test, typeId, key) {
    var added = emulator.run("wallet " + typeId + " " + key)
    test.verify(added.indexOf("error") !== 0, added)
    return added
}

// The wallet list's address of a wallet the emulator was given.
function listedAddress(test, walletType, added) {
    test.tryVerify(function () { return KtWallets.findAddress(walletType, added) >= 0 }, 20000)
    return KtWallets.dataFromRow(KtWallets.findAddress(walletType, added), "publicAddress")
}

function settled(test, popup) {
    test.tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons }, 10000)
}

function gone(test, popup) {
    test.tryVerify(function () { return !popup.visible && popup.state === "Hidden" }, 10000)
}

// The alert showing that title, settled.
function alertShows(test, alert, title) {
    test.tryVerify(function () { return alert.state === "Shown" && alert.titleText === title && alert.visible && Globals.allowAnyKtButtons }, 30000)
}

// Hides every popup given and empties the queue.
function closeAll(test, popups) {
    for (var i = 0; i < popups.length; ++i) {
        if (popups[i].state === "Shown")
            popups[i].hide(undefined, true)
    }
    test.tryVerify(function () {
        for (var j = 0; j < popups.length; ++j) {
            if (popups[j].visible)
                return false
        }
        return true
    }, 10000)
    Globals.popupQueue = []
    Globals.popupActive = false
}

// The password the store remembers for (device, type, address), or null when it has none.
function remembered(test, device, walletType, address) {
    if (!KtPassMan.isPassAvailable(device, walletType, address === null ? "" : address))
        return null
    var got = []
    var listener = function (window, type, walletAddress, pass) {
        if (window === "rememberedProbe")
            got.push(pass)
    }
    Handlers.bioQueryComplete.connect(listener)
    Handlers.getPass("rememberedProbe", device, walletType, address)
    test.tryVerify(function () { return got.length > 0 }, 20000)
    Handlers.bioQueryComplete.disconnect(listener)
    return got[0]
}

// Has the store remember a password and waits for its answer.
function remember(test, device, walletType, address, pass) {
    var done = false
    var listener = function () { done = true }
    KtPassMan.passStored.connect(listener)
    Handlers.biometrySavePassword(device, walletType, address, pass, true)
    test.tryVerify(function () { return done }, 20000)
    KtPassMan.passStored.disconnect(listener)
}

// Remembered passwords switched on, with the store's availability known.
function storeOn(test) {
    KtSettings.writeSetting("AppSettings.storePasswordsMode", 1)
    Handlers.biometryStatus("", Globals.selectedDevice, KtInfo.WT_bitCoin, null)
    test.tryVerify(function () { return Handlers.availabilityBio }, 20000)
}

function shot(test, window, name) {
    test.verify(quickFrames.next(window))
    test.wait(300)
    var image = test.grabImage(window)
    image.save(ktTest.screenshotPath(name))
    return image
}
