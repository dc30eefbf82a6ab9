import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// One row of a combo box's drop-down list: a main text with an optional tag right after it (icon), an
// optional second text at the right end, a hover colour and an optional tooltip. A click closes the
// list and hands the choice to the target combo box: retract(), then select(target.index,
// cosmeticSelectedText). The tag and the second text show only while they differ from "AN ITEM".
Rectangle {
    id: delegateRoot

    property alias text: liText.text
    property alias text2: liText2.text
    property alias icon: icon.text
    property string cosmeticSelectedText: text
    property var targetComboBox: parent
    property string fgColor: ""
    property string fgColor2: ""
    property string bgColor: ""
    property string bgColorHover: ""
    property bool clickable: true
    readonly property alias containsMouse: delegateMouseArea.containsMouse
    property var textAlignment: delegateRoot._target("hcenterListItems", false) ? Text.AlignHCenter : Text.AlignLeft
    property real pixelSize: delegateRoot._target("pointSize", 0) * Globals.pixelScaleFactor
    property bool rich: true
    property int elide: Text.ElideNone
    // Takes the place of the item's clipping switch; nothing reads it, so nothing here clips.
    property bool clip: true
    property bool showToolTip: false
    property string toolTipText: ""
    property real maxWitdh: 0

    readonly property string _sentinel: "AN ITEM"
    readonly property bool _iconShown: icon.text !== _sentinel
    readonly property bool _text2Shown: liText2.text !== _sentinel
    readonly property real _sideMargin: Math.max(15, delegateRoot._target("radius", 0))
    readonly property int _format: rich ? Text.RichText : Text.PlainText

    // A member of the target, or the fallback while there is no target or it lacks the member.
    function _target(member, fallback) {
        var target = delegateRoot.targetComboBox
        if (target === null || target === undefined || target[member] === undefined)
            return fallback
        return target[member]
    }

    width: parent ? parent.width : 0
    height: liText.contentHeight + 2
    color: containsMouse ? bgColorHover : bgColor

    RowLayout {
        id: rowLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: delegateRoot._sideMargin
        anchors.rightMargin: delegateRoot._sideMargin
        spacing: delegateRoot._iconShown ? 17 : 4

        VorevOvov {
            id: liText
            text: "AN ITEM"
            textFormat: delegateRoot._format
            pixelSize: delegateRoot.pixelSize
            horizontalAlignment: delegateRoot.textAlignment
            color: delegateRoot.fgColor
            elide: delegateRoot.elide
            Layout.preferredWidth: delegateRoot.maxWitdh !== 0
                                   ? (delegateRoot._text2Shown ? delegateRoot.maxWitdh / 2 : delegateRoot.maxWitdh) - delegateRoot._sideMargin
                                   : contentWidth

            Text {
                id: icon
                text: "AN ITEM"
                textFormat: delegateRoot._format
                font.pixelSize: Math.trunc(14 * Globals.pixelScaleFactor) || 0
                font.capitalization: Font.AllUppercase
                horizontalAlignment: Text.AlignLeft
                color: Colors.accent
                elide: delegateRoot.elide
                visible: delegateRoot._iconShown
                anchors.top: parent.top
                anchors.left: parent.right
                anchors.leftMargin: 5
            }
        }

        Item {
            Layout.fillWidth: true
        }

        VorevOvov {
            id: liText2
            text: "AN ITEM"
            textFormat: delegateRoot._format
            pixelSize: 11
            font.capitalization: Font.AllUppercase
            horizontalAlignment: Text.AlignLeft
            color: delegateRoot.fgColor2 !== "" ? delegateRoot.fgColor2 : delegateRoot.fgColor
            elide: delegateRoot.elide
            visible: delegateRoot._text2Shown
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: delegateRoot.maxWitdh !== 0 ? delegateRoot.maxWitdh / 2 - delegateRoot._sideMargin : contentWidth
        }
    }

    MakeClickable {
        id: delegateMouseArea
        z: 2
        hoverEnabled: true
        cursorShape: containsMouse && delegateRoot.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (!delegateRoot.clickable)
                return
            var target = delegateRoot.targetComboBox
            target.retract()
            target.select(target.index, delegateRoot.cosmeticSelectedText)
        }
    }

    KtTooltip {
        id: randomItem3ToolTip
        anchorTo: rowLine
        direction: topDirection
        context: delegateRoot.toolTipText
        showCondition: delegateRoot.containsMouse && delegateRoot.showToolTip
    }
}
