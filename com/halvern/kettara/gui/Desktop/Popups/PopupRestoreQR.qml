import QtQuick
import com.halvern.kettara

// Restore from a paper backup (popup id "restoreQR"): the parts of a QR backup are read from the
// camera or from image files, the missing part numbers are shown until every part is in, and the
// joined backup, after a warning, is restored by the device once the user confirms there. The
// collected parts live outside the camera's loader, so a change of camera keeps them; each opening
// starts empty. A host camera is restarted only when the selector reports another device or format.
// The popup takes only the restore answer of a restore it started; a successful restore sends the
// program to the locked screen with an alert that outlives the device's disconnect.
KtPopup {
    id: popup

    property bool resetOnClose: true
    property bool cameraExists: false
    readonly property bool allBackupParts: backupProcessor.size !== 0 && gridView.count === 0
    property var unclosablePopup: null
    // The camera area while it exists (the loader's item), for the image import.
    readonly property var cameraArea: camLoader.item

    popupWidth: 800

    Component.onCompleted: Globals.popupAvailable("restoreQR", popup)

    function initPopup() {
        KtApplication.suspendInactiveTimeout(true)
    }

    function beforeHide() {
        popup.cameraExists = false
        KtApplication.suspendInactiveTimeout(false)
        camLoader.active = false
        return true
    }

    function importImages(urls) {
        var paths = []
        for (var i = 0; i < urls.length; ++i)
            paths.push(String(urls[i]))
        if (camLoader.item)
            camLoader.item.filter.addImagesFromPath(paths)
    }

    function startRestore() {
        popup.resetOnClose = false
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
                    KtApplication.restore(Globals.selectedDevice, KtInfo.BT_host, backupProcessor.backupData())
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
        if (popup.resetOnClose)
            backupProcessor.reset()
        popup.resetOnClose = true
    }

    onFullyShown: {
        KtApplication.requestCameraPermision()
        camLoader.active = true
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Restore your KETTARA")
        inverted: popup.inverted
    }

    Loader {
        id: camLoader
        objectName: "camLoader"
        active: false
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: missingSegments.width

        KtQRBackupProcessor {
            id: backupProcessor
            objectName: "backupProcessor"
            onAvailableChanged: KtApplication.suspendInactiveTimeout(false)
        }

        sourceComponent: Item {
            id: cameraArea

            readonly property alias filter: cameraFilter
            readonly property alias output: cameraOutput
            readonly property alias selector: selectCamera
            // The device and format the camera runs with (null before the first report).
            property var runningDevice: null
            property var runningFormat: null

            width: missingSegments.width
            height: childrenRect.height

            function applyCamera(device, format) {
                camera1.stop()
                camera1.cameraDevice = device
                camera1.cameraFormat = format
                captureSession.camera = null
                cameraOutput.enabled = false
                cameraFilter.enabled = false
                cameraOutput.enabled = true
                cameraFilter.enabled = true
                captureSession.camera = camera1
                camera1.start()
                cameraArea.runningDevice = device
                cameraArea.runningFormat = format
            }

            Component.onCompleted: {
                popup.cameraExists = Qt.binding(function() { return selectCamera.camExists })
                cameraOutput.enabled = true
                cameraFilter.enabled = true
                captureSession.camera = camera1
                camera1.start()
            }

            CameraSelector {
                id: selectCamera
                objectName: "selectCamera"
                width: parent.width
                cameraFilter: cameraFilter
                visible: popup.cameraExists
                height: visible ? 33 : 0
                onCameraChanged: function(device, videoFormat) {
                    if (!device || !videoFormat)
                        return
                    if (cameraArea.runningDevice !== null && device === cameraArea.runningDevice
                            && videoFormat === cameraArea.runningFormat)
                        return
                    cameraArea.applyCamera(device, videoFormat)
                }
            }

            Rectangle {
                id: cameraContainer
                anchors.top: selectCamera.bottom
                anchors.topMargin: 30
                width: parent.width
                color: Colors.transparent
                border.width: 1
                border.color: Colors.popupSeperatorColor
                height: popup.cameraExists ? cameraOutput.height + 2 : noCameraText.contentHeight + 50

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 5
                    color: Colors.transparent
                    border.width: 1
                    border.color: Colors.textlowkey
                    radius: 9
                    visible: noCameraText.visible
                }

                VorevOvov {
                    id: noCameraText
                    objectName: "noCameraText"
                    visible: !popup.cameraExists
                    pixelSize: 15
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    color: Colors.amountFiat
                    padding: 30
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    anchors.centerIn: parent
                    text: qsTr("Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.")
                }

                KtQuickMediaDevices { id: mediaDevices }

                KtQuickCaptureSession {
                    id: captureSession
                    camera: null
                    videoOutput: cameraOutput
                }

                KtQuickCamera {
                    id: camera1
                    cameraDevice: mediaDevices.defaultVideoInput
                    focusMode: KtQuickCamera.FocusModeAutoNear
                    onCameraDeviceChanged: cameraFilter.selectVideoSink(cameraOutput.videoSink)
                }

                KtQRCodeFilter {
                    id: cameraFilter
                    processor: backupProcessor
                }

                KtQuickVideoOutput {
                    id: cameraOutput
                    objectName: "cameraOutput"
                    width: parent.width - 2
                    height: popup.cameraExists && camera1.cameraFormat.resolution.width > 0
                            ? width * camera1.cameraFormat.resolution.height / camera1.cameraFormat.resolution.width : 0
                    anchors.centerIn: parent
                    Component.onCompleted: cameraFilter.selectVideoSink(videoSink)
                }
            }
        }
    }

    Item {
        id: textRow
        anchors.top: camLoader.bottom
        anchors.topMargin: 20
        anchors.left: missingSegments.left
        width: missingSegments.width
        height: visible ? Math.max(missingParts.height, importCount.height) : 0
        visible: popup.cameraExists

        VorevOvov {
            id: missingParts
            text: qsTr("MISSING PARTS:")
            color: Colors.white
            anchors.left: parent.left
            anchors.leftMargin: 20
        }

        VorevOvov {
            id: importCount
            objectName: "importCount"
            text: qsTr("SUCCESSFULLY IMPORTED %1/%2").arg(backupProcessor.size - gridView.count).arg(backupProcessor.size)
            color: Colors.white
            horizontalAlignment: Text.AlignRight
            anchors.right: parent.right
            anchors.rightMargin: 20
        }
    }

    Rectangle {
        id: missingSegments
        objectName: "missingSegments"
        anchors.top: textRow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: popup.popupWidth - 2 * popup.margin
        radius: 10 * Colors.radiusMultiplier
        height: visible ? 150 : 0
        visible: popup.cameraExists
        color: Colors.transparent
        clip: true
        border.width: 1
        border.color: backupProcessor.size === 0 ? Colors.popupSeperatorColor
                      : gridView.count === 0 ? Colors.coolgreen : Colors.missingSegmentBorder

        VorevOvov {
            objectName: "hintText"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Colors.textlowkey
            visible: backupProcessor.size === 0
            text: qsTr("Scan or import at least one image to view missing parts.")
        }

        VorevOvov {
            objectName: "doneText"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Colors.green
            visible: popup.allBackupParts
            text: qsTr("You have scanned all backup parts. You can now click restore!")
        }

        KtSortMultiFilterProxyModel {
            id: modelFiltered
            sourceModel: backupProcessor.model
            multiFilter: ({ "available": "false" })
            updatesDisabled: !popup.visible
            sortRole: backupProcessor.model.roleForName("partNumber")
            sortAscending: true
        }

        GridView {
            id: gridView
            objectName: "gridView"
            property real cellSpacing: 18
            model: modelFiltered
            height: parent.height
            width: parent.width - 2 * parent.radius
            anchors.horizontalCenter: parent.horizontalCenter
            cellWidth: width / 8
            cellHeight: cellWidth
            clip: true

            delegate: Item {
                id: cell
                required property int partNumber
                width: gridView.cellWidth
                height: gridView.cellHeight

                Rectangle {
                    id: box
                    width: gridView.cellWidth - gridView.cellSpacing
                    height: width
                    anchors.centerIn: parent
                    radius: 10 * Colors.radiusMultiplier
                    border.width: missingSegments.border.width
                    border.color: Colors.missingSegmentBorder
                    color: missingSegments.color

                    VorevOvov {
                        anchors.centerIn: parent
                        pixelSize: 20
                        color: Colors.missingSegmentBorder
                        text: String(cell.partNumber)
                    }

                    MouseArea {
                        id: cellMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }

                    KtTooltip {
                        anchorTo: box
                        direction: topDirection
                        showCondition: cellMouse.containsMouse
                        context: qsTr("You will need to scan all the parts. This one is still missing.")
                    }
                }
            }
        }
    }

    Item {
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

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: missingSegments.bottom
        anchors.topMargin: 20
        bottomCancelButton: false

        Item {
            width: childrenRect.width
            height: childrenRect.height

            PopupStandardButton {
                id: close
                objectName: "restoreButton"
                z: 2
                iconText: ""
                btnText: qsTr("Restore")
                btnDisabled: !backupProcessor.complete
                onClicked: {
                    if (backupProcessor.complete)
                        popup.startRestore()
                }
            }

            PopupStandardButton {
                id: importImageButton
                objectName: "importImageButton"
                z: 1
                iconText: ""
                btnText: qsTr("Import Image")
                btnDisabled: popup.allBackupParts
                underlapTarget: close
                onClicked: {
                    if (!popup.allBackupParts)
                        imageImportFileDialog.visible = true
                }
            }

            PopupStandardButton {
                id: cancel
                objectName: "cancelButton"
                iconText: ""
                btnText: qsTr("Cancel")
                underlapTarget: importImageButton
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                onClicked: popup.actionCancel()
            }
        }
    }

    Item {
        KtQuickFileDialog {
            id: imageImportFileDialog
            objectName: "imageImportFileDialog"
            fileMode: KtQuickFileDialog.OpenFiles
            title: qsTr("Please choose a file containing QR Codes")
            currentFolder: KtApplication.picturesFolder()
            nameFilters: [qsTr("Image files (*.jpg *.png *.gif *.bmp *.jpeg)"), qsTr("All files (*)")]
            onAccepted: popup.importImages(imageImportFileDialog.selectedFiles)
        }
    }
}
