import QtQuick
import com.halvern.kettara

// The compact transaction list of the selected currency in the right-hand panel; for now its title,
// which asks for the full list as the list's header does.
Item {
    id: transactionsList

    signal viewTransactionsClicked()

    visible: References.expandedRight

    MonteMedium {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.top: parent.top
        anchors.topMargin: 20
        text: qsTr("Transactions")
        pixelSize: 20

        MakeClickable {
            onClicked: transactionsList.viewTransactionsClicked()
        }
    }
}
