import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import com.halvern.kettara

// The backup erasure page: the backups on the unlocked device's microSD card, newest first, each
// with its name and time and a tick; the ticked ones are erased in one device operation after a
// timed confirmation here and the user's confirmation on the device. Every rebuild of the list
// starts unticked, count and file list included, so an erasure only ever takes the ticks in view.
// The page takes the erasure answer only while its own erasure waits, for its device.
Item {
    id: root

    property bool backupsDone: false
    property int numRemoved: 0
    property var removeThisFiles: []
    // The device of the erasure the page waits for; -1 while it waits for none.
    property int pendingDevice: -1

    anchors.fill: parent
    anchors.margins: 40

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

    function refreshbackupModel() {
        backupModel.clear()
        var list = KtApplication.availableBackups
        var copy = []
        for (var i = 0; list && i < list.length; ++i)
            copy.push(list[i])
        copy.sort(root.sortTimeDesc)
        for (i = 0; i < copy.length; ++i) {
            var when = new Date(copy[i].time)
            backupModel.append({
                "rawBackupName": copy[i].name === undefined || copy[i].name === null ? "" : String(copy[i].name),
                "time": isNaN(when.getTime()) ? "" : when.toLocaleString(Qt.locale(), Locale.ShortFormat),
                "toBeRemoved": false,
                "fileName": String(copy[i].fileName)
            })
        }
        backupModel.countAsSet = copy.length
        root.numRemoved = 0
        root.removeThisFiles = []
    }

    function countToBeRemoved() {
        var files = []
        for (var i = 0; i < backupModel.count; ++i) {
            if (backupModel.get(i).toBeRemoved)
                files.push(backupModel.get(i).fileName)
        }
        root.removeThisFiles = files
        root.numRemoved = files.length
    }

    function resetAll() {
        for (var i = 0; i < backupModel.count; ++i)
            backupModel.setProperty(i, "toBeRemoved", false)
        root.numRemoved = 0
        root.refreshbackupModel()
    }

    function askErase() {
        Globals.popupConfirm({
            "query": {},
            "titleText": qsTr("Confirm"),
            "timedConfirm": true,
            "bodyText": qsTr("ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? <br><br>This operation can not be undone!"),
            "confirmCallback": function() {
                Handlers.unclosablePopup = Globals.popupAlert({
                    "inverted": true,
                    "closable": false,
                    "titleText": qsTr("Device action required"),
                    "bodyText": qsTr("Confirm removing backup(s) on your Kettara.")
                })
                root.pendingDevice = Globals.selectedDevice
                KtApplication.eraseBackups(Globals.selectedDevice, root.removeThisFiles)
            },
            "closeCallback": function() { root.resetAll() }
        })
    }

    function failureText(results) {
        var text = qsTr("Failed to delete the following backups:")
        var names = Object.keys(results).sort()
        for (var i = 0; i < names.length; ++i) {
            if (results[names[i]] === KtInfo.FOR_Success)
                continue
            var info = KtApplication.backupNameToInfo(names[i])
            var name = info.name ? String(info.name) : qsTr("(Unnamed Backup)")
            text += "<br>" + name + " (" + String(info.time) + ")"
        }
        return text
    }

    function answerErased(err, results) {
        var alert = function(title, body) { Globals.popupAlert({ "titleText": title, "bodyText": body }) }
        if (err === KtInfo.EC_NO_ERROR) {
            root.resetAll()
            alert(qsTr("SUCCESS"), qsTr("All selected backups erased successfully."))
        } else if (err === KtInfo.EC_USER_CANCELLED_AUTH) {
            root.resetAll()
            alert(qsTr("CANCELLED"), qsTr("Action was cancelled on your device."))
        } else if (err === KtInfo.EC_WRONG_DATA) {
            alert(qsTr("ERROR"), root.failureText(results))
        } else {
            alert(qsTr("ERROR"), qsTr("Failed to remove backup(s)."))
        }
    }

    Component.onCompleted: {
        root.backupsDone = false
        KtApplication.rescanBackups(Globals.selectedDevice)
        backupModel.clear()
    }

    ListModel {
        id: backupModel
        property int countAsSet: 0
    }

    Connections {
        target: KtApplication
        function onBackupsErased(err, device, results) {
            if (root.pendingDevice < 0 || device !== root.pendingDevice)
                return
            root.pendingDevice = -1
            var held = Handlers.unclosablePopup
            Handlers.unclosablePopup = null
            var next = function() { root.answerErased(err, results) }
            if (held && typeof held.hide === "function")
                held.hide(next, true)
            else
                next()
        }
        function onAvailableBackupsChanged() { root.refreshbackupModel() }
        function onAvailableBackupsDone(err, device) {
            root.backupsDone = true
            root.refreshbackupModel()
            if (device !== Globals.selectedDevice)
                return
            if (err === KtInfo.EC_CONDITIONS_NOT_SATISFIED)
                Globals.popupAlert({ "titleText": qsTr("Missing SD Card"), "bodyText": qsTr("An SD card was not detected.") })
            else if (err === KtInfo.EC_FILE_INVALID)
                Globals.popupAlert({
                    "titleText": qsTr("Reading MicroSD failed!"),
                    "bodyText": qsTr("Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it's inserted incorrectly.")
                })
        }
    }

    VorevOvov {
        id: title
        objectName: "title"
        width: root.width - 40
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        visible: root.backupsDone
        text: backupModel.countAsSet > 0 ? qsTr("Please choose which backups do you wish to erase:")
                                         : qsTr("No backups found.")
    }

    VorevOvov {
        objectName: "loadingText"
        width: root.width - 40
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        pixelSize: 16
        color: Colors.whiteMobile
        horizontalAlignment: Text.AlignHCenter
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !root.backupsDone
        text: qsTr("Loading backups...")
    }

    KtScrollView {
        id: sv
        objectName: "sv"
        width: root.width
        clip: true
        anchors.top: title.bottom
        anchors.topMargin: 9
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 25
        contentHeight: column.height
        contentWidth: column.height > sv.height ? root.width - 20 : root.width

        Column {
            id: column
            width: sv.contentWidth
            spacing: 9

            ListView {
                id: list
                objectName: "backupList"
                model: backupModel.count > 0 ? backupModel : null
                interactive: true
                clip: true
                width: sv.contentWidth
                height: contentHeight
                spacing: 5
                snapMode: ListView.SnapToItem
                T.ScrollBar.vertical: KtScrollBar { active: false }
                T.ScrollBar.horizontal: KtScrollBarHorizontal { active: false; policy: T.ScrollBar.AlwaysOff }

                delegate: Item {
                    id: del
                    objectName: "backupRow" + index
                    required property int index
                    required property string rawBackupName
                    required property string time
                    required property bool toBeRemoved
                    height: 33
                    width: sv.contentWidth

                    Rectangle {
                        anchors.fill: table
                        radius: 5
                        color: ma.containsMouse || chkBox.checked ? Qt.lighter(Colors.portfolioItemHovered, 1.2)
                                                                  : Colors.portfolioItemHovered

                        MakeClickable {
                            id: ma
                            objectName: "rowClick"
                            z: 100
                            onClicked: chkBox.chgChecked()
                        }
                    }

                    RowLayout {
                        id: table
                        width: sv.contentWidth
                        height: 33
                        spacing: 10

                        CustomCheckbox {
                            id: chkBox
                            objectName: "chkBox"
                            z: 101
                            Layout.preferredWidth: del.width / 2
                            Layout.alignment: Qt.AlignVCenter
                            label: del.rawBackupName !== "" ? del.rawBackupName : qsTr("(Unnamed Backup)")
                            checked: del.toBeRemoved
                            onCheckedChanged: {
                                if (del.index < 0 || del.index >= backupModel.count)
                                    return
                                if (backupModel.get(del.index).toBeRemoved === chkBox.checked)
                                    return
                                backupModel.setProperty(del.index, "toBeRemoved", chkBox.checked)
                                root.countToBeRemoved()
                            }
                        }

                        VorevOvov {
                            objectName: "timeText"
                            Layout.preferredWidth: del.width / 2 - 10
                            Layout.alignment: Qt.AlignVCenter
                            text: del.time ? del.time : ""
                            horizontalAlignment: Text.AlignRight
                            rightPadding: 9
                            elide: Text.ElideRight
                            pixelSize: 15
                        }
                    }
                }
            }
        }
    }

    Item {
        id: buttonBar
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0
        anchors.left: parent.left
        height: removeBackup.height
        width: childrenRect.width

        PopupStandardButton {
            id: removeBackup
            objectName: "removeBackup"
            z: 2
            btnText: qsTr("Erase %2 of %1 backup(s)", "number of backups listed", backupModel.countAsSet)
                     .arg(backupModel.countAsSet).arg(root.numRemoved)
            btnDisabled: root.numRemoved === 0
            bgColor: Colors.red
            onClicked: root.askErase()
        }

        PopupStandardButton {
            id: cancelButton
            objectName: "cancelButton"
            z: 0
            iconText: ""
            btnText: qsTr("Clear selection")
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            underlapTarget: removeBackup
            onClicked: root.resetAll()
        }
    }
}
