import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// A form row: the prompt (with the red bad-input message below it while the row is in error) in the
// left third, the input at the right. forceWidth gives the whole row to the input; reduceWidth leaves
// room at the right for a caller's own item, the input then ending 7 past the row.
// The bad-input functions set only the input's border; the input's own bad-input state stays as it is.
Item {
    id: root

    property string hint: ""
    property string inputPrompt: ""
    property alias maxLength: inputArea.maximumLength
    property alias value: inputArea.value
    property var next: null
    property color fgColorInput: Colors.white
    property alias placeholderTextColor: inputArea.placeholderTextColor
    property bool badInput: false
    property string badInputString: ""
    property string textOnActivate: inputArea.value
    property bool password: false
    property bool readOnly: false
    property bool touched: false
    property bool hasFocus: false
    property bool hCenterText: true
    property alias validator: inputArea.validator
    property bool forceWidth: false
    property alias disabledToolTip: inputArea.disabledToolTip
    property real reduceWidth: 0

    signal enterDown()
    signal badInputShown()
    signal badInputHidden()

    function isInputBad() {
        return root.badInput
    }

    function showBadInput(badInputDescription) {
        root.badInput = true
        inputArea.err = true
        root.badInputString = badInputDescription
    }

    function showTooltip(description) {
        root.badInputString = description
    }

    function hideTooltip() {
        root.badInputString = ""
    }

    function forceFocus() {
        inputArea.forceFocus()
    }

    function hideBadInput() {
        root.badInput = false
        inputArea.err = false
        root.badInputString = ""
    }

    height: 35

    Row {
        id: row
        height: root.height
        width: root.width - root.reduceWidth
        spacing: root.forceWidth ? 0 : 10

        ColumnLayout {
            id: stolpec
            objectName: "stolpec"
            height: row.height
            width: root.forceWidth ? 0
                                   : row.width / 3 - row.spacing / 2 + (root.reduceWidth > 0 ? root.reduceWidth + 7 : 0)
            spacing: 0

            VorevOvov {
                objectName: "prompt"
                pixelSize: 16
                color: Colors.white
                text: root.inputPrompt
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: root.badInput ? Text.AlignTop : Text.AlignVCenter
                Layout.alignment: root.badInput ? Qt.AlignTop : Qt.AlignVCenter
            }

            VorevOvov {
                objectName: "badInputLine"
                pixelSize: 13
                color: Colors.red
                text: root.badInputString
                horizontalAlignment: Text.AlignLeft
                visible: root.badInput
                Layout.alignment: Qt.AlignBottom
            }
        }

        KtSearch {
            id: inputArea
            objectName: "inputArea"
            width: root.forceWidth ? row.width - stolpec.width - row.spacing
                                   : row.width * 2 / 3 - row.spacing / 2 - root.reduceWidth
            height: 33
            showLupeIcon: false
            errMessage: root.badInputString
            pass: root.password
            placeholder: root.hint
            enabled: !root.readOnly
            onEnterDown: root.enterDown()
        }
    }
}
