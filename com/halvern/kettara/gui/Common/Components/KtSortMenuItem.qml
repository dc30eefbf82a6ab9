import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// An entry of a sort menu's panel: a title and, on the entry in force (active), an arrow showing
// the direction ("down" ascending, "up" descending). A click anywhere emits clicked(), also while
// btnDisabled greys the title.
Item {
    id: root

    property alias title: titleTeext.text
    property bool active: false
    property bool asc: true
    property string icon: asc ? "down" : "up"
    property color iconColor: Colors.menuMouseHover
    property bool btnDisabled: false
    property alias fontSize: titleTeext.pixelSize

    signal clicked()

    width: parent ? parent.width : 0
    height: 20 * Globals.pixelScaleFactor

    Rectangle {
        id: bgFill
        anchors.fill: parent
        opacity: 0.9
        visible: ma.containsMouse
        color: KtApplication.isMobile() ? Colors.transparent : Colors.portfolioItemHovered
    }

    RowLayout {
        id: line1
        anchors.fill: parent
        anchors.leftMargin: 15 * Globals.pixelScaleFactor
        anchors.rightMargin: 15 * Globals.pixelScaleFactor
        enabled: !root.btnDisabled

        VorevOvov {
            id: titleTeext
            pixelSize: 14
            color: {
                if (KtApplication.isMobile())
                    return enabled ? Colors.whiteMobile : Colors.whiteDisabled
                if (!enabled)
                    return Colors.whiteDisabled
                return ma.containsMouse ? Colors.white : Colors.listViewText
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Image {
            visible: root.active
            source: "image://icons/" + root.icon + "#" + String(root.iconColor)
            sourceSize.width: root.fontSize
            sourceSize.height: root.fontSize
            Layout.preferredWidth: root.fontSize
            Layout.preferredHeight: root.fontSize
        }
    }

    MakeClickable {
        id: ma
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
