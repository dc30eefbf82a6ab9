import QtQuick
import com.halvern.kettara

// A form input in one column: the prompt (with an auxiliary text such as a ticker in parentheses), a
// 40-high input with an optional switch and its label inside its right end, and the red "Error: ..."
// line while the input is in error. Its height follows what it shows, and is 0 while it is hidden.
// placeholder, hint and textOnActivate are one and the same hint. A password never goes to the
// clipboard.
Column {
    id: root

    property alias placeholder: inputField.placeholder
    property alias hint: inputField.placeholder
    property alias inputPrompt: desc.text
    property alias value: inputField.value
    property bool showLupeIcon: true
    property bool pass: false
    property bool err: false
    property alias placeholderTextColor: inputField.placeholderTextColor
    property alias validator: inputField.validator
    property alias maximumLength: inputField.maximumLength
    property alias maxLength: inputField.maximumLength
    property bool badInput: false
    property string badInputString: ""
    property string errMessage: ""
    property real textSize: 15 * Globals.pixelScaleFactor
    property alias fgColorInput: desc.color
    property var next: null
    property bool readOnly: false
    property alias disabledToolTip: inputField.disabledToolTip
    property alias isRealySearch: inputField.isRealySearch
    property var parentItemsForCalculation
    property int pointSize: 0
    property bool hasFocus: false
    property alias textOnActivate: inputField.placeholder
    property string auxillaryString: ""
    property bool checkboxActive: false
    property string checkboxLabel: ""
    property alias checkboxValue: control.checked
    property bool defaultCheckboxValue: false
    property alias password: inputField.pass
    property alias showWarning: inputField.showWarning
    property alias warningToolTip: inputField.warningToolTip
    property alias showPasteIcon: inputField.showPasteIcon
    property alias showCopyIcon: inputField.showCopyIcon

    signal enteredText(string query)
    signal badInputShown(string err)
    signal badInputHidden()
    signal enterDownPressed()
    signal escapeDownPressed()
    signal checkBoxChanged(bool what)
    signal warningSignShown()

    function copyToClipboard() {
        if (!inputField.pass)
            KtApplication.clipboard = inputField.value
    }

    function changeValueTo(w) {
        hideBadInput()
        root.err = false
        root.value = w
    }

    function getValue() {
        return inputField.value
    }

    function getLength() {
        return inputField.length()
    }

    function forceFocus() {
        inputField.forceFocus()
    }

    function showBadInput(badInputString) {
        root.err = true
        root.badInput = true
        inputField.showBadInput(badInputString)
        errorField.text = qsTr("Error: %1").arg(badInputString)
    }

    function hideBadInput() {
        root.err = false
        root.badInput = false
        errorField.text = ""
        inputField.hideBadInput()
    }

    function isInputBad() {
        return root.badInput
    }

    spacing: 1
    // The column's own height while shown (a binding that yields undefined would reset the height
    // once and then be dropped), 0 while hidden.
    height: visible ? implicitHeight : 0

    Component.onCompleted: hideBadInput()

    Row {
        objectName: "promptLine"
        spacing: 5
        width: root.width

        VorevOvov {
            id: desc
            objectName: "desc"
            text: ""
            color: Colors.network
            pixelSize: 14
            leftPadding: inputField.radius
        }

        VorevOvov {
            id: as
            objectName: "as"
            text: "(" + root.auxillaryString + ")"
            color: Colors.network
            pixelSize: 14
            visible: root.auxillaryString !== ""
        }
    }

    Item {
        id: holder
        objectName: "holder"
        width: root.width
        height: 1.2 * childrenRect.height

        KtSearch {
            id: inputField
            objectName: "inputField"
            width: holder.width
            height: 40
            showLupeIcon: false
            showX: false
            enabled: !root.readOnly
            focus: root.hasFocus
            onSearchQuery: function (query) {
                if (root.isRealySearch)
                    root.enteredText(query)
            }
            onEnterDown: root.enterDownPressed()
            onEscDown: root.escapeDownPressed()
            onExlemationMarkClicked: root.warningSignShown()
        }

        CustomCheckbox {
            id: control
            objectName: "control"
            visible: root.checkboxActive
            checked: root.defaultCheckboxValue
            padding: 0
            labelSize: 0
            borderColor: Colors.searchBarBorder
            labelColor: Colors.amount
            anchors.verticalCenter: inputField.verticalCenter
            anchors.right: chkBoxLabel.left
            anchors.rightMargin: 5
            onCheckedChanged: root.checkBoxChanged(checked)
        }

        VorevOvov {
            id: chkBoxLabel
            objectName: "chkBoxLabel"
            text: root.checkboxLabel
            pixelSize: 14
            color: Colors.network
            visible: root.checkboxActive
            anchors.right: parent.right
            anchors.rightMargin: inputField.radius + 5
            anchors.verticalCenter: inputField.verticalCenter

            MakeClickable {
                objectName: "chkBoxLabelMouse"
                onClicked: control.checked = !control.checked
            }
        }
    }

    VorevOvov {
        id: errorField
        objectName: "errorField"
        color: Colors.red
        visible: root.err
        pixelSize: 14
        leftPadding: inputField.radius
        width: root.width - 2 * inputField.radius
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: ""
    }
}
