import QtQuick
import com.halvern.kettara

// The current device's identifier, user data and wallets as QR codes for the mobile application
// (popup id "exportWalletsMobile", opened by Alt+F8 on the settings screen): every showing has the
// application produce the codes anew. Without a current device nothing is produced and the grid
// stays as it was.
KtPopup {
    id: root

    property alias numItems: vrstica.numItems
    property alias imagesModel: vrstica.imagesModel

    popupWidth: 1005

    Component.onCompleted: Globals.popupAvailable("exportWalletsMobile", root)

    function refreshImages() {
        vrstica.refreshImages()
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        titleText: qsTr("Export all wallets")
        inverted: root.inverted
        onVisibleChanged: {
            if (visible)
                KtApplication.generateMobileQR(KtInfo.MDDT_WalletData)
        }
    }

    MobileQrGrid {
        id: vrstica
        objectName: "vrstica"
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        anchors.leftMargin: 110
        anchors.right: parent.right
        anchors.rightMargin: 110
        labelText: function(index) { return qsTr("Part " + (index + 1) + "/" + vrstica.numItems) }
    }

    PopupFooter {
        id: formButtons
        popupRoot: root
        anchors.top: vrstica.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50

        StandardButton {
            id: okButton
            objectName: "okButton"
            btnText: qsTr("OK")
            overrideBGColor: Colors.menuMouseHover
            iconText: ""
            widthPadding: 80
            heightPadding: 12
            onClicked: root.actionConfirm()
        }
    }
}
