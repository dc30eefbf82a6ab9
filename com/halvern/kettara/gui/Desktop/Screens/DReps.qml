import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The Cardano delegated representatives (DReps) of the selected currency: a search over identifier
// and given name, the "Active" status filter, three sortable columns, and a row click that opens the
// DRep's details ("dReps") for the wallet the wallet menu chose. A DRep's record is written by whoever
// registered it, so its texts are shown as plain text. The wallet menu writes selectedWallet,
// selectedpublicAddress and enableVoting before each switch here; leaving the screen forgets them, so
// that a later visit through the address list offers no delegation for a wallet chosen long ago.
Item {
    id: root

    property string sortBy: "null"
    property var sortRole: Globals.selectedCurencydRepsData ? Globals.selectedCurencydRepsData.roleForName("givenName") : 0
    property bool sortAsc: false
    property string selectedWallet: ""
    property string selectedpublicAddress: ""
    property bool enableVoting: false
    property alias filter_showAttive: activeCheckbox.checked

    // The text of a search, without a leading "0x".
    function _searchText(text) {
        var query = String(text)
        return query.indexOf("0x") === 0 ? query.substring(2) : query
    }

    function onAnyFilterParameterChanged(query) {
        var status = root.filter_showAttive ? [{ "active": "true" }] : [{ "active": undefined }]
        var search = [{ "givenName": query }, { "id": query }]
        filteredStakePools.multiFilter = {
            "type": "AND",
            "filter": [{ "type": "OR", "filter": search }, { "type": "OR", "filter": status }]
        }
    }

    function _sortClicked(header, key, role) {
        header.asc = !header.asc
        if (Globals.selectedCurencydRepsData) {
            var id = Globals.selectedCurencydRepsData.roleForName(role)
            filteredStakePools.takeSortAscending(id, !root.sortAsc)
            root.sortRole = id
        }
        root.sortAsc = !root.sortAsc
        root.sortBy = key
    }

    function _open(row) {
        var query = {
            "reason": "Delegating",
            "delegating": true,
            "walletAddress": root.selectedpublicAddress,
            "destinationAddress": root.selectedpublicAddress,
            "queryAddress": root.selectedpublicAddress,
            "delegatingAction": "dRep",
            "enableVoting": root.enableVoting
        }
        var fields = ["id", "paymentAddress", "givenName", "objectives", "motivations", "qualifications",
                      "imageUrl", "deposit", "power", "active", "delegatedRepresentative"]
        for (var i = 0; i < fields.length; ++i)
            query[fields[i]] = fields[i] === "id" ? row.drepId : row[fields[i]]
        Globals.popupGeneric("dReps", {
                                 "query": query,
                                 "queryAddress": root.selectedpublicAddress,
                                 "queryDisplayAddress": root.selectedWallet
                             })
    }

    // The search field empties itself when shown: the list starts from an empty search.
    onVisibleChanged: {
        if (visible) {
            onAnyFilterParameterChanged("")
        } else {
            selectedWallet = ""
            selectedpublicAddress = ""
            enableVoting = false
        }
    }
    onFilter_showAttiveChanged: onAnyFilterParameterChanged(_searchText(srch.value))

    KtSortMultiLayerFilterProxyModel {
        id: filteredStakePools
        objectName: "filteredStakePools"
        sourceModel: Globals.selectedCurencydRepsData ? Globals.selectedCurencydRepsData : null
        updatesDisabled: !root.visible
        filterCaseSensitivity: Qt.CaseInsensitive
        sortAscending: root.sortAsc
        sortRole: root.sortRole
        dynamicSortFilter: true
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.topMargin: 40

        Column {
            id: titleColumn
            anchors.top: parent.top
            anchors.left: parent.left

            Item {
                height: 40
                width: headerIcon.width + 5 + headerText.width

                Image {
                    id: headerIcon
                    objectName: "drepsIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "image://icons/dreps#" + String(Colors.yellow)
                    sourceSize.width: 40 * Globals.pixelScaleFactor
                    sourceSize.height: 40 * Globals.pixelScaleFactor
                    layer.enabled: true
                    clip: true
                }

                VorevOvov {
                    id: headerText
                    anchors.left: headerIcon.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Delegated Representatives (DReps)")
                    color: Colors.white
                    pixelSize: 40
                }
            }

            Item {
                width: 1
                height: 10
            }

            Row {
                spacing: 10

                VorevOvov {
                    text: qsTr("Selected wallet type") + ":"
                    color: Colors.white
                    pixelSize: 15
                }

                VorevOvov {
                    objectName: "backToWallets"
                    text: Globals.selectedWalletParentWalletName
                    color: Colors.menuMouseHover
                    pixelSize: 15

                    MakeClickable {
                        onClicked: Globals.switchView("wallets")
                    }
                }
            }
        }

        KtSearch {
            id: srch
            objectName: "drepSearch"
            anchors.top: titleColumn.bottom
            anchors.topMargin: 30
            anchors.left: parent.left
            width: content.width - statusesEnabled.width - 50
            height: 33
            placeholder: qsTr("Type here to search ID or name...")
            onSearchQuery: function (query) { root.onAnyFilterParameterChanged(root._searchText(query)) }
        }

        MorePopupButton {
            id: statusesEnabled
            objectName: "statusesEnabled"
            btnText: qsTr("Status")
            opensUp: false
            anchors.left: srch.right
            anchors.leftMargin: 10
            anchors.top: srch.top

            MoreButtonMenuCheckbox {
                id: activeCheckbox
                objectName: "activeCheckbox"
                text: qsTr("Active")
                checked: true
            }
        }

        Item {
            id: headerArea
            objectName: "headerArea"
            anchors.top: srch.bottom
            anchors.topMargin: 25
            anchors.left: parent.left
            anchors.leftMargin: 25
            anchors.right: parent.right
            anchors.rightMargin: 25
            height: 38

            KtTableHeaderItem {
                id: typeItem
                objectName: "typeItem"
                title: qsTr("ID/Name")
                textAlign: Text.AlignLeft
                asc: false
                height: parent.height
                width: headerArea.width / 2 - 30
                anchors.left: parent.left
                active: root.sortBy === "id"
                onClicked: root._sortClicked(typeItem, "id", "id")
            }

            KtTableHeaderItem {
                id: fromItem
                objectName: "fromItem"
                title: qsTr("Power")
                textAlign: Text.AlignLeft
                asc: false
                height: parent.height
                width: headerArea.width / 2 - 30
                anchors.left: typeItem.right
                anchors.leftMargin: 10
                active: root.sortBy === "power"
                onClicked: root._sortClicked(fromItem, "power", "power")
            }

            KtTableHeaderItem {
                id: toItem
                objectName: "toItem"
                title: qsTr("Active")
                textAlign: Text.AlignRight
                asc: false
                height: parent.height
                width: 30
                anchors.right: parent.right
                anchors.rightMargin: 10
                active: root.sortBy === "active"
                onClicked: root._sortClicked(toItem, "active", "active")
            }
        }

        ListView {
            id: stakePoolsView
            objectName: "stakePoolsView"
            anchors.top: headerArea.bottom
            anchors.left: parent.left
            width: content.width - 15
            height: content.height - y
            cacheBuffer: 360
            clip: true
            spacing: 5
            z: -1
            currentIndex: -1
            model: filteredStakePools
            T.ScrollBar.vertical: KtScrollBar {}

            delegate: Rectangle {
                id: trxDelegateRoot
                objectName: "trxDelegateRoot"

                // The row's "id" role (no property can take that name).
                required property var model
                readonly property string drepId: String(model.id)
                required property string paymentAddress
                required property string givenName
                required property string objectives
                required property var motivations
                required property string qualifications
                required property string imageUrl
                required property var deposit
                required property var power
                required property bool active
                required property string delegatedRepresentative

                width: root.width - 15
                height: 45
                radius: 5
                color: ma.containsMouse ? Colors.portfolioItemHovered : Colors.listViewBG

                MakeClickable {
                    id: ma
                    objectName: "rowClick"
                    z: 1
                    onClicked: root._open(trxDelegateRoot)
                }

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 25
                    anchors.rightMargin: 25
                    spacing: 10

                    Item {
                        width: headerArea.width / 2 - 30
                        height: parent.height

                        VorevOvov {
                            objectName: "idText"
                            width: parent.width
                            height: parent.height / 2
                            text: trxDelegateRoot.drepId
                            textFormat: Text.PlainText
                            pixelSize: 12
                            color: Colors.menuMouseHover
                            verticalAlignment: Text.AlignBottom
                            elide: Text.ElideRight
                        }

                        VorevOvov {
                            objectName: "nameText"
                            y: parent.height / 2
                            width: parent.width
                            height: parent.height / 2
                            text: trxDelegateRoot.givenName
                            textFormat: Text.PlainText
                            pixelSize: 10
                            color: Colors.transactionAmount
                            elide: Text.ElideRight
                            font.underline: false
                        }
                    }

                    VorevOvov {
                        objectName: "powerText"
                        width: headerArea.width / 2 - 30
                        height: parent.height
                        text: amtPower.stringMinFormatted + " " + Globals.selectedWalletParentWalletTicker
                        textFormat: Text.PlainText
                        pixelSize: 12
                        color: Colors.transactionDarkText
                        elide: Text.ElideMiddle
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter

                        KtValueCrypto {
                            id: amtPower
                            number64: trxDelegateRoot.power
                        }
                    }

                    Image {
                        objectName: "activeIcon"
                        width: 22
                        height: 22
                        sourceSize.width: 22
                        sourceSize.height: 22
                        anchors.verticalCenter: parent.verticalCenter
                        opacity: 0.8
                        source: trxDelegateRoot.active ? "image://icons/yes#" + String(Colors.green)
                                                       : "image://icons/no#" + String(Colors.red)
                    }
                }
            }
        }
    }
}
