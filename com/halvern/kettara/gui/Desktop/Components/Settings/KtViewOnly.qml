import QtQuick
import com.halvern.kettara

// The view-only device page: creates or updates the view-only copy of the unlocked device (file
// "deviceSnapShot", a password asked first and handed straight on, never kept here), or removes it.
// The creation's answer is handled by Globals, so leaving the page loses nothing; the removal's
// result is shown 500 ms later, after the device list has followed the removal, and device
// initialisation is held off until then.
Item {
    id: root

    anchors.fill: parent
    anchors.margins: 40

    // A page left while a removal's result waits shows it at once: device initialisation never
    // stays held off.
    Component.onDestruction: {
        if (remVOdevice.pending) {
            remVOdevice.pending = false
            deleteSnapshot.showResult(remVOdevice.err)
        }
    }

    VorevOvov {
        id: infoText
        objectName: "infoText"
        width: parent.width
        color: Colors.white
        textFormat: Text.RichText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        pixelSize: 14
        text: qsTr("Create, update or remove Kettara View only device.<br><br>This option will allow you to see all your crypto currency wallets without connecting the actual Kettara device (with limited functionality - see below).<br><br>This will only copy public wallet addresses. Private keys will remain safely on your Kettara device.")
              + " <a style=\"color: " + String(Colors.menuMouseHover) + "\" href=\"" + Globals.webHost + "/ktapplink/viewonly.html\">"
              + qsTr("Read more") + "</a>"
        onLinkActivated: function(link) { LinkOpener.open(link) }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: infoText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    KtScrollView {
        id: sv
        objectName: "sv"
        width: root.width
        clip: true
        anchors.top: infoText.bottom
        anchors.topMargin: 40
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 25
        contentHeight: featureList.height
        contentWidth: featureList.height > sv.height ? root.width - 20 : root.width

        Column {
            id: featureList
            objectName: "featureList"
            width: sv.contentWidth
            spacing: 9

            VorevOvov {
                width: parent.width
                font.bold: true
                color: Colors.white
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTr("View only mode features:")
            }

            Repeater {
                model: [
                    { "label": qsTr("Portfolio"), "status": qsTr("Available"), "icon": "yes", "colour": Colors.green },
                    { "label": qsTr("Send"), "status": qsTr("Unavailable"), "icon": "no", "colour": Colors.red },
                    { "label": qsTr("Receive"), "status": qsTr("Available"), "icon": "yes", "colour": Colors.green },
                    { "label": qsTr("Buy"), "status": qsTr("Available"), "icon": "yes", "colour": Colors.green },
                    { "label": qsTr("Exchange"), "status": qsTr("Unavailable"), "icon": "no", "colour": Colors.red },
                    { "label": qsTr("My NFTs"), "status": qsTr("View only"), "icon": "yes", "colour": Colors.yellow },
                    { "label": qsTr("Add wallet"), "status": qsTr("Unavailable"), "icon": "no", "colour": Colors.red },
                    { "label": qsTr("WalletConnect"), "status": qsTr("Unavailable"), "icon": "no", "colour": Colors.red }
                ]

                Column {
                    id: featureRow
                    required property var modelData
                    width: featureList.width
                    spacing: 9

                    Item {
                        width: parent.width
                        height: 33

                        VorevOvov {
                            anchors.verticalCenter: parent.verticalCenter
                            pixelSize: 16
                            color: Colors.amount
                            textFormat: Text.RichText
                            text: featureRow.modelData.label + ":"
                        }

                        VorevOvov {
                            objectName: "featureStatus"
                            anchors.right: featureIcon.left
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            pixelSize: 16
                            color: Colors.amount
                            text: featureRow.modelData.status
                        }

                        Image {
                            id: featureIcon
                            objectName: "featureIcon"
                            width: 22
                            height: 22
                            sourceSize.width: 22
                            sourceSize.height: 22
                            opacity: 0.8
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            source: "image://icons/" + featureRow.modelData.icon + "#" + String(featureRow.modelData.colour)
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Colors.graphLine
                    }
                }
            }
        }
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0
        anchors.left: parent.left
        height: crateSnapshot.height
        width: childrenRect.width

        PopupStandardButton {
            id: crateSnapshot
            objectName: "crateSnapshot"
            property bool exists: Globals.viewOnlyDeviceID !== -1
            z: 2
            busy: false
            visible: !Globals.isViewOnlyMode
            iconText: ""
            btnText: exists ? qsTr("Update View only device") : qsTr("Create View only device")
            onClicked: {
                Globals.popupGeneric("newGlobalPin", {
                    "closable": true,
                    "sequenced": false,
                    "query": { "oldPasswordEmpty": true, "deviceId": Globals.selectedDeviceID, "isForReadOnly": true },
                    "titleText": qsTr("New password"),
                    "bodyText": qsTr("Enter your new password for View only device. This password will be used to unlock your View only device."),
                    "confirmCallback": function(password, query) {
                        KtDevices.createViewOnly("deviceSnapShot", password)
                    }
                })
            }
        }

        PopupStandardButton {
            id: deleteSnapshot
            objectName: "deleteSnapshot"
            z: 1
            busy: false
            visible: Globals.viewOnlyDeviceID !== -1
            iconText: ""
            btnText: qsTr("Remove View only device")
            bgColor: Colors.red
            underlapTarget: crateSnapshot.visible ? crateSnapshot : null

            function showResult(err) {
                if (err !== KtInfo.EC_NO_ERROR) {
                    Globals.popupAlert({
                        "inverted": false,
                        "closable": true,
                        "titleText": qsTr("Error"),
                        "bodyText": qsTr("Error removing View only device. Error code: %1").arg(Number(err).toString(16))
                    })
                } else {
                    Globals.popupAlert({
                        "inverted": false,
                        "closable": true,
                        "titleText": qsTr("Device removed"),
                        "bodyText": qsTr("View only device was removed.")
                    })
                    Globals.viewOnlyDeviceID = -1
                }
                Globals.temporaryDisableDeviceInit = false
            }

            onClicked: {
                Globals.popupConfirm({
                    "titleText": qsTr("WARNING"),
                    "bodyText": qsTr("You are sure you want to remove View only device?"),
                    "timedConfirm": false,
                    "confirmCallback": function() {
                        Globals.temporaryDisableDeviceInit = true
                        remVOdevice.err = KtDevices.removeViewOnly(Globals.viewOnlyDeviceID)
                        remVOdevice.pending = true
                        remVOdevice.input()
                    }
                })
            }

            Debounce {
                id: remVOdevice
                objectName: "remVOdevice"
                property int err: KtInfo.EC_NO_ERROR
                property bool pending: false
                interval: 500
                onOutput: {
                    remVOdevice.pending = false
                    deleteSnapshot.showResult(remVOdevice.err)
                }
            }
        }
    }
}
