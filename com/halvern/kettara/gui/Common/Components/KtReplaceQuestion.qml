import QtQuick
import QtQuick.Controls

// The question a save dialog drawn by Qt (KtQuickFileDialog) asks over itself before it saves over
// a file that exists: "<file> already exists. Replace it?", with Replace and Cancel, drawn with the
// same controls and palette as that dialog. The default button is the one the keyboard is at, and
// it shows highlighted: Cancel as the question opens; Tab and the arrow keys move to the other one,
// Enter or Return presses it, Escape is Cancel. answered(replace) comes once for each question.
Dialog {
    id: question
    objectName: "replaceQuestion"

    // The file as the question names it.
    property string file: ""

    signal answered(bool replace)

    function ask(shown) {
        question.file = shown
        question.open()
    }

    // A button that is the default while it has the keyboard: drawn dark, its words light, as the
    // controls draw a highlighted button, only darker, so that they read well.
    component Choice: Button {
        highlighted: activeFocus
        palette.dark: Qt.darker(question.palette.dark, 2.2)
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }

    anchors.centerIn: parent
    width: Math.min(Math.max(implicitWidth, 360), 520)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    topPadding: 24

    // As the dialog's own footer, where its buttons are.
    background: Rectangle {
        color: question.palette.light
        border.color: question.palette.dark
    }

    contentItem: Label {
        objectName: "replaceQuestionText"
        text: qsTr("%1 already exists. Replace it?").arg(question.file)
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        palette.window: question.palette.light
        padding: 20
        topPadding: 0
        spacing: 12

        Choice {
            id: replace
            objectName: "replaceButton"
            text: qsTr("Replace")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            KeyNavigation.right: cancel
            KeyNavigation.left: cancel
        }
        Choice {
            id: cancel
            objectName: "keepButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            KeyNavigation.right: replace
            KeyNavigation.left: replace
        }
    }

    onOpened: cancel.forceActiveFocus(Qt.TabFocusReason)
    onAccepted: question.answered(true)
    onRejected: question.answered(false)
}
