import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The page of shown and hidden currencies: every currency and token of the currency model under
// the heading of its group, each with a switch that takes effect at once, and a search by name.
// The rows come in group order (by the group's number, then by name), so each group is one section.
Item {
    id: root

    function onAnyFilterParameterChanged(query) {
        var text = searchField.value
        filteredCurrencies.multiFilter = { "name": text === "" ? undefined : text }
    }

    // The heading of a section, from the group number the list gives as text.
    function sectionHeading(section) {
        switch (Number(section)) {
        case KtInfo.WG_Base: return qsTr("Core Currencies")
        case KtInfo.WG_Token: return qsTr("Core Ethereum Tokens")
        case KtInfo.WG_EthCustom: return qsTr("Ethereum Custom Tokens")
        case KtInfo.WG_EthTCustom: return qsTr("Ethereum Test Custom Tokens")
        case KtInfo.WG_PolygonCustom: return qsTr("Polygon Custom Tokens")
        case KtInfo.WG_PolygonTCustom: return qsTr("Polygon Test Custom Tokens")
        case KtInfo.WG_BscCustom: return qsTr("BNB Smart Chain Custom Tokens")
        case KtInfo.WG_BscTCustom: return qsTr("BNB Smart Chain Test Custom Tokens")
        case KtInfo.WG_HuobiCustom: return qsTr("Huobi Custom Tokens")
        case KtInfo.WG_HuobiTCustom: return qsTr("Huobi Test Custom Tokens")
        case KtInfo.WG_FantomCustom: return qsTr("Fantom Custom Tokens")
        case KtInfo.WG_FantomTCustom: return qsTr("Fantom Test Custom Tokens")
        case KtInfo.WG_CronosCustom: return qsTr("Cronos Custom Tokens")
        case KtInfo.WG_CronosTCustom: return qsTr("Cronos Test Custom Tokens")
        case KtInfo.WG_AvalancheCustom: return qsTr("Avalanche C-Chain Custom Tokens")
        case KtInfo.WG_AvalancheTCustom: return qsTr("Avalanche C-Chain Test Custom Tokens")
        case KtInfo.WG_BnbCustom: return qsTr("BNB Beacon Chain Custom Tokens")
        case KtInfo.WG_BnbTCustom: return qsTr("BNB Beacon Chain Test Custom Tokens")
        case KtInfo.WG_CardanoCustom: return qsTr("Cardano Custom Tokens")
        case KtInfo.WG_CardanoTCustom: return qsTr("Cardano Test Custom Tokens")
        case KtInfo.WG_SolanaCustom: return qsTr("Solana Custom Tokens")
        case KtInfo.WG_SolanaTCustom: return qsTr("Solana Test Custom Tokens")
        case KtInfo.WG_VelasCustom: return qsTr("Velas Custom Tokens")
        case KtInfo.WG_VelasTCustom: return qsTr("Velas Test Custom Tokens")
        case KtInfo.WG_VelasNativeCustom: return qsTr("Velas Native Custom Tokens")
        case KtInfo.WG_VelasNativeTCustom: return qsTr("Velas Native Test Custom Tokens")
        case KtInfo.WG_TronCustom: return qsTr("Tron Custom Tokens")
        case KtInfo.WG_TronTCustom: return qsTr("Tron Test Custom Tokens")
        case KtInfo.WG_CustomNetwork: return qsTr("Custom Networks")
        case KtInfo.WG_CustomNetworkCustom: return qsTr("Custom Networks Tokens")
        }
        return "UNKNOWN (" + section + ")"
    }

    // Marks a currency shown or hidden and makes the mark take effect.
    function setShown(type, shown) {
        var row = KtCurrencies.indexOf("type", type)
        KtCurrencies.setData(KtCurrencies.index(row, 0), shown, KtCurrencies.roleForName("newEnabled"))
        KtCurrencies.applyNewEnabled()
    }

    onVisibleChanged: {
        if (!visible)
            return
        KtCurrencies.resetNewEnabled()
        searchField.focus = true
        searchField.forceActiveFocus()
    }

    Component.onCompleted: {
        if (visible)
            KtCurrencies.resetNewEnabled()
    }

    KtSearch {
        id: searchField
        objectName: "searchField"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        height: 35
        placeholder: qsTr("Type here to search currencies...")
        onSearchQuery: function(query) { searchDebouncer.input() }
    }

    Debounce {
        id: searchDebouncer
        interval: 350
        onOutput: root.onAnyFilterParameterChanged(searchField.value)
    }

    Item {
        id: currencyList
        objectName: "currencyList"
        anchors.top: searchField.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height - searchField.height - 60
        width: 0.95 * root.width

        Item {
            id: listHolder
            anchors.fill: parent
            anchors.margins: 2.5

            // Each showing makes every heading and row anew from the model's present values.
            onVisibleChanged: {
                list.model = empty
                list.model = filteredCurrencies
            }

            ListModel { id: empty }

            KtSortMultiFilterProxyModel {
                id: filteredCurrencies
                objectName: "filteredCurrencies"
                sourceModel: KtCurrencies
                sortRole: KtCurrencies.roleForName("groupName")
                sortRoles: ["group", "name"]
                sortOrders: [Qt.AscendingOrder, Qt.AscendingOrder]
                sortCaseSensitivity: Qt.CaseInsensitive
                filterCaseSensitivity: Qt.CaseInsensitive
                updatesDisabled: !root.visible
            }

            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                clip: true
                model: filteredCurrencies
                T.ScrollBar.vertical: KtScrollBar {}
                section.property: "group"
                section.delegate: Item {
                    id: delSection
                    objectName: "delSection"

                    required property var section

                    width: ListView.view ? ListView.view.width : 0
                    height: 45

                    VorevOvov {
                        id: delegateText
                        objectName: "delegateText"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        pixelSize: 14
                        color: Colors.network
                        text: root.sectionHeading(delSection.section)
                    }

                    Rectangle {
                        anchors.top: delegateText.bottom
                        anchors.left: parent.left
                        width: list.width - 20
                        height: 1
                        color: Colors.graphLine
                    }
                }

                delegate: Item {
                    id: del
                    objectName: "del"

                    required property string parentName
                    required property string name
                    required property int parentType
                    required property int type
                    required property bool newEnabled
                    required property bool childrenNewEnabled
                    required property var group

                    width: list.width
                    height: 38

                    Item {
                        id: line
                        width: parent.width
                        height: 20

                        CustomCheckbox {
                            id: elementCheckbox
                            objectName: "elementCheckbox"

                            height: 20
                            labelSize: 16
                            maxWidth: line.width
                            checked: del.newEnabled
                            label: del.group == KtInfo.WG_CustomNetwork || del.group == KtInfo.WG_CustomNetworkCustom
                                   ? del.name + " (" + del.parentName + " Network)" : del.name
                            // A chain with a shown token stays shown; the row follows its tokens.
                            enabled: del.type !== del.parentType || !del.childrenNewEnabled
                            disabledTooltip: qsTr("You must disable %1 tokens first!").arg(del.parentName)
                            // Only a change the row does not hold yet is a choice of the user's: the
                            // binding's first value, when the row is made, and the model's own
                            // announcements call nothing.
                            onCheckedChanged: {
                                if (checked === del.newEnabled)
                                    return
                                root.setShown(del.type, checked)
                                // The switch follows the model again, whatever it made of the choice.
                                checked = Qt.binding(function() { return del.newEnabled })
                            }
                        }

                        // Over the switch, so that the line takes every click and the pointer's hovering.
                        MakeClickable {
                            id: ma
                            objectName: "ma"
                            target: line
                            cursorShape: elementCheckbox.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                            onContainsMouseChanged: {
                                if (containsMouse && !elementCheckbox.enabled)
                                    lockedTip.active = true
                            }
                            onClicked: {
                                if (elementCheckbox.enabled)
                                    elementCheckbox.checked = !elementCheckbox.checked
                            }
                        }

                        // At the pointer: the switch with its label spans the whole line, so a tooltip to its
                        // right would lie past the window's edge. Made when a locked line is first hovered
                        // and kept: the page shows hundreds of lines and hardly any is locked.
                        Loader {
                            id: lockedTip
                            active: false
                            sourceComponent: Item {
                                KtTooltip {
                                    z: 200
                                    anchorTo: elementCheckbox
                                    myMouse: ma
                                    direction: onTheMouse
                                    context: elementCheckbox.disabledTooltip
                                    showCondition: ma.containsMouse && !elementCheckbox.enabled
                                                   && elementCheckbox.disabledTooltip !== ""
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
