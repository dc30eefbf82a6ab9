import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The settings import page: the data comes from a settings file or from the QR codes of a settings
// export (a camera or photos of the pages); the kinds it holds are offered for choice, and the
// application imports those chosen (the view-only device under a new password asked first). The page
// writes no setting itself. Views by `page`: below 2 the choice, 2 the kinds, 3 the status, 4 the
// camera scan. The camera exists only while the scan view shows; the parts read live outside it.
Item {
    id: root

    property int page: 0
    property var _data
    property var _dataType
    property var _fileName
    // The status view's text follows the state, so that a language switch (an imported language
    // among them) reaches it.
    property bool _importing: false
    property string page3Text: root._importing ? qsTr("Importing data... please wait!")
                                               : qsTr("Your settings were imported successfully!")
    property bool cameraExists: false
    property real _camHeight: 0
    property real _camWidth: 0
    // The parts announced and not read yet (the rows of the missing-parts grid, which a hidden grid
    // does not count).
    property int _missingParts: 0

    signal _blink()

    anchors.fill: parent
    anchors.margins: 40

    // The boxes of the kinds, in the order of the kinds view, with their flags.
    readonly property var _boxes: [
        { "box": pref, "flag": KtInfo.MDDT_PreferencesData },
        { "box": tokens, "flag": KtInfo.MDDT_CustomTokensData },
        { "box": nets, "flag": KtInfo.MDDT_CustomNetworksData },
        { "box": shCurs, "flag": KtInfo.MDDT_EnabledCurrenciesData },
        { "box": wallets, "flag": KtInfo.MDDT_WalletData }
    ]

    function parseDataType(dataType) {
        for (var i = 0; i < root._boxes.length; ++i) {
            var present = dataType !== KtInfo.MDDT_error && (dataType & root._boxes[i].flag) !== 0
            root._boxes[i].box.enabled = present
            root._boxes[i].box.checked = present
        }
    }

    function _chosenKinds() {
        var kinds = 0
        for (var i = 0; i < root._boxes.length; ++i) {
            if (root._boxes[i].box.checked)
                kinds |= root._boxes[i].flag
        }
        return kinds
    }

    function _startImport(kinds, password) {
        root._importing = true
        root.page = 3
        KtApplication.importDeviceData(root._data, kinds, "deviceSnapShot", password)
    }

    function _readData(data) {
        // A file too large, with an overlong text, or that is no settings file at all is refused
        // before it is read, with the reason.
        var refusal = KtApplication.deviceDataRefusal(data)
        if (refusal !== "") {
            root._data = undefined
            root._dataType = KtInfo.MDDT_error
            root.parseDataType(root._dataType)
            Globals.popupAlert({
                "inverted": false,
                "closable": true,
                "titleText": qsTr("ERROR"),
                "bodyText": Globals.escapedPlainText(refusal),
                "anyCallback": function() { root.page = 0 }
            })
            return
        }
        root._data = data
        root._dataType = KtApplication.deviceDataType(root._data)
        root.parseDataType(root._dataType)
    }

    function fileChosen(url) {
        root.page = 2
        root._fileName = url
        root._readData(KtApplication.readFromFile(String(root._fileName)))
    }

    function importImages(urls) {
        var paths = []
        for (var i = 0; i < urls.length; ++i)
            paths.push(String(urls[i]))
        if (camLoader.item)
            camLoader.item.filter.addImagesFromPath(paths)
    }

    function continueImport() {
        var kinds = root._chosenKinds()
        if (kinds === 0)
            return
        if (!wallets.checked) {
            root._startImport(kinds, null)
            return
        }
        Globals.popupGeneric("newGlobalPin", {
            "closable": true,
            "sequenced": false,
            "query": { "oldPasswordEmpty": true, "deviceId": Globals.selectedDeviceID, "isForReadOnly": true },
            "titleText": qsTr("New password"),
            "bodyText": qsTr("Enter your new password for View only device. This password will be used to unlock your View only device."),
            "confirmCallback": function(password, query) { root._startImport(kinds, password) },
            "closeCallback": function() { root.page = 0 }
        })
    }

    Item {
        id: page1
        objectName: "page1"
        visible: root.page < 2
        width: root.width
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter

        Grid {
            id: multipleChoice
            columns: 2
            columnSpacing: 50
            rowSpacing: 10
            width: page1.width - 100
            anchors.centerIn: parent
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            SettingsChoiceTile {
                id: leftButton
                objectName: "fileTile"
                width: multipleChoice.width / 2 - 25
                height: width * Globals.pixelScaleFactor
                iconSource: "image://Icons/file#" + String(Colors.white)
                label: qsTr("File")
                onClicked: fileDialogOpenFile.open()

                VorevOvov {
                    color: Colors.white
                    horizontalAlignment: Text.AlignHCenter
                    pixelSize: 12
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    width: parent.width
                    padding: 10
                    text: qsTr("Restores your exported settings from a file.")
                }
            }

            SettingsChoiceTile {
                id: rightButton
                objectName: "qrTile"
                width: leftButton.width
                height: leftButton.height
                iconSource: "qrc:/Common/Images/qrcode.png"
                label: qsTr("PaperQR")
                onClicked: root.page = 4

                VorevOvov {
                    color: Colors.white
                    horizontalAlignment: Text.AlignHCenter
                    pixelSize: 12
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    width: parent.width
                    padding: 10
                    text: qsTr("Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.")
                }
            }
        }

        Rectangle {
            id: seperator
            width: 1
            height: multipleChoice.height
            anchors.centerIn: multipleChoice
            color: Colors.graphLine
        }
    }

    Column {
        id: page2
        objectName: "page2"
        visible: root.page === 2
        spacing: 15
        anchors.top: parent.top
        anchors.left: parent.left

        VorevOvov {
            text: qsTr("The following settings can be imported:")
        }

        CustomCheckbox {
            id: pref
            objectName: "pref"
            label: qsTr("Preferences")
            disabledTooltip: qsTr("Import file doesn't contain data of this setting type")
        }

        CustomCheckbox {
            id: tokens
            objectName: "tokens"
            label: qsTr("Custom tokens")
            disabledTooltip: qsTr("Import file doesn't contain data of this setting type")
        }

        CustomCheckbox {
            id: nets
            objectName: "nets"
            label: qsTr("Custom networks")
            disabledTooltip: qsTr("Import file doesn't contain data of this setting type")
        }

        CustomCheckbox {
            id: shCurs
            objectName: "shCurs"
            label: qsTr("Shown/Hidden currencies")
            disabledTooltip: qsTr("Import file doesn't contain data of this setting type")
        }

        CustomCheckbox {
            id: wallets
            objectName: "wallets"
            label: qsTr("View only device")
            disabledTooltip: qsTr("Import file doesn't contain data of this setting type")
        }
    }

    VorevOvov {
        id: page3
        objectName: "page3"
        visible: root.page === 3
        anchors.top: parent.top
        anchors.left: parent.left
        text: root.page3Text
    }

    Item {
        id: page4
        objectName: "page4"
        visible: root.page === 4
        width: root.width
        anchors.top: parent.top
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 20

        onVisibleChanged: {
            if (visible) {
                backupProcessor.reset()
                camLoader.active = true
                return
            }
            root.cameraExists = false
            camLoader.active = false
            KtApplication.suspendInactiveTimeout(false)
        }

        Item {
            width: page4.width
            height: page4.height

            Rectangle {
                anchors.fill: parent
                color: Colors.transparent
                border.width: 1
                border.color: Colors.textlowkey
                radius: 9
                visible: !root.cameraExists

                VorevOvov {
                    id: noCameraText
                    objectName: "noCameraText"
                    anchors.centerIn: parent
                    width: parent.width
                    pixelSize: 14
                    color: Colors.amountFiat
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    horizontalAlignment: Text.AlignHCenter
                    padding: 30
                    text: qsTr("Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.")
                }
            }

            Item {
                id: leva
                width: root._camWidth
                height: parent.height

                KtMobileQRProcessor {
                    id: backupProcessor
                    objectName: "backupProcessor"
                    onAvailableChanged: {
                        KtApplication.suspendInactiveTimeout(true)
                        root._blink()
                    }
                    onCompleteChanged: {
                        if (!backupProcessor.complete)
                            return
                        root.page = 2
                        root._readData(backupProcessor.backupData())
                    }
                }

                Loader {
                    id: camLoader
                    objectName: "camLoader"
                    property real camHeight: item ? item.height : 0
                    active: false
                    width: leva.width
                    sourceComponent: cameraComponent
                }
            }

            Item {
                id: desna
                visible: root.cameraExists
                anchors.left: leva.right
                anchors.leftMargin: 40
                anchors.right: parent.right
                y: 4
                height: camLoader.camHeight - 8

                VorevOvov {
                    id: importCount
                    objectName: "importCount"
                    width: parent.width
                    color: Colors.white
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    visible: root._missingParts > 0
                    text: qsTr("IMPORTED %1/%2").arg(Number(backupProcessor.size - root._missingParts)).arg(backupProcessor.size)
                }

                Rectangle {
                    id: missingSegments
                    objectName: "missingSegments"
                    anchors.top: importCount.bottom
                    anchors.topMargin: 20
                    width: parent.width
                    height: root._camHeight
                    color: Colors.transparent
                    radius: 10 * Colors.radiusMultiplier
                    border.width: 1
                    border.color: backupProcessor.size > 0 && root._missingParts === 0 ? Colors.green : Colors.popupSeperatorColor
                    clip: true

                    VorevOvov {
                        objectName: "hintText"
                        z: 1
                        anchors.fill: parent
                        anchors.margins: 5
                        color: Colors.white
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        visible: backupProcessor.size === 0
                        text: qsTr("Scan or import at least one image to view missing parts.")
                    }

                    KtSortMultiFilterProxyModel {
                        id: modelFiltered
                        sourceModel: backupProcessor.model
                        multiFilter: ({ "available": "false" })
                        updatesDisabled: !root.visible
                        sortRole: backupProcessor.model.roleForName("partNumber")
                        sortAscending: true
                    }

                    Connections {
                        target: modelFiltered
                        function onRowsInserted() { root._missingParts = modelFiltered.rowCount() }
                        function onRowsRemoved() { root._missingParts = modelFiltered.rowCount() }
                        function onModelReset() { root._missingParts = modelFiltered.rowCount() }
                        function onLayoutChanged() { root._missingParts = modelFiltered.rowCount() }
                    }

                    GridView {
                        id: gridView
                        objectName: "gridView"
                        property real cellSpacing: 18
                        model: modelFiltered
                        height: missingSegments.height - 20
                        width: missingSegments.width - 2 * missingSegments.radius
                        anchors.centerIn: parent
                        cellWidth: width / 4
                        cellHeight: cellWidth
                        T.ScrollBar.vertical: KtScrollBar {}

                        delegate: Item {
                            id: del
                            required property int partNumber
                            width: gridView.cellWidth
                            height: gridView.cellHeight

                            Rectangle {
                                id: delegateBody
                                width: gridView.cellWidth - gridView.cellSpacing
                                height: gridView.cellHeight - gridView.cellSpacing
                                anchors.centerIn: parent
                                color: missingSegments.color
                                border.width: missingSegments.border.width
                                border.color: Colors.popupSeperatorColor
                                radius: 10 * Colors.radiusMultiplier

                                MouseArea {
                                    id: mouseAreaDelegate
                                    anchors.fill: parent
                                    hoverEnabled: true
                                }

                                KtTooltip {
                                    anchorTo: delegateBody
                                    direction: topDirection
                                    showCondition: mouseAreaDelegate.containsMouse
                                    context: qsTr("You will need to scan all the parts. This one is still missing.")
                                }

                                VorevOvov {
                                    anchors.centerIn: parent
                                    pixelSize: 20
                                    color: Colors.white
                                    text: String(del.partNumber)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: cameraComponent

        Item {
            id: cameraArea

            readonly property alias filter: cameraFilter

            width: leva.width
            height: leva.height

            Connections {
                target: root
                function on_blink() { blink.restart() }
            }

            SequentialAnimation {
                id: blink
                PropertyAnimation {
                    target: cameraContainer
                    property: "border.color"
                    to: Colors.green
                    duration: 200
                    easing.type: Easing.OutCubic
                }
                PropertyAnimation {
                    target: cameraContainer
                    property: "border.color"
                    to: Colors.transparent
                    duration: 200
                    easing.type: Easing.InCubic
                }
            }

            CameraSelector {
                id: selectCamera
                objectName: "selectCamera"
                width: parent.width
                isMobile: false
                preferredWidth: cameraOutput.width
                cameraFilter: cameraFilter
                visible: root.cameraExists
                height: visible ? 33 : 0
                onCameraChanged: function(device, videoFormat) {
                    if (!device || !videoFormat)
                        return
                    camera1.stop()
                    camera1.cameraDevice = device
                    camera1.cameraFormat = videoFormat
                    captureSession.camera = null
                    cameraOutput.enabled = false
                    cameraFilter.enabled = false
                    if (!page4.visible)
                        return
                    cameraOutput.enabled = true
                    cameraFilter.enabled = true
                    captureSession.camera = camera1
                    camera1.start()
                }
            }

            Rectangle {
                id: cameraContainer
                anchors.top: selectCamera.bottom
                anchors.topMargin: 10
                anchors.bottom: parent.bottom
                width: parent.width
                color: Colors.transparent
                // A line wide enough to show the flash.
                border.width: 2
                border.color: Colors.transparent
                clip: true

                Component.onCompleted: {
                    root.cameraExists = Qt.binding(function() { return selectCamera.camExists })
                    cameraOutput.enabled = true
                    cameraFilter.enabled = true
                    captureSession.camera = camera1
                    camera1.start()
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
                    objectName: "cameraFilter"
                    processor: backupProcessor
                }

                // Without a camera the no-camera frame shows instead of a picture.
                Item {
                    anchors.fill: parent
                    anchors.margins: 5
                    visible: root.cameraExists

                    KtQuickVideoOutput {
                        id: cameraOutput
                        objectName: "cameraOutput"
                        width: page4.width * 2 / 3
                        height: parent.height
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -contentRect.y
                        Component.onCompleted: cameraFilter.selectVideoSink(videoSink)
                        onContentRectChanged: {
                            root._camHeight = contentRect.height
                            root._camWidth = contentRect.width
                        }
                    }
                }
            }
        }
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.bottomMargin: 20
        width: childrenRect.width
        height: 0

        PopupStandardButton {
            id: toFile
            objectName: "toFile"
            property bool noData: !pref.enabled && !tokens.enabled && !nets.enabled && !shCurs.enabled && !wallets.enabled
            visible: root.page === 2
            z: 4
            btnText: qsTr("Continue")
            iconText: ""
            btnDisabled: !pref.checked && !tokens.checked && !nets.checked && !shCurs.checked && !wallets.checked
            disabledTooltip: noData ? qsTr("No suitable data detected") : qsTr("Select at leat one setting type to import")
            onClicked: root.continueImport()
        }

        PopupStandardButton {
            id: loadImage
            objectName: "loadImage"
            visible: root.page === 4
            z: 2
            btnText: qsTr("Load from image")
            iconText: ""
            onClicked: fileDialogOpenImage.open()
        }

        PopupStandardButton {
            id: cancelButton
            objectName: "cancelButton"
            visible: root.page === 2 || root.page === 4
            z: 0
            btnText: qsTr("Cancel")
            iconText: ""
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            underlapTarget: loadImage.visible ? loadImage : toFile
            onClicked: root.page = 0
        }

        KtQuickFileDialog {
            id: fileDialogOpenFile
            objectName: "fileDialogOpenFile"
            fileMode: KtQuickFileDialog.OpenFile
            title: qsTr("Please choose a file")
            defaultSuffix: "kettaraSettings"
            nameFilters: [qsTr("Kettara Settings (*.kettaraSettings)")]
            onAccepted: root.fileChosen(fileDialogOpenFile.selectedFile)
        }

        KtQuickFileDialog {
            id: fileDialogOpenImage
            objectName: "fileDialogOpenImage"
            fileMode: KtQuickFileDialog.OpenFile
            title: qsTr("Please choose a file containing QR Codes")
            currentFolder: KtApplication.picturesFolder()
            nameFilters: [qsTr("Image files (*.jpg *.png *.gif *.bmp *.jpeg)"), qsTr("All files (*)")]
            onAccepted: root.importImages([fileDialogOpenImage.selectedFile])
        }

        Connections {
            target: KtApplication
            function onDeviceDataImported(err) {
                if (err === KtInfo.EC_NO_ERROR) {
                    root._importing = false
                    root.page = 3
                    AppSettings.loadSettings()
                    // The loading keeps the language in use; an imported one is applied from the store.
                    AppSettings.reloadLanguage()
                    return
                }
                Globals.popupAlert({
                    "inverted": false,
                    "closable": true,
                    "titleText": qsTr("ERROR"),
                    "bodyText": qsTr("Error importing settings data. (File %1)").arg(Globals.toHex(err)),
                    "anyCallback": function() { root.page = 0 }
                })
            }
        }
    }
}
