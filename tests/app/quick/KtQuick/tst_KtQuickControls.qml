import QtQuick
import QtTest
import com.halvern.kettara

// The module's control roots: every KtQuick name creates its Qt type, the three changed defaults
// hold until a declaration overrides them, and the dialog bases stay out of reach.
TestCase {
    id: testCase
    name: "KtQuickControls"
    when: windowShown
    width: 300
    height: 200

    Component { id: toolTip; KtQuickToolTip {} }
    Component { id: popup; KtQuickPopup {} }
    Component { id: paddedPopup; KtQuickPopup { padding: 0 } }
    Component { id: slider; KtQuickSlider {} }
    Component { id: paddedSlider; KtQuickSlider { padding: 0 } }
    Component { id: parentedToolTip; Item { property alias tip: tip; x: 30; y: 40; KtQuickToolTip { id: tip } } }

    function test_everyTypeIsCreated_data() {
        return [
            { tag: "KtQuickToolTip", source: "KtQuickToolTip {}", base: "QQuickToolTip" },
            { tag: "KtQuickPopup", source: "KtQuickPopup {}", base: "QQuickPopup" },
            { tag: "KtQuickSlider", source: "KtQuickSlider {}", base: "QQuickSlider" },
            { tag: "KtQuickTextInput", source: "KtQuickTextInput {}", base: "QQuickTextInput" },
            { tag: "KtQuickComboBox", source: "KtQuickComboBox {}", base: "QQuickComboBox" },
            { tag: "KtQuickTextField", source: "KtQuickTextField {}", base: "QQuickTextField" },
            { tag: "KtQuickPlaceholderText", source: "KtQuickPlaceholderText {}", base: "QQuickPlaceholderText" },
            { tag: "KtQuickScrollBar", source: "KtQuickScrollBar {}", base: "QQuickScrollBar" },
            { tag: "KtQuickScrollView", source: "KtQuickScrollView {}", base: "QQuickScrollView" },
            { tag: "KtQuickSwipeView", source: "KtQuickSwipeView {}", base: "QQuickSwipeView" },
            { tag: "KtQuickFileDialog", source: "KtQuickFileDialog {}", base: "QQuickFileDialog" },
            { tag: "KtQuickFolderDialog", source: "KtQuickFolderDialog {}", base: "QQuickFolderDialog" },
            { tag: "KtQuickSwitch", source: "KtQuickSwitch {}", base: "QQuickSwitch" },
            { tag: "KtQuickCamera", source: "KtQuickCamera {}", base: "QCamera" },
            { tag: "KtQuickCaptureSession", source: "KtQuickCaptureSession {}", base: "QMediaCaptureSession" },
            { tag: "KtQuickMediaDevices", source: "KtQuickMediaDevices {}", base: "QMediaDevices" },
            { tag: "KtQuickVideoSink", source: "KtQuickVideoSink {}", base: "QVideoSink" },
            { tag: "KtQuickVideoOutput", source: "KtQuickVideoOutput {}", base: "QQuickVideoOutput" },
            { tag: "KtQuickBusyIndicator", source: "KtQuickBusyIndicator {}", base: "KtQuickBusyIndicator" },
        ]
    }

    function test_everyTypeIsCreated(data) {
        let object = Qt.createQmlObject("import com.halvern.kettara; " + data.source, testCase)
        verify(object !== null)
        // The class name leads the object's text: "QQuickSlider(0x...)" or "KtQuickSlider(0x...)".
        let text = object.toString()
        verify(text.startsWith(data.tag) || text.startsWith(data.base), text)
        object.destroy()
    }

    function test_toolTipClosePolicy() {
        let tip = createTemporaryObject(toolTip, testCase)
        compare(tip.closePolicy, 26)
        // CloseOnEscape, CloseOnReleaseOutsideParent and CloseOnPressOutsideParent.
        compare(tip.closePolicy, 16 | 8 | 2)
    }

    function test_paddingDefaults() {
        compare(createTemporaryObject(popup, testCase).padding, 12)
        compare(createTemporaryObject(slider, testCase).padding, 6)
        let p = createTemporaryObject(popup, testCase)
        compare(p.leftPadding, 12)
        compare(p.bottomPadding, 12)
    }

    function test_declaredPaddingWins() {
        compare(createTemporaryObject(paddedPopup, testCase).padding, 0)
        compare(createTemporaryObject(paddedSlider, testCase).padding, 0)
    }

    function test_fileDialogOptions() {
        compare(KtQuickFileDialog.ShowDirsOnly, 1)
        compare(KtQuickFileDialog.DontResolveSymlinks, 2)
        compare(KtQuickFileDialog.DontConfirmOverwrite, 4)
        compare(KtQuickFileDialog.DontUseNativeDialog, 8)
        compare(KtQuickFileDialog.ReadOnly, 16)
        compare(KtQuickFileDialog.HideNameFilterDetails, 32)
        compare(KtQuickFileDialog.DontUseCustomDirectoryIcons, 64)
    }

    function test_dialogBasesAreNotCreatable_data() {
        return [
            { tag: "QQuickFileDialog", reason: "Use KtQuickFileDialog instead" },
            { tag: "QQuickAbstractDialog", reason: "Use KtQuickFileDialog instead" },
            { tag: "QQuickFolderDialog", reason: "Use KtQuickFolderDialog instead" },
        ]
    }

    function test_dialogBasesAreNotCreatable(data) {
        let message = ""
        try {
            Qt.createQmlObject("import com.halvern.kettara; " + data.tag + " {}", testCase)
        } catch (e) {
            message = e.qmlErrors.map(function (error) { return error.message }).join("\n")
        }
        verify(message.indexOf(data.reason) >= 0, message)
    }

    function test_cameraValueTypes() {
        // Known as value types: properties can have them, an object of them cannot be made.
        let holder = Qt.createQmlObject("import QtQml; import com.halvern.kettara; QtObject { "
                                        + "property ktQuickCameraDevice device; property ktQuickCameraFormat format }",
                                        testCase)
        verify(holder !== null)
        compare(holder.device.description, "")
        holder.destroy()
        let message = ""
        try {
            Qt.createQmlObject("import com.halvern.kettara; ktQuickCameraDevice {}", testCase)
        } catch (e) {
            message = e.qmlErrors.map(function (error) { return error.message }).join("\n")
        }
        verify(message.length > 0)
        verify(message.indexOf("is not a type") < 0, message)
    }

    function test_mapToItemWithoutParentItem() {
        let tip = createTemporaryObject(toolTip, null)
        compare(tip.mapToItem(testCase, 7, 9), Qt.point(7, 9))
        compare(tip.mapToItem(null, Qt.point(-3, 4.5)), Qt.point(-3, 4.5))
    }

    function test_mapToItemFromParentItem() {
        let holder = createTemporaryObject(parentedToolTip, testCase)
        // The holder's point (5, 6) is at (35, 46) in the test case and in the scene.
        compare(holder.tip.mapToItem(testCase, 5, 6), Qt.point(35, 46))
        compare(holder.tip.mapToItem(holder, Qt.point(5, 6)), Qt.point(5, 6))
    }
}
