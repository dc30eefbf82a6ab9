import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// The three masked rows of a password change: the old password (optional, with the fingerprint
// button while a remembered password can be offered), the new password and its confirmation. Each
// field draws its red border while its own row's label shows a bad input. The rows only collect
// text; emptying them and checking them is the popup's.
GridLayout {
    id: root

    property bool oldRowVisible: true
    property bool bioPassAvailable: false
    property alias oldPrompt: label1a.inputPrompt
    property alias newPrompt: label1b.inputPrompt
    property alias confirmPrompt: label1c.inputPrompt
    readonly property alias passwordField: passwordField
    readonly property alias newPasswordField: newPasswordField
    readonly property alias passwordConfirmField: passwordConfirmField
    readonly property alias label1a: label1a
    readonly property alias label1b: label1b
    readonly property alias label1c: label1c

    signal fingerprintClicked()

    // Empties every field and every error mark.
    function clear() {
        passwordField.value = ""
        newPasswordField.value = ""
        passwordConfirmField.value = ""
        label1a.hideBadInput()
        label1b.hideBadInput()
        label1c.hideBadInput()
    }

    columns: 3
    rowSpacing: 15
    columnSpacing: 10
    anchors.leftMargin: 3

    KtInputLabel {
        id: label1a
        objectName: "label1a"
        visible: root.oldRowVisible
    }
    KtSearch {
        id: passwordField
        objectName: "passwordField"
        visible: root.oldRowVisible
        pass: true
        showLupeIcon: false
        err: label1a.badInput
        Layout.fillWidth: true
        Layout.preferredHeight: 33
    }
    Item {
        visible: root.oldRowVisible
        Layout.preferredWidth: 33
        Layout.preferredHeight: 33

        Rectangle {
            id: fingerprint
            objectName: "fingerprintButton"
            anchors.fill: parent
            visible: root.bioPassAvailable
            radius: 9
            color: Colors.menuMouseHover

            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                source: "image://icons/finger#" + "white"
            }

            MakeClickable {
                onClicked: root.fingerprintClicked()
            }
        }
    }

    KtInputLabel {
        id: label1b
        objectName: "label1b"
    }
    KtSearch {
        id: newPasswordField
        objectName: "newPasswordField"
        pass: true
        showLupeIcon: false
        err: label1b.badInput
        Layout.fillWidth: true
        Layout.preferredHeight: 33
    }
    Item {
        Layout.preferredWidth: 33
        Layout.preferredHeight: 33
    }

    KtInputLabel {
        id: label1c
        objectName: "label1c"
    }
    KtSearch {
        id: passwordConfirmField
        objectName: "passwordConfirmField"
        pass: true
        showLupeIcon: false
        err: label1c.badInput
        Layout.fillWidth: true
        Layout.preferredHeight: 33
    }
    Item {
        Layout.preferredWidth: 33
        Layout.preferredHeight: 33
    }
}
