import QtQuick
import QtQuick.Controls
import com.halvern.kettara

// A segmented switch of two (to: 1) or three (to: 2) equal segments with a coloured handle over the
// selected one. sliderPos and update(pos) report the position; the amounts lowest, recommended and
// highest belong to positions 0, 1 and 2, and the current one is written into value.number. update
// reports moves after the switch is made, not the positions it passes while it is being made.
// Globals.moveSliderToPosition(position, instanceName) moves every instance of that name, frozen or
// not. On "sendScreen" with a fixed-fee currency the unselected side texts vanish.
Item {
    id: root

    property alias from: slider.from
    property alias to: slider.to
    property string lowText: qsTr("Low")
    property string normalText: qsTr("Normal")
    property string highText: qsTr("High")
    property string frozenText: qsTr("Fixed fee")
    property color leftTextColor: Colors.yellow
    property color centerTextColor: Colors.green
    property color rightTextColor: Colors.red
    property color handleColor: Colors.menuMouseHover
    property string borderColor: String(handleColor)
    property int radius: 10
    property int fontSize: 12
    property bool frozen: false
    property string instanceName: ""
    property KtValue value: ownValue
    property KtValue lowest: null
    property KtValue recommended: null
    property KtValue highest: null
    property int sliderPos: Math.trunc(slider.value)
    // Where the handle is (0 to the last position), whatever sliderPos was given.
    readonly property real position: slider.value
    property int div: slider.to >= 2 ? 3 : 2
    property int div2: slider.to >= 2 ? 2 : 1
    property alias touched: slider.touchedAfterVisibleChanged
    property bool recommendedRatioVisibilityRefresh: true
    property int thresholdTriggered: 0
    property bool showShadow: false

    signal update(int pos)

    function rebindValue() {
        root.value.number = Qt.binding(function() { return valueBinding.number })
    }

    readonly property bool _fixedFee: Globals.selectedWalletFeeType === KtInfo.FT_Fixed

    anchors.top: parent ? parent.top : undefined
    height: 33 * Globals.pixelScaleFactor
    width: 50 + (slider.to >= 2 ? 3 * Math.max(leftLabel.contentWidth, centerLabel.contentWidth, rightLabel.contentWidth)
                                : 2 * Math.max(leftLabel.contentWidth, centerLabel.contentWidth))

    // Set once the switch is made: the positions it takes while its own settings are applied are not
    // moves, and are not reported.
    property bool _made: false

    onSliderPosChanged: {
        if (root._made)
            root.update(root.sliderPos)
    }
    Component.onCompleted: {
        root.rebindValue()
        root._made = true
    }

    KtValue {
        id: ownValue
        num32: 0
    }

    KtValue {
        id: valueBinding
        number: {
            var amount = slider.value === 0 ? root.lowest : slider.value === 1 ? root.recommended
                       : slider.value === 2 ? root.highest : null
            return amount ? amount.number : Globals.zero.number
        }
    }

    Row {
        anchors.fill: slider
        z: slider.z + 1

        VorevOvov {
            id: leftLabel
            text: root.lowText
            width: root.width / root.div
            height: parent.height
            pixelSize: root.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: slider.value == 0 ? root.leftTextColor
                 : (root.instanceName !== "sendScreen" || !root._fixedFee ? Colors.network : Colors.transparent)
        }
        VorevOvov {
            id: centerLabel
            text: root.frozen ? root.frozenText : root.normalText
            width: root.width / root.div
            height: parent.height
            pixelSize: root.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: slider.value == 1 ? root.centerTextColor : Colors.network
        }
        VorevOvov {
            id: rightLabel
            text: root.highText
            visible: slider.to >= 2
            width: root.width / root.div
            height: parent.height
            pixelSize: root.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: slider.value == 2 ? root.rightTextColor : (!root._fixedFee ? Colors.network : Colors.transparent)
        }
    }

    KtQuickSlider {
        id: slider

        property bool touchedAfterVisibleChanged: false

        z: 1
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: root.height
        from: 0
        to: 2
        stepSize: 1
        value: 1
        live: true
        snapMode: Slider.SnapOnRelease
        enabled: !root.frozen
        padding: 6

        onVisibleChanged: {
            if (!root.recommendedRatioVisibilityRefresh || !visible)
                return
            touchedAfterVisibleChanged = false
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.NoButton
        }

        Connections {
            target: Globals
            function onMoveSliderToPosition(position, instance) {
                if (instance == root.instanceName)
                    slider.value = position
            }
        }

        background: Item {
            width: slider.width
            height: slider.height
            Rectangle {
                id: frame
                width: slider.width
                height: slider.height
                radius: root.radius
                border.width: 1
                border.color: root.borderColor
                color: Colors.transparent
            }
            KtShadowEffect {
                anchors.fill: frame
                source: frame
                shadowColor: Colors.shadowColor10
                shadowBlur: 0.5
                shadowHorizontalOffset: 0
                shadowVerticalOffset: 4
            }
        }

        handle: Rectangle {
            implicitWidth: root.width / root.div
            implicitHeight: root.height - 2
            radius: root.radius
            color: root.handleColor
            x: slider.visualPosition * (slider.width * root.div2 / root.div) + (slider.value === 0 ? 1 : 0)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            Behavior on x {
                NumberAnimation { duration: Math.trunc(150 * AppSettings.animationSpeedMultiplier) }
            }
        }
    }
}
