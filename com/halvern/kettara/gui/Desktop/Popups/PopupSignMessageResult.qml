import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The outcome of a message signing (popup id "signMessageResult"): the signature of query.signature
// and, when query.pubKey is a non-empty text (Cardano), the public key above it, each with an icon
// that copies it to the clipboard. It calls nothing back; OK, Cancel and Escape only close it.
KtPopup {
    id: popup

    readonly property string _signature: popup.query && popup.query.signature ? String(popup.query.signature) : ""
    readonly property string _pubKey: popup.query && typeof popup.query.pubKey === "string" ? popup.query.pubKey : ""
    readonly property bool _showPubKey: popup._pubKey !== ""

    Component.onCompleted: Globals.popupAvailable("signMessageResult", popup)

    // A key longer than its field shows from its first character.
    function _showStart(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.objectName === "searchField") {
                child.cursorPosition = 0
                return true
            }
            if (popup._showStart(child))
                return true
        }
        return false
    }
    onFullyShown: inputArea.forceActiveFocus()

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Message signature")
        inverted: popup.inverted
    }

    Column {
        id: column
        anchors.top: title.bottom
        anchors.topMargin: 25
        width: parent.width
        spacing: 0

        SignMessageCopyRow {
            objectName: "pubKeyCopy"
            width: parent.width
            visible: popup._showPubKey
            copyText: popup._pubKey
            tooltipText: qsTr("Copy public key")
        }

        MobileInput {
            id: pubKeyField
            objectName: "pubKeyField"
            width: parent.width
            height: 55
            visible: popup._showPubKey
            readOnly: true
            inputPrompt: qsTr("Public key:")
            value: popup._pubKey
            hint: popup._pubKey
            showPasteIcon: false
            showCopyIcon: false
            // The field empties itself as it shows; the key comes back after that.
            onVisibleChanged: {
                if (!visible)
                    return
                pubKeyField.value = popup._pubKey
                Qt.callLater(function () {
                    if (!pubKeyField.visible)
                        return
                    pubKeyField.value = popup._pubKey
                    popup._showStart(pubKeyField)
                })
            }
        }

        Item {
            width: parent.width
            height: 10
            visible: popup._showPubKey
        }

        SignMessageCopyRow {
            objectName: "signatureCopy"
            width: parent.width
            copyText: popup._signature
            tooltipText: qsTr("Copy signature")
        }

        VorevOvov {
            width: parent.width
            pixelSize: 15
            color: Colors.textlowkey
            leftPadding: 10
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTr("Signature:")
        }

        Item {
            width: parent.width
            height: 150

            Rectangle {
                anchors.fill: parent
                radius: 10
                border.width: 1
                border.color: Colors.searchBarBorder
                color: Qt.rgba(Colors.inputBG.r, Colors.inputBG.g, Colors.inputBG.b, 0.3)
            }

            Flickable {
                id: scroller
                objectName: "signatureScroller"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: inputArea.height + 10
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: KtScrollBar {}
                T.ScrollBar.horizontal: KtScrollBarHorizontal { active: false; policy: T.ScrollBar.AlwaysOff }

                function follow(rect) {
                    if (rect.y < contentY)
                        contentY = rect.y
                    else if (rect.y + rect.height > contentY + height)
                        contentY = rect.y + rect.height - height
                }

                TextEdit {
                    id: inputArea
                    objectName: "inputArea"
                    x: 10
                    y: 10
                    width: scroller.width - 20
                    bottomPadding: 25
                    font.family: Style.monte.name
                    font.pixelSize: Math.trunc(14 * Globals.pixelScaleFactor)
                    color: Colors.disabled
                    selectionColor: Colors.menuMouseHover
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    cursorVisible: activeFocus
                    focus: true
                    text: popup._signature
                    onCursorRectangleChanged: scroller.follow(cursorRectangle)
                }
            }
        }
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: column.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: buttons
            objectName: "resultButtons"
            popupRoot: popup
            btnText: qsTr("OK")
            onClicked: popup.hide()
        }
    }
}
