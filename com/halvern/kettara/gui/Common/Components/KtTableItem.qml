import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// One label and value row of a small facts table: label left, value right on the desktop; the label
// above the value on a phone.
Item {
    id: root

    property string tableText: ""
    property string tableValue: ""

    height: KtApplication.isMobile() ? tableMobile.height : table.height

    RowLayout {
        id: table
        visible: !KtApplication.isMobile()
        anchors.verticalCenter: root.verticalCenter
        spacing: 0
        width: root.width
        height: visible ? implicitHeight : 0

        MonteMedium {
            id: a
            text: root.tableText
            pixelSize: 11
            color: Colors.amount
            leftPadding: 4
            Layout.alignment: Qt.AlignCenter
            Layout.fillWidth: true
        }

        MonteMedium {
            id: a11
            text: root.tableValue
            pixelSize: 11
            color: Colors.amount
            rightPadding: 4
            Layout.alignment: Qt.AlignRight
        }
    }

    Column {
        id: tableMobile
        spacing: 5
        width: root.width
        visible: KtApplication.isMobile()

        MonteMedium {
            id: a1m
            text: root.tableText
            pixelSize: 11
            color: Colors.network
        }

        MonteMedium {
            id: a11m
            text: root.tableValue
            pixelSize: 11
            color: Colors.amount
        }
    }
}
