import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// The prompt of a form field with its error line: the line shows, in red under the prompt moved to the
// top, while the input is marked bad. Hiding or showing the label clears the error.
ColumnLayout {
    id: root

    property string inputPrompt: ""
    property string badInputString: ""
    property bool badInput: false

    function isInputBad() {
        return badInput
    }

    function showBadInput(badInputDescription) {
        badInput = true
        badInputString = badInputDescription
    }

    function showTooltip(description) {
        badInputString = description
    }

    function hideTooltip() {
        badInputString = ""
    }

    function hideBadInput() {
        badInput = false
        badInputString = ""
    }

    function setText(what) {
        inputPrompt = what
    }

    onVisibleChanged: hideBadInput()

    VorevOvov {
        id: prompt
        pixelSize: 16
        color: Colors.white
        text: root.inputPrompt
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: root.badInput ? Text.AlignTop : Text.AlignVCenter
        Layout.alignment: root.badInput ? Qt.AlignTop : Qt.AlignVCenter
    }

    VorevOvov {
        id: errorLine
        pixelSize: 13
        color: Colors.red
        text: root.badInputString
        horizontalAlignment: Text.AlignLeft
        visible: root.badInput
        Layout.alignment: Qt.AlignBottom
    }
}
