import QtQuick
import com.halvern.kettara

// The bottom band of a popup: a one-pixel line topOffset below its top and, 25 under the line, the
// popup's buttons in a centred row, each kept on the row's vertical centre; optionally the footer's
// own Cancel button under the row, which cancels popupRoot.
Item {
    id: root

    property bool bottomCancelButton: false
    property KtPopup popupRoot: null
    property real topOffset: 25
    default property alias contents: row.children

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    implicitWidth: parent ? parent.width : 0
    height: _rowHeight + (bottomCancelButton ? cancelButton.height + 5 : 0) + topOffset + 5

    // The row's height, from its shown buttons: a button hidden while the popup was hidden leaves the
    // row at its earlier height.
    readonly property real _rowHeight: {
        var tallest = 0
        var shown = row.visibleChildren
        for (var i = 0; i < shown.length; ++i)
            tallest = Math.max(tallest, shown[i].height)
        return tallest
    }

    function _centreChildren() {
        for (var i = 0; i < row.children.length; ++i)
            row.children[i].anchors.verticalCenter = Qt.binding(function() { return row.verticalCenter })
    }

    Rectangle {
        id: seperator
        width: root.width
        height: 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: root.topOffset
        color: Colors.popupSeperatorColor
    }

    Row {
        id: row
        anchors.top: seperator.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        onChildrenChanged: root._centreChildren()
    }

    PopupStandardButton {
        id: cancelButton
        visible: root.bottomCancelButton
        anchors.top: row.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        iconText: ""
        btnText: qsTr("Cancel")
        bgColor: Colors.buttonGray
        color: Colors.buttonGrayColor
        onClicked: {
            if (root.popupRoot)
                root.popupRoot.actionCancel()
        }
    }
}
