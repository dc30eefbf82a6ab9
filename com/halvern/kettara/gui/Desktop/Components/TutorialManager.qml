import QtQuick
import com.halvern.kettara

// The first-use tutorial of a new device: "WELCOME", then "SECURITY", then setting the device's
// global password and PIN. Losing the device while one of its steps is up ends it with an error.
Item {
    id: manager

    property int deviceID: -1
    property var activePopup: null

    visible: false

    function showTutorial(device) {
        manager.deviceID = device
        welcome()
    }

    // Not closable, yet with its button: an alert that cannot be closed has none unless it asks.
    function welcome() {
        if (KtDevices.deviceID(manager.deviceID) === -1)
            return
        manager.activePopup = Globals.popupAlert({ "titleText": qsTr("WELCOME"), "sequenced": true, "closable": false,
            "noButtons": false, "okButtonText": qsTr("Next"),
            "bodyText": qsTr("Your new Kettara needs a global password and a global PIN before its first use."),
            "confirmCallback": function() { manager.security() } })
    }

    function security() {
        manager.activePopup = Globals.popupConfirm({ "titleText": qsTr("SECURITY"), "sequenced": true,
            "okButtonText": qsTr("Next"), "cancelButtonText": qsTr("Back"),
            "bodyText": qsTr("The global password unlocks the device in this program; the global PIN is entered on the device itself. Keep both safe."),
            "confirmCallback": function() { manager.newPin() },
            "closeCallback": function() { manager.welcome() } })
    }

    function newPin() {
        manager.activePopup = Globals.popupGeneric("newGlobalPin", {
            "titleText": qsTr("Set global password and PIN"), "closable": true, "sequenced": true,
            "query": { "oldPasswordEmpty": true, "deviceId": manager.deviceID },
            "confirmCallback": function() { manager.activePopup = null },
            "closeCallback": function() { manager.security() } })
    }

    Connections {
        target: KtDevices
        function onDeviceConnectionChange(change, device) {
            var popup = manager.activePopup
            if (!popup || popup.state !== "Shown")
                return
            if (change !== KtInfo.DCC_Changed && !(change === KtInfo.DCC_Removed && device === manager.deviceID))
                return
            manager.activePopup = null
            popup.hide(function() {
                Globals.popupAlert({ "titleText": qsTr("Error"),
                                     "bodyText": qsTr("The device being configured was disconnected.") })
            }, true)
        }
    }
}
