import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The arrow button at the right end of the header bar, with a drop-down list of the used currencies
// from startPos on (most recently used first): the ones the header's icon row has no room for. A row
// selects its currency as a header icon does. The list closes on a press outside it, when the
// selected currency changes and through retract(); from the moment it starts to show until 100 ms
// after it starts to hide the button does not react, so the press that closes it does not open it
// again.
KtMenuItem {
    id: moreButton

    property int startPos: 3
    property alias dirImage: dirImage

    function retract() {
        moreButton.state = "DrawerClosed"
    }

    width: rectangle.width

    MakeClickable {
        id: mouseArea
        objectName: "mouseArea"
        onClicked: moreButton.state = moreButton.state === "DrawerOpen" ? "DrawerClosed" : "DrawerOpen"
    }

    Rectangle {
        id: rectangle
        objectName: "rectangle"
        width: 50 * Globals.pixelScaleFactor
        height: 83 * Globals.pixelScaleFactor
        color: Colors.transparent

        Image {
            id: dirImage
            objectName: "dirImage"
            width: 32 * Globals.pixelScaleFactor
            height: 32 * Globals.pixelScaleFactor
            sourceSize.width: 32 * Globals.pixelScaleFactor
            sourceSize.height: 32 * Globals.pixelScaleFactor
            anchors.centerIn: parent
            source: (curPopup.opened ? "image://Icons/down#" : "image://Icons/up#") + String(Colors.white)
        }

        KtQuickPopup {
            id: curPopup
            objectName: "curPopup"
            parent: rectangle
            x: rectangle.width - width
            y: rectangle.height
            width: drawer.width
            height: drawer.height
            padding: 0
            scale: Globals.scaleRatio
            transformOrigin: Item.TopLeft
            background: Rectangle {
                color: Colors.sideMenuBG
            }

            onAboutToShow: mouseArea.enabled = false
            onAboutToHide: {
                moreButton.retract()
                dbcHide.input()
            }

            Rectangle {
                id: drawer
                objectName: "drawer"
                x: 0
                y: 0
                width: 240 * Globals.pixelScaleFactor
                height: 0
                color: Colors.sideMenuBG
                radius: 10
                // Drawn whole, then made smaller with the rest of the window: scaled texts keep their
                // spacing.
                layer.enabled: Globals.scaleRatio < 1
                layer.smooth: true

                ListView {
                    id: listView
                    objectName: "listView"
                    anchors.left: parent.left
                    width: drawer.width
                    height: drawer.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: limitedCurrencies
                    T.ScrollBar.vertical: KtScrollBar {}

                    delegate: Item {
                        id: del

                        required property int type
                        required property string fontTicker
                        required property int parentType
                        required property int customType
                        required property string name

                        width: ListView.view ? ListView.view.width : 0
                        height: smallCurrencyButton.height

                        Rectangle {
                            id: smallCurrencyButton
                            objectName: "smallCurrencyButton"
                            width: del.width
                            height: 50 * Globals.pixelScaleFactor
                            anchors.top: parent.top
                            color: Colors.transactionBG

                            MakeClickable {
                                id: mouseAreaSmallCurrency
                                objectName: "mouseAreaSmallCurrency"
                                onClicked: Globals.selectWallet(del.type)
                            }

                            Rectangle {
                                id: indicator
                                objectName: "indicator"
                                width: 3
                                height: 24 * Globals.pixelScaleFactor
                                radius: 1
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                color: mouseAreaSmallCurrency.containsMouse ? Colors.menuMouseHover : Colors.transparent
                            }

                            Image {
                                id: currencyLogo
                                objectName: "currencyLogo"
                                width: 32 * Globals.pixelScaleFactor
                                height: 32 * Globals.pixelScaleFactor
                                sourceSize.width: 32 * Globals.pixelScaleFactor
                                sourceSize.height: 32 * Globals.pixelScaleFactor
                                anchors.left: indicator.right
                                anchors.leftMargin: 10 * Globals.pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                source: "image://cryptoIcons/" + del.fontTicker + "#" + Globals.getCurrencyColor(del.fontTicker)
                            }

                            Rectangle {
                                id: erc20Icon
                                objectName: "erc20Icon"
                                width: 10
                                height: 10
                                radius: 5
                                color: Colors.accent
                                visible: del.type !== del.parentType && del.customType !== KtInfo.CCT_None
                                anchors.right: currencyLogo.right
                                anchors.rightMargin: 2
                                anchors.top: currencyLogo.top
                                anchors.topMargin: -2
                            }

                            VorevOvov {
                                id: currencyName
                                objectName: "currencyName"
                                anchors.left: currencyLogo.right
                                anchors.leftMargin: 10
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                text: del.name
                                textFormat: Text.PlainText
                                pixelSize: 12
                                color: Colors.cryptoIcon
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            KtShadowEffect {
                anchors.fill: drawer
                source: drawer
                z: -1
                shadowColor: Colors.shadowColor10
                shadowBlur: 0.5
                shadowHorizontalOffset: 1 * Globals.pixelScaleFactor
                shadowVerticalOffset: 2 * Globals.pixelScaleFactor
            }
        }
    }

    Debounce {
        id: dbcHide
        objectName: "dbcHide"
        interval: 100
        onOutput: mouseArea.enabled = true
    }

    KtSortMultiFilterProxyModel {
        id: sortedCurrencies
        objectName: "sortedCurrencies"
        sourceModel: KtCurrencies
        sortRole: KtCurrencies.roleForName("lastUsed")
        multiFilter: { "used": true }
        dynamicSortFilter: true
        sortAscending: false
        updatesDisabled: false
    }

    KtSortFilterLimitProxyModel {
        id: limitedCurrencies
        objectName: "limitedCurrencies"
        sourceModel: sortedCurrencies
        startPos: moreButton.startPos
        endPos: 99999
    }

    Connections {
        target: Globals
        function onSelectedWalletTypeChanged() {
            curPopup.close()
        }
    }

    states: [
        State {
            name: "DrawerOpen"
            PropertyChanges {
                target: drawer
                height: Math.min(listView.count, 10) * 50 * Globals.pixelScaleFactor
            }
            StateChangeScript {
                name: "openPopup"
                script: curPopup.open()
            }
        },
        State {
            name: "DrawerClosed"
            PropertyChanges {
                target: drawer
                height: 0
            }
            StateChangeScript {
                name: "closePopup"
                script: curPopup.close()
            }
        }
    ]

    transitions: Transition {
        NumberAnimation {
            properties: "height"
            easing.type: Easing.InOutQuad
            duration: 500 * AppSettings.animationSpeedMultiplier
        }
    }
}
