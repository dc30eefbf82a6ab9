import QtQuick
import com.halvern.kettara

// The screen over the whole interface while no device is unlocked: two halves meeting along a seam
// of tabs. The left one takes the device and its global password; the device then asks for the
// global PIN, and on its yes the halves slide apart. It also shows every application alert, locks
// when the chosen device goes, and forgets the device on lock.
//
// An unlock attempt remembers its device and its device-action alert: only that device's answer
// ends it (whatever is chosen meanwhile), and unplugging that device ends it too. The password is
// wiped right after it went to the device; a copy lives only while it is to be stored.
Rectangle {
    id: mainWindow

    property bool locked: true
    property real winPosition: locked ? 0 : width
    property var inputArea: inputAreaModern
    property bool isViewOnlyDevice: false
    property var unclosablePopup: undefined
    property string pass: ""
    property bool biometrySavePass: false
    property bool bioPassAvailable: false
    property bool temporaryDisableBiometry: false

    // The attempt waiting for its device's answer: { device, version, exchangeSignatureTypes, popup,
    // savePass, removed }; null when none. Once answered it is the closing attempt while its alert
    // hides.
    property var pendingAttempt: null
    property var closingAttempt: null
    // Whether the interface under the halves is made (the root window says so). The device's yes
    // opens the halves only once it is: until then the attempt waits as the opening one, and a lock
    // meanwhile (its device removed) drops it, the halves never having moved.
    property bool interfaceReady: true
    property var openingAttempt: null
    // The attempt whose yes opened the halves, from their opening to the next lock: its device
    // becomes current at totallyHidden, whatever the list chose meanwhile, and a lock before that
    // forgets its global PIN all the same.
    property var openedAttempt: null

    // An unlock is under way (the password is being typed, or the device is asked for its PIN): the
    // unlocked screen can be made now.
    signal unlockAhead()
    signal unlock()
    signal totallyHidden()
    signal totallyOpaque()

    width: 1920
    height: 910

    // A whole slide takes 750 ms; one turned back on its way (a lock while the halves part, an
    // unlock while they close) goes back at the same speed, in its share of that time.
    Behavior on winPosition {
        NumberAnimation {
            id: slide
            duration: 750
            easing.type: Easing.Linear
        }
    }
    // Sets the slide's time for the way to the halves' position of that state, then the state.
    function slideTo(lockedState) {
        if (mainWindow.locked === lockedState)
            return
        var target = lockedState ? 0 : width
        slide.duration = width > 0 ? Math.max(1, Math.round(750 * Math.abs(target - winPosition) / width)) : 750
        mainWindow.locked = lockedState
    }

    // The KtDevices row of a list position; -1 when there is none.
    function rowAt(position) {
        var list = deviceList.model
        if (!list || position < 0 || position >= list.count)
            return -1
        return list.get(position).originalIndex
    }

    function listedCount() { return deviceList.itemCount }

    // The name a device is listed under: its own, or while it keeps that to itself (a device waiting
    // for its global PIN does) its number and firmware version.
    function listedName(row) {
        var name = role(row, "userData")
        if (typeof name === "string" && name !== "")
            return name
        return qsTr("Kettara %1  [%2]").arg(role(row, "id")).arg(Globals.parseVersion(role(row, "version")))
    }

    // Every connected device, in the order of the device model, so that a list position's entry
    // names its model row.
    function listDevices() {
        if (KtDevices.listed)
            mainWindow.devicesListed = true
        var rows = KtDevices.rowCount()
        for (var i = 0; i < rows; ++i) {
            var entry = { "userData": listedName(i) }
            if (i < listedDevices.count)
                listedDevices.set(i, entry)
            else
                listedDevices.append(entry)
        }
        if (listedDevices.count > rows)
            listedDevices.remove(rows, listedDevices.count - rows)
        deviceList.updateModel()
    }

    ListModel { id: listedDevices }
    // Whether the list above holds an answer of the device model: before that, an empty list only
    // means that no answer has come yet (the model's first answer reaches it a debounce later).
    property bool devicesListed: false

    // The row the attempt works on: the chosen entry, or the only one.
    function currentRow() {
        return rowAt(listedCount() === 1 ? 0 : deviceList.currentIndex)
    }

    function role(row, name) { return row < 0 ? undefined : KtDevices.dataFromRow(row, name) }

    // Whether an unlock of the device is under way or made (its PIN asked, its yes answering or
    // opening the halves): a device whose global PIN was entered asks for none, as a new one does,
    // yet it is set up.
    function unlocking(device) {
        var attempts = [pendingAttempt, closingAttempt, openingAttempt, openedAttempt]
        for (var i = 0; i < attempts.length; ++i) {
            if (attempts[i] && attempts[i].device == device && !attempts[i].removed)
                return true
        }
        return false
    }

    function wipePass() {
        if (mainWindow.pass !== "")
            KtApplication.wipe(mainWindow.pass)
        mainWindow.pass = ""
    }

    // Ends the pending attempt: its own alert request is hidden when it is up, or taken out of the
    // queue while it waits; another request of the same alert is left alone.
    function endAttempt(then) {
        var attempt = mainWindow.pendingAttempt
        mainWindow.pendingAttempt = null
        mainWindow.unclosablePopup = undefined
        if (!attempt) {
            if (then)
                then(null)
            return
        }
        // Until its alert has gone the attempt's answer waits: a removal of its device meanwhile
        // still reaches it (answer() then drops it).
        mainWindow.closingAttempt = attempt
        var done = function() {
            if (mainWindow.closingAttempt === attempt)
                mainWindow.closingAttempt = null
            if (then)
                then(attempt)
        }
        var request = attempt.popup
        if (request && typeof request.hide === "function")
            request.hide(done, true)
        else
            done()
    }

    // Whether the attempt's device went away after the attempt began: its answer is then no answer
    // of the user's (a right PIN of a device that is gone, or the failure its removal caused).
    function attemptDeviceGone(attempt) {
        return attempt.removed === true || KtDevices.findById(attempt.device) < 0
    }

    // The password field takes the keyboard only while the screen is closed: once it has opened, the
    // field sits hidden behind the unlocked screen and must not take keys from what is shown there.
    // Nor from a popup that is up (Return closes an alert) unless overPopups, as after the maker's
    // alerts and an attempt's own alert: the field takes the keys back once the popups have gone.
    function focusPassword(overPopups) {
        if (mainWindow.locked && (overPopups === true || !Globals.popupActive))
            passField.forceFocus()
    }

    Connections {
        target: Globals
        function onPopupActiveChanged() {
            if (!Globals.popupActive)
                mainWindow.focusPassword()
        }
    }

    function lock() {
        // The attempt that said yes: its device's global PIN is forgotten here too while the device
        // is not current yet (the halves opening, or waiting for the interface); once current, it is
        // the selected device's, unless that was let go already (the menu's "Log out").
        var opened = mainWindow.openingAttempt || mainWindow.openedAttempt
        mainWindow.openingAttempt = null
        mainWindow.openedAttempt = null
        mainWindow.visible = true
        if (AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0) === 2) {
            console.log("Disabling biometry, was set to session only.")
            Globals.refreshBiometryOptions()
            KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        }
        Globals.currentCurrency = KtCurrencies.currencyObject(KtInfo.WT_err_walletType)
        if (Globals.selectedDevice >= 0)
            KtDevices.forgetGlobalPin(Globals.selectedDevice)
        else if (opened && opened.device !== undefined && opened.current !== true
                 && !mainWindow.attemptDeviceGone(opened))
            KtDevices.forgetGlobalPin(opened.device)
        Globals.selectedDevice = -1
        Globals.isViewOnlyMode = false
        Globals.viewOnlyDeviceID = -1
        Globals.switchView("none")
        mainWindow.visible = false
        mainWindow.visible = true
        passField.value = ""
        mainWindow.slideTo(true)
        Globals.isLocaked = true
        totallyHiddenTimed.stop()
        totallyOpaqueTimed.start()
        dbnc.input()
        listDevices()
        mainWindow.focusPassword()
        Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice, KtInfo.WT_bitCoin, "")
    }

    function unlockAction() {
        // One attempt at a time, also while a yes waits for the interface.
        if (!inputArea.active || mainWindow.pendingAttempt || mainWindow.openingAttempt)
            return
        var row = currentRow()
        var device = role(row, "id")
        if (device === undefined || device === null) {
            console.log("No device detected.")
            wipePass()
            return
        }
        inputArea.selectedDevice = device
        Globals.selectedDeviceID = String(device)
        Globals.viewOnlyDeviceID = role(row, "viewOnlyId")
        var hwId = KtDevices.deviceID(device)
        inputAreaModern.selectedDeviceVersion = role(row, "version")
        inputAreaModern.selectedDeviceExchangeSignatureTypes = role(row, "exchangeSignatureTypes")
        mainWindow.isViewOnlyDevice = role(row, "viewOnly") === true
        Globals.isViewOnlyMode = mainWindow.isViewOnlyDevice
        // A device that asks for its PIN gets its PIN request, whatever its identifier answer.
        if (KtDevices.pinRequired(device)) {
            KtApplication.debugLog(KtInfo.DL_Verbose, "Device:" + device + " asks for its global PIN! NoTutorial:" + hwId)
        } else if (hwId !== -1) {
            KtApplication.debugLog(KtInfo.DL_Verbose, "Device:" + hwId + " returned a nonzero hwId! Tutorial:" + hwId)
            KtApplication.debugLog(KtInfo.DL_Verbose, "COMBO POPUP DEPLOYED:" + device)
            var version = Globals.versionToInt(inputAreaModern.selectedDeviceVersion)
            if (version < 1002000) {
                KtApplication.debugLog(KtInfo.DL_Verbose, "TutorialSkipped because version is too old:" + version)
                wipePass()
                return
            }
        } else {
            KtApplication.debugLog(KtInfo.DL_Verbose, "Device:" + device + " returned a -1 hwId! NoTutorial:" + hwId)
        }
        mainWindow.color = "transparent"
        var config = { "inverted": true, "closable": false, "titleText": qsTr("Device action required"),
                       "bodyText": qsTr("Enter your global PIN on selected device") }
        var request = Globals.popupAlert(config)
        mainWindow.unclosablePopup = request
        var savePass = mainWindow.biometrySavePass && Handlers.availabilityBio && mainWindow.pass !== ""
        mainWindow.pendingAttempt = { "device": device, "version": inputAreaModern.selectedDeviceVersion,
                                      "exchangeSignatureTypes": inputAreaModern.selectedDeviceExchangeSignatureTypes,
                                      "popup": request, "savePass": savePass ? String(mainWindow.pass) : "" }
        mainWindow.unlockAhead()
        KtDevices.enterGlobalPin(device, mainWindow.pass)
        wipePass()
        Globals.isViewOnlyMode = mainWindow.isViewOnlyDevice
        mainWindow.focusPassword(true)
    }

    function storePassword(device, password) {
        Handlers.biometrySavePassword(device, KtInfo.WT_bitCoin, "", password, true)
    }

    function answer(err, attempt) {
        var stored = attempt ? attempt.savePass : ""
        if (attempt)
            attempt.savePass = ""
        // The device went during the attempt: the screen stays locked and lists no device; neither
        // an unlock of a device that is gone nor a wrong PIN is reported.
        if (attempt && mainWindow.attemptDeviceGone(attempt)) {
            mainWindow.focusPassword()
            return
        }
        if (err === KtInfo.EC_NO_ERROR || err === KtInfo.EC_INS_NOT_SUPPORTED) {
            if (mainWindow.biometrySavePass && Handlers.availabilityBio && stored !== "") {
                var device = attempt.device
                if (!KtPassMan.isGlobalPassStored()) {
                    storePassword(device, stored)
                } else {
                    var kept = stored
                    Globals.popupConfirm({ "titleText": qsTr("WARNING"),
                        "bodyText": qsTr("There's another global password already stored. Do you want to replace it with currently entered password?"),
                        "timedConfirm": false, "okButtonText": qsTr("Replace"),
                        "confirmCallback": function() { storePassword(device, kept); kept = "" },
                        "closeCallback": function() { kept = "" } })
                }
            }
            mainWindow.biometrySavePass = false
            mainWindow.openingAttempt = attempt ? attempt : {}
            if (!mainWindow.interfaceReady)
                mainWindow.unlockAhead()
            mainWindow.openWhenReady()
            return
        }
        // The user's time on the device ran out (the library gave up its wait, as the device's own
        // timeout does): said so, rather than as a wrong password or PIN.
        var timedOut = Number(err) === KtInfo.EC_COMMAND_TIMEOUT
        Globals.popupAlert({ "titleText": timedOut ? qsTr("Error") : qsTr("Incorrect password or PIN"),
            "bodyText": timedOut ? Globals.parseError(err, "onGlobalPinEntered")
                                 : qsTr("Either your global password or global PIN was incorrect, please try again"),
            "anyCallback": function() {
                passField.focus = true
                mainWindow.focusPassword()
                mainWindow.temporaryDisableBiometry = false
                if (Handlers.availabilityBio)
                    Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice, KtInfo.WT_bitCoin, "")
            } })
    }

    // Opens the halves on the answered attempt once the interface under them is made; nothing when
    // the device went meanwhile.
    function openWhenReady() {
        var attempt = mainWindow.openingAttempt
        if (!attempt || !mainWindow.interfaceReady)
            return
        mainWindow.openingAttempt = null
        if (attempt.device !== undefined && mainWindow.attemptDeviceGone(attempt)) {
            mainWindow.focusPassword()
            return
        }
        mainWindow.openedAttempt = attempt
        Globals.switchView("portfolio")
        mainWindow.unlock()
        mainWindow.slideTo(false)
        totallyOpaqueTimed.stop()
        totallyHiddenTimed.start()
        Globals.isLocaked = false
    }

    onInterfaceReadyChanged: openWhenReady()

    onVisibleChanged: {
        if (!visible)
            return
        passField.enterDisabled = false
        deviceList.setHint(qsTr("Choose device"))
        Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice, KtInfo.WT_bitCoin, "")
        mainWindow.biometrySavePass = false
        mainWindow.focusPassword()
    }

    onTotallyHidden: mainWindow.visible = false

    Rectangle {
        id: leva
        width: parent.width / 2
        height: parent.height
        color: Colors.bg
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: -mainWindow.winPosition

        function refresh() {
            listDevices()
            var count = mainWindow.listedCount()
            if (count === 1) {
                var row = mainWindow.rowAt(0)
                var version = mainWindow.role(row, "version")
                inputAreaModern.selectedDevice = mainWindow.role(row, "id")
                inputAreaModern.selectedDeviceVersion = version
                inputAreaModern.selectedDeviceExchangeSignatureTypes = mainWindow.role(row, "exchangeSignatureTypes")
                oneDevice.deviceName = mainWindow.listedName(row)
                mainWindow.focusPassword()
                Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice, KtInfo.WT_bitCoin, "")
                var number = Globals.versionToInt(version)
                if (number < 2003003)
                    KtApplication.debugLog(KtInfo.DL_Verbose, "Firmware too old:" + number)
            } else if (count === 0) {
                inputAreaModern.selectedDevice = -1
            }
        }

        onVisibleChanged: {
            deviceList.resetHint()
            listDevices()
            dbnc.input()
        }
        Component.onCompleted: dbnc.input()

        Debounce {
            id: dbnc
            interval: 250
            onOutput: leva.refresh()
        }

        Image {
            id: logoText
            source: Colors.invertedLogo ? "qrc:/Common/Images/logoZida_inverted.png" : "qrc:/Common/Images/logoZida.png"
            height: 28
            fillMode: Image.PreserveAspectFit
            anchors.bottom: inputAreaModern.top
            anchors.bottomMargin: 250
            anchors.left: inputAreaModern.left
        }

        VorevOvov {
            id: welcomeText
            text: qsTr("Welcome to your Kettara")
            pixelSize: 40
            color: Colors.white
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            anchors.bottom: inputAreaModern.top
            anchors.bottomMargin: 24
            anchors.left: inputAreaModern.left
            anchors.right: parent.right
            anchors.rightMargin: 20
        }

        Item {
            id: inputAreaModern
            anchors.centerIn: parent
            z: 20
            width: unlocker.width
            height: inputs.height

            property alias value: passField.value
            property alias text: passField.value
            property int selectedDevice: -1
            property var selectedDeviceVersion: null
            property var selectedDeviceExchangeSignatureTypes: []
            readonly property bool active: deviceList.itemCount === 1
                                           || (deviceList.itemCount > 1 && deviceList.currentIndex !== -1)
            readonly property bool deviceSelected: active

            Connections {
                target: Handlers
                function onBioPassIsAvailable(window, a) {
                    if (window !== "lockWindow")
                        return
                    mainWindow.bioPassAvailable = a
                    if (a) {
                        passField.deFocus()
                        mainWindow.biometrySavePass = false
                    }
                }
                function onBioQueryComplete(window, walletType, walletAddress, pass) {
                    if (window !== "lockWindow")
                        return
                    mainWindow.pass = pass
                    mainWindow.biometrySavePass = false
                    mainWindow.unlockAction()
                }
                function onBioQueryFailed(window, errCode, walletType, walletAddress) {
                    if (window !== "lockWindow")
                        return
                    mainWindow.biometrySavePass = false
                    mainWindow.bioPassAvailable = false
                    mainWindow.temporaryDisableBiometry = true
                }
                function onDisableBio() {
                    mainWindow.bioPassAvailable = false
                    mainWindow.biometrySavePass = false
                }
            }

            Column {
                id: inputs
                spacing: deviceList.itemCount < 2 ? 28 : 10

                Row {
                    id: unlocker
                    spacing: 8

                    Debounce {
                        id: savePas
                        interval: 200
                        onOutput: mainWindow.biometrySavePass = true
                    }

                    KtSearch {
                        id: passField
                        property bool enterDisabled: false
                        width: 0.6 * leva.width
                        height: 66
                        textSize: 30
                        pass: true
                        showLupeIcon: false
                        enabled: inputAreaModern.deviceSelected
                        // Framed as erroneous only once the device list has answered.
                        err: !inputAreaModern.deviceSelected && oneDevice.known
                        placeholder: mainWindow.bioPassAvailable ? qsTr("Biometry available") : qsTr("Enter your global password")
                        onSearchQuery: function(query) {
                            if (query !== "")
                                mainWindow.unlockAhead()
                            savePas.input()
                            mainWindow.bioPassAvailable = false
                            mainWindow.temporaryDisableBiometry = false
                            passField.enterDisabled = false
                            if (passField.length() === 0 && Handlers.availabilityBio)
                                Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice, KtInfo.WT_bitCoin, "")
                        }
                        onEnterDown: {
                            if (!passField.enterDisabled)
                                ma2.doClick()
                        }
                    }

                    Rectangle {
                        id: unlockButton
                        width: 65
                        height: 65
                        radius: 9
                        color: inputAreaModern.deviceSelected ? Colors.menuMouseHover : Colors.disabled

                        Image {
                            id: unlockImg
                            property string icon: mainWindow.bioPassAvailable ? "finger" : "unlock"
                            source: "image://icons/" + icon + "#white"
                            sourceSize: Qt.size(41, 41)
                            anchors.centerIn: parent
                        }

                        MakeClickable {
                            id: ma2
                            onClicked: ma2.doClick()

                            function doClick() {
                                passField.enterDisabled = true
                                passField.deFocus()
                                mainWindow.pass = passField.value
                                if (mainWindow.pass === "" && !mainWindow.bioPassAvailable)
                                    mainWindow.biometrySavePass = true
                                if (KtApplication.keyboardModifiers() & Qt.AltModifier) {
                                    mainWindow.wipePass()
                                    KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
                                    Qt.quit()
                                    return
                                }
                                if (!inputAreaModern.deviceSelected) {
                                    mainWindow.wipePass()
                                    return
                                }
                                if (mainWindow.bioPassAvailable && !mainWindow.temporaryDisableBiometry) {
                                    mainWindow.wipePass()
                                    Handlers.getPass("lockWindow", inputAreaModern.selectedDevice, KtInfo.WT_bitCoin, "")
                                    mainWindow.temporaryDisableBiometry = false
                                } else {
                                    mainWindow.unlockAction()
                                }
                                resetPass.input()
                            }
                        }

                        KtTooltip {
                            context: qsTr("No device selected")
                            direction: topDirection
                            anchorTo: unlockButton
                            myMouse: ma2
                            enabled: !inputAreaModern.deviceSelected
                            showCondition: ma2.containsMouse && !inputAreaModern.deviceSelected
                        }
                    }
                }

                Row {
                    id: oneDevice
                    spacing: 10
                    visible: deviceList.itemCount < 2
                    // Until the screen's list holds the first answer of the device list the line
                    // says nothing and is neither red nor green: an empty list then only means that
                    // no answer came yet.
                    property bool known: deviceList.itemCount > 0 || mainWindow.devicesListed
                    property string icon: deviceList.itemCount > 0 ? "backedup" : "byronfix"
                    property color textColor: !known ? Colors.white : deviceList.itemCount > 0 ? Colors.green : Colors.red
                    property string deviceName: ""
                    property string title: {
                        // Only while the screen is up: behind an unlocked session the list changes
                        // as a view-only copy is made, and an update that names the device before
                        // its copy would take the new copy's id from the settings page.
                        if (deviceList.itemCount === 1 && mainWindow.locked) {
                            var row = mainWindow.rowAt(0)
                            var viewOnlyId = mainWindow.role(row, "viewOnlyId")
                            // The list may name a row that went a moment ago.
                            Globals.viewOnlyDeviceID = viewOnlyId === undefined ? -1 : viewOnlyId
                            mainWindow.isViewOnlyDevice = mainWindow.role(row, "viewOnly") === true
                        }
                        if (!known)
                            return ""
                        if (deviceList.itemCount < 1 && !KtBuildInfo.opensDevices)
                            return qsTr("No device key in this build: it cannot open a device")
                        if (deviceList.itemCount < 1)
                            return qsTr("No device detected")
                        var extra = mainWindow.isViewOnlyDevice
                                ? " <font color=\"" + String(Colors.yellow) + "\">(" + qsTr("View only mode") + ")</font>" : ""
                        return qsTr("Device %1 connected %2").arg(Globals.filterHTMLUserInput(deviceName)).arg(extra)
                    }

                    // Drawn once the line says something, and in its place from the start: the line
                    // keeps its height, so the column does not move when its text comes.
                    Image {
                        id: img
                        width: 30
                        height: 30
                        opacity: oneDevice.known ? 1 : 0
                        sourceSize: Qt.size(30, 30)
                        source: "image://icons/" + oneDevice.icon + "#" + String(oneDevice.textColor)
                    }

                    VorevOvov {
                        text: oneDevice.title
                        textFormat: Text.RichText
                        pixelSize: 20
                        color: oneDevice.textColor
                        // No wider than the password row: a longer line (a long translation or
                        // device name) wraps rather than running onto the slides.
                        width: Math.min(implicitWidth, unlocker.width - img.width - oneDevice.spacing)
                        wrapMode: Text.WordWrap
                        anchors.verticalCenter: img.verticalCenter
                    }
                }

                Debounce {
                    id: selectDevice
                    interval: 500
                    onOutput: {
                        if (Globals.temporaryDisableDeviceInit)
                            return
                        for (var i = 0; i < deviceList.itemCount; ++i) {
                            var row = mainWindow.rowAt(i)
                            var name = mainWindow.role(row, "userData")
                            if (mainWindow.role(row, "viewOnly") === true || !name)
                                continue
                            inputArea.selectedDevice = mainWindow.role(row, "id")
                            deviceList.setIndex(i)
                            mainWindow.focusPassword()
                            Handlers.biometryStatus("lockWindow", inputArea.selectedDevice, KtInfo.WT_bitCoin, "")
                            deviceList.manageTutorialWindow(i)
                            return
                        }
                    }
                }

                KtComboBoxNew {
                    id: deviceList
                    inputModel: listedDevices
                    useExistingModel: false
                    showString: "userData"
                    lighter: true
                    searchEnabled: false
                    hint: qsTr("Choose device")
                    width: inputAreaModern.width
                    height: 48
                    visible: itemCount > 1
                    decoratedString: function(value, row) {
                        var text = Globals.filterHTMLUserInput(value)
                        if (KtDevices.dataFromRow(row, "viewOnly") === true)
                            text += " <font color=\"" + String(Colors.yellow) + "\">(" + qsTr("View only mode") + ")</font>"
                        return text
                    }

                    // A new device is offered its first-use tutorial when it is chosen.
                    function manageTutorialWindow(idx) {
                        if (Globals.temporaryDisableDeviceInit)
                            return
                        var row = mainWindow.rowAt(idx)
                        var device = mainWindow.role(row, "id")
                        if (device === undefined || !tutorial.isNewDevice(device) || mainWindow.role(row, "viewOnly") === true
                                || mainWindow.unlocking(device))
                            return
                        if (Globals.versionToInt(mainWindow.role(row, "version")) < 1002000)
                            return
                        if (mainWindow.locked) {
                            tutorial.showTutorial(device)
                            return
                        }
                        Globals.popupConfirm({ "titleText": qsTr("Initialize new device?"),
                            "bodyText": qsTr("New device connected, would you like to initialize it now? <br>This will lock the current wallet"),
                            "confirmCallback": function() { mainWindow.lock(); tutorial.showTutorial(device) } })
                    }

                    onVisibleChanged: {
                        if (visible && itemCount !== 1) {
                            passField.enterDisabled = false
                            selectDevice.input()
                        }
                    }
                    onItemCountChanged: {
                        if (itemCount === 1)
                            selectDevice.input()
                    }
                    onSettingApplied: function(setting, value, idx) {
                        mainWindow.focusPassword()
                        var position = deviceList.itemCount === 1 ? 0 : deviceList.currentIndex
                        var row = mainWindow.rowAt(position)
                        inputArea.selectedDevice = mainWindow.role(row, "id")
                        Handlers.biometryStatus("lockWindow", inputArea.selectedDevice, KtInfo.WT_bitCoin, "")
                        manageTutorialWindow(position)
                    }
                }
            }
        }

        VorevOvov {
            id: a1
            text: qsTr("Wallets Are For Pocket Money.")
            pixelSize: 20
            color: Colors.lockScreenText
            anchors.top: inputAreaModern.bottom
            anchors.topMargin: 86
            anchors.left: inputAreaModern.left
        }

        VorevOvov {
            id: a2
            text: qsTr("Kettara Is For Safe Keeping.")
            pixelSize: 36
            color: Colors.lockScreenText2
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            anchors.top: a1.bottom
            anchors.topMargin: 10
            anchors.left: inputAreaModern.left
            anchors.right: parent.right
            anchors.rightMargin: 20
        }

        Row {
            anchors.top: a2.bottom
            anchors.topMargin: 58
            anchors.left: inputAreaModern.left
            width: inputAreaModern.width - 20
            spacing: 10

            Rectangle {
                id: ikona
                width: 42
                height: 42
                radius: 21
                color: Colors.menuMouseHover
                Image {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    source: "image://icons/play#" + String(Colors.white)
                }
                MakeClickable { onClicked: LinkOpener.open(Globals.webHost + "/ktapplink/security.html") }
            }

            VorevOvov {
                id: a3
                text: qsTr("Learn more about Kettara and the security we use to keep your tokens and coins safe.")
                pixelSize: 16
                color: Colors.lockScreenText
                wrapMode: Text.WordWrap
                width: parent.width - parent.spacing - ikona.width
                anchors.verticalCenter: ikona.verticalCenter
                MakeClickable { onClicked: LinkOpener.open(Globals.webHost + "/ktapplink/security.html") }
            }
        }
    }

    Column {
        z: desna.z + 1
        x: leva.x + leva.width - 17
        y: 120
        spacing: 120
        Repeater {
            model: 50
            Rectangle { width: 40; height: 120; radius: 17; color: Colors.bg }
        }
    }

    Rectangle {
        id: desna
        width: parent.width / 2
        height: parent.height
        color: Colors.neoBlue
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: -mainWindow.winPosition

        KtImageSlider {
            id: imgSlider
            property var data: [
                // The first slide's picture is read ahead while the program starts.
                { "image": "image://pictures/dorvik", "qoute": qsTr("Stay chill."), "signature": "Dorvik" },
                { "image": "qrc:/Common/Images/quelby.png", "qoute": qsTr("To the moon."), "signature": "Quelby" },
                { "image": "qrc:/Common/Images/zimble-space.png", "qoute": qsTr("I'm keeping your NFTs."), "signature": "Zimble" }
            ]
            anchors.centerIn: parent
            height: 640
            width: parent.width
            animated: true
            showPageIndicator: true
            qoutes: imgSlider.data
        }
    }

    Column {
        z: desna.z + 1
        x: desna.x + 17 - 40
        y: 0
        spacing: 120
        Repeater {
            model: 50
            Rectangle { width: 40; height: 120; radius: 17; color: Colors.neoBlue }
        }
    }

    TutorialManager { id: tutorial }

    Debounce {
        id: resetPass
        interval: 2000
        onOutput: {
            mainWindow.wipePass()
            passField.enterDisabled = false
        }
    }

    Connections {
        target: KtApplication
        function onAlert(updateCode, severity, message, date) {
            Globals.popupAlert({
                "timedConfirm": severity === 500,
                "popupId": severity === 500 ? "" : "~" + date.getTime() + "-" + severity,
                "query": {}, "titleText": Globals.getSeverityString(severity),
                "okButtonText": Globals.getOkayButtonTextFromSeverity(severity),
                "bodyText": Globals.filterHTMLUserInput(message), "noButtons": false, "closable": true })
            mainWindow.focusPassword(true)
        }
    }

    Connections {
        target: KtDevices
        function onGlobalPinEntered(err, device) {
            var attempt = mainWindow.pendingAttempt
            if (!attempt || attempt.device !== device)
                return
            mainWindow.endAttempt(function(done) { mainWindow.answer(err, done) })
            mainWindow.focusPassword()
        }
        // The devices found at start come without a connection change: the list follows the
        // model's rows as well.
        function onRowsInserted() { dbnc.input() }
        // A first answer without devices inserts no row.
        function onListedChanged() { dbnc.input() }
        function onRowsRemoved() { dbnc.input() }
        function onDataChanged() { dbnc.input() }
        function onDeviceConnectionChange(change, device) {
            if (Globals.temporaryDisableDeviceInit)
                return
            dbnc.input()
            var attempt = mainWindow.pendingAttempt
            if (attempt && attempt.device === device && change === KtInfo.DCC_Removed) {
                attempt.savePass = ""
                attempt.removed = true
                mainWindow.endAttempt(null)
            }
            var closing = mainWindow.closingAttempt
            if (closing && closing.device === device && change === KtInfo.DCC_Removed) {
                closing.savePass = ""
                closing.removed = true
            }
            var opening = mainWindow.openingAttempt
            if (opening && opening.device === device && change === KtInfo.DCC_Removed)
                opening.removed = true
            // The device watched: the one opened, from the halves' opening on; else the chosen one.
            var opened = mainWindow.openedAttempt
            var watched = opened && opened.device !== undefined ? opened.device : inputArea.selectedDevice
            if ((totallyHiddenTimed.running && change === KtInfo.DCC_Changed)
                    || (device === watched && change === KtInfo.DCC_Removed)) {
                totallyHiddenTimed.stop()
                mainWindow.lock()
            }
            mainWindow.focusPassword()
        }
    }

    Connections {
        target: mainWindow
        function onTotallyHidden() {
            // The device that said yes, not the list's choice of now.
            var opened = mainWindow.openedAttempt
            var own = opened !== null && opened.device !== undefined
            if (own)
                opened.current = true
            Globals.selectedDevice = own ? opened.device : inputArea.selectedDevice
            Globals.selectedDeviceVersion = own ? opened.version : inputAreaModern.selectedDeviceVersion
            Globals.selectedDeviceExchangeSignatureTypes = own ? opened.exchangeSignatureTypes
                                                               : inputAreaModern.selectedDeviceExchangeSignatureTypes
            // A view-only copy has no firmware to update: no check, no offer and no alert for it.
            var handed = KtDevices.findById(Globals.selectedDevice)
            if (handed >= 0 && KtDevices.dataFromRow(handed, "viewOnly") !== true) {
                KtApplication.alertsCheck(KtInfo.UC_firmware)
                if (KtSettings.readSetting("AppSettings.UpdateCheckOnStart", KtInfo.ST_Bool) === true)
                    KtApplication.updateCheck(KtInfo.UC_firmware)
            }
            Globals.unsupportedCheck()
        }
    }

    // The end of the halves' slide: the screen out of sight (unlocked) or over the interface
    // (locked). Each acts only in the state it was started for, so a lock and an unlock crossing
    // each other never leave the window with both screens hidden.
    Timer {
        id: totallyHiddenTimed
        interval: 650
        repeat: false
        onTriggered: {
            if (!mainWindow.locked)
                mainWindow.totallyHidden()
        }
    }

    Timer {
        id: totallyOpaqueTimed
        interval: 650
        repeat: false
        onTriggered: {
            if (mainWindow.locked)
                mainWindow.totallyOpaque()
        }
    }

    VorevOvov {
        id: trxProvider
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        pixelSize: 16
        color: Colors.white
        opacity: 0.8
        z: 5000
        text: "v" + Globals.parseAppVersion(Globals.version)
    }
}
