import QtQuick
import com.halvern.kettara

// The title row of a popup: a centred title (plain or rich text, wrapped at the row's width less
// imageWidth), optionally led by an image and a thin bar, optionally followed by a busy indicator
// that does not move the title, and a one-pixel line under it.
Item {
    id: root

    property bool inverted: false
    property bool seperator: true
    property string titleText: ""
    property bool rich: false
    property color normalColor: Colors.menuMouseHover
    property color seperatorColor: Colors.popupSeperatorColor
    property color invertedColor: Colors.menuMouseHover
    property string imageSource: ""
    property int size: 36
    property var maxWidth: root.width * 0.5
    property real imageHeight: 0
    property real imageWidth: 0
    property bool busy: false
    property alias busyColor: control.busyColor

    readonly property color _textColor: inverted ? invertedColor : normalColor

    width: parent ? parent.width : 0
    implicitHeight: titleBody.height + seperatorLine.height + seperatorLine.anchors.topMargin

    Item {
        id: titleBody
        anchors.horizontalCenter: parent.horizontalCenter
        height: image.visible ? middleSeperator.height : title.height
        width: title.width + (image.visible ? image.width + middleSeperator.width : 0)

        Image {
            id: image
            visible: root.imageSource !== ""
            source: root.imageSource !== "" ? root.imageSource : ""
            anchors.right: middleSeperator.left
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Image.AlignVCenter
            smooth: true
            mipmap: true
            height: root.imageHeight !== 0 ? root.imageHeight : title.height
            width: root.imageWidth !== 0 ? root.imageWidth
                 : (sourceSize.height > 0 ? title.height * sourceSize.width / sourceSize.height : 0)
        }

        VorevOvov {
            id: middleSeperator
            text: ""
            horizontalAlignment: Text.AlignHCenter
            width: contentWidth * 2
            height: contentHeight
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2
            anchors.right: title.left
            pixelSize: 30
            color: root._textColor
            visible: image.visible
        }

        VorevOvov {
            id: title
            readonly property real _avail: root.width - root.imageWidth
            text: root.titleText
            color: root._textColor
            height: contentHeight
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            pixelSize: root.size
            textFormat: root.rich ? Text.RichText : Text.PlainText
            wrapMode: Text.WordWrap
            font.capitalization: Font.MixedCase
            width: _avail < implicitWidth ? _avail : implicitWidth
        }
    }

    KtBusyIndicator {
        id: control
        anchors.left: titleBody.right
        anchors.leftMargin: 10
        anchors.verticalCenter: titleBody.verticalCenter
        isBusy: root.busy
        visible: root.busy
        size: 48
    }

    Rectangle {
        id: seperatorLine
        objectName: "seperator"
        width: root.width
        height: 1
        anchors.top: titleBody.bottom
        anchors.topMargin: Globals.popUpBlockMargin
        anchors.horizontalCenter: parent.horizontalCenter
        color: root.seperatorColor
        visible: root.seperator
    }
}
