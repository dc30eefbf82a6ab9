import QtQuick
import com.halvern.kettara

// The bar across the top of the main screen: the logo at the left end, which leads back to the
// portfolio, and at the right end the icons of the used and shown currencies, the most recently used
// first, as many as fit; the ones left over are reached through the more button at the right edge.
Rectangle {
    id: header

    signal homeClicked()

    // The index of the last currency the icon row shows; the more button lists from the next one on.
    // Four icon widths are kept free beside the logo; a scale of 0 gives 0.
    property int maxCount: {
        var s = Globals.pixelScaleFactor
        var quotient = (header.width - moreButton.width - logoText.width - 20 * s) / (70 * s)
        if (!isFinite(quotient))
            return 0
        return Math.trunc(Math.floor(quotient) - 4)
    }

    // Whether the sorted list holds a currency the icon row does not show, that is a row at index
    // maxCount + 1 (the button's startPos) or later, and a row at all when maxCount is below -1.
    // Assigned at the changes that can alter it: rows in or out, a reset or re-sort of the list, a new
    // maxCount or row width. (Read from maxCount: the button's startPos may not follow it yet.)
    function updateMoreButton() {
        moreButton.visible = Math.max(header.maxCount + 1, 0) + 1 <= sortedCurrencies.rowCount()
    }

    anchors.left: parent ? parent.left : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.leftMargin: 0
    anchors.topMargin: 0
    anchors.rightMargin: 0
    height: 83 * Globals.pixelScaleFactor
    z: 100
    color: Colors.headerBGColor

    onMaxCountChanged: updateMoreButton()

    Image {
        id: logoText
        objectName: "logoText"
        height: 22 * Globals.pixelScaleFactor
        width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : 0
        anchors.left: parent.left
        anchors.leftMargin: 20 * Globals.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        source: Colors.invertedLogo ? "qrc:/Common/Images/logoZida_inverted.png" : "qrc:/Common/Images/logoZida.png"

        MakeClickable {
            onClicked: header.homeClicked()
        }
    }

    KtSortMultiFilterProxyModel {
        id: sortedCurrencies
        objectName: "sortedCurrencies"
        sourceModel: KtCurrencies
        sortRole: KtCurrencies.roleForName("lastUsed")
        sortAscending: false
        dynamicSortFilter: true
        multiFilter: { "used": true, "isEnabled": true }
        updatesDisabled: false

        onRowsInserted: header.updateMoreButton()
        onRowsRemoved: header.updateMoreButton()
        onModelReset: header.updateMoreButton()
        onLayoutChanged: header.updateMoreButton()
    }

    KtSortFilterLimitProxyModel {
        id: limitedCurrencies
        objectName: "limitedCurrencies"
        sourceModel: sortedCurrencies
        startPos: 0
        endPos: header.maxCount
    }

    ListView {
        id: cryptoIcons
        objectName: "cryptoIcons"
        orientation: ListView.Horizontal
        interactive: false
        height: header.height
        // Every icon is one cell wide, so the row is as wide as its icons.
        width: count * 70 * Globals.pixelScaleFactor
        anchors.right: moreButton.visible ? moreButton.left : header.right
        model: limitedCurrencies

        onWidthChanged: header.updateMoreButton()

        delegate: CryptoIcon {
            id: iconDelegate

            required property int type
            required property string name
            required property int customType
            required property int parentType
            required property string fontTicker

            iconNumber: type
            ticker: fontTicker
            text: name
            itemWalletType: type
            isToken: type !== parentType && customType !== KtInfo.CCT_None
            customToken: customType
            onPicked: Globals.selectWallet(type)
        }
    }

    MoreButton {
        id: moreButton
        objectName: "moreButton"
        anchors.right: parent.right
        startPos: header.maxCount + 1
        visible: false
    }
}
