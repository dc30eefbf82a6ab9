import QtQuick
import com.halvern.kettara

// The WalletConnect dialog (popup id "walletConnect"), for now its link field: query.url, when set,
// goes into the field and is then cleared in the query; the query's other keys stay as they came.
KtPopup {
    id: popup

    readonly property alias linkText: linkField.value
    // The link of the request, put into the field once it shows (the field empties itself then).
    property string _requestedLink: ""

    function beforeShow() {
        if (popup.query && popup.query.url !== undefined && popup.query.url !== "") {
            popup._requestedLink = String(popup.query.url)
            popup.query.url = ""
        }
        return true
    }

    onVisibleChanged: {
        if (!visible || popup._requestedLink === "")
            return
        linkField.value = popup._requestedLink
        popup._requestedLink = ""
    }

    Component.onCompleted: Globals.popupAvailable("walletConnect", popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("WalletConnect")
        inverted: popup.inverted
    }

    KtSearch {
        id: linkField
        objectName: "linkField"
        placeholder: qsTr("WalletConnect link")
        anchors.top: title.bottom
        anchors.topMargin: 25
        width: parent.width / 1.2
        anchors.horizontalCenter: parent.horizontalCenter
        maxLength: 4096
        height: 33
        showLupeIcon: false
        textSize: 16
    }

    PopupFooter {
        popupRoot: popup
        anchors.top: linkField.bottom
        anchors.topMargin: 20

        PopupStandardButton {
            btnText: qsTr("Close")
            visible: !popup.noButtons
            onClicked: popup.actionCancel()
        }
    }
}
