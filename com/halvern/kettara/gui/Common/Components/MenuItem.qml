import QtQuick
import com.halvern.kettara

// One entry of the side menu: an icon, the title while showText, a highlight while active, a hover
// marker at the right edge and a tooltip. The entry lights up while Globals.activeView is its uid and
// goes dark on a deselectMenuItems call of another entry; a click only emits clicked(). While
// animated it steps its icon through animatedIcons, one cycle in 1200 ms; once stopped it finishes
// the cycle and its icon is bound to icon and the colours again from the cycle's last frame on.
Item {
    id: root

    property string title: ""
    property string icon: ""
    property var animatedIcons: []
    property string toolTip: title
    property string uid: ""
    property color textColor: Colors.menuTextWhite
    property bool isActive: false
    property string randID: ""
    property bool showText: false
    property bool hoverVisible: true
    property int iconWidth: 24
    property int iconHeight: 24
    property bool animated: false
    property bool forceTooltipShow: false
    property int imageNum: 1

    readonly property color _iconColor: isActive ? Colors.activeMenuColor : textColor
    readonly property bool _hasFrames: animatedIcons !== undefined && animatedIcons !== null && animatedIcons.length > 0

    signal clicked()

    function randomId(length) {
        var alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        var result = ""
        for (var i = 0; i < length; ++i)
            result += alphabet.charAt(Math.floor(Math.random() * 62))
        return result
    }

    function _restIcon() {
        ikona.source = Qt.binding(function() { return "image://icons/" + root.icon + "#" + String(root._iconColor) })
    }

    width: parent ? parent.width : 0
    height: 51

    Component.onCompleted: randID = randomId(15)

    onAnimatedChanged: {
        if (animated) {
            // An entry without frames has nothing to show in turn.
            if (_hasFrames)
                ani.start()
        } else {
            ani.stop()
            _restIcon()
        }
    }

    onImageNumChanged: {
        if (!_hasFrames)
            return
        // Stopped, the cycle still runs to its end: its last frame gives the icon back to its binding.
        if (!animated && imageNum >= animatedIcons.length) {
            _restIcon()
            return
        }
        var frame = animatedIcons[Math.max(0, Math.min(animatedIcons.length, imageNum) - 1)]
        ikona.source = "image://icons/" + frame + "#" + String(_iconColor)
    }

    Rectangle {
        visible: root.isActive
        color: root.isActive ? Colors.menuMouseHover : Colors.transparent
        height: root.height
        width: root.width + 50
        x: -40
        anchors.verticalCenter: parent.verticalCenter
        radius: 10
    }

    Connections {
        target: Globals
        function onActiveViewChanged() {
            root.isActive = Globals.activeView === root.uid
        }
        function onDeselectMenuItems(id) {
            if (id === root.randID)
                return
            if (Globals.activeView === root.uid)
                return
            root.isActive = false
        }
    }

    NumberAnimation {
        id: ani
        target: root
        property: "imageNum"
        from: 1
        to: root._hasFrames ? root.animatedIcons.length : 1
        duration: 1200
        loops: Animation.Infinite
        alwaysRunToEnd: true
        running: false
    }

    Image {
        id: ikona
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        source: "image://icons/" + root.icon + "#" + String(root._iconColor)
        sourceSize.width: root.iconWidth
        sourceSize.height: root.iconHeight
    }

    MonteMedium {
        id: titleTextLabel
        text: root.title
        anchors.left: ikona.right
        anchors.leftMargin: 20
        pixelSize: 16
        width: root.width * 0.8 - ikona.width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: root.isActive ? Colors.activeMenuColor : root.textColor
        visible: root.showText
    }

    Rectangle {
        id: indicator
        width: 3
        height: 24
        radius: 1
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: maInTheMenu.containsMouse ? Colors.menuMouseHover : Colors.transparent
        visible: root.hoverVisible
    }

    MouseArea {
        id: maInTheMenu
        anchors.fill: parent
        anchors.margins: -5
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: true
        enabled: root.enabled
        onClicked: root.clicked()
    }

    KtTooltip {
        id: toolTipArea
        anchorTo: indicator
        direction: rightDirection
        context: root.toolTip
        // Every input is read on each evaluation, so that a title cut after the pointer came in counts.
        showCondition: {
            var cut = titleTextLabel.truncated
            var forced = root.forceTooltipShow && root.toolTip !== ""
            var hovered = maInTheMenu.containsMouse
            return hovered && (cut || !root.showText || forced)
        }
    }
}
