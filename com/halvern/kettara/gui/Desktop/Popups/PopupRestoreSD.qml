import QtQuick
import com.halvern.kettara

// Restore from a backup on the microSD card of the selected device (popup id "restoreSD"). Each
// opening asks the device for its card's backups and lists them newest first; the chosen one, after
// a warning, is restored by the device once the user confirms there. A successful restore sends the
// program to the locked screen with an alert that outlives the device's disconnect. The popup takes
// only the restore answer of a restore it started; its listing alerts appear only while it is shown.
KtPopup {
    id: popup

    property var unclosablePopup: null
    property bool backupsDone: false

    popupWidth: 800

    Component.onCompleted: Globals.popupAvailable("restoreSD", popup)

    // Newest first; an unreadable time compares equal to every other.
    function sortTimeDesc(a, b) {
        var ta = new Date(a.time).getTime()
        var tb = new Date(b.time).getTime()
        if (isNaN(ta) || isNaN(tb))
            return 0
        if (ta < tb)
            return 1
        if (ta > tb)
            return -1
        return 0
    }

    function initPopup() {
        popup.backupsDone = false
        popup.refreshbackupModel()
        KtApplication.suspendInactiveTimeout(true)
    }

    function beforeHide() {
        KtApplication.suspendInactiveTimeout(false)
        return true
    }

    function refreshbackupModel() {
        backupModel.clear()
        if (!popup.visible)
            return
        var list = KtApplication.availableBackups
        var copy = []
        for (var i = 0; list && i < list.length; ++i)
            copy.push(list[i])
        copy.sort(popup.sortTimeDesc)
        for (i = 0; i < copy.length; ++i) {
            var name = copy[i].name === undefined || copy[i].name === null ? "" : String(copy[i].name)
            backupModel.append({
                "rawBackupName": name === "" ? qsTr("(Unnamed Backup)") : name,
                "time": copy[i].time,
                "fileName": String(copy[i].fileName)
            })
        }
        backupModel.countAsSet = copy.length
    }

    function chooseRow(index) {
        if (index < 0 || index >= backupModel.count)
            return
        var entry = backupModel.get(index)
        restoreBox.selectedName = entry.rawBackupName
        restoreBox.selectedTime = entry.time
        restoreBox.selectedFileName = entry.fileName
    }

    function _alertAfterHide(title, body) {
        popup.hide(function() { Globals.popupAlert({ "titleText": title, "bodyText": body }) }, true)
    }

    function startRestore() {
        var fileName = restoreBox.selectedFileName
        popup.hide(function() {
            Globals.popupConfirm({
                "titleText": qsTr("WARNING"),
                "sequenced": true,
                "bodyText": qsTr("Are you sure you want to restore your device?") + "<br><b>"
                            + qsTr("THIS WILL DELETE ALL DATA ON YOUR KETTARA!") + "</b>",
                "confirmCallback": function() {
                    restoreListener.restoreDataListening = true
                    popup.unclosablePopup = Globals.popupAlert({
                        "inverted": true,
                        "closable": false,
                        "titleText": qsTr("Device action required"),
                        "bodyText": qsTr("Confirm restoration on your Kettara.")
                    })
                    KtApplication.restoreFromSD(Globals.selectedDevice, fileName)
                }
            })
        }, true)
    }

    function _hideHeld(next) {
        var held = popup.unclosablePopup
        popup.unclosablePopup = null
        if (held && typeof held.hide === "function")
            held.hide(next, true)
        else
            next()
    }

    onVisibleChanged: {
        if (!popup.visible)
            return
        KtApplication.rescanBackups(Globals.selectedDevice)
        backupModel.clear()
        restoreBox.resetHint()
        restoreBox.selectedName = ""
        restoreBox.selectedFileName = ""
        restoreBox.selectedTime = undefined
    }

    // The list and the answers of the device (the popup frame takes only items as its content).
    Item {
        ListModel {
            id: backupModel
            property int countAsSet: 0
        }

        Connections {
            target: KtApplication
            function onAvailableBackupsChanged() { popup.refreshbackupModel() }
            function onAvailableBackupsDone(err, device) {
                popup.backupsDone = true
                popup.refreshbackupModel()
                if (!popup.visible || device !== Globals.selectedDevice)
                    return
                if (err === KtInfo.EC_CONDITIONS_NOT_SATISFIED)
                    popup._alertAfterHide(qsTr("Missing SD Card"), qsTr("An SD card was not detected."))
                else if (err === KtInfo.EC_FILE_INVALID)
                    popup._alertAfterHide(qsTr("Reading MicroSD failed!"),
                                          qsTr("Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it's inserted incorrectly."))
            }
        }

        Connections {
            id: restoreListener
            property bool restoreDataListening: false
            target: KtApplication
            function onRestoreDataFinished(err, device, type) {
                if (!restoreListener.restoreDataListening)
                    return
                restoreListener.restoreDataListening = false
                if (err !== KtInfo.EC_NO_ERROR) {
                    popup._hideHeld(function() {
                        Globals.popupAlert({
                            "titleText": qsTr("ERROR"),
                            "bodyText": Globals.parseError(err, "onRestoreDataFinished")
                        })
                    })
                    return
                }
                popup._hideHeld(function() {
                    Globals.switchView("locked")
                    Globals.popupAlert({
                        "surviveDisconnect": true,
                        "titleText": qsTr("SUCCESSFUL RESTORE"),
                        "bodyText": qsTr("Your Kettara was successfully restored from the backup.<br><br>Please make sure to <b>use passwords and pins as they were at the point of the backup</b> used for this restore.")
                    })
                })
            }
        }
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Restore your Kettara")
        inverted: popup.inverted
    }

    Item {
        id: currencyListHolder
        width: popup.popupWidth * 0.8
        height: 33
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter

        KtComboBoxNew {
            id: restoreBox
            objectName: "restoreBox"

            property string selectedName: ""
            property string selectedFileName: ""
            property var selectedTime: undefined

            width: parent.width
            height: 33
            anchors.verticalCenter: parent.verticalCenter
            setting: "backup"
            inputModel: backupModel
            useExistingModel: false
            showString: "rawBackupName"
            showString2: "time"
            decoratedString2: function(value) {
                var when = new Date(value)
                return isNaN(when.getTime()) ? "" : when.toLocaleString(Qt.locale(), Locale.ShortFormat)
            }
            maxHeight: Globals.mainWindow ? Globals.mainWindow.height / 4 : 200
            darker: true
            enabled: backupModel.countAsSet !== 0
            visible: backupModel.countAsSet > 0
            onSettingApplied: function(setting, value, index) { popup.chooseRow(index) }
        }

        VorevOvov {
            objectName: "emptyText"
            width: parent.width
            anchors.centerIn: parent
            pixelSize: 16
            color: Colors.whiteMobile
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            visible: !restoreBox.visible && popup.backupsDone
            text: qsTr("No backups found on MicroSD.")
        }

        VorevOvov {
            objectName: "loadingText"
            width: parent.width
            anchors.centerIn: parent
            pixelSize: 16
            color: Colors.whiteMobile
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            visible: !restoreBox.visible && !popup.backupsDone
            text: qsTr("Loading backups...")
        }
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: currencyListHolder.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter

        PopupStandardButtonWithCancel {
            id: restoreButton
            objectName: "restoreButton"
            popupRoot: popup
            btnText: qsTr("Restore")
            btnCancelText: qsTr("Cancel")
            btnDisabledTooltip: qsTr("Select backup first!")
            btnDisabled: restoreBox.selectedName === "" && restoreBox.selectedTime === undefined
            onClicked: popup.startRestore()
        }
    }
}
