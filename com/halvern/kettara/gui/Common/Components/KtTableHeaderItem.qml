import QtQuick
import com.halvern.kettara

// A clickable column header of a sortable list: the title, and the sort arrow while the column is the
// sort column, placed left, centred or right within the header's width. A click says so; the caller
// keeps the sort state.
Row {
    id: root

    property alias title: titleTeext.text
    property bool asc: true
    property color iconColor: Colors.white
    property string icon: asc ? "down" : "up"
    property bool active: false
    property int textAlign: Text.AlignLeft

    signal clicked()

    spacing: 5

    Item {
        id: spacer

        function neededWidth() {
            switch (root.textAlign) {
            case Text.AlignHCenter:
                return (root.width - titleTeext.width - icn.width - 5) / 2
            case Text.AlignRight:
                return root.width - titleTeext.width - icn.width - 5
            }
            return 0
        }

        height: 1
        width: neededWidth()
    }

    VorevOvov {
        id: titleTeext
        pixelSize: 13
        color: root.active ? Colors.amount : Colors.listViewText
        horizontalAlignment: root.textAlign

        MakeClickable {
            anchors.margins: -5
            onClicked: root.clicked()
        }
    }

    Image {
        id: icn
        visible: root.active
        source: "image://icons/" + root.icon + "#" + String(root.iconColor)
        sourceSize.width: titleTeext.pixelSize
        sourceSize.height: titleTeext.pixelSize
        width: visible ? titleTeext.pixelSize : 0
        height: titleTeext.pixelSize

        MakeClickable {
            anchors.margins: -5
            onClicked: root.clicked()
        }
    }
}
