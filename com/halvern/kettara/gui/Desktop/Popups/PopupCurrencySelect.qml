import QtQuick
import com.halvern.kettara

// The currency picker (popup id "currencySelect"): one currency of the currency model, returned as its
// wallet type (or its network's with query.useParentWallet) through the confirm callback. Receiving,
// buying and adding a wallet offer every enabled currency still supported; every other caller only
// currencies with a funded wallet; in view-only mode only currencies with a wallet. The currency of
// the wallets view comes preselected. Cancel answers whether the showing started preselected;
// Escape and the background answer nothing.
KtPopup {
    id: popup

    property int selectedParentType: -1
    property bool wasCurrencyAlreadySelected: false
    property var currencyFilter: ({})
    property bool prefilling: true
    property bool useParentWallet: popup.query && popup.query.useParentWallet ? true : false
    property bool noWallets: false

    readonly property var listModel: filteredNewtworks
    readonly property string _selectFirstText: qsTr("Select currency first to continue.")

    popupWidth: 600

    Component.onCompleted: Globals.popupAvailable("currencySelect", popup)

    // The role filter of a showing's caller.
    function buildFilter() {
        var from = popup.query ? popup.query.from : undefined
        var filter = { "isEnabled": true, "isRemoved": false }
        if (["menuBuy", "menuReceive", "menuAddWallet"].indexOf(from) < 0) {
            filter.used = true
            filter.totalAvailableAmount = ">0"
        }
        if (Globals.isViewOnlyMode)
            filter.used = true
        return filter
    }

    function _typeOf(currencyType) {
        var currency = Globals.findCurrency(currencyType)
        return popup.useParentWallet ? currency.parentType : currency.type
    }

    function prepare() {
        popup.prefilling = true
        popup.selectedParentType = -1
        popup.noWallets = false
        networkList.resetHint()
        networkList.forceActiveFocus()
        if (Globals.isPreselectedCurrency() && Globals.selectedWalletType !== -1) {
            popup.wasCurrencyAlreadySelected = true
            popup.selectedParentType = popup._typeOf(Globals.selectedWalletType)
            var name = Globals.findCurrency(popup.selectedParentType).name
            popup.prefilling = false
            if (!Globals.currencyIsRemoved) {
                networkList.hint = name
            } else {
                popup.selectedParentType = -1
                popup.wasCurrencyAlreadySelected = false
                networkList.resetHint()
            }
        } else {
            popup.wasCurrencyAlreadySelected = false
            popup.prefilling = false
        }
        popup.currencyFilter = popup.buildFilter()
        networkList.updateModel()
        if (networkList.numberOfItems() < 1)
            popup.noWallets = true
    }

    onSelectedParentTypeChanged: {
        if (!popup.prefilling && popup.selectedParentType !== -1)
            popup.actionConfirm(popup.selectedParentType)
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        maxWidth: 480
        titleText: qsTr("Select currency")
        inverted: popup.inverted
        onVisibleChanged: {
            if (visible)
                popup.prepare()
            else {
                popup.prefilling = true
                popup.selectedParentType = -1
            }
        }
    }

    Item {
        id: networkListContainer
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: 480
        height: networkList.height
        visible: !popup.noWallets

        KtComboBoxNew {
            id: networkList
            width: parent.width
            height: 33
            inputModel: filteredNewtworks
            useExistingModel: true
            showString: "name"
            showString2: "parentName"
            decoratedString2: function(value) { return String(value).toUpperCase() + " " + qsTr("NETWORK") }
            darker: true
            searchEnabled: true
            maxHeight: Globals.mainWindow ? Globals.mainWindow.height / 4 : 200
            setting: "currency"
            onSettingApplied: function(setting, value, row) {
                var type = filteredNewtworks.dataFromRow(row, popup.useParentWallet ? "parentType" : "type")
                if (type !== undefined && type !== null)
                    popup.selectedParentType = Number(type)
            }
        }
    }

    VorevOvov {
        id: warn
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: networkListContainer.width
        pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        color: Colors.yellow
        visible: popup.noWallets
        text: qsTr("You do not have any wallets at the moment.\nPlease create a wallet first.")
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: popup.noWallets ? warn.bottom : networkListContainer.bottom
        topOffset: 15

        PopupStandardButtonWithCancel {
            id: buttons
            popupRoot: popup
            btnText: qsTr("Continue")
            btnDisabled: popup.noWallets || (popup.selectedParentType === -1 && !popup.wasCurrencyAlreadySelected)
            btnDisabledTooltip: popup.noWallets ? warn.text : popup._selectFirstText
            cancelTrigger: false
            onClicked: popup.actionConfirm(popup.selectedParentType)
            onCancelled: popup.actionCancel(undefined, false, popup.wasCurrencyAlreadySelected)
        }
    }

    // The list's model, outside the card's layout.
    Item {
        KtSortMultiFilterProxyModel {
            id: filteredNewtworks
            sourceModel: KtCurrencies
            multiFilter: popup.currencyFilter
            sortRoles: ["name"]
            sortAscending: true
            sortCaseSensitivity: Qt.CaseInsensitive
            filterCaseSensitivity: Qt.CaseInsensitive
            updatesDisabled: !popup.visible
        }
    }
}
