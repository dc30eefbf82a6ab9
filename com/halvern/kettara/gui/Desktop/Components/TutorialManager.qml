import QtQuick
import com.halvern.kettara

// The first-use tutorial of a new device: "WELCOME", then "SECURITY", then the popup that sets the
// device's global password and PIN. Every page is one of the registered popups; the manager keeps
// the request handle of the page that is up or waiting (currentActivePopup) and ends exactly that
// request when the device being configured goes away, with an error alert, and when the device
// turns out to have a global password and PIN already (the set-PIN popup refused for that), with
// words that send the user back to the locked screen to unlock it.
Item {
    id: manager

    property var currentActivePopup: null

    width: 0
    height: 0

    // The handle of a page: what the popup request returned, or null when the popup was not loaded
    // yet and the request was parked (it then shows on its own, and the manager has nothing to end).
    function _track(handle) {
        manager.currentActivePopup = handle === undefined ? null : handle
    }

    // Whether a device is new, to be set up: it gives its identifier while locked and asks for no
    // global PIN. A device that asks for its PIN has been set up, whatever its identifier answer.
    function isNewDevice(device) {
        return KtDevices.deviceID(device) !== -1 && !KtDevices.pinRequired(device)
    }

    function showTutorial(deviceID) {
        ktDevices.tutorialDeviceID = deviceID
        var welcome = null
        var setUp = false
        welcome = Globals.popupAlert({
            "titleText": qsTr("WELCOME"),
            "bodyText": qsTr("Thank you for your purchase of Kettara.<br><br> This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the <b>Global</b> password and pin. This password and pin is used to lock/encrypt the entire device."),
            "okButtonText": qsTr("Next"),
            "closable": false,
            "noButtons": false,
            "sequenced": true,
            "showConditionFunction": function() {
                if (manager.isNewDevice(deviceID))
                    return true
                // A device that asks for its PIN by the time its welcome comes to show (at once, or
                // after waiting in the queue) has been set up, its row read again since the welcome
                // was asked for: nothing is being configured, and the tutorial ends unseen. One whose
                // identifier does not read stays pending, so that its going still ends the tutorial
                // with its words.
                if (KtDevices.deviceID(deviceID) !== -1) {
                    setUp = true
                    if (welcome !== null && manager.currentActivePopup === welcome)
                        manager.currentActivePopup = null
                }
                return false
            },
            "confirmCallback": function() { manager.showSecurityPopup(deviceID) }
        })
        manager._track(setUp ? null : welcome)
    }

    function showSecurityPopup(deviceId) {
        var hints = Globals.webHost + "/ktapplink/passwordhints.html"
        manager._track(Globals.popupConfirm({
            "titleText": qsTr("SECURITY"),
            "bodyText": qsTr("Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.<br><br> For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets."
                             + "<br><br><b>MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!<br><br> WITHOUT THEM NO RECOVERY IS POSSIBLE! <br></b>"
                             + "<br>For tips on password and pin <a href=\"%1\">CLICK HERE</a>.").arg(hints),
            "okButtonText": qsTr("Next"),
            "cancelButtonText": qsTr("Back"),
            "noButtons": false,
            "sequenced": true,
            "confirmCallback": function() { manager._showNewPin(deviceId) },
            "closeCallback": function() { manager.showTutorial(deviceId) }
        }))
    }

    function _showNewPin(deviceId) {
        manager._track(Globals.popupGeneric("newGlobalPin", {
            "titleText": qsTr("Set global password and PIN"),
            "closable": true,
            "sequenced": true,
            "query": { "oldPasswordEmpty": true, "deviceId": deviceId,
                       "alreadySetCallback": function() { manager._endAsSetUp() } },
            "confirmCallback": function() { manager.currentActivePopup = null },
            "closeCallback": function() { manager.showSecurityPopup(deviceId) }
        }))
    }

    // The device refused a first global password: it has one. The tutorial is over; the user is
    // told to unlock the device with its own password and PIN on the locked screen.
    function _endAsSetUp() {
        manager.currentActivePopup = null
        Globals.popupAlert({
            "titleText": qsTr("Device already set up"),
            "bodyText": qsTr("This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.")
        })
    }

    Connections {
        id: ktDevices

        property var tutorialDeviceID

        target: KtDevices

        // The device being configured went away: a removal of it, or a change of the list that no
        // longer holds it. The page ends by its own handle, so a popup showing another request is
        // left alone.
        function onDeviceConnectionChange(change, device) {
            var handle = manager.currentActivePopup
            if (handle === null)
                return
            var gone = (change == KtInfo.DCC_Removed && device == ktDevices.tutorialDeviceID)
                    || (change == KtInfo.DCC_Changed && KtDevices.findById(ktDevices.tutorialDeviceID) === -1)
            if (!gone)
                return
            handle.hide(function() {
                manager.currentActivePopup = null
                Globals.popupAlert({
                    "titleText": qsTr("Error"),
                    "bodyText": qsTr("You disconnected the device being configured.")
                })
            }, true)
        }
    }
}
