import QtQuick
import com.halvern.kettara

// The import choice (popup id "importChoice"): a raw import of the private key (not secure, answer 0)
// or a transfer to a new key made on the device (secure, answer 1), side by side, and Cancel.
KtPopup {
    id: popup

    popupWidth: 800

    Component.onCompleted: Globals.popupAvailable("importChoice", popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Import")
        inverted: popup.inverted
        seperator: false
    }

    Grid {
        id: multipleChoice
        columns: 2
        width: 740
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 25
        columnSpacing: 50
        rowSpacing: 10
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        SecurityIndicator {
            id: leftTitle
            text: qsTr("Raw import")
            secure: false
        }
        SecurityIndicator {
            id: rightTitle
            text: qsTr("Transfer import")
            secure: true
        }
        VorevOvov {
            id: leftBody
            text: qsTr("An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.")
            color: Colors.white
            horizontalAlignment: Text.AlignHCenter
            pixelSize: 12
            wrapMode: Text.WordWrap
            width: (multipleChoice.width - multipleChoice.columnSpacing) / 2
        }
        VorevOvov {
            id: rightBody
            text: qsTr("The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. ")
            color: Colors.white
            horizontalAlignment: Text.AlignHCenter
            pixelSize: 12
            wrapMode: Text.WordWrap
            width: (multipleChoice.width - multipleChoice.columnSpacing) / 2
        }
        KtButtonMultipleChoiceWindow {
            btnText: qsTr("IMPORT")
            onClicked: popup.actionConfirm(0)
        }
        KtButtonMultipleChoiceWindow {
            btnText: qsTr("TRANSFER")
            onClicked: popup.actionConfirm(1)
        }
    }

    Rectangle {
        id: seperator
        width: 1
        height: multipleChoice.height
        anchors.centerIn: multipleChoice
        color: Colors.popupSeperatorColor
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: multipleChoice.bottom
        anchors.topMargin: 20

        PopupStandardButton {
            id: cancelButton
            iconText: ""
            btnText: qsTr("Cancel")
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            onClicked: popup.actionCancel()
        }
    }
}
