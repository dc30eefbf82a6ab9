import QtQuick
import QtTest
import com.halvern.kettara

// The camera selector over a stand-in camera list (cameras plugged in and removed by assigning the
// list) and a filter that answers each format request with the camera and width it was asked for;
// and once over the system's own list, which on Xvfb holds no camera, with the real QR filter.
// Screenshots of the selector with the list open in both themes.
TestCase {
    id: testCase
    name: "CameraSelector"
    when: windowShown
    width: 700
    height: 300
    visible: true

    property var reports: []

    function camera(description, id) { return { "description": description, "id": id } }
    readonly property var camA: camera("Front camera", "a")
    readonly property var camB: camera("USB webcam", "b")
    readonly property var camC: camera("Document camera", "c")

    QtObject {
        id: standIn
        property var videoInputs: []
        property var defaultVideoInput: null
    }

    QtObject {
        id: formatChooser
        function optimalFormat(device, width) { return { "camera": device.id, "width": width } }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        color: Colors.bg
    }

    Component {
        id: selectorComponent
        CameraSelector {
            x: 20
            y: 20
            width: 600
            visible: true
            preferredWidth: 1000
            onCameraChanged: function(device, videoFormat) {
                testCase.reports = testCase.reports.concat([{
                    "camera": device ? device.id : null,
                    "format": videoFormat ? videoFormat.camera + "@" + videoFormat.width : null
                }])
            }
        }
    }

    KtQRCodeFilter { id: realFilter }

    function makeSelector(inputs, defaultInput) {
        standIn.videoInputs = inputs
        standIn.defaultVideoInput = defaultInput
        testCase.reports = []
        return createTemporaryObject(selectorComponent, frame, { "devices": standIn, "cameraFilter": formatChooser })
    }
    function combo(s) { return findChild(s, "CAMMERA") }
    function lastReport() { return reports.length ? reports[reports.length - 1] : undefined }
    // The user picks row in the open list (the combo box sets its index, then reports the choice).
    function choose(s, row) {
        combo(s).currentIndex = row
        combo(s).activated(row)
    }
    function plug(inputs) {
        testCase.reports = []
        standIn.videoInputs = inputs
    }

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function test_1_startsOnTheDefaultCamera() {
        var s = makeSelector([camA, camB], camB)
        verify(s.camExists)
        compare(s.camCount, 2)
        compare(s.camIndex, -1)
        compare(combo(s).hint, "USB webcam")
        compare(reports, [{ "camera": "b", "format": "b@1000" }])
        compare(findChild(s, "CAMMERA").setting, "currentCammera")
    }

    function test_2_choiceKeptWhenAThirdIsPlugged() {
        var s = makeSelector([camA, camB], camA)
        choose(s, 1)
        compare(lastReport(), { "camera": "b", "format": "b@1000" })
        compare(combo(s).hint, "USB webcam")
        plug([camC, camA, camB])
        compare(s.camIndex, 2)
        compare(s.camCount, 3)
        verify(reports.length >= 1)
        compare(lastReport(), { "camera": "b", "format": "b@1000" })
        // A new preferred width reaches the next report.
        s.preferredWidth = 2000
        plug([camC, camA, camB])
        compare(lastReport(), { "camera": "b", "format": "b@2000" })
    }

    function test_3_unpluggedFallsBackAndReturns() {
        var s = makeSelector([camA, camB, camC], camA)
        choose(s, 1)
        plug([camA, camC])
        compare(s.camIndex, 0)
        compare(lastReport(), { "camera": "a", "format": "a@1000" })
        plug([camC, camA, camB])
        compare(s.camIndex, 2)
        compare(lastReport(), { "camera": "b", "format": "b@1000" })
    }

    function test_4_lastUnplugged() {
        var s = makeSelector([camA], camA)
        verify(s.camExists)
        plug([])
        verify(!s.camExists)
        compare(s.camCount, 0)
        compare(s.camIndex, -1)
        compare(lastReport(), { "camera": null, "format": null })
        // The camera back: it is chosen again.
        plug([camA])
        verify(s.camExists)
        compare(lastReport(), { "camera": "a", "format": "a@1000" })
    }

    function test_5_equalDescriptionsPickTheFirst() {
        var twinA = camera("Integrated camera", "t1")
        var twinB = camera("Integrated camera", "t2")
        var s = makeSelector([twinA, twinB], twinA)
        choose(s, 1)
        compare(lastReport(), { "camera": "t2", "format": "t2@1000" })
        plug([camC, twinA, twinB])
        compare(s.camIndex, 1)
        compare(lastReport(), { "camera": "t1", "format": "t1@1000" })
    }

    // An index beyond the list goes back to the first camera.
    function test_6_indexBeyondTheList() {
        var s = makeSelector([camA, camB], camA)
        testCase.reports = []
        s.camIndex = 5
        compare(s.camIndex, 0)
        compare(lastReport(), { "camera": "a", "format": "a@1000" })
    }

    // The system's own list on a machine without a camera, with the real filter: no camera, and
    // the start reports the empty default camera with an empty format.
    function test_7_systemListWithoutCamera() {
        testCase.reports = []
        var s = createTemporaryObject(selectorComponent, frame, { "cameraFilter": realFilter })
        verify(s.devices !== null && s.devices !== undefined)
        verify(!s.camExists)
        compare(s.camCount, 0)
        compare(reports.length, 1)
    }

    function test_8_pictures() {
        var s = makeSelector([camA, camB, camC], camA)
        var theme = KtThemes.selectedKey()
        var keys = ["dark", "light"]
        for (var i = 0; i < keys.length; ++i) {
            KtThemes.selectKey(keys[i])
            verify(quickFrames.next(testCase))
            grabImage(testCase).save(ktTest.screenshotPath("camera-selector-" + keys[i]))
            combo(s).popup.open()
            tryVerify(function() { return combo(s).popup.opened }, 5000)
            tryVerify(function() { return combo(s).popup.contentItem.count === 3 }, 5000)
            verify(quickFrames.next(testCase))
            grabImage(testCase).save(ktTest.screenshotPath("camera-selector-open-" + keys[i]))
            combo(s).popup.close()
            tryVerify(function() { return !combo(s).popup.visible }, 5000)
        }
        KtThemes.selectKey(theme)
    }
}
