import QtQuick
import com.halvern.kettara

// One transaction ID of an exchange: a caption over the copy icon and the ID, shortened in the
// middle when too long. A click on the icon or the ID puts the whole ID on the clipboard, and the
// tooltip above says "Copied!" until the pointer comes back.
Column {
    id: root

    property var exchangeInfo
    property bool isExchange: exchangeInfo !== undefined && exchangeInfo !== null
    property bool isTrxSent: false
    property bool isRight: false

    readonly property bool _receiver: isTrxSent === isRight
    readonly property string _hash: !isExchange ? "" : String((_receiver ? exchangeInfo.payoutTxId : exchangeInfo.payinTxId) || "")
    readonly property string _prompt: qsTr("Click here to copy the Transaction ID")

    spacing: 10
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    MonteMedium {
        id: label
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        pixelSize: 12
        color: Colors.white
        text: root._receiver ? qsTr("Receiver transaction ID") : qsTr("Sender transaction ID")
    }

    Row {
        id: line2
        spacing: 5
        anchors.horizontalCenter: parent.horizontalCenter

        Image {
            id: addressCopyToClipboard
            source: "image://icons/copy#" + String(Colors.white)
            sourceSize.width: 20
            sourceSize.height: 20
            width: 20
            visible: hashValue.text !== ""

            MakeClickable {
                id: addressCopyToClipboardMouseArea
                onClicked: {
                    KtApplication.clipboard = hashValue.text
                    addressCopyTooltip.context = qsTr("Copied!")
                }
                onContainsMouseChanged: addressCopyTooltip.context = root._prompt
            }

            KtTooltip {
                id: addressCopyTooltip
                anchorTo: addressCopyToClipboard
                direction: topDirection
                context: root._prompt
                showCondition: addressCopyToClipboardMouseArea.containsMouse
            }
        }

        VorevOvov {
            id: hashValue
            text: root._hash
            color: Colors.menuTextWhiteDark
            pixelSize: 12
            elide: Text.ElideMiddle
            width: Math.min(implicitWidth, root.width - addressCopyToClipboard.width - line2.spacing)

            MouseArea {
                id: hashValueMouse
                property bool copiedIsLastAction: false
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                enabled: hashValue.text !== ""
                onContainsMouseChanged: {
                    if (containsMouse)
                        copiedIsLastAction = false
                }
                onClicked: {
                    copiedIsLastAction = true
                    KtApplication.clipboard = hashValue.text
                }
            }

            KtTooltip {
                anchorTo: hashValue
                direction: topDirection
                context: hashValueMouse.copiedIsLastAction ? qsTr("Copied!") : root._prompt
                showCondition: hashValueMouse.containsMouse
            }
        }
    }
}
