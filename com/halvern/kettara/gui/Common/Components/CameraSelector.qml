import QtQuick
import com.halvern.kettara

// The camera chooser above the picture of every QR reader: the system's cameras in a combo box,
// followed as they are plugged in and removed, and for the chosen one the capture format nearest to
// preferredWidth (the host's filter chooses). It runs no camera itself: cameraChanged(device,
// videoFormat) tells the host which camera and format to run, and (null, null) when none is left.
// The camera list is read through devices (the system's by default), which a test replaces with a
// list of its own ({ videoInputs, defaultVideoInput } and the signal videoInputsChanged).
Row {
    id: cameraSelectorMain

    property real preferredWidth: Globals.mainWindow ? Globals.mainWindow.width : 0
    property bool isMobile: true
    property bool camExists: false
    property var cameraFilter
    property alias camIndex: cammeraList.currentIndex
    readonly property alias camCount: cammeraList.count
    property var devices: mediaDevices

    signal cameraChanged(var device, var videoFormat)

    width: parent ? parent.width : 0
    height: 33
    spacing: 10
    visible: false

    function _inputs() {
        return cameraSelectorMain.devices ? cameraSelectorMain.devices.videoInputs : undefined
    }

    function selectFormat(inputDevice) {
        if (!cameraSelectorMain.cameraFilter || !inputDevice)
            return null
        return cameraSelectorMain.cameraFilter.optimalFormat(inputDevice, cameraSelectorMain.preferredWidth)
    }

    function _report(device) {
        cameraSelectorMain.cameraChanged(device, cameraSelectorMain.selectFormat(device))
    }

    function refreshCamList() {
        camList.clear()
        var inputs = cameraSelectorMain._inputs()
        for (var i = 0; inputs && i < inputs.length; ++i)
            camList.append({ "name": String(inputs[i].description) })
        cameraSelectorMain.camExists = camList.count > 0
    }

    function _listChanged() {
        var previous = cammeraList.hint
        cameraSelectorMain.refreshCamList()
        cammeraList.updateModel()
        var inputs = cameraSelectorMain._inputs()
        if (!inputs)
            return
        for (var i = 0; i < inputs.length; ++i) {
            if (String(inputs[i].description) === previous) {
                cammeraList.currentIndex = i
                cameraSelectorMain._report(inputs[i])
                return
            }
        }
        if (inputs.length > 0) {
            cammeraList.currentIndex = 0
            cameraSelectorMain._report(inputs[0])
            return
        }
        cammeraList.currentIndex = -1
        cameraSelectorMain.cameraChanged(null, null)
    }

    // Another list handed over counts as a change of the list.
    onDevicesChanged: {
        if (cammeraList.inputModel)
            cameraSelectorMain._listChanged()
    }

    KtQuickMediaDevices { id: mediaDevices }

    Connections {
        target: cameraSelectorMain.devices
        function onVideoInputsChanged() { cameraSelectorMain._listChanged() }
    }

    ListModel { id: camList }

    VorevOvov {
        id: selectTokenNameItem
        text: qsTr("Select camera") + ":"
        color: Colors.scrollBar
        pixelSize: 16
        textFormat: Text.RichText
        anchors.verticalCenter: parent.verticalCenter
    }

    KtComboBoxNew {
        id: cammeraList
        objectName: "CAMMERA"
        setting: "currentCammera"
        width: cameraSelectorMain.width - selectTokenNameItem.width - 10
        height: 33
        showString: "name"
        useExistingModel: false
        showStickyElement: false
        searchEnabled: false
        hint: cameraSelectorMain.devices && cameraSelectorMain.devices.defaultVideoInput
              ? String(cameraSelectorMain.devices.defaultVideoInput.description) : ""

        Component.onCompleted: {
            cameraSelectorMain.refreshCamList()
            cammeraList.inputModel = camList
            cammeraList.updateModel()
            var fallback = cameraSelectorMain.devices ? cameraSelectorMain.devices.defaultVideoInput : null
            cammeraList.hint = fallback ? String(fallback.description) : ""
            cammeraList.currentIndex = -1
            cameraSelectorMain._report(fallback)
        }

        onCurrentIndexChanged: {
            var inputs = cameraSelectorMain._inputs()
            if (!inputs || cammeraList.currentIndex === -1)
                return
            if (cammeraList.currentIndex < inputs.length)
                cameraSelectorMain._report(inputs[cammeraList.currentIndex])
            else
                cammeraList.currentIndex = 0
        }

        onSettingApplied: function(setting, value, idx) {
            var inputs = cameraSelectorMain._inputs()
            if (!inputs || idx < 0 || idx >= inputs.length)
                return
            cameraSelectorMain._report(inputs[idx])
            cammeraList.hint = String(inputs[idx].description)
        }
    }
}
