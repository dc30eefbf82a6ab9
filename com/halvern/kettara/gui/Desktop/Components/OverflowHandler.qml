import QtQuick
import com.halvern.kettara
import "overflowOverlay.js" as OverflowOverlay

// Shows the whole content of a text that may be cut off: while the pointer rests on the target, the
// application's one overlay (Globals.globalOverlay) is laid over it in the target's style and shows
// this handler's text; when the pointer leaves, the overlay moves off the window. All handlers share
// the overlay: the last one to show or hide it decides what it shows.
MouseArea {
    id: root

    property VorevOvov target: null
    property color fgColor: target ? target.color : Colors.scrollBar
    property color bgColor: Colors.transactionBGExtended
    property real pixelSize: target ? target.font.pixelSize : 0
    property string textOffset: ""
    property string text: ""
    property bool showCondition: containsMouse && text !== ""

    function setStyle(overlay) {
        overlay.fgColor = root.fgColor
        overlay.bgColor = root.bgColor
        overlay.pixelSize = root.pixelSize
        overlay.textOffset = root.textOffset
    }

    function showHandler() {
        var overlay = Globals.globalOverlay
        if (!overlay)
            return
        // A handler whose target has gone hides the overlay without restyling it.
        if (root.showCondition || root.target)
            root.setStyle(overlay)
        if (root.showCondition && root.target) {
            var mapped = root.target.mapToItem(Globals.mainWindowScaler, 0, 0)
            overlay.text = Qt.binding(function() { return root.text })
            OverflowOverlay.owner = root
            overlay.x = mapped.x - overlay.paddingX
            overlay.y = mapped.y - overlay.paddingY
        } else {
            overlay.x = -5000
        }
        overlay.shown = root.showCondition && root.target !== null
    }

    anchors.fill: target
    hoverEnabled: true

    onShowConditionChanged: showHandler()

    Component.onDestruction: {
        root.showCondition = false
        if (OverflowOverlay.owner === root) {
            OverflowOverlay.owner = null
            if (Globals.globalOverlay)
                Globals.globalOverlay.text = ""
        }
    }
}
