import QtQuick
import com.halvern.kettara

// The restore page: two square tiles side by side, a backup on the device's microSD card and a backup
// printed as QR codes; a click on a tile opens the popup that carries out that restore.
Item {
    id: root

    anchors.centerIn: parent

    Grid {
        id: multipleChoice
        columns: 2
        columnSpacing: 50
        rowSpacing: 10
        width: root.width - 2 * columnSpacing
        anchors.centerIn: parent
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Rectangle {
            id: leftButton
            objectName: "restoreSDTile"
            width: multipleChoice.width / 2 - multipleChoice.columnSpacing / 2
            height: width * Globals.pixelScaleFactor
            radius: 20
            color: ma.containsMouse ? Colors.portfolioItemHovered : Colors.sideMenuBG

            Column {
                spacing: 20
                width: leftButton.width - 40
                anchors.centerIn: parent

                Item {
                    width: 100
                    height: 100
                    anchors.horizontalCenter: parent.horizontalCenter

                    Image {
                        id: leftTitleMask
                        anchors.fill: parent
                        source: "qrc:/Common/Images/micro-sd.png"
                        fillMode: Image.Stretch
                    }
                    Rectangle {
                        id: leftTitleFill
                        anchors.fill: parent
                        color: Colors.white
                        visible: false
                    }
                    KtOpacityMask {
                        anchors.fill: parent
                        source: leftTitleFill
                        maskSource: leftTitleMask
                    }
                }

                SecurityIndicator {
                    text: qsTr("SD Card")
                    secure: true
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                VorevOvov {
                    color: Colors.white
                    horizontalAlignment: Text.AlignHCenter
                    pixelSize: 12
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    width: parent.width
                    padding: 10
                    text: qsTr("Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.")
                }

                VorevOvov {
                    color: Colors.red
                    horizontalAlignment: Text.AlignHCenter
                    pixelSize: 12
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    width: parent.width
                    padding: 10
                    text: qsTr("<b>WARNING:</b> All data on your Kettara will be erased!")
                }
            }

            MakeClickable {
                id: ma
                z: 500
                onClicked: Globals.popupGeneric("restoreSD", { "confirmCallback": function() {} })
            }
        }

        Item {
            id: spacer2
            width: 40
        }

        Rectangle {
            id: rightButton
            objectName: "restoreQRTile"
            width: leftButton.width
            height: leftButton.height
            radius: 20
            color: ma2.containsMouse ? Colors.portfolioItemHovered : Colors.sideMenuBG

            Column {
                spacing: 20
                width: rightButton.width - 40
                anchors.centerIn: parent

                Item {
                    width: 100
                    height: 100
                    anchors.horizontalCenter: parent.horizontalCenter

                    Image {
                        id: rightTitleMask
                        anchors.fill: parent
                        source: "qrc:/Common/Images/qrcode.png"
                        fillMode: Image.Stretch
                    }
                    Rectangle {
                        id: rightTitleFill
                        anchors.fill: parent
                        color: Colors.white
                        visible: false
                    }
                    KtOpacityMask {
                        anchors.fill: parent
                        source: rightTitleFill
                        maskSource: rightTitleMask
                    }
                }

                SecurityIndicator {
                    text: qsTr("PaperQR")
                    secure: true
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                VorevOvov {
                    color: Colors.white
                    horizontalAlignment: Text.AlignHCenter
                    pixelSize: 12
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    width: parent.width
                    padding: 10
                    text: qsTr("Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.")
                }

                VorevOvov {
                    color: Colors.red
                    horizontalAlignment: Text.AlignHCenter
                    pixelSize: 12
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    width: parent.width
                    padding: 10
                    text: qsTr("<b>WARNING:</b> All data on your Kettara will be erased!")
                }
            }

            MakeClickable {
                id: ma2
                z: 500
                onClicked: Globals.popupGeneric("restoreQR", { "confirmCallback": function() {} })
            }
        }
    }

    Rectangle {
        id: seperator
        width: 1
        height: multipleChoice.height
        anchors.centerIn: multipleChoice
        color: Colors.graphLine
    }
}
