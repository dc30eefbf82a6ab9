import QtQuick
import com.halvern.kettara

// What the two update pages show: the installed version's line and the check button.
Column {
    id: column

    property string versionText: ""
    property string buttonTitle: ""

    signal checked()

    width: parent ? parent.width : 0
    spacing: 10

    VorevOvov {
        objectName: "versionLine"
        width: column.width
        text: column.versionText
        color: Colors.amount
        pixelSize: 16
        textFormat: Text.RichText
    }

    KtButtonNew {
        id: updateStatus
        objectName: "updateStatus"
        title: column.buttonTitle
        bgColor: Colors.menuMouseHover
        useFixedMinWidth: true
        onButtonClicked: column.checked()
    }
}
