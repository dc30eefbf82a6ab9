import QtQuick
import com.halvern.kettara

// The interface's check box: a pill-shaped switch with an optional label on its right or left. A
// click on the switch or the label toggles it, with clickedCheckbox() just before the flip. While
// disabled it stays grey, takes no click and shows disabledTooltip under the pointer. Links of a rich
// label open in the desktop's handler (web and mail links only) without toggling.
Item {
    id: root

    // The component's own flag: the item stays enabled so that hovering over it is still seen.
    property bool enabled: true
    property bool labelOnLeft: false
    property alias checked: control.checked
    property string label: ""
    property string disabledTooltip: ""
    property real padding: 9
    property real leftPadding: padding
    property real rightPadding: padding
    property color labelColor: enabled ? Colors.whiteMobile : Colors.disabled
    property real labelSize: 15
    property real maxWidth: -1
    property bool richText: false
    property bool layerEnabled: false
    readonly property alias containsMouse: control.hovered
    property real spacing: 10
    property bool hasInput: false
    property string tooltipDescription: ""
    property real r_implicitWidth: 32 * Globals.pixelScaleFactor
    property real r_implicitHeight: 18 * Globals.pixelScaleFactor
    property color borderColor: Colors.transparent
    property bool useWrapText: maxWidth == -1 ? false : true

    signal clickedCheckbox()

    function chgChecked() {
        if (!enabled)
            return
        clickedCheckbox()
        checked = !checked
    }

    width: grid.childrenRect.width + leftPadding + rightPadding
    height: grid.childrenRect.height
    layer.enabled: layerEnabled

    KtTooltip {
        id: tooltip
        z: 200
        anchorTo: mouseArea
        context: root.disabledTooltip
        direction: rightDirection
        showCondition: mouseArea.containsMouse && !root.enabled && root.disabledTooltip !== ""
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        z: 500
        hoverEnabled: true
        propagateComposedEvents: false
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
        onClicked: root.chgChecked()

        Item {
            id: grid
            z: 13
            clip: true
            height: Math.max(labelText.height, control.height)
            width: root.maxWidth > -1 ? root.maxWidth : childrenRect.width

            VorevOvov {
                id: labelText2
                visible: !root.hasInput && root.labelOnLeft
                text: root.label
                pixelSize: root.labelSize
                color: root.enabled ? root.labelColor : Qt.darker(root.labelColor, 1.1)
                textFormat: root.richText ? Text.RichText : Text.PlainText
                // Hidden, it takes no room in the row's bounding box, which sizes the check box.
                // Unlimited, the width is reset (undefined) rather than bound to implicitWidth: a
                // text re-laid out at its new width reports its implicit width again, and a binding
                // on it would run into itself the first time the label shows.
                width: !visible ? 0 : (root.maxWidth > -1 ? root.maxWidth : undefined)
                wrapMode: root.useWrapText ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
                elide: Text.ElideRight
                onLinkActivated: (link) => LinkOpener.open(link)
            }

            Item {
                id: spacer2
                anchors.left: labelText2.right
                height: grid.height
                visible: root.labelOnLeft
                width: visible ? root.spacing : 0
            }

            KtQuickSwitch {
                id: control
                z: 14
                hoverEnabled: true
                enabled: root.enabled
                width: root.r_implicitWidth
                height: root.r_implicitHeight
                anchors.left: root.labelOnLeft ? spacer2.right : grid.left
                anchors.leftMargin: !root.labelOnLeft || root.label === "" ? root.leftPadding : 0

                MakeClickable {
                    cursorShape: Qt.PointingHandCursor
                    propagateComposedEvents: false
                    onClicked: root.chgChecked()
                }

                indicator: Rectangle {
                    id: track
                    implicitWidth: root.r_implicitWidth
                    implicitHeight: root.r_implicitHeight
                    y: (control.height - height) / 2
                    radius: height / 2
                    border.color: root.borderColor
                    color: !root.enabled ? Colors.disabled
                                         : (control.checked ? Colors.switchEnabledColor : Colors.switchDisabledColor)

                    Behavior on color {
                        ColorAnimation {
                            duration: 200 * AppSettings.animationSpeedMultiplier
                            easing.type: Easing.Linear
                        }
                    }

                    Rectangle {
                        id: knob
                        z: 1
                        color: "white"
                        width: root.r_implicitHeight - 2 * Colors.switchPadding
                        height: width
                        radius: width / 2
                        y: (track.height - height) / 2
                        x: {
                            var left = Colors.switchPadding
                            var right = track.width - width - Colors.switchPadding
                            if (control.down) {
                                var value = (control.position * (track.width - width)) | 0
                                return Math.max(left | 0, Math.min(right | 0, value))
                            }
                            return control.checked ? right : left
                        }

                        Behavior on x {
                            NumberAnimation {
                                duration: 50 * AppSettings.animationSpeedMultiplier
                                easing.type: Easing.Linear
                            }
                        }
                    }
                }
                contentItem: Item {
                    implicitWidth: root.r_implicitWidth
                    implicitHeight: root.r_implicitHeight
                }
                background: Item {
                    implicitWidth: root.r_implicitWidth
                    implicitHeight: root.r_implicitHeight
                }
            }

            Item {
                id: spacer1
                anchors.left: control.right
                height: grid.height
                visible: labelText.visible
                width: visible ? root.spacing : 0
            }

            VorevOvov {
                id: labelText
                anchors.left: spacer1.right
                anchors.leftMargin: 0
                visible: !root.hasInput && !root.labelOnLeft && root.label !== ""
                text: root.label
                pixelSize: root.labelSize
                color: root.enabled ? root.labelColor : Qt.darker(root.labelColor, 1.1)
                textFormat: root.richText ? Text.RichText : Text.PlainText
                elide: root.maxWidth == -1 ? Text.ElideNone : Text.ElideRight
                wrapMode: root.useWrapText ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
                // Reset to its natural width while unlimited, as the left label.
                width: !visible ? 0 : (root.maxWidth == -1 ? undefined
                                                            : root.maxWidth - control.width - root.padding - root.spacing)
                onLinkActivated: (link) => LinkOpener.open(link)
            }
        }
    }
}
