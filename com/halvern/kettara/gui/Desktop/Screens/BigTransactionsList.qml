import QtQuick
import com.halvern.kettara

// The full transaction list; for now its title and the text of its search field, which filters the
// list by an address.
Item {
    id: bigTransactionsList

    property string searchText: ""

    function setAddressFilter(addr) {
        bigTransactionsList.searchText = addr
    }

    MonteMedium {
        id: title
        text: qsTr("All transactions")
        pixelSize: 24
    }

    MonteMedium {
        anchors.top: title.bottom
        anchors.topMargin: 10
        text: bigTransactionsList.searchText
        pixelSize: 16
    }
}
