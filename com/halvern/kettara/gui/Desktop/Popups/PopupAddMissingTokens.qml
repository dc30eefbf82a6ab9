import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The token definitions a search found (popup id "addMissingTokens"): query.tokenNames listed with a
// switch each, all on at every showing. "Add selected" adds the ticked entries that have a contract
// address as custom tokens of the currency model, in the order they were ticked (an entry turned off
// and on again comes last), and tells the outcome in an alert whose OK clears the model's list of
// found tokens. Token names come from the chains: they are shown as text, and escaped in the alert.
KtPopup {
    id: popup

    property var tokenModel: popup.query && popup.query.tokenNames ? popup.query.tokenNames : []
    property var selectedTokens: []
    property var toBeEnabled: []
    property bool isInit: false

    Component.onCompleted: Globals.popupAvailable("addMissingTokens", popup)

    // Run by Globals.popupGeneric after the show; a request that only queued is set up when the
    // frame shows it (beforeShow), with its own configuration.
    function popupInit() {
        if (popup.state === "Shown")
            popup._init()
    }

    function beforeShow() {
        popup._init()
        return true
    }

    function _init() {
        var all = []
        for (var i = 0; i < popup.tokenModel.length; ++i)
            all.push(i)
        popup.selectedTokens = all
        popup.toBeEnabled = []
        continueButton.btnDisabled = false
        popup.isInit = true
    }

    // A row's switch: on before the first showing, then as the selection has it.
    function _ticked(index) {
        return !popup.isInit || popup.selectedTokens.indexOf(index) >= 0
    }

    function _switched(index, on) {
        var selected = popup.selectedTokens.slice()
        var at = selected.indexOf(index)
        if (on) {
            continueButton.btnDisabled = false
            if (at < 0)
                selected.push(index)
        } else {
            if (at >= 0)
                selected.splice(at, 1)
            if (selected.length === 0)
                continueButton.btnDisabled = true
        }
        popup.selectedTokens = selected
    }

    function _outcomeText(result) {
        switch (result.err) {
        case KtInfo.EC_WRONG_DATA:
            return qsTr("There was an error adding custom token definitions. No definitions were added.")
        case KtInfo.EC_NO_ERROR:
            return qsTr("All selected custom token definitions were added.")
        case KtInfo.EC_RECORD_NOT_FOUND: {
            var added = []
            var names = result.added ? result.added : []
            for (var i = 0; i < names.length; ++i)
                added.push(Globals.filterHTMLUserInput(String(names[i])))
            var last = added.pop()
            var text = qsTr("Added custom token definitions for ") + added.join(", ")
            if (added.length > 0)
                text += qsTr(" and ")
            return text + (last === undefined ? "" : last) + "." + qsTr(" Other token definitions could not be added.")
        }
        default:
            return qsTr("Error while adding custom token definitions.")
        }
    }

    function addMissingTokens(tokenList) {
        var result = KtCurrencies.addMissingTokens(tokenList)
        var message = popup._outcomeText(result)
        popup.hide(function () {
            Globals.popupAlert({
                "titleText": qsTr("Custom token definitions"),
                "bodyText": message,
                "confirmCallback": function () { KtCurrencies.clearMissingTokens() }
            })
        }, true)
    }

    function addSelected() {
        if (popup.selectedTokens.length === 0) {
            popup.actionCancel()
            return
        }
        var list = []
        for (var i = 0; i < popup.selectedTokens.length; ++i) {
            var entry = popup.tokenModel[popup.selectedTokens[i]]
            if (entry && entry.address)
                list.push(entry)
        }
        popup.toBeEnabled = list
        popup.addMissingTokens(popup.toBeEnabled)
    }

    onFullyHidden: popup.isInit = false

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        maxWidth: Globals.mainWindow ? Globals.mainWindow.width * 0.8 : 560
        titleText: qsTr("Auto detected tokens")
        inverted: popup.inverted
    }

    Column {
        id: listTokensFound
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: popup.popupWidth * 0.8
        spacing: 20

        VorevOvov {
            id: warn
            width: parent.width
            pixelSize: 16
            color: Colors.white
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTr("The following supported custom token definitions were found:")
        }

        ListView {
            id: coinList
            objectName: "coinList"
            width: parent.width
            height: Math.min(contentHeight, 250)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: popup.tokenModel
            T.ScrollBar.vertical: KtScrollBar {}

            delegate: Item {
                id: tokenRow
                required property int index
                required property var modelData
                width: coinList.width
                height: 33

                CustomCheckbox {
                    id: cb
                    objectName: "cb"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 0
                    // The switch turns itself after telling of the click; it is set from the
                    // selection when the row is made and at each showing.
                    Component.onCompleted: cb.checked = popup._ticked(tokenRow.index)
                    onClickedCheckbox: popup._switched(tokenRow.index, !cb.checked)
                }

                Connections {
                    target: popup
                    function onIsInitChanged() { cb.checked = popup._ticked(tokenRow.index) }
                }

                VorevOvov {
                    id: tokenName
                    objectName: "tokenName"
                    anchors.left: cb.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: tokenRow.modelData && tokenRow.modelData.name !== undefined ? String(tokenRow.modelData.name) : ""

                    MakeClickable {
                        onClicked: cb.chgChecked()
                    }
                }
            }
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: listTokensFound.bottom

        Item {
            width: cancelButton.x + cancelButton.width
            height: continueButton.height

            PopupStandardButton {
                id: continueButton
                objectName: "continueButton"
                btnText: qsTr("Add selected")
                onClicked: popup.addSelected()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: -1
                btnText: qsTr("Cancel")
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                underlapTarget: continueButton
                onClicked: popup.actionCancel()
            }
        }
    }
}
