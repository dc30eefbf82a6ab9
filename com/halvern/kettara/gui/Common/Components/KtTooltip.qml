import QtQuick
import com.halvern.kettara

// The interface's tooltip: a rounded box with a Markdown text beside, above or below its anchor, or
// above the pointer of a mouse area, shown while the caller's condition holds and the text is not
// empty. The Markdown passes inline HTML through: callers escape text from outside. The root holds
// the settings (context, anchorTo, the direction constants, direction, the offsets, showCondition,
// myMouse and the last mouse placement) and takes anchorTo as its parent item when completed.
KtQuickToolTip {
    id: tt

    function _mousePosition() {
        if (myMouse === null || anchorTo === null)
            return _lastMousePosition
        var mapped = tt.mapToItem(anchorTo, myMouse.mouseX, myMouse.mouseY)
        var position = Qt.point(Math.trunc(mapped.x - Math.round(width / 2)),
                                Math.trunc(mapped.y - height - verticalOffset))
        _lastMousePosition = position
        return position
    }

    function xPos() {
        if (!anchorTo)
            return 0
        switch (direction) {
        case leftDirection:
            return Math.round(-width - horizontalOffset)
        case rightDirection:
            return Math.round(anchorTo.width + horizontalOffset)
        case topDirection:
        case bottomDirection:
            return Math.round(anchorTo.width / 2 - width / 2)
        case onTheMouse:
            return _mousePosition().x
        }
        return 0
    }

    function yPos() {
        if (!anchorTo)
            return 0
        switch (direction) {
        case leftDirection:
        case rightDirection:
            return Math.round(anchorTo.height / 2 - height / 2)
        case topDirection:
            return Math.round(-height - verticalOffset)
        case bottomDirection:
            return Math.round(anchorTo.height + verticalOffset)
        case onTheMouse:
            return _mousePosition().y
        }
        return 0
    }

    // Only in a window: an anchor not yet in one, or taken out of its window (a list's delegate on its
    // way out under the pointer), leaves the popup nowhere to open.
    visible: showCondition && context !== "" && parent !== null && parent.Window.window !== null
    delay: -1
    // Placed and sized only while shown (a hidden one sits at 0, 0 with no size): most tooltips are
    // made in list delegates and never shown.
    x: visible ? xPos() : 0
    y: visible ? yPos() : 0
    z: 1000
    // The background's implicit size (it has no insets: the popup's inset and implicit background
    // members are of a later revision than the control's registration shows QML).
    // A long text wraps at maximumWidth (at word boundaries, or anywhere in a long address) instead of
    // running off the window.
    property real maximumWidth: 400
    implicitWidth: visible ? Math.max(background ? background.implicitWidth : 0, Math.min(contentWidth, maximumWidth) + leftPadding + rightPadding) : 0
    implicitHeight: visible ? Math.max(background ? background.implicitHeight : 0, contentHeight + topPadding + bottomPadding) : 0
    margins: 6
    padding: 6

    // Laid out only while shown: a hidden tooltip (the usual state of the many in list delegates)
    // holds no text, and as plain text, since making the Markdown document is the costly part. The
    // text follows the format, never the other way: a text keeps the size it was laid out at
    // when the format changes under it.
    contentItem: MonteMedium {
        text: textFormat === Text.MarkdownText ? tt.context : ""
        color: Colors.toolTipText
        pixelSize: 12
        wrapMode: Text.Wrap
        textFormat: tt.visible ? Text.MarkdownText : Text.PlainText
    }

    background: Rectangle {
        color: Colors.toolTipBG
        radius: 7
    }
}
